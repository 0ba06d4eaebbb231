#include <gtest/gtest.h>

#include <cmath>

#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;

namespace {

// The typical board: t 3, THK 1.5, td 1.5, B 2, L 300, W 200, H 150, M 40, O 12.5, PH 30,
// PL 50.
struct Mailer {
    double yF, yR, yL, yT, yE, yTop, xB, x2, x3, x4, x5, x6;
};
Mailer Frame(double W = 200, double H = 150) {
    const double t = 3, td = 1.5, B = 2, L = 300, THK = 1.5;
    Mailer m;
    m.yF = -W / 2 - td;
    m.yR = W / 2 + td;
    m.yL = m.yR + H + 2 * td;
    m.yT = m.yL + W + 2 * td + t;
    m.yE = m.yF - H - td + B;
    m.yTop = m.yT + H + td;
    m.xB = L / 2 + t + td;
    m.x2 = m.xB + t;
    m.x3 = m.x2 + B;
    m.x4 = m.x3 + H + 2 * td - B;
    m.x5 = m.x4 + 2 * t + td + B - THK;
    m.x6 = m.x5 + H + td - B;
    return m;
}

int ArcsOfRadius(const LayerProbe& probe, double r) {
    int n = 0;
    for (const ArcRec& a : probe.arcs) n += std::abs(a.r - r) < 1e-9;
    return n;
}

}  // namespace

// The corner radius of the tongues and ears by the tuck's height above B.
TEST(Mailers0427, CornerRadiusByTuckHeight) {
    struct Row {
        double above;  // hT - B
        double r;
    };
    for (const Row& row : {Row{40, 10}, Row{39.9, 5}, Row{15, 5}, Row{14.9, 3}}) {
        SCOPED_TRACE(row.above);
        Fixture f;
        f.p.Closing = 1;
        f.p.H = row.above + 2 - 1.5;  // hT = H + td
        const LayerProbe probe = f.Run("FLUTE 0427");
        EXPECT_EQ(ArcsOfRadius(probe, row.r), 2 * 2 + 2);  // two per tongue, one per rounded ear
    }
}

// Lock 0 draws the front crease and the tuck edge whole; 2 the crease whole and the edge in
// three pieces around the thumb notch; 1 both in pieces between and beside the locks.
TEST(Mailers0427, ClosuresOfTheTuck) {
    const Mailer m = Frame();
    Fixture none;
    const LayerProbe p0 = none.Run("FLUTE 0427");
    ExpectLines(p0, {C(-m.xB, m.yF, m.xB, m.yF), K(-m.x2, m.yTop, m.x2, m.yTop)});
    Fixture thumb;
    thumb.p.Closing = 2;
    const LayerProbe p2 = thumb.Run("FLUTE 0427");
    ExpectLines(p2, {C(-m.xB, m.yF, m.xB, m.yF), K(12.5, m.yTop, m.x2, m.yTop),
                     K(-12.5, m.yTop, -m.x2, m.yTop)});
    EXPECT_TRUE(p2.hasArc(1, 0, m.yTop, 12.5, 180, 360));
    EXPECT_EQ(p2.countHorizontal(1, m.yTop), 2);
    // One lock: centred, no gap pieces.
    Fixture one;
    one.p.Closing = 1;
    one.p.BottomLocksW = 1;
    const LayerProbe p1 = one.Run("FLUTE 0427");
    const double ys = m.yF - 6 + 1.5;
    ExpectLines(p1, {K(-25, m.yF, -25, ys), K(-25, ys, 25, ys), C(25, m.yF, m.xB, m.yF),
                     C(-25, m.yF, -m.xB, m.yF), K(25, m.yTop, m.x2, m.yTop)});
    EXPECT_EQ(p1.countHorizontal(2, m.yF), 2);
    ExpectNoLines(p1, {C(-m.xB, m.yF, m.xB, m.yF)});
    for (const LayerProbe* p : {&p0, &p1, &p2}) EXPECT_EQ(p->outlineProblem(), "");
}

TEST(Mailers0427, WindowsEndFlapsAndEars) {
    const Mailer m = Frame();
    // One window per side wall, centred; no gap pieces.
    Fixture f;
    f.p.BottomLocksL = 1;
    const LayerProbe probe = f.Run("FLUTE 0427");
    ExpectLines(probe, {K(150, 20, 150, -20), K(-150, 20, -150, -20), K(m.x3, 20, m.x3, -20)});
    EXPECT_EQ(probe.countVertical(2, m.x3), 2);
    // A short width: end flaps cut straight at W/2 + xB, ears cut straight at W/2 + x2 + t.
    ExpectLines(probe, {K(100 + m.xB, m.yE, 100 + m.xB, m.yF - 1.5)});
    EXPECT_EQ(probe.countVertical(1, 100 + m.x2 + 3), 1);
    // A wide one: bevelled end flaps at x6 + 1.5t and rounded ears.
    Fixture wide;
    wide.p.W = 700;
    const Mailer w = Frame(700);
    const LayerProbe wp = wide.Run("FLUTE 0427");
    ExpectLines(wp, {K(w.x6 + 4.5, w.yE, w.x6 + 4.5, w.yF - 10.5),
                     K(w.x6 + 4.5, w.yF - 10.5, w.x4, w.yF - 6)});
    EXPECT_TRUE(
        wp.hasArc(1, w.x2, w.yT, 151.5, std::asin((1.5 + 10 + 2) / 141.5) * 180 / M_PI, 90, 1e-9));
    EXPECT_EQ(wp.outlineProblem(), "");
    EXPECT_EQ(probe.outlineProblem(), "");
}

// The v2 rear flaps fold double: two creases across each.
TEST(Mailers0427, V2RearFlapsFoldDouble) {
    Fixture f;
    const LayerProbe v1 = f.Run("FLUTE 0427");
    Fixture g;
    const LayerProbe v2 = g.Run("FLUTE 0427 v2");
    EXPECT_EQ(v2.countByKind(2), v1.countByKind(2) + 4);
    EXPECT_EQ(v2.outlineProblem(), "");
    // Both ends alike: the blanks mirror about x = 0.
    EXPECT_EQ(v1.asymmetryUnder(true, false), "");
    EXPECT_EQ(v2.asymmetryUnder(true, false), "");
}
