#include "platform/gfx/BoundsCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/gfx/CairoCanvas.h"

namespace platform::gfx {

void DrawnBox::Add(double x, double y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
}

void DrawnBox::Add(const DrawnBox& box) {
    if (box.IsEmpty()) return;
    Add(box.left, box.top);
    Add(box.right, box.bottom);
}

Pen BoundsCanvas::SelectPen(const Pen& pen) {
    return std::exchange(pen_, pen);
}
Brush BoundsCanvas::SelectBrush(const Brush& brush) {
    return std::exchange(brush_, brush);
}
FontSpec BoundsCanvas::SelectFont(const FontSpec& font) {
    return std::exchange(font_, font);
}
unsigned BoundsCanvas::SetTextAlign(unsigned flags) {
    return std::exchange(textAlign_, flags);
}
Color BoundsCanvas::SetTextColor(Color color) {
    return std::exchange(textColor_, color);
}
Color BoundsCanvas::SetBkColor(Color color) {
    return std::exchange(bkColor_, color);
}
BkMode BoundsCanvas::SetBkMode(BkMode mode) {
    return std::exchange(bkMode_, mode);
}

void BoundsCanvas::LineTo(int x, int y) {
    drawn_.Add(position_.x, position_.y);
    drawn_.Add(x, y);
    position_ = {x, y};
}

void BoundsCanvas::AngleArc(int x, int y, int radius, double startDeg, double sweepDeg) {
    const double r = std::abs(radius), rad = std::numbers::pi / 180.0;
    auto at = [&](double deg) {
        return std::pair{x + r * std::cos(deg * rad), y - r * std::sin(deg * rad)};
    };
    const auto [sx, sy] = at(startDeg);
    // The line from the current position to the arc's start, then the arc: its ends and the
    // quarter points it passes.
    drawn_.Add(position_.x, position_.y);
    drawn_.Add(sx, sy);
    const double from = std::min(startDeg, startDeg + sweepDeg),
                 to = std::max(startDeg, startDeg + sweepDeg);
    if (to - from >= 360.0) {
        drawn_.Add(x - r, y - r);
        drawn_.Add(x + r, y + r);
    } else {
        for (double q = std::ceil(from / 90.0) * 90.0; q <= to; q += 90.0) {
            const auto [qx, qy] = at(q);
            drawn_.Add(qx, qy);
        }
    }
    const auto [ex, ey] = at(startDeg + sweepDeg);
    drawn_.Add(ex, ey);
    // The same end point as the drawing canvases compute.
    position_ = {static_cast<int>(std::lround(ex)), static_cast<int>(std::lround(ey))};
}

void BoundsCanvas::Polygon(std::span<const IPoint> points) {
    for (const IPoint& p : points) drawn_.Add(p.x, p.y);
}

void BoundsCanvas::AddRect(const IRect& rect) {
    if (rect.IsEmpty()) return;
    drawn_.Add(rect.left, rect.top);
    drawn_.Add(rect.right, rect.bottom);
}

void BoundsCanvas::FillSolidRect(const IRect& rect, Color) {
    AddRect(rect);
}
void BoundsCanvas::FrameRect(const IRect& rect, Color) {
    AddRect(rect);
}
void BoundsCanvas::SetPixel(int x, int y, Color) {
    drawn_.Add(x, y);
    drawn_.Add(x + 1, y + 1);
}

void BoundsCanvas::TextOut(int x, int y, std::string_view utf8) {
    if (utf8.empty()) return;
    const TextCorners c = MeasureTextCorners(font_, textAlign_, x, y, utf8);
    for (int i = 0; i < 4; ++i) drawn_.Add(c.x[i], c.y[i]);
}

void BoundsCanvas::DrawImage(const Image&, const IRect&, const IRect& dst) {
    AddRect(dst.Normalized());
}
void BoundsCanvas::Blit(const IRect& dst, const Canvas&, IPoint) {
    AddRect(dst.Normalized());
}

}  // namespace platform::gfx
