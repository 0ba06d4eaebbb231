#include <gtest/gtest.h>

#include <string>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/catalogue/SheetForms.h"

namespace mc = models::catalogue;

namespace {

struct Form {
    doc::CVeltranoDoc d;
    explicit Form(int columns, int rows, double W = 10, double H = 20, double A = 2, double B = 3) {
        doc::ModelParams p(d);
        p.Closing = 0;
        p.CellsW = columns;
        p.CellsL = rows;
        p.W = W;
        p.H = H;
        p.W2 = A;
        p.H2 = B;
        p.O = 10;   // C
        p.TC = 10;  // D
        p.Thickness = 1.5f;
        doc::ResetForGeneration(d);
    }
    doc::LayerGroup& Layer0() { return *d.Layer(0); }
    int Lines() { return Layer0().m_aLines.GetSize(); }
    int Arcs() { return Layer0().m_aArcs.GetSize(); }
    const doc::CLinia& Line(int i) { return *Layer0().m_aLines.GetAt(i); }
    const doc::CLuk& Arc(int i) { return *Layer0().m_aArcs.GetAt(i); }
    doc::LayerExtents Box() { return *d.DieBox(0); }
};

using Generator = void (*)(doc::CVeltranoDoc&);

}  // namespace

// A 3 x 3 grid of each form: how many knife lines and arcs it draws (an ellipse is sixteen
// arcs; the first honeycombs have one item fewer in the odd row; four lines are the outline).
TEST(SheetForms, ElementCountsOfEveryGridForm) {
    struct Case {
        const char* name;
        Generator g;
        double R;
        int lines, arcs;
    };
    const Case cases[] = {
        {"rectangles", mc::GenerateFormRectangles, 0, 40, 0},
        {"rounded rectangles", mc::GenerateFormRectangles, 2, 40, 36},
        {"circles", mc::GenerateFormCircles, 0, 4, 9},
        {"circles honeycomb 1", mc::GenerateFormCirclesHoneycomb1, 0, 4, 8},
        {"circles honeycomb 2", mc::GenerateFormCirclesHoneycomb2, 0, 4, 9},
        {"ellipses", mc::GenerateFormEllipses, 0, 4, 144},
        {"ellipses honeycomb 1", mc::GenerateFormEllipsesHoneycomb1, 0, 4, 128},
        {"ellipses honeycomb 2", mc::GenerateFormEllipsesHoneycomb2, 0, 4, 144},
        {"right triangles", mc::GenerateFormRightTriangles, 0, 31, 0},
        {"equilateral triangles", mc::GenerateFormEquilateralTriangles, 0, 31, 0},
    };
    for (const Case& c : cases) {
        Form f(3, 3);
        doc::ModelParams(f.d).L = c.R;
        c.g(f.d);
        EXPECT_EQ(f.Lines(), c.lines) << c.name;
        EXPECT_EQ(f.Arcs(), c.arcs) << c.name;
        for (int i = 0; i < f.Lines(); ++i) EXPECT_EQ(f.Line(i).kind, 1) << c.name;
    }
}

// Four rectangles 10.5 wide without gaps lie side by side from -21 to 21, column by column;
// the outline adds the margins.
TEST(SheetForms, RectanglesSideBySideAreCentred) {
    Form f(4, 1, 10.5, 20, 0, 0);
    mc::GenerateFormRectangles(f.d);
    ASSERT_EQ(f.Lines(), 20);
    struct Row {
        int i;
        double x1, y1, x2, y2;
    };
    const Row rows[] = {
        {0, -21, -10, -10.5, -10},   // first bottom line
        {3, -10.5, -10, -10.5, 10},  // first right side
        {12, 10.5, -10, 21, -10},    // last bottom line
        {16, -31, -20, 31, -20},     // outline bottom
        {19, 31, -20, 31, 20},       // outline right
    };
    for (const Row& r : rows) {
        const doc::CLinia& l = f.Line(r.i);
        EXPECT_DOUBLE_EQ(l.x1, r.x1) << r.i;
        EXPECT_DOUBLE_EQ(l.y1, r.y1) << r.i;
        EXPECT_DOUBLE_EQ(l.x2, r.x2) << r.i;
        EXPECT_DOUBLE_EQ(l.y2, r.y2) << r.i;
    }
    doc::ModelParams p(f.d);
    doc::NestingData n(f.d);
    EXPECT_DOUBLE_EQ(p.FoldedLength, 62);
    EXPECT_DOUBLE_EQ(p.FoldedWidth, 40);
    EXPECT_DOUBLE_EQ(p.FoldedThickness, 1.5);
    EXPECT_DOUBLE_EQ(n.PitchX, 62);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetX, 0);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 40);
    EXPECT_DOUBLE_EQ(n.AltV1StepY, 40);
    EXPECT_EQ(n.AlternateAlongY, 1);
    EXPECT_EQ(n.OptimalSet, 1);
}

TEST(SheetForms, RoundedCornersAndCirclePitch) {
    Form f(1, 2, 10, 20, 2, 3);
    doc::ModelParams(f.d).L = 2;
    mc::GenerateFormRectangles(f.d);
    // The first corner arc of the lower rectangle: the grid is 43 high, centred.
    EXPECT_DOUBLE_EQ(f.Arc(0).cx, -5 + 2);
    EXPECT_DOUBLE_EQ(f.Arc(0).cy, -21.5 + 2);
    EXPECT_DOUBLE_EQ(f.Arc(0).startAngle, 180);
    EXPECT_DOUBLE_EQ(f.Arc(4).cy, -21.5 + 23 + 2);

    Form c(1, 2, 10, 99, 2, 3);
    mc::GenerateFormCircles(c.d);
    // Circles stack by their diameter and B, whatever H is.
    EXPECT_DOUBLE_EQ(c.Arc(0).cy, -11.5 + 5);
    EXPECT_DOUBLE_EQ(c.Arc(1).cy, -11.5 + 13 + 5);
    EXPECT_DOUBLE_EQ(c.Arc(1).radius, 5);
}

TEST(SheetForms, HoneycombRowsAndOutline) {
    Form f(2, 2, 10, 0, 2, 0);
    mc::GenerateFormCirclesHoneycomb1(f.d);
    ASSERT_EQ(f.Arcs(), 3);
    const double q = 12 * 0.8660254037844386;
    EXPECT_DOUBLE_EQ(f.Arc(1).cx, 12 + 5);
    EXPECT_DOUBLE_EQ(f.Arc(2).cx, 6 + 5);
    EXPECT_DOUBLE_EQ(f.Arc(2).cy, q + 5);
    // The outline is centred on what was drawn, with the margins around it.
    const doc::LayerExtents b = f.Box();
    EXPECT_DOUBLE_EQ(b.minX, -10);
    EXPECT_DOUBLE_EQ(b.maxX, 22 + 10);
    EXPECT_DOUBLE_EQ(b.maxY, q + 10 + 10);

    Form one(1, 3);
    mc::GenerateFormCirclesHoneycomb1(one.d);
    EXPECT_EQ(one.Arcs(), 2);  // the odd row is empty
}

TEST(SheetForms, TrianglesPairAndWriteTheirResults) {
    Form f(2, 1, 30, 40, 5);
    mc::GenerateFormRightTriangles(f.d);
    ASSERT_EQ(f.Lines(), 10);
    // The inverted triangle's right angle is at the top right, p - A from the origin.
    EXPECT_DOUBLE_EQ(f.Line(3).x1, 36.25);
    EXPECT_DOUBLE_EQ(f.Line(3).y1, 40);
    EXPECT_DOUBLE_EQ(f.Line(4).x2, 6.25);
    const doc::LayerExtents b = f.Box();
    EXPECT_DOUBLE_EQ(b.minX, -10);
    EXPECT_DOUBLE_EQ(b.maxX, 46.25);
    EXPECT_DOUBLE_EQ(b.minY, -10);
    EXPECT_DOUBLE_EQ(b.maxY, 50);
    doc::NestingData n(f.d);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetX, 36.25);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 100);
    EXPECT_DOUBLE_EQ(n.AltV1StepY, 20);

    Form e(3, 1, 20, 0, 2);
    mc::GenerateFormEquilateralTriangles(e.d);
    ASSERT_EQ(e.Lines(), 13);
    const double k = 0.8660254037844386, p = 20 + 4 / k;
    EXPECT_DOUBLE_EQ(e.Line(3).x1, p);      // second upright
    EXPECT_DOUBLE_EQ(e.Line(6).x1, p / 2);  // the inverted one between them
    EXPECT_DOUBLE_EQ(e.Line(6).y1, 20 * k);
}

TEST(SheetForms, EmptyTooLargeAndGivenSheet) {
    // No items: the outline alone.
    Form none(0, 5);
    mc::GenerateFormRectangles(none.d);
    EXPECT_EQ(none.Lines(), 4);
    Form negative(-3, 2);
    mc::GenerateFormEquilateralTriangles(negative.d);
    EXPECT_EQ(negative.Lines(), 4);
    // Beyond the bound the items are left out, the outline is drawn.
    Form huge(100000, 100000);
    mc::GenerateFormCircles(huge.d);
    EXPECT_EQ(huge.Arcs(), 0);
    EXPECT_EQ(huge.Lines(), 4);
    // Mode 1: the outline is the sheet even when the grid is larger.
    Form sheet(4, 4, 50, 50);
    doc::ModelParams p(sheet.d);
    p.Closing = 1;
    p.LLW = 100;
    p.LLL = 80;
    mc::GenerateFormRectangles(sheet.d);
    EXPECT_EQ(sheet.Lines(), 68);
    EXPECT_DOUBLE_EQ(sheet.Line(64).x1, -50);
    EXPECT_DOUBLE_EQ(sheet.Line(64).y1, -40);
    EXPECT_DOUBLE_EQ(sheet.Line(65).y1, 40);
}
