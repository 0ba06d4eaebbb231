#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "doc/ModelData.h"
#include "models/ecma/EcmaGenerator.h"
#include "tests/models/ecma/EcmaProbe.h"
#include "tests/models/ecma/EcmaTestParams.h"

using namespace ecma_test;

namespace {

// Every length set to one value, counts derived from it, the lock type outside its range.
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
                      &p.LidWidthCorrection})
        *f = v;
    p.Thickness = std::isfinite(v) && std::fabs(v) < 1e30 ? static_cast<float>(v) : 1e30f;
    CountsTo(p, v);
    p.Closing = 3;
    p.InnerFlapSlot = 1;
}

// The suite's own presets after the shared ones: infinite values and the locks the dialog would
// refuse.
std::vector<HostilePreset> OwnPresets() {
    return {
        {"infinite",
         [](doc::ModelParams& p) { AllTo(p, std::numeric_limits<double>::infinity()); }},
        {"postal locks without room",
         [](doc::ModelParams& p) {
             Typical(p);
             p.Closing = 1;
             p.SL = 60;  // L - 2 SL < 0
             p.TFH = 0;  // lock tabs: asin of a value beyond -1
             p.BottomLocksL = p.LidLocksL = 0;
             p.BottomLocksW = p.LidLocksW = INT_MAX;
             p.CellsL = p.CellsW = 0;
             p.Thickness = 0;
         }},
        {"many postal locks",
         [](doc::ModelParams& p) {
             Typical(p);
             p.Closing = 1;
             p.BottomLocksL = p.LidLocksL = p.BottomLocksW = p.LidLocksW = INT_MAX;
         }},
    };
}

const std::vector<HostilePreset>& HostilePresets() {
    static const std::vector<HostilePreset> presets = AllToPresets(AllTo, OwnPresets());
    return presets;
}

// The model names of the styles.
std::vector<std::string> StyleNames() {
    std::vector<std::string> names;
    for (const std::string& text : models::ecma::AllEcmaStyleTexts())
        names.push_back(ModelNameOf(text));
    return names;
}

// The typical carton as the dialog lets it through for the style: it refuses a topper wider
// than the end lid ("topper wide for width").
void DialogLimits(doc::ModelParams& p, const std::string& name) {
    if (name.find(".04 DisplayOuter") != std::string::npos)
        p.L2 = p.W - 2.0 * static_cast<double>(p.Thickness) - 4.0;
}

}  // namespace

// Every built style, without and with postal locks, draws a closed knife outline spanning
// the die box, which holds every die element and nothing else.
TEST(EcmaSweep, BuiltStylesDrawClosedFiniteOutlines) {
    for (const std::string& name : StyleNames()) {
        for (int lock : {0, 1, 2}) {
            for (bool glue : {false, true}) {
                SCOPED_TRACE(name + " lock " + std::to_string(lock) + (glue ? " glue" : ""));
                Fixture f;
                DialogLimits(f.p, name);
                f.p.Closing = lock;
                if (glue) GlueMarksOn(f.d);
                Generate(f.d, name);
                EXPECT_TRUE(ResultsFinite(f.d));
                for (int layer : {0, 1}) {
                    const LayerProbe probe(f.d, layer);
                    if (layer != 0 && probe.countByKind(1) + probe.arcCountByKind(1) == 0) continue;
                    SCOPED_TRACE("layer " + std::to_string(layer));
                    EXPECT_GT(probe.countByKind(1), 0);
                    EXPECT_TRUE(probe.allFinite());
                    EXPECT_EQ(probe.outlineProblem(), "");
                    // Arc boxes come from the adder's single-precision end points.
                    const Box die = probe.dieBox(), elements = probe.dieElementBox();
                    EXPECT_NEAR(die.minX, elements.minX, 1e-5);
                    EXPECT_NEAR(die.minY, elements.minY, 1e-5);
                    EXPECT_NEAR(die.maxX, elements.maxX, 1e-5);
                    EXPECT_NEAR(die.maxY, elements.maxY, 1e-5);
                }
            }
        }
    }
}

// Tuck flaps too low for the lock tabs' rounded corners (below 1.25 + T/2 the corner has no
// angle), and lids of no height: the ends fall back to a plain edge with square corners, so the
// outline stays closed for every lock type.
TEST(EcmaSweep, LowTuckFlapsKeepTheOutlineClosed) {
    for (const std::string& name : StyleNames()) {
        for (double tfh : {1.0, 0.0}) {
            for (int lock : {0, 1, 2}) {
                SCOPED_TRACE(name + " TFH " + std::to_string(tfh) + " lock " +
                             std::to_string(lock));
                Fixture f;
                DialogLimits(f.p, name);
                f.p.TFH = tfh;
                f.p.Closing = lock;
                const LayerProbe probe = f.Run(name);
                EXPECT_TRUE(probe.allFinite());
                EXPECT_EQ(probe.outlineProblem(), "");
            }
        }
    }
}

namespace {

// The sweep of an arc, 0 to 360 degrees.
double SweepOf(const ArcRec& a) {
    const double s = std::fmod(a.end - a.start, 360.0);
    return s <= 0.0 ? s + 360.0 : s;
}

// The first two knife lines that run along each other for a stretch, described; empty for none.
std::string DoubledKnife(const LayerProbe& probe) {
    const auto& ls = probe.lines;
    for (std::size_t i = 0; i < ls.size(); ++i) {
        const Seg& a = ls[i];
        const double dx = a.x2 - a.x1, dy = a.y2 - a.y1, len = std::hypot(dx, dy);
        if (a.kind != 1 || len < 1e-9) continue;
        const double ux = dx / len, uy = dy / len;
        for (std::size_t j = i + 1; j < ls.size(); ++j) {
            const Seg& b = ls[j];
            if (b.kind != 1) continue;
            auto off = [&](double x, double y) { return (x - a.x1) * uy - (y - a.y1) * ux; };
            if (std::fabs(off(b.x1, b.y1)) > 1e-6 || std::fabs(off(b.x2, b.y2)) > 1e-6) continue;
            const double t1 = (b.x1 - a.x1) * ux + (b.y1 - a.y1) * uy;
            const double t2 = (b.x2 - a.x1) * ux + (b.y2 - a.y1) * uy;
            if (std::min(len, std::max(t1, t2)) - std::max(0.0, std::min(t1, t2)) > 1e-6)
                return "(" + std::to_string(a.x1) + ", " + std::to_string(a.y1) + ")-(" +
                       std::to_string(a.x2) + ", " + std::to_string(a.y2) + ") and (" +
                       std::to_string(b.x1) + ", " + std::to_string(b.y1) + ")-(" +
                       std::to_string(b.x2) + ", " + std::to_string(b.y2) + ")";
        }
    }
    return {};
}

}  // namespace

// Tuck flaps, lock tabs and cosmetics flaps too low to stand out beyond their shoulders, edge
// or corners (a rise of 0 or less): the styles with the low-flap fallback cut them square, so
// no corner turns inside out (an arc of nearly a full turn), no edge lies on another knife
// and no lock slot cuts through the flap's edge.
TEST(EcmaSweep, LowFlapsAndTabsAreCutSquare) {
    for (int style : {3, 4, 5, 7, 8, 17, 19, 20, 21, 22, 24, 26, 28, 83}) {
        const std::string name = ModelNameOf(models::ecma::AllEcmaStyleTexts()[style - 1]);
        for (float T : {0.4f, 0.5f}) {
            for (double tfh = 0.5; tfh <= 5.0; tfh += 0.5) {
                for (int lock : {0, 1, 2}) {
                    SCOPED_TRACE(name + " T " + std::to_string(T) + " TFH " + std::to_string(tfh) +
                                 " lock " + std::to_string(lock));
                    Fixture f;
                    f.p.Thickness = T;
                    f.p.TFH = tfh;
                    f.p.Closing = lock;
                    const LayerProbe probe = f.Run(name);
                    for (const ArcRec& a : probe.arcs) {
                        if (a.kind == 1) {
                            EXPECT_LE(SweepOf(a), 180.0 + 1e-9) << a.cx << " " << a.cy;
                        }
                    }
                    EXPECT_EQ(DoubledKnife(probe), "");
                    EXPECT_EQ(probe.outlineProblem(), "");
                }
            }
        }
    }
}

// The carriers' handles as the dialog sizes them for small cartons (W2 = 0.375 W or 0.25 L,
// L2 = 0.75 W or 0.75 L): lower than their corner radius of 25 they would turn inside out, so
// they are cut square, without a hand hole; from the radius up they keep their round top, with
// the hand hole where it fits above the crease.
TEST(EcmaSweep, LowCarrierHandlesAreCutSquare) {
    struct Row {
        int style;
        double L, W, W2, L2;
        double x1, x2, yM;  // the two handles' left sides and their fold crease
        bool rounded;
    };
    const Row rows[] = {
        {34, 100, 60, 22, 45, 122.5, 282.5, 89.8, false},
        {52, 100, 60, 22, 45, 122.5, 282.5, 89.8, false},
        {39, 80, 40, 20, 60, 25, 145, 79.8, false},
        {57, 80, 40, 20, 60, 25, 145, 79.8, false},
        {34, 100, 100, 37, 75, 127.5, 327.5, 89.8, true},
        {57, 120, 40, 30, 90, 30, 190, 99.8, true},
    };
    for (const Row& r : rows) {
        const std::string name = ModelNameOf(models::ecma::AllEcmaStyleTexts()[r.style - 1]);
        SCOPED_TRACE(name + " W " + std::to_string(r.W) + " L " + std::to_string(r.L));
        Fixture f;
        f.p.L = r.L, f.p.W = r.W, f.p.W2 = r.W2, f.p.L2 = r.L2;
        const LayerProbe probe = f.Run(name);
        const double yN = r.yM + r.W2;
        for (double x : {r.x1, r.x2}) {
            int arcs = 0;
            for (const ArcRec& a : probe.arcs)
                if (a.kind == 1 && a.cx > x - 1e-6 && a.cx < x + r.L2 + 1e-6 && a.cy > r.yM - 30)
                    ++arcs;
            // The hand hole's two ends where it fits 10 above the corners' centres.
            const int hole = r.W2 - 25 >= 10 ? 2 : 0;
            EXPECT_EQ(arcs, r.rounded ? 2 + hole : 0) << x;
            EXPECT_TRUE(probe.hasSegment(2, x, r.yM, x + r.L2, r.yM)) << x;
            if (r.rounded) continue;
            EXPECT_TRUE(probe.hasSegment(1, x, r.yM, x, yN)) << x;
            EXPECT_TRUE(probe.hasSegment(1, x, yN, x + r.L2, yN)) << x;
            EXPECT_TRUE(probe.hasSegment(1, x + r.L2, yN, x + r.L2, r.yM)) << x;
        }
        EXPECT_EQ(DoubledKnife(probe), "");
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// Carrier handles high enough for their corners but not more than 10 above them (W2 30: the
// corners' centres 5 above the crease) keep their round top without a hand hole, which would
// straddle the fold crease or, at 10 (W2 35), lie with its lower edge on it; above (W2 36) the
// hole fits.
TEST(EcmaSweep, LowRoundedCarrierHandlesHaveNoHandHole) {
    for (int style : {34, 39, 52, 57}) {
        for (double w2 : {30.0, 35.0, 36.0}) {
            const std::string name = ModelNameOf(models::ecma::AllEcmaStyleTexts()[style - 1]);
            SCOPED_TRACE(name + " W2 " + std::to_string(w2));
            Fixture f;
            f.p.L = 120, f.p.W = 100, f.p.W2 = w2, f.p.L2 = 75;
            const LayerProbe probe = f.Run(name);
            int corners = 0, holeEnds = 0;
            for (const ArcRec& a : probe.arcs) {
                if (a.kind != 1) continue;
                if (std::fabs(a.r - 25) < 1e-9) ++corners;
                if (std::fabs(a.r - 10) < 1e-9) ++holeEnds;
            }
            EXPECT_EQ(corners, 4);
            EXPECT_EQ(holeEnds, w2 <= 35 ? 0 : 4);
            EXPECT_EQ(probe.outlineProblem(), "");
            EXPECT_EQ(doc::RuleFault(probe, doc::OutlineKind::KnifeLoop).text, "");
        }
    }
}

// Support legs, hanger holes and cup holes go to the current layer; the rest of the blank to
// layer 0. With layer 1 current they are found there and nowhere else.
TEST(EcmaSweep, LegsHolesAndCupsOnTheCurrentLayer) {
    struct Row {
        int style;
        size_t lines, arcs;  // on the current layer; arcs 0 means "some"
    };
    const Row rows[] = {
        {12, 12, 0}, {16, 12, 0}, {20, 12, 0}, {22, 6, 6},  {23, 18, 6}, {24, 6, 6}, {25, 18, 6},
        {26, 6, 6},  {27, 18, 6}, {28, 6, 6},  {29, 18, 6}, {90, 0, 0},  {94, 3, 3},
    };
    for (const Row& r : rows) {
        const std::string name = ModelNameOf(models::ecma::AllEcmaStyleTexts()[r.style - 1]);
        SCOPED_TRACE(name);
        const DrawnAs<Typical> drawn(name, {}, 1);
        const LayerProbe current(drawn.d, 1);
        EXPECT_EQ(current.lines.size(), r.lines);
        if (r.arcs > 0)
            EXPECT_EQ(current.arcs.size(), r.arcs);
        else if (r.style == 90)
            EXPECT_GT(current.arcs.size(), 0u);
        else
            EXPECT_EQ(current.arcs.size(), 0u);
    }
}

// Zero, negative, huge, infinite and NaN parameters, lock counts of 0 and of INT_MAX: every
// name finishes and leaves only finite records and results.
TEST(EcmaSweep, HostileParametersFinishFinite) {
    for (const HostilePreset& preset : HostilePresets()) {
        for (const std::string& text : models::ecma::AllEcmaStyleTexts()) {
            const std::string name = ModelNameOf(text);
            SCOPED_TRACE(name + " with " + preset.name);
            TestDoc t;
            doc::ModelParams p(t.d);
            preset.set(p);
            GlueMarksOn(t.d);
            Generate(t.d, name);
            for (int layer : {0, 1}) EXPECT_TRUE(LayerProbe(t.d, layer).allFinite()) << layer;
            EXPECT_TRUE(ResultsFinite(t.d));
        }
    }
}

// Every catalogue style draws its knives.
TEST(EcmaSweep, EveryCatalogueStyleDraws) {
    for (const std::string& text : models::ecma::AllEcmaStyleTexts()) {
        const std::string name = ModelNameOf(text);
        EXPECT_GT(Fixture().Run(name).countByKind(1), 0) << name;
    }
}

// Bodies lower than the glue flap's two 15-degree bevels (2 x 15 tan 15 = 8.04 above H 6 on the
// typical carton): the bevels meet half-way up instead of crossing on a free edge on x = 0, in
// every family that draws the bevelled glue flap.
TEST(EcmaSweep, LowBodiesGlueFlapBevelsMeet) {
    for (const char* name : {"ECMA A01.01.00.00", "ECMA A20.20.01.01 AeroplaneTuckEnd",
                             "ECMA A20.20.03.01 ReversedTuckEnd", "ECMA A20.20.03.03 SamePanelTuck",
                             "ECMA A55.01.01.00 OpenEndSnapLockBase"}) {
        SCOPED_TRACE(name);
        Fixture f;
        f.p.H = 6;
        const LayerProbe pr = f.Run(name);
        EXPECT_EQ(pr.countVertical(1, 0), 0);
        EXPECT_EQ(pr.soundnessProblem(), "");
        EXPECT_EQ(pr.outlineProblem(), "");
        f.d.CopyLayerToWorkLayer(0);
        EXPECT_GT(f.d.ComputeKnifeOutlineArea(doc::layer::Work), 0);
    }
}
