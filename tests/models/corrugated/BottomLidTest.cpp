#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "doc/Document.h"
#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;

namespace {

constexpr const char* k01 = "FLUTE Bottom+Lid_01";
constexpr const char* k02 = "FLUTE Bottom+Lid_02";

// The typical board and sizes (t 3, fa 3, L 300, W 200, H 150, B 2, E 20, J 5, K 20, M 40): the
// tray's end walls end at c 306, its base's side creases at d 101.5; the lid's end creases at
// P/2 159.5, its panel Q 240 wide between the end walls.
LayerProbe Lid(Fixture& f, const char* name) {
    f.Run(name);
    return LayerProbe(f.d, 1);
}

}  // namespace

// The corner relief r: 25, 8t above 25, the whole millimetres of W/3 when that is smaller. The
// end wall's notch is slanted while r is at least 8t and square below; at r = 8t the two shapes
// are the same two straight lines.
TEST(BottomLid, CornerRelief) {
    struct Row {
        float t;
        double W, c, d, r;
    };
    for (const Row row : {Row{3.0f, 200, 306, 101.5, 25}, Row{3.5f, 200, 306.75, 101.5, 28},
                          Row{3.0f, 70, 306, 36.5, 23}, Row{3.5f, 70, 306.75, 36.5, 23}}) {
        SCOPED_TRACE(row.r);
        Fixture f;
        f.p.Thickness = row.t;
        f.p.W = row.W;
        const LayerProbe tray = f.Run(k01);
        const double t = row.t, c = row.c, d = row.d, r = row.r;
        EXPECT_TRUE(tray.hasSegment(1, c, -d + r, c, d - r));
        EXPECT_EQ(tray.hasSegment(1, c - r, d - 2 * t, c - 4 * t, d - 2 * t), 8 * t >= r);
        EXPECT_EQ(tray.hasSegment(1, c - r, d - 2 * t, c - r / 2, d - 2 * t), 8 * t <= r);
        EXPECT_EQ(tray.outlineProblem(), "");
        EXPECT_EQ(tray.asymmetryUnder(true, true), "");
    }
}

// The lid's slot rows: one slot centred for count B 1, a second above it when the slot is
// higher than the panel is wide; no lines between slots then.
TEST(BottomLid, LidSlotRows) {
    struct Row {
        double M;
        std::vector<double> slots;
    };
    for (const Row& row : {Row{40, {-20}}, Row{300, {-150, 90}}}) {
        SCOPED_TRACE(row.M);
        Fixture f;
        f.p.BottomLocksW = 1;
        f.p.LLW = row.M;  // M
        const LayerProbe lid = Lid(f, k01);
        EXPECT_EQ(lid.countVertical(1, 159.5), static_cast<int>(row.slots.size()));
        for (double y : row.slots) EXPECT_TRUE(lid.hasSegment(1, 159.5, y, 159.5, y + row.M));
        EXPECT_EQ(lid.countVertical(2, 159.5), 2);  // the end crease above and below only
    }
}

// The lid's side-wall edges: shortened to x6 and ended by one line when the lid is narrow (B 95),
// else three lines round the end wall's corner; the hints follow x6.
TEST(BottomLid, NarrowLidSideWalls) {
    struct Row {
        double B, x6;
        bool narrow;
    };
    for (const Row row : {Row{2, 211.5, false}, Row{80, 199.5, false}, Row{95, 178.5, true}}) {
        SCOPED_TRACE(row.B);
        Fixture f;
        f.p.SC = row.B;
        const LayerProbe lid = Lid(f, k01);
        EXPECT_TRUE(lid.hasSegment(1, -row.x6, 141.5, row.x6, 141.5));
        EXPECT_EQ(lid.hasSegment(1, row.x6, 141.5, row.x6, 123), row.narrow);
        EXPECT_EQ(lid.hasSegment(1, row.x6, 141.5, row.x6, 132), !row.narrow);
        EXPECT_DOUBLE_EQ(f.n.LidAltV2OffsetX, row.x6 + lid.dieBox().maxX);
        EXPECT_EQ(lid.outlineProblem(), "");
        EXPECT_EQ(DoubledOrEmptyLine(lid), "");
    }
}

// Sample 02's wave edge: the end walls' free edges are perforations with the note for the
// special knife turned along them (height 5, W/25 below W 125); no slots. Both samples clear
// parameter O and the lid corrections, and give the lid its transport size.
TEST(BottomLid, WaveEdgeAndResults) {
    for (double W : {200.0, 100.0}) {
        SCOPED_TRACE(W);
        Fixture f;
        f.p.W = W;
        f.p.TC = 12;
        f.p.LidLengthCorrection = f.p.LidWidthCorrection = 3;
        const LayerProbe lid = Lid(f, k02);
        const double Qs = 2 * 20 + W + 3;
        for (double s : {-1.0, 1.0})
            EXPECT_TRUE(lid.hasSegment(3, s * 208.5, -Qs / 2, s * 208.5, Qs / 2));
        f.d.m_nCurrentLayer = 1;
        int notes = 0;
        for (int i = 0; i < f.d.GetTextCount(); ++i) {
            const doc::CNapis* n = f.d.GetText(i);
            if (n->text != "WAVE EDGE (SPECIAL KNIFE)") continue;
            ++notes;
            EXPECT_DOUBLE_EQ(n->height, W < 125 ? W / 25 : 5.0);
            EXPECT_DOUBLE_EQ(std::fabs(n->x), 206.5);
        }
        EXPECT_EQ(notes, 2);
        EXPECT_EQ(lid.countVertical(1, 159.5), 0);
        EXPECT_EQ(f.p.TC, 0);
        EXPECT_EQ(f.p.LidLengthCorrection, 0);
        EXPECT_EQ(f.p.LidWidthCorrection, 0);
        EXPECT_DOUBLE_EQ(f.p.LidFoldedLength, lid.dieBox().maxX - lid.dieBox().minX);
        EXPECT_DOUBLE_EQ(f.p.LidFoldedThickness, 3);
    }
}

// A lid wall too low for the corner flap's step (E 20 kept from E board when BC is chosen: t 7,
// fa 8, J 21, K 7, B 5): the step's corner at Q/2 + 4t = 135 would stand above the side edge at
// Q'/2 + E = 131 and cross it. The flap then ends as a narrow lid's does, at P/2 + E - 1 = 201,
// on the end wall's edge at Q/2 + t = 114.
TEST(BottomLid, LowLidWallOnThickBoardEndsTheCornerFlapShort) {
    for (const char* name : {k01, k02}) {
        SCOPED_TRACE(name);
        Fixture f;
        f.p.Thickness = 7.0f, f.p.FlapAllowance = 8;
        f.p.SC = 5, f.p.H2 = 20, f.p.BEA = 21, f.p.MFA = 7;
        const LayerProbe lid = Lid(f, name);
        EXPECT_EQ(lid.soundnessProblem(), "");
        EXPECT_TRUE(lid.hasSegment(1, 201, 131, 201, 114));
        EXPECT_TRUE(lid.hasSegment(1, -201, -131, -201, -114));
        EXPECT_TRUE(lid.hasSegment(1, -201, 131, 201, 131));
        if (name == k02) continue;
        EXPECT_EQ(lid.outlineProblem(), "");
        f.d.CopyLayerToWorkLayer(1);
        EXPECT_GT(f.d.ComputeKnifeOutlineArea(doc::layer::Work), 0);
    }
}
