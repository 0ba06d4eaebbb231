#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "doc/Document.h"
#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;

namespace {

constexpr const char* k01 = "FLUTE NORLO_TuckLid_01";
constexpr const char* k02 = "FLUTE Elmsgard NORLO_TuckLid_02";
constexpr const char* kKadu = "FLUTE Elmsgard KADU_TuckLid_01";

// Board B (t 3, THK 1.5, td 1.5), H 100, set-back B 3: P 7.5, x1 L/2 + 7.5, x2 x1 + 100,
// x4 x1 + 204.5; the front wall's flap end x1 - B + W/2 against x4.
void SetTray(doc::ModelParams& p, double L, double W, int nA = 2, int nB = 2) {
    p.L = L, p.W = W, p.H = 100, p.SC = 3;
    p.BottomLocksL = nA, p.BottomLocksW = nB;
}

}  // namespace

// The front wall's flap end xF: x4 when the box is wide (rounded wall corner), else
// x1 - B + W/2, narrow below x2 + t, and strictly between x2 - 1 and x2 + t moved to x2 - 1.
TEST(NorloTuckLid, FrontFlapEnd) {
    struct Row {
        double W, xF;
        bool narrow;
    };
    const Row rows[] = {
        {500, 362, false}, {212, 260.5, false}, {210, 256.5, true}, {200, 254.5, true}};
    for (const char* name : {k01, k02, kKadu}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(name) + " W " + std::to_string(row.W));
            Fixture f;
            SetTray(f.p, 300, row.W);
            const LayerProbe probe = f.Run(name);
            const double Wt = row.W + 3, y = -Wt / 2 - 98.5;
            EXPECT_TRUE(probe.hasSegment(1, row.xF, y, 154.5, y));
            EXPECT_EQ(probe.hasArc(1, 260.5, Wt / 2 + 1.5, 3, 90, 270), !row.narrow);
            EXPECT_EQ(probe.outlineProblem(), "");
            EXPECT_EQ(DoubledOrEmptyLine(probe), "");
            EXPECT_EQ(probe.asymmetryUnder(true, false), "");
        }
    }
}

// The double lid's flap end yF (TuckLid_01) the same way against y4 - 1 and y4 + t; with W 200
// the lid's front crease y3 is 418.5, y4 521.5 and the inner wall's edge y6 629.
TEST(NorloTuckLid, LidFlapEnd) {
    struct Row {
        double L, yF;
        bool narrow;
    };
    const Row rows[] = {
        {203, 524.5, false}, {201, 520.5, true}, {300, 573, false}, {600, 629, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.L);
        Fixture f;
        SetTray(f.p, row.L, 200);
        const LayerProbe probe = f.Run(k01);
        const double xa = row.L / 2 + 11, xe = xa + 101.5;
        EXPECT_TRUE(probe.hasSegment(1, xe, row.yF, xe, 415.5));
        EXPECT_EQ(probe.hasSegment(1, xa + 1.5, row.yF, xe, row.yF), row.narrow);
        EXPECT_EQ(probe.hasSegment(1, xa + 4.5, row.yF, xe, row.yF), !row.narrow);
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// One tab per row: the end-wall slot and the lid slot centred on the axis, no gap creases;
// 35 % of the pitch with the fraction dropped.
TEST(NorloTuckLid, SingleSlotsAreCentred) {
    Fixture f;
    SetTray(f.p, 301, 201, 1, 1);
    const LayerProbe probe = f.Run(k01);
    // sB = trunc(70.35) = 70 at x1 = 158; sA = trunc(105.35) = 105 on the lid's front crease.
    EXPECT_TRUE(probe.hasSegment(1, 158, -35, 158, 35));
    EXPECT_TRUE(probe.hasSegment(1, -52.5, 420, 52.5, 420));
    EXPECT_EQ(probe.countVertical(2, 158), 2);  // the two end-crease pieces above and below
    EXPECT_EQ(probe.outlineProblem(), "");
}

// KADU's note for the die maker: none without a closing; one centred text 0.04 L high below
// L 300, two of 0.02 L (left and right aligned) from L 300 on, with the two pointer lines.
TEST(NorloTuckLid, KaduNote) {
    struct Row {
        int closing;
        double L;
        int texts;
        double height;
    };
    for (const Row row : {Row{0, 300, 0, 0}, Row{1, 299.9, 1, 11.996}, Row{2, 300, 2, 6}}) {
        SCOPED_TRACE(std::to_string(row.closing) + " L " + std::to_string(row.L));
        Fixture f;
        SetTray(f.p, row.L, 200);
        f.p.Closing = row.closing;
        const LayerProbe probe = f.Run(kKadu);
        f.d.m_nCurrentLayer = 0;
        int notes = 0;
        for (int i = 0; i < f.d.GetTextCount(); ++i) {
            const doc::CNapis* n = f.d.GetText(i);
            if (n->text != "Big zeszlifowany 10mm od końca") continue;
            ++notes;
            EXPECT_NEAR(n->height, row.height, 1e-9);
        }
        EXPECT_EQ(notes, row.texts);
        EXPECT_EQ(probe.countByKind(20), row.closing > 0 ? 2 : 0);
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// The tuck lids' hints: the turned copy by xc + maxX, or by 2 xF where that is larger, then
// with the v2 steps from the back wall's hinge.
TEST(NorloTuckLid, PlainLidHints) {
    for (double W : {200.0, 500.0}) {
        SCOPED_TRACE(W);
        Fixture f;
        SetTray(f.p, 300, W);
        const LayerProbe probe = f.Run(k02);
        const Box box = probe.dieBox();
        // xa = x1 + t + 0.5, xc = xa + H - THK.
        const double xc = 161 + 98.5, xF = W > 300 ? 362 : 254.5, y2 = (W + 3) / 2 + 103;
        const bool wide = 2 * xF > xc + box.maxX;
        EXPECT_DOUBLE_EQ(f.n.AltV1OffsetX, wide ? 2 * xF : xc + box.maxX);
        EXPECT_DOUBLE_EQ(f.n.AltV2OffsetX, xc + box.maxX);
        EXPECT_DOUBLE_EQ(f.n.AltV2OffsetY, wide ? 2 * (y2 - 4.5) : (W + 3) / 2 + y2);
        EXPECT_EQ(f.n.OptimalSet, 2);
        EXPECT_EQ(f.n.GapMode, 3);
    }
}
