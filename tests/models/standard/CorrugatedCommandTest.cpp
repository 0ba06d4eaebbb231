#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "doc/ModelData.h"
#include "models/corrugated/FluteGenerator.h"
#include "models/standard/CorrugatedDlgIds.h"
#include "models/standard/ModelCommands.h"
#include "tests/models/probe/ModelProbe.h"
#include "tests/view/ViewFixture.h"

using namespace models::standard;
using platform::testing::DialogDriver;

// Every sample the list offers and the generator draws, chosen in the dialog and confirmed at
// the dialog's own defaults (the flute the document holds), passes the dialog's checks and
// draws a closed knife outline with finite results through the real command.
TEST(CorrugatedCommand, EveryDrawnSampleDrawsAtTheDialogsDefaults) {
    const doc::ModelGeneratorTable saved = doc::InstalledGenerators();
    models::corrugated::Install();
    int drawn = 0;
    for (const std::string& sample : CCustomCorrugatedDlg::SampleNames()) {
        for (const char* flute : {"F", "B", "BC"}) {
            SCOPED_TRACE(sample + " " + flute);
            viewtest::ViewRig rig;
            ModelCommands commands{rig.view};
            rig.document.m_strFlute = flute;
            rig.host.OnceDialog(CCustomCorrugatedDlg::kTemplateId, [&](DialogDriver& d) {
                const auto items = d.Items(corrugateddlg::kModel);
                const auto it = std::find(items.begin(), items.end(), sample);
                ASSERT_NE(it, items.end());
                d.Select(corrugateddlg::kModel, static_cast<int>(it - items.begin()));
                // The sizes typed as a user would, so that the length and height rules run: an
                // easel's board taller than its spine (350), a tower's openings 40 above its
                // sides' depth (200), as its check asks; a pizza box is low (its checks want
                // B = L/3 at least 2H).
                const bool pizza = sample.rfind("Pizzabox_0", 0) == 0;
                const char* height = sample.rfind("BoardSupport_", 0) == 0 ? "520"
                                     : sample == "Stand_03"                ? "260"
                                     : pizza                               ? "80"
                                                                           : "160";
                for (const auto& [id, text] :
                     {std::pair{corrugateddlg::kLength, pizza ? "480" : "320"},
                      std::pair{corrugateddlg::kHeight, height}}) {
                    if (!d.IsEnabled(id)) continue;
                    d.Focus(id);
                    d.SetText(id, text);
                }
                // A wrap's insert (about 2 W, or 2 H for "_04") must fit in its height L.
                if (sample.starts_with("Elmsgard NORLO_Wrap_0")) {
                    for (const auto& [id, text] : {std::pair{corrugateddlg::kWidth, "100"},
                                                   std::pair{corrugateddlg::kHeight, "100"}}) {
                        d.Focus(id);
                        d.SetText(id, text);
                    }
                }
                d.Click(corrugateddlg::kOk);
                EXPECT_TRUE(d.IsEnded());
                if (!d.IsEnded()) d.Click(corrugateddlg::kCancel);
            });
            rig.view.OnCommand(modelcmd::CorrugatedSamples.en);
            EXPECT_TRUE(rig.host.Messages().empty());
            EXPECT_EQ(rig.document.m_strModelName, "FLUTE " + sample);
            const model_probe::LayerProbe probe(rig.document, 0);
            EXPECT_GT(probe.countByKind(1), 0);
            EXPECT_TRUE(probe.allFinite());
            EXPECT_EQ(probe.outlineProblem(), "");
            EXPECT_TRUE(model_probe::ResultsFinite(rig.document));
            ++drawn;
        }
    }
    EXPECT_GT(drawn, 0);
    doc::InstalledGenerators() = saved;
}

// Every sample chosen in the dialog and confirmed at the values it starts with draws a sound
// die on each layer it uses: a knife outline that closes round an area, with no knives crossing
// or doubled and no record of zero length. (The square-bottomed boxes start square, the insert
// of Morvelli Box+Insert_01 hangs from its height.) The lid of Bottom+Lid_02 is edged by its
// perforated wave edge, which a special knife cuts: its knives alone close no loop. The board is
// the drawing's (E, BC) or one chosen in the dialog's list after the sample, each it offers.
class CorrugatedStartingValues : public ::testing::TestWithParam<int> {};

// The drawing's flute E or BC (the list left as it opens), then each place of the list.
const std::pair<const char*, int> kStartingBoards[] = {{"E", -1}, {"", 0}, {"", 1}, {"", 2},
                                                       {"", 3},   {"", 4}, {"", 5}, {"BC", -1}};

TEST_P(CorrugatedStartingValues, EverySampleDrawsASoundDie) {
    const doc::ModelGeneratorTable saved = doc::InstalledGenerators();
    models::corrugated::Install();
    const std::string flute = kStartingBoards[GetParam()].first;
    const int place = kStartingBoards[GetParam()].second;
    for (const std::string& sample : CCustomCorrugatedDlg::SampleNames()) {
        SCOPED_TRACE(sample + " " + flute + " " + std::to_string(place));
        viewtest::ViewRig rig;
        ModelCommands commands{rig.view};
        if (!flute.empty()) rig.document.m_strFlute = flute;
        rig.host.OnceDialog(CCustomCorrugatedDlg::kTemplateId, [&](DialogDriver& d) {
            const auto items = d.Items(corrugateddlg::kModel);
            const auto it = std::find(items.begin(), items.end(), sample);
            ASSERT_NE(it, items.end());
            d.Select(corrugateddlg::kModel, static_cast<int>(it - items.begin()));
            if (place >= 0) {
                ASSERT_LT(place, static_cast<int>(d.Items(corrugateddlg::kFlute).size()));
                d.Select(corrugateddlg::kFlute, place);
            }
            d.Click(corrugateddlg::kOk);
            EXPECT_TRUE(d.IsEnded());
            if (!d.IsEnded()) d.Click(corrugateddlg::kCancel);
        });
        rig.view.OnCommand(modelcmd::CorrugatedSamples.en);
        EXPECT_TRUE(rig.host.Messages().empty());
        for (int layer : {0, 1, 6, 7}) {
            if (*rig.document.LayerUsed(layer) <= 0) continue;
            SCOPED_TRACE(layer);
            const model_probe::LayerProbe probe(rig.document, layer);
            EXPECT_EQ(probe.soundnessProblem(), "");
            if (sample == "Bottom+Lid_02" && layer == 1) continue;
            EXPECT_EQ(probe.outlineProblem(), "");
            rig.document.CopyLayerToWorkLayer(layer);
            EXPECT_GT(rig.document.ComputeKnifeOutlineArea(doc::layer::Work), 0);
        }
    }
    doc::InstalledGenerators() = saved;
}

INSTANTIATE_TEST_SUITE_P(Board, CorrugatedStartingValues, ::testing::Range(0, 8));
