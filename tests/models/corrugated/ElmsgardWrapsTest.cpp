#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;

namespace {

const std::string kWrap = "FLUTE Elmsgard NORLO_Wrap_0";

// A wrap of W 100 and H 100 round a product of L 300 (board B, B 2, A 20), its insert height C
// as the dialog derives it (from H for "_04"): the two tongues' feet then meet on y = 0.
void Wrap(doc::ModelParams& p) {
    p.L = 300, p.W = 100, p.H = 100, p.GF = 20, p.SC = 2;
    p.L2 = 3.5 * 3 + 2 * 100 - 3 * 3 - 2 * 2;
}

int ArcsOfRadius(const LayerProbe& probe, double r) {
    int n = 0;
    for (const ArcRec& a : probe.arcs) n += std::fabs(a.r - r) < 1e-6;
    return n;
}

}  // namespace

// Every wrap at its dialog sizes: a closed outline, symmetric about y = 0, no doubled cut, and
// the tongues' feet (where there is an insert) meeting in one line on y = 0.
TEST(ElmsgardWraps, OutlineSymmetryAndFeet) {
    for (char which : {'1', '2', '3', '4'}) {
        SCOPED_TRACE(which);
        Fixture f;
        Wrap(f.p);
        const LayerProbe probe = f.Run(kWrap + which);
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(DoubledOrEmptyLine(probe), "");
        EXPECT_EQ(probe.asymmetryUnder(false, true), "");
        EXPECT_EQ(probe.countHorizontal(1, 0), which == '2' ? 0 : 1);
        EXPECT_EQ(probe.countByKind(4), which == '2' ? 0 : 2);
    }
    // Feet that do not meet: one foot line each.
    Fixture f;
    Wrap(f.p);
    f.p.L2 += 4;
    const LayerProbe probe = f.Run(kWrap + "1");
    EXPECT_EQ(probe.countHorizontal(1, 0), 0);
    EXPECT_EQ(probe.countHorizontal(1, 2), 1);
    EXPECT_EQ(probe.countHorizontal(1, -2), 1);
}

// The tabs' height hs (L / 6 rounded up, at most 47) and where they sit: above the insert while
// yL - yC - 14 reaches hs (yC + 35 or half-way to the edge), else within it (yC - 35 or yC / 2);
// "_02" puts them at 0.3 L. The tab folds on x = A between yS -/+ hs/2.
TEST(ElmsgardWraps, TabHeightAndPlace) {
    struct Row {
        char which;
        double L, C, hs, yS;
    };
    const Row rows[] = {
        {'1', 282, 100, 47, 85},    {'1', 281, 100, 47, 85}, {'1', 270, 100, 45, 85},
        {'1', 270, 152, 45, 105.5}, {'1', 270, 154, 45, 42}, {'1', 400, 300, 47, 115},
        {'1', 400, 40, 47, 55},     {'2', 270, 152, 45, 81},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(1, row.which) + " L " + std::to_string(row.L) + " C " +
                     std::to_string(row.C));
        Fixture f;
        Wrap(f.p);
        f.p.L = row.L;
        f.p.L2 = row.C;
        const LayerProbe probe = f.Run(kWrap + row.which);
        ExpectLines(probe, {C(20, row.yS - row.hs / 2, 20, row.yS + row.hs / 2),
                            C(20, -row.yS + row.hs / 2, 20, -row.yS - row.hs / 2)});
        EXPECT_TRUE(probe.hasDimension(0, -row.yS, 20, -row.yS));
    }
}

// The oblong holes' width by board: 4, 6, 8 below 3, below 5 and from 5 on; "_03"'s first holes
// 7, 9, 11.
TEST(ElmsgardWraps, HoleWidths) {
    struct Row {
        float t;
        double dh, dh1;
    };
    for (const Row& row : {Row{2.99f, 4, 7}, Row{3.0f, 6, 9}, Row{4.99f, 6, 9}, Row{5.0f, 8, 11}}) {
        SCOPED_TRACE(row.t);
        for (char which : {'1', '3'}) {
            Fixture f;
            Wrap(f.p);
            SetBoard(f.p, row.t, 1.0f);
            const LayerProbe probe = f.Run(kWrap + which);
            EXPECT_EQ(ArcsOfRadius(probe, row.dh / 2), which == '1' ? 8 : 4);
            if (which == '3') {
                EXPECT_EQ(ArcsOfRadius(probe, row.dh1 / 2), 4);
            }
        }
    }
}

// "_04" cuts its tongue from the first panel and carries one row of holes 0.4 W long; the thumb
// notch of "_03" and "_04" is a half circle of 5 into the right edge.
TEST(ElmsgardWraps, InsertInFirstPanelAndThumbNotch) {
    Fixture f;
    Wrap(f.p);
    const LayerProbe probe = f.Run(kWrap + "4");
    const double x0 = 97, x1 = 194, x2 = 291, x3 = 386, x4 = 481, yC = 98.75, w4 = 40;
    const double xc4 = x2 + 48.5;
    ExpectLines(probe, {K(x0 + 4, 4 - yC, x0 + 4, yC - 4), K(x1 - 2, 2 - yC, x1 - 2, yC - 2),
                        CC(x0, yC, x1, yC), C(x3, -150, x3, 150), K(x4, 5, x4, 150),
                        K(xc4 - w4 / 2 + 3, yC - 3, xc4 + w4 / 2 - 3, yC - 3)});
    EXPECT_TRUE(probe.hasArc(1, x4, 0, 5, 90, 270));
    EXPECT_FALSE(probe.hasSegment(2, x0, -150, x0, 150));
    ExpectFields(f.d, {{FIELD(n.AltV1OffsetX), 2 * x4},
                       {FIELD(n.AltV1StepX), 0},
                       {FIELD(n.AltV1OffsetY), 0},
                       {FIELD(n.AltV2StepY), 300},
                       {FIELD(n.AlternateAlongY), 0},
                       {FIELD(n.OptimalSet), 1}});
}

// The tab wraps' hints: turned copies at the strip's right end, the v2 kind xm further.
TEST(ElmsgardWraps, TabWrapHints) {
    Fixture f;
    Wrap(f.p);
    const LayerProbe probe = f.Run(kWrap + "1");
    const Box box = probe.dieBox();
    const double xm = 18;  // A - B
    EXPECT_DOUBLE_EQ(box.minX, 0);
    ExpectFields(f.d, {{FIELD(n.AltV1OffsetX), box.maxX},
                       {FIELD(n.AltV1StepX), 2 * box.maxX},
                       {FIELD(n.AltV1OffsetY), 2 * box.maxY},
                       {FIELD(n.AltV2OffsetX), xm + box.maxX},
                       {FIELD(n.AltV2StepX), xm + box.maxX},
                       {FIELD(n.AlternateAlongY), 1},
                       {FIELD(n.GapMode), 0},
                       {FIELD(p.FoldedLength), box.maxX - box.minX}});
}

// The tabs' fold set back further than their shoulder slit reaches (EB board as the dialog gives
// it: t 5, A 24, B 4, so the left edge xm 20 lies left of the shoulder at A - 0.75t = 20.25): the
// first panel's left edge stops where it meets the tab's 45 degree side, 0.25 beyond the tab's
// base, instead of crossing it.
TEST(ElmsgardWraps, TabFoldSetBackPastTheShoulderSlit) {
    struct Row {
        char which;
        double lo, hi;  // the tab's base and top, yS -+ hs/2
    };
    for (const Row row : {Row{'1', 38.75, 85.75}, Row{'2', 66.5, 113.5}}) {
        SCOPED_TRACE(row.which);
        Fixture f;
        Wrap(f.p);
        f.p.Thickness = 5.0f, f.p.GF = 24, f.p.SC = 4;
        f.p.L2 = 3.5 * 5 + 2 * 100 - 3 * 5 - 2 * 4;
        const LayerProbe probe = f.Run(kWrap + row.which);
        EXPECT_EQ(probe.soundnessProblem(), "");
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_TRUE(probe.hasSegment(1, 20, -(row.lo - 0.25), 20, row.lo - 0.25));
        EXPECT_TRUE(probe.hasSegment(1, 20, row.hi + 0.25, 20, 150));
        EXPECT_TRUE(probe.hasSegment(1, 20.25, row.lo, 15.25, row.lo - 5));
    }
}
