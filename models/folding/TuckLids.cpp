// Lock-lid boxes whose lid ends in a tuck tongue pushed through a slot in the opposite flap:
// a box (LockLid_02), a flat folder without walls (LockLid_03) and a box with rounded lid
// corners and tapered flaps (LockLid_04).
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

constexpr double kTan30 = 0.5773502691896;
constexpr double kSin10 = 0.17364817766693;
constexpr double kTan10 = 0.1763269807;
constexpr double kTan40 = 0.839099631177;
constexpr double kTan5 = 0.087488663525924;
constexpr double kCos5 = 0.996194698091746;

struct Tongue {
    double w, n, yl, yt, B;
    double Tip() const { return w / 2 + n - (B - n) * kTan30; }
    // A tongue too narrow for its depth (the sides would cross below its free edge) ends in
    // the point where its sides meet.
    bool Pointed() const { return Tip() < 0; }
    // The crease and the free edge.
    void Edges(const Sketch& s) const {
        s.Line(kCrease, -w / 2, yl, w / 2, yl);
        if (!Pointed()) s.Line(kKnife, -Tip(), yt, Tip(), yt);
    }
    // The two side lines of one side, leaning inwards at 30 degrees.
    void Side(const Sketch& s, double sx) const {
        s.Line(kKnife, sx * w / 2, yl, sx * (w / 2 + n), yl + n);
        if (Pointed())
            s.Line(kKnife, sx * (w / 2 + n), yl + n, 0, yl + n + (w / 2 + n) / kTan30);
        else
            s.Line(kKnife, sx * (w / 2 + n), yl + n, sx * Tip(), yt);
    }
};

// The corner radius of the lid and side flaps: 10, or the whole part of A/3 when smaller.
double CornerRadius(double A) {
    return A / 3 < 10 ? std::trunc(A / 3) : 10;
}

void Finish(doc::CVeltranoDoc& d, double x0, double x2, double ys, double yl, double yt, double yff,
            double w, double t) {
    d.RecalcLayerExtents();
    d.AddBottomOverallDimensions();
    const Die die = DieOf(d, 0);
    PlainStep(d, 0, die.Width(), die.Height());
    PairSet(d, 0, 1, x0 + x2, x0 + x2, 2 * ys, die.Height());
    const double step10 = 2 * x0;
    const double step11 = step10 + step10 < 2 * x2 ? 2 * x2 - step10 : step10;
    const bool short_ = w / 2 + x2 < step10;
    PairSet(d, 0, 2, step10, step11, short_ ? ys + yl : ys + yt, (short_ ? yl : yt) - yff + 2 * ys);
    PairDirection(d, 0, 0);
    GapRule(d, 0, 0);
    Arrangement(d, 0, 3);
    FlatSize(d, die, t);
}

void BoxDimensions(const Sketch& s, double W, double L, double x0, double x1, double x2, double y0,
                   double yb, double yl, double yt, double yf, double yff, double w) {
    PanelDimensions(s, W, L, x0, x1, x2, y0, yb, yl, yf, yff);
    s.Dimension(0.2 * w, yl, 0.2 * w, yt);
}

void TuckBox(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const Inputs in(d);
    const Sketch s(d);
    const double L = in.L, W = in.W, H = in.H, t = in.t, A = in.P('A'), B = in.P('B');
    const double x0 = L / 2, x1 = L / 2 + H, x2 = x1 + A, y0 = W / 2, ys = W / 2 - t;
    const double yb = W / 2 + H + 2 * t, yl = yb + W / 2, yt = yl + B;
    const double yf = -(W / 2 + H + t), yff = yf - W + 2 * t;
    const Tongue tg{0.4 * L, 4 * t, yl, yt, B};
    const double r = CornerRadius(A);

    s.Line(kKnife, -x0, yff, x0, yff);
    for (double y : {yf, -y0, y0, yb}) s.Line(kCrease, -x0, y, x0, y);
    tg.Edges(s);
    const double ym = yf - W / 2, w = tg.w;
    s.Line(kKnife, -w / 2, ym, w / 2, ym);
    s.Line(kKnife, -w / 2, ym, -w / 2 - 4 * t, ym + 4 * t);
    s.Line(kKnife, w / 2, ym, w / 2 + 4 * t, ym + 4 * t);
    const double yArc = ys - A * kTan10 - r * kTan40;
    for (double sx : {-1.0, 1.0}) {
        s.Line(kCrease, sx * x0, -ys, sx * x0, ys);
        s.Line(kCrease, sx * x1, -ys, sx * x1, ys);
        s.Line(kKnife, sx * x0, ys, sx * x0, yl - r);
        s.Arc(kKnife, sx * (x0 - r), yl - r, r, 45 - sx * 45, 135 - sx * 45);
        s.Line(kKnife, sx * (x0 - r), yl, sx * w / 2, yl);
        tg.Side(s, sx);
        s.Line(kKnife, sx * x0, -ys, sx * x0, yff);
        for (double sy : {-1.0, 1.0}) {
            s.Line(kKnife, sx * x0, sy * ys, sx * x1, sy * ys);
            const double run = A - r + r * kSin10;
            s.Line(kKnife, sx * (x1 + run), sy * (ys - run * kTan10), sx * x1, sy * ys);
            const double a = sy * 90 - sx * sy * 50 - 40;
            s.Arc(kKnife, sx * (x2 - r), sy * yArc, r, a, a + 80);
        }
        s.Line(kKnife, sx * x2, yArc, sx * x2, -yArc);
    }
    BoxDimensions(s, W, L, x0, x1, x2, y0, yb, yl, yt, yf, yff, w);
    Finish(d, x0, x2, ys, yl, yt, yff, w, t);
}

void TuckFolder(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const Inputs in(d);
    const Sketch s(d);
    const double L = in.L, W = in.W, t = in.t, A = in.P('A'), B = in.P('B');
    const double x0 = L / 2, x2 = x0 + A, y0 = W / 2, ys = W / 2 - 2 * t;
    const double yl = W, yt = yl + B, yff = -1.5 * W + 2 * t;
    const Tongue tg{0.4 * L, 6 * t, yl, yt, B};
    const double r = CornerRadius(A), w = tg.w;

    s.Line(kKnife, -x0, yff, x0, yff);
    s.Line(kCrease, -x0, -y0, x0, -y0);
    s.Line(kCrease, -x0, y0, x0, y0);
    tg.Edges(s);
    s.Line(kKnife, -w / 2 - 2 * t, -W, w / 2 + 2 * t, -W);
    s.Line(kKnife, -w / 2 - 5 * t, -W + 3 * t, w / 2 + 5 * t, -W + 3 * t);
    s.Line(kKnife, w / 2 + 5 * t, -W + 3 * t, w / 2 - t, -W - 3 * t);
    s.Line(kKnife, -w / 2 - 5 * t, -W + 3 * t, -w / 2 + t, -W - 3 * t);
    const double yArc = ys - (A - r) * kTan10 - r * kTan40;
    for (double sx : {-1.0, 1.0}) {
        s.Line(kCrease, sx * x0, -ys, sx * x0, ys);
        s.Line(kKnife, sx * x0, ys, sx * x0, yl - r);
        s.Arc(kKnife, sx * (x0 - r), yl - r, r, 45 - sx * 45, 135 - sx * 45);
        s.Line(kKnife, sx * (x0 - r), yl, sx * w / 2, yl);
        tg.Side(s, sx);
        s.Line(kKnife, sx * x0, -ys, sx * x0, yff);
        for (double sy : {-1.0, 1.0}) {
            s.Line(kKnife, sx * x0, sy * ys, sx * (x0 + r), sy * ys);
            s.Line(kKnife, sx * (x0 + A - r + r * kSin10),
                   sy * (ys - (A - 2 * r + r * kSin10) * kTan10), sx * (x0 + r), sy * ys);
            const double a = sy * 90 - sx * sy * 50 - 40;
            s.Arc(kKnife, sx * (x2 - r), sy * yArc, r, a, a + 80);
        }
        s.Line(kKnife, sx * x2, yArc, sx * x2, -yArc);
    }
    const double dy = -W / 2 + 0.3 * W, dx = 0.2 * L;
    s.Dimension(-x2, dy, -x0, dy);
    s.Dimension(-x0, dy, x0, dy);
    s.Dimension(x0, dy, x2, dy);
    s.Dimension(dx, yff, dx, -y0);
    s.Dimension(dx, -y0, dx, y0);
    s.Dimension(dx, y0, dx, yl);
    s.Dimension(0.2 * w, yl, 0.2 * w, yt);
    Finish(d, x0, x2, ys, yl, yt, yff, w, t);
}

void TuckBoxRounded(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const Inputs in(d);
    const Sketch s(d);
    const double L = in.L, W = in.W, H = in.H, t = in.t, A = in.P('A'), B = in.P('B');
    const double x0 = L / 2, x1 = L / 2 + H, x2 = x1 + A, y0 = W / 2, ys = W / 2 - t;
    const double yb = W / 2 + H + 2 * t, yl = yb + W / 2, yt = yl + B;
    const double yf = -(W / 2 + H + t), yff = yf - W / 2 - B;
    const Tongue tg{0.3 * L, 4 * t, yl, yt, B};
    const double taper = (yf - yff) * kTan5, w = tg.w;

    s.Line(kKnife, -x0 + taper, yff, x0 - taper, yff);
    for (double y : {yf, -y0, y0, yb}) s.Line(kCrease, -x0, y, x0, y);
    tg.Edges(s);
    const double ym = yf - W / 2;
    s.Line(kKnife, -w / 2 - 4 * t, ym, w / 2 + 4 * t, ym);
    s.Line(kKnife, -w / 2 - 4 * t, ym, -w / 2, ym - 6 * t);
    s.Line(kKnife, w / 2 + 4 * t, ym, w / 2, ym - 6 * t);
    // The lid's corners: an edge leaning in by 5 degrees, then an arc of radius W / 4 up to the
    // lid's top yl at cxr. A lid much wider than long would take the arcs past the tongue's
    // foot (w / 2): the radius is then made smaller, the edge longer, so that each arc ends
    // there.
    const double sin5 = kTan5 * kCos5;
    double rc = W / 4, cxr = x0 - 0.272827125267 * W;
    double ex = x0 - 0.023778450733 * W, ey = yb + 0.271788935667 * W, cy = yb + W / 4;
    // Ending a hundredth of a millimetre or less short of the foot, the arcs end there too: the
    // lid's top between would be no edge at all.
    if (cxr < w / 2 || (cxr > w / 2 && !(cxr - w / 2 > 0.01))) {
        rc = (x0 - w / 2 - W / 2 * kTan5) / (kCos5 - (1 - sin5) * kTan5);
        const double edge = (W / 2 - rc * (1 - sin5)) / kCos5;
        ex = x0 - edge * sin5, ey = yb + edge * kCos5;
        cxr = w / 2;
        cy = ey - rc * sin5;
    }
    for (double sx : {-1.0, 1.0}) {
        s.Line(kCrease, sx * x0, -ys, sx * x0, ys);
        s.Line(kCrease, sx * x1, -ys, sx * x1, ys);
        s.Line(kKnife, sx * x0, ys, sx * x0, yb);
        s.Line(kKnife, sx * x0, yb, sx * ex, ey);
        s.Arc(kKnife, sx * cxr, cy, rc, 90 - sx * 42.5 - 42.5, 90 - sx * 42.5 + 42.5);
        if (cxr > w / 2) s.Line(kKnife, sx * cxr, yl, sx * w / 2, yl);
        tg.Side(s, sx);
        s.Line(kKnife, sx * x0, -ys, sx * x0, yf);
        s.Line(kKnife, sx * x0, yf, sx * (x0 - taper), yff);
        for (double sy : {-1.0, 1.0}) {
            s.Line(kKnife, sx * x0, sy * ys, sx * x1, sy * ys);
            s.Line(kKnife, sx * x2, sy * (ys - A * kTan5), sx * x1, sy * ys);
        }
        s.Line(kKnife, sx * x2, ys - A * kTan5, sx * x2, -(ys - A * kTan5));
    }
    BoxDimensions(s, W, L, x0, x1, x2, y0, yb, yl, yt, yf, yff, w);
    Finish(d, x0, x2, ys, yl, yt, yff, w, t);
}

}  // namespace

void RegisterTuckLidSamples(SampleRegistry& r) {
    r.Add(22, {"LockLid_02", kContains}, TuckBox);
    r.Add(23, {"LockLid_03", kContains}, TuckFolder);
    r.Add(24, {"LockLid_04", kContains}, TuckBoxRounded);
}

}  // namespace models::folding
