// "NORLO_TuckLid_01", "Elmsgard NORLO_TuckLid_02" and "Elmsgard KADU_TuckLid_01": a one-piece
// tray with double end walls locked by tabs into slots at the foot of the walls, and a hinged
// lid closing with a tuck flap: a double-walled lid locked by its own tab row (01), a plain lid
// (02), and the plain lid with slanted flap edges, a hinge relief and a production note (KADU).
#include <algorithm>
#include <cmath>
#include <utility>

#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/ModelData.h"
#include "doc/Rotate.h"
#include "models/corrugated/NorloShared.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

namespace {

// Draws three one-piece boxes from one routine, with this enum selecting the kind of lid. Tray
// turns the inputs into coordinates measured from the centre of the base, and Draw cuts the shared
// end walls and side flaps and branches wherever the lids differ. One half is drawn through a
// mirrored pen in two passes, then the lines that cross the centre line, the dimensions and
// finally the nesting, which needs the finished drawing. The slanted lid has its own helper, which
// trims lines against each other and hands back the end of the front crease.
enum class Lid { Double, Plain, Slanted };

struct Tray {
    double L, W, H, B, t, THK, td;
    double P, Wt, x1, x2, x3, x4, xa, xb, xc, y0, y1, ym, y2, y3, y4, y5, y6, xF, yF;
    // Set when a side flap (narrowF) or a flap of the double lid (narrowL) ends before the round
    // relief at the next fold. Draw then leaves out the relief and lets the flap end directly on
    // the neighbouring panel's edge.
    bool narrowF = false, narrowL = false;

    Tray(const FluteInputs& in, Lid lid)
        : L(in.L), W(in.W), H(in.H), B(in.B), t(in.t), THK(in.THK), td(in.td) {
        P = B + t + td;
        Wt = W + t;
        x1 = L / 2 + P;
        x2 = x1 + H;
        x3 = x2 + B + 2 * td;
        x4 = x3 + H - td;
        xa = lid == Lid::Slanted ? x1 + t : x1 + t + 0.5;
        xb = xa + H + t;
        xc = lid == Lid::Slanted ? xa + H + THK : xa + H - THK;
        y0 = -Wt / 2;
        y1 = Wt / 2;
        ym = y0 - H - THK;
        y2 = y1 + H + t;
        // Only the double lid has the panels that end at y5 and y6. The other two lids get values
        // for them as well, but Draw neither cuts nor dimensions there.
        if (lid == Lid::Double) {
            y3 = y2 + Wt + 2 * THK + 0.5 + P;
            y4 = y3 + H + t;
        } else {
            y3 = y2 + W + 2 * t;
            y4 = lid == Lid::Slanted ? y3 + H + THK : y3 + H - THK;
        }
        y5 = y4 + B + 2 * td;
        y6 = y5 + H + t - td;
        xF = x4;
        // Side flaps are at most W / 2 long from their crease at x1 - B, so that the front and the
        // back one can meet.
        if (x1 - B + W / 2 < x4) {
            xF = x1 - B + W / 2;
            narrowF = xF < x2 + t;
            // A flap ending right at the fold would miss the straight edge it has to close on, so
            // it is pulled back to 1 before x2: with x2 = 200 and t = 3, an end at 201 becomes
            // 199.
            if (x2 - 1 < xF && xF < x2 + t) xF = x2 - 1;
        }
        yF = y6;
        // The same rule for the flaps on the lid's side walls: they start at y3 - B and are at
        // most x1 long, half the distance between the end creases, with the same pull-back at y4.
        if (lid == Lid::Double && y3 - B + x1 < y6) {
            yF = y3 - B + x1;
            narrowL = yF < y4 + t;
            if (y4 - 1 < yF && yF < y4 + t) yF = y4 - 1;
        }
    }
};

// KADU's lid side, on the right: the back edge leaves the shortened hinge relief turned by
// alpha, the outer edge runs down to the corner of the tuck flap, and the flap's edges slant.
// The lines are trimmed to each other as they are added. Returns xT, where the lid's front
// crease meets the tuck flap's slanted edge.
double SlantedLidSide(const Pen& e, const Tray& g, double alpha) {
    const double t = g.t, td = g.td, xa = g.xa, xc = g.xc, y3 = g.y3, y4 = g.y4;
    // (cx, cy) is the centre of the hinge relief that Draw cuts, and yh lies one radius, t + 1,
    // above it. Turning the line about this centre therefore keeps it tangent to the arc, which
    // Draw starts at 90 + alpha.
    const double cx = g.x1 - g.B + t + 1, cy = g.y2 - td + 1, yh = g.y2 - td + t + 2;
    doc::CLinia Lh(kKnife, cx, yh, xc, yh);
    doc::RotateLine(Lh, alpha, cx, cy);
    doc::CLinia Lv(kKnife, xc, yh, xc, y3 - t - 2 * td);
    const doc::CLinia Ls1(kKnife, xa - td, y3 - td, xc - td - t, y3 - 2 * td - t);
    const doc::CLinia Ls2(kKnife, xa - td, y3 - td, xa - 2 * td - t, y4 - td - t);
    doc::CLinia Lc(kCrease, xa, yh, xa, y3 - td);
    doc::Flag ok1 = 0, ok2 = 0, ok3 = 0;
    const doc::CPunkt P1 = doc::IntersectLines(Lh, Lv, &ok1);
    const doc::CPunkt P2 = doc::IntersectLines(Lh, Lc, &ok2);
    const doc::CPunkt P3 = doc::IntersectLines(Ls1, Lc, &ok3);
    // The turn has moved Lh's far end off xc, so it is set to the corner with Lv. Where no
    // intersection is reported, a line keeps its untrimmed end.
    if (ok1) {
        Lh.x2 = P1.x, Lh.y2 = P1.y;
        Lv.y1 = P1.y;
    }
    if (ok2) Lc.y1 = P2.y;
    if (ok3) Lc.y2 = P3.y;
    // Lower than Lv's first end by t + td, which makes the closing cut from Ls1 to Lv a 45 degree
    // corner.
    const double yk = y3 - 3 * td - 2 * t;
    Lv.y2 = yk;
    // as_const gives all five pointers the same type; with a mix of const and non-const lines the
    // braced list would not compile.
    for (const doc::CLinia* l :
         {&std::as_const(Lh), &std::as_const(Lv), &Ls1, &Ls2, &std::as_const(Lc)})
        e.Line(l->kind, l->x1, l->y1, l->x2, l->y2);
    e.Line(kKnife, Ls1.x2, Ls1.y2, xc, yk);
    e.Line(kKnife, Ls2.x2, Ls2.y2, xa - 3 * td - 2 * t, y4);
    const doc::CLinia crease(kCutCrease, -xa, y3, xa, y3);
    doc::Flag ok = 0;
    // Ls2 is already leaning inwards at y3, so the crease must stop a little before xa - td. With
    // td = 1, t = 3 and y4 - y3 = 44 it ends at about xa - 1.1.
    const doc::CPunkt T = doc::IntersectLines(crease, Ls2, &ok);
    return ok ? T.x : xa;
}

void Draw(doc::CVeltranoDoc& d, Lid lid) {
    const FluteInputs in(d);
    const Tray g(in, lid);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double L = g.L, W = g.W, H = g.H, B = g.B, t = g.t, td = g.td;
    const double x1 = g.x1, x2 = g.x2, x3 = g.x3, x4 = g.x4, xa = g.xa, xb = g.xb, xc = g.xc;
    const double y0 = g.y0, y1 = g.y1, ym = g.ym, y2 = g.y2, y3 = g.y3, y4 = g.y4, y5 = g.y5;
    const double y6 = g.y6, xF = g.xF, yF = g.yF, Wt = g.Wt;
    const LockSlots wall = LockSlots::Along(W, in.nB);
    // The row of zeros is a placeholder for the single-walled lids; sA, eA and the row itself are
    // read in the double lid's branches alone.
    const LockSlots top = lid == Lid::Double ? LockSlots::Along(L, in.nA) : LockSlots(0, 0, 0, 0);
    const double eB = wall.e, sA = top.s, eA = top.e;
    // The angle is in degrees, as the arc and RotateLine take it. With t = 3, td = 1 and a divisor
    // of 100 it is about 2.3; for the other lids it stays 0 and the relief is a plain half circle.
    const double alpha = lid == Lid::Slanted
                             ? std::asin((t + td) / (xc - x1 + td - t - 1)) / models::fefco::kDeg
                             : 0.0;
    double xT = xa;

    for (double s : {-1.0, 1.0}) {
        const Pen e = pen.Mirrored(s, 1.0);
        LockSlotColumn(e, wall, x1, L / 2, x4, t);
        const double xr = x1 - B + t + 1, yh = y2 - td + t + 2;
        e.Line(kCrease, x2, y0 - t / 2, x2, y1 + t / 2);
        e.Line(kCrease, x3, y0 + t / 2, x3, y1 - t / 2);
        e.Line(kKnife, xF, y0 - H + td, x1 - B, y0 - H + td);
        e.Line(kKnife, x1 - B, y0 - H + td, x1 - B - t, ym);
        // y2 includes an extra t, so taking t off puts this edge at y1 + H - td, the mirror image
        // of the front flap's edge. The loop over u below relies on that symmetry.
        e.Line(kKnife, xF, y2 - t - td, xr, y2 - t - td);
        // The relief has radius t + 1 and touches x1 - B, so the flap's crease and the hinge
        // crease both end on it.
        e.Arc(kKnife, xr, y2 - td + 1, t + 1, 90 + alpha, 270);
        e.Line(kCrease, x1 - B, y2 - td + 1, x1 - B, y1);
        e.Line(kCrease, x1 - B, y0, x1 - B, y0 - H + td);
        if (lid == Lid::Double) {
            e.Line(kKnife, xr, yh, xb, yh);
            e.Line(kKnife, xb, yh, xb, y3 - 2 * t);
            e.Line(kKnife, xb, y3 - 2 * t, xb - td, y3 - B);
            e.Line(kCrease, xa, yh, xa, y3 - B);
            e.Line(kKnife, xa - t / 2 - 2, y6, eA, y6);
            e.Line(kCutCrease, xa + t / 2, y3, eA, y3);
        } else if (lid == Lid::Plain) {
            e.Line(kKnife, xr, yh, xc, yh);
            // The lid's side flap and the tuck flap both lose a 45 degree corner of t + td.
            e.Line(kKnife, xc, yh, xc, y3 - t - 2 * td);
            e.Line(kKnife, xc, y3 - t - 2 * td, xc - t - td, y3 - td);
            e.Line(kKnife, xc - t - td, y3 - td, xa - td, y3 - td);
            e.Line(kKnife, xa - td, y3 - td, xa - td, y4 - t - td);
            e.Line(kKnife, xa - td, y4 - t - td, xa - 2 * td - t, y4);
            e.Line(kCrease, xa, yh, xa, y3 - td);
        } else {
            xT = SlantedLidSide(e, g, alpha);
        }
        if (lid == Lid::Double && s < 0) {
            // The lid's slot row, once across the whole width.
            for (double a : top.slots) {
                // In each slot this cut takes the place of the crease at y3. The slot is g.P deep,
                // like those at the foot of the end walls, and its side cuts run 3 * t beyond it.
                pen.Line(kKnife, a, y3, a + sA, y3);
                pen.Line(kKnife, a, y3 - g.P, a + sA, y3 - g.P);
                pen.Line(kKnife, a + sA, y3 - g.P - 3 * t, a + sA, y3);
                pen.Line(kKnife, a, y3 - g.P - 3 * t, a, y3);
                // The tab that enters the slot stands 1.5 * t proud of the edge at y6 and narrows
                // by t / 2 on each side.
                pen.Line(kKnife, a, y6, a + t / 2, y6 + 1.5 * t);
                pen.Line(kKnife, a + sA, y6, a + sA - t / 2, y6 + 1.5 * t);
                pen.Line(kKnife, a + t / 2, y6 + 1.5 * t, a + sA - t / 2, y6 + 1.5 * t);
            }
            // Between the tabs the crease at y3 and the edge at y6 are filled in piece by piece;
            // the stretches outside the row, from eA outwards, were drawn above for each half.
            for (double h : top.gaps) {
                pen.Line(kCutCrease, h, y3, h + top.p - sA, y3);
                pen.Line(kKnife, h, y6, h + top.p - sA, y6);
            }
        }
        if (lid == Lid::Double) {
            e.Line(kKnife, xa, y3 - B, xa + t / 2, y3);
            e.Line(kKnife, xa + t / 2, y3, xa + t / 2, y4);
            if (g.narrowL) {
                e.Line(kKnife, xa - t / 2 - 2, y6, xa - t / 2 - 2, y5);
                e.Line(kKnife, xa - t / 2 - 2, y5, xa + t / 2, y4);
                e.Line(kKnife, xa + t / 2, yF, xb - td, yF);
            } else {
                // The relief is made of two quarter circles of radius t joined by a cut 2 long at
                // y4. It separates the lid's inner panel from the side flap, which passes it at xa
                // + 1.5 * t.
                e.Line(kKnife, xa - t / 2 - 2, y6, xa - t / 2 - 2, y4 + t);
                e.Arc(kKnife, xa + t / 2 - 2, y4 + t, t, 180, 270);
                e.Line(kKnife, xa + t / 2 - 2, y4, xa + t / 2, y4);
                e.Arc(kKnife, xa + t / 2, y4 + t, t, 270, 360);
                e.Line(kKnife, xa + 1.5 * t, yF, xa + 1.5 * t, y4 + t);
                e.Line(kKnife, xa + 1.5 * t, yF, xb - td, yF);
            }
            e.Line(kKnife, xb - td, yF, xb - td, y3 - B);
            e.Line(kCrease, xb - td, y3 - B, xa, y3 - B);
        }
        // The end wall is symmetrical about the x axis, so one corner is written out and mirrored
        // to front and back.
        for (double u : {-1.0, 1.0}) {
            const Pen c = e.Mirrored(1.0, u);
            c.Line(kKnife, x1 - B, Wt / 2, x1, Wt / 2 + t / 2);
            c.Line(kKnife, x1, Wt / 2 + t / 2, x2, Wt / 2 + t / 2);
            if (g.narrowF) {
                c.Line(kKnife, x2, Wt / 2 + t / 2, x3, Wt / 2 - t / 2);
                c.Line(kKnife, x3, Wt / 2 - t / 2, x4, Wt / 2 - t / 2);
            } else {
                // The half circle spans from the inner panel's edge at Wt / 2 - t / 2 to the
                // flap's edge at Wt / 2 + 1.5 * t and touches the fold at x2.
                c.Arc(kKnife, x2 + t, Wt / 2 + t / 2, t, 90, 270);
                c.Line(kKnife, x2 + t, Wt / 2 - t / 2, x4, Wt / 2 - t / 2);
            }
            // The wall's edge and its foot crease are drawn just from eB outwards; the stretch
            // inside eB is left to LockSlotColumn.
            c.Line(kKnife, x4, Wt / 2 - t / 2, x4, eB);
            c.Line(kCrease, x1, eB, x1, Wt / 2 + t / 2);
            if (g.narrowF) {
                c.Line(kKnife, xF, Wt / 2 + H - td, xF, Wt / 2 + t / 2);
            } else {
                c.Line(kKnife, xF, Wt / 2 + H - td, xF, Wt / 2 + 1.5 * t);
                c.Line(kKnife, xF, Wt / 2 + 1.5 * t, x2 + t, Wt / 2 + 1.5 * t);
            }
        }
    }
    pen.Line(kCutCrease, B - x1, y1, x1 - B, y1);
    pen.Line(kCutCrease, B - x1, y0, x1 - B, y0);
    pen.Line(kKnife, B - x1 + t, ym, x1 - B - t, ym);
    pen.Line(kCutCrease, x1 - B, y2, B - x1, y2);
    if (lid == Lid::Double) {
        // With the round relief the last 2 at y4 are already cut by the knife, so the crease stops
        // short of them.
        const double xe = g.narrowL ? xa + t / 2 : xa + t / 2 - 2;
        pen.Line(kCutCrease, -xe, y4, xe, y4);
        pen.Line(kCutCrease, t / 2 - xa + 2, y5, xa - t / 2 - 2, y5);
    } else if (lid == Lid::Plain) {
        pen.Line(kCutCrease, td - xa, y3, xa - td, y3);
        pen.Line(kKnife, 2 * td + t - xa, y4, xa - 2 * td - t, y4);
    } else {
        pen.Line(kCutCrease, -xT, y3, xT, y3);
        pen.Line(kKnife, -(xa - 3 * td - 2 * t), y4, xa - 3 * td - 2 * t, y4);
        if (in.closing > 0) {
            // A note for the die maker: the knife's bevel ground off 10 mm from its end.
            const double yn = y2 - 2 * t;
            pen.Line(kDimension, B - x1 + t, yn, B - x1 + t + 20, yn + 20);
            pen.Line(kDimension, x1 - B - t, yn, x1 - B - t - 20, yn + 20);
            const char* note = "Big zeszlifowany 10mm od końca";
            // From L = 300 each pointer line gets its own text of height 0.02 * L, which is 6 at
            // 300. Shorter boxes get a single text in the middle at twice that factor, 10 at L =
            // 250.
            if (L >= 300) {
                d.AddText(kDimension, B - x1 + t + 22, yn + 22, 0, 0.02 * L, 0, 0, note);
                d.AddText(kDimension, x1 - B - t - 22, yn + 22, 0, 0.02 * L, 0, 2, note);
            } else {
                d.AddText(kDimension, 0, yn + 22, 0, 0.04 * L, 0, 1, note);
            }
        }
    }

    if (lid == Lid::Slanted) {
        // The end walls' thickness strips are dimensioned above the base.
        pen.DimensionChainX(-0.3 * W, {-x4, -x3});
        pen.Dimension(-x3, 0.2 * W, -x2, 0.2 * W);
        pen.DimensionChainX(-0.3 * W, {-x2, -x1, x1, x2});
        pen.Dimension(x2, 0.2 * W, x3, 0.2 * W);
        pen.DimensionChainX(-0.3 * W, {x3, x4});
    } else {
        pen.DimensionChainX(-0.3 * W, {-x4, -x3, -x2, -x1, x1, x2, x3, x4});
    }
    if (lid == Lid::Double) {
        pen.DimensionChainY(0.3 * L, {ym, y0, y1, y2, y3, y4, y5, y6});
    } else {
        pen.DimensionChainX(y2 + (lid == Lid::Plain ? 0.2 : 0.3) * W, {-xc, -xa, xa, xc});
        pen.DimensionChainY(0.3 * L, {ym, y0, y1, y2, y3, y4});
    }
    d.AddBottomOverallDimensions();
    models::fefco::DirectionSymbol(d, 0, 0, false);
    PutBottomTransport(d);

    doc::NestingData nest(d);
    const models::fefco::DrawnBox box(d, 0);
    PutNest(nest.PitchX, box.W());
    PutNest(nest.PitchY, box.H());
    models::fefco::AltVector v1, v2;
    if (lid == Lid::Double) {
        v1 = {xb + box.maxX, xb + box.maxX, box.maxY + box.minY, box.H()};
        const double turned = std::max(xb + box.maxX, 2 * xF);
        // An offset of y1 + y2 lays the turned blank's back wall level with this one's, since its
        // y2 lands on y1 and its y1 on y2. The pitch must clear both the lid against the end wall
        // and the side flaps against each other.
        v2 = {turned, turned, y1 + y2, box.H()};
    } else {
        const bool wide = 2 * xF > xc + box.maxX;
        const double turned = wide ? 2 * xF : xc + box.maxX;
        v1 = {turned, turned, box.maxY + box.minY, box.H()};
        const double y = y2 - t - td;
        // When the side flaps are too long to pass at the closer pitch, blanks are stacked flap
        // edge to flap edge: y is that edge, so the turned blank moves by 2 * y and the pattern
        // repeats after 4 * y.
        v2 = {xc + box.maxX, xc + box.maxX, wide ? 2 * y : y1 + y2, wide ? 4 * y : box.H()};
    }
    models::fefco::PutAltVectors(doc::NestingOf(d, doc::layer::Bottom), v1, v2);
    PutBackTurnedColumn(nest, box, lid == Lid::Double ? 3 : 2);
}

void NorloTuckLid01(doc::CVeltranoDoc& d) {
    Draw(d, Lid::Double);
}
void NorloTuckLid02(doc::CVeltranoDoc& d) {
    Draw(d, Lid::Plain);
}
void KaduTuckLid01(doc::CVeltranoDoc& d) {
    Draw(d, Lid::Slanted);
}

}  // namespace

void RegisterNorloTuckLidSamples(SampleRegistry& r) {
    r.Add(23, {"FLUTE NORLO_TuckLid_01", kContained}, &NorloTuckLid01);
    r.Add(46, {"FLUTE Elmsgard KADU_TuckLid_01", kContained}, &KaduTuckLid01);
    r.Add(50, {"FLUTE Elmsgard NORLO_TuckLid_02", kContained}, &NorloTuckLid02);
}

}  // namespace models::corrugated
