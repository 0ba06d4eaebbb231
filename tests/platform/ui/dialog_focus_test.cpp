#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/res/Keys.h"
#include "platform/testing/ScriptedHost.h"
#include "platform/ui/Dialog.h"
#include "tests/platform/ui/dialog_fixtures.h"

using namespace platform;
using namespace platform::ui;
using namespace dialog_fixtures;
using platform::testing::DialogDriver;
using platform::testing::ScopedHost;
using platform::testing::ScriptedHost;

namespace {

// Two number fields, a plain button 1010, a multi-line memo 1020, a notify static 1030 and a
// plain static 1031, OK and Cancel.
const res::DialogTemplate& FieldsTemplate() {
    static const res::DialogTemplate t =
        Tmpl(600, {Ctl(ControlKind::Edit, 1001, st::TabStop, "", 0, 0, 40, 12),
                   Ctl(ControlKind::Edit, 1002, st::TabStop, "", 0, 14, 40, 12),
                   Ctl(ControlKind::Button, 1010, st::TabStop, "Go", 50, 0, 40, 12),
                   Ctl(ControlKind::Edit, 1020, st::TabStop | st::Multiline | st::WantReturn, "", 0,
                       30, 100, 30),
                   Ctl(ControlKind::Static, 1030, st::Notify, "link", 0, 70, 40, 10),
                   Ctl(ControlKind::Static, 1031, 0, "label", 50, 70, 40, 10), Ok(), Cancel()});
    return t;
}

// Logs every notification; 1001 is committed at kill focus, as the programs do.
class FieldsDlg : public Dialog {
  public:
    FieldsDlg() : Dialog(FieldsTemplate()) {
        OnRange(1001, 1002, Notify::KillFocus, [this](int id) {
            Log("kill", id);
            if (id == 1001) UpdateData(true);
        });
        OnRange(1001, 1002, Notify::SetFocus, [this](int id) { Log("set", id); });
        OnRange(1001, 1020, Notify::Change, [this](int id) { Log("change", id); });
        On(1010, Notify::Click, [this] { Log("click", 1010); });
        On(1030, Notify::Click, [this] { Log("click", 1030); });
    }
    int a = 0, b = 0;
    bool gate = false;  // OK closes only when the OK button has the focus
    std::vector<std::string> log;
    std::vector<MouseEvent::Kind> mouse;
    void Log(const char* what, int id) { log.push_back(std::string(what) + std::to_string(id)); }

  protected:
    void DoDataExchange(DataExchange& dx) override {
        dx.Int(1001, a);
        dx.Int(1002, b);
    }
    void OnOK() override {
        if (!gate || FocusId() == kOk) Dialog::OnOK();
    }
    void OnMouse(const MouseEvent& e) override { mouse.push_back(e.kind); }
};

class DialogFocus : public ::testing::Test {
  protected:
    ScriptedHost host;
    ScopedHost scope{host};
    FieldsDlg dlg;

    void Run(std::function<void(DialogDriver&)> script) {
        host.OnDialog(600, std::move(script));
        dlg.DoModal();
    }
};

TEST_F(DialogFocus, InitialFocusOnFirstTabStopWithSetFocus) {
    Run([&](DialogDriver& d) { EXPECT_EQ(d.FocusId(), 1001); });
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"set1001"}));  // no kill focus at the end
}

TEST_F(DialogFocus, KillFocusOfTheFieldRunsBeforeTheClick) {
    Run([&](DialogDriver& d) {
        d.SetText(1001, "5");
        dlg.log.clear();
        d.Click(1010);
        EXPECT_EQ(d.FocusId(), 1010);
    });
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"kill1001", "click1010"}));
    EXPECT_EQ(dlg.a, 5);
}

TEST_F(DialogFocus, RefusedFieldAtKillFocusSwallowsTheClickWithoutLoop) {
    Run([&](DialogDriver& d) {
        d.SetText(1001, "x");
        dlg.log.clear();
        d.Click(1010);
        EXPECT_EQ(d.FocusId(), 1001);
        EXPECT_EQ(d.State(1001)->selEnd, 1);
    });
    // One message; the move back to the field notifies nobody; the click is lost.
    EXPECT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"kill1001"}));
}

TEST_F(DialogFocus, EnterDoesNotCloseAGatedOkButAClickDoes) {
    dlg.gate = true;
    Run([&](DialogDriver& d) {
        d.SetText(1001, "8");
        d.PressEnter();
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(d.FocusId(), 1001);  // Enter moves no focus, commits nothing
        EXPECT_EQ(dlg.a, 0);
        d.Click(kOk);
    });
    EXPECT_EQ(dlg.Result(), kOk);
    EXPECT_EQ(dlg.a, 8);
}

TEST_F(DialogFocus, EnterRunsTheDefaultButtonWithoutKillFocus) {
    Run([&](DialogDriver& d) {
        d.SetText(1002, "3");
        dlg.log.clear();
        d.PressEnter();
    });
    EXPECT_EQ(dlg.Result(), kOk);
    EXPECT_EQ(dlg.b, 3);  // OnOK reads every control
    EXPECT_EQ(dlg.log, std::vector<std::string>{});
}

TEST_F(DialogFocus, EnterOnAFocusedButtonOrInAMemo) {
    Run([&](DialogDriver& d) {
        d.Focus(1010);
        d.PressEnter();
        EXPECT_EQ(dlg.log.back(), "click1010");
        d.SetText(1020, "ab");
        d.Dialog().SelectText(1020, 1, 1);
        d.PressEnter();
        EXPECT_EQ(d.Text(1020), "a\r\nb");
        EXPECT_FALSE(d.IsEnded());
    });
    EXPECT_EQ(dlg.log.back(), "change1020");
}

TEST_F(DialogFocus, EscapeAndCloseBoxCancelWithoutExchange) {
    for (bool closeBox : {false, true}) {
        ScriptedHost h;
        ScopedHost s(h);
        FieldsDlg dialog;
        h.OnDialog(600, [&](DialogDriver& d) {
            d.SetText(1002, "bad");
            closeBox ? d.CloseBox() : d.PressEscape();
        });
        EXPECT_EQ(dialog.DoModal(), kCancel) << closeBox;
        EXPECT_TRUE(h.Messages().empty());
        EXPECT_EQ(dialog.b, 0);
    }
}

TEST_F(DialogFocus, EscapeCancelsWithoutACancelButton) {
    static const res::DialogTemplate t = Tmpl(601, {Ctl(ControlKind::Edit, 1001)});
    Dialog bare(t);
    host.OnDialog(601, [](DialogDriver& d) { d.KeyDown(keys::Escape); });
    host.SetDefaultDialogResult(99);
    EXPECT_EQ(bare.DoModal(), kCancel);
}

TEST_F(DialogFocus, TabMovesThroughEnabledVisibleTabStops) {
    Run([&](DialogDriver& d) {
        d.Dialog().EnableControl(1002, false);
        d.Dialog().ShowControl(1010, false);
        std::vector<int> seen;
        for (int i = 0; i < 4; ++i) {
            d.KeyDown(keys::Tab);
            seen.push_back(d.FocusId());
        }
        EXPECT_EQ(seen, (std::vector<int>{1020, kOk, kCancel, 1001}));
        d.KeyDown(keys::Tab, /*shift=*/true);
        EXPECT_EQ(d.FocusId(), kCancel);
    });
}

TEST_F(DialogFocus, NoNotificationsWhileExchanging) {
    dlg.a = 4;
    Run([&](DialogDriver& d) {
        dlg.log.clear();
        dlg.a = 6;
        d.Dialog().UpdateData(false);
        EXPECT_EQ(d.Text(1001), "6");
        EXPECT_TRUE(dlg.log.empty());
        d.Dialog().SetItemText(1002, "1");  // outside an exchange code changes do notify
        EXPECT_EQ(dlg.log, (std::vector<std::string>{"change1002"}));
    });
}

TEST_F(DialogFocus, StaticsWithoutNotifyPassClicksToTheDialog) {
    Run([&](DialogDriver& d) {
        d.Click(1030);
        const IRect r = d.Dialog().ControlRect(1031);
        d.LButtonDown(r.left + 1, r.top + 1);
        d.LButtonDown(350, 230);  // bare surface
        const IRect e = d.Dialog().ControlRect(1002);
        d.LButtonDown(e.left + 1, e.top + 1);  // a field takes the focus, not the dialog
        EXPECT_EQ(d.FocusId(), 1002);
    });
    EXPECT_EQ(dlg.log[1], "click1030");
    EXPECT_EQ(dlg.mouse, (std::vector<MouseEvent::Kind>{MouseEvent::Kind::LeftDown,
                                                        MouseEvent::Kind::LeftDown}));
}

// A host whose message boxes make the toolkit report focus moves, as GTK does.
class FocusStealingHost : public ScriptedHost {
  public:
    Dialog* target = nullptr;
    int ShowMessage(const MessageRequest& r) override {
        if (target) target->UserFocuses(1002);
        return ScriptedHost::ShowMessage(r);
    }
};

TEST(DialogPopup, FocusEventsDuringAMessageBoxAreIgnored) {
    FocusStealingHost host;
    ScopedHost scope(host);
    FieldsDlg dlg;
    host.target = &dlg;
    host.OnDialog(600, [&](DialogDriver& d) {
        d.SetText(1001, "bad");
        dlg.log.clear();
        d.Click(kOk);
        EXPECT_EQ(d.FocusId(), 1001);
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"kill1001"}));
}

// A paint handler that relabels its controls at every paint.
class RelabelDlg : public FieldsDlg {
  protected:
    void OnPaint(gfx::Canvas&) override {
        SetItemText(1031, "relabelled");
        EnableControl(1010, false);
    }
};

TEST(DialogChanges, ControlChangedOnlyOnRealChanges) {
    ScriptedHost host;
    ScopedHost scope(host);
    RelabelDlg dlg;
    host.OnDialog(600, [&](DialogDriver& d) {
        host.ClearControlChanges();
        for (int i = 0; i < 3; ++i) d.Dialog().Invalidate();
        d.Dialog().SetCheck(1010, 0);
        d.Dialog().MoveControl(1001, d.Dialog().ControlRect(1001));
        d.Dialog().SetCaption("Test");
    });
    dlg.DoModal();
    EXPECT_EQ(host.ControlChangeCount(dlg, 1031), 1);
    EXPECT_EQ(host.ControlChangeCount(dlg, 1010), 1);
    EXPECT_EQ(host.ControlChanges().size(), 2u);
    EXPECT_EQ(host.CaptionChangeCount(), 0);
    EXPECT_EQ(host.InvalidateCount(dlg), 3);
}

// Initialisation, showing and hiding, and a handler that throws.
class LifecycleDlg : public Dialog {
  public:
    LifecycleDlg() : Dialog(FieldsTemplate()) {
        On(1010, Notify::Click, [] { throw std::runtime_error("boom"); });
        On(1002, Notify::SetFocus, [this] { log.push_back("set1002"); });
    }
    std::vector<std::string> log;

  protected:
    bool OnInitDialog() override {
        Dialog::OnInitDialog();
        GotoControl(1002);
        return false;
    }
    void OnShowWindow(bool show) override { log.push_back(show ? "show" : "hide"); }
};

TEST(DialogLifecycle, InitFocusShowHideAndReportedErrors) {
    ScriptedHost host;
    ScopedHost scope(host);
    LifecycleDlg dlg;
    host.OnDialog(600, [&](DialogDriver& d) {
        EXPECT_EQ(d.FocusId(), 1002);
        d.Click(1010);
        d.Click(kOk);
    });
    EXPECT_EQ(dlg.DoModal(), kOk);
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"set1002", "show", "hide"}));
    EXPECT_EQ(host.ReportedErrors(), (std::vector<std::string>{"boom"}));
}

TEST(DialogLifecycle, NestedDialogTakesInputWhileTheOuterWaits) {
    ScriptedHost host;
    ScopedHost scope(host);
    FieldsDlg outer;
    static const res::DialogTemplate innerT = Tmpl(602, {Ctl(ControlKind::Edit, 1001), Ok()});
    Dialog inner(innerT);
    outer.On(kCancel, Notify::Click, [&] { outer.Log("inner", inner.DoModal()); });
    host.OnDialog(602, [&](DialogDriver& d) {
        outer.UserFocuses(1002);  // the outer dialog is blocked
        EXPECT_EQ(outer.FocusId(), kCancel);
        d.Focus(kOk);
        d.PressEnter();
    });
    host.OnDialog(600, [&](DialogDriver& d) {
        d.Click(kCancel);
        EXPECT_FALSE(d.IsEnded());  // the bound handler replaces the default Cancel
        EXPECT_TRUE(d.Dialog().AcceptsInput());
        EXPECT_EQ(inner.DoModal(), kOk);  // shown again: works
    });
    outer.DoModal();
    EXPECT_EQ(outer.log.back(), "inner1");
    EXPECT_EQ(host.ShownDialogs(), (std::vector<int>{600, 602, 602}));
}

TEST(DialogLifecycle, DefaultHostCancelsAndDisabledDefaultButtonBeeps) {
    ScriptedHost host;
    ScopedHost scope(host);
    FieldsDlg dlg;
    host.OnDialog(600, [&](DialogDriver& d) {
        d.Dialog().EnableControl(kOk, false);
        d.PressEnter();
        EXPECT_FALSE(d.IsEnded());
    });
    EXPECT_EQ(dlg.DoModal(), kCancel);
    EXPECT_EQ(host.BeepCount(), 1);
}

}  // namespace
