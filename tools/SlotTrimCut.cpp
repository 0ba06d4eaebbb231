// The slot tool, extend or shorten to an intersection, and cut piece: three modify tools that
// change plain lines and arcs of the current layer. Each records exactly the records it
// changed, added and removed, so Undo and Redo give back the drawing as it was and as it
// became.
#include <cmath>
#include <memory>

#include "doc/Angles.h"
#include "doc/Intersect.h"
#include "doc/Rotate.h"
#include "doc/Undo.h"
#include "platform/ui/Command.h"
#include "tools/ChangeEntries.h"
#include "tools/DrawingTools.h"
#include "tools/ModifyPicks.h"
#include "tools/ToolCommands.h"
#include "tools/ToolGeometry.h"

namespace tools {

using doc::CLinia;
using doc::CLuk;
using doc::CPunkt;
namespace ui = platform::ui;

namespace {

constexpr double kRay = 1000000000.0;
constexpr double kFarBest = 100000000.0;

bool Finite(CPunkt p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

double Dist(CPunkt a, CPunkt b) {
    return view::CVeltranoView::Distance(a, b);
}

CPunkt Start(const CLinia& l) {
    return {l.x1, l.y1};
}
CPunkt End(const CLinia& l) {
    return {l.x2, l.y2};
}

// A line under the point, of the layer or of a placed sample (then where it is drawn).
bool PickAnyLine(view::CVeltranoView& v, CPunkt p, CLinia& out) {
    const doc::CVeltranoDoc* d = v.GetDoc();
    int i = 0, placement = view::kNoPlacement, block = 0;
    if (!d || !v.FindNearestLine(p, i, placement, block)) return false;
    if (placement == view::kNoPlacement) {
        if (i < 0 || i >= d->GetLineCount()) return false;
        out = *d->GetLine(i);
        return true;
    }
    if (placement < 0 || placement >= d->GetPlacementCount()) return false;
    const doc::CSamplePlacement& pl = *d->GetFreeLayoutPlacement(placement);
    const doc::CBlock* b = d->FindBlock(pl.index);
    if (!b || i < 0 || i >= b->m_aLines.GetSize()) return false;
    out = PlacedLine(pl, *b->m_aLines.GetAt(i));
    return true;
}

// The far end of the ray from `from` through `towards`; false when the two coincide.
bool RayEnd(CPunkt from, CPunkt towards, CPunkt& far) {
    const double len = Dist(from, towards);
    if (!(len > 0)) return false;
    far = {from.x + (towards.x - from.x) * kRay / len, from.y + (towards.y - from.y) * kRay / len};
    return Finite(far);
}

// Which end of a side stays when the slot's arc meets it near the crossing x: true for the
// start point. `on` says the crossing lies on the side, `click` where the side was picked.
bool StartStays(const CLinia& side, CPunkt x, bool on, CPunkt click) {
    const CPunkt b = End(side);
    if (on) return Dist(b, x) < Dist(b, click);
    return !(Dist(x, b) >= Dist(x, click));
}

// ---------------------------------------------------------------- slot

void SlotConstruction(CDrawingTools& tools, doc::CVeltranoDoc& d, int t, CPunkt c2) {
    view::CVeltranoView& v = tools.View();
    const int first = tools.m_firstPickIndex, end = tools.m_secondPickIndex;
    // The picks of earlier clicks must still name lines of this layer.
    if (first < 0 || first >= d.GetLineCount() || end < 0 || end >= d.GetLineCount()) return;
    CLinia& s1 = *d.GetLine(first);
    CLinia& s2 = *d.GetLine(t);
    const CLinia e = *d.GetLine(end);
    const CPunkt c1 = tools.Last();

    doc::Flag k1 = 0, o1 = 0, k2 = 0, o2 = 0;
    const CPunkt x1 = doc::IntersectSegments(s1, e, 0, &k1, &o1);
    const CPunkt x2 = doc::IntersectSegments(e, s2, 0, &k2, &o2);
    const bool start1Stays = StartStays(s1, x1, o1 == 1, c1);
    const bool start2Stays = StartStays(s2, x2, o2 == 1, c2);
    const CPunkt keep1 = start1Stays ? Start(s1) : End(s1);
    const CPunkt keep2 = start2Stays ? Start(s2) : End(s2);
    // The rays along the sides and along the end line from both crossings; the end line
    // through the sides' meeting point, or one side picked twice, gives no rays and no arc.
    CPunkt r1, q1, r2, q2;
    const bool rays = k1 == 1 && k2 == 1 && Finite(x1) && Finite(x2) && RayEnd(x1, keep1, r1) &&
                      RayEnd(x1, x2, q1) && RayEnd(x2, keep2, r2) && RayEnd(x2, x1, q2);
    if (!rays) {
        WarnIncorrectAction(v, modifytext::NoArc);
        return;
    }
    const CLinia ray1(1, x1.x, x1.y, r1.x, r1.y), ray2(1, x2.x, x2.y, r2.x, r2.y);
    const CLinia bisector1(1, x1.x, x1.y, (r1.x + q1.x) / 2, (r1.y + q1.y) / 2);
    const CLinia bisector2(1, x2.x, x2.y, (r2.x + q2.x) / 2, (r2.y + q2.y) / 2);

    auto step = std::make_unique<doc::CUndoStep>();
    OpenChange(*step, doc::kUndoLineModified, first, s1);
    OpenChange(*step, doc::kUndoLineModified, t, s2);

    doc::Flag found = 0;
    const CPunkt o = doc::IntersectLines(bisector1, bisector2, &found);
    // The foot of the centre on each side's line.
    auto foot = [&o](const CLinia& ray) {
        const double dx = ray.x2 - ray.x1, dy = ray.y2 - ray.y1;
        const CLinia normal(1, o.x, o.y, o.x - dy, o.y + dx);
        doc::Flag ok = 0;
        return doc::IntersectLines(ray, normal, &ok);
    };
    const CPunkt t1 = foot(ray1), t2 = foot(ray2);
    const double r = Dist(t1, o);
    if (found != 1 || !Finite(o) || !Finite(t1) || !Finite(t2) || !std::isfinite(r)) {
        // Bisectors that never meet: the step holds the two sides unchanged.
        v.PushUndo(std::move(step));
        return;
    }
    const double a1 = doc::VectorAngle(x1.x - o.x, x1.y - o.y);
    const double a2 = doc::VectorAngle(x2.x - o.x, x2.y - o.y);
    double delta = a2 - a1;
    if (delta < 0) delta += 360;
    const double angle1 = doc::VectorAngle(t1.x - o.x, t1.y - o.y);
    const double angle2 = doc::VectorAngle(t2.x - o.x, t2.y - o.y);
    const double startAngle = delta < 180 ? angle1 : angle2;
    const double endAngle = delta < 180 ? angle2 : angle1;

    // The moving end of each side goes to its tangent point.
    if (start1Stays)
        doc::SetLineEndPoint(s1, t1);
    else
        doc::SetLineStartPoint(s1, t1);
    if (start2Stays)
        doc::SetLineEndPoint(s2, t2);
    else
        doc::SetLineStartPoint(s2, t2);
    CloseChangeBeforeLast(*step, doc::kUndoLineModified, first, s1);
    CloseChange(*step, doc::kUndoLineModified, t, s2);

    if (d.AddArc(v.LineKind(), o.x, o.y, r, startAngle, endAngle)) AddLastArcAdded(*step, d);
    AddRecordEntry(*step, doc::kUndoLineDeleted, end, e);
    d.GetLineArray()->RemoveAt(end);
    v.PushUndo(std::move(step));
    d.SetModifiedFlag(true);
}

void SlotClick(CDrawingTools& tools, CPunkt p) {
    view::CVeltranoView& v = tools.View();
    doc::CVeltranoDoc* d = v.GetDoc();
    if (!d) return;
    const int t = PickPlainLine(v, p);
    if (t < 0) return;
    if (v.ToolStep() == 0) {
        tools.m_firstPickIndex = t;
        tools.Last() = p;
        v.SetToolStep(1);
        return;
    }
    if (v.ToolStep() == 1) {
        tools.m_secondPickIndex = t;
        tools.Second() = p;
        v.SetToolStep(2);
        return;
    }
    v.SetToolStep(0);
    SlotConstruction(tools, *d, t, p);
    d->RecalcLayerExtents();
}

// ---------------------------------------------------------------- extend or shorten

void TrimLine(CDrawingTools& tools, doc::CVeltranoDoc& d, const PickedElement& boundary, CPunkt p) {
    view::CVeltranoView& v = tools.View();
    const int index = tools.m_firstPickIndex;
    if (index < 0 || index >= d.GetLineCount()) return;
    CLinia& l = *d.GetLine(index);
    CPunkt x;
    doc::Flag ok = 0;
    if (boundary.kind == PickedElement::Line) {
        x = doc::IntersectLines(l, boundary.line, &ok);
        if (ok != 1 || !Finite(x)) {
            WarnIncorrectAction(v, modifytext::LinesParallel);
            return;
        }
    } else {
        CPunkt first, second;
        doc::IntersectLineCircle(first, second, l, boundary.arc, &ok);
        if (ok == 1) x = Dist(first, p) < Dist(second, p) ? first : second;
        if (ok != 1 || !Finite(x)) {
            WarnIncorrectAction(v, modifytext::LineMissesArc);
            return;
        }
    }
    auto step = std::make_unique<doc::CUndoStep>();
    OpenChange(*step, doc::kUndoLineModified, index, l);
    // The end on the same side of the first click as the crossing moves to it.
    const bool alongX = SidesAlongX(l);
    const double c = alongX ? tools.Last().x : tools.Last().y;
    const double cx = alongX ? x.x : x.y;
    const double s = alongX ? l.x1 : l.y1;
    if (view::CVeltranoView::Sign(c - cx) == view::CVeltranoView::Sign(c - s))
        doc::SetLineStartPoint(l, x);
    else
        doc::SetLineEndPoint(l, x);
    CloseChange(*step, doc::kUndoLineModified, index, l);
    v.PushUndo(std::move(step));
    d.SetModifiedFlag(true);
}

void TrimArc(CDrawingTools& tools, doc::CVeltranoDoc& d, const CLinia& boundary, CPunkt p) {
    view::CVeltranoView& v = tools.View();
    const int index = tools.m_firstPickIndex;
    if (index < 0 || index >= d.GetArcCount()) return;
    CLuk& a = *d.GetArc(index);
    const CPunkt m{a.cx, a.cy};
    const double thetaC = doc::VectorAngle(tools.Last().x - m.x, tools.Last().y - m.y);
    CPunkt first, second, x;
    doc::Flag ok = 0;
    doc::IntersectLineCircle(first, second, boundary, a, &ok);
    if (ok == 1) x = Dist(first, p) < Dist(second, p) ? first : second;
    if (ok != 1 || !Finite(x)) {
        WarnIncorrectAction(v, modifytext::ArcMissesLine);
        return;
    }
    const double thetaX = doc::VectorAngle(x.x - m.x, x.y - m.y);
    const CPunkt s = doc::PolarPoint(a.startAngle, a.radius);
    const CPunkt e = doc::PolarPoint(a.endAngle, a.radius);
    const CPunkt start{m.x + s.x, m.y + s.y}, end{m.x + e.x, m.y + e.y};
    // Turns from the start to the crossing, to the click and to the end. A crossing up to a
    // quarter turn before the start comes out negative and counts as on the arc, so the start
    // runs back to it.
    auto fromStart = [&a](double angle) {
        const double d = angle - a.startAngle;
        return d < 0 ? d + 360 : d;
    };
    const double dx = fromStart(thetaX), dc = fromStart(thetaC), w = fromStart(a.endAngle);

    auto step = std::make_unique<doc::CUndoStep>();
    OpenChange(*step, doc::kUndoArcModified, index, a);
    if (dx < w) {
        // The crossing lies on the arc: the piece beyond it from the click goes.
        if (dx < dc)
            a.startAngle = thetaX;
        else
            a.endAngle = thetaX;
    } else if (Dist(tools.Last(), start) < Dist(tools.Last(), end)) {
        // Beyond the arc: the end nearer the click runs on to the crossing.
        a.startAngle = thetaX;
    } else {
        a.endAngle = thetaX;
    }
    doc::UpdateArcBounds(a);
    CloseChange(*step, doc::kUndoArcModified, index, a);
    v.PushUndo(std::move(step));
    d.SetModifiedFlag(true);
}

void TrimToIntersectionClick(CDrawingTools& tools, CPunkt p) {
    view::CVeltranoView& v = tools.View();
    doc::CVeltranoDoc* d = v.GetDoc();
    if (!d) return;
    if (v.ToolStep() == 0) {
        int index = PickPlainLine(v, p);
        if (index >= 0) {
            tools.m_firstPickKind = 1;
        } else if ((index = PickPlainArc(v, p)) >= 0) {
            tools.m_firstPickKind = 2;
        } else {
            return;  // elements of placed samples are never the object
        }
        tools.m_firstPickIndex = index;
        tools.Last() = p;
        v.SetToolStep(1);
        return;
    }
    if (tools.m_firstPickKind == 1) {
        PickedElement boundary;
        if (!PickLineOrArc(v, p, boundary)) return;  // the object stays picked
        v.SetToolStep(0);
        TrimLine(tools, *d, boundary, p);
    } else {
        CLinia boundary;
        if (!PickAnyLine(v, p, boundary)) return;
        v.SetToolStep(0);
        TrimArc(tools, *d, boundary, p);
    }
    d->RecalcLayerExtents();
}

// ---------------------------------------------------------------- cut piece

// Every element that can cut the object, in the order that decides ties: the layer's lines,
// its arcs, then on the free layout each placement's sample lines and arcs where they are
// drawn.
template <class OnLine, class OnArc>
void ForEachCutter(doc::CVeltranoDoc& d, int layer, bool arcs, OnLine onLine, OnArc onArc) {
    for (int i = 0; i < d.GetLineCount(); ++i) onLine(*d.GetLine(i));
    if (arcs)
        for (int i = 0; i < d.GetArcCount(); ++i) onArc(*d.GetArc(i));
    if (layer != doc::layer::FreeLayout) return;
    for (int pi = 0; pi < d.GetPlacementCount(); ++pi) {
        const doc::CSamplePlacement& pl = *d.GetFreeLayoutPlacement(pi);
        const doc::CBlock* b = d.FindBlock(pl.index);
        if (!b) continue;
        for (const auto& l : b->m_aLines) onLine(PlacedLine(pl, *l));
        if (arcs)
            for (const auto& a : b->m_aArcs) onArc(PlacedArc(pl, *a));
    }
}

// The nearest crossing of a line object on the side of the click towards `from` (its start
// or its end point).
bool NearestLineCut(doc::CVeltranoDoc& d, int layer, const CLinia& object, CPunkt from, CPunkt p,
                    CPunkt& cut) {
    double best = kFarBest;
    bool found = false;
    const double reach = Dist(p, from);
    auto consider = [&](CPunkt x) {
        const double to = Dist(x, from);
        if (Dist(p, x) < best && to < reach && to > 1e-8) {
            cut = x;
            best = Dist(p, x);
            found = true;
        }
    };
    ForEachCutter(
        d, layer, true,
        [&](const CLinia& k) {
            doc::Flag ok = 0, on = 0;
            const CPunkt x = doc::IntersectSegments(k, object, 0, &ok, &on);
            if (ok == 1 && on == 1 && Finite(x)) consider(x);
        },
        [&](const CLuk& a) {
            CPunkt q1, q2;
            doc::Flag ok = 0, on1 = 0, on2 = 0;
            doc::IntersectSegmentArc(q1, q2, object, a, &ok, &on1, &on2);
            if (ok != 1) return;
            const bool v1 = on1 == 1 && Dist(q1, from) < reach;
            const bool v2 = on2 == 1 && Dist(q2, from) < reach;
            if (v1 && v2)
                consider(Dist(q1, from) <= Dist(q2, from) ? q2 : q1);
            else if (v1)
                consider(q1);
            else if (v2)
                consider(q2);
        });
    return found;
}

// The nearest crossing of an arc object before the click (from its start) or after it (from
// its end), as a direction from the centre.
bool NearestArcCut(doc::CVeltranoDoc& d, int layer, const CLuk& object, double thetaP, bool before,
                   double& cut) {
    const double a = object.startAngle, e = object.endAngle;
    // How far a direction lies from the start (before) or from the end (after).
    auto offset = [&](double theta) {
        return before ? doc::NormalizeAngle(theta - a) : doc::NormalizeEndAngle(e - theta);
    };
    const double reach = offset(thetaP);
    double best = kFarBest;
    bool found = false;
    auto consider = [&](double theta) {
        const double gap =
            before ? doc::NormalizeAngle(thetaP - theta) : doc::NormalizeEndAngle(theta - thetaP);
        const double o = offset(theta);
        if (gap < best && o < reach && o > 1e-8) {
            cut = theta;
            best = gap;
            found = true;
        }
    };
    ForEachCutter(
        d, layer, false,
        [&](const CLinia& k) {
            CPunkt q1, q2;
            doc::Flag ok = 0, on1 = 0, on2 = 0;
            doc::IntersectSegmentArc(q1, q2, k, object, &ok, &on1, &on2);
            if (ok != 1 || !Finite(q1) || !Finite(q2)) return;
            const double t1 = doc::VectorAngle(q1.x - object.cx, q1.y - object.cy);
            const double t2 = doc::VectorAngle(q2.x - object.cx, q2.y - object.cy);
            const bool v1 = on1 == 1 && offset(t1) < reach;
            const bool v2 = on2 == 1 && offset(t2) < reach;
            if (v1 && v2)
                consider(offset(t1) <= offset(t2) ? t2 : t1);
            else if (v1)
                consider(t1);
            else if (v2)
                consider(t2);
        },
        [](const CLuk&) {});
    return found;
}

void CutLine(CDrawingTools& tools, doc::CVeltranoDoc& d, int index, CPunkt p) {
    view::CVeltranoView& v = tools.View();
    const CLinia object = *d.GetLine(index);
    CPunkt before, after;
    const bool hasBefore = NearestLineCut(d, v.Layer(), object, Start(object), p, before);
    const bool hasAfter = NearestLineCut(d, v.Layer(), object, End(object), p, after);
    if (hasBefore || hasAfter) {
        auto step = std::make_unique<doc::CUndoStep>();
        OpenChange(*step, doc::kUndoLineModified, index, object);
        CLinia& l = *d.GetLine(index);
        if (hasBefore)
            doc::SetLineEndPoint(l, before);
        else
            doc::SetLineStartPoint(l, after);
        CloseChange(*step, doc::kUndoLineModified, index, l);
        if (hasBefore && hasAfter && (after.x != object.x2 || after.y != object.y2)) {
            // The piece beyond the second crossing, as the adder stores it: not selected and
            // without bridges.
            if (d.AddLine(object.kind, after.x, after.y, object.x2, object.y2))
                AddLastLineAdded(*step, d);
        }
        v.PushUndo(std::move(step));
    }
    d.SetModifiedFlag(true);
}

void CutArc(CDrawingTools& tools, doc::CVeltranoDoc& d, int index, CPunkt p) {
    view::CVeltranoView& v = tools.View();
    CLuk& a = *d.GetArc(index);
    const double thetaP = doc::VectorAngle(p.x - a.cx, p.y - a.cy);
    double before = 0, after = 0;
    const bool hasBefore = NearestArcCut(d, v.Layer(), a, thetaP, true, before);
    const bool hasAfter = NearestArcCut(d, v.Layer(), a, thetaP, false, after);
    if (hasBefore || hasAfter) {
        auto step = std::make_unique<doc::CUndoStep>();
        OpenChange(*step, doc::kUndoArcModified, index, a);
        const CLuk old = a;
        if (hasBefore)
            a.endAngle = before;
        else
            a.startAngle = after;
        doc::UpdateArcBounds(a);
        CloseChange(*step, doc::kUndoArcModified, index, a);
        if (hasBefore && hasAfter && after != old.endAngle &&
            d.AddArc(old.kind, old.cx, old.cy, old.radius, after, old.endAngle))
            AddLastArcAdded(*step, d);
        v.PushUndo(std::move(step));
    }
    doc::UpdateArcBounds(*d.GetArc(index));
    d.SetModifiedFlag(true);
}

void CutPieceClick(CDrawingTools& tools, CPunkt p) {
    view::CVeltranoView& v = tools.View();
    doc::CVeltranoDoc* d = v.GetDoc();
    if (!d) return;
    if (const int line = PickPlainLine(v, p); line >= 0)
        CutLine(tools, *d, line, p);
    else if (const int arc = PickPlainArc(v, p); arc >= 0)
        CutArc(tools, *d, arc, p);
    d->RecalcLayerExtents();
}

}  // namespace

// ---------------------------------------------------------------- commands

void CDrawingTools::BindSlotTrimCutCommands() {
    struct Row {
        ui::CommandIds ids;
        int tool;
    };
    static constexpr Row kRows[] = {
        {toolcmd::Slot, ToolSlot},
        {toolcmd::TrimToIntersection, ToolTrimToIntersection},
        {toolcmd::CutPiece, ToolCutPiece},
    };
    for (const Row& r : kRows) {
        const int code = r.tool;
        v_.On(
            r.ids,
            [this, code] {
                v_.SetSnapPickCount(0);
                SelectTool(code, false);
            },
            [this, code](ui::CmdUI& cmd) {
                cmd.Enable();
                cmd.SetCheck(v_.Tool() == code);
            });
    }
}

void CDrawingTools::SlotTrimCutClick(CPunkt p) {
    if (v_.Tool() == ToolSlot) SlotClick(*this, p);
    if (v_.Tool() == ToolTrimToIntersection) TrimToIntersectionClick(*this, p);
    if (v_.Tool() == ToolCutPiece) CutPieceClick(*this, p);
}

}  // namespace tools
