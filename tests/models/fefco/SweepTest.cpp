#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "doc/ModelData.h"
#include "models/fefco/FefcoGenerator.h"
#include "tests/models/fefco/LayerProbe.h"

using namespace fefco_test;

namespace {

// Parameters of a usual B-flute box as the FEFCO command fills them.
void Ordinary(doc::ModelParams& p) {
    p.Closing = 0;
    p.FirstWall = 0;
    p.SlotType = 0;
    SetBoard(p, 3.0f, 1.0f);
    p.BottomLocksL = p.BottomLocksW = p.LidLocksL = p.LidLocksW = 2;
    p.CellsL = p.CellsW = 3;
    p.GF = 35;
    p.SC = 2;
    p.DH = 40;
    p.L = 300;
    p.W = 200;
    p.H = 150;
    p.L2 = 280;
    p.W2 = 30;
    p.H2 = 60;
    p.SL = 20;
    p.W1 = 30;
    p.SW = 6;
    p.SE = 1;
    p.TFH = 25;
    p.SLH = 20;
    p.DLCB = 10;
    p.BEA = 10;
    p.MFA = 30;
    p.LLL = p.LLW = p.LidLLL = p.LidLLW = 20;
    p.O = 20;
    p.TC = 15;
    p.LidLengthCorrection = p.LidWidthCorrection = p.LidHeightCorrection = 0;
    p.PA2 = 2;
    p.PA3 = 3;
    p.PA4 = 3;
    p.PA5 = 2;
    p.FlapAllowance = 3;
    p.HA = 4;
    p.FA = 1;
    p.RoundTo1mm = 0;
    p.FitFlapsToSheet = 0;
}

// Every length and count set to one value; switches outside their ranges.
void AllTo(doc::ModelParams& p, double v) {
    for (double* f : {&p.GF,
                      &p.SC,
                      &p.DH,
                      &p.L,
                      &p.W,
                      &p.H,
                      &p.L2,
                      &p.W2,
                      &p.H2,
                      &p.SL,
                      &p.W1,
                      &p.SW,
                      &p.SE,
                      &p.TFH,
                      &p.SLH,
                      &p.DLCB,
                      &p.BEA,
                      &p.MFA,
                      &p.LLL,
                      &p.LLW,
                      &p.LidLLL,
                      &p.LidLLW,
                      &p.O,
                      &p.TC,
                      &p.LidLengthCorrection,
                      &p.LidWidthCorrection,
                      &p.LidHeightCorrection,
                      &p.FlapAllowance,
                      &p.PA2,
                      &p.PA3,
                      &p.PA4,
                      &p.PA5,
                      &p.HA,
                      &p.FA})
        *f = v;
    const float fv = std::isfinite(v) && std::fabs(v) < 1e30 ? static_cast<float>(v) : 1e30f;
    p.Thickness = p.OT = p.EffectiveThickness = fv;
    CountsTo(p, v);
    p.Closing = 3;
    p.FirstWall = 2;
    p.SlotType = 3;
    p.RoundTo1mm = 1;
    p.FitFlapsToSheet = 1;
}

// A few styles give some lengths roles of their own; the FEFCO dialog fills those from the box
// (the carrier's hole diameter, hook size and reach, the double end wall's height).
void OrdinaryForStyle(doc::ModelParams& p, const std::string& name) {
    if (name == "FEFCO 0446") {
        p.H = 30;
        p.L2 = 28;  // trunc((W - L/5)/5)
        p.W2 = p.H;
        p.H2 = p.L / 5 + p.H;
    } else if (name == "FEFCO 0772") {
        p.W2 = 100;  // trunc(2·H/3)
    }
}

// The suite's own presets after the shared ones: thin slots and no locks.
std::vector<HostilePreset> OwnPresets() {
    return {
        {"thin slots and no locks",
         [](doc::ModelParams& p) {
             Ordinary(p);
             p.SW = 0;
             p.SE = -3;
             p.BottomLocksL = p.BottomLocksW = p.LidLocksL = p.LidLocksW = 0;
             p.CellsL = p.CellsW = 0;
             p.L2 = 2000;
             p.W2 = 500;
             p.TC = -5;
             p.SlotType = 1;
             p.FirstWall = 1;
         }},
    };
}

const std::vector<HostilePreset>& HostilePresets() {
    static const std::vector<HostilePreset> presets = AllToPresets(AllTo, OwnPresets());
    return presets;
}

}  // namespace

// Every style, with usual parameters and both first walls and slot types, draws closed
// knife outlines that span the die boxes of its layers, records only finite values and keeps
// every die element inside the recorded die box.
TEST(FefcoSweep, EveryStyleDrawsClosedFiniteOutlines) {
    for (const std::string& name : models::fefco::AllStyleNames()) {
        for (int variant = 0; variant < 4; ++variant) {
            SCOPED_TRACE(name + " variant " + std::to_string(variant));
            TestDoc t;
            doc::ModelParams p(t.d);
            Ordinary(p);
            OrdinaryForStyle(p, name);
            p.FirstWall = variant & 1;
            p.SlotType = (variant >> 1) & 1;
            Generate(t.d, name);
            EXPECT_TRUE(ResultsFinite(t.d));
            EXPECT_GT(LayerProbe(t.d, 0).countByKind(1) + LayerProbe(t.d, 0).arcCountByKind(1), 0);
            // Layer 0 always, the lid and liner layers when the style draws on them.
            for (int layer : {0, 1, 6, 7}) {
                const LayerProbe probe(t.d, layer);
                if (layer != 0 && probe.countByKind(1) + probe.arcCountByKind(1) == 0) continue;
                SCOPED_TRACE("layer " + std::to_string(layer));
                EXPECT_TRUE(probe.allFinite());
                EXPECT_EQ(probe.outlineProblem(), "");
                // The document bounds an arc from its single-precision end angles, a few
                // micrometres from the exact box at the most.
                ExpectDieBoxOfElements(probe, 1e-5);
            }
        }
    }
}

// Zero, negative, huge and NaN parameters: every name finishes and leaves only finite values.
TEST(FefcoSweep, HostileParametersFinishFinite) {
    for (const HostilePreset& preset : HostilePresets()) {
        for (const std::string& name : models::fefco::AllStyleNames()) {
            SCOPED_TRACE(name + " with " + preset.name);
            TestDoc t;
            doc::ModelParams p(t.d);
            preset.set(p);
            Generate(t.d, name);
            for (int layer : {0, 1, 6, 7}) EXPECT_TRUE(LayerProbe(t.d, layer).allFinite()) << layer;
            EXPECT_TRUE(ResultsFinite(t.d));
        }
    }
}
