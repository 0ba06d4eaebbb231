#include "platform/gfx/CairoCanvas.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/gfx/FontFaces.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/ImageCanvas.h"
#include "platform/gfx/RecordingCanvas.h"
#include "platform/gfx/Surfaces.h"

namespace platform::gfx {
namespace {

using Wide = __int128;

// Smallest integer not below num / den, den > 0.
Wide CeilDiv(Wide num, Wide den) {
    return num >= 0 ? (num + den - 1) / den : -((-num) / den);
}

// The stepped line from (x0, y0) towards (x1, y1), every pixel but the last, as far as it lies
// on [0, w) x [0, h). Step k of n = max(|dx|, |dy|) lies k along the major axis and
// floor((2 * minor * k + major) / (2 * major)) along the minor one, which is where stepping the
// error term one pixel at a time lands; so only the steps on the surface are visited, and a
// line far longer than the surface costs no more than one across it. `phase` advances by every
// step, visited or not, so a dotted pen keeps its rhythm. plot(x, y, step) gets the step's
// index within the line.
template <class Plot>
void ClippedLine(int x0, int y0, int x1, int y1, int w, int h, Plot&& plot) {
    const std::int64_t dx = std::int64_t{x1} - x0, dy = std::int64_t{y1} - y0;
    const std::int64_t ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
    const bool xMajor = ax >= ay;
    const std::int64_t q = xMajor ? ax : ay;  // major length: the number of steps
    const std::int64_t p = xMajor ? ay : ax;  // minor length
    if (q == 0 || w <= 0 || h <= 0) return;
    const std::int64_t m0 = xMajor ? x0 : y0, n0 = xMajor ? y0 : x0;
    const int sm = (xMajor ? dx : dy) < 0 ? -1 : 1, sn = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t mLimit = xMajor ? w : h, nLimit = xMajor ? h : w;

    // Steps whose major coordinate lies on the surface.
    std::int64_t kLo = 0, kHi = q - 1;
    if (sm > 0) {
        kLo = std::max(kLo, -m0);
        kHi = std::min(kHi, mLimit - 1 - m0);
    } else {
        kLo = std::max(kLo, m0 - mLimit + 1);
        kHi = std::min(kHi, m0);
    }
    if (kLo > kHi) return;
    // Minor offsets j that lie on the surface, then the steps that have them.
    std::int64_t jLo = sn > 0 ? -n0 : n0 - nLimit + 1, jHi = sn > 0 ? nLimit - 1 - n0 : n0;
    jLo = std::max<std::int64_t>(jLo, 0);
    jHi = std::min(jHi, p);
    if (jLo > jHi) return;
    if (p == 0) {
        // j stays 0, which lies on the surface (jLo <= 0 <= jHi).
    } else {
        const Wide twoP = Wide{2} * p, twoQ = Wide{2} * q;
        kLo = std::max<std::int64_t>(kLo, static_cast<std::int64_t>(CeilDiv(twoQ * jLo - q, twoP)));
        kHi = std::min<std::int64_t>(kHi,
                                     static_cast<std::int64_t>(CeilDiv(twoQ * jHi + q, twoP)) - 1);
    }
    if (kLo > kHi) return;
    // The error term at the first visited step, then one pixel at a time.
    const Wide start = Wide{2} * p * kLo + q;
    std::int64_t j = static_cast<std::int64_t>(start / (Wide{2} * q));
    std::int64_t rest = static_cast<std::int64_t>(start % (Wide{2} * q));
    const std::int64_t twoQ = 2 * q, twoP = 2 * p;
    for (std::int64_t k = kLo; k <= kHi; ++k) {
        const std::int64_t m = m0 + sm * k, n = n0 + sn * j;
        if (xMajor)
            plot(static_cast<int>(m), static_cast<int>(n), k);
        else
            plot(static_cast<int>(n), static_cast<int>(m), k);
        rest += twoP;
        if (rest >= twoQ) rest -= twoQ, ++j;
    }
}

// The number of steps of a stepped line.
std::int64_t LineSteps(IPoint a, IPoint b) {
    return std::max(std::abs(std::int64_t{b.x} - a.x), std::abs(std::int64_t{b.y} - a.y));
}

// The points of an arc as seen on a y-down surface: counter-clockwise for a positive sweep,
// one every pixelsPerChord of arc length (at most 20000 chords).
class ArcSteps {
  public:
    ArcSteps(double cx, double cy, double r, double startDeg, double sweepDeg,
             double pixelsPerChord)
        : cx_(cx),
          cy_(cy),
          r_(r),
          a0_(startDeg * std::numbers::pi / 180.0),
          sweep_(sweepDeg * std::numbers::pi / 180.0) {
        const double length = std::abs(sweep_) * r;
        n_ = std::clamp(static_cast<int>(std::ceil(length / pixelsPerChord)), 1, 20000);
    }
    int Chords() const { return n_; }
    double Angle(int i) const { return a0_ + sweep_ * i / n_; }
    double X(int i) const { return cx_ + r_ * std::cos(Angle(i)); }
    double Y(int i) const { return cy_ - r_ * std::sin(Angle(i)); }

    // Calls visit(lo, hi) for runs of chords lo .. hi - 1 that may come within `margin` of the
    // rectangle [0, w) x [0, h); the chords left out lie wholly beyond it. A piece of arc lies
    // in the box of its chord widened by its sagitta, so whole pieces are dropped at once.
    template <class Visit>
    void VisibleRuns(int w, int h, double margin, Visit&& visit) const {
        int runLo = -1, runHi = -1;
        auto keep = [&](int lo, int hi) {
            if (runHi == lo) {
                runHi = hi;
                return;
            }
            if (runLo >= 0) visit(runLo, runHi);
            runLo = lo;
            runHi = hi;
        };
        Split(0, n_, w, h, margin, keep);
        if (runLo >= 0) visit(runLo, runHi);
    }

  private:
    template <class Keep>
    void Split(int lo, int hi, int w, int h, double margin, Keep& keep) const {
        const double span = std::abs(sweep_ * hi / n_ - sweep_ * lo / n_);
        if (span < std::numbers::pi / 2) {
            const double x0 = X(lo), y0 = Y(lo), x1 = X(hi), y1 = Y(hi);
            const double pad = r_ * (1 - std::cos(span / 2)) + margin;
            if (std::max(x0, x1) + pad < 0 || std::min(x0, x1) - pad >= w ||
                std::max(y0, y1) + pad < 0 || std::min(y0, y1) - pad >= h)
                return;
        }
        if (hi - lo <= 8) {
            keep(lo, hi);
            return;
        }
        const int mid = lo + (hi - lo) / 2;
        Split(lo, mid, w, h, margin, keep);
        Split(mid, hi, w, h, margin, keep);
    }

    double cx_, cy_, r_, a0_, sweep_;
    int n_ = 1;
};

int Round(double v) {
    return static_cast<int>(std::lround(v));
}

}  // namespace

CairoCanvas::CairoCanvas() = default;

CairoCanvas::CairoCanvas(cairo_t* context, ISize size, DeviceCaps caps) {
    Attach(context, size, caps);
}

CairoCanvas::CairoCanvas(cairo_surface_t* raster, DeviceCaps caps) : raster_(raster) {
    cairo_t* cr = cairo_create(raster);
    Attach(cr, {cairo_image_surface_get_width(raster), cairo_image_surface_get_height(raster)},
           caps);
    cairo_destroy(cr);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
}

void CairoCanvas::Attach(cairo_t* context, ISize size, DeviceCaps caps) {
    cr_ = cairo_reference(context);
    size_ = size;
    caps_ = caps;
    pango_ = pango_cairo_create_context(cr_);
    cairo_font_options_t* options = cairo_font_options_create();
    // Unhinted outlines keep text sizes linear, so cell heights come out as asked.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(pango_, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(pango_, FALSE);
    layout_ = pango_layout_new(pango_);
    // A newline is drawn as a character, as a single text call does.
    pango_layout_set_single_paragraph_mode(layout_, TRUE);
    fontReady_ = false;
}

CairoCanvas::~CairoCanvas() {
    if (layout_) g_object_unref(layout_);
    if (pango_) g_object_unref(pango_);
    if (cr_) cairo_destroy(cr_);
    if (raster_) cairo_surface_destroy(raster_);
}

// ---- pixel access ---------------------------------------------------------------------

std::uint32_t* CairoCanvas::PixelsForWrite() {
    if (cairoPending_) {
        cairo_surface_flush(raster_);
        cairoPending_ = false;
    }
    handWritten_ = true;
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(raster_));
}

const std::uint32_t* CairoCanvas::PixelsForRead() const {
    if (cairoPending_) {
        cairo_surface_flush(raster_);
        cairoPending_ = false;
    }
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(raster_));
}

int CairoCanvas::PixelStride() const {
    return cairo_image_surface_get_stride(raster_) / 4;
}

void CairoCanvas::BeginCairo() {
    if (handWritten_) {
        cairo_surface_mark_dirty(raster_);
        handWritten_ = false;
    }
    if (raster_) cairoPending_ = true;
}

void CairoCanvas::SetSource(Color color) {
    cairo_set_source_rgb(cr_, RedOf(color) / 255.0, GreenOf(color) / 255.0, BlueOf(color) / 255.0);
}

// ---- state ----------------------------------------------------------------------------

Pen CairoCanvas::SelectPen(const Pen& pen) {
    return std::exchange(pen_, pen);
}
Brush CairoCanvas::SelectBrush(const Brush& brush) {
    return std::exchange(brush_, brush);
}
FontSpec CairoCanvas::SelectFont(const FontSpec& font) {
    fontReady_ = fontReady_ && font == font_;
    return std::exchange(font_, font);
}
unsigned CairoCanvas::SetTextAlign(unsigned flags) {
    return std::exchange(textAlign_, flags);
}
Color CairoCanvas::SetTextColor(Color color) {
    return std::exchange(textColor_, color);
}
Color CairoCanvas::SetBkColor(Color color) {
    return std::exchange(bkColor_, color);
}
BkMode CairoCanvas::SetBkMode(BkMode mode) {
    return std::exchange(bkMode_, mode);
}

// ---- lines ----------------------------------------------------------------------------

void CairoCanvas::RasterPolyline(std::span<const IPoint> points, bool closed) {
    if (size_.cx <= 0 || size_.cy <= 0) return;
    std::uint32_t* pixels = PixelsForWrite();
    const int stride = PixelStride();
    const std::uint32_t color = NativePixel(pen_.color);
    const bool dotted = pen_.style == PenStyle::Dot;
    const int w = size_.cx, h = size_.cy;
    std::uint64_t phase = 0;  // a dotted pen keeps its rhythm along the whole figure
    auto segment = [&](IPoint a, IPoint b) {
        ClippedLine(a.x, a.y, b.x, b.y, w, h, [&](int x, int y, std::int64_t step) {
            if (dotted && ((phase + static_cast<std::uint64_t>(step)) & 1u) != 0) return;
            pixels[static_cast<std::ptrdiff_t>(y) * stride + x] = color;
        });
        phase += static_cast<std::uint64_t>(LineSteps(a, b));
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) segment(points[i], points[i + 1]);
    if (closed && points.size() > 2) segment(points.back(), points.front());
}

void CairoCanvas::StrokeWidePolyline(std::span<const double> xy, bool closed) {
    BeginCairo();
    cairo_save(cr_);
    cairo_new_path(cr_);
    // Pixel centres, so an odd width lies symmetric on the pixels of the thin line.
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
        if (i == 0)
            cairo_move_to(cr_, xy[i] + 0.5, xy[i + 1] + 0.5);
        else
            cairo_line_to(cr_, xy[i] + 0.5, xy[i + 1] + 0.5);
    }
    if (closed) cairo_close_path(cr_);
    const bool wide = WidePen();
    cairo_set_line_width(cr_, wide ? pen_.width : 1.0);
    cairo_set_line_cap(cr_, wide ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr_, wide ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    if (!wide && pen_.style == PenStyle::Dot) {
        const double dash[] = {1.0, 1.0};
        cairo_set_dash(cr_, dash, 2, 0);
    }
    SetSource(pen_.color);
    cairo_stroke(cr_);
    cairo_restore(cr_);
}

void CairoCanvas::DrawPolyline(std::span<const IPoint> points, bool closed) {
    if (pen_.style == PenStyle::Null || points.size() < 2) return;
    if (IsRaster() && !WidePen()) {
        RasterPolyline(points, closed);
        return;
    }
    std::vector<double> xy;
    xy.reserve(points.size() * 2);
    for (IPoint p : points) xy.push_back(p.x), xy.push_back(p.y);
    StrokeWidePolyline(xy, closed && points.size() > 2);
}

void CairoCanvas::MoveTo(int x, int y) {
    position_ = {x, y};
}

void CairoCanvas::LineTo(int x, int y) {
    const IPoint segment[] = {position_, {x, y}};
    DrawPolyline(segment, false);
    position_ = {x, y};
}

void CairoCanvas::AngleArc(int x, int y, int radius, double startDeg, double sweepDeg) {
    const double r = std::abs(radius);
    const double end = (startDeg + sweepDeg) * std::numbers::pi / 180.0;
    const IPoint endPoint{Round(x + r * std::cos(end)), Round(y - r * std::sin(end))};
    if (pen_.style == PenStyle::Null) {
        position_ = endPoint;
        return;
    }
    const bool thinRaster = IsRaster() && !WidePen();
    const ArcSteps arc(x, y, r, startDeg, sweepDeg, thinRaster ? 1.0 : 2.0);
    if (thinRaster) {
        auto point = [&](int i) { return IPoint{Round(arc.X(i)), Round(arc.Y(i))}; };
        std::vector<IPoint> points;
        auto run = [&](int lo, int hi) {
            points.clear();
            if (lo == 0) points.push_back(position_);
            for (int i = lo; i <= hi; ++i) {
                const IPoint p = point(i);
                if (points.empty() || !(p == points.back())) points.push_back(p);
            }
            RasterPolyline(points, false);
        };
        if (pen_.style == PenStyle::Dot) {
            // The rhythm of the dots runs on through the chords off the surface too.
            run(0, arc.Chords());
        } else {
            const IPoint lead[] = {position_, point(0)};
            bool leadDrawn = false;
            arc.VisibleRuns(size_.cx, size_.cy, 2.0, [&](int lo, int hi) {
                leadDrawn = leadDrawn || lo == 0;
                run(lo, hi);
            });
            if (!leadDrawn) RasterPolyline(lead, false);
        }
    } else if (IsRaster()) {
        // A wide pen on an image: the runs near the surface, each stroked on its own; what is
        // left out lies farther off the surface than the pen reaches.
        std::vector<double> xy;
        bool leadDrawn = false;
        arc.VisibleRuns(size_.cx, size_.cy, pen_.width + 2.0, [&](int lo, int hi) {
            xy.clear();
            if (lo == 0) {
                xy.push_back(position_.x);
                xy.push_back(position_.y);
                leadDrawn = true;
            }
            for (int i = lo; i <= hi; ++i) {
                xy.push_back(arc.X(i));
                xy.push_back(arc.Y(i));
            }
            StrokeWidePolyline(xy, false);
        });
        if (!leadDrawn) {
            const double lead[] = {static_cast<double>(position_.x),
                                   static_cast<double>(position_.y), arc.X(0), arc.Y(0)};
            StrokeWidePolyline(lead, false);
        }
    } else {
        std::vector<double> xy{static_cast<double>(position_.x), static_cast<double>(position_.y)};
        xy.reserve(static_cast<std::size_t>(arc.Chords() + 2) * 2);
        for (int i = 0; i <= arc.Chords(); ++i) {
            xy.push_back(arc.X(i));
            xy.push_back(arc.Y(i));
        }
        StrokeWidePolyline(xy, false);
    }
    position_ = endPoint;
}

void CairoCanvas::Polygon(std::span<const IPoint> points) {
    if (points.size() < 2) return;
    if (brush_.kind == Brush::Kind::Solid && points.size() >= 3) {
        BeginCairo();
        cairo_save(cr_);
        cairo_new_path(cr_);
        cairo_move_to(cr_, points[0].x, points[0].y);
        for (std::size_t i = 1; i < points.size(); ++i)
            cairo_line_to(cr_, points[i].x, points[i].y);
        cairo_close_path(cr_);
        cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
        SetSource(brush_.color);
        cairo_fill(cr_);
        cairo_restore(cr_);
    }
    DrawPolyline(points, true);
}

// ---- rectangles and pixels -------------------------------------------------------------

void CairoCanvas::FillSolidRect(const IRect& rect, Color color) {
    const IRect r = rect.Normalized();
    if (r.IsEmpty()) return;
    if (IsRaster()) {
        const int left = std::max(r.left, 0), right = std::min(r.right, size_.cx);
        const int top = std::max(r.top, 0), bottom = std::min(r.bottom, size_.cy);
        if (left >= right || top >= bottom) return;
        std::uint32_t* pixels = PixelsForWrite();
        const int stride = PixelStride();
        const std::uint32_t c = NativePixel(color);
        for (int y = top; y < bottom; ++y)
            std::fill_n(pixels + static_cast<std::ptrdiff_t>(y) * stride + left, right - left, c);
        return;
    }
    BeginCairo();
    cairo_save(cr_);
    cairo_rectangle(cr_, r.left, r.top, r.Width(), r.Height());
    SetSource(color);
    cairo_fill(cr_);
    cairo_restore(cr_);
}

void CairoCanvas::FrameRect(const IRect& rect, Color color) {
    const IRect r = rect.Normalized();
    if (r.IsEmpty()) return;
    FillSolidRect({r.left, r.top, r.right, r.top + 1}, color);
    FillSolidRect({r.left, r.bottom - 1, r.right, r.bottom}, color);
    FillSolidRect({r.left, r.top, r.left + 1, r.bottom}, color);
    FillSolidRect({r.right - 1, r.top, r.right, r.bottom}, color);
}

void CairoCanvas::SetPixel(int x, int y, Color color) {
    if (IsRaster()) {
        if (x < 0 || y < 0 || x >= size_.cx || y >= size_.cy) return;
        PixelsForWrite()[static_cast<std::ptrdiff_t>(y) * PixelStride() + x] = NativePixel(color);
        return;
    }
    FillSolidRect({x, y, x + 1, y + 1}, color);
}

Color CairoCanvas::GetPixel(int x, int y) const {
    if (!IsRaster() || x < 0 || y < 0 || x >= size_.cx || y >= size_.cy) return kInvalidColor;
    const std::uint32_t p = PixelsForRead()[static_cast<std::ptrdiff_t>(y) * PixelStride() + x];
    return ColorOfPixel(p, cairo_image_surface_get_format(raster_) == CAIRO_FORMAT_ARGB32);
}

// ---- text -----------------------------------------------------------------------------

namespace {

int FontWeight(const FontSpec& font) {
    return font.weight <= 0 ? 400 : std::clamp(font.weight, 100, 1000);
}

// The em size of the font in device units.
double EmSize(const FontSpec& font, const FaceMetrics& m) {
    double em;
    if (font.height > 0)
        em = font.height / m.CellPerEm();
    else if (font.height < 0)
        em = -static_cast<double>(font.height);
    else
        em = 16.0 / m.CellPerEm();  // the default font has a 16-pixel cell
    return std::clamp(em, 0.5, 20000.0);
}

// Where the baseline runs below the reference point for the vertical alignment.
double BaselineBelow(unsigned textAlign, double ascent, double descent) {
    switch (textAlign & align::VerticalMask) {
        case align::Baseline:
            return 0;
        case align::Bottom:
            return -descent;
        default:
            return ascent;
    }
}

}  // namespace

void CairoCanvas::PrepareFont() {
    if (fontReady_) return;
    const std::string family = FamilyForFace(font_.face);
    const int weight = FontWeight(font_);
    const FaceMetrics m = MetricsForFamily(family, weight, font_.italic);
    const double em = EmSize(font_, m);
    ascent_ = m.ascent * em;
    descent_ = m.descent * em;
    xScale_ = font_.width > 0 ? font_.width / (m.averageCharWidth * em) : 1.0;

    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, family.c_str());
    pango_font_description_set_absolute_size(desc, em * PANGO_SCALE);
    pango_font_description_set_weight(desc, static_cast<PangoWeight>(weight));
    pango_font_description_set_style(desc, font_.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout_, desc);
    pango_font_description_free(desc);

    PangoAttrList* attrs = pango_attr_list_new();
    if (font_.underline)
        pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (font_.strikeOut) pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
    pango_layout_set_attributes(layout_, attrs);
    pango_attr_list_unref(attrs);
    fontReady_ = true;
}

namespace {

void SetLayoutText(PangoLayout* layout, std::string_view utf8) {
    if (g_utf8_validate(utf8.data(), static_cast<gssize>(utf8.size()), nullptr)) {
        pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
    } else {
        gchar* valid = g_utf8_make_valid(utf8.data(), static_cast<gssize>(utf8.size()));
        pango_layout_set_text(layout, valid, -1);
        g_free(valid);
    }
}

}  // namespace

double CairoCanvas::TextWidth(std::string_view utf8) {
    if (utf8.empty()) return 0;
    PrepareFont();
    SetLayoutText(layout_, utf8);
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    pango_cairo_update_layout(cr_, layout_);
    PangoRectangle logical;
    pango_layout_get_extents(layout_, nullptr, &logical);
    cairo_restore(cr_);
    return static_cast<double>(logical.x + logical.width) / PANGO_SCALE * xScale_;
}

double MeasureTextWidth(const FontSpec& font, std::string_view utf8) {
    // One small canvas a thread: only its text layout is used.
    struct Scratch {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
        cairo_t* cr = cairo_create(surface);
        CairoCanvas canvas{cr, {1, 1}, DeviceCaps{}};
        ~Scratch() {
            cairo_destroy(cr);
            cairo_surface_destroy(surface);
        }
    };
    thread_local Scratch scratch;
    if (!(scratch.canvas.CurrentFont() == font)) scratch.canvas.SelectFont(font);
    return scratch.canvas.TextWidth(utf8);
}

TextCorners MeasureTextCorners(const FontSpec& font, unsigned textAlign, double x, double y,
                               std::string_view utf8) {
    const FaceMetrics m = MetricsForFamily(FamilyForFace(font.face), FontWeight(font), font.italic);
    const double em = EmSize(font, m), ascent = m.ascent * em, descent = m.descent * em;
    const double width = MeasureTextWidth(font, utf8);
    double left = 0;
    switch (textAlign & align::HorizontalMask) {
        case align::Center:
            left = -width / 2;
            break;
        case align::Right:
            left = -width;
            break;
        default:
            break;
    }
    const double baseline = BaselineBelow(textAlign, ascent, descent);
    const double u[4] = {left, left + width, left + width, left};
    const double v[4] = {baseline - ascent, baseline - ascent, baseline + descent,
                         baseline + descent};
    // Turned counter-clockwise as seen, as TextOut turns the text's frame.
    const double a = font.escapement * std::numbers::pi / 1800.0, c = std::cos(a), s = std::sin(a);
    TextCorners out;
    for (int i = 0; i < 4; ++i) {
        out.x[i] = x + u[i] * c + v[i] * s;
        out.y[i] = y - u[i] * s + v[i] * c;
    }
    return out;
}

void CairoCanvas::TextOut(int x, int y, std::string_view utf8) {
    if (utf8.empty()) return;
    PrepareFont();
    SetLayoutText(layout_, utf8);

    BeginCairo();
    cairo_save(cr_);
    cairo_translate(cr_, x, y);
    // The reference point is placed in the text's own frame, then the frame turns with the
    // escapement (counter-clockwise as seen, so negative in cairo's y-down angles).
    if (font_.escapement != 0) cairo_rotate(cr_, -font_.escapement * std::numbers::pi / 1800.0);
    if (xScale_ != 1.0) cairo_scale(cr_, xScale_, 1.0);
    pango_cairo_update_layout(cr_, layout_);

    PangoRectangle logical;
    pango_layout_get_extents(layout_, nullptr, &logical);
    const double width = static_cast<double>(logical.x + logical.width) / PANGO_SCALE;
    const double layoutBaseline =
        static_cast<double>(pango_layout_get_baseline(layout_)) / PANGO_SCALE;

    double dx = 0;
    switch (textAlign_ & align::HorizontalMask) {
        case align::Center:
            dx = -width / 2;
            break;
        case align::Right:
            dx = -width;
            break;
        default:
            break;
    }
    // where the baseline runs relative to the reference point
    const double baseline = BaselineBelow(textAlign_, ascent_, descent_);
    if (bkMode_ == BkMode::Opaque) {
        cairo_rectangle(cr_, dx, baseline - ascent_, width, ascent_ + descent_);
        SetSource(bkColor_);
        cairo_fill(cr_);
    }
    SetSource(textColor_);
    cairo_move_to(cr_, dx, baseline - layoutBaseline);
    pango_cairo_show_layout(cr_, layout_);
    cairo_restore(cr_);
}

// ---- images ---------------------------------------------------------------------------

void CairoCanvas::DrawImage(const Image& image, const IRect& src, const IRect& dst) {
    if (image.IsEmpty() || src.Width() == 0 || src.Height() == 0 || dst.Width() == 0 ||
        dst.Height() == 0)
        return;
    cairo_surface_t* surface = SurfaceFromImage(image);
    if (!surface) return;
    BeginCairo();
    cairo_save(cr_);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
    cairo_matrix_t m;
    // Maps the target rectangle onto the source one; a negative size mirrors.
    cairo_matrix_init_translate(&m, src.left, src.top);
    cairo_matrix_scale(&m, static_cast<double>(src.Width()) / dst.Width(),
                       static_cast<double>(src.Height()) / dst.Height());
    cairo_matrix_translate(&m, -dst.left, -dst.top);
    cairo_pattern_set_matrix(pattern, &m);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    cairo_set_source(cr_, pattern);
    const IRect d = dst.Normalized();
    cairo_rectangle(cr_, d.left, d.top, d.Width(), d.Height());
    cairo_fill(cr_);
    cairo_restore(cr_);
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(surface);
}

void CairoCanvas::Blit(const IRect& dst, const Canvas& src, IPoint srcOrigin) {
    const IRect d = dst.Normalized();
    if (d.IsEmpty()) return;
    const Canvas* source = &src;
    if (auto* recording = dynamic_cast<const RecordingCanvas*>(source))
        if (const Canvas* pixels = recording->PixelSource()) source = pixels;

    const auto* cairoSource = dynamic_cast<const CairoCanvas*>(source);
    if (cairoSource && cairoSource->IsRaster()) {
        const ISize srcSize = cairoSource->Size();
        if (IsRaster()) {
            // Only the pixels whose source and target both lie inside are copied. A canvas
            // may copy onto itself: the rows then go in the order that reads each one before
            // it is written over, and memmove keeps each row whole.
            const int w = d.Width(), h = d.Height();
            const int x0 = std::max({0, -srcOrigin.x, -d.left});
            const int x1 = std::min({w, srcSize.cx - srcOrigin.x, size_.cx - d.left});
            const int y0 = std::max({0, -srcOrigin.y, -d.top});
            const int y1 = std::min({h, srcSize.cy - srcOrigin.y, size_.cy - d.top});
            if (x0 >= x1 || y0 >= y1) return;
            const std::uint32_t* from = cairoSource->PixelsForRead();
            const std::ptrdiff_t fromStride = cairoSource->PixelStride();
            std::uint32_t* to = PixelsForWrite();
            const std::ptrdiff_t toStride = PixelStride();
            const bool bottomUp = cairoSource == this && d.top > srcOrigin.y;
            const std::size_t bytes = static_cast<std::size_t>(x1 - x0) * sizeof(std::uint32_t);
            for (int k = 0; k < y1 - y0; ++k) {
                const int y = bottomUp ? y1 - 1 - k : y0 + k;
                std::memmove(to + (d.top + y) * toStride + d.left + x0,
                             from + (srcOrigin.y + y) * fromStride + srcOrigin.x + x0, bytes);
            }
            return;
        }
        cairoSource->PixelsForRead();  // flushes the source's pending drawing
        BeginCairo();
        cairo_save(cr_);
        cairo_set_source_surface(cr_, cairoSource->raster_, d.left - srcOrigin.x,
                                 d.top - srcOrigin.y);
        cairo_rectangle(cr_, d.left, d.top, d.Width(), d.Height());
        cairo_fill(cr_);
        cairo_restore(cr_);
        return;
    }

    // Any other canvas is read pixel by pixel; what it cannot answer stays as it was.
    Image copy(d.Width(), d.Height(), 32);
    copy.SetHasAlpha(true);
    for (int y = 0; y < d.Height(); ++y)
        for (int x = 0; x < d.Width(); ++x) {
            const Color c = source->GetPixel(srcOrigin.x + x, srcOrigin.y + y);
            if (c == kInvalidColor) {
                copy.SetAlpha(x, y, 0);
            } else {
                copy.SetPixel(x, y, c);
            }
        }
    DrawImage(copy, {0, 0, d.Width(), d.Height()}, d);
}

}  // namespace platform::gfx

#if defined(__SANITIZE_ADDRESS__)
#define VELTRANO_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELTRANO_LEAK_CHECKED 1
#endif
#endif
#if defined(VELTRANO_LEAK_CHECKED)
// fontconfig keeps the patterns that pango and cairo match fonts with for the life of the
// process and never frees them; the leak checker would report that cache in every program
// that draws text.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif
