#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/res/Resources.h"
#include "platform/ui/Command.h"
#include "platform/ui/Input.h"
#include "platform/ui/MenuModel.h"
#include "platform/ui/StatusBarModel.h"
#include "platform/ui/ToolbarModel.h"
#include "platform/ui/Window.h"

namespace platform::ui {

class ChildFrame;
class View;
class Document;

// The framework's status-bar toggle; its menu item carries a check while the bar is shown. The
// frame binds the Polish menu's id; a program with an English menu binds the English one itself.
inline constexpr res::CommandIds ViewStatusBar{59393, 59395};

// The main window: menus per state, toolbars, status bar, the document windows, and the
// command chain of the active one. The host shows it (FrameCreated, then FrameChanged after
// every change), calls IdleUpdate when idle, and passes the user's actions to the User...
// functions.
class MainFrame : public Window, public CmdTarget {
  public:
    MainFrame();
    ~MainFrame() override;

    // Creates the frame: the host is told (FrameCreated), OnCreate builds the bars, then the
    // host reads everything (FrameChanged). False when OnCreate failed.
    bool Create();
    virtual bool OnCreate() { return true; }

    // The frame's own menu and accelerators, shown while no document is open (the template's
    // while one is). Both must outlive the frame; either may be nullptr.
    void SetFrameMenu(const res::Menu* menu, const res::AcceleratorTable* accelerators);
    const res::Menu& CurrentMenu() const;
    MenuModel& Menu() { return menu_; }
    const MenuModel& Menu() const { return menu_; }
    const res::AcceleratorTable* Accelerators() const;
    // The resource set's string table: fly-by prompts and tooltips. May be nullptr.
    void SetStrings(const res::StringTable* strings) { strings_ = strings; }
    const res::StringTable* Strings() const { return strings_; }

    ToolbarModel& AddToolbar(const res::ToolbarRes& resource);
    std::vector<ToolbarModel*> Toolbars() const;
    ToolbarModel* FindToolbar(int resourceId) const;
    StatusBarModel& StatusBar() { return status_; }
    const StatusBarModel& StatusBar() const { return status_; }

    std::vector<ChildFrame*> Children() const { return children_; }
    ChildFrame* ActiveChild() const { return active_; }
    // Makes the child the active one: the old view is deactivated, the new one activated.
    void ActivateChild(ChildFrame* child);
    View* ActiveView() const;
    Document* ActiveDocument() const;

    void SetAppTitle(std::string title) { appTitle_ = std::move(title); }
    const std::string& AppTitle() const { return appTitle_; }
    // "Veltrano - box.veltra" with an active document, "Veltrano" without.
    std::string Title() const;
    std::string Caption() const override { return Title(); }

    CommandRouter& Router() { return router_; }
    // Refreshes menu, toolbars, status panes and title from the chain; tells the host
    // (FrameChanged) only when something changed, child captions included. True when it told.
    bool IdleUpdate();
    // Tells the host at once that the models changed.
    void NotifyChanged();

    // ---- the user's actions, from the host ----
    // A menu item or accelerator: runs the command when it is enabled.
    bool UserCommand(res::CommandId id);
    // A toolbar button: a check-group member becomes checked, then the command runs.
    bool UserClicksButton(int toolbarId, int index);
    // A key of the main window: Down events against VirtKey entries, Char events against Char
    // entries of the current accelerator table. A matched key is consumed (its command runs
    // when enabled); others go to the active view. True when consumed by an accelerator, so
    // the host sends no Char event for a consumed Down event.
    bool UserKey(const KeyEvent& key);
    // The main window became active again (also after a modal run): the active view hears it.
    void UserActivated();
    // The frame's close box: closes every document with the prompts, then quits. False when
    // the user cancelled.
    bool UserCloses();
    // Files dropped onto the frame (Windows form), each opened as a document.
    void UserDropsFiles(const std::vector<std::string>& winPaths);
    // The selection of an embedded toolbar combo changed.
    void UserSelectsToolbarCombo(int comboId, int index);
    // The mouse is over a menu item or button (0: none): pane 0 shows its prompt or "Ready".
    void UserHoversCommand(res::CommandId id);

    // The handler of an embedded combo's selection change.
    void OnToolbarCombo(int comboId, std::function<void(int index)> handler);

    // Bar layouts in the profile: Save stores the host's layout under the name; Load applies a
    // stored one and returns false, moving nothing, for a name never saved.
    void SaveBarState(const std::string& profileName);
    bool LoadBarState(const std::string& profileName);

    // For Dialog: a modal run has ended, so the main window is active again.
    static void ModalRunEnded();

  private:
    friend class DocManager;
    void AddChild(ChildFrame* child);
    void RemoveChild(ChildFrame* child);
    std::vector<CmdTarget*> BuildChain() const;
    unsigned CombinedRevision() const;

    const res::Menu* frameMenu_ = nullptr;
    const res::AcceleratorTable* frameAccel_ = nullptr;
    const res::StringTable* strings_ = nullptr;
    res::Menu emptyMenu_;
    MenuModel menu_;
    std::vector<std::unique_ptr<ToolbarModel>> toolbars_;
    StatusBarModel status_;
    std::vector<ChildFrame*> children_;
    ChildFrame* active_ = nullptr;
    std::string appTitle_ = "Veltrano";
    CommandRouter router_;
    std::map<int, std::function<void(int)>> comboHandlers_;
    unsigned reportedRevision_ = 0;
    std::string reportedTitle_;
    unsigned layoutRevision_ = 0;  // children, activation, menu choice
};

}  // namespace platform::ui
