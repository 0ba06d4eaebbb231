#include <gtest/gtest.h>

#include <vector>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/catalogue/MixedForm.h"

namespace mc = models::catalogue;

namespace {

struct Mixed {
    doc::CVeltranoDoc d;
    int warnings = 0;
    Mixed(double sheetW, double sheetH, double A, double C = 0, double D = 0) {
        doc::ModelParams p(d);
        p.Closing = 1;
        p.LLW = sheetW;
        p.LLL = sheetH;
        p.W2 = A;
        p.O = C;
        p.TC = D;
        doc::ResetForGeneration(d);
        mc::SetMixedFormWarning([this] { ++warnings; });
    }
    ~Mixed() { mc::SetMixedFormWarning({}); }
    void Row(int i, int shape, int w, int h, int quantity) {
        d.m_aFormSlots[static_cast<std::size_t>(i)] = {shape, w, h, quantity};
    }
    void Run() { mc::GenerateFormMixedItems(d); }
    doc::LayerGroup& L() { return *d.Layer(0); }
    int Lines() { return L().m_aLines.GetSize(); }
    int Arcs() { return L().m_aArcs.GetSize(); }
    const doc::CLinia& Line(int i) { return *L().m_aLines.GetAt(i); }
    const doc::CLuk& Arc(int i) { return *L().m_aArcs.GetAt(i); }
    // The lower-left corner of the rectangle drawn as lines 4k .. 4k + 3.
    std::pair<double, double> Corner(int k) { return {Line(4 * k).x1, Line(4 * k).y1}; }
};

}  // namespace

// A 100 x 50 rectangle stands at the lower-left corner; the next copy goes beside it.
TEST(MixedForm, RectanglesStandFirstAndGoColumnByColumn) {
    Mixed m(300, 120, 0);
    m.Row(0, 0, 100, 50, 2);
    m.Run();
    ASSERT_EQ(m.Lines(), 12);
    EXPECT_EQ(m.Corner(0), std::make_pair(0.0, 0.0));
    EXPECT_DOUBLE_EQ(m.Line(0).x2, 50);   // standing: 50 wide
    EXPECT_DOUBLE_EQ(m.Line(2).y2, 100);  // and 100 high
    EXPECT_EQ(m.Corner(1), std::make_pair(50.0, 0.0));
    // The outline: the sheet with its lower-left corner at (A/2 - C, A/2 - D).
    EXPECT_EQ(m.Corner(2), std::make_pair(0.0, 0.0));
    EXPECT_DOUBLE_EQ(m.Line(8).x2, 300);
    EXPECT_EQ(m.warnings, 0);
    doc::NestingData n(m.d);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetX, 300);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 240);
    EXPECT_DOUBLE_EQ(n.AltV1StepY, 0);
}

TEST(MixedForm, OrderByAreaAndCircleFootprint) {
    Mixed m(200, 200, 10);
    m.Row(0, 0, 10, 20, 1);   // area 200
    m.Row(1, 2, 20, 10, 1);   // area 200: after row 0
    m.Row(2, 1, 50, 999, 2);  // a circle's H does nothing: 60 x 60 footprint, first
    m.Run();
    ASSERT_EQ(m.Arcs(), 2 + 16);
    EXPECT_DOUBLE_EQ(m.Arc(0).cx, 30);
    EXPECT_DOUBLE_EQ(m.Arc(0).cy, 30);
    EXPECT_DOUBLE_EQ(m.Arc(0).radius, 25);
    EXPECT_DOUBLE_EQ(m.Arc(1).cy, 90);  // the second copy stacks upward
    // Row 0's rectangle comes before row 1's ellipse: at x = 0 above the circles.
    EXPECT_EQ(m.Corner(0), std::make_pair(5.0, 125.0));
    EXPECT_EQ(m.warnings, 0);
}

TEST(MixedForm, CopiesThatDoNotFitAreReportedNotDrawnOutside) {
    struct Case {
        const char* what;
        int shape, w, h, quantity;
        int rectangles, warnings;
    };
    const Case cases[] = {
        {"four of seven fit the sheet", 0, 40, 40, 7, 4, 1},
        {"larger than the sheet both ways", 0, 150, 120, 1, 0, 1},
        {"no shape", -1, 10, 10, 5, 0, 0},
        {"no quantity", 0, 10, 10, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Mixed m(100, 100, 0);
        m.Row(3, c.shape, c.w, c.h, c.quantity);
        m.Run();
        EXPECT_EQ(m.Lines(), 4 * c.rectangles + 4) << c.what;
        EXPECT_EQ(m.warnings, c.warnings) << c.what;
        for (int k = 0; k < c.rectangles; ++k) EXPECT_LE(m.Corner(k).first + c.w, 100) << c.what;
    }
    // Sizes no sheet takes, as a stored drawing may hold them, are reported, never packed.
    Mixed wild(100, 100, 0);
    wild.Row(0, 0, 2147483647, 2147483647, 2147483647);
    wild.Row(1, 2, -2147483647, 5, 3);
    wild.Run();
    EXPECT_EQ(wild.Lines(), 4);
    EXPECT_EQ(wild.warnings, 1);
    // A sheet without usable height places nothing and says so.
    Mixed flat(100, 0.5, 0);
    flat.Row(0, 1, 5, 5, 1);
    flat.Run();
    EXPECT_EQ(flat.Arcs(), 0);
    EXPECT_EQ(flat.warnings, 1);
}

// More copies than a form draws: nothing is made but the outline, and the missing items are
// reported, whatever the dialog let by.
TEST(MixedForm, MoreCopiesThanAFormDrawsMakeOnlyTheOutline) {
    Mixed m(2000, 5000, 0);
    m.Row(0, 0, 1, 1, 10000000);
    m.Run();
    EXPECT_EQ(m.Lines(), 4);
    EXPECT_EQ(m.Arcs(), 0);
    EXPECT_DOUBLE_EQ(m.Line(0).x2, 2000);
    EXPECT_EQ(m.warnings, 1);

    Mixed bound(2000, 5000, 0);
    bound.Row(0, 1, 2, 0, 199999);
    bound.Row(1, 0, 1, 1, 1);
    bound.Run();
    EXPECT_EQ(bound.Arcs(), 199999);
    EXPECT_EQ(bound.Lines(), 8);
    EXPECT_EQ(bound.warnings, 0);
}
