// A dialog with the common control kinds, run by the real host for the GUI test: it prints
// what the user left in its controls when it ends, so the test can check that typing,
// clicks, the Tab key and Enter went through the dialog model.
#include <cstdio>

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
    add(1, res::ControlKind::Button, "OK", 90, 100, 50, 14, st::TabStop | st::DefaultButton);
    add(2, res::ControlKind::Button, "Cancel", 145, 100, 50, 14, st::TabStop);
    return t;
}

class ProbeDialog : public ui::Dialog {
  public:
    explicit ProbeDialog(const res::DialogTemplate& t) : Dialog(t) {
        // Every change of the edit shows in the label: the model's change reaches the screen.
        On(1001, ui::Notify::Change, [this] { SetItemText(1010, GetItemText(1001)); });
    }

  protected:
    bool OnInitDialog() override {
        CheckRadioButton(1003, 1004, 1003);
        SetCurSel(1005, 1);
        return Dialog::OnInitDialog();
    }
    void OnOK() override {
        std::printf("edit=%s\necho=%s\ncheck=%d\nfirst=%d\nsecond=%d\ncombo=%d\n",
                    GetItemText(1001).c_str(), GetItemText(1010).c_str(), GetCheck(1002),
                    GetCheck(1003), GetCheck(1004), GetCurSel(1005));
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
