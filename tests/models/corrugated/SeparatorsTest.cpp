#include <gtest/gtest.h>

#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;

TEST(Separators, TwoCreasesHFromTheEdges) {
    Fixture f;
    const LayerProbe probe = f.Run("FLUTE Separator_01");
    ExpectLines(probe, {C(-150, -100, 150, -100), C(-150, 100, 150, 100), K(-150, -250, 150, -250),
                        K(-150, 250, 150, 250)});
    ExpectDimensions(probe, {D(90, -250, 90, -100), D(90, -100, 90, 100), D(90, 100, 90, 250)});
    ExpectDieBox(probe, -150, -250, 150, 250);
    ExpectDoublySymmetric(probe);
}

// Creases at the running sums of the spacings up to the count; the count is unsigned, so a
// negative one draws all twelve.
TEST(Separators, CreasesByCountAndSpacings) {
    struct Row {
        int count;
        std::vector<double> creases;
    };
    const Row rows[] = {
        {0, {}},
        {3, {-80, -50, -10}},
        {12, {-80, -50, -10, 0, 10, 20, 30, 40, 50, 60, 70, 80}},
        {40, {-80, -50, -10, 0, 10, 20, 30, 40, 50, 60, 70, 80}},
        {-1, {-80, -50, -10, 0, 10, 20, 30, 40, 50, 60, 70, 80}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.count);
        Fixture f;
        f.p.W = 200;
        f.p.BottomLocksL = r.count;
        f.p.GF = 20, f.p.SC = 30, f.p.L2 = 40;
        for (double* s : {&f.p.W2, &f.p.H2, &f.p.SW, &f.p.SE, &f.p.TFH, &f.p.DLCB, &f.p.BEA,
                          &f.p.MFA, &f.p.LLL})
            *s = 10;
        const LayerProbe probe = f.Run("FLUTE Separator_02");
        EXPECT_EQ(probe.countByKind(2), static_cast<int>(r.creases.size()));
        std::vector<double> ys{-100};
        for (double y : r.creases) {
            EXPECT_TRUE(probe.hasSegment(2, -150, y, 150, y)) << y;
            ys.push_back(y);
        }
        ys.push_back(100);
        for (std::size_t i = 1; i < ys.size(); ++i)
            EXPECT_TRUE(probe.hasDimension(90, ys[i - 1], 90, ys[i])) << ys[i];
        ExpectDieBox(probe, -150, -100, 150, 100);
    }
}
