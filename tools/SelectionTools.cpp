// The two selection tools: Select area (a pick, or the elements strictly inside a rectangle;
// whole placed samples on layer 5) and Select by line type. Shift adds, Ctrl toggles, both
// together change nothing; neither tool records an undo step or marks the document modified.
#include <algorithm>
#include <cmath>

#include "doc/Angles.h"
#include "doc/Rotate.h"
#include "doc/TextBox.h"
#include "platform/ui/Command.h"
#include "tools/DrawingTools.h"
#include "tools/ToolCommands.h"

namespace tools {

using doc::CPunkt;

namespace {

// The effect of the keys held at the click on one hit element.
void ApplyPick(unsigned char& selected, unsigned flags) {
    // Without Ctrl the element is set whether or not Shift is held. The difference between the two
    // lies in the caller, which clears the old selection first when no key is held.
    const bool shift = (flags & kFlagShift) != 0, ctrl = (flags & kFlagControl) != 0;
    if (shift && ctrl) return;
    if (ctrl)
        selected = selected ? 0 : 1;
    else
        selected = 1;
}

// Inside a rectangle: set without Ctrl, toggle with Ctrl only, nothing with both.
void ApplyInside(unsigned char& selected, unsigned flags) {
    // Must give the same four outcomes as ApplyPick, so that a key means the same for a pick and
    // for a rectangle.
    const bool shift = (flags & kFlagShift) != 0, ctrl = (flags & kFlagControl) != 0;
    if (!ctrl)
        selected = 1;
    else if (!shift)
        selected = selected ? 0 : 1;
}

// Looks at Shift and Ctrl alone; other bits in the flags do not count.
bool NoKeys(unsigned flags) {
    return (flags & (kFlagShift | kFlagControl)) == 0;
}

// The edge test of a text for the edge from a to b.
bool EdgeHit(CPunkt a, CPunkt b, CPunkt p, double t) {
    // The point must lie in the edge's bounding box widened by t, whichever way the edge runs, and
    // then within t of the line through it. For an edge from (0, 0) to (10, 0) and t = 2, the
    // point (11, 1) hits, while (13, 1) fails the box test although its distance from the line is
    // also 1.
    const bool inX = (a.x + t > p.x && b.x - t < p.x) || (b.x + t > p.x && a.x - t < p.x);
    const bool inY = (a.y + t > p.y && b.y - t < p.y) || (b.y + t > p.y && a.y - t < p.y);
    if (!inX || !inY) return false;
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // An edge of zero length has no direction, so the distance to its single point is used.
    const double dist = len > 0 ? std::fabs(dy * (p.x - a.x) - dx * (p.y - a.y)) / len
                                : std::hypot(p.x - a.x, p.y - a.y);
    return dist < t;
}

// Expects x0 <= x1 and y0 <= y1. Strict leaves the border out and serves the layer's own elements;
// Closed takes it in and serves the contents of placed samples.
struct Box {
    double x0, x1, y0, y1;
    bool Strict(double x, double y) const { return x0 < x && x < x1 && y0 < y && y < y1; }
    bool Closed(double x, double y) const { return x0 <= x && x <= x1 && y0 <= y && y <= y1; }
};

}  // namespace

// Writes one flag to the elements of the current layer; the click handlers pass 0 to clear the old
// selection. Placements are touched on the free layout layer alone, the one where they can be
// selected.
void SetLayerSelection(view::CVeltranoView& v, unsigned char flag) {
    doc::CVeltranoDoc* d = v.GetDoc();
    if (!d) return;
    for (int i = 0; i < d->GetLineCount(); ++i) d->GetLine(i)->selected = flag;
    for (int i = 0; i < d->GetArcCount(); ++i) d->GetArc(i)->selected = flag;
    for (int i = 0; i < d->GetDimensionCount(); ++i) d->GetDimension(i)->selected = flag;
    for (int i = 0; i < d->GetTextCount(); ++i) d->GetText(i)->selected = flag;
    for (int i = 0; i < d->GetPictureCount(); ++i) d->GetPicture(i)->selected = flag;
    for (int i = 0; i < d->GetCardAreaCount(); ++i) d->GetCardArea(i)->selected = flag;
    if (v.Layer() == doc::layer::FreeLayout)
        for (int i = 0; i < d->GetPlacementCount(); ++i)
            d->GetFreeLayoutPlacement(i)->selected = flag;
}

// Gives each command a handler and an updater that keeps it enabled and ticks it while its tool is
// current. The lambdas hold this object, so it must outlive the bindings in the view.
void CDrawingTools::BindSelectionCommands() {
    v_.On(
        toolcmd::SelectArea, [this] { OnToolSelectArea(); },
        [this](platform::ui::CmdUI& cmd) {
            cmd.Enable();
            cmd.SetCheck(v_.Tool() == ToolSelectArea);
        });
    v_.On(
        toolcmd::SelectByKind, [this] { OnToolSelectByKind(); },
        [this](platform::ui::CmdUI& cmd) {
            cmd.Enable();
            cmd.SetCheck(v_.Tool() == ToolSelectByKind);
        });
}

// Chosen again while current, the tool keeps its step (an open first corner) and the locks.
void CDrawingTools::OnToolSelectArea() {
    v_.SetSnapPickCount(0);
    if (v_.Tool() != ToolSelectArea) SelectTool(ToolSelectArea);
    UpdateCursor();
}

void CDrawingTools::OnToolSelectByKind() {
    v_.SetSnapPickCount(0);
    // Choosing the current tool again skips SelectTool, as for Select area, and just refreshes the
    // cursor.
    if (v_.Tool() != ToolSelectByKind) SelectTool(ToolSelectByKind);
    UpdateCursor();
}

// At step 0 a hit is picked at once and the tool stays at step 0. A miss stores the first corner
// and goes to step 1, leaving the selection alone. The click at step 1 applies the rectangle and
// returns to step 0.
void CDrawingTools::SelectAreaClick(unsigned flags, CPunkt p) {
    view::CVeltranoView& v = v_;
    doc::CVeltranoDoc* d = v.GetDoc();
    if (!d) return;
    // Eight pixels in world units, so the reach looks the same at each zoom: at scale 2 it is 4
    // units.
    const double t = 8 / v.Scale();
    const bool freeLayout = v.Layer() == doc::layer::FreeLayout;
    if (v.ToolStep() == 0) {
        unsigned char* hit = nullptr;
        int index = 0, placement = view::kNoPlacement, block = 0;
        int lineIndex = -1, arcIndex = -1;
        bool placed = false;
        if (v.FindNearestLine(p, index, placement, block) == 1) {
            // A placement number below kNoPlacement means that the line belongs to a placed
            // sample. The index then does not refer to the layer's own lines, so the placement as
            // a whole is picked, and outside the free layout such a hit is dropped.
            if (placement < view::kNoPlacement && freeLayout) {
                if (doc::CSamplePlacement* pl = d->GetFreeLayoutPlacement(placement))
                    hit = &pl->selected, placed = true;
            } else if (placement >= view::kNoPlacement) {
                lineIndex = index;
            }
        }
        // On layer 5 a placed sample's arc wins over a line of the layer itself.
        if (!hit && (lineIndex < 0 || freeLayout)) {
            // The line search may have written a placement here; the arc search must start from
            // the neutral value.
            placement = view::kNoPlacement;
            if (v.FindNearestArc(p, index, placement, block) == 2) {
                if (placement < view::kNoPlacement && freeLayout) {
                    if (doc::CSamplePlacement* pl = d->GetFreeLayoutPlacement(placement))
                        hit = &pl->selected, placed = true;
                } else if (placement >= view::kNoPlacement && lineIndex < 0) {
                    arcIndex = index;
                }
            }
        }
        // With no placed sample hit, the first match wins in this order: line, arc, dimension,
        // text, card area, picture. The loops below stop as soon as hit is set.
        if (!placed) {
            if (lineIndex >= 0 && lineIndex < d->GetLineCount())
                hit = &d->GetLine(lineIndex)->selected;
            else if (arcIndex >= 0 && arcIndex < d->GetArcCount())
                hit = &d->GetArc(arcIndex)->selected;
            else if (int dim = 0, pl = 0, unused = 0;
                     v.FindNearestDimension(p, dim, pl, unused) == 3 && dim >= 0 &&
                     dim < d->GetDimensionCount())
                hit = &d->GetDimension(dim)->selected;
            // A text is hit near the edge from corner 1 to 2 or from corner 3 to 4, not by lying
            // somewhere inside its box.
            for (int i = 0; !hit && i < d->GetTextCount(); ++i) {
                doc::CNapis* text = d->GetText(i);
                if (EdgeHit(text->corner1, text->corner2, p, t) ||
                    EdgeHit(text->corner3, text->corner4, p, t))
                    hit = &text->selected;
            }
            // Card areas react near their border alone, so a click well inside one can still start
            // a selection rectangle.
            for (int i = 0; !hit && !freeLayout && i < d->GetCardAreaCount(); ++i) {
                doc::CRamka* r = d->GetCardArea(i);
                const bool nearHorizontal =
                    r->x1 - t < p.x && p.x < r->x2 + t &&
                    (std::fabs(p.y - r->y1) < t || std::fabs(p.y - r->y2) < t);
                const bool nearVertical =
                    r->y1 - t < p.y && p.y < r->y2 + t &&
                    (std::fabs(p.x - r->x1) < t || std::fabs(p.x - r->x2) < t);
                if (nearHorizontal || nearVertical) hit = &r->selected;
            }
            // Pictures are hit anywhere within their bounds, border included. They come last so
            // that elements lying over a picture can still be picked.
            for (int i = 0; !hit && i < d->GetPictureCount(); ++i) {
                doc::CPicture* pic = d->GetPicture(i);
                if (pic->minX <= p.x && p.x <= pic->maxX && pic->minY <= p.y && p.y <= pic->maxY)
                    hit = &pic->selected;
            }
        }
        if (hit) {
            // Clearing must come before ApplyPick, or it would wipe the flag just set. It writes
            // flags without adding or removing records, so hit still points to its element.
            if (NoKeys(flags)) SetLayerSelection(v, 0);
            ApplyPick(*hit, flags);
            return;
        }
        Last() = p;
        v.SetToolStep(1);
        return;
    }
    // The corners may be clicked in either order; sorting them gives Box the order it needs.
    // Corners (30, 5) and (10, 20) give x from 10 to 30 and y from 5 to 20.
    const Box box{std::min(Last().x, p.x), std::max(Last().x, p.x), std::min(Last().y, p.y),
                  std::max(Last().y, p.y)};
    if (NoKeys(flags)) SetLayerSelection(v, 0);
    if (freeLayout) {
        for (int i = 0; i < d->GetPlacementCount(); ++i) {
            doc::CSamplePlacement& pl = *d->GetFreeLayoutPlacement(i);
            const doc::CBlock* block = d->FindBlock(pl.index);
            // The block's lines, dimensions and arcs decide, and one of them outside is enough to
            // reject the placement. Texts of the block are not looked at. If the block is not
            // found, nothing rejects the placement.
            bool inside = true;
            if (block) {
                // Takes the line by value, since the block's own line must not move. The copy is
                // shifted to the placement and then turned about the placement's point.
                auto lineInside = [&](doc::CLinia l) {
                    l.x1 += pl.x, l.y1 += pl.y, l.x2 += pl.x, l.y2 += pl.y;
                    doc::RotateLine(l, pl.rotation, pl.x, pl.y);
                    return box.Closed(l.x1, l.y1) && box.Closed(l.x2, l.y2);
                };
                for (const auto& l : block->m_aLines)
                    if (!(inside = inside && lineInside(*l))) break;
                for (const auto& l : block->m_aDimensions)
                    if (!(inside = inside && lineInside(*l))) break;
                for (const auto& a : block->m_aArcs) {
                    if (!inside) break;
                    doc::CLuk arc = *a;
                    arc.cx += pl.x, arc.cy += pl.y;
                    doc::RotateArc(arc, pl.rotation, pl.x, pl.y);
                    // The stored bounds belong to the arc before it was moved and turned, so they
                    // are worked out again for the copy.
                    doc::UpdateArcBounds(arc);
                    inside = box.Closed(arc.minX, arc.minY) && box.Closed(arc.maxX, arc.maxY);
                }
            }
            if (inside) ApplyInside(pl.selected, flags);
        }
    }
    for (int i = 0; i < d->GetLineCount(); ++i) {
        doc::CLinia& l = *d->GetLine(i);
        if (box.Strict(l.x1, l.y1) && box.Strict(l.x2, l.y2)) ApplyInside(l.selected, flags);
    }
    for (int i = 0; i < d->GetArcCount(); ++i) {
        doc::CLuk& a = *d->GetArc(i);
        // Tests the bounds and not the two ends, because an arc can bulge out of a rectangle that
        // holds both ends.
        if (box.Strict(a.minX, a.minY) && box.Strict(a.maxX, a.maxY))
            ApplyInside(a.selected, flags);
    }
    for (int i = 0; i < d->GetDimensionCount(); ++i) {
        doc::CLinia& l = *d->GetDimension(i);
        if (box.Strict(l.x1, l.y1) && box.Strict(l.x2, l.y2)) ApplyInside(l.selected, flags);
    }
    for (int i = 0; i < d->GetTextCount(); ++i) {
        doc::CNapis& text = *d->GetText(i);
        // Brings the four corners up to date before they are tested. For turned text all four are
        // needed, as two opposite corners can be inside while another is not.
        doc::UpdateTextBox(text, d);
        if (box.Strict(text.corner1.x, text.corner1.y) &&
            box.Strict(text.corner2.x, text.corner2.y) &&
            box.Strict(text.corner3.x, text.corner3.y) &&
            box.Strict(text.corner4.x, text.corner4.y))
            ApplyInside(text.selected, flags);
    }
    for (int i = 0; i < d->GetPictureCount(); ++i) {
        doc::CPicture& pic = *d->GetPicture(i);
        if (box.Strict(pic.minX, pic.minY) && box.Strict(pic.maxX, pic.maxY))
            ApplyInside(pic.selected, flags);
    }
    if (!freeLayout)
        for (int i = 0; i < d->GetCardAreaCount(); ++i) {
            doc::CRamka& r = *d->GetCardArea(i);
            if (box.Strict(r.x1, r.y1) && box.Strict(r.x2, r.y2)) ApplyInside(r.selected, flags);
        }
    v.SetToolStep(0);
}

// Works in a single click: it finds the kind of the element under the cursor, then applies the
// keys to the lines, arcs, dimensions and texts of that kind, whichever type was clicked. Pictures
// and card areas are not matched, but a click without keys clears them too.
void CDrawingTools::SelectByKindClick(unsigned flags, CPunkt p) {
    view::CVeltranoView& v = v_;
    doc::CVeltranoDoc* d = v.GetDoc();
    if (!d) return;
    const double t = 8 / v.Scale();
    int kind = 0;
    bool found = false;
    int index = 0, placement = view::kNoPlacement, block = 0;
    // Accepts a line of the layer itself; one inside a placed sample gives no kind.
    if (v.FindNearestLine(p, index, placement, block) == 1 && placement >= view::kNoPlacement &&
        index >= 0 && index < d->GetLineCount()) {
        kind = d->GetLine(index)->kind;
        found = true;
    }
    placement = view::kNoPlacement;
    if (!found && v.FindNearestArc(p, index, placement, block) == 2 &&
        placement >= view::kNoPlacement && index >= 0 && index < d->GetArcCount()) {
        kind = d->GetArc(index)->kind;
        found = true;
    }
    if (!found && v.FindNearestDimension(p, index, placement, block) == 3 && index >= 0 &&
        index < d->GetDimensionCount()) {
        kind = d->GetDimension(index)->kind;
        found = true;
    }
    for (int i = 0; !found && i < d->GetTextCount(); ++i) {
        const doc::CNapis* text = d->GetText(i);
        if (EdgeHit(text->corner1, text->corner2, p, t)) {
            kind = text->kind;
            found = true;
        }
    }
    // A click on nothing returns before the clearing below, so the selection survives a miss.
    if (!found) return;
    if (NoKeys(flags)) SetLayerSelection(v, 0);
    // With Ctrl each element is toggled by itself, so in a mixed group the selected ones go out
    // and the others come in.
    for (int i = 0; i < d->GetLineCount(); ++i)
        if (d->GetLine(i)->kind == kind) ApplyInside(d->GetLine(i)->selected, flags);
    for (int i = 0; i < d->GetArcCount(); ++i)
        if (d->GetArc(i)->kind == kind) ApplyInside(d->GetArc(i)->selected, flags);
    for (int i = 0; i < d->GetDimensionCount(); ++i)
        if (d->GetDimension(i)->kind == kind) ApplyInside(d->GetDimension(i)->selected, flags);
    for (int i = 0; i < d->GetTextCount(); ++i) {
        doc::CNapis& text = *d->GetText(i);
        doc::UpdateTextBox(text, d);
        if (text.kind == kind) ApplyInside(text.selected, flags);
    }
}

}  // namespace tools
