#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;

namespace {

const char* const kBox = "FOLDING LockLid_02";
const char* const kFolder = "FOLDING LockLid_03";
const char* const kRounded = "FOLDING LockLid_04";

constexpr double kPi = 3.141592653589793;

doc::CPunkt ArcEnd(const ArcRec& a, bool atEnd) {
    const double ang = (atEnd ? a.end : a.start) * kPi / 180;
    return {a.cx + a.r * std::cos(ang), a.cy + a.r * std::sin(ang)};
}

bool EndsAt(const LayerProbe& p, double x, double y) {
    for (const Seg& l : p.lines)
        if ((std::hypot(l.x1 - x, l.y1 - y) < 1e-6) || (std::hypot(l.x2 - x, l.y2 - y) < 1e-6))
            return true;
    return false;
}

}  // namespace

// The lid and side-flap corners: radius 10, or the truncated A/3 below A = 30; each corner arc
// of the side flaps ends exactly on the lines it joins.
TEST(FoldingTuckLids, CornerRadiusAndTangentJoins) {
    const struct { double A, r; } cases[] = {{20, 6}, {29.9, 9}, {30, 10}, {45, 10}};
    for (const char* name : {kBox, kFolder})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(name) + " A " + std::to_string(c.A));
            Sample s(0.5f, 200, 100, 50, {{'A', c.A}, {'B', 20}});
            s.Run(name);
            const LayerProbe p = s.Layer(0);
            const double yl = name == kBox ? 50 + 50 + 1 + 50 : 100;
            EXPECT_TRUE(p.hasArc(mf::kKnife, 100 - c.r, yl - c.r, c.r, 0, 90));
            int corners = 0;
            for (const ArcRec& a : p.arcs) {
                if (std::fabs(a.end - a.start - 80) > 1e-9) continue;
                ++corners;
                EXPECT_TRUE(EndsAt(p, ArcEnd(a, false).x, ArcEnd(a, false).y));
                EXPECT_TRUE(EndsAt(p, ArcEnd(a, true).x, ArcEnd(a, true).y));
                EXPECT_EQ(a.r, c.r);
            }
            EXPECT_EQ(corners, 4);
        }
}

// The folder has no walls: H changes nothing.
TEST(FoldingTuckLids, FolderIgnoresHeight) {
    auto lines = [](double H) {
        Sample s(0.5f, 200, 100, H, {{'A', 40}, {'B', 20}});
        s.Run(kFolder);
        std::vector<std::vector<double>> out;
        for (const Seg& l : s.Layer(0).lines)
            out.push_back({double(l.kind), l.x1, l.y1, l.x2, l.y2});
        return out;
    };
    EXPECT_EQ(lines(10), lines(500));
}

// The tongue leans in at 30 degrees from its shoulder; LockLid_04's is 0.3 L wide, the others'
// 0.4 L, with a shoulder of 4t (6t for the folder).
TEST(FoldingTuckLids, TongueShape) {
    const struct {
        const char* name;
        double w, n, yl;
    } cases[] = {{kBox, 80, 2, 151}, {kFolder, 80, 3, 100}, {kRounded, 60, 2, 151}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sample s(0.5f, 200, 100, 50, {{'A', 30}, {'B', 20}});
        s.Run(c.name);
        const LayerProbe p = s.Layer(0);
        const double tip = c.w / 2 + c.n - (20 - c.n) * 0.5773502691896;
        EXPECT_TRUE(p.hasSegment(mf::kCrease, -c.w / 2, c.yl, c.w / 2, c.yl));
        EXPECT_TRUE(p.hasSegment(mf::kKnife, c.w / 2, c.yl, c.w / 2 + c.n, c.yl + c.n));
        EXPECT_TRUE(p.hasSegment(mf::kKnife, c.w / 2 + c.n, c.yl + c.n, tip, c.yl + 20));
        EXPECT_TRUE(p.hasSegment(mf::kKnife, -tip, c.yl + 20, tip, c.yl + 20));
    }
}

// LockLid_04: the slanted lid edge is tangent to the W/4 corner arc, whose other end meets the
// lid's edge at yl; the front flap's sides taper by 5 degrees.
TEST(FoldingTuckLids, RoundedLidCorners) {
    Sample s(0.5f, 200, 100, 50, {{'A', 30}, {'B', 20}});
    s.Run(kRounded);
    const LayerProbe p = s.Layer(0);
    ASSERT_TRUE(p.hasArc(mf::kKnife, 100 - 27.2827125267, 126, 25, 5, 90));
    const ArcRec a{mf::kKnife, 100 - 27.2827125267, 126, 25, 5, 90};
    EXPECT_NEAR(ArcEnd(a, false).x, 100 - 2.3778450733, 1e-6);
    EXPECT_NEAR(ArcEnd(a, false).y, 101 + 27.1788935667, 1e-6);
    EXPECT_NEAR(ArcEnd(a, true).y, 151, 1e-9);
    const double yf = -100.5, yff = yf - 50 - 20, taper = (yf - yff) * 0.087488663525924;
    EXPECT_TRUE(p.hasSegment(mf::kKnife, 100, yf, 100 - taper, yff));
    EXPECT_TRUE(p.hasSegment(mf::kKnife, -100 + taper, yff, 100 - taper, yff));
}

// Step 11 widens to 2 x2 - L when L is shorter; steps 12 and 13 take the lid's crease instead
// of the tongue's edge when the side flaps and half the tongue are narrower than L.
TEST(FoldingTuckLids, LayoutSwitches) {
    struct Case {
        const char* name;
        double L, H, A;
        double step11;
        bool lidCrease;
    };
    const Case cases[] = {
        {kBox, 200, 50, 30, 200, false},    // H + A = 80 > 0.3 L = 60
        {kBox, 300, 50, 30, 300, true},     // 80 < 90
        {kBox, 100, 50, 30, 160, false},    // L < 2H + 2A
        {kFolder, 200, 50, 30, 200, true},  // A 30 < 60
        {kFolder, 200, 50, 70, 200, false},  {kFolder, 100, 50, 60, 120, false},
        {kRounded, 300, 50, 50, 300, true},   // 100 < 105
        {kRounded, 300, 50, 60, 300, false},  // 110 > 105
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " L " + std::to_string(c.L) + " A " +
                     std::to_string(c.A));
        Sample s(0.5f, c.L, 100, c.H, {{'A', c.A}, {'B', 20}});
        s.Run(c.name);
        const auto& st = s.d.m_aNestData;
        const bool folder = std::string(c.name) == kFolder;
        const double ys = folder ? 49 : 49.5;
        const double yl = folder ? 100 : 151, yt = yl + 20;
        const double yff = folder ? -149 : std::string(c.name) == kBox ? -199.5 : -170.5;
        const double x2 = c.L / 2 + (folder ? 0 : c.H) + c.A;
        EXPECT_DOUBLE_EQ(st[2], c.L / 2 + x2);
        EXPECT_DOUBLE_EQ(st[4], 2 * ys);
        EXPECT_DOUBLE_EQ(st[10], c.L);
        EXPECT_DOUBLE_EQ(st[11], c.step11);
        EXPECT_DOUBLE_EQ(st[12], ys + (c.lidCrease ? yl : yt));
        EXPECT_DOUBLE_EQ(st[13], (c.lidCrease ? yl : yt) - yff + 2 * ys);
        EXPECT_EQ(s.n.OptimalSet, 3);
        EXPECT_DOUBLE_EQ(s.p.FoldedThickness, 0.5);
    }
}
