// The folding folder (Klappmappe_01): a back panel with walls on all four sides, closing flaps
// left and right and flaps top and bottom; the left flap's tuck tongue goes into an arc-shaped
// slot of the right flap, which has a thumb notch in the middle of the slot.
#include <algorithm>
#include <cmath>

#include "doc/Angles.h"
#include "doc/DieCheck.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

constexpr double kTan40 = 0.83909963117728;
constexpr double kTan37 = 0.76732698797896;  // tan 37.5 degrees
constexpr double kSin10 = 0.17364817766693;
constexpr double kSin15 = 0.25881904510252;
constexpr double kTan10 = 0.17632698070846;
// tan 15 degrees as these formulas store it, to 14 significant digits like the tangents above
// (doc/Points.h; not doc::kTan15: the drawings are made with the stored digits).
using doc::kTan15Rounded14;

// Adds through the sketch and gives the stored line of layer 0, or none when it was refused.
doc::CLinia* Stored(doc::CVeltranoDoc& d, int added) {
    return added ? d.GetLine(d.GetLineCount() - 1) : nullptr;
}

void SetLine(doc::CLinia* l, double x1, double y1, double x2, double y2) {
    if (!l || !AllFinite({x1, y1, x2, y2})) return;
    l->x1 = x1, l->y1 = y1, l->x2 = x2, l->y2 = y2;
}
void SetStart(doc::CLinia* l, double x, double y) {
    if (l) SetLine(l, x, y, l->x2, l->y2);
}
void SetEnd(doc::CLinia* l, double x, double y) {
    if (l) SetLine(l, l->x1, l->y1, x, y);
}

void Folder(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const Inputs in(d);
    const Sketch s(d);
    const double L = in.L, W = in.W, H = in.H, t = in.t, A = in.P('A'), B = in.P('B');
    const double a = L / 2, b = W / 2;
    const double X1 = H == 0 ? a : a + H + t;
    double g = std::trunc(L / 10);
    if (g < 20) g = 20;
    const double X2 = a + X1 + g, Y1 = b + H, Y2 = b + Y1 - 5;
    double k = std::trunc(L / 10);
    if (k < 15) k = 15;
    if (k > 40) k = 40;
    if (k > A) k = std::trunc(A);

    // The right flap: its free edge, then the slanted edges rounded onto it.
    doc::CLinia* right = Stored(d, s.Line(kKnife, X2, -b, X2, b));
    for (double sy : {-1.0, 1.0}) {
        doc::CLinia* slant = Stored(d, s.Line(kKnife, X1, sy * b, X1 + L, sy * (b - kTan10 * L)));
        const double py = std::fabs(b - kTan10 * (X2 - X1));
        double r = std::trunc(X2 - X1);
        if (py - A / 2 < r) r = std::trunc(py - A / 2);
        // A free edge narrower than the tongue takes no rounding: the edges run onto its ends.
        if (r < 0) r = 0;
        const double xc = X2 - r, yc = py - kTan40 * r;
        const double dd = kSin10 * r + xc - X1, e = kTan10 * dd;
        SetLine(right, X2, -yc, X2, yc);
        SetEnd(slant, X1 + dd, sy * b - sy * e);
        if (r > 0) s.Arc(kKnife, xc, sy * yc, r, 40 * sy - 40, 40 * sy + 40);
    }

    doc::CLinia* freeEdge = nullptr;
    for (double sy : {-1.0, 1.0}) {
        doc::CLinia* leftEdge = Stored(d, s.Line(kKnife, -X1 - a, sy * W / 4, -X1 - a, sy * A / 2));
        doc::CLinia* slant = Stored(d, s.Line(kKnife, -X1, sy * b, -X1 - L, sy * (b - kTan10 * L)));
        const double py = std::fabs(b - kTan10 * a);
        double r = std::trunc(a);
        if (py - A / 2 < r) r = std::trunc(py - A / 2);
        const double xc = -X1 - a + r, yc = py - kTan40 * r;
        const double dd = kSin10 * r - xc - X1, e = kTan10 * dd;
        SetStart(leftEdge, -X1 - a, sy * yc);
        SetEnd(slant, -X1 - dd, sy * b - sy * e);
        s.Arc(kKnife, xc, sy * yc, r, 180 - 40 * sy - 40, 180 - 40 * sy + 40);
        for (double su : {-1.0, 1.0}) {
            s.Line(kKnife, su * (a - t), sy * b, su * (a - t), sy * Y1);
            s.Line(kKnife, su * (a - t), sy * b, su * X1, sy * b);
            if (su < 0) freeEdge = Stored(d, s.Line(kKnife, -a, sy * Y2, a, sy * Y2));
            doc::CLinia* side =
                Stored(d, s.Line(kKnife, su * (a - t), sy * Y1, su * (a - t - kTan15Rounded14 * W),
                                 sy * (Y1 + W)));
            const double px = std::fabs(a - t - kTan15Rounded14 * (Y2 - Y1));
            double rf = std::trunc(Y2 - Y1);
            if (px < rf) rf = std::trunc(px);
            const double xf = px - kTan37 * rf, yf = Y2 - rf;
            const double df = kSin15 * rf + yf - Y1, ef = kTan15Rounded14 * df;
            SetLine(freeEdge, -xf, sy * Y2, xf, sy * Y2);
            SetEnd(side, su * (a - t) - su * ef, sy * Y1 + sy * df);
            const double c = 180 - 90 * sy - 37.5 * sy * su;
            s.Arc(kKnife, su * xf, sy * yf, rf, c - 37.5, c + 37.5);
        }
        s.Line(kCrease, -a + t, sy * b, a - t, sy * b);
        if (H > 0) s.Line(kCrease, -a + t, sy * Y1, a - t, sy * Y1);
    }
    for (double su : {-1.0, 1.0}) {
        s.Line(kCrease, su * a, -b, su * a, b);
        if (H > 0) s.Line(kCrease, su * X1, -b, su * X1, b);
    }

    // The slot, an arc 3 deep, and the half-circle thumb notch centred on it. The notch is no
    // wider than the slot, so that its ends lie on it and it cuts a hole out (a wider one ended
    // in the board, or, wider than the slot's circle, was not drawn), and it keeps a board's
    // thickness inside the flap's slanted edges, which it crossed on a narrow flap.
    if (s.ArcThrough(kKnife, {a + X1, A / 2 + t}, {a + X1 + 3, 0}, {a + X1, -A / 2 - t})) {
        const doc::CLuk* slot = d.GetArc(d.GetArcCount() - 1);
        const double cx = slot->cx, R = slot->radius;
        const double kCos10 = kSin10 / kTan10;
        auto centre = [&](double r) { return cx + std::sqrt(R * R - r * r); };
        // What the notch of radius r leaves between itself and the lower slanted edge.
        auto clearance = [&](double r) { return (b - kTan10 * (centre(r) - X1)) * kCos10 - r; };
        double rn = std::min(B / 2, std::min(A / 2 + t, R));
        if (clearance(rn) < t) {
            double lo = 0, hi = rn;
            for (int i = 0; i < 60; ++i) {
                const double mid = (lo + hi) / 2;
                (clearance(mid) < t ? hi : lo) = mid;
            }
            rn = lo;
        }
        if (rn > doc::kDieTolerance) s.Arc(kKnife, centre(rn), 0, rn, 270, 90);
    }

    // The tuck tongue: its fold, its edges and the end arc rounded into them with radius 3.
    const double xt = -X1 - a;
    doc::CLinia* upper = Stored(d, s.Line(kKnife, xt, A / 2, xt - k / 2, A / 2));
    s.Line(kCrease, xt, A / 2, xt, -A / 2);
    doc::CLinia* lower = Stored(d, s.Line(kKnife, xt, -A / 2, xt - k / 2, -A / 2));
    if (s.ArcThrough(kKnife, {xt - k / 2, A / 2}, {xt - k, 0}, {xt - k / 2, -A / 2})) {
        doc::CLuk* tongue = d.GetArc(d.GetArcCount() - 1);
        const double cx = tongue->cx, R = tongue->radius;
        // Nonsense sizes would make this box inside out; the adders' box then stands.
        if (doc::LayerExtents* box = d.DieBox(0);
            box && AllFinite({cx - R, X2, Y2}) && cx - R <= X2 && -Y2 <= Y2) {
            box->minX = cx - R;
            box->maxX = X2;
            box->minY = -Y2;
            box->maxY = Y2;
        }
        const double y0 = A / 2 - 3, rho = R - 3, q = std::sqrt(rho * rho - y0 * y0);
        const double phi = q == 0 ? 90 : std::atan(y0 / q) * 180 / d.m_dPi;
        if (AllFinite({q, phi})) {
            tongue->startAngle = 180 - phi;
            tongue->endAngle = 180 + phi;
            doc::UpdateArcBounds(*tongue);
            SetEnd(upper, cx - q, A / 2);
            SetEnd(lower, cx - q, -A / 2);
            s.Arc(kKnife, cx - q, y0, 3, 90, 180 - phi);
            s.Arc(kKnife, cx - q, -y0, 3, 180 + phi, 270);
        }
    }

    s.Dimension(-a, -0.3 * W, a, -0.3 * W);
    s.Dimension(a, -0.3 * W, X1, -0.3 * W);
    s.Dimension(0.3 * L, -Y1, 0.3 * L, -b);
    s.Dimension(0.3 * L, -b, 0.3 * L, b);
    d.AddBottomOverallDimensions();

    const Die die = DieOf(d, 0);
    PlainStep(d, 0, die.Width(), die.Height());
    PairSet(d, 0, 1, 2 * (a - t), 2 * (a - t), Y2 + b, Y2 + b);
    CopyPairSet1To2(d, 0);
    PairDirection(d, 0, 1);
    GapRule(d, 0, 0);
}

}  // namespace

void RegisterFolderSamples(SampleRegistry& r) {
    r.Add(36, {"FOLDING Kormat Klappmappe_01", kContains}, Folder);
}

}  // namespace models::folding
