// The postal-lock tab and slot rows shared by the hinged-lid trays and boxes.
#include "models/ecma/PostalRows.h"

#include <cmath>

namespace models::ecma {

namespace {

// The tab loops are bounded by coordinates, as the rows are told; a lock length far above its
// pitch would otherwise run on for a very long time, so the passes are capped too.
constexpr int kMaxPasses = 2 * LockSeries::kMaxLocks;

// One tab with its left end at x (already centred), its edge at F, standing out towards u.
void Tab(const RowSink& out, const PostalRow& r, double x, double F, double u) {
    const double T = r.T, SL = r.SL, TFH = r.TFH, Ll = r.Ll, Rc = r.Rc;
    // The side cuts start on the crease TFH behind the edge and end at F, where the corner arcs
    // take over up to the top edge, InL shorter at either end.
    out.Line(kKnife, x, F - u * TFH, x, F);
    out.Line(kKnife, x + r.InL, F + u * r.Ht, x + Ll - r.InL, F + u * r.Ht);
    out.Line(kKnife, x + Ll, F - u * TFH, x + Ll, F);
    // The arcs' angles are mirrored by hand for a tab pointing down, keeping start below end: 180
    // - AL to 180 becomes 180 to 180 + AL.
    if (u > 0) {
        out.Arc(kKnife, x + Rc, F, Rc, 180.0 - r.AL, 180.0);
        out.Arc(kKnife, x + Ll - Rc, F, Rc, 0.0, r.AL);
    } else {
        out.Arc(kKnife, x + Rc, F, Rc, 180.0, 180.0 + r.AL);
        out.Arc(kKnife, x + Ll - Rc, F, Rc, -r.AL, 0.0);
    }
    // These inner cuts go 2T deeper than the crease drawn between them at T + 0.5.
    out.Line(kKnife, x + SL, F - u * (3.0 * T + 0.5), x + SL, F);
    out.Line(kKnife, x + Ll - SL, F - u * (3.0 * T + 0.5), x + Ll - SL, F);
    out.Line(kCrease, x, F - u * TFH, x + Ll, F - u * TFH);
    out.Line(kCrease, x + SL, F - u * (T + 0.5), x + Ll - SL, F - u * (T + 0.5));
}

}  // namespace

// With S = 300, n = 3 and Ll = 40, P is 100, K is 100 and x0 is -120, so the locks start at -120,
// -20 and 80 and End() is 120.
PostalRow PostalRow::Over(double T, double SL, double TFH, int n, double Ll, double S) {
    PostalRow r;
    r.T = T;
    r.SL = SL;
    r.TFH = TFH;
    r.n = n;
    r.Ll = Ll;
    r.Rc = TFH + 1.0;
    const double HL = TFH - 3.0;
    r.Ht = HL - T - 0.5;
    // A count below 1 would divide by zero: such a row has no locks.
    if (n >= 1 && n <= LockSeries::kMaxLocks) {
        r.P = S / n;
        r.K = (S * (n - 1) / n) / 2.0;
        r.x0 = -r.K - Ll / 2.0;
        r.slots = AllFinite({r.P, r.K, r.x0, T, SL, TFH}) && r.P > 0.0;
    }
    const RoundedCorner corner = CornerOf(r.Ht, r.Rc);
    r.InL = corner.inset;
    r.AL = corner.angle;
    // Tabs imply slots, but a row can have slots without tabs when its corner cannot be drawn.
    r.tabs = r.slots && corner.drawable;
    return r;
}

void TabRow(const RowSink& out, const PostalRow& r, double F, double u, double from, double to,
            double c) {
    if (!r.tabs) {
        out.Line(kKnife, from, F, to, F);
        return;
    }
    const double SL = r.SL, Ll = r.Ll, P = r.P;
    // The end pieces run SL into the outer tabs to meet their inner cuts; between those cuts the
    // edge stays unknifed, so the tab remains attached.
    out.Line(kKnife, from, F, c + r.x0 + SL, F);
    out.Line(kKnife, c + r.End() - SL, F, to, F);
    int passes = 0;
    for (double x = r.x0; x < r.End() && passes < kMaxPasses; x += P, ++passes)
        Tab(out, r, c + x, F, u);
    passes = 0;
    // x walks the right ends of the locks and stops before the last one: with P = 100 and Ll = 40,
    // passes at -80 and 20 give the two gaps between three tabs.
    for (double x = r.x0 + Ll; x < r.K - Ll / 2.0 && passes < kMaxPasses; x += P, ++passes)
        out.Line(kKnife, c + x - SL, F, c + x + P - Ll + SL, F);
}

void RaisedTabRow(const RowSink& out, const PostalRow& r, double F, double from, double to,
                  double c) {
    if (!r.tabs) {
        out.Line(kKnife, from, F, to, F);
        return;
    }
    const double SL = r.SL, Ll = r.Ll, P = r.P, F2 = F + 3.0 * r.T;
    // Here the edge stops at the tab's side cut, because the tab's base lies 3T higher.
    out.Line(kKnife, from, F, c + r.x0, F);
    out.Line(kKnife, c + r.End(), F, to, F);
    int passes = 0;
    for (double x = r.x0; x < r.End() && passes < kMaxPasses; x += P, ++passes) {
        Tab(out, r, c + x, F2, 1.0);
        // These two short knives join the side cuts to the inner cuts at the raised level, which
        // the edge pieces do in TabRow.
        out.Line(kKnife, c + x, F2, c + x + SL, F2);
        out.Line(kKnife, c + x + Ll, F2, c + x + Ll - SL, F2);
    }
    passes = 0;
    for (double x = r.x0 + Ll; x < r.K - Ll / 2.0 && passes < kMaxPasses; x += P, ++passes)
        out.Line(kKnife, c + x, F, c + x + P - Ll, F);
}

void SlotRow(const RowSink& out, const PostalRow& r, double S, double u, double from, double to,
             double c) {
    // This tests slots, not tabs, so the crease is slotted even where TabRow falls back to a plain
    // edge.
    if (!r.slots) {
        out.Line(kCrease, from, S, to, S);
        return;
    }
    const double T = r.T, SL = r.SL, Ll = r.Ll, P = r.P;
    // The slot's depth, T + 0.5, equals the distance of the tab's inner crease from its edge.
    const double Sq = S + u * (T + 0.5);
    out.Line(kCrease, from, S, c + r.x0 - 2.0 * T, S);
    out.Line(kCrease, c + r.End() + 2.0 * T, S, to, S);
    for (int i = 0; i < r.n; ++i) LockSlot(out, c + r.x0 + i * P, Ll, S, Sq, SL, T);
    // Each piece keeps 2T clear of both slots, where LockSlot's knives begin; P = 100, Ll = 40 and
    // T = 0.5 leave 58.
    for (int i = 0; i + 1 < r.n; ++i) {
        const double x = c + r.x0 + Ll + i * P;
        out.Line(kCrease, x + 2.0 * T, S, x + P - Ll - 2.0 * T, S);
    }
}

void LockSlot(const RowSink& out, double s, double len, double y, double yIn, double SL, double T) {
    // With s = 0, len = 40, SL = 5 and T = 0.5, the knives run from -1 to 3, slant to 5, follow
    // yIn to 35, slant back to 37 and end at 41.
    out.Line(kKnife, s - 2.0 * T, y, s + SL - 4.0 * T, y);
    out.Line(kKnife, s + SL, yIn, s + SL - 4.0 * T, y);
    out.Line(kKnife, s + SL, yIn, s + len - SL, yIn);
    out.Line(kKnife, s + len - SL, yIn, s + len - SL + 4.0 * T, y);
    out.Line(kKnife, s + len + 2.0 * T, y, s + len - SL + 4.0 * T, y);
}

void SlottedCrease(const RowSink& out, const LockSeries& locks, double xm, double y, double yIn,
                   double from, double to, double SL, double T) {
    // In a LockSeries, P serves as the lock length, unlike PostalRow's P, which is the pitch.
    const double len = locks.P;
    const int n = locks.n;
    out.Line(kCrease, from, y, locks.Start(xm, 0) - 2.0 * T, y);
    // The series needs at least one lock, since this piece starts from lock n - 1; TuckCrease
    // checks that the series is usable before calling.
    out.Line(kCrease, locks.Start(xm, n - 1) + len + 2.0 * T, y, to, y);
    for (int j = 0; j < n; ++j) LockSlot(out, locks.Start(xm, j), len, y, yIn, SL, T);
    for (int j = 0; j + 1 < n; ++j)
        out.Line(kCrease, locks.Start(xm, j) + len + 2.0 * T, y, locks.Start(xm, j + 1) - 2.0 * T,
                 y);
}

void SlottedCreaseLeftToRight(const RowSink& out, const LockSeries& locks, double xm, double y,
                              double yIn, double from, double to, double SL, double T) {
    const double len = locks.P;
    double x = from;
    for (int j = 0; j < locks.n; ++j) {
        const double s = locks.Start(xm, j);
        out.Line(kCrease, x, y, s - 2.0 * T, y);
        LockSlot(out, s, len, y, yIn, SL, T);
        // x holds the point where the crease resumes after a slot, so with no locks the last line
        // draws the whole crease.
        x = s + len + 2.0 * T;
    }
    out.Line(kCrease, x, y, to, y);
}

}  // namespace models::ecma
