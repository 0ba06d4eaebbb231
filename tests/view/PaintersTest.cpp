/*
 * Drives the view's screen and printer painters and checks what they draw. Most tests paint into a
 * RecordingCanvas, which keeps each drawing call as a RecordedOp to be counted and compared; the
 * two Redraw tests read pixels from the view's own surface instead. Operations pile up on a
 * canvas, so a case that counts them starts with a new one. Coordinates come in two kinds:
 * PaintLine, PaintArc and PaintText take window pixels with y downwards, while items stored in the
 * document pass through PaintScene, which applies the viewport and turns y over (y 100 in a 300
 * high window lands on row 200).
 */
#include <gtest/gtest.h>

#include <cmath>

#include "doc/Colours.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/ImageCanvas.h"
#include "tests/view/ViewFixture.h"

using platform::gfx::OpType;
using platform::gfx::PenStyle;
using platform::gfx::RecordedOp;
using platform::gfx::RecordingCanvas;
using viewtest::ViewRig;

namespace {

// The colour expected of whatever is painted with its selected flag set, looked up through the
// same table as the line kinds.
const platform::Color kSelection = doc::GetLineKindColor(999999);

// Reduces the recorded lines to start and end pairs in the order they come from OpsOf, so a
// bridged line can be checked piece by piece. A LineTo holds its start in `from` and its end in
// points[0].
std::vector<std::pair<platform::IPoint, platform::IPoint>> Segments(const RecordingCanvas& c) {
    std::vector<std::pair<platform::IPoint, platform::IPoint>> out;
    for (const RecordedOp& op : c.OpsOf(OpType::LineTo)) out.push_back({op.from, op.points[0]});
    return out;
}

}  // namespace

// Kind 2000 is extended through its two points to the window edges, and a and b come out left to
// right or top to bottom whatever the input order. The shallow case has slope 0.5, so x 0 gives
// 100 - 50 = 50 and x 400 gives 100 + 150 = 250. The steep case lies at exactly 45 degrees and is
// measured from y 0 to y 300; measured by x it would start at (0, -100).
TEST(PaintLine, ConstructionLinesSpanTheClientArea) {
    ViewRig rig(400, 300);
    const struct {
        double x1, y1, x2, y2;
        platform::IPoint a, b;
    } cases[] = {
        {100, 50, 120, 50, {0, 50}, {400, 50}},     // horizontal
        {100, 50, 100, 80, {100, 0}, {100, 300}},   // vertical
        {100, 100, 200, 150, {0, 50}, {400, 250}},  // shallow
        {200, 100, 100, 0, {100, 0}, {400, 300}},   // steep, ends given right to left
    };
    for (const auto& c : cases) {
        RecordingCanvas canvas(rig.view.ClientSize());
        // The last three arguments are the selected flag, the bridge width and the number of
        // bridges.
        rig.view.PaintLine(canvas, 2000, c.x1, c.y1, c.x2, c.y2, 0, 0, 0);
        const auto segs = Segments(canvas);
        // ASSERT rather than EXPECT, because the checks below index into the vector and must not
        // run when it is empty.
        ASSERT_EQ(segs.size(), 1u);
        EXPECT_EQ(segs[0].first, c.a);
        EXPECT_EQ(segs[0].second, c.b);
        EXPECT_EQ(canvas.OpsOf(OpType::LineTo)[0].pen.style, PenStyle::Dot);
    }
}

// Five calls must leave two segments. Horizontal and vertical lines are cut one pixel beyond the
// window, here at -1 and 401 across and -1 and 301 down, so the cut ends themselves are never
// visible.
TEST(PaintLine, CullingAndClamping) {
    ViewRig rig(400, 300);
    rig.view.m_lineWidth = 3;
    RecordingCanvas canvas(rig.view.ClientSize());
    rig.view.PaintLine(canvas, 1, -5000, 100, 5000, 100, 0, 0, 0);
    rig.view.PaintLine(canvas, 1, -5000, 400, 5000, 400, 0, 0, 0);  // row outside: nothing
    rig.view.PaintLine(canvas, 1, 50, -900, 50, 900, 0, 0, 0);
    rig.view.PaintLine(canvas, 1, 500, 500, 900, 900, 0, 0, 0);  // oblique, outside
    // Converting NaN or 1e300 to int is undefined in C++, so such a line has to be dropped before
    // its coordinates become pixels.
    rig.view.PaintLine(canvas, 1, 1e300, 1, NAN, 2, 0, 0, 0);    // not finite: skipped
    const auto segs = Segments(canvas);
    ASSERT_EQ(segs.size(), 2u);
    EXPECT_EQ(segs[0].first, (platform::IPoint{-1, 100}));
    EXPECT_EQ(segs[0].second, (platform::IPoint{401, 100}));
    EXPECT_EQ(segs[1].first, (platform::IPoint{50, -1}));
    EXPECT_EQ(segs[1].second, (platform::IPoint{50, 301}));
    const RecordedOp op = canvas.OpsOf(OpType::LineTo)[0];
    EXPECT_EQ(op.pen.style, PenStyle::InsideFrame);
    EXPECT_EQ(op.pen.width, 3);
    EXPECT_EQ(op.pen.color, doc::GetLineKindColor(1));
}

// With n bridges the line is divided into n equal parts and each part has a gap at its middle,
// which leaves n + 1 pieces. Three conditions must hold together: m_showBridges is on, the width
// is above zero and the count is above zero.
TEST(PaintLine, BridgesLeaveGapsOnlyWhileShown) {
    ViewRig rig(400, 300);
    RecordingCanvas off(rig.view.ClientSize());
    // Three bridges are requested here, yet the line stays whole because m_showBridges has not
    // been switched on.
    rig.view.PaintLine(off, 1, 0, 100, 300, 100, 0, 10, 3);
    EXPECT_EQ(Segments(off).size(), 1u);

    rig.view.m_showBridges = 1;
    RecordingCanvas one(rig.view.ClientSize());
    rig.view.PaintLine(one, 1, 0, 100, 300, 100, 0, 10, 1);
    auto segs = Segments(one);
    ASSERT_EQ(segs.size(), 2u);
    EXPECT_EQ(segs[0].second.x, 145);  // gap of 10 centred at 150
    EXPECT_EQ(segs[1].first.x, 155);

    RecordingCanvas three(rig.view.ClientSize());
    rig.view.PaintLine(three, 1, 0, 100, 300, 100, 0, 10, 3);
    segs = Segments(three);
    ASSERT_EQ(segs.size(), 4u);
    // Gaps centred at 1/6, 1/2 and 5/6: 50, 150, 250.
    EXPECT_EQ(segs[0].second.x, 45);
    EXPECT_EQ(segs[1].first.x, 55);
    EXPECT_EQ(segs[1].second.x, 145);
    EXPECT_EQ(segs[2].first.x, 155);
    EXPECT_EQ(segs[3].first.x, 255);
    EXPECT_EQ(segs[3].second.x, 300);

    // A gap width of zero must give one unbroken line, not four pieces that touch.
    RecordingCanvas zero(rig.view.ClientSize());
    rig.view.PaintLine(zero, 1, 0, 100, 300, 100, 0, 0, 3);
    EXPECT_EQ(Segments(zero).size(), 1u);

    // An oblique bridged line with both ends and its middle outside is not drawn.
    RecordingCanvas crossing(rig.view.ClientSize());
    // Along this line x + y is -850 throughout, while inside the window it is never negative, so
    // skipping the line loses no pixel.
    rig.view.PaintLine(crossing, 1, -1000, 150, 100, -950, 0, 10, 1);
    EXPECT_TRUE(Segments(crossing).empty());
}

// For lines, kind 0 takes precedence over selection and uses the background colour; for arcs,
// selection wins even with kind 0. A change that unifies the colour choice would break one of the
// two.
TEST(PaintLine, ColoursOfSelectionAndKindZero) {
    ViewRig rig(400, 300);
    rig.view.m_backgroundColour = 0x123456;
    RecordingCanvas canvas(rig.view.ClientSize());
    rig.view.PaintLine(canvas, 2, 0, 10, 100, 10, 1, 0, 0);
    rig.view.PaintLine(canvas, 0, 0, 20, 100, 20, 1, 0, 0);
    rig.view.PaintArc(canvas, 0, 100, 100, 20, 0, 360, 1, 0, 0);
    const auto lines = canvas.OpsOf(OpType::LineTo);
    EXPECT_EQ(lines[0].pen.color, kSelection);
    EXPECT_EQ(lines[1].pen.color, 0x123456u);  // a selected kind-0 line still erases
    EXPECT_EQ(canvas.OpsOf(OpType::AngleArc)[0].pen.color, kSelection);
}

// Angles are in degrees and run counterclockwise on screen, so a point's row is cy - r *
// sin(angle). An end angle below the start wraps through 0, and equal angles mean the whole circle
// rather than nothing.
TEST(PaintArc, SweepsRadiiAndCulling) {
    ViewRig rig(400, 300);
    RecordingCanvas canvas(rig.view.ClientSize());
    rig.view.PaintArc(canvas, 1, 200, 150, 50, 30, 30, 0, 0, 0);  // equal angles: full circle
    auto arcs = canvas.OpsOf(OpType::AngleArc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_DOUBLE_EQ(arcs[0].sweepDeg, 360);
    EXPECT_EQ(arcs[0].radius, 50);

    // 350 to 10 degrees: a 20 degree arc through 0, drawn as chords that end at 10 degrees.
    RecordingCanvas across(rig.view.ClientSize());
    // The expected ends are truncated, not rounded: 200 + 100 * cos(350) is 298.48 and gives 298,
    // and 150 - 100 * sin(10) is 132.64 and gives 132.
    rig.view.PaintArc(across, 1, 200, 150, 100, 350, 10, 0, 0, 0);
    const auto chords = Segments(across);
    ASSERT_FALSE(chords.empty());
    EXPECT_EQ(chords.front().first.x, static_cast<int>(200 + 100 * std::cos(350 * M_PI / 180)));
    EXPECT_EQ(chords.back().second.y, static_cast<int>(150 - 100 * std::sin(10 * M_PI / 180)));
    // The right arc stays near x 298. Going the long way round would pass x 100, far below this
    // bound.
    for (const auto& c : chords) EXPECT_GE(c.second.x, 198);  // stays on the right side

    RecordingCanvas tiny(rig.view.ClientSize());
    // A radius of 0.3 shrinks to a single pixel, while 0.7 is still drawn as a circle, with radius
    // 1.
    rig.view.PaintArc(tiny, 1, 20, 20, 0.3, 0, 360, 0, 0, 0);
    rig.view.PaintArc(tiny, 1, 40, 40, 0.7, 0, 360, 0, 0, 0);
    ASSERT_EQ(tiny.OpsOf(OpType::SetPixel).size(), 1u);
    ASSERT_EQ(tiny.OpsOf(OpType::AngleArc).size(), 1u);
    EXPECT_EQ(tiny.OpsOf(OpType::AngleArc)[0].radius, 1);

    RecordingCanvas outside(rig.view.ClientSize());
    // The circle's rightmost point is -100 + 50 = -50, left of the window, so not a single drawing
    // operation may be recorded.
    rig.view.PaintArc(outside, 1, -100, 150, 50, 0, 360, 0, 0, 0);
    EXPECT_TRUE(outside.DrawOps().empty());
}

// Arcs place their gaps as lines do, with the width measured along the arc. At this radius 10
// pixels are 10 degrees, so two gaps centred at 90 and 270 leave 0 to 85, 95 to 265 and 275 to
// 360.
TEST(PaintArc, BridgedPiecesAreAngleArcs) {
    ViewRig rig(400, 300);
    rig.view.m_showBridges = 1;
    RecordingCanvas canvas(rig.view.ClientSize());
    const double r = 360 / (2 * M_PI);  // one pixel of arc per degree
    rig.view.PaintArc(canvas, 1, 200, 150, r, 0, 360, 0, 10, 2);
    const auto arcs = canvas.OpsOf(OpType::AngleArc);
    ASSERT_EQ(arcs.size(), 3u);
    EXPECT_NEAR(arcs[0].startDeg, 0, 1e-4);
    EXPECT_NEAR(arcs[0].sweepDeg, 85, 1e-3);
    EXPECT_NEAR(arcs[1].startDeg, 95, 1e-3);
    EXPECT_NEAR(arcs[1].sweepDeg, 170, 1e-3);
    EXPECT_NEAR(arcs[2].startDeg, 275, 1e-3);
}

// The label is the distance between the ends, written with a decimal comma and m_dimensionDecimals
// places: 225.5 - 100 gives "125,50". Escapement counts tenths of a degree, so 1800 is a half
// turn.
TEST(PaintDimension, LabelAndTheFlipForRightToLeft) {
    ViewRig rig(400, 300);
    rig.view.m_dimensionDecimals = 2;
    rig.Viewport(1, 0, 0);
    RecordingCanvas canvas(rig.view.ClientSize());
    rig.view.PaintDimension(canvas, 20, 100, 100, 225.5, 100, 0);
    rig.view.PaintDimension(canvas, 20, 225.5, 50, 100, 50, 0);
    // A line without length has no direction; its angle counts as 0, and it still gets its label
    // and all five strokes.
    rig.view.PaintDimension(canvas, 20, 40, 40, 40, 40, 1);  // zero length
    const auto texts = canvas.OpsOf(OpType::TextOut);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "125,50");
    EXPECT_EQ(texts[0].font.height, 20);
    EXPECT_EQ(texts[0].font.escapement, 0);
    EXPECT_EQ(texts[0].textAlign, platform::gfx::align::Center | platform::gfx::align::Top);
    // Drawing y 100 is row 200 in the 300 high window. Text aligned to its top starts 22 rows
    // above and is 20 high, which leaves 2 rows clear of the line; the turned label keeps the same
    // distance on the other side.
    EXPECT_EQ(texts[0].points[0].y, 200 - 22);  // above the line
    EXPECT_EQ(texts[1].font.escapement, 1800);
    EXPECT_EQ(texts[1].points[0].y, 250 + 22);  // turned, below the line
    EXPECT_EQ(texts[2].font.escapement, 0);
    EXPECT_EQ(texts[2].text, "0,00");
    EXPECT_EQ(texts[2].textColor, kSelection);
    // Line plus two arrowheads of two strokes each.
    EXPECT_EQ(canvas.OpsOf(OpType::LineTo).size(), 3u * 5u);
}

// The argument after the size chooses between the window font (0) and single-stroke glyphs (1),
// and the next one centres the text. Size 10 gives a window font of height 15, whereas a glyph
// stroke of length 1 becomes exactly 10 pixels.
TEST(PaintText, WindowFontAndSingleStrokeWithAPolishLetter) {
    ViewRig rig(400, 300);
    RecordingCanvas canvas(rig.view.ClientSize());
    rig.view.PaintText(canvas, 20, 100, 200, 90, 10, 0, 1, "Łódź", 0);
    auto texts = canvas.OpsOf(OpType::TextOut);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Łódź");
    EXPECT_EQ(texts[0].font.height, 15);
    EXPECT_EQ(texts[0].font.escapement, 900);
    EXPECT_EQ(texts[0].textAlign, platform::gfx::align::Baseline | platform::gfx::align::Center);

    // "Ł" is byte 0xA3 in Windows-1250: one vertical stroke, advance 0.5; "a" a dot-free bar.
    rig.frame.glyphs[0xA3] = {doc::CPathSegment(0, 0, 0, 0, 1, 0)};
    rig.frame.advances[0xA3] = 0.5;
    rig.frame.glyphs['a'] = {doc::CPathSegment(0, 0, 0, 0.5, 0, 0)};
    rig.frame.advances['a'] = 0.5;
    RecordingCanvas strokes(rig.view.ClientSize());
    // The advances add up to (0.5 + 0.5) * 10 = 10 pixels, so centring on x 100 starts the text at
    // 95. The first letter moves the pen by 5, and the bar of "a" runs from 100 to 105.
    rig.view.PaintText(strokes, 20, 100, 200, 0, 10, 1, 1, "Ła", 0);  // centred: width 10
    const auto segs = Segments(strokes);
    ASSERT_EQ(segs.size(), 2u);
    EXPECT_EQ(segs[0].first, (platform::IPoint{95, 200}));
    EXPECT_EQ(segs[0].second, (platform::IPoint{95, 190}));
    EXPECT_EQ(segs[1].first, (platform::IPoint{100, 200}));
    EXPECT_EQ(segs[1].second, (platform::IPoint{105, 200}));

    // Turned by 90 degrees about the anchor.
    RecordingCanvas turned(rig.view.ClientSize());
    // The bar is 0.5 * 10 = 5 pixels long and starts at the anchor, as centring is off. A positive
    // angle turns it upwards, hence row 195.
    rig.view.PaintText(turned, 20, 100, 200, 90, 10, 1, 0, "a", 0);
    const auto t = Segments(turned);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].second, (platform::IPoint{100, 195}));
}

// The arguments are a corner, a width and a height in drawing units. The middle is (10 + 50, 10 +
// 25) = (60, 35), which is row 265; the path stands there and the notice 20 rows higher.
TEST(PaintMissingPicture, OrangeFrameWithNoticeAndPath) {
    ViewRig rig(400, 300);
    rig.view.m_texts[view::slot::MissingFile] = "Brak pliku:";
    RecordingCanvas canvas(rig.view.ClientSize());
    rig.view.PaintMissingPicture(canvas, 10, 10, 100, 50, 0, "C:\\p.bmp", 0);
    const auto lines = canvas.OpsOf(OpType::LineTo);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].pen.color, platform::Rgb(255, 96, 0));
    const auto texts = canvas.OpsOf(OpType::TextOut);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Brak pliku:");
    EXPECT_EQ(texts[0].points[0], (platform::IPoint{60, 265 - 20}));
    EXPECT_EQ(texts[1].text, "C:\\p.bmp");
    EXPECT_EQ(texts[1].points[0], (platform::IPoint{60, 265}));
}

// Here the numbers are two opposite corners in window pixels, so the label's x is (10 + 110) / 2 =
// 60. A kind without a name, such as 5, still records one text operation, with an empty string.
TEST(PaintCardArea, LabelsByKind) {
    ViewRig rig(400, 300);
    const struct {
        int kind;
        const char* label;
    } cases[] = {{0, "Drawing"}, {10, "3D picture"}, {20, "Footer/Logo"}, {5, ""}};
    for (const auto& c : cases) {
        RecordingCanvas canvas(rig.view.ClientSize());
        rig.view.PaintCardArea(canvas, c.kind, 10, 10, 110, 60, 0);
        const auto texts = canvas.OpsOf(OpType::TextOut);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, c.label);
        EXPECT_EQ(texts[0].points[0], (platform::IPoint{60, 25}));
        EXPECT_EQ(texts[0].textColor, platform::Rgb(96, 0, 192));
    }
}

// ---------------------------------------------------------------- layer painters

TEST(LayerPainters, OrderOnLayer2AgainstLayer5) {
    ViewRig rig(400, 300);
    auto fill = [&](int layer) {
        rig.Layer(layer);
        rig.document.AddPicture(0, 0, 10, 10, 0, "missing.bmp");
        rig.document.AddLine(1, 0, 0, 50, 50);
        rig.document.AddArc(1, 20, 20, 10, 0, 90);
    };
    fill(2);
    // PaintScene sets this flag back to 0, so it lasts for one painting only.
    rig.view.m_modelLoadedPaint = 1;
    RecordingCanvas two(rig.view.ClientSize());
    rig.view.PaintScene(two);
    EXPECT_EQ(rig.view.m_modelLoadedPaint, 0);
    const auto ops2 = two.DrawOps();
    // Background, the placeholder frame (4 sides + 2 texts), then the line and the arc.
    ASSERT_GE(ops2.size(), 8u);
    // Expected order: 0 is the background, 1 to 4 the frame sides, 5 and 6 the two notice texts, 7
    // the line and 8 the arc. Pictures therefore lie beneath lines and arcs on this layer.
    EXPECT_EQ(ops2[0].type, OpType::FillSolidRect);
    EXPECT_EQ(ops2[1].pen.color, platform::Rgb(255, 96, 0));
    EXPECT_EQ(ops2[7].type, OpType::LineTo);
    EXPECT_EQ(ops2[7].pen.color, doc::GetLineKindColor(1));
    EXPECT_EQ(ops2[8].type, OpType::AngleArc);

    fill(5);
    RecordingCanvas five(rig.view.ClientSize());
    rig.view.PaintScene(five);
    for (const auto& op : five.DrawOps()) EXPECT_NE(op.pen.color, platform::Rgb(255, 96, 0));
}

// A block is shared by its placements, so the selected flag of its own line must not show; only
// the flag of the placement decides the colour. The first placement is unselected and keeps the
// kind's colour although the line's flag is set.
TEST(LayerPainters, PlacedSamplesFollowThePlacementsSelectedFlag) {
    ViewRig rig(400, 300);
    rig.Layer(5);
    const int b = rig.document.AddBlock();
    doc::CBlock& block = *rig.document.GetBlock(b);
    block.AddLine(1, 0, 0, 10, 0);
    block.AddDimension(20, 0, 0, 10, 0);
    block.m_aLines.GetAt(0)->selected = 1;
    rig.document.AddFreeLayoutPlacement(b, 100, 100, 90, 0);
    rig.document.AddFreeLayoutPlacement(b, 200, 100, 0, 1);
    rig.document.AddFreeLayoutPlacement(b + 7, 0, 0, 0, 1);  // names no block: skipped
    RecordingCanvas canvas(rig.view.ClientSize());
    rig.view.PaintScene(canvas);
    const auto lines = canvas.OpsOf(OpType::LineTo);
    ASSERT_EQ(lines.size(), 2u);  // the block's dimension line is not shown
    EXPECT_EQ(lines[0].pen.color, doc::GetLineKindColor(1));
    // The line (0,0)-(10,0) turned by 90 degrees becomes (0,0)-(0,10). Moved to (100, 100) and
    // turned over in the 300 high window, it runs from row 200 to row 190.
    EXPECT_EQ(lines[0].from, (platform::IPoint{100, 200}));
    EXPECT_EQ(lines[0].points[0], (platform::IPoint{100, 190}));  // turned by 90 degrees
    EXPECT_EQ(lines[1].pen.color, kSelection);
}

// The limit applies to the size after scaling: 2 * 0.5 is exactly one pixel and is still painted,
// 2 * 0.4 = 0.8 is not.
TEST(LayerPainters, TextsUnderOnePixelAreSkipped) {
    ViewRig rig(400, 300);
    rig.document.AddText(20, 10, 10, 0, 2, 0, 0, "A");
    for (double scale : {0.5, 0.4}) {
        rig.Viewport(scale);
        RecordingCanvas canvas(rig.view.ClientSize());
        rig.view.PaintScene(canvas);
        EXPECT_EQ(canvas.OpsOf(OpType::TextOut).size(), scale == 0.5 ? 1u : 0u) << scale;
    }
}

// The picture turns about its corner (10, 10): its width of 40 then runs upwards and its height of
// 20 to the left, covering x -10 to 10 and y 10 to 50. At scale 2 in a 600 high window that is
// columns -20 to 20 and rows 500 to 580. The bitmap itself is turned too, so 4 by 2 becomes 2 by
// 4.
TEST(LayerPainters, APictureTurnedBy90Degrees) {
    ViewRig rig(400, 600);
    auto image = std::make_shared<platform::gfx::Image>(4, 2, 24);
    image->Fill(0x0000FF);
    image->SetPixel(0, 0, 0x00FF00);
    rig.document.AddPicture(10, 10, 40, 20, 90, "p.bmp");
    rig.document.GetPicture(0)->bitmap = image;
    rig.Viewport(2);
    RecordingCanvas canvas(rig.view.ClientSize());
    rig.view.PaintScene(canvas);
    const auto pics = canvas.OpsOf(OpType::DrawImage);
    ASSERT_EQ(pics.size(), 1u);
    EXPECT_EQ(pics[0].rect, (platform::IRect{-20, 500, 20, 580}));
    EXPECT_EQ(pics[0].imageSize, (platform::ISize{2, 4}));
}

TEST(LayerPainters, MarkerLinesAndCardAreas) {
    ViewRig rig(400, 300);
    rig.document.AddMarkerLine(999989, 0, 0, 10, 10);
    rig.document.AddCardArea(0, 10, 10, 50, 50);
    RecordingCanvas zero(rig.view.ClientSize());
    rig.view.PaintScene(zero);
    // One stroke for the marker line and four for the sides of the card area; on layer 5 neither
    // is painted.
    EXPECT_EQ(zero.OpsOf(OpType::LineTo).size(), 1u + 4u);
    rig.Layer(5);
    RecordingCanvas five(rig.view.ClientSize());
    rig.view.PaintScene(five);
    EXPECT_TRUE(five.OpsOf(OpType::LineTo).empty());
}

// Follows the whole path from document to pixels: a stored line goes through the scene into the
// surface that the view keeps.
TEST(Redraw, PaintsTheSceneIntoTheRetainedSurface) {
    ViewRig rig(200, 100);
    rig.view.m_backgroundColour = platform::Rgb(0, 0, 0);
    rig.document.AddLine(1, 0, 50, 200, 50);
    rig.view.Redraw();
    const platform::gfx::ImageCanvas& s = rig.view.Surface();
    EXPECT_EQ(s.GetPixel(5, 5), platform::Rgb(0, 0, 0));
    EXPECT_EQ(s.GetPixel(100, 50), doc::GetLineKindColor(1));
}

// ---------------------------------------------------------------- printer painters

TEST(PrintPainters, DifferencesFromTheScreen) {
    // The printer painters take the pen width as an extra argument before the kind, and PrintLine
    // has no selected flag. Construction lines are left out, and kind 0 is printed white instead
    // of in the view's background colour.
    ViewRig rig(400, 300);
    RecordingCanvas canvas;
    rig.view.PrintLine(canvas, 7, 2000, 0, 0, 100, 100, 0, 0);
    EXPECT_TRUE(canvas.DrawOps().empty());
    rig.view.PrintLine(canvas, 7, 0, 0, 0, 100, 0, 0, 0);
    EXPECT_EQ(canvas.OpsOf(OpType::LineTo)[0].pen.color, 0xFFFFFFu);
    EXPECT_EQ(canvas.OpsOf(OpType::LineTo)[0].pen.width, 7);

    rig.view.m_showBridges = 1;
    RecordingCanvas bridged;
    // Two gaps sit at a quarter and three quarters of the 300 long line. Their edges are
    // truncated: 175.6 - 5 = 170.6 gives 170 and 175.6 + 5 = 180.6 gives 180.
    rig.view.PrintLine(bridged, 7, 1, 100.6, 10, 400.6, 10, 10, 2);
    const auto segs = Segments(bridged);
    ASSERT_EQ(segs.size(), 3u);
    EXPECT_EQ(segs[0].second.x, 170);  // gap centred at 175.6
    EXPECT_EQ(segs[1].first.x, 180);
    EXPECT_EQ(segs[1].second.x, 320);  // gap centred at 325.6
    EXPECT_EQ(segs[2].first.x, 330);

    rig.view.m_dimensionDecimals = 2;
    RecordingCanvas dim;
    // The label shows the value passed in, 120, and not the distance of 1000 between the printed
    // ends, because these are already in the printer's units.
    rig.view.PrintDimension(dim, 5, 20, 0, 0, 1000, 0, 120, 10);
    EXPECT_EQ(dim.OpsOf(OpType::TextOut)[0].text, "120,00");
    EXPECT_EQ(dim.OpsOf(OpType::TextOut)[0].textColor, 0u);

    RecordingCanvas arc;
    // Unlike on screen, a tiny radius is not replaced by a pixel: it remains an arc, with radius 0
    // and its sweep intact.
    rig.view.PrintArc(arc, 7, 1, 100, 100, 0.3, 0, 30, 0, 0);
    const auto arcs = arc.OpsOf(OpType::AngleArc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].radius, 0);
    EXPECT_DOUBLE_EQ(arcs[0].sweepDeg, 30);

    auto image = std::make_shared<platform::gfx::Image>(4, 2, 24);
    RecordingCanvas pic;
    // The position is used as it is, without turning y over: from (100, 200) the width of 40 runs
    // up to row 160 and the height of 20 left to column 80. Without an image no DrawImage is
    // recorded.
    rig.view.PrintPicture(pic, 100, 200, 40, 20, 90, image.get(), "p.bmp");
    rig.view.PrintPicture(pic, 100, 200, 40, 20, 90, nullptr, "p.bmp");
    ASSERT_EQ(pic.OpsOf(OpType::DrawImage).size(), 1u);
    EXPECT_EQ(pic.OpsOf(OpType::DrawImage)[0].rect, (platform::IRect{80, 160, 100, 200}));
}

// PaintText replaces the $...$ placeholders while painting, the customer from the document and the
// layer type from the view's names. The language is set first because activation is when the view
// takes up those names.
TEST(PaintText, PlaceholdersTakeTheViewsLayerNamesAfterActivation) {
    ViewRig rig(400, 300);
    rig.document.m_strCustomer = "ACME";
    rig.frame.settings.language = 1;
    rig.view.OnActivateView(true, &rig.view, nullptr);
    RecordingCanvas canvas(rig.view.ClientSize());
    rig.view.PaintText(canvas, 20, 10, 100, 0, 10, 0, 0, "$CustName$ $LayerType$", 0);
    EXPECT_EQ(canvas.OpsOf(OpType::TextOut)[0].text, "ACME 1 użytek (wzór) dno");
}

// Preview lines are held in window pixels, not drawing units: y 20 is found on row 20, whereas a
// stored line would appear on row 80. The view's list owns the line, so the test moves it through
// GetAt.
TEST(Redraw, PreviewsGoOnAFreshSceneAndLeaveNoTrace) {
    ViewRig rig(200, 100);
    rig.view.m_backgroundColour = platform::Rgb(0, 0, 0);
    rig.view.m_previewLines.Add(std::make_unique<doc::CLinia>(2, 10, 20, 190, 20));
    rig.view.RedrawWithPreviews();
    EXPECT_EQ(rig.view.Surface().GetPixel(100, 20), doc::GetLineKindColor(2));
    // The next preview starts from the scene again: the old rubber band is gone.
    rig.view.m_previewLines.GetAt(0)->y1 = rig.view.m_previewLines.GetAt(0)->y2 = 60;
    // The scene must be repainted before the previews are added; drawing over the last result
    // would leave the old line on row 20.
    rig.view.RedrawWithPreviews();
    EXPECT_EQ(rig.view.Surface().GetPixel(100, 20), platform::Rgb(0, 0, 0));
    EXPECT_EQ(rig.view.Surface().GetPixel(100, 60), doc::GetLineKindColor(2));
}
