/*
 * Drives the FEFCO box dialog through a scripted host in place of a user. Rig puts the host in
 * place, loads the texts and settings, and Run hands over a script before it opens the dialog; the
 * script then types, selects and clicks through a DialogDriver. Results are read in three places:
 * the controls, the host's list of messages and the dialog's own members. Each script closes the
 * dialog with Cancel or an accepted OK, and a second Run on the same Rig shows the dialog again
 * with the values it kept.
 */
#include <gtest/gtest.h>

#include <string>

#include "models/standard/CatalogueDialogs.h"
#include "models/standard/ModelPictures.h"
#include "platform/testing/ScriptedHost.h"

namespace ms = models::standard;
using platform::testing::DialogDriver;

namespace {

constexpr int kOk = 1, kCancel = 2, kPicture = 1000, kType = 1002, kFlute = 1003;
constexpr int kThickness = 1004, kL = 1005, kW = 1006, kH = 1007, kH2 = 1010, kGF = 1011;
constexpr int kSC = 1012, kSE = 1019, kTFH = 1020, kCellsL = 1028, kCellsW = 1029, kO = 1030;
constexpr int kLidL = 1036, kLidW = 1037, kView3D = 1149;
// List indexes.
constexpr int k0201 = 2, k0208 = 12, k0300 = 13, kFluteB = 2, kFluteC = 3;

// The host comes first and its scope second, so both are there when the dialog is built, and the
// dialog is destroyed before either of them.
struct Rig {
    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    ms::CBoxmakerDlg dlg;
    explicit Rig(int language = 0) {
        dlg.LoadTexts(language);
        // Each flute has a different number, and those for B and C differ from the built-in 2 and
        // 3, so a test can tell which source and which entry SC came from.
        dlg.FluteSC = {11, 12, 13, 14, 15, 16};  // B, BC, C, E, EB, F
    }
    int Run(std::function<void(DialogDriver&)> script) {
        // The script must be registered before DoModal, which returns only when the dialog has
        // ended. It serves one showing, so each Run registers its own.
        host.OnceDialog(ms::CBoxmakerDlg::kTemplateId, std::move(script));
        return dlg.DoModal();
    }
};

// Types into a field and leaves it, as the user does with Tab.
void Enter(DialogDriver& d, int id, const std::string& text) {
    d.Focus(id);
    d.SetText(id, text);
    // Moving the focus away is what sets off the field's rules. The thickness field goes to L
    // instead, because focusing itself again would not leave it.
    d.Focus(kThickness == id ? kL : kThickness);
}

}  // namespace

TEST(BoxmakerDlg, FluteDefaultsAndDerivedValues) {
    Rig rig;
    rig.Run([&](DialogDriver& d) {
        // The example of flute B for 0300 with L 600, W 400, H 40.
        d.Select(kType, k0300);
        Enter(d, kL, "600");
        Enter(d, kW, "400");
        Enter(d, kH, "40");
        Enter(d, kLidL, "-2,5");
        EXPECT_EQ(d.Text(kLidL), "-2,50");
        // The sizes are typed before the flute so that its defaults are worked out from them: the
        // top flap starts at 25, L / 20 = 30 raises it and H / 2 = 20 cuts it. The overlap stays
        // at 40, below W / 4 = 100. The typed -2,50 is replaced by 0.
        d.Select(kFlute, kFluteB);
        EXPECT_EQ(d.Text(kSE), "1,00");
        EXPECT_EQ(d.Text(kSC), "2,00");  // not an ordinary flap box: the table's SC
        EXPECT_EQ(d.Text(kGF), "30,00");
        EXPECT_EQ(d.Text(kH2), "30,00");
        EXPECT_EQ(d.Text(kThickness), "3,00");
        EXPECT_EQ(d.Text(kLidL), "0,00");
        EXPECT_EQ(d.Text(kLidW), "0,00");
        EXPECT_EQ(d.Text(kTFH), "20,00");
        EXPECT_EQ(d.Text(kO), "40,00");
        EXPECT_TRUE(d.IsEnabled(kH2));
        EXPECT_TRUE(d.IsEnabled(kLidL));
        EXPECT_FALSE(d.IsEnabled(kGF));
        EXPECT_FALSE(d.IsEnabled(kCellsL));

        // An ordinary flap box takes the settings' step crease; 0208 the table's.
        d.Select(kFlute, kFluteC);
        d.Select(kType, k0201);
        EXPECT_EQ(d.Text(kSC), "13,00");
        EXPECT_TRUE(d.IsEnabled(kGF));
        EXPECT_FALSE(d.IsEnabled(kH2));
        EXPECT_FALSE(d.IsEnabled(kTFH));
        EXPECT_EQ(d.State(kPicture)->imageId, ms::ModelPictureImageId(145));
        d.Click(kView3D);
        EXPECT_EQ(d.State(kPicture)->imageId, ms::ModelPictureImageId(323));
        // The 3D view chosen for 0201 stays on when the type changes, so the picture is the 3D one
        // of 0208.
        d.Select(kType, k0208);
        EXPECT_EQ(d.Text(kSC), "3,00");
        EXPECT_EQ(d.Text(kCellsL), "3");
        EXPECT_EQ(d.Text(kCellsW), "2");
        EXPECT_EQ(d.State(kPicture)->imageId, ms::ModelPictureImageId(326));

        // Leaving L unchanged derives nothing; a new L drops the typed top flap height.
        Enter(d, kH, "100");
        Enter(d, kTFH, "33");
        // L already holds 600, so the rules do not run and the typed 33 survives.
        Enter(d, kL, "600,00");
        EXPECT_EQ(d.Text(kTFH), "33,00");
        Enter(d, kL, "800");  // C: 30, L/20 = 40, H/2 = 50
        EXPECT_EQ(d.Text(kTFH), "40,00");
        // A new W re-derives O the same way.
        Enter(d, kO, "5");
        Enter(d, kW, "100");  // C: 40, W/4 = 25
        EXPECT_EQ(d.Text(kO), "25,00");

        // Number entries.
        Enter(d, kGF, "12,346");
        // Entries are rounded to two decimals, with a comma as the decimal sign.
        EXPECT_EQ(d.Text(kGF), "12,35");
        Enter(d, kGF, "-4");
        // The minus is dropped in this field, whereas the lid field above kept its -2,50.
        EXPECT_EQ(d.Text(kGF), "4,00");
        Enter(d, kLidW, "+2");
        EXPECT_EQ(d.Text(kLidW), "0,00");
        Enter(d, kThickness, "abc");
        // Text without a number brings back the former value, here the 4 mm of flute C.
        EXPECT_EQ(d.Text(kThickness), "4,00");
        Enter(d, kThickness, "-1");
        EXPECT_EQ(d.Text(kThickness), "1,00");
        // Read while the dialog is still open: leaving a field stores its value in the member at
        // once, without waiting for OK.
        EXPECT_EQ(rig.dlg.GF, 4);
        EXPECT_EQ(rig.dlg.Thickness, 1.0f);
        EXPECT_EQ(rig.dlg.SW, 8);
        EXPECT_EQ(rig.dlg.ViewMode, 1);
        d.Click(kCancel);
    });
}

TEST(BoxmakerDlg, OkChecksThenKeepsTheValues) {
    Rig rig;
    const int result = rig.Run([&](DialogDriver& d) {
        d.Click(kOk);
        // A failing ASSERT returns from the script only, not from the test. Neither a type nor
        // sizes are given yet, so two checks report, in this order, and the dialog stays open.
        ASSERT_EQ(rig.host.Messages().size(), 2u);
        EXPECT_EQ(rig.host.Messages()[0].text, "Choice of box type is necessary!");
        EXPECT_EQ(rig.host.Messages()[0].caption.text, "No data!");
        EXPECT_EQ(rig.host.Messages()[1].text, "Too small size!");
        EXPECT_EQ(rig.host.Messages()[1].caption.text, "Incorrect data!");
        EXPECT_FALSE(d.IsEnded());
        d.Select(kType, k0201);
        Enter(d, kL, "200");
        Enter(d, kW, "300");
        Enter(d, kH, "150");
        d.Click(kOk);
        // The host keeps its messages, so the count grows over the whole run and the new one has
        // index 2.
        ASSERT_EQ(rig.host.Messages().size(), 3u);
        EXPECT_EQ(rig.host.Messages()[2].text, "Length must be longer or equal to width!");
        Enter(d, kL, "300");
        Enter(d, kW, "200");
        Enter(d, kSE, "1,5");
        d.Click(kOk);
    });
    EXPECT_EQ(result, platform::ui::kOk);
    // Still three: the accepted OK added no message.
    EXPECT_EQ(rig.host.Messages().size(), 3u);
    EXPECT_TRUE(rig.dlg.Accepted);
    EXPECT_EQ(rig.dlg.ModelName, "QUORL_FEFCO 0201");
    // The script chose no flute, so E is the one the dialog started with.
    EXPECT_EQ(rig.dlg.FluteCode, "E");
    EXPECT_EQ(rig.dlg.L, 300);
    EXPECT_EQ(rig.dlg.SE, 1.5);
    EXPECT_EQ(rig.dlg.SC, 14);  // E's setting

    // The next showing keeps every value as accepted.
    rig.Run([](DialogDriver& d) {
        EXPECT_EQ(d.Text(kSE), "1,50");
        EXPECT_EQ(d.Text(kL), "300,00");
        EXPECT_EQ(d.Selection(kType), k0201);
        d.Click(kCancel);
    });
}

TEST(BoxmakerDlg, TextsOfTheLanguage) {
    for (int language : {0, 1}) {
        Rig rig(language);
        rig.Run([&](DialogDriver& d) {
            EXPECT_EQ(d.Caption(), language == 0 ? "Box parameters - FEFCO standard (Boxmaker)"
                                                 : "Parametry pudełka - standard FEFCO (Boxmaker)");
            EXPECT_EQ(d.Text(1311),
                      language == 0 ? "Step crease (SC):" : "Stopniowanie bigów (SC):");
            EXPECT_EQ(d.Text(1149), language == 0 ? "3D view" : "Widok 3D");
            EXPECT_EQ(d.Text(kCancel), language == 0 ? "Cancel" : "Anuluj");
            // With a type chosen the missing-type message drops out, and the size message becomes
            // the first.
            d.Select(kType, k0201);
            d.Click(kOk);
            ASSERT_EQ(rig.host.Messages().size(), 2u);  // too small; the glue flap wider than W 0
            EXPECT_EQ(rig.host.Messages()[0].caption.text,
                      language == 0 ? "Incorrect data!" : "Niewłaściwe dane!");
            EXPECT_EQ(rig.host.Messages()[0].text,
                      language == 0 ? "Too small size!" : "Zbyt małe wymiary!");
            d.Click(kCancel);
        });
    }
}

TEST(BoxmakerDlg, ValuesFromTheDocumentSurviveTheTypeChoice) {
    Rig rig;
    rig.dlg.ParametersFromDocument = true;
    rig.dlg.ModelName = "QUORL_FEFCO 0201";
    rig.dlg.GF = 12;
    // Number and text are held apart and set together here; the control shows the text.
    rig.dlg.GFText = "12,00";
    rig.Run([](DialogDriver& d) {
        EXPECT_EQ(d.Selection(kType), k0201);
        EXPECT_EQ(d.Text(kGF), "12,00");  // the showing applies no flute defaults
        // Choosing a type still sets the cells of 0208 but leaves the glue flap of the document at
        // 12, where flute B would give 30.
        d.Select(kType, k0208);
        EXPECT_EQ(d.Text(kGF), "12,00");
        EXPECT_EQ(d.Text(kCellsL), "3");
        d.Select(kFlute, kFluteB);  // an explicit flute choice does
        EXPECT_EQ(d.Text(kGF), "30,00");
        d.Click(kCancel);
    });
}
