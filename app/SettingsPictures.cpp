#include "app/SettingsPictures.h"

#include <array>
#include <string_view>

#include "platform/gfx/Image.h"
#include "platform/gfx/ImageCanvas.h"

namespace veltrano {

namespace gfx = platform::gfx;
using platform::IPoint;

namespace {

const platform::Color kCut = platform::Rgb(0x20, 0x20, 0x20);
const platform::Color kCrease = platform::Rgb(0xD0, 0x20, 0x20);
const platform::Color kBoard = platform::Rgb(0xE8, 0xCF, 0xA4);
const platform::Color kWhiteBoard = platform::Rgb(0xF4, 0xF4, 0xEE);
const platform::Color kDimension = platform::Rgb(0x10, 0x40, 0xA0);
const platform::Color kNoVarnish = platform::Rgb(0xA8, 0xC8, 0xE8);

class Sketch {
  public:
    Sketch(int w, int h) : canvas_(w, h, 0xFFFFFF) {
        canvas_.SetBkMode(gfx::BkMode::Transparent);
        gfx::FontSpec font;
        font.height = 13;
        font.face = "Arial CE";
        canvas_.SelectFont(font);
    }

    void Line(int x1, int y1, int x2, int y2, platform::Color c, bool dashed = false) {
        canvas_.SelectPen({dashed ? gfx::PenStyle::Dot : gfx::PenStyle::Solid, 1, c});
        canvas_.MoveTo(x1, y1);
        canvas_.LineTo(x2, y2);
    }
    void Shape(std::initializer_list<IPoint> points, platform::Color fill) {
        canvas_.SelectPen({gfx::PenStyle::Solid, 1, kCut});
        canvas_.SelectBrush({gfx::Brush::Kind::Solid, fill});
        const std::vector<IPoint> p(points);
        canvas_.Polygon(p);
    }
    void Text(int x, int y, std::string_view text, platform::Color c = kDimension) {
        canvas_.SetTextColor(c);
        canvas_.SetTextAlign(gfx::align::Center | gfx::align::Top);
        canvas_.TextOut(x, y, text);
    }
    // A dimension with end ticks, its label beside the middle.
    void HDimension(int x1, int x2, int y, std::string_view label) {
        Line(x1, y, x2, y, kDimension);
        Line(x1, y - 4, x1, y + 5, kDimension);
        Line(x2, y - 4, x2, y + 5, kDimension);
        Text((x1 + x2) / 2, y - 16, label);
    }
    void VDimension(int x, int y1, int y2, std::string_view label, int labelDx = 0) {
        Line(x, y1, x, y2, kDimension);
        Line(x - 4, y1, x + 5, y1, kDimension);
        Line(x - 4, y2, x + 5, y2, kDimension);
        Text(x + labelDx, (y1 + y2) / 2 - 7, label);
    }
    gfx::Image Finish() { return canvas_.ToImage(); }
    gfx::Canvas& Canvas() { return canvas_; }

  private:
    gfx::ImageCanvas canvas_;
};

gfx::Image DrawFefcoAllowances() {
    Sketch s(852, 256);
    // The plain flap box blank: glue flap, four panels, flaps above and below; the width
    // panels' flap creases lie SC lower than the length panels'.
    const int top = 40, body = 88, bottom = 178, flapEnd = 226, sc = 6, slot = 4;
    const std::array<int, 5> x = {52, 172, 252, 372, 452};
    s.Shape({{22, body + 10}, {x[0], body}, {x[0], bottom}, {22, bottom - 10}}, kBoard);
    for (int i = 0; i < 4; ++i) {
        const int dy = i % 2 == 1 ? sc : 0;
        const int l = x[static_cast<std::size_t>(i)] + (i == 0 ? 0 : slot / 2);
        const int r = x[static_cast<std::size_t>(i) + 1] - (i == 3 ? 0 : slot / 2);
        s.Shape({{l, top + dy},
                 {r, top + dy},
                 {r, bottom + (flapEnd - bottom) - dy},
                 {l, bottom + (flapEnd - bottom) - dy}},
                kBoard);
        s.Line(l, body + dy, r, body + dy, kCrease, true);
        s.Line(l, bottom - dy, r, bottom - dy, kCrease, true);
    }
    for (std::size_t i = 0; i < x.size() - 1; ++i) s.Line(x[i], body, x[i], bottom, kCrease, true);
    s.Text(37, 125, "GF");
    const char* panels[] = {"L+PA2", "W+PA3", "L+PA4", "W+PA5"};
    for (std::size_t i = 0; i < 4; ++i) s.Text((x[i] + x[i + 1]) / 2, 125, panels[i]);
    s.VDimension(470, body, bottom, "H+HA", 28);
    s.VDimension(112, top, body, "W/2+FA", 34);
    s.HDimension(x[1] - slot / 2, x[1] + slot / 2, 26, "SW");
    s.VDimension(262, body, body + sc, "SC", 16);
    s.HDimension(22, x[0], 238, "GF");

    // The tuck-end detail: the closing panel's tuck flap above its crease, the dust flap beside
    // it with its crease SC lower.
    const int pl = 520, pr = 600, crease = 150, dust = 160;
    s.Shape({{pl, crease}, {pr, crease}, {pr, 230}, {pl, 230}}, kBoard);
    s.Shape({{pl, crease}, {pl, 96}, {pl + 8, 70}, {pr - 8, 70}, {pr, 96}, {pr, crease}}, kBoard);
    s.Shape({{pr + 3, dust}, {pr + 3, 120}, {pr + 52, 128}, {pr + 52, dust}}, kBoard);
    s.Line(pl, crease, pr, crease, kCrease, true);
    s.Line(pl, 96, pr, 96, kCrease, true);
    s.Line(pr + 3, dust, pr + 52, dust, kCrease, true);
    s.VDimension(pl + 14, 72, 96, "TFH", 22);
    s.VDimension(pl + 14, 96, crease, "TC", 18);
    s.VDimension(pr + 64, crease, dust, "SC", 16);
    s.VDimension(pr + 64, 120, crease, "DH", 18);
    s.HDimension(pr, pr + 3, 240, "SW");
    s.Text(pr + 27, 134, "SE");

    // The board section at a bend: liners, flute, the outside thickness to the bending line.
    const int sl = 745, sr = 815, outer = 170, inner = 140, bend = 161;
    for (int i = 0; sl + i * 10 < sr; ++i)
        s.Line(sl + i * 10, i % 2 ? inner + 2 : outer - 2, sl + i * 10 + 10,
               i % 2 ? outer - 2 : inner + 2, kCut);
    s.Shape({{sl, inner}, {sr, inner}, {sr, inner + 2}, {sl, inner + 2}}, kBoard);
    s.Shape({{sl, outer - 2}, {sr, outer - 2}, {sr, outer}, {sl, outer}}, kBoard);
    s.Line(sl - 20, bend, sr, bend, kCrease, true);
    s.VDimension(sl - 10, inner, outer, "THK", -24);
    s.VDimension(sr + 8, bend, outer, "OT", 16);
    s.Line(sl, outer + 10, sr, outer + 10, kCut);
    return s.Finish();
}

gfx::Image DrawEcmaOptions() {
    Sketch s(497, 252);
    // Left: two dust flaps that stay apart; middle: two that overlap.
    auto flaps = [&](int cx, int reach, std::string_view label) {
        s.Shape({{cx - 90, 60}, {cx - 90, 170}, {cx - 90 + reach, 150}, {cx - 90 + reach, 80}},
                kWhiteBoard);
        s.Shape({{cx + 90, 60}, {cx + 90, 170}, {cx + 90 - reach, 150}, {cx + 90 - reach, 80}},
                kWhiteBoard);
        s.Line(cx - 90, 60, cx - 90, 170, kCrease, true);
        s.Line(cx + 90, 60, cx + 90, 170, kCrease, true);
        s.HDimension(cx - 90, cx - 90 + reach, 196, "DH");
        s.Text(cx, 220, label, kCut);
    };
    flaps(110, 80, "DH | DH");
    flaps(300, 110, "DH + DH");
    // Right: a glue flap, its glue perforation and the area without varnish.
    const int gl = 420, gr = 475;
    s.Shape({{gl, 40}, {gr, 55}, {gr, 195}, {gl, 210}}, kWhiteBoard);
    s.Shape({{gl + 8, 62}, {gr - 8, 66}, {gr - 8, 184}, {gl + 8, 188}}, kNoVarnish);
    s.Line(gl + 28, 70, gl + 28, 180, kCrease, true);
    s.Line(gl, 40, gl, 210, kCrease, true);
    return s.Finish();
}

}  // namespace

const gfx::Image& FefcoAllowancesPicture() {
    static const gfx::Image picture = DrawFefcoAllowances();
    return picture;
}

const gfx::Image& EcmaOptionsPicture() {
    static const gfx::Image picture = DrawEcmaOptions();
    return picture;
}

}  // namespace veltrano
