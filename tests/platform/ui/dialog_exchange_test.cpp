/*
 * Checks the exchange of values between a dialog's controls and its members. Each test dialog
 * lists its fields in DoDataExchange, and that one list serves both directions: members fill the
 * controls when the dialog opens, and controls are read into members on OK or UpdateData(true).
 * Scripts registered on the host run inside DoModal and play the user, while members and recorded
 * messages are mostly compared after it returns. A range or length check comes after the read of
 * its field, so a refused value may already be in the member.
 */
#include <gtest/gtest.h>

#include "platform/testing/ScriptedHost.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FrameworkTexts.h"
#include "tests/platform/ui/dialog_fixtures.h"

using namespace platform;
using namespace platform::ui;
using namespace dialog_fixtures;
using platform::testing::DialogDriver;
using platform::testing::ScopedHost;
using platform::testing::ScriptedHost;

namespace {

// Three number fields: 1001 in 0..10, 1002 in 1..5, 1003 free.
const res::DialogTemplate& NumbersTemplate() {
    static const res::DialogTemplate t =
        Tmpl(500, {Ctl(ControlKind::Edit, 1001), Ctl(ControlKind::Edit, 1002),
                   Ctl(ControlKind::Edit, 1003), Ok(), Cancel()});
    return t;
}

class NumbersDlg : public Dialog {
  public:
    NumbersDlg() : Dialog(NumbersTemplate()) {}
    // The start values matter: a and b lie inside their ranges, and c differs from the 4 typed in
    // the range test, so a skipped read can be seen.
    int a = 0, b = 2, c = 1;

  protected:
    // Each check stands directly after the read it belongs to. A failure ends the whole pass, so c
    // is read only when both a and b have passed.
    void DoDataExchange(DataExchange& dx) override {
        dx.Int(1001, a);
        dx.Range(1001, a, 0, 10);
        dx.Int(1002, b);
        dx.Range(1002, b, 1, 5);
        dx.Int(1003, c);
    }
};

class DialogExchange : public ::testing::Test {
  protected:
    // The host is declared before the scope that refers to it, so it is constructed first and
    // destroyed last.
    ScriptedHost host;
    ScopedHost scope{host};
};

TEST_F(DialogExchange, BadIntegerRefusedFocusBackWithTextSelected) {
    NumbersDlg dlg;
    host.OnDialog(500, [&](DialogDriver& d) {
        d.SetText(1001, "12a");
        // Control 1 is the OK button. The refusal leaves the dialog open, so the same script can
        // correct the field and click again.
        d.Click(1);
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(d.FocusId(), 1001);
        EXPECT_EQ(d.State(1001)->selStart, 0);
        // From 0 to 3 covers all of "12a", so the next key typed would replace the bad text.
        EXPECT_EQ(d.State(1001)->selEnd, 3);
        d.SetText(1001, "7");
        d.Click(1);
    });
    EXPECT_EQ(dlg.DoModal(), kOk);
    // One message for two clicks: the second, with "7" in the field, passes silently.
    ASSERT_EQ(host.Messages().size(), 1u);
    const MessageRequest& m = host.Messages()[0];
    EXPECT_EQ(m.text, "Please enter an integer.");
    EXPECT_EQ(m.owner, &dlg);
    EXPECT_EQ(m.icon, Icon::Warning);
    EXPECT_EQ(m.buttons, Buttons::Ok);
    EXPECT_EQ(dlg.a, 7);
}

TEST_F(DialogExchange, RangeFailureStopsAtFirstFailingControl) {
    NumbersDlg dlg;
    host.OnDialog(500, [&](DialogDriver& d) {
        d.SetText(1001, "3");
        d.SetText(1002, "9");
        d.SetText(1003, "4");
        d.Click(1);
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(d.FocusId(), 1002);
    });
    // The script ends with the dialog still open, and DoModal then gives kCancel. Cancelling does
    // not undo what the refused OK had already put into the members.
    EXPECT_EQ(dlg.DoModal(), kCancel);
    EXPECT_EQ(host.LastMessageText(), "Please enter an integer between 1 and 5.");
    EXPECT_EQ(dlg.a, 3);  // before the failing control: taken
    EXPECT_EQ(dlg.b, 9);  // read, then refused by its range check, as the framework does
    EXPECT_EQ(dlg.c, 1);  // after it: unchanged
}

TEST_F(DialogExchange, MembersKeepValuesBetweenShowingsAndControlsAreRebuilt) {
    NumbersDlg dlg;
    // Each OnceDialog script serves one showing, in the order registered: the first closes with
    // OK, the second with Escape.
    host.OnceDialog(500, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(1001), "0");
        d.Dialog().EnableControl(1003, false);
        d.SetText(1001, "4");
        d.Click(1);
    });
    host.OnceDialog(500, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(1001), "4");
        EXPECT_TRUE(d.IsEnabled(1003));  // fresh states from the template
        // Escape closes without reading the controls, so this 9 never reaches the member and a
        // stays 4.
        d.SetText(1001, "9");
        d.PressEscape();
    });
    EXPECT_EQ(dlg.DoModal(), kOk);
    EXPECT_EQ(dlg.DoModal(), kCancel);
    EXPECT_EQ(dlg.a, 4);
}

// One int field 1001 and one unsigned field 1002, exchanged with a chosen profile.
const res::DialogTemplate& ParseTemplate() {
    static const res::DialogTemplate t =
        Tmpl(501, {Ctl(ControlKind::Edit, 1001), Ctl(ControlKind::Edit, 1002), Ok()});
    return t;
}

class ParseDlg : public Dialog {
  public:
    explicit ParseDlg(DdxProfile p) : Dialog(ParseTemplate()) { SetDdxProfile(std::move(p)); }
    // No accepted case expects -99 or 99, so a field that was never read would fail the
    // comparison.
    int i = -99;
    unsigned u = 99;

  protected:
    void DoDataExchange(DataExchange& dx) override {
        dx.Int(1001, i);
        dx.UInt(1002, u);
    }
};

// One row of the table: i and u are compared only when ok is true, and message only when it is
// false.
struct ParseCase {
    bool addOn;
    const char* intText;
    const char* uintText;
    bool ok;
    int i;
    unsigned u;
    const char* message;  // when refused
};

// DialogExchange already derives from testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class DialogParse : public DialogExchange, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(DialogParse, IntegerFieldsFollowTheProfile) {
    const ParseCase& p = GetParam();
    ParseDlg dlg(p.addOn ? DdxProfile::AddOn() : DdxProfile::MainProgram());
    bool result = false;
    host.OnDialog(501, [&](DialogDriver& d) {
        d.SetText(1001, p.intText);
        d.SetText(1002, p.uintText);
        // Called directly instead of clicking OK, because the test needs the returned result of
        // the exchange itself.
        result = d.Dialog().UpdateData(true);
    });
    dlg.DoModal();
    EXPECT_EQ(result, p.ok);
    if (p.ok) {
        EXPECT_TRUE(host.Messages().empty());
        EXPECT_EQ(dlg.i, p.i);
        EXPECT_EQ(dlg.u, p.u);
    } else {
        EXPECT_EQ(host.LastMessageText(), p.message);
    }
}

// The main program's profile takes the whole text or refuses it, apart from blanks around the
// number: " 12 " is 12 and "12a" fails. The add-on profile reads the leading number and ignores
// the rest, so "12abc" is 12, but "abc" has no number to start with. A plus sign is accepted for
// the unsigned field and a minus is refused. The zeros in the refused rows are only fillers.
INSTANTIATE_TEST_SUITE_P(
    Profiles, DialogParse,
    ::testing::Values(ParseCase{false, " 12 ", "7", true, 12, 7u, ""},
                      ParseCase{false, "-3", "+4", true, -3, 4u, ""},
                      ParseCase{false, "12a", "7", false, 0, 0u, "Please enter an integer."},
                      ParseCase{false, "", "7", false, 0, 0u, "Please enter an integer."},
                      ParseCase{false, "1", "-5", false, 0, 0u, "Please enter a positive integer."},
                      ParseCase{true, "12abc", "3 boxes", true, 12, 3u, ""},
                      ParseCase{true, "  -4x", "8", true, -4, 8u, ""},
                      ParseCase{true, "abc", "8", false, 0, 0u, "Enter an integer."},
                      ParseCase{true, "1", "", false, 0, 0u, "Enter a positive integer."}));

// In the Polish program the messages of both profiles are Polish, the range and length
// messages too.
TEST_F(DialogExchange, MessagesFollowTheProgramsLanguage) {
    // The framework language is shared by the whole process. The destructor puts English back
    // however the test ends; otherwise later tests that expect English messages would fail.
    struct Polish {
        Polish() { SetFrameworkLanguage(FrameworkLanguage::Polish); }
        ~Polish() { SetFrameworkLanguage(FrameworkLanguage::English); }
    } polish;
    const DdxProfile main = DdxProfile::MainProgram(), addOn = DdxProfile::AddOn();
    EXPECT_EQ(main.msgInt, "Wprowadź liczbę całkowitą.");
    EXPECT_EQ(main.msgUInt, "Wprowadź dodatnią liczbę całkowitą.");
    // The profile keeps the placeholders; the limits replace them when a message is raised, as in
    // "between 1 and 5".
    EXPECT_EQ(main.msgRange, "Wprowadź liczbę całkowitą z przedziału od %1 do %2.");
    EXPECT_EQ(main.msgMaxChars, "Wprowadź nie więcej niż %1 znaków.");
    EXPECT_EQ(addOn.msgInt, "Podaj liczbę całkowitą.");
    EXPECT_EQ(addOn.msgUInt, "Podaj dodatnią liczbę całkowitą.");
    EXPECT_EQ(addOn.parse, text::IntParse::ScanPrefix);
    ParseDlg dlg(DdxProfile::MainProgram());
    host.OnDialog(501, [&](DialogDriver& d) {
        d.SetText(1001, "12a");
        d.Dialog().UpdateData(true);
    });
    dlg.DoModal();
    EXPECT_EQ(host.LastMessageText(), "Wprowadź liczbę całkowitą.");
}

// Checks, radios, combos, list and scroll bar in one dialog.
const res::DialogTemplate& ChoiceTemplate() {
    // The sorted lists are given out of order on purpose, so the tests can see the controls sort
    // them. The Group style on 1101 and 1104 makes two radio groups: 1101 to 1103, with a static
    // among them, and 1104 to 1105.
    static const res::DialogTemplate t = [] {
        auto sorted = Ctl(ControlKind::ComboBox, 1201, st::TabStop | st::Sorted);
        sorted.items = {"EB", "E", "b", "Ą", "a", "C"};
        auto dropList = Ctl(ControlKind::ComboBox, 1202, st::TabStop | st::DropDownList);
        dropList.items = {"one", "two"};
        auto list = Ctl(ControlKind::ListBox, 1203, st::TabStop | st::Sorted | st::Notify);
        list.items = {"pear", "apple", "plum"};
        return Tmpl(502, {Ctl(ControlKind::CheckBox, 1100, st::TabStop | st::Auto),
                          Ctl(ControlKind::RadioButton, 1101, st::TabStop | st::Group | st::Auto),
                          Ctl(ControlKind::RadioButton, 1102, st::Auto),
                          Ctl(ControlKind::Static, -1, 0, "between"),
                          Ctl(ControlKind::RadioButton, 1103, st::Auto),
                          Ctl(ControlKind::RadioButton, 1104, st::TabStop | st::Group | st::Auto),
                          Ctl(ControlKind::RadioButton, 1105, st::Auto), sorted, dropList, list,
                          Ctl(ControlKind::ScrollBar, 1300, st::Vertical), Ok()});
    }();
    return t;
}

class ChoiceDlg : public Dialog {
  public:
    ChoiceDlg() : Dialog(ChoiceTemplate()) {}
    // A radio member holds the position of the checked button within its group, not its id, and -1
    // when none is checked. The drop-down index uses -1 for no selection in the same way.
    int check = 0, radio = -1, other = 0, dropIndex = -1, scroll = 0;
    std::string comboText, listText;

  protected:
    bool OnInitDialog() override {
        // The range is set before the base class runs, so that it is in place when the scroll
        // position is filled in; a test relies on 80 coming out as 50.
        SetScrollRange(1300, 0, 50);
        return Dialog::OnInitDialog();
    }
    void DoDataExchange(DataExchange& dx) override {
        dx.Check(1100, check);
        // Only the first button of each group is named; the rest are found from the template.
        dx.Radio(1101, radio);
        dx.Radio(1104, other);
        dx.ComboText(1201, comboText);
        dx.ComboIndex(1202, dropIndex);
        dx.ListText(1203, listText);
        dx.ScrollPos(1300, scroll);
    }
};

TEST_F(DialogExchange, SortedComboOrderAndPrefixSelection) {
    ChoiceDlg dlg;
    dlg.comboText = "e";
    host.OnDialog(502, [&](DialogDriver& d) {
        EXPECT_EQ(d.Items(1201), (std::vector<std::string>{"a", "Ą", "b", "C", "E", "EB"}));
        // "c2" sorts after "C" and lands at 4, which pushes the selected "E" from 4 to 5.
        EXPECT_EQ(d.Dialog().AddString(1201, "c2"), 4);
        EXPECT_EQ(d.Text(1201), "E");  // "e" picks "E", not "EB"
        EXPECT_EQ(d.Selection(1201), 5);
        EXPECT_EQ(d.Items(1203), (std::vector<std::string>{"apple", "pear", "plum"}));
    });
    dlg.DoModal();
}

TEST_F(DialogExchange, ComboAndListTextWithoutMatch) {
    ChoiceDlg dlg;
    dlg.comboText = "zz";
    // A prefix in the wrong case is enough for the list: "PL" passes over "pear" and selects
    // "plum", at index 2 of the sorted items.
    dlg.listText = "PL";
    host.OnDialog(502, [&](DialogDriver& d) {
        EXPECT_EQ(d.Selection(1201), -1);
        EXPECT_EQ(d.Text(1201), "zz");  // into the edit part
        EXPECT_EQ(d.Selection(1203), 2);
        d.Select(1203, 0);
        d.Click(1);
    });
    EXPECT_EQ(dlg.DoModal(), kOk);
    // A text that matches no item survives the round trip, since it is read back from the edit
    // part.
    EXPECT_EQ(dlg.comboText, "zz");
    EXPECT_EQ(dlg.listText, "apple");
}

TEST_F(DialogExchange, RadioGroupsChecksAndIndices) {
    ChoiceDlg dlg;
    // Position 1 is the second button of the first group, 1102; position 0 of the other group is
    // 1104.
    dlg.radio = 1;
    dlg.other = 0;
    dlg.check = 7;  // outside 0..2: shown as 0
    // The drop-down list has two items, so index 5 selects nothing.
    dlg.dropIndex = 5;
    dlg.scroll = 80;
    host.OnDialog(502, [&](DialogDriver& d) {
        EXPECT_TRUE(d.IsChecked(1102));
        EXPECT_TRUE(d.IsChecked(1104));
        EXPECT_EQ(d.CheckState(1100), 0);
        EXPECT_EQ(d.Selection(1202), -1);
        EXPECT_EQ(d.Dialog().GetScrollPos(1300), 50);  // clamped to the range
        d.Click(1103);                                 // clears its own group only
        EXPECT_FALSE(d.IsChecked(1102));
        EXPECT_TRUE(d.IsChecked(1104));
        d.Check(1100, 1);
        d.Select(1202, 1);
        d.Click(1);
    });
    EXPECT_EQ(dlg.DoModal(), kOk);
    EXPECT_EQ(dlg.radio, 2);  // the static between the radios is not counted
    EXPECT_EQ(dlg.other, 0);
    EXPECT_EQ(dlg.check, 1);
    EXPECT_EQ(dlg.dropIndex, 1);
    // The clamped position is read back: the member went in as 80 and returns as 50 without the
    // user touching the bar.
    EXPECT_EQ(dlg.scroll, 50);

    host.OnDialog(502, [&](DialogDriver& d) {
        // The member is 0, so 1104 opens checked. Clearing it leaves the group with no checked
        // button, which is read as -1.
        d.Dialog().SetCheck(1104, 0);
        d.Click(1);
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.other, -1);
}

// A text field limited to 5 characters by the exchange.
const res::DialogTemplate& NameTemplate() {
    static const res::DialogTemplate t = Tmpl(503, {Ctl(ControlKind::Edit, 1001), Ok()});
    return t;
}

class NameDlg : public Dialog {
  public:
    NameDlg() : Dialog(NameTemplate()) {}
    std::string name = "abc";

  protected:
    void DoDataExchange(DataExchange& dx) override {
        dx.Text(1001, name);
        // Works in both directions: while filling the controls it sets the edit's typing limit,
        // and while reading it refuses a longer text.
        dx.MaxChars(1001, name, 5);
    }
};

TEST_F(DialogExchange, MaxCharsLimitsTheEditAndRefusesLongerText) {
    NameDlg dlg;
    host.OnDialog(503, [&](DialogDriver& d) {
        EXPECT_EQ(d.State(1001)->limit, 5);
        d.SetText(1001, "łąkowy");  // typing stops at the limit, in characters
        EXPECT_EQ(d.Text(1001), "łąkow");
        // Eight characters against a limit of five, put in by code because typing could not get
        // past the limit.
        d.Dialog().SetItemText(1001, "sześćset");  // code is not limited
        d.Click(1);
        EXPECT_FALSE(d.IsEnded());
    });
    dlg.DoModal();
    EXPECT_EQ(host.LastMessageText(), "Please enter no more than 5 characters.");
    EXPECT_EQ(dlg.name, "sześćset");  // read before the check, as the framework does
}

// The number field of NameTemplate read back by either rule, with and without a normaliser:
// the members are read first, the value and its shown text written back into the field.
class NumberDlg : public Dialog {
  public:
    NumberDlg() : Dialog(NameTemplate()) {}
    std::string text;
    // No case expects 99, so a value that was never written would be noticed. It is not part of
    // the exchange below; ReshowNumber fills it.
    double value = 99;

  protected:
    void DoDataExchange(DataExchange& dx) override { dx.Text(1001, text); }
};

TEST_F(DialogExchange, NumberFieldsReadByTheirRuleAndShownAgain) {
    // The angle brackets make the rewritten text differ from anything typed, so a field left
    // untouched cannot pass.
    const auto shown = [](double v) { return "<" + std::to_string(v) + ">"; };
    // The strict rule keeps the minus and reads "12 mm" as 0; the lenient one drops the minus and
    // skips the unit, giving 12. An empty normalise means the value is used as read.
    const struct {
        const char* typed;
        NumberRule rule;
        std::function<double(double)> normalise;
        double value;
        const char* text;
    } cases[] = {
        {"-12,5", NumberRule::Strict, {}, -12.5, "<-12.500000>"},
        {"-12,5", NumberRule::Lenient, {}, 12.5, "<12.500000>"},
        {"12 mm", NumberRule::Strict, {}, 0, "<0.000000>"},
        {"12 mm", NumberRule::Lenient, {}, 12, "<12.000000>"},
        {"-30", NumberRule::Strict, [](double v) { return v + 360; }, 330, "<330.000000>"},
    };
    for (const auto& c : cases) {
        NumberDlg dlg;
        // The script captures dlg and c by reference, so it is registered for one showing and used
        // up by the DoModal of the same pass.
        host.OnceDialog(503, [&](DialogDriver& d) {
            d.SetText(1001, c.typed);
            ReshowNumber(d.Dialog(), dlg.text, dlg.value, c.rule, shown, c.normalise);
            EXPECT_EQ(d.Text(1001), c.text) << c.typed;
            d.PressEscape();
        });
        dlg.DoModal();
        EXPECT_EQ(dlg.value, c.value) << c.typed;
        // ReadNumber applies the rule alone, so the last row gives -30 here; adding 360 to reach
        // 330 is done only by ReshowNumber.
        EXPECT_EQ(ReadNumber(c.typed, c.rule), c.normalise ? -30 : c.value) << c.typed;
    }
}

}  // namespace
