/*
 * Exercises the ECMA parameter dialog: how typed numbers are read, which values are derived from
 * which, what the style and closing type enable, and which faults are reported. The dialog tests
 * share the EcmaDlgTest fixture: a test fills dlg, Show queues a script and runs the dialog, the
 * script types and selects through the DialogDriver, and afterwards the test reads dlg and the
 * messages the host recorded. Answers to message boxes have to be queued before Show. The last
 * test needs no dialog: it changes one sound set of values per case and compares the fault list
 * that CheckEcmaParameters returns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "models/standard/EcmaDlg.h"
#include "models/standard/EcmaDlgTexts.h"
#include "models/standard/EcmaValidation.h"
#include "models/standard/ModelPictures.h"
#include "platform/testing/ScriptedHost.h"

namespace models::standard {
namespace {

using platform::testing::DialogDriver;
using D = CEcmaDlg;

// ---- number parsing ---------------------------------------------------------------------

TEST(EcmaDlgParse, UnsignedReaderKeepsDigitsAndTheLastSeparator) {
    struct Case {
        const char* text;
        double value;
    };
    // Comma and point both count as separators and only the last one is kept: "1.2.3" is read as
    // 12.3 and "1.234,5" as 1234.5. Any other character is dropped, so "1e3" becomes 13 and the
    // minus of "-3" is lost.
    const Case cases[] = {
        {"12,5", 12.5},    {"12.5", 12.5},      {",5", 0.5},   {"5,", 5.0},
        {"1.2.3", 12.3},   {"-3", 3.0},         {"", 0.0},     {"abc", 0.0},
        {"12,5 mm", 12.5}, {"1.234,5", 1234.5}, {"1e3", 13.0}, {"ł7", 7.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(D::ParseUnsigned(c.text), c.value);
    }
}

TEST(EcmaDlgParse, SignedReaderTakesOneLeadingMinusAndNothingElse) {
    struct Case {
        const char* text;
        double value;
    };
    // Unlike the unsigned reader, this one gives up on any foreign character: "12 mm" is 0 and not
    // 12. The minus may stand directly before the separator, so "-,5" is -0.5, but a plus or a
    // second minus makes the text 0.
    const Case cases[] = {
        {"-4", -4.0},   {"-7,5", -7.5}, {"4.25", 4.25}, {"-", 0.0},   {"", 0.0},
        {"12 mm", 0.0}, {"+5", 0.0},    {"--5", 0.0},   {"1e3", 0.0}, {"-,5", -0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(D::ParseSigned(c.text), c.value);
    }
}

TEST(EcmaDlgParse, LongDigitStringsStayFinite) {
    // 400 digits are beyond the range of a double, which ends near 1.8e308; both readers must stop
    // at kLargestNumber instead of returning infinity.
    const std::string digits(400, '9');
    for (const std::string& text : {digits, digits + ",5", "-" + digits}) {
        EXPECT_EQ(D::ParseUnsigned(text), D::kLargestNumber);
        EXPECT_EQ(std::fabs(D::ParseSigned(text)), D::kLargestNumber);
    }
    // The same digits after the separator are no overflow. They only bring the fraction close to
    // 1, so 1,999... rounds to 2 and -0,999... to -1.
    EXPECT_DOUBLE_EQ(D::ParseUnsigned("1," + digits), 2.0);
    EXPECT_DOUBLE_EQ(D::ParseSigned("-0," + digits), -1.0);
    EXPECT_EQ(D::ParseUnsigned(digits + "," + digits), D::kLargestNumber);
    // The many zeros before the first significant digit must not cost the digits behind them.
    EXPECT_DOUBLE_EQ(D::ParseUnsigned("0,000000000000000000000000000125"), 1.25e-28);
    EXPECT_EQ(D::NumberText(12.5), "12,50");
    EXPECT_EQ(D::NumberText(-4), "-4,00");
    // A value that is not finite is shown as zero, so no field ever holds a text that cannot be
    // read back.
    EXPECT_EQ(D::NumberText(INFINITY), "0,00");
}

// ---- texts ------------------------------------------------------------------------------

TEST(EcmaDlgTexts, EveryTextInBothLanguages) {
    // Three of the counted string members have no entry in the text table. A string added on one
    // side only breaks this sum.
    EXPECT_EQ(kEcmaDlgTextCount + 3, kEcmaDlgStringMembers);
    for (std::size_t i = 0; i < kEcmaDlgTextCount; ++i) {
        const EcmaDlgText& t = kEcmaDlgTexts[i];
        // Each entry is compared with the ones before it: two entries for the same member would
        // leave it with the text of whichever was loaded last.
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(kEcmaDlgTexts[j].member, t.member) << t.en;
        EXPECT_NE(std::string(t.en), "");
        EXPECT_NE(std::string(t.pl), "");
    }
    CEcmaDlg dlg;
    // Language 0 is English and 1 is Polish. Loading again replaces the texts in place, on the
    // same dialog object.
    dlg.LoadTexts(0);
    EXPECT_EQ(dlg.CaptionText, "Box parameters - ECMA standard");
    EXPECT_EQ(dlg.DLCBLabel, "Dog leg cut back (DLCB):");
    EXPECT_EQ(dlg.TopCupDiameterText, "Top cup diameter (L2):");
    EXPECT_EQ(dlg.ClosingKindText[2], "Thumb cut");
    EXPECT_EQ(dlg.CupBottomRowText,
              "bottom diameter of cup x cup number must be smaller than length of wrapper!");
    EXPECT_EQ(dlg.GenerateAnywayText, "Do You want to generate the drawing anyway?");
    dlg.LoadTexts(1);
    EXPECT_EQ(dlg.CaptionText, "Parametry pudełka - standard ECMA");
    EXPECT_EQ(dlg.DLCBLabel, "Wycięcie w dnie (DLCB)");
    EXPECT_EQ(dlg.CornerRadiusText, "Promien narożnika:");
    EXPECT_EQ(dlg.ClosingKindText[1], "Zamek pocztowy");
    EXPECT_EQ(dlg.IncorrectDataText, "Niewłaściwe dane!");
    EXPECT_EQ(dlg.StepCreaseText, "Stopień między bigami nie może być wartością ujemną!");
    dlg.LoadTexts(7);  // an unknown language changes nothing
    EXPECT_EQ(dlg.CaptionText, "Parametry pudełka - standard ECMA");
}

// ---- the dialog -------------------------------------------------------------------------

class EcmaDlgTest : public ::testing::Test {
  protected:
    // The English texts are loaded for every test, as the captions and messages below are compared
    // word by word.
    EcmaDlgTest() { dlg.LoadTexts(0); }

    // The script is queued first because DoModal does not return before the dialog has ended. A
    // script need not close the dialog itself; those that only look at fields simply run to their
    // end. The result matters only where a test closes with Enter or OK.
    int Show(std::function<void(DialogDriver&)> script) {
        host.OnceDialog(dlg, std::move(script));
        return dlg.DoModal();
    }
    // A number and its text, as the ECMA command hands them in.
    static void Set(double& value, std::string& text, double v) {
        value = v;
        text = D::NumberText(v);
    }
    // A box as the command would leave it: style and dimensions.
    void Box(const char* style, double l, double w, double h) {
        dlg.ModelCode = style;
        Set(dlg.L, dlg.LText, l);
        Set(dlg.W, dlg.WText, w);
        Set(dlg.H, dlg.HText, h);
    }
    // Types into a field and leaves it for the model list, which has no focus handlers.
    static void Type(DialogDriver& d, int id, const std::string& text) {
        d.SetText(id, text);
        d.Focus(D::kModel);
    }

    platform::testing::ScriptedHost host;
    // Declared after the host it refers to and before the dialog, so that on destruction the
    // dialog goes first, then the scope, then the host.
    platform::testing::ScopedHost scope{host};
    CEcmaDlg dlg;
};

// Follows the defaults of one style from its dimensions. With L 100 and two locks, a lock is 100 /
// 2 x 0.4 = 20 long; across W 50 a single lock gives 50 x 0.4 = 20 as well. TFH is 10 x 0.5 + 13 =
// 18 and SLH is 4 x 0.5 = 2.
TEST_F(EcmaDlgTest, FirstShowingDerivesTheStyleDefaults) {
    Box("A20.20.01.01 AeroplaneTuckEnd", 100, 50, 150);
    Set(dlg.SC, dlg.SCText, 0.5);
    // The initial text has a point and three decimals. The showing replaces it with the usual
    // form, "0,50".
    EXPECT_EQ(dlg.ThicknessText, "0.500");  // the literal before any showing
    Show([](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Box parameters - ECMA standard");
        EXPECT_EQ(d.Text(D::kModel), "A20.20.01.01 AeroplaneTuckEnd");
        EXPECT_EQ(d.Items(D::kClosingType),
                  (std::vector<std::string>{"No lock", "Postal lock", "Thumb cut"}));
        EXPECT_EQ(d.Text(D::kCancel), "Cancel");
        EXPECT_EQ(d.Text(D::kView3D), "3D view");
        EXPECT_EQ(d.Text(D::kLLabel), "Length (L):");
        EXPECT_EQ(d.Text(D::kThickness), "0,50");
        EXPECT_EQ(d.Text(D::kSC), "0,50");
        EXPECT_EQ(d.Text(D::kTFH), "18,00");
        EXPECT_EQ(d.Text(D::kO), "12,00");
        EXPECT_EQ(d.Text(D::kGF), "13,00");
        // Lock counts are whole numbers and are shown without decimals, unlike the lengths around
        // them.
        EXPECT_EQ(d.Text(D::kBottomLocksL), "2");
        EXPECT_EQ(d.Text(D::kLidLocksL), "2");
        EXPECT_EQ(d.Text(D::kBottomLLL), "20,00");
        EXPECT_EQ(d.Text(D::kLidLLL), "20,00");
        EXPECT_EQ(d.Text(D::kBottomLocksW), "1");
        EXPECT_EQ(d.Text(D::kLidLLW), "20,00");
        EXPECT_EQ(d.Text(D::kH2), "20,00");
        EXPECT_EQ(d.Text(D::kTC), "10,00");
        EXPECT_EQ(d.Text(D::kSLH), "2,00");
        EXPECT_EQ(d.Text(D::kDLCB), "4,00");
        // (SC + W - T - 0.5 + TFH) / 2
        EXPECT_EQ(d.Text(D::kDH), "33,75");
        EXPECT_EQ(d.State(D::kPicture)->imageId, ModelPictureImageId(204));
        EXPECT_EQ(d.State(D::kFixedPicture)->imageId, ModelPictureImageId(kEcmaLegendPicture));
        EXPECT_TRUE(d.IsEnabled(D::kTFH));
        EXPECT_FALSE(d.IsEnabled(D::kCellsAlongL));
    });
    // Thickness is a float, hence the float comparison; W1 is a double.
    EXPECT_FLOAT_EQ(dlg.Thickness, 0.5f);
    EXPECT_DOUBLE_EQ(dlg.W1, 10);
}

TEST_F(EcmaDlgTest, PolishTextsReachTheControls) {
    dlg.LoadTexts(1);
    // A carrier style is used because its L2 caption names the handle instead of the upper edge,
    // so the caption depends on the style and the language together.
    dlg.ModelCode = "A55.20.01.01 CarrierSnapLockBase";
    Show([](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Parametry pudełka - standard ECMA");
        EXPECT_EQ(d.Items(D::kClosingType),
                  (std::vector<std::string>{"Bez zamka", "Zamek pocztowy", "Wycięcie na kciuk"}));
        EXPECT_EQ(d.Text(D::kCancel), "Anuluj");
        EXPECT_EQ(d.Text(D::kOk), "OK");
        EXPECT_EQ(d.Text(D::kInnerFlapSlot), "Slot klapki wewnętrznej (kurzowej):");
        EXPECT_EQ(d.Text(D::kView2D), "Widok 2D");
        EXPECT_EQ(d.Text(D::kTFHLabel), "Wysokość klapki zamykającej (TFH):");
        EXPECT_EQ(d.Text(D::kL2Label), "Szerokość uchwytu (L2):");
        EXPECT_EQ(d.Text(D::kW1Label), "Szerokość ściany (W1):");
    });
}

TEST_F(EcmaDlgTest, LeavingAFieldShowsWhatWasUnderstood) {
    Box("B10.02.00.00 bottom+lid", 100, 50, 150);
    struct Case {
        int id;
        const char* typed;
        const char* shown;
    };
    // The first four fields use the unsigned reader, so "12,5 mm" is understood and "-4" turns
    // into 4. The two lid corrections may be negative and use the strict signed reader, so "-4" is
    // kept but "5 mm" becomes 0.
    const Case cases[] = {
        {D::kL, "12.5", "12,50"},
        {D::kW, "12,5 mm", "12,50"},
        {D::kH, "-4", "4,00"},
        {D::kH2, "1.2.3", "12,30"},
        {D::kLidLengthCorrection, "-4", "-4,00"},
        {D::kLidWidthCorrection, "5 mm", "0,00"},
    };
    Show([&](DialogDriver& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            Type(d, c.id, c.typed);
            EXPECT_EQ(d.Text(c.id), c.shown);
        }
    });
}

// Digits beyond a double are refused: every kind of field shows its value again.
TEST_F(EcmaDlgTest, ANumberBeyondADoubleIsRefused) {
    Box("B10.02.00.00 bottom+lid", 100, 50, 150);
    const std::string huge(400, '9');
    Show([&](DialogDriver& d) {
        for (int id : {int(D::kL), int(D::kH2), int(D::kThickness)}) {
            // The readers alone would give kLargestNumber here. The dialog must not take that
            // over, so the text from before the typing has to come back.
            const std::string before = d.Text(id);
            Type(d, id, huge);
            EXPECT_EQ(d.Text(id), before) << id;
        }
        // A value other than zero is set first. Otherwise a restored field could not be told from
        // one whose text was read as 0.
        Type(d, D::kLidLengthCorrection, "-4");
        Type(d, D::kLidLengthCorrection, "-" + huge);
        EXPECT_EQ(d.Text(D::kLidLengthCorrection), "-4,00");
    });
    EXPECT_EQ(dlg.L, 100);
}

TEST_F(EcmaDlgTest, RetypingTheSameNumberDerivesNothing) {
    Box("A20.20.01.01 AeroplaneTuckEnd", 100, 50, 150);
    Show([](DialogDriver& d) {
        d.Select(D::kClosingType, 1);  // the postal lock enables the bottom locks
        // A value set by hand, which the next real change of L is going to overwrite.
        Type(d, D::kBottomLLL, "77");
        // "100,0" reads as the 100 already held, so the text is only put into its usual form and
        // the hand-set 77 stays. Without this rule, merely passing through a field would discard
        // values the user had typed.
        Type(d, D::kL, "100,0");
        EXPECT_EQ(d.Text(D::kL), "100,00");
        EXPECT_EQ(d.Text(D::kBottomLLL), "77,00");
        Type(d, D::kL, "200");
        EXPECT_EQ(d.Text(D::kBottomLLL), "40,00");  // two locks of 200 / 2 x 0.4
    });
}

TEST_F(EcmaDlgTest, SlitBandsStartStrictlyAboveTheirLimits) {
    Box("A20.20.01.01 AeroplaneTuckEnd", 100, 50, 150);
    // L 60 still gives a slit of 6 and 60,01 gives 7; 140 gives 10 and 140,01 gives 12. A limit
    // tested with "at least" instead of "above" would move the round values into the next band.
    // Every entry has to differ from the one before, because retyping the same number derives
    // nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"60", "6,00"},  {"60,01", "7,00"}, {"90,01", "8,00"},
        {"110", "8,00"}, {"140", "10,00"},  {"140,01", "12,00"},
    };
    Show([&](DialogDriver& d) {
        for (const auto& [typed, sl] : cases) {
            SCOPED_TRACE(typed);
            Type(d, D::kL, typed);
            EXPECT_EQ(d.Text(D::kSL), sl);
        }
    });
}

TEST_F(EcmaDlgTest, AThicknessChangeResetsTheThicknessDefaults) {
    Box("A20.20.01.01 AeroplaneTuckEnd", 100, 50, 150);
    Show([](DialogDriver& d) {
        // Two values typed by hand, to show that a new thickness puts them back to their defaults
        // too, and does not just recompute the ones that depend on it.
        Type(d, D::kBEA, "17");
        Type(d, D::kLidLengthCorrection, "-3");
        Type(d, D::kThickness, "0.6");
        EXPECT_EQ(d.Text(D::kThickness), "0,60");
        EXPECT_EQ(d.Text(D::kSC), "0,60");
        // Four times the new thickness: 4 x 0.6 = 2.4.
        EXPECT_EQ(d.Text(D::kSLH), "2,40");
        EXPECT_EQ(d.Text(D::kH2), "20,00");
        EXPECT_EQ(d.Text(D::kBEA), "5,00");
        EXPECT_EQ(d.Text(D::kMFA), "10,00");
        EXPECT_EQ(d.Text(D::kLidLengthCorrection), "0,00");
        EXPECT_EQ(d.Text(D::kTFH), "19,00");  // 10 x 0.6 + 13
        EXPECT_EQ(d.Text(D::kW1), "10,00");
        EXPECT_EQ(d.Text(D::kTC), "10,00");
        d.Click(D::kCancel);  // no checks, no message
    });
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_FALSE(dlg.Confirmed);
    // Cancel does not undo what was typed: SC keeps the value it took from the thickness. It came
    // through a float, so it is compared with 0.6f widened to double, which differs slightly from
    // 0.6.
    EXPECT_DOUBLE_EQ(dlg.SC, static_cast<double>(0.6f));

    // The two bottom+lid trays have no thumb cut.
    dlg.ModelCode = "B10.02.00.00 bottom+lid";
    Show([](DialogDriver& d) {
        Type(d, D::kThickness, "0,7");
        EXPECT_EQ(d.Text(D::kTC), "0,00");
        EXPECT_TRUE(d.IsEnabled(D::kTC));
    });
}

TEST_F(EcmaDlgTest, DerivedValuesFollowTheStyle) {
    struct Expect {
        int id;
        const char* text;
    };
    // l, w and h are the box before the showing; then one field is typed into and the listed texts
    // are read. Only the values that tell the styles apart are listed.
    struct Case {
        const char* style;
        double l, w, h;
        int field;
        const char* typed;
        std::vector<Expect> expect;
    };
    // Thickness 0.5, so SC 0.5, TFH and O start from 18.
    const Case cases[] = {
        {"A55.20.01.04 DisplayOuterSnapLockBase",
         200,
         100,
         100,
         D::kW,
         "120",
         {{D::kSL, "10,00"},
          {D::kGF, "13,00"},
          {D::kTFH, "18,00"},
          {D::kDH, "18,00"},
          {D::kO, "18,00"},
          {D::kDLCB, "4,00"},
          {D::kL2, "90,00"},
          {D::kW2, "50,00"},
          {D::kLidLLW, "24,00"},
          {D::kBottomLocksW, "2"}}},
        {"A20.20.01.01 v2 Pharmacy",
         100,
         50,
         60,
         D::kW,
         "16",
         {{D::kSL, "6,00"},
          {D::kO, "8,00"},
          {D::kTFH, "16,00"},
          {D::kGF, "8,00"},
          {D::kDH, "15,75"},
          {D::kDLCB, "3,00"},
          {D::kLidLLW, "6,00"}}},
        {"E10.21.00.00 Non glued wrap",
         180,
         40,
         100,
         D::kW,
         "50",
         {{D::kL2, "62,00"}, {D::kW2, "55,00"}, {D::kO, "12,00"}, {D::kSL, "6,00"}}},
        {"C10.40.55.20",
         100,
         50,
         80,
         D::kL,
         "200",
         {{D::kGF, "20,00"},
          {D::kO, "40,00"},
          {D::kSL, "12,00"},
          {D::kDH, "18,00"},
          {D::kBottomLLL, "40,00"}}},
        {"F60.92.00.00", 100, 50, 5, D::kBottomLLW, "20", {{D::kTFH, "10,00"}}},
        {"B10.02.00.00 SelfLockingTray",
         60,
         50,
         30,
         D::kW,
         "40",
         {{D::kTFH, "10,00"}, {D::kO, "10,00"}, {D::kGF, "13,00"}, {D::kDLCB, "4,00"}}},
        {"A55.75.01.03 v2", 100, 50, 80, D::kH2, "30", {{D::kTFH, "10,00"}, {D::kLidLocksL, "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        Box(c.style, c.l, c.w, c.h);
        // A showing derives the style defaults only while Confirmed is false. The cases share one
        // dialog, so values of the previous style would otherwise be carried into the next.
        dlg.Confirmed = false;
        Show([&](DialogDriver& d) {
            Type(d, c.field, c.typed);
            for (const Expect& e : c.expect) EXPECT_EQ(d.Text(e.id), e.text) << e.id;
        });
    }
}

// The upper edge keeps the proportion of the base: with L2 at 220, W2 is 220 x 100 / 200 = 110.
// One typed length therefore sets off a chain, from L to the upper edge and from there to the lid
// lock and the slit.
TEST_F(EcmaDlgTest, C2020LengthCarriesTheTopEdgeAlong) {
    Box("C20.20.55.20", 150, 100, 80);
    Show([](DialogDriver& d) {
        Type(d, D::kL, "200");
        EXPECT_EQ(d.Text(D::kL2), "220,00");
        EXPECT_EQ(d.Text(D::kW2), "110,00");
        // The lid lock length and the slit follow L2 (220 / 2 locks x 0.4; 220 > 140).
        EXPECT_EQ(d.Text(D::kLidLLL), "44,00");
        EXPECT_EQ(d.Text(D::kSL), "12,00");
    });
}

TEST_F(EcmaDlgTest, StyleChoiceKeepsDocumentValuesWhileFromDocument) {
    Box("A20.20.01.01 AeroplaneTuckEnd", 100, 50, 150);
    dlg.ClosingType = 1;
    Set(dlg.LidLengthCorrection, dlg.LidLengthCorrectionText, -2);
    Set(dlg.TFH, dlg.TFHText, 33);
    // While this is set, the values come from a saved drawing. Choosing another style must then
    // leave the closing type, the corrections and TFH alone.
    dlg.ParametersFromDocument = true;
    Show([](DialogDriver& d) {
        EXPECT_EQ(d.Selection(D::kClosingType), 1);
        d.Select(D::kModel, 16);  // "A20.20.03.03 SamePanelTuck"
        EXPECT_EQ(d.Selection(D::kClosingType), 1);
        EXPECT_EQ(d.Text(D::kLidLengthCorrection), "-2,00");
        EXPECT_EQ(d.Text(D::kTFH), "33,00");
    });
    // The same dialog is shown again with the flag off. The correction still holds -2 from the
    // first showing, so its return to 0 is caused by the choice of style.
    dlg.ParametersFromDocument = false;
    Show([](DialogDriver& d) {
        // Moved away from 0 first; otherwise the reset by the style choice could not be seen.
        d.Select(D::kClosingType, 2);
        d.Select(D::kModel, 4);
        EXPECT_EQ(d.Selection(D::kClosingType), 0);
        EXPECT_EQ(d.Text(D::kLidLengthCorrection), "0,00");
    });
}

TEST_F(EcmaDlgTest, UnderivedDustFlapIsDerivedAtTheShowing) {
    Box("A20.20.01.01 AeroplaneTuckEnd", 100, 50, 150);
    dlg.Confirmed = true;  // values kept, only the dust flap is derived
    // SC and TFH have to be given, since a confirmed dialog does not derive them and DH is
    // computed from both: (0.5 + 50 - 0.5 - 0.5 + 18) / 2 = 33.75.
    Set(dlg.SC, dlg.SCText, 0.5);
    Set(dlg.TFH, dlg.TFHText, 18);
    Show([](DialogDriver& d) { EXPECT_EQ(d.Text(D::kDH), "33,75"); });
    EXPECT_DOUBLE_EQ(dlg.DH, 33.75);

    dlg.ModelCode = "B40.23.00.00 OutfoldFourCornerGluedTray";
    // Put back to the marker, because the first showing has replaced it with 33.75. This style
    // derives no dust flap, so the marker has to survive the showing.
    dlg.DH = D::kDHNotDerived;
    Show([](DialogDriver&) {});
    EXPECT_EQ(dlg.DH, D::kDHNotDerived);
}

TEST_F(EcmaDlgTest, DustFlapLimitFollowsTheFrameSetting) {
    Box("A20.20.01.01 AeroplaneTuckEnd", 60, 50, 150);
    bool noOverlap = false;
    // The setting is asked for through a callback that captures the flag by reference. The script
    // can thus change it while the dialog is open, and the next derivation must see the new value.
    dlg.NoDustFlapOverlap = [&] { return noOverlap; };
    Show([&](DialogDriver& d) {
        // TFH = min(18, L / 2 = 30): DH = (0.5 + 50 - 0.5 - 0.5 + 18) / 2
        EXPECT_EQ(d.Text(D::kDH), "33,75");
        noOverlap = true;
        // Without the limit, SC 0.6 would give (0.6 + 50 - 0.5 - 0.5 + 18) / 2 = 33.8. With it,
        // the flap stops at 60 / 2 - 0.5 = 29.5.
        Type(d, D::kSC, "0,6");
        EXPECT_EQ(d.Text(D::kDH), "29,50");  // L / 2 - T
    });
}

TEST_F(EcmaDlgTest, ClosingTypeAppliesTheLockModes) {
    dlg.ModelCode = "F60.92.00.00";
    Set(dlg.L, dlg.LText, 100);
    // Starts at 3, so that the 1 expected after the choice is not just an untouched value.
    dlg.BottomLocksW = 3;
    Show([](DialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(D::kH));
        // This style has no postal lock, but the list still has three entries. The second one
        // repeats "No lock", so that index 2 means the thumb cut for this style as well.
        EXPECT_EQ(d.Items(D::kClosingType),
                  (std::vector<std::string>{"No lock", "No lock", "Thumb cut"}));
        d.Select(D::kClosingType, 2);
        // For this style the thumb cut opens the lock length but holds the number of locks at 1
        // with its field closed.
        EXPECT_TRUE(d.IsEnabled(D::kBottomLLW));
        EXPECT_FALSE(d.IsEnabled(D::kBottomLocksW));
        EXPECT_EQ(d.Text(D::kBottomLocksW), "1");
        EXPECT_TRUE(d.IsEnabled(D::kTC));  // the third entry is a thumb cut
        d.Select(D::kClosingType, 0);
        EXPECT_FALSE(d.IsEnabled(D::kTC));
    });

    // Mode 1 groups follow the postal lock.
    dlg.ModelCode = "A20.20.01.01 AeroplaneTuckEnd";
    Show([](DialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(D::kBottomLLL));
        // Here the length and the number of locks open together, and only with the postal lock.
        // With no lock or with a thumb cut they are closed.
        d.Select(D::kClosingType, 1);
        EXPECT_TRUE(d.IsEnabled(D::kBottomLLL));
        EXPECT_TRUE(d.IsEnabled(D::kBottomLocksL));
        d.Select(D::kClosingType, 2);
        EXPECT_FALSE(d.IsEnabled(D::kBottomLocksL));
    });
}

TEST_F(EcmaDlgTest, StyleChangeSetsKindsCaptionsAndPicture) {
    Show([](DialogDriver& d) {
        // A style without a thumb cut keeps the third entry too, under the text "No lock".
        d.Select(D::kModel, 30);  // "A55.10.01.03 SquareFlapSkilletSnapLockBase"
        EXPECT_EQ(d.Items(D::kClosingType),
                  (std::vector<std::string>{"No lock", "Postal lock", "No lock"}));
        EXPECT_TRUE(d.IsEnabled(D::kClosingType));  // by the picture step
        d.Select(D::kModel, 33);                    // "A55.20.01.01 CarrierSnapLockBase"
        EXPECT_EQ(d.Text(D::kL2Label), "Handle width (L2):");
        EXPECT_EQ(d.Text(D::kW2Label), "Handle height (W2):");
        EXPECT_EQ(d.Items(D::kClosingType),
                  (std::vector<std::string>{"No lock", "Postal lock", "Thumb cut"}));
        // Leaving the carrier style must bring back the captions of the upper edge; the handle
        // captions belong to the carrier only.
        d.Select(D::kModel, 29);  // "A55.01.01.00 OpenEndSnapLockBase"
        EXPECT_EQ(d.Text(D::kL2Label), "Length of the upper edge (L2):");
        EXPECT_EQ(d.Text(D::kW2Label), "Width of the upper edge (W2):");
        d.Select(D::kModel, 2);  // "A10.01.03.00"
        EXPECT_TRUE(d.IsEnabled(D::kClosingType));
        d.Select(D::kModel, 4);  // "A20.20.01.01 AeroplaneTuckEnd"
        EXPECT_EQ(d.State(D::kPicture)->imageId, ModelPictureImageId(204));
        // The same style, seen in 3D, has another picture. The chosen view is kept in ViewMode
        // after the dialog has ended.
        d.Click(D::kView3D);
        EXPECT_EQ(d.State(D::kPicture)->imageId, ModelPictureImageId(290));
    });
    EXPECT_EQ(dlg.ViewMode, 1);
}

TEST_F(EcmaDlgTest, AModelCodeSelectsTheFirstEntryItBegins) {
    dlg.ModelCode = "a20.20.01.01";
    Show([](DialogDriver& d) { EXPECT_EQ(d.Text(D::kModel), "A20.20.01.01 AeroplaneTuckEnd"); });
    EXPECT_EQ(dlg.ModelCode, "A20.20.01.01 AeroplaneTuckEnd");
    // Every entry begins with the empty string, so an empty code needs a rule of its own: it
    // selects nothing and shows no picture, while a basic dimension such as W can still be
    // entered.
    dlg.ModelCode = "";
    Show([](DialogDriver& d) {
        EXPECT_EQ(d.Selection(D::kModel), -1);
        EXPECT_EQ(d.State(D::kPicture)->imageId, 0);
        EXPECT_TRUE(d.IsEnabled(D::kW));
        EXPECT_FALSE(d.IsEnabled(D::kGF));
    });
}

TEST_F(EcmaDlgTest, ZeroCountsNeverDivide) {
    Box("E10.21.00.00 Non glued wrap", 180, 50, 100);
    Show([](DialogDriver& d) {
        Type(d, D::kCellsAlongL, "0");
        EXPECT_EQ(d.Text(D::kSL), "12,00");  // bands on L itself
        d.Select(D::kClosingType, 0);
        // No locks counts like one lock: the length is 180 x 0.4 = 72 instead of a division by
        // zero.
        Type(d, D::kBottomLocksL, "0");
        EXPECT_EQ(d.Text(D::kBottomLLL), "72,00");
    });
    Box("C20.20.55.01", 0, 100, 80);
    // Only the numbers are set here. Typing an L2 would normally carry W2 along in the proportion
    // W / L, which has no value while L is 0, so W2 has to stay 7.
    dlg.L2 = 30;
    dlg.W2 = 7;
    Show([](DialogDriver& d) {
        Type(d, D::kL2, "40");
        EXPECT_EQ(d.Text(D::kW2), "7,00");  // no proportion while L is 0
    });
    // A division by zero would leave infinity or NaN in one of these members even where the
    // control shows a plain number, so the values themselves are tested.
    for (double v : {dlg.W2, dlg.LidLLL, dlg.SL, dlg.DH, dlg.BottomLLL})
        EXPECT_TRUE(std::isfinite(v));
}

TEST_F(EcmaDlgTest, RepaintNeverOverwritesWhatIsBeingTyped) {
    Box("A20.20.01.01 AeroplaneTuckEnd", 100, 50, 150);
    Show([](DialogDriver& d) {
        d.SetText(D::kL, "123");
        // The text has not been read yet at this point, so painting from the held value would
        // bring back 100 and lose the typing.
        d.Dialog().Paint();
        EXPECT_EQ(d.Text(D::kL), "123");
    });
}

TEST_F(EcmaDlgTest, EnterTakesTheNumberBeingTyped) {
    Box("A20.20.01.01 AeroplaneTuckEnd", 100, 50, 150);
    EXPECT_EQ(Show([](DialogDriver& d) {
                  // The field is never left, so Enter has to do what leaving does before it runs
                  // the checks: read 300 and derive the lock length, 300 / 2 x 0.4 = 60. Otherwise
                  // the dialog would close with the old 100.
                  d.SetText(D::kL, "300");
                  d.PressEnter();
              }),
              platform::ui::kOk);
    EXPECT_DOUBLE_EQ(dlg.L, 300);
    EXPECT_DOUBLE_EQ(dlg.BottomLLL, 60);  // and derived from it
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_TRUE(dlg.Confirmed);
}

// A carrier's handle held from an earlier carton wider than the panel it rises from is refused
// with its own message.
TEST_F(EcmaDlgTest, CarrierHandleWiderThanItsPanelIsRefused) {
    Box("A60.20.00.01 CarrierCrashLockBase", 261, 32, 152);
    // The handle of 195 is well below L 261. It is refused because in this style it rises from a W
    // panel, which is only 32 wide.
    Set(dlg.L2, dlg.L2Text, 195);
    // Answers "Do You want to generate the drawing anyway?" with Cancel, which returns to the open
    // dialog. The script then leaves through the Cancel button, which runs no checks, so a single
    // message is recorded.
    host.AnswerMessage(platform::ui::kCancel);
    Show([](DialogDriver& d) {
        d.Click(D::kOk);
        EXPECT_FALSE(d.IsEnded());
        d.Click(D::kCancel);
    });
    EXPECT_FALSE(dlg.Confirmed);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text,
              "- Handle is too wide relative to width of box!\r\n\r\n"
              "Do You want to generate the drawing anyway?");
}

TEST_F(EcmaDlgTest, FaultsAreListedAndTheDesignerDecides) {
    // Two faults at once, no style and a length of 4, to show that they are collected in one
    // message.
    Box("", 4, 50, 150);
    // The answers are used up in this order: the first OK click is called back by Cancel and
    // leaves Confirmed false, the second is accepted and closes the dialog in spite of the faults.
    host.AnswerMessage(platform::ui::kCancel);
    host.AnswerMessage(platform::ui::kOk);
    const int result = Show([this](DialogDriver& d) {
        d.Click(D::kOk);
        EXPECT_FALSE(d.IsEnded());
        EXPECT_FALSE(dlg.Confirmed);
        d.Click(D::kOk);
    });
    EXPECT_EQ(result, platform::ui::kOk);
    EXPECT_TRUE(dlg.Confirmed);
    ASSERT_EQ(host.Messages().size(), 2u);
    const std::string expected =
        "- Choice of box type is necessary!\r\n- Too small length!\r\n\r\n"
        "Do You want to generate the drawing anyway?";
    EXPECT_EQ(host.Messages()[0].text, expected);
    EXPECT_EQ(host.Messages()[1].text, expected);  // a fresh list each time
    EXPECT_EQ(host.Messages()[0].caption.text, "Incorrect data!");
    EXPECT_EQ(host.Messages()[0].buttons, platform::ui::Buttons::OkCancel);
}

TEST_F(EcmaDlgTest, ABadCountKeepsTheDialogOpenWithoutTheFaultList) {
    Box("A20.20.01.01 AeroplaneTuckEnd", 100, 50, 150);
    Show([](DialogDriver& d) {
        // The postal lock opens the field for the number of locks; without it this style has the
        // field closed.
        d.Select(D::kClosingType, 1);
        // Letters in a length field would be read as 0, but a count is not guessed: the dialog
        // asks for an integer, puts the focus back into the field and does not get as far as the
        // fault list.
        d.SetText(D::kBottomLocksL, "x");
        d.PressEnter();
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(d.FocusId(), D::kBottomLocksL);
    });
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, "Please enter a positive integer.");
}

// ---- the checks -------------------------------------------------------------------------

EcmaCheckInput Sound(const char* style) {
    // A set of values that passes the checks for an ordinary style such as AeroplaneTuckEnd. The
    // cases change only what their fault needs, so a new rule that this set breaks would show up
    // in many of them at once.
    EcmaCheckInput in;
    in.ModelCode = style;
    in.L = 100, in.W = 50, in.H = 80, in.L2 = 75, in.W2 = 18, in.H2 = 20, in.GF = 13;
    in.SC = 0.5, in.SL = 10, in.TFH = 18, in.BEA = 5, in.MFA = 10, in.BottomLLL = 20;
    in.BottomLLW = 20, in.LidLLL = 20, in.LidLLW = 20, in.O = 12, in.Thickness = 0.5f;
    in.BottomLocksL = 2, in.BottomLocksW = 1, in.LidLocksL = 2, in.LidLocksW = 1;
    in.CellsAlongL = 2;
    // These flags say which fields are open for input. A rule about a closed field is skipped, so
    // all are set here and a case clears the ones whose rules would add faults it is not about.
    in.WEdit = in.HEdit = in.H2Edit = in.GFEdit = in.TFHEdit = in.SCEdit = in.BEAEdit = true;
    in.MFAEdit = in.BottomLLLEdit = in.SLEdit = in.BottomLLWEdit = in.LidLLLEdit = true;
    in.LidLLWEdit = in.OEdit = true;
    return in;
}

TEST(EcmaChecks, EdgeCasesOfTheTests) {
    using F = EcmaFault;
    struct Case {
        const char* what;
        const char* style;
        std::function<void(EcmaCheckInput&)> change;
        // The exact list, in the order in which the rules run. A fault reported by two rules
        // stands in it twice, like Length for the snap-lock style with L 4.
        std::vector<EcmaFault> faults;
    };
    // The cases come in pairs on both sides of a limit. The overlap O may reach W 50 in the
    // pharmacy style but only W / 2 = 25 elsewhere. The side tuck slit must stay below W - T =
    // 49.5, so 49 passes. Window walls of W1 25 use up a panel of 50, while 24.9 leaves 0.2. In
    // the lock case W 30 less the bottom lock of 20 leaves 10, which is already too little; LidLLW
    // is lowered so that the lid stays out of the list.
    const Case cases[] = {
        {"sound values", "A20.20.01.01 AeroplaneTuckEnd", [](EcmaCheckInput&) {}, {}},
        {"minimum accepts equality",
         "A20.20.01.01 AeroplaneTuckEnd",
         [](EcmaCheckInput& in) {
             // L and W lie exactly on the smallest accepted size for this thickness. The flags
             // cleared below belong to fields whose sound values, such as TFH 18, are far too
             // large for a box of 5 x 5.
             in.Thickness = 0.25f, in.L = 5, in.W = 5, in.SL = 0, in.GFEdit = false;
             in.TFHEdit = in.BottomLLLEdit = in.BottomLLWEdit = in.LidLLLEdit = false;
             in.LidLLWEdit = in.OEdit = false;
         },
         {}},
        {"lock fails on equality",
         "A20.20.01.01 AeroplaneTuckEnd",
         [](EcmaCheckInput& in) { in.W = 30, in.LidLLW = 10; },
         {F::BottomWidthLock}},
        {"length twice",
         "A55.20.01.01 TuckToFrontSnapLockBase",
         [](EcmaCheckInput& in) { in.L = 4, in.SLEdit = in.BottomLLLEdit = in.LidLLLEdit = false; },
         {F::Length, F::Length, F::LengthBelowWidth}},
        {"disabled fields are not tested",
         "A20.20.01.01 AeroplaneTuckEnd",
         [](EcmaCheckInput& in) {
             // Zero would be refused in each of these three fields if it were open. The flap and
             // the locks across W are closed as well, since they are measured against W.
             in.W = in.H = in.H2 = 0, in.WEdit = in.HEdit = in.H2Edit = false;
             in.TFHEdit = in.BottomLLWEdit = in.LidLLWEdit = false;
         },
         {}},
        {"pharmacy overlap up to W",
         "A20.20.01.01 v2 Pharmacy",
         [](EcmaCheckInput& in) { in.O = 50; },
         {}},
        {"pharmacy overlap over W",
         "A20.20.01.01 v2 Pharmacy",
         [](EcmaCheckInput& in) { in.O = 50.5; },
         {F::OverlapOverWidth}},
        {"other overlap over W / 2",
         "A20.20.01.01 AeroplaneTuckEnd",
         [](EcmaCheckInput& in) { in.O = 25.5; },
         {F::OverlapOverHalfWidth}},
        {"cup row",
         "E10.21.00.00 Non glued wrap",
         [](EcmaCheckInput& in) {
             // Three cups with a top diameter of 60 need 3 x 60 = 180, which is all of L; the row
             // has to be shorter than L, so equality fails. At W2 55 the other row needs 165 and
             // passes.
             in.CellsAlongL = 3, in.L2 = 60, in.W2 = 55, in.L = 180, in.W = 50, in.SL = 10;
             in.BottomLLLEdit = false;
         },
         {F::CupTopRow}},
        {"angles",
         "A60.20.00.01 TuckToFrontCrashLockBase",
         [](EcmaCheckInput& in) { in.BEA = 30.5, in.MFA = -1; },
         {F::BackEdgeAngle, F::MiddleFlapAngle}},
        {"topper along the length",
         "A55.20.01.01 DisplayOuterSnapLockBase",
         [](EcmaCheckInput& in) { in.L2 = 3, in.W2 = 1; },
         {F::TopperNarrow, F::TopperLow}},
        {"topper too big",
         "A60.20.00.04 DisplayOuterCrashLockBase",
         [](EcmaCheckInput& in) { in.L2 = 48, in.W2 = 43; },
         {F::TopperWideForWidth, F::TopperHighForLength}},
        // A carrier's handle rises from its panel between the lid's sides: on a W panel it
        // may be as wide as the panel, on an L panel it must stay narrower (at L its side
        // would run on the lid's side knife).
        {"carrier handle as wide as its W panel",
         "A60.20.00.01 CarrierCrashLockBase",
         [](EcmaCheckInput& in) { in.L2 = 50; },
         {}},
        {"carrier handle wider than its W panel",
         "A55.20.01.01 CarrierSnapLockBase",
         [](EcmaCheckInput& in) { in.L2 = 50.5; },
         {F::HandleWideForWidth}},
        {"carrier handle just narrower than its L panel",
         "A55.20.01.04 CarrierSnapLockBase",
         [](EcmaCheckInput& in) { in.L2 = 99.5; },
         {}},
        // A handle of no width cuts its slot's and its own sides twice over.
        {"carrier handle of no width",
         "A55.20.01.01 CarrierSnapLockBase",
         [](EcmaCheckInput& in) { in.L2 = 0; },
         {F::HandleNarrow}},
        {"carrier handle just wider than none",
         "A60.20.00.04 CarrierCrashLockBase",
         [](EcmaCheckInput& in) { in.L2 = 0.5; },
         {}},
        {"carrier handle as wide as its L panel",
         "A60.20.00.04 CarrierCrashLockBase",
         [](EcmaCheckInput& in) { in.L2 = 100; },
         {F::HandleWideForLength}},
        // A pillow pack's curved ends dip towards each other by the lens depth W/2: where the
        // glue flap's curved ends would meet below the middle (252 x 143 x 26, GF 13, SC 0.5:
        // 5.9 mm past it) there is no sound die; 252 x 143 x 40 keeps them 1.1 mm apart.
        {"pillow pack ends meeting in the middle",
         "F70.01.00.00 Pillow Pack",
         [](EcmaCheckInput& in) {
             // The locks and the slit are made small as well, so that the height is the only thing
             // left to refuse.
             in.L = 252, in.W = 143, in.H = 26, in.GF = 13, in.SC = 0.5, in.O = 18, in.TFH = 18;
             in.BottomLLL = in.BottomLLW = in.LidLLL = in.LidLLW = 10, in.SL = 6;
         },
         {F::Height}},
        {"pillow pack ends clear of each other",
         "F70.01.00.00 Pillow Pack",
         [](EcmaCheckInput& in) {
             // Only H differs from the case before. Its 14 mm more count half, 7 mm, which takes
             // the ends from 5.9 mm past the middle to 1.1 mm apart.
             in.L = 252, in.W = 143, in.H = 40, in.GF = 13, in.SC = 0.5, in.O = 18, in.TFH = 18;
             in.BottomLLL = in.BottomLLW = in.LidLLL = in.LidLLW = 10, in.SL = 6;
         },
         {}},
        {"tray proportions",
         "B20.01.00.00 TurnOverEndTray",
         [](EcmaCheckInput& in) {
             // This tray needs more than 25 in both directions, where an ordinary carton gets by
             // with far less. H is just one above L, which adds the third fault.
             in.L = 25, in.W = 25, in.H = 26, in.SL = 0, in.TFHEdit = in.BottomLLLEdit = false;
             in.BottomLLW = 5, in.LidLLLEdit = in.LidLLWEdit = in.OEdit = in.GFEdit = false;
         },
         {F::Length, F::Width, F::HeightOverLength}},
        {"C20.20 top edge",
         "C20.20.55.01",
         [](EcmaCheckInput& in) { in.L2 = 4, in.W2 = 4, in.SLEdit = false; },
         {F::Length, F::Width}},
        {"webbed corners on a panel no wider than the web band and T",
         "A60.99.00.03 WebbedTuckCrashLockBase",
         [](EcmaCheckInput& in) {
             // The glue flap, the overlap and the locks are reduced to fit such a narrow panel: O
             // 4, for example, stays under W / 2 = 4.25. The web band is then the only rule
             // broken, and it already fails on equality.
             in.W = 8.5, in.GF = 8, in.O = 4, in.BottomLLW = in.LidLLW = 4;  // 9 x 0.5 + 4
         },
         {F::Width}},
        {"webbed corners just wider",
         "A99.99.03.03 SameSideTuckWebbedShoulders",
         [](EcmaCheckInput& in) { in.W = 8.51, in.GF = 8, in.O = 4, in.BottomLLW = in.LidLLW = 4; },
         {}},
        {"side tuck slit down to the lid's hinge",
         "A60.40.00.03 SideTuckCrashLockBase",
         [](EcmaCheckInput& in) { in.L = 200, in.SL = 49.5; },
         {F::Slit}},
        {"side tuck slit above the hinge",
         "A60.40.00.03 SideTuckCrashLockBase",
         [](EcmaCheckInput& in) { in.L = 200, in.SL = 49; },
         {}},
        {"display window walls as wide as the front panel",
         "A60.20.00.04 DisplayOuterCrashLockBase",
         [](EcmaCheckInput& in) { in.L2 = 40, in.W1 = 25; },
         {F::Width}},
        {"display window walls as high as the carton",
         "A60.20.00.04 DisplayOuterCrashLockBase",
         [](EcmaCheckInput& in) { in.L2 = 40, in.W1 = 80; },
         {F::Height, F::Width}},
        {"display window on the length",
         "A60.20.00.01 DisplayOuterCrashLockBase",
         [](EcmaCheckInput& in) { in.W2 = 10, in.W1 = 50; },
         {F::Length}},
        // The snap-lock displays cut the same window: walls W1 on both sides of a panel of
        // twice W1 leave it no width (its sides are one knife twice); its height has no rule of
        // its own there (a low one draws a sound die).
        {"snap-lock display window walls as wide as the front panel",
         "A55.20.01.04 DisplayOuterSnapLockBase",
         [](EcmaCheckInput& in) { in.L2 = 40, in.W1 = 25; },
         {F::Width}},
        {"snap-lock display window just narrower",
         "A55.20.01.04 DisplayOuterSnapLockBase",
         [](EcmaCheckInput& in) { in.L2 = 40, in.W1 = 24.9; },
         {}},
        {"snap-lock display window walls as wide as half the length",
         "A55.20.01.01 DisplayOuterSnapLockBase",
         [](EcmaCheckInput& in) { in.W2 = 10, in.W1 = 50; },
         {F::Length}},
        {"no style",
         "",
         [](EcmaCheckInput& in) { in.SCEdit = true, in.SC = -1; },
         {F::NoStyle, F::StepCrease}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, since change works on the input in place and one case must not
        // inherit the values of another.
        EcmaCheckInput in = Sound(c.style);
        c.change(in);
        EXPECT_EQ(CheckEcmaParameters(in), c.faults);
    }
}

}  // namespace
}  // namespace models::standard
