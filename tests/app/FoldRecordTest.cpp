// A record of the fold of every carton style of the four catalogues at its start size (FEFCO on
// every board of its list): the order's steps, turns and shares, the deepest crossing along it,
// every panel's pose at every 1 % of the order and the crossings of the folded box, each number
// to its last bit. Work that only makes the fold faster must leave the record as it was: write it
// before and after (VELTRANO_FOLD_RECORD=file) and compare the two files. Without the variable
// the test folds nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FoldJudging.h"
#include "OutlineSweep.h"
#include "fold/Order.h"

namespace veltrano::sweep {
namespace {

// FNV-1a over the bits of the numbers.
struct Digest {
    std::uint64_t h = 1469598103934665603ull;
    void Add(double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int k = 0; k < 8; ++k) {
            h ^= (bits >> (8 * k)) & 0xFF;
            h *= 1099511628211ull;
        }
    }
};

void Record(std::FILE* out, const std::string& label, const fold::Net& net) {
    const std::vector<double> angles = fold::AnglesOf(net);
    const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
    std::fprintf(out, "%s\n  order", label.c_str());
    for (const fold::FoldStep& s : order.steps) {
        std::fprintf(out, " [%a %d:", s.share, s.placed);
        for (const fold::Turn& t : s.turns) std::fprintf(out, " %d>%a", t.hinge, t.to);
        std::fprintf(out, "]");
    }
    std::fprintf(out, "\n  deepest %d %d %a %a\n", order.deepest.a, order.deepest.b,
                 order.deepest.depth, order.deepest.at);
    const fold::HingeTree tree = fold::TreeOf(net, net.base);
    Digest poses;
    for (int i = 0; i <= fold::kOrderSamples; ++i)
        for (const fold::Pose& p : fold::PosesAlong(net, tree, order, angles,
                                                    static_cast<double>(i) / fold::kOrderSamples)) {
            for (double r : p.r) poses.Add(r);
            poses.Add(p.t.x), poses.Add(p.t.y), poses.Add(p.t.z);
        }
    std::fprintf(out, "  poses %016llx\n  folded", static_cast<unsigned long long>(poses.h));
    for (const fold::BoardCrossing& c : JudgeFoldAt(net, 1).crossings)
        std::fprintf(out, " [%d %d %a %a %a %a]", c.a, c.b, c.depth, c.at.x, c.at.y, c.at.z);
    std::fprintf(out, "\n");
}

TEST(FoldRecord, EveryStyleAtItsStartSizeToTheLastBit) {
    const char* path = std::getenv("VELTRANO_FOLD_RECORD");
    if (!path) GTEST_SKIP() << "VELTRANO_FOLD_RECORD=file writes the record";
    std::FILE* out = std::fopen(path, "w");
    ASSERT_NE(out, nullptr) << path;
    struct Family {
        const Catalogue& (*catalogue)();
        Size start;
        bool boards;
    };
    const Family families[] = {
        {FefcoCatalogue, {300, 200, 150, 0, -1, 0}, true},
        {EcmaCatalogue, {120, 40, 160, -1, -1, 0}, false},
        {CorrugatedCatalogue, {300, 200, 150, -1, -1, 0}, false},
        {FoldingCatalogue, {200, 150, 50, -1, -1, 0}, false},
    };
    int cases = 0;
    for (const Family& family : families) {
        Rig rig(family.catalogue());
        const std::vector<std::string> styles = rig.Styles();
        for (std::size_t s = 0; s < styles.size(); ++s) {
            const int boards =
                family.boards ? static_cast<int>(rig.Boards(static_cast<int>(s)).size()) : 1;
            for (int b = 0; b < std::max(1, boards); ++b) {
                Size size = family.start;
                if (family.boards) size.board = b;
                rig.NewDrawing();
                if (!rig.Draw(static_cast<int>(s), &size).taken) continue;
                const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
                if (net.problem != fold::NetProblem::None) continue;
                Record(out, styles[s] + " board " + std::to_string(b), net);
                ++cases;
            }
        }
    }
    std::fclose(out);
    EXPECT_GT(cases, 0);
}

}  // namespace
}  // namespace veltrano::sweep
