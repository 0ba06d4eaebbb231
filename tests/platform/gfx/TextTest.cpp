/*
 * Checks text output by measuring where the ink falls instead of comparing whole pictures, so
 * small differences in rendering do not matter. Draw puts one text at (150, 150) on a fresh canvas
 * and InkBox reduces the result to a box, which the tests compare with that point, with a few
 * pixels of slack. The same boxes check MeasureTextCorners and BoundsCanvas, which must give the
 * cell without drawing pixels. The last test covers the mapping of face names and the cell-to-em
 * ratio behind the expected heights.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/gfx/BoundsCanvas.h"
#include "platform/gfx/FontFaces.h"
#include "platform/gfx/ImageCanvas.h"

namespace platform::gfx {
namespace {

constexpr Color kWhite = 0xFFFFFF;

// The edges start inside out, so the first pixel found sets all four. They mean nothing while
// count is 0, so test Empty before relying on them.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive
    int count = 0;
    bool Empty() const { return count == 0; }
};

// The comparison is exact, so a pale pixel at a letter's soft edge counts as ink. So does an
// opaque text background, which makes the box that of the whole cell.
Box InkBox(const ImageCanvas& c, Color background = kWhite) {
    Box b;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            if (c.GetPixel(x, y) != background) {
                b.left = std::min(b.left, x), b.right = std::max(b.right, x);
                b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
                ++b.count;
            }
    return b;
}

// A positive height is that of the cell and a negative one the em size. The escapement is in
// tenths of a degree, and a weight of 400 is normal, 700 bold.
FontSpec Font(int height, int escapement = 0, int weight = 400) {
    FontSpec f;
    f.height = height;
    f.escapement = escapement;
    f.weight = weight;
    return f;
}

Box Draw(std::string_view text, unsigned alignFlags, FontSpec font = Font(20),
         BkMode mode = BkMode::Transparent) {
    // The reference point in the middle leaves 150 pixels on each side; a text running further
    // would be cut off and measured too short.
    ImageCanvas c(300, 300);
    c.SelectFont(font);
    c.SetTextAlign(alignFlags);
    c.SetBkMode(mode);
    // Yellow differs from the white canvas, so in opaque mode InkBox sees the filled cell. In
    // transparent mode the colour has no effect.
    c.SetBkColor(Rgb(255, 255, 0));
    c.TextOut(150, 150, text);
    return InkBox(c);
}

TEST(CanvasText, HorizontalAlignmentPlacesTheReferencePoint) {
    const Box left = Draw("Alignment", align::Left | align::Baseline);
    const Box centre = Draw("Alignment", align::Center | align::Baseline);
    const Box right = Draw("Alignment", align::Right | align::Baseline);
    ASSERT_FALSE(left.Empty());
    // A pixel of soft edge may fall before the point, and the first letter may start a little
    // after it.
    EXPECT_GE(left.left, 149);
    EXPECT_LT(left.left, 154);
    EXPECT_LT(centre.left, 150);
    EXPECT_GT(centre.right, 150);
    EXPECT_NEAR((centre.left + centre.right) / 2.0, 150, 3);
    EXPECT_LE(right.right, 151);
    EXPECT_GT(right.right, 145);
    // The same text must be equally wide whichever end is held at the point.
    EXPECT_NEAR(left.right - left.left, right.right - right.left, 1);
}

TEST(CanvasText, VerticalAlignmentUsesTheCell) {
    // The H stands on the baseline and the g hangs below it, so the pair shows both ends of the
    // cell.
    const Box top = Draw("Hg", align::Left | align::Top);
    const Box baseline = Draw("H", align::Left | align::Baseline);
    const Box descender = Draw("g", align::Left | align::Baseline);
    const Box bottom = Draw("Hg", align::Left | align::Bottom);
    EXPECT_GE(top.top, 150);
    EXPECT_LT(baseline.bottom, 150);
    // Row 150 is the first one below the baseline, so the foot of the H must end in rows 147 to
    // 149.
    EXPECT_GE(baseline.bottom, 147);
    EXPECT_GT(descender.bottom, 150);
    EXPECT_LT(bottom.bottom, 150);
}

TEST(CanvasText, CellHeightAndEmHeightAndTheOpaqueBox) {
    // The opaque background is the text's cell: as tall as a positive height asks.
    for (int height : {12, 20, 33}) {
        const Box cell = Draw("Mg", align::Left | align::Top, Font(height), BkMode::Opaque);
        // The box edges are inclusive, hence the + 1: a cell of height 20 from row 150 ends at row
        // 169, and 169 - 150 + 1 = 20.
        EXPECT_NEAR(cell.bottom - cell.top + 1, height, 1) << height;
        EXPECT_NEAR(cell.top, 150, 1) << height;
    }
    // A negative height is the em size; Arial metrics give a cell of about 1.117 em.
    const Box em = Draw("Mg", align::Left | align::Top, Font(-40), BkMode::Opaque);
    // 40 * 1.117 is 44.7, so about 45 rows are expected.
    EXPECT_NEAR(em.bottom - em.top + 1, 45, 1.5);
}

TEST(CanvasText, TransparentModeKeepsTheBackgroundAndColoursApply) {
    ImageCanvas c(200, 60);
    c.SelectFont(Font(24));
    c.SetTextColor(Rgb(255, 0, 0));
    c.SetBkColor(Rgb(0, 0, 255));
    c.SetBkMode(BkMode::Transparent);
    c.TextOut(10, 5, "Tekst");
    bool red = false, blue = false;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            // Only pixels fully covered by a letter have the exact text colour; blended edge
            // pixels match neither test.
            red = red || c.GetPixel(x, y) == Rgb(255, 0, 0);
            blue = blue || c.GetPixel(x, y) == Rgb(0, 0, 255);
        }
    EXPECT_TRUE(red);
    EXPECT_FALSE(blue);
    c.SetBkMode(BkMode::Opaque);
    c.TextOut(10, 30, "Tekst");
    // The second text starts at (10, 30), below the first one's 24 rows. This pixel is just inside
    // the corner of its cell, where the background shows and no letter reaches.
    EXPECT_EQ(c.GetPixel(11, 31), Rgb(0, 0, 255));
}

TEST(CanvasText, RotatedTextTurnsCounterClockwiseAroundItsReferencePoint) {
    const Box up = Draw("UPWARDS TEXT", align::Left | align::Baseline, Font(20, 900));
    ASSERT_FALSE(up.Empty());
    // Twelve letters in a row are far longer than one is high, so upright text must be much taller
    // than wide.
    EXPECT_GT(up.bottom - up.top, 3 * (up.right - up.left));
    EXPECT_LE(up.bottom, 151);  // it runs up from the reference point
    EXPECT_LT(up.top, 150 - 60);
    EXPECT_LE(up.right, 151);  // the letters stand to the left of their baseline
    const Box down = Draw("UPWARDS TEXT", align::Left | align::Baseline, Font(20, -900));
    // The negative angle turns the other way, so the text runs down from the point.
    EXPECT_GE(down.top, 149);
    // Centre alignment is taken along the text before it turns.
    const Box centred = Draw("UPWARDS TEXT", align::Center | align::Baseline, Font(20, 900));
    EXPECT_NEAR((centred.top + centred.bottom) / 2.0, 150, 3);
}

// The measured cell of a text holds its ink and is as wide as its advance, at every alignment
// and turn; a canvas that keeps the box of what is drawn takes texts by that cell, arcs by the
// quarter points they pass, lines and images by their ends.
TEST(CanvasText, TheMeasuredCellHoldsTheInkAndTheBoundsCanvasTakesIt) {
    for (const unsigned flags : {align::Left | align::Top, align::Center | align::Top,
                                 align::Right | align::Baseline, align::Center | align::Bottom})
        for (const int escapement : {0, 900, 300, -1350}) {
            SCOPED_TRACE(testing::Message() << flags << " " << escapement);
            const Box ink = Draw("Wymiar 25,00", flags, Font(20, escapement));
            const TextCorners c =
                MeasureTextCorners(Font(20, escapement), flags, 150, 150, "Wymiar 25,00");
            // A new canvas for each combination, since the box only grows and would otherwise keep
            // earlier texts.
            BoundsCanvas bounds;
            bounds.SelectFont(Font(20, escapement));
            bounds.SetTextAlign(flags);
            bounds.TextOut(150, 150, "Wymiar 25,00");
            const DrawnBox& b = bounds.Drawn();
            // Exact equality: the bounds must come from the very corners that the measurement
            // gives, not from an estimate.
            EXPECT_EQ(b.left, *std::min_element(c.x, c.x + 4));
            EXPECT_EQ(b.bottom, *std::max_element(c.y, c.y + 4));
            // The cell has fractional edges while ink is counted in whole pixels, so a soft edge
            // pixel may stick out by one.
            EXPECT_LE(b.left, ink.left + 1);
            EXPECT_GE(b.right, ink.right);
            EXPECT_LE(b.top, ink.top + 1);
            EXPECT_GE(b.bottom, ink.bottom);
            // Corner 0 to corner 1 runs along the text and corner 0 to corner 3 across it. Their
            // distances do not depend on the turn, so they must equal the advance width and the
            // cell height of 20.
            const double along = std::hypot(c.x[1] - c.x[0], c.y[1] - c.y[0]);
            EXPECT_NEAR(along, MeasureTextWidth(Font(20, escapement), "Wymiar 25,00"), 1e-9);
            EXPECT_NEAR(std::hypot(c.x[3] - c.x[0], c.y[3] - c.y[0]), 20, 1e-9);
        }
    BoundsCanvas bounds;
    // Starting at the centre adds the line from there to the arc's start, and that line is what
    // puts the bottom edge at 100.
    bounds.MoveTo(100, 100);
    // The arc runs from 45 to 135 degrees. Its ends are at y = 100 - 50 * 0.7071 = 64.64, but it
    // passes 90 degrees, where it reaches y = 50. The end point (64.64, 64.64) rounds to the
    // position (65, 65).
    bounds.AngleArc(100, 100, 50, 45, 90);  // from the start's ray over the top
    EXPECT_NEAR(bounds.Drawn().top, 50, 1e-9);
    EXPECT_NEAR(bounds.Drawn().left, 100 - 50 * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(bounds.Drawn().bottom, 100, 1e-9);
    EXPECT_EQ(bounds.CurrentPosition(), (IPoint{65, 65}));
    bounds.LineTo(300, 120);
    // The target runs backwards, from x = 10 to -5 and from y = 130 to 110, so the box must sort
    // the ends itself. The image is empty: only the target rectangle counts.
    bounds.DrawImage(Image(), {}, {10, 130, -5, 110});
    EXPECT_EQ(bounds.Drawn().right, 300);
    EXPECT_EQ(bounds.Drawn().left, -5);
    EXPECT_EQ(bounds.Drawn().bottom, 130);
}

TEST(CanvasText, PolishLettersAndBoldRender) {
    // The plain letters are drawn at the same place and size as the marked ones, so a difference
    // in the boxes comes from the mark.
    const Box plain = Draw("a", align::Left | align::Top, Font(40));
    const Box ogonek = Draw("ą", align::Left | align::Top, Font(40));
    const Box zdot = Draw("ż", align::Left | align::Top, Font(40));
    const Box z = Draw("z", align::Left | align::Top, Font(40));
    ASSERT_FALSE(ogonek.Empty());
    EXPECT_GT(ogonek.bottom, plain.bottom);  // the ogonek hangs below the letter
    EXPECT_LT(zdot.top, z.top);              // the dot stands above it
    EXPECT_GT(Draw("Zażółć gęślą jaźń", align::Left | align::Top).count, 0);

    const Box bold = Draw("Bold", align::Left | align::Top, Font(30, 0, 700));
    const Box normal = Draw("Bold", align::Left | align::Top, Font(30));
    // Bold must have over a tenth more ink pixels; a bare "more" could pass on edge noise.
    EXPECT_GT(bold.count, normal.count * 11 / 10);

    FontSpec wide = Font(30);
    wide.width = 30;  // twice the face's own average width at this size, roughly
    EXPECT_GT(Draw("Wide", align::Left | align::Top, wide).right - 150,
              (normal.right - 150) * 3 / 2);
}

TEST(FontFaces, WindowsFacesMapToTheMetricCompatibleFace) {
    // Case and the "CE" ending make no difference, and an empty name gets the default family. A
    // face that is not replaced keeps its own name, with the default after the comma as the
    // fallback.
    EXPECT_EQ(FamilyForFace("Arial CE"), "Liberation Sans");
    EXPECT_EQ(FamilyForFace("arial"), "Liberation Sans");
    EXPECT_EQ(FamilyForFace("Tahoma"), "Liberation Sans");
    EXPECT_EQ(FamilyForFace(""), "Liberation Sans");
    EXPECT_EQ(FamilyForFace("DejaVu Serif"), "DejaVu Serif,Liberation Sans");
    const FaceMetrics m = MetricsForFamily("Liberation Sans", 400, false);
    EXPECT_NEAR(m.CellPerEm(), 1.117, 0.01);
}

}  // namespace
}  // namespace platform::gfx
