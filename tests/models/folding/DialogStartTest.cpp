#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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
