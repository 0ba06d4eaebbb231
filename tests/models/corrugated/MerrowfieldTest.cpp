#include <gtest/gtest.h>

#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;

namespace {

constexpr const char* kName = "FLUTE Merrowfield 0413_01";

// W 200, H 150, t 3, td 1.5: y3 and yh, the slots' crease and the tabs' fold.
constexpr double kY3 = 300 + 150 + 12 + 7.5;
constexpr double kYh = -100 - 6 - 1.5 - 150 - 3;

}  // namespace

// The tabs and slots by count A: one centred without gap pieces; three at the pitch L/3 with the
// gap pieces between them.
TEST(Merrowfield0413, TabsSlotsAndGaps) {
    Fixture one;
    one.p.BottomLocksL = 1;
    one.p.GF = 30;  // A
    const LayerProbe p1 = one.Run(kName);
    ExpectLines(p1, {C(-15, kYh, 15, kYh), C(15, kY3, 150, kY3), C(-15, kY3, -150, kY3)});
    EXPECT_EQ(p1.countHorizontal(2, kYh), 1);
    Fixture three;
    three.p.BottomLocksL = 3;
    three.p.GF = 30;
    const LayerProbe p3 = three.Run(kName);
    for (double u : {-115.0, -15.0, 85.0}) EXPECT_TRUE(p3.hasSegment(2, u, kYh, u + 30, kYh)) << u;
    ExpectLines(p3, {C(-85, kY3, -15, kY3), C(15, kY3, 85, kY3), K(-85, kYh, -15, kYh),
                     K(15, kYh, 85, kYh)});
    for (const LayerProbe* p : {&p1, &p3}) EXPECT_EQ(p->outlineProblem(), "");
}

// The radii: rb from B, rc the smaller of rb and A/2 - 2, rn from A.
TEST(Merrowfield0413, CornerAndNotchRadii) {
    struct Row {
        double A, B, rc, rn;
    };
    for (const Row& row : {Row{14, 15, 5, 5}, Row{20, 15, 7, 7}, Row{40, 40, 10, 10}}) {
        SCOPED_TRACE(row.A);
        Fixture f;
        f.p.BottomLocksL = 1;
        f.p.GF = row.A;
        f.p.SC = row.B;
        const LayerProbe probe = f.Run(kName);
        EXPECT_TRUE(probe.hasArc(1, 0, kY3, row.rn, 180, 360));
        EXPECT_TRUE(probe.hasArc(1, -row.A / 2 + row.rc, kYh - row.B + row.rc, row.rc, 180, 270));
    }
}
