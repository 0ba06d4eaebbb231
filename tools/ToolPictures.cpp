/*
 * Draws the tools' mouse cursors and the angle dialog's dial in code. A cursor starts as plain ink
 * on a Mask, which Render turns into an image with an outline and a transparent ground;
 * MakeCursors then files it under its id together with its hotspot. MakeDial paints the dial in
 * one go and cuts it along the rectangles the dialog supplies. ToolCursor and DialBitmap each
 * build their map on the first call and after that just look ids up.
 */
#include "tools/ToolPictures.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string_view>

#include "platform/gfx/ImageCanvas.h"
#include "tools/ToolCodes.h"
#include "tools/ValueDialogs.h"

namespace tools {

namespace gfx = platform::gfx;

namespace {

constexpr int kSize = 32;

// Ink of one cursor before it is outlined.
struct Mask {
    // Indexed row first, ink[y][x].
    std::array<std::array<bool, kSize>, kSize> ink{};
    // Points off the mask are dropped, so shapes may run over the border. A label starting at x =
    // 2 with 4 pixels per letter shows seven whole letters; the eighth starts at 30 and keeps two
    // columns.
    void Set(int x, int y) {
        if (x >= 0 && y >= 0 && x < kSize && y < kSize) ink[y][x] = true;
    }
    // Integer line stepping with both ends inked. From (0, 0) to (2, 1) err starts at 2 - 1 = 1
    // and the pixels are (0, 0), (1, 1), (2, 1).
    void Line(int x0, int y0, int x1, int y1) {
        const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            Set(x0, y0);
            if (x0 == x1 && y0 == y1) break;
            // Taken once before both tests, so x and y are judged by the same error and may both
            // advance, which gives a diagonal step.
            const int e2 = 2 * err;
            if (e2 >= dy) err += dy, x0 += sx;
            if (e2 <= dx) err += dx, y0 += sy;
        }
    }
    // 64 points lie about r / 10 apart, so the ring has no gaps at the radii used here, 5 and 6; a
    // radius well above 10 would need more points.
    void Circle(int cx, int cy, int r) {
        for (int i = 0; i < 64; ++i) {
            const double a = i * 3.141592653589793 / 32;
            Set(cx + static_cast<int>(std::lround(r * std::cos(a))),
                cy + static_cast<int>(std::lround(r * std::sin(a))));
        }
    }
    // Two pixels on, two off. From x = 15 to 29 the inked ones are 15, 16, 19, 20, 23, 24, 27 and
    // 28. The max(n, 1) keeps a line of zero length from dividing by zero.
    void Dashed(int x0, int y0, int x1, int y1) {
        const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= n; ++i)
            if ((i / 2) % 2 == 0)
                Set(x0 + (x1 - x0) * i / std::max(n, 1), y0 + (y1 - y0) * i / std::max(n, 1));
    }
};

// A 3 x 5 pixel font for the snap labels; the Polish letters carry their marks above.
struct Glyph {
    char32_t c;
    // Top row first, three bits a row with 4 as the left column: L is 4, 4, 4, 4, 7, a left stem
    // on a full bottom row.
    unsigned char rows[5];
};
// A letter must be listed here to show in a label; Label leaves an empty cell for any other.
constexpr Glyph kGlyphs[] = {
    {'A', {2, 5, 7, 5, 5}},  {'B', {6, 5, 6, 5, 6}},  {'C', {3, 4, 4, 4, 3}},
    {'D', {6, 5, 5, 5, 6}},  {'E', {7, 4, 6, 4, 7}},  {'G', {3, 4, 5, 5, 3}},
    {'I', {7, 2, 2, 2, 7}},  {'J', {1, 1, 1, 5, 2}},  {'K', {5, 5, 6, 5, 5}},
    {'L', {4, 4, 4, 4, 7}},  {'M', {5, 7, 7, 5, 5}},  {'N', {6, 5, 5, 5, 5}},
    {'O', {2, 5, 5, 5, 2}},  {'P', {6, 5, 6, 4, 4}},  {'Q', {2, 5, 5, 6, 3}},
    {'R', {6, 5, 6, 5, 5}},  {'S', {3, 4, 2, 1, 6}},  {'T', {7, 2, 2, 2, 2}},
    {'U', {5, 5, 5, 5, 7}},  {'W', {5, 5, 7, 7, 5}},  {'Z', {7, 1, 2, 4, 7}},
    {U'Ś', {3, 4, 2, 1, 6}}, {U'Ł', {4, 6, 4, 4, 7}},
};

void Label(Mask& m, std::string_view utf8, int x, int y) {
    // Decode the few two-byte letters the labels use.
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Through unsigned char, since a signed char would turn bytes from 0x80 up into huge code
        // points.
        char32_t c = static_cast<unsigned char>(utf8[i]);
        // Five bits of the lead byte and six of the next one: C5 9A gives (5 << 6) | 0x1A = 0x15A,
        // the letter Ś. Longer sequences are not handled.
        if (c >= 0xC0 && i + 1 < utf8.size()) {
            c = ((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
            ++i;
        }
        for (const Glyph& g : kGlyphs) {
            if (g.c != c) continue;
            for (int r = 0; r < 5; ++r)
                for (int col = 0; col < 3; ++col)
                    if (g.rows[r] & (4 >> col)) m.Set(x + col, y + r);
            // The accent sits above the five rows, so a label needs two free rows over y.
            if (c == U'Ś') m.Set(x + 2, y - 2);
        }
        x += 4;
    }
}

// The arms reach 8 pixels from the centre. Centred on 9 the shape covers 1 to 17, which leaves a
// pixel at the border for the outline.
void CircleCross(Mask& m, int x, int y) {
    m.Circle(x, y, 5);
    m.Line(x - 8, y, x + 8, y);
    m.Line(x, y - 8, x, y + 8);
}

// Two rings make a thick rim and three parallel strokes a thick handle. The handle ends 11 pixels
// right of and below the centre, so a centre at 18 still fits.
void Magnifier(Mask& m, int x, int y) {
    m.Circle(x, y, 5);
    m.Circle(x, y, 6);
    m.Line(x + 4, y + 5, x + 10, y + 11);
    m.Line(x + 5, y + 4, x + 11, y + 10);
    m.Line(x + 5, y + 5, x + 11, y + 11);
}

void Hand(Mask& m) {
    // An open hand seen from the palm, the hotspot in its middle.
    for (int f = 0; f < 4; ++f) {
        // The outer two fingers are shorter. Each is 3 pixels wide with one empty column to the
        // next.
        const int x = 9 + 4 * f, top = f == 0 || f == 3 ? 7 : 5;
        m.Line(x, top, x, 16);
        m.Line(x + 2, top, x + 2, 16);
        m.Line(x, top - 1, x + 2, top - 1);
    }
    m.Line(9, 16, 9, 24);
    m.Line(23, 16, 23, 22);
    m.Line(5, 14, 9, 18);
    m.Line(4, 15, 4, 13);
    m.Line(9, 24, 22, 24);
    m.Line(22, 24, 23, 22);
}

gfx::Image Render(const Mask& m) {
    gfx::Image img(kSize, kSize, 32);
    img.SetHasAlpha(true);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            bool edge = false;
            for (int dy = -1; dy <= 1 && !edge; ++dy)
                for (int dx = -1; dx <= 1 && !edge; ++dx) {
                    const int u = x + dx, v = y + dy;
                    // The bounds are tested before the read, as neighbours of a border pixel lie
                    // off the mask.
                    edge = u >= 0 && v >= 0 && u < kSize && v < kSize && m.ink[v][u];
                }
            // Ink is tested before the outline because an inked pixel counts as its own neighbour
            // and has edge set too.
            if (m.ink[y][x]) {
                img.SetPixel(x, y, 0x000000);
                img.SetAlpha(x, y, 255);
            } else if (edge) {
                img.SetPixel(x, y, 0xFFFFFF);
                img.SetAlpha(x, y, 255);
            } else {
                img.SetPixel(x, y, 0x000000);
                img.SetAlpha(x, y, 0);
            }
        }
    return img;
}

struct Cursor {
    gfx::Image image;
    platform::IPoint hotspot;
};

// Each picture gets a fresh Mask, and its hotspot repeats the centre the shape was drawn at; move
// both together.
std::map<int, Cursor> MakeCursors() {
    std::map<int, Cursor> all;
    {
        Mask m;
        Hand(m);
        all[cursor::Hand] = {Render(m), {15, 16}};
    }
    {
        Mask m;
        Magnifier(m, 9, 9);
        all[cursor::Magnifier] = {Render(m), {9, 9}};
    }
    {
        Mask m;
        m.Line(2, 9, 16, 9);
        m.Line(9, 2, 9, 16);
        all[cursor::Cross] = {Render(m), {9, 9}};
    }
    for (const SnapModeRow& row : kSnapModes) {
        // This mode gets no labelled cursor, so a lookup never finds one through its row.
        if (row.mode == SnapNone) continue;
        for (int language : {0, 1}) {
            Mask m;
            CircleCross(m, 9, 9);
            // Row 21 keeps the label, and an accent at row 19, clear of the cross, whose lower arm
            // ends at row 17.
            Label(m, language == 0 ? row.enLabel : row.plLabel, 2, 21);
            all[language == 0 ? row.enCursor : row.plCursor] = {Render(m), {9, 9}};
        }
    }
    {
        Mask m;
        CircleCross(m, 9, 9);
        m.Dashed(15, 15, 29, 15);
        m.Dashed(15, 15, 15, 29);
        all[cursor::AreaStart] = {Render(m), {9, 9}};
    }
    {
        // The dashes are the top and left sides of the area, with the cross at its lower right
        // corner; the start cursor has the cross at the upper left instead.
        Mask m;
        m.Dashed(2, 2, 22, 2);
        m.Dashed(2, 2, 2, 22);
        CircleCross(m, 22, 22);
        all[cursor::AreaEnd] = {Render(m), {22, 22}};
    }
    {
        Mask m;
        Magnifier(m, 7, 7);
        m.Dashed(14, 20, 29, 20);
        m.Dashed(20, 14, 20, 29);
        all[cursor::ZoomStart] = {Render(m), {7, 7}};
    }
    {
        Mask m;
        m.Dashed(1, 1, 18, 1);
        m.Dashed(1, 1, 1, 18);
        Magnifier(m, 18, 18);
        all[cursor::ZoomEnd] = {Render(m), {18, 18}};
    }
    return all;
}

// The whole dial as it lies in the angle dialog's client area (pixels), cut into the pieces.
std::map<int, gfx::Image> MakeDial() {
    constexpr int W = 440, H = 420, cx = 220, cy = 210;
    gfx::ImageCanvas dial(W, H, platform::ui::Dialog::kDialogFace);
    const platform::Color ink = platform::Rgb(0x2A, 0x34, 0x42);
    const platform::Color blue = platform::Rgb(0x1E, 0x64, 0xC8);
    // Radii to the eight presets.
    for (int i = 0; i < 8; ++i) {
        // Steps of 45 degrees. The sine is subtracted from cy below because pixel rows grow
        // downwards.
        const double a = i * 3.141592653589793 / 4;
        dial.SelectPen({gfx::PenStyle::Solid, 2, blue});
        dial.MoveTo(cx + static_cast<int>(80 * std::cos(a)),
                    cy - static_cast<int>(80 * std::sin(a)));
        dial.LineTo(cx + static_cast<int>(146 * std::cos(a)),
                    cy - static_cast<int>(146 * std::sin(a)));
    }
    // Concentric arcs running counter-clockwise from the 0 degree direction, with arrowheads.
    const int radii[] = {100, 120, 140};
    // Paired with radii by index: the arc of radius 100 spans 90 degrees.
    const double sweeps[] = {90, 180, 315};
    for (int k = 0; k < 3; ++k) {
        const int r = radii[k];
        dial.SelectPen({gfx::PenStyle::Solid, 1, ink});
        dial.MoveTo(cx + r, cy);
        dial.AngleArc(cx, cy, r, 0, sweeps[k]);
        const double a = sweeps[k] * 3.141592653589793 / 180;
        const int ex = cx + static_cast<int>(r * std::cos(a)),
                  ey = cy - static_cast<int>(r * std::sin(a));
        // The head points along the arc's direction at its end.
        const double tx = -std::sin(a), ty = -std::cos(a);
        // (tx, ty) runs along the arc and (nx, ny) outwards, both in pixel axes. For the 90 degree
        // arc the tip is (220, 110) and the other corners lie near (230, 115) and (230, 105), so
        // the head points left.
        const double nx = std::cos(a), ny = -std::sin(a);
        const platform::IPoint head[] = {
            {ex, ey},
            {ex - static_cast<int>(10 * tx + 5 * nx), ey - static_cast<int>(10 * ty + 5 * ny)},
            {ex - static_cast<int>(10 * tx - 5 * nx), ey - static_cast<int>(10 * ty - 5 * ny)}};
        dial.SelectBrush({gfx::Brush::Kind::Solid, ink});
        dial.Polygon(head);
    }
    const gfx::Image whole = dial.ToImage().ConvertedTo(24);
    std::map<int, gfx::Image> pieces;
    // The rectangles are offsets into the whole dial, so the pieces join up again when the dialog
    // puts them in those places.
    for (const CAngleDlg::DialPiece& p : CAngleDlg::DialPieces()) {
        gfx::Image piece(p.width, p.height);
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                piece.SetPixel(x, y, whole.GetPixel(p.left + x, p.top + y));
        pieces[p.imageId] = std::move(piece);
    }
    return pieces;
}

}  // namespace

// For an unknown id image and hotspot keep what the caller had in them.
bool ToolCursor(int cursorId, gfx::Image& image, platform::IPoint& hotspot) {
    static const std::map<int, Cursor> all = MakeCursors();
    auto it = all.find(cursorId);
    if (it == all.end()) return false;
    image = it->second.image;
    hotspot = it->second.hotspot;
    return true;
}

// The pointer goes into a map that does not change once built, so it stays valid for the rest of
// the run and the caller must not delete it.
const gfx::Image* DialBitmap(int imageId) {
    static const std::map<int, gfx::Image> pieces = MakeDial();
    auto it = pieces.find(imageId);
    return it == pieces.end() ? nullptr : &it->second;
}

}  // namespace tools
