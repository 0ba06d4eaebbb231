#include <cmath>

#include "doc/Colours.h"
#include "doc/Placeholders.h"
#include "platform/gfx/Image.h"
#include "view/PictureTurn.h"
#include "view/PixelMath.h"
#include "view/StrokeText.h"
#include "view/VeltranoView.h"

namespace view {

using platform::IPoint;
using platform::gfx::Canvas;
using platform::gfx::FontSpec;
using platform::gfx::Pen;
using platform::gfx::PenStyle;
namespace align = platform::gfx::align;

namespace {

constexpr platform::Color kOrange = platform::Rgb(255, 96, 0);
constexpr platform::Color kViolet = platform::Rgb(96, 0, 192);

// A pen (or font) for the duration of one painter call.
template <class T, T (Canvas::*Select)(const T&)>
class SelectionScope {
  public:
    SelectionScope(Canvas& dc, const T& value) : dc_(dc), old_((dc.*Select)(value)) {}
    ~SelectionScope() { (dc_.*Select)(old_); }

  private:
    Canvas& dc_;
    T old_;
};
using PenScope = SelectionScope<Pen, &Canvas::SelectPen>;
using FontScope = SelectionScope<FontSpec, &Canvas::SelectFont>;

FontSpec WindowFont(int height, double angleDeg) {
    FontSpec f;
    f.height = height;
    f.escapement = TruncPixel(angleDeg * 10);
    f.orientation = 1;
    f.weight = 400;
    f.pitchAndFamily = 0x22;  // variable pitch, Swiss family
    f.face = "Arial CE";
    return f;
}

// An end beyond the window moves to one pixel outside it.
void ClampJustOutside(int& v, int size) {
    if (v < 0) v = -1;
    if (v > size) v = size + 1;
}

void Segment(Canvas& dc, double x1, double y1, double x2, double y2) {
    dc.MoveTo(TruncPixel(x1), TruncPixel(y1));
    dc.LineTo(TruncPixel(x2), TruncPixel(y2));
}

// The n + 1 pieces of a line cut by n gaps of width w centred in n equal parts.
template <class Draw>
void BridgedPieces(double sx, double sy, double ex, double ey, double dx, double dy, double gx,
                   double gy, unsigned n, Draw draw) {
    const double hx = dx / 2, hy = dy / 2;
    draw(sx, sy, sx + hx - gx / 2, sy + hy - gy / 2);
    for (unsigned k = 1; k < n; ++k) {
        draw(sx + hx + (k - 1) * dx + gx / 2, sy + hy + (k - 1) * dy + gy / 2,
             sx + hx + k * dx - gx / 2, sy + hy + k * dy - gy / 2);
    }
    draw(ex - hx + gx / 2, ey - hy + gy / 2, ex, ey);
}

double ArcSweep(double start, double end, bool equalIsFull) {
    double sweep = end - start;
    if (equalIsFull ? sweep <= 0 : sweep < 0) sweep += 360;
    return sweep;
}

// The n + 1 pieces of an arc cut by n gaps of `gap` degrees centred in n equal parts:
// angleArc(from, span) draws each.
template <class AngleArc>
void BridgedArcPieces(double start, double sweep, double gap, unsigned n, AngleArc angleArc) {
    const double p = sweep / n;
    auto piece = [&](double a0, double a1) { angleArc(a0, ArcSweep(a0, a1, false)); };
    piece(start, start + p / 2 - gap / 2);
    for (unsigned k = 1; k < n; ++k)
        piece(start + p / 2 + (k - 1) * p + gap / 2, start + p / 2 + k * p - gap / 2);
    piece(start + sweep - p / 2 + gap / 2, start + sweep);
}

// A text in the window font on its baseline, `height` in pixels of the drawing's text height.
void WindowFontText(Canvas& dc, double x, double y, double angle, double height, int alignment,
                    const std::string& text, platform::Color colour) {
    FontScope font(dc, WindowTextFont(height, angle));
    static constexpr unsigned kAlign[4] = {
        align::Baseline | align::Left, align::Baseline | align::Center,
        align::Baseline | align::Right, align::Baseline | align::Left};
    dc.SetTextAlign(kAlign[alignment & 3]);
    dc.SetTextColor(colour);
    dc.SetBkMode(platform::gfx::BkMode::Transparent);
    dc.TextOut(TruncPixel(x), TruncPixel(y), text);
}

}  // namespace

FontSpec WindowTextFont(double height, double angleDeg) {
    return WindowFont(TruncPixel(height * 1.569777), angleDeg);
}

platform::Color CVeltranoView::ElementColour(int kind, unsigned char selected) const {
    const int k = selected ? doc::kind::Selection : kind;
    return k == doc::kind::Background ? m_backgroundColour : doc::GetLineKindColor(k);
}

// ---------------------------------------------------------------- line

void CVeltranoView::PaintLine(Canvas& dc, int kind, double x1, double y1, double x2, double y2,
                              unsigned char selected, double bridgeWidth, unsigned bridgeCount) {
    if (!AllFinite({x1, y1, x2, y2, bridgeWidth})) return;
    dc.SetBkColor(m_backgroundColour);
    const double W = m_clientWidth, H = m_clientHeight;
    if (kind == doc::kind::Construction) {
        if (y1 == y2) {
            x1 = 0;
            x2 = W;
        }
        if (x1 == x2) {
            y1 = 0;
            y2 = H;
        } else if (y1 != y2) {
            double ax = x1, ay = y1, bx = x2, by = y2;
            if (bx < ax) {
                std::swap(ax, bx);
                std::swap(ay, by);
            }
            const double m = (by - ay) / (bx - ax);
            if (std::fabs(m) < 1) {
                x1 = 0;
                y1 = ay - ax * m;
                x2 = W;
                y2 = by - (bx - W) * m;
            } else {
                x1 = ax - ay / m;
                y1 = 0;
                x2 = bx - (by - H) / m;
                y2 = H;
            }
        }
    }
    const platform::Color colour =
        kind == doc::kind::Background ? m_backgroundColour : ElementColour(kind, selected);
    Pen pen{PenStyle::InsideFrame, m_lineWidth, colour};
    if (kind >= doc::kind::GridAxis && kind <= doc::kind::GridMinor)
        pen = {PenStyle::Dot, 1, colour};
    else if (kind == doc::kind::Construction)
        pen = {PenStyle::Dot, m_lineWidth, colour};
    PenScope scope(dc, pen);

    const int w = m_clientWidth, h = m_clientHeight;
    int ix1 = TruncPixel(x1), iy1 = TruncPixel(y1), ix2 = TruncPixel(x2), iy2 = TruncPixel(y2);
    const int mx = static_cast<int>((static_cast<long long>(ix1) + ix2) / 2);
    const int my = static_cast<int>((static_cast<long long>(iy1) + iy2) / 2);
    const bool vertical = ix1 == ix2;
    const bool horizontal = !vertical && iy1 == iy2;

    if (!m_showBridges || bridgeCount == 0 || bridgeWidth == 0) {
        if (horizontal) {
            if (!(my >= 0 && my < h)) return;
            if (!((ix1 >= 0 && ix2 < w) || (ix2 >= 0 && ix1 < w))) return;
            ClampJustOutside(ix1, w);
            ClampJustOutside(ix2, w);
        } else if (vertical) {
            if (!(mx >= 0 && mx < w)) return;
            if (!((iy1 >= 0 && iy2 < h) || (iy2 >= 0 && iy1 < h))) return;
            ClampJustOutside(iy1, h);
            ClampJustOutside(iy2, h);
        } else {
            if (!((ix1 >= 0 || ix2 >= 0) && (ix1 <= w || ix2 <= w) && (iy1 >= 0 || iy2 >= 0) &&
                  (iy1 <= h || iy2 <= h)))
                return;
        }
        dc.MoveTo(ix1, iy1);
        dc.LineTo(ix2, iy2);
        return;
    }

    const double n = bridgeCount;
    const double Dx = x2 - x1, Dy = y2 - y1;
    double gx = 0, gy = 0, sx = ix1, sy = iy1, ex = ix2, ey = iy2;
    if (horizontal) {
        if (!(my >= 0 && my < h)) return;
        gx = Sign(Dx) * bridgeWidth;
        ey = sy;
    } else if (vertical) {
        if (!(mx >= 0 && mx < w)) return;
        gy = Sign(Dy) * bridgeWidth;
        ex = sx;
    } else {
        auto inside = [w, h](int x, int y) { return x >= 0 && x < w && y >= 0 && y < h; };
        if (!inside(ix1, iy1) && !inside(ix2, iy2) && !inside(mx, my)) return;
        const double len = Distance({x1, y1}, {x2, y2});
        gx = bridgeWidth * Dx / len;
        gy = bridgeWidth * Dy / len;
    }
    BridgedPieces(sx, sy, ex, ey, Dx / n, Dy / n, gx, gy, bridgeCount,
                  [&](double ax, double ay, double bx, double by) {
                      if (horizontal) ay = by = iy1;
                      if (vertical) ax = bx = ix1;
                      Segment(dc, ax, ay, bx, by);
                  });
}

// ---------------------------------------------------------------- dimension

void CVeltranoView::PaintDimension(Canvas& dc, int kind, double x1, double y1, double x2, double y2,
                                   unsigned char selected) {
    if (!AllFinite({x1, y1, x2, y2})) return;
    const float dx = static_cast<float>(x2 - x1), dy = static_cast<float>(y2 - y1);
    const float length = std::sqrt(dx * dx + dy * dy);
    // A zero-length dimension has no direction; it reads 0 degrees.
    float a = length > 0 ? std::asin(dy / length) / static_cast<float>(kDegToRad) : 0.0f;
    if (dx < 0) a = 180 - a;
    const std::string label = doc::FormatNumber(length, m_dimensionDecimals);
    const double sx1 = x1 * m_scale + m_offsetX, sy1 = m_clientHeight - y1 * m_scale - m_offsetY;
    const double sx2 = x2 * m_scale + m_offsetX, sy2 = m_clientHeight - y2 * m_scale - m_offsetY;
    if (!AllFinite({sx1, sy1, sx2, sy2})) return;
    const platform::Color colour = ElementColour(kind, selected);
    FontScope font(dc, WindowFont(20, a));
    PenScope pen(dc, Pen{PenStyle::Solid, m_lineWidth, colour});
    const int p1x = TruncPixel(sx1), p1y = TruncPixel(sy1);
    const int p2x = TruncPixel(sx2), p2y = TruncPixel(sy2);
    dc.MoveTo(p1x, p1y);
    dc.LineTo(p2x, p2y);
    auto head = [&](int px, int py, double a1, double a2) {
        dc.MoveTo(TruncPixel(px + 8 * std::cos(a1 * kDegToRad)),
                  TruncPixel(py - 8 * std::sin(a1 * kDegToRad)));
        dc.LineTo(px, py);
        dc.LineTo(TruncPixel(px + 8 * std::cos(a2 * kDegToRad)),
                  TruncPixel(py - 8 * std::sin(a2 * kDegToRad)));
    };
    head(p1x, p1y, a + 10.0, a - 10.0);
    head(p2x, p2y, a + 190.0, a + 170.0);
    dc.SetTextAlign(align::Center | align::Top);
    dc.SetTextColor(colour);
    dc.SetBkMode(platform::gfx::BkMode::Transparent);
    const double ar = a * kDegToRad;
    dc.TextOut(TruncPixel((sx1 + sx2) / 2 - std::sin(ar) * 22),
               TruncPixel((sy1 + sy2) / 2 - std::cos(ar) * 22), label);
}

// ---------------------------------------------------------------- arc

void CVeltranoView::PaintArc(Canvas& dc, int kind, double cx, double cy, double radius,
                             double start, double end, unsigned char selected, double bridgeWidth,
                             unsigned bridgeCount) {
    if (!AllFinite({cx, cy, radius, start, end, bridgeWidth})) return;
    const platform::Color colour = ElementColour(kind, selected);
    PenScope pen(dc, Pen{PenStyle::Solid, m_lineWidth, colour});
    const int icx = TruncPixel(cx), icy = TruncPixel(cy), ir = TruncPixel(radius);
    const double sweep = ArcSweep(start, end, true);
    const double r = radius > 0.5 && radius < 1 ? 1.0 : radius;
    const long long w = m_clientWidth, h = m_clientHeight;
    if (!(-static_cast<long long>(ir) <= icx && icx <= w + ir &&
          -static_cast<long long>(ir) <= icy && icy <= h + ir))
        return;
    if (radius <= 0.5) {
        dc.SetPixel(icx, icy, colour);
        return;
    }
    auto at = [&](double t) {
        return std::pair<double, double>{cx + r * std::cos(t * kDegToRad),
                                         cy - r * std::sin(t * kDegToRad)};
    };
    auto angleArc = [&](double from, double span) {
        const auto [px, py] = at(from);
        dc.MoveTo(TruncPixel(px), TruncPixel(py));
        dc.AngleArc(icx, icy, TruncPixel(r), static_cast<float>(from), static_cast<float>(span));
    };
    if (m_showBridges && bridgeCount >= 1 && bridgeWidth != 0) {
        const double gap = bridgeWidth * 360 / (2 * m_pi * r);
        BridgedArcPieces(start, sweep, gap, bridgeCount, angleArc);
        return;
    }
    if (sweep >= 90) {
        angleArc(start, sweep);
        return;
    }
    const double arcLength = r * m_pi * sweep / 180;
    int n = 16;
    if (arcLength / 16 < 5) n = std::max(1, TruncPixel(arcLength / 5));
    auto sagitta = [&](int count) { return r - r * std::cos(sweep / count / 2 * kDegToRad); };
    if (sagitta(n) > 3 && r > 3) {
        const double step = 2 * std::acos((r - 3) / r) / kDegToRad;
        n = std::max(n, TruncPixel(std::ceil(sweep / step)));
    }
    if (sagitta(1) < 2) n = 1;
    double a0 = start;
    for (int i = 0; i < n; ++i) {
        double a1 = start + sweep * (i + 1) / n;
        if (a1 > 360) a1 -= 360;
        const auto [px, py] = at(a0);
        const auto [qx, qy] = at(a1);
        Segment(dc, px, py, qx, qy);
        a0 = a1;
    }
}

// ---------------------------------------------------------------- text

void CVeltranoView::PaintStrokeText(Canvas& dc, bool print, int penWidth, int kind, double x,
                                    double y, double angle, double h, int alignment,
                                    const std::string& text, unsigned char selected) {
    if (!m_frame) return;
    // The layout about the anchor with y upwards (anchor y 0), turned here to the device's
    // downward y.
    for (const TextStroke& s : LayOutStrokeText(*m_frame, text, x, 0, angle, h, alignment)) {
        if (s.arc) {
            if (print)
                PrintArc(dc, penWidth, kind, s.v[0], y - s.v[1], s.v[2], s.v[3], s.v[4], 0, 0);
            else
                PaintArc(dc, kind, s.v[0], y - s.v[1], s.v[2], s.v[3], s.v[4], selected, 0, 0);
        } else if (print) {
            PrintLine(dc, penWidth, kind, s.v[0], y - s.v[1], s.v[2], y - s.v[3], 0, 0);
        } else {
            PaintLine(dc, kind, s.v[0], y - s.v[1], s.v[2], y - s.v[3], selected, 0, 0);
        }
    }
}

void CVeltranoView::PaintText(Canvas& dc, int kind, double x, double y, double angle, double height,
                              int fontType, int alignment, std::string text,
                              unsigned char selected) {
    if (!AllFinite({x, y, angle, height})) return;
    if (const doc::CVeltranoDoc* d = GetDoc()) text = doc::ReplacePlaceholders(std::move(text), *d);
    const platform::Color colour = ElementColour(kind, selected);
    if (fontType == 0) {
        WindowFontText(dc, x, y, angle, height, alignment, text, colour);
    } else if (fontType == 1) {
        PaintStrokeText(dc, false, 0, kind, x, y, angle, height, alignment, text, selected);
    }
}

// ---------------------------------------------------------------- frames

namespace {

// The sides of the rectangle between two corners, each drawn only when its fixed coordinate
// lies inside the client area.
void FrameSides(Canvas& dc, int ax, int ay, int bx, int by, int w, int h) {
    if (ay >= 0 && ay <= h) Segment(dc, ax, ay, bx, ay);
    if (by >= 0 && by <= h) Segment(dc, ax, by, bx, by);
    if (ax >= 0 && ax <= w) Segment(dc, ax, ay, ax, by);
    if (bx >= 0 && bx <= w) Segment(dc, bx, ay, bx, by);
}

}  // namespace

void CVeltranoView::PaintMissingPicture(Canvas& dc, double x, double y, double width, double height,
                                        double rotation, std::string path, unsigned char selected) {
    if (!AllFinite({x, y, width, height, rotation})) return;
    dc.SetBkColor(m_backgroundColour);
    FontScope font(dc, WindowFont(20, rotation));
    const platform::Color colour = selected ? doc::GetLineKindColor(doc::kind::Selection) : kOrange;
    PenScope pen(dc, Pen{PenStyle::InsideFrame, m_lineWidth, colour});
    const double r = rotation * kDegToRad;
    const double bxw = x + width * std::cos(r) - height * std::sin(r);
    const double byw = y + width * std::sin(r) + height * std::cos(r);
    const platform::IPoint a = WorldToScreen({x, y});
    const platform::IPoint b = WorldToScreen({bxw, byw});
    FrameSides(dc, a.x, a.y, b.x, b.y, m_clientWidth, m_clientHeight);
    dc.SetTextAlign(align::Center | align::Top);
    dc.SetTextColor(colour);
    dc.SetBkMode(platform::gfx::BkMode::Transparent);
    const int cx = static_cast<int>((static_cast<long long>(a.x) + b.x) / 2);
    const int cy = static_cast<int>((static_cast<long long>(a.y) + b.y) / 2);
    dc.TextOut(TruncPixel(cx - std::sin(r) * 20), TruncPixel(cy - std::cos(r) * 20),
               m_texts[slot::MissingFile]);
    dc.TextOut(cx, cy, path);
}

void CVeltranoView::PaintCardArea(Canvas& dc, int areaKind, double x1, double y1, double x2,
                                  double y2, unsigned char selected) {
    if (!AllFinite({x1, y1, x2, y2})) return;
    dc.SetBkColor(m_backgroundColour);
    FontScope font(dc, WindowFont(20, 0));
    const platform::Color colour = selected ? doc::GetLineKindColor(doc::kind::Selection) : kViolet;
    PenScope pen(dc, Pen{PenStyle::InsideFrame, m_lineWidth, colour});
    const int ix1 = TruncPixel(x1), iy1 = TruncPixel(y1), ix2 = TruncPixel(x2),
              iy2 = TruncPixel(y2);
    FrameSides(dc, ix1, iy1, ix2, iy2, m_clientWidth, m_clientHeight);
    const char* label = areaKind == doc::cardarea::Drawing     ? "Drawing"
                        : areaKind == doc::cardarea::Picture3D ? "3D picture"
                        : areaKind == doc::cardarea::Footer    ? "Footer/Logo"
                                                               : "";
    dc.SetTextAlign(align::Center | align::Top);
    dc.SetTextColor(colour);
    dc.SetBkMode(platform::gfx::BkMode::Transparent);
    dc.TextOut(static_cast<int>((static_cast<long long>(ix1) + ix2) / 2),
               static_cast<int>((static_cast<long long>(iy1) + iy2) / 2 - 10), label);
}

void CVeltranoView::PaintPicture(Canvas& dc, const doc::CPicture& p, bool placeholder) {
    if (!p.bitmap || p.bitmap->IsEmpty()) {
        if (placeholder)
            PaintMissingPicture(dc, p.x, p.y, p.width, p.height, p.rotation, p.path, p.selected);
        return;
    }
    const int rotation = static_cast<int>(p.rotation);
    if (p.rotation != rotation) return;
    double left = 0, top = 0, w = 0, h = 0;
    switch (rotation) {
        case 0:
            left = p.x;
            top = p.y + p.height;
            w = p.width;
            h = p.height;
            break;
        case 90:
            left = p.x - p.height;
            top = p.y + p.width;
            w = p.height;
            h = p.width;
            break;
        case 180:
            left = p.x - p.width;
            top = p.y;
            w = p.width;
            h = p.height;
            break;
        case 270:
            left = p.x;
            top = p.y;
            w = p.height;
            h = p.width;
            break;
        default:
            return;
    }
    const double s = m_scale;
    const double X = left * s + m_offsetX, Y = m_clientHeight - top * s - m_offsetY;
    if (!AllFinite({X, Y, w * s, h * s})) return;
    const platform::gfx::Image turned = TurnPicture(*p.bitmap, rotation, p.selected != 0);
    const int dl = TruncPixel(X), dt = TruncPixel(Y), dw = TruncPixel(w * s),
              dh = TruncPixel(h * s);
    dc.DrawImage(turned, {0, 0, turned.Width(), turned.Height()}, {dl, dt, dl + dw, dt + dh});
}

// ---------------------------------------------------------------- printer painters

void CVeltranoView::PrintLine(Canvas& dc, int penWidth, int kind, double x1, double y1, double x2,
                              double y2, double bridgeWidth, unsigned bridgeCount) {
    if (kind == doc::kind::Construction || !AllFinite({x1, y1, x2, y2, bridgeWidth})) return;
    const platform::Color colour =
        kind == doc::kind::Background ? 0xFFFFFF : doc::GetLineKindPrintColor(kind);
    PenScope pen(dc, Pen{PenStyle::Solid, penWidth, colour});
    if (!m_showBridges || bridgeCount == 0 || bridgeWidth == 0) {
        Segment(dc, x1, y1, x2, y2);
        return;
    }
    const double Dx = x2 - x1, Dy = y2 - y1, len = Distance({x1, y1}, {x2, y2});
    if (len == 0) return;
    BridgedPieces(x1, y1, x2, y2, Dx / bridgeCount, Dy / bridgeCount, bridgeWidth * Dx / len,
                  bridgeWidth * Dy / len, bridgeCount,
                  [&](double ax, double ay, double bx, double by) { Segment(dc, ax, ay, bx, by); });
}

void CVeltranoView::PrintDimension(Canvas& dc, int penWidth, int kind, double x1, double y1,
                                   double x2, double y2, double value, double unitsPerMm) {
    if (!AllFinite({x1, y1, x2, y2, value, unitsPerMm})) return;
    const float dx = static_cast<float>(x2 - x1), dy = static_cast<float>(y1 - y2);
    const float length = std::sqrt(dx * dx + dy * dy);
    float a = length > 0 ? std::asin(dy / length) / static_cast<float>(kDegToRad) : 0.0f;
    if (dx < 0) a = 180 - a;
    const int fontSize = m_frame ? m_frame->Settings().dimensionFontSize : 3;
    const float fh = static_cast<float>(fontSize * 1.569777);
    FontScope font(dc, WindowFont(TruncPixel(fh * unitsPerMm), a));
    const platform::Color colour =
        kind == doc::kind::Background ? 0xFFFFFF : doc::GetLineKindPrintColor(kind);
    PenScope pen(dc, Pen{PenStyle::Solid, penWidth, colour});
    Segment(dc, x1, y1, x2, y2);
    auto head = [&](double px, double py, double a1, double a2) {
        dc.MoveTo(TruncPixel(px + 18 * std::cos(a1 * kDegToRad)),
                  TruncPixel(py - 18 * std::sin(a1 * kDegToRad)));
        dc.LineTo(TruncPixel(px), TruncPixel(py));
        dc.LineTo(TruncPixel(px + 18 * std::cos(a2 * kDegToRad)),
                  TruncPixel(py - 18 * std::sin(a2 * kDegToRad)));
    };
    head(x1, y1, a + 10.0, a - 10.0);
    head(x2, y2, a + 190.0, a + 170.0);
    dc.SetTextAlign(align::Center | align::Top);
    dc.SetTextColor(0x000000);
    dc.SetBkMode(platform::gfx::BkMode::Transparent);
    const double ar = a * kDegToRad, off = 1.05 * fh * unitsPerMm;
    dc.TextOut(TruncPixel((x1 + x2) / 2 - std::sin(ar) * off),
               TruncPixel((y1 + y2) / 2 - std::cos(ar) * off),
               doc::FormatNumber(value, m_dimensionDecimals));
}

void CVeltranoView::PrintArc(Canvas& dc, int penWidth, int kind, double cx, double cy,
                             double radius, double start, double end, double bridgeWidth,
                             unsigned bridgeCount) {
    if (!AllFinite({cx, cy, radius, start, end, bridgeWidth})) return;
    const platform::Color colour =
        kind == doc::kind::Background ? 0xFFFFFF : doc::GetLineKindPrintColor(kind);
    PenScope pen(dc, Pen{PenStyle::Solid, penWidth, colour});
    const double sweep = ArcSweep(start, end, false);
    auto angleArc = [&](double from, double span) {
        dc.MoveTo(TruncPixel(cx + radius * std::cos(from * kDegToRad)),
                  TruncPixel(cy - radius * std::sin(from * kDegToRad)));
        dc.AngleArc(TruncPixel(cx), TruncPixel(cy), TruncPixel(radius), static_cast<float>(from),
                    static_cast<float>(span));
    };
    if (!m_showBridges || bridgeCount == 0 || bridgeWidth == 0 || radius <= 0) {
        angleArc(start, sweep);
        return;
    }
    const double gap = bridgeWidth * 360 / (2 * m_pi * radius);
    BridgedArcPieces(start, sweep, gap, bridgeCount, angleArc);
}

void CVeltranoView::PrintText(Canvas& dc, int penWidth, int kind, double x, double y, double angle,
                              double height, int fontType, int alignment, std::string text) {
    if (!AllFinite({x, y, angle, height})) return;
    if (fontType == 0) {
        WindowFontText(dc, x, y, angle, height, alignment, text,
                       kind == doc::kind::Background ? 0xFFFFFF : doc::GetLineKindPrintColor(kind));
    } else if (fontType == 1) {
        PaintStrokeText(dc, true, penWidth, kind, x, y, angle, height, alignment, text, 0);
    }
}

void CVeltranoView::PrintPicture(Canvas& dc, double x, double y, double width, double height,
                                 double rotation, const platform::gfx::Image* bitmap, std::string) {
    if (!bitmap || bitmap->IsEmpty() || !AllFinite({x, y, width, height})) return;
    const int r = static_cast<int>(rotation);
    if (rotation != r) return;
    double left = 0, top = 0, w = 0, h = 0;
    switch (r) {
        case 0:
            left = x;
            top = y - height;
            w = width;
            h = height;
            break;
        case 90:
            left = x - height;
            top = y - width;
            w = height;
            h = width;
            break;
        case 180:
            left = x - width;
            top = y;
            w = width;
            h = height;
            break;
        case 270:
            left = x;
            top = y;
            w = height;
            h = width;
            break;
        default:
            return;
    }
    const platform::gfx::Image turned = TurnPicture(*bitmap, r, false);
    const int dl = TruncPixel(left), dt = TruncPixel(top);
    dc.DrawImage(turned, {0, 0, turned.Width(), turned.Height()},
                 {dl, dt, dl + TruncPixel(w), dt + TruncPixel(h)});
}

}  // namespace view
