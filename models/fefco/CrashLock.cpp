#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/CrashLockBottom.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"
#include "models/fefco/TuckLid.h"

namespace models::fefco {

namespace crashlock {

double DogLegStep(const doc::ModelParams& p, double T, double yB, double half, double r,
                  double c45) {
    return std::max(static_cast<double>(p.DLCB),
                    (3.0 * T + yB - p.O - half - 2.0 * r * c45 - p.SE + r) / 2.0);
}

double Rad(const doc::CVeltranoDoc& d, double deg) {
    return deg * d.m_dPi / 180.0;
}

CrashLockFrame MakeFrame(const doc::ModelParams& p, const double x[5], double Wf) {
    CrashLockFrame f;
    for (int i = 0; i < 5; ++i) f.a[i] = x[i];
    f.T = static_cast<double>(p.Thickness);
    f.Wf = Wf;
    f.r = 0.75 * f.T;
    f.yB = Wf / 2.0 + p.O;
    f.yS = f.yB + p.SE;
    f.yC = f.yS - f.r;
    return f;
}

// Where the bottom crease meets an edge that leaves a fillet at angle theta (radians): on the
// arc itself when the arc's end lies below the crease, else on the straight edge.
double CreaseOffset(const CrashLockFrame& f, double theta) {
    const double dy = f.yB - f.yC;
    if (f.yC + f.r * std::sin(theta) <= f.yB) return std::sqrt(f.r * f.r - dy * dy);
    return f.r * std::cos(theta) + std::tan(theta) * (f.yC + f.r * std::sin(theta) - f.yB);
}

// The automatic bottom: glued flaps with the lock tongue on panels 1 and 3, flaps with the
// inclined lock edge on panels 2 and 4, fillets at the joints, dog-legs and glue cut-creases.
// L and W decide whether the tongue's edge along y = O is drawn.
void DrawCrashLockBottom(const Pen& pen, const doc::ModelParams& p, const CrashLockFrame& f,
                         bool tongueEdge) {
    const doc::CVeltranoDoc& d = pen.Doc();
    const double r = f.r, T = f.T, O = p.O, yC = f.yC, yB = f.yB, Wf = f.Wf;
    const double* a = f.a;
    const double bea = Rad(d, p.BEA), mfa = Rad(d, p.MFA);
    const double s45 = std::sin(Rad(d, 45.0)), c45 = std::cos(Rad(d, 45.0));
    const double qB = yC + r * std::sin(bea), tB = std::tan(bea) * qB;
    const double qM = yC + r * std::sin(mfa) - O, tM = std::tan(mfa) * qM;

    // 1. Fillets.
    pen.Arc(kKnife, a[0], yC, r, p.BEA, 45.0);
    pen.Arc(kKnife, a[2], yC, r, p.BEA, 135.0);
    pen.Arc(kKnife, a[1], yC, r, p.MFA, 135.0);
    pen.Arc(kKnife, a[3], yC, r, p.MFA, 135.0);

    for (int k : {0, 2}) {
        const double aL = a[k], aR = a[k + 1], c = (aL + aR) / 2.0;
        // 2. The glued flap with its lock tongue.
        const double xb = aL + r * std::cos(bea);
        pen.Line(kKnife, xb, qB, xb + tB, 0.0);
        pen.Line(kKnife, xb + tB, 0.0, c + 2.0 * T - O, 0.0);
        pen.Line(kKnife, c + 2.0 * T - O, 0.0, c, O - 2.0 * T);
        pen.Line(kKnife, c, O - 2.0 * T, c, O);
        const double xg = aR - Wf / 2.0;
        if (tongueEdge) pen.Line(kKnife, c, O, xg, O);
        pen.Line(kKnife, xg, O, xg + O, 0.0);
        pen.Line(kKnife, xg + O, 0.0, aR - 1.5 * T, 0.0);
        // 3. Dog-leg.
        const double step = DogLegStep(p, T, yB, Wf / 2.0, r, c45);
        const double pdx = aR - 2.0 * r * c45 - step - p.SE + r, pdy = yB - step;
        pen.Line(kKnife, aR - r * c45, yC + r * s45, pdx, pdy);
        const double yFoot = pdy + pdx - aR + 1.5 * T;
        pen.Line(kKnife, pdx, pdy, aR - 1.5 * T, yFoot);
        pen.Line(kKnife, aR - 1.5 * T, yFoot, aR - 1.5 * T, 0.0);
        // 4. Glue cut-crease, ending on the lower dog-leg line.
        const double m = (pdx - xg + pdy - O) / 2.0;
        pen.Line(kCutCrease, xg, O, xg + m, O + m);
    }

    // 5. Flaps with the lock edge.
    const double xm1 = a[1] + r * std::cos(mfa), xm3 = a[3] + r * std::cos(mfa);
    pen.Line(kKnife, xm1, qM + O, xm1 + tM, O);
    pen.Line(kKnife, xm3, qM + O, xm3 + tM, O);
    const double xe2 = a[2] - 2.0 * r * c45 + O - yC;
    pen.Line(kKnife, a[2] - r * c45, yC + r * s45, xe2, O);
    const double xe4 = a[4] - yB + O;
    pen.Line(kKnife, a[4], yB, xe4, O);
    pen.Line(kKnife, xm1 + tM, O, xe2, O);
    pen.Line(kKnife, xm3 + tM, O, xe4, O);

    // 6. Bottom crease.
    const double eB = CreaseOffset(f, bea), eM = CreaseOffset(f, mfa);
    const double e45 = CreaseOffset(f, Rad(d, 45.0));
    const double eG = yB >= yC + r * s45 ? 2.0 * r * s45 + yC - yB : eB;
    pen.Line(kCrease, a[0] + eG, yB, a[1] - e45, yB);
    pen.Line(kCrease, a[1] + eM, yB, a[2] - e45, yB);
    pen.Line(kCrease, a[2] + eB, yB, a[3] - e45, yB);
    pen.Line(kCrease, a[3] + eM, yB, a[4], yB);
}

void DrawCrashLockBottom(const Pen& pen, const doc::ModelParams& p, const CrashLockFrame& f) {
    DrawCrashLockBottom(pen, p, f, p.L > p.W);
}

// Glue flap of a crash-lock case: the chamfer from the fillet at GF over the crease, the free
// edge up to yTop - t15 and the taper to (GF, yTop) (with runOn carried on along its line to
// GF + T/2, where a dust flap on panel 1 starts); its crease from the fillet up to yTop.
void DrawCrashLockGlueFlap(const Pen& pen, const CrashLockFrame& f, double GF, double yTop,
                           bool runOn) {
    const double s45 = std::sin(Rad(pen.Doc(), 45.0));
    const double t15 = GlueFlapTaper(GF);
    const double yFree = f.yC + GF + 2.0 * f.r * s45;
    double xm = 0.0, ym = 0.0;
    if (!runOn && GlueFlapBevelsCross(yFree, GF, t15, yTop, xm, ym)) {
        pen.Line(kKnife, GF + f.r * s45, f.yC + f.r * s45, xm, ym);
        pen.Line(kKnife, xm, ym, GF, yTop);
        pen.Line(kCrease, GF, f.yC + 2.0 * f.r * s45, GF, yTop);
        return;
    }
    pen.Line(kKnife, GF + f.r * s45, f.yC + f.r * s45, 0.0, yFree);
    pen.Line(kKnife, 0.0, yFree, 0.0, yTop - t15);
    if (runOn)
        tuck::DrawGlueFlapRunOn(pen, GF, t15, f.T, yTop);
    else
        pen.Line(kKnife, 0.0, yTop - t15, GF, yTop);
    pen.Line(kCrease, GF, f.yC + 2.0 * f.r * s45, GF, yTop);
}

bool GlueFlapBevelsCross(double yFree, double GF, double t15, double yTop, double& x, double& y) {
    if (!(yFree > yTop - t15) || !(GF > 0.0)) return false;
    // y = yFree - x on the chamfer, y = yTop - t15 + x * t15 / GF on the taper.
    x = (yFree - yTop + t15) / (1.0 + t15 / GF);
    y = yFree - x;
    return x < GF;
}

// x1..x4 of the case: GF, then the panels L, W, L, W with their allowances, the last one less
// half a slot.
void CasePanels(const doc::ModelParams& p, double extra, double lengthCorr, double widthCorr,
                double x[5]) {
    x[0] = p.GF;
    x[1] = x[0] + p.L + p.PA2 + extra + lengthCorr;
    x[2] = x[1] + p.W + p.PA3 + extra + widthCorr;
    x[3] = x[2] + p.L + p.PA4 + extra + lengthCorr;
    x[4] = x[3] + p.W + p.PA5 + extra + widthCorr - p.SW / 2.0;
}

// The greater of the die box's reach above and below the bottom crease, plus OT.
double TubeFoldedWidth(const Die& die, double yB, double OT) {
    if (!die.ok) return 0.0;
    return std::max(die.maxY - yB + OT, yB - die.minY + OT);
}

}  // namespace crashlock

void RegisterCrashLockStyles(StyleRegistry& r) {
    crashlock::RegisterCrashLockTubeStyles(r);
    crashlock::RegisterCrashLockCaseStyles(r);
    crashlock::RegisterCrashLockTrayStyles(r);
    crashlock::RegisterBottleCarrierStyles(r);
}

}  // namespace models::fefco
