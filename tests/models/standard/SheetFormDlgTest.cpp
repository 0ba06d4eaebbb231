/*
 * Drives the sheet form dialog through a scripted host and checks how it formats numbers, counts
 * items, enables controls and refuses bad input. Each test hands Run a script that executes while
 * the modal dialog is open; afterwards the dialog object is read for what it kept. Messages pile
 * up in the host in the order they were shown, so the tests follow their running count.
 */
#include <gtest/gtest.h>

#include <string>

#include "models/standard/CatalogueDialogs.h"
#include "platform/testing/ScriptedHost.h"

namespace ms = models::standard;
using platform::testing::DialogDriver;

namespace {

constexpr int kType = 1104, kSizeMode = 1105, kW = 1107, kH = 1108, kR = 1106, kA = 1110;
constexpr int kSheetW = 1122, kSheetH = 1121, kColumns = 1139, kRows = 1138, kItems = 1142;
constexpr int kRow1Shape = 1145, kRow1W = 1111, kRow1H = 1112, kRow1Quantity = 1166;

// The members build on each other in this order: the scope refers to the host, and the dialog is
// made while that scope is in force. Destruction runs the other way round.
struct Rig {
    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    ms::CSheetFormDlg dlg;
    explicit Rig(int language = 0) { dlg.ApplyTexts({}, {}, language); }
    // The script is only queued here; it runs inside DoModal once a dialog with this template
    // opens, and the return value is the dialog's result.
    int Run(std::function<void(DialogDriver&)> script) {
        host.OnceDialog(ms::CSheetFormDlg::kTemplateId, std::move(script));
        return dlg.DoModal();
    }
};

// Focus goes in and then on to the type list, because the dialog formats a number and recounts
// when its field is left: "7.25" turns into "7,25" only then.
void Leave(DialogDriver& d, int id, const std::string& text) {
    d.Focus(id);
    d.SetText(id, text);
    d.Focus(kType);
}

}  // namespace

TEST(SheetFormDlg, NumbersCountsAndEnabling) {
    Rig rig;
    rig.Run([](DialogDriver& d) {
        d.Select(kType, 0);  // rectangles
        EXPECT_TRUE(d.IsEnabled(kR));
        EXPECT_FALSE(d.IsVisible(kRow1Shape));
        Leave(d, kA, "7.25");
        EXPECT_EQ(d.Text(kA), "7,25");
        Leave(d, kA, "abc");
        EXPECT_EQ(d.Text(kA), "0,00");
        // Only the last point is kept as the decimal separator; the earlier one drops out, so
        // 1.2.3 reads as 12.3.
        Leave(d, kA, "1.2.3");
        EXPECT_EQ(d.Text(kA), "12,30");
        // The Part's example in "Set size": (300 - 20 + 10) / 60 = 4.
        d.Select(kSizeMode, 1);
        EXPECT_FALSE(d.IsEnabled(kColumns));
        EXPECT_TRUE(d.IsEnabled(kSheetW));
        Leave(d, kA, "10");
        Leave(d, kW, "50");
        Leave(d, kSheetW, "300");
        // 290 / 60 is 4.83 and is cut, not rounded, to whole items.
        EXPECT_EQ(d.Text(kColumns), "4");
        Leave(d, kH, "30");
        Leave(d, kSheetH, "200");
        EXPECT_EQ(d.Text(kRows), "4");  // B is 10 at first: 190 / 40
        EXPECT_EQ(d.Text(kItems), "16");
        // The mixed form forces "Set size" and shows the item rows; a grid form again
        // enables the size mode and keeps "Set size".
        d.Select(kType, 9);
        EXPECT_FALSE(d.IsEnabled(kSizeMode));
        EXPECT_FALSE(d.IsEnabled(kW));
        EXPECT_TRUE(d.IsVisible(kRow1Shape));
        d.Select(kType, 1);
        EXPECT_TRUE(d.IsEnabled(kSizeMode));
        EXPECT_FALSE(d.IsEnabled(kH));
        d.Click(2);
    });
    // The index set by the mixed form is still 1 after the change back to a grid form, and can be
    // read although the dialog was closed with button 2.
    EXPECT_EQ(rig.dlg.SheetSizeIndex, 1);
}

TEST(SheetFormDlg, OkShowsEveryFaultAndStaysOpen) {
    Rig rig;
    const int result = rig.Run([&](DialogDriver& d) {
        // One click must report both faults, in this order, and leave the dialog open for the
        // corrections below.
        d.Click(1);  // no type, no size
        ASSERT_EQ(rig.host.Messages().size(), 2u);
        EXPECT_EQ(rig.host.Messages()[0].text, "Choice of form type is necessary!");
        EXPECT_EQ(rig.host.Messages()[0].caption.text, "No data!");
        EXPECT_EQ(rig.host.Messages()[1].text, "Too small size!");
        EXPECT_EQ(rig.host.Messages()[1].caption.text, "Incorrect data!");
        EXPECT_FALSE(rig.dlg.Accepted);
        d.Select(kType, 1);
        // For circles the width is the only size entered, and that is enough for OK.
        d.SetText(kW, "20");
        d.Click(1);
    });
    EXPECT_EQ(result, platform::ui::kOk);
    EXPECT_TRUE(rig.dlg.Accepted);
    EXPECT_EQ(rig.dlg.FormTypeName, "Form of circles  ");
    EXPECT_EQ(rig.dlg.ElementWidth, 20);

    Rig polish(1);
    polish.Run([&](DialogDriver& d) {
        d.Select(kType, 0);
        d.SetText(kW, "20");
        d.SetText(kH, "20");
        // The radius must be smaller than half the width, so the boundary case 10 for a width of
        // 20 is refused.
        d.SetText(kR, "10");
        d.Click(1);
        ASSERT_EQ(polish.host.Messages().size(), 2u);
        EXPECT_EQ(polish.host.Messages()[0].text,
                  "Promień musi być mniejszy od połowy szerokości !");
        EXPECT_EQ(polish.host.Messages()[0].caption.text, "Niewłaściwe dane!");
        d.Click(2);
    });
}

// A negative count asks for a count; the mixed form's copies are counted against the bound
// before anything is made, with the grid forms' message.
TEST(SheetFormDlg, CountsAndCopiesOutOfBounds) {
    Rig rig;
    rig.Run([&](DialogDriver& d) {
        d.Select(kType, 0);
        d.Select(kSizeMode, 0);
        d.SetText(kW, "20");
        d.SetText(kH, "20");
        Leave(d, kColumns, "-5");
        Leave(d, kRows, "3");
        d.Click(1);
        ASSERT_EQ(rig.host.Messages().size(), 1u);
        EXPECT_EQ(rig.host.Messages()[0].text, "Quantity of items by width must be larger than 0!");
        EXPECT_FALSE(d.IsEnded());

        d.Select(kType, 9);
        Leave(d, kSheetW, "2000");
        Leave(d, kSheetH, "5000");
        d.Select(kRow1Shape, 0);
        Leave(d, kRow1W, "1");
        Leave(d, kRow1H, "1");
        // Ten million items of 1 x 1 have the same area as the 2000 x 5000 sheet, so it is the
        // bound on the count that has to speak.
        Leave(d, kRow1Quantity, "10000000");
        d.Click(1);
        ASSERT_EQ(rig.host.Messages().size(), 2u);
        EXPECT_EQ(rig.host.Messages()[1].text, "Too many items on the form (at most 200000)!");
        EXPECT_EQ(rig.host.Messages()[1].caption.text, "Incorrect data!");
        EXPECT_FALSE(d.IsEnded());
        // Exactly 200000 is still allowed: no third message appears and the dialog accepts.
        Leave(d, kRow1Quantity, "200000");
        d.Click(1);
        EXPECT_EQ(rig.host.Messages().size(), 2u);
    });
    EXPECT_TRUE(rig.dlg.Accepted);
    EXPECT_EQ(rig.dlg.MixedShapes[0].count, 200000);
}
