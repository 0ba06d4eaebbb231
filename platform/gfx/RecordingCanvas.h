#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Canvas.h"

namespace platform::gfx {

class ImageCanvas;

enum class OpType {
    SelectPen,
    SelectBrush,
    SelectFont,
    SetTextAlign,
    SetTextColor,
    SetBkColor,
    SetBkMode,
    MoveTo,
    LineTo,
    AngleArc,
    Polygon,
    FillSolidRect,
    FrameRect,
    SetPixel,
    TextOut,
    DrawImage,
    Blit,
};

// One call, with the objects and colours selected when it was made.
struct RecordedOp {
    OpType type = OpType::MoveTo;
    IPoint from;                 // the current position before the call
    std::vector<IPoint> points;  // MoveTo/LineTo/SetPixel/TextOut: the point; AngleArc: the
                                 // centre; Polygon: its corners
    IRect rect;                  // FillSolidRect, FrameRect; DrawImage and Blit: the target
    IRect srcRect;               // DrawImage: the part of the image
    IPoint srcOrigin;            // Blit
    ISize imageSize;             // DrawImage
    int radius = 0;              // AngleArc
    double startDeg = 0, sweepDeg = 0;
    Color color = 0;     // FillSolidRect/FrameRect/SetPixel, and the value of the Set* calls
    unsigned flags = 0;  // SetTextAlign
    std::string text;    // TextOut (UTF-8)

    Pen pen;
    Brush brush;
    FontSpec font;
    unsigned textAlign = 0;
    Color textColor = 0;
    Color bkColor = 0;
    BkMode bkMode = BkMode::Opaque;
};

// Keeps every call for tests, and may pass each one on to another canvas (a tee) so a test
// can both read the calls and look at pixels.
class RecordingCanvas : public Canvas {
  public:
    // Records only; GetPixel answers the background colour.
    explicit RecordingCanvas(ISize size = {}, DeviceCaps caps = {});
    // Records and forwards to target, which outlives this canvas.
    explicit RecordingCanvas(Canvas& target);
    // Records and draws into an image of its own.
    RecordingCanvas(int width, int height, Color fill);
    ~RecordingCanvas() override;

    const std::vector<RecordedOp>& Ops() const { return ops_; }
    // The calls that draw (lines, arcs, shapes, pixels, text, images), in order.
    std::vector<RecordedOp> DrawOps() const;
    std::vector<RecordedOp> OpsOf(OpType type) const;
    void Clear() { ops_.clear(); }

    void SetBackground(Color color) { background_ = color; }
    // The canvas that holds the pixels, if any (the target or the own image).
    const Canvas* PixelSource() const { return forward_; }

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
    Color GetPixel(int x, int y) const override;
    void TextOut(int x, int y, std::string_view utf8) override;
    void DrawImage(const Image& image, const IRect& src, const IRect& dst) override;
    void Blit(const IRect& dst, const Canvas& src, IPoint srcOrigin) override;

    DeviceCaps Caps() const override;
    ISize Size() const override;

  private:
    RecordedOp& Add(OpType type);

    std::unique_ptr<ImageCanvas> own_;
    Canvas* forward_ = nullptr;
    ISize size_{};
    DeviceCaps caps_{};
    Color background_ = 0xFFFFFF;
    std::vector<RecordedOp> ops_;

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
