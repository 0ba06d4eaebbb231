#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;
using model_probe::C;
using model_probe::K;

namespace {

const char* const kName = "FOLDING Kormat Krempelbox_01";
constexpr int kWood = 10;
constexpr double kPi = 3.141592653589793;

struct P {
    double x, y;
};

double ToSegment(P p, const Seg& s) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, len2 = dx * dx + dy * dy;
    double u = len2 > 0 ? ((p.x - s.x1) * dx + (p.y - s.y1) * dy) / len2 : 0;
    u = std::clamp(u, 0.0, 1.0);
    return std::hypot(p.x - (s.x1 + u * dx), p.y - (s.y1 + u * dy));
}

double Sweep(const ArcRec& a) {
    double sw = std::fmod(a.end - a.start, 360.0);
    if (sw <= 0) sw += 360;
    return sw;
}

P OnArc(const ArcRec& a, double f) {
    const double ang = (a.start + f * Sweep(a)) * kPi / 180;
    return {a.cx + a.r * std::cos(ang), a.cy + a.r * std::sin(ang)};
}

double ToArc(P p, const ArcRec& a) {
    double ang = std::atan2(p.y - a.cy, p.x - a.cx) * 180 / kPi - a.start;
    ang = std::fmod(ang, 360.0);
    if (ang < 0) ang += 360;
    if (ang <= Sweep(a)) return std::fabs(std::hypot(p.x - a.cx, p.y - a.cy) - a.r);
    const P s = OnArc(a, 0), e = OnArc(a, 1);
    return std::min(std::hypot(p.x - s.x, p.y - s.y), std::hypot(p.x - e.x, p.y - e.y));
}

double ToKnives(P p, const LayerProbe& probe) {
    double best = 1e300;
    for (const Seg& s : probe.lines)
        if (s.kind == mf::kKnife) best = std::min(best, ToSegment(p, s));
    for (const ArcRec& a : probe.arcs)
        if (a.kind == mf::kKnife) best = std::min(best, ToArc(p, a));
    return best;
}

// Every wood record, sampled along its length: no point nearer the knife contour than 5 mm;
// an empty text when it holds, else the first point that fails.
std::string WoodTooNear(const LayerProbe& probe, int* woodRecords, int* atFive) {
    *woodRecords = *atFive = 0;
    std::vector<std::vector<P>> samples;
    for (const Seg& s : probe.lines) {
        if (s.kind != kWood) continue;
        std::vector<P> pts;
        for (int i = 0; i <= 20; ++i)
            pts.push_back({s.x1 + (s.x2 - s.x1) * i / 20, s.y1 + (s.y2 - s.y1) * i / 20});
        samples.push_back(pts);
    }
    for (const ArcRec& a : probe.arcs) {
        if (a.kind != kWood) continue;
        std::vector<P> pts;
        for (int i = 0; i <= 20; ++i) pts.push_back(OnArc(a, i / 20.0));
        samples.push_back(pts);
    }
    for (const auto& pts : samples) {
        ++*woodRecords;
        bool five = false;
        for (const P& p : pts) {
            const double dist = ToKnives(p, probe);
            if (dist < 5 - 1e-6)
                return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") is " +
                       std::to_string(dist) + " from the knives";
            if (dist < 5 + 1e-6) five = true;
        }
        if (five) ++*atFive;
    }
    return {};
}

}  // namespace

// The worked example: L 200, W 150, H 40, t 0.5, A 20, B 15, n 3 give X1 140, X2 179.5,
// X3 194.5, X6 138 (the wood's corner without its flag row), Y3 305.5, 130 lines and 26 arcs,
// the die box (-194.5, -115)..(194.5, 305.5) and the layout steps 389, 420.5, 325.5, 325.5,
// 190.5, 420.5 and 325.5.
TEST(FoldingHingedLid, WorkedExample) {
    Sample s(0.5f, 200, 150, 40, {{'A', 20}, {'B', 15}}, {{'A', 3}});
    s.Run(kName);
    const LayerProbe p = s.Layer(0);
    EXPECT_EQ(p.lines.size(), 130u);
    EXPECT_EQ(p.arcs.size(), 26u);
    model_probe::ExpectDieBox(p, -194.5, -115, 194.5, 305.5);
    const auto& st = s.d.m_aNestData;
    const double steps[] = {389, 420.5, 325.5, 325.5, 190.5, 420.5};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(st[static_cast<std::size_t>(i)], steps[i]) << i;
    EXPECT_DOUBLE_EQ(st[10], 325.5);
    EXPECT_DOUBLE_EQ(st[12], 190.5);
    EXPECT_DOUBLE_EQ(st[13], 420.5);
    model_probe::ExpectLines(p, {K(194.5, 72, 194.5, -72), K(138, 109.5, 138, 75)});
    EXPECT_EQ(p.outlineProblem(), "");
}

// The wood outline runs 5 mm outside the knife contour: no wood point is nearer the knives,
// nearly every wood record keeps exactly 5 somewhere, and its box is the die box grown by 5.
// Also for a tall box (H 90), whose end flaps stay short of X1 - 2 and whose wood corner takes
// its flag row.
TEST(FoldingHingedLid, WoodFiveOutsideTheKnives) {
    const struct {
        double H;
        bool flagRow;
    } cases[] = {{40, false}, {90, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.H);
        Sample s(0.5f, 200, 150, c.H, {{'A', 20}, {'B', 15}}, {{'A', 3}});
        s.Run(kName);
        const LayerProbe p = s.Layer(0);
        int records = 0, atFive = 0;
        EXPECT_EQ(WoodTooNear(p, &records, &atFive), "");
        EXPECT_GE(records, 38);
        // Only the short joints at the side walls' corners stand off further.
        EXPECT_GE(atFive, records - 8);
        const doc::LayerExtents* other = s.d.OtherBox(0);
        ASSERT_NE(other, nullptr);
        const Box die = p.dieBox();
        EXPECT_NEAR(other->minX, die.minX - 5, 1e-6);
        EXPECT_NEAR(other->maxX, die.maxX + 5, 1e-6);
        EXPECT_NEAR(other->minY, die.minY - 5, 1e-6);
        EXPECT_NEAR(other->maxY, die.maxY + 5, 1e-6);
        const double X1 = 100 + c.H, X6 = std::min(99.5 + 75 - 5, X1 - 2);
        const bool drawn = p.hasSegment(kWood, X6 + 5, 75 + 5, X1 + 5 * std::tan(kPi / 8), 80);
        EXPECT_EQ(drawn, c.flagRow);
    }
}

// The tab tips: X2 + 2.1 below t = 0.6, X2 + 2.35 from the single-precision 0.6 on; the slot
// depth k = t / 0.6 + 5/12.
TEST(FoldingHingedLid, TabTipAndSlotDepth) {
    const struct {
        float t;
        double tip, depth;
    } cases[] = {{0.5f, 2.1, 1.25}, {0.6f, 2.35, 0.6f / 0.6 + 0.4166666666666667}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        Sample s(c.t, 200, 150, 40, {{'A', 20}, {'B', 15}}, {{'A', 1}});
        s.Run(kName);
        const LayerProbe p = s.Layer(0);
        const double X2 = 179.5;
        EXPECT_TRUE(p.hasSegment(mf::kKnife, X2 + c.tip, -8, X2 + c.tip, 8));
        EXPECT_TRUE(p.hasSegment(mf::kKnife, 100 - c.depth, 10, 100 - c.depth, -10, 1e-9));
    }
}

// Tabs and gap creases by the count: n 1 is one tab centred on y = 0 and no gap creases (the
// corner creases run to the tab); n 3 has tabs at -50, 0, 50 and gap creases at x = +-a from
// -40 to -10 and 10 to 40; a count below one, beyond any die, or no width draws no tab.
TEST(FoldingHingedLid, TabsByCount) {
    {
        Sample s(0.5f, 200, 150, 40, {{'A', 20}, {'B', 15}}, {{'A', 1}});
        s.Run(kName);
        const LayerProbe p = s.Layer(0);
        model_probe::ExpectLines(p, {C(100, 75, 100, 10), C(-100, -75, -100, -10),
                                     K(100, 10, 98.75, 10), K(98.75, -10, 100, -10)});
        EXPECT_EQ(p.countVertical(mf::kCrease, 100), 2);
    }
    {
        Sample s(0.5f, 200, 150, 40, {{'A', 20}, {'B', 15}}, {{'A', 3}});
        s.Run(kName);
        const LayerProbe p = s.Layer(0);
        model_probe::ExpectLines(
            p, {C(100, -40, 100, -10), C(100, 10, 100, 40), C(-100, 10, -100, 40),
                C(179.5, 9, 179.5, 41), K(100, -40, 98.75, -40), K(100, 60, 98.75, 60)});
    }
    for (int count : {0, -1}) {
        SCOPED_TRACE(count);
        Sample s(0.5f, 200, 150, 40, {{'A', 20}, {'B', 15}}, {{'A', count}});
        s.Run(kName);
        const LayerProbe p = s.Layer(0);
        EXPECT_EQ(p.countVertical(mf::kKnife, 98.75), 0);
        EXPECT_TRUE(p.allFinite());
    }
}
