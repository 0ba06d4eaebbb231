// "Stand_01": a floor display stand with shelves. Layer 0 holds the body (side panels with the
// shelf slots, the back panel, the base tray and the top tray), layer 1 the loose shelf, layer 6
// the fillings and layer 7 the shelf filling. The shared pieces serve the other stands too.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "doc/DieCheck.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/TextBox.h"
#include "models/corrugated/Stand.h"

namespace models::corrugated::stand {

using models::fefco::DirectionSymbol;
using models::fefco::kDescription;

namespace {

// Named values for the last argument of DirectionSymbol, so a call shows the axis rather than a
// bare bool.
constexpr bool kAlongX = false, kAlongY = true;

// Cuts towards zero: 333.3 gives 333 and -2.7 gives -2. Infinity and NaN pass through, so a caller
// that needs a finite number must test for it, as Pieces does.
double Trunc(double v) {
    return std::isfinite(v) ? std::trunc(v) : v;
}

// The slot rows: count rows from first, one pitch apart (added up, as the rows are stepped).
std::vector<double> SlotRows(double first, double P, int count) {
    std::vector<double> ys;
    // The negated test also catches a NaN pitch, as NaN compares false to everything. The result
    // is then empty and the panels get no slots.
    if (!(P > 0) || !std::isfinite(P)) return ys;
    double jp = 0;
    // When RowCount gives 3, first = 100 and P = 300 yield 100, 400 and 700. The rows come out in
    // rising order, which SideFillings relies on when it walks up a notched edge.
    for (int j = 0; j < RowCount(count); ++j, jp += P) ys.push_back(first + jp);
    return ys;
}

// The nine tray rows on one side that the top tray and the shelf share.
void SharedTrayRows(const Place& e, const Sizes& z) {
    const double t = z.t, E = z.E, q = z.q, xa = z.xa, xb = z.xb, yd = z.yd;
    e.Line(kKnife, xb, -yd, xb, yd);
    e.Line(kKnife, q / 2, -yd + t + E, q / 2, -yd);
    e.Line(kKnife, q / 2, -yd, 1.5 * q, -yd);
    e.Line(kKnife, 1.5 * q, -yd, 1.5 * q, -yd + t + E);
    // The long flap stays joined to the wall on this stretch. From q/2 to 1.5q and beyond 2.5q the
    // knife runs out to -yd instead, so tabs are cut from the flap's own board. The matching
    // middle stretch lies across the mirror axis, so the caller draws it once.
    e.Line(kCutCrease, 1.5 * q, -yd + t / 2 + E, 2.5 * q, -yd + t / 2 + E);
    e.Line(kKnife, 2.5 * q, -yd + t + E, 2.5 * q, -yd);
    e.Line(kKnife, 2.5 * q, -yd, xa - t / 2, -yd);
    e.Line(kKnife, xa - t / 2, yd, xa - t / 2, z.yc);
    e.Line(kKnife, xa - t / 2, -yd + E - z.W, xa - t / 2, -z.yc);
}

// The seven end-wall corner rows of one quadrant. The corner flap's step sits q/2 - t above
// the side wall's fold, and its cut must end on the side wall's edge (ya to yb): with walls
// lower than that (C < q/2 - t, e.g. a 300 mm shelf with 10 mm walls) the step is held at the
// wall's upper corner, where it would otherwise end in the board and leave the blank open.
void CornerRows(const Place& e, const Sizes& z) {
    const double t = z.t, E = z.E, q = z.q, xa = z.xa, ya = z.ya;
    // With q = 50 and t = 5 the step wants to sit 20 above ya. Walls of C = 40 allow that, while C
    // = 10 holds it at yb = ya + 10. The outer max keeps it at ya when q/2 is less than t.
    const double step = std::max(ya, std::min(ya - t + q / 2, z.yb));
    e.Line(kKnife, xa - t / 2, z.yc, xa + t / 2, z.yb);
    e.Line(kKnife, xa + t / 2, z.yb, xa + t / 2, ya);
    e.Line(kKnife, xa + t / 2, ya, xa, ya - t);
    e.Line(kCrease, z.xb, ya - t, xa, ya - t);
    e.Line(kKnife, z.xb, z.yd, xa + 1.5 * t + E, z.yd);
    e.Line(kKnife, xa + 1.5 * t + E, z.yd, xa + 1.5 * t + E, step);
    e.Line(kKnife, xa + 1.5 * t + E, step, xa + t / 2, step);
}

// Built by symmetry about (X2, Y2): side rows are mirrored in x, long folds in y and corners in
// both. A row that crosses the mirror axis is drawn once through c, because a mirrored copy would
// lie on top of it and be cut twice.
void TopTray(doc::CVeltranoDoc& d, const Pen& pen, const Sizes& z) {
    const Place c{&pen, z.X2, z.Y2};
    const double t = z.t, E = z.E, q = z.q, xa = z.xa, ya = z.ya, yd = z.yd;
    for (double s : {-1.0, 1.0}) {
        const Place e = c.Mirrored(s, 1);
        SharedTrayRows(e, z);
        e.Line(kCrease, xa, -ya + t, xa, ya - t);
        e.Line(kKnife, q / 2, yd - t - E, q / 2, yd);
        e.Line(kKnife, q / 2, yd, 1.5 * q, yd);
        e.Line(kKnife, 1.5 * q, yd, 1.5 * q, yd - t - E);
        // On this side the recess is a plain cut, since no flap follows. The same stretch at -yd,
        // in SharedTrayRows, is a cut-crease that carries the back flap.
        e.Line(kKnife, 1.5 * q, yd - t - E, 2.5 * q, yd - t - E);
        e.Line(kKnife, 2.5 * q, yd - t - E, 2.5 * q, yd);
        e.Line(kKnife, 2.5 * q, yd, xa - t / 2, yd);
    }
    for (double s : {-1.0, 1.0})
        for (double m : {-1.0, 1.0}) CornerRows(c.Mirrored(s, m), z);
    for (double m : {-1.0, 1.0}) {
        const Place e = c.Mirrored(1, m);
        e.Line(kCrease, -xa - t / 2, ya, xa + t / 2, ya);
        e.Line(kCrease, -xa - t / 2, z.yb, xa + t / 2, z.yb);
        // The folds at yb and yc lie 2t apart, which leaves room for the board when the wall turns
        // over and runs back down beside itself.
        e.Line(kCrease, -xa + t / 2, z.yc, xa - t / 2, z.yc);
    }
    c.Line(kCutCrease, -q / 2, -yd + t / 2 + E, q / 2, -yd + t / 2 + E);
    // The lower edge of the back flap, W - E below the wall's edge.
    c.Line(kKnife, -xa + t / 2, -yd + E - z.W, xa - t / 2, -yd + E - z.W);
    c.Line(kKnife, -q / 2, yd - t - E, q / 2, yd - t - E);
    DirectionSymbol(d, z.X2, z.Y2, kAlongY);
}

void FillingPad(doc::CVeltranoDoc& d, const Pen& pen, const Sizes& z) {
    const Place c{&pen};
    // The pad is L by W with steps that stand out to y = W/2 + 2t, so W = 400 and t = 5 put them
    // at 210. They lie on the trays' grid of q/2, 1.5q and 2.5q; a change of that grid has to be
    // made in the trays, here and in ShelfFilling together.
    const double L = z.L, W = z.W, q = z.q, y = z.ya - z.t / 2;
    for (double s : {-1.0, 1.0}) c.Line(kKnife, s * L / 2, -W / 2, s * L / 2, W / 2);
    for (double s : {-1.0, 1.0})
        for (double m : {-1.0, 1.0}) {
            const Place e = c.Mirrored(s, m);
            e.Line(kKnife, q / 2, y, q / 2, W / 2);
            e.Line(kKnife, q / 2, W / 2, 1.5 * q, W / 2);
            e.Line(kKnife, 1.5 * q, W / 2, 1.5 * q, y);
            e.Line(kKnife, 1.5 * q, y, 2.5 * q, y);
            e.Line(kKnife, 2.5 * q, y, 2.5 * q, W / 2);
            e.Line(kKnife, 2.5 * q, W / 2, L / 2, W / 2);
        }
    for (double m : {-1.0, 1.0}) c.Line(kKnife, -q / 2, m * y, q / 2, m * y);
    DirectionSymbol(d, 0, 0, kAlongX);
}

std::string Pieces(double pieces) {
    double n = Trunc(pieces);
    // Infinity and NaN become 0 before the cast, since converting them to an integer is undefined.
    if (!std::isfinite(n)) n = 0;
    // The count is held to the range of a 32-bit int: 3.9 reads "3 pcs." and 1e12 reads
    // "2147483647 pcs.".
    if (n < -2147483648.0) n = -2147483648.0;
    if (n > 2147483647.0) n = 2147483647.0;
    return std::to_string(static_cast<long long>(n)) + " pcs.";
}

void Stand01(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    const Sizes z(in, false);
    {
        doc::ModelParams p(d);
        // One level needs no loose shelf: nA = 4 gives 3 shelves, matching the nA - 1 slot rows
        // that Sizes lays out when loose is false.
        p.PieceCount2 = static_cast<double>(in.nA) - 1.0;
        p.PieceCount4 = static_cast<double>(in.nA) - 1.0;
    }
    const double pieces = static_cast<double>(in.nA) - 1.0;
    // Each layer follows the same order: set the number, build a pen, draw, recalculate the
    // extents, then add the overall dimensions that depend on them. Shelf and ShelfFilling do all
    // but the first step themselves.
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    SidePanels(d, pen, z);
    BackPanel(d, pen, z);
    BaseTray(d, Place{&pen, z.X1, z.Y1}, z.tray);
    TopTray(d, pen, z);
    d.RecalcLayerExtents();
    d.AddBottomOverallDimensions();

    d.m_nCurrentLayer = 1;
    Shelf(d, z, pieces);

    d.m_nCurrentLayer = 6;
    const Pen liner(d);
    FillingPad(d, liner, z);
    SideFillings(d, liner, z);
    d.RecalcLayerExtents();
    d.AddBottomLinerOverallDimensions();

    d.m_nCurrentLayer = 7;
    ShelfFilling(d, z, pieces);
}

}  // namespace

// Local coordinates are first mirrored by sx and sy and then moved to the centre. For the place at
// 2 * Xb with sx = -1, a local x of 10 lands at 2 * Xb - 10.
void Place::Line(int kind, double x1, double y1, double x2, double y2) const {
    pen->Line(kind, cx + sx * x1, cy + sy * y1, cx + sx * x2, cy + sy * y2);
}

// Only the centre is mirrored. That is enough for a full circle; a partial arc would also need its
// angles turned, which is why ShelfFilling passes its corner arcs to the pen directly.
void Place::Circle(double x, double y, double r) const {
    pen->Arc(kKnife, cx + sx * x, cy + sy * y, r, 0, 360);
}

// Derives the coordinates that pieces on different layers share, so that slots and tabs meet. The
// order of the statements matters, since later values build on earlier ones: ya before yd, xg and
// u3 before Xb, and tray.yi before Y1. With loose set, all nA levels get slots and the layout
// leaves room for the plinth.
Sizes::Sizes(const FluteInputs& in, bool loose)
    : t(in.t),
      L(in.L),
      W(in.W),
      H(in.H),
      A(in.A),
      B(in.B),
      C(in.C),
      D(in.D),
      E(in.E),
      F(in.F),
      nA(in.nA) {
    // The slack that shortens the shelf filling's reach and deepens the side fillings' slots,
    // stepped by the board E. The bounds are exclusive: E = 6 gives 2.0, E = 5 gives 1.5 and E = 2
    // gives half of itself, 1.0.
    s = E > 8 ? 3.0 : E > 5 ? 2.0 : E > 4 ? 1.5 : E > 2 ? 1.0 : E / 2;
    // From one shelf level to the next: C = 60, H = 300, t = 5 and E = 4 give 374.
    P = C + H + 2 * t + E;
    w0 = 0.4 * L;
    // The two layouts change over at different depths. With W = 400 and t = 5 the loose one is
    // narrow below B = 400, the other below B = 435.
    narrow = loose ? B < W : 7 * t + W > B;
    ls = narrow ? B / 2 : W / 2;
    // When loose is false the shift fades out where narrow ends, since B = W + 7t makes it -3.5t +
    // 3.5t = 0. For B = W = 400 and t = 5 it is 17.5.
    yo = narrow ? W / 2 - B / 2 + 3.5 * t : 0.0;
    xa = (L + t) / 2;
    xb = xa + C - t / 2;
    // Going outwards, the wall's fold, the two folds over its top and its far edge follow each
    // other: W = 400, t = 5 and C = 60 give ya = 212.5, yb = 272.5, yc = 282.5 and yd = 340.
    ya = (W + 5 * t) / 2;
    yb = ya + C;
    yc = yb + 2 * t;
    yd = yc + C - t / 2;
    // Whole units only. The grid's last step, 2.5q, stays inside L/2: L = 500 gives q = 83 and
    // 207.5 against 250.
    q = Trunc(L / 6);
    xe = L / 2 + 2 * t + E - s;
    ye = W / 2 + 4 * t + E - s;
    // Columns of a side panel: a face B - t wide, a strip of t + E between the creases u1 and u2,
    // and a second face B wide. With B = 400, t = 5 and E = 4 they end at 395, 404 and 804.
    u1 = B - t;
    u2 = B + E;
    u3 = 2 * B + E;
    g = B - 50 - t;
    xf = L / 2 + 1.5 * t + E;
    xg = xf + 50;
    xh = xf + 2 * t;
    xi = xh + D - t / 2;
    // The back panel's left edge, Xb - xg, comes to u3 + 50, a gap of 50 beside the side panel.
    // Mirroring that panel about Xb gives the same gap on the right.
    Xb = u3 + xg + 50;

    tray.t = t;
    tray.xh = xh;
    tray.xi = xi;
    // The loose stand keeps the symmetrical tray even when its own narrow flag is set, so the two
    // flags must not be swapped for each other.
    tray.narrow = !loose && narrow;
    // Both forms agree at the change-over: B = W + 7t makes each W/2 + 6.5t, so the fold does not
    // jump.
    tray.yf = tray.narrow ? ya + 4 * t : B / 2 + 3 * t;
    tray.yg = tray.yf + D;
    tray.yh = tray.yg + 2 * t;
    tray.yi = tray.yh + D - t / 2;
    tray.yj = tray.yh + D - t;
    // The long flap is W - B + 7.5t deep. As narrow here means B < W + 7t, that is more than t/2.
    tray.yk = tray.yj + W - B + 7.5 * t;
    const double Lt = Trunc(L);
    tray.xj = 0.15 * Lt;
    // From about 9e15 on a double can no longer hold fractions, so the quotient is used as it is.
    // In the normal case L = 523.7 is first cut to 523, giving xj = 78.45 and xk = 78.45 + 104 =
    // 182.45.
    tray.xk = tray.xj + (std::isfinite(Lt) && std::fabs(Lt) < 9e15 ? Trunc(Lt / 5) : Lt / 5);

    if (loose) {
        // The plinth takes up 0 to 2 * (xa + 50); the tray follows after a gap of 50, with xi as
        // its half width.
        X1 = 2 * (xa + 50) + 50 + xi;
        ys = SlotRows(2.5 * t + F, P, nA);
        backSymbolY = F + P / 2;
        fillingSymbolY = t + F + P / 2;
    } else {
        X1 = xi;
        ys = SlotRows(1.5 * t + P, P, nA - 1);
        backSymbolY = t + 1.5 * P;
        fillingSymbolY = t + 1.5 * P;
    }
    // The tray's highest cut lies yi + 1.5t above its centre, so it ends at -(xf + t) - 50, which
    // is 50 below the side panels' feet.
    Y1 = -(xf + 2.5 * t + 50 + tray.yi);
    X2 = xb;
    // The top tray's back flap reaches yd + W - E below its centre, so its lower edge lands at A +
    // 50, clear of the panels' upper edge.
    Y2 = A + yd + W - E + 50;
}

// Works from TraySizes alone, so a stand with another board or other measures can fill in its own.
// The fields yj and yk are read only when narrow is set.
void BaseTray(doc::CVeltranoDoc& d, const Place& c, const TraySizes& z) {
    const double t = z.t, xh = z.xh, xi = z.xi, yf = z.yf, yg = z.yg, yh = z.yh, yi = z.yi;
    const double xj = z.xj, xk = z.xk;
    // The bevelled tab along a long edge, drawn on the side the place faces.
    auto tab = [&](const Place& e) {
        e.Line(kKnife, xj, yi, xj + t / 2, yi + 1.5 * t);
        e.Line(kKnife, xj + t / 2, yi + 1.5 * t, xk - t / 2, yi + 1.5 * t);
        e.Line(kKnife, xk - t / 2, yi + 1.5 * t, xk, yi);
        e.Line(kKnife, xk, yi, xh - t / 2, yi);
        e.Line(kKnife, xh - t / 2, yi, xh - t / 2, yh);
    };
    for (double s : {-1.0, 1.0}) {
        const Place e = c.Mirrored(s, 1);
        e.Line(kKnife, xi, -yi - 1.5 * t, xi, yi + 1.5 * t);
        e.Line(kCrease, xh, -yf + t, xh, yf - t);
        // A narrow tray is not symmetrical in y: the tabbed edge stays on the +y side, and the -y
        // wall folds at yj into a long flap that ends at yk. Otherwise tab runs once for each
        // quadrant further down.
        if (z.narrow) {
            tab(e);
            e.Line(kKnife, xj, -z.yj, xj + t / 2, -yi - 1.5 * t);
            e.Line(kKnife, xj + t / 2, -yi - 1.5 * t, xk - t / 2, -yi - 1.5 * t);
            e.Line(kKnife, xk - t / 2, -yi - 1.5 * t, xk, -z.yj);
            e.Line(kCutCrease, xk, -z.yj, xh - t / 2, -z.yj);
            e.Line(kKnife, xh - t / 2, -z.yk, xh - t / 2, -yh);
        }
        for (double m : {-1.0, 1.0}) {
            const Place q = c.Mirrored(s, m);
            q.Line(kKnife, xj, yf, xk, yf);
            // This closes a slot 2.5t deep beside the wall's fold, over the same xj to xk as the
            // tab that enters it when the wall is turned over. The fold crease therefore leaves
            // out that stretch.
            q.Line(kKnife, xj, yf - 2.5 * t, xk, yf - 2.5 * t);
            q.Line(kKnife, xj, yf, xj, yf - 2.5 * t);
            q.Line(kKnife, xk, yf, xk, yf - 2.5 * t);
            q.Line(kCrease, xk, yf, xh + t / 2, yf);
            q.Line(kKnife, xh - t / 2, yh, xh + t / 2, yg);
            q.Line(kKnife, xh + t / 2, yg, xh + t / 2, yf);
            q.Line(kKnife, xh + t / 2, yf, xh, yf - t);
            q.Line(kCrease, xi, yf - t, xh, yf - t);
            q.Line(kKnife, xi, yi + 1.5 * t, xh + 3.5 * t, yi + 1.5 * t);
            q.Line(kKnife, xh + 3.5 * t, yi + 1.5 * t, xh + 2 * t, yg);
            q.Line(kKnife, xh + 2 * t, yg, xh + t / 2, yg);
            if (!z.narrow) tab(q);
        }
    }
    for (double m : {-1.0, 1.0}) {
        const Place e = c.Mirrored(1, m);
        e.Line(kCrease, -xj, yf, xj, yf);
        e.Line(kCrease, -xh - t / 2, yg, xh + t / 2, yg);
        e.Line(kCrease, -xh + t / 2, yh, xh - t / 2, yh);
        if (!z.narrow) e.Line(kKnife, -xj, yi, xj, yi);
    }
    if (z.narrow) {
        c.Line(kKnife, -xj, yi, xj, yi);
        c.Line(kCutCrease, -xj, -z.yj, xj, -z.yj);
        // The long flap's tabs reach 2t below its fold: on a flap no deeper than that they stand
        // out past its edge, which then ends on their sides.
        const double deep = z.yk - z.yj;
        // The tolerance sends a flap exactly 2t deep to the other branch. Its edge would otherwise
        // lie on the tips of the tabs and be cut twice there.
        if (deep > 2 * t + doc::kDieTolerance) {
            c.Line(kKnife, -xh + t / 2, -z.yk, xh - t / 2, -z.yk);
        } else {
            // With t = 5, W = 400 and B = 434 the flap is 3.5 deep, less than the tabs' 10, and
            // their sides have moved in by 0.875 where the edge meets them.
            const double in = deep / 4;  // the sides lean t/2 over 2t
            c.Line(kKnife, -xh + t / 2, -z.yk, -xk + in, -z.yk);
            c.Line(kKnife, -xj - in, -z.yk, xj + in, -z.yk);
            c.Line(kKnife, xk - in, -z.yk, xh - t / 2, -z.yk);
        }
    }
    DirectionSymbol(d, c.cx, c.cy, kAlongY);
}

void SidePanels(doc::CVeltranoDoc& d, const Pen& pen, const Sizes& z) {
    const double t = z.t, A = z.A, B = z.B, E = z.E, u1 = z.u1, u2 = z.u2, u3 = z.u3;
    // On a narrow stand xs comes to B/2 - t, so the slots run from B/4 - t to 3B/4 - t: 95 to 295
    // for B = 400 and t = 5.
    const double foot = -(z.xf + t), xs = 2.5 * t + z.W / 2 - z.yo, ls = z.ls;
    // The right panel first: the left one mirrored about the back panel's centre line.
    for (const Place& e : {Place{&pen, 2 * z.Xb, 0, -1, 1}, Place{&pen}}) {
        e.Line(kKnife, 0, t, 0, A);
        e.Line(kKnife, 0, A, u3, A);
        e.Line(kKnife, u3, 0, u3, A);
        e.Line(kKnife, 0, t, u1, t);
        e.Line(kKnife, u1, t, u1, 0);
        e.Line(kKnife, u1, 0, u2, 0);
        e.Line(kKnife, u2, 0, u2, foot);
        e.Line(kKnife, u2, foot, u2 + B / 2, foot);
        e.Line(kKnife, u2 + B / 2, -B / 2, u2 + B / 2, foot);
        e.Line(kKnife, u2 + B / 2, -B / 2, u3, 0);
        e.Line(kCrease, u1, t, u1, A);
        e.Line(kCrease, u2, 0, u2, A);
        e.Line(kCrease, u2, 0, u3, 0);
        for (double y : z.ys) {
            e.Line(kKnife, xs - ls / 2, y + E, xs + ls / 2, y + E);
            e.Line(kKnife, xs - ls / 2, y, xs + ls / 2, y);
            // The sides run 50 past the opening, so the board above it becomes a flap that hinges
            // on the crease at y + E + 50.
            e.Line(kKnife, xs - ls / 2, y, xs - ls / 2, y + E + 50);
            e.Line(kKnife, xs + ls / 2, y, xs + ls / 2, y + E + 50);
            // A shelf's crease at the height of a 10 mm slit beside the panel's fold (below,
            // t + 50 to t + 60 up; above, A - 60 to A - 50) ran through it: it stops on the
            // slit from both sides.
            const double yc = y + E + 50, xSlit = 50 - t;
            // The bounds are strict, so a crease that merely touches an end of the slit stays
            // whole. With t = 5 the lower slit stands at x = 45 from 55 to 65, and a crease at 60
            // that spans it is split there.
            const bool slit = xSlit > xs - ls / 2 && xSlit < xs + ls / 2 &&
                              ((yc > t + 50 && yc < t + 60) || (yc > A - 60 && yc < A - 50));
            if (slit) {
                e.Line(kCrease, xs - ls / 2, yc, xSlit, yc);
                e.Line(kCrease, xSlit, yc, xs + ls / 2, yc);
            } else {
                e.Line(kCrease, xs - ls / 2, yc, xs + ls / 2, yc);
            }
        }
        e.Circle(u3 - 25, t + 25, 2.5);
        e.Circle(u3 - 25, A - 25, 2.5);
        e.Line(kKnife, 50 - t, t + 50, 50 - t, t + 60);
        e.Line(kKnife, 50 - t, A - 50, 50 - t, A - 60);
        // The symbol does not go through the place, so its mirroring is applied by hand.
        DirectionSymbol(d, e.cx + e.sx * (1.5 * B - t), A / 2, kAlongX);
    }
}

void BackPanel(doc::CVeltranoDoc& d, const Pen& pen, const Sizes& z) {
    const double t = z.t, A = z.A, B = z.B, xf = z.xf, xg = z.xg, w0 = z.w0;
    const Place c{&pen, z.Xb};
    c.Line(kCrease, -xf, 0, xf, 0);
    c.Line(kKnife, -xg, A, xg, A);
    // The bottom flap's 45-degree sides: on a back narrower than the shelf is deep they meet in
    // a point before the flap's depth B/2.
    const bool pointed = !(xf + t - B / 2 > 0);
    if (!pointed) c.Line(kKnife, -xf - t + B / 2, -B / 2, xf + t - B / 2, -B / 2);
    for (double s : {-1.0, 1.0}) {
        const Place e = c.Mirrored(s, 1);
        e.Line(kKnife, xg, A, xg, t);
        e.Line(kKnife, xg, t, xf, t);
        e.Line(kKnife, xf, t, xf, 0);
        e.Line(kCrease, xf, t, xf, A);
        e.Line(kKnife, xf, 0, xf, -t);
        // At 45 degrees the sides go as far down as across. With xf = 150, t = 5 and B = 400 the
        // flat end would start at 155 - 200 = -45, past the centre line, so both sides stop at (0,
        // -155).
        if (pointed)
            e.Line(kKnife, xf, -t, 0, -t - xf);
        else
            e.Line(kKnife, xf, -t, xf + t - B / 2, -B / 2);
        e.Circle(xf + 25, t + 25, 2.5);
        e.Circle(xf + 25, A - 25, 2.5);
    }
    // The rows are those of the side panels, which keeps the shelf level. Here each slot is a
    // closed window, w0 by E, without a flap.
    for (double y : z.ys) {
        c.Line(kKnife, -w0 / 2, y + z.E, w0 / 2, y + z.E);
        c.Line(kKnife, -w0 / 2, y, w0 / 2, y);
        c.Line(kKnife, -w0 / 2, y, -w0 / 2, y + z.E);
        c.Line(kKnife, w0 / 2, y, w0 / 2, y + z.E);
    }
    DirectionSymbol(d, z.Xb, z.backSymbolY, kAlongX);
}

void Shelf(doc::CVeltranoDoc& d, const Sizes& z, double pieces) {
    const Pen pen(d);
    const Place c{&pen};
    const double t = z.t, E = z.E, W = z.W, q = z.q, xa = z.xa, ya = z.ya, yd = z.yd;
    const double w0 = z.w0, lo = z.yo - z.ls / 2, hi = z.yo + z.ls / 2;
    for (double s : {-1.0, 1.0}) {
        const Place e = c.Mirrored(s, 1);
        SharedTrayRows(e, z);
        // The end fold is creased only outside lo to hi, where the window's own cut runs along xa.
        // For B = W = 400 and t = 5 that gap is -82.5 to 117.5.
        e.Line(kCrease, xa, -ya + t, xa, lo);
        e.Line(kCrease, xa, hi, xa, ya - t);
        e.Line(kCrease, xa + t / 2, ya, w0 / 2, ya);
        e.Line(kKnife, w0 / 2, yd - t - E, w0 / 2, yd);
        e.Line(kKnife, w0 / 2, yd, xa - t / 2, yd);
        // The side tab's window in the end fold.
        e.Line(kKnife, xa, lo, xa, hi);
        e.Line(kKnife, xa + t / 2 + E, lo, xa + t / 2 + E, hi);
        e.Line(kKnife, xa, lo, xa + t / 2 + E, lo);
        e.Line(kKnife, xa, hi, xa + t / 2 + E, hi);
    }
    for (double s : {-1.0, 1.0})
        for (double m : {-1.0, 1.0}) CornerRows(c.Mirrored(s, m), z);
    for (double m : {-1.0, 1.0}) {
        c.Line(kCrease, -xa - t / 2, m * z.yb, xa + t / 2, m * z.yb);
        c.Line(kCrease, -xa + t / 2, m * z.yc, xa - t / 2, m * z.yc);
    }
    // This fold runs the full width, while the one at ya is broken from -w0/2 to w0/2, where the
    // back tab's window is cut.
    c.Line(kCrease, -xa - t / 2, -ya, xa + t / 2, -ya);
    c.Line(kCutCrease, -q / 2, -yd + t / 2 + E, q / 2, -yd + t / 2 + E);
    c.Line(kKnife, -xa + t / 2, -yd + E - W, xa - t / 2, -yd + E - W);
    c.Line(kKnife, -w0 / 2, yd - t - E, w0 / 2, yd - t - E);
    // The back tab that goes into a back-panel slot.
    c.Line(kKnife, -w0 / 2, ya, w0 / 2, ya);
    c.Line(kKnife, -w0 / 2, ya + t / 2 + E, w0 / 2, ya + t / 2 + E);
    c.Line(kKnife, -w0 / 2, ya, -w0 / 2, ya + t / 2 + E);
    c.Line(kKnife, w0 / 2, ya, w0 / 2, ya + t / 2 + E);
    DirectionSymbol(d, 0, 0, kAlongY);
    Note(d, 0, 2 - W / 4, "Shelf");
    Note(d, 0, -W / 4 - 12, Pieces(pieces));
    d.RecalcLayerExtents();
    d.AddLidOverallDimensions();
}

void SideFillings(doc::CVeltranoDoc& d, const Pen& pen, const Sizes& z) {
    const double t = z.t, g = z.g, y0 = z.t / 2 - z.ya, ls = z.ls, L = z.L, s = z.s;
    // A board no deeper than the material leaves no side filling.
    if (z.B > t) {
        const Place c{&pen};
        for (double x0 : {L / 2 + 50, L / 2 + 100 + g}) {
            // On a narrow stand this is x0 + B/2 - 50. B = 160 puts the slot from x0 - 10 to x0 +
            // 70, so it becomes a notch; B = 400 starts it at x0 + 50, inside the board.
            const double xw = x0 - 50 + 3.5 * t + z.W / 2 - z.yo;
            // The filling starts 50 behind the side's front edge: on a narrow stand the shelf's
            // slots start in front of it, and the filling takes them as notches in its edge.
            const bool notched = !(xw - ls / 2 > x0) && xw + ls / 2 > x0;
            if (notched) {
                // The notched edge is drawn in pieces, each from the top of one notch to the
                // bottom of the next, so no cut runs across a notch's mouth. Without rows the last
                // piece is the whole edge.
                double from = y0 + t;
                for (double y : z.ys) {
                    const double yw = y0 + y + z.E;
                    c.Line(kKnife, x0, from, x0, yw - 50 - s);
                    from = yw;
                }
                c.Line(kKnife, x0, from, x0, y0 + z.A);
            } else {
                c.Line(kKnife, x0, y0 + t, x0, y0 + z.A);
            }
            c.Line(kKnife, x0 + g, y0 + t, x0 + g, y0 + z.A);
            c.Line(kKnife, x0, y0 + z.A, x0 + g, y0 + z.A);
            c.Line(kKnife, x0, y0 + t, x0 + g, y0 + t);
            const double xs = notched ? x0 : xw - ls / 2;
            for (double y : z.ys) {
                const double yw = y0 + y + z.E;
                c.Line(kKnife, xs, yw, xw + ls / 2, yw);
                // The slot reaches 50 + s down from the top of the panel's slot: the 50 of the
                // shelf filling's tab plus the slack.
                c.Line(kKnife, xs, yw - 50 - s, xw + ls / 2, yw - 50 - s);
                if (!notched) c.Line(kKnife, xs, yw, xs, yw - 50 - s);
                c.Line(kKnife, xw + ls / 2, yw, xw + ls / 2, yw - 50 - s);
            }
            DirectionSymbol(d, x0 + g / 2, y0 + z.fillingSymbolY, kAlongY);
        }
    }
    const double yl = z.H / 2 - z.ya;
    for (double x : {L / 2 + 50 + g / 2, L / 2 + 100 + 1.5 * g}) {
        Note(d, x, yl + 2, "Filling");
        Note(d, x, yl - 12, Cardboard(z.E));
    }
}

void ShelfFilling(doc::CVeltranoDoc& d, const Sizes& z, double pieces) {
    const Pen pen(d);
    const Place c{&pen};
    const double t = z.t, L = z.L, W = z.W, q = z.q, xe = z.xe, ye = z.ye, w0 = z.w0;
    const double lo = z.yo - z.ls / 2, hi = z.yo + z.ls / 2, y = t / 2 - z.ya;
    for (double s : {-1.0, 1.0}) {
        const Place e = c.Mirrored(s, 1);
        e.Line(kKnife, L / 2, -W / 2, L / 2, lo);
        e.Line(kKnife, L / 2, hi, L / 2, W / 2);
        e.Line(kKnife, q / 2, y, q / 2, -W / 2);
        e.Line(kKnife, q / 2, -W / 2, 1.5 * q, -W / 2);
        e.Line(kKnife, 1.5 * q, -W / 2, 1.5 * q, y);
        e.Line(kKnife, 1.5 * q, y, 2.5 * q, y);
        e.Line(kKnife, 2.5 * q, y, 2.5 * q, -W / 2);
        e.Line(kKnife, 2.5 * q, -W / 2, L / 2, -W / 2);
        e.Line(kKnife, w0 / 2, W / 2, L / 2, W / 2);
        // With L = 500, t = 5 and E = 4 the slack is 1, so the tab folds at 263 and its tip lies
        // 50 further out, at 313.
        e.Line(kCrease, xe, lo, xe, hi);
        e.Line(kKnife, xe + 50, lo + 10, xe + 50, hi - 10);
        e.Line(kKnife, xe + 40, lo, L / 2, lo);
        e.Line(kKnife, xe + 40, hi, L / 2, hi);
        // The side tab's rounded corners, as passed before the arc record normalises them.
        pen.Arc(kKnife, s * (xe + 40), z.yo + s * (z.ls / 2 - 10), 10, 90 - 90 * s, 90 * s);
        // The y offset changes sign with s, so two calls cover four corners. For s = 1 they are
        // the upper right, 0 to 90, and the lower right, -90 to 0; for s = -1 the lower left and
        // then the upper left, 90 to 180.
        pen.Arc(kKnife, s * (xe + 40), z.yo - s * (z.ls / 2 - 10), 10, -90 * s, 90 - 90 * s);
    }
    c.Line(kKnife, -q / 2, y, q / 2, y);
    c.Line(kCrease, -w0 / 2, ye, w0 / 2, ye);
    c.Line(kKnife, -w0 / 2 + 10, ye + 50, w0 / 2 - 10, ye + 50);
    c.Line(kKnife, -w0 / 2, W / 2, -w0 / 2, ye + 40);
    c.Line(kKnife, w0 / 2, W / 2, w0 / 2, ye + 40);
    pen.Arc(kKnife, -w0 / 2 + 10, ye + 40, 10, 90, 180);
    pen.Arc(kKnife, w0 / 2 - 10, ye + 40, 10, 0, 90);
    DirectionSymbol(d, 0, 0, kAlongX);
    Note(d, 0, 2 - W / 4, "Shelf filling");
    std::string text = Cardboard(z.E);
    // Relies on Cardboard ending in exactly this word; a new wording there needs the same change
    // here. E = 4 and three pieces read "4,00mm cardboard, 3 pcs.".
    text.resize(text.size() - std::string(" cardboard").size());
    Note(d, 0, -W / 4 - 12, text + " cardboard, " + Pieces(pieces));
    d.RecalcLayerExtents();
    d.AddLidLinerOverallDimensions();
}

// A position that is not finite gets no text. The new text is fetched as the last one in the
// document, so a failed AddText must return first, or another text's box would be updated.
void Note(doc::CVeltranoDoc& d, double x, double y, const std::string& text) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    if (!d.AddText(kDescription, x, y, 0.0, 10.0, 0, 1, text)) return;
    if (doc::CNapis* n = d.GetText(d.GetTextCount() - 1)) doc::UpdateTextBox(*n, &d);
}

std::string Cardboard(double E) {
    // Large enough for the biggest double, which has 309 digits before the point in this format.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.2fmm cardboard", E);
    std::string text = buf;
    // The text uses a decimal comma. Infinity and NaN print without a point, hence the test.
    if (const auto dot = text.find('.'); dot != std::string::npos) text[dot] = ',';
    return text;
}

}  // namespace models::corrugated::stand

namespace models::corrugated {

// Stand01 is local to this file, so the pointer handed over here is how the rest of the program
// reaches it.
void RegisterStand01Samples(SampleRegistry& r) {
    r.Add(29, {"FLUTE Stand_01", kContained}, &stand::Stand01);
}

}  // namespace models::corrugated
