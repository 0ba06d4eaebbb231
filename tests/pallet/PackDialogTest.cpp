// The collective-pack dialog driven through its fields without a window: the worked examples
// of both modes, the clearance limits, the swaps, the zero-size message, the exchange that
// stops at a bad count, and the main dialog's hand-over in and out (Cancel changes nothing).
#include <gtest/gtest.h>

#include <algorithm>

#include "pallet/ArrangeBoxesDlg.h"
#include "pallet/CorvestinoDlg.h"
#include "platform/gfx/ImageCanvas.h"
#include "platform/testing/ScriptedHost.h"
#include "tests/pallet/PalletTestSupport.h"

using namespace corvesta;
using namespace corvesta::packdlg;
using platform::testing::DialogDriver;
using platform::testing::ScopedHost;
using platform::testing::ScriptedHost;

namespace {

// The box sizes and layer count typed field by field, the last one left for the type list
// (leaving a clearance would limit it by the carton of the moment).
void Box(DialogDriver& d, const char* l, const char* w, const char* h, const char* layers) {
    d.SetText(kBoxLength, l);
    d.SetText(kBoxWidth, w);
    d.SetText(kBoxHeight, h);
    d.SetText(kLayerCount, layers);
    d.Focus(kType);
}

class PackDialog : public ::testing::Test {
  protected:
    ScriptedHost host;
    ScopedHost scope{host};
    CArrangeBoxesDlg dlg;

    // The owner's start values: Polish names whatever the language, board 3 mm, 1200 x 800.
    void SetUp() override {
        dlg.SetLanguageTexts(0);
        dlg.m_typeText = "FEFCO 0201";
        dlg.m_fluteText = "Fala B - 3mm";
        dlg.m_sizeText = "Optymalny karton zbiorczy";
        dlg.m_boardThickness = 3.0f;
        dlg.m_gapL = dlg.m_gapW = 5.0;
        dlg.m_palletUsableL = 1200.0;
        dlg.m_palletUsableW = 800.0;
    }
    int Run(const std::function<void(DialogDriver&)>& script) {
        host.OnceDialog(kTemplateId, script);
        return dlg.DoModal();
    }
    static std::vector<std::string> Sizes(DialogDriver& d) {
        return {d.Text(kInnerLength), d.Text(kInnerWidth), d.Text(kInnerHeight),
                d.Text(kOuterLength), d.Text(kOuterWidth), d.Text(kOuterHeight)};
    }
};

using Strings = std::vector<std::string>;

TEST_F(PackDialog, OpensWithTheOwnersNamesFoundInTheLists) {
    Run([&](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Arrange unit packagings");
        EXPECT_EQ(d.Items(kType).size(), 8u);
        EXPECT_EQ(d.Items(kSize).size(), 12u);
        EXPECT_EQ(d.Selection(kType), 0);
        EXPECT_EQ(d.Selection(kFlute), 1);  // "B flute - 3mm" by its thickness mark
        // The optimal carton stands for entry 7 as soon as the pack is computed.
        EXPECT_EQ(d.Selection(kSize), 7);
        EXPECT_EQ(d.Text(kBoxLength), "0.00");
        EXPECT_EQ(d.Text(kGapLength), "5.00");
        EXPECT_EQ(d.Text(kGapHeight), "0.00");
        EXPECT_EQ(d.Text(kTypeLabel), "Type (FEFCO):");
        EXPECT_EQ(d.Text(kAllowLengthBelowWidth), "Allow for\r\nlength < width");
        // Choose mode: counts shown only, the length-below-width switch off and greyed.
        EXPECT_TRUE(d.State(kCountLength)->readOnly);
        EXPECT_TRUE(d.IsEnabled(kSize));
        EXPECT_FALSE(d.IsEnabled(kAllowLengthBelowWidth));
        d.PressEscape();
    });
    EXPECT_EQ(dlg.m_fluteText, "B flute - 3mm");
    EXPECT_EQ(dlg.m_sizeText, "Carton with base 400x300mm");
    // A second run appends nothing to the tables.
    Run([&](DialogDriver& d) {
        EXPECT_EQ(d.Items(kType).size(), 8u);
        EXPECT_EQ(d.Items(kFlute).size(), 6u);
        d.PressEscape();
    });
    EXPECT_EQ(dlg.m_typeCount, 8);
}

TEST_F(PackDialog, ChooseModeExamples) {
    const int result = Run([&](DialogDriver& d) {
        // The optimal carton stands for the 400 x 300 base; in both directions codes 2 and 92
        // tie with 90 and lose.
        Box(d, "200", "150", "100", "2");
        EXPECT_EQ(d.Selection(kSize), 7);
        EXPECT_EQ(Sizes(d), (Strings{"394", "294", "200", "400", "300", "212"}));
        EXPECT_EQ(d.Text(kFormula), "[(2 x 1 + 0 x 0) x 2]");
        d.Check(kOneDirection, 1);
        EXPECT_EQ(d.Text(kFormula), "(2 x 1 x 2)");
        EXPECT_EQ(d.Text(kCountLength), "2");
        EXPECT_EQ(d.Text(kCountWidth), "1");
        EXPECT_EQ(d.Text(kBoxesInPack), "4");
        EXPECT_EQ(d.Text(kBoxesPerPalletLayer), "32");
        // The 600 x 400 base with smaller boxes in three layers.
        d.Check(kOneDirection, 0);
        d.Select(kSize, 10);
        Box(d, "120", "80", "50", "3");
        EXPECT_EQ(Sizes(d), (Strings{"594", "394", "150", "600", "400", "162"}));
        EXPECT_EQ(d.Text(kFormula), "[(7 x 3 + 0 x 0) x 3]");
        EXPECT_EQ(d.Text(kBoxesInPack), "63");
        EXPECT_EQ(d.Text(kBoxesPerPalletLayer), "252");
        d.Click(kOk);
    });
    EXPECT_EQ(result, platform::ui::kOk);
    EXPECT_EQ(dlg.m_patternCode, 90);
    EXPECT_EQ(dlg.m_boxesPerLayer, 21);
    EXPECT_FALSE(dlg.m_faces.empty());
}

TEST_F(PackDialog, CountModeTurnsAShortCartonUnlessAllowed) {
    Run([&](DialogDriver& d) {
        d.Click(kGiveCount);
        EXPECT_TRUE(d.IsChecked(kOneDirection));
        EXPECT_FALSE(d.IsEnabled(kOneDirection));
        EXPECT_FALSE(d.IsEnabled(kSize));
        EXPECT_FALSE(d.State(kCountLength)->readOnly);
        Box(d, "100", "150", "80", "2");
        d.SetText(kCountLength, "2");
        d.SetText(kCountWidth, "3");
        d.Focus(kType);
        // 205 x 455 inside turns: counts 3 x 2 and the box 150 x 100.
        EXPECT_EQ(d.Text(kBoxLength), "150.00");
        EXPECT_EQ(d.Text(kBoxWidth), "100.00");
        EXPECT_EQ(Sizes(d), (Strings{"455", "205", "160", "461", "211", "172"}));
        EXPECT_EQ(d.Text(kFormula), "(3 x 2 x 2)");
        EXPECT_EQ(d.Text(kBoxesInPack), "12");
        EXPECT_EQ(d.Text(kBoxesPerPalletLayer), "84");
        // The switch alone recomputes nothing; with it on, the swapped box keeps its carton.
        d.Check(kAllowLengthBelowWidth, 1);
        EXPECT_EQ(d.Text(kFormula), "(3 x 2 x 2)");
        d.SetText(kCountLength, "2");
        d.SetText(kCountWidth, "3");
        d.Click(kSwapLW);
        EXPECT_EQ(d.Text(kBoxLength), "100.00");
        EXPECT_EQ(Sizes(d), (Strings{"205", "455", "160", "211", "461", "172"}));
        EXPECT_EQ(d.Text(kFormula), "(2 x 3 x 2)");
        EXPECT_EQ(d.Text(kBoxesPerPalletLayer), "84");
        // Back to choose mode: the switch is cleared and greyed, one direction stays set.
        d.Click(kChoosePack);
        EXPECT_FALSE(d.IsChecked(kAllowLengthBelowWidth));
        EXPECT_FALSE(d.IsEnabled(kAllowLengthBelowWidth));
        EXPECT_TRUE(d.IsEnabled(kOneDirection));
        EXPECT_TRUE(d.IsChecked(kOneDirection));
        d.PressEscape();
    });
}

TEST_F(PackDialog, ClearancesAreLimitedByTheInsideSizes) {
    // Inside sizes as a last computation left them; no box yet, so only the height follows
    // the clearance along it.
    dlg.m_packInnerL = 300;
    dlg.m_packInnerW = 3;
    dlg.m_gapH = 301.0;
    struct Row {
        int id;
        const char* typed;
        const char* shown;
    };
    Run([&](DialogDriver& d) {
        EXPECT_EQ(d.Text(kInnerHeight), "301");
        for (const Row r : {Row{kGapLength, "80", "75.00"}, Row{kGapLength, "60,5", "60.50"},
                            Row{kGapLength, "75", "75.00"}, Row{kGapWidth, "2", "0.00"},
                            Row{kGapHeight, "200", "150.00"}}) {
            d.SetText(r.id, r.typed);
            d.Focus(kBoxLength);
            EXPECT_EQ(d.Text(r.id), r.shown) << r.typed;
        }
        d.Click(kOk);
    });
    EXPECT_DOUBLE_EQ(dlg.m_gapL, 75.0);
    EXPECT_DOUBLE_EQ(dlg.m_gapW, 0.0);
    EXPECT_DOUBLE_EQ(dlg.m_gapH, 150.0);
    EXPECT_EQ(dlg.m_packInnerH, 150u);
}

TEST_F(PackDialog, SwapsExchangeTwoSizesAndRecompute) {
    dlg.m_gapH = 0.0;
    Run([&](DialogDriver& d) {
        Box(d, "300", "200", "150", "1");
        EXPECT_EQ(d.Text(kInnerHeight), "150");
        struct Row {
            int button;
            const char *l, *w, *h, *innerH;
        };
        for (const Row r : {Row{kSwapLH, "150.00", "200.00", "300.00", "300"},
                            Row{kSwapWH, "150.00", "300.00", "200.00", "200"},
                            Row{kSwapLW, "300.00", "150.00", "200.00", "200"}}) {
            d.Click(r.button);
            EXPECT_EQ(d.Text(kBoxLength), r.l);
            EXPECT_EQ(d.Text(kBoxWidth), r.w);
            EXPECT_EQ(d.Text(kBoxHeight), r.h);
            EXPECT_EQ(d.Text(kInnerHeight), r.innerH);
        }
        // A size typed just before the click is taken first.
        d.SetText(kBoxLength, "250");
        d.Click(kSwapLH);
        EXPECT_EQ(d.Text(kBoxHeight), "250.00");
        d.Click(kOk);
    });
    EXPECT_DOUBLE_EQ(dlg.m_boxL, 200.0);
    EXPECT_DOUBLE_EQ(dlg.m_boxH, 250.0);
}

TEST_F(PackDialog, ZeroSizesAreReportedOnlyWhereTheSizeIsChosen) {
    Run([&](DialogDriver& d) {
        d.Select(kType, 2);
        d.Click(kGiveCount);
        d.Select(kType, 3);
        d.PressEscape();
    });
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, "Dimensions and number of layers can't be zero");
    EXPECT_EQ(host.Messages()[0].caption.text, "Error");
    EXPECT_EQ(dlg.m_factorH, 5);  // FEFCO 0216's height factor, taken in count mode
}

TEST_F(PackDialog, BadCountsKeepTheDialogOpen) {
    const int result = Run([&](DialogDriver& d) {
        d.SetText(kLayerCount, "");
        d.Click(kOk);
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(d.FocusId(), kLayerCount);
        d.SetText(kLayerCount, "3 layers");  // read from its start
        d.Click(kGiveCount);
        d.SetText(kCountLength, "two");
        d.Click(kOk);
        EXPECT_FALSE(d.IsEnded());
        d.SetText(kCountLength, "2");
        d.Click(kOk);
    });
    EXPECT_EQ(result, platform::ui::kOk);
    EXPECT_EQ(host.Messages().at(0).text, "Enter a positive integer.");
    EXPECT_EQ(host.LastMessageText(), "Enter an integer.");
    EXPECT_EQ(dlg.m_layerCount, 3u);
    EXPECT_EQ(dlg.m_countL, 2);
}

// The dialog paints its picture as it painted the list of its solids' faces, pixel for pixel:
// the faces of the solids handed in as such paint the same pixels, for cartons of a few boxes
// to 100,000, with strips, and of layers drawn as blocks.
TEST_F(PackDialog, ThePictureIsPaintedAsTheFacesOfItsSolids) {
    dlg.m_keepSolids = true;
    struct Row {
        const char *l, *w, *h, *layers;
        int size, type;
    };
    Run([&](DialogDriver& d) {
        for (const Row r :
             {Row{"200", "150", "100", "2", 7, 0}, Row{"120", "80", "50", "3", 10, 5},
              Row{"130", "70", "40", "2", 11, 7}, Row{"1.5", "1.1", "1", "2", 8, 0},
              Row{"0.98", "0.37", "0.93", "1", 10, 2}, Row{"0.5", "0.5", "0.1", "9", 11, 6}}) {
            d.Select(kSize, r.size);
            d.Select(kType, r.type);
            Box(d, r.l, r.w, r.h, r.layers);
            const std::string what = std::string(r.l) + " x " + r.w + " in " + d.Text(kSize);
            ASSERT_FALSE(dlg.m_blocks.empty()) << what;
            const platform::gfx::ImageCanvas& now = d.Surface();
            const std::vector<std::uint8_t> painted(
                now.Data(), now.Data() + static_cast<std::size_t>(now.Stride()) * now.Height());
            FaceSet solids;
            for (const CBryla& b : dlg.m_blocks) AddSolidFaces(b, Projection::Pack, solids);
            const PalletFaces kept = dlg.m_faces;
            dlg.m_faces.Assign(solids);
            const platform::gfx::ImageCanvas& before = d.Surface();
            EXPECT_TRUE(std::equal(painted.begin(), painted.end(), before.Data())) << what;
            dlg.m_faces.Reset();  // and a picture there at all
            EXPECT_FALSE(std::equal(painted.begin(), painted.end(), d.Surface().Data())) << what;
            dlg.m_faces = kept;
        }
        d.Click(kCancel);
    });
}

// The main dialog hands its pack state in and takes it back only after OK.
class PackCommand : public ::testing::Test {
  protected:
    ScriptedHost host;
    ScopedHost scope{host};
    pallettest::TempFolder tmp;
    std::unique_ptr<CCorvestinoDlg> main;

    void SetUp() override {
        SettingsEnvironment env;
        env.programFolder = tmp.Win();
        env.showMessage = [](const std::string&, bool) {};
        main = std::make_unique<CCorvestinoDlg>(env);
        main->m_nPackSpare = 77;
    }
};

TEST_F(PackCommand, OkTakesThePackBackAndCancelChangesNothing) {
    host.OnceDialog(kTemplateId, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(kBoxLength), "0.00");  // the first run starts from the pack state
        d.Select(kSize, 10);
        Box(d, "120", "80", "50", "3");
        d.Click(kOk);
    });
    host.OnceDialog(kTemplateId, [](DialogDriver& d) {
        // The box of the accepted pack, not the main dialog's unit size.
        EXPECT_EQ(d.Text(kBoxLength), "120.00");
        EXPECT_EQ(d.Selection(kSize), 10);
        Box(d, "10", "10", "10", "9");
        d.Click(kCancel);
    });
    host.OnceDialog(maindlg::kTemplateId, [&](DialogDriver& d) {
        d.Click(maindlg::kPackingMode);
        d.Click(maindlg::kArrangeInPack);
        EXPECT_EQ(d.Text(maindlg::kBoxLength), "600.00");
        EXPECT_EQ(d.Text(maindlg::kBoxWidth), "400.00");
        EXPECT_EQ(d.Text(maindlg::kBoxHeight), "162.00");
        EXPECT_EQ(d.Text(maindlg::kBoxesPerPack), "63");
        const std::string boxes = d.Text(maindlg::kBoxCount);
        d.Click(maindlg::kArrangeInPack);
        EXPECT_EQ(d.Text(maindlg::kBoxLength), "600.00");
        EXPECT_EQ(d.Text(maindlg::kBoxesPerPack), "63");
        EXPECT_EQ(d.Text(maindlg::kBoxCount), boxes);
        // Packing off keeps the pack and the unit size but counts single boxes again.
        d.Click(maindlg::kPackingMode);
        EXPECT_EQ(d.Text(maindlg::kBoxLength), "600.00");
        d.PressEscape();
    });
    main->DoModal();
    EXPECT_EQ(main->m_nPackSpare, 77);
    EXPECT_DOUBLE_EQ(main->m_dPackBoxLength, 120.0);
    EXPECT_EQ(main->m_nPackLayers, 3u);
    EXPECT_EQ(main->m_nPackOuterLength, 600u);
    EXPECT_EQ(main->m_nPackBoxCount, 63);
    EXPECT_EQ(main->m_strPackSize, "Carton with base 600x400mm");
    EXPECT_EQ(main->m_strPackMaterial, "B flute - 3mm");
    EXPECT_EQ(main->m_bPackArranged, 0);
    EXPECT_EQ(main->m_nBoxesPerPack, 1u);
    // The saved picture is the accepted pack's, not the cancelled one's.
    EXPECT_FALSE(main->PackDrawing().faces.empty());
    EXPECT_NE(main->PackDrawing().faces.size(), main->m_dlgArrangeBoxes.m_faces.size());
}

// Opened again after Cancel, the dialog's picture is that of what its fields hold: none before
// any pack was accepted, the accepted pack's after one.
TEST_F(PackCommand, AReopenedDialogShowsThePictureOfItsFields) {
    const CArrangeBoxesDlg& p = main->m_dlgArrangeBoxes;
    host.OnceDialog(kTemplateId, [](DialogDriver& d) {
        d.Select(kSize, 10);
        Box(d, "120", "80", "50", "3");
        d.Click(kCancel);
    });
    host.OnceDialog(kTemplateId, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(kBoxLength), "0.00");
        EXPECT_EQ(d.Text(kInnerLength), "0");
        EXPECT_TRUE(p.m_faces.empty());
        Box(d, "120", "80", "50", "3");
        EXPECT_FALSE(p.m_faces.empty());
        d.Click(kOk);
    });
    std::size_t accepted = 0;
    host.OnceDialog(kTemplateId, [&](DialogDriver& d) {
        accepted = p.m_faces.size();
        Box(d, "10", "10", "10", "9");
        EXPECT_NE(p.m_faces.size(), accepted);
        d.Click(kCancel);
    });
    host.OnceDialog(kTemplateId, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(kBoxLength), "120.00");
        EXPECT_EQ(p.m_faces.size(), accepted);
        d.Click(kCancel);
    });
    host.OnceDialog(maindlg::kTemplateId, [&](DialogDriver& d) {
        d.Click(maindlg::kPackingMode);
        for (int i = 0; i < 4; ++i) d.Click(maindlg::kArrangeInPack);
    });
    main->DoModal();
    EXPECT_EQ(main->PackDrawing().faces.size(), accepted);
}

// The pack dialog of the Polish calculator refuses a bad count in Polish.
TEST_F(PackCommand, ItsCountMessagesSpeakTheCalculatorsLanguage) {
    pallettest::WriteBytes(tmp.Native("Settings.db"), std::string(1, '\1'));
    main = std::make_unique<CCorvestinoDlg>([&] {
        SettingsEnvironment env;
        env.programFolder = tmp.Win();
        env.showMessage = [](const std::string&, bool) {};
        return env;
    }());
    host.OnceDialog(kTemplateId, [&](DialogDriver& d) {
        for (const char* typed : {"-5", "abc", "", "999999999999"}) {
            d.SetText(kLayerCount, typed);
            d.Click(kOk);
            EXPECT_FALSE(d.IsEnded()) << typed;
            EXPECT_EQ(host.LastMessageText(), "Podaj dodatnią liczbę całkowitą.") << typed;
        }
        d.Click(kCancel);
    });
    host.OnceDialog(maindlg::kTemplateId, [&](DialogDriver& d) {
        d.Click(maindlg::kPackingMode);
        d.Click(maindlg::kArrangeInPack);
    });
    main->DoModal();
}

}  // namespace
