#pragma once
#include <wx/aui/aui.h>
#include <wx/frame.h>

#include <map>
#include <string>
#include <vector>

namespace platform::ui {
class MainFrame;
class ChildFrame;
class ToolbarModel;
class Window;
}  // namespace platform::ui

namespace wxhost {

class SurfaceWindow;

// The native main window of a MainFrame: one wxFrame with AUI-docked toolbars, a status bar
// and an AUI notebook as the document area (one page per child frame, always maximised).
// It renders the models and passes the user's actions to the MainFrame's User* calls; it
// never decides anything itself.
class FrameWindow : public wxFrame {
  public:
    explicit FrameWindow(platform::ui::MainFrame& model);
    ~FrameWindow() override;

    platform::ui::MainFrame& Model() const { return model_; }

    // Reads the models again: menu, toolbars, status bar, page titles, title.
    void Sync();
    // The menu items' enable and check states only.
    void SyncMenuStates();

    void AddChildFrame(platform::ui::ChildFrame& child);
    void SelectChild(platform::ui::ChildFrame& child);
    void RemoveChildFrame(platform::ui::ChildFrame& child);
    // The page showing the window (a child's view), or nullptr.
    SurfaceWindow* PageOf(const platform::ui::Window& window) const;

    std::string SaveLayout();
    bool LoadLayout(const std::string& layout);

  private:
    struct Bar {
        platform::ui::ToolbarModel* model = nullptr;
        wxAuiToolBar* native = nullptr;
        std::string signature;  // what was built: buttons, images, combos
        unsigned revision = 0;
    };
    struct Page {
        platform::ui::ChildFrame* child = nullptr;
        SurfaceWindow* window = nullptr;
    };

    void SyncMenuBar();
    void SyncToolbars();
    void SyncStatusBar();
    void SyncPages();
    void BuildToolbar(Bar& bar);
    void SyncToolbarStates(Bar& bar);
    void FitBarsToDocks();
    wxAuiPaneInfo PaneInfoFor(const platform::ui::ToolbarModel& model) const;
    int PageIndex(const platform::ui::ChildFrame& child) const;
    bool FocusInTextControl() const;

    void OnCharHook(wxKeyEvent& e);
    void OnMenu(wxCommandEvent& e);
    void OnMenuOpen(wxMenuEvent& e);
    void OnMenuHighlight(wxMenuEvent& e);
    void OnIdle(wxIdleEvent& e);
    void OnActivate(wxActivateEvent& e);
    void OnClose(wxCloseEvent& e);
    void OnPageChanged(wxAuiNotebookEvent& e);
    void OnPageClose(wxAuiNotebookEvent& e);

    // Native ids stand for our command ids: the toolkit takes only ids below 0x7fff.
    int NativeId(int commandId);
    int CommandOf(int nativeId) const;

    platform::ui::MainFrame& model_;
    std::map<int, int> nativeIds_;   // command id -> native id
    std::map<int, int> commandIds_;  // native id -> command id
    wxAuiManager aui_;
    wxAuiNotebook* notebook_ = nullptr;
    std::vector<Bar> bars_;
    std::vector<Page> pages_;
    std::string menuSignature_;
    int openMenus_ = 0;  // menus open now, submenus included
    std::vector<std::string> statusTexts_;
    std::vector<std::string> statusWidths_;
    int hovered_ = 0;    // the command of the toolbar button under the mouse
    int selecting_ = 0;  // > 0 while we change the notebook's page ourselves
    bool closing_ = false;
};

}  // namespace wxhost
