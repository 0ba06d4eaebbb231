#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/res/Resources.h"
#include "platform/ui/ControlState.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Host.h"
#include "platform/ui/Input.h"
#include "platform/ui/Window.h"

namespace platform::gfx {
class Canvas;
}

namespace platform::ui {

// Control notifications a dialog binds handlers to. DblClk is the double click on a list-box
// item (and on a static with the Notify style); a double click on the dialog surface arrives
// at OnMouse.
enum class Notify { Click, KillFocus, SetFocus, Change, SelChange, DblClk };

// A modal dialog built from a template of ours. Dialog objects are long-lived: they exist
// without a window, are shown again and again by DoModal and keep their members between
// showings; the control states are rebuilt from the template at every showing.
//
// Focus moves, Enter and Esc, the default button, kill focus before a click, the exchange of
// values and its messages are all decided here. Hosts (the wx host, the scripted host of the
// tests) only report the user's input through the User* calls and show the control states;
// they hear of changes through Host::ControlChanged / FocusChanged / CaptionChanged.
class Dialog : public Window {
  public:
    explicit Dialog(const res::DialogTemplate& tmpl);
    ~Dialog() override;

    const res::DialogTemplate& Template() const { return template_; }
    int TemplateId() const { return template_.id; }

    // ---- modal run ------------------------------------------------------------------------
    // Shows the dialog through the current host until it ends; its result, -1 when the
    // dialog cannot be created (it is already running).
    int DoModal();
    // Ends the modal run with the result; the host closes the window afterwards.
    void EndDialog(int result);
    // Exchanges the members with the controls: true = controls to members (with validation),
    // false = members to controls. No notification of the dialog's controls is delivered
    // while it runs. False when an exchange failed (message shown, focus on the control).
    bool UpdateData(bool saveAndValidate = true);

    // The exchange rules of the program the dialog belongs to (main program by default).
    void SetDdxProfile(DdxProfile profile) { profile_ = std::move(profile); }
    const DdxProfile& Profile() const { return profile_; }

    // ---- handlers -------------------------------------------------------------------------
    // The first binding that matches a control and notification is the one that runs.
    void On(int controlId, Notify kind, std::function<void()> handler);
    void OnRange(int first, int last, Notify kind, std::function<void(int id)> handler);

    // ---- controls -------------------------------------------------------------------------
    ControlState* Control(int id);
    const ControlState* Control(int id) const;
    const std::vector<ControlState>& Controls() const { return controls_; }

    // An edit shows a number the program writes into it with the decimal separator of the
    // program's numbers (SetNumberSeparator), however it was formatted ("10.0000" shows as
    // "10,0000"): one separator in every field of a dialog. What the user types stays as typed.
    void SetItemText(int id, std::string text);
    std::string GetItemText(int id) const;
    void EnableControl(int id, bool enable = true);
    bool IsControlEnabled(int id) const;
    // Hidden controls keep their state.
    void ShowControl(int id, bool show = true);
    bool IsControlVisible(int id) const;
    void SetReadOnly(int id, bool readOnly = true);
    void SetCheck(int id, int state);  // does not touch the other radios of a group
    int GetCheck(int id) const;
    // Checks `id` and clears every other radio button from first to last.
    void CheckRadioButton(int first, int last, int id);
    void SetLimit(int id, int maxChars);

    // Combo boxes and list boxes. Indices are item indices, -1 = none / error.
    int AddString(int id, std::string text);                // honours Sorted
    int InsertString(int id, int index, std::string text);  // -1 appends
    int DeleteString(int id, int index);                    // remaining count, -1 on error
    void ResetContent(int id);
    int GetCount(int id) const;
    int SetCurSel(int id, int index);  // the index, -1 when out of range (selection cleared)
    int GetCurSel(int id) const;
    std::string GetLBText(int id, int index) const;  // empty when out of range
    int FindStringPrefix(int id, std::string_view prefix, int after = -1) const;
    int FindStringExact(int id, std::string_view text, int after = -1) const;
    // Selects the first item that begins with the prefix; its index or -1 (selection kept).
    int SelectString(int id, std::string_view prefix, int after = -1);

    // Scroll-bar controls.
    void SetScrollRange(int id, int min, int max);
    int SetScrollPos(int id, int pos);  // previous position; clamped to the range
    int GetScrollPos(int id) const;

    // Placement in client pixels.
    void MoveControl(int id, const IRect& rect);
    IRect ControlRect(int id) const;
    // Picture statics and bitmap buttons show a bitmap by image id.
    void SetControlImage(int id, int imageId);

    // Programmatic focus: kill focus of the focused control, then set focus of this one.
    void GotoControl(int id);
    // Selects characters [from, to) of an edit; to < 0 selects to the end.
    void SelectText(int id, int from, int to);
    // The control with the focus, 0 when none.
    int FocusId() const { return focusId_; }

    void SetCaption(std::string text) override;

    // ---- user input (both hosts drive the dialog only through these) ----------------------
    // The user's edit of a field: the text is replaced (cut to the limit) and Change fires.
    // The field takes the focus first when it does not have it.
    void UserTypes(int id, std::string text);
    // A focus transition: kill focus of the control being left, then set focus.
    void UserFocuses(int id);
    // A button, check box or radio button (or a static with the Notify style). The focus
    // moves to it first; an automatic check box toggles, an automatic radio checks itself
    // and clears its group; then Click. Without a Click handler id 1 runs OnOK and id 2
    // OnCancel. The click is lost when a handler of the focus move took the focus elsewhere.
    void UserClicks(int id);
    // Selection of an item of a combo or list box (focus moves there first); SelChange.
    void UserSelects(int id, int index);
    void UserDoubleClicksItem(int id);
    // The default button's command without a focus move (a focused push button takes it
    // instead); a multi-line edit with WantReturn gets a line break.
    void UserPressesEnter();
    void UserPressesEscape();  // Cancel, even without a Cancel button
    void UserClosesBox();      // the same
    // Mouse in client pixels: on the surface or on a static without Notify it goes to
    // OnMouse; a press on another control gives it the focus.
    void UserMouse(const MouseEvent& event);
    // PreTranslateKey first; then Tab / Shift+Tab move the focus, Enter and Escape act as
    // above. True when the key was used (the host then drops it).
    bool UserKey(const KeyEvent& event);
    // The user worked a scroll bar; the dialog's OnVScroll / OnHScroll decides the position.
    void UserScrolls(int scrollBarId, int code, int pos);

    // ---- modal state for hosts ------------------------------------------------------------
    // Fresh control states, OnInitDialog, the initial focus, OnShowWindow(true).
    void BeginModal();
    bool IsRunning() const { return running_; }
    bool IsEnded() const { return ended_; }
    int Result() const { return result_; }
    // OnShowWindow(false); the dialog stops taking input.
    void FinishModal();
    // True while the dialog takes user input: running, not ended, and no message box,
    // common dialog or nested modal dialog above it.
    bool AcceptsInput() const;

    // The tab stops in order (controls that take the focus now).
    std::vector<int> TabOrder() const;

  protected:
    virtual bool OnInitDialog();
    virtual void DoDataExchange(DataExchange&) {}
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnShowWindow(bool /*show*/) {}
    virtual void OnMouse(const MouseEvent&) {}
    virtual bool PreTranslateKey(const KeyEvent&) { return false; }
    virtual void OnVScroll(int /*code*/, int /*pos*/, int /*scrollBarId*/) {}
    virtual void OnHScroll(int /*code*/, int /*pos*/, int /*scrollBarId*/) {}
    Color SurfaceColor() const override { return kDialogFace; }
    // The decimal separator of the program's numbers in this dialog's fields: ',' (the main
    // program's), or '.' for the pallet add-on, whose numbers have a full stop.
    void SetNumberSeparator(char separator) { numberSeparator_ = separator; }

  public:
    static constexpr Color kDialogFace = 0xF0F0F0;

  private:
    friend class DataExchange;

    struct Binding {
        int first = 0, last = 0;
        Notify kind = Notify::Click;
        std::function<void(int)> handler;
    };

    void Rebuild();
    void Changed(int id);
    bool Fire(int id, Notify kind);  // true when a handler ran
    void Command(int id);
    void MoveFocus(int id, bool notify);
    void Guarded(const std::function<void()>& fn);
    void SetTextInternal(ControlState& c, std::string text, bool notifyChange);
    void FailExchange(int id, const std::string& message);
    bool Notifying() const;
    int DefaultButtonId() const;
    void MoveTab(bool backwards);
    std::pair<int, int> GroupRange(int index) const;  // [first, end) of controls_
    int IndexOf(int id) const;
    ControlState* ListLike(int id);
    const ControlState* ListLike(int id) const;

    const res::DialogTemplate& template_;
    char numberSeparator_ = ',';
    std::vector<ControlState> controls_;
    std::vector<Binding> bindings_;
    DdxProfile profile_ = DdxProfile::MainProgram();
    int focusId_ = 0;
    int result_ = 0;
    int exchangeDepth_ = 0;
    int level_ = 0;  // modal level of this run
    std::optional<PopupScope> modalScope_;
    bool running_ = false;
    bool ended_ = false;
    bool shown_ = false;
};

}  // namespace platform::ui
