#pragma once
#include "platform/gfx/Canvas.h"

namespace platform::gfx {

// A box in device units (y down); empty until something is added.
struct DrawnBox {
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    bool IsEmpty() const { return left > right || top > bottom; }
    double Width() const { return IsEmpty() ? 0 : right - left; }
    double Height() const { return IsEmpty() ? 0 : bottom - top; }
    void Add(double x, double y);
    void Add(const DrawnBox& box);
};

// Draws nothing and keeps the box of what is drawn on it: the lines, arcs, shapes, pixels and
// images, and the texts' cells as a CairoCanvas sets them (MeasureTextCorners). The pen's
// width is left out.
class BoundsCanvas : public Canvas {
  public:
    explicit BoundsCanvas(DeviceCaps caps = {}, ISize size = {}) : caps_(caps), size_(size) {}

    const DrawnBox& Drawn() const { return drawn_; }
    void Clear() { drawn_ = {}; }

    Pen SelectPen(const Pen& pen) override;
    Brush SelectBrush(const Brush& brush) override;
    FontSpec SelectFont(const FontSpec& font) override;
    unsigned SetTextAlign(unsigned flags) override;
    Color SetTextColor(Color color) override;
    Color SetBkColor(Color color) override;
    BkMode SetBkMode(BkMode mode) override;

    void MoveTo(int x, int y) override { position_ = {x, y}; }
    IPoint CurrentPosition() const override { return position_; }
    void LineTo(int x, int y) override;
    void AngleArc(int x, int y, int radius, double startDeg, double sweepDeg) override;
    void Polygon(std::span<const IPoint> points) override;
    void FillSolidRect(const IRect& rect, Color color) override;
    void FrameRect(const IRect& rect, Color color) override;
    void SetPixel(int x, int y, Color color) override;
    Color GetPixel(int, int) const override { return kInvalidColor; }
    void TextOut(int x, int y, std::string_view utf8) override;
    void DrawImage(const Image& image, const IRect& src, const IRect& dst) override;
    void Blit(const IRect& dst, const Canvas& src, IPoint srcOrigin) override;

    DeviceCaps Caps() const override { return caps_; }
    ISize Size() const override { return size_; }

  private:
    void AddRect(const IRect& rect);

    DeviceCaps caps_;
    ISize size_;
    DrawnBox drawn_;
    Pen pen_{};
    Brush brush_{};
    FontSpec font_{};
    unsigned textAlign_ = align::Left | align::Top;
    Color textColor_ = 0x000000;
    Color bkColor_ = 0xFFFFFF;
    BkMode bkMode_ = BkMode::Opaque;
    IPoint position_{};
};

}  // namespace platform::gfx
