/*
 * Runs a modal dialog on a model of its controls, while a host draws them and reports input.
 * BeginModal builds the model from the template and initialises it, and FinishModal closes the
 * run. User input passes AcceptsInput, may move the focus, changes a ControlState, tells the host
 * through Changed and then reaches the program's handlers through Fire or Command. Handlers can
 * move the focus or end the dialog, so code that goes on after one checks the state again. During
 * a data exchange the handlers are silent, but the host still hears of changes.
 */
#include "platform/ui/Dialog.h"

#include <algorithm>
#include <exception>

#include "platform/res/Keys.h"
#include "platform/text/Strings.h"
#include "platform/text/Utf8.h"
#include "platform/ui/MainFrame.h"

namespace platform::ui {

using res::ControlKind;
namespace style = res::style;

Dialog::Dialog(const res::DialogTemplate& tmpl) : template_(tmpl) {
    Window::SetCaption(tmpl.caption);
    Resize({res::DluToPixelX(tmpl.cx), res::DluToPixelY(tmpl.cy)});
    Rebuild();
}

Dialog::~Dialog() = default;

// Replaces all control states, so pointers to earlier ones become invalid. BeginModal calls this
// too: texts, items and checks set before a run are lost and belong in OnInitDialog, while handler
// bindings stay.
void Dialog::Rebuild() {
    controls_.clear();
    controls_.reserve(template_.controls.size());
    for (const res::ControlTemplate& t : template_.controls)
        controls_.push_back(ControlState::FromTemplate(t));
    focusId_ = 0;
}

// ---- modal run ------------------------------------------------------------------------------

int Dialog::DoModal() {
    // A dialog object runs once at a time; a nested call returns -1 without reaching the host.
    if (running_) return -1;
    int result = CurrentHost().RunModal(*this);
    // The main window is active again: its view hears of it, as after any modal run.
    MainFrame::ModalRunEnded();
    return result;
}

void Dialog::EndDialog(int result) {
    result_ = result;
    // The host is told only by the first call during a run. A later call still replaces the result
    // but sends no second notice.
    if (ended_ || !running_) {
        ended_ = true;
        return;
    }
    ended_ = true;
    CurrentHost().DialogEnded(*this);
}

void Dialog::BeginModal() {
    if (running_) return;
    Window::SetCaption(template_.caption);
    Rebuild();
    // Must be set before OnInitDialog, because UpdateData refuses to work and Changed stays silent
    // while the dialog is not running.
    running_ = true;
    ended_ = false;
    result_ = 0;
    modalScope_.emplace();
    // Read after this dialog's own scope is entered. AcceptsInput compares against it, so input is
    // refused whenever the current modal level is a different one.
    level_ = ModalLevel();

    // Stays true if OnInitDialog throws, since Guarded swallows the error before the assignment.
    // The dialog then still opens with the focus on its first tab stop.
    bool defaultFocus = true;
    Guarded([&] { defaultFocus = OnInitDialog(); });
    // A false return means the initialisation placed the focus itself; if no control has it after
    // all, the default is used anyway.
    if (!ended_ && (defaultFocus || focusId_ == 0)) {
        std::vector<int> order = TabOrder();
        if (!order.empty()) MoveFocus(order.front(), true);
    }
    // A dialog ended by its initialisation is never shown.
    if (ended_) return;
    shown_ = true;
    Guarded([&] { OnShowWindow(true); });
}

void Dialog::FinishModal() {
    if (!running_) return;
    // Runs while running_ is still true, so the handler can still use UpdateData. A dialog that
    // was ended during initialisation was not shown and gets no hide call.
    if (shown_) Guarded([&] { OnShowWindow(false); });
    shown_ = false;
    running_ = false;
    ended_ = true;
    modalScope_.reset();
}

bool Dialog::AcceptsInput() const {
    return running_ && !ended_ && ModalLevel() == level_;
}

// Unlike AcceptsInput, this ignores the modal level and looks at exchangeDepth_: writing members
// into the controls must not set off Change or focus handlers as if the user had acted.
bool Dialog::Notifying() const {
    return running_ && !ended_ && exchangeDepth_ == 0;
}

bool Dialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void Dialog::OnOK() {
    // A failed check has already shown its message and moved the focus, so the dialog simply stays
    // open.
    if (UpdateData(true)) EndDialog(kOk);
}

void Dialog::OnCancel() {
    EndDialog(kCancel);
}

// ---- data exchange --------------------------------------------------------------------------

bool Dialog::UpdateData(bool saveAndValidate) {
    if (!running_) return false;
    // A counter rather than a flag, because exchanges can nest. The destructor lowers it on every
    // way out, including an exception; otherwise the handlers would stay silent for the rest of
    // the run.
    struct Depth {
        int& d;
        explicit Depth(int& v) : d(v) { ++d; }
        ~Depth() { --d; }
    } depth(exchangeDepth_);
    DataExchange dx(*this, saveAndValidate);
    try {
        DoDataExchange(dx);
    } catch (const detail::ExchangeStopped&) {
        return false;
    }
    return !dx.Failed();
}

void Dialog::FailExchange(int id, const std::string& message) {
    MessageBox(this, message, ui::Caption::App(), Buttons::Ok, Icon::Warning);
    ControlState* c = Control(id);
    if (!c || !c->CanTakeFocus()) return;
    // Still inside the exchange, so the move notifies no handler.
    MoveFocus(id, false);
    // From 0 to -1 selects the whole text, so the user can type over the refused value.
    SelectText(id, 0, -1);
}

// ---- handlers -------------------------------------------------------------------------------

void Dialog::On(int controlId, Notify kind, std::function<void()> handler) {
    // The wrapper is a valid function even when `handler` is empty, so such a binding does nothing
    // yet still claims the notification.
    bindings_.push_back({controlId, controlId, kind, [h = std::move(handler)](int) {
                             if (h) h();
                         }});
}

void Dialog::OnRange(int first, int last, Notify kind, std::function<void(int id)> handler) {
    if (first > last) std::swap(first, last);
    bindings_.push_back({first, last, kind, std::move(handler)});
}

// Only exceptions derived from std::exception are caught here; others pass on to the caller.
void Dialog::Guarded(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        // An escaped error is reported and the dialog goes on.
        CurrentHost().ReportException(e);
    }
}

bool Dialog::Fire(int id, Notify kind) {
    if (!Notifying()) return false;
    // The first match in order of registration wins. With OnRange(100, 109) bound before On(105)
    // for the same kind, 105 goes to the range handler and the later binding is not reached.
    for (const Binding& b : bindings_) {
        if (b.kind == kind && id >= b.first && id <= b.last) {
            if (b.handler) {
                std::function<void(int)> handler = b.handler;  // bindings may grow meanwhile
                Guarded([&] { handler(id); });
            }
            // A match counts as handled even if its handler is empty or threw. Command relies on
            // this: a Click binding on kOk replaces OnOK, and must call it itself if the default
            // action is wanted.
            return true;
        }
    }
    return false;
}

void Dialog::Command(int id) {
    if (!Notifying()) return;
    if (Fire(id, Notify::Click)) return;
    if (id == kOk)
        Guarded([&] { OnOK(); });
    else if (id == kCancel)
        Guarded([&] { OnCancel(); });
}

// ---- controls -------------------------------------------------------------------------------

int Dialog::IndexOf(int id) const {
    // If several controls share an id, the first in template order is the one found, so the others
    // cannot be reached by id.
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i].id == id) return static_cast<int>(i);
    return -1;
}

ControlState* Dialog::Control(int id) {
    int i = IndexOf(id);
    return i < 0 ? nullptr : &controls_[i];
}

const ControlState* Dialog::Control(int id) const {
    int i = IndexOf(id);
    return i < 0 ? nullptr : &controls_[i];
}

ControlState* Dialog::ListLike(int id) {
    ControlState* c = Control(id);
    if (c && (c->kind == ControlKind::ComboBox || c->kind == ControlKind::ListBox)) return c;
    return nullptr;
}

const ControlState* Dialog::ListLike(int id) const {
    const ControlState* c = Control(id);
    if (c && (c->kind == ControlKind::ComboBox || c->kind == ControlKind::ListBox)) return c;
    return nullptr;
}

// Outside a run the model changes silently.
void Dialog::Changed(int id) {
    if (running_) CurrentHost().ControlChanged(*this, id);
}

void Dialog::SetTextInternal(ControlState& c, std::string value, bool notifyChange) {
    // An unchanged text raises no notice. This lets a Change handler write the tidied text back:
    // the nested call fires Change once more, and the recursion ends as soon as the text stays the
    // same.
    if (c.text == value) return;
    c.text = std::move(value);
    const int n = c.TextLength();
    // Selections count characters, not bytes. A selection of 3 to 8 becomes 3 to 5 when the new
    // text has five characters.
    c.selStart = std::min(c.selStart, n);
    c.selEnd = std::min(c.selEnd, n);
    const int id = c.id;
    Changed(id);
    if (notifyChange) Fire(id, Notify::Change);
}

namespace {

// A text that is one decimal number ("-12.50", ".5", "3,25") gets the separator given in the
// place of its own; any other text (a sentence, a path, "1.2.3", "12.5 mm") stays as it is.
std::string WithSeparator(std::string text, char separator) {
    const std::size_t point = text.find_first_of(".,");
    if (point == std::string::npos) return text;
    const std::size_t start = !text.empty() && text.front() == '-' ? 1 : 0;
    const auto digits = [&text](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            if (text[i] < '0' || text[i] > '9') return false;
        return true;
    };
    // "5." is left alone because no digit follows the point, while ".5" passes because the empty
    // range before it counts as digits. For "-12.50" and ',' the point is at 3, "12" and "50" are
    // checked and the result is "-12,50".
    if (point + 1 >= text.size() || !digits(start, point) || !digits(point + 1, text.size()))
        return text;
    text[point] = separator;
    return text;
}

}  // namespace

void Dialog::SetItemText(int id, std::string value) {
    ControlState* c = Control(id);
    if (!c) return;
    if (c->kind == ControlKind::ComboBox) {
        if (!c->IsEditableCombo()) {
            // A drop-down list shows only its items: the text picks the matching one.
            int i = c->FindExact(value);
            if (i >= 0) SetCurSel(id, i);
            return;
        }
        // The typed part no longer matches the selected item, so the selection is dropped to keep
        // index and text consistent.
        if (c->sel >= 0 && c->items[c->sel] != value) {
            c->sel = -1;
            Changed(id);
        }
        SetTextInternal(*c, std::move(value), false);
        return;
    }
    if (c->kind == ControlKind::ListBox) return;
    if (c->kind == ControlKind::Edit) value = WithSeparator(std::move(value), numberSeparator_);
    // A program's write to an edit fires Change just as typing does; statics, buttons and combos
    // only tell the host.
    SetTextInternal(*c, std::move(value), c->kind == ControlKind::Edit);
}

std::string Dialog::GetItemText(int id) const {
    const ControlState* c = Control(id);
    return c ? c->text : std::string();
}

void Dialog::EnableControl(int id, bool enable) {
    ControlState* c = Control(id);
    if (!c || c->enabled == enable) return;
    c->enabled = enable;
    Changed(id);
}

bool Dialog::IsControlEnabled(int id) const {
    const ControlState* c = Control(id);
    return c && c->enabled;
}

void Dialog::ShowControl(int id, bool show) {
    ControlState* c = Control(id);
    if (!c || c->visible == show) return;
    c->visible = show;
    Changed(id);
}

bool Dialog::IsControlVisible(int id) const {
    const ControlState* c = Control(id);
    return c && c->visible;
}

void Dialog::SetReadOnly(int id, bool readOnly) {
    ControlState* c = Control(id);
    if (!c || c->readOnly == readOnly) return;
    c->readOnly = readOnly;
    Changed(id);
}

void Dialog::SetCheck(int id, int state) {
    ControlState* c = Control(id);
    if (!c) return;
    if (state < 0 || state > 2) state = 0;
    if (c->check == state) return;
    c->check = state;
    Changed(id);
}

int Dialog::GetCheck(int id) const {
    const ControlState* c = Control(id);
    return c ? c->check : 0;
}

// Works on an id range, not on the group, and skips other kinds within it. An id that is not a
// radio button in the range unchecks them all.
void Dialog::CheckRadioButton(int first, int last, int id) {
    for (ControlState& c : controls_) {
        if (c.id < first || c.id > last || c.kind != ControlKind::RadioButton) continue;
        SetCheck(c.id, c.id == id ? 1 : 0);
    }
}

// The limit restrains typing and Enter only. A longer text already present or set by the program
// is not cut. 0 means no limit.
void Dialog::SetLimit(int id, int maxChars) {
    ControlState* c = Control(id);
    if (!c || c->limit == maxChars) return;
    c->limit = std::max(0, maxChars);
    Changed(id);
}

int Dialog::AddString(int id, std::string value) {
    ControlState* c = ListLike(id);
    if (!c) return -1;
    int i = c->AddItem(std::move(value));
    Changed(id);
    return i;
}

int Dialog::InsertString(int id, int index, std::string value) {
    ControlState* c = ListLike(id);
    // Both -1 and the current item count append; any other index outside the list is refused with
    // -1.
    if (!c || index < -1 || index > static_cast<int>(c->items.size())) return -1;
    int i = c->InsertItem(index, std::move(value));
    Changed(id);
    return i;
}

int Dialog::DeleteString(int id, int index) {
    ControlState* c = ListLike(id);
    if (!c) return -1;
    // Kept because DeleteItem resets a removed selection to -1, after which it could not be told
    // whether the shown item was the one removed.
    const int before = c->sel;
    if (!c->DeleteItem(index)) return -1;
    // A drop-down list shows only its selected item, so its text goes with the item. An editable
    // combo keeps its text.
    if (before == index && c->kind == ControlKind::ComboBox && !c->IsEditableCombo())
        c->text.clear();
    Changed(id);
    // Returns the number of items left, not an index; -1 means nothing was deleted.
    return static_cast<int>(c->items.size());
}

void Dialog::ResetContent(int id) {
    ControlState* c = ListLike(id);
    if (!c) return;
    const bool combo = c->kind == ControlKind::ComboBox;
    if (c->items.empty() && c->sel == -1 && (!combo || c->text.empty())) return;
    c->items.clear();
    c->sel = -1;
    if (combo) {
        c->text.clear();
        c->selStart = c->selEnd = 0;
    }
    Changed(id);
}

int Dialog::GetCount(int id) const {
    const ControlState* c = ListLike(id);
    return c ? static_cast<int>(c->items.size()) : -1;
}

int Dialog::SetCurSel(int id, int index) {
    ControlState* c = ListLike(id);
    if (!c) return -1;
    // An index outside the list clears the selection instead of failing.
    if (index < 0 || index >= static_cast<int>(c->items.size())) index = -1;
    std::string shown =
        c->kind == ControlKind::ComboBox ? (index >= 0 ? c->items[index] : std::string()) : c->text;
    // The text is compared as well as the index: with no selection and "abc" typed into a combo,
    // SetCurSel(-1) must still empty the edit part.
    if (c->sel == index && c->text == shown) return index;
    c->sel = index;
    c->text = std::move(shown);
    c->selStart = c->selEnd = 0;
    // No SelChange here: only UserSelects fires it, so handlers can call SetCurSel without
    // triggering themselves.
    Changed(id);
    return index;
}

int Dialog::GetCurSel(int id) const {
    const ControlState* c = ListLike(id);
    return c ? c->sel : -1;
}

std::string Dialog::GetLBText(int id, int index) const {
    const ControlState* c = ListLike(id);
    if (!c || index < 0 || index >= static_cast<int>(c->items.size())) return {};
    return c->items[index];
}

int Dialog::FindStringPrefix(int id, std::string_view prefix, int after) const {
    const ControlState* c = ListLike(id);
    return c ? c->FindPrefix(prefix, after) : -1;
}

int Dialog::FindStringExact(int id, std::string_view value, int after) const {
    const ControlState* c = ListLike(id);
    return c ? c->FindExact(value, after) : -1;
}

int Dialog::SelectString(int id, std::string_view prefix, int after) {
    int i = FindStringPrefix(id, prefix, after);
    if (i >= 0) SetCurSel(id, i);
    return i;
}

void Dialog::SetScrollRange(int id, int min, int max) {
    ControlState* c = Control(id);
    if (!c) return;
    // std::clamp needs min <= max, both here and later in SetScrollPos, which trusts the stored
    // range. Shrinking 0 to 100 down to 0 to 50 moves a position of 80 to 50.
    if (min > max) std::swap(min, max);
    int pos = std::clamp(c->scrollPos, min, max);
    if (c->scrollMin == min && c->scrollMax == max && c->scrollPos == pos) return;
    c->scrollMin = min;
    c->scrollMax = max;
    c->scrollPos = pos;
    Changed(id);
}

int Dialog::SetScrollPos(int id, int pos) {
    ControlState* c = Control(id);
    if (!c) return 0;
    const int previous = c->scrollPos;
    pos = std::clamp(pos, c->scrollMin, c->scrollMax);
    if (pos != previous) {
        c->scrollPos = pos;
        Changed(id);
    }
    // The position before the call, whether or not it changed.
    return previous;
}

int Dialog::GetScrollPos(int id) const {
    const ControlState* c = Control(id);
    return c ? c->scrollPos : 0;
}

void Dialog::MoveControl(int id, const IRect& rect) {
    ControlState* c = Control(id);
    if (!c || c->rect == rect) return;
    c->rect = rect;
    Changed(id);
}

IRect Dialog::ControlRect(int id) const {
    const ControlState* c = Control(id);
    return c ? c->rect : IRect{};
}

void Dialog::SetControlImage(int id, int imageId) {
    ControlState* c = Control(id);
    if (!c || c->imageId == imageId) return;
    c->imageId = imageId;
    Changed(id);
}

void Dialog::SelectText(int id, int from, int to) {
    ControlState* c = Control(id);
    if (!c) return;
    const int n = c->TextLength();
    // A negative or too large end means the end of the text, and reversed ends are swapped: in a
    // text of five characters, (3, -1) gives 3 to 5 and (4, 2) gives 2 to 4.
    if (to < 0 || to > n) to = n;
    from = std::clamp(from, 0, n);
    if (from > to) std::swap(from, to);
    if (c->selStart == from && c->selEnd == to) return;
    c->selStart = from;
    c->selEnd = to;
    Changed(id);
}

void Dialog::SetCaption(std::string value) {
    if (value == Caption()) return;
    Window::SetCaption(std::move(value));
    if (running_) CurrentHost().CaptionChanged(*this);
}

// ---- focus ----------------------------------------------------------------------------------

void Dialog::MoveFocus(int id, bool notify) {
    if (id == focusId_) return;
    const int old = focusId_;
    // The new control holds the focus while the old one's kill focus runs, as the handlers
    // that ask where the focus went expect.
    focusId_ = id;
    if (running_) CurrentHost().FocusChanged(*this, id);
    if (!notify) return;
    if (old != 0) Fire(old, Notify::KillFocus);
    // The kill-focus handler may have moved the focus on. If A refuses to lose it and calls
    // GotoControl(A) during a move from A to B, B gets no SetFocus.
    if (id != 0 && focusId_ == id) Fire(id, Notify::SetFocus);
}

void Dialog::GotoControl(int id) {
    ControlState* c = Control(id);
    if (!c || !c->CanTakeFocus()) return;
    MoveFocus(id, true);
}

std::vector<int> Dialog::TabOrder() const {
    // Without a single tab stop in the template, all controls that can take the focus join the
    // order. Hidden and disabled tab stops count for this test even though the loop leaves them
    // out.
    const bool anyTabStop = std::any_of(controls_.begin(), controls_.end(),
                                        [](const auto& c) { return c.Has(style::TabStop); });
    std::vector<int> order;
    for (const ControlState& c : controls_) {
        if (!c.CanTakeFocus()) continue;
        if (anyTabStop && !c.Has(style::TabStop)) continue;
        order.push_back(c.id);
    }
    return order;
}

void Dialog::MoveTab(bool backwards) {
    std::vector<int> order = TabOrder();
    if (order.empty()) return;
    const int n = static_cast<int>(order.size());
    auto it = std::find(order.begin(), order.end(), focusId_);
    int next;
    if (it == order.end())
        next = backwards ? n - 1 : 0;
    else
        next = (static_cast<int>(it - order.begin()) + (backwards ? n - 1 : 1)) % n;
    const int id = order[next];
    MoveFocus(id, true);
    // Tabbing into an edit selects its text.
    ControlState* c = Control(id);
    if (focusId_ == id && c && (c->kind == ControlKind::Edit || c->IsEditableCombo()))
        SelectText(id, 0, -1);
}

// The index must be valid. The result is half-open, and control 0 starts a group even without the
// flag: with group starts at 0 and 4 among seven controls, index 5 gives {4, 7}.
std::pair<int, int> Dialog::GroupRange(int index) const {
    const int n = static_cast<int>(controls_.size());
    int first = index;
    while (first > 0 && !controls_[first].groupStart) --first;
    int end = index + 1;
    while (end < n && !controls_[end].groupStart) ++end;
    return {first, end};
}

int Dialog::DefaultButtonId() const {
    for (const ControlState& c : controls_)
        if (c.kind == ControlKind::Button && c.Has(style::DefaultButton)) return c.id;
    // Used even if no control has this id; Command then still reaches OnOK.
    return kOk;
}

// ---- user input -----------------------------------------------------------------------------

void Dialog::UserFocuses(int id) {
    if (!AcceptsInput()) return;
    ControlState* c = Control(id);
    if (!c || !c->CanTakeFocus()) return;
    MoveFocus(id, true);
}

// `value` is the complete new text of the field, not a keystroke. It is stored as typed, without
// the separator change that SetItemText makes.
void Dialog::UserTypes(int id, std::string value) {
    if (!AcceptsInput()) return;
    ControlState* c = Control(id);
    if (!c || !c->visible || !c->enabled || c->readOnly) return;
    if (c->kind != ControlKind::Edit && !c->IsEditableCombo()) return;
    if (focusId_ != id) {
        MoveFocus(id, true);
        // A handler of the move took the focus elsewhere or closed the dialog.
        if (!AcceptsInput() || focusId_ != id) return;
        c = Control(id);
    }
    if (c->limit > 0) value = text::LeftChars(value, static_cast<std::size_t>(c->limit));
    if (c->kind == ControlKind::ComboBox && c->sel >= 0 && c->items[c->sel] != value) {
        c->sel = -1;
        Changed(id);
    }
    // Counted before the text is moved into the control.
    const int n = static_cast<int>(text::CharCount(value));
    if (c->text == value) return;
    c->text = std::move(value);
    c->selStart = c->selEnd = n;  // the caret after the typed text
    Changed(id);
    Fire(id, Notify::Change);
}

void Dialog::UserClicks(int id) {
    if (!AcceptsInput()) return;
    ControlState* c = Control(id);
    if (!c || !c->visible || !c->enabled) return;
    switch (c->kind) {
        case ControlKind::Button:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            break;
        case ControlKind::Static:
        case ControlKind::Picture:
        case ControlKind::GroupBox:
            if (c->kind != ControlKind::GroupBox && c->Has(style::Notify)) {
                Fire(id, Notify::Click);
            } else {
                // Such statics let the click through to the dialog surface.
                MouseEvent e;
                // The event is given the centre of the control, as a click reported by id carries
                // no position.
                e.pos = {(c->rect.left + c->rect.right) / 2, (c->rect.top + c->rect.bottom) / 2};
                e.kind = MouseEvent::Kind::LeftDown;
                Guarded([&] { OnMouse(e); });
                if (!AcceptsInput()) return;
                e.kind = MouseEvent::Kind::LeftUp;
                Guarded([&] { OnMouse(e); });
            }
            return;
        default:
            UserFocuses(id);
            return;
    }
    // The focus moves before the click acts, so the field being left can check its input in
    // KillFocus first.
    MoveFocus(id, true);
    // A kill-focus handler that moved the focus (a refused field) or ended the dialog
    // swallows the click.
    if (!AcceptsInput() || focusId_ != id) return;
    c = Control(id);
    // The state changes before Command, so the Click handler already reads the new one. Without
    // the Auto style the handler has to set it itself.
    if (c->Has(style::Auto)) {
        if (c->kind == ControlKind::CheckBox) {
            // An indeterminate box (2) becomes checked, the same as an unchecked one.
            SetCheck(id, c->check == 1 ? 0 : 1);
        } else if (c->kind == ControlKind::RadioButton) {
            auto [first, end] = GroupRange(IndexOf(id));
            for (int i = first; i < end; ++i) {
                if (controls_[i].kind == ControlKind::RadioButton)
                    SetCheck(controls_[i].id, controls_[i].id == id ? 1 : 0);
            }
        }
    }
    // Command rather than Fire, so that kOk and kCancel get their default actions when no handler
    // is bound.
    Command(id);
}

void Dialog::UserSelects(int id, int index) {
    if (!AcceptsInput()) return;
    ControlState* c = ListLike(id);
    if (!c || !c->visible || !c->enabled) return;
    if (index < 0 || index >= static_cast<int>(c->items.size())) return;
    if (focusId_ != id) {
        MoveFocus(id, true);
        if (!AcceptsInput() || focusId_ != id) return;
    }
    SetCurSel(id, index);
    // Fires even when the user picks the item that was already selected, and after SetCurSel so
    // that the handler reads the new selection.
    Fire(id, Notify::SelChange);
}

void Dialog::UserDoubleClicksItem(int id) {
    if (!AcceptsInput()) return;
    const ControlState* c = ListLike(id);
    if (!c || !c->visible || !c->enabled) return;
    Fire(id, Notify::DblClk);
}

void Dialog::UserPressesEnter() {
    if (!AcceptsInput()) return;
    ControlState* f = Control(focusId_);
    if (f && f->kind == ControlKind::Edit && f->Has(style::Multiline) &&
        f->Has(style::WantReturn)) {
        if (f->readOnly) return;
        const int n = f->TextLength();
        // The line break counts as two characters: with a limit of 10, Enter is refused once the
        // text holds 9.
        if (f->limit > 0 && n + 2 > f->limit) return;
        const int from = std::min(f->selStart, f->selEnd), to = std::max(f->selStart, f->selEnd);
        // The selection counts characters but replace() needs bytes. In "aéb" with "b" selected (2
        // to 3), the bytes are 3 to 4 because "é" takes two in UTF-8; the caret ends at character
        // 4.
        const std::size_t a = text::ByteOffsetOfChar(f->text, static_cast<std::size_t>(from));
        const std::size_t b = text::ByteOffsetOfChar(f->text, static_cast<std::size_t>(to));
        f->text.replace(a, b - a, "\r\n");
        f->selStart = f->selEnd = from + 2;
        const int id = f->id;
        Changed(id);
        Fire(id, Notify::Change);
        return;
    }
    // A focused push button takes Enter for itself.
    if (f && f->IsPushButton()) {
        Command(f->id);
        return;
    }
    const int def = DefaultButtonId();
    const ControlState* d = Control(def);
    // Only an existing, disabled default button blocks Enter; a dialog without one still runs the
    // command.
    if (d && !d->enabled) {
        CurrentHost().Beep();
        return;
    }
    Command(def);
}

void Dialog::UserPressesEscape() {
    if (!AcceptsInput()) return;
    // A Cancel button is not required: Escape and the close box run the cancel command without
    // one, and only a disabled one blocks them.
    const ControlState* cancel = Control(kCancel);
    if (cancel && !cancel->enabled) {
        CurrentHost().Beep();
        return;
    }
    Command(kCancel);
}

void Dialog::UserClosesBox() {
    UserPressesEscape();
}

void Dialog::UserMouse(const MouseEvent& event) {
    if (!AcceptsInput()) return;
    const ControlState* hit = nullptr;
    // While the dialog has the mouse capture, no control is looked up and the event goes to
    // OnMouse, so a drag continues across controls.
    if (CurrentHost().Capture() != this) {
        for (const ControlState& c : controls_) {
            if (c.visible && c.rect.Contains(event.pos)) {
                hit = &c;
                break;
            }
        }
    }
    const bool passesThrough =
        hit && (hit->kind == ControlKind::GroupBox ||
                ((hit->kind == ControlKind::Static || hit->kind == ControlKind::Picture) &&
                 !hit->Has(style::Notify)));
    if (!hit || passesThrough) {
        Guarded([&] { OnMouse(event); });
        return;
    }
    const int id = hit->id;
    if (hit->kind == ControlKind::Static || hit->kind == ControlKind::Picture) {
        // A disabled static with the Notify style swallows the event; it does not fall through to
        // OnMouse.
        if (!hit->enabled) return;
        if (event.kind == MouseEvent::Kind::LeftDown) Fire(id, Notify::Click);
        if (event.kind == MouseEvent::Kind::LeftDoubleClick) Fire(id, Notify::DblClk);
        return;
    }
    // Only the focus moves here; the action of a button or list comes through UserClicks or
    // UserSelects.
    if (event.kind == MouseEvent::Kind::LeftDown && hit->CanTakeFocus()) MoveFocus(id, true);
}

bool Dialog::UserKey(const KeyEvent& event) {
    if (!AcceptsInput()) return false;
    // Stays false if PreTranslateKey throws, so the key then gets its normal treatment.
    bool used = false;
    Guarded([&] { used = PreTranslateKey(event); });
    if (used) return true;
    // PreTranslateKey has seen every kind of key event by now, but the dialog's own keys act on
    // key down only. False leaves the key to the caller.
    if (event.kind != KeyEvent::Kind::Down || event.alt) return false;
    switch (event.key) {
        case keys::Tab:
            if (event.ctrl) return false;
            MoveTab(event.shift);
            return true;
        case keys::Return:
            UserPressesEnter();
            return true;
        case keys::Escape:
            UserPressesEscape();
            return true;
        default:
            return false;
    }
}

// Only reports the scroll: scrollPos does not change unless the handler calls SetScrollPos.
void Dialog::UserScrolls(int scrollBarId, int code, int pos) {
    if (!AcceptsInput()) return;
    const ControlState* c = Control(scrollBarId);
    if (!c || c->kind != ControlKind::ScrollBar || !c->visible || !c->enabled) return;
    const bool vertical = c->Has(style::Vertical);
    Guarded([&] {
        if (vertical)
            OnVScroll(code, pos, scrollBarId);
        else
            OnHScroll(code, pos, scrollBarId);
    });
}

}  // namespace platform::ui
