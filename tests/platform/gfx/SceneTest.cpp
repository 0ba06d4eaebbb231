/*
 * Draws one small scene through the Canvas interface and checks it as pixels and as recorded
 * operations. The pixels go through a PNG file that cairo reads back, so the writer is tested
 * along with the drawing. The recorder is tested once with an image behind it, which must end up
 * the same as one drawn directly, and once with only a size and device values. DrawScene is shared
 * by the tests, so their coordinates, operation counts and final position follow from it and must
 * change with it.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/gfx/ImageCanvas.h"
#include "platform/gfx/RecordingCanvas.h"

namespace platform::gfx {
namespace {

constexpr Color kWhite = 0xFFFFFF, kRed = Rgb(255, 0, 0), kBlue = Rgb(0, 0, 255);

// Lines, an arc and a turned text, the way a painter draws a dimension.
void DrawScene(Canvas& c) {
    // The pen in use before is kept and put back after the arc, so the recording holds three pen
    // selections and the text carries the default pen.
    Pen old = c.SelectPen({PenStyle::Solid, 1, kRed});
    c.MoveTo(10, 10);
    c.LineTo(110, 10);
    c.LineTo(110, 60);
    c.SelectPen({PenStyle::Solid, 3, kBlue});
    // The arc's own start: centre 100 plus radius 50 at angle 0 gives (150, 100). The line that
    // AngleArc draws from the current position to its start therefore has no length and leaves no
    // extra stroke.
    c.MoveTo(150, 100);
    c.AngleArc(100, 100, 50, 0, 180);
    c.SelectPen(old);
    FontSpec font;
    font.height = 20;
    // Tenths of a degree, counter-clockwise: 900 is a quarter turn, so the text runs upwards.
    font.escapement = 900;
    c.SelectFont(font);
    c.SetTextAlign(align::Center | align::Baseline);
    c.SetBkMode(BkMode::Transparent);
    c.TextOut(180, 100, "Wymiar 120");
}

// The right and bottom edges are not part of the area, so {160, 60, 180, 140} ends at column 179
// and row 139.
bool AnyInk(const ImageCanvas& c, IRect area) {
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (c.GetPixel(x, y) != kWhite) return true;
    return false;
}

TEST(Scene, DrawnIntoAPngFile) {
    ImageCanvas canvas(200, 160);
    DrawScene(canvas);
    const std::string path =
        (std::filesystem::temp_directory_path() / "veltrano-scene-test.png").string();
    ASSERT_TRUE(canvas.WritePng(path));

    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    // The surface already holds the decoded pixels, so the file can go before the asserts, and a
    // failing one leaves nothing behind.
    std::filesystem::remove(path);
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_image_surface_get_width(png), 200);
    // The stride is in bytes and a pixel takes four, so this is the step between rows in pixels.
    const int stride = cairo_image_surface_get_stride(png) / 4;
    const auto* px = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(png));
    // The mask drops the top byte, which holds alpha or nothing of use. Cairo has red in the high
    // byte of the rest, the reverse of Color, so the values below are written as plain 0xRRGGBB
    // numbers.
    auto at = [&](int x, int y) { return px[y * stride + x] & 0xFFFFFFu; };
    EXPECT_EQ(at(10, 10), 0xFF0000u);   // first line, its start
    EXPECT_EQ(at(109, 10), 0xFF0000u);  // its end pixel is the corner's start
    EXPECT_EQ(at(110, 59), 0xFF0000u);
    EXPECT_EQ(at(110, 60), 0xFFFFFFu);   // the last end pixel stays out
    EXPECT_EQ(at(100, 50), 0x0000FFu);   // top of the arc
    EXPECT_EQ(at(100, 150), 0xFFFFFFu);  // the lower half is not drawn
    EXPECT_EQ(at(50, 100), 0x0000FFu);   // the arc ends on the left
    cairo_surface_destroy(png);

    // The turned text stands left of x = 180 around y = 100, not to its right.
    EXPECT_TRUE(AnyInk(canvas, {160, 60, 180, 140}));
    // Columns 180 to 183 are left unchecked, as the edge of the baseline may leave some ink there.
    EXPECT_FALSE(AnyInk(canvas, {184, 0, 200, 160}));
    // The arc moved the position to its end, and the text left it alone.
    EXPECT_EQ(canvas.CurrentPosition(), (IPoint{50, 100}));
}

TEST(Scene, RecordedWithTheObjectsOfTheMoment) {
    ImageCanvas pixels(200, 160);
    RecordingCanvas rec(pixels);
    DrawScene(rec);

    const std::vector<RecordedOp> draws = rec.DrawOps();
    // Two lines, the arc and the text; moves and selections do not count as draws.
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(draws[0].type, OpType::LineTo);
    EXPECT_EQ(draws[0].from, (IPoint{10, 10}));
    EXPECT_EQ(draws[0].points[0], (IPoint{110, 10}));
    EXPECT_EQ(draws[0].pen, (Pen{PenStyle::Solid, 1, kRed}));
    // There was no move between the two lines, so the second starts where the first ended.
    EXPECT_EQ(draws[1].from, (IPoint{110, 10}));

    const RecordedOp& arc = draws[2];
    EXPECT_EQ(arc.type, OpType::AngleArc);
    EXPECT_EQ(arc.points[0], (IPoint{100, 100}));
    EXPECT_EQ(arc.radius, 50);
    EXPECT_EQ(arc.startDeg, 0);
    EXPECT_EQ(arc.sweepDeg, 180);
    EXPECT_EQ(arc.pen.width, 3);

    const RecordedOp& text = draws[3];
    EXPECT_EQ(text.type, OpType::TextOut);
    EXPECT_EQ(text.text, "Wymiar 120");
    EXPECT_EQ(text.points[0], (IPoint{180, 100}));
    EXPECT_EQ(text.font.escapement, 900);
    EXPECT_EQ(text.textAlign, align::Center | align::Baseline);
    EXPECT_EQ(text.bkMode, BkMode::Transparent);
    EXPECT_EQ(text.pen, Pen{});  // the old pen was put back
    EXPECT_EQ(rec.OpsOf(OpType::SelectPen).size(), 3u);
    EXPECT_EQ(rec.CurrentPosition(), (IPoint{50, 100}));

    // The tee drew the same pixels as drawing directly.
    ImageCanvas direct(200, 160);
    DrawScene(direct);
    EXPECT_EQ(pixels.ToImage(), direct.ToImage());
    EXPECT_EQ(rec.GetPixel(100, 50), kBlue);
    EXPECT_EQ(rec.Size(), (ISize{200, 160}));
}

TEST(Scene, RecordingWithoutTargetAnswersItsBackground) {
    DeviceCaps caps;
    caps.logPixelsX = caps.logPixelsY = 600;
    // The arc and the text lie outside 50 x 40, yet the four draws are still expected below: the
    // size does not clip the recording.
    RecordingCanvas rec({50, 40}, caps);
    rec.SetBackground(Rgb(192, 192, 192));
    DrawScene(rec);
    EXPECT_EQ(rec.GetPixel(2, 2), Rgb(192, 192, 192));
    EXPECT_EQ(rec.Caps().logPixelsX, 600);
    EXPECT_EQ(rec.DrawOps().size(), 4u);
    rec.Clear();
    EXPECT_TRUE(rec.Ops().empty());
}

}  // namespace
}  // namespace platform::gfx
