#pragma once
#include <wx/dialog.h>

#include <string>
#include <vector>

#include "wxhost/ComboItems.h"

namespace platform::ui {
class Dialog;
struct ControlState;
}  // namespace platform::ui

namespace wxhost {

class SurfaceWindow;

// The native window of one modal run of a Dialog: a wxDialog of the template's size with a
// panel showing the dialog's retained surface and, on it, one native control per control
// state, placed at the state's pixel rectangle. The user's input goes to the Dialog's User*
// calls; the Dialog's changes come back through Push*.
class DialogWindow : public wxDialog {
  public:
    DialogWindow(wxWindow* parent, platform::ui::Dialog& model);
    ~DialogWindow() override;

    platform::ui::Dialog& Model() const { return model_; }
    SurfaceWindow* Surface() const { return surface_; }
    // How many of the controls have their native control yet (made when first shown).
    std::size_t MadeControls() const;
    // The native check of a check box or radio button (0 or 1; -1: none made, or no such
    // control).
    int NativeCheck(int controlId) const;
    // The entries of a drop-down list's native control (-1: none made, or no such control),
    // and whether it pops up as a scrolled list (1) or a menu (0; -1: not known).
    int NativeEntries(int controlId) const;
    int NativePopsUpAsList(int controlId) const;
    // The font of a drop-down list's native control and of the rows of its scrolled list, as
    // the toolkit describes them ("Liberation Sans 8"; empty: none).
    std::string NativeFont(int controlId) const;
    std::string NativeListFont(int controlId) const;
    // The selected entry of a drop-down list's native control (-1: none, or none made).
    int NativeSelection(int controlId) const;
    // Whether two drop-down lists show one native store.
    bool NativeSameStore(int controlId, int otherId) const;
    // The native control of a control (nullptr: none made, or no such control).
    wxWindow* NativeWindow(int controlId) const;

    // The control's state into its native control, without native change events. The
    // native control follows once the program is back in the event loop, or before the next
    // input or focus move: a dialog that fills a list one entry at a time pushes it once.
    void PushControl(int controlId);
    void PushAll();
    // Runs at once what waits for the event loop (pushes, native focus changes): for probes.
    void RunQueued();
    // Moves the native focus to the control (0: to the dialog's surface).
    void PushFocus(int controlId);
    void PushCaption();
    // Ends the native modal loop once the model has ended.
    void CheckEnded();

  private:
    struct Native {
        wxWindow* window = nullptr;
        int id = -1;
        int imageId = 0;     // the image a picture shows now
        bool stale = false;  // changed in the model since the last push
    };

    void Build();
    void Materialize(std::size_t index);
    void SetControlFont(wxWindow* window) const;
    wxWindow* Create(const platform::ui::ControlState& state, bool startsGroup);
    void Push(std::size_t index);
    void PushStale();
    int IndexOf(const wxWindow* window) const;
    int IdAt(std::size_t index) const;
    void BindEvents(std::size_t index);
    void PushToggles();
    void AfterInput();

    void OnCharHook(wxKeyEvent& e);
    void OnClose(wxCloseEvent& e);

    platform::ui::Dialog& model_;
    SurfaceWindow* surface_ = nullptr;
    std::vector<Native> natives_;    // parallel to the model's control states
    ComboStores comboStores_;        // the stores its drop-down lists share
    int pushing_ = 0;                // > 0 while we change native controls ourselves
    double scale_ = 1.0;             // the layout's size on the screen (1: as the template says)
    bool pushQueued_ = false;        // a PushStale waits in the event loop
    unsigned nativeFocusMoves_ = 0;  // native focus changes seen, the latest one last
};

}  // namespace wxhost
