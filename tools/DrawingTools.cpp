/*
 * Routes mouse and key events to the blocks of the active tool and keeps picture and cursor up to
 * date. A left or middle press passes through Preamble, which makes a world point out of the
 * pixel, then through the tool blocks, and ends in CommonEnd. A move restores the pixels under the
 * old rubber band, drags or zooms while the mouse is captured, and draws a new preview. Tool, tool
 * step and preview lists live in the view and are shared by the blocks, while scene_ keeps the
 * drawing without previews so that moves stay cheap.
 */
#include "tools/DrawingTools.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/ImageCanvas.h"
#include "platform/res/Keys.h"
#include "platform/text/Format.h"
#include "platform/ui/Host.h"
#include "tools/ModifyTools.h"

namespace tools {

using doc::CPunkt;
using platform::IPoint;
namespace ui = platform::ui;
namespace keys = platform::keys;

namespace {

// The range test comes first, so a tool number outside 0 to 511 is refused instead of being read
// past the table. Only the value 1 allows the tool.
bool Allowed(const std::array<unsigned char, 512>& table, int tool) {
    return tool >= 0 && tool < 512 && table[static_cast<std::size_t>(tool)] == 1;
}

// Refuses coordinates of a billion and more, and also NaN, for which each of these comparisons is
// false.
bool IsPoint(CPunkt p) {
    return p.x > -1e9 && p.x < 1e9 && p.y > -1e9 && p.y < 1e9;
}

}  // namespace

CDrawingTools::CDrawingTools(view::CVeltranoView& view) : v_(view) {
    BindCommands();
}

CDrawingTools::~CDrawingTools() = default;

// Reads the key as it is now instead of taking it from an event, so cursor updates outside mouse
// events can use it. Without a host the answer is false.
bool CDrawingTools::ShiftNow() const {
    ui::Host* host = ui::CurrentHostIfAny();
    return host && host->IsKeyDown(keys::Shift);
}

bool CDrawingTools::ShiftOrCtrlNow() const {
    ui::Host* host = ui::CurrentHostIfAny();
    return host && (host->IsKeyDown(keys::Shift) || host->IsKeyDown(keys::Control));
}

// ---------------------------------------------------------------- events

void CDrawingTools::OnMouse(const ui::MouseEvent& e) {
    // Of the blocks called from here, only the two selection ones are handed these flags; the rest
    // of the code asks the host for the keys.
    unsigned flags = (e.shift ? kFlagShift : 0) | (e.ctrl ? kFlagControl : 0);
    using K = ui::MouseEvent::Kind;
    switch (e.kind) {
        // A quick second click is a click like any other: no point of a polyline is lost.
        case K::LeftDown:
        case K::LeftDoubleClick:
            OnLButtonDown(flags, e.pos);
            break;
        case K::LeftUp:
            OnLButtonUp(flags, e.pos);
            break;
        case K::MiddleDown:
            OnMButtonDown(flags, e.pos);
            break;
        case K::MiddleUp:
            OnMButtonUp(flags, e.pos);
            break;
        case K::RightDown:
            OnRButtonDown(flags, e.pos);
            break;
        case K::RightUp:
            OnRButtonUp(flags, e.pos);
            break;
        case K::Move:
            OnMouseMove(flags, e.pos);
            break;
        case K::Wheel:
            break;
    }
}

void CDrawingTools::OnKey(const ui::KeyEvent& e) {
    if (e.kind == ui::KeyEvent::Kind::Down) OnKeyDown();
    if (e.kind == ui::KeyEvent::Kind::Up) OnKeyUp();
}

namespace {

void RefreshClientSize(view::CVeltranoView& v) {
    const platform::ISize size = v.ClientSize();
    // An empty client area keeps the previous size, so that scales and canvases are not computed
    // from zero.
    if (size.cx <= 0 || size.cy <= 0) return;
    v.SetClientWidth(size.cx);
    v.SetClientHeight(size.cy);
    v.SetClientArea({0, 0, size.cx, size.cy});
}

}  // namespace

// Works out the world point for a click and answers whether the tool blocks may have it. Snapping
// comes first and the axis locks after it, so a lock overrides the snapped coordinate. The pixel
// is moved along with the point because some blocks pick by pixel.
bool CDrawingTools::Preamble(IPoint& point, CPunkt& p, bool middle) {
    view::CVeltranoView& v = v_;
    p = v.ScreenToWorld(point.x, point.y);
    const bool modifiers = ShiftOrCtrlNow();
    // The first pick of the stretch-corner tool, and any pick of the mirror line, is a pick of
    // an element, never a snapped point.
    const bool unsnapped = middle ? (v.Tool() == ToolMirror && v.MirrorMode() == 2)
                                  : (v.Tool() == ToolStretchCorner && v.ToolStep() == 0);
    // Holding Shift or Ctrl switches snapping off for this click.
    if (v.SnapMode() != SnapNone && !modifiers && Allowed(v.SnapAllowed(), v.Tool()) &&
        !unsnapped) {
        p = v.SnapPoint(point.x, point.y);
        point = v.WorldToScreen(p);
    }
    // LockX lets the point move along x only: with the last point at (10, 20), a click at (37, 24)
    // becomes (37, 20). With both locks on, the click falls on the last point itself.
    if (v.LockX() == 1 && Allowed(v.AxisLockAllowed(), v.Tool())) {
        p.y = Last().y;
        point = v.WorldToScreen(p);
    }
    if (v.LockY() == 1 && Allowed(v.AxisLockAllowed(), v.Tool())) {
        p.x = Last().x;
        point = v.WorldToScreen(p);
    }
    // A count other than zero means that the snap still needs picks. The click then belongs to the
    // snap: no drag starts and the tool blocks are skipped.
    if (v.SnapPickCount() == 0) {
        if (modifiers && v.Tool() > ToolDragView && v.Tool() != ToolSelectArea &&
            v.Tool() != ToolSelectByKind) {
            // The drag tool is borrowed for as long as the button is down; ReleaseDrag puts the
            // saved tool back. The two selection tools are left out because they receive the
            // modifiers themselves.
            v.SetSavedTool(v.Tool());
            v.SetTool(ToolDragView);
        }
        // OnMouseMove takes a held capture as the sign of a drag, so the capture is what starts
        // the panning.
        if (v.Tool() == ToolSelect || v.Tool() == ToolDragView) v.SetCapture();
    }
    return IsPoint(p) && v.SnapPickCount() == 0;
}

void CDrawingTools::RestartOnAnotherLayer() {
    // A step begun on one layer is not finished on another: a polyline's first point followed by a
    // click on a different layer makes that click a first point again. The layer is noted at each
    // left or middle press.
    if (v_.Layer() != stepLayer_) {
        v_.SetToolStep(0);
        v_.SetSnapPickCount(0);
    }
    stepLayer_ = v_.Layer();
}

void CDrawingTools::OnLButtonDown(unsigned flags, IPoint point) {
    RefreshClientSize(v_);
    RestartOnAnotherLayer();
    CPunkt p;
    if (Preamble(point, p, false)) {
        // One test per tool in this order: a block that changes the tool lets a later block
        // of the new tool run in the same click.
        const auto is = [this](int tool) { return v_.Tool() == tool; };
        if (is(ToolPolyline)) PolylineClick(p);
        if (is(ToolPolylineByCoords)) PolylineByCoordsClick(p);
        if (is(ToolHorizontalLine) || is(ToolVerticalLine) || is(ToolDiagonalLine))
            FixedSegmentClick(p);
        if (is(ToolParallel)) ParallelClick(point);
        if (is(ToolPerpendicular)) PerpendicularClick(point);
        if (is(ToolConstructionLine)) ConstructionLineClick(p);
        if (is(ToolRectangle)) RectangleClick(p);
        if (is(ToolRectangleByDims)) RectangleByDimsClick(p);
        if (is(ToolArc)) ArcClick(p);
        if (is(ToolArcWithDirection)) ArcWithDirectionClick(p);
        if (is(ToolCircle)) CircleClick(p);
        if (is(ToolCircleByRadius)) CircleByRadiusClick(p);
        SlotTrimCutClick(p);
        if (is(ToolSelectArea)) SelectAreaClick(flags, p);
        if (is(ToolSelectByKind)) SelectByKindClick(flags, p);
        if (is(ToolZoomWindow)) ZoomWindowClick(p);
        ModifyToolClick(*this, p);
        AnnotationClick(p, point);
        TransformClick(p, false);
        ScaleStretchClick(p, point);
    }
    // Also runs when Preamble refused the click, since by then the tool may have changed and the
    // cursor must follow.
    CommonEnd();
}

// Puts the saved tool back only after a drag with the drag tool; the select tool pans as well but
// stays selected. After an ordinary drawing click there is no capture, and only the cursor is
// refreshed.
void CDrawingTools::ReleaseDrag() {
    if (v_.HasCapture()) {
        v_.ReleaseCapture();
        if (v_.Tool() == ToolDragView) v_.SetTool(v_.SavedTool());
    }
    UpdateCursor();
}

void CDrawingTools::OnLButtonUp(unsigned, IPoint) {
    ReleaseDrag();
}

void CDrawingTools::OnMButtonDown(unsigned, IPoint point) {
    RefreshClientSize(v_);
    RestartOnAnotherLayer();
    CPunkt p;
    // The copying variants of the transform tools are the only blocks of the middle button;
    // for the others the click only pans (tools 1 and 2) and repaints.
    if (Preamble(point, p, true)) {
        TransformClick(p, true);
        if (v_.Tool() == ToolScale) ScaleClick(p, true);
    }
    CommonEnd();
}

void CDrawingTools::OnMButtonUp(unsigned, IPoint) {
    // The middle button's capture ends with its own release, as the left one's does.
    ReleaseDrag();
}

void CDrawingTools::OnRButtonDown(unsigned, IPoint) {
    // The first right click gives up the step under way and keeps the tool; the next one returns
    // to the select tool. Both axis locks are dropped in either case.
    if (v_.ToolStep() != 0) {
        v_.SetSnapPickCount(0);
        v_.SetToolStep(0);
    } else {
        v_.SetTool(ToolSelect);
    }
    v_.SetLockX(0);
    v_.SetLockY(0);
    UpdateCursor();
    // The band of the step just ended must not wait for the next move to go.
    EraseRubberBand();
}

void CDrawingTools::EraseRubberBand() {
    platform::IRect band;
    // The scene must be shown before the lists are emptied, because PreviewBounds reads them to
    // find the pixels to restore. Emptied first, they would give an empty box and the band would
    // stay on the screen.
    ShowScene(false, PreviewBounds(band) ? &band : nullptr);
    v_.PreviewLines().RemoveAll();
    v_.PreviewArcs().RemoveAll();
    v_.PreviewTexts().RemoveAll();
}

void CDrawingTools::OnRButtonUp(unsigned, IPoint) {
    UpdateCursor();
}

void CDrawingTools::OnKeyDown() {
    // Shift changes the select tool's cursor between hand and magnifier, so a key press has to
    // refresh it without waiting for a mouse move.
    if (v_.Tool() == ToolSelect || v_.Tool() == ToolDragView) UpdateCursor();
}

void CDrawingTools::OnKeyUp() {
    // Checks the toolbar button of the current snap mode again, by the command number that belongs
    // to the language in use. A mode without a row leaves the toolbar alone.
    if (const SnapModeRow* row = FindSnapMode(v_.SnapMode())) {
        if (view::ViewFrame* frame = v_.Frame()) {
            if (v_.Language() == 0) frame->CheckToolbarButton(row->enCommand);
            if (v_.Language() == 1) frame->CheckToolbarButton(row->plCommand);
        }
    }
    UpdateCursor();
}

void CDrawingTools::OnMouseMove(unsigned, IPoint point) {
    view::CVeltranoView& v = v_;
    RefreshClientSize(v);
    IPoint pixel = point;
    CPunkt p = v.ScreenToWorld(pixel.x, pixel.y);
    // The intersection snap takes two clicks; a move never snaps to it.
    if (v.SnapMode() != SnapNone && v.SnapMode() != SnapIntersection && !ShiftOrCtrlNow() &&
        Allowed(v.SnapAllowed(), v.Tool())) {
        p = v.SnapPoint(pixel.x, pixel.y);
        // If the snap gives no usable point, the pixel keeps the mouse position, which the drag
        // below still needs.
        if (IsPoint(p)) pixel = v.WorldToScreen(p);
    }
    if (IsPoint(p) && v.LockX() && Allowed(v.AxisLockAllowed(), v.Tool())) {
        p.y = Last().y;
        pixel = v.WorldToScreen(p);
    }
    if (IsPoint(p) && v.LockY() && Allowed(v.AxisLockAllowed(), v.Tool())) {
        p.x = Last().x;
        pixel = v.WorldToScreen(p);
    }
    std::string text = platform::text::Format("%.4f,%.4f", p.x, p.y);
    for (char& c : text)
        if (c == '.') c = ',';
    v.SetCursorText(text);
    UpdateCursor();
    platform::IRect band;
    // The old band goes before the preview lists are cleared further down, for the same reason as
    // in EraseRubberBand.
    ShowScene(false, PreviewBounds(band) ? &band : nullptr);
    if (doc::CVeltranoDoc* d = v.GetDoc(); d && !d->m_aMarkerLines.IsEmpty())
        d->m_aMarkerLines.RemoveAll();
    if (v.HasCapture()) {
        // The drag is measured from the previous move, so the offsets change in small steps. From
        // pixel (100, 50) to (110, 45), offset x grows by 10 and offset y by 5; dy is subtracted
        // because pixel rows grow downwards.
        const int dx = pixel.x - m_lastMouse.x;
        const int dy = pixel.y - m_lastMouse.y;
        if (!ShiftNow()) {
            v.SetOffsetX(v.OffsetX() + (dx));
            v.SetOffsetY(v.OffsetY() - (dy));
        } else if (dy < 0) {
            // With Shift held the drag zooms instead: up zooms in and down zooms out, one zoom
            // call per move event however far the mouse went.
            v.OnZoomIn();
        } else if (dy > 0) {
            v.OnZoomOut();
        }
    }
    v.PreviewLines().RemoveAll();
    v.PreviewArcs().RemoveAll();
    v.PreviewTexts().RemoveAll();
    if (IsPoint(p)) {
        // The preview is drawn over the copied scene and not into scene_, which therefore can
        // restore the covered pixels at the next move.
        platform::gfx::Canvas& dc = windowCanvas_ ? *windowCanvas_ : v.Surface();
        DrawToolPreview(dc, p, pixel);
        if (ui::CurrentHostIfAny()) v.Invalidate(false);
    }
    // Kept without a capture too, so that the first move of a drag has a recent pixel to measure
    // from.
    m_lastMouse = pixel;
}

// ---------------------------------------------------------------- scene

CDrawingTools::SceneStamp CDrawingTools::CurrentStamp() const {
    // Collects what ShowScene compares to decide on a repaint. Records enter only as counts, so a
    // change in place shows through the modified flag, a new scene revision or a forced repaint.
    SceneStamp s;
    const view::CVeltranoView& v = v_;
    s.scale = v.Scale();
    s.offsetX = v.OffsetX();
    s.offsetY = v.OffsetY();
    s.width = v.ClientWidth();
    s.height = v.ClientHeight();
    s.layer = v.Layer();
    s.grid = v.ShowGrid();
    s.bridges = v.ShowBridges();
    s.lineWidth = v.LineWidth();
    s.background = v.BackgroundColour();
    s.revision = v.SceneRevision();
    if (const doc::CVeltranoDoc* d = v.GetDoc()) {
        s.lines = d->GetLineCount();
        s.arcs = d->GetArcCount();
        s.dimensions = d->GetDimensionCount();
        s.texts = d->GetTextCount();
        s.pictures = d->GetPictureCount();
        s.areas = d->GetCardAreaCount();
        s.placements = d->GetPlacementCount();
        s.markers = d->m_aMarkerLines.GetSize();
        s.modified = d->IsModified();
    }
    return s;
}

// Copies the drawing from scene_ to the view's surface, painting it anew first when asked to or
// when the stamp differs. Without a repaint, dirty limits the copy to one box; null copies the
// whole area.
void CDrawingTools::ShowScene(bool repaint, const platform::IRect* dirty) {
    view::CVeltranoView& v = v_;
    const int w = v.ClientWidth(), h = v.ClientHeight();
    if (w <= 0 || h <= 0) return;
    if (!scene_ || scene_->Width() != w || scene_->Height() != h || v.Surface().Width() != w ||
        v.Surface().Height() != h) {
        // A new canvas holds only the background, so it must be painted even if the stamp is
        // unchanged.
        scene_ = std::make_unique<platform::gfx::ImageCanvas>(w, h, v.BackgroundColour());
        repaint = true;
    }
    // The scene is painted only when something it shows changed; a move over an unchanged
    // drawing just copies back what the last rubber band covered.
    platform::IRect box{0, 0, w, h};
    if (repaint || !(CurrentStamp() == sceneStamp_)) {
        v.PaintScene(*scene_);
        // Taken after the painting, so that a value altered by the painting itself does not force
        // another one at the next move.
        sceneStamp_ = CurrentStamp();
    } else if (dirty) {
        // Clipped to the canvas: a box from -5 to 40 copies columns 0 to 39. A box wholly outside
        // comes out empty, and the test below skips the copy.
        box = {std::max(0, dirty->left), std::max(0, dirty->top), std::min(w, dirty->right),
               std::min(h, dirty->bottom)};
    }
    if (box.left < box.right && box.top < box.bottom)
        v.Surface().Blit(box, *scene_, {box.left, box.top});
    if (ui::CurrentHostIfAny()) v.Invalidate(false);
}

// False tells the caller to restore the whole surface. True with an empty box means that there is
// nothing to restore.
bool CDrawingTools::PreviewBounds(platform::IRect& box) const {
    const view::CVeltranoView& v = v_;
    if (!v.PreviewTexts().IsEmpty()) return false;  // turned texts have no cheap bounds
    // The limits start inside out, so the first element sets all four. If x0 is still greater than
    // x1 at the end, there was no line or arc in the preview.
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    auto add = [&](double ax, double ay, double bx, double by) {
        x0 = std::min({x0, ax, bx});
        y0 = std::min({y0, ay, by});
        x1 = std::max({x1, ax, bx});
        y1 = std::max({y1, ay, by});
    };
    for (const auto& l : v.PreviewLines()) add(l->x1, l->y1, l->x2, l->y2);
    // An arc counts with its full circle, which may cover more than is drawn but not less.
    for (const auto& a : v.PreviewArcs())
        add(a->cx - a->radius, a->cy - a->radius, a->cx + a->radius, a->cy + a->radius);
    if (x0 > x1) {
        box = {0, 0, 0, 0};
        return true;
    }
    // The pen's width and the painters' rounding around the band.
    const double margin = v.LineWidth() + 3;
    // Clamped before the cast, because converting a double beyond the range of int is undefined.
    auto clip = [](double value) { return static_cast<int>(std::clamp(value, -1e6, 1e6)); };
    // The extra 1 is there because right and bottom are exclusive. With a line width of 1 the
    // margin is 4, so a line from x 10 to 20 gives a box from 6 to 25.
    box = {clip(std::floor(x0 - margin)), clip(std::floor(y0 - margin)),
           clip(std::ceil(x1 + margin)) + 1, clip(std::ceil(y1 + margin)) + 1};
    return true;
}

void CDrawingTools::CommonEnd() {
    UpdateCursor();
    // Repaints without asking the stamp, since a click may have changed records while their counts
    // stayed the same.
    ShowScene(true);
}

// ---------------------------------------------------------------- cursor

void CDrawingTools::UpdateCursor() {
    // The rules run from top to bottom and a later match replaces an earlier one: the stretch
    // corner tool first gets the snap cursor and then, at step 0, the end cursor. Both numbers
    // stay 0 when no rule applies.
    const view::CVeltranoView& v = v_;
    const int t = v.Tool();
    int en = 0, pl = 0;
    auto both = [&](int e, int p) {
        en = e;
        pl = p;
    };
    if (t == ToolSelect) {
        const int c = ShiftNow() ? cursor::Magnifier : cursor::Hand;
        both(c, c);
    }
    static constexpr int kSnapCursorTools[] = {ToolPolyline,
                                               ToolPolylineByCoords,
                                               ToolHorizontalLine,
                                               ToolVerticalLine,
                                               ToolDiagonalLine,
                                               ToolPerpendicular,
                                               ToolConstructionLine,
                                               ToolRectangle,
                                               ToolRectangleByDims,
                                               ToolArc,
                                               ToolArcWithDirection,
                                               ToolCircle,
                                               ToolCircleByRadius,
                                               ToolText,
                                               ToolSymbol,
                                               ToolPicture,
                                               ToolPictureInFrame,
                                               ToolCardArea,
                                               ToolCopyMove,
                                               ToolRotate,
                                               ToolRotateCopy,
                                               ToolScale,
                                               ToolStretchCorner,
                                               ToolZeroPoint,
                                               ToolMeasureDistance,
                                               ToolDimension,
                                               ToolDimensionHorizontal,
                                               ToolDimensionVertical};
    // Mirror modes 0 and 1 work with points and show the snap cursor. Mode 2 picks an element, so
    // it gets the object cursor below.
    bool snapCursor = t == ToolMirror && (v.MirrorMode() == 0 || v.MirrorMode() == 1);
    for (int code : kSnapCursorTools) snapCursor = snapCursor || t == code;
    if (snapCursor)
        if (const SnapModeRow* row = FindSnapMode(v.SnapMode())) both(row->enCursor, row->plCursor);
    // The cursor tells which corner is awaited: the first at step 0, the second at step 1. The
    // zoom window follows the same pattern.
    if (t == ToolSelectArea || t == ToolStretchArea) {
        if (v.ToolStep() == 0) both(cursor::AreaStart, cursor::AreaStart);
        if (v.ToolStep() == 1) both(cursor::AreaEnd, cursor::AreaEnd);
    }
    if (t == ToolZoomWindow) {
        if (v.ToolStep() == 0) both(cursor::ZoomStart, cursor::ZoomStart);
        if (v.ToolStep() == 1) both(cursor::ZoomEnd, cursor::ZoomEnd);
    }
    static constexpr int kObjectCursorTools[] = {ToolParallel,
                                                 ToolSelectByKind,
                                                 ToolBreak,
                                                 ToolExtend,
                                                 ToolChamfer,
                                                 ToolCorner,
                                                 ToolFillet,
                                                 ToolSlot,
                                                 ToolTrimToIntersection,
                                                 ToolCutPiece,
                                                 ToolMeasureLength,
                                                 ToolMeasureParallelDistance,
                                                 ToolMeasureRadius,
                                                 ToolMeasureLineAngle,
                                                 ToolMeasureAngleBetween,
                                                 ToolDimensionParallel,
                                                 ToolDimensionRadius};
    bool objectCursor = t == ToolMirror && v.MirrorMode() == 2;
    for (int code : kObjectCursorTools) objectCursor = objectCursor || t == code;
    if (objectCursor) both(cursor::ObjectEn, cursor::ObjectPl);
    if (t == ToolStretchCorner && v.ToolStep() == 0) both(cursor::EndEn, cursor::EndPl);
    if (en == 0) return;  // no rule: the cursor stays as it is
    ui::Host* host = ui::CurrentHostIfAny();
    if (!host) return;
    // Language 0 takes the first cursor number and 1 the second; with another value the cursor
    // stays as it is.
    if (v.Language() == 0) host->SetCursor(en);
    if (v.Language() == 1) host->SetCursor(pl);
}

}  // namespace tools
