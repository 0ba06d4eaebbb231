// Inlays: a panel with a rim folded down on all four sides, holding a grid of windows with
// fold-down flaps (Inlay_01) or of round holes (Inlay_02).
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

// Counts below 1 give no cells; no more are drawn than a die could hold.
int CellCount(int n) {
    return std::clamp(n, 0, 1000);
}

void PanelAndRim(const Sketch& s, double L, double W, double H) {
    const double xH = L / 2 + H, yH = W / 2 + H;
    s.Line(kCrease, -L / 2, -W / 2, L / 2, -W / 2);
    s.Line(kCrease, -L / 2, W / 2, L / 2, W / 2);
    s.Line(kCrease, -L / 2, -W / 2, -L / 2, W / 2);
    s.Line(kCrease, L / 2, -W / 2, L / 2, W / 2);
    s.Line(kKnife, -L / 2, -yH, L / 2, -yH);
    s.Line(kKnife, -L / 2, yH, L / 2, yH);
    s.Line(kKnife, -xH, -W / 2, -xH, W / 2);
    s.Line(kKnife, xH, -W / 2, xH, W / 2);
    for (double v : {-1.0, 1.0})
        for (double u : {-1.0, 1.0}) {
            s.Line(kKnife, u * L / 2, v * W / 2, u * xH, v * W / 2);
            s.Line(kKnife, u * L / 2, v * W / 2, u * L / 2, v * yH);
        }
}

void Finish(doc::CVeltranoDoc& d, double L, double W, double H, double t) {
    d.RecalcLayerExtents();
    d.AddBottomOverallDimensions();
    const double xH = L / 2 + H, yH = W / 2 + H;
    PlainStep(d, 0, 2 * xH, 2 * yH);
    const bool tall = 2 * H >= L;
    if (tall)
        PairSet(d, 0, 1, L, 2 * xH, yH + W / 2, yH + W / 2);
    else
        PairSet(d, 0, 1, xH + L / 2, xH + L / 2, W, 2 * yH);
    CopyPairSet1To2(d, 0);
    PairDirection(d, 0, tall ? 1 : 0);
    GapRule(d, 0, 0);
    Arrangement(d, 0, 1);
    const Die die = DieOf(d, 0);
    FlatSize(d, die, t);
}

void Windows(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const Inputs in(d);
    const Sketch s(d);
    const double L = in.L, W = in.W, H = in.H, A = in.P('A'), B = in.P('B');
    const int nA = CellCount(in.N('A')), nB = CellCount(in.N('B'));
    PanelAndRim(s, L, W, H);
    const double gx = (L - A * nA) / (nA + 1), gy = (W - B * nB) / (nB + 1);
    double r = H;
    if (A / 2 < r) r = A / 2;
    if (B / 2 < r) r = B / 2;
    // The flaps along A end a board short of each corner: folded down, each board stands on the
    // hole's side of its crease, and the flaps along B stand in that board's width there. The
    // corner's strip goes with the flap along B, cut from the panel along A's crease line.
    const double e = std::clamp(in.t, 0.0, r / 2);
    for (int j = 0; j < nB; ++j)
        for (int i = 0; i < nA; ++i) {
            const double x0 = -L / 2 + gx + i * (A + gx), y0 = -W / 2 + gy + j * (B + gy);
            for (double y : {y0, y0 + B}) {
                s.Line(kCrease, x0 + e, y, x0 + A - e, y);
                if (e > 0) {
                    s.Line(kKnife, x0, y, x0 + e, y);
                    s.Line(kKnife, x0 + A - e, y, x0 + A, y);
                }
            }
            s.Line(kCrease, x0, y0, x0, y0 + B);
            s.Line(kCrease, x0 + A, y0, x0 + A, y0 + B);
            s.Line(kKnife, x0 + e, y0, x0 + r, y0 + r);
            s.Line(kKnife, x0 + A - e, y0, x0 + A - r, y0 + r);
            s.Line(kKnife, x0 + e, y0 + B, x0 + r, y0 + B - r);
            s.Line(kKnife, x0 + A - e, y0 + B, x0 + A - r, y0 + B - r);
            if (A / 2 > r && B / 2 > r) {
                s.Line(kKnife, x0 + r, y0 + r, x0 + A - r, y0 + r);
                s.Line(kKnife, x0 + r, y0 + B - r, x0 + A - r, y0 + B - r);
                s.Line(kKnife, x0 + r, y0 + r, x0 + r, y0 + B - r);
                s.Line(kKnife, x0 + A - r, y0 + r, x0 + A - r, y0 + B - r);
            } else if (A / 2 == r && B / 2 > r) {
                s.Line(kKnife, x0 + r, y0 + r, x0 + r, y0 + B - r);
            } else if (A / 2 > r && B / 2 == r) {
                s.Line(kKnife, x0 + r, y0 + r, x0 + A - r, y0 + r);
            }
        }
    const double xH = L / 2 + H, yH = W / 2 + H;
    s.Dimension(-L / 2, -W / 2 + gy / 2, L / 2, -W / 2 + gy / 2);
    s.Dimension(L / 2, -W / 2 + gy / 2, xH, -W / 2 + gy / 2);
    s.Dimension(L / 2 - gx / 2, -W / 2, L / 2 - gx / 2, W / 2);
    s.Dimension(L / 2 - gx / 2, W / 2, L / 2 - gx / 2, yH);
    s.Dimension(-L / 2 + gx, W / 2 - gy - B + r / 2, -L / 2 + gx + A, W / 2 - gy - B + r / 2);
    s.Dimension(-L / 2 + gx + A - r / 2, W / 2 - gy - B, -L / 2 + gx + A - r / 2, W / 2 - gy);
    Finish(d, L, W, H, in.t);
}

void Holes(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const Inputs in(d);
    const Sketch s(d);
    const double L = in.L, W = in.W, H = in.H, A = in.P('A');
    const int nA = CellCount(in.N('A')), nB = CellCount(in.N('B'));
    PanelAndRim(s, L, W, H);
    const double xH = L / 2 + H, yH = W / 2 + H;
    // Without cells there is no cell size: no holes, and only the rim's dimensions.
    if (nA >= 1 && nB >= 1) {
        const double cx = L / nA, cy = W / nB;
        for (int j = 0; j < nB; ++j)
            for (int i = 0; i < nA; ++i)
                s.Circle(kKnife, -L / 2 + cx / 2 + i * cx, -W / 2 + cy / 2 + j * cy, A / 2);
        const double y1 = -W / 2 + cy / 2, x1 = -L / 2 + cx / 2, q = std::sqrt(2.0) * A / 4;
        s.Dimension(-L / 2, y1 - A / 4, L / 2, y1 - A / 4);
        s.Dimension(L / 2, y1 - A / 4, xH, y1 - A / 4);
        s.Dimension(L / 2 - cx / 2 + A / 4, -W / 2, L / 2 - cx / 2 + A / 4, W / 2);
        s.Dimension(L / 2 - cx / 2 + A / 4, W / 2, L / 2 - cx / 2 + A / 4, yH);
        s.Dimension(x1 - q, W / 2 - cy / 2 - q, x1 + q, W / 2 - cy / 2 + q);
    } else {
        s.Dimension(-L / 2, -yH, L / 2, -yH);
        s.Dimension(xH, -W / 2, xH, W / 2);
    }
    Finish(d, L, W, H, in.t);
}

}  // namespace

void RegisterInlaySamples(SampleRegistry& r) {
    r.Add(15, {"FOLDING Inlay_01", kContains}, Windows);
    r.Add(16, {"FOLDING Inlay_02", kContains}, Holes);
}

}  // namespace models::folding
