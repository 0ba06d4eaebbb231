#include "wxhost/FrameWindow.h"

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dnd.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "platform/gfx/ImageList.h"
#include "platform/io/Path.h"
#include "platform/ui/ChildFrame.h"
#include "platform/ui/Host.h"
#include "platform/ui/MainFrame.h"
#include "platform/ui/View.h"
#include "wxhost/ImageBitmaps.h"
#include "wxhost/SurfaceWindow.h"
#include "wxhost/TabText.h"
#include "wxhost/WxText.h"

namespace wxhost {

using platform::res::MenuItem;
using platform::ui::ChildFrame;
using platform::ui::KeyEvent;
using platform::ui::MainFrame;
using platform::ui::ToolbarButton;
using platform::ui::ToolbarModel;

namespace {

// Files dropped on the frame, handed over in Windows form once the drop has finished.
class FileDrop : public wxFileDropTarget {
  public:
    explicit FileDrop(FrameWindow& frame) : frame_(frame) {}
    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) override {
        std::vector<std::string> paths;
        for (const wxString& f : files) paths.push_back(platform::io::FromNativePath(FromWx(f)));
        frame_.CallAfter([&frame = frame_, paths] { frame.Model().UserDropsFiles(paths); });
        return true;
    }

  private:
    FrameWindow& frame_;
};

void AppendSignature(std::string& sig, const std::vector<MenuItem>& items,
                     const platform::ui::MenuModel& menu) {
    for (const MenuItem& item : items) {
        sig += static_cast<char>('0' + static_cast<int>(item.kind));
        switch (item.kind) {
            case MenuItem::Kind::Command:
                sig += std::to_string(item.id) + ':' + menu.TextOf(item);
                break;
            case MenuItem::Kind::Popup:
                sig += item.text + '{';
                AppendSignature(sig, item.children, menu);
                sig += '}';
                break;
            case MenuItem::Kind::RecentFiles:
                for (const auto& r : menu.RecentBlock()) sig += std::to_string(r.id) + r.text + '|';
                break;
            case MenuItem::Kind::Separator:
                break;
        }
        sig += '\n';
    }
}

// Menu labels keep our '&' access keys. The "\t" shortcut text is shown, but the key itself
// goes through our own dispatcher (OnCharHook) and never reaches the toolkit's accelerators.
template <typename IdOf>
void FillMenu(wxMenu* menu, const std::vector<MenuItem>& items,
              const platform::ui::MenuModel& model, IdOf idOf) {
    for (const MenuItem& item : items) {
        switch (item.kind) {
            case MenuItem::Kind::Command:
                // GTK fixes an item's kind when it is made: an item that shows a check is made
                // a check item.
                if (model.State(item.id).checked)
                    menu->AppendCheckItem(idOf(item.id), ToWx(model.TextOf(item)));
                else
                    menu->Append(idOf(item.id), ToWx(model.TextOf(item)));
                break;
            case MenuItem::Kind::Separator:
                menu->AppendSeparator();
                break;
            case MenuItem::Kind::Popup: {
                auto* sub = new wxMenu;
                FillMenu(sub, item.children, model, idOf);
                menu->AppendSubMenu(sub, ToWx(item.text));
                break;
            }
            case MenuItem::Kind::RecentFiles:
                for (const auto& r : model.RecentBlock()) menu->Append(idOf(r.id), ToWx(r.text));
                break;
        }
    }
}

wxString StatusWidthText(const std::string& text) {
    return ToWx(text);
}

}  // namespace

FrameWindow::FrameWindow(MainFrame& model)
    : wxFrame(nullptr, wxID_ANY, ToWx(model.Title()), wxDefaultPosition, wxSize(1024, 768),
              wxDEFAULT_FRAME_STYLE),
      model_(model) {
    aui_.SetManagedWindow(this);
    notebook_ = new wxAuiNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  wxAUI_NB_TOP | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS |
                                      wxAUI_NB_WINDOWLIST_BUTTON | wxAUI_NB_CLOSE_ON_ACTIVE_TAB);
    aui_.AddPane(notebook_, wxAuiPaneInfo().Name("documents").CenterPane().PaneBorder(false));
    CreateStatusBar(1);
    SetDropTarget(new FileDrop(*this));

    Bind(wxEVT_CHAR_HOOK, &FrameWindow::OnCharHook, this);
    Bind(wxEVT_MENU, &FrameWindow::OnMenu, this);
    Bind(wxEVT_MENU_OPEN, &FrameWindow::OnMenuOpen, this);
    Bind(wxEVT_MENU_HIGHLIGHT, &FrameWindow::OnMenuHighlight, this);
    Bind(wxEVT_MENU_CLOSE, [this](wxMenuEvent& e) {
        e.Skip();
        if (openMenus_ > 0) --openMenus_;
        model_.UserHoversCommand(0);
    });
    Bind(wxEVT_IDLE, &FrameWindow::OnIdle, this);
    Bind(wxEVT_ACTIVATE, &FrameWindow::OnActivate, this);
    Bind(wxEVT_CLOSE_WINDOW, &FrameWindow::OnClose, this);
    notebook_->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &FrameWindow::OnPageChanged, this);
    notebook_->Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, &FrameWindow::OnPageClose, this);
    // Characters typed while no document has the focus go through the frame's dispatcher too.
    notebook_->Bind(wxEVT_CHAR, [this](wxKeyEvent& e) {
        KeyEvent k = ToKeyEvent(e, KeyEvent::Kind::Char);
        if (!k.ch || k.alt || !model_.UserKey(k)) e.Skip();
    });
    aui_.Update();
}

FrameWindow::~FrameWindow() {
    for (Page& p : pages_)
        if (p.window) p.window->onMouse = nullptr, p.window->onKey = nullptr;
    aui_.UnInit();
}

// ---- menus ---------------------------------------------------------------------------

void FrameWindow::SyncMenuBar() {
    const auto& menu = model_.Menu();
    std::string sig;
    AppendSignature(sig, model_.CurrentMenu().popups, menu);
    if (sig != menuSignature_ || !GetMenuBar()) {
        menuSignature_ = sig;
        auto* bar = new wxMenuBar;
        for (const MenuItem& popup : model_.CurrentMenu().popups) {
            if (popup.kind != MenuItem::Kind::Popup) continue;
            auto* sub = new wxMenu;
            FillMenu(sub, popup.children, menu, [this](int id) { return NativeId(id); });
            bar->Append(sub, ToWx(popup.text));
        }
        wxMenuBar* old = GetMenuBar();
        SetMenuBar(bar);
        delete old;
    }
    SyncMenuStates();
}

void FrameWindow::SyncMenuStates() {
    wxMenuBar* bar = GetMenuBar();
    if (!bar) return;
    const auto& menu = model_.Menu();
    for (platform::res::CommandId id : menu.CommandIds()) {
        wxMenuItem* item = bar->FindItem(NativeId(id));
        if (!item) continue;
        auto state = menu.State(id);
        if (item->IsEnabled() != state.enabled) item->Enable(state.enabled);
        if (state.checked && !item->IsCheckable()) {
            // Made again with the item as a check item.
            menuSignature_.clear();
            SyncMenuBar();
            return;
        }
        if (item->IsCheckable() && item->IsChecked() != state.checked) item->Check(state.checked);
    }
}

int FrameWindow::NativeId(int commandId) {
    auto it = nativeIds_.find(commandId);
    if (it != nativeIds_.end()) return it->second;
    int native = 10000 + static_cast<int>(nativeIds_.size());
    nativeIds_[commandId] = native;
    commandIds_[native] = commandId;
    return native;
}

int FrameWindow::CommandOf(int nativeId) const {
    auto it = commandIds_.find(nativeId);
    return it == commandIds_.end() ? 0 : it->second;
}

void FrameWindow::OnMenu(wxCommandEvent& e) {
    if (int id = CommandOf(e.GetId()))
        model_.UserCommand(static_cast<platform::res::CommandId>(id));
    else
        e.Skip();
}

void FrameWindow::OnMenuOpen(wxMenuEvent& e) {
    e.Skip();
    ++openMenus_;
    model_.IdleUpdate();
    SyncMenuStates();
}

void FrameWindow::OnMenuHighlight(wxMenuEvent& e) {
    // Not skipped: the frame's own handler would overwrite the prompt pane.
    model_.UserHoversCommand(static_cast<platform::res::CommandId>(CommandOf(e.GetMenuId())));
}

// ---- toolbars ------------------------------------------------------------------------

namespace {

std::string ToolbarSignature(const ToolbarModel& m) {
    std::string sig = std::to_string(m.ButtonWidth()) + 'x' + std::to_string(m.ButtonHeight());
    for (const ToolbarButton& b : m.Buttons())
        sig += ';' + std::to_string(b.id) + ',' + std::to_string(b.image) + ',' +
               std::to_string(static_cast<int>(b.style));
    for (const auto& c : m.Combos()) {
        sig += "|c" + std::to_string(c.id) + '@' + std::to_string(c.index) + ',' +
               std::to_string(c.width);
        for (const std::string& item : c.items) sig += '/' + item;
    }
    // The pixels of the image lists: the programs draw into them and ask for a fresh look.
    unsigned long sum = 0;
    for (const auto* list : {m.images.get(), m.hotImages.get(), m.disabledImages.get()}) {
        sum = sum * 31 + (list ? 1 : 0);
        if (!list) continue;
        for (std::uint8_t byte : list->Strip().Bytes()) sum = sum * 131 + byte;
    }
    return sig + "|i" + std::to_string(sum);
}

wxBitmap ButtonBitmap(const ToolbarModel& m, const ToolbarButton& b,
                      const platform::gfx::ImageList* list, platform::gfx::ImageState state) {
    if (list && b.image >= 0 && b.image < list->Count())
        return BitmapFromImage(list->Cell(b.image, state));
    // Without image lists the bar shows its own bitmap, which has the bar's resource id.
    return ToolbarButtonBitmap(m.ResourceId(), b.image, static_cast<int>(b.id), m.ButtonWidth() - 4,
                               m.ButtonHeight() - 4, state == platform::gfx::ImageState::Disabled);
}

}  // namespace

wxAuiPaneInfo FrameWindow::PaneInfoFor(const ToolbarModel& m) const {
    wxAuiPaneInfo info;
    info.Name(wxString::Format("toolbar%d", m.ResourceId()))
        .Caption(ToWx(m.Caption()))
        .ToolbarPane()
        .Floatable()
        .Dockable()
        .Gripper()
        .Row(m.Row())
        .Show(m.Visible());
    switch (m.Side()) {
        case platform::ui::DockSide::Top:
            info.Top();
            break;
        case platform::ui::DockSide::Bottom:
            info.Bottom();
            break;
        case platform::ui::DockSide::Left:
            info.Left();
            break;
        case platform::ui::DockSide::Right:
            info.Right();
            break;
        case platform::ui::DockSide::Floating:
            info.Float();
            break;
    }
    return info;
}

void FrameWindow::BuildToolbar(Bar& bar) {
    const ToolbarModel& m = *bar.model;
    wxAuiToolBar* tb = bar.native;
    if (!tb) {
        tb = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_PLAIN_BACKGROUND);
        bar.native = tb;
        // A button's command goes to the model with the button's place, so check groups and
        // buttons sharing an id work; not passed on to the frame's menu handler.
        ToolbarModel* bm = bar.model;
        tb->Bind(wxEVT_TOOL, [this, bm, tb](wxCommandEvent& e) {
            // The clicked item: the toolbar knows the one under the mouse or with the focus.
            int index = -1;
            const auto& buttons = bm->Buttons();
            for (std::size_t i = 0; i < buttons.size() && index < 0; ++i) {
                wxAuiToolBarItem* item = tb->FindToolByIndex(static_cast<int>(i));
                if (item && item->GetId() == e.GetId() &&
                    buttons[i].style != ToolbarButton::Style::Separator)
                    index = static_cast<int>(i);
            }
            // The message pane goes back to the idle text first: the command may open a
            // window, and the pointer can leave the toolbar while that window has the input.
            if (hovered_) model_.UserHoversCommand(0);
            hovered_ = 0;
            if (index >= 0) model_.UserClicksButton(bm->ResourceId(), index);
            for (Bar& b : bars_)
                if (b.model == bm && b.native) SyncToolbarStates(b);
        });
        // The button under the mouse shows its prompt in the message pane.
        auto hover = [this, tb](wxMouseEvent& e) {
            e.Skip();
            wxAuiToolBarItem* item = tb->FindToolByPosition(e.GetX(), e.GetY());
            int id = item && !item->GetWindow() ? CommandOf(item->GetId()) : 0;
            if (id != hovered_) {
                hovered_ = id;
                model_.UserHoversCommand(static_cast<platform::res::CommandId>(id));
            }
        };
        tb->Bind(wxEVT_MOTION, hover);
        tb->Bind(wxEVT_ENTER_WINDOW, hover);
        tb->Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& e) {
            e.Skip();
            if (hovered_) model_.UserHoversCommand(0);
            hovered_ = 0;
        });
        aui_.AddPane(tb, PaneInfoFor(m));
    } else {
        tb->Clear();
    }
    tb->SetToolBitmapSize(wxSize(m.ButtonWidth() - 4, m.ButtonHeight() - 4));
    const auto* normal = m.images.get();
    const auto* disabled = m.disabledImages.get();
    const auto* strings = model_.Strings();
    for (std::size_t i = 0; i < m.Buttons().size(); ++i) {
        const ToolbarButton& b = m.Buttons()[i];
        const platform::ui::ToolbarCombo* combo = nullptr;
        for (const auto& c : m.Combos())
            if (c.index == static_cast<int>(i)) combo = &c;
        if (combo) {
            auto* choice = new wxChoice(tb, combo->id, wxDefaultPosition, wxSize(combo->width, -1));
            for (const std::string& s : combo->items) choice->Append(ToWx(s));
            choice->SetSelection(combo->selection);
            int comboId = combo->id;
            choice->Bind(wxEVT_CHOICE, [this, comboId](wxCommandEvent& e) {
                model_.UserSelectsToolbarCombo(comboId, e.GetSelection());
            });
            tb->AddControl(choice);
            continue;
        }
        if (b.style == ToolbarButton::Style::Separator ||
            b.style == ToolbarButton::Style::Control) {
            tb->AddSeparator();
            continue;
        }
        wxString tip = strings ? ToWx(strings->Tooltip(b.id)) : wxString();
        wxString prompt = strings ? ToWx(strings->Prompt(b.id)) : wxString();
        wxItemKind kind =
            b.style == ToolbarButton::Style::CheckGroup ? wxITEM_CHECK : wxITEM_NORMAL;
        wxBitmap bmp = ButtonBitmap(m, b, normal, platform::gfx::ImageState::Normal);
        wxBitmap off = disabled ? ButtonBitmap(m, b, disabled, platform::gfx::ImageState::Normal)
                                : ButtonBitmap(m, b, normal, platform::gfx::ImageState::Disabled);
        tb->AddTool(NativeId(b.id), wxString(), bmp, off, kind, tip, prompt, nullptr);
    }
    tb->Realize();
    aui_.GetPane(tb).BestSize(tb->GetBestSize()).Caption(ToWx(m.Caption()));
    SyncToolbarStates(bar);
}

void FrameWindow::SyncToolbarStates(Bar& bar) {
    const auto& buttons = bar.model->Buttons();
    bool changed = false;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        wxAuiToolBarItem* item = bar.native->FindToolByIndex(static_cast<int>(i));
        if (!item || item->GetKind() == wxITEM_SEPARATOR || item->GetWindow()) continue;
        int state = item->GetState();
        int want = state & ~(wxAUI_BUTTON_STATE_DISABLED | wxAUI_BUTTON_STATE_CHECKED);
        if (!buttons[i].enabled) want |= wxAUI_BUTTON_STATE_DISABLED;
        if (buttons[i].checked) want |= wxAUI_BUTTON_STATE_CHECKED;
        if (want != state) {
            item->SetState(want);
            changed = true;
        }
    }
    for (const auto& c : bar.model->Combos()) {
        if (auto* choice = dynamic_cast<wxChoice*>(bar.native->FindWindow(c.id)))
            if (choice->GetSelection() != c.selection) choice->SetSelection(c.selection);
    }
    if (changed) bar.native->Refresh(false);
}

void FrameWindow::SyncToolbars() {
    std::vector<ToolbarModel*> models = model_.Toolbars();
    bool layout = false;
    for (ToolbarModel* m : models) {
        auto it =
            std::find_if(bars_.begin(), bars_.end(), [m](const Bar& b) { return b.model == m; });
        if (it == bars_.end()) {
            bars_.push_back({m, nullptr, {}, 0});
            it = std::prev(bars_.end());
        }
        Bar& bar = *it;
        if (bar.native && bar.revision == m->Revision()) continue;
        bar.revision = m->Revision();
        std::string sig = ToolbarSignature(*m);
        if (!bar.native || sig != bar.signature) {
            bar.signature = sig;
            BuildToolbar(bar);
            layout = true;
        } else {
            SyncToolbarStates(bar);
        }
        wxAuiPaneInfo& pane = aui_.GetPane(bar.native);
        if (pane.IsShown() != m->Visible()) {
            pane.Show(m->Visible());
            layout = true;
        }
        if (pane.caption != ToWx(m->Caption())) pane.Caption(ToWx(m->Caption()));
    }
    if (layout) aui_.Update();
}

// ---- status bar ----------------------------------------------------------------------

void FrameWindow::SyncStatusBar() {
    wxStatusBar* sb = GetStatusBar();
    const auto& status = model_.StatusBar();
    if (!sb) return;
    if (sb->IsShown() != status.Visible()) {
        sb->Show(status.Visible());
        SendSizeEvent();
    }
    const auto& panes = status.Panes();
    std::vector<std::string> widths;
    for (const auto& p : panes) widths.push_back(p.widthText);
    if (panes.empty()) return;
    if (widths != statusWidths_) {
        statusWidths_ = widths;
        std::vector<int> px;
        for (const auto& p : panes) {
            if (p.widthText.empty()) {
                px.push_back(-1);
            } else {
                // The text's extent plus the field's own margins.
                px.push_back(sb->GetTextExtent(StatusWidthText(p.widthText)).x + 12);
            }
        }
        sb->SetFieldsCount(static_cast<int>(px.size()), px.data());
        // Each pane framed on its own, so the panes show apart even while they are empty.
        std::vector<int> styles(px.size(), wxSB_SUNKEN);
        sb->SetStatusStyles(static_cast<int>(styles.size()), styles.data());
        statusTexts_.assign(panes.size(), std::string("\x01"));
    }
    for (std::size_t i = 0; i < panes.size(); ++i) {
        if (statusTexts_[i] == panes[i].text) continue;
        statusTexts_[i] = panes[i].text;
        sb->SetStatusText(ToWx(panes[i].text), static_cast<int>(i));
    }
}

// ---- pages ---------------------------------------------------------------------------

int FrameWindow::PageIndex(const ChildFrame& child) const {
    for (const Page& p : pages_)
        if (p.child == &child) {
            int index = notebook_->GetPageIndex(p.window);
            return index == wxNOT_FOUND ? -1 : index;
        }
    return -1;
}

SurfaceWindow* FrameWindow::PageOf(const platform::ui::Window& window) const {
    for (const Page& p : pages_) {
        if (&p.window->Model() == &window || p.child == &window) return p.window;
    }
    return nullptr;
}

void FrameWindow::AddChildFrame(ChildFrame& child) {
    if (PageIndex(child) >= 0) return;
    // The page shows the child's view; a child without one shows its own (blank) surface.
    platform::ui::Window& shown = child.GetView()
                                      ? static_cast<platform::ui::Window&>(*child.GetView())
                                      : static_cast<platform::ui::Window&>(child);
    auto* page = new SurfaceWindow(notebook_, shown, wxDefaultPosition, wxDefaultSize, true);
    platform::ui::View* view = child.GetView();
    if (view) {
        page->onMouse = [view](const platform::ui::MouseEvent& m) { view->UserMouse(m); };
    }
    page->onKey = [this](const KeyEvent& k) { model_.UserKey(k); };
    pages_.push_back({&child, page});
    ++selecting_;
    notebook_->AddPage(page, ToWx(TabText(child.Caption())), false);
    // A second window of a document stands beside the document's own, in a pane of its own.
    if (child.IsCompanion() && notebook_->GetPageCount() > 1) {
        const int index = notebook_->GetPageIndex(page);
        if (index != wxNOT_FOUND) notebook_->Split(static_cast<size_t>(index), wxRIGHT);
    }
    --selecting_;
}

void FrameWindow::SelectChild(ChildFrame& child) {
    int index = PageIndex(child);
    if (index < 0) return;
    if (notebook_->GetSelection() != index) {
        ++selecting_;
        notebook_->SetSelection(static_cast<size_t>(index));
        --selecting_;
    }
    if (wxWindow* page = notebook_->GetPage(static_cast<size_t>(index))) page->SetFocus();
}

void FrameWindow::RemoveChildFrame(ChildFrame& child) {
    auto it = std::find_if(pages_.begin(), pages_.end(),
                           [&child](const Page& p) { return p.child == &child; });
    if (it == pages_.end()) return;
    SurfaceWindow* page = it->window;
    pages_.erase(it);
    // The model goes away now; its page may be in the middle of handling an event, so it is
    // only taken out of the notebook here and destroyed once the event is over.
    page->onMouse = nullptr;
    page->onKey = nullptr;
    page->Detach();
    int index = notebook_->GetPageIndex(page);
    ++selecting_;
    if (index != wxNOT_FOUND) notebook_->RemovePage(static_cast<size_t>(index));
    --selecting_;
    page->Hide();
    CallAfter([page] { page->Destroy(); });
}

void FrameWindow::SyncPages() {
    for (const Page& p : pages_) {
        int index = notebook_->GetPageIndex(p.window);
        if (index == wxNOT_FOUND) continue;
        wxString title = ToWx(TabText(p.child->Caption()));
        if (notebook_->GetPageText(static_cast<size_t>(index)) != title)
            notebook_->SetPageText(static_cast<size_t>(index), title);
    }
    if (ChildFrame* active = model_.ActiveChild()) {
        int index = PageIndex(*active);
        if (index >= 0 && notebook_->GetSelection() != index) {
            ++selecting_;
            notebook_->SetSelection(static_cast<size_t>(index));
            --selecting_;
        }
    }
}

void FrameWindow::OnPageChanged(wxAuiNotebookEvent& e) {
    e.Skip();
    if (selecting_ || closing_) return;
    wxWindow* page = notebook_->GetPage(static_cast<size_t>(e.GetSelection()));
    for (const Page& p : pages_)
        if (p.window == page) {
            if (model_.ActiveChild() != p.child) model_.ActivateChild(p.child);
            break;
        }
}

void FrameWindow::OnPageClose(wxAuiNotebookEvent& e) {
    // The model closes the child (with its prompt) and tells us to remove the page.
    e.Veto();
    wxWindow* page = notebook_->GetPage(static_cast<size_t>(e.GetSelection()));
    for (const Page& p : pages_)
        if (p.window == page) {
            ChildFrame* child = p.child;
            CallAfter([child, this] {
                for (const Page& q : pages_)
                    if (q.child == child) {
                        child->UserCloses();
                        break;
                    }
            });
            break;
        }
}

// ---- the whole frame -----------------------------------------------------------------

void FrameWindow::Sync() {
    wxString title = ToWx(model_.Title());
    if (GetTitle() != title) SetTitle(title);
    SyncMenuBar();
    SyncToolbars();
    SyncStatusBar();
    SyncPages();
}

bool FrameWindow::FocusInTextControl() const {
    wxWindow* focus = wxWindow::FindFocus();
    return dynamic_cast<wxTextCtrl*>(focus) || dynamic_cast<wxComboBox*>(focus) ||
           dynamic_cast<wxChoice*>(focus);
}

void FrameWindow::OnCharHook(wxKeyEvent& e) {
    // While a menu is open its access keys are the menu's, not accelerators.
    if (FocusInTextControl() || openMenus_ > 0) {
        e.Skip();
        return;
    }
    KeyEvent k = ToKeyEvent(e, KeyEvent::Kind::Down);
    if (k.key == 0) {
        e.Skip();
        return;
    }
    // A key an accelerator took produces no character and no native handling.
    if (model_.UserKey(k)) return;
    e.Skip();
}

void FrameWindow::OnIdle(wxIdleEvent& e) {
    e.Skip();
    if (closing_) return;
    // A button's prompt stays only while the pointer is over one of the toolbars: a leave
    // that went to another window (a dialog, a grab) must not leave it behind.
    if (hovered_) {
        const wxPoint at = wxGetMousePosition();
        bool over = false;
        for (const Bar& b : bars_)
            if (b.native && b.native->IsShownOnScreen() && b.native->GetScreenRect().Contains(at))
                over = true;
        if (!over) {
            hovered_ = 0;
            model_.UserHoversCommand(0);
        }
    }
    model_.IdleUpdate();
}

void FrameWindow::OnActivate(wxActivateEvent& e) {
    e.Skip();
    if (e.GetActive() && !closing_) model_.UserActivated();
}

void FrameWindow::OnClose(wxCloseEvent& e) {
    if (closing_) return;
    if (!model_.UserCloses() && e.CanVeto()) {
        e.Veto();
        return;
    }
    // The model has quit (and so ended the loop); the host deletes the frame after the loop.
    closing_ = true;
    Hide();
    if (!e.CanVeto()) platform::ui::CurrentHost().Quit(0);
}

// A bar docked at a side is turned upright only at its next idle time, and a layout read back
// keeps the sizes it was described with: each bar takes the size its dock asks for, so a layout
// described during the start (before any idle time) and one read back show the side bars
// upright and leave the document area its room.
void FrameWindow::FitBarsToDocks() {
    for (Bar& bar : bars_) {
        if (!bar.native) continue;
        wxAuiPaneInfo& pane = aui_.GetPane(bar.native);
        if (!pane.IsOk()) continue;
        pane.BestSize(
            bar.native->GetHintSize(pane.IsFloating() ? int{wxAUI_DOCK_TOP} : pane.dock_direction));
    }
    aui_.Update();
}

std::string FrameWindow::SaveLayout() {
    FitBarsToDocks();
    return FromWx(aui_.SavePerspective());
}

bool FrameWindow::LoadLayout(const std::string& layout) {
    if (layout.empty() || !aui_.LoadPerspective(ToWx(layout), false)) return false;
    FitBarsToDocks();
    return true;
}

}  // namespace wxhost
