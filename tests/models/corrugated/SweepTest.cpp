#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "models/corrugated/FluteGenerator.h"
#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;
namespace mc = models::corrugated;

namespace {

std::vector<std::string> AllNames() {
    std::vector<std::string> names;
    for (const auto& t : mc::SampleTests()) names.emplace_back(t.name);
    return names;
}

// Every length, the board and the counts set to one value.
void AllTo(doc::ModelParams& p, double v, int count) {
    for (double* f : {&p.L, &p.W, &p.H, &p.GF, &p.SC, &p.L2, &p.W2, &p.H2, &p.SW, &p.SE, &p.TFH,
                      &p.DLCB, &p.BEA, &p.MFA, &p.LLL, &p.LLW, &p.O, &p.TC, &p.FlapAllowance})
        *f = v;
    const float f = std::isfinite(v) && std::fabs(v) < 1e30 ? static_cast<float>(v) : 1e30f;
    p.Thickness = p.OT = p.EffectiveThickness = f;
    for (int* c : {&p.BottomLocksL, &p.BottomLocksW, &p.CellsL, &p.CellsW}) *c = count;
}

struct Preset {
    const char* name;
    std::function<void(doc::ModelParams&)> set;
    bool closed;  // the knife outline must be closed
};

const std::vector<Preset>& Presets() {
    static const std::vector<Preset> presets = {
        {"defaults", [](doc::ModelParams&) {}, true},
        {"postal lock", [](doc::ModelParams& p) { p.Closing = 1; }, true},
        {"thumb cut", [](doc::ModelParams& p) { p.Closing = 2; }, true},
        {"lock out of range", [](doc::ModelParams& p) { p.Closing = 7; }, true},
        {"counts 0",
         [](doc::ModelParams& p) {
             p.Closing = 1;
             p.BottomLocksL = p.BottomLocksW = p.CellsL = p.CellsW = 0;
         },
         true},
        {"counts 1",
         [](doc::ModelParams& p) {
             p.Closing = 1;
             p.BottomLocksL = p.BottomLocksW = p.CellsL = p.CellsW = 1;
         },
         true},
        {"negative counts",
         [](doc::ModelParams& p) {
             p.Closing = 1;
             p.BottomLocksL = p.BottomLocksW = p.CellsL = p.CellsW = -5;
         },
         false},
        {"huge counts",
         [](doc::ModelParams& p) {
             p.Closing = 1;
             p.BottomLocksL = p.BottomLocksW = p.CellsL = p.CellsW = 2000000000;
         },
         false},
        {"zero", [](doc::ModelParams& p) { AllTo(p, 0.0, 0); }, false},
        {"negative", [](doc::ModelParams& p) { AllTo(p, -50.0, -3); }, false},
        {"huge", [](doc::ModelParams& p) { AllTo(p, 1e9, 1000000); }, false},
        {"not a number",
         [](doc::ModelParams& p) { AllTo(p, std::numeric_limits<double>::quiet_NaN(), 3); }, false},
    };
    return presets;
}

// What the dialog's entry rules make of the sizes for some samples, whose bottoms are built for
// it: W follows L, and the insert depth E follows H.
void DialogSizes(doc::ModelParams& p, const std::string& name) {
    for (const char* square : {"FLUTE Morvelli Box+Insert_03", "FLUTE Morvelli Box+Insert_04",
                               "FLUTE Morvelli Box+Insert_05"})
        if (name == square) p.W = p.L;
    for (const char* lower : {"FLUTE Morvelli Box+Insert_01", "FLUTE Morvelli Box+Insert_02",
                              "FLUTE Morvelli Box+Insert_03"})
        if (name == lower) p.H2 = p.H - 10;
    for (const char* full : {"FLUTE Morvelli Box+Insert_04", "FLUTE Morvelli Box+Insert_05"})
        if (name == full) p.H2 = p.H;
    // An easel starts from the values the dialog sets on choosing it.
    if (name.find("FLUTE BoardSupport_0") == 0) {
        p.W = 400, p.H = 500;
        p.GF = 75, p.SC = 100, p.L2 = 350, p.W2 = 50, p.H2 = 100, p.SW = 30;
    }
    // A shelf stand's sides deeper than its shelves, A from the shelf levels as the dialog does.
    if (name == "FLUTE Stand_01" || name == "FLUTE Stand_02") {
        const double t = static_cast<double>(p.Thickness);
        p.SC = p.W + 50;
        p.GF = (p.H + p.L2 + 2 * t + p.H2) * (p.BottomLocksL - 1) + p.H + 2.5 * t + p.H2;
        if (name == "FLUTE Stand_02") p.SW = p.H + p.H2 + t, p.GF += t + p.SW;
    }
    // A wrap round a product longer than its insert, the insert's height C as the dialog derives
    // it from W (from H for "_04") and B.
    if (name.find("FLUTE Elmsgard NORLO_Wrap_0") == 0) {
        const double t = static_cast<double>(p.Thickness);
        p.W = p.H = 100;
        const double side = name == "FLUTE Elmsgard NORLO_Wrap_04" ? p.H : p.W;
        if (name != "FLUTE Elmsgard NORLO_Wrap_02") p.L2 = 3.5 * t + 2 * side - 3 * t - 2 * p.SC;
    }
    // "Box+Insert_02" is square: the dialog makes W follow L.
    if (name == "FLUTE Box+Insert_02") p.W = p.L;
    // The double-end-wall trays' fixed settings.
    if (name == "FLUTE Elmsgard NORLO_0403") p.GF = 0, p.SC = 30;
    if (name.find("FLUTE Elmsgard NORLO_Glimmark_0") == 0) p.SC = 20;
    // The tray's flute B defaults: the corner slots and tabs sized by B.
    if (name == "FLUTE Tray_01") p.GF = 100, p.SC = 60, p.L2 = 30, p.W2 = 20, p.TC = 25;
    // The display tray's slots at 0.4 of their pitch, as the dialog sizes them.
    if (name == "FLUTE Display_01") p.SC = 60, p.L2 = 40;
    // The display box's lip, handle holes and relief angle by the dialog's flute B values.
    if (name == "FLUTE Display_02") p.SC = 50, p.L2 = 100, p.W2 = 30, p.H2 = 50, p.BEA = 3;
    // The display box with lid by the dialog's flute B values: lip B, lid walls C, allowance E.
    if (name == "FLUTE Morvelli Display+Wieko_01") p.SC = 50, p.L2 = 40, p.H2 = 2;
    // The two-piece letter box's bottom depth E as the dialog derives it.
    if (name == "FLUTE Morvelli LetterBottomBox_02") p.H2 = std::min(p.L / 4, p.W / 2);
    // A pizza box is low: vent holes of H/2, corner edges of L/3 as the dialog derives them.
    if (name.find("FLUTE Pizzabox_0") == 0) p.H = 40, p.GF = 20, p.SC = 100;
    // The tower's openings are taller than its shelf flaps are deep.
    if (name == "FLUTE Stand_03") {
        p.H = p.W + 100;
        p.GF = p.BottomLocksL * p.H + p.L2 + (p.BottomLocksL - 1) * p.W2 + p.H2;
    }
}

}  // namespace

// Every sample of the chain draws a knife outline at the dialog's starting values.
TEST(FluteSweep, EverySampleDraws) {
    ASSERT_EQ(AllNames().size(), 61u);
    for (const std::string& name : AllNames()) {
        SCOPED_TRACE(name);
        Fixture f;
        const LayerProbe probe = f.Run(name);
        EXPECT_GT(probe.countByKind(1) + probe.arcCountByKind(1), 0);
    }
}

// Every sample at the starting values and at hostile ones: finite records and results,
// the die box holding every die element, no doubled or zero-length die line, and a closed knife
// outline where the values describe a real blank.
TEST(FluteSweep, InvariantsOfEverySample) {
    for (const std::string& name : AllNames()) {
        for (const Preset& preset : Presets()) {
            SCOPED_TRACE(name + " / " + preset.name);
            Fixture f;
            DialogSizes(f.p, name);
            preset.set(f.p);
            Generate(f.d, name);
            EXPECT_TRUE(ResultsFinite(f.d));
            for (int layer : {0, 1, 6, 7}) {
                const LayerProbe probe(f.d, layer);
                EXPECT_TRUE(probe.allFinite());
                // Sizes of 0 or below and counts beyond the room put elements on each other:
                // those only have to stay finite and inside the box.
                if (preset.closed) {
                    EXPECT_EQ(DoubledOrEmptyLine(probe), "");
                }
                const Box die = probe.dieBox(), elements = probe.dieElementBox();
                if (elements.Empty()) continue;
                EXPECT_LE(die.minX, elements.minX + 1e-5);
                EXPECT_LE(die.minY, elements.minY + 1e-5);
                EXPECT_GE(die.maxX, elements.maxX - 1e-5);
                EXPECT_GE(die.maxY, elements.maxY - 1e-5);
                if (preset.closed) {
                    LayerProbe cut = probe;
                    // A wave edge is marked as a perforation for the special knife cutting it.
                    if (name == "FLUTE Bottom+Lid_02")
                        for (Seg& s : cut.lines) s.kind = s.kind == 3 ? 1 : s.kind;
                    EXPECT_EQ(cut.outlineProblem(), "") << "layer " << layer;
                }
            }
        }
    }
}
