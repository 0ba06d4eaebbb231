#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/models/probe/ModelProbe.h"

namespace model_probe {
namespace {

LayerProbe Knives(const std::vector<Seg>& lines, const std::vector<ArcRec>& arcs = {}) {
    TestDoc t;
    LayerProbe p(t.d, 0);
    p.lines = lines;
    p.arcs = arcs;
    return p;
}

struct Case {
    const char* name;
    std::vector<Seg> lines;
    std::vector<ArcRec> arcs;
    const char* problem;  // a word of the report, or "" for a sound drawing
};

// The die faults a sweep must see, and the joints it must take as sound.
TEST(SoundnessProblem, NamesCrossingsOverlapsAndZeroLengths) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases = {
        {"square", {K(0, 0, 10, 0), K(10, 0, 10, 10), K(10, 10, 0, 10), K(0, 10, 0, 0)}, {}, ""},
        {"bow tie",
         {K(0, 0, 10, 10), K(10, 10, 10, 0), K(10, 0, 0, 10), K(0, 10, 0, 0)},
         {},
         "cross at (5.0000, 5.0000)"},
        {"an end on another's run", {K(0, 0, 10, 0), K(5, 0, 5, 5)}, {}, ""},
        {"an end just short of another's run", {K(0, 0, 10, 0), K(5, 1e-7, 5, 5)}, {}, ""},
        {"one knife over another", {K(0, 0, 10, 0), K(4, 0, 20, 0)}, {}, "overlap for 6.0000"},
        {"two knives end to end on one line", {K(0, 0, 10, 0), K(10, 0, 20, 0)}, {}, ""},
        {"the same knife twice, reversed", {K(0, 0, 10, 0), K(10, 0, 0, 0)}, {}, "overlap"},
        {"a creased line over a knife", {K(0, 0, 10, 0), C(0, 0, 10, 0)}, {}, ""},
        {"a crease across a knife", {K(0, 0, 10, 0), C(5, -5, 5, 5)}, {}, ""},
        {"zero-length knife", {K(3, 3, 3, 3)}, {}, "zero length"},
        {"zero-length crease", {C(3, 3, 3, 3)}, {}, "zero length"},
        {"a coordinate not a number", {K(0, 0, nan, 0)}, {}, "not finite"},
        {"a line through an arc", {K(-20, 5, 20, 5)}, {A(0, 0, 10, 0, 180)}, "cross at"},
        {"a line ending on an arc's end", {K(10, 0, 20, 0)}, {A(0, 0, 10, 0, 180)}, ""},
        {"a line to an arc's middle", {K(0, 10, 0, 20)}, {A(0, 0, 10, 0, 180)}, ""},
        {"a line across the arc's missing half", {K(-20, -5, 20, -5)}, {A(0, 0, 10, 0, 180)}, ""},
        {"two arcs crossing", {}, {A(0, 0, 10, 0, 180), A(10, 0, 10, 90, 270)}, "cross at"},
        {"two arcs on one circle overlapping",
         {},
         {A(0, 0, 10, 0, 180), A(0, 0, 10, 90, 270)},
         "overlap for 15.70"},
        {"two arcs on one circle over the zero angle",
         {},
         {A(0, 0, 10, 300, 30), A(0, 0, 10, 0, 90)},
         "overlap for 5.23"},
        {"two halves of a circle", {}, {A(0, 0, 10, 0, 180), A(0, 0, 10, 180, 360)}, ""},
        {"an arc of zero radius", {}, {A(0, 0, 0, 0, 90)}, "zero length"},
        // Zero length is told by millimetres, not by the angle: r 5 sweeping 1e-6 degrees.
        {"an arc of no length", {}, {A(0, 0, 5, 90, 90.000001)}, "zero length"},
        {"a knife of 0.005 mm", {K(3, 3, 3.005, 3)}, {}, "zero length"},
        {"a short arc of some length", {}, {A(0, 0, 500, 90, 90.01)}, ""},
        // Within the tolerance of 0.01 mm a meeting is a junction; a touch inside both knives
        // leaves no board between the cuts.
        {"an end 0.0001 mm past another's run", {K(0, 0, 10, 0), K(5, -0.0001, 5, 5)}, {}, ""},
        {"an end 0.02 mm past another's run", {K(0, 0, 10, 0), K(5, -0.02, 5, 5)}, {}, "cross"},
        {"a line resting on an arc", {K(-20, 10, 20, 10)}, {A(0, 0, 10, 0, 180)}, "touch at"},
        {"a line 0.005 mm into an arc",
         {K(-20, 9.995, 20, 9.995)},
         {A(0, 0, 10, 0, 180)},
         "touch at (0.0000, 10.0000)"},
        {"a line 0.005 mm short of an arc",
         {K(-20, 10.005, 20, 10.005)},
         {A(0, 0, 10, 0, 180)},
         "touch"},
        {"a line 0.05 mm into an arc", {K(-20, 9.95, 20, 9.95)}, {A(0, 0, 10, 0, 180)}, "cross"},
        {"a line 0.05 mm short of an arc", {K(-20, 10.05, 20, 10.05)}, {A(0, 0, 10, 0, 180)}, ""},
        {"two arcs touching", {}, {A(0, 0, 10, 0, 180), A(0, 20, 10, 180, 360)}, "touch at"},
        {"a circle touching a larger one inside",
         {},
         {A(0, 0, 10, 0, 360), A(0, 7, 3, 0, 360)},
         "touch at (0.0000, 10.0000)"},
        {"a circle tangent to an edge", {K(0, 0, 40, 0)}, {A(20, 5, 5, 0, 360)}, "touch at"},
        {"a fillet ending where it touches the edge",
         {K(0, 0, 40, 0)},
         {A(20, 5, 5, 180, 270)},
         ""},
        // A card's corner (318 x 257 x 11): a 0.3 mm knife doubling the end of the large arc
        // it runs beside, from the rounding's start to the arc's end.
        {"a short knife along the end of a large arc",
         {K(-668.43429, -210.83085, -668.50758, -211.12479)},
         {A(-658.73134, -213.25007, 10, 166, 263), A(-418.57939, -273.43889, 257.57939, 0, 166)},
         "overlap for 0.3"},
        {"a fillet running on tangent into a line",
         {K(20, 0, 40, 0)},
         {A(20, 10, 10, 180, 270)},
         ""},
        {"a line lying 0.005 mm beside an arc for 2 mm",
         {K(0, 100.005, 2, 99.985)},
         {A(0, 0, 100, 80, 100)},
         "overlap for 2.0"},
        {"a line ending tangentially on an arc's run",
         {K(-20, 10, 0, 10)},
         {A(0, 0, 10, 0, 180)},
         ""},
        {"arcs of an S meeting at their ends",
         {},
         {A(0, 0, 10, 0, 90), A(0, 20, 10, 180, 270)},
         ""},
    };
    for (const Case& c : cases) {
        const std::string problem = Knives(c.lines, c.arcs).soundnessProblem();
        if (*c.problem == 0)
            EXPECT_EQ(problem, "") << c.name;
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
    }
}

// Two copies of a blank on a sheet: sharing an edge or touching is sound, cutting into each
// other is not; the copy's creases do not count.
TEST(CrossingWith, CopiesThatCutIntoEachOther) {
    // An L-shaped blank (a flap 5 high standing on the right half of a 10 x 10 square).
    const LayerProbe blank =
        Knives({K(0, 0, 10, 0), K(10, 0, 10, 15), K(10, 15, 5, 15), K(5, 15, 5, 10),
                K(5, 10, 0, 10), K(0, 10, 0, 0), C(5, 10, 10, 10)},
               {A(2, 5, 1, 0, 360)});
    EXPECT_EQ(blank.crossingWith(blank, 10, 0), "");   // side by side, one shared edge
    EXPECT_EQ(blank.crossingWith(blank, 0, 15), "");   // the flap's top on the next one's foot
    EXPECT_EQ(blank.crossingWith(blank, -5, 10), "");  // the flap beside the next one's flap
    EXPECT_NE(blank.crossingWith(blank, 0, 12), "");   // the flap into the next one
    // Two squares laid 0.5 over each other along their common sides cross nowhere, but the
    // edge of one runs inside the other.
    const LayerProbe square = Knives({K(0, 0, 10, 0), K(10, 0, 10, 10), K(10, 10, 0, 10),
                                      K(0, 10, 0, 0), K(5, 10, 5, 7)});  // with a slit
    EXPECT_EQ(square.crossingWith(square, 0, 10), "");
    EXPECT_NE(square.crossingWith(square, 0, 9.5).find("runs inside"), std::string::npos);
    EXPECT_EQ(square.crossingWith(square, 10, 5), "");
    const LayerProbe edge = Knives({K(-5, 0, 5, 0)}), bow = Knives({}, {A(0, 0, 2, 0, 180)});
    EXPECT_NE(edge.crossingWith(bow, 0, -1).find("arc about"), std::string::npos);
    EXPECT_EQ(edge.crossingWith(bow, 0, 0), "");   // the arc's ends on the edge
    EXPECT_EQ(edge.crossingWith(bow, 0, -2), "");  // the arc's top resting on the edge
    const LayerProbe cup = Knives({}, {A(0, 0, 2, 180, 360)});
    EXPECT_EQ(bow.crossingWith(cup, 0, 4), "");  // one arc's top on the other's bottom
}

// The rules of a blank besides its knives: creases and perforations inside the blank, no two
// rules on one line, no knife running on past a corner into the waste; within 0.01 mm a rule
// meets another.
TEST(RuleFault, CreasesInsideTheBlankAndKnivesClosedAtCorners) {
    using K2 = doc::OutlineKind;
    auto Perf = [](double x1, double y1, double x2, double y2) { return Seg{3, x1, y1, x2, y2}; };
    const std::vector<Seg> square = {K(0, 0, 10, 0), K(10, 0, 10, 10), K(10, 10, 0, 10),
                                     K(0, 10, 0, 0)};
    struct RuleCase {
        const char* name;
        std::vector<Seg> more;
        std::vector<ArcRec> arcs;
        const char* problem;  // a word of the report, or "" for a sound die
        K2 kind = K2::KnifeLoop;
    };
    const std::vector<RuleCase> cases = {
        {"a crease across the blank", {C(0, 5, 10, 5)}, {}, ""},
        {"a crease from the edge into the blank", {C(5, 0, 5, 6)}, {}, ""},
        {"a crease ending 0.005 mm past the edge", {C(5, -0.005, 5, 6)}, {}, ""},
        {"a crease crossing the outline", {C(5, 5, 5, 15)}, {}, "crosses the knife outline"},
        {"a crease through a slot inside the blank",
         {K(5, 10, 5, 3), C(2, 5, 8, 5)},
         {},
         "runs through the knife (5.0000, 10.0000)-(5.0000, 3.0000) at (5.0000, 5.0000)"},
        {"a crease ending on a slot", {K(5, 10, 5, 3), C(2, 5, 5, 5)}, {}, ""},
        {"a crease ending on a slot's end", {K(5, 10, 5, 5), C(2, 5, 5, 5)}, {}, ""},
        // The insert's crease ends on the end of one knife, but the slanted knife leaving that
        // end crosses it 0.7 mm before it.
        {"a crease ending on a knife's end past a slanted knife",
         {K(7.5, 10, 7.5, 8), K(7.5, 8, 7.5, 5), K(7.5, 8, 7.125, 2), C(2, 5, 7.5, 5)},
         {},
         "runs through the knife (7.5000, 8.0000)-(7.1250, 2.0000) at (7.3125, 5.0000)"},
        {"a knife arc dipping 0.29 mm over a crease",
         {C(0, 3, 10, 3)},
         {ArcRec{1, 5, 7, 4.29, 180, 360}},
         "runs through the knife arc"},
        {"a perforation through a hole",
         {K(2, 2, 6, 2), K(6, 2, 6, 6), K(6, 6, 2, 6), K(2, 6, 2, 2), Perf(1, 4, 9, 4)},
         {},
         "perforation (1.0000, 4.0000)-(9.0000, 4.0000) crosses"},
        {"a crease in the waste", {C(12, 0, 12, 10)}, {}, "outside the blank"},
        {"a crease ending on the edge from outside", {C(5, 10, 5, 14)}, {}, "outside the blank"},
        {"a crease inside a hole",
         {K(2, 2, 8, 2), K(8, 2, 8, 8), K(8, 8, 2, 8), K(2, 8, 2, 2), C(3, 5, 7, 5)},
         {},
         "outside the blank"},
        {"creases on both sides of a knife from edge to edge",
         {K(5, 0, 5, 10), C(2, 2, 2, 8), C(8, 2, 8, 8)},
         {},
         ""},
        {"a crease under a round flap cut off by the top edge",
         {C(5, 2, 5, 8), C(5, 11, 5, 14)},
         {ArcRec{1, 5, 10, 5, 0, 180}},
         ""},
        {"two blanks joined by a knife, a crease in each",
         {K(20, 0, 30, 0), K(30, 0, 30, 10), K(30, 10, 20, 10), K(20, 10, 20, 0), K(10, 5, 20, 5),
          C(5, 2, 5, 8), C(25, 2, 25, 8)},
         {},
         ""},
        {"a crease in the waste between two joined blanks",
         {K(20, 0, 30, 0), K(30, 0, 30, 10), K(30, 10, 20, 10), K(20, 10, 20, 0), K(10, 5, 20, 5),
          C(15, 1, 15, 3)},
         {},
         "outside the blank"},
        {"a perforation arc in the waste", {}, {ArcRec{3, 5, 5, 7, 0, 360}}, "crosses"},
        {"a crease twice", {C(0, 5, 10, 5), C(2, 5, 8, 5)}, {}, "lie on one line for 6.0000"},
        {"creases end to end", {C(0, 5, 5, 5), C(5, 5, 10, 5)}, {}, ""},
        {"a knife on a crease", {C(0, 5, 10, 5), K(3, 5, 4, 5)}, {}, "lie on one line"},
        {"a crease along the edge", {C(2, 0, 8, 0)}, {}, "lie on one line"},
        {"a slit into the blank", {K(5, 10, 5, 7)}, {}, ""},
        {"a knife 1 mm past a corner", {K(10, 10, 11, 10)}, {}, "past a corner"},
        {"a knife 0.005 mm past a corner", {K(10, 10, 10.005, 10)}, {}, ""},
        {"a cut-out along perforated edges",
         {Perf(10, 0, 20, 0), Perf(20, 0, 20, 10), Perf(20, 10, 10, 10), C(15, 2, 15, 8)},
         {},
         "",
         K2::PerforatedEdges},
        {"scores milled past the blank", {C(5, -3, 5, 13)}, {}, "", K2::ScoresPastBlank},
        {"scores milled on along a cut edge", {Seg{5, 0, -3, 0, 13}}, {}, "", K2::ScoresPastBlank},
        {"a score along a cut edge", {Seg{5, 0, -3, 0, 13}}, {}, "on one line"},
    };
    // A blank notched from its right side to the point (6, 5): a crease through that point runs
    // on through the notch's waste, its middle inside the blank.
    const std::vector<Seg> notched = {K(0, 0, 10, 0), K(10, 0, 10, 3),  K(10, 3, 6, 5),
                                      K(6, 5, 10, 7), K(10, 7, 10, 10), K(10, 10, 0, 10),
                                      K(0, 10, 0, 0)};
    EXPECT_NE(doc::RuleFault(Knives([&] {
                                 std::vector<Seg> v = notched;
                                 v.push_back(C(0, 5, 10, 5));
                                 return v;
                             }()),
                             doc::OutlineKind::KnifeLoop)
                  .text.find("lies outside the blank at (8.0000, 5.0000)"),
              std::string::npos);
    EXPECT_EQ(doc::RuleFault(Knives([&] {
                                 std::vector<Seg> v = notched;
                                 v.push_back(C(0, 5, 6, 5));
                                 return v;
                             }()),
                             doc::OutlineKind::KnifeLoop)
                  .text,
              "");
    for (const RuleCase& c : cases) {
        std::vector<Seg> lines = square;
        lines.insert(lines.end(), c.more.begin(), c.more.end());
        const std::string problem = doc::RuleFault(Knives(lines, c.arcs), c.kind).text;
        if (*c.problem == 0)
            EXPECT_EQ(problem, "") << c.name;
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
    }
}

// One tolerance, 0.01 mm, for the outline as for every other rule: knives whose ends lie
// further apart than that leave it open, and a knife ending on another's run that far from the
// other's end meets it there (Morvelli Box+Insert_01 at 693 x 97,7 and 97,74 x 134 on BC).
TEST(OutlineFault, KnivesMeetWithinTheOneTolerance) {
    struct GapCase {
        const char* name;
        std::vector<Seg> lines;
        bool closed;
    };
    auto squareWith = [](Seg last) {
        return std::vector<Seg>{K(0, 0, 10, 0), K(10, 0, 10, 10), K(10, 10, 0, 10), last};
    };
    const std::vector<GapCase> cases = {
        {"closed", squareWith(K(0, 10, 0, 0)), true},
        {"an end 0.009 mm short of the corner", squareWith(K(0, 10, 0, 0.009)), true},
        {"an end 0.0147 mm short of the corner", squareWith(K(0, 10, 0, 0.0147)), false},
        {"an end 0.0147 mm short, slanted", squareWith(K(0, 10, 0.0104, 0.0104)), false},
        {"an end on the run 0.0123 mm from the other's end",
         {K(-0.0123, 0, 10, 0), K(10, 0, 10, 10), K(10, 10, 0, 10), K(0, 10, 0, 0),
          K(-0.0123, 0, -0.0123, -5), K(-0.0123, -5, 10, -5), K(10, -5, 10, 0)},
         true},
        {"an end 0.008 mm off the run, 0.008 mm from its end",
         {K(0, 0, 10, 0), K(10, 0, 10, 10), K(10, 10, 0.008, 10), K(0.008, 10, 0.008, 0.008),
          K(0, 0, 0, -5), K(0, -5, 10, -5), K(10, -5, 10, 0)},
         true},
    };
    for (const GapCase& c : cases) {
        const LayerProbe probe = Knives(c.lines);
        doc::DieShape shape = probe;
        const doc::DieBounds box = doc::DieElementBox(shape);
        shape.die = {box.minX, box.minY, box.maxX, box.maxY};
        const doc::DieFault fault = doc::OutlineFault(shape);
        EXPECT_EQ(!fault, c.closed) << c.name << ": " << fault.text;
        if (c.closed) {
            std::vector<Seg> creased = c.lines;
            creased.push_back(C(2, 5, 8, 5));
            EXPECT_EQ(doc::RuleFault(Knives(creased), doc::OutlineKind::KnifeLoop).text, "")
                << c.name;
        }
    }
}

// A rule whose middle sees the outline exactly through one of its corners, here where a
// gable's ridge knife meets the side of the tab (183 x 20 x 227, the roof 20 high): the rule
// lies inside the blank however that corner is counted.
TEST(RuleFault, RuleSeeingTheOutlineThroughACorner) {
    const double yT = 113.5, yG = yT + std::sqrt(10.0 * 10.0 + 20.0 * 20.0);
    const std::vector<Seg> blank = {K(0, -113.9, 415.6, -113.9),
                                    K(415.6, -113.9, 415.6, 149.4402),
                                    K(415.6, 149.4402, 275.3418, 149.4402),
                                    K(275.3418, 149.4402, 213, yG),
                                    K(213, yG, 0, yG),
                                    K(0, yG, 0, -113.9),
                                    C(193, yT, 203, yG)};
    EXPECT_EQ(doc::RuleFault(Knives(blank), doc::OutlineKind::KnifeLoop).text, "");
}

// A layout's dieboard: its balancing knives count as knives, and a rule laid twice is told.
TEST(LayoutDieFault, BalancingKnivesAreKnives) {
    const Seg balancing{11, -5, 5, 15, 5};
    const std::vector<Seg> square = {K(0, 0, 10, 0), K(10, 0, 10, 10), K(10, 10, 0, 10),
                                     K(0, 10, 0, 0)};
    std::vector<Seg> crossed = square;
    crossed.push_back(balancing);
    EXPECT_EQ(doc::LayoutDieFault(Knives(crossed)).kind, doc::DieFaultKind::Crossing);
    std::vector<Seg> doubled = square;
    doubled.push_back(square[0]);
    EXPECT_EQ(doc::LayoutDieFault(Knives(doubled)).kind, doc::DieFaultKind::Overlap);
    std::vector<Seg> zero = square;
    zero.push_back({11, 20, 20, 20, 20});
    EXPECT_EQ(doc::LayoutDieFault(Knives(zero)).kind, doc::DieFaultKind::ZeroLength);
    EXPECT_FALSE(doc::LayoutDieFault(Knives(square)));
    // A copy's corner arc resting on the next copy's edge: the two cuts touch with no board
    // between them.
    EXPECT_EQ(doc::LayoutDieFault(Knives(square, {A(15, 5, 5, 0, 360)})).kind,
              doc::DieFaultKind::Touching);
    EXPECT_FALSE(doc::LayoutDieFault(Knives(square, {A(15.5, 5, 5, 0, 360)})));
    // Waste knives crossing each other away from the blank break the waste up.
    std::vector<Seg> waste = square;
    waste.push_back(K(12, -5, 12, 5));
    waste.push_back(K(11, 0, 15, 0));
    EXPECT_FALSE(doc::LayoutDieFault(Knives(waste)));
}

}  // namespace
}  // namespace model_probe
