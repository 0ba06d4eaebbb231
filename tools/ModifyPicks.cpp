/*
 * Turns clicks into indices of the current layer's lines and arcs, and moves line ends for the
 * editing tools. A two-click tool keeps the index of its first pick and gets the record back
 * through LayerLine or LayerArc at the second. Tools that join lines run MoveLineEndTo on copies
 * and write them back only if finite. Nothing here records undo steps; the callers do.
 */
#include "tools/ModifyPicks.h"

#include <cmath>

#include "platform/ui/Host.h"
#include "tools/ToolGeometry.h"
#include "view/VeltranoView.h"

namespace tools {

using doc::CPunkt;

int PickPlainLine(view::CVeltranoView& v, CPunkt p) {
    doc::CVeltranoDoc* d = v.GetDoc();
    int index = 0, placement = view::kNoPlacement, block = 0;
    if (!d || !v.FindNearestLine(p, index, placement, block)) return -1;
    // BreakClick passes the result straight to GetLine, so anything but -1 must lie within the
    // list.
    if (placement != view::kNoPlacement || index < 0 || index >= d->GetLineCount()) return -1;
    return index;
}

int PickPlainArc(view::CVeltranoView& v, CPunkt p) {
    doc::CVeltranoDoc* d = v.GetDoc();
    int index = 0, placement = view::kNoPlacement, block = 0;
    if (!d || !v.FindNearestArc(p, index, placement, block)) return -1;
    if (placement != view::kNoPlacement || index < 0 || index >= d->GetArcCount()) return -1;
    return index;
}

doc::CLinia* LayerLine(view::CVeltranoView& v, int index) {
    doc::CVeltranoDoc* d = v.GetDoc();
    if (!d || index < 0 || index >= d->GetLineCount()) return nullptr;
    return d->GetLine(index);
}

doc::CLuk* LayerArc(view::CVeltranoView& v, int index) {
    doc::CVeltranoDoc* d = v.GetDoc();
    if (!d || index < 0 || index >= d->GetArcCount()) return nullptr;
    return d->GetArc(index);
}

LineEnd MoveLineEndTo(doc::CLinia& l, CPunkt c, CPunkt x) {
    const bool alongX = SidesAlongX(l);
    const int s1 = view::CVeltranoView::Sign(alongX ? c.x - x.x : c.y - x.y);
    const int s2 = view::CVeltranoView::Sign(alongX ? c.x - l.x1 : c.y - l.y1);
    // The part under the click survives. On a line from 0 to 10 with x at 4, a click at 7 gives
    // equal signs and moves the start, keeping 4 to 10; a click at 2 gives opposite signs and
    // keeps 0 to 4.
    const LineEnd end = s1 == s2 ? LineEnd::Start : LineEnd::End;
    SetLineEnd(l, end, x);
    return end;
}

void SetLineEnd(doc::CLinia& l, LineEnd end, CPunkt p) {
    if (end == LineEnd::Start) {
        l.x1 = p.x;
        l.y1 = p.y;
    } else {
        l.x2 = p.x;
        l.y2 = p.y;
    }
}

CPunkt LineEndPoint(const doc::CLinia& l, LineEnd end) {
    return end == LineEnd::Start ? CPunkt{l.x1, l.y1} : CPunkt{l.x2, l.y2};
}

bool IsFinite(const doc::CLinia& l) {
    // Dividing by the length of a zero-length line gives NaN, which is caught here.
    return std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) && std::isfinite(l.y2);
}

bool IsFinite(const doc::CLuk& a) {
    return std::isfinite(a.cx) && std::isfinite(a.cy) && std::isfinite(a.radius) &&
           std::isfinite(a.startAngle) && std::isfinite(a.endAngle);
}

void WarnIncorrectAction(view::CVeltranoView& v, int slot) {
    namespace ui = platform::ui;
    // Slot 0 holds the caption, so messages start at 1.
    ui::MessageBox(&v, v.Texts()[static_cast<std::size_t>(slot)], ui::Caption::Of(v.Texts()[0]),
                   ui::Buttons::Ok, ui::Icon::Warning);
}

}  // namespace tools
