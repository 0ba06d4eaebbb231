#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kWood = 10;

// L 100, H 60, A 133, B 200.
struct Holder : Sample {
    Holder(double E, double F = 0, double W = 60)
        : Sample(0.5f, 100, W, 60, {{'A', 133}, {'B', 200}, {'E', E}, {'F', F}}) {
        Run("FOLDING Kormat BusinessCard_01");
    }
};

double SegmentDistance(double px, double py, const Seg& s) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, len2 = dx * dx + dy * dy;
    const double u =
        len2 > 0 ? std::clamp(((px - s.x1) * dx + (py - s.y1) * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(px - s.x1 - u * dx, py - s.y1 - u * dy);
}

bool InSweep(double angle, double start, double end) {
    auto fold = [](double a) { return std::fmod(std::fmod(a, 360) + 360, 360); };
    const double a = fold(angle - start), sweep = fold(end - start);
    return sweep == 0 || a <= sweep;
}

double ArcDistance(double px, double py, const ArcRec& a) {
    const double angle = std::atan2(py - a.cy, px - a.cx) * 180 / kPi;
    if (InSweep(angle, a.start, a.end)) return std::fabs(std::hypot(px - a.cx, py - a.cy) - a.r);
    double best = 1e300;
    for (double e : {a.start, a.end}) {
        const double ex = a.cx + a.r * std::cos(e * kPi / 180);
        const double ey = a.cy + a.r * std::sin(e * kPi / 180);
        best = std::min(best, std::hypot(px - ex, py - ey));
    }
    return best;
}

double KnifeDistance(const LayerProbe& p, double x, double y) {
    double best = 1e300;
    for (const Seg& s : p.lines)
        if (s.kind == mf::kKnife) best = std::min(best, SegmentDistance(x, y, s));
    for (const ArcRec& a : p.arcs)
        if (a.kind == mf::kKnife) best = std::min(best, ArcDistance(x, y, a));
    return best;
}

}  // namespace

// The wood lines run 5 outside the knife contour: every point of them lies 5 from the nearest
// cut, except beside the strip's 1.5 jog under the back panel (3.5) and at the mitred corners
// (5 / cos of half the turn).
TEST(FoldingBusinessCard, WoodLinesFiveOutsideTheCut) {
    for (double E : {0.0, 7.0, 15.0}) {
        SCOPED_TRACE(E);
        const Holder s(E);
        const LayerProbe p = s.Layer(0);
        EXPECT_EQ(p.outlineProblem(), "");
        EXPECT_EQ(p.asymmetryUnder(true, false), "");
        int points = 0, atFive = 0;
        for (const Seg& w : p.lines) {
            if (w.kind != kWood) continue;
            for (int i = 0; i <= 20; ++i) {
                const double u = i / 20.0;
                const double d =
                    KnifeDistance(p, w.x1 + u * (w.x2 - w.x1), w.y1 + u * (w.y2 - w.y1));
                EXPECT_GE(d, 3.5 - 1e-6);
                EXPECT_LE(d, 5 / std::cos(E * kPi / 360) + 1e-6);
                ++points;
                atFive += std::fabs(d - 5) < 1e-6;
            }
        }
        for (const ArcRec& w : p.arcs) {
            if (w.kind != kWood) continue;
            double sweep = std::fmod(w.end - w.start + 360, 360);
            for (int i = 0; i <= 20; ++i) {
                const double a = (w.start + sweep * i / 20) * kPi / 180;
                const double d =
                    KnifeDistance(p, w.cx + w.r * std::cos(a), w.cy + w.r * std::sin(a));
                EXPECT_NEAR(d, 5, 1e-6);
                ++points;
                ++atFive;
            }
        }
        EXPECT_GT(atFive, 0.8 * points);
    }
}

// The side pieces' lower edge is (W + 4)/cos E + B sin E long, or 2 W when that is longer;
// with E = 0 the edge runs along the bottom edge's line and its end f stands upright.
TEST(FoldingBusinessCard, SidePieceEdges) {
    struct Case {
        double E, W, S;
    };
    const double e15 = 15 * kPi / 180;
    const Case cases[] = {{15, 40, 44 / std::cos(e15) + 200 * std::sin(e15)},
                          {7, 60, 120},
                          {0, 60, 120},
                          {7, 100, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.E * 1000 + c.W);
        const Holder s(c.E, 0, c.W);
        const LayerProbe p = s.Layer(0);
        const double E = c.E * kPi / 180, y3 = -c.W / std::cos(E) - 60 + 4 * std::tan(E) - 64;
        // e starts at (x2, y3) and leans by E; its end is cut back by the corner's fillet.
        bool found = false;
        for (const Seg& l : p.lines) {
            if (l.kind != mf::kKnife || std::fabs(l.x1 - 52) > 1e-9 || std::fabs(l.y1 - y3) > 1e-9)
                continue;
            if (l.x2 <= l.x1) continue;
            found = true;
            EXPECT_NEAR(std::atan2(l.y2 - l.y1, l.x2 - l.x1), E, 1e-9);
            EXPECT_LT(std::hypot(l.x2 - l.x1, l.y2 - l.y1), c.S);
            EXPECT_GT(std::hypot(l.x2 - l.x1, l.y2 - l.y1), c.S - 15);
        }
        EXPECT_TRUE(found);
        if (c.E == 0) {
            EXPECT_EQ(p.countVertical(mf::kKnife, 52 + 120), 1);
        }
    }
}

// F moves the back panel's top, its side cuts and the dimension at yr, and nothing of the
// strip.
TEST(FoldingBusinessCard, ShiftOfTheBackPanel) {
    const Holder plain(7), shifted(7, 10);
    const LayerProbe a = plain.Layer(0), b = shifted.Layer(0);
    EXPECT_TRUE(a.hasSegment(mf::kKnife, 66.5, 10, 66.5, 190));
    EXPECT_TRUE(b.hasSegment(mf::kKnife, 56.5, 10, 56.5, 190));
    EXPECT_TRUE(b.hasSegment(mf::kKnife, -76.5, 10, -76.5, 190));
    EXPECT_TRUE(b.hasSegment(mf::kKnife, -66.5, 200, 46.5, 200));
    for (const Seg& l : a.lines)
        if (l.kind <= 5 && l.y1 < -1 && l.y2 < -1) {
            EXPECT_TRUE(b.hasSegment(l.kind, l.x1, l.y1, l.x2, l.y2));
        }
    EXPECT_EQ(b.outlineProblem(), "");
}

TEST(FoldingBusinessCard, FinishingValues) {
    const Holder s(7);
    const Box die = s.Layer(0).dieBox();
    const auto& st = s.d.m_aNestData;
    EXPECT_DOUBLE_EQ(st[0], die.maxX - die.minX);
    EXPECT_DOUBLE_EQ(st[2], 66.5 + die.maxX);
    EXPECT_DOUBLE_EQ(st[3], st[2]);
    EXPECT_DOUBLE_EQ(st[4], die.maxY + die.minY);
    EXPECT_EQ(st[10], 133);
    EXPECT_DOUBLE_EQ(st[11], die.maxX > 133 ? 2 * (die.maxX - 66.5) : 133);
    EXPECT_EQ(s.n.AlternateAlongY, 0);
    EXPECT_EQ(s.n.GapMode, 0);
}
