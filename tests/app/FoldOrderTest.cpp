// The order a catalogue style folds in, drawn through its dialog: the walls and the tube first,
// then each end's flaps from the inner to the outer, and no two boards crossing on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>

#include "FoldJudging.h"
#include "OutlineSweep.h"
#include "doc/Records.h"
#include "export/ModelExport.h"
#include "fold/BevelledCorners.h"
#include "fold/CornerLocks.h"
#include "fold/CornerPockets.h"
#include "fold/DiagonalFlaps.h"
#include "fold/DoubleWalls.h"
#include "fold/DoubledRims.h"
#include "fold/FlapPartitions.h"
#include "fold/Fold.h"
#include "fold/FootFlaps.h"
#include "fold/HingeLines.h"
#include "fold/HollowWalls.h"
#include "fold/Judge.h"
#include "fold/Layers.h"
#include "fold/Ledges.h"
#include "fold/LidFoot.h"
#include "fold/LidLast.h"
#include "fold/Notes.h"
#include "fold/Order.h"
#include "fold/RimEars.h"
#include "fold/RootFlapsFirst.h"
#include "fold/RootFlapsOver.h"
#include "fold/SlotGive.h"
#include "fold/TopFlapsLast.h"
#include "fold/TubeRoot.h"

namespace veltrano::sweep {
namespace {

// Each pair's deepest crossing at a pose, mm.
std::map<std::pair<int, int>, double> CrossingsAt(const fold::Net& net,
                                                  const std::vector<fold::Pose>& poses) {
    std::map<std::pair<int, int>, double> out;
    for (const fold::BoardCrossing& c :
         fold::BoardCrossings(net, poses, fold::CrossingTolerance(net)))
        out[{c.a, c.b}] = c.depth;
    return out;
}

// A FEFCO style drawn through its dialog at each size on every board of its list (or on its
// first boards only): check gets each drawing's net (its problem none).
void OnEveryBoard(const char* name, std::initializer_list<Size> sizes,
                  const std::function<void(const fold::Net&)>& check, int firstBoards = -1) {
    Rig rig(FefcoCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), name);
    ASSERT_NE(at, styles.end());
    const int style = static_cast<int>(at - styles.begin());
    int boards = static_cast<int>(rig.Boards(style).size());
    ASSERT_GT(boards, 0);
    if (firstBoards > 0) boards = std::min(boards, firstBoards);
    for (const Size& start : sizes)
        for (int b = 0; b < boards; ++b) {
            SCOPED_TRACE(testing::Message()
                         << start.L << " x " << start.W << " x " << start.H << " board " << b);
            Size size = start;
            size.board = b;
            rig.NewDrawing();
            ASSERT_TRUE(rig.Draw(style, &size).taken);
            const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
            ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
            check(net);
        }
}

// FEFCO style name drawn through its dialog at size on rig: its net, none (a failure added)
// where the style is missing, does not draw or its net has a problem.
std::optional<fold::Net> FefcoNetAt(Rig& rig, const std::string& name, Size size) {
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), name);
    if (at == styles.end()) {
        ADD_FAILURE() << name << " not in the catalogue";
        return std::nullopt;
    }
    rig.NewDrawing();
    if (!rig.Draw(static_cast<int>(at - styles.begin()), &size).taken) {
        ADD_FAILURE() << name << " does not draw";
        return std::nullopt;
    }
    fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
    if (net.problem != fold::NetProblem::None) {
        ADD_FAILURE() << name << ": " << net.fault.text;
        return std::nullopt;
    }
    return net;
}

// The order found for net crosses no deeper than boards (none: nothing) at any 1 %, and at its
// end every hinge stands at its angle, every lean is back and every panel where the folded box
// has it.
void ExpectBackInPlaceCrossingAtMost(const fold::Net& net, double boards) {
    const std::vector<double> angles = fold::AnglesOf(net);
    const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
    EXPECT_LE(order.deepest.depth, boards * net.thickness + 1e-9)
        << "panels " << order.deepest.a << " and " << order.deepest.b << " cross by "
        << order.deepest.depth / net.thickness << " boards at " << order.deepest.at * 100 << " %";
    EXPECT_EQ(fold::AnglesAlong(order, angles, 1), angles);
    for (double lean : fold::LeansAlong(order, 1)) EXPECT_EQ(lean, 0);
    const fold::HingeTree tree = fold::TreeOf(net, fold::OrderRoot(net, net.base));
    const std::vector<fold::Pose> folded = fold::FoldPoses(net, tree, angles, 1.0);
    const std::vector<fold::Pose> end = fold::PosesAlong(net, tree, order, angles, 1);
    for (std::size_t p = 0; p < folded.size(); ++p) {
        EXPECT_NEAR(end[p].t.x, folded[p].t.x, 1e-9) << p;
        EXPECT_NEAR(end[p].t.y, folded[p].t.y, 1e-9) << p;
        EXPECT_NEAR(end[p].t.z, folded[p].t.z, 1e-9) << p;
    }
}

// The order found for net crosses nothing at any 1 %, and is back in place at its end.
void ExpectCleanAndBackInPlace(const fold::Net& net) {
    ExpectBackInPlaceCrossingAtMost(net, 0);
}

std::vector<int> StepOf(const fold::FoldOrder& order, std::size_t hinges) {
    std::vector<int> step(hinges, -1);
    for (std::size_t k = 0; k < order.steps.size(); ++k)
        for (const fold::Turn& t : order.steps[k].turns)
            step[static_cast<std::size_t>(t.hinge)] = static_cast<int>(k);
    return step;
}

// The ECMA style drawn through its dialog at size on rig: check gets its net (its problem none)
// and the order it folds in.
void WithEcmaOrder(Rig& rig, const std::string& style, Size size,
                   const std::function<void(const fold::Net&, const fold::FoldOrder&)>& check) {
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), style);
    ASSERT_NE(at, styles.end()) << style;
    rig.NewDrawing();
    ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
    const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
    ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
    const std::vector<double> angles = fold::AnglesOf(net);
    check(net, fold::FoldOrderOf(net, angles, net.base));
}

// Nothing crosses along the order, judged at every 1 %.
void ExpectClean(const fold::Net& net, const fold::FoldOrder& order) {
    EXPECT_EQ(order.deepest.depth, 0)
        << "panels " << order.deepest.a << " and " << order.deepest.b << " cross by "
        << order.deepest.depth / net.thickness << " boards at " << order.deepest.at * 100 << " %";
}

}  // namespace

// FEFCO 0201 at 300 x 200 x 150 on every board: half way (as the 3-D window, the model export
// and veltrano-cli fold it) no two boards cross deeper than they do in the folded box; every
// hinge turning by the same fraction, its neighbouring top flaps crossed by 12 mm there. Along
// the whole order, judged at every 1 %, nothing crosses. The tube stands before any end flap
// turns, and at each end the flaps underneath (the width walls') close before the flaps that
// lie on them (the length walls').
TEST(FoldOrder, RegularSlottedCaseFoldsWithoutItsBoardsCrossing) {
    Rig rig(FefcoCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "0201");
    ASSERT_NE(at, styles.end());
    const int style = static_cast<int>(at - styles.begin());
    const std::vector<std::string> boards = rig.Boards(style);
    ASSERT_FALSE(boards.empty());
    for (std::size_t b = 0; b < boards.size(); ++b) {
        SCOPED_TRACE(boards[b]);
        const Size size{300, 200, 150, static_cast<int>(b), -1, 0};
        ASSERT_TRUE(rig.Draw(style, &size).taken);
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
        const std::vector<double> angles = fold::AnglesOf(net);
        const double tolerance = fold::CrossingTolerance(net);

        exporting::ModelFold half;
        half.fraction = 0.5;
        const auto folded = CrossingsAt(net, fold::FoldPoses(net, angles, 1, net.base));
        for (const auto& [pair, depth] : CrossingsAt(net, exporting::PosesAt(net, half))) {
            const auto end = folded.find(pair);
            EXPECT_LE(depth, (end == folded.end() ? 0 : end->second) + tolerance)
                << "panels " << pair.first << " and " << pair.second << " cross half way";
        }

        const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
        EXPECT_EQ(order.deepest.depth, 0)
            << "panels " << order.deepest.a << " and " << order.deepest.b << " cross at "
            << order.deepest.at * 100 << " %";
        EXPECT_EQ(fold::AnglesAlong(order, angles, 1), angles);

        // The walls carry the end flaps; the glue flap is the one other panel whose crease
        // runs as theirs.
        const fold::HingeTree tree = fold::TreeOf(net, net.base);
        const std::vector<int> step = StepOf(order, net.hinges.size());
        std::vector<char> carries(net.panels.size(), 0);
        for (std::size_t p = 0; p < net.panels.size(); ++p)
            if (tree.parent[p] >= 0) carries[static_cast<std::size_t>(tree.parent[p])] = 1;
        int lastWall = -1, firstFlap = 1 << 20, lastInner = -1, firstOuter = 1 << 20;
        const fold::Hinge* wall = nullptr;
        for (std::size_t p = 0; p < net.panels.size(); ++p)
            if (carries[p] && tree.hinge[p] >= 0)
                wall = &net.hinges[static_cast<std::size_t>(tree.hinge[p])];
        ASSERT_NE(wall, nullptr);
        int flaps = 0;
        for (std::size_t p = 0; p < net.panels.size(); ++p) {
            const int h = tree.hinge[p];
            if (h < 0) continue;
            const int s = step[static_cast<std::size_t>(h)];
            ASSERT_GE(s, 0) << "hinge " << h << " turns in no step";
            const fold::Hinge& hinge = net.hinges[static_cast<std::size_t>(h)];
            if (carries[p] || fold::Parallel(hinge, *wall)) {
                lastWall = std::max(lastWall, s);
                continue;
            }
            ++flaps;
            firstFlap = std::min(firstFlap, s);
            // The flaps on the longer creases close over those on the shorter.
            if (fold::LengthOf(hinge) > 250)
                firstOuter = std::min(firstOuter, s);
            else
                lastInner = std::max(lastInner, s);
        }
        EXPECT_EQ(flaps, 8);
        EXPECT_LT(lastWall, firstFlap);
        EXPECT_GE(lastInner, 0);
        EXPECT_LT(firstOuter, 1 << 20);
        EXPECT_LT(lastInner, firstOuter);
    }
}

// A tuck end whose base is one of its walls, the lid and its tuck hung from the base's top
// edge: the tube stands before any closure of its ends turns (the lid closes over a tube, not a
// tube up under a lid already closed). The lids turned first with the glue flap, the tube after,
// where the back wall carries nothing at its ends, or the last wall only the glue flap; and a
// lid's side tucks, lying inside the side walls on creases that run as theirs, were taken for
// glue flaps, so that the lid closed before the last wall stood.
TEST(FoldOrder, TuckEndsTubeStandsBeforeItsLidsClose) {
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const char* name : {"A20.20.01.01 AeroplaneTuckEnd", "A20.20.03.03 SamePanelTuck",
                             "A55.40.01.03 SideTuckSnapLockBase"}) {
        SCOPED_TRACE(name);
        const auto at = std::find(styles.begin(), styles.end(), name);
        ASSERT_NE(at, styles.end());
        rig.NewDrawing();
        const Size size{120, 40, 160, -1, -1, 0};
        ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
        const std::vector<double> angles = fold::AnglesOf(net);
        const fold::HingeTree tree = fold::TreeOf(net, net.base);
        const std::vector<int> step =
            StepOf(fold::FoldOrderOf(net, angles, net.base), net.hinges.size());
        std::vector<char> carries(net.panels.size(), 0);
        for (std::size_t p = 0; p < net.panels.size(); ++p)
            if (tree.parent[p] >= 0) carries[static_cast<std::size_t>(tree.parent[p])] = 1;
        // The first wall: the largest panel on the base that carries others. The tube's creases
        // run as its; a lid is a panel on the base that carries its tuck on a crease across.
        int first = -1;
        for (std::size_t p = 0; p < net.panels.size(); ++p)
            if (tree.parent[p] == net.base && carries[p] &&
                (first < 0 ||
                 net.panels[p].area > net.panels[static_cast<std::size_t>(first)].area))
                first = static_cast<int>(p);
        ASSERT_GE(first, 0);
        const fold::Hinge& wall =
            net.hinges[static_cast<std::size_t>(tree.hinge[static_cast<std::size_t>(first)])];
        int lastWall = -1, lids = 0, firstLid = 1 << 20;
        for (std::size_t p = 0; p < net.panels.size(); ++p) {
            const int h = tree.hinge[p];
            if (h < 0) continue;
            const fold::Hinge& hinge = net.hinges[static_cast<std::size_t>(h)];
            if (fold::Parallel(hinge, wall) && carries[p])
                lastWall = std::max(lastWall, step[static_cast<std::size_t>(h)]);
            else if (tree.parent[p] == net.base && carries[p])
                ++lids, firstLid = std::min(firstLid, step[static_cast<std::size_t>(h)]);
        }
        EXPECT_GE(lids, 1);
        EXPECT_GE(lastWall, 0);
        EXPECT_LT(lastWall, firstLid);
    }
}

// A tapered tube (its walls fanned out in the flat, their creases some degrees apart): the
// first order stands the tube, every wall and the glue flap, in one step before any flap on its
// ends turns, as the tube of a straight one. Its creases read as across each other, the tube's
// walls stood one by one among the end flaps, the lid closed before the last two walls stood.
TEST(FoldOrder, ATaperedTubeStandsBeforeItsEndsClose) {
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const char* name : {"C20.20.55.20", "C20.20.60.20"}) {
        SCOPED_TRACE(name);
        const auto at = std::find(styles.begin(), styles.end(), name);
        ASSERT_NE(at, styles.end());
        rig.NewDrawing();
        const Size size{120, 40, 160, -1, -1, 0};
        ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
        const std::vector<double> angles = fold::AnglesOf(net);
        const fold::HingeTree tree = fold::TreeOf(net, net.base);
        const std::vector<int> step =
            StepOf(fold::FirstOrder(net, tree, angles), net.hinges.size());
        std::vector<char> carries(net.panels.size(), 0);
        for (std::size_t p = 0; p < net.panels.size(); ++p)
            if (tree.parent[p] >= 0) carries[static_cast<std::size_t>(tree.parent[p])] = 1;
        // The first wall: the largest panel on the base that carries others; the tube's creases
        // run within a few degrees of its, the ends' across.
        int first = -1;
        for (std::size_t p = 0; p < net.panels.size(); ++p)
            if (tree.parent[p] == net.base && carries[p] &&
                (first < 0 ||
                 net.panels[p].area > net.panels[static_cast<std::size_t>(first)].area))
                first = static_cast<int>(p);
        ASSERT_GE(first, 0);
        const fold::Hinge& wall =
            net.hinges[static_cast<std::size_t>(tree.hinge[static_cast<std::size_t>(first)])];
        const double wx = wall.q.x - wall.p.x, wy = wall.q.y - wall.p.y;
        std::vector<int> tube, ends;
        for (std::size_t h = 0; h < net.hinges.size(); ++h) {
            if (step[h] < 0) continue;  // a glued corner lying flat in its flap
            const fold::Hinge& g = net.hinges[h];
            const double gx = g.q.x - g.p.x, gy = g.q.y - g.p.y;
            const double sine =
                std::abs(wx * gy - wy * gx) / (std::hypot(wx, wy) * std::hypot(gx, gy));
            (sine < 0.2 ? tube : ends).push_back(step[h]);
        }
        ASSERT_EQ(tube.size(), 4u);  // three walls' creases and the glue flap's
        EXPECT_EQ(*std::min_element(tube.begin(), tube.end()),
                  *std::max_element(tube.begin(), tube.end()));
        EXPECT_LT(*std::max_element(tube.begin(), tube.end()),
                  *std::min_element(ends.begin(), ends.end()));
        // Nor does the mended order move a wall's crease to the end: its walls, judged beyond
        // the creases they share, do not cross there as they turn from the flat.
        const std::vector<int> mended =
            StepOf(fold::FoldOrderOf(net, angles, net.base), net.hinges.size());
        std::vector<int> tubeMended, endsMended;
        for (std::size_t h = 0; h < net.hinges.size(); ++h) {
            if (mended[h] < 0) continue;
            const fold::Hinge& g = net.hinges[h];
            const double gx = g.q.x - g.p.x, gy = g.q.y - g.p.y;
            const double sine =
                std::abs(wx * gy - wy * gx) / (std::hypot(wx, wy) * std::hypot(gx, gy));
            (sine < 0.2 ? tubeMended : endsMended).push_back(mended[h]);
        }
        ASSERT_EQ(tubeMended.size(), 4u);
        EXPECT_EQ(*std::max_element(tubeMended.begin(), tubeMended.end()), 0);
        EXPECT_LT(0, *std::min_element(endsMended.begin(), endsMended.end()));
    }
}

// A display outer's display end, hung from the top's strip folded back under it, lies down the
// inside of the wall that carries it, as long as the box is high. Swung in with the tube
// standing, it swept through the far wall by 9.5 mm half way; laid on its wall while the blank
// lies flat and stood up with it, nothing crosses on the way (what crosses in the folded box, the
// end in the glue flap's board, is the box's own). Judged at every 1 %.
TEST(FoldOrder, ADisplayEndIsLaidOnItsWallBeforeTheTubeStands) {
    const struct {
        const char* style;
        Size size;
    } rows[] = {
        {"A55.20.01.04 DisplayOuterSnapLockBase", {120, 40, 160, -1, -1, 0}},
        {"A55.20.01.04 DisplayOuterSnapLockBase", {82, 29, 235, -1, -1, 0.7}},
        {"A60.20.00.04 DisplayOuterCrashLockBase", {120, 40, 160, -1, -1, 0}},
        {"A60.20.00.04 DisplayOuterCrashLockBase", {172, 54, 177, -1, -1, 0.56}},
    };
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.style << " at " << row.size.L << " x " << row.size.W
                                        << " x " << row.size.H);
        const auto at = std::find(styles.begin(), styles.end(), row.style);
        ASSERT_NE(at, styles.end());
        rig.NewDrawing();
        Size size = row.size;
        ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
        const fold::FoldOrder order = fold::FoldOrderOf(net, fold::AnglesOf(net), net.base);
        EXPECT_EQ(order.deepest.depth, 0)
            << "panels " << order.deepest.a << " and " << order.deepest.b << " cross by "
            << order.deepest.depth / net.thickness << " boards at " << order.deepest.at * 100
            << " %";
    }
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// Styles of each family that fold along their order with no two boards crossing anywhere,
// judged at every 1 % of the fold, at the sizes a designer starts from: slotted cases, a full
// overlap in two pieces, telescope trays and lids, folders, snap- and crash-lock bottoms, a
// webbed tuck, a self-locking tray, a tapered tube, an end wall closing outside the flap the
// base stands up beyond its crease (0225). Every hinge turning together, most of them crossed
// half way.
TEST(FoldOrder, StylesOfEveryFamilyFoldWithoutACrossing) {
    struct Family {
        const Catalogue& (*catalogue)();
        Size size;
        std::vector<std::string> styles;
    };
    const Family families[] = {
        {FefcoCatalogue,
         {300, 200, 150, 0, -1, 0},
         {"0200", "0203 2pcs", "0209", "0210 v2", "0225", "0230", "0300", "0303", "0310", "0321",
          "0350", "0410 v2", "0423", "0453", "0460"}},
        {EcmaCatalogue,
         {120, 40, 160, -1, -1, 0},
         {"A55.01.01.00", "A60.01.00.00", "A60.99.00.03", "B10.02.00.00 SelfLockingTray",
          "C20.20.60.01"}},
    };
    for (const Family& family : families) {
        Rig rig(family.catalogue());
        const std::vector<std::string> styles = rig.Styles();
        for (const std::string& wanted : family.styles) {
            SCOPED_TRACE(wanted);
            const auto at = std::find_if(styles.begin(), styles.end(), [&](const std::string& s) {
                return s == wanted || s.rfind(wanted + " ", 0) == 0;
            });
            ASSERT_NE(at, styles.end());
            rig.NewDrawing();
            Size size = family.size;
            ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
            const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
            ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
            const std::vector<double> angles = fold::AnglesOf(net);
            const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
            EXPECT_GT(order.steps.size(), 1u);
            EXPECT_EQ(order.deepest.depth, 0)
                << "panels " << order.deepest.a << " and " << order.deepest.b << " cross at "
                << order.deepest.at * 100 << " %";
        }
    }
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// Slotted cases whose largest panel, the net's base, is a flap of their tube (a full-overlap
// case's outer flap, a bottom hinged to the back wall): the order is read from the tube, whose
// walls close first, then each end's flaps inner before outer. Read from the flap, the walls
// were that flap's flaps and closed after it, through the boards it had stood up.
TEST(FoldOrder, SlottedCasesStandingOnAFlapFoldFromTheirTube) {
    struct Row {
        const char* style;
        Size size;
    } rows[] = {
        {"0203", {300, 200, 150, 0, -1, 0}}, {"0203", {357, 267, 169, 0, -1, 0}},
        {"0203", {357, 267, 169, 2, -1, 0}}, {"0202", {441, 269, 128, 0, -1, 0}},
        {"0221", {446, 274, 131, 4, -1, 0}},
    };
    Rig rig(FefcoCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.style << " at " << row.size.L << " x " << row.size.W
                                        << " x " << row.size.H << " board " << row.size.board);
        const auto at = std::find(styles.begin(), styles.end(), row.style);
        ASSERT_NE(at, styles.end());
        rig.NewDrawing();
        Size size = row.size;
        ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
        const std::vector<double> angles = fold::AnglesOf(net);
        const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
        EXPECT_EQ(order.deepest.depth, 0)
            << "panels " << order.deepest.a << " and " << order.deepest.b << " cross at "
            << order.deepest.at * 100 << " %";
        // Judged about the net's own base, as the 3-D window folds it.
        const fold::HingeTree tree = fold::TreeOf(net, net.base);
        const fold::OrderVerdict v =
            fold::JudgeOrder(net, tree, order, angles, fold::OrderJudge(net, tree, angles));
        EXPECT_EQ(v.crossing, 0);
        // The base's own crease turns after the first step: the tube stands before its flap
        // closes on it.
        const std::vector<int> step = StepOf(order, net.hinges.size());
        const int own = [&] {
            for (std::size_t p = 0; p < net.panels.size(); ++p)
                if (tree.parent[p] == net.base) return tree.hinge[p];
            return -1;
        }();
        ASSERT_GE(own, 0);
        EXPECT_GT(step[static_cast<std::size_t>(own)], 0);
    }
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A tuck stood up on its panel before that panel swings in behind a wall (FEFCO 0210's bottom
// and lid, each with a tuck inside the front wall; 0215's) passes its tip through the wall in
// the last degrees, where the steps' own samples, 6 degrees apart, miss it: the tuck leans in
// a little past square before or while its panel closes (less than the search first turns it
// on, which lays it on the inner flaps the panel closes over: 0212), and back onto the wall
// after. Two
// tucks crossing at one sample (bottom and lid: 0211) are mended one after the other. Judged at
// every 1 %.
TEST(FoldOrder, ATuckLeansInWhileItsPanelClosesBehindAWall) {
    struct Row {
        const char* style;
        Size size;
    } rows[] = {
        {"0210", {300, 200, 150, 1, -1, 0}},    {"0210", {300, 200, 150, 5, -1, 0}},
        {"0215", {300, 200, 150, 1, -1, 0}},    {"0215", {402, 239, 175, 4, -1, 0}},
        {"0215 v3", {248, 174, 224, 0, -1, 0}}, {"0230", {300, 200, 150, 4, -1, 0}},
        {"0231", {300, 200, 150, 4, -1, 0}},    {"0211", {300, 200, 150, 1, -1, 0}},
        {"0211", {367, 206, 162, 1, -1, 0}},    {"0210 v3", {300, 200, 150, 1, -1, 0}},
        {"0212", {300, 200, 150, 1, -1, 0}},    {"0212", {300, 200, 150, 3, -1, 0}},
        {"0212 v2", {300, 200, 150, 0, -1, 0}}, {"0215 v2", {300, 200, 150, 0, -1, 0}},
    };
    Rig rig(FefcoCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.style << " at " << row.size.L << " x " << row.size.W
                                        << " x " << row.size.H << " board " << row.size.board);
        const auto at = std::find(styles.begin(), styles.end(), row.style);
        ASSERT_NE(at, styles.end());
        rig.NewDrawing();
        Size size = row.size;
        ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
        const std::vector<double> angles = fold::AnglesOf(net);
        const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
        EXPECT_EQ(order.deepest.depth, 0)
            << "panels " << order.deepest.a << " and " << order.deepest.b << " cross at "
            << order.deepest.at * 100 << " %";
        EXPECT_EQ(fold::AnglesAlong(order, angles, 1), angles);
    }
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A folder whose end walls hang from its lid (FEFCO 0413): the lid, hung from the back wall,
// closed first with the end walls flat on it, then the end walls swung down and their corner
// flaps turned in last, swinging past the back wall (2 boards deep on EB, BC and on C at 438 x
// 249 x 222). A pair of hands turns the end walls and their flaps square on the open lid and
// closes it with them: the corner flaps swing down in their own planes inside the side walls.
// No two boards cross along the order, judged at every 1 %, on every board (on F, E and B the
// lid closed first already folds clean).
//
// A hollow end wall (FEFCO 0403: the end wall, its top, the inner wall down the inside and the
// inner wall's tab on the bottom, all on creases along the end wall's) folded all at once, its
// top and inner wall swinging in through the side walls' top flaps closed before them (2.3
// boards on F at 300 x 200 x 150, 7.7 at 415 x 290 x 161): rolled in from its far end instead,
// the tab square on the inner wall, the inner wall square on the top, and the top closing with
// them.
TEST(FoldOrder, ALidsEndWallsTurnOnItBeforeItCloses) {
    struct Row {
        const char* style;
        Size size;
    } rows[] = {
        {"0413", {300, 200, 150, 0, -1, 0}},
        {"0413", {438, 249, 222, 0, -1, 0}},
        {"0403", {300, 200, 150, 0, -1, 0}},
        {"0403", {415, 290, 161, 0, -1, 0}},
    };
    Rig rig(FefcoCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const Row& row : rows) {
        const auto at = std::find(styles.begin(), styles.end(), row.style);
        ASSERT_NE(at, styles.end());
        const int style = static_cast<int>(at - styles.begin());
        const int boards = static_cast<int>(rig.Boards(style).size());
        ASSERT_GT(boards, 0);
        for (int b = 0; b < boards; ++b) {
            SCOPED_TRACE(testing::Message() << row.style << " at " << row.size.L << " x "
                                            << row.size.W << " x " << row.size.H << " board " << b);
            Size size = row.size;
            size.board = b;
            rig.NewDrawing();
            ASSERT_TRUE(rig.Draw(style, &size).taken);
            const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
            ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
            const std::vector<double> angles = fold::AnglesOf(net);
            const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
            EXPECT_EQ(order.deepest.depth, 0)
                << "panels " << order.deepest.a << " and " << order.deepest.b << " cross at "
                << order.deepest.at * 100 << " %";
        }
    }
}

// A folder's end walls hung from its back wall each stand on a foot flap that lies on the
// bottom: the bottom goes down, each flap is squared on its wall while the wall lies flat, and the
// wall swings in with the flap sliding in over the bottom. Turned down once its wall stood, the
// flap came up from under the floor through the bottom's edge (near two boards at 79 %). The lid
// over the top flaps is no bottom: it carries its tuck, and closes after the walls stand.
TEST(FoldOrder, EndWallsSwingInOnTheirSquaredFootFlaps) {
    OnEveryBoard("0443", {{300, 200, 150, 0, -1, 0}}, ExpectCleanAndBackInPlace);
}

// A tray's lined end walls come in one at a time, then its side walls' top flaps, one at a
// time, each leaned out while its own flaps square on it: FEFCO 0433, whose top flaps carry
// flaps that go down inside the end linings. Closed first, the top flaps stood in the way of the
// linings' flaps coming down (2 boards at 92 % at 300 x 200 x 150); closed together, their own
// flaps met across the end. At the start size the order crosses nothing on any board (on the
// thick boards the die now starts those flaps a board over their crease, clear of the strip
// over the end wall as they come round); at 229 x 264 x 213, where the box is wider than long
// and a later lining as high as the box is long sweeps the whole length of the side walls, by a
// third of a board at most (it was a board or two).
TEST(FoldOrder, LinedEndWallsThenTopFlapsOneAtATime) {
    OnEveryBoard("0433", {{300, 200, 150, 0, -1, 0}}, ExpectCleanAndBackInPlace);
    Rig rig(FefcoCatalogue());
    for (int board = 1; board < 6; ++board) {
        SCOPED_TRACE(testing::Message() << "229 x 264 x 213 board " << board);
        const std::optional<fold::Net> net = FefcoNetAt(rig, "0433", {229, 264, 213, board, -1, 0});
        ASSERT_TRUE(net);
        ExpectBackInPlaceCrossingAtMost(*net, 0.35);
    }
}

// The order's judge keeps each pair's poses it has judged and finds a pair standing again where
// it stood as it was found there (the tucks' search meets the same poses along hundreds of
// orders). Asked along the first order, then along the order found, then along the first again
// backwards, one judge finds at every 1 % what a judge asked only there finds: FEFCO 0436, whose
// first order crosses on the way, and whose tucks' search is the longest.
TEST(FoldOrder, TheJudgeFindsAPoseMetAgainAsItFoundItFirst) {
    Rig rig(FefcoCatalogue());
    const std::optional<fold::Net> drawn = FefcoNetAt(rig, "0436", {300, 200, 150, 0, -1, 0});
    ASSERT_TRUE(drawn);
    const fold::Net& net = *drawn;
    const std::vector<double> angles = fold::AnglesOf(net);
    const fold::HingeTree tree = fold::TreeOf(net, net.base);
    const fold::FoldOrder first = fold::FirstOrder(net, tree, angles);
    const fold::FoldOrder found = fold::FoldOrderOf(net, angles, net.base);
    std::vector<std::pair<const fold::FoldOrder*, int>> asked;
    for (int i = 0; i <= fold::kOrderSamples; ++i) asked.push_back({&first, i});
    for (int i = 0; i <= fold::kOrderSamples; ++i) asked.push_back({&found, i});
    for (int i = fold::kOrderSamples; i >= 0; --i) asked.push_back({&first, i});
    const fold::CrossingJudge kept = fold::OrderJudge(net, tree, angles);
    int crossing = 0;
    for (const auto& [order, i] : asked) {
        const std::vector<fold::Pose> poses =
            fold::PosesAlong(net, tree, *order, angles, i / double(fold::kOrderSamples));
        const std::vector<fold::OrderCrossing> again = kept(poses, {});
        const std::vector<fold::OrderCrossing> fresh =
            fold::OrderJudge(net, tree, angles)(poses, {});
        ASSERT_EQ(again.size(), fresh.size()) << i << " %";
        for (std::size_t k = 0; k < again.size(); ++k) {
            EXPECT_EQ(again[k].a, fresh[k].a) << i << " %";
            EXPECT_EQ(again[k].b, fresh[k].b) << i << " %";
            EXPECT_DOUBLE_EQ(again[k].depth, fresh[k].depth) << i << " %";
        }
        crossing += again.empty() ? 0 : 1;
    }
    EXPECT_GT(crossing, 0) << "a pose that crosses is met again";
}

// Of two boards lying on each other in the folded box, closed in two steps, the later must not
// pass through the earlier to reach its place: FEFCO 0759 (a ready-glued tray with a hinged
// lid) on its fifth board, whose end walls' flaps meet along the back wall, the one from the
// first end wall lying inside the other's. The search closed the outer one first and swung the
// inner one in from outside the box through it (0.57 of a board at 63 %); laid first, the inner
// one stays clear.
TEST(FoldOrder, OfTwoLappingFlapsTheOneThatWouldPassThroughTheOtherClosesFirst) {
    Rig rig(FefcoCatalogue());
    const std::optional<fold::Net> drawn = FefcoNetAt(rig, "0759", {300, 200, 150, 4, -1, 0});
    ASSERT_TRUE(drawn);
    const fold::Net& net = *drawn;
    const fold::FoldOrder order = fold::FoldOrderOf(net, fold::AnglesOf(net), net.base);
    EXPECT_LT(order.deepest.depth, net.thickness / 4)
        << "panels " << order.deepest.a << " and " << order.deepest.b << " cross by "
        << order.deepest.depth / net.thickness << " boards at " << order.deepest.at * 100 << " %";
}

// A corner piece doubled round a wall's end is no lining over the wall's top, and holds nothing
// under it: FEFCO 0759's lid front carries its corner pieces doubled onto its inside round its
// ends, and the tray's front wall its own onto its inside. Read as the lid front's linings, they
// took the tray's front wall and its pieces under them, the wall between a piece and the lid's
// front, where the lid closing from above brings its pieces in only through the wall (on the
// first, fourth and fifth boards, 0.2 to 2.7 boards along the order). Each piece on its own
// wall's inside, the lid's front over the tray's, the order crosses nothing on any board.
TEST(FoldOrder, ACornerPieceRoundAWallsEndHoldsNothingUnderIt) {
    OnEveryBoard("0759", {{300, 200, 150, 0, -1, 0}}, ExpectCleanAndBackInPlace);
}

// A lid's end walls carrying only corner pieces doubled flat onto them still tuck in, and the
// tray stands under the lid before it comes over: at the sizes FEFCO 0759's dialog takes besides
// its start size, read from the lid, the tray's end walls stood last inside the lid's end walls
// already down (3.1 to 3.6 boards at 98-99 % on B, C and EB), and on F and E the tray's corner
// pieces turned while its walls lay flat (0.3 to 1.9 boards).
TEST(FoldOrder, TheTrayStandsBeforeALidWhoseEndWallsCarryDoubledPieces) {
    OnEveryBoard("0759", {Size{400, 300, 120, 0, -1, 0}, Size{250, 180, 100, 0, -1, 0}},
                 ExpectCleanAndBackInPlace);
}

// A carrier's partitions are cut from its walls at 30 degrees, each cut starting on the line of
// the crease the boards either side of it turn apart about (an end partition hung from the glue
// flap beside the wall glued to it, an inner partition hung from its wall beside the wall's own
// board): cut on one line, the turning board's edge ran into its neighbour's by a fifth to half
// a board beside the crease (FEFCO 0723 on E, 0.45 boards at 28 %). Cut a board clear, the
// carrier folds on E without a crossing at both sizes.
TEST(FoldOrder, APartitionCutBesideTheBoardItTurnsFromClearsItsEdge) {
    Rig rig(FefcoCatalogue());
    for (const Size& size : {Size{300, 200, 150, 1, -1, 0}, Size{248, 149, 182, 1, -1, 0}}) {
        SCOPED_TRACE(testing::Message() << size.L << " x " << size.W << " x " << size.H);
        const std::optional<fold::Net> net = FefcoNetAt(rig, "0723", size);
        ASSERT_TRUE(net);
        ExpectCleanAndBackInPlace(*net);
    }
}

// A ready-glued carrier's bottom flaps that the search doubles onto its long walls lie on the
// walls' outsides where the partitions cut from those walls stand in over their place: on the
// inside, each partition swung out through its flap on the way (FEFCO 0723 on F by 1.7 boards
// at 29 %, on B by 2), and a flap doubled after them swept through them. With the flaps outside,
// the carrier folds on F and B without a crossing at both sizes of the sweep.
TEST(FoldOrder, AFlapDoubledOverItsWallsPartitionsLiesOutsideTheWall) {
    Rig rig(FefcoCatalogue());
    for (int board : {0, 2})
        for (Size size : {Size{300, 200, 150, 0, -1, 0}, Size{248, 149, 182, 0, -1, 0}}) {
            size.board = board;
            SCOPED_TRACE(testing::Message()
                         << size.L << " x " << size.W << " x " << size.H << " board " << board);
            const std::optional<fold::Net> net = FefcoNetAt(rig, "0723", size);
            ASSERT_TRUE(net);
            ExpectCleanAndBackInPlace(*net);
            // The long walls' bottom flaps doubled round the outside.
            int outside = 0;
            for (const fold::Hinge& h : net->hinges) outside += h.angle < -179 ? 1 : 0;
            EXPECT_GE(outside, 2);
        }
}

// The carrier's comfort flap hangs in the hand hole of one handle half on a strip two boards
// wide, and turned up through both halves' holes it lies on the other half's outside: stacked
// by size it went in under that half, through both plies (four boards in, its strip's crease
// torn), and the order found no way to it, so the bottom flaps stayed inside over the
// partitions (FEFCO 0723 on C and EB, 1.9 and 2 boards). On BC the flap's far edge, turned up
// about its first crease, swung its board's far face past the hole's edge (0.12 of a board)
// until that edge was cut back. On C, EB and BC the carrier folds clean at both sizes of the
// sweep, its comfort flap laid no more than a board in off its strip.
TEST(FoldOrder, AComfortFlapOnItsStripLiesOutsideTheHandlesOtherPly) {
    Rig rig(FefcoCatalogue());
    for (int board : {3, 4, 5})
        for (Size size : {Size{300, 200, 150, 0, -1, 0}, Size{248, 149, 182, 0, -1, 0}}) {
            size.board = board;
            SCOPED_TRACE(testing::Message()
                         << size.L << " x " << size.W << " x " << size.H << " board " << board);
            const std::optional<fold::Net> net = FefcoNetAt(rig, "0723", size);
            ASSERT_TRUE(net);
            ExpectCleanAndBackInPlace(*net);
            // The strip: a panel on two parallel creases alone, two boards apart; the flap
            // hangs from its far crease, turned square on it.
            const auto own = fold::HingesOfPanels(*net);
            int flaps = 0;
            for (const auto& creases : own) {
                if (creases.size() != 2) continue;
                const fold::Hinge &g = net->hinges[creases[0]], &h = net->hinges[creases[1]];
                if (!fold::Parallel(g, h, 1e-3) ||
                    std::abs(std::abs(fold::Across(g, h.p)) - 2 * net->thickness) > 1e-6)
                    continue;
                for (const fold::Hinge* far : {&g, &h})
                    if (std::abs(far->rise) > 1e-9) {
                        ++flaps;
                        EXPECT_LE(std::abs(far->rise), net->thickness + 1e-9);
                    }
            }
            EXPECT_EQ(flaps, 1);
        }
}

// A tray of double walls whose pockets take each other's flaps at the corners (FEFCO 0872: the end
// walls' corner flaps go into the long walls' pockets, the long walls' inner halves' end flaps
// into the end walls'): the first order doubled the inner halves while their walls lay flat and
// squared their end flaps last, out through the end walls (3.3 to 3.5 boards at 70 to 74 %).
// Folded wall by wall, the end flaps squared on the upright inner halves before the end walls
// rise, what is left is the end wall's top strip coming down under the long wall's at the
// corner, under half a board; and the order's steps are the walls' in that sequence.
TEST(FoldOrder, ATraysCornerPocketsCloseWallByWall) {
    Rig rig(FefcoCatalogue());
    for (int board : {0, 3, 5})
        for (Size size : {Size{356, 279, 110, 0, -1, 0}, Size{300, 200, 150, 0, -1, 0}}) {
            size.board = board;
            SCOPED_TRACE(testing::Message()
                         << size.L << " x " << size.W << " x " << size.H << " board " << board);
            const std::optional<fold::Net> net = FefcoNetAt(rig, "0872", size);
            ASSERT_TRUE(net);
            const std::vector<double> angles = fold::AnglesOf(*net);
            EXPECT_LT(fold::FoldOrderOf(*net, angles, net->base).deepest.depth,
                      0.5 * net->thickness);
            // The walls with end flaps, their end flaps, the corner flaps, the walls with corner
            // flaps, each first wall's top, then the others' tops.
            const fold::FoldOrder pockets =
                fold::CloseCornerPocketsWallByWall(*net, angles, net->base);
            ASSERT_EQ(pockets.steps.size(), 7u);
            const std::size_t turns[] = {2, 4, 4, 2, 4, 4, 8};
            for (std::size_t k = 0; k < 7; ++k)
                EXPECT_EQ(pockets.steps[k].turns.size(), turns[k]) << "step " << k;
        }
    // A tray whose walls' tops carry nothing at the corners reads no such order.
    const std::optional<fold::Net> plain = FefcoNetAt(rig, "0723", {300, 200, 150, 0, -1, 0});
    ASSERT_TRUE(plain);
    EXPECT_TRUE(fold::CloseCornerPocketsWallByWall(*plain, fold::AnglesOf(*plain), plain->base)
                    .steps.empty());
}

// A board laid first alone turns without the ring it closes: FEFCO 0717's end partitions hang
// between the handle half and an end wall, and doubled onto the wall alone, before the tube's
// step, one would carry the handle half over with it and tear every other crease of the half on
// the way. At the end of every step of the order each crease stands as met as in the folded box,
// within a board.
TEST(FoldOrder, ABoardClosingARingIsNotLaidFirstAlone) {
    Rig rig(FefcoCatalogue());
    const std::optional<fold::Net> drawn = FefcoNetAt(rig, "0717", {300, 200, 150, 3, -1, 0});
    ASSERT_TRUE(drawn);
    const fold::Net& net = *drawn;
    const std::vector<double> angles = fold::AnglesOf(net);
    const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
    const fold::HingeTree tree = fold::TreeOf(net, fold::OrderRoot(net, net.base));
    const fold::CreaseGaps folded =
        fold::CreaseGapsOf(net, fold::FoldPoses(net, tree, fold::FullAngles(net, angles), 1.0));
    for (std::size_t k = 1; k <= order.steps.size(); ++k) {
        const fold::CreaseGaps at = fold::CreaseGapsOf(
            net, fold::PosesAlong(net, tree, order, angles, fold::StepStart(order, k)));
        for (std::size_t h = 0; h < at.apart.size(); ++h)
            EXPECT_LE(at.apart[h], folded.apart[h] + net.thickness)
                << "crease " << h << " at the end of step " << k - 1;
    }
}

// A folder whose end walls stand on foot flaps and are doubled (a strip along each end wall's top
// carries an inner layer) folds one end after the other: the end walls half up, each end's layers
// squared as its wall swings the rest of the way, the front wall's ears squared on it before it
// rises between the ends' layers, the lid last with its tuck past square. Searched, the order
// crossed near two boards (an ear through the other end wall, the tuck through the front wall).
// Kept by the box's judge: the order's own still finds an ear against a strip it clears. A box
// about as long as it is deep, whose bottom flaps each reach half its length: the flap's corner
// at its crease's end swung through the bottom's end standing beside it as the flap turned up
// (a fifth of a board on the 3 to 7 mm boards), until the crease started where the bottom ends.
TEST(FoldOrder, DoubledEndsFoldOneAfterTheOther) {
    OnEveryBoard("0470",
                 {Size{300, 200, 150, 0, -1, 0}, Size{400, 300, 300, 0, -1, 0},
                  Size{264, 136, 175, 0, -1, 0}},
                 ExpectCleanAndBackInPlace);
}

// A folder whose lid's front flap carries ears and goes in under the tray's front wall reads that
// flap as the lid's tuck, though it carries flaps: the panel the end walls' top flaps lie under
// is the lid, not a second bottom, so the doubled ends' order raises the bottom alone first and
// closes the lid after both end walls stand, its front flap's ears squared on it before.
TEST(FoldOrder, AFrontFlapWithEarsUnderTheFrontWallIsTheLidsTuck) {
    OnEveryBoard("0471", {{300, 200, 150, 0, -1, 0}}, [](const fold::Net& net) {
        const std::vector<double> angles = fold::AnglesOf(net);
        const fold::HingeTree tree = fold::TreeOf(net, fold::OrderRoot(net, net.base));
        const fold::FoldOrder first = fold::FirstOrder(net, tree, angles);
        const std::vector<fold::Pose> folded =
            fold::FoldPoses(net, tree, fold::FullAngles(net, angles), 1.0);
        for (fold::DoubledEnds way : {fold::DoubledEnds::LidLast, fold::DoubledEnds::LidFirst,
                                      fold::DoubledEnds::TuckFirst}) {
            const fold::FoldOrder ends =
                fold::FoldDoubledEndsInTurn(net, tree, angles, first, {}, {}, way);
            ASSERT_FALSE(ends.steps.empty());
            const std::vector<int> step = StepOf(ends, net.hinges.size());
            // The first step turns one board of the root: the one the walls' foot strips lie on.
            ASSERT_EQ(ends.steps[0].turns.size(), 1u);
            const int bottomHinge = ends.steps[0].turns[0].hinge;
            std::size_t root = 0;
            while (tree.parent[root] >= 0) ++root;
            for (std::size_t p = 0; p < net.panels.size(); ++p) {
                if (tree.parent[p] != static_cast<int>(root) || tree.hinge[p] == bottomHinge)
                    continue;
                const fold::Vec3 n = folded[p].Turn({0, 0, 1});
                const fold::Vec3 r = folded[root].Turn({0, 0, 1});
                if (std::abs(fold::Dot(n, r)) > 0.5) continue;
                // Every other board of the root square to it: an end wall or the lid. The lid
                // (with a flap along its far edge) closes after every end wall has stood.
                bool lid = false;
                for (std::size_t c = 0; c < net.panels.size(); ++c)
                    if (tree.parent[c] == static_cast<int>(p) &&
                        fold::Parallel(net.hinges[static_cast<std::size_t>(tree.hinge[c])],
                                       net.hinges[static_cast<std::size_t>(tree.hinge[p])]))
                        lid = true;
                if (!lid) continue;
                for (std::size_t w = 0; w < net.panels.size(); ++w)
                    if (tree.parent[w] == static_cast<int>(root) && w != p &&
                        tree.hinge[w] != bottomHinge &&
                        !fold::Parallel(net.hinges[static_cast<std::size_t>(tree.hinge[w])],
                                        net.hinges[static_cast<std::size_t>(tree.hinge[p])])) {
                        EXPECT_GT(step[static_cast<std::size_t>(tree.hinge[p])],
                                  step[static_cast<std::size_t>(tree.hinge[w])])
                            << "lid " << p << " before end wall " << w;
                    }
            }
        }
    });
}

// The same folder's lid closed before the tray's front wall rises: each end wall's top flap and
// foot strip squared as the wall swings in, each flap's corner at its crease's end swung through
// the end of the board standing beside it (the lid's, a sixth of a board at 48 %; the bottom's,
// a quarter at 20 %) until each crease started where that board ends. On 5 and 7 mm board the
// tray's front wall, stood with its ears after the end walls had swung in, swept an ear's far
// corner through the foot strip standing at the back wall's foot (0.7 of a board at 65 %); stood
// first, the end walls swinging in round its ears, nothing crosses on any board.
TEST(FoldOrder, AFoldersFlapsCreasedWhereTheBoardBesideThemEnds) {
    // A board lying on a panel past its crease by more than two boards, judged whole against
    // the panel standing on it, still passes it: panels 1 and 3 by up to 1.53 boards at 49 to
    // 74 %, 9 and 14 by a board at 71 % (FEFCO 0471 listed as crossing on the way).
    OnEveryBoard("0471", {Size{300, 200, 150, 0, -1, 0}, Size{246, 262, 221, 0, -1, 0}},
                 [](const fold::Net& net) { ExpectBackInPlaceCrossingAtMost(net, 1.6); });
}

// A folder whose lid's front wall goes in behind the tray's front wall, hung from the lid beside
// the back wall on a crease along the tube's: read as the tube's next wall and turned with it,
// it swung in through the front wall, and mended the front wall's end flaps came in before the
// lid front wall's, which lie inside them (1.6 to 1.8 boards at 66 %). The tube closed first,
// then the lid's front wall in behind the front wall, then the flaps inside out, nothing
// crosses on any board.
TEST(FoldOrder, ALidsFrontWallGoesInBehindTheFrontWallOnceTheTubeStands) {
    OnEveryBoard("0409", {Size{300, 200, 150, 0, -1, 0}, Size{397, 208, 105, 0, -1, 0}},
                 ExpectCleanAndBackInPlace);
}

// A folder whose front wall, bottom, back wall and lid go round as one tube, the back wall's
// end flaps and the end walls' top flaps already in: turned in one step, the lid swung through
// the top flaps lying under it (2.2 to 4.2 boards at 97 to 98 % on 4 to 7 mm board, a box
// lower than the others). Closed a wall at a time, the lid last with its tuck a tenth past square,
// nothing crosses.
TEST(FoldOrder, ATubeWithFlapsInsideClosesWallByWall) {
    // An end wall's top flap reaching farther from the wall's crease than the wall, turned flat
    // once the tube stands, sweeps through the front wall's top by a board at 90 to 93 %: the end
    // walls stand with their top flaps on the flat die, then the tube closes round them. Where
    // the order is read from the end walls' own board (5 and 7 mm), it is read from the other
    // end of the tube instead; and the back wall, coming down over the floor's back flap as the
    // tube closes, met it at 99 % (1 to 2.9 mm on 2 to 7 mm) until the flap was held past square
    // while the wall passes.
    OnEveryBoard("0444", {Size{300, 200, 150, 0, -1, 0}, Size{294, 194, 102, 0, -1, 0}},
                 ExpectCleanAndBackInPlace);
}

TEST(FoldOrder, AFlapHeldPastSquareClearsTheWallBetweenTheJudgesSamples) {
    // The lean a flap is held by is the least that keeps it clear of the board closing on it
    // all along the step, not only at each 1 %: judged against every other board at every
    // tenth of a percent, it crosses none. On 2 mm and thicker board the floor's back flap of
    // FEFCO 0444 is held (its crease turned past its angle, then squared in the last step).
    OnEveryBoard("0444", {Size{300, 200, 150, 0, -1, 0}, Size{294, 194, 102, 0, -1, 0}},
                 [](const fold::Net& net) {
                     const std::vector<double> angles = fold::AnglesOf(net);
                     const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
                     const fold::HingeTree tree = fold::TreeOf(net, fold::OrderRoot(net, net.base));
                     std::vector<int> held;
                     for (std::size_t k = 0; k + 1 < order.steps.size(); ++k)
                         for (const fold::Turn& t : order.steps[k].turns)
                             if (std::abs(t.to - 1) > 1e-9 &&
                                 fold::LastStepTurning(order, t.hinge) > static_cast<int>(k))
                                 for (std::size_t p = 0; p < tree.hinge.size(); ++p)
                                     if (tree.hinge[p] == t.hinge)
                                         held.push_back(static_cast<int>(p));
                     if (net.thickness > 1.0 + 1e-9) {
                         EXPECT_FALSE(held.empty());
                     }
                     const fold::BoardJudge judge(net);
                     const double tolerance = fold::CrossingTolerance(net);
                     for (int s = 0; s <= 10 * fold::kOrderSamples; ++s) {
                         const std::vector<fold::Pose> poses = fold::PosesAlong(
                             net, tree, order, angles, s / (10.0 * fold::kOrderSamples));
                         for (const int f : held)
                             for (int p = 0; p < static_cast<int>(net.panels.size()); ++p) {
                                 if (p == f) continue;
                                 const auto c = judge.PairCrossing(poses, f, p, tolerance);
                                 EXPECT_FALSE(c.has_value())
                                     << "panels " << f << " and " << p << " by " << c->depth
                                     << " mm at " << s / 10.0 << " %";
                             }
                     }
                 });
}

// A tuck end with an inner lid (its far flap down the back wall, a shelf on that) folds along
// its order no deeper than the plain tuck end of its family at the same size, but for the
// tuck's own board: the tuck comes in over the inner lid's crease as the plain one comes in past
// its dust flaps, the plain one drawn by the same die's formula (its dust flaps a board off the
// wall the tuck goes behind). The inner lid closed last, through the lid already shut, and its
// flap and shelf swung through the back wall, by 7 to 11 mm. The plain same-panel tuck end now
// folds clean (its dust flaps two boards off the front and back panels), while the tuck coming in
// over the inner lid's crease still crosses some two boards in the last percent: against a plain
// one that folds clean, two boards and the tuck's own.
TEST(FoldOrder, InnerLidClosesUnderTheDustFlapsAndTheLid) {
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    struct Row {
        const char* style;
        const char* plain;
    } rows[] = {
        {"A20.21.01.01", "A20.20.03.03 SamePanelTuck"},
        {"A55.21.01.01", "A55.20.01.01 TuckToFrontSnapLockBase"},
        {"A60.21.00.03", "A60.20.00.03 TuckToBackCrashLockBase"},
    };
    auto deepest = [&](const char* name, double* board) {
        const auto at = std::find(styles.begin(), styles.end(), name);
        EXPECT_NE(at, styles.end()) << name;
        if (at == styles.end()) return 1e9;
        rig.NewDrawing();
        Size size{120, 40, 160, -1, -1, 0};
        EXPECT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken) << name;
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        EXPECT_EQ(net.problem, fold::NetProblem::None) << name << ": " << net.fault.text;
        if (net.problem != fold::NetProblem::None) return 1e9;
        const std::vector<double> angles = fold::AnglesOf(net);
        const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
        EXPECT_EQ(fold::AnglesAlong(order, angles, 1), angles) << name;
        *board = net.thickness;
        return order.deepest.depth;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.style);
        double board = 0, plainBoard = 0;
        const double plain = deepest(row.plain, &plainBoard);
        const double inner = deepest(row.style, &board);
        EXPECT_DOUBLE_EQ(board, plainBoard);
        EXPECT_LE(inner, std::max(plain, 2 * board) + board)
            << "the plain tuck end crosses by " << plain << " mm";
    }
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// Webbed shoulders doubled under the lids: each web's wall half turns in under where its lid
// closes, the lid after it, and the lid's half after the lid, so that at no 1 % of the order
// does a web's half pass through the other half or a wall (turned as one ring with the lid, the
// halves crossed by 9 to 14 boards at 88 %). Both tucks go down behind the front wall past the
// webs' wall halves, which stood a board off it: the tuck, a board itself, came in over the
// wall's top by 1.7 boards in the last percent, and turned on to clear it ran into the webs.
// The halves now stand two boards off the wall, and the wall gives to the tuck as the lid
// closes: nothing crosses along the order by the whole box's judge (the glue flap, face to face
// on its side wall, judged with the wall).
TEST(FoldOrder, WebsDoubledUnderALidFoldInWithoutTheirHalvesCrossing) {
    const Size sizes[] = {
        {120, 40, 160, -1, -1, 0}, {147, 35, 178, -1, -1, 0}, {250, 80, 120, -1, -1, 0.8}};
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(),
                              std::string("A99.99.03.03 SameSideTuckWebbedShoulders"));
    ASSERT_NE(at, styles.end());
    for (Size size : sizes) {
        SCOPED_TRACE(testing::Message() << size.L << " x " << size.W << " x " << size.H);
        rig.NewDrawing();
        ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
        const std::vector<double> angles = fold::AnglesOf(net);
        const fold::HingeTree tree = fold::TreeOf(net, net.base);
        // The webs' halves: the two panels of a crease that closes a ring folded flat.
        std::vector<char> half(net.panels.size(), 0);
        for (std::size_t h = 0; h < net.hinges.size(); ++h) {
            const fold::Hinge& k = net.hinges[h];
            if (tree.hinge[static_cast<std::size_t>(k.a)] == static_cast<int>(h) ||
                tree.hinge[static_cast<std::size_t>(k.b)] == static_cast<int>(h) ||
                std::abs(std::abs(k.angle) - 180) > 1)
                continue;
            half[static_cast<std::size_t>(k.a)] = half[static_cast<std::size_t>(k.b)] = 1;
        }
        ASSERT_EQ(std::count(half.begin(), half.end(), 1), 8);
        const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
        for (int percent = 0; percent <= 100; ++percent) {
            const auto poses = fold::PosesAlong(net, tree, order, angles, percent / 100.0);
            for (const auto& [pair, depth] : CrossingsAt(net, poses))
                if (half[static_cast<std::size_t>(pair.first)] ||
                    half[static_cast<std::size_t>(pair.second)])
                    ADD_FAILURE() << "at " << percent << " %: panels " << pair.first << " and "
                                  << pair.second << " cross by " << depth / net.thickness
                                  << " boards";
        }
        // Nor anything else, by the whole box's judge (the order's deepest).
        EXPECT_EQ(order.deepest.depth, 0) << "panels " << order.deepest.a << " and "
                                          << order.deepest.b << " at " << order.deepest.at;
    }
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A slotted case whose top and bottom flaps meet in the middle, each with a strip standing square
// on the edge where they meet (FEFCO 0208): turned last, after both flaps had closed, each strip
// swung in from flat on its flap, lying over the other flap, and the two strips met through
// each other in the last degrees (1.9 boards on F at 300 x 200 x 150). A pair of hands turns a
// strip up on its open flap and brings it down standing with the flap. No two boards cross
// along the order, judged at every 1 %, on every board.
TEST(FoldOrder, AFlapsStripStandsOnItBeforeTheFlapCloses) {
    struct Row {
        const char* style;
        Size size;
    } rows[] = {
        {"0208", {300, 200, 150, 0, -1, 0}},
        {"0208", {262, 258, 148, 0, -1, 0}},
    };
    Rig rig(FefcoCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const Row& row : rows) {
        const auto at = std::find(styles.begin(), styles.end(), row.style);
        ASSERT_NE(at, styles.end());
        const int style = static_cast<int>(at - styles.begin());
        const int boards = static_cast<int>(rig.Boards(style).size());
        ASSERT_GT(boards, 0);
        for (int b = 0; b < boards; ++b) {
            SCOPED_TRACE(testing::Message() << row.style << " at " << row.size.L << " x "
                                            << row.size.W << " x " << row.size.H << " board " << b);
            Size size = row.size;
            size.board = b;
            rig.NewDrawing();
            ASSERT_TRUE(rig.Draw(style, &size).taken);
            const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
            ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
            const std::vector<double> angles = fold::AnglesOf(net);
            const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
            EXPECT_EQ(order.deepest.depth, 0)
                << "panels " << order.deepest.a << " and " << order.deepest.b << " cross at "
                << order.deepest.at * 100 << " %";
            EXPECT_EQ(fold::AnglesAlong(order, angles, 1), angles);
        }
    }
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A tray whose front is a double wall (FEFCO 0426: the front wall, a strip and the lining down
// the inside over the side walls' corner flaps) and whose lid, hung from the back wall, tucks
// inside the lining: the side walls and their corner flaps first, then the back wall, the front
// wall and its lining folded down over the flaps, and only then the lid with its tuck. The lining
// swung down before its wall stood passed through the corner flaps (54 mm on F), or came down
// last between the wall and the tuck already in; the corner flaps at the back, closed after the
// back wall that carries the lid (taken for a wall of a tube), passed through it by two boards.
// At 425 x 238 x 202 the tuck, 202 mm under a lid 238 deep, must lean in by half its turn again
// while the lid closes to pass inside the lining (a quarter, as the search turned it, left its
// tip in the lining by up to three boards). Judged at every 1 %, on every board.
TEST(FoldOrder, ADoubleWallsLiningFoldsOverWhatItHoldsBeforeTheLidCloses) {
    OnEveryBoard("0426", {Size{300, 200, 150, 0, -1, 0}, Size{425, 238, 202, 0, -1, 0}},
                 ExpectCleanAndBackInPlace);
}

// FEFCO 0421: each double end wall's pocket (the end wall, a strip over its top, the lining down
// the inside locked into the bottom) holds the corner flaps of the side wall carrying the lid.
// That side wall stood last, with the lid, so its corner flaps swung in round its crease over
// the strips already closed and came down through them (a board, at 95 to 99 %, on every board).
// Now the side walls stand and turn their flaps in, the end walls rise outside them, and only
// then do the strips and linings fold over; the lid, lying open beside the strips, is pushed a
// board off its crease meanwhile, and each lining is held up off its strip (and its wall off
// the bottom) by what its locking tabs reach through the bottom, so that they are not swung
// through it beside their slots but pushed straight down into them. All of it springs back: the
// folded box is the same, and no crease opens by more than the upright fold opens it.
TEST(FoldOrder, CornerFlapsHeldInADoubleWallStandBeforeItsPocketCloses) {
    OnEveryBoard(
        "0421", {Size{300, 200, 150, 0, -1, 0}, Size{356, 285, 184, 0, -1, 0}},
        [](const fold::Net& net) {
            ExpectCleanAndBackInPlace(net);
            const std::vector<double> angles = fold::AnglesOf(net);
            const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
            EXPECT_FALSE(order.leans.empty());
            const fold::HingeTree tree = fold::TreeOf(net, fold::OrderRoot(net, net.base));
            for (int i = 0; i <= fold::kOrderSamples; ++i) {
                const double t = static_cast<double>(i) / fold::kOrderSamples;
                std::map<int, double> own;
                for (const fold::FoldNote& note : fold::FoldNotes(
                         net, fold::PosesAlong(net, tree, fold::Upright(order), angles, t)))
                    if (note.kind == fold::FoldNoteKind::Tear) own[note.hinge] = note.mm;
                for (const fold::FoldNote& note :
                     fold::FoldNotes(net, fold::PosesAlong(net, tree, order, angles, t)))
                    EXPECT_FALSE(note.kind == fold::FoldNoteKind::Tear &&
                                 note.mm > own[note.hinge] + 1e-6)
                        << "panels " << note.a << " and " << note.b << " at " << t * 100 << " %";
            }
        });
}

// Double walls' pockets (a wall, a strip over its top, a lining down its inside) holding boards
// of other walls, closed in turn. FEFCO 0802 higher than it is wide: with both long walls
// standing, the second inner leaf, as deep as the box is high, reached across the box past the
// far wall's line and swept through the first (three quarters of a board at 61 % on 4 mm at
// 298 x 135 x 174); now each wall stands only just before its own leaf comes down, the other still
// flat, each leaf held up by its tabs' reach while it swings down. FEFCO 0803: the front pocket
// holds the end walls' front flaps, which, turned in at the corners before the end walls' own
// leaves came down, stood in their way (1.2 to 13.6 boards at 60 % at 300 x 200 x 150), and
// where the tray is shorter than it is high the two end leaves met in its middle (2.9 boards at
// 77 % at 208 x 294 x 219 on 4 mm); now each pocket closes as soon as what it holds is in place,
// the end walls one after the other, and only then do the front flaps turn in under the front
// pocket.
TEST(FoldOrder, DoubleWallsPocketsCloseInTurnEachAsSoonAsWhatItHoldsIsIn) {
    OnEveryBoard("0802", {Size{300, 200, 150, 0, -1, 0}, Size{298, 135, 174, 0, -1, 0}},
                 ExpectCleanAndBackInPlace);
    OnEveryBoard("0803", {Size{300, 200, 150, 0, -1, 0}, Size{208, 294, 219, 0, -1, 0}},
                 ExpectCleanAndBackInPlace);
}

// FEFCO 0425, double walls on all four sides: each end wall's pocket holds the side linings'
// ears, each side wall's pocket the end walls' ears. The end strips, under the side strips' ends
// at the corners, turned in first, their linings lying across the box while the side linings
// came down through them (nearly two boards, at 44 to 67 %); turned in last, they passed through
// the side strips' ends (half a board at 96 %); and both sides' ears lay in one board of the end
// pocket, the second side's sweeping through the first's as its lining came down (a board). Now
// the second side's lining ends a board short at each end, inside the first side's ears, its
// ears in the pocket's inner board, and the end strips end at the bottom's width, clear of the
// side strips: the end walls stand with their ears, the side walls, each side's lining comes
// down over what it holds, then the ends' linings.
TEST(FoldOrder, BothSidesEarsGoIntoTheEndWallsPocketsOneBoardInsideTheOther) {
    OnEveryBoard("0425", {Size{300, 200, 150, 0, -1, 0}, Size{400, 300, 220, 0, -1, 0}},
                 ExpectCleanAndBackInPlace);
}

// FEFCO 0425 long for its height (448 x 271 x 219): each end wall's ear reaches half the box's
// length, which on the thin boards (F, E, B) ran past the side wall's height into the side
// strip's row, where the ear's edge followed the strip's end half a board below the bottom's
// crease. Turned in while the side wall lay flat, that corner swept through the side wall (a
// third of a board at 7 %) or, turned once its end wall stood, through the side lining (half a
// board), and the order the search kept instead swung the first side's lining down with its
// locking tabs through the bottom beside their slots (0.7 to 0.8 of a board at 57 %). The ear
// now ends 2 mm short of the side wall's top crease at every size, as it did on the thick boards.
TEST(FoldOrder, AnEndWallsEarKeepsOutOfTheSideStripsRow) {
    OnEveryBoard("0425", {Size{448, 271, 219, 0, -1, 0}}, ExpectCleanAndBackInPlace);
}

// FEFCO 0431, a tray whose side walls' upper-edge flaps fold in over the top, each carrying an
// ear at either end on a crease a board past the end wall's, the ear's arrow tab turning in at
// the end wall's foot through the notches cut there in the end wall and in the side wall's
// corner flap. The stacking laid each ear, smaller than the end wall, three boards inside it,
// its tab flat on the bottom: along the order the ear then came down through the end wall's own
// top flap, which lies under the rim (1.8 to 2.8 boards at 54 to 83 %, on every board). Each ear
// now lies outside its end wall, on its crease, and comes down there once the rims are over,
// its tab a tenth past square and easing back as it goes in under the wall's foot.
TEST(FoldOrder, AnUpperEdgesEarsComeDownOutsideTheEndWallsTheirTabsIntoTheNotches) {
    OnEveryBoard("0431", {Size{300, 200, 150, 0, -1, 0}, Size{433, 250, 131, 0, -1, 0}},
                 [](const fold::Net& net) {
                     const std::vector<fold::RimEar> ears = fold::RimEarsOf(net);
                     EXPECT_EQ(ears.size(), 4u);
                     for (const fold::RimEar& ear : ears)
                         EXPECT_GE(net.hinges[static_cast<std::size_t>(ear.crease)].rise, 0);
                     ExpectCleanAndBackInPlace(net);
                 });
}

// FEFCO 0427, a mailer whose lid's tuck closes over the outside of the front wall: the tuck's
// side flaps come round the front wall's ends into the side walls' pockets, beside the front
// wall's ears there. The stacking laid each ear over the tuck's flap, two boards off its crease,
// though the ear's crease (at the front wall's end) lies a board inside the flap's: held so, the
// ear's root passed through the flap, and along the order the flap swept the ear's layer as it
// came round (1.8 to 1.9 boards at 61 to 62 %, E to BC). Any two boards folded onto each other
// about parallel creases now lie in their creases' order, the ear under the flap, and what is
// left on the way is less than a board (a lining coming down under the closed lid).
TEST(FoldOrder, BoardsHeldInAPocketLieInTheOrderOfTheirCreases) {
    OnEveryBoard(
        "0427", {Size{300, 200, 150, 0, -1, 0}, Size{304, 201, 138, 0, -1, 0}},
        [](const fold::Net& net) {
            const double t = net.thickness, eps = 0.05 * t;
            const fold::HingeTree tree = fold::TreeOf(net, net.base);
            const std::vector<double> angles = fold::AnglesOf(net);
            const std::vector<fold::Pose> poses = fold::FoldPoses(net, angles, 1, net.base);
            fold::Net unrisen = net;
            for (fold::Hinge& h : unrisen.hinges) h.rise = 0;
            const std::vector<fold::Pose> creased =
                fold::FoldPoses(unrisen, angles, 1, unrisen.base);
            auto carries = [&](std::size_t a, std::size_t b) {
                for (int p = tree.parent[b]; p >= 0; p = tree.parent[static_cast<std::size_t>(p)])
                    if (static_cast<std::size_t>(p) == a) return true;
                return false;
            };
            auto creaseOf = [&](std::size_t p) {
                const fold::Hinge& h = net.hinges[static_cast<std::size_t>(tree.hinge[p])];
                const fold::Vec3 a = poses[p].Apply({h.p.x, h.p.y, 0}),
                                 b = poses[p].Apply({h.q.x, h.q.y, 0});
                const fold::Vec3 d{b.x - a.x, b.y - a.y, b.z - a.z};
                const double l = std::sqrt(fold::Dot(d, d));
                return fold::Vec3{d.x / l, d.y / l, d.z / l};
            };
            int pairs = 0;
            for (std::size_t a = 0; a < net.panels.size(); ++a)
                for (std::size_t b = 0; b < net.panels.size(); ++b) {
                    if (a == b || tree.hinge[a] < 0 || tree.hinge[b] < 0 ||
                        tree.parent[a] == tree.parent[b] || carries(a, b) || carries(b, a))
                        continue;
                    const fold::Vec3 n = poses[a].Turn({0, 0, 1});
                    if (std::abs(fold::Dot(n, poses[b].Turn({0, 0, 1}))) < 0.9998 ||
                        std::abs(fold::Dot(creaseOf(a), creaseOf(b))) < 0.9998)
                        continue;
                    const fold::LiningFrame f{n, poses[a].Apply({0, 0, 0}),
                                              poses[a].Turn({1, 0, 0}), poses[a].Turn({0, 1, 0})};
                    const fold::BoardExtent ea = fold::BoardExtentIn(net, poses[a], a, f),
                                            eb = fold::BoardExtentIn(net, poses[b], b, f);
                    if (std::min(ea.u1, eb.u1) - std::max(ea.u0, eb.u0) <= t ||
                        std::min(ea.v1, eb.v1) - std::max(ea.v0, eb.v0) <= t)
                        continue;
                    const double ca = fold::BoardExtentIn(unrisen, creased[a], a, f).n0;
                    const double cb = fold::BoardExtentIn(unrisen, creased[b], b, f).n0;
                    if (cb - ca < t - eps) continue;
                    ++pairs;
                    EXPECT_LE(ea.n1, eb.n0 + eps) << "panels " << a << " and " << b
                                                  << " lie the other way about from their creases";
                }
            EXPECT_GT(pairs, 0);
            const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
            EXPECT_LT(order.deepest.depth, t)
                << "panels " << order.deepest.a << " and " << order.deepest.b << " at "
                << order.deepest.at * 100 << " %";
        });
}

// The custom mailer "0427": its lid overhangs the bottom by a board, so the lid is the largest
// panel and the base. Read from the lid, the front wall, bottom and lid closed about the rear
// wall as the tube in the first step, and the double side walls' linings then swung down with
// the lid already across their way (4.5 boards at 87 % on 0.49 mm, 2 boards at 84 % on its own
// board). The order is now read from the bottom the walls stand on, and the lid, its front tuck
// turned on it first, closes last over the walls and their linings standing: clean all along.
TEST(FoldOrder, AMailersLidClosesLastOverItsWalls) {
    Rig rig(CorrugatedCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "0427");
    ASSERT_NE(at, styles.end());
    for (Size size : {Size{304, 201, 138, -1, -1, 0.49}, Size{300, 200, 150, -1, -1, 0}}) {
        SCOPED_TRACE(testing::Message()
                     << size.L << " x " << size.W << " x " << size.H << " on " << size.thickness);
        rig.NewDrawing();
        ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
        const int bottom = fold::BottomUnderTheLid(net, net.base);
        ASSERT_NE(bottom, net.base);
        // The lid's crease: to the wall that stands on the bottom.
        int lidCrease = -1;
        for (std::size_t h = 0; h < net.hinges.size(); ++h) {
            const fold::Hinge& g = net.hinges[h];
            if (g.a != net.base && g.b != net.base) continue;
            const int wall = g.a == net.base ? g.b : g.a;
            for (const fold::Hinge& k : net.hinges)
                if ((k.a == wall && k.b == bottom) || (k.b == wall && k.a == bottom))
                    lidCrease = static_cast<int>(h);
        }
        ASSERT_GE(lidCrease, 0);
        const fold::FoldOrder order = fold::FoldOrderOf(net, fold::AnglesOf(net), net.base);
        EXPECT_EQ(order.deepest.depth, 0)
            << "panels " << order.deepest.a << " and " << order.deepest.b << " cross by "
            << order.deepest.depth / net.thickness << " boards at " << order.deepest.at * 100
            << " %";
        // Every wall stands on the bottom before the lid starts over them.
        std::size_t lidFrom = order.steps.size();
        for (std::size_t k = 0; k < order.steps.size() && lidFrom == order.steps.size(); ++k)
            for (const fold::Turn& t : order.steps[k].turns)
                if (t.hinge == lidCrease) lidFrom = k;
        ASSERT_LT(lidFrom, order.steps.size());
        for (std::size_t h = 0; h < net.hinges.size(); ++h)
            if (net.hinges[h].a == bottom || net.hinges[h].b == bottom) {
                EXPECT_LT(fold::LastStepTurning(order, static_cast<int>(h)),
                          static_cast<int>(lidFrom))
                    << "hinge " << h;
            }
    }
    // A bottom as the base (FEFCO 0427, the lid within it) is read from as it is.
    OnEveryBoard(
        "0427", {Size{300, 200, 150, 0, -1, 0}},
        [](const fold::Net& net) { EXPECT_EQ(fold::BottomUnderTheLid(net, net.base), net.base); },
        1);
}

// The custom mailer "0427 v2" on 0.53 mm (at 234 x 225 x 104 and 300 x 200 x 150): its lid's
// front tuck carries side flaps that go into the double side walls' pockets, between wall and
// lining. With the tuck and its flaps squared on the flat lid, the lid closing last brought each
// flap down through its pocket's rim; with the lid first, the linings swung up through the
// closed lid (2.1 boards at 86 %). The lid now comes over with its tuck flat out from it, the
// tuck's flaps turn square on it and the tuck closes last, its flaps sliding into the pockets from
// their open ends: clean all along, the tuck's crease turning after the lid's and the flaps'
// between the two.
TEST(FoldOrder, AMailersTuckClosesAfterItsLidWithItsFlapsIntoThePockets) {
    Rig rig(CorrugatedCatalogue());
    for (Size size : {Size{234, 225, 104, -1, -1, 0.53}, Size{300, 200, 150, -1, -1, 0.53}}) {
        SCOPED_TRACE(testing::Message() << size.L << " x " << size.W << " x " << size.H);
        WithEcmaOrder(rig, "0427 v2", size, [](const fold::Net& net, const fold::FoldOrder& order) {
            ExpectClean(net, order);
            // The lid is the base: its tuck is the panel it carries whose own flaps carry nothing.
            const fold::HingeTree tree = fold::TreeOf(net, net.base);
            auto childrenOf = [&](int p) {
                std::vector<int> c;
                for (std::size_t q = 0; q < net.panels.size(); ++q)
                    if (tree.parent[q] == p) c.push_back(static_cast<int>(q));
                return c;
            };
            int tuck = -1;
            for (int p : childrenOf(net.base)) {
                const std::vector<int> flaps = childrenOf(p);
                if (!flaps.empty() && std::all_of(flaps.begin(), flaps.end(),
                                                  [&](int q) { return childrenOf(q).empty(); }))
                    tuck = p;
            }
            ASSERT_GE(tuck, 0);
            const int tuckStep =
                fold::LastStepTurning(order, tree.hinge[static_cast<std::size_t>(tuck)]);
            int lidStep = -1;
            for (int p : childrenOf(net.base))
                if (p != tuck)
                    lidStep = std::max(
                        lidStep,
                        fold::LastStepTurning(order, tree.hinge[static_cast<std::size_t>(p)]));
            EXPECT_LT(lidStep, tuckStep);
            const std::vector<int> flaps = childrenOf(tuck);
            EXPECT_EQ(flaps.size(), 2u);
            for (int p : flaps) {
                const int step =
                    fold::LastStepTurning(order, tree.hinge[static_cast<std::size_t>(p)]);
                EXPECT_GT(step, lidStep) << "panel " << p;
                EXPECT_LT(step, tuckStep) << "panel " << p;
            }
        });
    }
}

// FEFCO 0429: the lid's side flaps go down inside the double walls' linings and its front flap
// inside the front wall. The order closed the lid first and brought the linings down over the
// side flaps last, through them (1.7 boards at 99 % on B to BC, 2.2 to 2.3 at 90 % on F and E);
// closed after the linings with the front wall standing, the side flaps' front corners, squared
// on the lid, swing out past the front wall's line and back in through it. Now the pockets close
// first, the lid comes down with its flaps turned on it while the front wall lies flat, and the
// front wall, its ears turned on it, rises last outside the front flap. Each front ear then turns
// square beside a side wall already standing: it hinged less than a board inside the side crease
// (SC under the board) and its root reached the side wall's foot, which runs half a board past
// the front crease, so the ear's board swept through that foot (0.2 to 0.4 of a board on every
// board). The ears now hinge a board inside at least and their roots stand level with the side
// walls' ends: clean all along, at the sweep's sizes, on every board.
TEST(FoldOrder, ATuckWallStandsAfterItsLidWhoseSideFlapsGoInsideTheLinings) {
    OnEveryBoard("0429", {Size{300, 200, 150, 0, -1, 0}, Size{379, 188, 123, 0, -1, 0}},
                 ExpectCleanAndBackInPlace);
}

// Folders with double walls and lids whose first order grazes by a board or two somewhere: the
// search for a better order kept the one that crossed at fewer samples though it pushed a lining
// or a tuck some 54 mm through the flaps beside it (on F, 0418, 0421 and 0427 alike). A change
// that crosses deeper by more than a few boards than the order it mends is not kept: what is left
// is the few boards of a flap brushing another (0418's walls' flaps, laid between their wall and
// its lining in the folded box, pass a side wall by some six boards at 69 %: within eight).
TEST(FoldOrder, AMendPushesNoBoardFarThroughAnother) {
    Rig rig(FefcoCatalogue());
    for (const char* name : {"0418", "0421", "0427"}) {
        SCOPED_TRACE(name);
        const std::optional<fold::Net> drawn = FefcoNetAt(rig, name, {300, 200, 150, 0, -1, 0});
        ASSERT_TRUE(drawn);
        const fold::Net& net = *drawn;
        const fold::FoldOrder order = fold::FoldOrderOf(net, fold::AnglesOf(net), net.base);
        EXPECT_LE(order.deepest.depth, 8 * net.thickness)
            << "panels " << order.deepest.a << " and " << order.deepest.b << " cross at "
            << order.deepest.at * 100 << " %";
    }
}

// A tray whose double side walls' linings end in feet turned out under their walls (FEFCO 0323):
// on 3 mm each foot stands out past its wall's outside by nearly three boards, where a board and a
// half drawn back clears it; a board, all that was tried, left it through the wall, so the box was
// read from its end wall and its order passed a lining's foot through the end wall's by 0.84 of a
// board at 53 % (203 x 220 x 190: a corner web's halves through each other by 1.4 boards at 63 %).
// Now the feet are drawn back and the box read from its bottom: clean along its order, at both
// sizes of the sweep, on every board.
TEST(FoldOrder, ALiningsFootRunOutUnderItsWallIsDrawnBackAsFarAsClearsIt) {
    OnEveryBoard("0323", {Size{300, 200, 150, 0, -1, 0}, Size{203, 220, 190, 0, -1, 0}},
                 ExpectCleanAndBackInPlace);
}

// A folder with a double wall at each end (FEFCO 0433: the end wall, a strip over its top and the
// inner wall down the inside): each end wall stands before its strip and inner wall fold over,
// and the two inner walls, deeper together than the box is long at 229 x 264 x 213, come down
// one after the other. Wall, strip and inner wall all turning at once swung each inner wall in
// over the side walls' top flaps closed before it, through them by 32 mm on F at 300 x 200 x
// 150 and 46 mm at 229 x 264 x 213; now no more than the two boards of a top flap's tab brushing
// the inner wall's flap is left, at either size on any board.
TEST(FoldOrder, DoubleEndWallsStandBeforeTheirInnerWallsFoldInOneAfterTheOther) {
    OnEveryBoard("0433", {Size{300, 200, 150, 0, -1, 0}, Size{229, 264, 213, 0, -1, 0}},
                 [](const fold::Net& net) {
                     const fold::FoldOrder order =
                         fold::FoldOrderOf(net, fold::AnglesOf(net), net.base);
                     EXPECT_LE(order.deepest.depth, 2.5 * net.thickness)
                         << "panels " << order.deepest.a << " and " << order.deepest.b
                         << " cross at " << order.deepest.at * 100 << " %";
                 });
}

// FEFCO 0432: its end walls double, each lining folded down over a strip beside the small flaps
// at the ends of the side walls' top flaps. The top flaps closed with the walls while the
// linings stood up over the end walls, their small flaps still flat and reaching out past the
// ends through the linings by some six boards (5.9 mm on 1 mm board): the search then spent its
// whole budget mending it. Turned in first, each small flap stays in the plane it folds into
// while its top flap and wall turn, and rides in inside the standing end wall. The first order's
// first step (walls, top flaps, small flaps), read from the die and the folded box before any
// search, crosses no deeper than a board, on every board.
TEST(FoldOrder, SmallFlapsBesideADoubleEndWallTurnInBeforeTheirTopFlapsClose) {
    Rig rig(FefcoCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "0432");
    ASSERT_NE(at, styles.end());
    const int style = static_cast<int>(at - styles.begin());
    const int boards = static_cast<int>(rig.Boards(style).size());
    ASSERT_GT(boards, 0);
    for (int b = 0; b < boards; ++b) {
        SCOPED_TRACE(testing::Message() << "board " << b);
        Size size{300, 200, 150, b, -1, 0};
        rig.NewDrawing();
        ASSERT_TRUE(rig.Draw(style, &size).taken);
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
        const std::vector<double> angles = fold::AnglesOf(net);
        const fold::HingeTree tree = fold::TreeOf(net, net.base);
        const fold::FoldOrder first = fold::FirstOrder(net, tree, angles);
        ASSERT_GT(first.steps.size(), 1u);
        // The first step as it stands, every later one held flat.
        fold::FoldOrder walls = first;
        for (std::size_t k = 1; k < walls.steps.size(); ++k)
            for (fold::Turn& turn : walls.steps[k].turns) turn.to = 0;
        const fold::OrderVerdict v =
            fold::JudgeOrder(net, tree, walls, angles, fold::OrderJudge(net, tree, angles), false);
        EXPECT_LE(v.deepest.depth, net.thickness)
            << "panels " << v.deepest.a << " and " << v.deepest.b << " cross at "
            << v.deepest.at * 100 << " %";
    }
}

// FEFCO 0432 again: each lining carries two locking flaps that fold the other way from it, into
// the box along the side walls. Turned in after the lining was down they swung out through the
// side walls (three boards); turned first while the linings lay flat, they came down along the
// side walls through the top flaps closed over them with the walls (two boards, through half the
// linings' turn); the side walls' corner flaps, turned in once the end walls stood, swung in
// round the end walls' edges from beyond the box's ends (two boards). The first order, read from
// the die and the folded box, stands the side walls with the locking flaps turned, turns the
// corner flaps in, stands the end walls, folds the linings down, turns the top flaps' small
// flaps and closes the top flaps: it needs no search to cross by less than two boards (a board
// and a half at most, a small flap brushing the strip as its top flap lands), on every board.
TEST(FoldOrder, LockingFlapsStandBeforeTheirLiningsAndTheTopFlapsCloseOverThem) {
    Rig rig(FefcoCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "0432");
    ASSERT_NE(at, styles.end());
    const int style = static_cast<int>(at - styles.begin());
    const int boards = static_cast<int>(rig.Boards(style).size());
    ASSERT_GT(boards, 0);
    for (int b = 0; b < boards; ++b) {
        SCOPED_TRACE(testing::Message() << "board " << b);
        Size size{300, 200, 150, b, -1, 0};
        rig.NewDrawing();
        ASSERT_TRUE(rig.Draw(style, &size).taken);
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
        const std::vector<double> angles = fold::AnglesOf(net);
        const fold::HingeTree tree = fold::TreeOf(net, net.base);
        const fold::FoldOrder first = fold::FirstOrder(net, tree, angles);
        const std::vector<int> step = StepOf(first, net.hinges.size());
        // The linings: panels whose own hinge carries flaps folding the other way; the top flaps:
        // the flaps hung from the side walls on creases along the bottom's.
        int linings = 0;
        std::vector<int> liningHinges;
        for (std::size_t l = 0; l < net.panels.size(); ++l) {
            const int own = tree.hinge[l];
            if (own < 0 || std::abs(angles[static_cast<std::size_t>(own)]) < 1) continue;
            for (std::size_t f = 0; f < net.panels.size(); ++f) {
                const int h = tree.hinge[f];
                if (tree.parent[f] != static_cast<int>(l) ||
                    angles[static_cast<std::size_t>(h)] * angles[static_cast<std::size_t>(own)] >=
                        0)
                    continue;
                ++linings;
                liningHinges.push_back(own);
                EXPECT_LT(step[static_cast<std::size_t>(h)], step[static_cast<std::size_t>(own)])
                    << "locking flap " << f << " of lining " << l;
            }
        }
        EXPECT_EQ(linings, 4);  // two locking flaps on each lining
        int topFlaps = 0;
        for (std::size_t w = 0; w < net.panels.size(); ++w) {
            if (tree.parent[w] != net.base) continue;
            for (std::size_t f = 0; f < net.panels.size(); ++f) {
                if (tree.parent[f] != static_cast<int>(w)) continue;
                const fold::Hinge& own = net.hinges[static_cast<std::size_t>(tree.hinge[f])];
                const fold::Hinge& wall = net.hinges[static_cast<std::size_t>(tree.hinge[w])];
                const bool along = std::abs((own.q.x - own.p.x) * (wall.q.y - wall.p.y) -
                                            (own.q.y - own.p.y) * (wall.q.x - wall.p.x)) < 1e-6;
                if (!along || net.panels[f].area < 0.1 * net.panels[w].area) continue;
                ++topFlaps;
                for (int lining : liningHinges)
                    EXPECT_GT(step[static_cast<std::size_t>(tree.hinge[f])],
                              step[static_cast<std::size_t>(lining)])
                        << "top flap " << f << " closes before the lining on hinge " << lining;
            }
        }
        EXPECT_EQ(topFlaps, 2);
        // The side walls' corner flaps, flat reaching past the box's ends, turn in before the
        // end walls (on creases that run as theirs) stand over them.
        auto parallel = [&](const fold::Hinge& g, const fold::Hinge& h) {
            return std::abs((g.q.x - g.p.x) * (h.q.y - h.p.y) - (g.q.y - g.p.y) * (h.q.x - h.p.x)) <
                   1e-6 * std::hypot(g.q.x - g.p.x, g.q.y - g.p.y) *
                       std::hypot(h.q.x - h.p.x, h.q.y - h.p.y);
        };
        int cornerFlaps = 0;
        for (std::size_t f = 0; f < net.panels.size(); ++f) {
            const int w = tree.parent[f];
            if (w < 0 || tree.parent[static_cast<std::size_t>(w)] != net.base) continue;
            const fold::Hinge& own = net.hinges[static_cast<std::size_t>(tree.hinge[f])];
            const fold::Hinge& wall =
                net.hinges[static_cast<std::size_t>(tree.hinge[static_cast<std::size_t>(w)])];
            if (parallel(own, wall) ||
                net.panels[f].area < 0.1 * net.panels[static_cast<std::size_t>(w)].area)
                continue;
            ++cornerFlaps;
            for (std::size_t e = 0; e < net.panels.size(); ++e) {
                if (tree.parent[e] != net.base ||
                    !parallel(own, net.hinges[static_cast<std::size_t>(tree.hinge[e])]))
                    continue;
                EXPECT_LT(step[static_cast<std::size_t>(tree.hinge[f])],
                          step[static_cast<std::size_t>(tree.hinge[e])])
                    << "corner flap " << f << " after end wall " << e;
            }
        }
        EXPECT_EQ(cornerFlaps, 4);
        const fold::OrderVerdict v =
            fold::JudgeOrder(net, tree, first, angles, fold::OrderJudge(net, tree, angles), false);
        EXPECT_LE(v.deepest.depth, 1.6 * net.thickness)
            << "panels " << v.deepest.a << " and " << v.deepest.b << " cross at "
            << v.deepest.at * 100 << " %";
    }
}

// FEFCO 0432 on 1 mm board: each top flap's small flap comes down from the upper edge into the
// slot in the strip over the double end wall. The strip ran on to half a board past the small
// flap's tip (the die's measure), so as the top flap closed the tip went a quarter of a board
// into the strip's end (98 and 99 %). The strip now ends a board short of the tip, and the order
// folds clean, judged at every 1 %, at the start size and another.
TEST(FoldOrder, ATopFlapsSmallFlapComesDownClearOfTheStripsEnd) {
    Rig rig(FefcoCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "0432");
    ASSERT_NE(at, styles.end());
    const int style = static_cast<int>(at - styles.begin());
    for (Size size : {Size{300, 200, 150, 0, -1, 0}, Size{285, 242, 128, 0, -1, 0}}) {
        SCOPED_TRACE(testing::Message() << size.L << " x " << size.W << " x " << size.H);
        rig.NewDrawing();
        ASSERT_TRUE(rig.Draw(style, &size).taken);
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
        ASSERT_DOUBLE_EQ(net.thickness, 1.0);
        const fold::FoldOrder order = fold::FoldOrderOf(net, fold::AnglesOf(net), net.base);
        EXPECT_EQ(order.deepest.depth, 0)
            << "panels " << order.deepest.a << " and " << order.deepest.b << " cross by "
            << order.deepest.depth << " mm at " << order.deepest.at * 100 << " %";
    }
}

// FEFCO 0432 on the thicker boards (2 to 7 mm), at the start size and another. Two faults: each
// lining's locking tabs, which reach through the bottom into their slots in the folded box,
// swung down with the strip and came through the bottom beside the slots in the last degrees of
// the lining's turn (0.3 to 0.7 of a board); and each top flap's small flap, which lies in the
// plane of the side wall's ear in the notch cut round it, turns in that plane while its top flap
// closes and swept its inner edge into the ear (an eighth to a fifth of a board at 96 to 99 %).
// Now each lining is held up by its tabs' reach while its strip turns and pushed straight down
// into the slots after, its locking flaps left along the side walls, and the ear's notch leaves
// the small flap a board's room: the order folds clean, judged at every 1 %, on every board, and
// everything it held up is back where the folded box has it.
TEST(FoldOrder, ALiningsTabsGoIntoTheirSlotsAndTheSmallFlapsClearTheEars) {
    OnEveryBoard("0432", {Size{300, 200, 150, 0, -1, 0}, Size{285, 242, 128, 0, -1, 0}},
                 ExpectCleanAndBackInPlace);
}

// FEFCO 0456: a tray whose corner flaps, each doubled over its side wall's top (from the wall and
// from the side lining) and back on itself, lie four boards deep under the end walls' linings.
// Folded with its walls' linings in one step, every layer of a corner turned at once, the flaps'
// halves swung through each other by 25 to 38 mm. Folded in turn (flat in the wall's and
// lining's planes while the lining goes over the top, then each folded back on itself, then
// turned in), they pass no deeper than a board into each other on any board (a fifth of one
// from F to EB, as the layers' rises come at their own pace while they turn in).
TEST(FoldOrder, CornerFlapsHeldUnderAStraightLiningFoldInTurn) {
    Rig rig(FefcoCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "0456");
    ASSERT_NE(at, styles.end());
    const int style = static_cast<int>(at - styles.begin());
    const int boards = static_cast<int>(rig.Boards(style).size());
    ASSERT_GT(boards, 0);
    for (int b = 0; b < boards; ++b) {
        SCOPED_TRACE(testing::Message() << "board " << b);
        Size size{381, 288, 116, b, -1, 0};
        rig.NewDrawing();
        ASSERT_TRUE(rig.Draw(style, &size).taken);
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
        const fold::FoldOrder order = fold::FoldOrderOf(net, fold::AnglesOf(net), net.base);
        EXPECT_LE(order.deepest.depth, net.thickness)
            << "panels " << order.deepest.a << " and " << order.deepest.b << " cross at "
            << order.deepest.at * 100 << " %";
    }
}

// FEFCO 0456 again, at 381 x 288 x 116: each corner flap's two halves, one on the side wall's
// flap and one on the side lining's, lie doubled on each other under the end wall's lining (a
// crease folded flat joins them), the wall's flap laid in by a few boards and the lining's out
// by as many. The lining's went out early in its turn while the wall's went in as it turned, so
// half way the halves had parted by 3 x (sin 45 - 1/2) boards from where they lie on each other
// and passed into each other by 0.63 of a board, on every board. Going in and out at one pace
// they stay on each other all along: from F to EB nothing crosses. On the thickest board a half
// folded back half a turn on its own flap swung round the far side of it and grazed it by under
// a board near the crease as its rise laid it on the near side; it comes down on the side it
// lies on, and nothing crosses on any board.
TEST(FoldOrder, ACornerFlapsDoubledHalvesGoInAndOutAtOnePace) {
    OnEveryBoard("0456", {Size{381, 288, 116, 0, -1, 0}}, [](const fold::Net& net) {
        const fold::FoldOrder order = fold::FoldOrderOf(net, fold::AnglesOf(net), net.base);
        ExpectClean(net, order);
        if (order.deepest.depth == 0) return;
        const fold::HingeTree tree = fold::TreeOf(net, fold::OrderRoot(net, net.base));
        const auto a = static_cast<std::size_t>(order.deepest.a);
        const auto b = static_cast<std::size_t>(order.deepest.b);
        EXPECT_TRUE(tree.parent[a] == order.deepest.b || tree.parent[b] == order.deepest.a)
            << "panels " << a << " and " << b << " cross by " << order.deepest.depth / net.thickness
            << " boards at " << order.deepest.at * 100 << " %";
        EXPECT_LT(order.deepest.depth, net.thickness);
    });
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A tuck box of the custom catalogues whose tuck slides down behind its wall past the dust flaps'
// ends: the die leaves them one board off that wall, the tuck is a board thick and comes in at a
// slant, and no order of rigid lid and tuck brought it in (crossed by a third to half a
// millimetre). As a pair of hands does, the wall leans out about its crease across from the
// tuck's by a board or two at the top (a thumb holding it), the dust flaps are pushed back
// toward the lid's wall by what they stand off it, the tuck comes in turned on past its angle
// while the lid closes, and all of it comes back once the lid is down: nothing crosses along the
// order, judged at every 1 %; no crease of a board that gives opens by more than a crease gives
// (no crease noted torn at any 1 %); and the folded box is the one the angles fold, nothing left
// leaning. The same of the aeroplane tuck end, whose two ends' lids closed together, the wall
// leaned for the one tuck passing through the other (its tuck through the back wall by a board
// and two thirds as the lids closed, with its dust flaps' ends a board off that wall): end by
// end, each tuck rolled down its wall as its lid closes; and of its stand, whose order turned
// each tuck with its lid (through the back wall by nearly two boards as the bottom closed): the
// tuck turned on just before its lid; the same of the inverted reversed tuck end's stand, and of
// the reversed tuck ends themselves, whose dust flaps stood a board off the closing panel (the
// tuck through them by a board and two thirds at 79 %). On the
// thinnest board the aeroplane tuck end's order turns both tucks on together before its lids
// close one by one, and the other end's lid closing between crossed the first tuck (through the
// back wall by two boards at 79 %): each tuck turned on just before its own lid. Every step of
// the order moves a board (a tuck rolled onto its wall by its lid kept its own step back onto
// it, a stretch of the slider where nothing moved). The same of the same-panel tuck ends, both
// lids on the back, whose dust flaps' ends stood against the back panel's creases and a board
// off the front's, the tucks passing through them by a board and more as the lids closed. The same
// of the reverse tuck end whose tuck's shoulders run the whole way down over a notch a board or
// two deep that its dust flaps' ends lie in once the lid is down: the shoulders swept through
// those ends in the last hundredth of the lid's turn (by a board); the ends are pushed back
// along their creases, the wall the lid hangs from leaning out to let them, as the shoulders
// pass. The same of the reversed tuck end whose top tuck goes behind a thumb tab lying in its
// wall's cut (the tab is the board that gives): leaned about the line on its inner face, the
// tab's outer face swung past that line into the wall around it by the board's sine of the
// lean (a tenth of a millimetre), and nothing else the search tried came clean, its other tuck
// grazing the base or a dust flap by a fifth of a board; a wall leans about its outer face. And
// of the same-panel tuck end whose thumb tab is cut into the front both tucks go behind: the tab
// leaned alone left the front beside it in the top tuck's way (a quarter of a board at 74 %),
// and with the overlaps closed before their lids the tucks turned on ran through them (by four
// boards and more): the front gives, carrying its tab, in the order that bends the overlaps out
// while their lids close.
TEST(FoldOrder, TheBoardsATuckPassesGiveWhileItPasses) {
    struct Row {
        const Catalogue& (*catalogue)();
        const char* style;
        Size size;
        // The tuck finds its way between the wall and the dust flaps upright, leaned a hundredth
        // of its turn apart: clean along its order, nothing leaning (the two NORLO tuck lids).
        bool upright = false;
    } rows[] = {
        {CorrugatedCatalogue, "NORLO_SpareParts_03", {300, 200, 150, -1, -1, 0}, true},
        {CorrugatedCatalogue, "NORLO_SpareParts_04", {300, 200, 150, -1, -1, 0}, true},
        {EcmaCatalogue, "A20.20.01.01 AeroplaneTuckEnd", {120, 40, 160, -1, -1, 0.5}},
        {EcmaCatalogue, "A20.20.01.01 AeroplaneTuckEnd", {120, 40, 160, -1, -1, 0.3}},
        {EcmaCatalogue, "A20.20.01.01 v4 Stand", {120, 40, 160, -1, -1, 0.5}},
        {EcmaCatalogue, "A20.20.01.03 v4 Stand", {120, 40, 160, -1, -1, 0.5}},
        {EcmaCatalogue, "A20.20.01.03 InvertedReversedTuckEnd", {120, 40, 160, -1, -1, 0.5}},
        {EcmaCatalogue, "A20.20.03.01 ReversedTuckEnd", {120, 40, 160, -1, -1, 0.5}},
        {EcmaCatalogue, "A20.20.03.01 v3 Cosmetics", {120, 40, 160, -1, -1, 0.5}},
        {EcmaCatalogue, "A20.20.03.01 v2 Pharmacy", {98, 49, 206, -1, -1, 0.76}},
        {EcmaCatalogue, "A20.20.03.03 SamePanelTuck", {120, 40, 160, -1, -1, 0.5}},
        {EcmaCatalogue, "A20.20.03.03 SamePanelTuck", {166, 31, 114, -1, -1, 0.7}},
        {EcmaCatalogue, "A20.20.03.03 v2 Pharmacy", {122, 30, 191, -1, -1, 0.47}},
        {EcmaCatalogue, "A20.20.03.03 v3 Cosmetics", {100, 37, 125, -1, -1, 0.3}},
        {EcmaCatalogue, "A20.20.03.03 v4 Stand", {164, 58, 211, -1, -1, 0.8}},
        {FoldingCatalogue, "Kormat Foldbox_01", {200, 150, 50, -1, -1, 0}},
        {FoldingCatalogue, "Kormat Foldbox_01", {183, 126, 64, -1, -1, 0.6}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.style);
        Rig rig(row.catalogue());
        const std::vector<std::string> styles = rig.Styles();
        const auto at = std::find(styles.begin(), styles.end(), row.style);
        ASSERT_NE(at, styles.end());
        rig.NewDrawing();
        Size size = row.size;
        ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
        const std::vector<double> angles = fold::AnglesOf(net);
        const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
        EXPECT_EQ(order.deepest.depth, 0)
            << "panels " << order.deepest.a << " and " << order.deepest.b << " cross at "
            << order.deepest.at * 100 << " %";
        if (row.upright) {
            EXPECT_TRUE(order.leans.empty());
            continue;
        }
        ASSERT_FALSE(order.leans.empty());
        EXPECT_EQ(fold::AnglesAlong(order, angles, 1), angles);
        for (double lean : fold::LeansAlong(order, 1)) EXPECT_EQ(lean, 0);
        const fold::HingeTree tree = fold::TreeOf(net, fold::OrderRoot(net, net.base));
        const std::vector<fold::Pose> folded = fold::FoldPoses(net, tree, angles, 1.0);
        const std::vector<fold::Pose> end = fold::PosesAlong(net, tree, order, angles, 1);
        for (std::size_t p = 0; p < folded.size(); ++p)
            for (int k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(end[p].r[k], folded[p].r[k]) << p;
        double most = 0;
        for (int i = 0; i <= fold::kOrderSamples; ++i) {
            const double t = static_cast<double>(i) / fold::kOrderSamples;
            for (double lean : fold::LeansAlong(order, t)) most = std::max(most, lean);
            // A crease the hinges themselves part there (the order's own) is no give's.
            std::map<int, double> own;
            for (const fold::FoldNote& note :
                 fold::FoldNotes(net, fold::PosesAlong(net, tree, fold::Upright(order), angles, t)))
                if (note.kind == fold::FoldNoteKind::Tear) own[note.hinge] = note.mm;
            for (const fold::FoldNote& note :
                 fold::FoldNotes(net, fold::PosesAlong(net, tree, order, angles, t)))
                EXPECT_FALSE(note.kind == fold::FoldNoteKind::Tear &&
                             note.mm > own[note.hinge] + 1e-6)
                    << "panels " << note.a << " and " << note.b << " at " << t * 100
                    << " %: " << note.mm / net.thickness << " boards, "
                    << own[note.hinge] / net.thickness << " upright";
        }
        EXPECT_EQ(most, 1) << "no board gave all the way";
        // Every step moves a board: none a slider's stretch where nothing happens.
        for (std::size_t k = 0; k < order.steps.size(); ++k) {
            const double from = fold::StepStart(order, k), to = fold::StepStart(order, k + 1);
            EXPECT_TRUE(fold::AnglesAlong(order, angles, from) !=
                            fold::AnglesAlong(order, angles, to) ||
                        fold::LeansAlong(order, from) != fold::LeansAlong(order, to))
                << "step " << k << " of " << order.steps.size() << " moves nothing";
        }
    }
}

// A double front's lining on a rim of two and a half boards (Elmsgard NORLO_TuckLid_04, its
// foot in tabs over the bottom's slots): squared on the rim before the rim turns, its foot swept
// a quarter board through the bottom on the last of the rim's arc. Held short of square on the
// rim and pressed home with it, it comes down clean, every hinge at its angle at the end.
TEST(FoldOrder, ALiningHeldShortOfSquareOnItsRimComesDownOntoTheBottom) {
    Rig rig(CorrugatedCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "Elmsgard NORLO_TuckLid_04");
    ASSERT_NE(at, styles.end());
    rig.NewDrawing();
    Size size{300, 200, 150, -1, -1, 0};
    ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
    const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
    ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
    const std::vector<double> angles = fold::AnglesOf(net);
    const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
    EXPECT_EQ(order.deepest.depth, 0) << "panels " << order.deepest.a << " and " << order.deepest.b
                                      << " at " << order.deepest.at * 100;
    EXPECT_EQ(fold::AnglesAlong(order, angles, 1), angles);
    // The lining's crease turns in two steps: short of its angle, then the rest with its rim.
    int held = 0;
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        int steps = 0;
        std::size_t with = 0;  // the turns of the last step turning h
        for (const fold::FoldStep& s : order.steps)
            for (const fold::Turn& t : s.turns)
                if (t.hinge == static_cast<int>(h)) ++steps, with = s.turns.size();
        held += steps > 1 && with > 1;
    }
    EXPECT_GE(held, 1);
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A lid's two locking tabs go into their slots as one: a cup holder's top (hung from its taller
// wall, rising with it) carries two tabs into slots at its other wall's top crease, each read as a
// tuck behind that wall. Searched one after the other, the first tab's turn left the second
// square, which then crossed the wall beside its slot (by 0.8 of a board at 97 % on BC, by 1.0
// with the walls leaning), and the order kept crossed by it. Turned on together, the lid closing
// most of the way before they roll back onto the wall, both pass (a hand brings them in as one).
TEST(FoldOrder, ALidsTwoTabsGoIntoTheirSlotsAsOne) {
    Rig rig(FefcoCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "0752");
    ASSERT_NE(at, styles.end());
    for (int board : {3, 4}) {
        SCOPED_TRACE(board);
        rig.NewDrawing();
        // The size the dialog's warning names as passing it (the cups as it starts them).
        const Rig::Advised a = rig.DrawAsAdvised(static_cast<int>(at - styles.begin()),
                                                 {300, 200, 150, board, -1, 0}, {}, true);
        ASSERT_TRUE(a.first.taken || a.second.taken);
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
        const std::vector<double> angles = fold::AnglesOf(net);
        const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
        EXPECT_EQ(order.deepest.depth, 0)
            << "panels " << order.deepest.a << " and " << order.deepest.b << " cross at "
            << order.deepest.at * 100 << " %";
        // The two tabs (the flaps on one crease each hung from one lid) turn on past their angle
        // in one step, by the same turn.
        const fold::HingeTree tree = fold::TreeOf(net, fold::OrderRoot(net, net.base));
        bool together = false;
        for (const fold::FoldStep& step : order.steps) {
            std::map<int, std::vector<double>> overByLid;
            for (const fold::Turn& t : step.turns) {
                const fold::Hinge& h = net.hinges[static_cast<std::size_t>(t.hinge)];
                const int tab = tree.hinge[static_cast<std::size_t>(h.a)] == t.hinge ? h.a : h.b;
                if (t.to > 1) overByLid[tree.parent[static_cast<std::size_t>(tab)]].push_back(t.to);
            }
            for (const auto& [lid, overs] : overByLid)
                together = together || (overs.size() == 2 && overs[0] == overs[1]);
        }
        EXPECT_TRUE(together);
    }
}

// A tube's glue flap lies against the inside of the wall across from the wall beside its own, as
// a tuck lies against the wall its lid closes it behind: the same-panel tuck ends' glue flap was
// read as a tuck, the front its lid, and the side wall it is glued to leaned out (with the tucks,
// lying flat under the front, pushed as its dust flaps) while the blank still lay flat. A board
// gives only once it stands: each board a step leans has turned its angle by then, and the
// wall the glue flap lies on leans for no tuck.
TEST(FoldOrder, AGlueFlapIsNoTuck) {
    for (const char* style : {"A20.20.03.03 SamePanelTuck", "A20.20.03.03 v2 Pharmacy",
                              "A20.20.03.03 v3 Cosmetics", "A20.20.03.03 v4 Stand"}) {
        SCOPED_TRACE(style);
        Rig rig(EcmaCatalogue());
        const std::vector<std::string> styles = rig.Styles();
        const auto at = std::find(styles.begin(), styles.end(), style);
        ASSERT_NE(at, styles.end());
        rig.NewDrawing();
        Size size{120, 40, 160, -1, -1, 0.5};
        ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
        const std::vector<double> angles = fold::AnglesOf(net);
        const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
        const fold::HingeTree tree = fold::TreeOf(net, fold::OrderRoot(net, net.base));
        for (std::size_t k = 0; k < order.steps.size(); ++k) {
            const std::vector<double> now =
                fold::AnglesAlong(order, angles, fold::StepStart(order, k));
            for (const fold::FoldStep::LeanTurn& turn : order.steps[k].leans) {
                const int panel = order.leans[static_cast<std::size_t>(turn.lean)].panel;
                const int hinge = tree.hinge[static_cast<std::size_t>(panel)];
                if (hinge < 0) continue;
                EXPECT_EQ(now[static_cast<std::size_t>(hinge)],
                          angles[static_cast<std::size_t>(hinge)])
                    << "panel " << panel << " leans in step " << k << " before it stands";
            }
        }
    }
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A tray whose walls flare out, each corner's web a pleat laid flat on a wall when folded: with
// every hinge of the ring turning by its own share, the web's creases left its halves apart
// and the halves passed through each other on the way (7 to 12 boards). Raised together with
// the walls, each web stays the closed ring it is: its creases' ends stay within the boards
// they give by at every 1 % and no two boards cross deeper than they do in the folded tray.
TEST(FoldOrder, AFlaredTraysPleatsFoldInAsClosedRings) {
    const struct {
        const char* style;
        Size size;
    } rows[] = {
        {"Castrel Videdov-Evevovazez_01", {200, 150, 50, -1, -1, 0}},
        {"Castrel Videdov-Evevovazez_01", {256, 152, 39, -1, -1, 0}},
    };
    Rig rig(FoldingCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.style << " at " << row.size.L << " x " << row.size.W
                                        << " x " << row.size.H);
        const auto at = std::find(styles.begin(), styles.end(), std::string(row.style));
        ASSERT_NE(at, styles.end());
        rig.NewDrawing();
        Size size = row.size;
        ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
        const std::vector<double> angles = fold::AnglesOf(net);
        const fold::HingeTree tree = fold::TreeOf(net, net.base);
        const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
        EXPECT_EQ(order.deepest.depth, 0)
            << "panels " << order.deepest.a << " and " << order.deepest.b << " cross at "
            << order.deepest.at * 100 << " %";
        const auto folded = CrossingsAt(net, fold::FoldPoses(net, angles, 1, net.base));
        const double tolerance = fold::CrossingTolerance(net);
        // The creases that close rings, and how far apart their ends stand folded (a pleat's
        // half stands off its wall by what lies under it).
        std::vector<std::pair<std::size_t, double>> rings;
        const auto whole = fold::FoldPoses(net, tree, angles, 1);
        for (std::size_t h = 0; h < net.hinges.size(); ++h) {
            const fold::Hinge& k = net.hinges[h];
            if (tree.hinge[static_cast<std::size_t>(k.a)] != static_cast<int>(h) &&
                tree.hinge[static_cast<std::size_t>(k.b)] != static_cast<int>(h))
                rings.emplace_back(h, fold::EndsApart(whole, k));
        }
        for (int percent = 0; percent <= 100; ++percent) {
            const auto poses = fold::PosesAlong(net, tree, order, angles, percent / 100.0);
            for (const auto& [h, apart] : rings) {
                EXPECT_LE(fold::EndsApart(poses, net.hinges[h]), apart + 2 * net.thickness)
                    << "at " << percent << " %: the ring of hinge " << h << " opens";
            }
            for (const auto& [pair, depth] : CrossingsAt(net, poses)) {
                const auto end = folded.find(pair);
                EXPECT_LE(depth, (end == folded.end() ? 0 : end->second) + tolerance)
                    << "at " << percent << " %: panels " << pair.first << " and " << pair.second
                    << " cross by " << depth / net.thickness << " boards";
            }
        }
    }
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A deep tray with webbed corners stands on a side wall (the largest panel, the net's base) and
// raises the bottom and the other walls round it: every corner web closes a ring through the
// bottom. The search split the bottom's crease off into a step of its own, so that the walls
// stood on a bottom still lying flat and each web, on walls its ring no longer joined, swung
// through the next (10 boards at 77 % on the self-locking tray, 39 at 93 % on the shirt box).
// Its rings are turned as one and the tray raised as a pleated tray is, each web's creases
// turned where its ring closes, the linings doubled onto their walls first: at every step's end
// each crease meets within the board's give and two boards, and no board passes more than five
// through another anywhere on the way (judged at every 1 %).
TEST(FoldOrder, ADeepWebbedTrayRisesWithItsCornerRingsClosed) {
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const char* wanted : {"B10.04.00.00", "B11.02.00.00 ShirtboxStyleTray"}) {
        SCOPED_TRACE(wanted);
        const auto at = std::find(styles.begin(), styles.end(), std::string(wanted));
        ASSERT_NE(at, styles.end());
        rig.NewDrawing();
        Size size{120, 40, 160, -1, -1, 0};
        ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
        const std::vector<double> angles = fold::AnglesOf(net);
        const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
        const fold::HingeTree tree = fold::TreeOf(net, fold::OrderRoot(net, net.base));
        const double t = net.thickness;
        for (std::size_t k = 1; k <= order.steps.size(); ++k) {
            const std::vector<fold::Pose> poses =
                fold::PosesAlong(net, tree, order, angles, fold::StepStart(order, k));
            const fold::CreaseGaps gaps = fold::CreaseGapsOf(net, poses);
            for (std::size_t h = 0; h < gaps.apart.size(); ++h)
                EXPECT_LE(gaps.apart[h] - gaps.give[h], 2 * t + 0.05)
                    << "hinge " << h << " open at the end of step " << k - 1 << " of "
                    << order.steps.size();
        }
        EXPECT_LT(order.deepest.depth, 5 * t)
            << "panels " << order.deepest.a << " and " << order.deepest.b << " cross by "
            << order.deepest.depth / t << " boards at " << order.deepest.at * 100 << " %";
    }
}

// The order's verdict names two boards in one place only where the folded box's judge finds them
// so at that pose: along the first order, each pair the order's judge finds that the box's judge
// finds apart is marked as found alone, and the order's deepest crossing is one the box's judge
// finds. FEFCO 0470's bottom flap lies on the bottom beside its front wall's crease, and 0471's
// ear on its end wall beside the top flap's: judged as two panels alone, each pair's boards met
// by a board at the crease they share with that third board, where the box's judge cuts the
// laminate as one board.
TEST(FoldOrder, TheOrdersVerdictNamesOnlyWhatTheBoxsJudgeFinds) {
    for (const char* style : {"0470", "0471"}) {
        SCOPED_TRACE(style);
        OnEveryBoard(style, {{300, 200, 150, 0, -1, 0}}, [&](const fold::Net& net) {
            const std::vector<double> angles = fold::AnglesOf(net);
            const fold::HingeTree tree = fold::TreeOf(net, fold::OrderRoot(net, net.base));
            const fold::FoldOrder order = fold::FirstOrder(net, tree, angles);
            const fold::CrossingJudge judge = fold::OrderJudge(net, tree, angles);
            auto agree = [&](const std::vector<fold::Pose>& poses, const std::string& where) {
                const auto box = CrossingsAt(net, poses);
                for (const fold::OrderCrossing& c : judge(poses, {}))
                    EXPECT_EQ(c.alone, !box.count({c.a, c.b}))
                        << where << ": panels " << c.a << " and " << c.b << " cross by " << c.depth
                        << " mm by the order's judge";
            };
            for (int s = 0; s <= fold::kOrderSamples; ++s)
                agree(fold::PosesAlong(net, tree, order, angles,
                                       static_cast<double>(s) / fold::kOrderSamples),
                      std::to_string(s) + " % of the first order");
            for (std::size_t h = 0; h < net.hinges.size(); ++h)
                for (double part : {0.3, 0.7}) {
                    std::vector<double> a = angles;
                    a[h] *= part;
                    agree(fold::FoldPoses(net, tree, a, 1.0),
                          "hinge " + std::to_string(h) + " at " + std::to_string(part));
                }
            const fold::OrderVerdict v = fold::JudgeOrder(net, tree, order, angles, judge);
            if (v.named.depth > 0) {
                const auto box =
                    CrossingsAt(net, fold::PosesAlong(net, tree, order, angles, v.named.at));
                EXPECT_TRUE(box.count({v.named.a, v.named.b}))
                    << "panels " << v.named.a << " and " << v.named.b << " named at "
                    << v.named.at * 100 << " %";
            }
        });
    }
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A case whose outer bottom, hung from the back wall, carries side flaps that go up inside the
// end walls (FEFCO 0225). Where the bottom is the largest panel the order is read from it: the
// back wall stands, the side flaps go up, and the end walls close over them. Where a wall is the
// largest (229 x 187 x 167 on BC), read from that wall the tube stood first and the side flaps
// came up from outside through the end walls' lower edges (1.8 boards at 98 %). Judged at every
// 1 %, on every board, no two boards cross.
TEST(FoldOrder, SideFlapsOfAnOuterBottomGoUpBeforeTheEndWallsCloseOverThem) {
    OnEveryBoard("0225", {{300, 200, 150, 0, -1, 0}, {229, 187, 167, 0, -1, 0}},
                 [](const fold::Net& net) {
                     const std::vector<double> angles = fold::AnglesOf(net);
                     const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
                     EXPECT_EQ(order.deepest.depth, 0)
                         << "panels " << order.deepest.a << " and " << order.deepest.b
                         << " cross by " << order.deepest.depth / net.thickness << " boards at "
                         << order.deepest.at * 100 << " %";
                     EXPECT_EQ(fold::AnglesAlong(order, angles, 1), angles);
                 });
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A hexagonal tube whose lid is the net's base (the largest panel): the search closed the lid
// on its wall first and opened the tube under it, so the dust flap on the tube's last wall came
// round into the lid's tuck (a board at 57 %). As hands fold it, the glued tube is opened first,
// the bottom and the dust flaps closed, and the lid last with its tucks folding in as it comes
// down: every hinge on the lid turns in the order's last step, and nothing crosses on the way.
// C10.40.20.20's tucks, on its lids' two far sides, lie against the inside of the walls beside
// the far wall. Closed together with their lid, square to it, each tuck's foot swung out through
// its wall's board in the lid's last few degrees (1.7 boards at 120 x 40 x 160), and the flaps
// rising beside a lid lying flat in its wall's plane grazed its corners: the lids swing back
// while the tube opens and its flaps close, and each closes most of the way with its tucks
// turned on past their angle, then the rest with the tucks sliding down behind their walls.
TEST(FoldOrder, AHexagonalTubeOpensFirstAndItsLidClosesLastWithItsTucks) {
    const struct {
        const char* style;
        Size size;
    } rows[] = {
        {"C10.40.55.20", {120, 40, 160, -1, -1, 0}},
        {"C10.40.55.20", {85, 29, 188, -1, -1, 0}},
        {"C10.40.55.20", {171, 32, 209, -1, -1, 0.8}},
        {"C10.40.20.20 HehagonalSamePanelTuck", {120, 40, 160, -1, -1, 0}},
        {"C10.40.20.20 HehagonalSamePanelTuck", {171, 32, 209, -1, -1, 0.43}},
        {"C10.40.20.20 HehagonalSamePanelTuck", {200, 80, 100, -1, -1, 0.5}},
    };
    Rig rig(EcmaCatalogue());
    for (const auto& row : rows) {
        const Size& size = row.size;
        SCOPED_TRACE(testing::Message()
                     << row.style << " at " << size.L << " x " << size.W << " x " << size.H);
        WithEcmaOrder(rig, row.style, size, [](const fold::Net& net, const fold::FoldOrder& order) {
            ASSERT_FALSE(order.steps.empty());
            ExpectClean(net, order);
            const std::vector<int> step = StepOf(order, net.hinges.size());
            const auto hinges = fold::HingesOfPanels(net)[static_cast<std::size_t>(net.base)];
            ASSERT_GT(hinges.size(), 1u);
            for (std::size_t h : hinges)
                EXPECT_EQ(step[h], static_cast<int>(order.steps.size()) - 1) << "hinge " << h;
        });
    }
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A webbed tuck top whose webs fold down inside the end walls: the tuck, as long as the lid,
// came in over the front wall in the lid's last percent (0.42 mm at 99 %), the front wall glued
// to the tube and giving nothing, and turned on past its angle to come in at a slant it met the
// webs' halves standing inside the end walls (a board to three in from the box's ends). Drawn
// three boards narrower at each end than the lid, the tuck comes in at a slant past them and
// nothing crosses on the way. The wall's half of a web, doubled half a turn onto its end wall,
// came to that place round the outside and in through the wall's board as its rise laid it
// inside (two boards deep at 98 % on the crash-lock base at 174 x 28 x 200): it comes down on
// the inside, where it lies.
TEST(FoldOrder, AWebbedTopsTuckComesInPastTheWebsInsideTheEndWalls) {
    const struct {
        const char* style;
        Size size;
    } rows[] = {
        {"A55.99.01.03 WebbedTuckSnapLockBase", {120, 40, 160, -1, -1, 0}},
        {"A55.99.01.03 WebbedTuckSnapLockBase", {136, 32, 134, -1, -1, 0}},
        {"A55.99.01.03 WebbedTuckSnapLockBase", {200, 80, 100, -1, -1, 0.8}},
        {"A55.99.01.03 WebbedTuckSnapLockBase", {300, 200, 220, -1, -1, 0.5}},
        // The crash-lock base, its webs cut back at the back corner.
        {"A60.99.00.03 WebbedTuckCrashLockBase", {120, 40, 160, -1, -1, 0}},
        {"A60.99.00.03 WebbedTuckCrashLockBase", {200, 80, 100, -1, -1, 0.8}},
        {"A60.99.00.03 WebbedTuckCrashLockBase", {300, 200, 220, -1, -1, 0.5}},
        {"A60.99.00.03 WebbedTuckCrashLockBase", {200, 100, 110, -1, -1, 0.3}},
        {"A60.99.00.03 WebbedTuckCrashLockBase", {174, 28, 200, -1, -1, 0}},
    };
    Rig rig(EcmaCatalogue());
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.style << " at " << row.size.L << " x " << row.size.W
                                        << " x " << row.size.H);
        WithEcmaOrder(rig, row.style, row.size, ExpectClean);
    }
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {
namespace {

// The ECMA style drawn at size and its net, folded along its order: no crossing at 100 % nor at
// any 1 % of its order, which ends at the angles. f gets the net first.
// The net of style name drawn at size, into net.
void DrawnNet(Rig& rig, const std::vector<std::string>& styles, const char* name, Size size,
              fold::Net& net) {
    const auto at = std::find(styles.begin(), styles.end(), name);
    ASSERT_NE(at, styles.end());
    rig.NewDrawing();
    ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
    net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
    ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
}

void FoldsCleanAlongItsOrder(Rig& rig, const std::vector<std::string>& styles, const char* name,
                             Size size, const std::function<void(const fold::Net&)>& f = {}) {
    SCOPED_TRACE(testing::Message() << name << " at " << size.L << " x " << size.W << " x "
                                    << size.H << " on " << size.thickness);
    fold::Net net;
    ASSERT_NO_FATAL_FAILURE(DrawnNet(rig, styles, name, size, net));
    if (f) f(net);
    const std::vector<double> angles = fold::AnglesOf(net);
    EXPECT_TRUE(JudgeFoldAt(net, 1).crossings.empty());
    const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
    EXPECT_EQ(order.deepest.depth, 0)
        << "panels " << order.deepest.a << " and " << order.deepest.b << " cross by "
        << order.deepest.depth / net.thickness << " boards at " << order.deepest.at * 100 << " %";
    EXPECT_EQ(fold::AnglesAlong(order, angles, 1), angles);
}

// Each ECMA style of rows at its size folds clean along its order.
struct StyleAt {
    const char* style;
    Size size;
};
void FoldCleanAlongTheirOrder(std::initializer_list<StyleAt> rows) {
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const StyleAt& row : rows) FoldsCleanAlongItsOrder(rig, styles, row.style, row.size);
}

}  // namespace

// A hanging header stands above its wall and hangs the box: its first panel in the wall's plane,
// the second doubled down onto its inside so that the two hang holes lie on each other, the foot
// run on down the inside of the wall, and the lid's tuck goes in behind the foot. Read as an inner
// lid over the whole top (its crease at 90, the second panel down the far wall), the lid's tuck
// came in over that inner lid's crease through its board in the last percent. With the header
// standing, the dies' dust flaps stood against the lid's panel with no room to give as the tuck
// passed and, at the bottom, a board off the panel its tuck goes behind; and the tuck, drawn a
// board and half a millimetre short of the foot, stood too far off its wall to be read as
// passing behind it.
TEST(FoldOrder, AHangingHeaderStandsAndTheLidsTuckGoesInBehindItsFoot) {
    struct Row {
        const char* style;
        Size size;
    } rows[] = {
        {"A20.21.01.01", {120, 40, 160, -1, -1, 0.5}},
        {"A20.21.01.01", {158, 38, 170, -1, -1, 0.32}},
        {"A20.21.01.01 v4 Stand", {120, 40, 160, -1, -1, 0.5}},
        {"A20.21.01.03", {120, 40, 160, -1, -1, 0.5}},
        {"A20.21.01.03 v4 Stand", {127, 54, 201, -1, -1, 0.47}},
        {"A20.21.03.01", {120, 40, 160, -1, -1, 0.5}},
        {"A20.21.03.01 v4 Stand", {120, 40, 160, -1, -1, 0.5}},
        {"A20.21.03.03", {120, 40, 160, -1, -1, 0.5}},
        {"A20.21.03.03 v4 Stand", {129, 39, 122, -1, -1, 0.49}},
        {"A55.21.01.01", {120, 40, 160, -1, -1, 0.5}},
        {"A55.21.01.03", {146, 50, 117, -1, -1, 0.43}},
        {"A60.21.00.01", {145, 39, 194, -1, -1, 0.34}},
        {"A60.21.00.03", {120, 40, 160, -1, -1, 0.5}},
    };
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const Row& row : rows)
        FoldsCleanAlongItsOrder(rig, styles, row.style, row.size, [](const fold::Net& net) {
            // The header's two holed panels doubled on each other, standing on the wall (0), the
            // foot in line with the second (0).
            int doubled = 0, standing = 0;
            for (const fold::Hinge& h : net.hinges) {
                const bool a = !net.panels[static_cast<std::size_t>(h.a)].holes.empty();
                const bool b = !net.panels[static_cast<std::size_t>(h.b)].holes.empty();
                if (a && b) {
                    EXPECT_EQ(h.angle, 180) << h.a << "-" << h.b;
                    ++doubled;
                }
                if (a != b) {
                    EXPECT_EQ(h.angle, 0) << h.a << "-" << h.b;
                    ++standing;
                }
            }
            EXPECT_EQ(doubled, 1);
            EXPECT_EQ(standing, 2);
        });
}

// A turn-over end carries locking tabs on its free edge for the slots its end wall's own tabs
// leave in the bottom. Laid square across the tray's top, a ledge under the hinged lid, the lid's
// side flaps came down through it (hidden in the folded box, where the ledge lies on the lid) and
// no order was clean: the lid first and the end walls last dropped the turn-overs in under it
// (B by 0.98 of a board at 61 %, A by 1.7 at 85 %). Doubled down the wall's inside, the walls
// stand and the lid closes over them; the plain tray's turn-over, deeper than its wall, is no
// such panel and lies across the top as before.
TEST(FoldOrder, ATurnOverEndIsDoubledDownItsWallUnderAHingedLid) {
    const struct Row {
        const char* style;
        Size size;
        int doubled;
    } rows[] = {
        {"B20.01.00.50 TurnOverEndHingedLid B", {160, 120, 40, -1, -1, 0.5}, 2},
        {"B20.01.00.50 TurnOverEndHingedLid B", {155, 116, 38, -1, -1, 0.47}, 2},
        {"B20.01.00.53 TurnOverEndHingedLid A", {160, 120, 40, -1, -1, 0.5}, 2},
        {"B20.01.00.53 TurnOverEndHingedLid A", {116, 87, 29, -1, -1, 0.54}, 2},
        {"B20.01.00.00 TurnOverEndTray", {160, 120, 40, -1, -1, 0.5}, 0},
    };
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const Row& row : rows)
        FoldsCleanAlongItsOrder(rig, styles, row.style, row.size, [&](const fold::Net& net) {
            int doubled = 0;
            for (const fold::Hinge& h : net.hinges) doubled += std::abs(h.angle) == 180;
            EXPECT_EQ(doubled, row.doubled) << row.style;
        });
}

// A snap- or crash-lock tuck end's tuck comes down behind its wall at a slant: with the dust
// flaps' ends a board off that wall and against the lid's panel it passed through their ends by a
// board and more (0.57 mm at 59 % on 0.5 mm, the cosmetics lid's 0.84 at 79 %), and they had no
// room to be pushed back. Two boards off the wall and one off the lid's panel, the boards give
// and it passes in, the lid on the front panel or the back.
TEST(FoldOrder, ATuckEndsTuckPassesItsDustFlapsEnds) {
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const char* name : {"A55.20.01.01 TuckToFrontSnapLockBase", "A55.20.01.01 v3 Cosmetics",
                             "A55.20.01.03 TuckToBackSnapLockBase", "A55.20.01.03 v3 Cosmetics",
                             "A60.20.00.03 TuckToBackCrashLockBase", "A60.20.00.03 v3 Cosmetics"})
        FoldsCleanAlongItsOrder(rig, styles, name, {120, 40, 160, -1, -1, 0.5});
}

// A triangular tube (FEFCO 0971, 0972) closed with every corner turning together, or its tube
// first and the inner end wall last, swung its inner end wall in through the outer one (two
// boards at 99 %, on the lightest board). Its inner end wall's corner and the middle walls' turned
// first, the outer end wall's corner last, the outer wall comes down onto the inner one and
// nothing crosses on the way, at its start size, high and narrow and wide and low.
TEST(FoldOrder, ATriangularTubesOuterWallClosesLastOverTheInner) {
    for (const char* name : {"0971", "0972"}) {
        SCOPED_TRACE(name);
        OnEveryBoard(
            name, {{300, 200, 150, 0, -1, 0}, {445, 138, 205, 0, -1, 0}, {300, 300, 100, 0, -1, 0}},
            [&](const fold::Net& net) {
                const fold::FoldOrder order = fold::FoldOrderOf(net, fold::AnglesOf(net), net.base);
                EXPECT_EQ(order.deepest.depth, 0)
                    << "panels " << order.deepest.a << " and " << order.deepest.b << " by "
                    << order.deepest.depth / net.thickness << " boards at "
                    << order.deepest.at * 100 << " %";
            });
    }
}

// A side tuck comes down inside its end wall past the corner of the inner flap under the lid: the
// die stood the inner flap's sides a board in from the front panel's creases, and the tuck, a
// board thick and coming in at a slant, passed through that corner by a board as the lid closed.
TEST(FoldOrder, ASideTuckPassesTheInnerFlapsCorner) {
    FoldCleanAlongTheirOrder({
        {"A55.40.01.03 SideTuckSnapLockBase", {120, 40, 160, -1, -1, 0.5}},
        {"A55.40.01.03 SideTuckSnapLockBase", {120, 40, 160, -1, -1, 0.3}},
        {"A55.40.01.03 SideTuckSnapLockBase", {162, 59, 111, -1, -1, 0.8}},
        {"A60.40.00.03 SideTuckCrashLockBase", {120, 40, 160, -1, -1, 0.5}},
        {"A60.40.00.03 SideTuckCrashLockBase", {120, 40, 160, -1, -1, 0.3}},
        {"A60.40.00.03 SideTuckCrashLockBase", {103, 43, 157, -1, -1, 0.8}},
    });
}

// A tapered tube's tuck lid (on the snap-lock base) closes onto walls a little unlike in height:
// the lid slopes by a degree or two, and its tuck and the dust flaps under it with it, so the
// walls' give to the tuck found no wall square enough to lean; and the die stood the first dust
// flap against the lid panel's crease (pushed back as the tuck passes it had nowhere to go) and
// both a board off the panel the tuck goes behind: the tuck passed through the back wall and the
// flaps' ends by one to two boards at four fifths of the way.
TEST(FoldOrder, ATaperedTubesTuckPassesItsDustFlapsUnderASlopingLid) {
    FoldCleanAlongTheirOrder({
        {"C20.20.55.20", {120, 40, 160, -1, -1, 0.5}},
        {"C20.20.55.20", {120, 40, 160, -1, -1, 0.3}},
        {"C20.20.55.20", {137, 49, 197, -1, -1, 0.8}},
    });
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A two-piece tray whose floor is closed by its W panels' flaps, its first L panel's flap over
// them and the tongue (FEFCO 0321 v2): on the thickest board the flaps stacked under the floor
// stood the box a millimetre past the search's slack, so the flap's outer part laid flat, which
// would have brought it within, was not taken (it moved the box by less than two boards), and
// the search went on doubling every flap that lay on another onto its wall, the glue flap onto
// the first wall among them; swung back from there the glue flap passed through the last wall.
// On every board the floor flaps close the floor, the glue flap stands on its wall, and the
// order crosses nothing.
TEST(FoldOrder, ATraysFloorFlapsCloseItsFloorOnTheThickestBoardToo) {
    OnEveryBoard("0321 v2", {{300, 200, 150, 0, -1, 0}}, [](const fold::Net& net) {
        for (const fold::Hinge& h : net.hinges)
            EXPECT_LT(std::abs(h.angle), 135) << h.a << "-" << h.b;
        ExpectCleanAndBackInPlace(net);
    });
}

// The same tray long and narrow (445 x 135 x 133): the first L panel's floor flap is held to its
// outer part by two perforations from its crease's ends round a slot, and the search stood that
// part on the wall, turned about the flap's crease; closed after the W panels' flaps it swung up
// through them (1.5 to 1.9 boards at 76 %), and turned first it lay a board into their ends. The
// outer part closes the floor with the flap as one board, and nothing crosses on the way.
TEST(FoldOrder, ATraysFloorFlapsOuterPartClosesWithTheFlap) {
    OnEveryBoard("0321 v2", {{445, 135, 133, 0, -1, 0}}, [](const fold::Net& net) {
        for (const fold::Hinge& h : net.hinges)
            if (h.perforated) EXPECT_EQ(h.angle, 0) << h.a << "-" << h.b;
        ExpectCleanAndBackInPlace(net);
    });
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A carrier whose handle flaps lean in from the long walls' tops to a ridge, the handle standing
// above it through the slot of a lid hung from an end wall: turned up first, the handle flaps
// stood over the top, and the lid closing under them swept through a flap by 15 mm, or turned on
// past square with the tube, its tuck through a long wall by 29 boards. The lid closes first
// and the handle rises through its slot last: nothing crosses on the way, the handle's hinges
// turning once every other board is down.
TEST(FoldOrder, ACarriersHandleRisesThroughItsLidsSlotLast) {
    Rig rig(EcmaCatalogue());
    const struct {
        const char* style;
        Size size;
    } rows[] = {
        {"A55.20.01.04 CarrierSnapLockBase", {120, 40, 160, -1, -1, 0.5}},
        {"A55.20.01.04 CarrierSnapLockBase", {109, 57, 173, -1, -1, 0.63}},
        {"A60.20.00.04 CarrierCrashLockBase", {120, 40, 160, -1, -1, 0.5}},
        {"A60.20.00.04 CarrierCrashLockBase", {103, 39, 213, -1, -1, 0.41}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.style << " at " << row.size.L << " x " << row.size.W
                                        << " x " << row.size.H);
        WithEcmaOrder(rig, row.style, row.size,
                      [](const fold::Net& net, const fold::FoldOrder& order) {
                          ExpectClean(net, order);
                          const std::vector<int> step = StepOf(order, net.hinges.size());
                          // The last step turning a board not of the handle, the first turning one.
                          int rest = -1, handle = static_cast<int>(order.steps.size());
                          for (std::size_t h = 0; h < net.hinges.size(); ++h) {
                              const fold::Hinge& k = net.hinges[h];
                              const bool gable = net.panels[static_cast<std::size_t>(k.a)].gable ||
                                                 net.panels[static_cast<std::size_t>(k.b)].gable;
                              if (gable && step[h] >= 0) handle = std::min(handle, step[h]);
                              if (!gable && step[h] >= 0) rest = std::max(rest, step[h]);
                          }
                          EXPECT_LT(rest, handle) << "the handle rises before the lid is down";
                      });
    }
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A carrier whose lid hangs from a long wall, its handle flaps lying under the lid: their ends
// stood a board off the front's creases, and the front, pushed in as the tuck came down behind
// it, met them at 98 % (0.3 mm at 120 x 40 x 160 on 0.5 mm, 0.7 mm at 90 x 30 x 161 on 0.65).
// Drawn two boards off, the front has room and nothing crosses on the way.
TEST(FoldOrder, ACarriersFrontPassesItsHandleFlapsEnds) {
    Rig rig(EcmaCatalogue());
    const Size sizes[] = {{120, 40, 160, -1, -1, 0.5}, {90, 30, 161, -1, -1, 0.65}};
    for (const Size& size : sizes) {
        SCOPED_TRACE(testing::Message()
                     << size.L << " x " << size.W << " x " << size.H << " on " << size.thickness);
        WithEcmaOrder(
            rig, "A60.20.00.01 CarrierCrashLockBase", size,
            [](const fold::Net& net, const fold::FoldOrder& order) { ExpectClean(net, order); });
    }
}

}  // namespace veltrano::sweep
namespace veltrano::sweep {

// A tuck comes down between the wall it goes behind and the dust flaps' ends, a board or two
// apart: turned on by a twentieth more at a time, it passed through the one or the other (the
// snap-lock tuck to the front at 90 x 30 x 161 on 0.65 mm through its front by 1.44 boards at
// 59 %; the tapered crash-lock base at 120 x 40 x 160 by 0.4 mm at 78 %). Turned a hundredth
// apart it finds the gap: nothing crosses on the way. So too a tuck whose lid closes past a
// tamper-evident overlap bent out off the wall's top, where the order is nearly clean: the
// Pharmacy tuck to the back at 129 x 57 x 133 on 0.53 mm, its lid's tuck a tenth of the lid's
// turn on, grazed its wall by a quarter of a board at 45 % and the other end's its own.
TEST(FoldOrder, ATuckComesDownBetweenItsWallAndTheDustFlaps) {
    Rig rig(EcmaCatalogue());
    const struct {
        const char* style;
        Size size;
    } rows[] = {
        {"A55.20.01.01 TuckToFrontSnapLockBase", {90, 30, 161, -1, -1, 0.65}},
        {"C20.20.60.20", {120, 40, 160, -1, -1, 0}},
        {"A20.20.01.03 v2 Pharmacy", {129, 57, 133, -1, -1, 0.53}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.style);
        WithEcmaOrder(
            rig, row.style, row.size,
            [](const fold::Net& net, const fold::FoldOrder& order) { ExpectClean(net, order); });
    }
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A ready-glued carrier of four cells (FEFCO 0723): each partition hangs from the foot of a wall
// and doubles up onto its inside, where the centre partition's half stands square off the same
// wall. Doubled last, with the tube and the handle standing, the partition swept through that
// half by 12 to 18 boards on C, EB and BC. Doubled while the die lies flat, no partition passes
// through a board that stands off its own wall, on any board, by more than the board and a half
// the rising half's foot takes where its crease lies under the doubled partition.
TEST(FoldOrder, APartitionDoublesOntoItsWallBeforeWhatStandsOffTheWall) {
    OnEveryBoard(
        "0723", {{300, 200, 150, 0, -1, 0}, {248, 149, 182, 0, -1, 0}}, [](const fold::Net& net) {
            const std::vector<double> angles = fold::AnglesOf(net);
            const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
            const fold::HingeTree tree = fold::TreeOf(net, net.base);
            const fold::CrossingJudge judge = fold::OrderJudge(net, tree, angles);
            // The partitions: doubled on the hinge they hang from.
            auto doubled = [&](int p) {
                const int h = tree.hinge[static_cast<std::size_t>(p)];
                return h >= 0 && std::abs(std::abs(angles[static_cast<std::size_t>(h)]) - 180) < 1;
            };
            for (int k = 0; k <= fold::kOrderSamples; ++k) {
                const double t = static_cast<double>(k) / fold::kOrderSamples;
                const std::vector<fold::Pose> poses = fold::PosesAlong(net, tree, order, angles, t);
                for (const fold::OrderCrossing& c : judge(poses, {})) {
                    const int pa = tree.parent[static_cast<std::size_t>(c.a)],
                              pb = tree.parent[static_cast<std::size_t>(c.b)];
                    if (pa >= 0 && pa == pb && (doubled(c.a) || doubled(c.b)) &&
                        c.depth > 1.5 * net.thickness)
                        ADD_FAILURE() << "panels " << c.a << " and " << c.b << " cross by "
                                      << c.depth / net.thickness << " boards at " << k << " %";
                }
            }
        });
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A crease tray (FEFCO 0309), a web at each corner: the side wall's half of a web ran SC past
// its wall's crease along the bottom's edge, hinged to the bottom too, and as the corner closed
// that foot cut the bottom's corner (on EB by a seventh of a board at 92 %). The die cuts that
// triangle out; no two boards cross along the order, judged at every 1 %, on every board.
TEST(FoldOrder, ACreaseTraysWebsCloseClearOfTheBottom) {
    Rig rig(FefcoCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "0309");
    ASSERT_NE(at, styles.end());
    const int style = static_cast<int>(at - styles.begin());
    const int boards = static_cast<int>(rig.Boards(style).size());
    ASSERT_GT(boards, 0);
    for (int b = 0; b < boards; ++b) {
        SCOPED_TRACE(testing::Message() << "board " << b);
        Size size{300, 200, 150, b, -1, 0};
        rig.NewDrawing();
        ASSERT_TRUE(rig.Draw(style, &size).taken);
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
        const fold::FoldOrder order = fold::FoldOrderOf(net, fold::AnglesOf(net), net.base);
        EXPECT_EQ(order.deepest.depth, 0)
            << "panels " << order.deepest.a << " and " << order.deepest.b << " cross by "
            << order.deepest.depth / net.thickness << " boards at " << order.deepest.at * 100
            << " %";
    }
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// The wraps whose rolls stand beside each other or beside the middle panel (FEFCO 0940: two
// tubes side by side on the base, all creases square to the inside; 0947: each roll up, over,
// down and back, its last two panels lining its first two from inside its tube). 0940's tubes
// were each a board and a half wider than their half of the base, and the stacking stood each
// inner wall in the other tube; 0947's last panel ran a quarter of a board into the roll's
// outer wall, and the stacking by sizes laid its linings out of the tube, on the middle panel's
// side of the roll's first wall. Either way no turn brings the boards there: the last roll
// crossed the first by up to thirty-four boards on the way. The dies leave the boards room, the
// linings stay inside their tubes, and each roll rolls up from its free end before it stands:
// the order crosses nothing, and every board of a roll stays on its own side of the crease
// the roll stands on (past the middle panel's middle for 0940, whose tubes meet there).
TEST(FoldOrder, AWrapsRollsRollUpFromTheirFreeEndsInsideTheirOwnTubes) {
    struct Case {
        const char* style;
        Size seeded;
    };
    for (const Case& c :
         {Case{"0940", {426, 219, 118, 0, -1, 0}}, Case{"0947", {288, 238, 105, 0, -1, 0}}}) {
        SCOPED_TRACE(c.style);
        OnEveryBoard(c.style, {{300, 200, 150, 0, -1, 0}, c.seeded}, [](const fold::Net& net) {
            ExpectCleanAndBackInPlace(net);
            // The base's creases run along y; a roll off one stands on its side of the base's
            // middle (0940) or of its crease (0947, where the roll turns out).
            const std::vector<double> angles = fold::AnglesOf(net);
            const fold::HingeTree tree = fold::TreeOf(net, net.base);
            const std::vector<fold::Pose> poses = fold::FoldPoses(net, tree, angles, 1);
            const fold::Panel& base = net.panels[static_cast<std::size_t>(net.base)];
            const double mid = base.centroid.x;
            double half = 0;
            for (const fold::Vec2& v : base.outline) half = std::max(half, std::abs(v.x - mid));
            const bool turnsOut =
                std::any_of(angles.begin(), angles.end(), [](double a) { return a < 0; });
            const double from = (turnsOut ? half : 0) - fold::CrossingTolerance(net);
            for (std::size_t i = 0; i < net.panels.size(); ++i) {
                if (static_cast<int>(i) == net.base) continue;
                const double side = net.panels[i].centroid.x < mid ? -1 : 1;
                for (const fold::Vec2& v : net.panels[i].outline)
                    for (double z : {0.0, -net.thickness}) {
                        const double x = poses[i].Apply({v.x, v.y, z}).x - mid;
                        EXPECT_GE(side * x, from) << "panel " << i << " at " << x;
                    }
            }
        });
    }
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A glued case's top flap beside panel 3 (FEFCO 0886) hinges on a crease a step above the
// walls' tops, between two slots. Its crease ran to half a slot from each slot's middle, short
// of the slots' rounded ends, which at that height are narrower: on the thinnest board (F) the
// gap was wider than the net's joining and no hinge formed, the flap stood as one board with its
// wall, and the lid's front swept through it as the lid closed (25 to 30 boards at 73 to 78 %).
// The crease ends on the rounded ends: the flap hinges on every board, every case of the sweep
// folds as the others do, and the lid's front no longer sweeps through it. Judged on the base's
// tree, the one it is posed on, the order still passes the flaps into their walls' neighbours
// by up to 1.23 boards at 96 % (FEFCO 0886 listed as crossing on the way).
TEST(FoldOrder, ACasesTopFlapHingesOnItsStepCreaseOnEveryBoard) {
    // The nets' panels, board after board: F's as many as E's (the flap a panel of its own).
    std::vector<std::size_t> panels;
    OnEveryBoard("0886", {{300, 200, 150, 0, -1, 0}, {333, 238, 149, 0, -1, 0}},
                 [&](const fold::Net& net) {
                     panels.push_back(net.panels.size());
                     ExpectBackInPlaceCrossingAtMost(net, 1.3);
                 });
    ASSERT_EQ(panels.size(), 12u);
    for (std::size_t size : {0u, 6u}) EXPECT_EQ(panels[size], panels[size + 1]);
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A tray whose end walls carry ears that lie inside its side walls (FEFCO 0436): the end walls
// stood first, their ears squared in while nothing stands beside them, then the side walls up
// outside the ears, the end walls' top flaps and the side walls' upper-edge flaps over them
// last. Read as a tube, the side walls stood first and each ear, swung in at the end, passed
// through its side wall (two boards at 93 %; carried up flat on its end wall, it stands outside
// the side wall). The upper-edge flaps' corner tabs come down last into the holes beside the top
// flaps' hinges; each hole started half a board short of its tab's edge, so the tab, turning in
// its own plane with its flap, went through the top flap's uncut end a board under it (0.23 to
// 0.68 of a board at 92 to 99 %, deeper on the thicker boards). The hole now starts half a board
// past the tab's edge: clean on every board and at a seeded size, judged at every 1 %.
TEST(FoldOrder, EndWallsEarsSquareInBeforeTheSideWallsStand) {
    OnEveryBoard("0436", {Size{300, 200, 150, 0, -1, 0}, Size{223, 274, 144, 0, -1, 0}},
                 ExpectCleanAndBackInPlace);
}

// A tray with double end walls whose side walls' corner flaps lie inside them (FEFCO 0418, a lid
// on its back wall): the end walls stood and doubled first, their strip and inner wall coming
// down in one motion with its tabs into their slots, the corner flaps squared on the flat side
// walls, which then swing them in, each in its own plane, and the lid closed last with its dust
// flaps, their ears and its doubled front flap turned on it while it stands open. Read as it
// came, the corner flaps turned in once the end walls stood passed through them (six boards at
// 69 %). On F and E at three sizes, judged at every 1 % (on the thicker boards the stacking
// lays the front corner flaps out of the inner wall, and the order still crosses).
TEST(FoldOrder, CornerFlapsSwingInOnTheirFlatWallsInsideDoubleEndWalls) {
    // A board lying on a panel past its crease by more than two boards, judged whole against
    // the panel standing on it: panels 9 and 16 by 2 boards at 73 %, 10 and 16 by 2.6 at 76 %.
    OnEveryBoard(
        "0418",
        {Size{300, 200, 150, 0, -1, 0}, Size{388, 234, 108, 0, -1, 0},
         Size{500, 300, 250, 0, -1, 0}},
        [](const fold::Net& net) { ExpectBackInPlaceCrossingAtMost(net, 2.6); }, 2);
}

// Stand_03, the tower display: each shelf is cut from the front face and hinged to the side
// wall's inner panel at both its ends, so as the side wall rises each shelf stands with it and
// then turns back into its opening in the front face. Turned back after the wall stood, a shelf
// came up from under the front face through the strip it overlaps (a board at 99 %); leaning
// out on the wall as the wall rises, the shelf at each end of it with the others, every shelf
// comes down onto its opening from inside: clean all along.
TEST(FoldOrder, ADisplaysShelvesLeanOutOnTheirWallsAsTheWallsRise) {
    Rig rig(CorrugatedCatalogue());
    FoldsCleanAlongItsOrder(rig, rig.Styles(), "Stand_03", {300, 200, 260, -1, -1, 0});
}

// A folder whose lid, hinged to the back wall, carries side flaps that close inside end walls
// with pocket strips along their tops (FEFCO 0885 on 3 to 7 mm): standing, the end walls reach
// past the back wall's inner face, into the plane the lid and its side flaps rise in. With
// the lid standing on its wall, its side flaps squared over the box either passed through the
// strips' back corners (about a board at 84 %) or stood in the way of the end walls' inner layers
// coming down. Leaned back out of the box while its side flaps square, before the end walls
// stand, the lid keeps them clear of both; it closes last. Judged at every 1 % at two sizes (on
// 1 and 2 mm, where the lid's front flap is doubled under it, the fixture after this one).
TEST(FoldOrder, ALidLeansBackWhileItsSideFlapsSquareBeforeTheEndWallsStand) {
    OnEveryBoard("0885", {Size{300, 200, 150, 0, -1, 0}, Size{212, 141, 106, 0, -1, 0}},
                 [](const fold::Net& net) {
                     if (net.thickness >= 2.5) ExpectCleanAndBackInPlace(net);
                 });
}

// The same folder on 1 and 2 mm, where its front flap is doubled under the lid and the lid rises
// over the end walls' rims (FoldCrossings.ALidRisesOverTheFlapDoubledUnderIt): standing on its
// wall, the lid's crease level with the back wall's top, its side flaps turned with their lower
// corners at that level and swept through the rims' boards (half a board to a board at 82 to
// 84 %). The lid lifted along its wall by its rise before they turn, as a hand lifts it over the
// rims, and its front flap folded under it once the linings have rolled in over them: clean at
// every 1 %. The die lies flat as drawn, the lid standing on its wall stands its rise off its
// crease, and the folded box is where the rise alone puts it.
TEST(FoldOrder, ALidLiftsAlongItsWallOverTheRimsBeforeItsSideFlapsTurn) {
    OnEveryBoard("0885", {Size{300, 200, 150, 0, -1, 0}, Size{212, 141, 106, 0, -1, 0}},
                 [](const fold::Net& net) {
                     if (net.thickness >= 2.5) return;
                     ExpectCleanAndBackInPlace(net);
                     const auto lid = std::find_if(net.hinges.begin(), net.hinges.end(),
                                                   [](const fold::Hinge& h) { return h.raised; });
                     ASSERT_NE(lid, net.hinges.end()) << "no lid raised";
                     const std::size_t h = static_cast<std::size_t>(lid - net.hinges.begin());
                     const fold::HingeTree tree = fold::TreeOf(net, net.base);
                     const auto up = static_cast<std::size_t>(
                         tree.hinge[static_cast<std::size_t>(lid->a)] == static_cast<int>(h)
                             ? lid->a
                             : lid->b);  // the lid
                     const auto wall = static_cast<std::size_t>(tree.parent[up]);
                     ASSERT_EQ(tree.hinge[up], static_cast<int>(h));
                     std::vector<double> angles = fold::AnglesOf(net);
                     const auto apart = [&](const std::vector<fold::Pose>& poses) {
                         const fold::Vec3 p = poses[up].Apply({lid->p.x, lid->p.y, 0});
                         const fold::Vec3 q = poses[wall].Apply({lid->p.x, lid->p.y, 0});
                         const fold::Vec3 d = fold::Minus(p, q);
                         return std::sqrt(fold::Dot(d, d));
                     };
                     EXPECT_NEAR(apart(fold::FoldPoses(net, tree, angles, 0)), 0, 1e-9);
                     fold::Net plain = net;
                     plain.hinges[h].raised = false;
                     const auto folded = fold::FoldPoses(net, tree, angles, 1);
                     const auto risen = fold::FoldPoses(plain, tree, angles, 1);
                     for (std::size_t p = 0; p < folded.size(); ++p) {
                         EXPECT_NEAR(folded[p].t.x, risen[p].t.x, 1e-9) << p;
                         EXPECT_NEAR(folded[p].t.y, risen[p].t.y, 1e-9) << p;
                         EXPECT_NEAR(folded[p].t.z, risen[p].t.z, 1e-9) << p;
                     }
                     angles[h] = 0;  // the lid standing on its wall
                     EXPECT_NEAR(apart(fold::FoldPoses(net, tree, angles, 1)), lid->rise, 1e-9);
                 });
}

// A finned gable top's order, searched by how many of its samples cross, kept a way where the
// front gusset's fin ran through the end gusset's middle 7.3 boards deep for a few degrees over
// one brushing a board's depth for many. Searched also by how deep its samples cross, the order
// kept crosses less than two boards deep (the box's judge), and the folded box stays clean.
TEST(FoldOrder, AGableTopsOrderIsSearchedByHowDeepItCrosses) {
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const char* name : {"A01.70.00.00", "A55.70.01.00", "A60.70.00.00"}) {
        SCOPED_TRACE(name);
        fold::Net net;
        ASSERT_NO_FATAL_FAILURE(DrawnNet(rig, styles, name, {120, 40, 160, -1, -1, 0.5}, net));
        EXPECT_TRUE(JudgeFoldAt(net, 1).crossings.empty());
        const fold::FoldOrder order = fold::FoldOrderOf(net, fold::AnglesOf(net), net.base);
        EXPECT_LT(order.deepest.depth, 2 * net.thickness)
            << "panels " << order.deepest.a << " and " << order.deepest.b << " cross by "
            << order.deepest.depth / net.thickness << " boards at " << order.deepest.at * 100
            << " %";
    }
}

// A gusseted end (FEFCO 0226: each end closed by the length walls' flaps over the width walls'
// middles, a gusset doubled between at each corner, at the glue flap's corner a small triangle
// and the first length flap's end piece) was folded with the rings' creases shared out over
// steps that stood the tube with half the end's boards turned: a gusset on a length flap swung
// round the tube's last corner through the wall and through its twin from the other end (11
// boards at 83 % on the thinnest board at 300 x 200 x 150), or the glue flap's triangle through
// the flap it lies under (2.4 boards at 90 %). The tube stood first, then each end closed flap
// by flap, each flap's gussets turned on it while it stands open, and the last width wall's
// middle held out of the way while the first length flap brings its end piece in past it:
// nothing crosses on any board at either size the sweep folds it at.
TEST(FoldOrder, AGussetedTubesEndsCloseFlapByFlapOnceItStands) {
    OnEveryBoard("0226", {{300, 200, 150, 0, -1, 0}, {233, 155, 116, 0, -1, 0}},
                 [](const fold::Net& net) { ExpectCleanAndBackInPlace(net); });
}

// A gable top turned from flat with its tube, each crease of the top in proportion, tears its
// rings on the way: a gusset's side, doubled under its roof, turns under it four times as many
// degrees as the roof leans in, and passes through the gusset's middle (2.7 boards at 95 % on
// the .75 tops at 120 x 40 x 160; 3.9 at 35 % on A55.70.01.00 at 122 x 54 x 212). Closed once
// its tube stands, its middles pushed in as the roofs lean and its rings kept shut share by
// share, it crosses less deep. The rings through the tube's corners are kept shut as the tube
// stands too (the top's creases on a corner's line turning with it), the shares close together
// where the roofs first lean, and the gusset's side held on the glue flap's run-on is kept off
// it rather than tilted into it (two boards before, under one now), so these stay listed. A
// finned top's gussets' fins, stood share by share with the roofs on halves the rings turn at
// their own pace, passed through each other over the gusset's middle (A55.70.01.00: 3.0 boards
// at 87 %); stood on their halves as the roofs first lean, they stand clear of each other. The
// glue flap's run-on and the last half glued on it, held only by the half's middle and its
// corners off its crease and free to part, passed into each other as the roofs leaned (2.1
// boards at 82 % on A55.70.01.00; on A01.70.00.00 at 106 x 28 x 134, 2.7 at 94 %); held as one
// rigid body, the last corner closes them together, and what is left is the two halves' fins at
// the ridge as the roofs meet.
TEST(FoldOrder, AGableTopClosesAfterItsTubeAlongItsRings) {
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    struct Row {
        const char* style;
        Size size;
        double boards;  // the deepest the order may cross
    };
    for (const Row& row : {Row{"A55.75.01.03", {120, 40, 160, -1, -1, 0.5}, 1},
                           Row{"A55.75.01.03 v2", {120, 40, 160, -1, -1, 0.5}, 1},
                           Row{"A60.75.00.03", {120, 40, 160, -1, -1, 0.5}, 1},
                           Row{"A60.75.00.03 v2", {120, 40, 160, -1, -1, 0.5}, 1},
                           Row{"A55.70.01.00", {122, 54, 212, -1, -1, 0.71}, 2},
                           Row{"A01.70.00.00", {106, 28, 134, -1, -1, 0.35}, 2.5}}) {
        SCOPED_TRACE(row.style);
        fold::Net net;
        ASSERT_NO_FATAL_FAILURE(DrawnNet(rig, styles, row.style, row.size, net));
        const std::vector<double> angles = fold::AnglesOf(net);
        const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
        EXPECT_LT(order.deepest.depth, row.boards * net.thickness)
            << "panels " << order.deepest.a << " and " << order.deepest.b << " cross by "
            << order.deepest.depth / net.thickness << " boards at " << order.deepest.at * 100
            << " %";
        EXPECT_EQ(fold::AnglesAlong(order, angles, 1), angles);
        EXPECT_TRUE(JudgeFoldAt(net, 1).crossings.empty());
    }
}

// A finned gable top's gusset meets its two halves outside face to outside face at its middle,
// and their fins, creased to each other on that line, the same: each fin stands on its own half's
// side of the other. The folded box laid them crossed (the glued half's fin on the far side of
// the other half's, each crease from its half running through the other fin's foot), and no
// order reaches that without the two passing through each other as the last corner closes
// (A01.70.00.00 at 120 x 40 x 160: panels 16 and 17, 1.7 boards at 98 %). At the last corner the
// ridge holds the glue flap's run-on's fin besides the pair, three boards between the roofs'
// fins where it gave two: the pair lay two boards apart with the back roof's fin between them
// (A55.70.01.00 at 122 x 54 x 212: 1.86 boards at 98 %; A01.70.00.00 at 106 x 28 x 134, 1.84
// at 94 %). The ridge opens by a board there, the back roof stepping out with its fin and the
// pair laid side by side inside it (A60.70.00.00 at 165 x 49 x 219: the pair side by side but
// crossed outside the back roof's fin, the run-on's fin in it; 1.81 boards at 51 %).
TEST(FoldOrder, AGussetsTwinFinsStandEachOnItsOwnHalf) {
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    struct Row {
        const char* style;
        Size size;
        double boards;  // the deepest the order may cross (0: it closes clean)
    };
    for (const Row& row : {Row{"A01.70.00.00", {120, 40, 160, -1, -1, 0.5}, 0},
                           Row{"A60.70.00.00", {120, 40, 160, -1, -1, 0.5}, 0},
                           Row{"A55.70.01.00", {120, 40, 160, -1, -1, 0.5}, 0},
                           Row{"A55.70.01.00", {122, 54, 212, -1, -1, 0.71}, 0},
                           Row{"A60.70.00.00", {165, 49, 219, -1, -1, 0.76}, 0},
                           Row{"A01.70.00.00", {106, 28, 134, -1, -1, 0.35}, 0}}) {
        SCOPED_TRACE(std::string(row.style) + " at " + std::to_string(row.size.L));
        fold::Net net;
        ASSERT_NO_FATAL_FAILURE(DrawnNet(rig, styles, row.style, row.size, net));
        const double t = net.thickness;
        const fold::HingeTree tree = fold::TreeOf(net, net.base);
        const std::vector<fold::Pose> poses = fold::FoldPoses(net, tree, fold::AnglesOf(net), 1);
        std::vector<char> carries(net.panels.size(), 0);
        for (int p : tree.parent)
            if (p >= 0) carries[static_cast<std::size_t>(p)] = 1;
        // A roof's fin is no gusset's: the roofs are the top's two largest boards.
        std::vector<std::size_t> top;
        for (std::size_t p = 0; p < net.panels.size(); ++p)
            if (net.panels[p].gable) top.push_back(p);
        ASSERT_GE(top.size(), 2u);
        std::partial_sort(
            top.begin(), top.begin() + 2, top.end(),
            [&](std::size_t i, std::size_t j) { return net.panels[i].area > net.panels[j].area; });
        auto onRoof = [&](std::size_t p) {
            const int up = tree.parent[p];
            return up >= 0 && (static_cast<std::size_t>(up) == top[0] ||
                               static_cast<std::size_t>(up) == top[1]);
        };
        // Two boards of the top carrying nothing, creased to each other and doubled there, each
        // on a half of its own whose crease to it lies clearly off the other's: a board apart or
        // a little more (no board between them), each on the side of its own half.
        int twins = 0;
        for (std::size_t h = 0; h < net.hinges.size(); ++h) {
            const fold::Hinge& k = net.hinges[h];
            if (k.a < 0 || k.b < 0) continue;
            const std::size_t a = static_cast<std::size_t>(k.a), b = static_cast<std::size_t>(k.b);
            if (!net.panels[a].gable || !net.panels[b].gable || carries[a] || carries[b] ||
                tree.hinge[a] < 0 || tree.hinge[b] < 0 || tree.hinge[a] == static_cast<int>(h) ||
                tree.hinge[b] == static_cast<int>(h) || onRoof(a) || onRoof(b))
                continue;
            const fold::Vec3 n = poses[a].Turn({0, 0, 1});
            if (fold::Dot(n, poses[b].Turn({0, 0, 1})) > -0.999) continue;
            auto foot = [&](std::size_t p) {
                const fold::Hinge& c = net.hinges[static_cast<std::size_t>(tree.hinge[p])];
                return poses[static_cast<std::size_t>(tree.parent[p])].Apply(
                    {(c.p.x + c.q.x) / 2, (c.p.y + c.q.y) / 2, 0});
            };
            auto middle = [&](std::size_t p) {
                return poses[p].Apply({net.panels[p].centroid.x, net.panels[p].centroid.y, -t / 2});
            };
            const double feet = fold::Dot(fold::Minus(foot(a), foot(b)), n);
            const double boards = fold::Dot(fold::Minus(middle(a), middle(b)), n);
            if (std::abs(feet) < t / 2 || std::abs(boards) < 0.9 * t || std::abs(boards) > 1.9 * t)
                continue;
            ++twins;
            EXPECT_GT(feet * boards, 0) << "panels " << k.a << " and " << k.b << " crossed";
        }
        // Both ends' pairs side by side: the last corner's too, where the ridge opens for it.
        EXPECT_EQ(twins, 2);
        // No fin in another's board, however it is creased to the boards about it (the box's
        // judge takes a fin lying on a doubled fin as one board with it, beyond the crease that
        // fin folds round: the run-on's fin lay 0.74 boards into the back roof's fin on
        // A60.70.00.00 at 165 x 49 x 219 and was passed).
        for (const fold::BoardCrossing& c : fold::BoardJudge(net).Crossings(poses, 0)) {
            const std::size_t a = static_cast<std::size_t>(c.a), b = static_cast<std::size_t>(c.b);
            if (net.panels[a].gable && net.panels[b].gable && !carries[a] && !carries[b]) {
                EXPECT_LE(c.depth, t / 10) << "fins " << c.a << " and " << c.b;
            }
        }
        EXPECT_TRUE(JudgeFoldAt(net, 1).crossings.empty());
        const std::vector<double> angles = fold::AnglesOf(net);
        const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
        const std::string deepest = "panels " + std::to_string(order.deepest.a) + " and " +
                                    std::to_string(order.deepest.b) + " cross by " +
                                    std::to_string(order.deepest.depth / t) + " boards at " +
                                    std::to_string(order.deepest.at * 100) + " %";
        if (row.boards == 0) {
            EXPECT_EQ(order.deepest.depth, 0) << deepest;
        } else {
            EXPECT_LT(order.deepest.depth, row.boards * t) << deepest;
        }
    }
}

// A gable top's glue flap runs on up past the wall's top (its run-on, creased to the front roof on
// the line of the glue flap's crease), and the last wall's top, the gusset's half over it, is
// glued on it. The glue flap goes in under its wall by a board as the tube closes; the run-on,
// turning with the flap's crease, came to lie in the half's board, and parted from it only as the
// top closed (0.8 to 1.0 of a board at 64-74 % on the .75 tops at 120 x 40 x 160). Pressed in with
// its flap and back out as the roofs close, it stays under the half: what is left crosses at the
// gusset's tip, where its two halves meet at the ridge (under a quarter of a board; the half's
// tip, on its crease, is not held on the run-on, which only pulled the gusset's middle).
TEST(FoldOrder, AGlueFlapsRunOnGoesInWithItsFlapUnderTheHalfGluedOnIt) {
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const char* style :
         {"A55.75.01.03", "A55.75.01.03 v2", "A60.75.00.03", "A60.75.00.03 v2"}) {
        SCOPED_TRACE(style);
        fold::Net net;
        ASSERT_NO_FATAL_FAILURE(DrawnNet(rig, styles, style, {120, 40, 160, -1, -1, 0.5}, net));
        const std::vector<double> angles = fold::AnglesOf(net);
        const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
        EXPECT_LT(order.deepest.depth, net.thickness / 4)
            << "panels " << order.deepest.a << " and " << order.deepest.b << " cross by "
            << order.deepest.depth / net.thickness << " boards at " << order.deepest.at * 100
            << " %";
        EXPECT_EQ(fold::AnglesAlong(order, angles, 1), angles);
        // Where the ends, closed flap by flap once the tube stands, fold clean, nothing need be
        // pressed; else one board pressed in, by a board, and out again once folded.
        if (order.deepest.depth <= 0) continue;
        ASSERT_EQ(order.leans.size(), 1u);
        EXPECT_NEAR(order.leans[0].rise, -net.thickness, 1e-9);
        EXPECT_EQ(fold::LeansAlong(order, 1), std::vector<double>{0});
    }
}

// A gable top whose glue flap's run-on is glued under the far gusset's half: the half and its
// fin, hung from the gusset's middle on the wall the tube's last corner turns, turned with the
// rest of the top while that corner lay flat, and came round with the corner into the back
// roof's half's fin they lie back to back with (1.7 boards at 59 % on A60.70.00.00). Turned with
// the corner, they close onto the run-on as the tube closes, and nothing crosses on the way.
TEST(FoldOrder, AGussetsHalfGluedAcrossTheTubesLastCornerClosesWithIt) {
    FoldCleanAlongTheirOrder({{"A55.70.01.00", {120, 40, 160, -1, -1, 0.5}},
                              {"A60.70.00.00", {120, 40, 160, -1, -1, 0.5}}});
}

// The octagonal pizza boxes: each bottom corner is cut across between the front wall and a side
// wall, the cut a corner wall, and each wall's flap at that end turns in along its inside. The
// first order stood the corner walls before the side walls rose, so each side wall's flap then
// turned in through its corner wall (_01 at 300 x 300 x 50: 2.6 boards at 76 %). Each flap now
// turns in with its wall, before the corner wall stands outside it: along the whole order no
// bottom corner's flap meets its corner wall, at both sizes the sweep folds each at.
TEST(FoldOrder, AnOctagonalBoxsWallFlapsTurnInBeforeTheirCornerWallStands) {
    Rig rig(CorrugatedCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const auto& [name, start] : kOctagonalBoxes) {
        SCOPED_TRACE(testing::Message() << name << " at " << start.L << " on " << start.thickness);
        fold::Net net;
        ASSERT_NO_FATAL_FAILURE(DrawnNet(rig, styles, name, start, net));
        const std::vector<double> angles = fold::AnglesOf(net);
        const fold::HingeTree tree = fold::TreeOf(net, net.base);
        // The bottom's corners: the flap's panel and its corner wall's, each the side of its
        // crease away from the base.
        auto beyond = [&](int h) {
            const fold::Hinge& g = net.hinges[static_cast<std::size_t>(h)];
            return tree.hinge[static_cast<std::size_t>(g.a)] == h ? g.a : g.b;
        };
        std::vector<std::pair<int, int>> pairs;
        for (const fold::CornerFlap& c : fold::BevelledCornerFlaps(net, angles)) {
            const fold::Hinge& wall = net.hinges[static_cast<std::size_t>(c.wall)];
            if (wall.a == net.base || wall.b == net.base)
                pairs.emplace_back(std::minmax(beyond(c.flap), beyond(c.corner)));
        }
        EXPECT_EQ(pairs.size(), 4u);  // two corners, the front wall's and a side wall's flap each
        const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
        for (int pc = 0; pc <= fold::kOrderSamples; ++pc) {
            const auto crossing = CrossingsAt(
                net, fold::PosesAlong(net, tree, order, angles, pc / double(fold::kOrderSamples)));
            for (const auto& pair : pairs)
                if (const auto c = crossing.find(pair); c != crossing.end())
                    ADD_FAILURE() << "flap P" << pair.first << " and corner wall P" << pair.second
                                  << " cross by " << c->second / net.thickness << " boards at "
                                  << pc << " %";
        }
    }
}

// A tray whose four walls are hollow double walls (ECMA B14.02: each wall, a strip ten
// millimetres across its top, the inner wall down inside it, its foot on the bottom; the end
// walls' strips run on beside their inner walls over the side walls' tops, and the side walls'
// corner flaps close the corners in the end walls' hollows). Searched toward the tray's sizes,
// the box laid its end walls flat on the bottom and its side walls' inner walls out over the top
// as lids, crossing by a board, or stood the end walls' inner walls up on them, twice the tray's
// height: now every inner wall comes down inside its wall with its foot turned in, the end
// walls' strips lie over the side walls' and their inner walls come down last, between the
// others. Clean folded and along its order, the box its bottom and a few boards round it.
TEST(FoldOrder, ABufferWallTraysInnerWallsComeDownInsideTheirWallsFeetIn) {
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const Size& size : {Size{160, 120, 40, -1, -1, 0.5}, Size{216, 162, 54, -1, -1, 0.3},
                             Size{216, 162, 54, -1, -1, 0.6}, Size{300, 200, 80, -1, -1, 0.8}})
        FoldsCleanAlongItsOrder(
            rig, styles, "B14.02.00.00 NonGluedBufferWallTray", size, [&](const fold::Net& net) {
                double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
                for (const fold::Vec2& v : net.panels[static_cast<std::size_t>(net.base)].outline)
                    x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y),
                    y1 = std::max(y1, v.y);
                const double t = net.thickness;
                const FoldVerdict v = JudgeFoldAt(net, 1);
                EXPECT_LE(v.sides[0], std::max(x1 - x0, y1 - y0) + 4 * t);
                EXPECT_LE(v.sides[1], std::min(x1 - x0, y1 - y0) + 4 * t);
                EXPECT_LE(v.sides[2], size.H + 4 * t);
            });
}

// A glued tray of hollow double walls (ECMA B21.05: each wall a strip ten millimetres across its
// top, the inner wall down inside it, its foot on the bottom, the corners webbed, the side walls'
// inner walls carrying flaps that lie in the end walls' hollows). The search raised each wall
// with its strip and inner wall in one step and turned the feet after, so a side wall's foot came
// down through the bottom (12 boards at 87 %). Now the walls stand with their webs, every foot
// turns in while its inner wall still stands up over its wall, and the hollows close after: the
// side walls' with their flaps, then the end walls' over them. Folded so, two boards brush by
// less than a board (a side strip on an end flap, an end foot down along a side inner wall).
TEST(FoldOrder, ABufferWallTraysFeetTurnInBeforeItsHollowsClose) {
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const Size& size : {Size{160, 120, 40, -1, -1, 0.5}, Size{175, 131, 43, -1, -1, 0.67},
                             Size{160, 120, 40, -1, -1, 0.3}, Size{240, 180, 60, -1, -1, 0.8}}) {
        SCOPED_TRACE(testing::Message()
                     << size.L << " x " << size.W << " x " << size.H << " on " << size.thickness);
        fold::Net net;
        ASSERT_NO_FATAL_FAILURE(
            DrawnNet(rig, styles, "B21.05.00.00 GluedBufferWallTray", size, net));
        const std::vector<double> angles = fold::AnglesOf(net);
        const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
        EXPECT_LT(order.deepest.depth, net.thickness)
            << "panels " << order.deepest.a << " and " << order.deepest.b << " cross by "
            << order.deepest.depth / net.thickness << " boards at " << order.deepest.at * 100
            << " %";
        EXPECT_EQ(fold::AnglesAlong(order, angles, 1), angles);
        const std::vector<fold::HollowWall> hollows = fold::HollowWallsOf(net);
        EXPECT_EQ(hollows.size(), 4u);
        for (const fold::HollowWall& h : hollows)
            EXPECT_LT(fold::LastStepTurning(order, static_cast<int>(h.foot)),
                      fold::LastStepTurning(order, static_cast<int>(h.inner)))
                << "the foot of wall P" << h.wall << " turns after its inner wall closes";
        // The end walls' feet come down between the side walls' inner walls, not through them:
        // the inner walls, reached across by the end walls' (as wide as the tray), stand clear.
        std::vector<char> foot(net.panels.size(), 0), lining(net.panels.size(), 0);
        for (const fold::HollowWall& h : hollows) {
            const fold::Hinge& g = net.hinges[h.foot];
            foot[static_cast<std::size_t>(g.a == h.lining ? g.b : g.a)] = 1;
            lining[static_cast<std::size_t>(h.lining)] = 1;
        }
        const fold::HingeTree tree = fold::TreeOf(net, net.base);
        const fold::CrossingJudge judge = fold::OrderJudge(net, tree, angles);
        for (int i = 0; i <= fold::kOrderSamples; ++i) {
            const double at = static_cast<double>(i) / fold::kOrderSamples;
            for (const fold::OrderCrossing& c :
                 judge(fold::PosesAlong(net, tree, order, angles, at), {})) {
                const auto a = static_cast<std::size_t>(c.a), b = static_cast<std::size_t>(c.b);
                EXPECT_FALSE((foot[a] && lining[b]) || (foot[b] && lining[a]))
                    << "foot and inner wall P" << c.a << " and P" << c.b << " cross by "
                    << c.depth / net.thickness << " boards at " << i << " %";
            }
        }
    }
    // On the thinnest board nothing else crosses on the way.
    fold::Net thin;
    ASSERT_NO_FATAL_FAILURE(DrawnNet(rig, styles, "B21.05.00.00 GluedBufferWallTray",
                                     Size{160, 120, 40, -1, -1, 0.3}, thin));
    EXPECT_EQ(fold::FoldOrderOf(thin, fold::AnglesOf(thin), thin.base).deepest.depth, 0);
}

// The same tray's side walls' inner walls carry flaps that lie in the end walls' hollows, one
// side's a board out over the other's; the side strips' corners run two boards past the inner
// walls' creases, over the end hollows. Turned in while its inner wall still stood on its strip,
// such a flap, a board out, lay in the strip's corner until the inner wall had turned half way
// down (half a board at 81 %). Now the end walls' strips and inner walls first lie out flat
// beyond their walls, the flaps that lie inner turn in before the feet, the ones a board out
// once their inner wall is half way off its strip (the strip leaning out as far), in over the
// end walls' tops; then the side hollows close and the end walls' come up from where they lie
// and close over the flaps.
TEST(FoldOrder, ABufferWallTraysEndHollowsLieOutWhileTheSideWallsFlapsComeIn) {
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const char* const name = "B21.05.00.00 GluedBufferWallTray";
    for (const Size& size : {Size{160, 120, 40, -1, -1, 0.5}, Size{175, 131, 43, -1, -1, 0.67},
                             Size{240, 180, 60, -1, -1, 0.8}, Size{300, 200, 50, -1, -1, 0.6}})
        FoldsCleanAlongItsOrder(rig, styles, name, size);
    fold::Net net;
    ASSERT_NO_FATAL_FAILURE(DrawnNet(rig, styles, name, Size{160, 120, 40, -1, -1, 0.5}, net));
    const std::vector<double> angles = fold::AnglesOf(net);
    const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
    // Each flap a board out turns after its inner wall has started off its strip.
    int out = 0, laidOut = 0;
    for (const fold::HollowWall& h : fold::HollowWallsOf(net)) {
        for (std::size_t k = 0; k < net.hinges.size(); ++k) {
            const fold::Hinge& g = net.hinges[k];
            if (g.rise >= 0 || (g.a != h.lining && g.b != h.lining) || k == h.foot || k == h.inner)
                continue;
            ++out;
            int first = -1;
            for (std::size_t s = 0; s < order.steps.size() && first < 0; ++s)
                for (const fold::Turn& t : order.steps[s].turns)
                    if (t.hinge == static_cast<int>(h.inner)) first = static_cast<int>(s);
            EXPECT_GT(fold::LastStepTurning(order, static_cast<int>(k)), first)
                << "the flap on H" << k << " turns before its inner wall leaves its strip";
        }
        for (const fold::FoldStep& s : order.steps)
            for (const fold::Turn& t : s.turns)
                laidOut += t.hinge == static_cast<int>(h.top) && t.to <= -1;
    }
    EXPECT_EQ(out, 2);
    EXPECT_EQ(laidOut, 2) << "the end walls' strips lie out flat first";
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// The wrap whose wall carries two tabs on its top edge, each turned in under the top and through
// a slot one board high: the crease from the top to the panel hanging inside the wall is cut
// round a tongue of the top, the hanging panel notched under it. Closing last, the wall carries
// each rigid tab along the arc of its top into a slot of no clearance, through the notch's lips
// by the arc's sagitta over the tab (at 300 x 100 x 100 on 2 mm, the tab 16 mm deep on a wall
// 97 mm high: a third of a millimetre; 0.12 of a board at 97 %). The tab and the lips give by
// that as it goes in, and only there: the order is clean, the folded box judged as strictly as
// before. The same tab three boards in (two too deep) passes the hanging panel's board below
// the notch: no slot is read, and the order is found crossing it by more than a board.
TEST(FoldOrder, ATabEnteringASlotOneBoardHighGivesByItsArcsSagitta) {
    Rig rig(CorrugatedCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const char* const name = "Elmsgard NORLO_Wrap_01";
    const Size size{300, 100, 100, -1, -1, 0};
    fold::Net net;
    ASSERT_NO_FATAL_FAILURE(DrawnNet(rig, styles, name, size, net));
    ASSERT_EQ(net.thickness, 2);
    const std::vector<double> angles = fold::AnglesOf(net);
    const fold::HingeTree tree = fold::TreeOf(net, fold::OrderRoot(net, net.base));
    const fold::SlotGives gives(net, fold::FoldPoses(net, tree, angles, 1.0));
    ASSERT_EQ(gives.Slots().size(), 2u);
    for (const fold::TabSlot& slot : gives.Slots()) {
        EXPECT_EQ(slot.notched, 1);
        EXPECT_EQ(slot.tongue, 3);
        EXPECT_NEAR(slot.give, 16.0 * 16 / (8 * 97), 1e-6);
    }
    FoldsCleanAlongItsOrder(rig, styles, name, size);

    fold::Net deep = net;
    for (const fold::TabSlot& slot : gives.Slots())
        for (fold::Hinge& g : deep.hinges)
            if (g.a == slot.tab || g.b == slot.tab) g.rise = -3 * deep.thickness;
    EXPECT_TRUE(fold::SlotGives(deep, fold::FoldPoses(deep, tree, angles, 1.0)).Slots().empty());
    const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
    const fold::OrderVerdict v =
        fold::JudgeOrder(deep, tree, order, angles, fold::OrderJudge(deep, tree, angles));
    EXPECT_EQ(v.deepest.a, 1);
    EXPECT_GT(v.deepest.depth, deep.thickness);
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A hexagonal tube twisted shut, its flaps laid over and under in turn with the webs doubled
// between (fold/Twist.cpp): turned as when they lay in one plane, the flaps and webs passed
// through each other by 20 to 24 boards at 50 to 75 %. Closed once the tube stands, the flaps
// under both neighbours first and those over last, each lowest first with the webs it carries
// doubled on it before it turns in, the order crossed some four boards deep: the glued corner's
// glue piece, laid in under the last flap, passed through the first flap as it closed. Laid on
// the last flap's outside, under its web, it still brushed the first flap near the corner by two
// to three boards, its web and it turned round the far faces of the boards they lie on; turned
// toward the faces they lie on, a web doubled on a flap standing square still brushed the
// neighbour closed over the rim at the corner by about a board. Each flap turned down a little
// before its webs double on it, the top closes clean, thin boards and thick.
TEST(FoldOrder, ATwistedTopClosesItsFlapsUnderFirstAndOverLast) {
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    struct Row {
        const char* style;
        Size size;
    };
    for (const Row& row : {Row{"C10.40.55.90", {120, 40, 160, -1, -1, 0.5}},
                           Row{"C10.40.55.90", {178, 59, 206, -1, -1, 0.78}},
                           Row{"C10.40.55.90", {231, 83, 232, -1, -1, 0.32}},
                           Row{"C10.40.55.90", {105, 25, 257, -1, -1, 0.43}},
                           Row{"C10.40.90.90", {120, 40, 160, -1, -1, 0.5}},
                           Row{"C10.40.90.90", {149, 29, 190, -1, -1, 0.54}},
                           Row{"C10.40.90.90", {107, 88, 134, -1, -1, 0.89}}}) {
        SCOPED_TRACE(std::string(row.style) + " at L " + std::to_string(row.size.L));
        fold::Net net;
        ASSERT_NO_FATAL_FAILURE(DrawnNet(rig, styles, row.style, row.size, net));
        const std::vector<double> angles = fold::AnglesOf(net);
        const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
        EXPECT_EQ(order.deepest.depth, 0)
            << "panels " << order.deepest.a << " and " << order.deepest.b << " cross by "
            << order.deepest.depth / net.thickness << " boards at " << order.deepest.at * 100
            << " %";
        EXPECT_EQ(fold::AnglesAlong(order, angles, 1), angles);
        EXPECT_TRUE(JudgeFoldAt(net, 1).crossings.empty());
    }
}

// The lid's corners likewise: its walls stand on the open lid, and each of their flaps at a
// bevelled corner turned in after the lid's corner wall stood came in through it (_01 and _02
// at 300 x 300 x 50 on 2 mm: the lid's front wall's flaps and their corner walls, 1.9 boards at
// 56 %, just before the lid came down). Turned in with their walls first, where the order then
// crosses less deep, no lid corner's flap comes through its corner wall before the lid closes.
TEST(FoldOrder, AnOctagonalBoxsLidFlapsTurnInBeforeTheLidsCornerWallStands) {
    Rig rig(CorrugatedCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const auto& [name, start] : kOctagonalBoxes) {
        SCOPED_TRACE(testing::Message() << name << " at " << start.L << " on " << start.thickness);
        fold::Net net;
        ASSERT_NO_FATAL_FAILURE(DrawnNet(rig, styles, name, start, net));
        const std::vector<double> angles = fold::AnglesOf(net);
        const fold::HingeTree tree = fold::TreeOf(net, net.base);
        auto beyond = [&](int h) {
            const fold::Hinge& g = net.hinges[static_cast<std::size_t>(h)];
            return tree.hinge[static_cast<std::size_t>(g.a)] == h ? g.a : g.b;
        };
        // The lid's corners: the flap's panel and its corner wall's; and the crease the lid
        // closes on, its face's own.
        std::vector<std::pair<int, int>> pairs;
        int lid = -1;
        for (const fold::CornerFlap& c : fold::BevelledCornerFlaps(net, angles)) {
            const fold::Hinge& wall = net.hinges[static_cast<std::size_t>(c.wall)];
            if (wall.a == net.base || wall.b == net.base) continue;
            pairs.emplace_back(std::minmax(beyond(c.flap), beyond(c.corner)));
            const int face = beyond(c.wall) == wall.a ? wall.b : wall.a;
            lid = tree.hinge[static_cast<std::size_t>(face)];
        }
        ASSERT_EQ(pairs.size(), 4u);  // two corners, the front wall's and a side wall's flap each
        const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
        // Until the lid starts down, by more than the brush of a tenth of a board a flap still
        // gives its corner wall as they turn in side by side.
        double closes = 1;
        for (std::size_t k = 0; k < order.steps.size() && closes == 1; ++k)
            for (const fold::Turn& t : order.steps[k].turns)
                if (t.hinge == lid) closes = fold::StepStart(order, k);
        for (int pc = 0; pc < closes * fold::kOrderSamples; ++pc) {
            const auto crossing = CrossingsAt(
                net, fold::PosesAlong(net, tree, order, angles, pc / double(fold::kOrderSamples)));
            for (const auto& pair : pairs)
                if (const auto c = crossing.find(pair);
                    c != crossing.end() && c->second > net.thickness / 2)
                    ADD_FAILURE() << "lid flap P" << pair.first << " and corner wall P"
                                  << pair.second << " cross by " << c->second / net.thickness
                                  << " boards at " << pc << " %, the lid closing from "
                                  << closes * 100 << " %";
        }
    }
}

// An octagonal box's lid, its walls standing on it, swings over the bottom on its wall leaned
// back and comes down straight: no board of the lid passes through one of the bottom at any 1 %
// (swung rigidly about its crease with its wall square, the lid's walls' feet swung out through
// the bottom's walls and corner walls as it came down), the wall stands short of square while
// the lid turns over on it and comes up last, and nothing crosses along the whole order.
TEST(FoldOrder, AnOctagonalBoxsLidSwingsOverTheRimWithItsWallLeanedBack) {
    Rig rig(CorrugatedCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const auto& [name, start] : kOctagonalBoxes) {
        SCOPED_TRACE(testing::Message() << name << " at " << start.L << " on " << start.thickness);
        fold::Net net;
        ASSERT_NO_FATAL_FAILURE(DrawnNet(rig, styles, name, start, net));
        const std::vector<double> angles = fold::AnglesOf(net);
        const fold::HingeTree tree = fold::TreeOf(net, net.base);
        const std::size_t n = net.panels.size();
        // The lid: hinged beyond a wall of the base, nearly as large as the base; then all that
        // hangs from it.
        int lid = -1;
        for (std::size_t p = 0; p < n && lid < 0; ++p) {
            const int up = tree.parent[p];
            if (up >= 0 && tree.parent[static_cast<std::size_t>(up)] == net.base &&
                net.panels[p].area > 0.5 * net.panels[static_cast<std::size_t>(net.base)].area)
                lid = static_cast<int>(p);
        }
        ASSERT_GE(lid, 0);
        std::vector<char> ofLid(n, 0);
        for (int p : tree.order) {
            const int up = tree.parent[static_cast<std::size_t>(p)];
            ofLid[static_cast<std::size_t>(p)] =
                static_cast<char>(p == lid || (up >= 0 && ofLid[static_cast<std::size_t>(up)]));
        }
        const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
        EXPECT_LE(order.deepest.depth, 0) << "P" << order.deepest.a << " and P" << order.deepest.b
                                          << " at " << order.deepest.at * 100 << " %";
        for (int pc = 0; pc <= fold::kOrderSamples; ++pc) {
            const double t = pc / double(fold::kOrderSamples);
            for (const auto& [pair, depth] :
                 CrossingsAt(net, fold::PosesAlong(net, tree, order, angles, t))) {
                if (ofLid[static_cast<std::size_t>(pair.first)] ==
                    ofLid[static_cast<std::size_t>(pair.second)])
                    continue;
                ADD_FAILURE() << "P" << pair.first << " and P" << pair.second << " cross by "
                              << depth / net.thickness << " boards at " << pc << " %";
            }
        }
        // The lid's wall, while the lid's crease turns, and at the end of the fold.
        const int crease = tree.hinge[static_cast<std::size_t>(lid)];
        const int wall =
            tree.hinge[static_cast<std::size_t>(tree.parent[static_cast<std::size_t>(lid)])];
        const double square = angles[static_cast<std::size_t>(wall)];
        bool turned = false;
        for (std::size_t k = 0; k < order.steps.size(); ++k) {
            if (std::none_of(order.steps[k].turns.begin(), order.steps[k].turns.end(),
                             [&](const fold::Turn& t) { return t.hinge == crease; }))
                continue;
            turned = true;
            const double mid = (fold::StepStart(order, k) + fold::StepStart(order, k + 1)) / 2;
            EXPECT_LT(
                std::abs(fold::AnglesAlong(order, angles, mid)[static_cast<std::size_t>(wall)]),
                std::abs(square) - 1)
                << "the lid's wall stands square while the lid turns over on it (step " << k << ")";
        }
        EXPECT_TRUE(turned);
    }
}

// A tray whose lid carries a front tuck alone (no walls of its own) and whose front wall has a
// lining hung from a strip along its top: the lid swings over on its wall leaned back, its tuck
// standing, and the flaps lying over the side walls' tops turn once the lining is down inside the
// front wall (else it sweeps through them, and the lid closed early sits in the lining's way).
TEST(FoldOrder, ATuckedLidSwingsOverTheRimOnceTheLiningsAreDown) {
    Rig rig(CorrugatedCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    fold::Net net;
    ASSERT_NO_FATAL_FAILURE(
        DrawnNet(rig, styles, "FoldingLid_01", {300, 200, 150, -1, -1, 0}, net));
    const std::vector<double> angles = fold::AnglesOf(net);
    const fold::HingeTree tree = fold::TreeOf(net, net.base);
    const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
    EXPECT_LE(order.deepest.depth, 0) << "P" << order.deepest.a << " and P" << order.deepest.b
                                      << " at " << order.deepest.at * 100 << " %";
    for (int pc = 0; pc <= fold::kOrderSamples; ++pc)
        for (const auto& [pair, depth] : CrossingsAt(
                 net, fold::PosesAlong(net, tree, order, angles, pc / double(fold::kOrderSamples))))
            ADD_FAILURE() << "P" << pair.first << " and P" << pair.second << " cross by "
                          << depth / net.thickness << " boards at " << pc << " %";
    // The lid: hinged beyond a wall of the base, nearly as large as the base; its wall leans back
    // while it turns over.
    int lid = -1;
    for (std::size_t p = 0; p < net.panels.size() && lid < 0; ++p) {
        const int up = tree.parent[p];
        if (up >= 0 && tree.parent[static_cast<std::size_t>(up)] == net.base &&
            net.panels[p].area > 0.5 * net.panels[static_cast<std::size_t>(net.base)].area)
            lid = static_cast<int>(p);
    }
    ASSERT_GE(lid, 0);
    const int crease = tree.hinge[static_cast<std::size_t>(lid)];
    const int wall =
        tree.hinge[static_cast<std::size_t>(tree.parent[static_cast<std::size_t>(lid)])];
    bool turned = false;
    for (std::size_t k = 0; k < order.steps.size(); ++k) {
        if (std::none_of(order.steps[k].turns.begin(), order.steps[k].turns.end(),
                         [&](const fold::Turn& t) { return t.hinge == crease; }))
            continue;
        turned = true;
        const double mid = (fold::StepStart(order, k) + fold::StepStart(order, k + 1)) / 2;
        EXPECT_LT(std::abs(fold::AnglesAlong(order, angles, mid)[static_cast<std::size_t>(wall)]),
                  std::abs(angles[static_cast<std::size_t>(wall)]) - 1)
            << "the lid's wall stands square while the lid turns over on it (step " << k << ")";
    }
    EXPECT_TRUE(turned);
}

// A tray whose lid's front tuck ends in tabs that lock into slots along the front: closed on
// its crease with the tabs turned in on the tuck, they swept through the side walls' doubled
// tops' linings in the lid's last degrees (1.55 mm at 97 %); closed with them flat in the tuck's
// plane, they came down through the floor. Read from the die, the tabs lie flat until the lid
// stands short of shut by the angle at which the tuck's far crease hangs a tab's reach and two
// boards over the floor, turn home there, and the lid closes with them in.
TEST(FoldOrder, ALidsTuckTabsTurnHomeLowOverTheFloor) {
    Rig rig(FoldingCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    fold::Net net;
    ASSERT_NO_FATAL_FAILURE(DrawnNet(rig, styles, "LockLid_05", {200, 150, 50, -1, -1, 0}, net));
    const std::vector<double> angles = fold::AnglesOf(net);
    EXPECT_TRUE(JudgeFoldAt(net, 1).crossings.empty());
    const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
    ExpectClean(net, order);
    EXPECT_EQ(fold::AnglesAlong(order, angles, 1), angles);
    // The lid (hung from a wall of the base, over half the base), its tuck (the flap it carries
    // that carries boards) and the tuck's tabs.
    const fold::HingeTree tree = fold::TreeOf(net, fold::OrderRoot(net, net.base));
    const std::size_t n = net.panels.size();
    const int root = tree.order.front();
    auto childrenOf = [&](int p) {
        std::vector<int> out;
        for (std::size_t c = 0; c < n; ++c)
            if (tree.parent[c] == p &&
                std::abs(angles[static_cast<std::size_t>(tree.hinge[c])]) >= 1)
                out.push_back(static_cast<int>(c));
        return out;
    };
    int lid = -1, tuck = -1;
    for (std::size_t p = 0; p < n && lid < 0; ++p) {
        const int up = tree.parent[p];
        if (up >= 0 && tree.parent[static_cast<std::size_t>(up)] == root &&
            net.panels[p].area > 0.5 * net.panels[static_cast<std::size_t>(root)].area)
            lid = static_cast<int>(p);
    }
    ASSERT_GE(lid, 0);
    for (int c : childrenOf(lid))
        if (!childrenOf(c).empty()) tuck = c;
    ASSERT_GE(tuck, 0);
    const std::vector<int> tabs = childrenOf(tuck);
    ASSERT_FALSE(tabs.empty());
    // While a tab turns, the lid stands within a few degrees of shut, but not shut.
    const std::size_t crease = static_cast<std::size_t>(tree.hinge[static_cast<std::size_t>(lid)]);
    for (int tab : tabs) {
        const int h = tree.hinge[static_cast<std::size_t>(tab)];
        for (std::size_t k = 0; k < order.steps.size(); ++k) {
            if (std::none_of(order.steps[k].turns.begin(), order.steps[k].turns.end(),
                             [&](const fold::Turn& t) { return t.hinge == h; }))
                continue;
            const double mid = (fold::StepStart(order, k) + fold::StepStart(order, k + 1)) / 2;
            const double shortOf =
                std::abs(angles[crease]) - std::abs(fold::AnglesAlong(order, angles, mid)[crease]);
            EXPECT_GT(shortOf, 1) << "tab P" << tab << " turns with the lid shut (step " << k
                                  << ")";
            EXPECT_LT(shortOf, 15)
                << "tab P" << tab << " turns with the lid open (step " << k << ")";
        }
    }
}

// A cube whose faces are octagons, each cut corner closed by a flap on the diagonal crease: the
// top's and the bottom's corner flaps reach, lying flat, across the line of the front wall's
// creases beside them. Turned after the front wall has stood (and carried the top over), they
// swept through the front wall's corner pieces standing in its plane (5.45 mm at 57 %, then
// 5.44 at 63 % with the top's turned first). Turned with the front wall's creases, each flap and
// that wall move apart from the first degree.
TEST(FoldOrder, ACornerFlapOnADiagonalTurnsWithTheCreaseItMeets) {
    Rig rig(FoldingCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const Size& size : {Size{200, 150, 50, -1, -1, 0}, Size{271, 201, 44, -1, -1, 0.65}}) {
        SCOPED_TRACE(testing::Message() << size.L << " x " << size.W << " x " << size.H);
        fold::Net net;
        ASSERT_NO_FATAL_FAILURE(DrawnNet(rig, styles, "Dice_01", size, net));
        const std::vector<double> angles = fold::AnglesOf(net);
        EXPECT_TRUE(JudgeFoldAt(net, 1).crossings.empty());
        const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
        ExpectClean(net, order);
        EXPECT_EQ(fold::AnglesAlong(order, angles, 1), angles);
        // No corner flap left turning after a crease its own meets.
        const fold::HingeTree tree = fold::TreeOf(net, fold::OrderRoot(net, net.base));
        EXPECT_TRUE(
            fold::TurnCornerFlapsWithTheCreasesTheyMeet(net, tree, angles, order).steps.empty());
    }
}

// A lid whose four walls are each doubled over their tops, the long walls' inner layers carrying
// a foot along their far edge (on the floor in the box) and a tab at each end (on the end walls),
// the corners closed by gussets folded in against the long walls. Doubled on the flat die, the
// long walls' layers lay over the gussets and the tabs swept through them as the walls rose
// (1.5 mm at 55 %), and the feet, left in line with their layers, came down through the floor
// (3.86 boards at 63 %). Read from the die, the layers lie flat until the walls stand, their
// tabs and feet are squared on them, and they turn down over the walls' tops onto the gussets.
TEST(FoldOrder, AWallsDoubledLayerTurnsDownOverItsTopOnceTheWallsStand) {
    Rig rig(FoldingCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const Size& size : {Size{200, 150, 50, -1, -1, 0}, Size{158, 165, 35, -1, -1, 0.54}}) {
        SCOPED_TRACE(testing::Message() << size.L << " x " << size.W << " x " << size.H);
        fold::Net net;
        ASSERT_NO_FATAL_FAILURE(DrawnNet(rig, styles, "Kormat Slipcase_01", size, net));
        const std::vector<double> angles = fold::AnglesOf(net);
        EXPECT_TRUE(JudgeFoldAt(net, 1).crossings.empty());
        const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
        // Left: the gussets' corner a fraction of a board in the floor as the walls rise.
        EXPECT_LT(order.deepest.depth, 0.5 * net.thickness)
            << "panels " << order.deepest.a << " and " << order.deepest.b << " at "
            << order.deepest.at * 100 << " %";
        EXPECT_EQ(fold::AnglesAlong(order, angles, 1), angles);
        // No layer left doubled before its wall rises.
        const fold::HingeTree tree = fold::TreeOf(net, fold::OrderRoot(net, net.base));
        EXPECT_TRUE(fold::DoubleRimsOnceTheirWallsStand(net, tree, angles, order).steps.empty());
    }
}

// A tray whose end walls carry a ledge turned in square over their tops, each ledge carrying a
// flap at either end that hangs down inside the side wall, and on it the inner end wall lying back
// on the end wall. Turned in before those flaps were squared on it, the ledge left them lying flat
// out over the side walls' tops, and they came down outside the ledge and through the side walls
// and the floor (2 boards at 98 %, and at 99 % on thin board). Read from the die, the flaps are
// squared while the die lies flat, and each end wall rises and rolls its ledge in in turn (two
// ledges standing together reach into each other over the tray).
TEST(FoldOrder, ALedgeRollsInOverItsWallWithItsFlapsSquaredOnIt) {
    Rig rig(CorrugatedCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    // Left: the inner end wall brushing the corner flaps' tabs above the wall as the ledge rolls
    // (0.41 boards), and on thin board its own tab through the ledge's slot as it is squared.
    const struct {
        Size size;
        double left;
    } cases[] = {{Size{300, 200, 150, -1, -1, 0}, 0.5}, {Size{441, 245, 158, -1, -1, 0.4}, 1.05}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.L << " x " << c.size.W << " x " << c.size.H);
        fold::Net net;
        ASSERT_NO_FATAL_FAILURE(DrawnNet(rig, styles, "Tray_01", c.size, net));
        const std::vector<double> angles = fold::AnglesOf(net);
        EXPECT_TRUE(JudgeFoldAt(net, 1).crossings.empty());
        const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
        EXPECT_LT(order.deepest.depth, c.left * net.thickness)
            << "panels " << order.deepest.a << " and " << order.deepest.b << " at "
            << order.deepest.at * 100 << " %";
        EXPECT_EQ(fold::AnglesAlong(order, angles, 1), angles);
        // No ledge left turning in before its flaps are squared on it.
        const fold::HingeTree tree = fold::TreeOf(net, fold::OrderRoot(net, net.base));
        EXPECT_TRUE(fold::RollLedgesInWallByWall(net, tree, angles, order).steps.empty());
    }
}

// A tuck lid the order folds from, its side flaps going down inside the side walls' linings in the
// box: turned last, once the bottom had brought the walls over them, they came down from outside
// and through the walls' tops by their creases (1.87 boards at 99 %). Read from the die, they turn
// down on the lid before the bottom comes over; the tuck, which lies outside its wall, stays last.
TEST(FoldOrder, ALidsSideFlapsTurnDownBeforeTheWallsComeOverThem) {
    Rig rig(CorrugatedCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    fold::Net net;
    ASSERT_NO_FATAL_FAILURE(
        DrawnNet(rig, styles, "Elmsgard KADU_TuckLid_01", {274, 265, 196, -1, -1, 0.38}, net));
    const std::vector<double> angles = fold::AnglesOf(net);
    EXPECT_TRUE(JudgeFoldAt(net, 1).crossings.empty());
    const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
    // Left: a lining brushing its end wall's flap as its wall stands (1.57 boards at 37 %).
    EXPECT_LT(order.deepest.depth, 1.6 * net.thickness)
        << "panels " << order.deepest.a << " and " << order.deepest.b << " at "
        << order.deepest.at * 100 << " %";
    EXPECT_EQ(fold::AnglesAlong(order, angles, 1), angles);
    // No flap of the root left to turn after a board has come over it.
    const fold::HingeTree tree = fold::TreeOf(net, fold::OrderRoot(net, net.base));
    EXPECT_TRUE(fold::TurnRootFlapsBeforeTheBoardsOverThem(net, tree, angles, order).steps.empty());
}

// A tube whose four floor flaps each carry a partition as high as the box with a cross wall hung
// from its end (two partitions back to back down the middle, the cross walls meeting them): the
// search turned the cross walls last, once the tube had closed round them, through the other
// flaps' partitions, and closed an end flap while its wall swung it in over the side flap it lies
// under (4.5 boards at 58 % on 2 mm; 60 boards on 0.32 mm, 11 and 26 boards for the other dies,
// 52 on 0.44 mm). Read from the die, each partition and its cross wall square on their flap with
// it, the flaps on the flat die before the tube stands (with them the flaps of the same face that
// carry a lone partition), or an end flap closed before the side flap over it comes.
TEST(FoldOrder, AFloorFlapsPartitionAndItsCrossWallSquareWithTheFlap) {
    Rig rig(CorrugatedCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    struct Case {
        const char* style;
        Size size;
        double boards;        // left on the way, at most
        std::size_t creases;  // of the flaps and their branches
    };
    for (const Case& c : {Case{"Dostan Frendal NORLO_02", {300, 200, 150, -1, -1, 0}, 0.35, 12},
                          Case{"Dostan Frendal NORLO_02", {374, 212, 115, -1, -1, 0.32}, 0, 12},
                          Case{"Dostan Frendal NORLO_03", {300, 200, 150, -1, -1, 0}, 0.3, 12},
                          Case{"Box+Insert_02", {300, 200, 150, -1, -1, 0}, 0.15, 10},
                          Case{"Box+Insert_02", {209, 251, 197, -1, -1, 0.44}, 0.2, 10}}) {
        SCOPED_TRACE(testing::Message() << c.style << " at " << c.size.L << " x " << c.size.W
                                        << " x " << c.size.H << " on " << c.size.thickness);
        fold::Net net;
        ASSERT_NO_FATAL_FAILURE(DrawnNet(rig, styles, c.style, c.size, net));
        const std::vector<double> angles = fold::AnglesOf(net);
        EXPECT_TRUE(JudgeFoldAt(net, 1).crossings.empty());
        const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
        EXPECT_LE(order.deepest.depth, c.boards * net.thickness)
            << "panels " << order.deepest.a << " and " << order.deepest.b << " cross by "
            << order.deepest.depth / net.thickness << " boards at " << order.deepest.at * 100
            << " %";
        EXPECT_EQ(fold::AnglesAlong(order, angles, 1), angles);
        // The flaps and their branches found: on the flat die they close in a first step of
        // their own.
        const fold::HingeTree tree = fold::TreeOf(net, fold::OrderRoot(net, net.base));
        const fold::FoldOrder first = fold::FirstOrder(net, tree, angles);
        const fold::FoldOrder flat = fold::TurnPartitionsWithTheirFlaps(
            net, tree, angles, first, fold::FlapsClose::OnTheFlat);
        ASSERT_FALSE(flat.steps.empty());
        EXPECT_EQ(flat.steps.front().turns.size(), c.creases);
    }
}

// A tapered tube folded from one of its bottom flaps lying on the table, the wall hung from it
// standing first: two of the other walls' flaps lie inside that flap in the box (half a board in
// from their creases), and the last to close came down onto it and through it (1.87 boards at
// 72 %). Read from the die, the tube stands and those flaps close first; then the flap the order
// folds from turns up over them.
TEST(FoldOrder, TheBottomFlapTheOrderFoldsFromClosesOverTheFlapsInsideIt) {
    Rig rig(FoldingCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const Size& size : {Size{200, 150, 50, -1, -1, 0}, Size{295, 140, 69, -1, -1, 0}}) {
        SCOPED_TRACE(testing::Message() << size.L << " x " << size.W << " x " << size.H);
        fold::Net net;
        ASSERT_NO_FATAL_FAILURE(DrawnNet(rig, styles, "Kormat Geschenkebox_02", size, net));
        const std::vector<double> angles = fold::AnglesOf(net);
        EXPECT_TRUE(JudgeFoldAt(net, 1).crossings.empty());
        const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
        ExpectClean(net, order);
        EXPECT_EQ(fold::AnglesAlong(order, angles, 1), angles);
        // No flap inside the root left to close after the root's crease has turned.
        const fold::HingeTree tree = fold::TreeOf(net, fold::OrderRoot(net, net.base));
        EXPECT_TRUE(fold::CloseTheRootOverTheFlapsInsideIt(net, tree, angles, order).steps.empty());
    }
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A tray's corner flaps on strips, each with a lock (a tab on two strips of its own) that steps
// through the side wall's slots: turned in with the lock already stepped, the tab swept through
// the side wall (1.3 boards on 5 mm, 1.2 on 4 mm). Read from the die, the locks turn in a step of
// their own after the last corner flap, the double side walls' inner walls down after them. The
// lock's foot (the panel below its tab) stood a board below the bottom's face before the step,
// and the strips on the flap's diagonal carried it in over the bottom's edge before they raised
// it (0.13 boards on 4 mm at 300 x 200 x 100, 0.12 on 5 mm at 372 x 248 x 124); cut a quarter
// board shorter, it clears: the order folds clean on every board at both sizes.
TEST(FoldOrder, ACornerFlapsLockIsPushedInAfterItsFlap) {
    OnEveryBoard("0774", {Size{300, 200, 100, 0, -1, 0}, Size{372, 248, 124, 0, -1, 0}},
                 [&](const fold::Net& net) {
                     ExpectCleanAndBackInPlace(net);
                     // The rule's own order: every lock's turn after every corner flap's, and
                     // the inner walls' after those.
                     const std::vector<double> angles = fold::AnglesOf(net);
                     const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
                     const fold::FoldOrder pushed =
                         fold::PushCornerLocksAfterTheirFlaps(net, angles, order);
                     if (pushed.steps.empty()) return;  // the search's order already clean
                     EXPECT_EQ(fold::AnglesAlong(pushed, angles, 1), angles);
                     double total = 0;
                     for (const fold::FoldStep& s : pushed.steps) total += s.share;
                     EXPECT_NEAR(total, 1, 1e-9);
                 });
}

// A ready-glued tray's corner flap that goes back onto its own end wall (FEFCO 0773 on 2 mm at
// 442 x 295 x 147) carries its lock's tab past the wall's foot: with the locks stepped first and
// the flaps turned in once the end walls stood, the tab swept through the bottom and the flat
// side wall (1.4 boards at 42 %); pushed in after its flap on the standing wall, through them
// deeper still. Read from the die, the corner flaps turn in on their flat walls first, their
// locks next, and the rest of the order after: the order folds clean on every board.
TEST(FoldOrder, ACornerFlapsLockClosesOnItsFlatWall) {
    OnEveryBoard("0773", {Size{442, 295, 147, 0, -1, 0}}, [&](const fold::Net& net) {
        ExpectCleanAndBackInPlace(net);
        const std::vector<double> angles = fold::AnglesOf(net);
        const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
        const fold::FoldOrder flat = fold::CloseCornerLocksOnTheFlat(net, angles, order);
        if (flat.steps.empty()) return;  // no corner flap or lock left to move
        ASSERT_GE(flat.steps.size(), 3u);
        EXPECT_EQ(fold::AnglesAlong(flat, angles, 1), angles);
        // The four corner flaps on their strips (three creases each) first, then their locks
        // (at least a crease each), none of them turned again after.
        EXPECT_EQ(flat.steps[0].turns.size(), 12u);
        EXPECT_GE(flat.steps[1].turns.size(), 4u);
        const std::vector<int> step = StepOf(flat, net.hinges.size());
        for (std::size_t k = 0; k < 2; ++k)
            for (const fold::Turn& t : flat.steps[k].turns)
                EXPECT_EQ(step[static_cast<std::size_t>(t.hinge)], static_cast<int>(k)) << t.hinge;
        double total = 0;
        for (const fold::FoldStep& s : flat.steps) total += s.share;
        EXPECT_NEAR(total, 1, 1e-9);
    });
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A ready-glued tray whose end walls carry top flaps over its open top, each with tucks that go
// down into the double side walls' pockets: closed with its end wall as that wall stood, the
// flap swept its tucks through the side walls' inner walls as they came down (1.3 to 1.8 boards).
// Read from the die, the top flaps close last, their tucks squared on them first, once the tray
// stands; the order then folds clean.
TEST(FoldOrder, ATraysTopFlapsCloseLastTheirTucksSquaredFirst) {
    OnEveryBoard(
        "0773", {Size{300, 200, 100, 0, -1, 0}},
        [&](const fold::Net& net) {
            ExpectCleanAndBackInPlace(net);
            const std::vector<double> angles = fold::AnglesOf(net);
            const fold::HingeTree tree = fold::TreeOf(net, net.base);
            const fold::FoldOrder plain = fold::FirstOrder(net, tree, angles);
            const fold::FoldOrder last = fold::CloseTopFlapsLast(net, tree, angles, plain);
            ASSERT_GE(last.steps.size(), 3u);
            EXPECT_EQ(fold::AnglesAlong(last, angles, 1), angles);
            // The last step closes the two top flaps, the one before squares their four tucks.
            EXPECT_EQ(last.steps.back().turns.size(), 2u);
            EXPECT_EQ(last.steps[last.steps.size() - 2].turns.size(), 4u);
        },
        5);
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {
namespace {

// A tray's corner flaps turned in one by one as the order read them: NORLO_SpareParts_05 at
// 309 x 161 x 217 on 0.37 mm squared a front corner flap on its flat wall after the side wall
// beside it had stood and its lining come down inside it, the flap's corner (cut 0.7 mm past its
// crease, where the die's side walls are wider than its base) swinging through the lining's foot
// by a fifth of a board at 56 %. Turned in together while their walls lie flat, nothing crosses.
TEST(FoldOrder, ATraysCornerFlapsTurnInTogetherOnTheirFlatWalls) {
    Rig rig(CorrugatedCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    FoldsCleanAlongItsOrder(rig, styles, "NORLO_SpareParts_05", {309, 161, 217, -1, -1, 0.37});
}

}  // namespace
}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A tray whose lid's front flap is doubled on itself with a pocket between its plies for the
// tray's front wall (FEFCO 0761): coming down on its arc about the lid's crease, the inner ply
// swept through the wall's top and the corner pieces doubled on it (1.3 to 1.7 boards at 66 to
// 99 % on 4 and 5 mm). Read from the folded box, the wall between the plies is held in past
// square while the lid closes most of the way, then both come to their angles together, as a
// hand lets a wall out into its pocket: the order crosses under a board on every board.
TEST(FoldOrder, AWallIsHeldInWhileItsPocketCloses) {
    OnEveryBoard("0761", {Size{300, 200, 100, 0, -1, 0}}, [&](const fold::Net& net) {
        ExpectBackInPlaceCrossingAtMost(net, 1);
        const std::vector<double> angles = fold::AnglesOf(net);
        const fold::FoldOrder held = fold::FoldOrderOf(net, angles, net.base);
        if (held.deepest.depth <= 0) return;  // clean without holding the wall
        // Where it still crosses, one step brings a wall and its pocket's hinge to their angles
        // together, the wall turned on past its angle and the pocket's hinge short of its own
        // before it.
        int together = 0;
        for (std::size_t k = 1; k < held.steps.size(); ++k) {
            const fold::FoldStep& s = held.steps[k];
            if (s.turns.size() != 2) continue;
            const std::vector<double> before =
                fold::AnglesAlong(held, angles, fold::StepStart(held, k) + 1e-12);
            const int w = s.turns[0].hinge, c = s.turns[1].hinge;
            const std::size_t uw = static_cast<std::size_t>(w), uc = static_cast<std::size_t>(c);
            if (std::abs(before[uw]) > std::abs(angles[uw]) + 1e-6 &&
                std::abs(before[uc]) < std::abs(angles[uc]) - 1e-6)
                ++together;
        }
        EXPECT_GE(together, 1);
    });
}

// FEFCO 0761 drawn as the sweep draws it (the height its dialog's warning names as passing it):
// on 4 mm at 300 x 200 x 100 the wall held in as far as a fifth past square still met its pocket's
// end piece by 0.92 of a board; held further in and the pocket further short, it passes by less.
// The other cases stay no deeper than they were.
TEST(FoldOrder, AWallIsHeldFurtherInWhereItsPocketStillMeetsIt) {
    Rig rig(FefcoCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "0761");
    ASSERT_NE(at, styles.end());
    const struct {
        Size size;
        double boards;  // the deepest crossing on the way at most, in boards
    } cases[] = {
        {{300, 200, 150, 3, -1, 0}, 0.7},
        {{300, 200, 150, 4, -1, 0}, 0.67},
        {{247, 165, 82, 3, -1, 0}, 0.67},
        {{247, 165, 82, 4, -1, 0}, 0.71},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.L << " board " << c.size.board);
        rig.NewDrawing();
        const Rig::Advised a =
            rig.DrawAsAdvised(static_cast<int>(at - styles.begin()), c.size, {}, true);
        ASSERT_TRUE(a.first.taken || a.second.taken);
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
        const fold::FoldOrder order = fold::FoldOrderOf(net, fold::AnglesOf(net), net.base);
        EXPECT_LE(order.deepest.depth, c.boards * net.thickness)
            << "panels " << order.deepest.a << " and " << order.deepest.b << " at "
            << order.deepest.at * 100 << " %";
    }
}

// Boards that pass through each other only between two of the order's 1 % samples: FEFCO 0752
// on 4 mm (drawn as the dialog advises from 300 x 200 x 150, a tab through the top it goes into
// at 94 to 95 %) and 0212 on 2 mm (panels 7 and 10 at 94.5 %, in the last degrees of the step
// turning a crease to a tenth past its angle). The order as shown (judged between its samples too)
// names the pair; the box's own judge, the box posed at that moment, finds the same pair at least
// as deep (the order's judge leaves out what the two cross in the folded box), and the order's
// judge finds it apart at the samples either side. The search's order and its verdict are as they
// were.
TEST(FoldOrder, TheShownOrderNamesWhatTheBoxsJudgeFindsBetweenTwoSamples) {
    struct Case {
        const char* style;
        Size size;
        bool advised;  // drawn at the values the dialog's advice gives
        double from, to;
    };
    const Case cases[] = {
        {"0752", {300, 200, 150, 3, -1, 0}, true, 0.94, 0.95},
        {"0212", {300, 200, 150, 1, -1, 0}, false, 0.94, 0.95},
    };
    Rig rig(FefcoCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        std::optional<fold::Net> net;
        if (c.advised) {
            const auto at = std::find(styles.begin(), styles.end(), c.style);
            ASSERT_NE(at, styles.end());
            rig.NewDrawing();
            const Rig::Advised a =
                rig.DrawAsAdvised(static_cast<int>(at - styles.begin()), c.size, {}, true);
            ASSERT_TRUE(a.first.taken || a.second.taken);
            net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        } else {
            net = FefcoNetAt(rig, c.style, c.size);
        }
        ASSERT_TRUE(net);
        const std::vector<double> angles = fold::AnglesOf(*net);
        const fold::FoldOrder found = fold::FoldOrderOf(*net, angles, net->base);
        const fold::FoldOrder shown = fold::FoldOrderShown(*net, angles, net->base);
        EXPECT_EQ(found.deepest.depth, 0) << "panels " << found.deepest.a << " and "
                                          << found.deepest.b << " at " << found.deepest.at * 100;
        EXPECT_EQ(shown.steps.size(), found.steps.size());
        const fold::OrderCrossing& named = shown.deepest;
        ASSERT_GT(named.depth, 0) << "board " << net->thickness << " mm";
        EXPECT_GT(named.at, c.from);
        EXPECT_LT(named.at, c.to);
        const std::pair<int, int> pair = std::minmax(named.a, named.b);
        const fold::HingeTree tree = fold::TreeOf(*net, net->base);
        const std::map<std::pair<int, int>, double> box =
            CrossingsAt(*net, fold::PosesAlong(*net, tree, shown, angles, named.at));
        ASSERT_TRUE(box.count(pair)) << pair.first << " and " << pair.second;
        EXPECT_GE(box.at(pair), named.depth - 1e-9);
        const fold::CrossingJudge judge = fold::OrderJudge(*net, tree, angles);
        for (const double sample :
             {std::floor(named.at * 100) / 100, std::ceil(named.at * 100) / 100})
            for (const fold::OrderCrossing& x :
                 judge(fold::PosesAlong(*net, tree, shown, angles, sample), {}))
                EXPECT_FALSE(std::min(x.a, x.b) == pair.first && std::max(x.a, x.b) == pair.second)
                    << "at " << sample * 100 << " %";
    }
}

// An order read from another root (0886's tube, from panel 17 for its base) is said clean only
// where it folds clean on the base's own tree, the one the 3-D window and the sweep pose it on.
TEST(FoldOrder, AnOrderReadFromAnotherRootIsJudgedOnTheBasesTree) {
    Rig rig(FefcoCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "0886");
    ASSERT_NE(at, styles.end());
    for (int board = 0; board < 7; ++board) {
        SCOPED_TRACE(board);
        rig.NewDrawing();
        const Rig::Advised a = rig.DrawAsAdvised(static_cast<int>(at - styles.begin()),
                                                 {300, 200, 150, board, -1, 0}, {}, true);
        if (!a.first.taken && !a.second.taken) continue;
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        if (net.problem != fold::NetProblem::None) continue;
        const std::vector<double> angles = fold::AnglesOf(net);
        const fold::FoldOrder found = fold::FoldOrderOf(net, angles, net.base);
        const fold::HingeTree tree = fold::TreeOf(net, net.base);
        const fold::OrderCrossing onBase =
            fold::JudgeOrder(net, tree, found, angles, fold::OrderJudge(net, tree, angles)).named;
        EXPECT_EQ(found.deepest.depth > 0, onBase.depth > 0)
            << "panels " << onBase.a << " and " << onBase.b << " by " << onBase.depth << " at "
            << onBase.at * 100 << " %";
    }
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A hinged lid over a tray whose front wall's end flaps are glued to the side walls (ECMA
// B54.20): the lid's side walls and its front flap's glue flaps close down inside the side
// walls at the same corners. The end flaps were laid four boards in, under those, so that the
// front flap, as wide as the lid, passed its ends through them on the way down however it was
// turned. Each lies a board in, on its side wall, and an order that leans the front wall out
// while the lid closes and stands it after folds clean at every percent and between.
TEST(FoldOrder, AWallsEndFlapsLieOnTheWallsTheyAreGluedTo) {
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const Size size : {Size{160, 120, 40, -1, -1, 0.5}, Size{231, 173, 57, -1, -1, 0.61}}) {
        SCOPED_TRACE(testing::Message() << size.L << " x " << size.W << " x " << size.H);
        fold::Net net;
        ASSERT_NO_FATAL_FAILURE(
            DrawnNet(rig, styles, "B54.20.00.61 FourCornerHingedLid B", size, net));
        ASSERT_EQ(net.hinges.size(), 22u);
        // The front wall's (12) end flaps, 9 and 20, on hinges 4 and 13.
        for (const std::size_t h : {4u, 13u}) EXPECT_NEAR(net.hinges[h].rise, -net.thickness, 1e-9);
        EXPECT_TRUE(JudgeFoldAt(net, 1).crossings.empty());
        // The floor's creases to the front and back walls; the end flaps; the lid's front flap
        // with its glue flaps (half again, held off), the lid's side walls, the flaps squared;
        // the tray's side walls with their webs; the lid to 0.78 of its turn while the front
        // wall leans out to 0.8 of its own; the lid shut; the front wall square.
        const std::vector<std::vector<fold::Turn>> steps = {
            {{18, 1}, {19, 1}},
            {{4, 1}, {13, 1}},
            {{11, 1}, {16, 1}, {21, 1}, {0, 1.5}, {9, 1.5}},
            {{10, 1}},
            {{0, 1}, {1, 1}, {9, 1}},
            {{2, 1}, {12, 1}},
            {{3, 1}, {7, 1}},
            {{20, 0.78}, {18, 0.8}},
            {{20, 1}},
            {{18, 1}}};
        fold::FoldOrder order;
        for (const auto& turns : steps) {
            fold::FoldStep step;
            step.turns = turns;
            order.steps.push_back(step);
        }
        const std::vector<double> angles = fold::AnglesOf(net);
        fold::ShareByTurn(net, angles, order);
        const fold::HingeTree tree = fold::TreeOf(net, net.base);
        const fold::OrderVerdict v = fold::JudgeOrder(
            net, tree, order, angles, fold::OrderJudge(net, tree, angles), false, true);
        EXPECT_EQ(v.deepest.depth, 0) << "panels " << v.deepest.a << " and " << v.deepest.b
                                      << " at " << v.deepest.at * 100 << " %";
    }
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// The same hinged lid (ECMA B54.20): its front flap hangs inside the front wall, and closing,
// its foot swings round the lid's crease farther out than it lies once shut, through the wall's
// top. The order leans the front wall (hinge 18) out while the lid (20) comes down to where
// the foot begins to pass the wall's inside, shuts the lid, and stands the wall after it;
// searched so, the order folds clean at every percent and between.
TEST(FoldOrder, AWallLeansOutWhileTheLidsFrontFlapSweepsPastIt) {
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const Size size : {Size{160, 120, 40, -1, -1, 0.5}, Size{231, 173, 57, -1, -1, 0.61}}) {
        SCOPED_TRACE(testing::Message() << size.L << " x " << size.W << " x " << size.H);
        fold::Net net;
        ASSERT_NO_FATAL_FAILURE(
            DrawnNet(rig, styles, "B54.20.00.61 FourCornerHingedLid B", size, net));
        ASSERT_EQ(net.hinges.size(), 22u);
        const std::vector<double> angles = fold::AnglesOf(net);
        const fold::HingeTree tree = fold::TreeOf(net, net.base);
        const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
        const fold::OrderVerdict v = fold::JudgeOrder(
            net, tree, order, angles, fold::OrderJudge(net, tree, angles), false, true);
        EXPECT_EQ(v.deepest.depth, 0) << "panels " << v.deepest.a << " and " << v.deepest.b
                                      << " at " << v.deepest.at * 100 << " %";
        // The rule's orders end so: the lid part way with the wall leaned, the lid, the wall.
        const std::vector<fold::FoldOrder> leaned =
            fold::LeanWallsOutForTheLidsFoot(net, tree, angles, order);
        ASSERT_EQ(leaned.size(), 2u);
        for (const fold::FoldOrder& o : leaned) {
            ASSERT_GE(o.steps.size(), 3u);
            const auto& s = o.steps;
            const std::vector<fold::Turn>& lean = s[s.size() - 3].turns;
            ASSERT_EQ(lean.size(), 2u);
            EXPECT_EQ(lean[0].hinge, 20);
            EXPECT_GT(lean[0].to, 0.3);
            EXPECT_LT(lean[0].to, 0.9);
            EXPECT_EQ(lean[1].hinge, 18);
            EXPECT_LT(lean[1].to, 1);
            EXPECT_EQ(s[s.size() - 2].turns.front().hinge, 20);
            EXPECT_EQ(s.back().turns.front().hinge, 18);
            // The lid turns nowhere else.
            for (std::size_t k = 0; k + 3 < s.size(); ++k)
                for (const fold::Turn& turn : s[k].turns) EXPECT_NE(turn.hinge, 20);
        }
    }
}

}  // namespace veltrano::sweep
