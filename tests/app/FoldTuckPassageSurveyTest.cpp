// The tuck's passage: for a tuck end whose order still crosses on the way, the least crossing
// any turn of its lid and tuck passes through, the rest of the box folded. The tuck is the
// smaller board of the order's deepest crossing, the lid the panel it hangs from; the lid is
// turned back from its angle by 0 to 30 degrees, the tuck from 50 less to 50 more than its own,
// both by half a degree, and each pose judged (less what the same two boards cross in the
// folded box). The least over every way from the lid 30 degrees open to the box closed is the
// largest crossing on the best way: above the judge's tolerance, no order of rigid boards
// brings that tuck in. It checks nothing and stays out of the unit tier:
//
//   build/bin/app_tests --gtest_also_run_disabled_tests --gtest_filter='FoldTuckPassage.*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "OutlineSweep.h"
#include "doc/Records.h"
#include "fold/Fold.h"
#include "fold/Judge.h"
#include "fold/Order.h"
#include "fold/TubeRoot.h"

namespace veltrano::sweep {
namespace {

constexpr int kLidSteps = 61;    // 0 to 30 degrees short of the lid's angle
constexpr int kTuckSteps = 201;  // 50 degrees either side of the tuck's angle
constexpr double kStep = 0.5;

// The least, over every way through the grid from the lid's most open row to the folded pose,
// of the deepest crossing on the way (boards).
double LeastPassage(const fold::Net& net, int lid, int tuck) {
    const fold::HingeTree tree = fold::TreeOf(net, fold::OrderRoot(net, net.base));
    const std::vector<double> angles = fold::AnglesOf(net);
    std::map<std::pair<int, int>, double> own;
    for (const fold::BoardCrossing& c :
         fold::BoardCrossings(net, fold::FoldPoses(net, tree, angles, 1.0), 0))
        own[{c.a, c.b}] = c.depth;
    const double tolerance = fold::CrossingTolerance(net);
    std::vector<double> depth(kLidSteps * kTuckSteps, 0);
    for (int i = 0; i < kLidSteps; ++i)
        for (int j = 0; j < kTuckSteps; ++j) {
            std::vector<double> a = angles;
            a[static_cast<std::size_t>(lid)] -= kStep * i;
            a[static_cast<std::size_t>(tuck)] += kStep * (j - kTuckSteps / 2);
            double worst = 0;
            for (const fold::BoardCrossing& c :
                 fold::BoardCrossings(net, fold::FoldPoses(net, tree, a, 1.0), 0)) {
                const auto end = own.find({c.a, c.b});
                const double d = c.depth - (end == own.end() ? 0 : end->second);
                if (d > tolerance) worst = std::max(worst, d);
            }
            depth[static_cast<std::size_t>(i * kTuckSteps + j)] = worst / net.thickness;
        }
    // Each pose's least worst way there from the open row, relaxed to a fixed point.
    std::vector<double> way(depth.size(), 1e300);
    for (int j = 0; j < kTuckSteps; ++j) {
        const std::size_t k = static_cast<std::size_t>((kLidSteps - 1) * kTuckSteps + j);
        way[k] = depth[k];
    }
    for (bool changed = true; changed;) {
        changed = false;
        for (int i = 0; i < kLidSteps; ++i)
            for (int j = 0; j < kTuckSteps; ++j) {
                const std::size_t k = static_cast<std::size_t>(i * kTuckSteps + j);
                for (int di = -1; di <= 1; ++di)
                    for (int dj = -1; dj <= 1; ++dj) {
                        const int a = i + di, b = j + dj;
                        if ((di == 0 && dj == 0) || a < 0 || a >= kLidSteps || b < 0 ||
                            b >= kTuckSteps)
                            continue;
                        const double v =
                            std::max(way[static_cast<std::size_t>(a * kTuckSteps + b)], depth[k]);
                        if (v < way[k] - 1e-12) way[k] = v, changed = true;
                    }
            }
    }
    return way[static_cast<std::size_t>(kTuckSteps / 2)];
}

}  // namespace

TEST(FoldTuckPassage, DISABLED_TuckEnds) {
    struct Row {
        const char* style;
        Size size;
    } rows[] = {
        {"A20.20.01.01 AeroplaneTuckEnd", {120, 40, 160, -1, -1, 0}},
        {"A20.20.01.01 AeroplaneTuckEnd", {120, 40, 160, -1, -1, 0.3}},
        {"A20.20.01.01 AeroplaneTuckEnd", {120, 40, 160, -1, -1, 0.8}},
        {"A20.20.04.04 AeroplaneTuckEnd v2", {120, 40, 160, -1, -1, 0}},
        {"A55.20.01.01 TuckToFrontSnapLockBase", {120, 40, 160, -1, -1, 0}},
        {"A55.20.01.04 TuckToFrontSnapLockBase v2", {120, 40, 160, -1, -1, 0}},
        {"A55.40.01.03 SideTuckSnapLockBase", {120, 40, 160, -1, -1, 0}},
        {"A60.20.00.01 TuckToFrontCrashLockBase", {120, 40, 160, -1, -1, 0}},
        {"A60.40.00.03 SideTuckCrashLockBase", {120, 40, 160, -1, -1, 0}},
    };
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const Row& row : rows) {
        const auto at = std::find(styles.begin(), styles.end(), row.style);
        if (at == styles.end()) continue;
        rig.NewDrawing();
        Size size = row.size;
        if (!rig.Draw(static_cast<int>(at - styles.begin()), &size).taken) continue;
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        if (net.problem != fold::NetProblem::None) continue;
        const fold::FoldOrder order = fold::FoldOrderOf(net, fold::AnglesOf(net), net.base);
        const fold::OrderCrossing& c = order.deepest;
        if (c.depth <= 0) {
            std::printf("%-42s board %.2f: folds without a crossing\n", row.style, net.thickness);
            continue;
        }
        const fold::HingeTree tree = fold::TreeOf(net, fold::OrderRoot(net, net.base));
        const int tuck = net.panels[static_cast<std::size_t>(c.a)].area <
                                 net.panels[static_cast<std::size_t>(c.b)].area
                             ? c.a
                             : c.b;
        const int lid = tree.parent[static_cast<std::size_t>(tuck)];
        if (lid < 0 || tree.hinge[static_cast<std::size_t>(lid)] < 0) continue;
        std::printf(
            "%-42s board %.2f: the order crosses by %.2f boards, any way of panel %d and "
            "its tuck %d by %.2f at the least\n",
            row.style, net.thickness, c.depth / net.thickness, lid, tuck,
            LeastPassage(net, tree.hinge[static_cast<std::size_t>(lid)],
                         tree.hinge[static_cast<std::size_t>(tuck)]));
    }
}

}  // namespace veltrano::sweep
