// A dialog with the common control kinds, run by the real host for the GUI test: it prints
// what the user left in its controls when it ends, so the test can check that typing,
// clicks, the Tab key and Enter went through the dialog model. Its buttons open a message box
// and a narrow dialog with long captions, for the check that a window is as wide as its title.
#include <cstdio>

#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

#include "platform/ui/App.h"
#include "platform/ui/Dialog.h"
#include "wxhost/WxHost.h"

namespace {

namespace res = platform::res;
namespace st = platform::res::style;
namespace ui = platform::ui;

res::DialogTemplate ProbeTemplate() {
    res::DialogTemplate t;
    t.id = 900;
    t.caption = "Dialog probe";
    t.cx = 200;
    t.cy = 120;
    auto add = [&t](int id, res::ControlKind kind, const char* text, int x, int y, int cx, int cy,
                    unsigned style) {
        res::ControlTemplate c;
        c.id = id;
        c.kind = kind;
        c.text = text;
        c.x = x, c.y = y, c.cx = cx, c.cy = cy;
        c.style = style;
        t.controls.push_back(c);
        return &t.controls.back();
    };
    add(1010, res::ControlKind::Static, "Type below", 10, 5, 180, 10, 0);
    add(1001, res::ControlKind::Edit, "", 10, 18, 180, 12, st::TabStop | st::AutoHScroll);
    add(1002, res::ControlKind::CheckBox, "Check me", 10, 36, 80, 10, st::TabStop | st::Auto);
    add(1003, res::ControlKind::RadioButton, "First", 10, 50, 60, 10,
        st::TabStop | st::Group | st::Auto);
    add(1004, res::ControlKind::RadioButton, "Second", 80, 50, 60, 10, st::Auto);
    add(1005, res::ControlKind::ComboBox, "", 10, 64, 90, 60, st::TabStop | st::DropDownList)
        ->items = {"Alpha", "Beta", "Gamma"};
    add(1006, res::ControlKind::ComboBox, "", 110, 64, 80, 60, st::TabStop)->items = {
        "Flat platen 760", "Rotary 1200"};
    add(1009, res::ControlKind::Edit, "", 10, 84, 60, 12, st::TabStop | st::AutoHScroll);
    add(1011, res::ControlKind::Edit, "", 80, 84, 60, 12, st::TabStop | st::AutoHScroll);
    add(1007, res::ControlKind::Button, "Message", 10, 100, 35, 14, st::TabStop);
    add(1008, res::ControlKind::Button, "Narrow", 48, 100, 35, 14, st::TabStop);
    add(1, res::ControlKind::Button, "OK", 90, 100, 50, 14, st::TabStop | st::DefaultButton);
    add(2, res::ControlKind::Button, "Cancel", 145, 100, 50, 14, st::TabStop);
    return t;
}

// A dialog much narrower than its caption.
res::DialogTemplate NarrowTemplate() {
    res::DialogTemplate t;
    t.id = 901;
    t.caption = "Enter rectangle dimensions";
    t.cx = 60;
    t.cy = 30;
    res::ControlTemplate ok;
    ok.id = 1;
    ok.kind = res::ControlKind::Button;
    ok.text = "OK";
    ok.x = 5, ok.y = 8, ok.cx = 50, ok.cy = 14;
    ok.style = st::TabStop | st::DefaultButton;
    t.controls.push_back(ok);
    return t;
}

class ProbeDialog : public ui::Dialog {
  public:
    explicit ProbeDialog(const res::DialogTemplate& t) : Dialog(t) {
        // Every change of the edit shows in the label: the model's change reaches the screen.
        On(1001, ui::Notify::Change, [this] { SetItemText(1010, GetItemText(1001)); });
        // The two number fields open with a decimal comma and, left, show their value again
        // as "%.4f" writes it, as the program's value dialogs do.
        for (int id : {1009, 1011})
            On(id, ui::Notify::KillFocus, [this, id] {
                const double v = platform::text::ParseStrictNumber(GetItemText(id)).value_or(0);
                SetItemText(id, platform::text::Format("%.4f", v));
            });
        On(1007, ui::Notify::Click, [this] {
            ui::MessageBox(this, "Wrong.", ui::Caption::Of("Incorrect data!"), ui::Buttons::Ok,
                           ui::Icon::Warning);
        });
        On(1008, ui::Notify::Click, [] {
            const res::DialogTemplate narrow = NarrowTemplate();
            ui::Dialog dialog(narrow);
            dialog.DoModal();
        });
    }

  protected:
    bool OnInitDialog() override {
        CheckRadioButton(1003, 1004, 1003);
        SetCurSel(1005, 1);
        SetCurSel(1006, 0);
        SetItemText(1009, platform::text::FormatDecimalComma(10, 4));
        SetItemText(1011, platform::text::FormatDecimalComma(10, 4));
        return Dialog::OnInitDialog();
    }
    void OnOK() override {
        std::printf("edit=%s\necho=%s\ncheck=%d\nfirst=%d\nsecond=%d\ncombo=%d\n",
                    GetItemText(1001).c_str(), GetItemText(1010).c_str(), GetCheck(1002),
                    GetCheck(1003), GetCheck(1004), GetCurSel(1005));
        std::printf("editable=%s\nx=%s\ny=%s\n", GetItemText(1006).c_str(),
                    GetItemText(1009).c_str(), GetItemText(1011).c_str());
        Dialog::OnOK();
    }
};

class ProbeApp : public ui::App {
  public:
    bool InitInstance() override {
        res::DialogTemplate t = ProbeTemplate();
        ProbeDialog dialog(t);
        std::printf("result=%d\n", dialog.DoModal());
        std::fflush(stdout);
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    wxhost::WxHost host(argc, argv);
    platform::ui::SetCurrentHost(&host);
    int code = 1;
    {
        ProbeApp app;
        code = host.Run(app);
    }
    platform::ui::SetCurrentHost(nullptr);
    return code;
}
