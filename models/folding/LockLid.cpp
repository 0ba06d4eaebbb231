// The lock-lid box with slotted corner flaps (LockLid_01): one blank with a bottom, walls, side
// walls with fold-over flaps, interlocking corner flaps, a lid ending in a tongue and a front
// flap that takes it.
#include <cmath>

#include "doc/Angles.h"
#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/ModelData.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

bool Finite(const doc::CLinia& l) {
    return AllFinite({l.x1, l.y1, l.x2, l.y2});
}

// Moves the lid's two tongue corners (lines 7 and 6, then 6 and 8) to their crossing and rounds
// them with radius r. The three lines are the last ones of layer 0; when one of them was not
// stored (a degenerate box) there are no corners to round.
void RoundTongue(doc::CVeltranoDoc& d, const Sketch& s, double r) {
    const int count = d.GetLineCount();
    if (count < 3) return;
    doc::CLinia* l7 = d.GetBottomLine(count - 2);
    doc::CLinia* l6 = d.GetBottomLine(count - 3);
    doc::CLinia* l8 = d.GetBottomLine(count - 1);
    if (!l6 || !l7 || !l8) return;
    // Each corner is worked on copies; only a finite result reaches the stored records.
    auto corner = [&](doc::CLinia& a, doc::CLinia& b, bool aSecond, bool bSecond) {
        doc::Flag ok = 0, on = 0;
        const doc::CPunkt p = doc::IntersectLines(a, b, &ok);
        // Parallel lines (a lid of no width) have no corner.
        if (!ok || !AllFinite({p.x, p.y})) return;
        doc::CLinia ca = a, cb = b;
        (aSecond ? ca.x2 : ca.x1) = p.x;
        (aSecond ? ca.y2 : ca.y1) = p.y;
        (bSecond ? cb.x2 : cb.x1) = p.x;
        (bSecond ? cb.y2 : cb.y1) = p.y;
        if (!Finite(ca) || !Finite(cb)) return;
        doc::CLuk arc(kKnife, 0, 0, r, 0, 360);
        doc::FilletLines(ca, cb, arc, r, &ok, &on);
        if (ok && Finite(ca) && Finite(cb) && (ca.x1 != ca.x2 || ca.y1 != ca.y2) &&
            (cb.x1 != cb.x2 || cb.y1 != cb.y2) &&
            s.Arc(kKnife, arc.cx, arc.cy, arc.radius, arc.startAngle, arc.endAngle)) {
            a = ca;
            b = cb;
            return;
        }
        // No fillet: the lines meet in the corner.
        (aSecond ? a.x2 : a.x1) = p.x;
        (aSecond ? a.y2 : a.y1) = p.y;
        (bSecond ? b.x2 : b.x1) = p.x;
        (bSecond ? b.y2 : b.y1) = p.y;
    };
    corner(*l7, *l6, true, false);
    corner(*l6, *l8, true, true);
}

void LockLidSlottedFlaps(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const Inputs in(d);
    const Sketch s = Sketch::ToBottom(d);
    const double L = in.L, W = in.W, H = in.H, t = in.t, A = in.P('A');
    const double x0 = L / 2, x1 = L / 2 + H, x2 = L / 2 + H + A;
    const double y0 = W / 2, ys = W / 2 - t, yb = W / 2 + H + 2 * t, yl = 1.5 * W + H;
    const double yf = -(W / 2 + H + t), yff = -(1.5 * W + H - t);
    const double r = 10;
    const double c = in.t <= static_cast<double>(0.7f) ? 3 : 4;
    const double xa = L / 2 + c, xb = L / 2 + H - t;
    const bool narrowed = H > 60;
    const double xt1 = narrowed ? L / 2 + H / 2 - 30 : xa;
    const double xt2 = narrowed ? L / 2 + H / 2 + 30 : xb;
    const double yc = L / 2 + W / 2 - t;
    const double g = H >= 50 ? 5 : H >= 35 ? 4 : 3;
    const double e = L < 80 ? L / 4 : 20;
    double R = std::trunc(e / 2);
    if (H < 30 && H / 3 < R) R = std::trunc(H / 3);
    const double ye = yc + e;

    // 1. Panel lines.
    s.Line(kKnife, -x0 + t + r, yff, x0 - t - r, yff);
    s.Line(kCrease, -x0 + t, yf, x0 - t, yf);
    s.Line(kCrease, -x0 + t / 4, -y0, x0 - t / 4, -y0);
    s.Line(kCrease, -x0 + t / 4, y0, x0 - t / 4, y0);
    s.Line(kCrease, -x0 + t, yb, x0 - t, yb);
    const int tongue = s.Line(kKnife, -x0, yl, x0, yl) +
                       s.Line(kKnife, -x0 + t, yb + W / 4, -L / 4, yb + 0.75 * W) +
                       s.Line(kKnife, x0 - t, yb + W / 4, L / 4, yb + 0.75 * W);
    // 2. The tongue's corners.
    if (tongue == 3) RoundTongue(d, s, r);

    // 3. The tongue's slot in the front flap.
    const double ys2 = yf - W / 4;
    s.Line(kKnife, -L / 4, ys2, L / 4, ys2);
    s.Line(kKnife, -L / 4, ys2, -L / 4 - 4 * t, ys2 + 4 * t);
    s.Line(kKnife, L / 4, ys2, L / 4 + 4 * t, ys2 + 4 * t);

    // 4. Side walls with their fold-over flaps.
    for (double sx : {-1.0, 1.0}) {
        s.Line(kCrease, sx * x0, -ys, sx * x0, ys);
        s.Line(kCrease, sx * x1, -ys, sx * x1, ys);
        for (double sy : {-1.0, 1.0}) {
            auto line = [&](int kind, double ax, double ay, double bx, double by) {
                s.Line(kind, sx * ax, sy * ay, sx * bx, sy * by);
            };
            line(kCrease, x0, ys, x1, ys);
            line(kKnife, x0, ys, x0 - t, ys + 4 * t);
            line(kKnife, x0, ys, xa, ys + c);
            line(kKnife, xb, W / 2, x1 + 2 * t, ys - 2 * t);
            line(kKnife, x1 + 2 * t, ys - 2 * t, x2 - r, ys - 2 * t);
            const double start = sy * 90 - sx * sy * 45 - 45;
            s.Arc(kKnife, sx * (x2 - r), sy * (ys - 2 * t - r), r, start, start + 90);
        }
        s.Line(kKnife, sx * (x0 - t), -ys - 4 * t, sx * (x0 - t), yff + r);
        s.Arc(kKnife, sx * (x0 - t - r), yff + r, r, sx * 45 + 225, sx * 45 + 315);
        s.Line(kKnife, sx * (x0 - t), ys + 4 * t, sx * (x0 - t), yb + W / 4);
        s.Line(kKnife, sx * x2, ys - 2 * t - r, sx * x2, -ys + 2 * t + r);
    }

    // 5. Corner flaps: the slot opens from the outer edge on the left, from the inner edge on
    // the right.
    const double xm = x0 + H / 2;
    for (double sy : {-1.0, 1.0}) {
        auto line = [&](double ax, double ay, double bx, double by) {
            s.Line(kKnife, ax, sy * ay, bx, sy * by);
        };
        auto arc = [&](double cx, double cy, double start) {
            s.Arc(kKnife, cx, sy * cy, R, start, start + 90);
        };
        const double b = sy * 45 - 45, dd = sy * 135 - 45;
        line(-xa, ys + c, -xa, ye - R);
        line(-xb, W / 2, -xb, yc - g);
        line(-xa - R, ye, -xt2 + R, ye);
        arc(-xa - R, ye - R, b);
        arc(-xt2 + R, ye - R, dd);
        line(-xb, yc - g, -xm + g, yc - g);
        line(-xt2, yc, -xm, yc);
        line(-xm + g, yc - g, -xm, yc);
        line(-xt2, yc, -xt2, ye - R);

        line(xa, ys + c, xa, yc - g);
        line(xb, W / 2, xb, ye - R);
        line(xt1 + R, ye, xb - R, ye);
        arc(xt1 + R, ye - R, dd);
        arc(xb - R, ye - R, b);
        line(xa, yc - g, xm + g, yc - g);
        line(xt1, yc, xm, yc);
        line(xm + g, yc - g, xm, yc);
        line(xt1, yc, xt1, ye - R);
    }

    // 6. Dimension lines.
    PanelDimensions(s, W, L, x0, x1, x2, y0, yb, yl, yf, yff);

    // 7., 8. Extents and the layout values.
    d.RecalcLayerExtents();
    d.AddBottomOverallDimensions();
    const Die die = DieOf(d, 0);
    PlainStep(d, 0, die.Width(), die.Height());
    const double step12 = ys - 2 * t + ye;
    PairSet(d, 0, 1, xb + x2, xb + x2, 2 * (ys - 2 * t), die.Height());
    PairSet(d, 0, 2, 2 * xb, 2 * xb, step12, 2 * step12 > die.Height() ? 2 * step12 : die.Height());
    PairDirection(d, 0, 0);
    GapRule(d, 0, 0);
    Arrangement(d, 0, 3);
    FlatSize(d, die, t);
}

}  // namespace

void RegisterLockLidSamples(SampleRegistry& r) {
    r.Add(21, {"LockLid_01", kContains}, LockLidSlottedFlaps);
}

}  // namespace models::folding
