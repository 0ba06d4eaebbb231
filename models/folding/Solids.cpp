// Developed solids of revolution: a cylinder with rounded edges, a cone and a truncated cone,
// each piece with a ring of glue teeth on the edges that are joined.
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

// The count of teeth and petals. A count below 1 gives none; a count no one could cut (the
// dialog takes any whole number) is limited so that the drawing stays finite.
inline constexpr int kMaxTeeth = 3600;

int TeethCount(int n) {
    if (n < 1) return 0;
    return n > kMaxTeeth ? kMaxTeeth : n;
}

// The point at radius r and angle phi (degrees) about (cx, cy), its sine and cosine held in
// single precision.
doc::CPunkt Polar(const doc::CVeltranoDoc& d, double cx, double cy, double r, double phi) {
    const double rad = phi * d.m_dPi / 180.0;
    const float c = static_cast<float>(std::cos(rad));
    const float s = static_cast<float>(std::sin(rad));
    return {cx + r * static_cast<double>(c), cy + r * static_cast<double>(s)};
}

// The two perforation lines of tooth i of a ring about (cx, cy): roots at radius r, tip at r2.
void Tooth(doc::CVeltranoDoc& d, double cx, double cy, double r, double r2, double step, int i) {
    const Sketch s(d);
    const double a = i * step, m = a + step / 2;
    const doc::CPunkt root1 = Polar(d, cx, cy, r, a), root2 = Polar(d, cx, cy, r, a + step);
    const doc::CPunkt tip = Polar(d, cx, cy, r2, m);
    s.Line(kPerforation, root1.x, root1.y, tip.x, tip.y);
    s.Line(kPerforation, root2.x, root2.y, tip.x, tip.y);
}

void ToothRing(doc::CVeltranoDoc& d, double cx, double cy, double r, double r2, double step,
               int n) {
    for (int i = 0; i < n; ++i) Tooth(d, cx, cy, r, r2, step, i);
}

void Finish(doc::CVeltranoDoc& d) {
    d.RecalcLayerExtents();
    d.AddBottomOverallDimensions();
    Arrangement(d, 0, 1);
}

void Cylinder(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const Inputs in(d);
    const Sketch s(d);
    const double L = in.L, W = in.W, H = in.H, a = in.P('A'), pi = d.m_dPi;
    const int n = TeethCount(in.N('A'));
    const double R0 = L - W;
    const double step = 360.0 / n, c = 2 * pi * L / n;
    const double half2 = static_cast<double>(static_cast<float>(std::sqrt(2.0))) / 2;
    const double e1 = (R0 + half2 * W) * c / L, e2 = R0 * c / L, q = pi * W / 2;
    const double x0 = -(R0 + a), y0 = R0 + a + 2 * W, y1 = y0 + H - 2 * W, U = 2 * pi * L;
    s.Circle(kCrease, 0, 0, R0);
    ToothRing(d, 0, 0, R0, R0 + a, step, n);
    // A cylinder twice as high as its rounding has no straight band: the two roundings meet on
    // one crease, and nothing is left of the band's side edges.
    if (H > 2 * W) {
        s.Line(kKnife, x0, y0, x0, y1);
        s.Line(kKnife, x0 + U, y0, x0 + U, y1);
    }
    s.Line(kCrease, x0, y0, x0 + U, y0);
    if (H > 2 * W) s.Line(kCrease, x0, y1, x0 + U, y1);
    for (int i = 0; i < n; ++i) {
        const double xi = x0 + i * c;
        for (double v : {-1.0, 1.0}) {
            const double y = v < 0 ? y0 : y1;
            s.ArcThrough(kKnife, {xi, y}, {xi + (c - e1) / 2, y + v * q / 2},
                         {xi + (c - e2) / 2, y + v * q});
            s.Line(kKnife, xi + (c - e2) / 2, y + v * q, xi + (c + e2) / 2, y + v * q);
            s.ArcThrough(kKnife, {xi + c, y}, {xi + (c + e1) / 2, y + v * q / 2},
                         {xi + (c + e2) / 2, y + v * q});
        }
    }
    Finish(d);
}

void Cone(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const Inputs in(d);
    const Sketch s(d);
    const double L = in.L, H = in.H, a = in.P('A');
    const int n = TeethCount(in.N('A'));
    const double sl = std::sqrt(L * L + H * H), theta = 360.0 * L / sl, X0 = sl + L + 20;
    s.Circle(kCrease, 0, 0, L);
    ToothRing(d, 0, 0, L, L + a, 360.0 / n, n);
    s.Arc(kCrease, X0, 0, sl, 0, theta);
    s.Line(kKnife, X0, 0, X0 + sl, 0);
    const doc::CPunkt end = Polar(d, X0, 0, sl, theta);
    s.Line(kKnife, X0, 0, end.x, end.y);
    ToothRing(d, X0, 0, sl, sl + a, theta / n, n);
    Finish(d);
}

void TruncatedCone(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const Inputs in(d);
    const Sketch s(d);
    const double L = in.L, W = in.W, H = in.H, a = in.P('A'), pi = d.m_dPi;
    const int n = TeethCount(in.N('A'));
    s.Circle(kCrease, 0, 0, L);
    ToothRing(d, 0, 0, L, L + a, 360.0 / n, n);
    const double yTop = L + W + 20;
    s.Circle(kCrease, 0, yTop, W);
    ToothRing(d, 0, yTop, W, W + a, 360.0 / n, n);
    if (L != W) {
        const double h = L * H / (L - W), sl = std::sqrt(L * L + h * h);
        // The sector stands 20 mm clear of the discs: on a cone wider at the top than at the
        // bottom its outer arc is the top's, and the top disc the wider.
        const double s2 = (h - H) * sl / h, theta = 360.0 * L / sl;
        const double X0 = std::max(sl, s2) + std::max(L, W) + 20;
        s.Arc(kCrease, X0, 0, sl, 0, theta);
        s.Arc(kCrease, X0, 0, s2, 0, theta);
        s.Line(kKnife, X0 + s2, 0, X0 + sl, 0);
        const doc::CPunkt inner = Polar(d, X0, 0, s2, theta), outer = Polar(d, X0, 0, sl, theta);
        s.Line(kKnife, inner.x, inner.y, outer.x, outer.y);
        // The teeth stand off the band on both arcs: outward on the outer one, inward on the
        // inner one. A cone wider at the top than at the bottom has its bottom's arc inside.
        const double step = theta / n, off = sl > s2 ? a : -a;
        for (int i = 0; i < n; ++i) {
            Tooth(d, X0, 0, sl, sl + off, step, i);
            Tooth(d, X0, 0, s2, s2 - off, step, i);
        }
    } else {
        const double X1 = L + H + 20, U = 2 * pi * L;
        s.Line(kCrease, X1, 0, X1, U);
        s.Line(kCrease, X1 + H, 0, X1 + H, U);
        s.Line(kKnife, X1, 0, X1 + H, 0);
        s.Line(kKnife, X1, U, X1 + H, U);
        for (int i = 0; i < n; ++i) {
            const double yi = i * U / n, mi = yi + U / (2.0 * n);
            s.Line(kPerforation, X1, yi, X1 - a, mi);
            s.Line(kPerforation, X1, yi + U / n, X1 - a, mi);
            s.Line(kPerforation, X1 + H, yi, X1 + H + a, mi);
            s.Line(kPerforation, X1 + H, yi + U / n, X1 + H + a, mi);
        }
    }
    Finish(d);
}

}  // namespace

void RegisterSolidSamples(SampleRegistry& r) {
    r.Add(74, {"FOLDING Solid_Cylinder", kContains}, Cylinder);
    r.Add(75, {"FOLDING Solid_Cone", kContains}, Cone);
    r.Add(76, {"FOLDING Solid_TruncatedCone", kContains}, TruncatedCone);
}

}  // namespace models::folding
