#include "pallet/CardPrint.h"

#include <algorithm>
#include <cmath>

#include "doc/Records.h"
#include "pallet/CardRecords.h"

namespace corvesta {

namespace gfx = platform::gfx;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kCardPenWidth = 5;
constexpr std::int32_t kConstructionLine = 2000;

int Trunc(double v) {
    return static_cast<int>(v);
}

gfx::Pen CardPen(ColorRef color) {
    return gfx::Pen{gfx::PenStyle::Solid, kCardPenWidth, color};
}

}  // namespace

void DrawCardLine(gfx::Canvas& dc, std::int32_t kind, double x1, double y1, double x2, double y2) {
    const gfx::Pen old = dc.SelectPen(CardPen(GetLineKindCardColor(kind)));
    if (kind != kConstructionLine) {
        dc.MoveTo(Trunc(x1), Trunc(y1));
        dc.LineTo(Trunc(x2), Trunc(y2));
    }
    dc.SelectPen(old);
}

void DrawCardArc(gfx::Canvas& dc, std::int32_t kind, double cx, double cy, double radius,
                 double startDeg, double endDeg) {
    const gfx::Pen old = dc.SelectPen(CardPen(GetLineKindCardColor(kind)));
    double sweep = endDeg - startDeg;
    if (sweep < 0.0) sweep += 360.0;
    const double a = (startDeg * kPi) / 180.0;
    dc.MoveTo(Trunc(cx + radius * std::cos(a)), Trunc(cy - radius * std::sin(a)));
    dc.AngleArc(Trunc(cx), Trunc(cy), Trunc(radius), static_cast<float>(startDeg),
                static_cast<float>(sweep));
    dc.SelectPen(old);
}

void DrawCardText(gfx::Canvas& dc, std::int32_t kind, double x, double y, double angle,
                  double height, std::int32_t fontType, std::int32_t alignment,
                  const std::string& text) {
    const ColorRef color = GetLineKindCardColor(kind);
    if (fontType == 0) {
        gfx::FontSpec font;
        font.height = Trunc(height * 1.569777);
        font.width = 0;
        font.escapement = Trunc(angle * 10.0);
        font.orientation = 1;
        font.weight = 400;
        font.charset = 0;
        font.pitchAndFamily = 34;
        font.face = "Arial CE";
        // The font stays selected: a later text of another font type draws in it.
        dc.SelectFont(font);
    }
    switch (alignment & 3) {
        case 0:
            dc.SetTextAlign(gfx::align::Baseline | gfx::align::Left);
            break;
        case 1:
            dc.SetTextAlign(gfx::align::Baseline | gfx::align::Center);
            break;
        case 2:
            dc.SetTextAlign(gfx::align::Baseline | gfx::align::Right);
            break;
        default:
            break;
    }
    dc.SetTextColor(color);
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.TextOut(Trunc(x), Trunc(y), text);
}

ColorRef LightenedFill(ColorRef fill) {
    ColorRef out = 0;
    for (int shift : {0, 8, 16}) {
        const double c = static_cast<double>((fill >> shift) & 0xFF);
        const auto lifted = std::min(255, static_cast<int>(c * 1.2));
        out |= static_cast<ColorRef>(lifted) << shift;
    }
    return out;
}

void DrawCardFace(gfx::Canvas& dc, ColorRef fill, ColorRef line, double x1, double y1, double x2,
                  double y2, double x3, double y3, double x4, double y4) {
    const gfx::Pen oldPen = dc.SelectPen(CardPen(line));
    const gfx::Brush oldBrush =
        dc.SelectBrush(gfx::Brush{gfx::Brush::Kind::Solid, LightenedFill(fill)});
    const platform::IPoint pts[4] = {{Trunc(x1), Trunc(y1)},
                                     {Trunc(x2), Trunc(y2)},
                                     {Trunc(x3), Trunc(y3)},
                                     {Trunc(x4), Trunc(y4)}};
    dc.Polygon(pts);
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}

gfx::FontSpec CardFont(const gfx::DeviceCaps& caps) {
    gfx::FontSpec font;
    // The footer's height is vertical: the pixels per millimetre down the page.
    font.height = Trunc(caps.logPixelsY / 25.4 * 4.0);
    font.escapement = 0;
    font.orientation = 0;
    return font;
}

CardPlacement PlaceCard(const gfx::DeviceCaps& caps, const PalletSettings::Extents& e) {
    CardPlacement p;
    p.pxX = caps.logPixelsX / 25.4;
    p.pxY = caps.logPixelsY / 25.4;
    p.usableW = caps.horzSizeMm * p.pxX - p.pxX;
    p.usableH = caps.vertSizeMm * p.pxY - p.pxY;
    const double cw = e.maxX - e.minX, ch = e.maxY - e.minY;
    const double cx = (e.minX + e.maxX) / 2.0, cy = (e.minY + e.maxY) / 2.0;
    p.scale = std::min((caps.vertSizeMm - 1.0) / ch, (caps.horzSizeMm - 1.0) / cw);
    p.offX = p.usableW / 2.0 - p.scale * p.pxX * cx;
    p.offY = p.usableH / 2.0 - p.scale * p.pxY * cy;
    return p;
}

namespace {

void PrintFaces(gfx::Canvas& dc, const FaceSet& f, const CardPlacement& place, double X, double Y,
                double w, double h) {
    if (f.faces.empty()) return;
    const double fw = f.maxX - f.minX, fh = f.maxY - f.minY;
    // A drawing without width or height has no scale: the area stays blank.
    if (!(fw > 0.0) || !(fh > 0.0)) return;
    const double s2 = std::min((h / place.pxY) / fh, (w / place.pxX) / fw);
    const double sx = s2 * place.pxX, sy = s2 * place.pxY;
    const double mx = (f.minX + f.maxX) / 2.0, my = (f.minY + f.maxY) / 2.0;
    for (const CPolygon& face : f.faces) {
        const auto px = [&](int i) { return X + sx * (face.corners[i].x - mx); };
        const auto py = [&](int i) { return Y - sy * (face.corners[i].y - my); };
        DrawCardFace(dc, face.fillColor, face.lineColor, px(0), py(0), px(1), py(1), px(2), py(2),
                     px(3), py(3));
    }
}

void PrintLogo(gfx::Canvas& dc, const gfx::Image& logo, const CardPlacement& place, double X,
               double Y, double w, double h) {
    const double bw = logo.Width(), bh = logo.Height();
    // The picture keeps its proportions on the paper, whatever the two resolutions.
    const double wm = w / place.pxX, hm = h / place.pxY;
    if (wm / hm > bw / bh)
        w = bw * hm / bh * place.pxX;
    else
        h = bh * wm / bw * place.pxY;
    const int left = Trunc(X - w / 2.0), top = Trunc(Y - h / 2.0);
    dc.DrawImage(logo, {0, 0, logo.Width(), logo.Height()},
                 {left, top, left + Trunc(w), top + Trunc(h)});
}

std::string Trimmed(const std::string& s) {
    const char* blanks = " \t\r\n\v\f";
    const std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

void PrintFooter(gfx::Canvas& dc, const CardPageInputs& in, const CardPlacement& place, double X,
                 double Y) {
    dc.SelectFont(in.footerFont);
    dc.SetTextAlign(gfx::align::Center | gfx::align::Top);
    dc.SetTextColor(Rgb(0, 0, 255));
    dc.SetBkMode(gfx::BkMode::Transparent);
    const std::string text = Trimmed(in.footerText);
    int n = 1;
    for (std::size_t at = 0; text.size() > 1 && at < text.size() - 1;) {
        const std::size_t hit = text.find("\r\n", at);
        if (hit == std::string::npos) break;
        ++n;
        at = hit + 1;
    }
    const double pitch = 5.0 * place.pxY;
    if (n == 1) {
        dc.TextOut(Trunc(X), Trunc(Y - pitch / 2.0), text);
        return;
    }
    std::size_t at = 0;
    for (int k = 0; k < n; ++k) {
        std::string line;
        if (k < n - 1) {
            const std::size_t end = text.find("\r\n", at);
            line = text.substr(at, end - at);
            at = end + 2;
        } else {
            line = text.substr(at);
        }
        const double top = (k - (n - 1) / 2.0) * pitch + Y - pitch / 2.0;
        dc.TextOut(Trunc(X), Trunc(top), line);
    }
}

}  // namespace

void PrintCardPage(gfx::Canvas& dc, const PalletSettings& card, const CardPlacement& place,
                   const CardPageInputs& in) {
    const double sx = place.scale * place.pxX, sy = place.scale * place.pxY;
    for (int i = 0; i < card.GetCardLineCount(); ++i) {
        const CLinia& l = card.GetCardLine(i);
        DrawCardLine(dc, l.kind, place.X(l.x1), place.Y(l.y1), place.X(l.x2), place.Y(l.y2));
    }
    for (int i = 0; i < card.GetCardArcCount(); ++i) {
        const CLuk& a = card.GetCardArc(i);
        DrawCardArc(dc, a.kind, place.X(a.cx), place.Y(a.cy), sx * a.radius, a.startAngle,
                    a.endAngle);
    }
    for (int i = 0; i < card.GetCardTextCount(); ++i) {
        const CNapis& t = card.GetCardText(i);
        const std::string text = in.fillText ? in.fillText(t.text) : t.text;
        DrawCardText(dc, t.kind, place.X(t.x), place.Y(t.y), t.angle, sy * t.height, t.fontType,
                     t.alignment, text);
    }
    for (int i = 0; i < card.GetCardAreaCount(); ++i) {
        const CRamka& r = card.GetCardArea(i);
        const double X1 = sx * r.x1 + place.offX, X2 = sx * r.x2 + place.offX;
        const double w = X2 - X1;
        const double h = std::fabs(sy * r.y2 - sy * r.y1);
        const double X = (X1 + X2) / 2.0;
        const double Y = place.usableH - (sy * r.y1 + sy * r.y2) / 2.0 - place.offY;
        if (r.kind == doc::cardarea::Drawing) {
            if (in.faces) PrintFaces(dc, *in.faces, place, X, Y, w, h);
        } else if (r.kind == doc::cardarea::Footer) {
            if (in.logo && !in.logo->IsEmpty())
                PrintLogo(dc, *in.logo, place, X, Y, w, h);
            else
                PrintFooter(dc, in, place, X, Y);
        }
    }
}

}  // namespace corvesta

namespace corvesta {

void PrintTextPage(gfx::Canvas& dc, const gfx::DeviceCaps& caps,
                   const std::vector<std::string>& lines) {
    const double pxX = caps.logPixelsX / 25.4, pxY = caps.logPixelsY / 25.4;
    dc.SelectFont(CardFont(caps));
    dc.SetTextAlign(gfx::align::Left | gfx::align::Top);
    dc.SetTextColor(Rgb(0, 0, 0));
    dc.SetBkMode(gfx::BkMode::Transparent);
    // Some 2 mm a character of the 4 mm font: a line breaks at a blank before the page's edge.
    const std::size_t perLine =
        static_cast<std::size_t>(std::max(20.0, (caps.horzSizeMm - 20.0) / 2.0));
    double y = 10.0;
    for (const std::string& whole : lines) {
        std::string rest = whole;
        do {
            std::string line = rest;
            if (line.size() > perLine) {
                const std::size_t cut = line.rfind(' ', perLine);
                if (cut != std::string::npos && cut > 0) line = line.substr(0, cut);
            }
            rest = rest.substr(std::min(rest.size(), line.size() + (rest.size() > line.size() &&
                                                                    rest[line.size()] == ' ')));
            dc.TextOut(Trunc(10.0 * pxX), Trunc(y * pxY), line);
            y += 6.0;
        } while (!rest.empty());
    }
}

}  // namespace corvesta
