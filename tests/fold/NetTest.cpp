#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "doc/DieCheck.h"
#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "doc/Records.h"
#include "fold/Defaults.h"
#include "fold/Fold.h"
#include "tests/fold/FoldChecks.h"

using doc::DieShape;
using fold::Net;
using fold::NetProblem;

namespace {

constexpr int K = doc::kind::Knife, C = doc::kind::Crease;

void Line(DieShape& s, int kind, double x1, double y1, double x2, double y2) {
    s.lines.push_back({kind, x1, y1, x2, y2});
}
// A knife loop through the points.
void Loop(DieShape& s, std::initializer_list<fold::Vec2> pts) {
    const std::vector<fold::Vec2> p(pts);
    for (std::size_t i = 0; i < p.size(); ++i)
        Line(s, K, p[i].x, p[i].y, p[(i + 1) % p.size()].x, p[(i + 1) % p.size()].y);
}

// The rim of a cross of six 100 mm squares.
const std::vector<fold::Vec2> kCross = {{0, 0},   {0, -100},  {100, -100}, {100, 0},
                                        {200, 0}, {200, 100}, {100, 100},  {100, 300},
                                        {0, 300}, {0, 100},   {-100, 100}, {-100, 0}};

// A cross of six 100 mm squares, its outline cut in pieces as a generator draws it (one knife
// runs on past a corner of the cross), its five creases; the rim's points as given.
DieShape CubeDie(const std::vector<fold::Vec2>& p = kCross) {
    DieShape s;
    for (std::size_t i = 0; i < p.size(); ++i)
        Line(s, K, p[i].x, p[i].y, p[(i + 1) % p.size()].x, p[(i + 1) % p.size()].y);
    for (auto [x1, y1, x2, y2] : {std::array<double, 4>{0, 0, 100, 0},
                                  {100, 0, 100, 100},
                                  {100, 100, 0, 100},
                                  {0, 100, 0, 0},
                                  {0, 200, 100, 200}})
        Line(s, C, x1, y1, x2, y2);
    return s;
}

double Area(const Net& n) {
    double a = 0;
    for (const auto& p : n.panels) a += p.area;
    return a;
}

TEST(BuildNet, CubeDieFoldsClosed) {
    const Net net = fold::BuildNet(CubeDie(), 1.5);
    ASSERT_EQ(net.problem, NetProblem::None);
    ASSERT_EQ(net.panels.size(), 6u);
    ASSERT_EQ(net.hinges.size(), 5u);
    EXPECT_EQ(net.thickness, 1.5);
    EXPECT_NEAR(Area(net), 60000, 1e-6);
    for (const auto& h : net.hinges)
        EXPECT_NEAR(std::hypot(h.q.x - h.p.x, h.q.y - h.p.y), 100, 1e-9);
    std::vector<double> angles(5, 90);
    const auto poses = fold::FoldPoses(net, angles, 1, net.base);
    ASSERT_TRUE(foldtest::Rigid(net, poses));
    ASSERT_TRUE(foldtest::Joined(net, poses));
    // Every panel's corners on the 100 mm cube.
    for (std::size_t i = 0; i < net.panels.size(); ++i)
        for (const auto& v : net.panels[i].outline) {
            const fold::Vec3 w = poses[i].Apply(foldtest::Flat(v));
            for (double c : {w.x, w.y, w.z})
                EXPECT_TRUE(std::abs(c - std::round(c / 100) * 100) < 1e-6);
        }
}

// The base is the largest panel; of panels as large as each other it stays the same one where
// a corner of another is read back from a file a hair off (a cube's six squares, each nudged
// larger in turn by a ten-millionth of a millimetre).
TEST(BuildNet, TheBaseOfPanelsAsLargeStaysWhereACornerIsAHairOff) {
    auto centre = [](const Net& n) {
        fold::Vec2 c{0, 0};
        const auto& o = n.panels[static_cast<std::size_t>(n.base)].outline;
        for (const auto& v : o)
            c.x += v.x / static_cast<double>(o.size()), c.y += v.y / static_cast<double>(o.size());
        return c;
    };
    const Net exact = fold::BuildNet(CubeDie(), 0.5);
    ASSERT_EQ(exact.problem, NetProblem::None);
    const fold::Vec2 was = centre(exact);
    // A corner of each square on the cross's rim, and the way out of it.
    const struct {
        std::size_t corner;
        fold::Vec2 out;
    } nudges[] = {{1, {0, -1}},  {4, {1, 0}}, {7, {0, 1}},
                  {10, {-1, 0}}, {5, {1, 0}}, {11, {-1, 0}}};
    for (const auto& n : nudges) {
        std::vector<fold::Vec2> p = kCross;
        p[n.corner].x += n.out.x * 1e-7, p[n.corner].y += n.out.y * 1e-7;
        const Net net = fold::BuildNet(CubeDie(p), 0.5);
        ASSERT_EQ(net.problem, NetProblem::None);
        const fold::Vec2 now = centre(net);
        EXPECT_NEAR(now.x, was.x, 1e-3) << n.corner;
        EXPECT_NEAR(now.y, was.y, 1e-3) << n.corner;
    }
}

// What divides a panel and what does not, each case a 200 x 100 blank.
// The net on 0.5 mm board of a 200 x 100 blank with the rules add draws on it.
Net BlankNet(void (*add)(DieShape&)) {
    DieShape s;
    Loop(s, {{0, 0}, {200, 0}, {200, 100}, {0, 100}});
    add(s);
    return fold::BuildNet(s, 0.5);
}

TEST(BuildNet, OnlyRulesFromEdgeToEdgeDivide) {
    struct Case {
        const char* name;
        void (*add)(DieShape&);
        std::size_t panels, hinges;
        double hingeLength;  // of the first
        std::size_t holes;
    };
    const Case cases[] = {
        {"crease edge to edge", [](DieShape& s) { Line(s, C, 100, 0, 100, 100); }, 2, 1, 100, 0},
        // Two pieces of one crease line, one more knife end on it: still one hinge.
        {"crease in pieces",
         [](DieShape& s) {
             Line(s, C, 100, 0, 100, 40);
             Line(s, C, 100, 40, 100, 100);
             Line(s, K, 100, 40, 120, 40);  // a spur
         },
         2, 1, 100, 0},
        {"relief crease", [](DieShape& s) { Line(s, C, 100, 20, 100, 80); }, 1, 0, 0, 0},
        {"partial crease", [](DieShape& s) { Line(s, C, 100, 0, 100, 60); }, 1, 0, 0, 0},
        // A crease a hair short of the knives at both ends folds as one reaching them; one
        // stopped a board short of them along its line (the rule's end kept off the knife) still
        // parts the blank, its hinge as long as drawn; one a millimetre short is a partial crease.
        {"crease a hair short", [](DieShape& s) { Line(s, C, 100, 0.1, 100, 99.92); }, 2, 1, 100,
         0},
        {"crease a board short at each end", [](DieShape& s) { Line(s, C, 100, 0.5, 100, 99.5); },
         2, 1, 99, 0},
        {"slanting crease a board short", [](DieShape& s) { Line(s, C, 100.3, 0.4, 174.7, 99.6); },
         2, 1, 124, 0},
        {"crease a millimetre short", [](DieShape& s) { Line(s, C, 100, 1, 100, 100); }, 1, 0, 0,
         0},
        // A nick in a crease line: two pieces a board apart are one hinge.
        {"crease nicked in its middle",
         [](DieShape& s) {
             Line(s, C, 100, 0, 100, 49.75);
             Line(s, C, 100, 50.25, 100, 100);
         },
         2, 1, 100, 0},
        // A crease through a tab's slot, each piece stopped a board short of the cut across its
        // line: the tongue the slot leaves stays on the far side.
        {"crease a board short of a slot",
         [](DieShape& s) {
             Line(s, C, 0, 50, 99.5, 50);
             Line(s, K, 99, 51, 101, 49);
             Line(s, K, 101, 49, 119, 49);
             Line(s, K, 121, 51, 119, 49);
             Line(s, C, 120.5, 50, 200, 50);
         },
         2, 1, 200, 0},
        // One stopped a board's thickness short of a crossing crease folds as far as that.
        {"crease a board short of a crease",
         [](DieShape& s) {
             Line(s, C, 100, 0, 100, 100);
             Line(s, C, 100.5, 50, 200, 50);
         },
         3, 3, 50, 0},
        {"slit", [](DieShape& s) { Line(s, K, 100, 100, 100, 30); }, 1, 0, 0, 0},
        // A slit on from the edge to a crease: the flaps either side are apart.
        {"slot to a crease",
         [](DieShape& s) {
             Line(s, C, 0, 50, 200, 50);
             Line(s, K, 100, 100, 100, 50);
         },
         3, 2, 100, 0},
        {"crossing creases",
         [](DieShape& s) {
             Line(s, C, 100, 0, 100, 100);
             Line(s, C, 0, 50, 200, 50);
         },
         4, 4, 50, 0},
        {"hole",
         [](DieShape& s) {
             s.arcs.push_back({K, 50, 50, 20, 0, 360});
         },
         1, 0, 0, 1},
        // A crease from the outline to a hole and on to the far edge divides the blank.
        {"crease through a hole's side",
         [](DieShape& s) {
             Loop(s, {{90, 40}, {110, 40}, {110, 60}, {90, 60}});
             Line(s, C, 100, 0, 100, 40);
             Line(s, C, 100, 60, 100, 100);
         },
         2, 1, 100, 0},
        {"score along the knife", [](DieShape& s) { Line(s, doc::kind::Score, -10, 0, 210, 0); }, 1,
         0, 0, 0},
        {"cut-crease", [](DieShape& s) { Line(s, doc::kind::CutCrease, 0, 50, 200, 50); }, 2, 1,
         200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Net net = BlankNet(c.add);
        ASSERT_EQ(net.problem, NetProblem::None);
        EXPECT_EQ(net.panels.size(), c.panels);
        ASSERT_EQ(net.hinges.size(), c.hinges);
        if (c.hinges) {
            EXPECT_NEAR(std::hypot(net.hinges[0].q.x - net.hinges[0].p.x,
                                   net.hinges[0].q.y - net.hinges[0].p.y),
                        c.hingeLength, 1e-9);
        }
        std::size_t holes = 0;
        for (const auto& p : net.panels) holes += p.holes.size();
        EXPECT_EQ(holes, c.holes);
        EXPECT_NEAR(Area(net),
                    20000 - (c.holes ? std::acos(-1) * 400 : 0) -
                        (std::string(c.name) == "crease through a hole's side" ? 400 : 0),
                    c.holes ? 3.0 : 1e-6);  // a hole's arc as chords
        for (const auto& h : net.hinges) EXPECT_NE(h.a, h.b);
        EXPECT_EQ(net.panels[static_cast<std::size_t>(net.base)].area,
                  std::max_element(net.panels.begin(), net.panels.end(),
                                   [](const auto& a, const auto& b) { return a.area < b.area; })
                      ->area);
    }
}

// A slot cut in from the edge and closed at its end, no fold rule on its edge: its strip is
// waste where it is a few boards wide or a couple of millimetres on thin board, else a panel.
TEST(BuildNet, ANarrowSlotsStripFallsOut) {
    struct Case {
        double width, thickness;
        std::size_t panels;
    };
    const Case cases[] = {{2, 0.3, 2}, {2, 0.8, 2}, {3, 0.8, 2}, {3, 0.5, 3}, {6, 0.3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " mm on " << c.thickness);
        DieShape s;
        Loop(s, {{0, 0}, {200, 0}, {200, 100}, {0, 100}});
        Line(s, C, 100, 0, 100, 100);
        Line(s, K, 150, 100, 150, 60);
        Line(s, K, 150 + c.width, 100, 150 + c.width, 60);
        Line(s, K, 150, 60, 150 + c.width, 60);
        const Net net = fold::BuildNet(s, c.thickness);
        ASSERT_EQ(net.problem, NetProblem::None);
        EXPECT_EQ(net.panels.size(), c.panels);
        EXPECT_EQ(net.hinges.size(), 1u);
    }
}

// A slug cut out of the waste a notch of the blank holds (a hole drawn where a window has cut
// the wall away) falls out of the net; a card cut beside the blank stays a panel of its own.
TEST(BuildNet, ASlugCutInTheBlanksNotchFallsOut) {
    struct Case {
        double x, y;
        std::size_t panels;
    };
    const Case cases[] = {{145, 70, 2}, {145, 95, 2}, {250, 40, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "square at " << c.x << ", " << c.y);
        DieShape s;
        Loop(
            s,
            {{0, 0}, {200, 0}, {200, 100}, {160, 100}, {160, 50}, {140, 50}, {140, 100}, {0, 100}});
        Line(s, C, 100, 0, 100, 100);
        Loop(s, {{c.x, c.y}, {c.x + 10, c.y}, {c.x + 10, c.y + 10}, {c.x, c.y + 10}});
        const Net net = fold::BuildNet(s, 1);
        ASSERT_EQ(net.problem, NetProblem::None);
        EXPECT_EQ(net.panels.size(), c.panels);
        ASSERT_EQ(net.hinges.size(), 1u);
        // The hinge still joins the blank's two halves.
        for (int p : {net.hinges[0].a, net.hinges[0].b})
            EXPECT_GT(net.panels[static_cast<std::size_t>(p)].area, 5000);
    }
}

// A curved crease folds as one hinge about the line through its ends; a crease closed round a
// dot (embossing) keeps the dot in its panel's plane.
TEST(BuildNet, CurvedCreaseIsOneHingeAndAClosedOneStaysFlat) {
    DieShape s;
    Loop(s, {{0, 0}, {200, 0}, {200, 100}, {0, 100}});
    // From (100, 0) to (100, 100), bulging to x = 120.7.
    s.arcs.push_back({C, 50, 50, std::hypot(50.0, 50.0), -45, 45});
    s.arcs.push_back({C, 170, 50, 10, 0, 360});
    const Net net = fold::BuildNet(s, 0.5);
    ASSERT_EQ(net.problem, NetProblem::None);
    ASSERT_EQ(net.panels.size(), 3u);
    ASSERT_EQ(net.hinges.size(), 2u);
    int curved = 0, dot = 0;
    for (const fold::Hinge& h : net.hinges) {
        const double len = std::hypot(h.q.x - h.p.x, h.q.y - h.p.y);
        if (std::abs(len - 100) < 1e-6) {
            ++curved;
            EXPECT_NEAR(std::min(h.p.y, h.q.y), 0, 1e-6);
            EXPECT_NEAR(h.p.x, 100, 1e-6);
            EXPECT_EQ(h.angle, 90);
        } else {
            ++dot;
            EXPECT_EQ(h.angle, 0);
        }
    }
    EXPECT_EQ(curved, 1);
    EXPECT_EQ(dot, 1);
    EXPECT_NEAR(Area(net), 20000, 1e-6);
}

// A flap's middle on its wall's crease, its outer part held round it by two perforations from
// the crease's ends to a slot: that bent crease's line is the wall's crease, and a turn about it
// would tear both perforations their whole length. The outer part stays in the middle's plane.
// A lid's tab in its wall's perforations, creased to the lid along the same line, closes a ring
// through its own crease, and the search turns it.
TEST(BuildNet, AFlapsOuterPartHeldRoundItsMiddleOnTheWallsCreaseStaysFlat) {
    DieShape s;
    Loop(s, {{0, -100}, {300, -100}, {300, 200}, {0, 200}});
    Line(s, K, 0, 100, 50, 100);
    Line(s, K, 250, 100, 300, 100);
    Line(s, C, 50, 100, 250, 100);
    Line(s, doc::kind::Perforation, 50, 100, 100, 40);
    Line(s, doc::kind::Perforation, 250, 100, 200, 40);
    Loop(s, {{100, 40}, {200, 40}, {200, 30}, {100, 30}});
    const Net net = fold::BuildNet(s, 0.5);
    ASSERT_EQ(net.problem, NetProblem::None);
    ASSERT_EQ(net.panels.size(), 3u);
    ASSERT_EQ(net.hinges.size(), 2u);
    for (const fold::Hinge& h : net.hinges) EXPECT_EQ(h.angle, h.perforated ? 0 : 90);

    DieShape tab;
    Loop(tab, {{0, 0}, {300, 0}, {300, 200}, {0, 200}});
    Line(tab, C, 0, 100, 120, 100);
    Line(tab, C, 120, 100, 180, 100);
    Line(tab, C, 180, 100, 300, 100);
    Line(tab, doc::kind::Perforation, 120, 100, 120, 70);
    Line(tab, doc::kind::Perforation, 120, 70, 180, 70);
    Line(tab, doc::kind::Perforation, 180, 70, 180, 100);
    const Net lid = fold::BuildNet(tab, 0.5);
    ASSERT_EQ(lid.problem, NetProblem::None);
    ASSERT_EQ(lid.panels.size(), 3u);
    ASSERT_EQ(lid.hinges.size(), 3u);
    for (const fold::Hinge& h : lid.hinges) EXPECT_EQ(h.angle, 90);
}

// A wall's crease run on half a millimetre past the flap crease beside it (the lid's crease
// 0.5 mm above the dust flap's) is no hinge of its own: the lid and the flap's panel beside it
// are joined only where the crease runs between them.
TEST(BuildNet, CreaseRunOnPastACornerHoldsNothing) {
    DieShape s;
    Loop(s, {{0, 0}, {200, 0}, {200, 100}, {0, 100}});
    Line(s, C, 100, 0, 100, 100);
    Line(s, C, 100, 50, 200, 50);
    Line(s, C, 0, 50.5, 100, 50.5);
    const Net net = fold::BuildNet(s, 0.5);
    ASSERT_EQ(net.problem, NetProblem::None);
    EXPECT_EQ(net.panels.size(), 4u);
    ASSERT_EQ(net.hinges.size(), 4u);
    for (const auto& h : net.hinges) EXPECT_GT(std::hypot(h.q.x - h.p.x, h.q.y - h.p.y), 49);
    // On 2 mm board a run-on of 3 mm is a stub too; on 1 mm board it is a hinge.
    DieShape thick;
    Loop(thick, {{0, 0}, {200, 0}, {200, 100}, {0, 100}});
    Line(thick, C, 100, 0, 100, 100);
    Line(thick, C, 100, 50, 200, 50);
    Line(thick, C, 0, 53, 100, 53);
    EXPECT_EQ(fold::BuildNet(thick, 2).hinges.size(), 4u);
    EXPECT_EQ(fold::BuildNet(thick, 1).hinges.size(), 5u);
}

// Knife dashes on x = 100 from y = from, each `cut` long, `tie` apart, while they reach `to`.
void Dashes(DieShape& s, double from, double to, double cut, double tie) {
    for (double y = from; y + cut <= to + 1e-9; y += cut + tie) Line(s, K, 100, y, 100, y + cut);
}

// A knife drawn in dashes is a perforation: the board holds at the ties and folds along them,
// from rule to rule, where the dashes end a tie short of the edges (an insert's dashed cut) or
// run onto them (a perforation exploded). Dashes stopping well short of an edge, slits farther
// apart than they are long, or two knives a board apart hold the board whole; slots along a
// crease keep it a crease.
TEST(BuildNet, AKnifeInDashesFoldsAsAPerforation) {
    struct Case {
        const char* name;
        void (*add)(DieShape&);
        std::size_t panels;
        bool perforated;
    };
    const Case cases[] = {
        {"a tie short of both edges", [](DieShape& s) { Dashes(s, 2.5, 97.5, 5, 5); }, 2, true},
        {"run onto the edges", [](DieShape& s) { Dashes(s, 0, 100, 10, 1.25); }, 2, true},
        {"ties at the ends longer than within", [](DieShape& s) { Dashes(s, 8, 92, 5, 5); }, 1,
         false},
        {"slits farther apart than long", [](DieShape& s) { Dashes(s, 0, 100, 3, 6); }, 1, false},
        {"two knives a board apart", [](DieShape& s) { Dashes(s, 0, 100, 49.8, 0.4); }, 1, false},
        {"slots along a crease",
         [](DieShape& s) {
             Dashes(s, 10, 90, 10, 5);
             Line(s, C, 100, 0, 100, 100);
         },
         2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Net net = BlankNet(c.add);
        ASSERT_EQ(net.problem, NetProblem::None);
        EXPECT_EQ(net.panels.size(), c.panels);
        EXPECT_NEAR(Area(net), 20000, 1e-6);
        if (c.panels == 1) {
            EXPECT_TRUE(net.hinges.empty());
            continue;
        }
        ASSERT_EQ(net.hinges.size(), 1u);
        const fold::Hinge& h = net.hinges[0];
        EXPECT_EQ(h.perforated, c.perforated);
        // Along the dashes' line, over most of it.
        EXPECT_GT(std::abs(h.q.y - h.p.y), 75);
        EXPECT_NEAR(h.p.x, 100, 1e-9);
        EXPECT_NEAR(h.q.x, 100, 1e-9);
    }
}

TEST(BuildNet, NoKnivesNoFacesNoFold) {
    DieShape creases;
    Line(creases, C, 0, 0, 100, 0);
    EXPECT_EQ(fold::BuildNet(creases, 0.5).problem, NetProblem::NoDie);
    DieShape open;
    Line(open, K, 0, 0, 100, 0);
    Line(open, K, 100, 0, 100, 100);
    Line(open, C, 0, 0, 100, 100);
    EXPECT_EQ(fold::BuildNet(open, 0.5).problem, NetProblem::NoPanels);
}

// A document's layer: the die check first, whose fault the net carries; the board's thickness.
TEST(BuildNet, DocumentLayerIsCheckedFirst) {
    doc::PlainDocEnvironment env;
    doc::CVeltranoDoc d(env);
    d.m_fThickness = 3.5f;
    const DieShape cube = CubeDie();
    for (const auto& l : cube.lines) d.AddLineToBottom(l.kind, l.x1, l.y1, l.x2, l.y2);
    Net net = fold::BuildNet(d, doc::layer::Bottom);
    ASSERT_EQ(net.problem, NetProblem::None) << net.fault.text;
    EXPECT_EQ(net.panels.size(), 6u);
    EXPECT_EQ(net.thickness, 3.5);
    // Drawn by hand, of no style: the cube its panels close, every hinge at 90.
    for (const auto& h : net.hinges) EXPECT_NEAR(h.angle, 90, 1e-6);

    // A crease running on out of the blank: the check refuses the die.
    d.AddLineToBottom(C, 100, 200, 180, 200);
    net = fold::BuildNet(d, doc::layer::Bottom);
    EXPECT_EQ(net.problem, NetProblem::DieFault);
    EXPECT_EQ(net.fault.kind, doc::DieFaultKind::RuleOutside);
    EXPECT_EQ(net.fault.layer, doc::layer::Bottom);
    EXPECT_TRUE(net.panels.empty());

    EXPECT_EQ(fold::BuildNet(d, doc::layer::Lid).problem, NetProblem::NoDie);
}

// A tray drawn as a generator would, its four walls lined: a 60 x 40 bottom, walls 80 high,
// each lining 79.5 deep with a 10 mm tab on its free edge. At 90 the linings stand out over the
// box; the style's linings fold 180 onto their walls and the tabs the other way, into the box,
// which then stands as its sizes say. The same drawing by hand folds every hinge 90.
TEST(BuildNet, DoubleWallsOfAStyleAndOfADieByHandFold180) {
    constexpr double L = 60, W = 40, H = 80, D = 79.5, T = 10;
    doc::PlainDocEnvironment env;
    doc::CVeltranoDoc d(env);
    d.m_fThickness = 0.5f;
    const std::vector<fold::Vec2> outline = {{0, 0},
                                             {0, -H},
                                             {0, -H - D},
                                             {T, -H - D - T},
                                             {L - T, -H - D - T},
                                             {L, -H - D},
                                             {L, -H},
                                             {L, 0},
                                             {L + H, 0},
                                             {L + H + D, 0},
                                             {L + H + D + T, T},
                                             {L + H + D + T, W - T},
                                             {L + H + D, W},
                                             {L + H, W},
                                             {L, W},
                                             {L, W + H},
                                             {L, W + H + D},
                                             {L - T, W + H + D + T},
                                             {T, W + H + D + T},
                                             {0, W + H + D},
                                             {0, W + H},
                                             {0, W},
                                             {-H, W},
                                             {-H - D, W},
                                             {-H - D - T, W - T},
                                             {-H - D - T, T},
                                             {-H - D, 0},
                                             {-H, 0}};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const auto a = outline[i], b = outline[(i + 1) % outline.size()];
        d.AddLineToBottom(K, a.x, a.y, b.x, b.y);
    }
    for (auto [x1, y1, x2, y2] : {std::array<double, 4>{0, 0, L, 0},
                                  {L, 0, L, W},
                                  {L, W, 0, W},
                                  {0, W, 0, 0},
                                  {0, -H, L, -H},
                                  {L + H, 0, L + H, W},
                                  {L, W + H, 0, W + H},
                                  {-H, W, -H, 0},
                                  {0, -H - D, L, -H - D},
                                  {L + H + D, 0, L + H + D, W},
                                  {L, W + H + D, 0, W + H + D},
                                  {-H - D, W, -H - D, 0}})
        d.AddLineToBottom(C, x1, y1, x2, y2);
    auto sides = [](const Net& net) {
        std::vector<double> angles;
        for (const auto& h : net.hinges) angles.push_back(h.angle);
        const auto poses = fold::FoldPoses(net, angles, 1, net.base);
        double lo[3] = {1e9, 1e9, 1e9}, hi[3] = {-1e9, -1e9, -1e9};
        for (std::size_t i = 0; i < net.panels.size(); ++i)
            for (const auto& v : net.panels[i].outline)
                for (double z : {0.0, -net.thickness}) {
                    const fold::Vec3 p = poses[i].Apply({v.x, v.y, z});
                    const double c[3] = {p.x, p.y, p.z};
                    for (int k = 0; k < 3; ++k)
                        lo[k] = std::min(lo[k], c[k]), hi[k] = std::max(hi[k], c[k]);
                }
        std::array<double, 3> s{hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]};
        std::sort(s.begin(), s.end(), std::greater<>());
        return s;
    };
    // Drawn by hand, of no style: the die's own panels tell its box (the bottom, the walls
    // hinged to it as high), and it folds so, not 90 everywhere with the linings standing out
    // over the box.
    Net byHand = fold::BuildNet(d, doc::layer::Bottom);
    ASSERT_EQ(byHand.problem, NetProblem::None) << byHand.fault.text;
    ASSERT_EQ(byHand.panels.size(), 13u);  // the bottom, four walls, linings and tabs
    Net atNinety = byHand;
    for (auto& h : atNinety.hinges) h.angle = 90;

    d.m_strModelName = "TRAY";
    d.m_dLength = L, d.m_dWidth = W, d.m_dHeight = H;
    const Net net = fold::BuildNet(d, doc::layer::Bottom);
    int folded = 0, back = 0;
    for (const auto& h : net.hinges) folded += h.angle == 180, back += h.angle == -90;
    EXPECT_EQ(folded, 4);
    EXPECT_EQ(back, 4);
    const auto s = sides(net);
    const double box[3] = {H, L, W};
    for (int k = 0; k < 3; ++k) {
        EXPECT_GE(s[static_cast<std::size_t>(k)], box[k]);
        EXPECT_LE(s[static_cast<std::size_t>(k)], box[k] + 4 * net.thickness);
    }
    const auto flat = sides(atNinety);  // at 90 the linings stand out over the box
    EXPECT_GT(flat[0] + flat[1] + flat[2], H + L + W + 50);
    for (std::size_t h = 0; h < net.hinges.size(); ++h)
        EXPECT_NEAR(byHand.hinges[h].angle, net.hinges[h].angle, 1e-9) << "hinge " << h;
}

// Four panels round a point, one crease line at 90 and the other at 20: the ring tears; closed
// (the one line folded, the other flat), each hinge meets where both its panels put it, and the
// hinge that closed the ring has the angle its panels make, so the same box folds from any base.
TEST(CloseRings, RingMeetsFromEveryBase) {
    Net net;
    net.panels = {foldtest::Rect(0, 0, 100, 100), foldtest::Rect(100, 0, 200, 100),
                  foldtest::Rect(0, 100, 100, 200), foldtest::Rect(100, 100, 200, 200)};
    net.hinges = {{0, 1, {100, 0}, {100, 100}, 90},
                  {0, 2, {0, 100}, {100, 100}, 20},
                  {1, 3, {100, 100}, {200, 100}, 20},
                  {2, 3, {100, 100}, {100, 200}, 90}};
    net.base = 0;
    auto angles = [](const Net& n) {
        std::vector<double> a;
        for (const auto& h : n.hinges) a.push_back(h.angle);
        return a;
    };
    EXPECT_FALSE(foldtest::Joined(net, fold::FoldPoses(net, angles(net), 1, 0), 1));
    fold::CloseRings(net);
    for (std::size_t h = 0; h < 4; ++h) EXPECT_NEAR(net.hinges[h].angle, h % 3 ? 0 : 90, 0.1);
    const auto from0 = fold::FoldPoses(net, angles(net), 1, 0);
    ASSERT_TRUE(foldtest::Joined(net, from0, 0.05));
    const auto from3 = fold::FoldPoses(net, angles(net), 1, 3);
    ASSERT_TRUE(foldtest::Joined(net, from3, 0.1));
    // One shape: from base 3 each panel lies where base 0 puts it, moved as panel 0 is (base 0
    // leaves it in place).
    const fold::Pose back = from3[0];
    for (std::size_t i = 0; i < 4; ++i)
        for (const auto& v : net.panels[i].outline)
            EXPECT_LT(foldtest::Dist(from3[i].Apply(foldtest::Flat(v)),
                                     from0[i].Then(back).Apply(foldtest::Flat(v))),
                      0.1);
}

}  // namespace
