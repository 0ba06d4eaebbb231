#include "wxhost/DialogWindow.h"

#include "wxhost/CaptionRoom.h"
#include "wxhost/ComboItems.h"
#include "wxhost/ImageBitmaps.h"

#include <algorithm>
#include <vector>

#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/control.h>
#include <wx/display.h>
#include <wx/fontutil.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

#include "platform/res/Keys.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogFit.h"
#include "wxhost/SurfaceWindow.h"
#include "wxhost/WxText.h"

namespace wxhost {

namespace st = platform::res::style;
using platform::res::ControlKind;
using platform::ui::ControlState;
using platform::ui::Dialog;

namespace {

wxSize ClientSizeOf(const Dialog& d) {
    const auto& t = d.Template();
    return {platform::res::DluToPixelX(t.cx), platform::res::DluToPixelY(t.cy)};
}

wxRect WorkAreaOf(const wxWindow* window) {
    const int index = wxDisplay::GetFromWindow(window);
    return wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
}

// What the window manager adds around the dialog's client area. Before it has framed a window
// the toolkit may know no frame yet: assume borders and a title bar.
wxSize FrameOf(const wxTopLevelWindow* dialog) {
    wxSize frame = dialog->GetSize() - dialog->GetClientSize();
    frame.x = std::max(frame.x, 8);
    frame.y = std::max(frame.y, 36);
    return frame;
}

// The dialog's client size on the screen its parent is on, with scroll bars where the layout
// is larger than the screen's work area.
platform::ui::DialogFit FitOnScreen(const wxTopLevelWindow* dialog, wxSize content) {
    const wxWindow* parent = dialog->GetParent();
    const wxRect work = WorkAreaOf(parent ? parent : dialog);
    const wxSize frame = FrameOf(dialog);
    int bar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, dialog);
    if (bar <= 0) bar = 16;
    return platform::ui::FitDialog({content.x, content.y}, {work.width, work.height},
                                   {frame.x, frame.y}, bar);
}

bool IsPushLikeCheck(const ControlState& c) {
    return (c.kind == ControlKind::CheckBox || c.kind == ControlKind::RadioButton) &&
           c.Has(st::PushLike);
}

bool IsMultilineEdit(const ControlState& c) {
    return c.kind == ControlKind::Edit && c.Has(st::Multiline);
}

// The closed box of the drop-down list c among the dialog's controls, on the screen: within its
// own row (see ClosedComboRect).
platform::IRect ClosedListRect(const ControlState& c, const std::vector<ControlState>& all,
                               double scale) {
    std::vector<platform::IRect> others;
    for (const ControlState& o : all)
        if (&o != &c && o.visible && o.kind != ControlKind::GroupBox) others.push_back(o.rect);
    return platform::ui::ClosedComboRect(c.rect, others, scale);
}

// The native rectangle of a control. Combo boxes take their template height as the height of
// the open list; the closed box keeps to its row (`closedList`). A check box or radio button
// without a text is only its mark, which the toolkit draws larger than the original platform:
// it takes at least the mark's size, centred where the template puts it, so it is not cut.
wxRect NativeRect(const ControlState& c, wxWindow* window, double scale,
                  const platform::IRect& closedList) {
    const platform::IRect shown = platform::ui::ScaledRect(c.rect, scale);
    wxRect r(shown.left, shown.top, shown.Width(), shown.Height());
    if (c.kind == ControlKind::ComboBox && window) r.height = closedList.Height();
    if ((c.kind == ControlKind::CheckBox || c.kind == ControlKind::RadioButton) &&
        !IsPushLikeCheck(c) && c.text.empty() && window) {
        const wxSize mark = window->GetBestSize();
        if (mark.x > r.width) {
            r.x -= (mark.x - r.width) / 2;
            r.width = mark.x;
        }
        if (mark.y > r.height) {
            r.y -= (mark.y - r.height) / 2;
            r.height = mark.y;
        }
    }
    if (r.width <= 0) r.width = 1;
    if (r.height <= 0) r.height = 1;
    return r;
}

// A picture control's image at the dialog's scale: a dialog drawn smaller shows its pictures
// smaller with it, whole in their controls.
wxBitmap PictureBitmap(int imageId, double scale) {
    wxBitmap bmp = ResourceBitmap(imageId);
    if (!bmp.IsOk() || scale == 1.0) return bmp;
    const int w = std::max(1, platform::ui::ScaledPixel(bmp.GetWidth(), scale));
    const int h = std::max(1, platform::ui::ScaledPixel(bmp.GetHeight(), scale));
    return wxBitmap(bmp.ConvertToImage().Scale(w, h, wxIMAGE_QUALITY_HIGH));
}

// What a push button's frame and padding take of its width, and a check mark with its gap.
constexpr int kButtonPadding = 18;
constexpr int kCheckMarkRoom = 24;

// The text of a control. A button, check box or radio button with the multi-line style breaks
// its text at spaces into lines that fit its width, as the original platform does; a text that
// fits stays on one line.
wxString ShownText(const ControlState& c, const wxWindow* window, double scale) {
    const wxString text = ToWx(c.text);
    const bool pushLike = c.kind == ControlKind::Button || IsPushLikeCheck(c);
    const bool button =
        pushLike || c.kind == ControlKind::CheckBox || c.kind == ControlKind::RadioButton;
    if (!button || !c.Has(st::Multiline) || !window) return text;
    const int room = platform::ui::ScaledRect(c.rect, scale).Width() -
                     (pushLike ? kButtonPadding : kCheckMarkRoom);
    auto width = [window](const wxString& s) {
        return window->GetTextExtent(wxControl::RemoveMnemonics(s)).x;
    };
    wxString shown;
    const wxArrayString paragraphs = wxSplit(text, '\n', '\0');
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        if (p > 0) shown += '\n';
        const wxString& paragraph = paragraphs[p];
        if (width(paragraph) <= room) {
            shown += paragraph;
            continue;
        }
        wxString line;
        for (const wxString& word : wxSplit(paragraph, ' ', '\0')) {
            if (word.empty()) continue;
            const wxString longer = line.empty() ? word : line + ' ' + word;
            if (!line.empty() && width(longer) > room) {
                shown += line + '\n';
                line = word;
            } else {
                line = longer;
            }
        }
        shown += line;
    }
    return shown;
}

}  // namespace

DialogWindow::DialogWindow(wxWindow* parent, Dialog& model)
    // A template without a caption is a borderless pop-up (the about box).
    : wxDialog(
          parent, wxID_ANY, ToWx(model.Caption()), wxDefaultPosition, wxDefaultSize,
          model.Template().caption.empty() ? long{wxBORDER_SIMPLE} : long{wxDEFAULT_DIALOG_STYLE}),
      model_(model) {
    const wxSize layout = ClientSizeOf(model);
    SetClientSize(layout);
    // A layout larger than the screen is drawn smaller, in proportion, so that it fits whole;
    // only one that would be less than half its size scrolls inside a window that fits, and
    // focus moves scroll the focused control into view.
    {
        const wxWindow* on = parent ? parent : this;
        const wxRect work = WorkAreaOf(on);
        const wxSize frame = FrameOf(this);
        scale_ = platform::ui::DialogScale({layout.x, layout.y}, {work.width, work.height},
                                           {frame.x, frame.y});
    }
    const wxSize shownLayout(platform::ui::ScaledPixel(layout.x, scale_),
                             platform::ui::ScaledPixel(layout.y, scale_));
    // A window at least as wide as its title: a layout narrower than that sits in the middle.
    wxSize size = shownLayout;
    if (!model.Template().caption.empty())
        size.x = std::max(size.x, CaptionRoom(ToWx(model.Caption())));
    SetClientSize(size);
    wxWindow* holder = this;
    const platform::ui::DialogFit fit = FitOnScreen(this, size);
    if (fit.scrollX || fit.scrollY) {
        const wxSize client(fit.client.cx, fit.client.cy);
        auto* scroller =
            new wxScrolledWindow(this, wxID_ANY, wxPoint(0, 0), client,
                                 (fit.scrollX ? wxHSCROLL : 0) | (fit.scrollY ? wxVSCROLL : 0));
        scroller->SetScrollRate(16, 16);
        scroller->SetVirtualSize(size);
        holder = scroller;
        SetClientSize(client);
    }
    if (holder == this && size.x > shownLayout.x) {
        // A window's only child fills it: the layout gets a holder of the window's size.
        holder = new wxWindow(this, wxID_ANY, wxPoint(0, 0), size);
        holder->SetBackgroundColour(wxColour(platform::RedOf(Dialog::kDialogFace),
                                             platform::GreenOf(Dialog::kDialogFace),
                                             platform::BlueOf(Dialog::kDialogFace)));
    }
    surface_ = new SurfaceWindow(holder, model, wxPoint((size.x - shownLayout.x) / 2, 0),
                                 shownLayout, false);
    surface_->SetScale(scale_);
    surface_->onMouse = [this](platform::ui::MouseEvent m) {
        if (!model_.AcceptsInput()) return;
        m.pos = {platform::ui::LayoutPixel(m.pos.x, scale_),
                 platform::ui::LayoutPixel(m.pos.y, scale_)};
        model_.UserMouse(m);
        AfterInput();
    };
    // The fixed dialog-unit grid matches an 8-point face (smaller with a smaller layout); the
    // desktop's larger default font would cut the longer labels. The surface's controls get it
    // as they are made (SetFont), not by inheritance: an inheriting label asks the toolkit for
    // the style of its default font first, a style computed for nothing.
    const wxFont font(
        wxFontInfo(8.0 * scale_).Family(wxFONTFAMILY_SWISS).FaceName("Liberation Sans"));
    SetFont(font);
    if (holder != this) holder->SetFont(font);
    surface_->SetOwnFont(font);
    Build();
    Bind(wxEVT_CHAR_HOOK, &DialogWindow::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &DialogWindow::OnClose, this);
    CentreOnParent();
    // Centred on a parent lower on the screen, the frame could reach past the work area.
    const wxRect work = WorkAreaOf(parent ? parent : this);
    const wxPoint at = GetPosition();
    const wxSize outer = GetClientSize() + FrameOf(this);
    const platform::IRect kept =
        platform::ui::KeepInWorkArea({at.x, at.y, at.x + outer.x, at.y + outer.y},
                                     {work.x, work.y, work.x + work.width, work.y + work.height});
    if (kept.left != at.x || kept.top != at.y) Move(kept.left, kept.top);
}

DialogWindow::~DialogWindow() = default;

void DialogWindow::Build() {
    const auto& states = model_.Controls();
    natives_.assign(states.size(), {});
    ++pushing_;
    for (std::size_t i = 0; i < states.size(); ++i) {
        natives_[i].id = states[i].id;
        natives_[i].imageId = states[i].imageId;
        Push(i);
    }
    --pushing_;
}

namespace {

bool IsNativeRadio(const ControlState& c) {
    return c.kind == ControlKind::RadioButton && !IsPushLikeCheck(c);
}

}  // namespace

// A native control costs the toolkit its styling and its place among the panel's children
// (most of the time a dialog takes to open), and a dialog of pages hides most of its controls:
// each is made only when it is first shown. The native radio group of a radio button is that
// of the radio buttons made before it, so the radio buttons of one group are made together, in
// the template's order.
void DialogWindow::Materialize(std::size_t index) {
    const auto& states = model_.Controls();
    std::size_t first = index, end = index + 1;
    if (IsNativeRadio(states[index])) {
        // The group runs from the last radio button before it that starts one (or the first
        // of all) to the next that starts one.
        for (std::size_t j = index; !states[first].groupStart && j-- > 0;)
            if (IsNativeRadio(states[j])) first = j;
        while (end < states.size() && !(IsNativeRadio(states[end]) && states[end].groupStart))
            ++end;
    }
    ++pushing_;
    bool firstRadio = true;
    std::vector<std::size_t> made;
    for (std::size_t i = first; i < end; ++i) {
        if (i != index && !IsNativeRadio(states[i])) continue;
        const bool radio = IsNativeRadio(states[i]);
        if (!natives_[i].window) {
            natives_[i].window = Create(states[i], radio && firstRadio);
            if (natives_[i].window) {
                // The size given at creation is no smallest size: the dialog moves and sizes
                // them.
                natives_[i].window->SetMinSize(wxDefaultSize);
                SetControlFont(natives_[i].window);
                BindEvents(i);
                if (i != index) made.push_back(i);
            }
        }
        if (radio) firstRadio = false;
    }
    // The others of the group take their state now: a control is made shown.
    for (std::size_t i : made) Push(i);
    --pushing_;
}

void DialogWindow::SetControlFont(wxWindow* window) const {
    const wxFont& font = surface_->GetFont();
    // A label's own SetFont first looks up the font it had, which for a new label is the
    // toolkit's default style; our fonts are never underlined or struck through, which is all
    // that look-up is for.
    if (auto* label = dynamic_cast<wxStaticText*>(window))
        label->wxControl::SetFont(font);
    else
        window->SetFont(font);
}

wxWindow* DialogWindow::Create(const ControlState& c, bool startsGroup) {
    wxWindow* parent = surface_;
    // Made at its place on the screen (the template's rectangle at the dialog's scale), a
    // control needs no best size from the toolkit, which lays out a trial of every one (a third
    // of the time a large dialog took to open).
    const platform::IRect shown = platform::ui::ScaledRect(c.rect, scale_);
    const wxPoint at(shown.left, shown.top);
    const wxSize extent(std::max(shown.Width(), 1), std::max(shown.Height(), 1));
    wxString text = ToWx(c.text);
    long border = c.Has(st::NoBorder) ? wxBORDER_NONE : (c.Has(st::Sunken) ? wxBORDER_SUNKEN : 0);
    switch (c.kind) {
        case ControlKind::Edit: {
            long s = border;
            if (c.Has(st::Multiline)) s |= wxTE_MULTILINE;
            if (c.readOnly || c.Has(st::ReadOnly)) s |= wxTE_READONLY;
            if (c.Has(st::AlignRight))
                s |= wxTE_RIGHT;
            else if (c.Has(st::AlignCenter))
                s |= wxTE_CENTRE;
            if (c.Has(st::Multiline) && !c.Has(st::AutoHScroll)) s |= wxTE_BESTWRAP;
            auto* t = new wxTextCtrl(parent, wxID_ANY, wxString(), at, extent, s);
            return t;
        }
        case ControlKind::Static: {
            long s = wxST_NO_AUTORESIZE | border;
            if (c.Has(st::AlignRight))
                s |= wxALIGN_RIGHT;
            else if (c.Has(st::AlignCenter))
                s |= wxALIGN_CENTRE_HORIZONTAL;
            return new wxStaticText(parent, wxID_ANY, text, at, extent, s);
        }
        case ControlKind::GroupBox:
            return new wxStaticBox(parent, wxID_ANY, text, at, extent);
        case ControlKind::Button: {
            auto* b = new wxButton(parent, wxID_ANY, text, at, extent);
            if (c.Has(st::DefaultButton)) b->SetDefault();
            // A button's picture scales with the dialog, as a picture control's, and has the
            // button's whole inside: the theme's padding, which keeps its size, would leave a
            // button drawn smaller too narrow to show it.
            if (wxBitmap bmp = PictureBitmap(c.imageId, scale_); bmp.IsOk()) {
                b->SetBitmap(bmp);
                CompactPictureButton(b);
            }
            return b;
        }
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            if (IsPushLikeCheck(c)) return new wxToggleButton(parent, wxID_ANY, text, at, extent);
            if (c.kind == ControlKind::CheckBox) {
                long s = wxCHK_3STATE | (c.Has(st::LeftText) ? wxALIGN_RIGHT : 0);
                return new wxCheckBox(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, s);
            }
            return new wxRadioButton(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize,
                                     c.groupStart || startsGroup ? wxRB_GROUP : 0);
        case ControlKind::ComboBox:
            // Items are filled in our order by Push: the model keeps them sorted. Made at the
            // template's rectangle, which Push cuts to the closed box's height: a default size
            // would have the toolkit measure the combo for nothing.
            if (c.IsEditableCombo()) {
                auto* combo = new wxComboBox(parent, wxID_ANY, wxString(), at, extent, 0, nullptr,
                                             wxCB_DROPDOWN);
                CompactClosedBox(combo);
                return combo;
            }
            {
                auto* choice = new wxChoice(parent, wxID_ANY, at, extent);
                MeasureShownEntryOnly(choice);
                CompactClosedBox(choice);
                return choice;
            }
        case ControlKind::ListBox:
            return new wxListBox(parent, wxID_ANY, at, extent, 0, nullptr,
                                 wxLB_SINGLE | (c.Has(st::VScroll) ? wxLB_ALWAYS_SB : 0) | border);
        case ControlKind::ScrollBar:
            return new wxScrollBar(parent, wxID_ANY, at, extent,
                                   c.Has(st::Vertical) ? wxSB_VERTICAL : wxSB_HORIZONTAL);
        case ControlKind::Picture:
            // The picture's pixels, when it has any, are drawn on the dialog's surface; the
            // native control only keeps its frame.
            return new wxStaticBitmap(parent, wxID_ANY, PictureBitmap(c.imageId, scale_),
                                      wxDefaultPosition, wxDefaultSize, border);
    }
    return nullptr;
}

std::size_t DialogWindow::MadeControls() const {
    return static_cast<std::size_t>(
        std::count_if(natives_.begin(), natives_.end(), [](const Native& n) { return n.window; }));
}

wxWindow* DialogWindow::NativeWindow(int controlId) const {
    for (const Native& n : natives_)
        if (n.id == controlId) return n.window;
    return nullptr;
}

namespace {

wxChoice* AsChoice(wxWindow* w) {
    return dynamic_cast<wxChoice*>(w);
}

}  // namespace

int DialogWindow::NativeCheck(int controlId) const {
    wxWindow* w = NativeWindow(controlId);
    if (auto* rb = dynamic_cast<wxRadioButton*>(w)) return rb->GetValue() ? 1 : 0;
    if (auto* cb = dynamic_cast<wxCheckBox*>(w)) return cb->GetValue() ? 1 : 0;
    if (auto* tb = dynamic_cast<wxToggleButton*>(w)) return tb->GetValue() ? 1 : 0;
    return -1;
}

int DialogWindow::NativeEntries(int controlId) const {
    wxChoice* c = AsChoice(NativeWindow(controlId));
    return c ? static_cast<int>(c->GetCount()) : -1;
}

int DialogWindow::NativePopsUpAsList(int controlId) const {
    wxChoice* c = AsChoice(NativeWindow(controlId));
    return c ? PopsUpAsList(c) : -1;
}

std::string DialogWindow::NativeFont(int controlId) const {
    if (wxWindow* w = NativeWindow(controlId))
        if (const wxNativeFontInfo* info = w->GetFont().GetNativeFontInfo())
            return info->ToString().utf8_string();
    return {};
}

std::string DialogWindow::NativeListFont(int controlId) const {
    wxChoice* c = AsChoice(NativeWindow(controlId));
    return c ? PopupListFont(c) : std::string();
}

int DialogWindow::NativeSelection(int controlId) const {
    wxChoice* c = AsChoice(NativeWindow(controlId));
    return c ? c->GetSelection() : -1;
}

bool DialogWindow::NativeSameStore(int controlId, int otherId) const {
    wxChoice* a = AsChoice(NativeWindow(controlId));
    wxChoice* b = AsChoice(NativeWindow(otherId));
    return a && b && NativeStore(a) && NativeStore(a) == NativeStore(b);
}

int DialogWindow::IdAt(std::size_t index) const {
    return natives_[index].id;
}

int DialogWindow::IndexOf(const wxWindow* window) const {
    for (; window; window = window->GetParent()) {
        if (window == surface_ || window == this) return -1;
        for (std::size_t i = 0; i < natives_.size(); ++i)
            if (natives_[i].window == window) return static_cast<int>(i);
    }
    return -1;
}

void DialogWindow::Push(std::size_t index) {
    const auto& states = model_.Controls();
    if (index >= states.size() || index >= natives_.size()) return;
    const ControlState& c = states[index];
    if (!natives_[index].window && c.visible) Materialize(index);
    wxWindow* w = natives_[index].window;
    natives_[index].stale = false;
    if (!w) return;
    ++pushing_;
    wxString text = ShownText(c, w, scale_);
    switch (c.kind) {
        case ControlKind::Edit: {
            auto* t = static_cast<wxTextCtrl*>(w);
            wxString lines = ToWxLines(c.text);
            // Only a real change is written: rewriting the same text would move the caret
            // while the user types.
            if (t->GetValue() != lines) t->ChangeValue(lines);
            t->SetEditable(!(c.readOnly || c.Has(st::ReadOnly)));
            if (!IsMultilineEdit(c)) t->SetMaxLength(c.limit > 0 ? c.limit : 0);
            break;
        }
        case ControlKind::Static:
        case ControlKind::GroupBox:
            if (w->GetLabel() != text) w->SetLabel(text);
            break;
        case ControlKind::Button:
            if (w->GetLabel() != text) w->SetLabel(text);
            break;
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            if (w->GetLabel() != text) w->SetLabel(text);
            if (auto* tb = dynamic_cast<wxToggleButton*>(w)) {
                if (tb->GetValue() != (c.check != 0)) tb->SetValue(c.check != 0);
            } else if (auto* cb = dynamic_cast<wxCheckBox*>(w)) {
                wxCheckBoxState s = c.check == 1   ? wxCHK_CHECKED
                                    : c.check == 2 ? wxCHK_UNDETERMINED
                                                   : wxCHK_UNCHECKED;
                if (cb->Get3StateValue() != s) cb->Set3StateValue(s);
            } else if (auto* rb = dynamic_cast<wxRadioButton*>(w)) {
                // The native group clears the others when one is checked; a group the model
                // leaves without a check keeps the native one (the toolkit cannot clear it).
                if (c.check && !rb->GetValue()) rb->SetValue(true);
            }
            break;
        case ControlKind::ComboBox:
        case ControlKind::ListBox: {
            auto* items = dynamic_cast<wxItemContainer*>(w);
            if (!items) break;
            bool same = items->GetCount() == c.items.size();
            for (std::size_t i = 0; same && i < c.items.size(); ++i)
                same = items->GetString(static_cast<unsigned>(i)) == ToWx(c.items[i]);
            if (!same) {
                auto* combo = dynamic_cast<wxChoice*>(w);
                if (!combo || !FillComboItems(combo, c.items, &comboStores_)) {
                    wxArrayString all;
                    for (const std::string& s : c.items) all.Add(ToWx(s));
                    items->Set(all);
                }
            }
            if (auto* combo = dynamic_cast<wxComboBox*>(w)) {
                // The toolkit rewrites the edit part when the list's selection changes, which
                // puts the caret at the start: a user typing over a listed entry would see the
                // next keys land before the first. A text that ends as it was keeps its caret
                // and selection.
                const wxString before = combo->GetValue();
                long from = 0, to = 0;
                combo->wxTextEntry::GetSelection(&from, &to);
                const long caret = combo->GetInsertionPoint();
                if (combo->GetSelection() != c.sel) combo->SetSelection(c.sel);
                if (combo->GetValue() != text) combo->ChangeValue(text);
                if (combo->GetValue() == before) {
                    if (from != to)
                        combo->wxTextEntry::SetSelection(from, to);
                    else
                        combo->SetInsertionPoint(caret);
                }
            } else if (items->GetSelection() != c.sel) {
                items->SetSelection(c.sel);
            }
            break;
        }
        case ControlKind::ScrollBar: {
            auto* sb = static_cast<wxScrollBar*>(w);
            int range = std::max(1, c.scrollMax - c.scrollMin + 1);
            int pos = std::clamp(c.scrollPos - c.scrollMin, 0, range - 1);
            if (sb->GetRange() != range || sb->GetThumbPosition() != pos)
                sb->SetScrollbar(pos, 1, range, std::max(1, range / 10));
            break;
        }
        case ControlKind::Picture:
            // A model dialog turns its picture to the chosen style's.
            if (natives_[index].imageId != c.imageId) {
                natives_[index].imageId = c.imageId;
                static_cast<wxStaticBitmap*>(w)->SetBitmap(PictureBitmap(c.imageId, scale_));
            }
            break;
    }
    const platform::IRect closedList = c.kind == ControlKind::ComboBox
                                           ? ClosedListRect(c, model_.Controls(), scale_)
                                           : platform::IRect{};
    wxRect r = NativeRect(c, w, scale_, closedList);
    if (w->GetRect() != r) w->SetSize(r);
    if (w->IsEnabled() != c.enabled) w->Enable(c.enabled);
    if (w->IsShown() != c.visible) w->Show(c.visible);
    --pushing_;
}

void DialogWindow::PushControl(int controlId) {
    const auto& states = model_.Controls();
    for (std::size_t i = 0; i < states.size() && i < natives_.size(); ++i)
        if (states[i].id == controlId) natives_[i].stale = true;
    if (pushQueued_) return;
    pushQueued_ = true;
    CallAfter([this] {
        pushQueued_ = false;
        PushStale();
    });
}

void DialogWindow::RunQueued() {
    while (wxTheApp->HasPendingEvents()) wxTheApp->ProcessPendingEvents();
}

void DialogWindow::PushStale() {
    for (std::size_t i = 0; i < natives_.size(); ++i)
        if (natives_[i].stale) Push(i);
}

void DialogWindow::PushAll() {
    for (std::size_t i = 0; i < natives_.size(); ++i) Push(i);
}

void DialogWindow::PushToggles() {
    const auto& states = model_.Controls();
    for (std::size_t i = 0; i < states.size() && i < natives_.size(); ++i)
        if (states[i].kind == ControlKind::CheckBox || states[i].kind == ControlKind::RadioButton)
            Push(i);
}

void DialogWindow::PushFocus(int controlId) {
    PushStale();
    ++pushing_;
    wxWindow* target = surface_;
    const auto& states = model_.Controls();
    for (std::size_t i = 0; i < states.size() && i < natives_.size(); ++i)
        if (states[i].id == controlId && natives_[i].window) {
            target = natives_[i].window;
            break;
        }
    if (wxWindow::FindFocus() != target) target->SetFocus();
    if (auto* t = dynamic_cast<wxTextCtrl*>(target)) {
        if (const ControlState* c = model_.Control(controlId); c && c->selEnd > c->selStart)
            t->SetSelection(c->selStart, c->selEnd);
    }
    --pushing_;
}

void DialogWindow::PushCaption() {
    wxString caption = ToWx(model_.Caption());
    if (GetTitle() != caption) SetTitle(caption);
}

void DialogWindow::CheckEnded() {
    if (model_.IsEnded() && IsModal()) EndModal(model_.Result());
}

void DialogWindow::AfterInput() {
    CheckEnded();
}

void DialogWindow::BindEvents(std::size_t index) {
    wxWindow* w = natives_[index].window;
    if (!w) return;
    const ControlState& c = model_.Controls()[index];
    int id = c.id;

    // GTK hands a click on a label, a group box or a picture to that control, not to the
    // surface beneath: it goes on to the dialog, which decides (a click handler, or OnMouse).
    if (c.kind == ControlKind::Static || c.kind == ControlKind::GroupBox ||
        c.kind == ControlKind::Picture) {
        using K = platform::ui::MouseEvent::Kind;
        const auto forward = [this, w](wxMouseEvent& e, K kind) {
            e.Skip();
            if (!model_.AcceptsInput() || !surface_->onMouse) return;
            platform::ui::MouseEvent m = ToMouseEvent(e, kind);
            const wxPoint at = surface_->ScreenToClient(w->ClientToScreen(e.GetPosition()));
            m.pos = {at.x, at.y};
            surface_->onMouse(m);
        };
        w->Bind(wxEVT_LEFT_DOWN, [forward](wxMouseEvent& e) { forward(e, K::LeftDown); });
        w->Bind(wxEVT_LEFT_UP, [forward](wxMouseEvent& e) { forward(e, K::LeftUp); });
        w->Bind(wxEVT_LEFT_DCLICK, [forward](wxMouseEvent& e) { forward(e, K::LeftDoubleClick); });
    }

    // A native focus change becomes our focus transition, after the toolkit's own focus
    // handling has finished: a message box must not open inside it. Echoes of moves we
    // made ourselves, and of moves the model already knows, are dropped. So is a move that
    // is old news by the time it runs: a later native move supersedes it, and input handled
    // before it (keys typed into the field, a Tab on to the next one) may have moved the
    // model's focus already; taking the focus back then would send the next keys to a field
    // the user has left.
    if (c.CanTakeFocusKind()) {
        w->Bind(wxEVT_SET_FOCUS, [this, id](wxFocusEvent& e) {
            e.Skip();
            if (pushing_) return;
            const unsigned move = ++nativeFocusMoves_;
            const int before = model_.FocusId();
            CallAfter([this, id, move, before] {
                if (move != nativeFocusMoves_ || model_.FocusId() != before) return;
                if (!model_.AcceptsInput() || model_.FocusId() == id) return;
                model_.UserFocuses(id);
                AfterInput();
            });
        });
    }

    switch (c.kind) {
        case ControlKind::Edit:
            w->Bind(wxEVT_TEXT, [this, id, w, index](wxCommandEvent&) {
                if (pushing_ || !model_.AcceptsInput()) return;
                model_.UserTypes(id, FromWxLines(static_cast<wxTextCtrl*>(w)->GetValue()));
                Push(index);  // the model may have cut the text to its limit
                AfterInput();
            });
            // The caret and selection the user left, for what inserts at them later.
            w->Bind(wxEVT_KILL_FOCUS, [this, id, w](wxFocusEvent& e) {
                e.Skip();
                if (pushing_) return;
                long from = 0, to = 0;
                static_cast<wxTextCtrl*>(w)->GetSelection(&from, &to);
                model_.SelectText(id, static_cast<int>(from), static_cast<int>(to));
            });
            break;
        case ControlKind::Button:
            w->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) {
                if (!model_.AcceptsInput()) return;
                model_.UserClicks(id);
                AfterInput();
            });
            break;
        case ControlKind::CheckBox:
        case ControlKind::RadioButton: {
            auto clicked = [this, id](wxCommandEvent&) {
                if (pushing_) return;
                if (model_.AcceptsInput()) model_.UserClicks(id);
                // The native control toggled itself; the model decides what is checked.
                PushToggles();
                AfterInput();
            };
            w->Bind(wxEVT_CHECKBOX, clicked);
            w->Bind(wxEVT_RADIOBUTTON, clicked);
            w->Bind(wxEVT_TOGGLEBUTTON, clicked);
            break;
        }
        case ControlKind::ComboBox:
        case ControlKind::ListBox: {
            auto selected = [this, id, index](wxCommandEvent& e) {
                if (pushing_) return;
                if (model_.AcceptsInput()) model_.UserSelects(id, e.GetSelection());
                Push(index);
                AfterInput();
            };
            w->Bind(wxEVT_CHOICE, selected);
            w->Bind(wxEVT_COMBOBOX, selected);
            w->Bind(wxEVT_LISTBOX, selected);
            w->Bind(wxEVT_LISTBOX_DCLICK, [this, id](wxCommandEvent&) {
                if (!model_.AcceptsInput()) return;
                model_.UserDoubleClicksItem(id);
                AfterInput();
            });
            if (c.IsEditableCombo()) {
                w->Bind(wxEVT_TEXT, [this, id, w](wxCommandEvent&) {
                    if (pushing_ || !model_.AcceptsInput()) return;
                    auto* combo = static_cast<wxComboBox*>(w);
                    // GTK writes an item picked from the list into the entry before it reports
                    // the pick; taken as typing, the pick would be lost.
                    const int picked = combo->GetSelection();
                    if (picked >= 0 && combo->GetString(picked) == combo->GetValue())
                        model_.UserSelects(id, picked);
                    else
                        model_.UserTypes(id, FromWx(combo->GetValue()));
                    AfterInput();
                });
            }
            break;
        }
        case ControlKind::ScrollBar: {
            namespace sc = platform::ui::scrollcode;
            auto scrolled = [this, id, index](wxScrollEvent& e) {
                if (pushing_) return;
                wxEventType t = e.GetEventType();
                int code = sc::EndScroll;
                if (t == wxEVT_SCROLL_LINEUP)
                    code = sc::LineUp;
                else if (t == wxEVT_SCROLL_LINEDOWN)
                    code = sc::LineDown;
                else if (t == wxEVT_SCROLL_PAGEUP)
                    code = sc::PageUp;
                else if (t == wxEVT_SCROLL_PAGEDOWN)
                    code = sc::PageDown;
                else if (t == wxEVT_SCROLL_THUMBTRACK)
                    code = sc::ThumbTrack;
                else if (t == wxEVT_SCROLL_THUMBRELEASE)
                    code = sc::ThumbPosition;
                else if (t == wxEVT_SCROLL_TOP)
                    code = sc::Top;
                else if (t == wxEVT_SCROLL_BOTTOM)
                    code = sc::Bottom;
                const ControlState* s = model_.Control(id);
                int pos = e.GetPosition() + (s ? s->scrollMin : 0);
                if (model_.AcceptsInput()) {
                    model_.UserScrolls(id, code, pos);
                    if (code == sc::ThumbPosition) model_.UserScrolls(id, sc::EndScroll, pos);
                }
                // The dialog decides the position; the native thumb follows it.
                Push(index);
                AfterInput();
            };
            for (auto t : {wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP,
                           wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK,
                           wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM})
                w->Bind(t, scrolled);
            break;
        }
        default:
            break;
    }
}

void DialogWindow::OnCharHook(wxKeyEvent& e) {
    platform::ui::KeyEvent k = ToKeyEvent(e, platform::ui::KeyEvent::Kind::Down);
    int index = IndexOf(wxWindow::FindFocus());
    const auto& states = model_.Controls();
    const ControlState* focused =
        index >= 0 && static_cast<std::size_t>(index) < states.size() ? &states[index] : nullptr;
    // A line break typed into a multi-line edit that wants Enter is the edit's own business.
    if (k.key == platform::keys::Return && focused && IsMultilineEdit(*focused) &&
        focused->Has(st::WantReturn)) {
        e.Skip();
        return;
    }
    if (k.key == 0 || !model_.AcceptsInput()) {
        e.Skip();
        return;
    }
    bool used = model_.UserKey(k);
    AfterInput();
    if (!used) e.Skip();
}

void DialogWindow::OnClose(wxCloseEvent& e) {
    if (model_.AcceptsInput()) model_.UserClosesBox();
    if (model_.IsEnded() || !e.CanVeto()) {
        if (IsModal()) EndModal(model_.Result());
        return;
    }
    e.Veto();
}

}  // namespace wxhost
