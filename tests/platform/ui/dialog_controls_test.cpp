/*
 * Checks how controls hold and change their state, first on bare ControlState objects and then
 * through an open Dialog. The dialog tests register a script under the template's id, and DoModal
 * runs it, so the expectations in the lambda are checked while the dialog is showing. Inside a
 * script, changes made through the Dialog stand for the program's own code and changes made
 * through the DialogDriver stand for the user; notifications and number formatting depend on which
 * of the two acted.
 */
#include <gtest/gtest.h>

#include "platform/testing/ScriptedHost.h"
#include "platform/ui/ControlState.h"
#include "platform/ui/Dialog.h"
#include "tests/platform/ui/dialog_fixtures.h"

using namespace platform;
using namespace platform::ui;
using namespace dialog_fixtures;
using platform::testing::DialogDriver;
using platform::testing::ScopedHost;
using platform::testing::ScriptedHost;

namespace {

TEST(ControlState, TemplateToPixelsAndStyles) {
    auto t = Ctl(ControlKind::Edit, 7, st::Hidden | st::Disabled | st::ReadOnly | st::Group, "x",
                 10, 5, 20, 8);
    t.limit = 12;
    ControlState c = ControlState::FromTemplate(t);
    // The left edge is 10 x 1.75 = 17.5, taken up to 18, and the bottom is (5 + 8) x 2 = 26.
    EXPECT_EQ(c.rect, (IRect{18, 10, 53, 26}));  // 1.75 x 2 pixels per dialog unit
    EXPECT_FALSE(c.visible);
    EXPECT_FALSE(c.enabled);
    EXPECT_TRUE(c.readOnly);
    EXPECT_TRUE(c.groupStart);
    EXPECT_EQ(c.limit, 12);
    EXPECT_EQ(c.text, "x");
}

TEST(ControlState, ItemsKeepTheSelectionAndFindByPrefix) {
    ControlState c;
    c.kind = ControlKind::ListBox;
    c.style = st::Sorted;
    // Sorting ignores case, so "apple" comes before "Zebra" although "Z" has the lower byte value.
    for (const char* s : {"0701 v2", "0701 bottom+lid", "Zebra", "apple"}) c.AddItem(s);
    EXPECT_EQ(c.items, (std::vector<std::string>{"0701 bottom+lid", "0701 v2", "apple", "Zebra"}));
    // The selection follows its item, not its index: "apple" moves from 2 to 3 when a row goes in
    // above it and back to 2 when that row is deleted. Deleting "apple" itself leaves nothing
    // selected.
    c.sel = 2;
    c.InsertItem(0, "first");  // inserting ignores sorting
    EXPECT_EQ(c.sel, 3);
    EXPECT_TRUE(c.DeleteItem(0));
    EXPECT_EQ(c.sel, 2);
    EXPECT_TRUE(c.DeleteItem(2));
    EXPECT_EQ(c.sel, -1);
    EXPECT_FALSE(c.DeleteItem(9));
    EXPECT_EQ(c.FindPrefix("0701"), 0);
    EXPECT_EQ(c.FindPrefix("0701", 0), 1);  // after an index, wrapping round
    EXPECT_EQ(c.FindPrefix("0701", 1), 0);
    EXPECT_EQ(c.FindPrefix(""), -1);
    EXPECT_EQ(c.FindExact("ZEBRA"), 2);
}

const res::DialogTemplate& ListsTemplate() {
    static const res::DialogTemplate t = [] {
        auto combo = Ctl(ControlKind::ComboBox, 10, st::TabStop | st::DropDownList);
        combo.items = {"red", "green"};
        return Tmpl(700, {combo, Ctl(ControlKind::ComboBox, 11), Ok()});
    }();
    return t;
}

TEST(DialogLists, ComboOperationsFollowTheControlsRules) {
    ScriptedHost host;
    ScopedHost scope(host);
    Dialog dlg(ListsTemplate());
    int selChanges = 0;
    dlg.On(10, Notify::SelChange, [&] { ++selChanges; });
    host.OnDialog(700, [&](DialogDriver& d) {
        Dialog& g = d.Dialog();
        EXPECT_EQ(g.SetCurSel(10, 1), 1);
        EXPECT_EQ(d.Text(10), "green");
        // An index outside the list is not ignored: it clears the selection, and the text goes
        // with it.
        EXPECT_EQ(g.SetCurSel(10, 5), -1);
        EXPECT_EQ(d.Text(10), "");
        g.SetItemText(10, "RED");  // a drop-down list shows only its items
        EXPECT_EQ(g.GetCurSel(10), 0);
        // "red" was selected at 0, so the new row above moves the selection to 1.
        EXPECT_EQ(g.InsertString(10, 0, "blue"), 0);
        EXPECT_EQ(g.GetCurSel(10), 1);
        EXPECT_EQ(g.InsertString(10, 7, "x"), -1);
        // The result is the number of items left, "blue" and "green". The deleted row was the
        // selected one, hence the -1 below.
        EXPECT_EQ(g.DeleteString(10, 1), 2);
        EXPECT_EQ(g.GetCurSel(10), -1);
        EXPECT_EQ(g.GetLBText(10, 1), "green");
        EXPECT_EQ(g.SelectString(10, "GR"), 1);
        EXPECT_EQ(selChanges, 0);  // code raises no selection change
        // Selecting as the user does raises the notification and also moves the focus to the
        // control.
        d.Select(10, 0);
        EXPECT_EQ(selChanges, 1);
        EXPECT_EQ(d.FocusId(), 10);

        d.SetText(11, "typed");
        EXPECT_EQ(d.Text(11), "typed");
        g.ResetContent(11);
        EXPECT_EQ(d.Text(11), "");
        EXPECT_EQ(g.GetCount(11), 0);
        EXPECT_EQ(g.GetCount(1), -1);  // not a list
    });
    dlg.DoModal();
}

// Numbers the program writes into a field show with the program's decimal separator however
// they were formatted; other texts, and what the user types, stay as they are.
TEST(DialogText, ProgramNumbersInEditsShowADecimalComma) {
    ScriptedHost host;
    ScopedHost scope(host);
    const res::DialogTemplate t =
        Tmpl(701, {Ctl(ControlKind::Edit, 10, st::TabStop), Ctl(ControlKind::Static, 11), Ok()});
    Dialog dlg(t);
    host.OnDialog(701, [&](DialogDriver& d) {
        Dialog& g = d.Dialog();
        // The stop becomes a comma when the whole text is an optional minus, optional digits, one
        // stop and at least one digit. "5." lacks the last digit, "1.2.3" has two stops and "12.5
        // mm" carries a unit, so they stay.
        const struct {
            const char* set;
            const char* shown;
        } cases[] = {
            {"10.0000", "10,0000"},
            {"-0.5", "-0,5"},
            {".25", ",25"},
            {"2100", "2100"},
            {"13,0", "13,0"},
            {"1.2.3", "1.2.3"},
            {"12.5 mm", "12.5 mm"},
            {"5.", "5."},
            {"-", "-"},
            {"a.b", "a.b"},
            {"C:\\x.db", "C:\\x.db"},
            {"", ""},
        };
        for (const auto& c : cases) {
            g.SetItemText(10, c.set);
            EXPECT_EQ(d.Text(10), c.shown) << c.set;
        }
        g.SetItemText(11, "1.5");  // a label is the program's own text
        EXPECT_EQ(d.Text(11), "1.5");
        d.SetText(10, "7.25");
        EXPECT_EQ(d.Text(10), "7.25");
    });
    dlg.DoModal();

    // A dialog whose numbers have a full stop shows every number with one.
    class PointDialog : public Dialog {
      public:
        // Set in the constructor, so the separator is in force before the first text is written.
        explicit PointDialog(const res::DialogTemplate& t) : Dialog(t) { SetNumberSeparator('.'); }
    } points(t);
    // This script has to take the place of the earlier one for 701, whose comma expectations would
    // fail on this dialog.
    host.OnDialog(701, [&](DialogDriver& d) {
        d.Dialog().SetItemText(10, "13,5");
        EXPECT_EQ(d.Text(10), "13.5");
        d.Dialog().SetItemText(10, "2.00");
        EXPECT_EQ(d.Text(10), "2.00");
    });
    points.DoModal();
}

}  // namespace
