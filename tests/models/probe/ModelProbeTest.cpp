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
        {"an arc of zero radius", {}, {A(0, 0, 0, 0, 90)}, "zero radius"},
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

}  // namespace
}  // namespace model_probe
