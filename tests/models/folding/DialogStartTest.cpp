#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "models/catalogue/FoldingSampleRules.h"
#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;
namespace mc = models::catalogue;

// The display, slotted tuck-end, hinged-lid and flared-tray samples at the values the sample
// dialog starts them with on a 200 x 150 x 50 box: a closed cut outline without doubled
// records.
TEST(FoldingDialogStart, LaterSamplesDrawClosedOutlines) {
    for (const char* sample :
         {"Kormat Display_03", "Zelvar ZL-003", "Wendal No00898", "Wendal No01281",
          "Castrel Videdov-Evevovazez_01", "Castrel Videdov-Evevovazez_02"}) {
        SCOPED_TRACE(sample);
        mc::FoldingEntries e;
        e.model = sample;
        e.L = 200, e.W = 150, e.H = 50;
        mc::ModelTypeRefresh(e, false);
        Sample s(e.t, e.L, e.W, e.H);
        for (char c = 'A'; c <= 'O'; ++c) mf::ParamField(s.p, c) = e.Par(c);
        for (char c = 'A'; c <= 'D'; ++c)
            mf::CountField(s.p, c) = static_cast<int>(e.N[static_cast<std::size_t>(c - 'A')]);
        s.Run("FOLDING " + std::string(sample));
        const LayerProbe p = s.Layer(0);
        EXPECT_EQ(p.outlineProblem(), "");
        EXPECT_EQ(OverlapOrEmpty(p), "");
        EXPECT_TRUE(p.allFinite());
    }
}

// Every sample at the sizes and defaults the dialog starts it with draws a finite box of about
// its size (the outlines at such sizes are the sweep's). The ruled surface draws from the
// designer's wireframe, not from sizes; the dish waits for its diameter and glue flap.
TEST(FoldingDialogStart, EverySampleDrawsAtItsStartingValues) {
    for (const std::string& sample : mc::FoldingSampleNames()) {
        if (sample == "Solid_Surface" || sample == "Druvell Ostrun_Varora_01") continue;
        SCOPED_TRACE(sample);
        mc::FoldingEntries e;
        e.model = sample;
        mc::ModelTypeRefresh(e, false);
        mc::TakeStartingSizes(e);
        Sample s(e.t, e.L, e.W, e.H);
        for (char c = 'A'; c <= 'O'; ++c) mf::ParamField(s.p, c) = e.Par(c);
        for (char c = 'A'; c <= 'D'; ++c)
            mf::CountField(s.p, c) = static_cast<int>(e.N[static_cast<std::size_t>(c - 'A')]);
        s.Run("FOLDING " + sample);
        const LayerProbe p = s.Layer(0);
        EXPECT_GT(p.lines.size(), 3u);
        EXPECT_TRUE(p.allFinite());
        const doc::LayerExtents& box = *s.d.DieBox(0);
        EXPECT_GT(std::min(box.maxX - box.minX, box.maxY - box.minY), 50);
    }
}

namespace {

// The sample as the dialog hands it over: its starting values, the thickness and sizes typed
// into their fields (their rules run), then every field read back from its text as OK does.
std::unique_ptr<Sample> FromDialog(const std::string& sample, double L = 0, double W = 0,
                                   double H = 0, double t = 0) {
    mc::FoldingEntries e;
    e.model = sample;
    mc::ModelTypeRefresh(e, false);
    mc::TakeStartingSizes(e);
    const std::pair<mc::FoldingField, double> typed[] = {{mc::FoldingField::T, t},
                                                         {mc::FoldingField::L, L},
                                                         {mc::FoldingField::W, W},
                                                         {mc::FoldingField::H, H}};
    for (const auto& [field, value] : typed) {
        if (!(value > 0)) continue;
        mc::FocusIn(e, field);
        e.Text(field) = mc::ShowDecimal(value);
        mc::FocusOut(e, field);
    }
    EXPECT_TRUE(mc::CheckFolding(e).empty());
    auto s = std::make_unique<Sample>(static_cast<float>(mc::ParseDecimal(e.tText)),
                                      mc::ParseDecimal(e.LText), mc::ParseDecimal(e.WText),
                                      mc::ParseDecimal(e.HText));
    for (char c = 'A'; c <= 'O'; ++c)
        mf::ParamField(s->p, c) = mc::ParseDecimal(e.PText[static_cast<std::size_t>(c - 'A')]);
    for (char c = 'A'; c <= 'D'; ++c)
        mf::CountField(s->p, c) = static_cast<int>(e.N[static_cast<std::size_t>(c - 'A')]);
    s->Run("FOLDING " + sample);
    return s;
}

double CutArea(Sample& s) {
    s.d.CopyLayerToWorkLayer(0);
    return s.d.ComputeKnifeOutlineArea(doc::layer::Work);
}

}  // namespace

// The trays' locking cuts are turned from one wall's free corner onto the other's, which they
// reach only with the exact wall values; the dialog hands them over in hundredths. The cut
// still starts on the corner, and the blank is one closed piece.
TEST(FoldingDialogStart, TraysCloseWithTheRoundedWallValues) {
    for (const char* sample : {"Bralin Tacka_02", "Bralin Tacka_03"}) {
        for (const auto& [L, W, H] : {std::tuple{0.0, 0.0, 0.0}, std::tuple{300.0, 120.0, 70.0},
                                      std::tuple{120.0, 90.0, 35.0}}) {
            SCOPED_TRACE(std::string(sample) + " " + std::to_string(L));
            const auto s = FromDialog(sample, L, W, H);
            const LayerProbe p = s->Layer(0);
            EXPECT_EQ(p.outlineProblem(1e-3), "");
            EXPECT_EQ(OverlapOrEmpty(p), "");
            EXPECT_GT(CutArea(*s), 2 * s->p.L * s->p.W);
        }
    }
}

// A gift box of a narrow opening: the tongue's upper corner, too narrow for its rounding, is
// cut sharp, and the tongue's edges still meet.
TEST(FoldingDialogStart, NarrowGiftBoxTonguesClose) {
    for (const auto& [L, W, H] : {std::tuple{35.0, 25.0, 15.0}, std::tuple{40.0, 25.0, 15.0},
                                  std::tuple{35.0, 25.0, 10.0}}) {
        SCOPED_TRACE(std::to_string(L) + " x " + std::to_string(W) + " x " + std::to_string(H));
        const auto s = FromDialog("Kormat Geschenkebox_01", L, W, H);
        const LayerProbe p = s->Layer(0);
        EXPECT_EQ(p.outlineProblem(1e-3), "");
        EXPECT_EQ(OverlapOrEmpty(p), "");
        EXPECT_GT(CutArea(*s), 2 * (L + W) * H);
    }
}

// The cones' knives close no loop: their pieces are cut out along their perforated rings of
// glue teeth, and the area a die cuts is that of their discs, walls and teeth.
TEST(FoldingDialogStart, SolidsCutTheirToothedPieces) {
    const double pi = 3.14159265358979323846;
    const auto cone = FromDialog("Solid_Cone", 60, 0, 80);
    const double s = std::hypot(60.0, 80.0);
    // Base disc and sector (pi L s), the teeth (5 high) on top.
    const double cone0 = pi * 60 * 60 + pi * 60 * s;
    EXPECT_GT(CutArea(*cone), cone0);
    EXPECT_LT(CutArea(*cone), cone0 + 5 * (2 * pi * 60 + 2 * pi * 60));

    const auto truncated = FromDialog("Solid_TruncatedCone", 60, 30, 40);
    const double side = std::hypot(30.0, 40.0);
    const double truncated0 = pi * 60 * 60 + pi * 30 * 30 + pi * (60 + 30) * side;
    EXPECT_GT(CutArea(*truncated), truncated0);
    EXPECT_LT(CutArea(*truncated), truncated0 + 5 * 4 * pi * (60 + 30));
}

// The insert flaps' round hole meets the tab cut from them: where the hole's arc would cross
// the tab's slanted side it ends on it, and a hole no wider than the tab has no arc of its own.
// At the dialog's starting sizes, and at common cartons, the die is sound.
TEST(FoldingDialogStart, InsertFlapHolesEndOnTheirTabs) {
    for (const auto& [L, W, H] :
         {std::tuple{0.0, 0.0, 0.0}, std::tuple{100.0, 60.0, 150.0},
          std::tuple{300.0, 200.0, 100.0}, std::tuple{150.0, 100.0, 50.0}}) {
        SCOPED_TRACE(std::to_string(L) + " x " + std::to_string(W) + " x " + std::to_string(H));
        const auto s = FromDialog("Box+Insert_02", L, W, H);
        const LayerProbe p = s->Layer(0);
        EXPECT_EQ(p.soundnessProblem(), "");
        EXPECT_EQ(p.outlineProblem(1e-3), "");
        EXPECT_GT(CutArea(*s), 2 * (s->p.L + s->p.W) * s->p.H);
    }
}

// A bag-fold box with the angled lock bottom on a low tube (a 310 x 204 x 25 shirt box): the
// glue flap's 45-degree cut would run past the top of the flap's lower part (F = H / 2 is
// below A + 1), so it ends there, and the outline no longer crosses itself.
TEST(FoldingDialogStart, LowAngledLockBagBoxesEndTheirGlueFlapCut) {
    for (const char* sample : {"Kormat Beutelschachtel_02", "Kormat Beutelschachtel_05"})
        for (const auto& [L, W, H] : {std::tuple{310.0, 204.0, 25.0}, std::tuple{50.0, 50.0, 30.0},
                                      std::tuple{372.0, 71.0, 20.0}}) {
            SCOPED_TRACE(std::string(sample) + " " + std::to_string(L) + " x " + std::to_string(W) +
                         " x " + std::to_string(H));
            const auto s = FromDialog(sample, L, W, H);
            const LayerProbe p = s->Layer(0);
            EXPECT_EQ(p.soundnessProblem(), "");
            EXPECT_EQ(p.outlineProblem(1e-3), "");
            const double yb = -H / 2, A = mf::ParamField(s->p, 'A'), F = mf::ParamField(s->p, 'F');
            EXPECT_TRUE(p.hasSegment(mf::kKnife, A + s->p.Thickness, yb - s->p.Thickness, A - F + 1,
                                     yb + F - 1, 1e-6));
        }
}

// A hinged-lid box whose lid side flaps (0.8 H deep) are deeper than the lid is long (W): the
// flaps' front quarter circles take the flap's height and the top edge runs straight to them,
// so they no longer cut across the flaps' lower edges (a 100 x 60 x 150 or 80 x 80 x 80 box).
TEST(FoldingDialogStart, DeepLidFlapsOfHingedLidBoxesKeepTheirQuarters) {
    for (const auto& [L, W, H] : {std::tuple{100.0, 60.0, 150.0}, std::tuple{80.0, 80.0, 80.0},
                                  std::tuple{250.0, 100.0, 200.0}, std::tuple{60.0, 40.0, 100.0}}) {
        SCOPED_TRACE(std::to_string(L) + " x " + std::to_string(W) + " x " + std::to_string(H));
        const auto s = FromDialog("Kormat Krempelbox_01", L, W, H);
        const LayerProbe p = s->Layer(0);
        EXPECT_EQ(p.soundnessProblem(), "");
        EXPECT_EQ(p.outlineProblem(1e-3), "");
        EXPECT_GT(CutArea(*s), L * W + 4 * L * H);
    }
}

// Holes that would cut across each other or an edge at common sizes: the premium box's two
// holes 40 in from the tray's ends meet on a tray 70 to 90 long and become one in its middle;
// the TIRSO wrapped bottom's holes 30 up a wall no higher than 35 sit halfway up it.
TEST(FoldingDialogStart, HolesStayClearOfEachOtherAndOfTheEdges) {
    const std::tuple<const char*, double, double, double> cases[] = {
        {"Luvenor24 PremiumBox_01", 80, 80, 80},
        {"Luvenor24 PremiumBox_01", 90, 60, 30},
        {"Luvenor24 PremiumBox_01", 70, 50, 120},
        {"TIRSO LaminatedBox_Bottom+Wrapper_01_Bottom", 90, 60, 30},
        {"TIRSO LaminatedBox_Bottom+Wrapper_01_Bottom", 50, 50, 35},
    };
    for (const auto& [sample, L, W, H] : cases) {
        SCOPED_TRACE(std::string(sample) + " " + std::to_string(L) + " x " + std::to_string(W) +
                     " x " + std::to_string(H));
        const auto s = FromDialog(sample, L, W, H);
        for (int layer : {0, 1}) {
            const LayerProbe p = s->Layer(layer);
            EXPECT_EQ(p.soundnessProblem(), "");
        }
    }
}

// A lock-lid tongue too narrow for its depth (0.3 L or 0.4 L wide on a short box) ends in the
// point where its 30-degree sides meet, instead of their crossing below the free edge.
TEST(FoldingDialogStart, NarrowLockLidTonguesEndInAPoint) {
    const std::tuple<const char*, double, double, double> cases[] = {
        {"LockLid_04", 50, 50, 30},
        {"LockLid_04", 55, 50, 80},
        {"LockLid_02", 38, 45, 20},
        {"LockLid_03", 30, 45, 0},
    };
    for (const auto& [sample, L, W, H] : cases) {
        SCOPED_TRACE(std::string(sample) + " " + std::to_string(L) + " x " + std::to_string(W));
        const auto s = FromDialog(sample, L, W, H);
        const LayerProbe p = s->Layer(0);
        EXPECT_EQ(p.soundnessProblem(), "");
        EXPECT_EQ(p.outlineProblem(1e-3), "");
    }
}

// Sizes a designer types every day (half to twice the starting sizes, square bases, thin and
// thick board), each of which the die check refused: every one draws a sound die now. Sizes of
// 0 are the starting ones.
TEST(FoldingDialogStart, OrdinarySizesDrawSoundDies) {
    const std::tuple<const char*, double, double, double, double> cases[] = {
        // The lock-bottom carrier's first glue tab cut along the bottom crease's end.
        {"Carrier_02", 0, 0, 0, 0},
        {"Carrier_02", 234, 228, 83, 0.5},
        {"Carrier_02", 100, 75, 25, 0.25},
        // The paper bags start higher than their gusset.
        {"PaperBag_01", 0, 0, 0, 0},
        {"PaperBag_02", 0, 0, 0, 0},
        {"PaperBag_03", 0, 0, 0, 0},
        {"PaperBag_04", 0, 0, 0, 0},
        // The dish starts with its diameter and glue flap.
        {"Druvell Ostrun_Varora_01", 0, 0, 0, 0},
        // The triangular box's locking-flap fold starts on the flap's edge on thick board.
        {"Kormat 3-Eck-Schachtel_01", 200, 150, 50, 1},
        {"Kormat 3-Eck-Schachtel_01", 122, 150, 76, 0.6},
        {"Kormat 3-Eck-Schachtel_01", 400, 300, 25, 0.8},
    };
    for (const auto& [sample, L, W, H, t] : cases) {
        SCOPED_TRACE(std::string(sample) + " " + std::to_string(L) + " x " + std::to_string(W) +
                     " x " + std::to_string(H) + " t " + std::to_string(t));
        const auto s = FromDialog(sample, L, W, H, t);
        const doc::DieFault fault = doc::CheckDie(s->d, doc::OutlineKind::KnifeLoop);
        EXPECT_FALSE(fault) << fault.text;
    }
}
