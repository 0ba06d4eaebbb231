// The blocks of the drawing tools: lines, parallels and perpendiculars, rectangles, circles,
// arcs and the zoom window.
#include <cmath>

#include "doc/Intersect.h"
#include "doc/Points.h"
#include "doc/Rotate.h"
#include "doc/Undo.h"
#include "platform/ui/Host.h"
#include "tools/ChangeEntries.h"
#include "tools/DrawingTools.h"
#include "tools/Numbers.h"
#include "tools/ToolGeometry.h"

namespace tools {

using doc::CPunkt;
using platform::IPoint;
namespace ui = platform::ui;

namespace {

// World units. Sloped construction lines are carried this far beyond their points, while
// horizontal and vertical parallels take it as the end coordinate itself.
constexpr double kFar = 1000000.0;

}  // namespace

void CDrawingTools::Closing() {
    if (doc::CVeltranoDoc* d = v_.GetDoc()) {
        d->SetModifiedFlag(true);
        d->RecalcLayerExtents();
    }
}

// The document gets the line first and the entry is built from the stored record, so it repeats
// whatever the adder made of the values. On false the step has no new entry, which lets a caller
// drop it instead of pushing it.
bool CDrawingTools::AddRecordedLine(doc::CUndoStep& step, int kind, double x1, double y1, double x2,
                                    double y2, double bridgeWidth, int bridgeCount) {
    doc::CVeltranoDoc* d = v_.GetDoc();
    if (!d || !d->AddLineWithBridges(kind, x1, y1, x2, y2, bridgeWidth, bridgeCount)) return false;
    AddLastLineAdded(step, *d);
    return true;
}

// Same order as AddRecordedLine: store, then record what was stored. Angles are in degrees, a full
// circle being 0 to 360.
bool CDrawingTools::AddRecordedArc(doc::CUndoStep& step, int kind, double cx, double cy, double r,
                                   double start, double end, double bridgeWidth, int bridgeCount) {
    doc::CVeltranoDoc* d = v_.GetDoc();
    if (!d || !d->AddArcWithBridges(kind, cx, cy, r, start, end, bridgeWidth, bridgeCount))
        return false;
    AddLastArcAdded(step, *d);
    return true;
}

// ---------------------------------------------------------------- lines

void CDrawingTools::PolylineClick(CPunkt p) {
    // The tool step stays at 1 after the first point, so each later click draws from Last() and
    // moves it on: clicks A, B and C give the lines AB and BC, each with its own undo step.
    if (TakeFirstPoint(p)) return;
    auto step = std::make_unique<doc::CUndoStep>();
    if (AddRecordedLine(*step, v_.LineKind(), Last().x, Last().y, p.x, p.y))
        v_.PushUndo(std::move(step));
    Closing();
    Last() = p;
}

void CDrawingTools::PolylineByCoordsClick(CPunkt p) {
    Last() = p;
    CPointCoordsDlg& dlg = m_pointCoordsDlg;
    // One modal dialog per segment. Only an answer other than OK leaves the loop, and it also
    // returns to the select tool; segments added before that stay.
    for (;;) {
        dlg.m_xText = DecimalCommaText(dlg.m_x);
        dlg.m_yText = DecimalCommaText(dlg.m_y);
        if (dlg.DoModal() != ui::kOk) {
            v_.SetTool(ToolSelect);
            return;
        }
        CPunkt next{dlg.m_x, dlg.m_y};
        // Relative numbers count from the last point: from (10, 5), an entry of 3 and 2 leads to
        // (13, 7). Otherwise the numbers are the point itself.
        if (dlg.m_relative) next = {Last().x + dlg.m_x, Last().y + dlg.m_y};
        const IPoint s = v_.WorldToScreen(Last());
        LastScreen() = {static_cast<double>(s.x), static_cast<double>(s.y)};
        auto step = std::make_unique<doc::CUndoStep>();
        if (AddRecordedLine(*step, v_.LineKind(), Last().x, Last().y, next.x, next.y))
            v_.PushUndo(std::move(step));
        Closing();
        Last() = next;
        // Each segment shows at once, behind the dialog that asks for the next one.
        ShowScene(true);
    }
}

void CDrawingTools::FixedSegmentClick(CPunkt p) {
    const int kind = v_.ConstructionLine() ? doc::kind::Construction : v_.LineKind();
    auto step = std::make_unique<doc::CUndoStep>();
    // The segment's ends are offsets from the click: (-5, 0) and (5, 0) clicked at (20, 10) give a
    // line from (15, 10) to (25, 10).
    AddRecordedLine(*step, kind, p.x + v_.SegmentStart().x, p.y + v_.SegmentStart().y,
                    p.x + v_.SegmentEnd().x, p.y + v_.SegmentEnd().y);
    v_.PushUndo(std::move(step));
    Closing();
    Last() = p;
}

void CDrawingTools::ConstructionLineClick(CPunkt p) {
    if (TakeFirstPoint(p)) return;
    const CPunkt a = Last();
    const double d = doc::PointDistance(a, p);
    // Two clicks on one point give no direction, so no line.
    if (d > 0) {
        // Unit direction from the first click to the second; each end is then pushed kFar beyond
        // its own click. For (0, 0) and (3, 4), d is 5, the direction is (0.6, 0.8) and the second
        // end lies at (600003, 800004).
        const double ux = (p.x - a.x) / d, uy = (p.y - a.y) / d;
        auto step = std::make_unique<doc::CUndoStep>();
        if (AddRecordedLine(*step, doc::kind::Construction, a.x - ux * kFar, a.y - uy * kFar,
                            p.x + ux * kFar, p.y + uy * kFar))
            v_.PushUndo(std::move(step));
    }
    v_.SetToolStep(0);
    // Construction lines never count in the extents.
    if (doc::CVeltranoDoc* doc = v_.GetDoc()) doc->SetModifiedFlag(true);
    Last() = p;
}

// Copies the picked line or arc at the set distance, on the side where the click fell. When
// nothing is picked it returns before Closing, so the document is not marked as modified.
void CDrawingTools::ParallelClick(IPoint point) {
    doc::CVeltranoDoc* d = v_.GetDoc();
    if (!d) return;
    const CPunkt p = v_.ScreenToWorld(point.x, point.y);
    PickedElement pick;
    if (!PickLineOrArc(v_, p, pick)) return;
    const double dist = v_.ParallelDistance();
    const bool construction = m_distanceDlg.m_construction != 0;
    auto step = std::make_unique<doc::CUndoStep>();
    if (pick.kind == PickedElement::Line) {
        const doc::CLinia& l = pick.line;
        double x1 = l.x1, y1 = l.y1, x2 = l.x2, y2 = l.y2;
        // The copy takes the kind currently set for new lines, but the bridges of the line it was
        // picked from.
        int kind = v_.LineKind();
        double bw = l.bridgeWidth;
        int bc = l.bridgeCount;
        bool made = false;
        // Horizontal line: the click's y chooses the side, and a click exactly on the line goes to
        // the greater y. With the line at y 10, a distance of 2 and a click at y 9, the copy lies
        // at y 8.
        if (l.y1 == l.y2) {
            const double s = p.y < l.y1 ? -1 : 1;
            x1 = l.x1, y1 = l.y1 + s * dist, x2 = l.x2, y2 = l.y2 + s * dist;
            if (construction) x1 = -kFar, x2 = kFar;
            made = true;
        }
        // Vertical line: the same rule with x in place of y.
        if (l.x1 == l.x2) {
            const double s = p.x < l.x1 ? -1 : 1;
            x1 = l.x1 + s * dist, y1 = l.y1, x2 = l.x2 + s * dist, y2 = l.y2;
            if (construction) y1 = -kFar, y2 = kFar;
            made = true;
        }
        if (!made) {
            doc::Flag ok = 0;
            // A slanted line needs the foot f of the perpendicular from the click. The helper line
            // starts at the click and runs along the picked line's direction turned by 90 degrees.
            const doc::CLinia across(0, p.x, p.y, p.x + (l.y1 - l.y2), p.y + (l.x2 - l.x1));
            const CPunkt f = doc::IntersectLines(l, across, &ok);
            // Lines with equal x or equal y were handled above, so the length is not zero here.
            const double len = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
            const double ux = (l.x2 - l.x1) / len, uy = (l.y2 - l.y1) / len;
            // The offset is the normal scaled to the distance, flipped when its x points away from
            // the click. Its x alone can decide, since a slanted line's normal has a nonzero x.
            // For (0, 0) to (4, 3) at distance 5 the offset is (3, -4); a click left of its foot
            // turns it into (-3, 4).
            double ox = uy * dist, oy = -ux * dist;
            if ((p.x - f.x > 0 && ox < 0) || (p.x - f.x < 0 && ox > 0)) ox = -ox, oy = -oy;
            x1 = l.x1 + ox, y1 = l.y1 + oy, x2 = l.x2 + ox, y2 = l.y2 + oy;
            if (construction) {
                // Both ends move outwards along the line itself, so the direction stays the same.
                const double n = std::hypot(x2 - x1, y2 - y1);
                const double ex = (x2 - x1) / n * kFar, ey = (y2 - y1) / n * kFar;
                x1 -= ex, y1 -= ey, x2 += ex, y2 += ey;
            }
        }
        if (construction) kind = doc::kind::Construction, bw = 0, bc = 0;
        if (AddRecordedLine(*step, kind, x1, y1, x2, y2, bw, bc)) v_.PushUndo(std::move(step));
    } else {
        const doc::CLuk& a = pick.arc;
        // A click inside the circle makes the copy smaller, otherwise larger: radius 10 and
        // distance 3 give 7 or 13. Centre and angles are kept, so the two arcs are concentric.
        const double r =
            std::hypot(p.x - a.cx, p.y - a.cy) < a.radius ? a.radius - dist : a.radius + dist;
        if (AddRecordedArc(*step, v_.LineKind(), a.cx, a.cy, r, a.startAngle, a.endAngle,
                           a.bridgeWidth, a.bridgeCount))
            v_.PushUndo(std::move(step));
        else if (ui::Host* host = ui::CurrentHostIfAny())
            host->Beep();
    }
    Closing();
    Last() = p;
}

void CDrawingTools::PerpendicularClick(IPoint point) {
    Perpendicular perp;
    if (!FindPerpendicular(v_, point, v_.SegmentStart().x, v_.SegmentEnd().x,
                           m_segmentDlg.m_construction != 0, perp))
        return;
    const int kind = m_segmentDlg.m_construction ? doc::kind::Construction : v_.LineKind();
    auto step = std::make_unique<doc::CUndoStep>();
    AddRecordedLine(*step, kind, perp.from.x, perp.from.y, perp.to.x, perp.to.y);
    v_.PushUndo(std::move(step));
    Closing();
    // The last point becomes the foot found on the way, not the clicked point.
    Last() = perp.foot;
}

// ---------------------------------------------------------------- rectangles

void CDrawingTools::RectangleClick(CPunkt p) {
    if (TakeFirstPoint(p)) return;
    const double x0 = Last().x, y0 = Last().y, x1 = p.x, y1 = p.y;
    auto step = std::make_unique<doc::CUndoStep>();
    const int k = v_.LineKind();
    // Four separate lines run head to tail from the first corner back to it. They share one undo
    // step, so a single undo removes the whole rectangle.
    AddRecordedLine(*step, k, x0, y0, x1, y0);
    AddRecordedLine(*step, k, x1, y0, x1, y1);
    AddRecordedLine(*step, k, x1, y1, x0, y1);
    AddRecordedLine(*step, k, x0, y1, x0, y0);
    v_.PushUndo(std::move(step));
    v_.SetToolStep(0);
    Closing();
    Last() = p;
}

void CDrawingTools::RectangleByDimsClick(CPunkt p) {
    const IPoint s = v_.WorldToScreen(p);
    LastScreen() = {static_cast<double>(s.x), static_cast<double>(s.y)};
    const double x = p.x, y = p.y, w = v_.RectWidth(), h = v_.RectHeight();
    auto step = std::make_unique<doc::CUndoStep>();
    const int k = v_.LineKind();
    // The click is one corner and the sizes are added to it: a click at (10, 20) with width 30 and
    // height 5 puts the opposite corner at (40, 25). The tool step is not used, so each click
    // places another rectangle.
    AddRecordedLine(*step, k, x, y, x + w, y);
    AddRecordedLine(*step, k, x + w, y, x + w, y + h);
    AddRecordedLine(*step, k, x + w, y + h, x, y + h);
    AddRecordedLine(*step, k, x, y + h, x, y);
    v_.PushUndo(std::move(step));
    Closing();
    Last() = p;
}

// ---------------------------------------------------------------- circles and arcs

void CDrawingTools::CircleClick(CPunkt p) {
    if (TakeFirstPoint(p)) return;
    // The first click is the centre and the second sets the radius by its distance.
    const double r = doc::PointDistance(Last(), p);
    auto step = std::make_unique<doc::CUndoStep>();
    if (AddRecordedArc(*step, v_.LineKind(), Last().x, Last().y, r, 0, 360))
        v_.PushUndo(std::move(step));
    v_.SetToolStep(0);
    Closing();
    Last() = p;
}

void CDrawingTools::CircleByRadiusClick(CPunkt p) {
    auto step = std::make_unique<doc::CUndoStep>();
    if (AddRecordedArc(*step, v_.LineKind(), p.x, p.y, v_.CircleRadius(), 0, 360))
        v_.PushUndo(std::move(step));
    Closing();
    Last() = p;
}

// True means the click was used up as the first point and the caller must return and wait for the
// next one. On false, Last() is unchanged and p is the following point.
bool CDrawingTools::TakeFirstPoint(CPunkt p) {
    if (v_.ToolStep() != 0) return false;
    Last() = p;
    v_.SetToolStep(1);
    return true;
}

// The first click goes to Last(), the second to Second(), and the third returns false so that the
// caller can build its arc. The caller then sets the step back to 0, or further clicks would count
// as third ones too.
bool CDrawingTools::TakeFirstTwoPoints(CPunkt p) {
    if (TakeFirstPoint(p)) return true;
    if (v_.ToolStep() == 1) {
        Second() = p;
        v_.SetToolStep(2);
        return true;
    }
    return false;
}

void CDrawingTools::ArcClick(CPunkt p) {
    if (TakeFirstTwoPoints(p)) return;
    doc::CVeltranoDoc* d = v_.GetDoc();
    if (d && d->AddArcThrough3Points(v_.LineKind(), Last(), Second(), p)) {
        auto step = std::make_unique<doc::CUndoStep>();
        // The centre, radius and angles are worked out by the document, so the entry is read back
        // from the stored arc.
        AddLastArcAdded(*step, *d);
        v_.PushUndo(std::move(step));
    }
    v_.SetToolStep(0);
    Closing();
}

void CDrawingTools::ArcWithDirectionClick(CPunkt p) {
    if (TakeFirstTwoPoints(p)) return;
    const CPunkt c = Last(), s = Second();
    double start = 0, end = 0, r = 0;
    // An end point on the centre has no direction: no arc.
    if (ArcWithDirectionAngles(c, s, p, r, start, end)) {
        // Swapping the angles takes the rest of the same circle: 0 to 90 becomes 90 to 0, stored
        // as 90 to 360.
        if (v_.ArcDirection() == 1) std::swap(start, end);
        // The entry holds the arc as stored (its end folded into (0, 360]), so that undoing
        // and redoing it gives back the same record.
        auto step = std::make_unique<doc::CUndoStep>();
        if (AddRecordedArc(*step, v_.LineKind(), c.x, c.y, r, start, end))
            v_.PushUndo(std::move(step));
    }
    v_.SetToolStep(0);
    Closing();
}

// ---------------------------------------------------------------- zoom window

void CDrawingTools::ZoomWindowClick(CPunkt p) {
    if (TakeFirstPoint(p)) return;
    const double w = v_.ClientWidth(), h = v_.ClientHeight();
    // The two corners may be clicked in either order.
    const double left = std::min(Last().x, p.x), right = std::max(Last().x, p.x);
    const double bottom = std::min(Last().y, p.y), top = std::max(Last().y, p.y);
    const double dx = right - left, dy = top - bottom;
    // A window on one point has no size to fit: the viewport stays as it is.
    if (dx > 0 || dy > 0) {
        // The smaller scale wins, so that the whole window fits; infinity lets the height decide
        // alone when there is no width. A client of 800 by 600 and a window of 100 by 50 give 8
        // and 12, so 8 is used.
        double scale = dx > 0 ? w / dx : INFINITY;
        if (dy > 0 && h / dy < scale) scale = h / dy;
        if (std::isfinite(scale) && scale > 0) {
            v_.SetScale(scale);
            // The room left over is split evenly on both sides. In that example the height takes
            // 400 of 600 pixels, which leaves 100 on each side.
            v_.SetOffsetX((w - dx * scale) / 2 - left * scale);
            v_.SetOffsetY((h - dy * scale) / 2 - bottom * scale);
        }
    }
    // The saved tool, its step and its points come back, so a drawing begun before the zoom goes
    // on with its next click. This also happens when the window had no size.
    v_.SetTool(v_.SavedTool());
    v_.SetToolStep(v_.SavedToolStep());
    Last() = v_.ToolPoints()[2];
    Second() = v_.ToolPoints()[4];
}

}  // namespace tools
