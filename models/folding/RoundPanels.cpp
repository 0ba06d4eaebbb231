// A folding tube of five panels: a glue flap, a round panel, a straight one, a second round
// panel and a last straight one; each round panel carries a tab above and below.
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

void Tube(doc::CVeltranoDoc& d) {
    const Inputs in(d);
    // Everything to layer 0 through its own adders; the current layer stays.
    const Sketch s = Sketch::ToBottom(d);
    const double L = in.L, W = in.W, H = in.H, t = in.t, A = in.P('A'), B = in.P('B');
    const double r = A / 2, k = 0.2679492 * B;
    const double X1 = B, X2 = B + L, X3 = X2 + H, X4 = X3 + L + t, X5 = X4 + H - t;
    const double xa = B + L / 2, xb = X3 + L / 2, xm = X2 + H / 2;
    const double y0 = W / 2, y0t = W / 2 + t, y1 = W / 2 + H - t, y1t = W / 2 + H;
    // A diameter not above L and W gives no disc: the square roots are not taken of negative
    // numbers (the dialog refuses such a diameter).
    const double h = std::sqrt(r * r - L * L / 4), wd = std::sqrt(r * r - W * W / 4);
    const double a1 = std::asin(h / r) * 180.0 / d.m_dPi, a2 = std::asin(wd / r) * 180.0 / d.m_dPi;
    for (double v : {-1.0, 1.0}) {
        s.Line(kKnife, B, v * h, 0, v * (h - k));
        s.Line(kKnife, xa - wd, v * y0, xa - wd, v * y1);
        s.Line(kKnife, xa - wd, v * y1, xa + wd, v * y1);
        s.Line(kKnife, xa + wd, v * y1, xa + wd, v * y0);
        s.Line(kCrease, xa - wd, v * y0, xa + wd, v * y0);
        s.Line(kKnife, xb - wd, v * y0, xb - wd, v * y1t);
        s.Line(kKnife, xb - wd, v * y1t, xb + wd, v * y1t);
        s.Line(kKnife, xb + wd, v * y1t, xb + wd, v * y0);
        s.Line(kCrease, xb - wd, v * y0t, xb + wd, v * y0t);
        s.Line(kKnife, X2, v * h, X3, v * h);
        s.Line(kKnife, X4 - t, v * h, X5, v * h);
    }
    s.Line(kKnife, 0, -(h - k), 0, h - k);
    for (double x : {X1, X2, X3, X4}) s.Line(kCrease, x, -h, x, h);
    s.Line(kKnife, X5, -h, X5, h);
    for (double cx : {xa, xb}) {
        s.Arc(kKnife, cx, 0, r, a1, 90 - a2);
        s.Arc(kKnife, cx, 0, r, 90 + a2, 180 - a1);
        s.Arc(kKnife, cx, 0, r, 180 + a1, 270 - a2);
        s.Arc(kKnife, cx, 0, r, 270 + a2, -a1);
    }
    const double yd = -0.6 * h;
    s.Dimension(0, yd, B, yd);
    s.Dimension(X1, yd, X2, yd);
    s.Dimension(X2, yd, X3, yd);
    s.Dimension(X3, yd, X4, yd);
    s.Dimension(X4, yd, X5, yd);
    const double xd = xa + 0.6 * wd;
    s.Dimension(xd, -y1, xd, -y0);
    s.Dimension(xd, -y0, xd, y0);
    s.Dimension(xd, y0, xd, y1);
    const double q = std::sqrt(2.0) * r / 2;
    s.Dimension(xb - q, -q, xb + q, q);
    // The extents as the adders widened them.
    d.AddBottomOverallDimensions();

    const Die die = DieOf(d, 0);
    const double step12 =
        2 * wd > H ? std::sqrt(r * r - (xm - xa - wd) * (xm - xa - wd)) + y1t : h + y1t;
    PlainStep(d, 0, die.maxX, 2 * die.maxY);
    PairSet(d, 0, 1, die.maxX, die.maxX, y1 + y1t, y1 + y1t);
    PairSet(d, 0, 2, (X2 + X3) / 2 + xb, (X2 + X3) / 2 + xb, step12, step12);
    PairDirection(d, 0, 1);
    GapRule(d, 0, 0);
    FlatSize(d, die, t);
}

}  // namespace

void RegisterRoundPanelSamples(SampleRegistry& r) {
    r.Add(34, {"FOLDING Druvell Ostrun_Varora_01", kContains}, Tube);
}

}  // namespace models::folding
