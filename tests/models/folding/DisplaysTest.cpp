#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;
namespace mp = model_probe;

namespace {

const char* const kTuckBottom = "FOLDING Kormat Display_01";

// A display box of 100 x 60 x 120 with room for every flap.
struct Display01 {
    double L = 100, W = 60, H = 120, A = 14, B = 40, C = 7, D = 35, E = 60, F = 20, G = 60, pH = 20,
           I = 40, J = 35;
    float t = 0.5f;
    Sample Make() const {
        return Sample(t, L, W, H,
                      {{'A', A},
                       {'B', B},
                       {'C', C},
                       {'D', D},
                       {'E', E},
                       {'F', F},
                       {'G', G},
                       {'H', pH},
                       {'I', I},
                       {'J', J}});
    }
};

}  // namespace

// The corner radius of the top tuck flap by H, the finger cut by E/2 against F, no middle cut
// for G = 0 and no bottom corner arcs for I = 1.
TEST(FoldingDisplays, TuckBottomEdgeCases) {
    struct Case {
        const char* what;
        double H, E, F, G, I;
    };
    const Case cases[] = {
        {"H 50: radius 5, single finger arc", 50, 60, 30, 60, 40},
        {"H above 50: radius 10, U-shaped finger cut", 50.1, 40, 30, 60, 40},
        {"G 0: the middle fold's creases meet", 120, 60, 20, 0, 40},
        {"I 1: square bottom corners", 120, 60, 20, 60, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Display01 v;
        v.H = k.H, v.E = k.E, v.F = k.F, v.G = k.G, v.I = k.I;
        Sample s = v.Make();
        s.Run(kTuckBottom);
        const LayerProbe p = s.Layer(0);
        const double t = v.t, h = k.H / 2, A = v.A, X1 = A + v.L, X2 = X1 + v.W, X3 = X2 + v.L;
        const double yW = h + v.W, yF = yW - 1, yB = yF + v.B, yI = yF + k.I;
        const double r = k.H > 50 ? 10 : 5;
        ExpectArcs(p, {mp::A(A + t + r, yB - r, r, 90, 180), mp::A(X1 - t - r, yB - r, r, 0, 90)});
        const double xc = (X2 + X3) / 2;
        // The finger cut's lowest point lies F below the edge, on the panel's middle.
        int finger = 0;
        for (const ArcRec& a : p.arcs)
            if (std::fabs(a.cx - xc) < 1e-9 && std::fabs(a.cy - a.r - (h - k.F)) < 1e-9) ++finger;
        EXPECT_EQ(finger, 1);
        if (k.E / 2 == k.F) {
            ExpectArcs(p, {mp::A(xc, h, k.E / 2, 180, 360)}, 1e-9);
        } else if (k.E / 2 < k.F) {
            const double yv = h - k.F + k.E / 2;
            ExpectLines(p, {mp::K(xc - k.E / 2, h, xc - k.E / 2, yv),
                            mp::K(xc + k.E / 2, yv, xc + k.E / 2, h)});
            ExpectArcs(p, {mp::A(xc, yv, k.E / 2, 180, 360)}, 1e-9);
        }
        const double xm = (X1 + A) / 2, ym = (h + t + yF) / 2;
        if (k.G == 0) {
            ExpectLines(p, {mp::C(A, ym, xm, ym), mp::C(xm, ym, X1, ym)});
        } else {
            ExpectLines(p, {mp::C(A, ym, xm - k.G / 2, ym), mp::C(xm + k.G / 2, ym, X1, ym)});
            // The cut's lowest point lies parameter H below the fold.
            bool cut = false;
            for (const ArcRec& a : p.arcs)
                if (std::fabs(a.cx - xm) < 1e-9 && std::fabs(a.cy - a.r - (ym - v.pH)) < 1e-9)
                    cut = true;
            EXPECT_TRUE(cut);
        }
        if (k.I == 1) {
            ExpectLines(p, {mp::K(X2 + t, -yI, X3 - t, -yI)});
            EXPECT_EQ(p.arcs.size(), k.G == 0 ? 3u : 4u);
        } else {
            const double rho = k.I + 1, u = t + rho;
            const double psi = std::asin((k.I - 1) / rho) * 180 / M_PI;
            ExpectArcs(p,
                       {mp::A(X2 + u, -yW, rho, 180, 180 + psi), mp::A(X3 - u, -yW, rho, -psi, 0)});
            ExpectLines(p,
                        {mp::K(X2 + u - std::sqrt(rho * rho - (k.I - 1) * (k.I - 1)), -yI,
                               X3 - u + std::sqrt(rho * rho - (k.I - 1) * (k.I - 1)), -yI)},
                        1e-9);
            EXPECT_EQ(p.outlineProblem(), "");
            EXPECT_EQ(OverlapOrEmpty(p), "");
        }
    }
}

// The dust flaps close on the short cuts beside the hinges, the layout values, and steps 3
// and 11 as the previous model left them.
TEST(FoldingDisplays, TuckBottomFlapsAndLayout) {
    const Display01 v;
    Sample s = v.Make();
    s.n.AltV1StepX = 123;
    s.n.AltV2StepX = 456;
    s.Run(kTuckBottom);
    const LayerProbe p = s.Layer(0);
    const double t = v.t, h = v.H / 2, A = v.A, X1 = A + v.L, X2 = X1 + v.W, X3 = X2 + v.L,
                 X4 = X3 + v.W - t, c1 = v.C + 1;
    const double yF = h + v.W - 1, yB = yF + v.B, yI = yF + v.I;
    const double tan15 = std::tan(M_PI / 12);
    ExpectLines(p,
                {
                    mp::K(X1, h, X1 + 3, h + 3),
                    mp::K(X2 - t - 3, h + c1, X2 - t, h + c1 - 3),
                    mp::K(X2 - t, h + c1 - 3, X2 - t, h),
                    mp::K(X2 - t - tan15 * (v.D - c1) - 3, h + v.D, X2 - t - 3, h + c1),
                },
                1e-9);
    ExpectLines(p,
                {mp::K(X3 + 3, -h - 3, X3, -h), mp::K(X4 - 3, -h - c1, X4, -h - c1 + 3),
                 mp::K(X4, -h - c1 + 3, X4, -h), mp::CC(X1, h, X2 - t, h), mp::CC(X3 + t, h, X4, h),
                 mp::C(X1 + t, -h, X2, -h)},
                1e-9);
    EXPECT_EQ(p.outlineProblem(), "");
    EXPECT_EQ(OverlapOrEmpty(p), "");
    EXPECT_NEAR(s.n.PitchX, p.dieBox().maxX - p.dieBox().minX, 1e-9);
    EXPECT_NEAR(s.n.PitchY, (yB + yI) / 2 + h, 1e-9);
    EXPECT_NEAR(s.n.AltV1OffsetX, X4, 1e-9);
    EXPECT_EQ(s.n.AltV1StepX, 123);
    EXPECT_NEAR(s.n.AltV1OffsetY, yB + h + v.D, 1e-9);
    EXPECT_NEAR(s.n.AltV1StepY, yI + h + v.J, 1e-9);
    EXPECT_NEAR(s.n.AltV2OffsetX, X3 + A, 1e-9);
    EXPECT_EQ(s.n.AltV2StepX, 456);
    EXPECT_NEAR(s.n.AltV2OffsetY, yB + h, 1e-9);
    EXPECT_NEAR(s.n.AltV2StepY, yI + h, 1e-9);
    EXPECT_EQ(s.n.AlternateAlongY, 1);
    EXPECT_EQ(s.n.GapMode, 0);
    ExpectDimensions(p, {mp::D(0, -h + v.H / 5, A, -h + v.H / 5),
                         mp::D(X1 - v.L / 5, yB - v.B, X1 - v.L / 5, yB)});
}

// The two cuts go through the current layer's adders: with layer 1 current on entry they land
// there; everything else stays in layer 0.
TEST(FoldingDisplays, TuckBottomCutsFollowTheCurrentLayer) {
    const Display01 v;
    Sample s = v.Make();
    s.Run(kTuckBottom, 1);
    const LayerProbe lid = s.Layer(1), bottom = s.Layer(0);
    EXPECT_EQ(lid.arcs.size(), 2u);
    EXPECT_EQ(lid.countByKind(mf::kCrease), 2);
    EXPECT_EQ(bottom.arcs.size(), 4u);
    Sample s0 = v.Make();
    s0.Run(kTuckBottom, 0);
    EXPECT_EQ(s0.Layer(0).lines.size(), bottom.lines.size() + lid.lines.size());
}

namespace {

const char* const kCrashLock = "FOLDING Kormat Display_03";
constexpr int kWood = 10;

// A crash-lock display at the dialog's starting values of a 200 x 150 x 50 box (swapped to
// 150 x 200 for the variant whose long panel has length W).
Sample CrashLock(double L, double W, double H, double E, double F, double G, double pH) {
    return Sample(0.5f, L, W, H,
                  {{'A', 15},
                   {'B', 25},
                   {'C', 7},
                   {'D', 18},
                   {'E', E},
                   {'F', F},
                   {'G', G},
                   {'H', pH},
                   {'K', 20},
                   {'N', 20}});
}

double SegDistance(double px, double py, const Seg& s) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, len2 = dx * dx + dy * dy;
    double u = len2 > 0 ? ((px - s.x1) * dx + (py - s.y1) * dy) / len2 : 0;
    u = std::clamp(u, 0.0, 1.0);
    return std::hypot(px - (s.x1 + u * dx), py - (s.y1 + u * dy));
}

double Norm360(double a) {
    a = std::fmod(a, 360);
    return a < 0 ? a + 360 : a;
}
// Whether the direction (degrees) lies in the arc's counter-clockwise sweep.
bool InSweep(const ArcRec& a, double angle) {
    const double sweep = a.end == a.start ? 360 : Norm360(a.end - a.start);
    return Norm360(angle - a.start) <= sweep + 1e-9 || sweep >= 360;
}
double ArcDistance(double px, double py, const ArcRec& a) {
    const double ang = std::atan2(py - a.cy, px - a.cx) * 180 / M_PI;
    if (InSweep(a, ang)) return std::fabs(std::hypot(px - a.cx, py - a.cy) - a.r);
    auto end = [&](double deg) {
        return std::hypot(px - (a.cx + a.r * std::cos(deg * M_PI / 180)),
                          py - (a.cy + a.r * std::sin(deg * M_PI / 180)));
    };
    return std::min(end(a.start), end(a.end));
}

// The knife contour of a layer: its knife lines and arcs without the slits (elements with an
// end that touches no other knife element).
struct Contour {
    std::vector<Seg> lines;
    std::vector<ArcRec> arcs;
    explicit Contour(const LayerProbe& p) {
        for (const Seg& l : p.lines)
            if (l.kind == mf::kKnife) lines.push_back(l);
        for (const ArcRec& a : p.arcs)
            if (a.kind == mf::kKnife) arcs.push_back(a);
        auto arcEnd = [](const ArcRec& a, double deg) {
            return std::pair{a.cx + a.r * std::cos(deg * M_PI / 180),
                             a.cy + a.r * std::sin(deg * M_PI / 180)};
        };
        // Lines split where another element ends on them.
        std::vector<std::pair<double, double>> ends;
        for (const Seg& l : lines) ends.insert(ends.end(), {{l.x1, l.y1}, {l.x2, l.y2}});
        for (const ArcRec& a : arcs)
            ends.insert(ends.end(), {arcEnd(a, a.start), arcEnd(a, a.end)});
        std::vector<Seg> split;
        for (const Seg& l : lines) {
            std::vector<double> at = {0, 1};
            const double dx = l.x2 - l.x1, dy = l.y2 - l.y1, len2 = dx * dx + dy * dy;
            for (const auto& [x, y] : ends) {
                const double u = ((x - l.x1) * dx + (y - l.y1) * dy) / len2;
                if (u > 1e-9 && u < 1 - 1e-9 && SegDistance(x, y, l) < 1e-6) at.push_back(u);
            }
            std::sort(at.begin(), at.end());
            for (std::size_t i = 0; i + 1 < at.size(); ++i)
                split.push_back({l.kind, l.x1 + at[i] * dx, l.y1 + at[i] * dy,
                                 l.x1 + at[i + 1] * dx, l.y1 + at[i + 1] * dy});
        }
        lines = split;
        for (bool pruned = true; pruned;) {
            pruned = false;
            auto touches = [&](double x, double y, const void* self) {
                for (const Seg& l : lines)
                    if (&l != self && SegDistance(x, y, l) < 1e-6) return true;
                for (const ArcRec& a : arcs)
                    if (&a != self && ArcDistance(x, y, a) < 1e-6) return true;
                return false;
            };
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const Seg& l = lines[i];
                if (!touches(l.x1, l.y1, &l) || !touches(l.x2, l.y2, &l)) {
                    lines.erase(lines.begin() + static_cast<long>(i));
                    pruned = true;
                    break;
                }
            }
            for (std::size_t i = 0; i < arcs.size() && !pruned; ++i) {
                const auto [x1, y1] = arcEnd(arcs[i], arcs[i].start);
                const auto [x2, y2] = arcEnd(arcs[i], arcs[i].end);
                if (!touches(x1, y1, &arcs[i]) || !touches(x2, y2, &arcs[i])) {
                    arcs.erase(arcs.begin() + static_cast<long>(i));
                    pruned = true;
                }
            }
        }
    }
    double Distance(double x, double y) const {
        double best = 1e300;
        for (const Seg& l : lines) best = std::min(best, SegDistance(x, y, l));
        for (const ArcRec& a : arcs) best = std::min(best, ArcDistance(x, y, a));
        return best;
    }
    // Crossings of the ray from (x, y) towards +x: odd inside the blank.
    bool Inside(double x, double y) const {
        // Off the height of every vertex and horizontal edge.
        y += 3.1e-7;
        int n = 0;
        for (const Seg& l : lines) {
            if ((l.y1 > y) == (l.y2 > y)) continue;
            const double xc = l.x1 + (y - l.y1) * (l.x2 - l.x1) / (l.y2 - l.y1);
            if (xc > x) ++n;
        }
        for (const ArcRec& a : arcs) {
            const double dy = y - a.cy;
            if (std::fabs(dy) >= a.r) continue;
            const double dx = std::sqrt(a.r * a.r - dy * dy);
            for (double xc : {a.cx - dx, a.cx + dx})
                if (xc > x && InSweep(a, std::atan2(dy, xc - a.cx) * 180 / M_PI)) ++n;
        }
        return n % 2 == 1;
    }
};

// Points along each wood record: its ends and three inner points.
std::vector<std::pair<double, double>> WoodPoints(const LayerProbe& p) {
    std::vector<std::pair<double, double>> out;
    const double fractions[] = {0, 0.23, 0.5, 0.77, 1};
    for (const Seg& l : p.lines)
        if (l.kind == kWood)
            for (double f : fractions)
                out.emplace_back(l.x1 + f * (l.x2 - l.x1), l.y1 + f * (l.y2 - l.y1));
    for (const ArcRec& a : p.arcs) {
        if (a.kind != kWood) continue;
        const double sweep = Norm360(a.end - a.start) == 0 ? 360 : Norm360(a.end - a.start);
        for (double f : fractions) {
            const double deg = (a.start + f * sweep) * M_PI / 180;
            out.emplace_back(a.cx + a.r * std::cos(deg), a.cy + a.r * std::sin(deg));
        }
    }
    return out;
}

}  // namespace

// The wood lines keep 5 mm from the knife contour and lie outside the blank, for both
// variants and both finger cuts; the midpoints of the straight wood lines lie at 5 mm.
TEST(FoldingDisplays, CrashLockWoodLinesLieFiveOutside) {
    struct Case {
        const char* what;
        double L, W, E, F;
    };
    const Case cases[] = {
        {"long L, arc cut", 200, 150, 160, 30},        {"long L, U cut", 200, 150, 40, 30},
        {"long W, arc cut", 150, 200, 120, 30},        {"long W, U cut", 150, 200, 40, 30},
        {"square, half-circle cut", 150, 150, 60, 30},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Sample s = CrashLock(k.L, k.W, 50, k.E, k.F, 0.8 * std::min(k.L, k.W), 30);
        s.Run(kCrashLock);
        const LayerProbe p = s.Layer(0);
        EXPECT_EQ(p.outlineProblem(), "");
        EXPECT_EQ(OverlapOrEmpty(p), "");
        const Contour contour(p);
        const auto points = WoodPoints(p);
        ASSERT_GT(points.size(), 100u);
        for (const auto& [x, y] : points) {
            SCOPED_TRACE("wood at " + std::to_string(x) + ", " + std::to_string(y));
            // The fixed offsets of the die maker's drawing bring the wood of the third
            // panel's flap, which starts at its corner arc, within 0.05 mm of 5.
            EXPECT_GE(contour.Distance(x, y), 4.95);
            EXPECT_FALSE(contour.Inside(x, y));
        }
        // Each wood line ends beside a cut: 5 mm from it, or at the mitre of a corner.
        for (const Seg& l : p.lines) {
            if (l.kind != kWood) continue;
            SCOPED_TRACE("wood line " + std::to_string(l.x1) + ", " + std::to_string(l.y1) + " - " +
                         std::to_string(l.x2) + ", " + std::to_string(l.y2));
            EXPECT_LE(contour.Distance(l.x1, l.y1), 5 * std::sqrt(2.0) + 1e-3);
            EXPECT_LE(contour.Distance(l.x2, l.y2), 5 * std::sqrt(2.0) + 1e-3);
        }
    }
}

// L = W takes the long-L variant without the edges beside the diagonal folds; H 50 gives tuck
// corners of radius 5; E/2 = F gives the single finger arc with its twin of radius E/2 - 5 and
// the two small wood arcs; G/2 = parameter H the single arc on the middle fold.
TEST(FoldingDisplays, CrashLockEdgeCases) {
    struct Case {
        const char* what;
        double L, W, H, E, F, G, pH;
    };
    const Case cases[] = {
        {"L = W, H 50, E/2 = F, G/2 = parameter H", 150, 150, 50, 60, 30, 80, 40},
        {"L > W, H above 50, U cut, deep middle cut", 200, 150, 50.5, 40, 30, 60, 45},
        {"L < W", 150, 200, 60, 120, 30, 120, 30},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Sample s = CrashLock(k.L, k.W, k.H, k.E, k.F, k.G, k.pH);
        s.Run(kCrashLock);
        const LayerProbe p = s.Layer(0);
        EXPECT_EQ(p.outlineProblem(), "");
        EXPECT_EQ(OverlapOrEmpty(p), "");
        const bool longL = k.L >= k.W;
        const double P = std::max(k.L, k.W), Q = std::min(k.L, k.W), t = 0.5, A = 15;
        const double X1 = A + P, X2 = X1 + Q, X3 = X2 + P, X4 = X3 + Q, X5 = X4 - t;
        const double h = k.H / 2, yT = h + t, yW = h + k.W, yF = yW - 1, yB = yF + 25;
        const double r = k.H > 50 ? 10 : 5, yq = -h - Q / 2;
        const double a = longL ? A : X3, bp = longL ? X1 - t : X5;
        ExpectLines(p, {longL ? mp::C(A, yT, X1, yT) : mp::C(X3, yT, X5, yT)});
        ExpectArcs(p, mf::kKnife, {{a + t + r, yB - r, r, 90, 180}, {bp - r, yB - r, r, 0, 90}});
        ExpectArcs(p, kWood, {{a + t + r, yB - r, r + 5, 90, 180}, {bp - r, yB - r, r + 5, 0, 90}});
        // The edges beside the diagonal folds only where the long panels are longer.
        EXPECT_EQ(p.hasSegment(mf::kKnife, (A + X1) / 2, yq, X1 - Q / 2, yq), P > Q);
        // The finger cut in the other panel of length L, its wood twin 5 inside its circle.
        const double xc = longL ? (X2 + X3) / 2 : (X1 + X2) / 2;
        const ArcRec* finger = nullptr;
        for (const ArcRec& arc : p.arcs)
            if (arc.kind == mf::kKnife && std::fabs(arc.cx - xc) < 1e-9 &&
                std::fabs(arc.cy - arc.r - (h - k.F)) < 1e-9)
                finger = &arc;
        ASSERT_NE(finger, nullptr);
        ExpectArcs(p, kWood, {{finger->cx, finger->cy, finger->r - 5, finger->start, finger->end}},
                   1e-9);
        if (k.E / 2 >= k.F) {
            ExpectArcs(p, kWood,
                       {{xc - k.E / 2, h, 5, finger->start - 180, 90},
                        {xc + k.E / 2, h, 5, 90, finger->end - 180}},
                       1e-9);
        } else {
            EXPECT_EQ(p.arcCountByKind(kWood), 3);  // the tuck corners and the twin
            ExpectLines(p, {{kWood, xc - k.E / 2 + 5, h + 5, xc - k.E / 2 + 5, h}});
        }
        if (k.E / 2 == k.F) {
            EXPECT_NEAR(finger->r, k.E / 2, 1e-9);
        }
        // The middle fold's cut: one arc whose lowest point lies parameter H below the fold;
        // straight sides only when it is deeper than half its width.
        const double xm = longL ? (A + X1) / 2 : (X3 + X4) / 2, ym = (yT + yF) / 2;
        int middle = 0;
        for (const ArcRec& arc : p.arcs)
            if (arc.kind == mf::kKnife && std::fabs(arc.cx - xm) < 1e-9 &&
                std::fabs(arc.cy - arc.r - (ym - k.pH)) < 1e-9)
                ++middle;
        EXPECT_EQ(middle, 1);
        EXPECT_EQ(p.countVertical(mf::kKnife, xm - k.G / 2), k.G / 2 < k.pH ? 1 : 0);
        // The wood lies in the second extents: the die box and the plain step are the cut's.
        ExpectDieBoxOfElements(p);
        EXPECT_EQ(p.dieBox().minX, 0);
        EXPECT_NEAR(s.n.PitchX, p.dieBox().maxX, 1e-9);
    }
}

// The layout values of both variants; steps 3 and 11 stay as they were in the long-L one.
TEST(FoldingDisplays, CrashLockLayout) {
    for (bool longL : {true, false}) {
        SCOPED_TRACE(longL ? "long L" : "long W");
        const double L = longL ? 200 : 150, W = longL ? 150 : 200;
        Sample s = CrashLock(L, W, 50, 120, 30, 120, 30);
        s.n.AltV1StepX = 123;
        s.n.AltV2StepX = 456;
        s.Run(kCrashLock);
        const Box die = s.Layer(0).dieBox();
        const double P = 200, Q = 150, t = 0.5, A = 15, X3 = A + P + Q + P;
        const double X5 = A + 2 * P + 2 * Q - t, h = 25, yB = h + W - 1 + 25, yD = h + 18;
        EXPECT_NEAR(s.n.PitchX, die.maxX - die.minX, 1e-9);
        EXPECT_NEAR(s.n.PitchY, die.maxY - die.minY, 1e-9);
        EXPECT_NEAR(s.n.AltV1OffsetX, X5, 1e-9);
        EXPECT_NEAR(s.n.AltV1StepX, longL ? 123 : die.maxX - die.minX, 1e-9);
        EXPECT_NEAR(s.n.AltV1OffsetY, yB + yD, 1e-9);
        EXPECT_NEAR(s.n.AltV1StepY, -2 * die.minY, 1e-9);
        EXPECT_NEAR(s.n.AltV2OffsetX, longL ? X3 + A : X3, 1e-9);
        EXPECT_NEAR(s.n.AltV2StepX, longL ? 456 : die.maxX - die.minX + X5 - X3, 1e-9);
        EXPECT_NEAR(s.n.AltV2OffsetY, longL ? yB + h : std::max(die.maxY + die.minY, 2 * yD), 1e-9);
        EXPECT_NEAR(s.n.AltV2StepY, -2 * die.minY, 1e-9);
        EXPECT_EQ(s.n.AlternateAlongY, 1);
        EXPECT_EQ(s.n.GapMode, longL ? 0 : 3);
    }
}

// The wood twin comes from the finger cut's own arc: a cut that draws no arc (E = 0) gets no
// twin, rather than one of the tuck flap's corners; with layer 1 current on entry the cut and
// its twin go there together.
TEST(FoldingDisplays, CrashLockTwinOfTheCutItself) {
    Sample none = CrashLock(200, 150, 60, 0, 0, 120, 30);
    none.Run(kCrashLock);
    const LayerProbe p = none.Layer(0);
    for (const ArcRec& a : p.arcs)
        if (a.kind == kWood) {
            EXPECT_NE(a.r, 5) << a.cx << ", " << a.cy;
        }
    EXPECT_TRUE(p.allFinite());
    // The wood runs straight along the edge where no cut is.
    const double xc = 15 + 200 + 150 + 100, h = 30;
    EXPECT_TRUE(p.hasSegment(kWood, xc - 100 - 0.5 + 5, h + 5, xc + 100 + 0.5 - 5, h + 5));
    EXPECT_EQ(p.countVertical(kWood, xc + 5) + p.countVertical(kWood, xc - 5), 0);

    Sample lid = CrashLock(200, 150, 50, 120, 30, 120, 30);
    lid.Run(kCrashLock, 1);
    const LayerProbe l1 = lid.Layer(1);
    ASSERT_EQ(l1.arcs.size(), 3u);  // the middle cut, the finger cut, its twin
    EXPECT_EQ(l1.arcs[2].kind, kWood);
    EXPECT_NEAR(l1.arcs[2].r, l1.arcs[1].r - 5, 1e-12);
    EXPECT_EQ(l1.arcs[2].cx, l1.arcs[1].cx);
}
