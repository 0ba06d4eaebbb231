// "NORLO_SpareParts_01" and "Elmsgard Silvane_SpareParts_01": a one-piece box with double end
// walls locked by tabs, a front wall, and a back wall carrying a lid with a tuck flap; corner
// flaps on the end walls fold in behind the front and back walls.
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "models/corrugated/NorloShared.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

namespace {

// The sheet's coordinates, measured from the centre of the bottom panel and worked out once for
// Draw. The x values are for the right half and are mirrored for the left. The y values are
// distances: the front wall uses yf downwards, while the back wall, lid and tuck flap end at yk,
// yl and yt upwards.
struct Box {
    double L, W, H, B, C, t, td, u;
    int n;
    double xa, wA, xi, xs, xw, xv, xe, yb, yf, yk, yl, yt, rc, P;
    bool narrow;

    explicit Box(const FluteInputs& in)
        : L(in.L), W(in.W), H(in.H), B(in.B), C(in.C), t(in.t), td(in.td) {
        // The dialog keeps count C at 1 or 2; any other value is taken as 1.
        n = in.nC == 2 ? 2 : 1;
        // The room for a second layer of corner flaps: 0 for a count of 1, one board for 2.
        u = (n - 1) * t;
        xa = L / 2 - t / 2;
        wA = B + td + n * t;
        xi = xa - wA;
        xs = xa - B;
        xw = L / 2 + H - B - 1.5 * t;
        xv = L / 2 + H - 1.5 * t + 2 * td + u;
        xe = L / 2 + 2 * H - B - 2.5 * t + td + u;
        yb = W / 2 - t / 2;
        yf = W / 2 + H - B - 1.5 * t;
        yk = W / 2 + H - 1.5 * t;
        yl = 1.5 * W + H - 3.5 * t;
        yt = yl + C;
        rc = C >= 80 ? 20.0 : C >= 60 ? 15.0 : C >= 30 ? 10.0 : C >= 20 ? 5.0 : 3.0;
        P = L / 2 + 2 * H - B - t + td + u;
        narrow = false;
        // P is the outer edge of the corner flaps, which hang on the creases at xs and run along
        // the end wall once folded. With n = 1 the two facing flaps share the inner width W - 2t,
        // half each; with n = 2 they overlap, so each may take all of it less u.
        const double Q = n == 1 ? (W - 2 * t) / 2 + (xs - u) : (xs - u) + (W - t) - t;
        if (Q < P) {
            P = Q;
            narrow = P < xv;
            // An edge between xw - 1 and xv would come down beside the end wall's slanted side, so
            // it is pulled back to end on the straight cut at W / 2. With L = 400, W = 200, H =
            // 100, B = 10, t = 4, td = 1 and n = 1, Q is 284, xw 284 and xv 296, so P becomes 283.
            if (xw - 1 < P && P < xv) P = xw - 1;
        }
    }
};

// The rounded slot corners of sample S: radius, outward shift of the outer edge, and where the
// end crease meets the rounded corners.
struct SlotRounding {
    double r, e, xo, m, q;
    SlotRounding(const Box& g) {
        r = g.t + g.td;
        e = g.t <= 2 ? 2.0 : 0.0;
        xo = g.xa + e;
        // The slot's side cuts run this far in from xa: to one board past xi, or 13.5 where that
        // is longer.
        m = std::max(13.5, g.t + g.wA);
        // The corner's centre lies r - e inside the crease line, so by Pythagoras the arc crosses
        // that line q beyond the centre's height. For t = 2 and td = 1, r = 3 and e = 2 give q =
        // sqrt(9 - 1), about 2.83; with e = 0 the crease starts at the tangent point, q = 0.
        const double under = r * r - (r - e) * (r - e);
        q = under > 0 ? std::sqrt(under) : 0.0;
        // Set out by more than its radius, the corner leaves the crease on the straight edge.
        if (e > r) q = r;
    }
};

void Draw(doc::CVeltranoDoc& d, bool silvane) {
    const FluteInputs in(d);
    const Box g(in);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double L = g.L, W = g.W, B = g.B, C = g.C, t = g.t, td = g.td;
    const double xa = g.xa, xi = g.xi, xs = g.xs, xw = g.xw, xv = g.xv, xe = g.xe;
    const double yb = g.yb, yf = g.yf, yk = g.yk, yl = g.yl, yt = g.yt, rc = g.rc, P = g.P;
    const SlotRounding rs(g);
    LockSlots row = LockSlots::Along(W, in.nB);
    if (silvane) {
        const int nB = RowCount(in.nB);
        const double s = nB < 1 ? 0.0 : std::trunc(W / (2.0 * nB + 1));
        // The wall is divided into 2nB + 1 parts, slots and gaps alternating at equal width. For W
        // = 300 and nB = 2, s = 60, p = 120 and e = 90: slots start at -90 and 30, the gap at -30,
        // and 60 is left at each end.
        row = LockSlots(2 * s, s, (2.0 * nB - 1) * s / 2, nB);
    }
    const double sB = row.s, eB = row.e;
    const double yg = silvane ? yf + t - td : yf;  // the front wall's free edge

    for (double sg : {-1.0, 1.0}) {
        const Pen e = pen.Mirrored(sg, 1.0);
        for (double b : row.slots) {
            if (!silvane) {
                e.Line(kKnife, xa, b, xa, b + sB);
                e.Line(kKnife, xi, b, xi, b + sB);
                e.Line(kKnife, xi - 3 * t, b + sB, xa, b + sB);
                e.Line(kKnife, xi - 3 * t, b, xa, b);
            } else {
                const double r = rs.r, xo = rs.xo;
                e.Line(kKnife, xo, b + r, xo, b + sB - r);
                e.Line(kKnife, xi, b, xi, b + sB);
                e.Line(kKnife, xa - rs.m, b + sB, xo - r, b + sB);
                e.Arc(kKnife, xo - r, b + sB - r, r, 0, 90);
                e.Line(kKnife, xa - rs.m, b, xo - r, b);
                e.Arc(kKnife, xo - r, b + r, r, 270, 360);
            }
            LockTab(e, xe, b, sB, t);
        }
        for (double gk : row.gaps) {
            if (!silvane)
                e.Line(kCrease, xa, gk, xa, gk + row.p - sB);
            else
                e.Line(kCrease, xa, gk - rs.r + rs.q, xa, gk + sB + rs.r - rs.q);
            e.Line(kKnife, xe, gk, xe, gk + row.p - sB);
        }
        e.Line(kCrease, xw, -W / 2, xw, W / 2);
        // This crease is shorter than the one at xw by t / 2 + td at each end, as the lining
        // beyond it has to fit inside the box.
        e.Line(kCrease, xv, -(yb - td), xv, yb - td);
        e.Line(kKnife, P, -(yf - td), silvane ? xa : xs + td, -(yf - td));
        e.Line(kKnife, silvane ? xa : xs + td, -(yf - td), xs, -yg);
        e.Line(kKnife, P, yf - td, xa + td, yf - td);
        // Joins the flap's edge to the back wall's crease without a step: xa - B is xs, so the arc
        // starts at (xs, yk), and yk - B is yf, so it ends at yf - td, the height of the cut
        // before it.
        e.Arc(kKnife, xa + td, yk, B + td, 180, 270);
        e.Line(kCrease, xs, yk, xs, yb);
        e.Line(kCrease, xs, -yb, xs, -yg);
        if (!silvane) {
            e.Line(kKnife, xs, yk, L / 2, yk + t / 2);
            e.Line(kKnife, L / 2, yk + t / 2, L / 2, yl);
            e.Line(kKnife, L / 2, yl, xi, yl);
            e.Line(kKnife, xi, yl, xi, yt - rc);
            e.Arc(kKnife, xi - rc, yt - rc, rc, 0, 90);
        } else {
            e.Line(kKnife, xs, yk, L / 2, yk + B + t / 2);
            e.Line(kKnife, L / 2, yk + B + t / 2, L / 2, yl - t / 2 - g.wA);
            e.Line(kKnife, L / 2, yl - t / 2 - g.wA, xi, yl);
            e.Line(kKnife, xi, yl, xi, yl + C / 2);
            // Rises C / 2 over its 30 degrees, since the sine is one half, and so ends exactly at
            // yt; xt below is the x of that end.
            e.Arc(kKnife, xi - C, yl + C / 2, C, 0, 30);
        }
        e.Line(kKnife, xs, yb, xa, W / 2);
        e.Line(kKnife, xs, -yb, xa, -W / 2);
        for (double mu : {-1.0, 1.0}) {
            const Pen c = e.Mirrored(1.0, mu);
            c.Line(kKnife, xa, W / 2, xw, W / 2);
            c.Line(kKnife, xw, W / 2, xv, yb - td);
            if (!silvane) {
                c.Line(kKnife, xv, yb - td, xe, yb - td);
                c.Line(kKnife, xe, yb - td, xe, eB);
                c.Line(kCrease, xa, eB, xa, W / 2);
            } else {
                c.Line(kKnife, xv, yb - td, xe - 2 * t, yb - td);
                c.Line(kKnife, xe - 2 * t, yb - td, xe, yb - td - 2 * t);
                c.Line(kKnife, xe, yb - td - 2 * t, xe, eB);
                // Meeting the outermost slot's rounded corner; with no slot it starts at eB, so
                // that the two halves do not overlap.
                c.Line(kCrease, xa, row.slots.empty() ? eB : eB - rs.r + rs.q, xa, W / 2);
            }
            if (g.narrow) {
                c.Line(kKnife, P, yf - td, P, W / 2);
            } else {
                const double yr = W / 2 + B + t + (P - xw) * TanDeg(7.5);
                c.Line(kKnife, P, yf - td, P, yr);
                const int before = d.GetLineCount();
                c.Line(kKnife, xw, W / 2 + B + t, P, yr);
                c.Line(kKnife, xw, W / 2 + B + t, xw, W / 2);
                const int count = d.GetLineCount();
                // The two cuts must be the last two lines in the drawing, the short edge last. If
                // either was not stored, the fillet would trim some unrelated line, so the corner
                // then stays square.
                if (count == before + 2)
                    FilletWithArc(d, d.GetLine(count - 1), d.GetLine(count - 2), B + t);
            }
        }
    }
    pen.Line(kCutCrease, -xs, yb, xs, yb);
    pen.Line(kCutCrease, -xs, -yb, xs, -yb);
    pen.Line(kKnife, -xs, -yg, xs, -yg);
    pen.Line(kCutCrease, xs, yk, -xs, yk);
    pen.Line(kCutCrease, -xi, yl, xi, yl);
    const double xt = silvane ? xi - C * (1 - CosDeg(30.0)) : xi - rc;
    pen.Line(kKnife, -xt, yt, xt, yt);

    d.RecalcLayerExtents();
    pen.DimensionChainX(-0.3 * W, {-xe, -xv, -xw, -xa, xa, xw, xv, xe});
    pen.DimensionChainY(0.3 * L, {-yg, -yb, yb, yk, yl, yt});
    d.AddBottomOverallDimensions();
    models::fefco::DirectionSymbol(d, 0, 0, false);

    // Two copies of half width P touch at 2P. The last argument equals (yf - td) + (yb - td), the
    // flap edge's height plus the lining's half width; the numbers given for P above make it 183 +
    // 97 = 280.
    PutSparePartsHints(d, L / 2, 2 * P, W + g.H - B - 2 * t - 2 * td);
}

void NorloSpareParts01(doc::CVeltranoDoc& d) {
    Draw(d, false);
}
void SilvaneSpareParts01(doc::CVeltranoDoc& d) {
    Draw(d, true);
}

}  // namespace

void RegisterNorloSpareParts01Samples(SampleRegistry& r) {
    r.Add(18, {"FLUTE NORLO_SpareParts_01", kContained}, &NorloSpareParts01);
    r.Add(57, {"FLUTE Elmsgard Silvane_SpareParts_01", kContained}, &SilvaneSpareParts01);
}

}  // namespace models::corrugated
