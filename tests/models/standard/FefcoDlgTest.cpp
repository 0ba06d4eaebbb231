/*
 * Exercises the FEFCO box parameter dialog by scripting a user who types, selects and clicks, then
 * compares control texts, enabled states, messages and the dialog's members with worked figures.
 * Most dialog tests build a Rig, set the dialog's members, call ShowAllValues so the texts match
 * them, and then Run a script against the open dialog. Members set after the last ShowAllValues
 * may not be in the texts yet, so that order matters. The number parsers, the failed and passing
 * value checks and the dialog template are also called directly, with no dialog shown. Expected
 * numbers follow from the flute tables in Rig, so changing those tables changes results
 * throughout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "models/standard/FefcoDlg.h"
#include "models/standard/FefcoDlgTexts.h"
#include "models/standard/FefcoValidation.h"
#include "models/standard/ModelPictures.h"
#include "platform/testing/ScriptedHost.h"

namespace ms = models::standard;
namespace fd = models::standard::fefcodlg;
namespace ui = platform::ui;
using platform::testing::DialogDriver;

namespace {

// A dialog as the FEFCO command hands it over: texts in a language and the frame's per-flute
// SC and THK (order B, BC, C, E, EB, F).
struct Rig {
    // The order of these three members matters: scope is built from host, so host has to come
    // first, and dlg is then created and destroyed while the scope is still in place.
    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    ms::CFefcoDlg dlg;

    // The texts go in before any showing because the captions and list entries come from them.
    // Flute B is entry 0 of both tables, which gives the SC of 2 and the thickness of 3 found in
    // many expectations below. C is entry 2, with 3 and 4.
    explicit Rig(int language = 0) {
        ms::ApplyFefcoDlgTexts(dlg, language);
        dlg.FluteSC = {2, 5, 3, 1, 4, 0.5};
        dlg.FluteThickness = {3, 7, 4, 2, 5, 1};
        dlg.FluteCode = "B";
    }
    // A box as a confirmed earlier showing left it: nothing is re-derived when shown.
    void Confirmed(const char* code, double l, double w, double h, float t = 3) {
        // With this flag set the showing keeps the values it is given. A test of first-time
        // defaults must therefore leave it unset and fill the members itself.
        dlg.Confirmed = true;
        dlg.ModelCode = code;
        dlg.L = l;
        dlg.W = w;
        dlg.H = h;
        dlg.Thickness = t;
        // Turns the members into the texts of the fields. A test that sets further members after
        // this call repeats ShowAllValues before Run, or the dialog would open with the earlier
        // texts.
        dlg.ShowAllValues();
    }
    // The script is registered under the template's id before DoModal, since DoModal is what runs
    // it. The call returns when the dialog has ended, so members can be checked afterwards, and
    // the result is the dialog's own, such as ui::kOk.
    int Run(std::function<void(DialogDriver&)> script) {
        host.OnceDialog(fd::kTemplateId, std::move(script));
        return dlg.DoModal();
    }
};

// The user types into an edit and leaves it for the style list (which has no focus handlers).
void Type(DialogDriver& d, int id, const std::string& text) {
    // Moving the focus is part of typing here: the edits parse, reformat and derive when they are
    // left, so a test that reads derived fields straight after SetText would see the old ones.
    d.SetText(id, text);
    d.Focus(fd::kModel);
}

// Selects by the position found for the exact code, so the tests do not depend on where a style
// stands in the sorted list. A failing ASSERT leaves this helper without selecting, but the
// calling script goes on with the old style.
void ChooseModel(DialogDriver& d, const char* code) {
    const int index = d.Dialog().FindStringExact(fd::kModel, code);
    ASSERT_GE(index, 0) << code;
    d.Select(fd::kModel, index);
}

}  // namespace

// ---- numbers --------------------------------------------------------------------------------

TEST(FefcoDlgNumbers, ParsersAndDisplay) {
    struct Case {
        const char* text;
        double unsignedValue;
        double signedValue;
    };
    // The rows fit one reading of separators: the last comma or point is the decimal mark and
    // earlier ones are dropped. So "1.234,5" gives 1234.5, and "1,5," gives 15 because nothing
    // follows its last mark. The unsigned parser skips what is not a digit or mark, while the
    // signed one takes a single leading minus and returns 0 for any other stray character, as with
    // "-7x" and "+5".
    const Case cases[] = {
        {"12.5", 12.5, 12.5},  {"12,5", 12.5, 12.5},
        {"12,50", 12.5, 12.5}, {"1.234,5", 1234.5, 1234.5},
        {"-7", 7, -7},         {"-7x", 7, 0},
        {"1,5,", 15, 15},      {"", 0, 0},
        {"-", 0, 0},           {"abc", 0, 0},
        {"3a", 3, 0},          {"--5", 5, 0},
        {"+5", 5, 0},          {"-2,5", 2.5, -2.5},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(ms::CFefcoDlg::ParseUnsigned(c.text), c.unsignedValue) << c.text;
        EXPECT_DOUBLE_EQ(ms::CFefcoDlg::ParseSigned(c.text), c.signedValue) << c.text;
    }
    // Display always has two decimals and a comma. Values that are not finite show as zero, so a
    // failed division cannot put "inf" or "nan" into an edit, where it would be parsed again.
    EXPECT_EQ(ms::CFefcoDlg::ShowNumber(12.5), "12,50");
    EXPECT_EQ(ms::CFefcoDlg::ShowNumber(306), "306,00");
    EXPECT_EQ(ms::CFefcoDlg::ShowNumber(-7), "-7,00");
    EXPECT_EQ(ms::CFefcoDlg::ShowNumber(130.0 / 3), "43,33");
    EXPECT_EQ(ms::CFefcoDlg::ShowNumber(INFINITY), "0,00");
    EXPECT_EQ(ms::CFefcoDlg::ShowNumber(NAN), "0,00");
}

// Four hundred nines are beyond the largest double, about 1.8e308, yet the parsers must hand back
// a finite number. Callers therefore cannot recognise such input by testing the result for
// infinity.
TEST(FefcoDlgNumbers, LongDigitStringsStayFinite) {
    const std::string many(400, '9');
    const double big = ms::CFefcoDlg::ParseUnsigned(many);
    EXPECT_TRUE(std::isfinite(big));
    // A fraction adds nothing to a number already that large, so both texts must end at the same
    // value.
    EXPECT_DOUBLE_EQ(ms::CFefcoDlg::ParseUnsigned(many + ",5"), big);
    // Long but representable: the magnitude is kept.
    EXPECT_NEAR(ms::CFefcoDlg::ParseUnsigned("123456789012345678901234"), 1.2345678901234568e23,
                1e9);
    EXPECT_DOUBLE_EQ(ms::CFefcoDlg::ParseUnsigned("0,0000000000000000000001"), 1e-22);
    EXPECT_TRUE(std::isfinite(ms::CFefcoDlg::ParseSigned("-" + many)));
    // Here the number itself is small, but it has 400 decimals. A scale of 10 to the power 400
    // would overflow, so the fraction has to be built without it.
    EXPECT_TRUE(std::isfinite(ms::CFefcoDlg::ParseUnsigned("0," + many)));
}

// ---- texts ----------------------------------------------------------------------------------

TEST(FefcoDlgTexts, BothLanguagesReachTheControls) {
    // Both sizes are pinned so that a text added or lost is noticed. The 35 labels match the
    // control ids 1301 to 1335 that the template test looks up.
    EXPECT_EQ(ms::FefcoLanguageTexts().size(), 68u);
    EXPECT_EQ(ms::FefcoLabelTexts().size(), 35u);
    struct Expect {
        int language;
        const char* caption;
        const char* label1304;
        const char* closing[3];
        const char* firstWall[2];
        const char* cancel;
        const char* view3d;
    };
    // One row per language, in the order of the struct's fields. The list entries are compared as
    // whole lists, so their order counts too: a closing type is stored as its position in the
    // list.
    const Expect cases[] = {
        {0,
         "Box parameters - FEFCO standard",
         "Width (W) (inner, outer):",
         {"No lock", "Postal lock", "Thumb cut"},
         {"Length", "Width"},
         "Cancel",
         "3D view"},
        {1,
         "Parametry pudełka - standard FEFCO",
         "Szerokość (W) (wewnętrzna, zewnętrzna):",
         {"Bez zamka", "Zamek pocztowy", "Wycięcie na kciuk"},
         {"Długość", "Szerokość"},
         "Anuluj",
         "Widok 3D"},
    };
    for (const Expect& e : cases) {
        // A new Rig per language, because the texts are applied in its constructor, before the
        // dialog is shown.
        Rig rig(e.language);
        rig.Confirmed("0201", 300, 200, 150);
        rig.Run([&](DialogDriver& d) {
            EXPECT_EQ(d.Caption(), e.caption);
            EXPECT_EQ(d.Text(1304), e.label1304);
            EXPECT_EQ(d.Items(fd::kClosingType),
                      (std::vector<std::string>{e.closing[0], e.closing[1], e.closing[2]}));
            EXPECT_EQ(d.Items(fd::kFirstWall),
                      (std::vector<std::string>{e.firstWall[0], e.firstWall[1]}));
            EXPECT_EQ(d.Text(fd::kCancel), e.cancel);
            EXPECT_EQ(d.Text(fd::kView3D), e.view3d);
        });
    }
    // The texts are plain members of the dialog, so they can be checked without showing it. The
    // same object then takes the second language, which proves that a later call replaces the
    // earlier texts.
    ms::CFefcoDlg d;
    ms::ApplyFefcoDlgTexts(d, 0);
    EXPECT_EQ(d.MessageText[0], "No data!");
    EXPECT_EQ(d.MessageText[2], "Do You want to generate the drawing anyway?");
    EXPECT_EQ(d.MessageText[42], "Top edge width must be smaller than or equal to half the width!");
    EXPECT_EQ(d.LidHeightCorrectionLabel, "Adjusts the height of the lid (+ or -):");
    EXPECT_EQ(d.SlotTypeText[1], "Square");
    ms::ApplyFefcoDlgTexts(d, 1);
    EXPECT_EQ(d.MessageText[5], "Zbyt mała długość!");
    EXPECT_EQ(d.DLCBLabel, "Wycięcie w dnie (DLCB)");
    EXPECT_EQ(d.OuterCellWidthText, "Szerokośc zewnętrznych cel (W2):");
    ms::ApplyFefcoDlgTexts(d, 2);  // no such language: nothing changes
    EXPECT_EQ(d.MessageText[5], "Zbyt mała długość!");
}

// ---- showing --------------------------------------------------------------------------------

TEST(FefcoDlgShowing, FirstShowingDerivesTheStyleAndFluteDefaults) {
    // Confirmed stays false here, so the showing derives all the defaults from the style, the
    // flute and the three dimensions set below.
    Rig rig;
    rig.dlg.ModelCode = "0201";
    rig.dlg.L = 300, rig.dlg.W = 200, rig.dlg.H = 150;
    rig.dlg.ShowAllValues();
    const int result = rig.Run([](DialogDriver& d) {
        EXPECT_EQ(d.Text(fd::kThickness), "3,00");  // THK of flute B
        EXPECT_EQ(d.Text(fd::kSC), "2,00");         // a slotted style takes SC of flute B
        EXPECT_EQ(d.Text(fd::kSE), "1,00");
        EXPECT_EQ(d.Text(fd::kSW), "6,00");
        EXPECT_EQ(d.Text(fd::kGF), "30,00");  // the frame's GF of flute B
        EXPECT_EQ(d.Text(fd::kTFH), "25,00");
        EXPECT_EQ(d.Text(fd::kH2), "30,00");
        // The flute's overlap of 30 stands: a quarter of the width, 50, does not lower it and a
        // tenth of the width, 20, does not raise it.
        EXPECT_EQ(d.Text(fd::kO), "30,00");
        EXPECT_EQ(d.Text(fd::kDLCB), "15,00");
        EXPECT_EQ(d.Text(fd::kTC), "10,00");
        EXPECT_EQ(d.Text(fd::kBottomLocksL), "2");  // 300 / 3 > 50
        // Locks take 0.4 of the side, shared among their number: 0.4 * 300 / 2 = 60 along the
        // length. The width of 200 also gets two locks, as 200 / 3 is above 50, hence 0.4 * 200 /
        // 2 = 40.
        EXPECT_EQ(d.Text(fd::kBottomLLL), "60,00");
        EXPECT_EQ(d.Text(fd::kBottomLLW), "40,00");
        EXPECT_EQ(d.Text(fd::kLidLengthCorrection), "0,00");
        // Outer sizes of 0201 add two thicknesses to the length and the width and four to the
        // height: 300 + 6, 200 + 6 and 150 + 12.
        EXPECT_EQ(d.Text(fd::kOuterL), "306,00");
        EXPECT_EQ(d.Text(fd::kOuterW), "206,00");
        EXPECT_EQ(d.Text(fd::kOuterH), "162,00");
        EXPECT_EQ(d.Selection(fd::kClosingType), 0);
        // The slotted style's fields.
        EXPECT_TRUE(d.IsEnabled(fd::kGF));
        EXPECT_TRUE(d.IsEnabled(fd::kFirstWall));
        // A field the style does not use is disabled but still holds its derived value, such as
        // the 25,00 read above.
        EXPECT_FALSE(d.IsEnabled(fd::kTFH));
        EXPECT_FALSE(d.IsEnabled(fd::kBottomLLL));
        EXPECT_EQ(d.State(fd::kPicture)->imageId, ms::ModelPictureImageId(145));
        d.Click(fd::kOk);
    });
    EXPECT_EQ(result, ui::kOk);
    EXPECT_TRUE(rig.dlg.Confirmed);
    // The derived defaults must pass the checks by themselves, so OK ends the dialog without a
    // warning.
    EXPECT_TRUE(rig.host.Messages().empty());
    EXPECT_FLOAT_EQ(rig.dlg.Thickness, 3);
    EXPECT_FLOAT_EQ(rig.dlg.OT, 1);  // the frame's OT of flute B
    // Thickness less OT, 3 - 1. Style rules and checks use this difference, so it has to follow
    // both values.
    EXPECT_FLOAT_EQ(rig.dlg.ThicknessMinusOT, 2);
    EXPECT_DOUBLE_EQ(rig.dlg.PA3, 3);
    EXPECT_DOUBLE_EQ(rig.dlg.OuterL, 306);
}

TEST(FefcoDlgShowing, ConfirmedValuesStayAndOnlyTheSentinelDustFlapIsDerived) {
    Rig rig;
    rig.Confirmed("0210", 300, 300, 150);
    // The frame's GF for flute B is 30, so a field still showing 33 proves that the showing did
    // not put the default back.
    rig.dlg.GF = 33, rig.dlg.TFH = 25, rig.dlg.SC = 2, rig.dlg.PA3 = 3;
    // This value marks the dust flap as not yet set. It is the one thing derived in this showing,
    // even though the box is confirmed.
    rig.dlg.DH = 1000000;
    rig.dlg.ClosingType = 2;
    rig.dlg.ShowAllValues();
    rig.Run([](DialogDriver& d) {
        EXPECT_EQ(d.Text(fd::kGF), "33,00");
        EXPECT_EQ(d.Text(fd::kThickness), "3,00");
        // (300 - 3 + 3 + 25 + 2) / 2, limited to half the length by the no-overlap setting.
        EXPECT_EQ(d.Text(fd::kDH), "150,00");
        // A thumb cut chosen earlier survives the refill of the closing list.
        EXPECT_EQ(d.Items(fd::kClosingType).size(), 3u);
        EXPECT_EQ(d.Selection(fd::kClosingType), 2);
        EXPECT_TRUE(d.IsEnabled(fd::kTC));
    });
    // The derived flap reaches the member as well as the field, so the marker value is gone once
    // the dialog has been shown.
    EXPECT_DOUBLE_EQ(rig.dlg.DH, 150);
    EXPECT_DOUBLE_EQ(rig.dlg.GF, 33);
}

// The box is not confirmed here, so ParametersFromDocument alone has to hold back the defaults.
// The chosen values differ from what flute B would give: 33 instead of 30, 44 instead of 25 and a
// thickness of 4 instead of 3.
TEST(FefcoDlgShowing, ParametersFromADocumentSurviveTheShowing) {
    Rig rig;
    rig.dlg.ParametersFromDocument = true;
    rig.dlg.ModelCode = "0210";
    rig.dlg.L = 300, rig.dlg.W = 200, rig.dlg.H = 150, rig.dlg.Thickness = 4;
    rig.dlg.GF = 33, rig.dlg.TFH = 44, rig.dlg.ClosingType = 1;
    rig.dlg.ShowAllValues();
    rig.Run([](DialogDriver& d) {
        EXPECT_EQ(d.Text(fd::kGF), "33,00");
        EXPECT_EQ(d.Text(fd::kTFH), "44,00");
        EXPECT_EQ(d.Text(fd::kThickness), "4,00");
        EXPECT_EQ(d.Selection(fd::kClosingType), 1);
        // The enabling follows the style and the kept closing type (lock modes 1010).
        EXPECT_TRUE(d.IsEnabled(fd::kBottomLLL));
        EXPECT_FALSE(d.IsEnabled(fd::kBottomLLW));
        EXPECT_TRUE(d.IsEnabled(fd::kLidLLL));
        // Outer sizes are still computed from the kept values: 300 + 2 * 4 = 308, using the given
        // thickness and not the flute's.
        EXPECT_EQ(d.Text(fd::kOuterL), "308,00");
    });
}

// ---- handlers -------------------------------------------------------------------------------

TEST(FefcoDlgHandlers, LeavingAnEditDerivesOnlyOnAChangedValue) {
    Rig rig;
    rig.Confirmed("0201", 400, 200, 150);
    // A mark no rule would produce: deriving for a length of 400 gives 0.4 * 400 / 2 = 80, so a 7
    // that is still there means nothing was derived.
    rig.dlg.BottomLLL = 7;
    rig.dlg.ShowAllValues();
    rig.Run([&](DialogDriver& d) {
        // The edit is entered and left untouched first, then left with another spelling of the
        // same number. The comparison is by value, so "400.00" is rewritten as "400,00" and still
        // derives nothing.
        d.Focus(fd::kL);
        d.Focus(fd::kModel);
        Type(d, fd::kL, "400.00");
        EXPECT_EQ(d.Text(fd::kL), "400,00");
        EXPECT_EQ(d.Text(fd::kBottomLLL), "7,00");  // nothing derived
        Type(d, fd::kL, "500");
        EXPECT_EQ(d.Text(fd::kL), "500,00");
        EXPECT_EQ(d.Text(fd::kBottomLLL), "100,00");  // two locks of 0.4 * 500 / 2
        EXPECT_EQ(d.Text(fd::kOuterL), "506,00");
        // Dimension fields use the unsigned parser, which drops the minus.
        Type(d, fd::kW, "-7");
        EXPECT_EQ(d.Text(fd::kW), "7,00");
    });
    Rig lid;
    lid.Confirmed("0300", 300, 200, 150, 3);
    lid.Run([](DialogDriver& d) {
        Type(d, fd::kLidLengthCorrection, "-7");
        EXPECT_EQ(d.Text(fd::kLidLengthCorrection), "-7,00");
        EXPECT_EQ(d.Text(fd::kOuterL), "305,00");  // 300 + 4T - 7
        // A lid correction may be negative, so it goes through the signed parser. Text that parser
        // cannot read becomes 0 and is accepted, unlike an unreadable thickness, and the outer
        // length falls back to 300 + 4 * 3 = 312.
        Type(d, fd::kLidLengthCorrection, "-7x");
        EXPECT_EQ(d.Text(fd::kLidLengthCorrection), "0,00");
        EXPECT_EQ(d.Text(fd::kOuterL), "312,00");
    });
}

// Every case starts from a 150 x 100 x 80 box on 3 mm board and changes one field, so the expected
// figures mix the typed value with those.
TEST(FefcoDlgHandlers, StyleRulesOfTheDimensionEdits) {
    struct Case {
        const char* code;
        int edit;
        const char* typed;
        std::vector<std::pair<int, const char*>> shown;
    };
    // Worked figures: 0351 takes one lock of an eighth of the length, 400 / 8 = 50. 0717 takes W =
    // 2 * 200 + 3 and H = 1.5 * 200 + 15, which is above the old 80. 0771 halves the height to 50
    // and then cuts it to 100 / 2 - 10 = 40. For 0314 the typed 90 is reduced to 80 / 2, and for
    // 0801 the typed 150 is reduced to the full height of 80.
    const Case cases[] = {
        {"0351",
         fd::kL,
         "400",
         {{fd::kBottomLLL, "50,00"},
          {fd::kLidLLL, "50,00"},
          {fd::kBottomLocksL, "1"},
          {fd::kLidLocksL, "1"}}},
        // W := 2L + PA3, H := 1.5L + 5T when that is more.
        {"0717", fd::kL, "200", {{fd::kW, "403,00"}, {fd::kH, "315,00"}}},
        {"0217", fd::kL, "100", {{fd::kH2, "45,00"}}},
        {"0217", fd::kL, "200", {{fd::kH2, "60,00"}}},
        {"0931", fd::kL, "60", {{fd::kL2, "60,00"}}},
        {"0771", fd::kH, "100", {{fd::kW2, "40,00"}}},  // trunc(H/2), limited to W/2 - 10
        {"0314", fd::kH2, "90", {{fd::kH2, "40,00"}}},  // at most half the height
        {"0801", fd::kH2, "150", {{fd::kH2, "80,00"}}},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.Confirmed(c.code, 150, 100, 80);
        // A confirmed box does not have PA3 derived, so it is given here. The 403 expected for
        // 0717 includes it.
        rig.dlg.PA3 = 3;
        rig.dlg.ShowAllValues();
        rig.Run([&](DialogDriver& d) {
            Type(d, c.edit, c.typed);
            for (const auto& [id, text] : c.shown)
                EXPECT_EQ(d.Text(id), text) << c.code << " control " << id;
        });
    }
}

// The trays cut down by a window take W > L: their side walls' windows stay 10 within the
// half-length, as the end walls' do within the half-width (at 680 x 1188 x 748 the windows of
// the two side-wall halves ran over each other for 65 mm).
TEST(FefcoDlgHandlers, WindowTraysKeepTheWindowsWithinTheLength) {
    struct Case {
        const char* code;
        int edit;
        const char* typed;
        const char* w2;
    };
    // All three start from 300 x 500 x 400. The window is the least of half the height, half the
    // length less 10 and half the width less 10. With L at 200 that is 90, and at the original
    // length it is 140, although the width alone would allow 240. With H at 240, half the height,
    // 120, is already below 140.
    const Case cases[] = {
        {"0770", fd::kL, "200", "90,00"},    // a shorter tray narrows the windows
        {"0771", fd::kW2, "200", "140,00"},  // a typed W2 too
        {"0770", fd::kH, "240", "120,00"},   // trunc(H/2) within the length
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.Confirmed(c.code, 300, 500, 400);
        rig.dlg.W2 = 140;
        rig.dlg.ShowAllValues();
        rig.Run([&](DialogDriver& d) {
            Type(d, c.edit, c.typed);
            EXPECT_EQ(d.Text(fd::kW2), c.w2) << c.code << " " << c.typed;
        });
    }
}

// 0771's oblique wall L2 (7T, at most 3/4 of the window W2) follows the W2 of the width typed:
// it followed the W2 of the width before, at W 30 a window of 5 and a wall of 3,75 at W 200.
TEST(FefcoDlgHandlers, ObliqueWallFollowsTheWindowOfTheWidthTyped) {
    Rig rig;
    rig.Confirmed("0771", 300, 30, 400);
    // These two fit the starting width: 30 / 2 - 10 = 5 for the window and 3/4 of that, 3.75, for
    // the wall.
    rig.dlg.W2 = 5;
    rig.dlg.L2 = 3.75;
    rig.dlg.ShowAllValues();
    rig.Run([](DialogDriver& d) {
        Type(d, fd::kW, "200");
        // The window has to be renewed before the wall that depends on it. From the new 90 the
        // wall could be up to 67.5, so its 7 * 3 = 21 applies. Taken from the old window of 5 it
        // would stay at 3.75.
        EXPECT_EQ(d.Text(fd::kW2), "90,00");  // W/2 - 10
        EXPECT_EQ(d.Text(fd::kL2), "21,00");  // 7T
    });
}

// 0351 keeps its own lock rule, one lock of L/8 on each part, when the flute changes: the
// general rule gave it 0.4 L (two locks on thin board, with the lid's count not editable), and
// the lid's locks ran into its corners (120 x 30 on B board).
TEST(FefcoDlgHandlers, FluteChangeKeepsTheLocksOf0351) {
    Rig rig;
    rig.Confirmed("0351", 120, 0, 30, 1);
    rig.Run([&](DialogDriver& d) {
        ChooseModel(d, "0351");
        Type(d, fd::kL, "120");
        // This is a position in the flute list, where B is 2 and C is 3. It is not the index into
        // the Rig's flute tables, where B comes first.
        d.Select(fd::kFlute, 2);  // B
        // 120 / 8 = 15, where the general rule of 0.4 of the length would give a single lock of
        // 48.
        EXPECT_EQ(d.Text(fd::kBottomLLL), "15,00");
        EXPECT_EQ(d.Text(fd::kLidLLL), "15,00");
        EXPECT_EQ(d.Text(fd::kBottomLocksL), "1");
        EXPECT_EQ(d.Text(fd::kLidLocksL), "1");
    });
}

// All three texts parse to 0 as unsigned numbers. Thickness enters nearly every derivation, so a
// zero is not stored: the field shows the last good value again and the member keeps it.
TEST(FefcoDlgHandlers, ThicknessZeroOrUnreadableIsRefused) {
    for (const char* typed : {"0", "abc", ""}) {
        Rig rig;
        rig.Confirmed("0201", 300, 200, 150, 3);
        rig.Run([&](DialogDriver& d) {
            Type(d, fd::kThickness, typed);
            EXPECT_EQ(d.Text(fd::kThickness), "3,00") << typed;
        });
        EXPECT_FLOAT_EQ(rig.dlg.Thickness, 3);
    }
    Rig rig;
    rig.Confirmed("0110", 300, 200, 150, 3);
    rig.Run([](DialogDriver& d) {
        // Nothing is added for the outer height of a flat sheet, while a 0201 box adds four
        // thicknesses. All three fields therefore show the same 2,50.
        Type(d, fd::kThickness, "2.5");
        EXPECT_EQ(d.Text(fd::kThickness), "2,50");
        EXPECT_EQ(d.Text(fd::kH), "2,50");  // a sheet's height is its thickness
        EXPECT_EQ(d.Text(fd::kOuterH), "2,50");
    });
}

// Digits beyond a double, or a thickness beyond a float, are refused: the field shows its value
// again (the signed fields share the rule with the ECMA dialog's).
TEST(FefcoDlgHandlers, NumbersBeyondRangeAreRefused) {
    Rig rig;
    rig.Confirmed("0201", 300, 200, 150, 3);
    // The two fields have different limits. Forty nines, about 1e40, fit into a double but not
    // into the float that holds the thickness, so that edit needs a range check of its own.
    const std::string huge(400, '9');
    rig.Run([&](DialogDriver& d) {
        Type(d, fd::kL, huge);
        EXPECT_EQ(d.Text(fd::kL), "300,00");
        Type(d, fd::kThickness, std::string(40, '9'));
        EXPECT_EQ(d.Text(fd::kThickness), "3,00");
    });
    // The members are checked as well as the fields, so a refused number cannot remain stored
    // behind a field that looks right.
    EXPECT_EQ(rig.dlg.L, 300);
    EXPECT_FLOAT_EQ(rig.dlg.Thickness, 3);
}

TEST(FefcoDlgHandlers, OuterEditsComputeTheInnerDimensionsOnlyWhenEdited) {
    Rig rig;
    rig.Confirmed("0201", 300, 200, 150, 3);
    rig.Run([&](DialogDriver& d) {
        // A thickness changed behind the dialog's back shows whether anything was recomputed.
        rig.dlg.Thickness = 5;
        d.Focus(fd::kOuterL);
        d.Focus(fd::kModel);
        EXPECT_EQ(d.Text(fd::kL), "300,00");
        rig.dlg.Thickness = 3;
        // With the thickness back at 3 the outer formula is undone: 312 - 2 * 3 = 306, and for the
        // height below 172 - 4 * 3 = 160.
        Type(d, fd::kOuterL, "312");
        EXPECT_EQ(d.Text(fd::kL), "306,00");
        EXPECT_EQ(d.Text(fd::kOuterL), "312,00");
        Type(d, fd::kOuterH, "172");
        EXPECT_EQ(d.Text(fd::kH), "160,00");
    });
    Rig cells;
    cells.Confirmed("0931", 50, 40, 100, 3);
    cells.dlg.CellsAlongL = 4, cells.dlg.CellsAlongW = 3;
    // The outer cells start with sizes other than the inner ones, so the test can tell that an
    // outer edit overwrites them.
    cells.dlg.L2 = 55, cells.dlg.W2 = 45;
    cells.dlg.ShowAllValues();
    cells.Run([](DialogDriver& d) {
        // The partitions between cells are taken off and the rest is shared equally: (219 - 3 * 3)
        // / 4 = 52.5 for four cells. For three cells along the width, (136 - 2 * 3) / 3 = 43.33.
        // Inner and outer cells both receive the result.
        Type(d, fd::kOuterL, "219");
        EXPECT_EQ(d.Text(fd::kL), "52,50");
        EXPECT_EQ(d.Text(fd::kL2), "52,50");
        Type(d, fd::kOuterW, "136");
        EXPECT_EQ(d.Text(fd::kW), "43,33");
        EXPECT_EQ(d.Text(fd::kW2), "43,33");
    });
}

// For 0425 the count is typed and the lock length follows: 0.4 * 400 / 4 = 40. A count of 0
// divides as 1, which gives 160.
TEST(FefcoDlgHandlers, LockCountsSetTheirLengthsAndNeverDivideByZero) {
    Rig rig;
    rig.Confirmed("0425", 400, 300, 150, 3);
    rig.Run([&](DialogDriver& d) {
        ASSERT_TRUE(d.IsEnabled(fd::kBottomLocksL));
        Type(d, fd::kBottomLocksL, "4");
        EXPECT_EQ(d.Text(fd::kBottomLLL), "40,00");
        Type(d, fd::kBottomLocksL, "0");
        EXPECT_EQ(d.Text(fd::kBottomLLL), "160,00");  // divides as one lock
        EXPECT_TRUE(std::isfinite(rig.dlg.BottomLLL));
        Type(d, fd::kBottomLocksW, "x");
    });
    // Calling back() on an empty list is undefined, so the test has to stop here if no message
    // came. The last message belongs to the "x" typed at the end.
    ASSERT_FALSE(rig.host.Messages().empty());
    EXPECT_EQ(rig.host.Messages().back().text, "Please enter a positive integer.");
}

// The outer sizes here fit cells * (size + 2T) + 4T. Three cells of 100 give 3 * 106 + 12 = 330,
// two of 80 give 2 * 86 + 12 = 184, and a single cell of 100 gives 118.
TEST(FefcoDlgHandlers, CellCountsOf0872RecomputeOuterSizeAndLocks) {
    Rig rig;
    rig.Confirmed("0872", 100, 80, 150, 3);
    rig.dlg.CellsAlongL = 1, rig.dlg.CellsAlongW = 2;
    rig.dlg.ShowAllValues();
    rig.Run([](DialogDriver& d) {
        Type(d, fd::kCellsAlongL, "3");
        EXPECT_EQ(d.Text(fd::kOuterL), "330,00");
        EXPECT_EQ(d.Text(fd::kOuterW), "184,00");
        EXPECT_EQ(d.Text(fd::kBottomLocksL), "3");  // one lock per cell
        // The cell count is unsigned, so taking one from 0 would wrap to a huge number. Treating
        // it as one cell avoids that as well as a zero divisor.
        Type(d, fd::kCellsAlongL, "0");  // counts as one cell: no wrap, no division by zero
        EXPECT_EQ(d.Text(fd::kOuterL), "118,00");
    });
}

// The thumb cut size is enabled for the postal lock here and also for closing type 2, so its rule
// is separate from that of the lock groups. Going back to type 0 has to disable both again.
TEST(FefcoDlgHandlers, ClosingTypeGovernsTheLockGroupsAndThumbCut) {
    Rig rig;
    rig.Confirmed("0210", 300, 200, 150);
    rig.Run([](DialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(fd::kBottomLLL));
        EXPECT_FALSE(d.IsEnabled(fd::kTC));
        d.Select(fd::kClosingType, 1);  // postal lock: lock mode 1 enables the group
        EXPECT_TRUE(d.IsEnabled(fd::kBottomLLL));
        EXPECT_TRUE(d.IsEnabled(fd::kBottomLocksL));
        EXPECT_TRUE(d.IsEnabled(fd::kTC));
        d.Select(fd::kClosingType, 0);
        EXPECT_FALSE(d.IsEnabled(fd::kBottomLLL));
        EXPECT_FALSE(d.IsEnabled(fd::kTC));
    });
    Rig thumb;
    // 0418 has no postal lock, yet its list keeps three entries and repeats "No lock" in the
    // middle. The thumb cut thus stays at position 2, the value stored for it in ClosingType.
    thumb.Confirmed("0418", 300, 200, 150);
    thumb.Run([](DialogDriver& d) {
        EXPECT_EQ(d.Items(fd::kClosingType),
                  (std::vector<std::string>{"No lock", "No lock", "Thumb cut"}));
        ChooseModel(d, "0200");  // a style with the usual kinds restores them
        EXPECT_EQ(d.Items(fd::kClosingType),
                  (std::vector<std::string>{"No lock", "Postal lock", "Thumb cut"}));
    });
}

// One dialog goes through several styles in turn, because what matters is the change from one to
// the next: captions, enabled states and pictures set for a style must not linger in the following
// one.
TEST(FefcoDlgHandlers, ChoosingAStyleAppliesItsDefaultsCaptionsAndPicture) {
    Rig rig;
    rig.Confirmed("0201", 300, 200, 150);
    rig.Run([](DialogDriver& d) {
        // The sorted list puts "0701 bottom+lid" before "0701 v2".
        const auto items = d.Items(fd::kModel);
        ASSERT_EQ(items.size(), 155u);
        EXPECT_EQ(items.front(), "0110");
        EXPECT_LT(d.Dialog().FindStringExact(fd::kModel, "0701 bottom+lid"),
                  d.Dialog().FindStringExact(fd::kModel, "0701 v2"));
        ChooseModel(d, "0350");
        // 0350 has no width of its own, so choosing it clears the 200 left by 0201 as well as
        // disabling the field.
        EXPECT_EQ(d.Text(fd::kW), "0,00");
        EXPECT_FALSE(d.IsEnabled(fd::kW));
        ChooseModel(d, "0752");
        EXPECT_EQ(d.Text(fd::kL2Label), "Top cup diameter (L2):");
        EXPECT_EQ(d.Text(1306), "Bottom cup diameter (W2):");
        EXPECT_EQ(d.State(fd::kPicture)->imageId, ms::ModelPictureImageId(671));
        // The 3D button swaps the picture of the same style. The 2D view is restored before the
        // next choice, since the last picture check expects the flat drawing of 0201.
        d.Click(fd::kView3D);
        EXPECT_EQ(d.State(fd::kPicture)->imageId, ms::ModelPictureImageId(672));
        d.Click(fd::kView2D);
        ChooseModel(d, "0446");
        EXPECT_EQ(d.Text(fd::kL2Label), "Diameter of cup (L2):");
        ChooseModel(d, "0801");
        EXPECT_EQ(d.Text(1307), "Height of the front wall (H2):");
        // Back at the starting style, the general captions must return in place of the cup and
        // front wall ones used just before.
        ChooseModel(d, "0201");
        EXPECT_EQ(d.Text(fd::kL2Label), "Length of the upper edge (L2):");
        EXPECT_EQ(d.Text(1307), "Lid height (H2):");
        EXPECT_EQ(d.State(fd::kPicture)->imageId, ms::ModelPictureImageId(145));
    });
}

// The lid height becomes the same 40 whether it was unset or already 35, so a flute change
// overwrites a value the user had. The new thickness of 4 also reaches the outer height: 150 + 4 *
// 4 = 166.
TEST(FefcoDlgHandlers, FluteChangeSetsFluteDefaultsAndLidHeight) {
    for (double h2 : {0.0, 35.0}) {
        Rig rig;
        rig.Confirmed("0201", 300, 200, 150);
        rig.dlg.H2 = h2;
        rig.dlg.ShowAllValues();
        rig.Run([&](DialogDriver& d) {
            d.Select(fd::kFlute, 3);  // C
            EXPECT_EQ(d.Text(fd::kH2), "40,00") << h2;
            EXPECT_EQ(d.Text(fd::kThickness), "4,00");
            EXPECT_EQ(d.Text(fd::kSC), "3,00");
            EXPECT_EQ(d.Text(fd::kSE), "2,00");
            EXPECT_EQ(d.Text(fd::kOuterH), "166,00");
        });
    }
}

// ---- OK and the checks ----------------------------------------------------------------------

TEST(FefcoDlgChecks, FailedChecksInTheirOrder) {
    // L, W and H count as enabled unless a case switches them off, whereas the flags of the other
    // fields are switched on by the cases that need them. A value set without its flag may
    // therefore go unchecked.
    auto base = [](const char* code, double l, double w, double h, float t) {
        ms::FefcoCheckValues v;
        v.ModelCode = code;
        v.L = l, v.W = w, v.H = h;
        v.Thickness = t;
        return v;
    };
    struct Case {
        const char* name;
        ms::FefcoCheckValues v;
        std::vector<int> failed;
    };
    std::vector<Case> cases;
    // A check's number is one more than the index of its text in MessageText. Check 6 is the too
    // small length, which the texts test reads at index 5, and check 43 is the top edge rule at
    // index 42.
    cases.push_back({"no style, nothing typed", base("", 0, 0, 0, 0), {4, 6, 7, 8}});
    cases.push_back({"0201 too short and narrower", base("0201", 10, 200, 100, 1.5f), {6, 15}});
    // The next two cases share their dimensions and differ by style: 5 is below 4 * 1.5 = 6 but
    // above 2 * 1.5 = 3, so only 0930 fails.
    cases.push_back({"0930 with L < 4T", base("0930", 5, 10, 10, 1.5f), {6}});
    cases.push_back({"0931 with L >= 2T", base("0931", 5, 10, 10, 1.5f), {}});
    {
        auto v = base("0201", 300, 0, 150, 3);
        v.EnabledW = false, v.EnabledGF = true, v.GF = 30;
        cases.push_back({"a disabled width is never checked", v, {}});
    }
    {
        auto v = base("0425", 300, 200, 150, 3);
        // One lock on a length of 300 must stay below 200, so exactly 200 fails. The lid's two
        // locks of 79.9 on the width of 200 pass and add no number.
        v.EnabledBottomLLL = true, v.BottomLocksL = 1, v.BottomLLL = 200;
        v.EnabledLidLLW = true, v.LidLocksW = 2, v.LidLLW = 79.9;
        cases.push_back({"a lock exactly as long as allowed fails", v, {26}});
    }
    {
        auto v = base("0752", 300, 90, 100, 3);
        // Both cups are wider than the width of 90, as they must be, but three cups of 100 fill
        // the whole length of 300, and the length has to be greater than that.
        v.CellsAlongL = 3, v.L2 = 100, v.W2 = 95;
        cases.push_back({"0752 cups", v, {33}});
    }
    cases.push_back({"0427 v2 is taken as 0427", base("0427 v2", 100, 100, 150, 3), {18}});
    cases.push_back({"0418 higher than wide", base("0418", 100, 80, 90, 3), {19}});
    {
        auto v = base("0201", 300, 200, 150, 3);
        // Seven fields are wrong at once and give seven numbers in ascending order, whatever order
        // they are set in here. The message shown to the user lists its lines in that order.
        v.EnabledSC = true, v.SC = -1, v.EnabledSW = true, v.SW = 2;
        v.EnabledBEA = true, v.BEA = 31, v.EnabledMFA = true, v.MFA = -1;
        v.EnabledO = true, v.O = 101, v.EnabledGF = true, v.GF = 3;
        v.EnabledH2 = true, v.H2 = 1;
        cases.push_back({"every field check, in order", v, {9, 10, 13, 14, 24, 25, 30}});
    }
    {
        auto v = base("0418", 300, 200, 150, 3);
        // The limit is 2 * 2 + 150 = 154. Unlike the lock length, a flap exactly at its limit
        // passes.
        v.EnabledTFH = true, v.TFH = 155, v.ThicknessMinusOT = 2;
        cases.push_back({"0418 tuck flap over its height", v, {12}});
        v.TFH = 154;
        cases.push_back({"0418 tuck flap within 2(T-OT) + H", v, {}});
    }
    {
        auto v = base("0431", 300, 100, 40, 3);
        // Half the width of 100 is 50, so a top edge of 60 fails check 43.
        v.W2 = 60;
        cases.push_back({"top edge width", v, {42, 43}});
    }
    cases.push_back({"0773 height over a third", base("0773", 300, 300, 101, 3), {17}});
    {
        // A sheet or pad of no length or width draws nothing; a field it leaves off is free.
        auto sheet = base("0110", 0, 0, 2, 2);
        sheet.EnabledH = false;
        cases.push_back({"0110 sheet of size 0", sheet, {6, 7}});
        sheet.L = 300, sheet.W = 200;
        cases.push_back({"0110 sheet", sheet, {}});
        cases.push_back(
            {"0902 pad of width 0, its length unused", base("0902", 0, 0, 150, 2), {7}});
        auto pad = base("0903", 300, 0, 0, 2);
        pad.EnabledW = false;
        cases.push_back({"0903 pad of height 0", pad, {8}});
    }
    {
        // A carrier as the dialog derives it: L2 from L and W, W2 = H, H2 = L / 5 + H.
        auto carrier = [&](double l, double w, double h, double l2) {
            // Hook depth and height move together here, as they do in the dialog. A case can
            // therefore fail through the depth of its hooks although the height itself is allowed.
            auto v = base("0446", l, w, h, 4);
            v.ThicknessMinusOT = 3.5f, v.SC = 2, v.SW = 6;
            v.L2 = l2, v.W2 = h, v.H2 = l / 5 + h;
            return v;
        };
        cases.push_back(
            {"0446 whose hook's cut crosses the finger hole", carrier(300, 200, 20, 28), {}});
        cases.push_back(
            {"0446 whose hook's cut passes above the finger hole", carrier(300, 600, 20, 60), {}});
        // The carrier's geometry is reported under check 5 alone. To see what a case turns on,
        // compare neighbours: 300 x 200 passes with a height of 20 and fails with 60, and at 20 it
        // fails again once the finger hole is 200 wide instead of 28.
        cases.push_back(
            {"0446 whose finger hole lies beyond the hook", carrier(100, 300, 22, 20), {5}});
        cases.push_back(
            {"0446 whose hooks run over the finger holes", carrier(300, 200, 60, 28), {5}});
        cases.push_back(
            {"0446 whose finger cut-out runs into the hook", carrier(1055, 326, 39, 23), {5}});
        cases.push_back({"0446 whose finger cut-out runs into the hook's edge",
                         carrier(600, 400, 50, 56),
                         {5}});
        cases.push_back(
            {"0446 whose finger cut-out passes beside the hook", carrier(400, 300, 40, 44), {}});
        cases.push_back({"0446 too narrow for its holes", carrier(1099, 169, 60, -10), {5}});
        cases.push_back({"0446 whose hook's corner lies inside the finger hole",
                         carrier(300, 200, 20, 200),
                         {5}});
    }
    {
        // 0715 hangs an extension of depth H below its bottom flaps, folded at O and holding a
        // glue tab H - 2 O high: no tab, and no outline, at H = 2 O or lower.
        auto extended = [&](const char* code, double h, double o) {
            // With O at 92 a height of 185 leaves a tab of 185 - 184 = 1 and passes, while 184
            // leaves nothing and fails.
            auto v = base(code, 1009, 922, h, 2);
            v.EnabledO = true, v.O = o;
            return v;
        };
        cases.push_back({"0715 whose extension holds a glue tab", extended("0715", 185, 92), {}});
        cases.push_back({"0715 too low for its glue tab", extended("0715", 64, 92), {8}});
        cases.push_back({"0715 with no room for its glue tab", extended("0715", 184, 92), {8}});
        cases.push_back({"0715 v2 too low for its glue tab", extended("0715 v2", 120, 104), {8}});
        // The last extension is cut back by GF: its slot (2 T either side of W / 2) needs
        // W / 2 > GF + 2 T.
        auto slotted = [&](const char* code, double w) {
            // The cut needs 40 + 2 * 7 = 54. Half of 110 is 55 and clears it, half of 104 is 52
            // and does not, and half of 108 is exactly 54, which also fails.
            auto v = base(code, 376, w, 98, 7);
            v.EnabledO = true, v.O = 26;
            v.EnabledGF = true, v.GF = 40;
            return v;
        };
        cases.push_back(
            {"0715 whose last slot clears the glue flap's cut", slotted("0715", 110), {}});
        cases.push_back(
            {"0715 whose last slot crosses the glue flap's cut", slotted("0715", 104), {7}});
        cases.push_back(
            {"0715 v2 whose last slot reaches the glue flap's cut", slotted("0715 v2", 108), {7}});
    }
    // Whole lists are compared, so an extra check that fires, or one out of order, breaks a case
    // just as a missing one does.
    for (const Case& c : cases) EXPECT_EQ(ms::FefcoFailedChecks(c.v), c.failed) << c.name;
}

TEST(FefcoDlgChecks, AWarningBetweenFieldsCarriesTheValuesThatPassIt) {
    // Thin board with T and T-OT equal keeps the thickness out of most of these cases. The carrier
    // at the end needs other values and sets them itself.
    auto at = [](const char* code, double l, double w, double h) {
        ms::FefcoCheckValues v;
        v.ModelCode = code;
        v.L = l, v.W = w, v.H = h;
        v.Thickness = 1.5f, v.ThicknessMinusOT = 1.5f;
        return v;
    };
    using P = std::vector<std::pair<int, double>>;
    struct Case {
        const char* name;
        ms::FefcoCheckValues v;
        P passing;
    };
    // Each row gives the controls to change and the value for each, in the order they are
    // reported. For 0773, 301 / 3 = 100.33 is cut down to 100.3, since rounding up would break the
    // bound, and half the width, 125, does not matter. For 0752 the cups must exceed the width of
    // 200, hence 201, and three of them need more than 603 of length, hence 604.
    std::vector<Case> cases = {
        {"0416 over half its width", at("0416", 300, 200, 150), {{fd::kH, 100}}},
        // Two bounds on H: the lower one, to a tenth of a millimetre.
        {"0773 over a third of its length and half its width",
         at("0773", 301, 250, 150),
         {{fd::kH, 100.3}}},
        {"0761 over half its width and its lid over half its length",
         [&] {
             auto v = at("0761", 300, 200, 150);
             v.H2 = 160;
             return v;
         }(),
         {{fd::kH, 100}, {fd::kH2, 150}}},
        {"0201 shorter than wide", at("0201", 200, 300, 150), {{fd::kL, 300}}},
        // A cup wider than its wrapper, three in a row: the cups first, then the length.
        {"0752 with cups no wider than the wrapper",
         [&] {
             auto v = at("0752", 300, 200, 150);
             v.CellsAlongL = 3, v.L2 = 90, v.W2 = 80;
             return v;
         }(),
         {{fd::kL, 604}, {fd::kL2, 201}, {fd::kW2, 201}}},
        // A lowered height under a top flap: the flap follows in the next round.
        {"0773 whose top flap the lower height leaves too high",
         [&] {
             auto v = at("0773", 300, 200, 150);
             v.EnabledTFH = true, v.TFH = 120;
             return v;
         }(),
         {{fd::kH, 100}, {fd::kTFH, 100}}},
        {"0201 whose lock is too long for its side",
         [&] {
             auto v = at("0201", 300, 200, 150);
             v.EnabledBottomLLL = true, v.BottomLocksL = 1, v.BottomLLL = 200;
             return v;
         }(),
         {{fd::kBottomLLL, 199.9}}},
        // A field too small on its own names nothing, and neither does a warning beside it.
        {"0201 too short", at("0201", 10, 5, 150), {}},
        {"0416 too short and over half its width", at("0416", 10, 200, 150), {}},
        {"0201 that passes", at("0201", 300, 200, 150), {}},
    };
    {
        // A carrier's hooks as deep as its height (the dialog's W2 := H) run below its finger
        // holes: the deepest hooks that fit.
        auto v = at("0446", 300, 200, 150);
        // This is the 300 x 200 carrier of the previous test, now 150 high. H2 is 300 / 5 + 150 =
        // 210, and the hook depth is the one value to be brought down.
        v.Thickness = 4, v.ThicknessMinusOT = 3.5f, v.SC = 2, v.SW = 6;
        v.L2 = 28, v.W2 = 150, v.H2 = 210;
        cases.push_back({"0446 whose hooks are too deep", v, {{fd::kW2, 39.5}}});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        P got;
        // The values are applied together to one copy, because a later one may depend on an
        // earlier one: the top flap of 0773 is limited by the height that has just been lowered.
        ms::FefcoCheckValues passed = c.v;
        for (const ms::FefcoPassing& p : ms::FefcoPassingValues(c.v)) {
            got.emplace_back(p.control, p.value);
            // Any control not listed falls through to BottomLLL. A new case that names another
            // control needs its own line here, or its value would be written to the lock length.
            double* field = p.control == fd::kL     ? &passed.L
                            : p.control == fd::kH   ? &passed.H
                            : p.control == fd::kL2  ? &passed.L2
                            : p.control == fd::kW2  ? &passed.W2
                            : p.control == fd::kH2  ? &passed.H2
                            : p.control == fd::kTFH ? &passed.TFH
                                                    : &passed.BottomLLL;
            *field = p.value;
        }
        // Must stop the test on a mismatch, since the loop below uses one index for both lists.
        ASSERT_EQ(got.size(), c.passing.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].first, c.passing[i].first);
            EXPECT_NEAR(got[i].second, c.passing[i].second, 1e-9);
        }
        // What is named passes every check.
        if (!got.empty()) EXPECT_EQ(ms::FefcoFailedChecks(passed), std::vector<int>{});
    }
}

// The answers are queued in the order the warnings appear: Cancel returns to the dialog and OK
// accepts the box as it is. GF, SC and SW get valid values so that the length is the one thing
// wrong.
TEST(FefcoDlgChecks, OkListsTheFailuresAndLetsTheUserChoose) {
    Rig rig;
    rig.Confirmed("0201", 10, 200, 100, 1.5f);
    rig.dlg.GF = 30, rig.dlg.SC = 2, rig.dlg.SW = 6;
    rig.dlg.ShowAllValues();
    rig.host.AnswerMessage(ui::kCancel);
    rig.host.AnswerMessage(ui::kOk);
    const int result = rig.Run([&](DialogDriver& d) {
        d.Click(fd::kOk);
        EXPECT_FALSE(d.IsEnded());  // back to the dialog
        // The Rig had set this flag before the showing, so it must have been cleared by now. It is
        // set again when the user accepts the warning.
        EXPECT_FALSE(rig.dlg.Confirmed);
        d.Click(fd::kOk);
    });
    EXPECT_EQ(result, ui::kOk);
    EXPECT_TRUE(rig.dlg.Confirmed);
    ASSERT_EQ(rig.host.Messages().size(), 2u);
    const ui::MessageRequest& m = rig.host.Messages()[0];
    // One line per failed check, each with a dash in front, then an empty line and the question.
    // The wording is compared in full because the passing values travel beside the text and not in
    // it.
    EXPECT_EQ(m.text,
              "- Too small length!\r\n- Length must be longer or equal to width!\r\n\r\n"
              "Do You want to generate the drawing anyway?");
    EXPECT_EQ(m.caption.text, "Incorrect data!");
    EXPECT_EQ(m.buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(m.icon, ui::Icon::None);
    EXPECT_EQ(rig.host.Messages()[1].text, m.text);
    // The length the width asks for passes the too small length as well.
    ASSERT_EQ(m.passing.size(), 1u);
    EXPECT_EQ(m.passing[0].control, fd::kL);
    EXPECT_DOUBLE_EQ(m.passing[0].value, 200);
    EXPECT_DOUBLE_EQ(rig.dlg.L, 10);  // the checks change nothing
}

// No answer is queued for the warning, and the dialog is expected to stay open after it. The user
// then types the suggested height.
TEST(FefcoDlgChecks, AWarningNamesTheHeightThatPassesItAndTheTextStays) {
    Rig rig;
    rig.Confirmed("0416", 300, 200, 150, 1.5f);
    rig.dlg.SC = 2, rig.dlg.SW = 6;
    rig.dlg.ShowAllValues();
    rig.Run([&](DialogDriver& d) {
        d.Click(fd::kOk);
        ASSERT_FALSE(d.IsEnded());
        ASSERT_EQ(rig.host.Messages().size(), 1u);
        const ui::MessageRequest& m = rig.host.Messages()[0];
        EXPECT_EQ(m.text,
                  "- Height must be smaller than or equal to half the width!\r\n\r\n"
                  "Do You want to generate the drawing anyway?");
        ASSERT_EQ(m.passing.size(), 1u);
        EXPECT_EQ(m.passing[0].control, fd::kH);
        EXPECT_DOUBLE_EQ(m.passing[0].value, 100);
        // The height is entered by hand, and the focus is moved to the length so that the edit is
        // left and its value stored before OK is clicked again.
        d.Focus(fd::kH);
        d.SetText(fd::kH, "100");
        d.Focus(fd::kL);
        d.Click(fd::kOk);
        EXPECT_EQ(rig.host.Messages().size(), 1u);  // no warning left
        // Ends the dialog if OK has not done so, so that the script does not finish with it still
        // open.
        if (!d.IsEnded()) d.Click(fd::kCancel);
    });
}

TEST(FefcoDlgChecks, EnterTakesTheNumberBeingTypedAndAPaintKeepsIt) {
    Rig rig;
    rig.Confirmed("0201", 300, 200, 150, 3);
    rig.dlg.GF = 30, rig.dlg.SW = 6;
    rig.dlg.ShowAllValues();
    const int result = rig.Run([&](DialogDriver& d) {
        // SetText without moving the focus leaves the number unfinished: the member still holds
        // 300. A paint at this moment must not write that old value back over the typed one.
        d.SetText(fd::kL, "777");
        rig.dlg.Paint();
        EXPECT_EQ(d.Text(fd::kL), "777");
        d.SetText(fd::kL, "500");
        // Enter arrives while the edit still has unstored text, so confirming has to do first what
        // leaving the edit does: store 500, reformat it and derive from it. That gives 500 + 6 =
        // 506 outside and locks of 0.4 * 500 / 2 = 100.
        d.PressEnter();
    });
    EXPECT_EQ(result, ui::kOk);
    EXPECT_DOUBLE_EQ(rig.dlg.L, 500);
    EXPECT_EQ(rig.dlg.LText, "500,00");
    EXPECT_DOUBLE_EQ(rig.dlg.OuterL, 506);
    EXPECT_DOUBLE_EQ(rig.dlg.BottomLLL, 100);
}

// ---- derivation rules -----------------------------------------------------------------------

TEST(FefcoDlgRules, DerivedValues) {
    using Dlg = ms::CFefcoDlg;
    // Each row names one derivation as a pointer to a member function, so a single loop can
    // prepare the dialog, call just that rule and read the one value it sets.
    struct Case {
        const char* name;
        const char* code;
        const char* flute;
        std::function<void(Dlg&)> setUp;
        void (Dlg::*rule)();
        std::function<double(const Dlg&)> value;
        double expected;
    };
    auto gf = [](const Dlg& d) { return d.GF; };
    auto o = [](const Dlg& d) { return d.O; };
    auto tfh = [](const Dlg& d) { return d.TFH; };
    auto dh = [](const Dlg& d) { return d.DH; };
    auto l2 = [](const Dlg& d) { return d.L2; };
    auto w2 = [](const Dlg& d) { return d.W2; };
    auto h2 = [](const Dlg& d) { return d.H2; };
    auto dlcb = [](const Dlg& d) { return d.DLCB; };
    // The returned function captures by copy, since it runs long after these parameters have gone.
    auto box = [](double l, double w, double h, float t = 3) {
        return [=](Dlg& d) { d.L = l, d.W = w, d.H = h, d.Thickness = t; };
    };
    // The flap is (300 - 3 + 3 + 25 + 2) / 2 = 163.5, where 300 is the width. The length matters
    // only as the limit: half of 400 leaves the flap alone, half of 300 cuts it to 150, and with
    // the setting off there is no cut.
    auto dust = [](double l, bool noOverlap) {
        return [=](Dlg& d) {
            d.L = l, d.W = 300, d.Thickness = 3, d.PA3 = 3, d.TFH = 25, d.SC = 2;
            d.FrameSettings.InnerFlapsNoOverlap = noOverlap;
        };
    };
    // Many rules take the flute's value first and then bound it by the box. A width of 20 halves
    // the glue flap to 10, which the minimum lifts to 15, except for 0872. The overlap follows 100
    // / 4 = 25 on a narrow box and 400 / 10 = 40 on a wide one. The 0770 window is the least of
    // 748 / 2, 680 / 2 - 10 and 1188 / 2 - 10, so 330.
    const Case cases[] = {
        {"glue flap: half the width, then the minimum", "0201", "B", box(300, 20, 100),
         &Dlg::DeriveGF, gf, 15},
        {"glue flap of 0872: no minimum", "0872", "B", box(100, 20, 100), &Dlg::DeriveGF, gf, 10},
        {"overlap: a quarter of the width", "0201", "B", box(300, 100, 100), &Dlg::DeriveO, o, 25},
        {"overlap: raised to a tenth", "0201", "B", box(300, 400, 100), &Dlg::DeriveO, o, 40},
        {"overlap: unknown flute keeps it", "0201", "X", [](Dlg& d) { d.W = 50, d.O = 7; },
         &Dlg::DeriveO, o, 7},
        {"tuck flap: a twentieth of the length", "0201", "B", box(1000, 300, 300), &Dlg::DeriveTFH,
         tfh, 50},
        {"tuck flap of 0323: a third of the length", "0323", "C", box(45, 300, 300),
         &Dlg::DeriveTFH, tfh, 15},
        {"tuck flap of 0913: a quarter of the height", "0913", "B", box(300, 300, 40),
         &Dlg::DeriveTFH, tfh, 10},
        {"dust flap of 0210", "0210", "B", dust(400, true), &Dlg::DeriveDH, dh, 163.5},
        {"dust flap of 0210 limited to half the length", "0210", "B", dust(300, true),
         &Dlg::DeriveDH, dh, 150},
        {"dust flap of 0210 when flaps may overlap", "0210", "B", dust(300, false), &Dlg::DeriveDH,
         dh, 163.5},
        {"cup diameter of 0446", "0446", "B", box(200, 300, 100), &Dlg::DeriveL2, l2, 40},
        {"cup diameter of 0446 from the width", "0446", "B", box(200, 150, 100), &Dlg::DeriveL2, l2,
         22},
        // A tray wider than long: the side walls' windows stay 10 within the half-length.
        {"window of 0770 within the length", "0770", "B", box(680, 1188, 748), &Dlg::DeriveW2, w2,
         330},
        {"window of 0771 within the length", "0771", "B", box(300, 500, 400), &Dlg::DeriveW2, w2,
         140},
        {"top edge of 0774", "0774", "B", box(300, 200, 100), &Dlg::DeriveW2, w2, 50},
        {"top edge of 0774 by the slant", "0774", "B", box(300, 200, 60), &Dlg::DeriveW2, w2, 27},
        {"lid of 0469: half the height", "0469", "B", box(300, 200, 80), &Dlg::DeriveH2, h2, 40},
        {"lid of 0717", "0717", "B", box(300, 200, 80), &Dlg::DeriveH2, h2, 75},
        {"bottom cut of 0701: a fifth of the width", "0701", "C", box(300, 50, 100),
         &Dlg::DeriveDLCB, dlcb, 10},
        {"bottom cut of 0770: a fifth of the height", "0770", "C", box(300, 200, 50),
         &Dlg::DeriveDLCB, dlcb, 10},
        {"thumb cut of 0931", "0931", "B", [](Dlg& d) { d.L2 = 20, d.W2 = 60, d.H = 100; },
         &Dlg::DeriveTC, [](const Dlg& d) { return d.TC; }, 5},
    };
    for (const Case& c : cases) {
        Rig rig;
        // Has to be set before the showing. The code "X" in one row is in no flute table, and the
        // rule must then leave the old value alone.
        rig.dlg.FluteCode = c.flute;
        rig.Confirmed(c.code, 0, 0, 0);
        // The rules also write to the dialog's fields, so they are called while it is open.
        // Setting the values inside the script, after the showing, keeps the showing from changing
        // them first.
        rig.Run([&](DialogDriver&) {
            c.setUp(rig.dlg);
            (rig.dlg.*c.rule)();
        });
        EXPECT_DOUBLE_EQ(c.value(rig.dlg), c.expected) << c.name;
    }
}

// The count depends on the side in relation to the board: two locks when side / T is above 50,
// otherwise one. The length gives 100 and the width 100 / 4 = 25, so the locks are 0.4 * 400 / 2 =
// 80 and 0.4 * 100 = 40.
TEST(FefcoDlgRules, LockCountsFromTheLengthAndTheCells) {
    Rig rig;
    rig.Confirmed("0201", 400, 100, 100, 4);
    rig.Run([&](DialogDriver& d) {
        rig.dlg.DeriveLengthLocks();
        EXPECT_EQ(d.Text(fd::kBottomLocksL), "2");  // 400 / 4 > 50
        EXPECT_EQ(d.Text(fd::kBottomLLL), "80,00");
        EXPECT_EQ(d.Text(fd::kLidLLL), "80,00");
        rig.dlg.DeriveWidthLocks();
        EXPECT_EQ(d.Text(fd::kBottomLocksW), "1");
        EXPECT_EQ(d.Text(fd::kLidLLW), "40,00");
    });
    Rig cells;
    cells.Confirmed("0872", 100, 80, 100, 3);
    cells.dlg.CellsAlongL = 3, cells.dlg.CellsAlongW = 2;
    cells.Run([&](DialogDriver&) {
        cells.dlg.DeriveLengthLocks();
        cells.dlg.DeriveWidthLocks();
    });
    // In 0872 the bottom has one lock per cell, sized by the cell: 0.4 * 100 = 40 and 0.4 * 80 =
    // 32. The lid ignores the cells and keeps a single lock.
    EXPECT_EQ(cells.dlg.BottomLocksL, 3u);
    EXPECT_DOUBLE_EQ(cells.dlg.BottomLLL, 40);
    EXPECT_EQ(cells.dlg.LidLocksL, 1u);
    EXPECT_EQ(cells.dlg.BottomLocksW, 2u);
    EXPECT_DOUBLE_EQ(cells.dlg.BottomLLW, 32);
}

// Checks the template's data without opening the dialog, so a control that was moved or left out
// is found even if no script touches it.
TEST(FefcoDlgTemplate, ControlsFitWithoutOverlapping) {
    const auto& t = ms::FefcoDialogTemplate();
    EXPECT_EQ(t.id, 137);
    struct Box {
        int id, x0, y0, x1, y1;
    };
    std::vector<Box> boxes;
    for (const auto& c : t.controls) {
        // A combo's height in the template is its drop-down list; closed it stands about 17 units.
        const int cy = c.kind == platform::res::ControlKind::ComboBox ? 17 : c.cy;
        boxes.push_back({c.id, c.x, c.y, c.x + c.cx, c.y + cy});
        // Only the right and bottom edges are tested against the dialog's size; a negative
        // position would not be noticed here.
        EXPECT_LE(c.x + c.cx, t.cx) << c.id;
        EXPECT_LE(c.y + cy, t.cy) << c.id;
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& a = boxes[i];
            const Box& b = boxes[j];
            // The comparisons are strict, so controls that merely touch do not overlap: one ending
            // at 50 and another starting at 50 are fine. Starting j at i + 1 looks at each pair
            // once.
            const bool overlap = a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
            EXPECT_FALSE(overlap) << a.id << " and " << b.id;
        }
    // Every edit with a handler and every label the exchange writes exists.
    for (int id = 1004; id <= 1041; ++id) {
        // The one id in this range that is not looked up, so a gap there is allowed.
        if (id == 1015) continue;
        EXPECT_NE(t.Find(id), nullptr) << id;
    }
    for (int id = 1301; id <= 1335; ++id) EXPECT_NE(t.Find(id), nullptr) << id;
    // The style list: the 155 codes, sorted, so "0701 bottom+lid" comes before "0701 v2".
    const auto* model = t.Find(fd::kModel);
    // Stops the test before the pointer is used if the style list is missing.
    ASSERT_NE(model, nullptr);
    // The open dialog is expected to show the same 155 entries, so adding a style changes this
    // number and the one in the style choosing test.
    EXPECT_EQ(model->items.size(), 155u);
}
