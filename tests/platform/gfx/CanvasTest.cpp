/*
 * Draws small figures on an ImageCanvas and reads the pixels back to check lines, arcs, shapes,
 * image drawing and copies between canvases. Each test builds its own canvases, but within a test
 * the pen, brush and current position carry over from call to call, so the order of calls matters.
 * Inked gathers the pixels that differ from a background, which lets a test compare a whole figure
 * with an expected set and catch stray pixels as well as absent ones. Image and RecordingCanvas
 * serve as further sources to copy from.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "platform/gfx/Image.h"
#include "platform/gfx/ImageCanvas.h"
#include "platform/gfx/RecordingCanvas.h"

namespace platform::gfx {
namespace {

constexpr Color kWhite = 0xFFFFFF, kBlack = 0, kRed = Rgb(255, 0, 0), kBlue = Rgb(0, 0, 255);

using Pixels = std::set<std::pair<int, int>>;

// Every pixel that is not the fill colour.
Pixels Inked(const Canvas& c, Color background = kWhite) {
    // A set compares by content, so the order of the scan does not matter to the tests.
    Pixels out;
    for (int y = 0; y < c.Size().cy; ++y)
        for (int x = 0; x < c.Size().cx; ++x)
            if (c.GetPixel(x, y) != background) out.insert({x, y});
    return out;
}

// A thin line covers its start but not its end, so joined lines need not plot their shared point
// twice: (10, 10) to (20, 10) inks x = 10 to 19, and a line of no length inks nothing.
TEST(ImageCanvasLines, ThinLinesLeaveOutTheirEndPixel) {
    struct Case {
        IPoint from, to;
        Pixels expected;
    };
    const Case cases[] = {
        {{10, 10},
         {20, 10},
         [] {
             Pixels p;
             for (int x = 10; x < 20; ++x) p.insert({x, 10});
             return p;
         }()},
        {{5, 8}, {5, 3}, {{5, 8}, {5, 7}, {5, 6}, {5, 5}, {5, 4}}},
        {{2, 2}, {6, 6}, {{2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {{7, 7}, {7, 7}, {}},
    };
    for (const Case& c : cases) {
        ImageCanvas canvas(32, 32);
        canvas.MoveTo(c.from.x, c.from.y);
        canvas.LineTo(c.to.x, c.to.y);
        EXPECT_EQ(Inked(canvas), c.expected) << c.from.x << "," << c.from.y;
        // The position moves to the end although that pixel stays blank.
        EXPECT_EQ(canvas.CurrentPosition(), c.to);
    }
}

TEST(ImageCanvasLines, PenColourWidthZeroAndNullPen) {
    ImageCanvas canvas(20, 20);
    // Width 0 still draws one pixel wide: x = 0 to 3 on row 5, four pixels.
    canvas.SelectPen({PenStyle::Solid, 0, kRed});
    canvas.MoveTo(0, 5);
    canvas.LineTo(4, 5);
    EXPECT_EQ(canvas.GetPixel(3, 5), kRed);
    EXPECT_EQ(Inked(canvas).size(), 4u);
    canvas.SelectPen({PenStyle::Null, 5, kRed});
    // From (4, 5) a visible pen would add to the count; the null pen adds nothing but still moves
    // the position.
    canvas.LineTo(4, 15);
    EXPECT_EQ(Inked(canvas).size(), 4u);
    EXPECT_EQ(canvas.CurrentPosition(), (IPoint{4, 15}));
}

TEST(ImageCanvasLines, DottedPenSkipsEveryOtherPixelAndWiderStyledPensDrawSolid) {
    ImageCanvas dotted(40, 10);
    dotted.SelectPen({PenStyle::Dot, 1, kBlack});
    dotted.MoveTo(0, 5);
    dotted.LineTo(20, 5);
    // The first step is plotted and the next skipped; as the line starts at x = 0, the step number
    // equals x.
    for (int x = 0; x < 20; ++x) EXPECT_EQ(dotted.GetPixel(x, 5), x % 2 ? kWhite : kBlack) << x;

    // A dotted pen asked for at the view thickness (3) comes out as a solid line of that width.
    ImageCanvas wide(40, 20);
    wide.SelectPen({PenStyle::Dot, 3, kBlack});
    wide.MoveTo(5, 10);
    wide.LineTo(30, 10);
    // The loop takes in x = 30: unlike a thin line, a wide one covers its end point. Width 3
    // around row 10 gives rows 9 to 11.
    for (int x = 5; x <= 30; ++x)
        for (int y = 9; y <= 11; ++y) EXPECT_EQ(wide.GetPixel(x, y), kBlack) << x << "," << y;
    EXPECT_EQ(wide.GetPixel(15, 8), kWhite);
    EXPECT_EQ(wide.GetPixel(15, 12), kWhite);
}

TEST(ImageCanvasLines, WidePensHaveRoundCaps) {
    ImageCanvas canvas(60, 60);
    canvas.SelectPen({PenStyle::Solid, 11, kBlack});
    canvas.MoveTo(20, 30);
    canvas.LineTo(40, 30);
    // The cap reaches half the width beyond the end point, but not into the corners of a
    // square cap.
    EXPECT_EQ(canvas.GetPixel(45, 30), kBlack);
    EXPECT_EQ(canvas.GetPixel(15, 30), kBlack);
    // The corner (45, 25) is about 7.1 from the end point (40, 30), beyond the pen's half width of
    // 5.5.
    EXPECT_EQ(canvas.GetPixel(45, 25), kWhite);
    EXPECT_EQ(canvas.GetPixel(45, 35), kWhite);
    EXPECT_EQ(canvas.GetPixel(30, 25), kBlack);
    EXPECT_EQ(canvas.GetPixel(30, 36), kWhite);
}

TEST(ImageCanvasArcs, QuarterArcRunsCounterClockwiseAndEndsAtTheTop) {
    ImageCanvas canvas(100, 100);
    // AngleArc first draws a line from the current position to the arc's start, so the test begins
    // at that start, (70, 50); from elsewhere the line would add ink off the circle. Rows grow
    // downwards, so 90 degrees is at (50, 30).
    canvas.MoveTo(70, 50);
    canvas.AngleArc(50, 50, 20, 0, 90);
    EXPECT_EQ(canvas.CurrentPosition(), (IPoint{50, 30}));
    const Pixels ink = Inked(canvas);
    ASSERT_FALSE(ink.empty());
    for (auto [x, y] : ink) {
        // Only the upper right quarter, on the circle.
        EXPECT_GE(x, 50);
        EXPECT_LE(y, 50);
        const double r = std::hypot(x - 50, y - 50);
        EXPECT_NEAR(r, 20, 1.0) << x << "," << y;
    }
    // The middle of the quarter, at 45 degrees above right.
    EXPECT_TRUE(ink.count({64, 36}) || ink.count({64, 35}) || ink.count({65, 36}));
}

TEST(ImageCanvasArcs, ArcDrawsTheLineFromThePositionAndNegativeSweepsGoClockwise) {
    ImageCanvas canvas(100, 100);
    canvas.MoveTo(0, 50);
    canvas.AngleArc(50, 50, 20, 180, -90);  // from the left point up to the top, clockwise
    EXPECT_EQ(canvas.CurrentPosition(), (IPoint{50, 30}));
    // These pixels belong to the joining line from (0, 50) to the arc's start at (30, 50).
    for (int x = 0; x < 30; ++x) EXPECT_EQ(canvas.GetPixel(x, 50), kBlack) << x;
    for (auto [x, y] : Inked(canvas)) {
        EXPECT_LE(x, 50);
        EXPECT_LE(y, 50);
    }
    // This point lies by the circle's upper right quarter, which a sweep from 180 down to 90
    // degrees does not enter.
    EXPECT_EQ(canvas.GetPixel(65, 36), kWhite);
}

TEST(ImageCanvasShapes, PolygonFillsWithTheBrushAndOutlinesWithThePen) {
    ImageCanvas canvas(30, 30);
    canvas.SelectBrush({Brush::Kind::Solid, kBlue});
    canvas.SelectPen({PenStyle::Solid, 1, kRed});
    const IPoint square[] = {{5, 5}, {20, 5}, {20, 20}, {5, 20}};
    canvas.Polygon(square);
    EXPECT_EQ(canvas.GetPixel(12, 12), kBlue);
    EXPECT_EQ(canvas.GetPixel(5, 5), kRed);
    EXPECT_EQ(canvas.GetPixel(12, 5), kRed);
    // The outline runs on the given coordinates themselves, so column 20 is inked and 21 is not.
    // Rectangles differ: their right and bottom are left out.
    EXPECT_EQ(canvas.GetPixel(20, 12), kRed);
    EXPECT_EQ(canvas.GetPixel(12, 20), kRed);
    EXPECT_EQ(canvas.GetPixel(21, 12), kWhite);
    EXPECT_EQ(canvas.GetPixel(4, 12), kWhite);

    canvas.SelectBrush({Brush::Kind::Null, 0});
    canvas.SelectPen({PenStyle::Null, 1, 0});
    const IPoint other[] = {{0, 25}, {29, 25}, {15, 29}};
    canvas.Polygon(other);
    // This point is inside the triangle, so a null brush must leave it as it was.
    EXPECT_EQ(canvas.GetPixel(15, 27), kWhite);
}

TEST(ImageCanvasShapes, RectanglesAndPixelsAreExact) {
    ImageCanvas canvas(20, 20, kBlack);
    EXPECT_EQ(canvas.GetPixel(0, 0), kBlack);
    canvas.FillSolidRect({2, 3, 6, 5}, kRed);
    Pixels red;
    // Right and bottom are exclusive: {2, 3, 6, 5} covers x = 2 to 5 and y = 3 to 4, eight pixels.
    for (int y = 3; y < 5; ++y)
        for (int x = 2; x < 6; ++x) red.insert({x, y});
    EXPECT_EQ(Inked(canvas, kBlack), red);

    canvas.FillSolidRect({0, 0, 20, 20}, kWhite);
    canvas.FrameRect({10, 10, 14, 13}, kBlue);
    const Pixels frame = Inked(canvas);
    EXPECT_EQ(frame.size(), 10u);  // 4 + 4 across, 1 + 1 down the sides
    EXPECT_TRUE(frame.count({13, 12}));
    EXPECT_FALSE(frame.count({11, 11}));
    EXPECT_FALSE(frame.count({14, 12}));

    canvas.SetPixel(1, 2, Rgb(1, 2, 3));
    EXPECT_EQ(canvas.GetPixel(1, 2), Rgb(1, 2, 3));
    canvas.SetPixel(-1, 50, kBlack);  // outside: ignored
    EXPECT_EQ(canvas.GetPixel(-1, 0), kInvalidColor);
    // Column 20 is the first one past a width of 20.
    EXPECT_EQ(canvas.GetPixel(20, 0), kInvalidColor);
}

TEST(ImageCanvasImages, DrawImageScalesNearestAndBlitCopies) {
    Image image(2, 1, 24);
    image.SetPixel(0, 0, kRed);
    image.SetPixel(1, 0, kBlue);
    ImageCanvas canvas(20, 10);
    canvas.DrawImage(image, {0, 0, 2, 1}, {4, 2, 8, 4});  // doubled in both directions
    // Each source pixel becomes a 2 x 2 block: columns 4 and 5 take source column 0, columns 6 and
    // 7 take column 1.
    EXPECT_EQ(canvas.GetPixel(4, 2), kRed);
    EXPECT_EQ(canvas.GetPixel(5, 3), kRed);
    EXPECT_EQ(canvas.GetPixel(6, 2), kBlue);
    EXPECT_EQ(canvas.GetPixel(7, 3), kBlue);
    EXPECT_EQ(canvas.GetPixel(8, 2), kWhite);
    EXPECT_EQ(canvas.GetPixel(4, 4), kWhite);

    ImageCanvas copy(20, 10, kBlack);
    copy.Blit({10, 0, 14, 2}, canvas, {4, 2});
    EXPECT_EQ(copy.GetPixel(10, 0), kRed);
    // (13, 1) is 3 right and 1 down from the target's corner, so it reads (7, 3) of the source.
    EXPECT_EQ(copy.GetPixel(13, 1), kBlue);
    EXPECT_EQ(copy.GetPixel(14, 0), kBlack);
    EXPECT_EQ(copy.GetPixel(9, 0), kBlack);

    // A canvas onto itself, overlapping.
    canvas.Blit({5, 2, 9, 4}, canvas, {4, 2});
    EXPECT_EQ(canvas.GetPixel(5, 2), kRed);
    EXPECT_EQ(canvas.GetPixel(6, 2), kRed);
    // The copy shifts the row one to the right, so this takes the old (6, 2), blue. Copying left
    // to right in place would read the red just written there.
    EXPECT_EQ(canvas.GetPixel(7, 2), kBlue);
    EXPECT_EQ(canvas.GetPixel(8, 2), kBlue);
}

// Every pixel whose source and target lie inside takes the source's value as it was before the
// copy, onto another canvas or onto itself in every direction, partly outside on every side.
TEST(ImageCanvasImages, BlitCopiesWhatWasThereBeforeInEveryDirection) {
    const int w = 9, h = 7;
    // The colour encodes the pixel's own coordinates, so a wrong source shows at once; the largest
    // values, 160 and 180, still fit a channel.
    auto paint = [&](ImageCanvas& c) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) c.SetPixel(x, y, Rgb(x * 20, y * 30, 7));
    };
    for (int dx : {-3, -1, 0, 2, 5})
        for (int dy : {-4, -1, 0, 1, 3})
            for (bool self : {false, true}) {
                SCOPED_TRACE(testing::Message() << dx << "," << dy << (self ? " self" : ""));
                ImageCanvas source(w, h), target(w, h, kBlack);
                paint(source);
                paint(target);
                // Both canvases are painted alike, so one expectation serves for a copy onto
                // another canvas and onto itself.
                ImageCanvas& into = self ? source : target;
                // The source corner is (-1, -2), so the picture moves by exactly (dx, dy), while
                // the rectangle starts outside the source and is taller than it.
                const IRect dst{-1 + dx, -2 + dy, 6 + dx, 8 + dy};
                into.Blit(dst, source, {-1, -2});
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const int sx = x - dx, sy = y - dy;
                        const bool copied = x >= dst.left && x < dst.right && y >= dst.top &&
                                            y < dst.bottom && sx >= 0 && sx < w && sy >= 0 &&
                                            sy < h;
                        // With dx = 2 and dy = 0, pixel (2, 0) takes (0, 0), but (1, 0) would read
                        // column -1 and so keeps its own colour.
                        const Color want =
                            copied ? Rgb(sx * 20, sy * 30, 7) : Rgb(x * 20, y * 30, 7);
                        ASSERT_EQ(into.GetPixel(x, y), want) << x << "," << y;
                    }
            }
}

TEST(ImageCanvasImages, BlitFromARecordingCanvasUsesItsPixels) {
    RecordingCanvas backed(10, 10, kWhite);
    backed.FillSolidRect({0, 0, 5, 5}, kRed);
    RecordingCanvas blank({10, 10});
    blank.SetBackground(kBlue);

    ImageCanvas canvas(10, 10, kBlack);
    canvas.Blit({0, 0, 2, 2}, backed, {3, 3});
    // Nothing was drawn on this source, so its background colour is what gets copied.
    canvas.Blit({5, 5, 7, 7}, blank, {0, 0});
    EXPECT_EQ(canvas.GetPixel(0, 0), kRed);
    EXPECT_EQ(canvas.GetPixel(1, 1), kRed);
    EXPECT_EQ(canvas.GetPixel(6, 6), kBlue);
    EXPECT_EQ(canvas.GetPixel(7, 7), kBlack);
}

TEST(ImageCanvasImages, ToImageAndDataShowTheSamePixels) {
    ImageCanvas canvas(3, 2);
    canvas.SetPixel(2, 1, Rgb(10, 20, 30));
    const Image image = canvas.ToImage();
    EXPECT_EQ(image.BitsPerPixel(), 32);
    EXPECT_EQ(image.GetPixel(2, 1), Rgb(10, 20, 30));
    EXPECT_EQ(image.GetPixel(0, 0), kWhite);
    // One stride past the start is row 1, so rows are stored from the top down. The mask drops the
    // top byte, which is not part of the colour.
    const auto* row = reinterpret_cast<const std::uint32_t*>(canvas.Data() + canvas.Stride());
    EXPECT_EQ(row[2] & 0xFFFFFF, 0x0A141Eu);  // 0x00RRGGBB

    ImageCanvas again(image);
    EXPECT_EQ(again.GetPixel(2, 1), Rgb(10, 20, 30));
    EXPECT_EQ(again.Caps().logPixelsX, 96);
    EXPECT_EQ(again.Caps().horzRes, 3);
}

TEST(ImageCanvasImages, TransparentCellsOfAnAlphaImageLeaveTheBackground) {
    Image image(2, 1, 32);
    image.SetHasAlpha(true);
    image.SetPixel(0, 0, kRed);
    // Only the second pixel is made transparent; the first must count as opaque without a call to
    // SetAlpha.
    image.SetAlpha(1, 0, 0);
    ImageCanvas canvas(4, 4, kBlue);
    canvas.DrawImage(image, {0, 0, 2, 1}, {0, 0, 2, 1});
    EXPECT_EQ(canvas.GetPixel(0, 0), kRed);
    EXPECT_EQ(canvas.GetPixel(1, 0), kBlue);
}

}  // namespace
}  // namespace platform::gfx
