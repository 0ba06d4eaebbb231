// The stretch tools and the zero point. Stretch corners inside area moves every end point
// strictly inside a rectangle by the stretch vector (texts, pictures and, on layer 5, placed
// samples when they lie wholly inside); Stretch indicated corner drags every line and arc end
// that meets at a picked corner to a new point; Set zero point makes the clicked point the
// origin of the current layer and shifts the view so that nothing moves on the screen. None of
// them looks at the selection; each completed click is one undo step.
#include <algorithm>
#include <cmath>
#include <memory>

#include "doc/Angles.h"
#include "doc/Points.h"
#include "doc/TextBox.h"
#include "platform/ui/Command.h"
#include "tools/ChangeEntries.h"
#include "tools/DrawingTools.h"
#include "tools/Numbers.h"
#include "tools/StretchGeometry.h"
#include "tools/ToolCommands.h"
#include "tools/ToolGeometry.h"

namespace tools {

using doc::CPunkt;
namespace ui = platform::ui;

namespace {

// The corner match of the stretch-corner tool, in millimetres.
constexpr double kCornerReach = 0.001;

// A rectangle with its sides in ascending order, which the caller must see to. Strict leaves the
// border out and Closed takes it in: with x0 = 0 and x1 = 10, x = 10 fails the first and passes
// the second.
struct Area {
    double x0, x1, y0, y1;
    bool Strict(double x, double y) const { return x0 < x && x < x1 && y0 < y && y < y1; }
    bool Strict(CPunkt p) const { return Strict(p.x, p.y); }
    bool Closed(double x, double y) const { return x0 <= x && x <= x1 && y0 <= y && y <= y1; }
};

// A placed sample counts as inside when every line and dimension line of its block has both
// ends, and every arc its whole box, within the closed area.
bool PlacementInside(const doc::CVeltranoDoc& d, const doc::CSamplePlacement& pl, const Area& a) {
    const doc::CBlock* block = d.FindBlock(pl.index);
    if (!block) return false;
    auto lineInside = [&](const doc::CLinia& source) {
        // The block holds the sample in its own coordinates, so each element is first brought to
        // where this placement draws it; the area is given in drawing coordinates.
        const doc::CLinia l = PlacedLine(pl, source);
        return a.Closed(l.x1, l.y1) && a.Closed(l.x2, l.y2);
    };
    for (const auto& l : block->m_aLines)
        if (!lineInside(*l)) return false;
    for (const auto& source : block->m_aArcs) {
        doc::CLuk arc = PlacedArc(pl, *source);
        // The test below reads the box of the placed copy, so it is worked out from the placed
        // centre, radius and angles first.
        doc::UpdateArcBounds(arc);
        if (!a.Closed(arc.minX, arc.minY) || !a.Closed(arc.maxX, arc.maxY)) return false;
    }
    for (const auto& l : block->m_aDimensions)
        if (!lineInside(*l)) return false;
    // A block with no elements of these kinds also gets here and counts as inside.
    return true;
}

}  // namespace

// ---------------------------------------------------------------- commands

void CDrawingTools::BindScaleStretchCommands() {
    // Ties a command to the method that runs it and to the tool code that decides its check mark.
    // The mark is worked out from the view's current tool at each update, so nothing has to be
    // cleared when another tool is chosen.
    auto bind = [this](ui::CommandIds ids, void (CDrawingTools::*handler)(), int tool) {
        v_.On(
            ids, [this, handler] { (this->*handler)(); },
            [this, tool](ui::CmdUI& cmd) {
                cmd.Enable();
                cmd.SetCheck(v_.Tool() == tool);
            });
    };
    // Both scale commands pass the same tool code, so both are checked while that tool is active.
    bind({toolcmd::Scale.pl, toolcmd::Scale.en}, &CDrawingTools::OnScaleSelected, ToolScale);
    bind({toolcmd::ScaleAsymmetric.pl, toolcmd::ScaleAsymmetric.en},
         &CDrawingTools::OnScaleSelectedAsymmetric, ToolScale);
    bind({toolcmd::StretchArea.pl, toolcmd::StretchArea.en}, &CDrawingTools::OnToolStretchArea,
         ToolStretchArea);
    bind({toolcmd::StretchCorner.pl, toolcmd::StretchCorner.en},
         &CDrawingTools::OnToolStretchCorner, ToolStretchCorner);
    bind({toolcmd::ZeroPoint.pl, toolcmd::ZeroPoint.en}, &CDrawingTools::OnToolZeroPoint,
         ToolZeroPoint);
}

void CDrawingTools::OnToolStretchArea() {
    v_.SetSnapPickCount(0);
    CStretchDlg& dlg = m_stretchDlg;
    // The dialog opens with the vector now held by the view. Only OK writes the new values back;
    // after Cancel the tool is still selected and stretches by the earlier vector.
    dlg.m_x = v_.StretchX();
    dlg.m_y = v_.StretchY();
    dlg.m_xText = DecimalCommaText(v_.StretchX());
    dlg.m_yText = DecimalCommaText(v_.StretchY());
    if (dlg.DoModal() == ui::kOk) {
        v_.SetStretchX(dlg.m_x);
        v_.SetStretchY(dlg.m_y);
    }
    SelectTool(ToolStretchArea);
}

void CDrawingTools::OnToolStretchCorner() {
    v_.SetSnapPickCount(0);
    SelectTool(ToolStretchCorner);
}

void CDrawingTools::OnToolZeroPoint() {
    v_.SetSnapPickCount(0);
    SelectTool(ToolZeroPoint);
}

// Hands a click to the active tool. The pixel position goes to the corner tool alone, which
// searches for an end point from it; the others need just the drawing point.
void CDrawingTools::ScaleStretchClick(CPunkt p, platform::IPoint point) {
    if (v_.Tool() == ToolScale) ScaleClick(p, false);
    if (v_.Tool() == ToolStretchArea) StretchAreaClick(p);
    if (v_.Tool() == ToolStretchCorner) StretchCornerClick(p, point);
    if (v_.Tool() == ToolZeroPoint) ZeroPointClick(p);
}

// ---------------------------------------------------------------- stretch corners inside area

void CDrawingTools::StretchAreaClick(CPunkt p) {
    // The first click ends here. The second goes on, with the first corner in Last() and the
    // opposite one in p.
    if (TakeFirstPoint(p)) return;
    doc::CVeltranoDoc* d = v_.GetDoc();
    if (!d) return;
    const CPunkt a = Last();
    // Sorting lets the two corners be clicked in any order: (10, 2) and (4, 8) give 4 to 10 by 2
    // to 8. Two clicks with the same x or the same y leave no room strictly inside, so no line,
    // arc, text or picture moves.
    const Area area{std::min(a.x, p.x), std::max(a.x, p.x), std::min(a.y, p.y), std::max(a.y, p.y)};
    const double dx = v_.StretchX(), dy = v_.StretchY();
    auto step = std::make_unique<doc::CUndoStep>();

    auto stretchLine = [&](doc::CLinia& l, int code, int i) {
        // Both ends are tested before either moves, so the choice rests on the old position. One
        // end inside stretches the line, two shift it whole, none leaves it without a record.
        // Dimension lines take the same path with their own undo code.
        const bool first = area.Strict(l.x1, l.y1), second = area.Strict(l.x2, l.y2);
        if (!first && !second) return;
        OpenChange(*step, code, i, l);
        if (first) l.x1 += dx, l.y1 += dy;
        if (second) l.x2 += dx, l.y2 += dy;
        CloseChange(*step, code, i, l);
    };
    for (int i = 0; i < d->GetLineCount(); ++i)
        stretchLine(*d->GetLine(i), doc::kUndoLineModified, i);

    for (int i = 0; i < d->GetArcCount(); ++i) {
        doc::CLuk& arc = *d->GetArc(i);
        ArcEnds ends = ArcEndsOf(arc);
        const bool first = area.Strict(ends.start), second = area.Strict(ends.end);
        if (!first && !second) continue;
        // With both ends inside the arc only shifts: radius and angles stay exact and no rebuild
        // is needed, even if its curve bulges out of the area.
        if (first && second) {
            OpenChange(*step, doc::kUndoArcModified, i, arc);
            arc.cx += dx;
            arc.cy += dy;
            doc::UpdateArcBounds(arc);
            CloseChange(*step, doc::kUndoArcModified, i, arc);
            continue;
        }
        // A zero vector rebuilds nothing: the arc keeps its values to the last bit.
        if (dx == 0 && dy == 0) {
            // The arc still gets a record with equal values before and after, just as a line with
            // an end inside does when the vector is zero.
            OpenChange(*step, doc::kUndoArcModified, i, arc);
            CloseChange(*step, doc::kUndoArcModified, i, arc);
            continue;
        }
        // A reference into ends, so the shift below reaches the points handed to the rebuild. The
        // arc itself is untouched until that succeeds.
        CPunkt& moved = first ? ends.start : ends.end;
        moved = {moved.x + dx, moved.y + dy};
        // When one end moves by the vector, the midpoint of the chord moves by half of it, and the
        // arc's middle goes along to keep its offset from the chord. Start (10, 0), end (0, 0) and
        // middle (5, 5), with the start moved by (4, 0), give the middle (7, 5), still 5 above the
        // new chord midpoint (7, 0).
        ends.middle = {ends.middle.x + dx / 2, ends.middle.y + dy / 2};
        doc::CLuk rebuilt;
        // Three points that give no arc leave this arc as it was.
        if (!ArcThroughEnds(*d, arc.kind, ends, rebuilt)) continue;
        // Opened only after the rebuild has succeeded, so an arc skipped above leaves no
        // half-finished record in the step.
        OpenChange(*step, doc::kUndoArcModified, i, arc);
        TakeArcGeometry(arc, rebuilt);
        CloseChange(*step, doc::kUndoArcModified, i, arc);
    }

    for (int i = 0; i < d->GetDimensionCount(); ++i)
        stretchLine(*d->GetDimension(i), doc::kUndoDimensionModified, i);

    for (int i = 0; i < d->GetTextCount(); ++i) {
        doc::CNapis& t = *d->GetText(i);
        // A text cannot be stretched, so it moves only when both corners of its box are inside;
        // one that touches the border stays.
        if (!area.Strict(t.corner1) || !area.Strict(t.corner2)) continue;
        OpenChange(*step, doc::kUndoTextModified, i, t);
        t.x += dx;
        t.y += dy;
        // The box has to follow the new position before the record is closed, and the next area
        // test reads these corners too.
        doc::UpdateTextBox(t, d);
        CloseChange(*step, doc::kUndoTextModified, i, t);
    }

    for (int i = 0; i < d->GetPictureCount(); ++i) {
        doc::CPicture& pic = *d->GetPicture(i);
        if (!(pic.minX > area.x0 && pic.minY > area.y0 && pic.maxX < area.x1 && pic.maxY < area.y1))
            continue;
        OpenChange(*step, doc::kUndoPictureModified, i, pic);
        pic.x += dx;
        pic.y += dy;
        doc::UpdatePictureBox(pic);
        CloseChange(*step, doc::kUndoPictureModified, i, pic);
    }

    if (v_.Layer() == doc::layer::FreeLayout) {
        for (int i = 0; i < d->GetPlacementCount(); ++i) {
            doc::CSamplePlacement& pl = *d->GetFreeLayoutPlacement(i);
            // This test includes the border, unlike those above: a sample that touches the edge of
            // the area moves, while a text or picture that does so stays.
            if (!PlacementInside(*d, pl, area)) continue;
            OpenChange(*step, doc::kUndoPlacementModified, i, pl);
            pl.x += dx;
            pl.y += dy;
            CloseChange(*step, doc::kUndoPlacementModified, i, pl);
        }
    }

    v_.PushUndo(std::move(step));
    d->SetModifiedFlag(true);
    // Back at step 0, the next click gives the first corner of a new area.
    v_.SetToolStep(0);
    d->RecalcLayerExtents();
}

// ---------------------------------------------------------------- stretch indicated corner

void CDrawingTools::StretchCornerClick(CPunkt p, platform::IPoint point) {
    if (v_.ToolStep() == 0) {
        const CPunkt corner = v_.FindNearestEndPoint(point.x, point.y);
        Last() = corner;
        // A coordinate of 1e9 is taken as no corner found. The tool then stays at step 0 and the
        // next click picks again.
        if (corner.x != 1e9 && corner.y != 1e9) v_.SetToolStep(1);
        return;
    }
    doc::CVeltranoDoc* d = v_.GetDoc();
    if (!d) return;
    const CPunkt corner = Last();
    // Ends count as meeting at the corner when they lie less than 0.001 from it, so small rounding
    // gaps between joined elements do not pull them apart. An end 0.0005 away is dragged along.
    auto at = [&corner](CPunkt q) {
        return view::CVeltranoView::Distance(corner, q) < kCornerReach;
    };
    auto step = std::make_unique<doc::CUndoStep>();
    // p is the point as snapped and locked, not its pixel: the ends land exactly on the
    // snapped target and a locked drag stays exactly level.
    for (int i = 0; i < d->GetLineCount(); ++i) {
        doc::CLinia& l = *d->GetLine(i);
        // 1 stands for the start and 2 for the end. If both lie at the corner the second test
        // wins, so only the end is dragged and the start stays.
        int flag = 0;
        if (at({l.x1, l.y1})) flag = 1;
        if (at({l.x2, l.y2})) flag = 2;
        if (flag == 0) continue;
        OpenChange(*step, doc::kUndoLineModified, i, l);
        if (flag == 1) l.x1 = p.x, l.y1 = p.y;
        if (flag == 2) l.x2 = p.x, l.y2 = p.y;
        CloseChange(*step, doc::kUndoLineModified, i, l);
    }

    for (int i = 0; i < d->GetArcCount(); ++i) {
        doc::CLuk& arc = *d->GetArc(i);
        ArcEnds ends = ArcEndsOf(arc);
        int flag = 0;
        if (at(ends.start)) flag = 1;
        if (at(ends.end)) flag = 2;
        if (flag == 0) continue;
        CPunkt& moved = flag == 1 ? ends.start : ends.end;
        // The shift is measured from this arc's own end, not from the picked corner, and must be
        // taken before that end is overwritten. An end at (10, 0) dragged to (14, 2) gives (4, 2),
        // so the middle moves by (2, 1).
        const double mx = p.x - moved.x, my = p.y - moved.y;
        moved = p;
        ends.middle = {ends.middle.x + mx / 2, ends.middle.y + my / 2};
        doc::CLuk rebuilt;
        // Three points that give no arc leave this arc as it was.
        if (!ArcThroughEnds(*d, arc.kind, ends, rebuilt)) continue;
        OpenChange(*step, doc::kUndoArcModified, i, arc);
        TakeArcGeometry(arc, rebuilt);
        CloseChange(*step, doc::kUndoArcModified, i, arc);
    }

    v_.PushUndo(std::move(step));
    d->SetModifiedFlag(true);
    v_.SetToolStep(0);
    // Both locks go back to 0 with the finished drag, so they do not carry over to the next pick.
    v_.SetLockX(0);
    v_.SetLockY(0);
    d->RecalcLayerExtents();
}

// ---------------------------------------------------------------- zero point

void CDrawingTools::ZeroPointClick(CPunkt p) {
    // One click does the whole job. Everything on the layer is shifted by the negative of the
    // clicked point, which itself becomes (0, 0): with the zero point at (10, 5), a line end at
    // (12, 5) becomes (2, 0).
    doc::CVeltranoDoc* d = v_.GetDoc();
    if (!d) return;
    const double px = p.x, py = p.y;
    auto step = std::make_unique<doc::CUndoStep>();
    auto shiftLine = [&](doc::CLinia& l, int code, int i) {
        OpenChange(*step, code, i, l);
        l.x1 -= px, l.y1 -= py, l.x2 -= px, l.y2 -= py;
        CloseChange(*step, code, i, l);
    };
    for (int i = 0; i < d->GetLineCount(); ++i)
        shiftLine(*d->GetLine(i), doc::kUndoLineModified, i);
    for (int i = 0; i < d->GetArcCount(); ++i) {
        doc::CLuk& a = *d->GetArc(i);
        OpenChange(*step, doc::kUndoArcModified, i, a);
        a.cx -= px;
        a.cy -= py;
        // A shift leaves radius and angles alone, but the box is kept in drawing coordinates and
        // has to be worked out anew.
        doc::UpdateArcBounds(a);
        CloseChange(*step, doc::kUndoArcModified, i, a);
    }
    for (int i = 0; i < d->GetDimensionCount(); ++i)
        shiftLine(*d->GetDimension(i), doc::kUndoDimensionModified, i);
    for (int i = 0; i < d->GetTextCount(); ++i) {
        doc::CNapis& t = *d->GetText(i);
        OpenChange(*step, doc::kUndoTextModified, i, t);
        t.x -= px;
        t.y -= py;
        doc::UpdateTextBox(t, d);
        CloseChange(*step, doc::kUndoTextModified, i, t);
    }
    for (int i = 0; i < d->GetPictureCount(); ++i) {
        doc::CPicture& pic = *d->GetPicture(i);
        OpenChange(*step, doc::kUndoPictureModified, i, pic);
        pic.x -= px;
        pic.y -= py;
        doc::UpdatePictureBox(pic);
        CloseChange(*step, doc::kUndoPictureModified, i, pic);
    }
    if (v_.Layer() == doc::layer::FreeLayout) {
        for (int i = 0; i < d->GetPlacementCount(); ++i) {
            doc::CSamplePlacement& pl = *d->GetFreeLayoutPlacement(i);
            OpenChange(*step, doc::kUndoPlacementModified, i, pl);
            // Only the position of the placement changes; the elements in its block keep their own
            // coordinates.
            pl.x -= px;
            pl.y -= py;
            CloseChange(*step, doc::kUndoPlacementModified, i, pl);
        }
    }
    v_.PushUndo(std::move(step));
    // The view follows the origin, so the drawing stays on the same pixels.
    v_.SetOffsetX(v_.OffsetX() + (px * v_.Scale()));
    // The shift is in drawing units and the offset in scaled ones, hence the factor: at scale 2 a
    // zero point with y = 30 adds 60.
    v_.SetOffsetY(v_.OffsetY() + (py * v_.Scale()));
    d->SetModifiedFlag(true);
    v_.SetToolStep(0);
    // Comes last, since the extents must be taken from the shifted elements.
    d->RecalcLayerExtents();
}

}  // namespace tools
