/*
 * Computes rows of lock slots, draws them with their tabs, and fills in the nesting and transport
 * values that close a drawing. A LockSlots value holds only numbers, so one row can be drawn on
 * opposite walls through a mirrored pen. The hint functions measure what a layer already holds
 * through DrawnBox, so they belong after that layer's lines.
 */
#include "models/corrugated/NorloShared.h"

#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/ModelData.h"
#include "doc/Records.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

LockSlots::LockSlots(double pitch, double width, double extent, int count) {
    const int n = RowCount(count);
    // Refused input leaves p, s and e at 0 and both lists empty, so loops over the row draw
    // nothing.
    if (n < 1 || !std::isfinite(pitch) || !std::isfinite(width) || !std::isfinite(extent)) return;
    p = pitch;
    s = width;
    e = extent;
    // A width below 1 (0 once truncated) makes no slot: its two cuts would lie on each other and
    // its tab would cross itself. The gaps then join into one crease.
    double b = -e;
    for (int k = 0; k < n && b < e; ++k, b += p)
        if (s >= 1) slots.push_back(b);
    // With slots present, gaps begin where the first slot ends and stop before the last slot's
    // start, one fewer than the slots; a single slot has none.
    double g = -e + s;
    for (int k = 0; k < n && g < e - s; ++k, g += p) gaps.push_back(g);
}

LockSlots LockSlots::Along(double S, int count) {
    const int n = RowCount(count);
    if (n < 1) return LockSlots(0, 0, 0, 0);
    const double p = S / n, s = std::trunc(0.35 * p);
    // Half the span between the outermost slots' centres plus half a slot, which leaves (p - s) /
    // 2 of wall beyond each end. For S = 440 and n = 4: p = 110, s = 38, e = 184, slots at -184,
    // -74, 36 and 146, gaps at -146, -36 and 74.
    return LockSlots(p, s, (n - 1) * p / 2 + s / 2, n);
}

void FilletWithArc(doc::CVeltranoDoc& d, doc::CLinia* a, doc::CLinia* b, double r) {
    if (!a || !b || !std::isfinite(r) || !(r > 0)) return;
    // The fillet is worked out on copies, and the caller's lines change only once the arc is known
    // to be finite, so a failed fillet leaves no half-trimmed corner.
    doc::CLinia ca = *a, cb = *b;
    doc::CLuk arc(kKnife, 0.0, 0.0, r, 0.0, 360.0);
    doc::Flag ok = 0, on = 0;
    doc::FilletLines(ca, cb, arc, r, &ok, &on);
    if (!ok || !std::isfinite(arc.cx) || !std::isfinite(arc.cy) || !std::isfinite(arc.startAngle) ||
        !std::isfinite(arc.endAngle))
        return;
    doc::CopyLineGeometry(ca, *a);
    doc::CopyLineGeometry(cb, *b);
    d.AddArc(kKnife, arc.cx, arc.cy, arc.radius, arc.startAngle, arc.endAngle);
}

double ReliefDiameter(const std::string& flute, double forB) {
    if (flute == "F" || flute == "E") return 3;
    if (flute == "C" || flute == "EB") return 6;
    if (flute == "BC") return 8;
    return forB;
}

void LockTab(const models::fefco::Pen& e, double xe, double b, double s, double t) {
    e.Line(kKnife, xe, b, xe + 1.5 * t, b + t / 2);
    e.Line(kKnife, xe, b + s, xe + 1.5 * t, b + s - t / 2);
    e.Line(kKnife, xe + 1.5 * t, b + t / 2, xe + 1.5 * t, b + s - t / 2);
}

void LockSlotColumn(const models::fefco::Pen& e, const LockSlots& row, double xf, double xi,
                    double xe, double t) {
    const double s = row.s;
    for (double b : row.slots) {
        e.Line(kKnife, xf, b, xf, b + s);
        e.Line(kKnife, xi, b, xi, b + s);
        e.Line(kKnife, xi - 3 * t, b + s, xf, b + s);
        e.Line(kKnife, xi - 3 * t, b, xf, b);
        LockTab(e, xe, b, s, t);
    }
    // A gap is p - s long and so ends where the next slot starts. The stretches beyond e are left
    // to the caller.
    for (double g : row.gaps) {
        e.Line(kCrease, xf, g, xf, g + row.p - s);
        e.Line(kKnife, xe, g, xe, g + row.p - s);
    }
}

void PutTrayHints(doc::CVeltranoDoc& d) {
    doc::NestingData n(d);
    const models::fefco::DrawnBox box(d, 0);
    PutNest(n.PitchX, box.W());
    PutNest(n.PitchY, box.H());
    const models::fefco::AltVector v{0.0, 2.0 * box.maxX, 2.0 * box.maxY, 2.0 * box.maxY};
    models::fefco::PutAltVectors(doc::NestingOf(d, doc::layer::Bottom), v, v);
    n.AlternateAlongY = 1;
    n.GapMode = 0;
    n.OptimalSet = 1;
}

void FinishTrayAndLid(doc::CVeltranoDoc& d, double t) {
    const models::fefco::DrawnBox box(d, 1);
    const models::fefco::AltVector v{2.0 * box.maxX, 2.0 * box.maxX, 0.0, 2.0 * box.maxY};
    FinishLid(d, box, v, v, t);
}

void FinishLid(doc::CVeltranoDoc& d, const models::fefco::DrawnBox& box,
               const models::fefco::AltVector& v1, const models::fefco::AltVector& v2, double t) {
    const doc::SampleNesting lid = doc::NestingOf(d, doc::layer::Lid);
    models::fefco::PutAltVectors(lid, v1, v2);
    lid.AlternateAlongY = 0;
    doc::NestingData n(d);
    n.GapMode = 0;
    n.OptimalSet = 1;
    lid.OptimalSet = 1;

    PutBottomTransport(d);
    doc::PieceResults res = doc::ResultsOf(d, doc::layer::Lid);
    Put(res.FoldedLength, box.W());
    Put(res.FoldedWidth, box.H());
    Put(res.FoldedThickness, t);
    res.GluingPoints = 0;
}

void PutBackTurnedColumn(doc::NestingData& n, const models::fefco::DrawnBox& box, int optimalSet) {
    PutNest(n.AltV3OffsetX, 2 * box.maxX);
    PutNest(n.AltV3StepX, 2 * box.maxX);
    PutNest(n.AltV3OffsetY, 0.0);
    PutNest(n.AltV3StepY, box.H());
    n.AlternateAlongY = 0;
    n.GapMode = 3;
    n.OptimalSet = optimalSet;
}

void PutSparePartsHints(doc::CVeltranoDoc& d, double dx, double minDx, double minDy) {
    doc::NestingData nest(d);
    const models::fefco::DrawnBox box(d, 0);
    PutNest(nest.PitchX, box.W());
    PutNest(nest.PitchY, box.H());
    const double turnedX = std::max(box.maxX + dx, minDx);
    // A half turn about the origin takes minY..maxY to -maxY..-minY, and a shift by maxY + minY
    // brings it back onto the same band: -300..500 becomes -500..300, and 200 restores it. minDy
    // sets a lower bound on that shift.
    const double toTurned = std::max(box.maxY + box.minY, minDy);
    const models::fefco::AltVector v{turnedX, turnedX, toTurned, box.H()};
    models::fefco::PutAltVectors(doc::NestingOf(d, doc::layer::Bottom), v, v);
    PutBackTurnedColumn(nest, box, 2);
    PutBottomTransport(d);
}

}  // namespace models::corrugated
