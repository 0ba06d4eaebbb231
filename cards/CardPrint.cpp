/*
 * Lays a card template out on a page and prints it with the project's content in its areas.
 * CardMap turns the template's box into a PageMap, AreaRect takes each card area through that map,
 * and FitDrawingInRect derives a second map for the drawing inside its area. PrintProjectCard
 * drives this: first the template's lines, arcs and texts, then the areas. The document's lists
 * follow m_nCurrentLayer, so the layer is switched between template and project, and the order of
 * those switches matters.
 */
#include "cards/CardPrint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cards/CardTemplate.h"
#include "cards/LayerPrint.h"
#include "cards/SummaryPlaceholders.h"
#include "cards/TextCells.h"
#include "doc/Document.h"
#include "doc/Placeholders.h"
#include "platform/gfx/BoundsCanvas.h"
#include "platform/gfx/CairoCanvas.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/PictureFile.h"
#include "view/VeltranoView.h"

namespace cards {

namespace gfx = platform::gfx;

namespace {

constexpr int kPen = 5;
constexpr platform::Color kFooterBlue = platform::Rgb(0, 0, 255);

bool Finite(double v) {
    return std::isfinite(v);
}

// The smallest text height a long value is set in before it is shortened, in millimetres on
// paper.
constexpr double kLegibleMm = 1.8;

// The width of a text printed in the window font at a height, device units.
double PrintedTextWidth(const std::string& text, double height) {
    return gfx::MeasureTextWidth(view::WindowTextFont(height, 0), text);
}

}  // namespace

PageMap CardMap(const gfx::DeviceCaps& caps, const Box& box) {
    const Resolution r = Resolution::FromDpi(caps.logPixelsX, caps.logPixelsY);
    const double pageW = caps.horzSizeMm - 1.0, pageH = caps.vertSizeMm - 1.0;  // mm
    PageMap m;
    m.pageHeight = pageH * r.y;
    m.paperPerMm = r.y;
    double k = 1, cx = 0, cy = 0;
    const double W = box.maxX - box.minX, H = box.maxY - box.minY;
    // An empty box keeps k = 1 and the centre at 0; a zero width or height is kept out of the
    // divisions.
    if (!box.IsEmpty() && (W > 0 || H > 0)) {
        cx = (box.maxX + box.minX) / 2;
        cy = (box.maxY + box.minY) / 2;
        if (W <= 0)
            k = pageH / H;
        else if (H <= 0)
            k = pageW / W;
        else
            k = std::min(pageW / W, pageH / H);
    }
    // A 287 x 200 mm box on a 297 x 210 mm page has 296 x 209 mm to fill: k is the smaller of 296
    // / 287 = 1.031 and 209 / 200 = 1.045, so the width decides.
    m.sx = k * r.x;
    m.sy = k * r.y;
    m.ox = pageW * r.x / 2 - cx * m.sx;
    m.oy = m.pageHeight / 2 - cy * m.sy;
    return m;
}

DeviceRect AreaRect(const PageMap& m, double x1, double y1, double x2, double y2) {
    // Template y grows upwards, so y2 gives the top; the swaps put right an area stored with its
    // corners the other way round.
    DeviceRect r{m.X(x1), m.Y(y2), m.X(x2), m.Y(y1)};
    if (r.left > r.right) std::swap(r.left, r.right);
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    return r;
}

std::optional<PageMap> FitInRect(const PageMap& page, const DeviceRect& r, const Box& box) {
    const double W = box.maxX - box.minX, H = box.maxY - box.minY;
    if (box.IsEmpty() || (W <= 0 && H <= 0) || page.sx <= 0 || page.sy <= 0) return std::nullopt;
    // These already hold the card's own scale. Dividing by them here and multiplying again below
    // keeps unequal resolutions from distorting the drawing.
    const double perMmX = page.sx, perMmY = page.sy;  // device units per template millimetre
    const double wT = r.Width() / perMmX, hT = r.Height() / perMmY;  // in template mm
    double k = 0;  // template millimetres per drawing millimetre
    if (W <= 0)
        k = hT / H;
    else if (H <= 0)
        k = wT / W;
    else
        k = std::min(wT / W, hT / H);
    // At 10 units per template millimetre an 800 x 500 unit rectangle is 80 x 50 mm; a 400 x 400
    // mm drawing gets k = min(0.2, 0.125) = 0.125 and prints 500 units square.
    PageMap m = page;
    m.sx = k * page.sx;
    m.sy = k * page.sy;
    const double cx = (box.maxX + box.minX) / 2, cy = (box.maxY + box.minY) / 2;
    m.ox = r.CentreX() - cx * m.sx;
    m.oy = page.pageHeight - r.CentreY() - cy * m.sy;
    return m;
}

std::optional<PageMap> FitDrawingInRect(const PageMap& page, const DeviceRect& r, const Box& box,
                                        const PrintedBox& printed) {
    const std::optional<PageMap> fit = FitInRect(page, r, box);
    if (!fit) return fit;
    // A line's end may fall a device unit outside as it is truncated to a pixel.
    constexpr double kSlack = 1;
    // Found by a trial print, because texts that keep their size on paper cannot be worked out
    // from the box.
    const gfx::DrawnBox first = printed(*fit);
    if (first.IsEmpty() || (first.left >= r.left - kSlack && first.right <= r.right + kSlack &&
                            first.top >= r.top - kSlack && first.bottom <= r.bottom + kSlack))
        return fit;
    // Smaller by t about the box's centre, which stays at the rectangle's centre.
    const double cx = (box.maxX + box.minX) / 2, cy = (box.maxY + box.minY) / 2;
    // The offsets depend on the scale, so they are worked out anew for each t; changing sx and sy
    // alone would move the drawing off the centre.
    auto scaled = [&](double t) {
        PageMap m = *fit;
        m.sx *= t;
        m.sy *= t;
        m.ox = r.CentreX() - cx * m.sx;
        m.oy = page.pageHeight - r.CentreY() - cy * m.sy;
        return m;
    };
    // Within the rectangle less a unit each way, for the pixels the centring moves.
    auto fits = [&](const gfx::DrawnBox& b) {
        return b.Width() <= r.Width() - 2 * kSlack && b.Height() <= r.Height() - 2 * kSlack;
    };
    // The printed box grows with t, its texts standing beside lines that grow (a convex
    // function of t): the largest t that fits lies between one that fits and one that does not.
    double lo = 0, hi = 1;
    // The print is small enough but stands off centre: full scale is kept and only the shift at
    // the end is needed.
    if (fits(first)) {
        lo = 1;
    } else {
        // Ten halvings narrow the interval from 1 to 1/1024, at one trial print each. lo only
        // takes a scale that was seen to fit.
        while (hi - lo > 1e-3) {
            const double t = (lo + hi) / 2;
            (fits(printed(scaled(t))) ? lo : hi) = t;
        }
    }
    if (lo <= 0) return fit;
    PageMap m = scaled(lo);
    const gfx::DrawnBox b = printed(m);
    if (b.IsEmpty()) return m;
    // Centres what was printed instead of the box. oy counts up from the page's bottom while the
    // rectangles count down from its top, hence the minus: a print 20 units too high has oy
    // lowered by 20.
    m.ox += r.CentreX() - (b.left + b.right) / 2;
    m.oy -= r.CentreY() - (b.top + b.bottom) / 2;
    return m;
}

std::optional<std::string> ModelPicturePath(const std::string& model, int lockType) {
    if (model.find('/') != std::string::npos || model.find('\\') != std::string::npos ||
        model.find("..") != std::string::npos || model.empty())
        return std::nullopt;
    std::optional<std::string> name;
    auto has = [&](const char* word) { return model.find(word) != std::string::npos; };
    // The words may stand anywhere in the name, so "QUORL_FEFCO 0201" keeps its prefix in the file
    // name. The lock type matters only in the branch below, which runs last and overrides this
    // name.
    if (has("FEFCO") || has("ECMA")) name = model + "_3D.bmp";
    if (has("FLUTE") || has("FOLDING")) {
        switch (lockType) {
            case 0:
                name = model + "_3D.bmp";
                break;
            case 1:
                name = model + "_lock_3D.bmp";
                break;
            case 2:
                name = model + "_thumbcut_3D.bmp";
                break;
            default:
                name.reset();
        }
    }
    if (!name) return std::nullopt;
    return "Pictures\\" + *name;
}

DeviceRect FitPicture(const DeviceRect& r, int bw, int bh) {
    double w = r.Width(), h = r.Height();
    // Without a picture size or a rectangle height the divisions below have no meaning; the result
    // is then a point at the centre.
    if (bw <= 0 || bh <= 0 || h <= 0) return {r.CentreX(), r.CentreY(), r.CentreX(), r.CentreY()};
    // A 400 x 100 logo in a 300 x 150 rectangle: 2 is not above 4, so the width stays 300 and the
    // height becomes 75.
    if (w / h > static_cast<double>(bw) / bh)
        w = h * bw / bh;
    else
        h = w * bh / bw;
    return {r.CentreX() - w / 2, r.CentreY() - h / 2, r.CentreX() + w / 2, r.CentreY() + h / 2};
}

void PrintFooterText(gfx::Canvas& dc, const std::string& footer, double xc, double yc,
                     double perMmY) {
    const char* ws = " \t\r\n\v\f";
    const std::size_t first = footer.find_first_not_of(ws);
    if (first == std::string::npos) return;
    const std::string t = footer.substr(first, footer.find_last_not_of(ws) - first + 1);
    std::vector<std::string> lines;
    for (std::size_t at = 0;;) {
        const std::size_t crlf = t.find("\r\n", at);
        lines.push_back(t.substr(at, crlf == std::string::npos ? std::string::npos : crlf - at));
        if (crlf == std::string::npos) break;
        at = crlf + 2;
    }
    gfx::FontSpec font;
    font.height = static_cast<int>(4 * perMmY);
    const gfx::FontSpec old = dc.SelectFont(font);
    const unsigned oldAlign = dc.SetTextAlign(gfx::align::Center | gfx::align::Top);
    const platform::Color oldColor = dc.SetTextColor(kFooterBlue);
    const gfx::BkMode oldMode = dc.SetBkMode(gfx::BkMode::Transparent);
    const double pitch = 5 * perMmY;
    const double n = static_cast<double>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // An empty line inside the text prints nothing but keeps its place in the pitch.
        if (lines[i].empty()) continue;
        // Three lines at 10 units per millimetre around yc = 500 get the tops 425, 475 and 525, so
        // their 50-unit slots fill 425 to 575.
        const double top = yc + (static_cast<double>(i) - (n - 1) / 2) * pitch - pitch / 2;
        dc.TextOut(static_cast<int>(xc), static_cast<int>(top), lines[i]);
    }
    // The same canvas serves the areas that follow, so its text state is put back.
    dc.SetBkMode(oldMode);
    dc.SetTextColor(oldColor);
    dc.SetTextAlign(oldAlign);
    dc.SelectFont(old);
}

void PrintProjectCard(view::CVeltranoView& v, gfx::Canvas& dc, const gfx::DeviceCaps& caps,
                      const CardInputs& in) {
    doc::CVeltranoDoc* d = v.GetDoc();
    if (!d) return;
    // The template's extents set the card's scale, so the template must have been read into the
    // working layer before this call.
    const doc::LayerExtents& wb = d->m_workBox;
    const PageMap m = CardMap(caps, Box{wb.minX, wb.minY, wb.maxX, wb.maxY});
    const double s = m.sx, sh = m.sy;
    d->m_nCurrentLayer = kWorkLayer;
    for (int i = 0; i < d->GetLineCount(); ++i) {
        const doc::CLinia& l = *d->GetLine(i);
        // A negative bridge count would turn into a huge unsigned number, so it is held at 0.
        v.PrintLine(dc, kPen, l.kind, m.X(l.x1), m.Y(l.y1), m.X(l.x2), m.Y(l.y2), l.bridgeWidth * s,
                    static_cast<unsigned>(std::max(0, l.bridgeCount)));
    }
    for (int i = 0; i < d->GetArcCount(); ++i) {
        const doc::CLuk& a = *d->GetArc(i);
        v.PrintArc(dc, kPen, a.kind, m.X(a.cx), m.Y(a.cy), a.radius * s, a.startAngle, a.endAngle,
                   a.bridgeWidth * s, static_cast<unsigned>(std::max(0, a.bridgeCount)));
    }
    const int texts = d->GetTextCount();
    for (int i = 0; i < texts; ++i) {
        const doc::CNapis& t = *d->GetText(i);
        // The placeholders take the project layer's values.
        d->m_nCurrentLayer = in.projectLayer;
        std::string filled = doc::ReplacePlaceholders(t.text, *d);
        if (in.summary) filled = ReplaceSummaryPlaceholders(filled, *in.summary);
        // The working layer has to be current again before RoomOfText, which gets only the
        // document and an index into this layer's texts.
        d->m_nCurrentLayer = kWorkLayer;
        double height = t.height * sh;
        // A level text in the window font stays inside its cell: the values a user types can
        // be far longer than the template's row has room for.
        if (t.fontType == 0 && t.angle == 0) {
            const double room = AvailableWidth(RoomOfText(*d, i), t.x, t.alignment) * s;
            // Room and height are both in device units. The lower limit goes by paperPerMm, so it
            // stays 1.8 mm on paper whatever the card's scale.
            const FittedText fitted =
                FitText(filled, height, room, kLegibleMm * m.paperPerMm, PrintedTextWidth);
            filled = fitted.text;
            height = fitted.height;
        }
        v.PrintText(dc, kPen, t.kind, m.X(t.x), m.Y(t.y), t.angle, height, t.fontType, t.alignment,
                    filled);
    }
    d->m_nCurrentLayer = kWorkLayer;
    const int areas = d->GetCardAreaCount();
    for (int i = 0; i < areas; ++i) {
        d->m_nCurrentLayer = kWorkLayer;
        // Read while the working layer is current, as the project layer takes over a few lines
        // below.
        const doc::CRamka a = *d->GetCardArea(i);
        const DeviceRect r = AreaRect(m, a.x1, a.y1, a.x2, a.y2);
        // An infinite or undefined coordinate has no whole-unit position to convert to, so such an
        // area stays blank.
        if (!Finite(r.left) || !Finite(r.right) || !Finite(r.top) || !Finite(r.bottom)) continue;
        d->m_nCurrentLayer = in.projectLayer;
        if (a.kind == area::Drawing) {
            if (in.summary) continue;
            Box b;
            d->GetLayerTotalExtents(b.minX, b.maxX, b.minY, b.maxY);
            // Measured as printed: the dimension values keep their size on paper.
            auto printed = [&](const PageMap& fit) {
                // Takes the page's capabilities and size, so that the trial print is laid out like
                // the real one.
                gfx::BoundsCanvas bounds(dc.Caps(), dc.Size());
                PrintLayer(v, bounds, fit);
                return bounds.Drawn();
            };
            if (const std::optional<PageMap> fit = FitDrawingInRect(m, r, b, printed))
                PrintLayer(v, dc, *fit);
        } else if (a.kind == area::Picture3D) {
            const std::optional<std::string> rel =
                ModelPicturePath(d->m_strModelName, d->m_nClosing);
            if (!rel) continue;
            const std::optional<gfx::Image> img = gfx::LoadPicture(in.databaseFolder + *rel);
            if (!img || img->IsEmpty()) continue;
            // Stretched over the whole area, unlike the logo. Left and width are cut to whole
            // units separately: 10.7 and 20.6 give 10 to 30, where cutting their sum would give
            // 31.
            dc.DrawImage(*img, {0, 0, img->Width(), img->Height()},
                         {static_cast<int>(r.left), static_cast<int>(r.top),
                          static_cast<int>(r.left) + static_cast<int>(r.Width()),
                          static_cast<int>(r.top) + static_cast<int>(r.Height())});
        } else if (a.kind == area::Footer) {
            const std::optional<gfx::Image> logo = gfx::LoadPicture(in.databaseFolder + "logo.bmp");
            if (logo && !logo->IsEmpty()) {
                const DeviceRect f = FitPicture(r, logo->Width(), logo->Height());
                dc.DrawImage(*logo, {0, 0, logo->Width(), logo->Height()},
                             {static_cast<int>(f.left), static_cast<int>(f.top),
                              static_cast<int>(f.left) + static_cast<int>(f.Width()),
                              static_cast<int>(f.top) + static_cast<int>(f.Height())});
            } else {
                PrintFooterText(dc, in.footerText, r.CentreX(), r.CentreY(), m.paperPerMm);
            }
        }
    }
    // A template without areas arrives here with the working layer still current.
    d->m_nCurrentLayer = in.projectLayer;
}

}  // namespace cards
