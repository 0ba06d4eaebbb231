// The wx host's native controls of a dialog with pages, checked in the real host (run under
// xvfb-run): a hidden control has no native control until it is first shown, and the radio
// buttons of a group made late still make one native group, apart from the groups before it;
// a drop-down list of a thousand entries pops up as a scrolled list in the dialog's font, a short
// one as a menu; lists of the same entries share one native store, and a list given other
// entries leaves the others as they were.
// Prints "N passed, N failed"; exits non-zero on a failure.
#include <cstdio>
#include <string>

#include "platform/res/Keys.h"
#include "platform/ui/App.h"
#include "platform/ui/Dialog.h"
#include "wxhost/DialogWindow.h"
#include "wxhost/WxHost.h"

namespace {

namespace res = platform::res;
namespace st = platform::res::style;
namespace ui = platform::ui;

int passed = 0, failed = 0;

void Expect(bool ok, const std::string& what) {
    if (ok) {
        ++passed;
        return;
    }
    ++failed;
    std::fprintf(stderr, "FAILED: %s\n", what.c_str());
}

enum : int {
    kShownLabel = 1000,
    kShownEdit,
    kShownRadio,
    kShownRadioToo,
    kPageLabel,
    kPageEdit,
    kPageRadio,
    kPageRadioToo,
    kLongList,
    kShortList,
    kLongListToo,
};

res::DialogTemplate PagesTemplate() {
    res::DialogTemplate t;
    t.id = 960;
    t.caption = "Pages probe";
    t.cx = 200;
    t.cy = 100;
    auto add = [&t](int id, res::ControlKind kind, const char* text, int y, unsigned style) {
        res::ControlTemplate c;
        c.id = id;
        c.kind = kind;
        c.text = text;
        c.x = 10, c.y = y, c.cx = 90, c.cy = 10;
        c.style = style;
        t.controls.push_back(c);
    };
    add(kShownLabel, res::ControlKind::Static, "Shown", 5, 0);
    add(kShownEdit, res::ControlKind::Edit, "", 17, st::TabStop | st::AutoHScroll);
    add(kShownRadio, res::ControlKind::RadioButton, "A1", 30, st::TabStop | st::Group | st::Auto);
    add(kShownRadioToo, res::ControlKind::RadioButton, "A2", 42, st::Auto);
    // The hidden page, with a group of radio buttons of its own.
    add(kPageLabel, res::ControlKind::Static, "Page", 5, st::Group);
    add(kPageEdit, res::ControlKind::Edit, "", 17, st::TabStop | st::AutoHScroll);
    add(kPageRadio, res::ControlKind::RadioButton, "B1", 30, st::TabStop | st::Group | st::Auto);
    add(kPageRadioToo, res::ControlKind::RadioButton, "B2", 42, st::Auto);
    add(kLongList, res::ControlKind::ComboBox, "", 55, st::TabStop | st::DropDownList);
    add(kShortList, res::ControlKind::ComboBox, "", 68, st::TabStop | st::DropDownList);
    add(kLongListToo, res::ControlKind::ComboBox, "", 55, st::TabStop | st::DropDownList);
    t.controls.back().x = 105;
    res::ControlTemplate ok;
    ok.id = 1;
    ok.kind = res::ControlKind::Button;
    ok.text = "OK";
    ok.x = 140, ok.y = 80, ok.cx = 50, ok.cy = 14;
    ok.style = st::TabStop | st::DefaultButton;
    t.controls.push_back(ok);
    return t;
}

wxhost::DialogWindow* ShownDialog() {
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxhost::DialogWindow*>(w)) return d;
    return nullptr;
}

class PagesDialog : public ui::Dialog {
  public:
    explicit PagesDialog(const res::DialogTemplate& t) : Dialog(t) {}

  protected:
    bool OnInitDialog() override {
        for (int id : {kPageLabel, kPageEdit, kPageRadio, kPageRadioToo}) ShowControl(id, false);
        CheckRadioButton(kShownRadio, kShownRadioToo, kShownRadio);
        for (int id : {kLongList, kLongListToo})
            for (int i = 0; i < 1000; ++i) AddString(id, "Entry " + std::to_string(1000 + i));
        SetCurSel(kLongList, 5);
        SetCurSel(kLongListToo, 700);
        for (int i = 0; i < 3; ++i) AddString(kShortList, "Short " + std::to_string(i));
        return Dialog::OnInitDialog();
    }

    void OnPaint(platform::gfx::Canvas&) override {
        if (ran_) return;
        ran_ = true;
        Check();
        EndDialog(ui::kOk);
    }

  private:
    void Check() {
        wxhost::DialogWindow* window = ShownDialog();
        Expect(window != nullptr, "the dialog's window stands");
        if (!window) return;
        auto made = [window] { return std::to_string(window->MadeControls()) + " of 12"; };
        Expect(window->MadeControls() == 8,
               "only the shown controls have native controls at the start (" + made() + ")");
        Expect(window->NativeCheck(kPageRadio) == -1, "a hidden radio button is not made");

        Expect(window->NativeEntries(kLongList) == 1000,
               "the long list has its thousand entries natively");
        Expect(window->NativePopsUpAsList(kLongList) == 1,
               "the long list pops up as a scrolled list");
        Expect(
            window->NativeEntries(kShortList) == 3 && window->NativePopsUpAsList(kShortList) == 0,
            "the short list keeps its menu");
        // The scrolled list is a window of its own: its rows take the list's font, not the
        // desktop's.
        const std::string font = window->NativeFont(kLongList);
        const std::string listFont = window->NativeListFont(kLongList);
        Expect(
            !font.empty() && listFont == font,
            "the long list's rows are in the dialog's font (" + listFont + ", not " + font + ")");

        // The two lists of the same entries show one store, each its own selection; the
        // second given other entries, the first keeps its thousand.
        Expect(window->NativeSameStore(kLongList, kLongListToo),
               "lists of the same entries share their store");
        Expect(
            window->NativeSelection(kLongList) == 5 && window->NativeSelection(kLongListToo) == 700,
            "lists sharing a store keep their own selections");
        ResetContent(kLongListToo);
        for (int i = 0; i < 150; ++i) AddString(kLongListToo, "Other " + std::to_string(i));
        SetCurSel(kLongListToo, 149);
        static_cast<wxEvtHandler*>(window)->ProcessPendingEvents();
        Expect(window->NativeEntries(kLongList) == 1000 && window->NativeSelection(kLongList) == 5,
               "a list given other entries leaves the list it shared with as it was");
        Expect(window->NativeEntries(kLongListToo) == 150 &&
                   window->NativeSelection(kLongListToo) == 149 &&
                   !window->NativeSameStore(kLongList, kLongListToo),
               "the list given other entries has a store of its own");
        Expect(window->NativeListFont(kLongListToo) == font,
               "the refilled list's rows keep the dialog's font");

        // The page shown, B2 checked: the host brings the natives up in the event loop.
        for (int id : {kPageLabel, kPageEdit, kPageRadio, kPageRadioToo}) ShowControl(id, true);
        CheckRadioButton(kPageRadio, kPageRadioToo, kPageRadioToo);
        static_cast<wxEvtHandler*>(window)->ProcessPendingEvents();
        Expect(window->MadeControls() == 12,
               "every control has its native control once shown (" + made() + ")");
        Expect(window->NativeCheck(kPageRadioToo) == 1 && window->NativeCheck(kPageRadio) == 0,
               "B2 is checked natively, B1 not");
        Expect(window->NativeCheck(kShownRadio) == 1, "the shown group keeps its check");

        // B1 checked: the native group of the page clears B2, and leaves A1.
        CheckRadioButton(kPageRadio, kPageRadioToo, kPageRadio);
        static_cast<wxEvtHandler*>(window)->ProcessPendingEvents();
        Expect(window->NativeCheck(kPageRadio) == 1 && window->NativeCheck(kPageRadioToo) == 0,
               "B1 and B2 are one native group");
        Expect(window->NativeCheck(kShownRadio) == 1 && window->NativeCheck(kShownRadioToo) == 0,
               "the page's group is apart from the shown group");

        CheckLateFocusEvents(window);
    }

    // The toolkit reports a focus change at once and the host acts on it once back in the
    // event loop; keys handled before that may already have moved the focus on.
    void CheckLateFocusEvents(wxhost::DialogWindow* window) {
        wxWindow* shown = window->NativeWindow(kShownEdit);
        wxWindow* page = window->NativeWindow(kPageEdit);
        Expect(shown && page, "both edits have native controls");
        if (!shown || !page) return;
        auto focusedNatively = [](wxWindow* w) {
            wxFocusEvent e(wxEVT_SET_FOCUS, w->GetId());
            e.SetEventObject(w);
            w->HandleWindowEvent(e);
        };
        GotoControl(kShownEdit);
        window->RunQueued();

        // A click into the page's field, "300" typed and Tab, all before the event loop.
        focusedNatively(page);
        UserTypes(kPageEdit, "300");
        ui::KeyEvent tab;
        tab.kind = ui::KeyEvent::Kind::Down;
        tab.key = platform::keys::Tab;
        UserKey(tab);
        window->RunQueued();
        Expect(FocusId() == kPageRadio,
               "a focus change handled late takes no focus back from where Tab moved it (on " +
                   std::to_string(FocusId()) + ")");
        Expect(GetItemText(kPageEdit) == "300", "the typed text stays");

        // Two changes before the event loop: the latter wins; one alone still counts.
        focusedNatively(page);
        focusedNatively(shown);
        window->RunQueued();
        Expect(FocusId() == kShownEdit, "the latest of two focus changes is the one taken");
        focusedNatively(page);
        window->RunQueued();
        Expect(FocusId() == kPageEdit, "a focus change with nothing after it is taken");
    }

    bool ran_ = false;
};

class ProbeApp : public ui::App {
  public:
    bool InitInstance() override {
        const res::DialogTemplate t = PagesTemplate();
        PagesDialog dialog(t);
        dialog.DoModal();
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    wxhost::WxHost host(argc, argv);
    if (!host.Started()) {
        std::fprintf(stderr, "dialog_pages_probe: no display; run it under xvfb-run\n");
        return 1;
    }
    ui::SetCurrentHost(&host);
    ProbeApp app;
    host.Run(app);
    ui::SetCurrentHost(nullptr);
    std::printf("%d passed, %d failed\n", passed, failed);
    std::fflush(stdout);
    return failed == 0 && passed > 0 ? 0 : 1;
}
