// A layout's copies fold as their style's blank folds alone: each about its own base where it
// lies, its box the blank's moved there, without a board through another at 100 % nor along the
// order where the blank folds clean.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "FoldJudging.h"
#include "OutlineSweep.h"
#include "doc/DieCheck.h"
#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "doc/Records.h"
#include "export/Dxf.h"
#include "fold/Order.h"
#include "fold/Pieces.h"
#include "import/Import.h"
#include "layout/LayoutCommands.h"
#include "layout/LayoutDialogs.h"
#include "tests/testmain/Sampling.h"

namespace veltrano::sweep {
namespace {

using layout::CBottomLidLayoutDlg;
using layout::CLayoutDlg;
using platform::testing::DialogDriver;

// Lays the drawn style out across times down at a gap of gap mm, the kind at that place of the
// dialog's list (-1: as the dialog opens); whether the layout was made.
bool LayOut(Rig& rig, int across, int down, int kind, int gap = 5) {
    std::filesystem::create_directories(rig.dir.NativeFile("Database"));
    const std::size_t told = rig.host.Messages().size();
    rig.host.OnceDialog(CLayoutDlg::kTemplateId, [&](DialogDriver& d) {
        if (kind >= 0) d.Select(CLayoutDlg::kKind, kind);
        d.SetText(CLayoutDlg::kUpsAcross, std::to_string(across));
        d.SetText(CLayoutDlg::kUpsDown, std::to_string(down));
        d.Select(CLayoutDlg::kFit, 0);
        for (int id : {+CLayoutDlg::kGapAcross, +CLayoutDlg::kGapDown}) {
            d.Focus(id);
            d.SetText(id, std::to_string(gap));
        }
        d.Focus(CLayoutDlg::kUpsDown);
        d.Click(1);
    });
    if (!rig.driver->Command(layout::layoutcmd::ArrangeSamples.en)) return false;
    return rig.host.Messages().size() == told &&
           rig.drawing->Layer(doc::layer::LayoutBottom)->m_aPlacements.GetSize() == across * down;
}

// Lays the drawn box's trays and lids out on one sheet, each across times down, at a gap of
// 5 mm; whether the layout was made.
bool LayOutTraysAndLids(Rig& rig, int across, int down) {
    std::filesystem::create_directories(rig.dir.NativeFile("Database"));
    const std::size_t told = rig.host.Messages().size();
    rig.host.OnceDialog(CBottomLidLayoutDlg::kTemplateId, [&](DialogDriver& d) {
        for (int id : {+CBottomLidLayoutDlg::kBottomsAcross, +CBottomLidLayoutDlg::kLidsAcross})
            d.SetText(id, std::to_string(across));
        for (int id : {+CBottomLidLayoutDlg::kBottomsDown, +CBottomLidLayoutDlg::kLidsDown})
            d.SetText(id, std::to_string(down));
        d.Select(CBottomLidLayoutDlg::kFit, 0);
        for (int id : {+CBottomLidLayoutDlg::kGapAcross, +CBottomLidLayoutDlg::kGapDown}) {
            d.Focus(id);
            d.SetText(id, "5");
        }
        d.Focus(CBottomLidLayoutDlg::kBottomsDown);
        d.Click(1);
    });
    if (!rig.driver->Command(layout::layoutcmd::ArrangeBottomLid.en)) return false;
    return rig.host.Messages().size() == told;
}

// The folded box of the panels whose base is base (all of them: -1) as the sorted distances
// between every two of its boards' folded corners: alike for two boxes one moved (turned or
// mirrored) onto the other.
std::vector<double> Shape(const fold::Net& net, const std::vector<fold::Pose>& poses, int base) {
    const std::vector<int> of = fold::PieceBases(net);
    std::vector<fold::Vec3> corners;
    for (std::size_t i = 0; i < net.panels.size(); ++i) {
        if (base >= 0 && of[i] != base) continue;
        const fold::Vec2 c = net.panels[i].centroid;
        for (const double z : {0.0, -net.thickness})
            corners.push_back(poses[i].Apply({c.x, c.y, z}));
        for (const fold::Vec2& v : net.panels[i].outline)
            corners.push_back(poses[i].Apply({v.x, v.y, 0}));
    }
    std::vector<double> d;
    for (std::size_t i = 0; i < corners.size(); ++i)
        for (std::size_t j = i + 1; j < corners.size(); ++j) {
            const fold::Vec3 e = fold::Minus(corners[i], corners[j]);
            d.push_back(std::sqrt(fold::Dot(e, e)));
        }
    std::sort(d.begin(), d.end());
    return d;
}

double Apart(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) return 1e300;
    double far = 0;
    for (std::size_t i = 0; i < a.size(); ++i) far = std::max(far, std::abs(a[i] - b[i]));
    return far;
}

// Each piece's folded box (Shape), by the net's bases, main first; no lid set on its tray.
std::vector<std::vector<double>> PieceShapes(const fold::Net& net) {
    const std::vector<fold::Pose> poses =
        fold::FoldPoses(net, fold::TreeOf(net, net.base), fold::AnglesOf(net), 1);
    std::vector<int> bases{net.base};
    bases.insert(bases.end(), net.otherBases.begin(), net.otherBases.end());
    std::vector<std::vector<double>> shapes;
    for (const int b : bases) shapes.push_back(Shape(net, poses, b));
    return shapes;
}

// How far the box is from the nearest of the boxes.
double ApartFromAll(const std::vector<double>& shape,
                    const std::vector<std::vector<double>>& shapes) {
    double nearest = 1e300;
    for (const std::vector<double>& s : shapes) nearest = std::min(nearest, Apart(shape, s));
    return nearest;
}

TEST(FoldLayout, EachCopyFoldsAsTheBlankFoldsAlone) {
    struct Row {
        const Catalogue& (*catalogue)();
        const char* style;
        Size size;
    } rows[] = {
        {FefcoCatalogue, "0201", {300, 200, 150, 5, -1, 0}},
        {EcmaCatalogue, "A20.20.03.01 ReversedTuckEnd", {120, 40, 160, -1, -1, 0}},
        {FefcoCatalogue, "0422", {300, 200, 150, 0, -1, 0}},
        {FefcoCatalogue, "0201 2pcs", {300, 200, 150, 3, -1, 0}},
        // A stand's five parts drawn side by side in one layer.
        {CorrugatedCatalogue, "Stand_01", {300, 200, 150, -1, -1, 0}},
    };
    struct Layout {
        int across, down, kind;
    } layouts[] = {{1, 2, -1}, {2, 1, -1}, {3, 2, -1}, {3, 2, 7}, {2, 2, 8}};
    for (const Row& row : rows) {
        Rig rig(row.catalogue());
        const std::vector<std::string> styles = rig.Styles();
        const auto at = std::find(styles.begin(), styles.end(), row.style);
        ASSERT_NE(at, styles.end()) << row.style;
        const int style = static_cast<int>(at - styles.begin());
        for (const Layout& l : layouts) {
            SCOPED_TRACE(testing::Message()
                         << row.style << " " << l.across << " x " << l.down << " kind " << l.kind);
            rig.NewDrawing();
            ASSERT_TRUE(rig.Draw(style, &row.size).taken);
            const fold::Net single = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
            ASSERT_EQ(single.problem, fold::NetProblem::None);
            const FoldVerdict alone = JudgeFoldAt(single, 1);
            const fold::FoldOrder aloneOrder =
                fold::FoldOrderOf(single, fold::AnglesOf(single), single.base);
            const std::vector<std::vector<double>> shapes = PieceShapes(single);
            ASSERT_TRUE(LayOut(rig, l.across, l.down, l.kind)) << rig.host.LastMessageText();
            if (l.kind >= 0) {
                // The kinds chosen turn copies.
                bool turned = false;
                for (const auto& p : rig.drawing->Layer(doc::layer::LayoutBottom)->m_aPlacements)
                    turned |= p->rotation % 360 != 0;
                EXPECT_TRUE(turned);
            }
            const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::LayoutBottom);
            ASSERT_EQ(net.problem, fold::NetProblem::None);
            ASSERT_EQ(net.otherBases.size() + 1,
                      shapes.size() * static_cast<std::size_t>(l.across * l.down));
            // Each copy's lid on a tray, as the blank's.
            EXPECT_EQ(net.placed.size(),
                      single.placed.size() * static_cast<std::size_t>(l.across * l.down));

            const FoldVerdict v = JudgeFoldAt(net, 1);
            if (alone.crossings.empty()) {
                EXPECT_TRUE(v.crossings.empty())
                    << v.crossings.size() << " crossings, panels " << v.crossings[0].a << " and "
                    << v.crossings[0].b << " by " << v.crossings[0].depth << " mm";
            }
            for (const std::vector<double>& shape : PieceShapes(net))
                EXPECT_LT(ApartFromAll(shape, shapes), 0.01);
            if (aloneOrder.deepest.depth == 0) {
                const fold::FoldOrder order = fold::FoldOrderOf(net, fold::AnglesOf(net), net.base);
                EXPECT_EQ(order.deepest.depth, 0)
                    << "panels " << order.deepest.a << " and " << order.deepest.b << " at "
                    << order.deepest.at * 100 << " %";
            }
        }
    }
}

// Every carton style of the four catalogues laid out two up at its start size: each copy's box
// the blank's, and no board through another at 100 % nor along the order where the blank has
// none. In shards, as the fold sweep.
constexpr int kShards = 6;
// Styles whose two copies still pass a board through each other near the end of the fold, where
// the blank alone folds clean (README: what the fold does not do). Copies that reach into each
// other folding side by side fold one at a time, the other raised clear
// (FoldLayout.CopiesThatReachEachOtherFoldOneAtATimeRaisedClear); Beutelschachtel_04's folded
// boxes reach over each other's place, so that either, set straight down in its place, comes
// down through the other.
const std::set<std::string, std::less<>> kStillCrossingTwoUp = {
    "Kormat Beutelschachtel_04",
    "Morvelli Display+Wieko_01",
};
class FoldLayoutSweep : public ::testing::TestWithParam<int> {};

TEST_P(FoldLayoutSweep, EveryStyleTwoUpFoldsAsItsBlank) {
    struct Family {
        const Catalogue& (*catalogue)();
        std::vector<std::string> prefixes;  // empty: every style
        Size start;
    } families[] = {
        {FefcoCatalogue, {"02", "03", "04"}, {300, 200, 150, 0, -1, 0}},
        {EcmaCatalogue, {"A", "B", "C"}, {120, 40, 160, -1, -1, 0}},
        {CorrugatedCatalogue, {}, {300, 200, 150, -1, -1, 0}},
        {FoldingCatalogue, {}, {200, 150, 50, -1, -1, 0}},
    };
    int laid = 0;
    for (const Family& family : families) {
        Rig rig(family.catalogue());
        const std::vector<std::string> styles = rig.Styles();
        for (std::size_t s = 0; s < styles.size(); ++s) {
            const std::string& name = styles[s];
            if (!SweepTakes(name, family.prefixes, GetParam(), kShards)) continue;
            if (!testsample::Takes("two up " + name)) continue;
            SCOPED_TRACE(name);
            rig.NewDrawing();
            if (!rig.Draw(static_cast<int>(s), &family.start).taken) continue;
            const fold::Net single = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
            if (single.problem != fold::NetProblem::None || single.hinges.empty()) continue;
            if (!LayOut(rig, 1, 2, -1)) continue;  // too large a sheet, or copies that touch
            const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::LayoutBottom);
            if (net.problem != fold::NetProblem::None) continue;
            ++laid;
            // A blank of several pieces lays out several a copy, each as the blank's.
            const std::vector<std::vector<double>> shapes = PieceShapes(single);
            const std::vector<std::vector<double>> copies = PieceShapes(net);
            EXPECT_EQ(copies.size(), 2 * shapes.size());

            for (std::size_t k = 0; k < copies.size(); ++k)
                EXPECT_LT(ApartFromAll(copies[k], shapes), 0.01) << "the copy's piece " << k;
            if (JudgeFoldAt(single, 1).crossings.empty()) {
                const FoldVerdict v = JudgeFoldAt(net, 1);
                EXPECT_TRUE(v.crossings.empty())
                    << v.crossings.size() << " crossings, panels " << v.crossings[0].a << " and "
                    << v.crossings[0].b << " by " << v.crossings[0].depth << " mm";
            }
            if (fold::FoldOrderOf(single, fold::AnglesOf(single), single.base).deepest.depth == 0 &&
                !kStillCrossingTwoUp.count(name)) {
                const fold::FoldOrder order = fold::FoldOrderOf(net, fold::AnglesOf(net), net.base);
                EXPECT_EQ(order.deepest.depth, 0)
                    << "panels " << order.deepest.a << " and " << order.deepest.b << " at "
                    << order.deepest.at * 100 << " %";
            }
        }
    }
    std::printf("%d styles laid out two up\n", laid);
}
INSTANTIATE_TEST_SUITE_P(Shard, FoldLayoutSweep, ::testing::Range(0, kShards));

// A lidded box's trays and lids laid out together: each folds as its own blank does, and each
// lid is set on a tray, along the fold as at its end without a board through another.
TEST(FoldLayout, TraysAndLidsFoldAsTheirBlanksAndEachLidSitsOnATray) {
    struct Row {
        const Catalogue& (*catalogue)();
        const char* style;
        Size size;
    } rows[] = {
        {FefcoCatalogue, "0303", {300, 200, 150, 0, -1, 0}},
        {FefcoCatalogue, "0304 v1", {300, 200, 150, 3, -1, 0}},
        // Lids whose corner flaps fold inside their walls across the tray's (0301's turned): a
        // board of room for the flaps, not half a board a side in the tray's walls.
        {FefcoCatalogue, "0300", {300, 200, 150, 0, -1, 0}},
        {FefcoCatalogue, "0300", {412, 187, 96, 3, -1, 0}},
        {FefcoCatalogue, "0300", {300, 200, 150, 5, -1, 0}},
        {FefcoCatalogue, "0301", {300, 200, 150, 0, -1, 0}},
        {FefcoCatalogue, "0301", {236, 254, 120, 2, -1, 0}},
        {FefcoCatalogue, "0301", {300, 200, 150, 5, -1, 0}},
        // A tray whose blank folds lying on a wall (its largest panel) and a lid whose top is
        // two halves its flaps close: the tray stood on its bottom, the lid on it, its glue
        // flap inside its wall a board of room beside the tray's.
        {FefcoCatalogue, "0320", {300, 200, 150, 0, -1, 0}},
        {FefcoCatalogue, "0320", {300, 200, 150, 5, -1, 0}},
        // A sleeve with no bottom (it folds lying on a wall) and the lid of its end: the sleeve
        // stood up and set down into the lid as it lies open, the lid a board wider than the
        // sleeve's walls for its corner flaps inside its long walls.
        {FefcoCatalogue, "0310", {300, 200, 150, 0, -1, 0}},
        {FefcoCatalogue, "0310", {300, 200, 150, 5, -1, 0}},
        {FefcoCatalogue, "0310", {236, 254, 120, 2, -1, 0}},
    };
    for (const Row& row : rows) {
        Rig rig(row.catalogue());
        const std::vector<std::string> styles = rig.Styles();
        const auto at = std::find(styles.begin(), styles.end(), row.style);
        ASSERT_NE(at, styles.end()) << row.style;
        for (const auto& [across, down] : {std::pair{1, 1}, std::pair{2, 1}}) {
            SCOPED_TRACE(testing::Message() << row.style << " " << across << " x " << down);
            rig.NewDrawing();
            ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &row.size).taken);
            std::vector<std::vector<double>> shapes;
            bool clean = true, cleanOnTheWay = true;
            for (const int layer : {doc::layer::Bottom, doc::layer::Lid}) {
                const fold::Net alone = fold::BuildNet(*rig.drawing, layer);
                ASSERT_EQ(alone.problem, fold::NetProblem::None);
                const std::vector<fold::Pose> poses =
                    fold::FoldPoses(alone, fold::AnglesOf(alone), 1, alone.base);
                shapes.push_back(Shape(alone, poses, -1));
                clean &= JudgeFoldAt(alone, 1).crossings.empty();
                cleanOnTheWay &=
                    fold::FoldOrderOf(alone, fold::AnglesOf(alone), alone.base).deepest.depth == 0;
            }
            ASSERT_TRUE(LayOutTraysAndLids(rig, across, down)) << rig.host.LastMessageText();
            const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::LayoutBottomLid);
            ASSERT_EQ(net.problem, fold::NetProblem::None);
            const std::size_t copies = static_cast<std::size_t>(across * down);
            ASSERT_EQ(net.otherBases.size() + 1, 2 * copies);
            EXPECT_EQ(net.placed.size(), copies);
            // Each piece is a tray or a lid as its blank folds, before the lids are set on.
            const std::vector<fold::Pose> folded =
                fold::FoldPoses(net, fold::TreeOf(net, net.base), fold::AnglesOf(net), 1);
            std::vector<int> bases{net.base};
            bases.insert(bases.end(), net.otherBases.begin(), net.otherBases.end());
            std::size_t trays = 0, lids = 0;
            for (const int b : bases) {
                const std::vector<double> shape = Shape(net, folded, b);
                if (Apart(shape, shapes[0]) < 0.01)
                    ++trays;
                else if (Apart(shape, shapes[1]) < 0.01)
                    ++lids;
                else
                    ADD_FAILURE() << "the piece of base " << b << " is neither tray nor lid";
            }
            EXPECT_EQ(trays, copies);
            EXPECT_EQ(lids, copies);
            if (clean) {
                const FoldVerdict v = JudgeFoldAt(net, 1);
                EXPECT_TRUE(v.crossings.empty())
                    << v.crossings.size() << " crossings, panels " << v.crossings[0].a << " and "
                    << v.crossings[0].b << " by " << v.crossings[0].depth << " mm";
            }
            if (clean && cleanOnTheWay) {
                const fold::FoldOrder order = fold::FoldOrderOf(net, fold::AnglesOf(net), net.base);
                EXPECT_EQ(order.deepest.depth, 0)
                    << "panels " << order.deepest.a << " and " << order.deepest.b << " at "
                    << order.deepest.at * 100 << " %";
            }
        }
    }
}

// An octagonal sleeve laid out with its lids: the lids' corner tabs, inside their straight walls,
// would stand in the sleeve's walls, so the sleeve is not set into one but lies beside them as it
// folded, nothing through anything.
TEST(FoldLayout, ASleeveWhoseLidLeavesItNoRoomLiesBesideIt) {
    Rig rig(FefcoCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "0350");
    ASSERT_NE(at, styles.end());
    const Size size{300, 200, 150, 0, -1, 0};
    rig.NewDrawing();
    ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
    ASSERT_TRUE(LayOutTraysAndLids(rig, 1, 1)) << rig.host.LastMessageText();
    const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::LayoutBottomLid);
    ASSERT_EQ(net.problem, fold::NetProblem::None);
    EXPECT_TRUE(net.placed.empty());
    EXPECT_TRUE(JudgeFoldAt(net, 1).crossings.empty());
}

// Sleeves and lids copied about a sheet out of order (a lid's piece not the next after its
// sleeve's, a lid between two sleeves nearer the other): each sleeve stands in the lid nearest
// to it, every lid taken once; a lid drawn far off the others is found as well.
TEST(FoldLayout, EachSleeveStandsInTheNearestLid) {
    Rig rig(FefcoCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "0310");
    ASSERT_NE(at, styles.end());
    const Size size{300, 200, 150, 0, -1, 0};
    rig.NewDrawing();
    ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
    doc::CVeltranoDoc& d = *rig.drawing;
    const doc::DieShape sleeve = doc::ReadDieShape(d, doc::layer::Bottom);
    const doc::DieShape lid = doc::ReadDieShape(d, doc::layer::Lid);
    auto bounds = [](const doc::DieShape& shape) {
        doc::DieBounds b;
        for (const doc::DieLine& r : shape.lines) b.Add(r.x1, r.y1), b.Add(r.x2, r.y2);
        return b;
    };
    auto copy = [&](const doc::DieShape& shape, double x, double y) {
        const doc::DieBounds b = bounds(shape);
        const double dx = x - b.minX, dy = y - b.minY;
        for (const doc::DieLine& r : shape.lines)
            d.AddLineToLayoutBottomLid(r.kind, r.x1 + dx, r.y1 + dy, r.x2 + dx, r.y2 + dy);
        for (const doc::DieArc& a : shape.arcs)
            d.AddArcToLayoutBottomLidWithBridges(a.kind, a.cx + dx, a.cy + dy, a.r, a.start, a.end,
                                                 0, 0);
    };
    // Three sleeves in a row, a lid under each a little to the right (drawn right to left),
    // and a fourth sleeve with its lid 20 m away.
    const double sleeves[4][2] = {{0, 0}, {1400, 0}, {2800, 0}, {20000, 20000}};
    const double lids[4][2] = {{3000, -700}, {1600, -700}, {200, -700}, {20100, 20700}};
    for (const auto& p : sleeves) copy(sleeve, p[0], p[1]);
    for (const auto& p : lids) copy(lid, p[0], p[1]);
    d.RecalcLayerExtents();
    const fold::Net net = fold::BuildNet(d, doc::layer::LayoutBottomLid);
    ASSERT_EQ(net.problem, fold::NetProblem::None);
    ASSERT_EQ(net.placed.size(), 4u);
    const std::vector<fold::Pose> folded =
        fold::FoldPoses(net, fold::TreeOf(net, net.base), fold::AnglesOf(net), 1);
    const std::vector<int> of = fold::PieceBases(net);
    // Each piece's panels' middle, as folded and as the placing moves it.
    auto middle = [&](int base, const fold::Pose* onto) {
        double x = 0, y = 0;
        int count = 0;
        for (std::size_t i = 0; i < net.panels.size(); ++i) {
            if (of[i] != base) continue;
            const fold::Vec2 c = net.panels[i].centroid;
            fold::Vec3 q = folded[i].Apply({c.x, c.y, 0});
            if (onto) q = onto->Apply(q);
            x += q.x, y += q.y, ++count;
        }
        return std::pair{x / count, y / count};
    };
    // Each lid's middle (its base's, in the middle of its blank).
    const doc::DieBounds lb = bounds(lid);
    const double halfX = (lb.maxX - lb.minX) / 2, halfY = (lb.maxY - lb.minY) / 2;
    std::set<int> taken;
    for (const fold::Net::Placed& placed : net.placed) {
        const auto [sx, sy] = middle(placed.base, nullptr);
        const auto [ex, ey] = middle(placed.base, &placed.onto);
        // The sleeve stands in the lid it was drawn over, its middle over the lid's.
        int nearest = -1;
        double best = 1e300;
        for (int k = 0; k < 4; ++k) {
            const double dist = std::hypot(lids[k][0] + halfX - sx, lids[k][1] + halfY - sy);
            if (dist < best) best = dist, nearest = k;
        }
        SCOPED_TRACE(testing::Message() << "the sleeve at " << sx << ", " << sy);
        int into = -1;
        best = 1e300;
        for (int k = 0; k < 4; ++k) {
            const double dist = std::hypot(lids[k][0] + halfX - ex, lids[k][1] + halfY - ey);
            if (dist < best) best = dist, into = k;
        }
        EXPECT_EQ(into, nearest);
        EXPECT_LT(best, 60);  // (the blank's middle a little off its base's)
        EXPECT_TRUE(taken.insert(into).second);
    }
}

// Trays with lids and sleeves with lids laid out out of order, each piece that moves (a lid onto
// its tray, a sleeve into its lid) drawn nearer to a copy of what it goes on at 0.7 of its size
// (which it fits not) than to any it fits: each goes on the nearest it fits, every one taken once.
TEST(FoldLayout, EachLidOrSleeveGoesOnTheNearestItFitsPastNearerOnesOfOtherSizes) {
    struct Row {
        const char* style;
        int mover, stay;  // the layers drawn of what moves and of what it goes on
    } rows[] = {
        {"0303", doc::layer::Lid, doc::layer::Bottom},
        {"0310", doc::layer::Bottom, doc::layer::Lid},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.style);
        Rig rig(FefcoCatalogue());
        const std::vector<std::string> styles = rig.Styles();
        const auto at = std::find(styles.begin(), styles.end(), row.style);
        ASSERT_NE(at, styles.end());
        const Size size{300, 200, 150, 0, -1, 0};
        rig.NewDrawing();
        ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
        doc::CVeltranoDoc& d = *rig.drawing;
        const doc::DieShape mover = doc::ReadDieShape(d, row.mover);
        const doc::DieShape stay = doc::ReadDieShape(d, row.stay);
        auto copy = [&](const doc::DieShape& shape, double x, double y, double scale) {
            doc::DieBounds b;
            for (const doc::DieLine& r : shape.lines) b.Add(r.x1, r.y1), b.Add(r.x2, r.y2);
            auto X = [&](double v) { return x + (v - b.minX) * scale; };
            auto Y = [&](double v) { return y + (v - b.minY) * scale; };
            for (const doc::DieLine& r : shape.lines)
                d.AddLineToLayoutBottomLid(r.kind, X(r.x1), Y(r.y1), X(r.x2), Y(r.y2));
            for (const doc::DieArc& a : shape.arcs)
                d.AddArcToLayoutBottomLidWithBridges(a.kind, X(a.cx), Y(a.cy), a.r * scale, a.start,
                                                     a.end, 0, 0);
        };
        // Three movers in a row, what each fits 2 m below it (drawn right to left), and a small
        // copy 1.4 m beside each.
        for (const double x : {0.0, 4000.0, 8000.0}) copy(mover, x, 0, 1.0);
        for (const double x : {8200.0, 4200.0, 200.0}) copy(stay, x, -2000, 1.0);
        for (const double x : {1400.0, 5400.0, 9400.0}) copy(stay, x, 0, 0.7);
        d.RecalcLayerExtents();
        const fold::Net net = fold::BuildNet(d, doc::layer::LayoutBottomLid);
        ASSERT_EQ(net.problem, fold::NetProblem::None);
        ASSERT_EQ(net.placed.size(), 3u);
        const std::vector<fold::Pose> folded =
            fold::FoldPoses(net, fold::TreeOf(net, net.base), fold::AnglesOf(net), 1);
        const std::vector<int> of = fold::PieceBases(net);
        // Each piece's panels' middle and area, as folded and as the placing moves it.
        struct Middle {
            double x = 0, y = 0, area = 0;
        };
        auto middle = [&](int base, const fold::Pose* onto) {
            Middle m;
            int count = 0;
            for (std::size_t i = 0; i < net.panels.size(); ++i) {
                if (of[i] != base) continue;
                const fold::Vec2 c = net.panels[i].centroid;
                fold::Vec3 q = folded[i].Apply({c.x, c.y, 0});
                if (onto) q = onto->Apply(q);
                m.x += q.x, m.y += q.y, m.area += net.panels[i].area, ++count;
            }
            m.x /= count, m.y /= count;
            return m;
        };
        std::vector<int> bases{net.base};
        bases.insert(bases.end(), net.otherBases.begin(), net.otherBases.end());
        std::vector<std::pair<int, Middle>> stays;  // every piece left where it lies
        double largest = 0;
        for (const int b : bases)
            if (std::none_of(net.placed.begin(), net.placed.end(),
                             [&](const fold::Net::Placed& p) { return p.base == b; })) {
                stays.push_back({b, middle(b, nullptr)});
                largest = std::max(largest, stays.back().second.area);
            }
        ASSERT_EQ(stays.size(), 6u);
        auto nearest = [&](const Middle& to, bool fitting) {
            int best = -1;
            double most = 1e300;
            for (const auto& [b, m] : stays) {
                if (fitting && m.area < 0.8 * largest) continue;  // a small copy
                const double dist = std::hypot(m.x - to.x, m.y - to.y);
                if (dist < most) most = dist, best = b;
            }
            return std::pair{best, most};
        };
        std::set<int> taken;
        for (const fold::Net::Placed& placed : net.placed) {
            const auto [fits, from] = nearest(middle(placed.base, nullptr), true);
            const auto [onto, apart] = nearest(middle(placed.base, &placed.onto), false);
            EXPECT_EQ(onto, fits);
            EXPECT_LT(apart, 120);  // (the blanks' middles a little off their bases')
            EXPECT_TRUE(taken.insert(onto).second);
        }
    }
}

// Copies laid close that reach into each other folding side by side and one after another
// (0225's ring sweeping some 300 mm past its base across the copy laid below it, the bags
// standing over their neighbour's blank): the other copy is raised clear while the first folds
// on the table, then folds in the air and is set down in its place, without a board through
// another along the way; laid far enough apart they fold on the table, none raised.
TEST(FoldLayout, CopiesThatReachEachOtherFoldOneAtATimeRaisedClear) {
    struct Row {
        const Catalogue& (*catalogue)();
        const char* style;
        Size size;
        int apart;  // mm between the copies where they no longer reach each other
    } rows[] = {
        {FefcoCatalogue, "0225", {300, 200, 150, 0, -1, 0}, 600},
        {FoldingCatalogue, "Kormat Beutelschachtel_02", {200, 150, 50, -1, -1, 0}, 100},
        {FoldingCatalogue, "Kormat Beutelschachtel_05", {200, 150, 50, -1, -1, 0}, 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.style);
        Rig rig(row.catalogue());
        const std::vector<std::string> styles = rig.Styles();
        const auto at = std::find(styles.begin(), styles.end(), row.style);
        ASSERT_NE(at, styles.end());
        for (const int gap : {5, row.apart}) {
            SCOPED_TRACE(testing::Message() << "gap " << gap);
            rig.NewDrawing();
            ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &row.size).taken);
            ASSERT_TRUE(LayOut(rig, 1, 2, -1, gap)) << rig.host.LastMessageText();
            const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::LayoutBottom);
            ASSERT_EQ(net.problem, fold::NetProblem::None);
            const std::vector<double> angles = fold::AnglesOf(net);
            const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
            EXPECT_EQ(order.deepest.depth, 0)
                << "panels " << order.deepest.a << " and " << order.deepest.b << " at "
                << order.deepest.at * 100 << " %";
            const bool raises =
                std::any_of(order.steps.begin(), order.steps.end(),
                            [](const fold::FoldStep& s) { return !s.raises.empty(); });
            EXPECT_EQ(raises, gap != row.apart);
            // Raised off the table on the way and set back: the raised bases rise and come
            // down a little each 1 %, no jump, and at the end lie where the folded box puts
            // them, higher on the way than the folded box stands.
            std::set<int> raised;
            for (const fold::FoldStep& s : order.steps)
                for (const fold::Raise& r : s.raises) raised.insert(r.panel);
            const fold::HingeTree tree = fold::TreeOf(net, net.base);
            std::vector<fold::Pose> before = fold::PosesAlong(net, tree, order, angles, 0);
            double highest = 0, farthest = 0;
            for (int i = 1; i <= 100; ++i) {
                const std::vector<fold::Pose> poses =
                    fold::PosesAlong(net, tree, order, angles, i / 100.0);
                for (const int p : raised) {
                    const fold::Vec2 c = net.panels[static_cast<std::size_t>(p)].centroid;
                    const fold::Vec3 a = before[static_cast<std::size_t>(p)].Apply({c.x, c.y, 0}),
                                     b = poses[static_cast<std::size_t>(p)].Apply({c.x, c.y, 0});
                    farthest = std::max(farthest, std::hypot(a.x - b.x, a.y - b.y, a.z - b.z));
                    highest = std::max(highest, b.z);
                }
                before = poses;
            }
            const std::vector<fold::Pose> folded = fold::FoldPoses(net, tree, angles, 1);
            double tall = 0;
            for (std::size_t p = 0; p < net.panels.size(); ++p) {
                EXPECT_NEAR(fold::Minus(before[p].t, folded[p].t).z, 0, 1e-9) << p;
                for (const fold::Vec2& v : net.panels[p].outline)
                    tall = std::max(tall, folded[p].Apply({v.x, v.y, 0}).z);
            }
            if (raises) {
                EXPECT_GT(highest, tall);
                EXPECT_LT(farthest, highest / 10);
            }
        }
    }
}

// A layout whose copies touch, written as DXF and read back (a die of no style: no sheet says
// its blanks are copies), folds as one copy read back alone: the waste the copies close round
// between them is no board (it lay flat among them, the largest panel, and a copy's lid passed
// through it on the way), and each copy is a piece of its own, on C as drawn.
TEST(FoldLayout, AnImportedLayoutsCopiesFoldAsOneCopyReadBackAlone) {
    Rig rig(FefcoCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "0471");
    ASSERT_NE(at, styles.end());
    const Size size{300, 200, 150, 3, -1, 0};
    ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
    ASSERT_TRUE(LayOut(rig, 3, 2, -1, 0)) << rig.host.LastMessageText();
    auto readBack = [&](int layer) {
        doc::PlainDocEnvironment env;
        doc::CVeltranoDoc imported(env);
        importing::ImportReport report;
        importing::ReadDxf(exporting::ExportDxf(*rig.drawing, layer, {}), imported, report);
        imported.m_fThickness = rig.drawing->m_fThickness;
        return fold::BuildNet(imported, doc::layer::Bottom);
    };
    const fold::Net one = readBack(doc::layer::Bottom);
    ASSERT_EQ(one.problem, fold::NetProblem::None);
    const fold::Net net = readBack(doc::layer::LayoutBottom);
    ASSERT_EQ(net.problem, fold::NetProblem::None);
    EXPECT_EQ(net.panels.size(), 6 * one.panels.size());
    EXPECT_EQ(net.otherBases.size(), 5u);
    EXPECT_TRUE(JudgeFoldAt(net, 1).crossings.empty());
    // Along its order no deeper than one copy alone (FEFCO 0471 itself still crosses on the
    // way, a board lying on a panel past its crease judged whole: 1.4 boards at 49 %).
    const fold::FoldOrder order = fold::FoldOrderOf(net, fold::AnglesOf(net), net.base);
    const fold::FoldOrder alone = fold::FoldOrderOf(one, fold::AnglesOf(one), one.base);
    EXPECT_LE(order.deepest.depth, alone.deepest.depth + 1e-9)
        << "panels " << order.deepest.a << " and " << order.deepest.b << " at "
        << order.deepest.at * 100 << " %";
}

}  // namespace
}  // namespace veltrano::sweep
