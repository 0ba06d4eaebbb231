#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
using namespace model_probe;
namespace mf = models::folding;

namespace {

const char* const kSlipcase = "FOLDING Kormat Slipcase_01";
const char* const kSlipOver = "FOLDING Kormat St\xC3\xBClp_01";

// The tray's measures as its table gives them.
struct Tray {
    double x0, x1, x2, x3, y0, y1, y2, d, S, Y, D;
};
Tray TrayFor(double Lt, double Wt, double Ht, double t, double B) {
    Tray w{};
    w.x0 = Lt / 2, w.x1 = Lt / 2 + Ht, w.x2 = Lt / 2 + 2 * Ht - t, w.x3 = w.x2 + B;
    w.y0 = Wt / 2, w.y1 = Wt / 2 + Ht, w.y2 = Wt / 2 + 2 * Ht - 4 * t;
    w.d = std::min(0.6 * Ht, Wt / 2 - 1);
    w.S = w.x3 + w.x0 - 2 * t, w.Y = w.y1 + w.y0 + 12;
    w.D = w.Y > w.y2 ? 2 * w.Y : 2 * w.y2;
    return w;
}

std::optional<Seg> LineFrom(const LayerProbe& p, int kind, double x, double y) {
    for (const Seg& l : p.lines)
        if (l.kind == kind && std::fabs(l.x1 - x) < 1e-9 && std::fabs(l.y1 - y) < 1e-9) return l;
    return std::nullopt;
}

}  // namespace

// The corner perforation's leg d = min(0.6 Ht, Wt/2 - 1); the cuts 8 and 9 (and 11 and 12) keep
// their first end points, lie on their 15-degree directions (tan pi/12) and end in one point.
TEST(FoldingWebCornerTrays, CornerCutsMeetAtTheirCrossing) {
    const double t = 0.5, H = 50;
    for (double W : {150.0, 40.0}) {
        SCOPED_TRACE("W " + std::to_string(W));
        Sample s(static_cast<float>(t), 200, W, H, {{'A', 15}, {'B', 20}});
        s.Run(kSlipcase);
        const LayerProbe p = s.Layer(0);
        const Tray w = TrayFor(200, W, H, t, 20);
        EXPECT_EQ(w.d, W == 40 ? 19 : 30);
        EXPECT_TRUE(p.hasSegment(mf::kPerforation, w.x0 - t, w.y0, w.x0 - t + w.d, w.y0 + w.d));
        const double k = std::tan(M_PI / 12);
        const auto l8 = LineFrom(p, mf::kKnife, w.x1 - t, w.y0);
        const auto l11 = LineFrom(p, mf::kKnife, w.x0 - t, w.y1 - t);
        ASSERT_TRUE(l8 && l11);
        // Line 9 and line 12 both start at the perforation's end.
        int fromPerforation = 0;
        for (const Seg& l : p.lines)
            if (l.kind == mf::kKnife && std::fabs(l.x1 - (w.x0 - t + w.d)) < 1e-9 &&
                std::fabs(l.y1 - (w.y0 + w.d)) < 1e-9) {
                ++fromPerforation;
                const bool meets8 = std::hypot(l.x2 - l8->x2, l.y2 - l8->y2) < 1e-9;
                const bool meets11 = std::hypot(l.x2 - l11->x2, l.y2 - l11->y2) < 1e-9;
                EXPECT_TRUE(meets8 != meets11);
            }
        EXPECT_EQ(fromPerforation, 2);
        EXPECT_NEAR((l8->x2 - l8->x1) / (l8->y2 - l8->y1), -k, 1e-12);
        EXPECT_NEAR((l11->y2 - l11->y1) / (l11->x2 - l11->x1), -k, 1e-12);
        EXPECT_EQ(p.outlineProblem(), "");
        ExpectDoublySymmetric(p);
    }
}

// The sleeve: four panels and the glue flap whose bevel is the fixed 0.2679492 A; its
// dimension row stands at -L'/2 + L/5 with the input L.
TEST(FoldingWebCornerTrays, SlipcaseSleeve) {
    const double t = 0.5, L = 200, W = 150, H = 50, A = 15;
    Sample s(static_cast<float>(t), L, W, H, {{'A', A}, {'B', 20}});
    s.Run(kSlipcase);
    EXPECT_EQ(s.d.m_nCurrentLayer, 0);
    const LayerProbe p = s.Layer(1);
    const double Ls = L + 3, Ws = W + 1.25, Hs = H + 1.25, e = A * 0.2679492;
    const double X1 = A + Ws, X2 = X1 + Hs, X3 = X2 + Ws, X4 = X3 + H + t;
    ExpectLines(p,
                {K(A, -Ls / 2, 0, -Ls / 2 + e), K(0, -Ls / 2 + e, 0, Ls / 2 - e),
                 K(0, Ls / 2 - e, A, Ls / 2), K(A, Ls / 2, X4, Ls / 2), K(A, -Ls / 2, X4, -Ls / 2),
                 K(X4, Ls / 2, X4, -Ls / 2)},
                1e-12);
    for (double x : {A, X1, X2, X3}) EXPECT_TRUE(p.hasSegment(mf::kCrease, x, -Ls / 2, x, Ls / 2));
    const double yd = -Ls / 2 + L / 5;
    ExpectDimensions(p, {D(0, yd, A, yd), D(A, yd, X1, yd), D(X1, yd, X2, yd), D(X2, yd, X3, yd),
                         D(X3, yd, X4, yd)});
    EXPECT_EQ(p.outlineProblem(), "");
    const auto& st = s.d.m_aNestData;
    EXPECT_EQ((std::array{st[6], st[7], st[8], st[9]}), (std::array{X4, X4, Ls, Ls}));
    EXPECT_EQ((std::array{st[14], st[15], st[16], st[17]}), (std::array{2 * X2, X4, Ls, Ls}));
    EXPECT_EQ(s.n.LidAlternateAlongY, 1);
}

// The bottom tray's layout: D is 2 y2 while y1 + y0 + 12 <= y2, else 2 (y1 + y0 + 12); pair set
// 2 copies pair set 1.
TEST(FoldingWebCornerTrays, TrayLayoutValues) {
    struct Case {
        double W, H;
        bool doubledY;
    };
    for (const Case& c : {Case{150, 50, true}, Case{40, 100, false}}) {
        for (const char* name : {kSlipcase, kSlipOver}) {
            SCOPED_TRACE(std::string(name) + " W " + std::to_string(c.W));
            Sample s(0.5f, 200, c.W, c.H, {{'A', 30}, {'B', 20}, {'C', 20}});
            s.d.m_aNestData.fill(7);
            s.Run(name);
            const Tray w = TrayFor(200, c.W, c.H, 0.5, 20);
            EXPECT_EQ(w.D, c.doubledY ? 2 * w.Y : 2 * w.y2);
            const auto& st = s.d.m_aNestData;
            EXPECT_EQ((std::array{st[0], st[1], st[2], st[3], st[4], st[5]}),
                      (std::array{2 * w.x3, 2 * w.y2, w.S, w.S, w.Y, w.D}));
            EXPECT_EQ((std::array{st[10], st[11], st[12], st[13]}),
                      (std::array{st[2], st[3], st[4], st[5]}));
            EXPECT_EQ(s.n.AlternateAlongY, 0);
            EXPECT_EQ(s.d.m_nNestMode, 0);
            ExpectDieBox(s.Layer(0), -w.x3, -w.y2, w.x3, w.y2);
        }
    }
}

// The slip-over lid is the tray of L + 12t, W + 8t and height A on layer 1; its side folds
// follow the closing option, the bottom's are always creased.
TEST(FoldingWebCornerTrays, SlipOverLidSideFolds) {
    enum Fold { kCreased, kNothing, kThumbCut, kHalvesMeet };
    struct Case {
        int closing;
        double c;
        Fold fold;
    };
    const Case cases[] = {
        {0, 25, kCreased},   {1, 25, kNothing},   {2, 25, kThumbCut},
        {2, 0, kHalvesMeet}, {2, 250, kThumbCut},  // wider than the fold: cut all the same
        {5, 25, kNothing}};
    const double t = 0.5, L = 200, W = 100, H = 50, A = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE("closing " + std::to_string(c.closing) + " c " + std::to_string(c.c));
        Sample s(static_cast<float>(t), L, W, H, {{'A', A}, {'B', 20}, {'C', c.c}});
        s.p.Closing = c.closing;
        s.Run(kSlipOver);
        EXPECT_EQ(s.d.m_nCurrentLayer, 1);
        const Tray b = TrayFor(L, W, H, t, 20), l = TrayFor(L + 6, W + 4, A, t, 20);
        const LayerProbe bottom = s.Layer(0), lid = s.Layer(1);
        for (double sy : {-1.0, 1.0}) {
            EXPECT_TRUE(
                bottom.hasSegment(mf::kCrease, -(b.x0 - 1), sy * b.y1, b.x0 - 1, sy * b.y1));
            const double x = l.x0 - 1, y = sy * l.y1;
            EXPECT_EQ(lid.countHorizontal(mf::kCrease, y), c.fold == kNothing   ? 0
                                                           : c.fold == kCreased ? 1
                                                                                : 2);
            EXPECT_EQ(lid.hasSegment(mf::kCrease, -x, y, x, y), c.fold == kCreased);
            EXPECT_EQ(lid.hasArc(mf::kKnife, 0, y, c.c / 2, 0, 360), c.fold == kThumbCut);
            if (c.fold == kThumbCut || c.fold == kHalvesMeet)
                ExpectLines(lid, {C(-x, y, -c.c / 2, y), C(c.c / 2, y, x, y)});
        }
        EXPECT_EQ(lid.arcCountByKind(mf::kKnife), c.fold == kThumbCut ? 10 : 8);
        // The lid's perforation leg: min(0.6 A, (W + 8t)/2 - 1) = 18.
        EXPECT_TRUE(lid.hasSegment(mf::kPerforation, l.x0 - t, l.y0, l.x0 - t + 18, l.y0 + 18));
        // A thumb cut wider than the lid runs past its outline.
        if (c.c < 2 * (l.x0 - 2 * t)) {
            EXPECT_EQ(lid.outlineProblem(), "");
        }
        const auto& st = s.d.m_aNestData;
        EXPECT_EQ((std::array{st[6], st[7], st[8], st[9]}), (std::array{l.S, l.S, l.Y, l.D}));
        EXPECT_EQ((std::array{st[14], st[15], st[16], st[17]}), (std::array{l.S, l.S, l.Y, l.D}));
        EXPECT_EQ(s.n.LidAlternateAlongY, 0);
    }
}
