/*
 * Turns an arc into three points and back, so a tool can move the points and rebuild the arc
 * through them. The rebuild lets the document append an arc to the current layer and takes it off
 * again, then copies its geometry.
 */
#include "tools/StretchGeometry.h"

#include "doc/Angles.h"
#include "doc/Document.h"
#include "doc/Points.h"

namespace tools {

ArcEnds ArcEndsOf(const doc::CLuk& a) {
    const double start = a.startAngle;
    double end = a.endAngle;
    // From 350 to 10 degrees the end becomes 370, so the middle lies at 360, not 180.
    if (end <= start) end += 360;
    const double middle = (start + end) / 2;
    auto at = [&a](double angle) {
        return doc::CPunkt{a.cx + a.radius * doc::CosDeg(angle),
                           a.cy + a.radius * doc::SinDeg(angle)};
    };
    return {at(start), at(end), at(middle)};
}

bool ThreePointArc(doc::CVeltranoDoc& d, int kind, doc::CPunkt p1, doc::CPunkt p2, doc::CPunkt p3,
                   doc::CLuk& out) {
    platform::ObjArray<doc::CLuk>* arcs = d.GetArcArray();
    if (!arcs) return false;
    const int before = arcs->GetSize();
    if (!d.AddArcThrough3Points(kind, p1, p2, p3) || arcs->GetSize() != before + 1) return false;
    // The added arc sits at the old count.
    const std::unique_ptr<doc::CLuk> made = arcs->Detach(before);
    out = *made;
    return true;
}

void TakeArcGeometry(doc::CLuk& arc, const doc::CLuk& from) {
    arc.cx = from.cx;
    arc.cy = from.cy;
    arc.radius = from.radius;
    arc.startAngle = from.startAngle;
    arc.endAngle = from.endAngle;
    doc::UpdateArcBounds(arc);
}

}  // namespace tools
