#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;

namespace {

constexpr const char* kName = "FLUTE Elmsgard NORLO_TuckLid_03";

// The strip's heights and half widths as the drawing places them.
struct Strip {
    double t, THK, td, r, ya, yb, yc, yd, ye, yf, xh, xB, x2, xo, xf, rc;
    Strip(const doc::ModelParams& p) {
        t = p.Thickness, THK = p.OT, td = p.EffectiveThickness;
        r = std::clamp(2 * t, 6.0, 8.0) / 2;
        ya = p.H - 2 * t + p.SC + THK, yb = ya + p.W + 2 * t, yc = yb + p.H + t;
        yd = yc + p.W + t, ye = yd + p.H + t, yf = ye - td;
        xh = (p.L + t) / 2, xB = xh + p.SC, x2 = xh + 2 * t, xo = xB + p.H + THK;
        xf = std::min(xo, xh + p.W / 2);
        rc = p.H <= 25 ? 4 : 8;
    }
};

}  // namespace

// The crease-end reliefs follow the board (d = 2t within 6 to 8), the side flaps' corner radius
// the height; a narrow W narrows only the back wall's and front flap's side flaps.
TEST(ElmsgardTuckLid03, ReliefsCornersAndFlapWidths) {
    struct Row {
        float t;
        double W, H, r, rc;
    };
    const Row rows[] = {
        {2.9f, 200, 150, 3, 8}, {3.5f, 200, 150, 3.5, 8}, {4.5f, 200, 150, 4, 8},
        {3.0f, 400, 25, 3, 4},  {3.0f, 400, 25.1, 3, 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("t " + std::to_string(row.t) + " H " + std::to_string(row.H));
        Fixture f;
        SetBoard(f.p, row.t, 1.5f);
        f.p.W = row.W;
        f.p.H = row.H;
        const LayerProbe probe = f.Run(kName);
        const Strip s(f.p);
        ASSERT_DOUBLE_EQ(s.r, row.r);
        ASSERT_DOUBLE_EQ(s.rc, row.rc);
        ExpectArcs(probe, 1,
                   {{s.xh + s.r, s.yb, s.r, 90, 270},
                    {-(s.xh + s.r), s.yd, s.r, -90, 90},
                    {s.xf - s.rc - 2, s.yc - s.r - s.rc, s.rc, 0, 90},
                    {-(s.xf - s.rc - 2), s.yd + s.r + s.rc, s.rc, 180, 270}});
        ExpectLines(probe,
                    {K(s.xo, s.ya + s.t, s.xo, s.yb - s.r), K(-s.xo, s.yc + s.r, -s.xo, s.yd - s.r),
                     K(s.xf, s.yb + s.r, s.xf, s.yc - s.r - s.rc - 2)});
        // W 200 makes the back wall's flaps narrower than the base's, W 400 not.
        EXPECT_EQ(s.xf < s.xo, row.W == 200);
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(DoubledOrEmptyLine(probe), "");
        EXPECT_EQ(probe.asymmetryUnder(true, false), "");
    }
}

// The front flap's free edge: below the reliefs' radius it is cut off by them (arcs ending on the
// edge); from td = r on it runs r beyond the crease without reliefs, and above r the corner up
// to the side flap is closed by a cut.
TEST(ElmsgardTuckLid03, FrontFlapFreeEdge) {
    struct Row {
        float t, ot;
        bool reliefs;
    };
    for (const Row& row : {Row{3.0f, 1.5f, true}, Row{7.0f, 3.0f, false}, Row{7.0f, 1.0f, false}}) {
        SCOPED_TRACE("td " + std::to_string(row.t - row.ot));
        Fixture f;
        SetBoard(f.p, row.t, row.ot);
        const LayerProbe probe = f.Run(kName);
        const Strip s(f.p);
        const double q3 = row.reliefs ? s.r - std::sqrt(s.r * s.r - s.td * s.td) : s.r;
        EXPECT_TRUE(probe.hasSegment(1, -s.xh - q3, s.yf, s.xh + q3, s.yf));
        const double alpha = std::asin(std::min(s.td / s.r, 1.0)) * 180 / 3.141592653589793;
        EXPECT_EQ(probe.hasArc(1, s.xh + s.r, s.ye, s.r, 180 + alpha, 270, 1e-6), row.reliefs);
        EXPECT_EQ(probe.hasArc(1, -s.xh - s.r, s.ye, s.r, 270, 360 - alpha, 1e-6), row.reliefs);
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(DoubledOrEmptyLine(probe), "");
    }
}

// The cut in the front flap's and back wall's side flaps starts 3t beyond 0.65 w while that
// leaves more than 2t to the edge; at equality it starts half-way to the edge.
TEST(ElmsgardTuckLid03, SideFlapCutStart) {
    for (double W : {100.0, 100.2}) {
        SCOPED_TRACE(W);
        Fixture f;
        SetBoard(f.p, 3.5f, 1.5f);
        f.p.W = W;
        const LayerProbe probe = f.Run(kName);
        const Strip s(f.p);
        const double w1 = 0.65 * (s.xf - s.xh), h1 = 0.55 * f.p.H;
        const double x = W == 100 ? (s.xh + w1 + s.xf) / 2 : s.xh + w1 + 3 * s.t;
        ExpectLines(probe, {K(x, s.yd + h1, s.xf, s.yd + h1), K(-x, s.yc - h1, -s.xf, s.yc - h1)});
    }
}

// The hints: copies turned side by side 2 xo apart, one box height up; the transport size is the
// die box.
TEST(ElmsgardTuckLid03, Hints) {
    Fixture f;
    const LayerProbe probe = f.Run(kName);
    const Strip s(f.p);
    const Box box = probe.dieBox();
    ExpectFields(f.d, {{FIELD(n.AltV1OffsetX), 2 * s.xo},
                       {FIELD(n.AltV2StepX), 2 * s.xo},
                       {FIELD(n.AltV1OffsetY), box.maxY - box.minY},
                       {FIELD(n.PitchX), box.maxX - box.minX},
                       {FIELD(n.AlternateAlongY), 0},
                       {FIELD(n.GapMode), 0},
                       {FIELD(n.OptimalSet), 1},
                       {FIELD(p.FoldedLength), box.maxX - box.minX},
                       {FIELD(p.FoldedThickness), 3}});
    ExpectDimensions(probe, {D(-s.xB, s.yc + 60, s.xB, s.yc + 60), D(90, s.yd, 90, s.yf)});
}
