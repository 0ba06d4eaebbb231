/*
 * Runs the checks of a whole document's dies and gives the plain geometry they rest on: arc
 * sweeps, bounding boxes and tests for finite numbers. A layer's records are first copied into a
 * DieShape, and the fault passes then read that copy, not the document. CheckDie goes through the
 * bottom, lid and liner layers and ends with the generator's results; CheckLayoutDies goes through
 * the layout layers. Both stop at the first faulty layer and write its code into the fault.
 * CheckDie overwrites the document's work layer when it measures areas, and when judging it
 * remembers, per thread, which layer refused the last die.
 */
#include "doc/DieCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "doc/BlankRim.h"
#include "doc/DiePieces.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Records.h"

namespace doc {

using namespace diecheck;

namespace {

// True when no value is NaN or infinite; an empty list passes.
bool Finite(std::initializer_list<double> v) {
    for (double x : v)
        if (!std::isfinite(x)) return false;
    return true;
}

}  // namespace

double ArcSweep(double start, double end) {
    double s = Mod360(end - start);
    // Equal angles, or angles whole turns apart such as 0 and 360, leave a remainder of 0 and mean
    // a full circle. The comparison is exact, so a tiny difference stays a tiny sweep. From 350 to
    // 10 the sweep is 20.
    if (s == 0.0) s = 360.0;
    return s;
}

// The initial bounds are inverted (min 1e300, max -1e300), so the first point sets all four sides.
// The argument order matters: with the kept bound first, a NaN coordinate compares false and
// leaves the bound as it was. A box therefore can't reveal NaN input; AllFinite has to.
void DieBounds::Add(double x, double y) {
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
}

// A circle reaches its extremes in x and y only at multiples of 90 degrees, so the box needs just
// the two end points and those quarter points that lie within the sweep.
DieBounds ArcBounds(double cx, double cy, double r, double start, double end) {
    DieBounds b;
    DieArc a{0, cx, cy, r, start, end};
    const double sw = Sweep(start, end);
    Pt p0 = ArcPoint(a, start), p1 = ArcPoint(a, start + sw);
    b.Add(p0.x, p0.y);
    b.Add(p1.x, p1.y);
    for (int q = 0; q < 8; ++q) {
        const double ang = q * 90.0;
        // Measured from the start, so sweeps across 0 degrees work too. With radius 10 about the
        // origin, from 45 to 135, the sweep is 90: the quarter at 90 lies 45 on and is added, the
        // one at 0 lies 315 on and is not. The box runs from 7.07 to 10 in y.
        if (Mod360(ang - start) <= sw) {
            Pt p = ArcPoint(a, ang);
            b.Add(p.x, p.y);
        }
    }
    return b;
}

// An empty die box gives the inverted initial bounds, for which Empty() is true, not a box at the
// origin.
DieBounds KeptDieBox(const DieShape& shape) {
    DieBounds b;
    if (shape.die.IsEmpty()) return b;
    b.Add(shape.die.minX, shape.die.minY);
    b.Add(shape.die.maxX, shape.die.maxY);
    return b;
}

DieBounds DieElementBox(const DieShape& shape) {
    DieBounds b;
    for (const DieLine& s : shape.lines)
        if (IsDieKind(s.kind)) {
            b.Add(s.x1, s.y1);
            b.Add(s.x2, s.y2);
        }
    for (const DieArc& a : shape.arcs)
        if (IsDieKind(a.kind)) {
            // The arc's own box is merged by two opposite corners. ArcBounds adds at least the
            // arc's two ends, so for finite input those corners are real ones.
            const DieBounds ab = ArcBounds(a.cx, a.cy, a.r, a.start, a.end);
            b.Add(ab.minX, ab.minY);
            b.Add(ab.maxX, ab.maxY);
        }
    return b;
}

bool AllFinite(const DieShape& shape) {
    for (const DieLine& s : shape.lines)
        if (!Finite({s.x1, s.y1, s.x2, s.y2})) return false;
    for (const DieLine& s : shape.dimensions)
        if (!Finite({s.x1, s.y1, s.x2, s.y2})) return false;
    for (const DieArc& a : shape.arcs)
        if (!Finite({a.cx, a.cy, a.r, a.start, a.end})) return false;
    const LayerExtents& d = shape.die;
    return Finite({d.minX, d.minY, d.maxX, d.maxY});
}

DieShape ReadDieShape(const CVeltranoDoc& d, int layerCode) {
    DieShape shape;
    // The die box is read before the layer is looked up: a code without a layer still returns its
    // box, with no records.
    if (const LayerExtents* box = d.DieBox(layerCode)) shape.die = *box;
    const LayerGroup* g = d.Layer(layerCode);
    if (!g) return shape;
    for (const auto& l : g->m_aLines) shape.lines.push_back({l->kind, l->x1, l->y1, l->x2, l->y2});
    for (const auto& l : g->m_aDimensions)
        shape.dimensions.push_back({l->kind, l->x1, l->y1, l->x2, l->y2});
    for (const auto& a : g->m_aArcs)
        shape.arcs.push_back({a->kind, a->cx, a->cy, a->radius, a->startAngle, a->endAngle});
    return shape;
}

DieFault CheckLayoutDies(const CVeltranoDoc& d) {
    for (int code :
         {layer::LayoutBottom, layer::LayoutLid, layer::LayoutBottomLid, layer::FreeLayout,
          layer::LayoutBottomLiner, layer::LayoutLidLiner, layer::LayoutBottomLidLiner}) {
        const DieShape shape = ReadDieShape(d, code);
        // A fault converts to true only when its kind is not None. The shape carries no layer
        // code, so the code is filled in here.
        if (DieFault fault = LayoutDieFault(shape)) {
            fault.layer = code;
            return fault;
        }
    }
    return {};
}

// The list is written out by hand: a result added to ModelParams or NestingData goes unchecked
// until it is named here too.
bool GeneratorResultsFinite(CVeltranoDoc& d) {
    ModelParams p(d);
    NestingData n(d);
    return Finite({p.FoldedLength,
                   p.FoldedWidth,
                   p.FoldedThickness,
                   p.LidFoldedLength,
                   p.LidFoldedWidth,
                   p.LidFoldedThickness,
                   p.PieceCount1,
                   p.PieceCount2,
                   p.PieceCount3,
                   p.PieceCount4,
                   n.PitchX,
                   n.PitchY,
                   n.AltV1OffsetX,
                   n.AltV1StepX,
                   n.AltV1OffsetY,
                   n.AltV1StepY,
                   n.LidAltV1OffsetX,
                   n.LidAltV1StepX,
                   n.LidAltV1OffsetY,
                   n.LidAltV1StepY,
                   n.AltV2OffsetX,
                   n.AltV2StepX,
                   n.AltV2OffsetY,
                   n.AltV2StepY,
                   n.LidAltV2OffsetX,
                   n.LidAltV2StepX,
                   n.LidAltV2OffsetY,
                   n.LidAltV2StepY,
                   n.AltV3OffsetX,
                   n.AltV3StepX,
                   n.AltV3OffsetY,
                   n.AltV3StepY,
                   n.BottomLinerPitchX,
                   n.BottomLinerPitchY,
                   n.BottomLinerAltV1OffsetX,
                   n.BottomLinerAltV1StepX,
                   n.BottomLinerAltV1OffsetY,
                   n.BottomLinerAltV1StepY,
                   n.LidLinerAltV1OffsetX,
                   n.LidLinerAltV1StepX,
                   n.LidLinerAltV1OffsetY,
                   n.LidLinerAltV1StepY,
                   n.BottomLinerAltV2OffsetX,
                   n.BottomLinerAltV2StepX,
                   n.BottomLinerAltV2OffsetY,
                   n.BottomLinerAltV2StepY,
                   n.LidLinerAltV2OffsetX,
                   n.LidLinerAltV2StepX,
                   n.LidLinerAltV2OffsetY,
                   n.LidLinerAltV2StepY});
}

namespace {

// The layer the last die judged on the thread was refused on: a search judging one size after
// another of a style is refused on the same layer again and again, and looks at it first. The
// fault told may then be another than the whole check's first; the verdict is the same.
thread_local int t_refusedOn = layer::Bottom;

}  // namespace

DieFault CheckDie(CVeltranoDoc& d, OutlineKind kind, bool area, bool judging) {
    if (kind == OutlineKind::NotFromSizes) return {};
    // Judging, any layer's fault refuses the die: the one that refused the last die first.
    std::array<int, 4> layers = {layer::Bottom, layer::Lid, layer::BottomLiner, layer::LidLiner};
    // Moves the remembered layer to the front and keeps the others in order: with LidLiner
    // remembered, the order becomes LidLiner, Bottom, Lid, BottomLiner. Without judging, the order
    // is fixed and the memory is neither read nor written, so the fault reported does not depend
    // on earlier calls.
    if (judging && t_refusedOn != layers[0])
        if (const auto at = std::find(layers.begin(), layers.end(), t_refusedOn);
            at != layers.end())
            std::rotate(layers.begin(), at, at + 1);
    for (int code : layers) {
        const DieShape shape = ReadDieShape(d, code);
        const bool knives = std::any_of(shape.lines.begin(), shape.lines.end(),
                                        [](const DieLine& l) { return l.kind == kind::Knife; }) ||
                            std::any_of(shape.arcs.begin(), shape.arcs.end(),
                                        [](const DieArc& a) { return a.kind == kind::Knife; });
        // Lids and liners are optional, so a layer without knives is passed over, even if it holds
        // other rules. Only the bottom must have a knife.
        if (!knives) {
            if (code != layer::Bottom) continue;
            DieFault none;
            none.kind = DieFaultKind::NoArea;
            none.text = "layer 0 has no knife";
            if (judging) t_refusedOn = code;
            return none;
        }
        DieFault fault = BlankFault(shape, kind, judging);
        // Only a layer that passed the cheaper checks is measured. The copy replaces what the work
        // layer held, so a caller can't keep anything there across this call.
        if (!fault && area) {
            d.CopyLayerToWorkLayer(code);
            // Written as a negated comparison so that a NaN area is refused as well as zero or a
            // negative one.
            if (!(d.ComputeKnifeOutlineArea(layer::Work) > 0)) {
                fault.kind = DieFaultKind::NoArea;
                fault.text = "cuts no area";
            }
        }
        if (fault) {
            fault.layer = code;
            if (judging) t_refusedOn = code;
            return fault;
        }
    }
    // Reached only when every layer has passed. This fault belongs to no layer: its layer field
    // stays 0 and the remembered layer is left alone.
    if (!GeneratorResultsFinite(d)) {
        DieFault fault;
        fault.kind = DieFaultKind::NotFinite;
        fault.text = "results not finite";
        return fault;
    }
    return {};
}

std::string DieFaultKindWords(DieFaultKind kind, bool pl) {
    switch (kind) {
        case DieFaultKind::None:
            // None leaves the switch and gives an empty string, as does any value outside the
            // enumeration. A new fault kind needs its own case, or it is shown with no words.
            break;
        case DieFaultKind::NotFinite:
            return pl ? "liczby rysunku poza zakresem" : "numbers out of range";
        case DieFaultKind::ZeroLength:
            return pl ? "linia o zerowej długości" : "a rule of no length";
        case DieFaultKind::Crossing:
            return pl ? "dwa noże przecinają się" : "two knives cross";
        case DieFaultKind::Overlap:
            return pl ? "dwie linie leżą na sobie" : "two rules lie on one line";
        case DieFaultKind::Open:
            return pl ? "kontur noży nie zamyka się wokół wykroju"
                      : "the knife outline does not close round the blank";
        case DieFaultKind::NoArea:
            return pl ? "noże nie wycinają żadnej powierzchni" : "the knives cut out no area";
        case DieFaultKind::RuleOutside:
            return pl ? "big lub perforacja wychodzi poza wykrój"
                      : "a crease or perforation runs outside the blank";
        case DieFaultKind::OpenEnd:
            return pl ? "nóż wychodzi poza narożnik" : "a knife runs on past a corner";
        case DieFaultKind::Touching:
            return pl ? "dwa noże stykają się bez materiału między nimi"
                      : "two knives touch with no board between them";
        case DieFaultKind::RuleThroughKnife:
            return pl ? "big lub perforacja przechodzi przez nóż"
                      : "a crease or perforation runs through a knife";
    }
    return {};
}

}  // namespace doc
