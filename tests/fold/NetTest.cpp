#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "doc/DieCheck.h"
#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "doc/Records.h"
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

// A cross of six 100 mm squares, its outline cut in pieces as a generator draws it (one knife
// runs on past a corner of the cross), its five creases.
DieShape CubeDie() {
    DieShape s;
    Loop(s, {{0, 0},
             {0, -100},
             {100, -100},
             {100, 0},
             {200, 0},
             {200, 100},
             {100, 100},
             {100, 300},
             {0, 300},
             {0, 100},
             {-100, 100},
             {-100, 0}});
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

// What divides a panel and what does not, each case a 200 x 100 blank.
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
        DieShape s;
        Loop(s, {{0, 0}, {200, 0}, {200, 100}, {0, 100}});
        c.add(s);
        const Net net = fold::BuildNet(s, 0.5);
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

    // A crease running on out of the blank: the check refuses the die.
    d.AddLineToBottom(C, 100, 200, 180, 200);
    net = fold::BuildNet(d, doc::layer::Bottom);
    EXPECT_EQ(net.problem, NetProblem::DieFault);
    EXPECT_EQ(net.fault.kind, doc::DieFaultKind::RuleOutside);
    EXPECT_EQ(net.fault.layer, doc::layer::Bottom);
    EXPECT_TRUE(net.panels.empty());

    EXPECT_EQ(fold::BuildNet(d, doc::layer::Lid).problem, NetProblem::NoDie);
}

}  // namespace
