#pragma once
#include <cairo.h>

#include <string>

#include "platform/gfx/Canvas.h"

typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;

namespace platform::gfx {

// The one implementation of Canvas: cairo for shapes and images, pango for text. On an image
// surface (ImageCanvas) thin lines, pixels and rectangles are set pixel by pixel so they are
// exact; on other surfaces (PDF, a printer's context) everything goes through cairo paths.
class CairoCanvas : public Canvas {
  public:
    // Draws on a context the caller keeps (a printer page); one device unit is one user unit of
    // the context as it stands now.
    CairoCanvas(cairo_t* context, ISize size, DeviceCaps caps);
    ~CairoCanvas() override;
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

    Pen SelectPen(const Pen& pen) override;
    Brush SelectBrush(const Brush& brush) override;
    FontSpec SelectFont(const FontSpec& font) override;
    unsigned SetTextAlign(unsigned flags) override;
    Color SetTextColor(Color color) override;
    Color SetBkColor(Color color) override;
    BkMode SetBkMode(BkMode mode) override;

    void MoveTo(int x, int y) override;
    IPoint CurrentPosition() const override { return position_; }
    void LineTo(int x, int y) override;
    void AngleArc(int x, int y, int radius, double startDeg, double sweepDeg) override;
    void Polygon(std::span<const IPoint> points) override;
    void FillSolidRect(const IRect& rect, Color color) override;
    void FrameRect(const IRect& rect, Color color) override;
    void SetPixel(int x, int y, Color color) override;
    // kInvalidColor outside the surface and on surfaces that cannot be read (PDF, printers).
    Color GetPixel(int x, int y) const override;
    void TextOut(int x, int y, std::string_view utf8) override;
    void DrawImage(const Image& image, const IRect& src, const IRect& dst) override;
    void Blit(const IRect& dst, const Canvas& src, IPoint srcOrigin) override;

    DeviceCaps Caps() const override { return caps_; }
    ISize Size() const override { return size_; }

    // The advance of the text in the selected font, in device units, as TextOut sets it.
    double TextWidth(std::string_view utf8);

    const Pen& CurrentPen() const { return pen_; }
    const Brush& CurrentBrush() const { return brush_; }
    const FontSpec& CurrentFont() const { return font_; }
    cairo_t* Context() const { return cr_; }

  protected:
    // For canvases that own their surface: pixel access goes straight to `raster`.
    CairoCanvas(cairo_surface_t* raster, DeviceCaps caps);
    // For canvases whose surface comes later (PDF).
    CairoCanvas();
    void Attach(cairo_t* context, ISize size, DeviceCaps caps);

    // The raster surface with cairo's pending drawing flushed, for reading or writing pixels.
    std::uint32_t* PixelsForWrite();
    const std::uint32_t* PixelsForRead() const;
    int PixelStride() const;  // in uint32 units
    cairo_surface_t* RasterSurface() const { return raster_; }

  private:
    void BeginCairo();
    void StrokeWidePolyline(std::span<const double> xy, bool closed);
    void RasterPolyline(std::span<const IPoint> points, bool closed);
    void VectorThinPolyline(std::span<const IPoint> points, bool closed);
    void DrawPolyline(std::span<const IPoint> points, bool closed);
    void SetSource(Color color);
    void PrepareFont();
    bool IsRaster() const { return raster_ != nullptr; }
    bool WidePen() const { return pen_.width > 1; }

    cairo_t* cr_ = nullptr;
    cairo_surface_t* raster_ = nullptr;
    mutable bool cairoPending_ = false;  // cairo drew since the last direct pixel access
    bool handWritten_ = false;           // pixels were set since cairo last drew
    ISize size_{};
    DeviceCaps caps_{};

    Pen pen_{};
    Brush brush_{};
    FontSpec font_{};
    unsigned textAlign_ = align::Left | align::Top;
    Color textColor_ = 0x000000;
    Color bkColor_ = 0xFFFFFF;
    BkMode bkMode_ = BkMode::Opaque;
    IPoint position_{};

    PangoContext* pango_ = nullptr;
    PangoLayout* layout_ = nullptr;
    bool fontReady_ = false;
    double ascent_ = 0, descent_ = 0, xScale_ = 1;
};

// The advance of a text set in `font` by a canvas of this kind, in device units (a canvas of
// its own, so that a recorded page can be measured too).
double MeasureTextWidth(const FontSpec& font, std::string_view utf8);

// The four corners of the cell a text covers when a canvas of this kind sets it at (x, y) with
// the font and text alignment: along its advance, from the font's ascent above the baseline to
// its descent below, turned with the font's escapement. Device units, y down.
struct TextCorners {
    double x[4] = {}, y[4] = {};
};
TextCorners MeasureTextCorners(const FontSpec& font, unsigned textAlign, double x, double y,
                               std::string_view utf8);

}  // namespace platform::gfx
