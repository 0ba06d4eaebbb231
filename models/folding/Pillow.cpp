// The pillow box (Pillowbox_01): two panels of width W and a glue flap, closed at both ends by
// lens-shaped flaps between a curved crease and a curved cut of one radius, with a thumb notch
// in the end flaps of the second panel, which is 0.5 narrower.
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

void PillowBox(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const Inputs in(d);
    const Sketch s(d);
    const double L = in.L, W = in.W, H = in.H, A = in.P('A'), C = in.P('C'), pi = d.m_dPi;
    const double x1 = A + W, xe = A + 2 * W - 0.5, xm = A + 1.5 * W;
    // Every end curve is the circle through a chord W with the rise H/2.
    const double rho = ((W / 2) * (W / 2) + (H / 2) * (H / 2)) / H;
    const double yc = L / 2 + rho, yk = L / 2 + H - rho;
    const double th1 = std::asin((W / 2) / rho) * 180 / pi;
    const double th2 = std::asin((W / 2 - 0.5) / rho) * 180 / pi;
    const double phi = std::acos(1 - C * C / (2 * rho * rho)) * 180 / pi;
    const double ye = std::sqrt(rho * rho - (W / 2 - 0.5) * (W / 2 - 0.5)) + yk;
    const double yq = std::sqrt(rho * rho - W * W / 16) + yk;
    const double yo = H / 2 + L / 2;
    // No height, a notch wider than the curves or a panel narrower than the second one's 0.5
    // leave a curve without a circle: such sizes draw no box, and no step is written, so no
    // value that is not a number reaches a record or a layout.
    for (double v : {rho, yc, yk, th1, th2, phi, ye, yq})
        if (!std::isfinite(v)) return;
    if (!(H > 0)) return;

    for (double sy : {-1.0, 1.0}) {
        const double a90 = 90 * sy;
        s.Line(kKnife, A, sy * yo, 0, sy * (yo - A));
        if (sy > 0) s.Line(kKnife, 0, -yo + A, 0, yo - A);
        s.Arc(kCrease, A + W / 2, sy * yc, rho, 180 + a90 - th1, 180 + a90 + th1);
        if (sy > 0) {
            s.Arc(kCrease, xm, yc, rho, 270 - th1, 270 + th2);
            s.Arc(kCrease, xm, -yc, rho, 90 - th2, 90 + th1);
        }
        s.Arc(kKnife, A + W / 2, sy * yk, rho, 180 - a90 - th1, 180 - a90 + th1);
        if (sy > 0) {
            s.Arc(kKnife, xm, yk, rho, 90 - th2, 90 - phi);
            s.Arc(kKnife, xm, yk, rho, 90 + phi, 90 + th1);
            s.Arc(kKnife, xm, -yk, rho, 270 - th1, 270 - phi);
            s.Arc(kKnife, xm, -yk, rho, 270 + phi, 270 + th2);
        }
        // The notch is centred on the apex of the cut curve and meets it where its gap begins.
        const double half = (180 - phi) / 2;
        s.Arc(kKnife, xm, sy * (L / 2 + H), C, 180 + a90 - half, 180 + a90 + half);
        if (sy > 0) s.Line(kKnife, xe, ye, xe, -ye);
    }
    s.Line(kCrease, A, -yo, A, yo);
    s.Line(kCrease, x1, -yo, x1, yo);

    const double yd = -0.6 * L / 2;
    s.Dimension(0, yd, A, yd);
    s.Dimension(A, yd, x1, yd);
    s.Dimension(x1, yd, xe, yd);
    s.Dimension(xm, -L / 2, xm, L / 2);
    s.Dimension(xm, L / 2, xm, L / 2 + H);
    s.Dimension(x1 + W / 5, -yo, x1 + W / 5, yo);
    s.Dimension(xm, -L / 2 - H, xm + std::sqrt(2.0) * C / 2, -L / 2 - H + std::sqrt(2.0) * C / 2);
    d.AddOverallDimensions();

    const Die die = DieOf(d, 0);
    auto& st = d.m_aNestData;
    st[0] = die.Width();
    st[1] = die.Height();
    st[2] = xe;
    st[4] = st[5] = 2 * die.maxY - 0.5;
    st[10] = 2.5 * W + 2 * A;
    st[12] = st[13] = 2 * yq;
    PairDirection(d, 0, 1);
    GapRule(d, 0, 0);
}

}  // namespace

void RegisterPillowSamples(SampleRegistry& r) {
    r.Add(48, {"FOLDING Kormat Pillowbox_01", kContains}, PillowBox);
}

}  // namespace models::folding
