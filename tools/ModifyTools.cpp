// The break, extend, chamfer, corner and radius tools. Each changes the plain lines and arcs of
// the current layer in place and records exactly what it added and changed, so that Undo and
// Redo give back the same drawing.
#include "tools/ModifyTools.h"

#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "doc/Angles.h"
#include "doc/Intersect.h"
#include "doc/Points.h"
#include "doc/Undo.h"
#include "platform/ui/Command.h"
#include "tools/ChangeEntries.h"
#include "tools/DrawingTools.h"
#include "tools/ModifyPicks.h"
#include "tools/Numbers.h"
#include "tools/ToolCommands.h"

namespace tools {

using doc::CPunkt;
namespace ui = platform::ui;

namespace {

constexpr double kPi = 3.141592653589793;

double Dist(CPunkt a, CPunkt b) {
    return view::CVeltranoView::Distance(a, b);
}

bool IsFinitePoint(CPunkt p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

CPunkt Plus(CPunkt a, CPunkt b) {
    return {a.x + b.x, a.y + b.y};
}

// The point of the arc's circle at an angle, exact at the multiples of 30 and 45 degrees, so
// the two ends of a full circle are the same point.
CPunkt ArcPoint(const doc::CLuk& arc, double angle) {
    return {arc.cx + arc.radius * doc::CosDeg(angle), arc.cy + arc.radius * doc::SinDeg(angle)};
}

LineEnd Other(LineEnd end) {
    return end == LineEnd::Start ? LineEnd::End : LineEnd::Start;
}

// Puts the step on the layer's stack and marks the document modified.
void Record(view::CVeltranoView& v, std::unique_ptr<doc::CUndoStep> step) {
    v.PushUndo(std::move(step));
    if (doc::CVeltranoDoc* d = v.GetDoc()) d->SetModifiedFlag(true);
}

void RecalcExtents(view::CVeltranoView& v) {
    if (doc::CVeltranoDoc* d = v.GetDoc()) d->RecalcLayerExtents();
}

// The first click of a two-pick tool: remembers the pick and the click.
void FirstPick(CDrawingTools& t, int index, CPunkt p) {
    t.m_firstPickIndex = index;
    t.Last() = p;
    t.View().SetToolStep(1);
}

// A click of a tool that picks two lines of the layer (a view without a document picks none):
// the line the second click picks, or -1 for a click that picks none or is the first (then
// the pick is remembered).
int SecondLinePick(CDrawingTools& t, CPunkt p) {
    view::CVeltranoView& v = t.View();
    const int picked = PickPlainLine(v, p);
    if (picked < 0) return -1;
    if (v.ToolStep() == 0) {
        FirstPick(t, picked, p);
        return -1;
    }
    v.SetToolStep(0);
    return picked;
}

// ---------------------------------------------------------------- break

void BreakClick(CDrawingTools& t, CPunkt p) {
    view::CVeltranoView& v = t.View();
    const int picked = SecondLinePick(t, p);
    if (picked < 0) return;
    doc::CVeltranoDoc* d = v.GetDoc();
    const doc::CLinia* cutter = LayerLine(v, t.m_firstPickIndex);
    if (!cutter) return;
    const doc::CLinia before = *d->GetLine(picked);
    doc::Flag notParallel = 0, onBoth = 0;
    const CPunkt x = doc::IntersectSegments(*cutter, before, 0, &notParallel, &onBoth);
    if (!notParallel) {
        WarnIncorrectAction(v, modifytext::LinesParallel);
        return;
    }
    if (!onBoth || !IsFinitePoint(x)) {
        WarnIncorrectAction(v, modifytext::NoCrossing);
        return;
    }
    // The piece from the old start to the crossing takes the broken line's kind and selection;
    // it is added without bridges, and its entry says so. Should the adder refuse it, the line
    // stays whole rather than lose that part.
    if (!d->AddLine(before.kind, before.x1, before.y1, x.x, x.y)) return;
    const int pieceIndex = d->GetLineCount() - 1;
    doc::CLinia& piece = *d->GetLine(pieceIndex);
    piece.selected = before.selected;
    doc::CLinia& broken = *d->GetLine(picked);
    broken.x1 = x.x;
    broken.y1 = x.y;
    auto step = std::make_unique<doc::CUndoStep>();
    AddChange(*step, doc::kUndoLineModified, picked, before, broken);
    AddLastLineAdded(*step, *d);
    Record(v, std::move(step));
    t.MarkPickedPoint(x.x, x.y);
}

// ---------------------------------------------------------------- extend

void ExtendLine(view::CVeltranoView& v, int index, CPunkt p, double by) {
    doc::CLinia& line = *v.GetDoc()->GetLine(index);
    const CPunkt s{line.x1, line.y1}, e{line.x2, line.y2};
    const double length = Dist(s, e);
    // A line without length has no direction to grow in: it is left as it is, unrecorded.
    if (length == 0) return;
    doc::CLinia after = line;
    if (Dist(p, s) < Dist(p, e)) {
        after.x1 = s.x + (s.x - e.x) * by / length;
        after.y1 = s.y + (s.y - e.y) * by / length;
    } else {
        after.x2 = e.x + (e.x - s.x) * by / length;
        after.y2 = e.y + (e.y - s.y) * by / length;
    }
    if (!IsFinite(after)) return;
    auto step = std::make_unique<doc::CUndoStep>();
    AddChange(*step, doc::kUndoLineModified, index, line, after);
    line = after;
    Record(v, std::move(step));
}

void ExtendArc(view::CVeltranoView& v, int index, CPunkt p, double by) {
    doc::CVeltranoDoc* d = v.GetDoc();
    doc::CLuk& arc = *d->GetArc(index);
    const double r = arc.radius, a = arc.startAngle, b = arc.endAngle;
    const double delta = by * 180 / (kPi * r);
    if (!(r > 0) || !std::isfinite(delta)) return;
    const CPunkt centre{arc.cx, arc.cy};
    const CPunkt ps = ArcPoint(arc, a), pe = ArcPoint(arc, b);
    // The start moves only when the click is nearer to it; a full circle grows at its end.
    const bool moveStart = Dist(p, ps) < Dist(p, pe);
    double sweep = b - a;
    if (sweep < 0) sweep += 360;
    const double newLength = sweep * r * kPi / 180 + by;
    auto step = std::make_unique<doc::CUndoStep>();
    doc::CLuk after = arc;
    if (newLength > 2 * kPi * r) {
        after.startAngle = 0;
        after.endAngle = 360;
    } else {
        const double moved = moveStart ? a - delta : b + delta;
        if (newLength < 0 || moved == (moveStart ? b : a)) {
            // Shortened to nothing: the arc goes, and its entry brings it back at its index.
            AddRecordEntry(*step, doc::kUndoArcDeleted, index, arc);
            d->GetArcArray()->RemoveAt(index);
            Record(v, std::move(step));
            return;
        }
        (moveStart ? after.startAngle : after.endAngle) = moved;
    }
    doc::UpdateArcBounds(after);
    if (!IsFinite(after)) return;
    AddChange(*step, doc::kUndoArcModified, index, arc, after);
    arc = after;
    Record(v, std::move(step));
}

void ExtendClick(CDrawingTools& t, CPunkt p) {
    view::CVeltranoView& v = t.View();
    if (!v.GetDoc()) return;
    const double by = v.ExtendLength();
    if (const int line = PickPlainLine(v, p); line >= 0) {
        ExtendLine(v, line, p, by);
    } else if (const int arc = PickPlainArc(v, p); arc >= 0) {
        ExtendArc(v, arc, p, by);
    }
    RecalcExtents(v);
}

// ---------------------------------------------------------------- chamfer

// What a join adds to the layer between its two lines, recorded in the step.
using AddPiece = std::function<void(doc::CVeltranoDoc&, doc::CUndoStep&)>;

// Chamfer and radius: the first click picks a line, the second another. The two are taken to
// their crossing (the picked ends move), then `join` reshapes them and gives the piece to add
// between them, or none when the lines must stay as they are. The step holds both lines'
// changes, then the piece.
template <class Join>
void JoinLinesClick(CDrawingTools& t, CPunkt p, Join join) {
    view::CVeltranoView& v = t.View();
    const int picked = SecondLinePick(t, p);
    if (picked < 0) return;
    doc::CVeltranoDoc* d = v.GetDoc();
    const int first = t.m_firstPickIndex;
    doc::CLinia* l1 = LayerLine(v, first);
    doc::CLinia& l2 = *d->GetLine(picked);
    doc::Flag ok = 0;
    const CPunkt x = l1 ? doc::IntersectLines(*l1, l2, &ok) : CPunkt{};
    if (l1 && !ok) WarnIncorrectAction(v, modifytext::LinesParallel);
    if (l1 && ok) {
        doc::CLinia a = *l1, b = l2;
        const LineEnd ea = MoveLineEndTo(a, t.Last(), x);
        const LineEnd eb = MoveLineEndTo(b, p, x);
        if (const AddPiece addPiece = join(a, ea, b, eb)) {
            auto step = std::make_unique<doc::CUndoStep>();
            AddChange(*step, doc::kUndoLineModified, first, *l1, a);
            AddChange(*step, doc::kUndoLineModified, picked, l2, b);
            *l1 = a;
            l2 = b;
            addPiece(*d, *step);
            Record(v, std::move(step));
        }
    }
    RecalcExtents(v);
}

// Takes the moved end of a line back towards its other end by the length (past it for a length
// above the line's, beyond the corner for a negative one).
void ShortenFrom(doc::CLinia& line, LineEnd end, double by) {
    if (by == 0) return;
    const CPunkt m = LineEndPoint(line, end), f = LineEndPoint(line, Other(end));
    const double length = Dist(f, m);
    SetLineEnd(line, end, {m.x + (f.x - m.x) * by / length, m.y + (f.y - m.y) * by / length});
}

void ChamferClick(CDrawingTools& t, CPunkt p) {
    view::CVeltranoView& v = t.View();
    JoinLinesClick(t, p, [&v](doc::CLinia& a, LineEnd ea, doc::CLinia& b, LineEnd eb) -> AddPiece {
        ShortenFrom(a, ea, v.ChamferLength1());
        ShortenFrom(b, eb, v.ChamferLength2());
        // A line without length cannot be shortened along itself: nothing is changed then.
        if (!IsFinite(a) || !IsFinite(b)) return {};
        const CPunkt ma = LineEndPoint(a, ea), mb = LineEndPoint(b, eb);
        return [&v, ma, mb](doc::CVeltranoDoc& d, doc::CUndoStep& step) {
            if (d.AddLine(v.LineKind(), ma.x, ma.y, mb.x, mb.y)) AddLastLineAdded(step, d);
        };
    });
}

// ---------------------------------------------------------------- corner

// Trims or extends two lines to their crossing.
void CornerLines(CDrawingTools& t, int first, int second, CPunkt p) {
    view::CVeltranoView& v = t.View();
    doc::CLinia& l1 = *v.GetDoc()->GetLine(first);
    doc::CLinia& l2 = *v.GetDoc()->GetLine(second);
    doc::Flag ok = 0;
    const CPunkt x = doc::IntersectLines(l1, l2, &ok);
    if (!ok) {
        WarnIncorrectAction(v, modifytext::LinesParallel);
        return;
    }
    doc::CLinia a = l1, b = l2;
    MoveLineEndTo(a, t.Last(), x);
    MoveLineEndTo(b, p, x);
    if (!IsFinite(a) || !IsFinite(b)) return;
    auto step = std::make_unique<doc::CUndoStep>();
    AddChange(*step, doc::kUndoLineModified, first, l1, a);
    AddChange(*step, doc::kUndoLineModified, second, l2, b);
    l1 = a;
    l2 = b;
    Record(v, std::move(step));
}

// Trims or extends a line and an arc to the crossing nearer to the second click p; cLine and
// cArc are the clicks that picked them. The entries follow the order of the picks.
void CornerLineArc(view::CVeltranoView& v, int lineIndex, CPunkt cLine, int arcIndex, CPunkt cArc,
                   CPunkt p, bool lineFirst) {
    doc::CVeltranoDoc* d = v.GetDoc();
    doc::CLinia& line = *d->GetLine(lineIndex);
    doc::CLuk& arc = *d->GetArc(arcIndex);
    const CPunkt centre{arc.cx, arc.cy};
    const double clickAngle = doc::VectorAngle(cArc.x - centre.x, cArc.y - centre.y);
    CPunkt i1, i2;
    doc::Flag ok = 0;
    doc::IntersectLineCircle(i1, i2, line, arc, &ok);
    if (!ok) {
        WarnIncorrectAction(v, modifytext::LineMissesArc);
        return;
    }
    const CPunkt x = Dist(i1, p) < Dist(i2, p) ? i1 : i2;
    const double crossAngle = doc::VectorAngle(x.x - centre.x, x.y - centre.y);
    const double a = arc.startAngle, b = arc.endAngle;
    const CPunkt ps = ArcPoint(arc, a), pe = ArcPoint(arc, b);
    double rhoX = crossAngle - a, rhoC = clickAngle - a, sweep = b - a;
    if (rhoX < 0) rhoX += 360;
    if (rhoC < 0) rhoC += 360;
    if (sweep < 0) sweep += 360;
    doc::CLinia newLine = line;
    MoveLineEndTo(newLine, cLine, x);
    doc::CLuk newArc = arc;
    if (rhoX >= sweep) {
        // The crossing lies outside the arc: the end nearer to the arc's click grows to it.
        (Dist(ps, cArc) < Dist(pe, cArc) ? newArc.startAngle : newArc.endAngle) = crossAngle;
    } else {
        // On the arc: the part on the click's side of the crossing is kept.
        (rhoX >= rhoC ? newArc.endAngle : newArc.startAngle) = crossAngle;
    }
    // Stored folded, as the extents pass would leave it, so the entry holds the record itself.
    doc::UpdateArcBounds(newArc);
    if (!IsFinite(newLine) || !IsFinite(newArc)) return;
    auto step = std::make_unique<doc::CUndoStep>();
    if (lineFirst) AddChange(*step, doc::kUndoLineModified, lineIndex, line, newLine);
    AddChange(*step, doc::kUndoArcModified, arcIndex, arc, newArc);
    if (!lineFirst) AddChange(*step, doc::kUndoLineModified, lineIndex, line, newLine);
    line = newLine;
    arc = newArc;
    Record(v, std::move(step));
}

void CornerClick(CDrawingTools& t, CPunkt p) {
    view::CVeltranoView& v = t.View();
    if (!v.GetDoc()) return;
    if (v.ToolStep() == 0) {
        // A line is preferred to an arc within the same reach.
        const int line = PickPlainLine(v, p);
        const int arc = line < 0 ? PickPlainArc(v, p) : -1;
        t.m_firstPickKind = line >= 0 ? 1 : arc >= 0 ? 2 : 0;
        if (line >= 0) FirstPick(t, line, p);
        if (arc >= 0) FirstPick(t, arc, p);
        return;
    }
    const int first = t.m_firstPickIndex;
    if (t.m_firstPickKind == 1) {
        const int line = PickPlainLine(v, p);
        const int arc = line < 0 ? PickPlainArc(v, p) : -1;
        if (line < 0 && arc < 0) return;
        v.SetToolStep(0);
        if (LayerLine(v, first)) {
            if (line >= 0) CornerLines(t, first, line, p);
            if (arc >= 0) CornerLineArc(v, first, t.Last(), arc, p, p, true);
        }
    } else {
        // After an arc only a line can follow.
        const int line = PickPlainLine(v, p);
        if (line < 0) return;
        v.SetToolStep(0);
        if (LayerArc(v, first)) CornerLineArc(v, line, p, first, t.Last(), p, false);
    }
    RecalcExtents(v);
}

// ---------------------------------------------------------------- radius

// The line moved by the radius to the side of it where the point lies.
doc::CLinia Offset(const doc::CLinia& line, double radius, CPunkt towards) {
    const double dx = line.x2 - line.x1, dy = line.y2 - line.y1;
    const double k = radius / std::sqrt(dx * dx + dy * dy);
    const CPunkt mid{(line.x1 + line.x2) / 2, (line.y1 + line.y2) / 2};
    const CPunkt right{k * dy, -k * dx}, left{-k * dy, k * dx};
    const CPunkt shift =
        Dist(towards, Plus(mid, right)) < Dist(towards, Plus(mid, left)) ? right : left;
    return {1, line.x1 + shift.x, line.y1 + shift.y, line.x2 + shift.x, line.y2 + shift.y};
}

// The foot of the perpendicular from z on the line.
CPunkt Foot(const doc::CLinia& line, CPunkt z) {
    const double dx = line.x2 - line.x1, dy = line.y2 - line.y1;
    doc::Flag ok = 0;
    return doc::IntersectLines(line, doc::CLinia(doc::kind::Knife, z.x, z.y, z.x - dy, z.y + dx),
                               &ok);
}

void RadiusClick(CDrawingTools& t, CPunkt p) {
    view::CVeltranoView& v = t.View();
    JoinLinesClick(t, p, [&v](doc::CLinia& a, LineEnd ea, doc::CLinia& b, LineEnd eb) -> AddPiece {
        const double radius = v.CircleRadius();
        const CPunkt m1{(a.x1 + a.x2) / 2, (a.y1 + a.y2) / 2};
        const CPunkt m2{(b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2};
        doc::Flag centreOk = 0;
        const CPunkt z =
            doc::IntersectLines(Offset(a, radius, m2), Offset(b, radius, m1), &centreOk);
        const CPunkt t1 = Foot(a, z), t2 = Foot(b, z);
        double angle1 = doc::VectorAngle(t1.x - z.x, t1.y - z.y);
        double angle2 = doc::VectorAngle(t2.x - z.x, t2.y - z.y);
        double sweep = angle2 - angle1;
        if (sweep < 0) sweep += 360;
        if (sweep > 180) std::swap(angle1, angle2);
        SetLineEnd(a, ea, t1);
        SetLineEnd(b, eb, t2);
        // A line without length gives no side to offset it to: nothing is changed then.
        if (!IsFinite(a) || !IsFinite(b) || !IsFinitePoint(z)) return {};
        // A radius of 0 (or equal tangent angles) gives no arc: the lines meet at the corner.
        return [&v, z, radius, angle1, angle2](doc::CVeltranoDoc& d, doc::CUndoStep& step) {
            if (d.AddArc(v.LineKind(), z.x, z.y, radius, angle1, angle2)) AddLastArcAdded(step, d);
        };
    });
}

// ---------------------------------------------------------------- commands

void SelectModifyTool(CDrawingTools& t, int tool) {
    // The axis locks stay as they are: these tools never use them.
    view::CVeltranoView& v = t.View();
    v.SetSnapPickCount(0);
    v.SetTool(tool);
    v.SetToolStep(0);
    t.UpdateCursor();
}

void OnToolExtend(CDrawingTools& t) {
    view::CVeltranoView& v = t.View();
    if (auto n = AskNumber(t.m_extendDlg, &CExtendDlg::m_length, &CExtendDlg::m_lengthText,
                           v.ExtendLength()))
        v.SetExtendLength(*n);
    SelectModifyTool(t, ToolExtend);
}

void OnToolChamfer(CDrawingTools& t) {
    view::CVeltranoView& v = t.View();
    CChamferDlg& dlg = t.m_chamferDlg;
    dlg.m_length1 = v.ChamferLength1();
    dlg.m_length1Text = DecimalCommaText(v.ChamferLength1());
    dlg.m_length2 = v.ChamferLength2();
    dlg.m_length2Text = DecimalCommaText(v.ChamferLength2());
    if (dlg.DoModal() == ui::kOk) {
        v.SetChamferLength1(dlg.m_length1);
        v.SetChamferLength2(dlg.m_length2);
    }
    SelectModifyTool(t, ToolChamfer);
}

void OnToolRadius(CDrawingTools& t) {
    view::CVeltranoView& v = t.View();
    // The radius is the one the circle-by-radius tool uses; the diameter field keeps its text.
    if (auto n = AskNumber(t.m_radiusDlg, &CRadiusDlg::m_radius, &CRadiusDlg::m_radiusText,
                           v.CircleRadius()))
        v.SetCircleRadius(*n);
    SelectModifyTool(t, ToolFillet);
}

struct ModifyCommand {
    ui::CommandIds ids;
    int tool;
    void (*handler)(CDrawingTools&);
};

const ModifyCommand kModifyCommands[] = {
    {toolcmd::Break, ToolBreak, nullptr},
    {toolcmd::Extend, ToolExtend, &OnToolExtend},
    {toolcmd::Chamfer, ToolChamfer, &OnToolChamfer},
    {toolcmd::Corner, ToolCorner, nullptr},
    {toolcmd::Fillet, ToolFillet, &OnToolRadius},
};

}  // namespace

void BindModifyCommands(CDrawingTools& t) {
    for (const ModifyCommand& c : kModifyCommands) {
        const int tool = c.tool;
        auto handler = c.handler;
        t.View().On(
            c.ids,
            [&t, tool, handler] {
                if (handler)
                    handler(t);
                else
                    SelectModifyTool(t, tool);
            },
            [&t, tool](ui::CmdUI& cmd) {
                cmd.Enable();
                cmd.SetCheck(t.View().Tool() == tool);
            });
    }
}

void ModifyToolClick(CDrawingTools& t, CPunkt p) {
    switch (t.View().Tool()) {
        case ToolBreak:
            BreakClick(t, p);
            break;
        case ToolExtend:
            ExtendClick(t, p);
            break;
        case ToolChamfer:
            ChamferClick(t, p);
            break;
        case ToolCorner:
            CornerClick(t, p);
            break;
        case ToolFillet:
            RadiusClick(t, p);
            break;
        default:
            break;
    }
}

}  // namespace tools
