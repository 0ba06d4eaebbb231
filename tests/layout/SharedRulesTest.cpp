/*
 * Draws small sets of lines and arcs as copies on the bottom layout layer, merges the rules they
 * share and compares what is left, as text, with the expected records. Each case passes through
 * one helper, which notes the index range of each copy while drawing, runs the merge once over the
 * whole layer and then checks the result as a die. The order of the strings matters as much as
 * their content, since the merge must keep records in place.
 */
#include "layout/SharedRules.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "doc/DieCheck.h"
#include "doc/Document.h"

namespace {

using layout::CopyRecords;

// Plain values for a line, so that the case tables can be written as nested braces.
struct L {
    int kind;
    double x1, y1, x2, y2;
};
struct A {
    int kind;
    double cx, cy, r, start, end;
};
// In the tables the first inner brace holds the lines and the second the arcs; an arc case
// therefore starts with an empty pair.
struct Copy {
    std::vector<L> lines;
    std::vector<A> arcs;
};

// %g prints six significant digits, so 100.004 stays distinct from 100 while rounding noise far
// below that disappears. The direction of the line shows in the text, so a reversed line counts as
// different.
std::string Text(const doc::CLinia& l) {
    char t[120];
    std::snprintf(t, sizeof t, "%d (%g, %g)-(%g, %g)", l.kind, l.x1, l.y1, l.x2, l.y2);
    return t;
}
std::string Text(const doc::CLuk& a) {
    char t[120];
    std::snprintf(t, sizeof t, "%d about (%g, %g) r %g %g..%g", a.kind, a.cx, a.cy, a.radius,
                  a.startAngle, a.endAngle);
    return t;
}

// The copies drawn one after another on layer 2 and merged: the layer's lines and arcs.
struct Merged {
    // The constructor does the work; the members then hold the result for the checks. The fault
    // stays empty when the die check finds none.
    doc::CVeltranoDoc d;
    std::vector<std::string> lines, arcs;
    std::string fault;

    explicit Merged(const std::vector<Copy>& copies) {
        // AddLine and AddArc draw on the current layer, which has to be the one whose arrays are
        // counted below.
        d.m_nCurrentLayer = doc::layer::LayoutBottom;
        std::vector<CopyRecords> records;
        doc::LayerGroup& g = *d.Layer(doc::layer::LayoutBottom);
        for (const Copy& c : copies) {
            // Start is the array size before the copy is drawn and end the size after it, so the
            // end is one past the last record. For two rectangles the line ranges are 0 to 4 and 4
            // to 8.
            CopyRecords r{g.m_aLines.GetSize(), 0, g.m_aArcs.GetSize(), 0};
            for (const L& l : c.lines) d.AddLine(l.kind, l.x1, l.y1, l.x2, l.y2);
            for (const A& a : c.arcs) d.AddArc(a.kind, a.cx, a.cy, a.r, a.start, a.end);
            r.endLine = g.m_aLines.GetSize();
            r.endArc = g.m_aArcs.GetSize();
            records.push_back(r);
        }
        // Runs only after the last copy is drawn: the ranges are indices into the layer's arrays,
        // and they would no longer fit if records were removed in between.
        layout::MergeSharedRules(g, records);
        for (const auto& l : g.m_aLines) lines.push_back(Text(*l));
        for (const auto& a : g.m_aArcs) arcs.push_back(Text(*a));
        if (const doc::DieFault f =
                doc::LayoutDieFault(doc::ReadDieShape(d, doc::layer::LayoutBottom)))
            fault = f.text;
    }
};

// The sides run round the rectangle: bottom, right, top, left. The right side goes up and the left
// side down, so neighbours draw their shared edge in opposite directions and the merge has to
// match it regardless of direction.
Copy Rect(double x0, double y0, double x1, double y1, int kind = doc::kind::Knife) {
    return {{{kind, x0, y0, x1, y0},
             {kind, x1, y0, x1, y1},
             {kind, x1, y1, x0, y1},
             {kind, x0, y1, x0, y0}},
            {}};
}

using Strings = std::vector<std::string>;

// Two copies edge to edge: the edge they share is cut once, every other record stays as it was
// and in its place.
TEST(SharedRules, AnEdgeTwoCopiesShareIsCutOnce) {
    // Eight lines are drawn. The right side of the first copy, (100, 0)-(100, 50), stays, and the
    // left side of the second, its fourth line, goes, which leaves seven.
    const Merged m({Rect(0, 0, 100, 50), Rect(100, 0, 200, 50)});
    EXPECT_EQ(m.lines, (Strings{"1 (0, 0)-(100, 0)", "1 (100, 0)-(100, 50)", "1 (100, 50)-(0, 50)",
                                "1 (0, 50)-(0, 0)", "1 (100, 0)-(200, 0)", "1 (200, 0)-(200, 50)",
                                "1 (200, 50)-(100, 50)"}));
    EXPECT_EQ(m.fault, "");
}

// 3 x 2 copies: every inner edge once, the layer a sound die.
TEST(SharedRules, AGridOfCopiesIsASoundDie) {
    std::vector<Copy> copies;
    // A shared edge gets its coordinate from the same product in both copies, for instance 1 *
    // 97.97, so the two ends match exactly and the tolerance plays no part here.
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i)
            copies.push_back(Rect(i * 97.97, j * 217.5, (i + 1) * 97.97, (j + 1) * 217.5));
    const Merged m(copies);
    // Six copies draw 24 lines. Inner edges are 2 upright ones in each of 2 rows and 3 level ones
    // between the rows, 7 in total, so 17 remain.
    EXPECT_EQ(m.lines.size(), 6u * 4 - 7);
    EXPECT_EQ(m.fault, "");
}

// Rules of one kind that overlap join, as the line clean-up joins them: the first drawn takes in
// the other's run, and a rule within the other is dropped; rules a tolerance apart are one rule.
TEST(SharedRules, OverlapsAreTrimmed) {
    struct Case {
        const char* what;
        std::vector<Copy> copies;
        Strings lines;
    };
    const Case cases[] = {
        {"a taller copy beside",
         {{{{1, 100, 0, 100, 50}}, {}}, {{{1, 100, 20, 100, 80}}, {}}},
         {"1 (100, 0)-(100, 80)"}},
        {"drawn the other way",
         {{{{1, 100, 50, 100, 0}}, {}}, {{{1, 100, 80, 100, 20}}, {}}},
         {"1 (100, 80)-(100, 0)"}},
        {"the first within the second",
         {{{{1, 10, 0, 20, 0}}, {}}, {{{1, 0, 0, 30, 0}}, {}}},
         {"1 (0, 0)-(30, 0)"}},
        {"the second within the first",
         {{{{1, 0, 0, 30, 0}}, {}}, {{{1, 10, 0, 20, 0}}, {}}},
         {"1 (0, 0)-(30, 0)"}},
        {"a slanted edge",
         {{{{2, 0, 0, 30, 40}}, {}}, {{{2, 15, 20, 45, 60}}, {}}},
         {"2 (0, 0)-(45, 60)"}},
        {"within the tolerance",
         {{{{1, 100, 0, 100, 50}}, {}}, {{{1, 100.004, 50, 100.004, 0}}, {}}},
         {"1 (100, 0)-(100, 50)"}},
        {"a tolerance apart and more",
         {{{{1, 100, 0, 100, 50}}, {}}, {{{1, 100.02, 50, 100.02, 0}}, {}}},
         {"1 (100, 0)-(100, 50)", "1 (100.02, 50)-(100.02, 0)"}},
        {"end to end",
         {{{{1, 0, 0, 10, 0}}, {}}, {{{1, 10, 0, 20, 0}}, {}}},
         {"1 (0, 0)-(10, 0)", "1 (10, 0)-(20, 0)"}},
        {"on one line, apart",
         {{{{1, 0, 0, 10, 0}}, {}}, {{{1, 10.005, 0, 20, 0}}, {}}},
         {"1 (0, 0)-(10, 0)", "1 (10.005, 0)-(20, 0)"}},
        {"descriptions are no rules",
         {{{{20, 0, 0, 10, 0}}, {}}, {{{20, 0, 0, 10, 0}}, {}}},
         {"20 (0, 0)-(10, 0)", "20 (0, 0)-(10, 0)"}},
        {"one copy's own rules stay",
         {{{{1, 0, 0, 10, 0}, {1, 5, 0, 15, 0}}, {}}},
         {"1 (0, 0)-(10, 0)", "1 (5, 0)-(15, 0)"}},
    };
    for (const Case& c : cases) {
        const Merged m(c.copies);
        EXPECT_EQ(m.lines, c.lines) << c.what;
    }
}

// Where rules of two kinds lie on one line the knife is cut: a crease under it goes, one longer
// than it keeps its parts on either side, in its place; a perforation outranks a crease.
TEST(SharedRules, TheKnifeWinsOverACrease) {
    struct Case {
        const char* what;
        std::vector<Copy> copies;
        Strings lines;
    };
    // The cut parts follow the crease's own direction: one drawn from 100 to 0 leaves 100 to 60,
    // then 30 to 0. Creases are joined before the knife is taken out: 0 to 50 and 40 to 100 become
    // 0 to 100, and the knife from 45 to 60 leaves 0 to 45 and 60 to 100.
    const Case cases[] = {
        {"a crease over a knife's middle",
         {{{{2, 0, 0, 100, 0}, {1, 0, 5, 100, 5}}, {}}, {{{1, 30, 0, 60, 0}}, {}}},
         {"2 (0, 0)-(30, 0)", "2 (60, 0)-(100, 0)", "1 (0, 5)-(100, 5)", "1 (30, 0)-(60, 0)"}},
        {"the crease drawn backwards",
         {{{{2, 100, 0, 0, 0}}, {}}, {{{1, 30, 0, 60, 0}}, {}}},
         {"2 (100, 0)-(60, 0)", "2 (30, 0)-(0, 0)", "1 (30, 0)-(60, 0)"}},
        {"a short crease on a long knife",
         {{{{1, 0, 0, 100, 0}}, {}}, {{{2, 30, 0, 60, 0}}, {}}},
         {"1 (0, 0)-(100, 0)"}},
        {"a crease running past a knife's end",
         {{{{1, 0, 0, 50, 0}}, {}}, {{{2, 30, 0, 80, 0}}, {}}},
         {"1 (0, 0)-(50, 0)", "2 (50, 0)-(80, 0)"}},
        {"two creases joined round a knife",
         {{{{2, 0, 0, 50, 0}}, {}}, {{{2, 40, 0, 100, 0}}, {}}, {{{1, 45, 0, 60, 0}}, {}}},
         {"2 (0, 0)-(45, 0)", "2 (60, 0)-(100, 0)", "1 (45, 0)-(60, 0)"}},
        {"a perforation on a crease",
         {{{{2, 0, 0, 100, 0}}, {}}, {{{3, 0, 0, 100, 0}}, {}}},
         {"3 (0, 0)-(100, 0)"}},
    };
    // The die check runs here as well, so a crease left lying under a knife would show up as a
    // fault even if the strings agreed.
    for (const Case& c : cases) {
        const Merged m(c.copies);
        EXPECT_EQ(m.lines, c.lines) << c.what;
        EXPECT_EQ(m.fault, "") << c.what;
    }
}

// Arcs on one circle join as lines do, across 0 degrees too.
TEST(SharedRules, ArcsOnOneCircle) {
    struct Case {
        const char* what;
        std::vector<Copy> copies;
        Strings arcs;
    };
    // Angles are in degrees from start to end, and a start above the end means the arc passes 0:
    // 300 to 30 joined with 0 to 90 gives 300 to 90. A full circle less 90 to 180 leaves one arc,
    // 180 to 90, not two pieces that meet at 0.
    const Case cases[] = {
        {"a longer arc beside",
         {{{}, {{1, 0, 0, 10, 0, 90}}}, {{}, {{1, 0, 0, 10, 45, 180}}}},
         {"1 about (0, 0) r 10 0..180"}},
        {"across 0 degrees",
         {{{}, {{1, 0, 0, 10, 300, 30}}}, {{}, {{1, 0, 0, 10, 0, 90}}}},
         {"1 about (0, 0) r 10 300..90"}},
        {"the same arc twice",
         {{{}, {{1, 5, 5, 10, 10, 100}}}, {{}, {{1, 5, 5, 10, 10, 100}}}},
         {"1 about (5, 5) r 10 10..100"}},
        {"a knife arc in a crease arc's middle",
         {{{}, {{2, 0, 0, 10, 0, 180}}}, {{}, {{1, 0, 0, 10, 60, 120}}}},
         {"2 about (0, 0) r 10 0..60", "2 about (0, 0) r 10 120..180",
          "1 about (0, 0) r 10 60..120"}},
        {"a full circle under a knife arc",
         {{{}, {{2, 0, 0, 10, 0, 360}}}, {{}, {{1, 0, 0, 10, 90, 180}}}},
         {"2 about (0, 0) r 10 180..90", "1 about (0, 0) r 10 90..180"}},
        {"another circle",
         {{{}, {{1, 0, 0, 10, 0, 90}}}, {{}, {{1, 0, 0, 10.5, 0, 90}}}},
         {"1 about (0, 0) r 10 0..90", "1 about (0, 0) r 10.5 0..90"}},
    };
    for (const Case& c : cases) {
        const Merged m(c.copies);
        EXPECT_EQ(m.arcs, c.arcs) << c.what;
        EXPECT_EQ(m.fault, "") << c.what;
    }
}

}  // namespace
