/*
 * Writes each state change and drawing call into a list, together with the pen, brush, font,
 * colours and position in force, and keeps that state itself so that it works with no canvas
 * behind it. With a target or an own image, a call goes there first and is recorded afterwards, so
 * one that throws there leaves no entry. State setters update their field before Add, and so
 * record the new value; MoveTo, LineTo and AngleArc move position_ after Add, and so record where
 * they began.
 */
#include "platform/gfx/RecordingCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/gfx/Image.h"
#include "platform/gfx/ImageCanvas.h"

namespace platform::gfx {

RecordingCanvas::RecordingCanvas(ISize size, DeviceCaps caps) : size_(size), caps_(caps) {}

RecordingCanvas::RecordingCanvas(Canvas& target)
    : forward_(&target), size_(target.Size()), caps_(target.Caps()) {}

// Relies on the order of declaration in the class: own_ comes before forward_, size_ and caps_,
// which are set from it.
RecordingCanvas::RecordingCanvas(int width, int height, Color fill)
    : own_(std::make_unique<ImageCanvas>(width, height, fill)),
      forward_(own_.get()),
      size_(own_->Size()),
      caps_(own_->Caps()),
      background_(fill) {}

// Defined here, where ImageCanvas is complete; the header only declares it, and unique_ptr needs
// the full type to delete.
RecordingCanvas::~RecordingCanvas() = default;

// The reference lasts until the next Add, which may move the vector's storage, so callers fill in
// their extra fields at once.
RecordedOp& RecordingCanvas::Add(OpType type) {
    RecordedOp& op = ops_.emplace_back();
    op.type = type;
    op.from = position_;
    op.pen = pen_;
    op.brush = brush_;
    op.font = font_;
    op.textAlign = textAlign_;
    op.textColor = textColor_;
    op.bkColor = bkColor_;
    op.bkMode = bkMode_;
    return op;
}

std::vector<RecordedOp> RecordingCanvas::DrawOps() const {
    std::vector<RecordedOp> out;
    // Leans on the order of OpType: the selecting and setting calls and MoveTo stand before
    // LineTo, the drawing ones from it on. A new value has to go on the right side.
    for (const RecordedOp& op : ops_)
        if (op.type >= OpType::LineTo) out.push_back(op);
    return out;
}

std::vector<RecordedOp> RecordingCanvas::OpsOf(OpType type) const {
    std::vector<RecordedOp> out;
    std::copy_if(ops_.begin(), ops_.end(), std::back_inserter(out),
                 [type](const RecordedOp& op) { return op.type == type; });
    return out;
}

Pen RecordingCanvas::SelectPen(const Pen& pen) {
    if (forward_) forward_->SelectPen(pen);
    // The value given back is the recorder's own; what the target returned is not used.
    Pen old = std::exchange(pen_, pen);
    Add(OpType::SelectPen);
    return old;
}

Brush RecordingCanvas::SelectBrush(const Brush& brush) {
    if (forward_) forward_->SelectBrush(brush);
    Brush old = std::exchange(brush_, brush);
    Add(OpType::SelectBrush);
    return old;
}

FontSpec RecordingCanvas::SelectFont(const FontSpec& font) {
    if (forward_) forward_->SelectFont(font);
    FontSpec old = std::exchange(font_, font);
    Add(OpType::SelectFont);
    return old;
}

unsigned RecordingCanvas::SetTextAlign(unsigned flags) {
    if (forward_) forward_->SetTextAlign(flags);
    unsigned old = std::exchange(textAlign_, flags);
    Add(OpType::SetTextAlign).flags = flags;
    return old;
}

Color RecordingCanvas::SetTextColor(Color color) {
    if (forward_) forward_->SetTextColor(color);
    Color old = std::exchange(textColor_, color);
    Add(OpType::SetTextColor).color = color;
    return old;
}

Color RecordingCanvas::SetBkColor(Color color) {
    if (forward_) forward_->SetBkColor(color);
    Color old = std::exchange(bkColor_, color);
    Add(OpType::SetBkColor).color = color;
    return old;
}

BkMode RecordingCanvas::SetBkMode(BkMode mode) {
    if (forward_) forward_->SetBkMode(mode);
    BkMode old = std::exchange(bkMode_, mode);
    // No extra field is filled: the new mode is in the entry's bkMode.
    Add(OpType::SetBkMode);
    return old;
}

void RecordingCanvas::MoveTo(int x, int y) {
    if (forward_) forward_->MoveTo(x, y);
    Add(OpType::MoveTo).points = {{x, y}};
    position_ = {x, y};
}

void RecordingCanvas::LineTo(int x, int y) {
    if (forward_) forward_->LineTo(x, y);
    Add(OpType::LineTo).points = {{x, y}};
    position_ = {x, y};
}

void RecordingCanvas::AngleArc(int x, int y, int radius, double startDeg, double sweepDeg) {
    if (forward_) forward_->AngleArc(x, y, radius, startDeg, sweepDeg);
    RecordedOp& op = Add(OpType::AngleArc);
    op.points = {{x, y}};
    op.radius = radius;
    op.startDeg = startDeg;
    op.sweepDeg = sweepDeg;
    // Same end point as the drawing canvases compute.
    const double end = (startDeg + sweepDeg) * std::numbers::pi / 180.0;
    // The end point takes the radius as positive, while the entry keeps its sign. Centre (100,
    // 100), radius 50, start 0 and sweep 90 end at (100, 50): y is subtracted because it grows
    // downwards.
    const double r = std::abs(radius);
    position_ = {static_cast<int>(std::lround(x + r * std::cos(end))),
                 static_cast<int>(std::lround(y - r * std::sin(end)))};
}

void RecordingCanvas::Polygon(std::span<const IPoint> points) {
    if (forward_) forward_->Polygon(points);
    // Copied, so the entry outlives the caller's array; position_ stays put.
    Add(OpType::Polygon).points.assign(points.begin(), points.end());
}

void RecordingCanvas::FillSolidRect(const IRect& rect, Color color) {
    if (forward_) forward_->FillSolidRect(rect, color);
    RecordedOp& op = Add(OpType::FillSolidRect);
    op.rect = rect;
    op.color = color;
}

void RecordingCanvas::FrameRect(const IRect& rect, Color color) {
    if (forward_) forward_->FrameRect(rect, color);
    RecordedOp& op = Add(OpType::FrameRect);
    op.rect = rect;
    op.color = color;
}

void RecordingCanvas::SetPixel(int x, int y, Color color) {
    if (forward_) forward_->SetPixel(x, y, color);
    RecordedOp& op = Add(OpType::SetPixel);
    op.points = {{x, y}};
    op.color = color;
}

Color RecordingCanvas::GetPixel(int x, int y) const {
    return forward_ ? forward_->GetPixel(x, y) : background_;
}

void RecordingCanvas::TextOut(int x, int y, std::string_view utf8) {
    if (forward_) forward_->TextOut(x, y, utf8);
    RecordedOp& op = Add(OpType::TextOut);
    op.points = {{x, y}};
    op.text = std::string(utf8);
}

void RecordingCanvas::DrawImage(const Image& image, const IRect& src, const IRect& dst) {
    if (forward_) forward_->DrawImage(image, src, dst);
    RecordedOp& op = Add(OpType::DrawImage);
    op.srcRect = src;
    op.rect = dst;
    // Only the size of the image is kept, not its pixels, so the entry does not depend on the
    // image afterwards.
    op.imageSize = {image.Width(), image.Height()};
}

void RecordingCanvas::Blit(const IRect& dst, const Canvas& src, IPoint srcOrigin) {
    if (forward_) forward_->Blit(dst, src, srcOrigin);
    RecordedOp& op = Add(OpType::Blit);
    op.rect = dst;
    op.srcOrigin = srcOrigin;
}

DeviceCaps RecordingCanvas::Caps() const {
    // Asked afresh each time, so a change in the target shows; caps_ serves only when nothing is
    // behind.
    return forward_ ? forward_->Caps() : caps_;
}
ISize RecordingCanvas::Size() const {
    return forward_ ? forward_->Size() : size_;
}

}  // namespace platform::gfx
