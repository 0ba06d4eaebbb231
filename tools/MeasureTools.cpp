// The measuring tools with their result texts, and the dimension-line tools.
#include <algorithm>
#include <cmath>

#include "doc/Intersect.h"
#include "doc/Points.h"
#include "doc/Undo.h"
#include "platform/text/Format.h"
#include "platform/ui/Host.h"
#include "tools/ChangeEntries.h"
#include "tools/DrawingTools.h"
#include "tools/ToolGeometry.h"

namespace tools {

using doc::CPunkt;
using platform::IPoint;
namespace ui = platform::ui;

namespace {

// Slots of the view's text table.
namespace text {
// LinesParallel, NotParallel and NotConcentric are the messages handed to Warn, which takes Error
// as its caption. The group below holds labels that MeasureResultText puts directly before a
// number, so any separator has to be part of the label.
constexpr int LinesParallel = 1, NotParallel = 6, Error = 7, NotConcentric = 9;
constexpr int LineLength = 371, LengthX = 372, LengthY = 373, ArcLength = 374, Distance = 375,
              DistanceX = 376, DistanceY = 377, Radius = 378, LineAngle = 379, AngleBetween = 380,
              Diameter = 572;
}  // namespace text

constexpr double kPi = 3.141592653589793;
// Added to most measured values before they are printed with eight decimals. It is a fifth of the
// half step 5e-9, so 12.5 still prints as 12,50000000, while a value that floating point left just
// under a rounding tie is lifted over it.
constexpr double kTiny = 1e-9;

// Works on the finished text, so a dot inside a label turns into a comma as well.
std::string Commas(std::string s) {
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

// One element found under a point: a line or arc of the layer itself (index) or a copy of a
// placed sample's one in drawing coordinates (placed).
struct Found {
    // Stays false until the geometry has been copied. The index and placement may already be set
    // by then, so callers test this first.
    bool ok = false;
    bool placed = false;
    // Counts in the layer's list, or in the block's list when placed is true. Only an unplaced
    // index may be kept and handed to GetLine or GetArc later.
    int index = 0;
    int placement = view::kNoPlacement;
    // A copy, like the arc below, so it stays usable when the document's record changes. FindLine
    // fills only the line and FindArc only the arc.
    doc::CLinia line;
    doc::CLuk arc;
};

// Gives null for the no-placement value and for an index outside the document's list, so the
// finders below can treat both as no hit.
const doc::CSamplePlacement* PlacementOf(const doc::CVeltranoDoc& d, int i) {
    if (i == view::kNoPlacement || i < 0 || i >= d.GetPlacementCount()) return nullptr;
    return d.GetFreeLayoutPlacement(i);
}

// Turns the view's nearest-line hit into a line in drawing coordinates. The indices are checked
// before use, and a failed check returns with ok false just as a plain miss does, leaving callers
// one failure case to handle.
Found FindLine(view::CVeltranoView& v, CPunkt p) {
    Found f;
    doc::CVeltranoDoc* d = v.GetDoc();
    int index = 0, placement = view::kNoPlacement, block = 0;
    if (!d || !v.FindNearestLine(p, index, placement, block)) return f;
    f.index = index;
    f.placement = placement;
    if (placement != view::kNoPlacement) {
        const doc::CSamplePlacement* pl = PlacementOf(*d, placement);
        // The placement refers to its block through pl->index, and the hit's line index counts
        // within that block. PlacedLine then carries the block's line over into the drawing.
        const doc::CBlock* b = pl ? d->FindBlock(pl->index) : nullptr;
        if (!b || index < 0 || index >= b->m_aLines.GetSize()) return f;
        f.line = PlacedLine(*pl, *b->m_aLines.GetAt(index));
        f.placed = true;
    } else {
        if (index < 0 || index >= d->GetLineCount()) return f;
        f.line = *d->GetLine(index);
    }
    f.ok = true;
    return f;
}

// The arc counterpart of FindLine. Tools that accept both kinds ask for a line first, so a line
// found at the click wins even where an arc lies closer.
Found FindArc(view::CVeltranoView& v, CPunkt p) {
    Found f;
    doc::CVeltranoDoc* d = v.GetDoc();
    int index = 0, placement = view::kNoPlacement, block = 0;
    if (!d || !v.FindNearestArc(p, index, placement, block)) return f;
    f.index = index;
    f.placement = placement;
    if (placement != view::kNoPlacement) {
        const doc::CSamplePlacement* pl = PlacementOf(*d, placement);
        const doc::CBlock* b = pl ? d->FindBlock(pl->index) : nullptr;
        if (!b || index < 0 || index >= b->m_aArcs.GetSize()) return f;
        f.arc = PlacedArc(*pl, *b->m_aArcs.GetAt(index));
        f.placed = true;
    } else {
        if (index < 0 || index >= d->GetArcCount()) return f;
        f.arc = *d->GetArc(index);
    }
    f.ok = true;
    return f;
}

// The parallel test of the measuring and dimension tools: both horizontal, both vertical, or
// both oblique with dx/dy agreeing to 1e-8.
bool Parallel(const doc::CLinia& a, const doc::CLinia& b) {
    // The classes rest on exact equality: 2 vertical, 1 horizontal, 0 oblique. A zero-length line
    // counts as vertical.
    auto cls = [](const doc::CLinia& l) { return l.x1 == l.x2 ? 2 : l.y1 == l.y2 ? 1 : 0; };
    const int ca = cls(a), cb = cls(b);
    // An exactly vertical line and one leaning by the smallest amount fall into different classes
    // and fail here, whatever the tolerance below.
    if (ca != cb) return false;
    if (ca != 0) return true;
    // Both dy are non-zero here, because class 0 excludes horizontal lines. The direction of
    // drawing cancels out: (0,0)-(2,1) gives 2/1 = 2 and (5,5)-(1,3) gives -4/-2 = 2.
    const double sa = (a.x2 - a.x1) / (a.y2 - a.y1), sb = (b.x2 - b.x1) / (b.y2 - b.y1);
    return std::fabs(sa - sb) < 1e-8;
}

// The direction of a ray of a line from X towards its chosen end Q, in [0, 360).
double RayAngle(const doc::CLinia& l, CPunkt q, CPunkt x) {
    // Axis-parallel lines get their exact angle without acos rounding. When Q coincides with X the
    // result is 0 here and 90 for a vertical line.
    if (l.y1 == l.y2) return q.x > x.x ? 0 : q.x < x.x ? 180 : 0;
    if (l.x1 == l.x2) return q.y > x.y ? 90 : q.y < x.y ? 270 : 90;
    const double r = std::hypot(q.x - x.x, q.y - x.y);
    if (r == 0) return 0;
    // Rounding can push the ratio just past 1, where acos has no result, hence the clamp. As acos
    // covers only 0 to 180, the sign of dy picks the lower half: Q - X = (1,-1) gives 45, then
    // -45, then 315.
    double a = std::acos(std::clamp((q.x - x.x) / r, -1.0, 1.0)) * 180 / kPi;
    if (q.y - x.y < 0) a = -a;
    if (a < 0) a += 360;
    return a;
}

// The end of a line on the side of X where the click c lies: the start when it lies on the
// click's side, compared along the line's longer axis (`SidesAlongX`).
CPunkt ChosenEnd(const doc::CLinia& l, CPunkt c, CPunkt x) {
    using view::CVeltranoView;
    const bool alongX = SidesAlongX(l);
    // Compares the side of the start with the side of the click. For (0,0)-(10,0) crossed at
    // (4,0), a click at (1,2) gives -4 and -3, so the start is chosen; a click at (7,1) gives -4
    // and 3, so the end is.
    const double s = alongX ? l.x1 - x.x : l.y1 - x.y;
    // A start on the crossing itself gives the ray no direction: the end does.
    const bool start =
        s != 0 && CVeltranoView::Sign(s) == CVeltranoView::Sign(alongX ? c.x - x.x : c.y - x.y);
    return start ? CPunkt{l.x1, l.y1} : CPunkt{l.x2, l.y2};
}

}  // namespace

// Joins label and value rows with CR LF between them and none after the last. A row {"L = ", 12.5}
// with unit set becomes "L = 12,50000000mm"; the angle tools pass false to leave out the mm.
std::string MeasureResultText(std::initializer_list<std::pair<std::string, double>> rows,
                              bool unit) {
    std::string out;
    for (const auto& [label, value] : rows) {
        if (!out.empty()) out += "\r\n";
        out += label + platform::text::Format("%.8f", value) + (unit ? "mm" : "");
    }
    return Commas(out);
}

// The multi-click measuring tools set their step back before calling this, so the tool already
// stands at its start while the modal dialog is open.
void CDrawingTools::ShowResult(const std::string& s) {
    m_textResultDlg.m_text = s;
    m_textResultDlg.DoModal();
}

// Leaves the tool step alone. A caller that returns through here keeps its first pick, and the
// next click is tried as another second pick.
void CDrawingTools::Warn(int slot) {
    ui::MessageBox(&v_, v_.Texts()[static_cast<std::size_t>(slot)],
                   ui::Caption::Of(v_.Texts()[text::Error]), ui::Buttons::Ok, ui::Icon::Warning);
}

void CDrawingTools::Beep() {
    if (ui::Host* host = ui::CurrentHostIfAny()) host->Beep();
}

void CDrawingTools::OnMeasureTool(int tool) {
    // Reset ahead of the layer test below, so the count is cleared even when the tool is refused.
    v_.SetSnapPickCount(0);
    // The angle tools measure lines of a layer's own, which the free layout's samples are not.
    if ((tool == ToolMeasureLineAngle || tool == ToolMeasureAngleBetween) && v_.Layer() == 5)
        return;
    // The second argument is clearLocks, which is true only for the point-to-point distance; the
    // tools that pick elements pass false.
    SelectTool(tool, tool == ToolMeasureDistance);
}

void CDrawingTools::OnDimensionTool(int tool) {
    v_.SetSnapPickCount(0);
    SelectTool(tool, tool == ToolDimension);
}

// ---------------------------------------------------------------- measuring

void CDrawingTools::MeasureLengthClick(CPunkt p) {
    // Complete in one click, with no step or pick stored. The arc is tried only when no line was
    // found, and a click on neither shows nothing.
    const auto& t = v_.Texts();
    const Found line = FindLine(v_, p);
    if (line.ok) {
        const doc::CLinia& l = line.line;
        // The line (0,0)-(3,4) gives 5, 3 and 4; the absolute values make the direction of drawing
        // irrelevant.
        ShowResult(MeasureResultText({{t[text::LineLength], doc::LineLength(l) + kTiny},
                                      {t[text::LengthX], std::fabs(l.x2 - l.x1) + kTiny},
                                      {t[text::LengthY], std::fabs(l.y2 - l.y1) + kTiny}},
                                     true));
        return;
    }
    const Found arc = FindArc(v_, p);
    if (arc.ok)
        ShowResult(MeasureResultText({{t[text::ArcLength], doc::ArcLength(arc.arc)}}, true));
}

void CDrawingTools::MeasureDistanceClick(CPunkt p) {
    if (TakeFirstPoint(p)) return;
    const auto& t = v_.Texts();
    const CPunkt a = Last();
    const std::string s =
        MeasureResultText({{t[text::Distance], view::CVeltranoView::Distance(p, a) + kTiny},
                           {t[text::DistanceX], std::fabs(p.x - a.x) + kTiny},
                           {t[text::DistanceY], std::fabs(p.y - a.y) + kTiny}},
                          true);
    // Going back to step 0 makes each pair of clicks a separate measurement, whereas
    // DimensionClick carries its last point on into the next one.
    v_.SetToolStep(0);
    ShowResult(s);
}

// The first click stores a line or an arc, the second must hit the same kind. A second click that
// misses, or that fails the parallel or concentric test, keeps step 1 so the user can try again.
void CDrawingTools::MeasureParallelClick(CPunkt p) {
    doc::CVeltranoDoc* d = v_.GetDoc();
    if (!d) return;
    const auto& t = v_.Texts();
    if (v_.ToolStep() == 0) {
        const Found line = FindLine(v_, p);
        if (line.ok) {
            // The line is kept as a copy and needs no lookup at the second click. An arc is kept
            // by index only, which is why its range is tested again there.
            m_firstPickLine = line.line;
            // Both picks pass through StraightenLine before Parallel, whose classes depend on
            // exactly equal coordinates.
            doc::StraightenLine(*m_firstPickLine);
            m_firstPickIndex = line.index;
            m_firstPickPlacement = line.placement;
            m_firstPickKind = 1;
            v_.SetToolStep(1);
            return;
        }
        const Found arc = FindArc(v_, p);
        // A placed arc's index counts in its block, but the second click reads the first arc with
        // the document's GetArc, so such an arc is not accepted.
        if (arc.ok && !arc.placed) {
            m_firstPickIndex = arc.index;
            m_firstPickPlacement = arc.placement;
            m_firstPickKind = 2;
            v_.SetToolStep(1);
        }
        return;
    }
    if (m_firstPickKind == 1 && m_firstPickLine) {
        const Found second = FindLine(v_, p);
        if (!second.ok) return Beep();
        doc::CLinia s = second.line;
        doc::StraightenLine(s);
        const doc::CLinia& f = *m_firstPickLine;
        if (!Parallel(f, s)) return Warn(text::NotParallel);
        // A perpendicular through the start of f: its direction (dx, dy) turned by 90 degrees is
        // (-dy, dx). For f = (0,0)-(10,0) it is (0,0)-(0,10), which meets s = (0,5)-(10,5) at
        // (0,5), giving 5. Where the second click landed on s has no influence.
        const doc::CLinia n(f.kind, f.x1, f.y1, f.x1 - (f.y2 - f.y1), f.y1 + (f.x2 - f.x1));
        doc::Flag ok = 0;
        const CPunkt a = doc::IntersectLines(f, n, &ok);
        const CPunkt b = doc::IntersectLines(s, n, &ok);
        v_.SetToolStep(0);
        m_firstPickLine.reset();
        ShowResult(MeasureResultText(
            {{t[text::Distance], view::CVeltranoView::Distance(a, b) + kTiny}}, true));
        return;
    }
    if (m_firstPickKind == 2) {
        // The first arc may have gone since the first click.
        if (m_firstPickIndex < 0 || m_firstPickIndex >= d->GetArcCount()) {
            v_.SetToolStep(0);
            return;
        }
        const Found second = FindArc(v_, p);
        if (!second.ok) return Beep();
        if (second.placed) return;
        const doc::CLuk& f = *d->GetArc(m_firstPickIndex);
        const doc::CLuk& s = second.arc;
        // The centres must be equal to the last bit; there is no tolerance.
        if (f.cx != s.cx || f.cy != s.cy) return Warn(text::NotConcentric);
        v_.SetToolStep(0);
        ShowResult(
            MeasureResultText({{t[text::Distance], std::fabs(f.radius - s.radius) + kTiny}}, true));
        return;
    }
    // Reached when the stored pick is of neither kind, or is a line pick without its line. The
    // tool then starts over.
    v_.SetToolStep(0);
}

// Accepts arcs of placed samples too, since only the copied radius is needed and no index is kept.
void CDrawingTools::MeasureRadiusClick(CPunkt p) {
    const Found arc = FindArc(v_, p);
    if (!arc.ok) return;
    const auto& t = v_.Texts();
    const double r = arc.arc.radius;
    ShowResult(MeasureResultText({{t[text::Radius], r + kTiny}, {t[text::Diameter], 2 * r + kTiny}},
                                 true));
}

void CDrawingTools::MeasureLineAngleClick(CPunkt p) {
    const Found line = FindLine(v_, p);
    if (!line.ok || line.placed) return;
    const doc::CLinia& l = line.line;
    // Keeps its 0 for a horizontal line. The vertical case is taken out first because dx would be
    // the divisor.
    double a = 0;
    if (l.x1 == l.x2) {
        a = 90;
    } else if (l.y1 != l.y2) {
        // Adding 180 to negative results maps the angle into [0, 180), so both drawing directions
        // agree: (0,0)-(-1,1) and its reverse each give atan(-1) = -45, then 135.
        a = std::atan((l.y2 - l.y1) / (l.x2 - l.x1)) * 180 / kPi;
        if (a < 0) a += 180;
    }
    ShowResult(MeasureResultText({{v_.Texts()[text::LineAngle], a + kTiny}}, false));
}

void CDrawingTools::MeasureAngleBetweenClick(CPunkt p) {
    doc::CVeltranoDoc* d = v_.GetDoc();
    if (!d) return;
    if (v_.ToolStep() == 0) {
        const Found line = FindLine(v_, p);
        if (!line.ok) return;
        m_firstPickIndex = line.index;
        m_firstPickKind = 1;
        // The click itself is kept besides the index, because it decides later which side of the
        // crossing the angle is measured on. AnnotationPreview reads it for the same purpose.
        Last() = p;
        v_.SetToolStep(1);
        return;
    }
    if (v_.Layer() == 5 || v_.Layer() == doc::layer::Work) return;
    if (m_firstPickIndex < 0 || m_firstPickIndex >= d->GetLineCount()) {
        v_.SetToolStep(0);
        return;
    }
    const doc::CLinia f = *d->GetLine(m_firstPickIndex);
    const Found second = FindLine(v_, p);
    if (!second.ok) return Beep();
    const doc::CLinia& s = second.line;
    doc::Flag ok = 0;
    const CPunkt x = doc::IntersectLines(f, s, &ok);
    // Parallel lines have no crossing to measure an angle at.
    if (!ok) return Warn(text::LinesParallel);
    // Each click selects one of the two rays its line forms at the crossing, so the same pair of
    // lines can give an angle or its supplement.
    const double a1 = RayAngle(f, ChosenEnd(f, Last(), x), x);
    const double a2 = RayAngle(s, ChosenEnd(s, p, x), x);
    // The difference of two directions can exceed a half turn: 0 and 315 differ by 315, which
    // becomes 45. The result lies between 0 and 180.
    double delta = std::fabs(a2 - a1);
    if (delta > 180) delta = 360 - delta;
    v_.SetToolStep(0);
    ShowResult(MeasureResultText({{v_.Texts()[text::AngleBetween], delta + kTiny}}, false));
}

// ---------------------------------------------------------------- dimension lines

void CDrawingTools::AddRecordedDimension(CPunkt a, CPunkt b) {
    doc::CVeltranoDoc* d = v_.GetDoc();
    if (!d) return;
    constexpr int kind = doc::kind::Description;
    if (d->AddDimension(kind, a.x, a.y, b.x, b.y)) {
        // Built only after AddDimension reports success, so a refused dimension leaves no empty
        // undo step.
        auto step = std::make_unique<doc::CUndoStep>();
        // Relies on AddDimension appending at the end of the list. The entry is then filled from
        // the stored record, so undo holds what the document holds.
        const int index = d->GetDimensionCount() - 1;
        AddRecordEntry(*step, doc::kUndoDimensionAdded, index, *d->GetDimension(index));
        v_.PushUndo(std::move(step));
    }
    d->SetModifiedFlag(true);
}

void CDrawingTools::DimensionClick(CPunkt p) {
    if (TakeFirstPoint(p)) return;
    AddRecordedDimension(Last(), p);
    // The end becomes the next start and the step is left alone, so clicks A, B, C add A-B and
    // then B-C.
    Last() = p;
}

// Two clicks pick the points, the third sets the level, and further clicks continue the chain on
// that level. Horizontal clicks (0,0), (10,3), (4,20) add (0,20)-(10,20); a following (15,7) adds
// (10,20)-(15,20).
void CDrawingTools::DimensionLevelClick(CPunkt p, bool horizontal) {
    // References into the view's tool points, so what is assigned here is still there at the next
    // click.
    CPunkt& a = Last();
    CPunkt& b = Second();
    switch (v_.ToolStep()) {
        case 0:
            a = p;
            v_.SetToolStep(1);
            return;
        case 1:
            b = p;
            v_.SetToolStep(2);
            return;
        case 2:
            if (horizontal) {
                // The level is written into b as well, because b becomes the next start and the
                // default branch takes the level from it.
                b.y = p.y;
                AddRecordedDimension({a.x, p.y}, {b.x, p.y});
            } else {
                b.x = p.x;
                AddRecordedDimension({p.x, a.y}, {p.x, b.y});
            }
            a = b;
            v_.SetToolStep(3);
            return;
        // Step 3 remains set, so this branch serves further clicks. Only the coordinate along the
        // chain is taken from the click.
        default:
            if (horizontal)
                b.x = p.x;
            else
                b.y = p.y;
            AddRecordedDimension(a, b);
            a = b;
            return;
    }
}

// Picks in the same order as MeasureParallelClick, but the second click also decides where the
// dimension line runs. The lines are compared as stored, without straightening.
void CDrawingTools::DimensionParallelClick(CPunkt p) {
    doc::CVeltranoDoc* d = v_.GetDoc();
    if (!d) return;
    if (v_.ToolStep() == 0) {
        const Found line = FindLine(v_, p);
        if (line.ok) {
            m_firstPickLine = line.line;
            m_firstPickPlacement = line.placement;
            m_firstPickKind = 1;
            v_.SetToolStep(1);
            return;
        }
        // On layer 5 only a line can be the first pick.
        if (v_.Layer() == 5) return;
        const Found arc = FindArc(v_, p);
        if (!arc.ok) return;
        m_firstPickIndex = arc.index;
        m_firstPickKind = 2;
        v_.SetToolStep(1);
        return;
    }
    if (m_firstPickKind == 1 && m_firstPickLine) {
        const Found second = FindLine(v_, p);
        if (!second.ok) return Beep();
        const doc::CLinia& l1 = *m_firstPickLine;
        const doc::CLinia& l2 = second.line;
        if (!Parallel(l1, l2)) return Warn(text::NotParallel);
        // A perpendicular to the first line through the click. With lines (0,0)-(10,0) and
        // (0,5)-(10,5) and a click at (4,5) it is (4,5)-(4,15), so the dimension goes from (4,0)
        // to (4,5).
        const doc::CLinia l3(l1.kind, p.x, p.y, p.x - (l1.y2 - l1.y1), p.y + (l1.x2 - l1.x1));
        doc::Flag ok = 0;
        const CPunkt a = doc::IntersectLines(l1, l3, &ok);
        const CPunkt b = doc::IntersectLines(l2, l3, &ok);
        AddRecordedDimension(a, b);
        v_.SetToolStep(0);
        m_firstPickLine.reset();
        return;
    }
    if (m_firstPickKind == 2) {
        if (m_firstPickIndex < 0 || m_firstPickIndex >= d->GetArcCount()) {
            v_.SetToolStep(0);
            return;
        }
        const Found second = FindArc(v_, p);
        if (!second.ok || second.placed) return Beep();
        const doc::CLuk a1 = *d->GetArc(m_firstPickIndex);
        const doc::CLuk& a2 = second.arc;
        if (a1.cx != a2.cx || a1.cy != a2.cy) return Warn(text::NotConcentric);
        // Both intersections below use this one line from the common centre through the click, so
        // the dimension runs radially at the place clicked.
        const doc::CLinia l3(doc::kind::Description, a1.cx, a1.cy, p.x, p.y);
        CPunkt q1, q2, r1, r2;
        doc::Flag ok1 = 0, ok2 = 0;
        doc::IntersectLineCircle(q1, q2, l3, a1, &ok1);
        doc::IntersectLineCircle(r1, r2, l3, a2, &ok2);
        // A click on the centre itself gives no ray.
        if (ok1 && ok2) AddRecordedDimension(q1, r1);
        v_.SetToolStep(0);
        return;
    }
    v_.SetToolStep(0);
}

// The dimension runs from the centre to the circle in the direction of the click, not to the
// clicked point itself. A click on the centre gives no direction and adds nothing.
void CDrawingTools::DimensionRadiusClick(CPunkt p) {
    const Found arc = FindArc(v_, p);
    if (!arc.ok) return Beep();
    const doc::CLuk& a = arc.arc;
    const doc::CLinia ray(doc::kind::Description, a.cx, a.cy, p.x, p.y);
    CPunkt q1, q2;
    doc::Flag ok = 0;
    doc::IntersectLineCircle(q1, q2, ray, a, &ok);
    if (ok) AddRecordedDimension({a.cx, a.cy}, q1);
    v_.SetToolStep(0);
}

// ---------------------------------------------------------------- rubber bands

void CDrawingTools::AnnotationPreview(platform::gfx::Canvas& dc, CPunkt p, IPoint& pixel) {
    view::CVeltranoView& v = v_;
    const int t = v.Tool(), step = v.ToolStep();
    doc::CVeltranoDoc* d = v.GetDoc();
    if (t == ToolText && !m_textDlg.m_text.empty())
        PreviewText(dc, p.x, p.y, 0, m_textDlg.m_height, m_textDlg.m_fontType,
                    m_textDlg.m_alignment, m_textDlg.m_text);
    if (t == ToolSymbol) {
        // The symbol's coordinates are relative to its insertion point, so adding p to each part
        // makes the whole drawing follow the cursor.
        const SymbolDrawing& s = m_symbolListDlg.m_symbol;
        for (const doc::CLinia& l : s.lines)
            PreviewLine(dc, p.x + l.x1, p.y + l.y1, p.x + l.x2, p.y + l.y2);
        for (const doc::CLuk& a : s.arcs)
            PreviewArc(dc, p.x + a.cx, p.y + a.cy, a.radius, a.startAngle, a.endAngle);
        for (const doc::CNapis& x : s.texts)
            PreviewText(dc, p.x + x.x, p.y + x.y, x.angle, x.height, x.fontType, x.alignment,
                        x.text);
    }
    if ((t == ToolMeasureParallelDistance || t == ToolDimensionParallel) && step == 1 && d) {
        // The band starts at the pixel converted back to drawing coordinates rather than at p.
        const CPunkt q = v.ScreenToWorld(pixel.x, pixel.y);
        if (m_firstPickKind == 1 && m_firstPickLine) {
            const doc::CLinia& l = *m_firstPickLine;
            // The perpendicular to the picked line through the cursor; its crossing with that line
            // is the foot the band is drawn to.
            const doc::CLinia h(l.kind, q.x, q.y, q.x - (l.y2 - l.y1), q.y + (l.x2 - l.x1));
            doc::Flag ok = 0;
            const CPunkt f = doc::IntersectLines(l, h, &ok);
            if (ok) PreviewLine(dc, q.x, q.y, f.x, f.y);
        } else if (m_firstPickKind == 2 && m_firstPickIndex >= 0 &&
                   m_firstPickIndex < d->GetArcCount()) {
            const doc::CLuk& a = *d->GetArc(m_firstPickIndex);
            // Runs from the cursor to the centre, the reverse of the line in
            // DimensionParallelClick, and accordingly the second intersection is used here, not
            // the first.
            const doc::CLinia h(a.kind, q.x, q.y, a.cx, a.cy);
            CPunkt f1, f2;
            doc::Flag ok = 0;
            doc::IntersectLineCircle(f1, f2, h, a, &ok);
            if (ok) PreviewLine(dc, q.x, q.y, f2.x, f2.y);
        }
    }
    if (t == ToolMeasureAngleBetween && step == 1 && v.Layer() != 5 && d && m_firstPickIndex >= 0 &&
        m_firstPickIndex < d->GetLineCount()) {
        const doc::CLinia l1 = *d->GetLine(m_firstPickIndex);
        // Looked up anew for the current point, so the angle arc shows only while the cursor is on
        // a line that crosses the first one.
        const Found second = FindLine(v, p);
        if (second.ok) {
            doc::Flag ok = 0;
            const CPunkt x = doc::IntersectLines(l1, second.line, &ok);
            if (ok) {
                const double r = view::CVeltranoView::Distance(p, x);
                const double a1 = RayAngle(l1, ChosenEnd(l1, Last(), x), x);
                const double a2 = RayAngle(second.line, ChosenEnd(second.line, p, x), x);
                // Brought into [0, 360) and, beyond 180, drawn with the ends swapped so the band
                // shows the smaller angle, as the result does. From 350 to 20 the span is -330,
                // then 30, drawn 350 to 20; from 20 to 350 it is 330, also drawn 350 to 20.
                double span = a2 - a1;
                if (span < 0) span += 360;
                if (span > 360) span -= 360;
                // With the cursor on the crossing itself the radius is zero and there is no arc to
                // draw.
                if (r > 0) {
                    if (span > 180)
                        PreviewArc(dc, x.x, x.y, r, a2, a1);
                    else
                        PreviewArc(dc, x.x, x.y, r, a1, a2);
                }
            }
        }
    }
}

}  // namespace tools
