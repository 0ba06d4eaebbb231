#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "doc/ModelData.h"
#include "tests/models/ecma/EcmaProbe.h"
#include "tests/models/ecma/EcmaTestParams.h"

using namespace ecma_test;

namespace {

const char* const kInverted = "ECMA A20.20.01.03 InvertedReversedTuckEnd";
const char* const kReversed = "ECMA A20.20.03.01 ReversedTuckEnd";
const char* const kInvPharmacy = "ECMA A20.20.01.03 v2 Pharmacy";
const char* const kRevPharmacy = "ECMA A20.20.03.01 v2 Pharmacy";
const char* const kInvCosmetics = "ECMA A20.20.01.03 v3 Cosmetics";
const char* const kRevCosmetics = "ECMA A20.20.03.01 v3 Cosmetics";
const char* const kInvStand = "ECMA A20.20.01.03 v4 Stand";
const char* const kRevStand = "ECMA A20.20.03.01 v4 Stand";

// GF 15, L 60, W 30, H 100, SC 1.5, DH 20, SL 6, TFH 15, T 0.5: X1 = 75, X2 = 105, X3 = 165,
// X4 = 194.5; YB = 50, YS = 51.5, YT = 80.5, YSh = 81.5, YTop = 95.5, YD = 70; Dc = 3, DIn = 2.
void Example(doc::ModelParams& p) {
    Typical(p);
    p.GF = 15, p.L = 60, p.W = 30, p.H = 100, p.SC = 1.5, p.DH = 20, p.SL = 6, p.TFH = 15;
    p.Thickness = 0.5f;
    p.TC = 5, p.O = 10;
}

using Drawn = DrawnAs<Example>;

bool SameSeg(const Seg& s, int kind, double x1, double y1, double x2, double y2) {
    return s.kind == kind && std::fabs(s.x1 - x1) < 1e-9 && std::fabs(s.y1 - y1) < 1e-9 &&
           std::fabs(s.x2 - x2) < 1e-9 && std::fabs(s.y2 - y2) < 1e-9;
}

const std::vector<const char*> kAll = {kInverted,     kReversed,     kInvPharmacy, kRevPharmacy,
                                       kInvCosmetics, kRevCosmetics, kInvStand,    kRevStand};

}  // namespace

// The worked example: panels, tuck flap edge, slotted tuck crease with two locks, results.
TEST(EcmaReversedTuckEnd, WorkedExample) {
    Drawn r(kInverted, [](doc::ModelParams& p) {
        p.Closing = 1;
        p.LidLocksL = 2;
        p.LidLLL = 20;
    });
    const LayerProbe& probe = r.probe;
    EXPECT_TRUE(probe.hasDimension(165, -30, 194.5, -30));
    EXPECT_TRUE(probe.hasSegment(1, 113.754, 95.5, 156.246, 95.5, 1e-3));
    // Top tuck crease: three pieces around two slots with left ends 113 and 137.
    EXPECT_EQ(probe.countHorizontal(2, 80.5), 3);
    EXPECT_TRUE(probe.hasSegment(2, 111, 80.5, 112, 80.5));
    EXPECT_TRUE(probe.hasSegment(2, 134, 80.5, 136, 80.5));
    EXPECT_TRUE(probe.hasSegment(2, 158, 80.5, 159, 80.5));
    EXPECT_TRUE(probe.hasSegment(1, 112, 80.5, 117, 80.5));
    EXPECT_TRUE(probe.hasSegment(1, 129, 80.5, 134, 80.5));
    EXPECT_TRUE(probe.hasSegment(1, 119, 81.5, 127, 81.5));
    EXPECT_TRUE(probe.hasSegment(1, 143, 81.5, 151, 81.5));
    EXPECT_TRUE(probe.hasSegment(1, 119, 81.5, 117, 80.5));
    // Two tabs on the top closing panel (panel 1, Mc = 45): left ends 23 and 47.
    EXPECT_TRUE(probe.hasSegment(2, 23, 35, 43, 35));
    EXPECT_TRUE(probe.hasSegment(2, 47, 35, 67, 35));
    EXPECT_TRUE(probe.hasSegment(1, 37, 50, 53, 50));  // the edge piece between the tabs
    EXPECT_EQ(probe.outlineProblem(), "");

    const doc::NestingData& n = r.n;
    const doc::ModelParams& p = r.p;
    EXPECT_DOUBLE_EQ(n.AltV1OffsetX, 194.5);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 165.5);  // YTop + YD
    EXPECT_DOUBLE_EQ(n.AltV1StepY, 165.5);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 180);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 156.5);  // YTop + YB + HL - T - 0.5
    EXPECT_DOUBLE_EQ(n.AltV2StepY, 156.5);
    EXPECT_DOUBLE_EQ(n.PitchY, 156.5);
    EXPECT_NEAR(n.PitchX, probe.die.maxX - probe.die.minX, 1e-9);
    EXPECT_DOUBLE_EQ(p.FoldedLength, 90);
    EXPECT_NEAR(p.FoldedWidth, probe.die.maxY - probe.die.minY, 1e-9);
    EXPECT_EQ(n.OptimalSet, 3);
}

// The records come in the fixed drawing order: lid creases top then bottom, dust-flap creases,
// panel creases, glue flap.
TEST(EcmaReversedTuckEnd, RecordOrder) {
    Drawn r(kInverted);
    const LayerProbe& probe = r.probe;
    ASSERT_GE(probe.lines.size(), 15u);
    const auto& l = probe.lines;
    EXPECT_TRUE(SameSeg(l[0], 2, 105, 51.5, 165, 51.5));
    EXPECT_TRUE(SameSeg(l[1], 2, 111, 80.5, 159, 80.5));
    EXPECT_TRUE(SameSeg(l[2], 2, 15, -51.5, 75, -51.5));
    EXPECT_TRUE(SameSeg(l[3], 2, 21, -80.5, 69, -80.5));
    EXPECT_TRUE(SameSeg(l[4], 2, 76, 50, 104.5, 50));
    EXPECT_TRUE(SameSeg(l[5], 2, 165.5, 50, 194, 50));
    EXPECT_TRUE(SameSeg(l[6], 2, 75.5, -50, 104, -50));
    EXPECT_TRUE(SameSeg(l[7], 2, 166, -50, 194.5, -50));
    EXPECT_TRUE(SameSeg(l[8], 2, 15, -50, 15, 50));
    EXPECT_TRUE(SameSeg(l[11], 2, 165, -50, 165, 50));
    EXPECT_TRUE(SameSeg(l[12], 1, 15, -50, 0, -50 + 15 * 0.2679492));
}

// The two base styles swap the lids' panels; creases, closing edges and lid chains follow.
TEST(EcmaReversedTuckEnd, StylesSwapLidPanels) {
    struct Case {
        const char* name;
        double topEdgeL, botEdgeL;  // left end of each tuck flap edge
        double topCrease2From, topCrease2To;
        double topLidChainX;
    };
    const Case cases[] = {
        {kInverted, 113.754, 23.754, 76, 104.5, 153},
        {kReversed, 23.754, 113.754, 75.5, 104, 63},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawn r(c.name);
        const LayerProbe& probe = r.probe;
        EXPECT_TRUE(probe.hasSegment(1, c.topEdgeL, 95.5, c.topEdgeL + 42.492, 95.5, 1e-3));
        EXPECT_TRUE(probe.hasSegment(1, c.botEdgeL, -95.5, c.botEdgeL + 42.492, -95.5, 1e-3));
        EXPECT_TRUE(probe.hasSegment(2, c.topCrease2From, 50, c.topCrease2To, 50));
        EXPECT_TRUE(probe.hasDimension(c.topLidChainX, -50, c.topLidChainX, 51.5));
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// The closing edge by lock type; a type outside 0..2 reads as 0 (an edge is always cut).
TEST(EcmaReversedTuckEnd, ClosingEdgeByLockType) {
    for (int lock : {0, 2, 7, -1}) {
        SCOPED_TRACE(lock);
        Fixture f(Example);
        f.p.Closing = lock;
        const LayerProbe probe = f.Run(kInverted);
        EXPECT_TRUE(probe.hasSegment(2, 111, 80.5, 159, 80.5));  // plain tuck crease
        if (lock == 2) {
            EXPECT_TRUE(probe.hasSegment(1, 15, 50, 40, 50));
            EXPECT_TRUE(probe.hasArc(1, 45, 50, 5, 180, 0));
            EXPECT_TRUE(probe.hasArc(1, 135, -50, 5, 0, 180));
            EXPECT_EQ(probe.arcCountByKind(1), 6);
        } else {
            EXPECT_TRUE(probe.hasSegment(1, 76, 50, 15, 50));
            EXPECT_TRUE(probe.hasSegment(1, 104, -50, 166, -50));
            EXPECT_EQ(probe.arcCountByKind(1), 4);  // tuck corners only
        }
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// One and three postal locks: slots and tabs centred in equal parts of L - 2 SL (54).
TEST(EcmaReversedTuckEnd, PostalLockSeries) {
    for (int n : {1, 3}) {
        SCOPED_TRACE(n);
        Fixture f(Example);
        f.p.Closing = 1;
        f.p.SL = 3;
        f.p.LidLocksL = f.p.BottomLocksL = n;
        f.p.LidLLL = f.p.LLL = 12;
        const LayerProbe probe = f.Run(kInverted);
        // Top slots and bottom tabs both on panel 3 (middle 135), centred at 135 + k x 18.
        for (int k = 0; k < n; ++k) {
            const double c = 135 + (k - (n - 1) / 2.0) * 18;
            EXPECT_TRUE(probe.hasSegment(1, c - 3, 81.5, c + 3, 81.5));  // slot far edge
            EXPECT_TRUE(probe.hasSegment(1, c - 7, 80.5, c - 5, 80.5));  // slot along the crease
            EXPECT_TRUE(probe.hasSegment(2, c - 6, -35, c + 6, -35));    // tab hinge
            EXPECT_TRUE(probe.hasSegment(2, c - 3, -49, c + 3, -49));    // tab inner crease
        }
        EXPECT_EQ(probe.countHorizontal(2, 80.5), n + 1);  // two outer pieces, n - 1 between
        EXPECT_EQ(probe.countHorizontal(2, -80.5), n + 1);
        EXPECT_EQ(probe.arcCountByKind(1), 4 + 4 * n);  // tuck corners, two corners per tab
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// Postal locks that cannot be built (no count, no room, a tab corner without an angle) leave
// the plain crease and the straight edge, and everything stays finite and closed.
TEST(EcmaReversedTuckEnd, UnbuildableLocksFallBackToPlainEdges) {
    using Tweak = void (*)(doc::ModelParams&);
    const Tweak tweaks[] = {
        [](doc::ModelParams& p) { p.LidLocksL = p.BottomLocksL = 0; },
        [](doc::ModelParams& p) { p.SL = 30; },    // L = 2 SL
        [](doc::ModelParams& p) { p.TFH = 1.4; },  // below 1.25 + T / 2 = 1.5
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Fixture f(Example);
        f.p.Closing = 1;
        tweaks[i](f.p);
        const LayerProbe probe = f.Run(kInverted);
        EXPECT_TRUE(probe.allFinite());
        EXPECT_TRUE(ResultsFinite(f.d));
        EXPECT_TRUE(probe.hasSegment(1, 76, 50, 15, 50));
        EXPECT_TRUE(probe.hasSegment(1, 104, -50, 166, -50));
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// Dust-flap corner Dc (from T and W) seen in the short cut's height S1 - Dc, and DIn limited by
// a narrow W, seen in the slotted lid side.
TEST(EcmaReversedTuckEnd, DustFlapCornerAndInset) {
    struct Case {
        float T;
        double W;
        double Dc, DIn;
        double off;  // boards the flaps' closing ends stand off the closing panel's creases
    };
    // A flap too narrow to keep a top edge between its cuts two boards off keeps the one board.
    const Case cases[] = {{0.7f, 30, 3, 4 * double(0.7f), 2},
                          {0.8f, 30, 4, 4 * double(0.8f), 2},
                          {0.8f, 10, 2, ((10 - double(0.8f)) - 4) / 2, 1},
                          {0.8f, 14, 4, ((14 - double(0.8f)) - 8) / 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.W);
        Fixture f(Example);
        f.p.Thickness = c.T;
        f.p.W = c.W;
        f.p.InnerFlapSlot = 1;
        const LayerProbe probe = f.Run(kInverted);
        const double T = c.T, X1 = 75, X2 = X1 + c.W;
        EXPECT_TRUE(probe.hasSegment(1, X1 + c.off * T, 50 + 7 - c.Dc, X1 + c.off * T, 50));
        // Top of panel 2: lid side off X2 by a board less, extending towards smaller x.
        const double V = X2 - (c.off - 1) * T;
        EXPECT_TRUE(probe.hasSegment(1, V, 50, V - c.Dc, 50 + c.Dc, 1e-6));
        EXPECT_TRUE(probe.hasSegment(1, V - c.Dc, 50 + c.Dc, V - c.Dc - c.DIn, 70, 1e-6));
    }
}

// The lid's side cut beside a dust flap: up to YD without the slot when the shoulder is lower,
// else to the shoulder.
TEST(EcmaReversedTuckEnd, LidSideCutHeight) {
    struct Case {
        int slot;
        double DH;
        double top;
    };
    const Case cases[] = {{0, 40, 90}, {1, 40, 81.5}, {0, 20, 81.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        Fixture f(Example);
        f.p.InnerFlapSlot = c.slot;
        f.p.DH = c.DH;
        const LayerProbe probe = f.Run(kInverted);
        EXPECT_TRUE(probe.hasSegment(1, 105, 50, 105, c.top));
        EXPECT_TRUE(probe.hasSegment(1, 165, 50, 165, c.top));
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// Glue marks appear only with the setting, and for the pharmacy styles on both lid bands too.
TEST(EcmaReversedTuckEnd, GlueMarksFollowTheSetting) {
    for (const char* name : {kInverted, kInvPharmacy}) {
        for (bool on : {false, true}) {
            SCOPED_TRACE(std::string(name) + (on ? " on" : " off"));
            Fixture f(Example);
            if (on) GlueMarksOn(f.d);
            const LayerProbe probe = f.Run(name);
            const bool pharmacy = std::string(name) == kInvPharmacy;
            EXPECT_EQ(probe.countByKind(21), on ? (pharmacy ? 12 : 4) : 0);
        }
    }
}

// Pharmacy: a glued closing flap with perforation at YS, the thumb arc at the top only; the
// lid marks are drawn even when a small overlap turns them upside down.
TEST(EcmaReversedTuckEnd, PharmacyClosingFlaps) {
    {
        Drawn r(kInvPharmacy, [](doc::ModelParams& p) { p.Closing = 1; });
        const LayerProbe& probe = r.probe;
        EXPECT_TRUE(probe.hasSegment(3, 16.5, 51.5, 73.5, 51.5));
        EXPECT_TRUE(probe.hasArc(3, 45, 51.5, 5, 180, 360));
        EXPECT_TRUE(probe.hasSegment(3, 106.5, -51.5, 163.5, -51.5));
        EXPECT_EQ(probe.arcCountByKind(3), 1);
        EXPECT_TRUE(probe.hasSegment(1, 18, 61.5, 72, 61.5));
        EXPECT_TRUE(probe.hasSegment(1, 108, -61.5, 162, -61.5));
        EXPECT_TRUE(probe.hasSegment(1, 104, -50, 105, -50));
        EXPECT_EQ(probe.arcCountByKind(1), 4);         // no tabs whatever the lock type
        EXPECT_EQ(probe.countHorizontal(2, 80.5), 2);  // but the slotted tuck crease
        EXPECT_EQ(probe.outlineProblem(), "");
        const doc::NestingData& n = r.n;
        const double F = 95.5 + 51.5 + 10;
        EXPECT_DOUBLE_EQ(n.PitchY, F);
        EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 165.5);  // YTop + YD above F
        EXPECT_DOUBLE_EQ(n.AltV2OffsetY, F);
        EXPECT_DOUBLE_EQ(n.AltV2StepY, F);
    }
    {
        // The sister style with postal locks keeps plain tuck creases: no tabs would engage.
        Drawn r(kRevPharmacy, [](doc::ModelParams& p) { p.Closing = 1; });
        const LayerProbe& probe = r.probe;
        EXPECT_TRUE(probe.hasSegment(2, 21, 80.5, 69, 80.5));
        EXPECT_TRUE(probe.hasSegment(2, 111, -80.5, 159, -80.5));
        EXPECT_TRUE(probe.hasArc(3, 135, 51.5, 5, 180, 360));
        EXPECT_EQ(probe.outlineProblem(), "");
    }
    {
        Fixture f(Example);
        f.p.O = 1;  // below T + 0.5 + 2 x PerfCut
        GlueMarksOn(f.d);
        const LayerProbe probe = f.Run(kInvPharmacy);
        const double cut = double(8.0 * 0.4f);
        // Top lid on panel 3: xl = 105 + 3 + cut, ya = 81.5 - 1 + cut above yb = 80.5 - cut.
        EXPECT_TRUE(probe.hasSegment(21, 108 + cut, 80.5 + cut, 108 + cut, 80.5 - cut, 1e-6));
        EXPECT_TRUE(probe.hasSegment(21, 18 + cut, -(80.5 + cut), 72 - cut, -(80.5 + cut), 1e-6));
    }
}

// Cosmetics: a full-width top tuck flap without slots, shoulder creases, corners of radius
// TFH; the bottom end keeps locks and tabs.
TEST(EcmaReversedTuckEnd, CosmeticsTopLid) {
    Drawn r(kInvCosmetics, [](doc::ModelParams& p) {
        p.Closing = 1;
        p.LidLocksL = p.BottomLocksL = 2;
        p.LidLLL = p.LLL = 20;
    });
    const LayerProbe& probe = r.probe;
    // YT3 = 81, YC3 = 82.5; rise = (95.5 - 81) - 1.5 = 13.
    EXPECT_TRUE(probe.hasSegment(2, 105, 81, 165, 81));
    EXPECT_EQ(probe.countHorizontal(2, 81), 1);
    EXPECT_TRUE(probe.hasSegment(2, 105, 82.5, 111, 82.5));
    EXPECT_TRUE(probe.hasSegment(2, 165, 82.5, 159, 82.5));
    const double at3 = std::asin(13.0 / 15.0) * 180.0 / std::acos(-1.0);
    const double in3 = 15 - std::sqrt(225.0 - 169.0);
    EXPECT_TRUE(probe.hasArc(1, 120, 82.5, 15, 180 - at3, 180, 1e-6));
    EXPECT_TRUE(probe.hasArc(1, 150, 82.5, 15, 0, at3, 1e-6));
    EXPECT_TRUE(probe.hasSegment(1, 105 + in3, 95.5, 165 - in3, 95.5, 1e-6));
    EXPECT_TRUE(probe.hasSegment(1, 76, 50, 15, 50));      // straight top edge
    EXPECT_EQ(probe.countHorizontal(2, -80.5), 3);         // bottom slots
    EXPECT_TRUE(probe.hasSegment(2, 113, -35, 133, -35));  // bottom tabs
    EXPECT_TRUE(probe.hasDimension(153, 51.5, 153, 81));
    EXPECT_EQ(probe.outlineProblem(), "");
    const doc::NestingData& n = r.n;
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 145.5);
    EXPECT_DOUBLE_EQ(n.AltV2StepY, 156.5);
    EXPECT_DOUBLE_EQ(n.PitchY, 156.5);
}

// Cosmetics with a top flap too low for rounded corners still draws a closed, finite outline.
TEST(EcmaReversedTuckEnd, CosmeticsLowFlapStaysClosed) {
    using Tweak = void (*)(doc::ModelParams&);
    const Tweak tweaks[] = {[](doc::ModelParams& p) { p.TFH = 0; },
                            [](doc::ModelParams& p) { p.TFH = 0.8; }};
    for (Tweak tweak : tweaks) {
        Drawn r(kRevCosmetics, tweak);
        const LayerProbe& probe = r.probe;
        EXPECT_TRUE(probe.allFinite());
        EXPECT_TRUE(ResultsFinite(r.d));
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// Stand: the worked example of the legs on the bottom closing panel, the interrupted hinge
// crease, the results; SLH = 0 gives a plain closed bottom. The stand's closing edge runs two
// boards past the closing panel's creases, where its dust flaps' ends stand for the tuck to pass.
TEST(EcmaReversedTuckEnd, StandLegs) {
    {
        Drawn r(kInvStand, [](doc::ModelParams& p) {
            p.SLH = 8;
            p.Closing = 1;
        });
        const LayerProbe& probe = r.probe;
        EXPECT_TRUE(probe.hasSegment(1, 104, -50, 114, -50));
        EXPECT_TRUE(probe.hasSegment(1, 126, -50, 144, -50));
        EXPECT_TRUE(probe.hasSegment(1, 156, -50, 166, -50));
        for (double dx : {0.0, 30.0}) {
            EXPECT_TRUE(probe.hasSegment(1, 114 + dx, -50, 115 + dx, -58));
            EXPECT_TRUE(probe.hasSegment(1, 115 + dx, -58, 125 + dx, -58));
            EXPECT_TRUE(probe.hasSegment(1, 126 + dx, -50, 125 + dx, -58));
            // The lid panel's legs, 90 to the left.
            EXPECT_TRUE(probe.hasSegment(1, 24 + dx, -50, 25 + dx, -58));
        }
        const double Kl = 1.0 / 8.0 * 1.5;
        EXPECT_TRUE(probe.hasSegment(2, 15, -51.5, 24 + Kl, -51.5));
        EXPECT_TRUE(probe.hasSegment(2, 36 - Kl, -51.5, 54 + Kl, -51.5));
        EXPECT_TRUE(probe.hasSegment(2, 66 - Kl, -51.5, 75, -51.5));
        EXPECT_TRUE(probe.hasSegment(2, 21, -80.5, 69, -80.5));  // plain bottom tuck crease
        EXPECT_EQ(probe.arcCountByKind(1), 4 + 2);               // tuck corners, one tab at the top
        EXPECT_EQ(probe.outlineProblem(), "");
        const doc::NestingData& n = r.n;
        EXPECT_DOUBLE_EQ(n.PitchY, 156.5);  // tabs above YTop + YB + SLH = 153.5
        EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 156.5);
        EXPECT_DOUBLE_EQ(n.AltV2StepY, 153.5);
    }
    for (double slh : {0.0, -5.0}) {
        SCOPED_TRACE(slh);
        Fixture f(Example);
        f.p.SLH = slh;
        const LayerProbe probe = f.Run(kRevStand);
        EXPECT_TRUE(probe.hasSegment(2, 105, -51.5, 165, -51.5));
        EXPECT_TRUE(probe.hasSegment(1, 15, -50, 76, -50));
        EXPECT_TRUE(probe.allFinite());
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// Every style of the family, with the slot and glue marks, every lock type: finite and closed.
TEST(EcmaReversedTuckEnd, AllStylesAllBranchesClosed) {
    for (const char* name : kAll) {
        for (int lock : {0, 1, 2}) {
            for (int slot : {0, 1}) {
                SCOPED_TRACE(std::string(name) + " lock " + std::to_string(lock) + " slot " +
                             std::to_string(slot));
                Fixture f(Example);
                f.p.Closing = lock;
                f.p.InnerFlapSlot = slot;
                f.p.LidLocksL = f.p.BottomLocksL = 2;
                f.p.LidLLL = f.p.LLL = 20;
                GlueMarksOn(f.d);
                const LayerProbe probe = f.Run(name);
                EXPECT_TRUE(probe.allFinite());
                EXPECT_EQ(probe.outlineProblem(), "");
            }
        }
    }
}
