/*
 * Builds and runs the two settings dialogs for die boards, flat and rotary, on a common base that
 * handles presets, fit lists, symbol choice and number fields. Settings live in m_v, but each
 * number also has a text in texts_, and the controls exchange that text. Values therefore go from
 * m_v through a formatting method into texts_ and then to the screen; on the way back
 * UpdateData(true) fills texts_ and SyncNumbers turns the texts into numbers. Code that needs
 * current numbers must call these two in that order. The derived classes supply the template,
 * number table, symbol filter, formatting and the rules for which fields are enabled.
 */
#include "die/DieboardDlg.h"

#include <algorithm>

#include "die/DieTexts.h"
#include "platform/io/FixedRecordFile.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/DataExchange.h"

namespace die {

namespace res = platform::res;
namespace ui = platform::ui;
namespace st = res::style;
using res::ControlKind;
using P = CDieboardPreset;

// Fit choices outside the table, such as -1 for an empty list selection, give 0, which
// CDieboardDlg::UpdateFitPicture reads as no known picture. For example x = 1 and y = 2 give 644.
int FlatFitBitmap(int x, int y) {
    static const int kBitmaps[2][3] = {{645, 646, 647}, {648, 649, 644}};
    return x >= 0 && x < 2 && y >= 0 && y < 3 ? kBitmaps[x][y] : 0;
}
// The rotary board has two vertical fit modes instead of three, so y = 2 is out of range here and
// gives 0.
int RotaryFitBitmap(int x, int y) {
    static const int kBitmaps[2][2] = {{836, 837}, {838, 835}};
    return x >= 0 && x < 2 && y >= 0 && y < 2 ? kBitmaps[x][y] : 0;
}

namespace {

// ------------------------------------------------------------------ templates

struct Builder {
    // The template under construction. Controls are appended in call order, and the finished value
    // is copied out by the template functions.
    res::DialogTemplate d;
    // The text sits 2 units lower than y so that it lines up with an edit field placed at the same
    // y.
    void Label(int id, int x, int y, int cx = 120) {
        d.controls.push_back(
            res::Control(id, ControlKind::Static, "", x, y + 2, cx, 12, st::AlignRight));
    }
    void Edit(int id, int x, int y, int cx = 60) {
        d.controls.push_back(
            res::Control(id, ControlKind::Edit, "", x, y, cx, 13, st::TabStop | st::AutoHScroll));
    }
    // The field starts 4 units after the label's right edge. With x = 8 and the default width of
    // 120 that is 132, the same column in which CommonPart places its lists.
    void Row(int label, int field, int x, int y, int labelWidth = 120) {
        Label(label, x, y, labelWidth);
        Edit(field, x + labelWidth + 4, y);
    }
    void List(int id, int x, int y, int cx) {
        d.controls.push_back(res::Control(id, ControlKind::ComboBox, "", x, y, cx, 120,
                                          st::TabStop | st::DropDownList | st::VScroll));
    }
    void Check(int id, int x, int y, int cx = 120) {
        d.controls.push_back(res::Control(id, ControlKind::CheckBox, "", x, y, cx, 13,
                                          st::TabStop | st::Auto | st::PushLike));
    }
};

// The part both dialogs share: machine, fit lists, the six board sizes, the picture, the
// symbol check with its list, holders, description, OK and Cancel. Returns the y below the
// sizes.
int CommonPart(Builder& b, int cy) {
    using D = DieboardDialogBase;
    b.Label(D::kMachineLabel, 8, 8);
    // An editable list: typed names are allowed; we keep the items sorted ourselves.
    b.d.controls.push_back(res::Control(D::kMachine, ControlKind::ComboBox, "", 132, 8, 152, 120,
                                        st::TabStop | st::VScroll | st::AutoHScroll));
    b.d.controls.push_back(
        res::Control(D::kAdd, ControlKind::Button, "+", 288, 8, 20, 13, st::TabStop));
    b.d.controls.push_back(
        res::Control(D::kRemove, ControlKind::Button, "-", 310, 8, 20, 13, st::TabStop));
    b.Label(D::kFitXLabel, 8, 26);
    b.List(D::kFitX, 132, 26, 198);
    b.Label(D::kFitYLabel, 8, 42);
    b.List(D::kFitY, 132, 42, 198);
    // The label ids are bare numbers here and appear again in the label tables of both
    // OnInitDialog methods. A changed id must be changed in those tables too, or the label stays
    // empty.
    const std::pair<int, int> rows[] = {{1611, D::kWidth}, {1613, D::kHeight}, {1615, D::kFront},
                                        {1616, D::kBack},  {1618, D::kLeft},   {1620, D::kRight}};
    // Six rows of 16 units starting at 62 end at 158, which is the value returned and the start of
    // each dialog's own rows.
    int y = 62;
    for (auto [label, field] : rows) {
        b.Row(label, field, 8, y);
        y += 16;
    }
    b.d.controls.push_back(
        res::Control(D::kPicture, ControlKind::Picture, "", 344, 8, 117, 74, st::Sunken));
    // The buttons are placed from the bottom edge, so a dialog may change its height without
    // moving them by hand. With cy = 292 they stand at 271, and the dialog's own rows have to end
    // above that.
    b.d.controls.push_back(res::Control(1, ControlKind::Button, "OK", 132, cy - 21, 64, 14,
                                        st::TabStop | st::DefaultButton));
    b.d.controls.push_back(
        res::Control(2, ControlKind::Button, "Anuluj", 266, cy - 21, 64, 14, st::TabStop));
    return y;
}

// The template is built at the first call and kept in a function static, so the reference stays
// valid for every later dialog. Its captions for the fields are empty until OnInitDialog sets them
// in the chosen language.
const res::DialogTemplate& FlatTemplate() {
    static const res::DialogTemplate t = [] {
        using D = CDieboardDlg;
        Builder b;
        b.d.id = D::kTemplateId;
        b.d.caption = "Parametry deski wykrojnika (Dieboard)";
        b.d.cx = 470;
        b.d.cy = 292;
        // From y = 158 the steps below put the last row at 250. It is 13 units high and ends at
        // 263, 8 units above the buttons at 271.
        int y = CommonPart(b, b.d.cy);
        b.Row(1627, D::kRadius, 8, y);
        y += 20;
        b.Check(D::kCentreNotch, 8, y);
        b.Edit(D::kNotchWidth, 132, y, 40);
        b.Edit(D::kNotchHeight, 176, y, 40);
        y += 16;
        b.Row(1633, D::kNotchShift, 8, y);
        y += 20;
        b.Check(D::kCentringNotches, 8, y);
        y += 20;
        b.Check(D::kSymbolCheck, 8, y);
        b.List(D::kSymbol, 132, y, 198);
        y += 16;
        b.Row(1637, D::kEasysetShift, 8, y);
        // The right column starts 10 units below the picture, which ends at 8 + 74 = 82.
        int r = 92;
        b.Check(D::kBalancing, 344, r, 117);
        r += 18;
        // The narrow label keeps the field inside the dialog: 340 + 62 + 4 = 406, and 60 units
        // more end at 466 of 470.
        b.Row(1644, D::kBalancingTop, 340, r, 62);
        b.Row(1643, D::kBalancingBottom, 340, r + 16, 62);
        b.Row(1642, D::kBalancingAmount, 340, r + 32, 62);
        b.Check(D::kHolders, 344, r + 56, 117);
        b.Check(D::kDescription, 344, r + 74, 117);
        return b.d;
    }();
    return t;
}

const res::DialogTemplate& RotaryTemplate() {
    static const res::DialogTemplate t = [] {
        using D = CRotaryDieboardDlg;
        Builder b;
        b.d.id = D::kTemplateId;
        b.d.caption = "Parametry deski wykrojnika rotacyjnego (Dieboard Rotary)";
        b.d.cx = 470;
        b.d.cy = 250;
        int y = CommonPart(b, b.d.cy) + 4;
        b.Check(D::kHalfCylinders, 8, y, 160);
        y += 20;
        b.Check(D::kPosilock, 8, y);
        // This row shares its line with the check box, which ends at 128. The label therefore
        // starts at 132 and is cut to 60 units, putting the field at 196.
        b.Row(1679, D::kPosilockDistance, 132, y, 60);
        y += 20;
        b.Check(D::kSymbolCheck, 8, y);
        b.List(D::kSymbol, 132, y, 198);
        int r = 92;
        b.Check(D::kWaste, 344, r, 117);
        r += 18;
        b.Row(1674, D::kWasteWidth, 340, r, 62);
        b.Row(1675, D::kWasteHeight, 340, r + 16, 62);
        b.Row(1677, D::kExtension, 340, r + 32, 62);
        b.Check(D::kHolders, 344, r + 56, 117);
        b.Check(D::kDescription, 344, r + 74, 117);
        return b.d;
    }();
    return t;
}

// The order matters: width and height must stay at positions 0 and 1, because
// CRotaryDieboardDlg::TypedText picks the number of decimals by position. Each entry ties a
// control id to a preset member, so one loop can serve the fields of either dialog.
std::vector<DieboardDialogBase::Number> CommonNumbers() {
    using D = DieboardDialogBase;
    return {{D::kWidth, &P::plywoodWidth}, {D::kHeight, &P::plywoodHeight},
            {D::kFront, &P::frontMargin},  {D::kBack, &P::backMargin},
            {D::kLeft, &P::leftMargin},    {D::kRight, &P::rightMargin}};
}

std::vector<DieboardDialogBase::Number> FlatNumbers() {
    using D = CDieboardDlg;
    std::vector<DieboardDialogBase::Number> n = CommonNumbers();
    // The flat fields go behind the common ones, which keeps the common positions the same in both
    // dialogs.
    n.insert(n.end(), {{D::kRadius, &P::cornerRadius},
                       {D::kNotchWidth, &P::centreNotchWidth},
                       {D::kNotchHeight, &P::centreNotchHeight},
                       {D::kNotchShift, &P::centreNotchShift},
                       {D::kEasysetShift, &P::easysetShift},
                       {D::kBalancingTop, &P::balancingTopMargin},
                       {D::kBalancingBottom, &P::balancingBottomMargin},
                       {D::kBalancingAmount, &P::balancingAmount}});
    return n;
}

std::vector<DieboardDialogBase::Number> RotaryNumbers() {
    using D = CRotaryDieboardDlg;
    std::vector<DieboardDialogBase::Number> n = CommonNumbers();
    n.insert(n.end(), {{D::kPosilockDistance, &P::posilockDistance},
                       {D::kWasteWidth, &P::wasteWidth},
                       {D::kWasteHeight, &P::wasteHeight},
                       {D::kExtension, &P::knivesExtension}});
    return n;
}

// Copies the fields of a kind from a preset into the dialog's values.
void CopyKindFields(BoardKind kind, const P& from, P& to) {
    // The machine name and the symbol name are not copied here. ShowSelectedPreset sets them
    // itself, the symbol name from the list that is on screen.
    to.fitX = from.fitX;
    to.fitY = from.fitY;
    to.plywoodWidth = from.plywoodWidth;
    to.plywoodHeight = from.plywoodHeight;
    to.frontMargin = from.frontMargin;
    to.backMargin = from.backMargin;
    to.leftMargin = from.leftMargin;
    to.rightMargin = from.rightMargin;
    to.symbolOn = from.symbolOn;
    to.holders = from.holders;
    to.description = from.description;
    // Just the fields of the dialog's own kind are taken over, so the other kind's values in the
    // target keep what they had.
    if (kind == BoardKind::Flat) {
        to.cornerRadius = from.cornerRadius;
        to.centreNotch = from.centreNotch;
        to.centreNotchWidth = from.centreNotchWidth;
        to.centreNotchHeight = from.centreNotchHeight;
        to.centreNotchShift = from.centreNotchShift;
        to.centringNotches = from.centringNotches;
        to.easysetShift = from.easysetShift;
        to.balancingKnives = from.balancingKnives;
        to.balancingTopMargin = from.balancingTopMargin;
        to.balancingBottomMargin = from.balancingBottomMargin;
        to.balancingAmount = from.balancingAmount;
    } else {
        to.halfCylinders = from.halfCylinders;
        to.posilock = from.posilock;
        to.posilockDistance = from.posilockDistance;
        to.wasteKnives = from.wasteKnives;
        to.wasteWidth = from.wasteWidth;
        to.wasteHeight = from.wasteHeight;
        to.knivesExtension = from.knivesExtension;
    }
}

}  // namespace

// ------------------------------------------------------------------ shared part

DieboardDialogBase::DieboardDialogBase(const res::DialogTemplate& tmpl, BoardKind kind,
                                       std::vector<Number> numbers)
    : Dialog(tmpl), kind_(kind), numbers_(std::move(numbers)), texts_(numbers_.size()) {
    // The handlers below are bound to this object and share one pattern: read the controls into
    // the members, change the members, then write them back. Without the first step the write-back
    // would undo what the user has typed since the last exchange.
    SetDdxProfile(ui::DdxProfile::MainProgram());
    On(kMachine, ui::Notify::SelChange, [this] {
        UpdateData(true);
        ShowSelectedPreset();
    });
    On(kAdd, ui::Notify::Click, [this] { OnAddPreset(); });
    On(kRemove, ui::Notify::Click, [this] { OnDeletePreset(); });
    for (int id : {kFitX, kFitY})
        On(id, ui::Notify::SelChange, [this] {
            UpdateData(true);
            UpdateFitPicture();
            UpdateData(false);
        });
    // The exchange carries the list position, not the name, so the name has to be fetched here
    // whenever the selection changes. With no selection the previous name stays.
    On(kSymbol, ui::Notify::SelChange, [this] {
        UpdateData(true);
        const int sel = GetCurSel(kSymbol);
        if (sel >= 0) m_v.symbolName = GetLBText(kSymbol, sel);
        m_nSymbolIndex = sel;
    });
    // Each handler captures its position by value. That position indexes both numbers_ and texts_,
    // so the two must keep the same length and order.
    for (std::size_t i = 0; i < numbers_.size(); ++i)
        On(numbers_[i].id, ui::Notify::KillFocus, [this, i] { OnLeave(i); });
}

// Open shows texts_ but does not fill it, so after values are placed in m_v this must run before
// the dialog is shown if they are to appear.
void DieboardDialogBase::SetNumberTexts() {
    for (std::size_t i = 0; i < numbers_.size(); ++i)
        texts_[i] = HandedText(i, m_v.*numbers_[i].value);
}

// One routine serves both directions of UpdateData. The number fields pass as text, so after
// UpdateData(true) the numbers in m_v may still be old until SyncNumbers or OnLeave converts them.
void DieboardDialogBase::DoDataExchange(ui::DataExchange& dx) {
    for (std::size_t i = 0; i < numbers_.size(); ++i) dx.Text(numbers_[i].id, texts_[i]);
    dx.ComboText(kMachine, m_v.machineName);
    dx.ComboIndex(kFitX, m_v.fitX);
    dx.ComboIndex(kFitY, m_v.fitY);
    dx.Check(kSymbolCheck, m_v.symbolOn);
    dx.ComboIndex(kSymbol, m_nSymbolIndex);
    dx.Check(kHolders, m_v.holders);
    dx.Check(kDescription, m_v.description);
    ExchangeOwn(dx);
}

// Called at the end of each OnInitDialog. The lists are filled before the closing
// UpdateData(false), since a list position can be selected only once its items exist.
void DieboardDialogBase::Open(const std::string& caption, const std::vector<std::string>& fitX,
                              const std::vector<std::string>& fitY) {
    SetCaption(caption);
    LoadPresets();
    ResetContent(kFitX);
    for (const std::string& s : fitX) InsertString(kFitX, -1, s);
    ResetContent(kFitY);
    for (const std::string& s : fitY) InsertString(kFitY, -1, s);
    // The symbol list, sorted as a sorted list shows it.
    std::vector<std::string> names;
    for (const std::string& n : m_symbolLibrary)
        if (ListsSymbol(n)) names.push_back(n);
    // Names that differ only in case count as equal, and the stable sort leaves them in library
    // order.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return platform::text::CompareNoCase(a, b) < 0;
    });
    ResetContent(kSymbol);
    m_nSymbolIndex = -1;
    for (std::size_t i = 0; i < names.size(); ++i) {
        InsertString(kSymbol, -1, names[i]);
        // The first name that matches regardless of case is selected. If none matches, the index
        // stays -1 and the list shows no selection, while m_v.symbolName is left as it was.
        if (m_nSymbolIndex < 0 && platform::text::CompareNoCase(names[i], m_v.symbolName) == 0)
            m_nSymbolIndex = static_cast<int>(i);
    }
    const DieTexts& t = TextsFor(m_language);
    SetItemText(ui::kCancel, t.cancel);
    SetItemText(kHolders, t.holders);
    SetItemText(kDescription, t.description);
    UpdateChecks();
    UpdateData(false);
}

// The fit picture and the fields that depend on the fit modes are first set here, because Open
// updates only the check-dependent fields.
void DieboardDialogBase::OnShowWindow(bool show) {
    if (!show) return;
    UpdateData(true);
    UpdateFitPicture();
    UpdateChecks();
    UpdateData(false);
}

// Refills the list from the database folder and leaves m_v.machineName as it came in. No item is
// selected afterwards, so the caller's UpdateData(false) has to put the name back into the field.
void DieboardDialogBase::LoadPresets() {
    const std::string kept = m_v.machineName;
    ResetContent(kMachine);
    m_presets.Load(m_strDatabaseFolder, kind_);
    // Items are appended in the order of Listed(), so a list position is also a preset index.
    // ChosenPreset and ShowSelectedPreset rely on this, and a list that sorted itself would break
    // it.
    for (const PresetList::Entry& e : m_presets.Listed()) InsertString(kMachine, -1, e.shownName);
    SetCurSel(kMachine, -1);
    m_v.machineName = kept;
}

// Returns the preset index for the name in the field, or -1 when no preset has it. The selection
// wins while its text still equals the name, which tells presets of the same name apart: with two
// called A and the second selected the result is 1, but with A merely typed it is 0. The
// comparison is case-sensitive. m_v must be up to date from UpdateData(true).
int DieboardDialogBase::ChosenPreset() const {
    const int sel = GetCurSel(kMachine);
    if (sel >= 0 && GetLBText(kMachine, sel) == m_v.machineName) return sel;
    const auto& listed = m_presets.Listed();
    for (std::size_t i = 0; i < listed.size(); ++i)
        if (listed[i].shownName == m_v.machineName) return static_cast<int>(i);
    return -1;
}

// The numbers are read from the texts first, so a field that is still being edited is saved with
// its new value.
void DieboardDialogBase::OnAddPreset() {
    if (!UpdateData(true)) return;
    SyncNumbers();
    const std::string typed = m_v.machineName;
    // The files hold at most 65535.99; a larger value would be stored as another one.
    for (std::size_t i = 0; i < numbers_.size(); ++i)
        if (!platform::io::FitsDecimalBE3(m_v.*numbers_[i].value)) {
            // The first field that does not fit stops the whole action before anything is saved,
            // and the focus goes to it.
            const DieTexts& t = TextsFor(m_language);
            ui::MessageBox(this, t.valueTooLarge, ui::Caption::Of(t.badDataCaption),
                           ui::Buttons::Ok, ui::Icon::Warning);
            GotoControl(numbers_[i].id);
            return;
        }
    // The index is -1 for a name that is not listed yet. It refers to the list as last loaded, so
    // it is worked out before LoadPresets replaces that list.
    m_presets.Save(m_strDatabaseFolder, ChosenPreset(), typed, m_v);
    m_v.machineName = typed;
    LoadPresets();
    UpdateData(false);
}

void DieboardDialogBase::OnDeletePreset() {
    if (!UpdateData(true)) return;
    const int chosen = ChosenPreset();
    // A name that matches no preset deletes nothing; the fields are merely shown again.
    if (chosen < 0) {
        UpdateData(false);
        return;
    }
    m_presets.Delete(m_strDatabaseFolder, chosen);
    // Cleared before the reload because LoadPresets restores the name it finds, which would
    // otherwise leave the deleted name in the field.
    m_v.machineName.clear();
    LoadPresets();
    UpdateData(false);
}

// A position outside the loaded presets, including -1 for no selection, changes nothing. Otherwise
// the preset goes into m_v and texts_ first, and a single UpdateData(false) at the end shows it
// all.
void DieboardDialogBase::ShowSelectedPreset() {
    const int sel = GetCurSel(kMachine);
    const auto& listed = m_presets.Listed();
    if (sel < 0 || sel >= static_cast<int>(listed.size())) return;
    const PresetList::Entry& e = listed[static_cast<std::size_t>(sel)];
    m_v.machineName = e.shownName;
    CopyKindFields(kind_, e.preset, m_v);
    // The texts must follow the copied values, because the controls show texts_ and a later
    // SyncNumbers would read the old texts back over the preset.
    for (std::size_t i = 0; i < numbers_.size(); ++i)
        texts_[i] = PresetText(m_v.*numbers_[i].value);
    m_nSymbolIndex = -1;
    // The preset's symbol is looked up in the filtered list regardless of case, and the list's own
    // spelling is stored.
    for (int i = 0; i < GetCount(kSymbol); ++i)
        if (platform::text::CompareNoCase(GetLBText(kSymbol, i), e.preset.symbolName) == 0) {
            m_nSymbolIndex = i;
            m_v.symbolName = GetLBText(kSymbol, i);
            break;
        }
    UpdateFitPicture();
    UpdateChecks();
    UpdateData(false);
}

// Runs when a number field loses the focus. It hands over both the text and the number of that
// field, with TypedText as the formatter for the new text.
void DieboardDialogBase::OnLeave(std::size_t i) {
    ui::ReshowNumber(*this, texts_[i], m_v.*numbers_[i].value, ui::NumberRule::Lenient,
                     [this, i](double v) { return TypedText(i, v); });
}

// Needed before values are used, because Enter can press OK while a field still has the focus and
// OnLeave has not yet run for it. It reads texts_, so UpdateData(true) must come first.
void DieboardDialogBase::SyncNumbers() {
    for (std::size_t i = 0; i < numbers_.size(); ++i)
        m_v.*numbers_[i].value = ui::ReadNumber(texts_[i], ui::NumberRule::Lenient);
}

void DieboardDialogBase::ShowPicture(int bitmap) {
    SetControlImage(kPicture, DiePictureImageId(bitmap));
}

// ------------------------------------------------------------------ flat dialog

CDieboardDlg::CDieboardDlg() : DieboardDialogBase(FlatTemplate(), BoardKind::Flat, FlatNumbers()) {
    // A new dialog's values; the corner radius is set by the command before every showing.
    m_v.plywoodWidth = 1040.0;
    m_v.plywoodHeight = 725.0;
    m_v.frontMargin = 13.0;
    m_v.backMargin = 50.0;
    m_v.leftMargin = 30.0;
    m_v.rightMargin = 30.0;
    m_v.centreNotchWidth = 15.0;
    m_v.centreNotchHeight = 8.0;
    m_v.balancingTopMargin = 30.0;
    m_v.balancingBottomMargin = 50.0;
    m_v.balancingAmount = 100.0;
    // These three boxes switch other fields on or off, so a click has to be read into m_v before
    // UpdateChecks looks at it. The other check boxes have no dependent fields and need no
    // handler.
    for (int id : {int(kCentreNotch), int(kSymbolCheck), int(kBalancing)})
        On(id, ui::Notify::Click, [this] {
            UpdateData(true);
            UpdateChecks();
            UpdateData(false);
        });
}

// The search is case-sensitive: a symbol named with a lower-case "easyset" is not listed, although
// the list's sorting and selection ignore case.
bool CDieboardDlg::ListsSymbol(const std::string& name) const {
    return name.find("Easyset") != std::string::npos;
}

void CDieboardDlg::ExchangeOwn(ui::DataExchange& dx) {
    dx.Check(kCentreNotch, m_v.centreNotch);
    dx.Check(kCentringNotches, m_v.centringNotches);
    dx.Check(kBalancing, m_v.balancingKnives);
}

bool CDieboardDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    const DieTexts& t = TextsFor(m_language);
    // Pairs each control with its text in the chosen language. Cancel, the holders box and the
    // description box are missing here because Open sets them for both dialogs.
    const std::pair<int, const std::string*> labels[] = {{kMachineLabel, &t.machine},
                                                         {kFitXLabel, &t.fitX},
                                                         {kFitYLabel, &t.fitY},
                                                         {1611, &t.plywoodWidth},
                                                         {1613, &t.plywoodHeight},
                                                         {1615, &t.gripperMargin},
                                                         {1616, &t.backMargin},
                                                         {1618, &t.leftMargin},
                                                         {1620, &t.rightMargin},
                                                         {1627, &t.cornerRadius},
                                                         {kCentreNotch, &t.centreNotch},
                                                         {1633, &t.movementRight},
                                                         {kCentringNotches, &t.centringNotches},
                                                         {kSymbolCheck, &t.easyset},
                                                         {1637, &t.movementUp},
                                                         {kBalancing, &t.balancingKnives},
                                                         {1644, &t.topMargin},
                                                         {1643, &t.bottomMargin},
                                                         {1642, &t.amount}};
    for (const auto& [id, text] : labels) SetItemText(id, *text);
    Open(t.flatCaption, {t.fitXText.begin(), t.fitXText.end()},
         {t.fitYText.begin(), t.fitYText.end()});
    return true;
}

// When the exchange fails the dialog stays open. Otherwise the numbers are converted before the
// base class closes it, so the caller finds current values in m_v.
void CDieboardDlg::OnOK() {
    if (!UpdateData(true)) return;
    SyncNumbers();
    Dialog::OnOK();
}

std::string CDieboardDlg::HandedText(std::size_t, double v) const {
    return platform::text::FormatDecimalComma(v, 1);
}
// One decimal is kept, so 12.34 becomes "12.3". Since SyncNumbers reads the text back, the shown
// rounding is also what OK delivers.
std::string CDieboardDlg::TypedText(std::size_t, double v) const {
    return platform::text::Format("%.1f", v);
}
std::string CDieboardDlg::PresetText(double v) const {
    return platform::text::Format("%.1f", v);
}

void CDieboardDlg::UpdateFitPicture() {
    const int x = m_v.fitX, y = m_v.fitY;
    const int bitmap = FlatFitBitmap(x, y);
    ShowPicture(bitmap);
    // Fit mode y decides the height fields: 0 opens both margins and closes the height, 1 opens
    // the height alone, and 2 opens the height and the front margin. For an unknown mode these
    // three fields keep their state.
    if (bitmap != 0) {
        EnableControl(kHeight, y != 0);
        EnableControl(kFront, y != 1);
        EnableControl(kBack, y == 0);
    }
    // In fit mode x = 0 the board's width follows from the side margins, so the width is closed
    // and the margins are open; in the other modes it is the reverse.
    EnableControl(kWidth, x != 0);
    EnableControl(kLeft, x == 0);
    EnableControl(kRight, x == 0);
}

// Works from m_v, not from the controls, so the check boxes must have been read in beforehand.
void CDieboardDlg::UpdateChecks() {
    for (int id : {kNotchWidth, kNotchHeight, kNotchShift}) EnableControl(id, m_v.centreNotch != 0);
    for (int id : {int(kSymbol), int(kEasysetShift)}) EnableControl(id, m_v.symbolOn != 0);
    for (int id : {kBalancingTop, kBalancingBottom, kBalancingAmount})
        EnableControl(id, m_v.balancingKnives != 0);
}

// ------------------------------------------------------------------ rotary dialog

CRotaryDieboardDlg::CRotaryDieboardDlg()
    : DieboardDialogBase(RotaryTemplate(), BoardKind::Rotary, RotaryNumbers()) {
    // Starting values for a new rotary dialog. The waste sizes are filled in even though the
    // knives are off, so switching them on begins with usable spacings.
    m_v.plywoodWidth = 2900.0;
    m_v.plywoodHeight = 1640.708748;
    m_v.frontMargin = m_v.backMargin = m_v.leftMargin = m_v.rightMargin = 100.0;
    m_v.posilockDistance = 350.0;
    m_v.wasteKnives = 0;
    m_v.wasteWidth = 80.0;
    m_v.wasteHeight = 80.0;
    m_v.knivesExtension = 30.0;
    for (int id : {int(kPosilock), int(kSymbolCheck), int(kWaste)})
        On(id, ui::Notify::Click, [this] {
            UpdateData(true);
            UpdateChecks();
            UpdateData(false);
        });
}

// One of the three spellings anywhere in the name is enough, with case respected.
bool CRotaryDieboardDlg::ListsSymbol(const std::string& name) const {
    for (const char* key : {"Net Rotary", "NetRotary", "Siatka Rotacja"})
        if (name.find(key) != std::string::npos) return true;
    return false;
}

void CRotaryDieboardDlg::ExchangeOwn(ui::DataExchange& dx) {
    dx.Check(kHalfCylinders, m_v.halfCylinders);
    dx.Check(kPosilock, m_v.posilock);
    dx.Check(kWaste, m_v.wasteKnives);
}

bool CRotaryDieboardDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    const DieTexts& t = TextsFor(m_language);
    const std::pair<int, const std::string*> labels[] = {
        {kMachineLabel, &t.machine}, {kFitXLabel, &t.fitX},
        {kFitYLabel, &t.fitY},       {1611, &t.plywoodWidth},
        {1613, &t.plywoodHeight},    {1615, &t.frontMargin},
        {1616, &t.backMargin},       {1618, &t.leftMargin},
        {1620, &t.rightMargin},      {kHalfCylinders, &t.halfCylinders},
        {kPosilock, &t.posilock},    {1679, &t.distances},
        {kSymbolCheck, &t.net},      {kWaste, &t.wasteKnives},
        {1674, &t.wasteWidth},       {1675, &t.wasteHeight},
        {1677, &t.knivesExtension}};
    for (const auto& [id, text] : labels) SetItemText(id, *text);
    Open(t.rotaryCaption, {t.fitXText.begin(), t.fitXText.end()},
         {t.rotaryFitYText.begin(), t.rotaryFitYText.end()});
    return true;
}

// Accepts in stages: read the fields, check the spacings, then check the resulting board against
// the layout. Any refusal returns before Dialog::OnOK, so the dialog stays open with the entries
// intact.
void CRotaryDieboardDlg::OnOK() {
    if (!UpdateData(true)) return;
    SyncNumbers();
    // Spacings under a millimetre would give marks and knives without end.
    const std::pair<bool, int> spacings[] = {
        {m_v.posilock && m_v.posilockDistance < 1.0, kPosilockDistance},
        {m_v.wasteKnives && m_v.wasteWidth < 1.0, kWasteWidth},
        {m_v.wasteKnives && m_v.wasteHeight < 1.0, kWasteHeight}};
    const DieTexts& t = TextsFor(m_language);
    // Shows the warning and moves to the field to be corrected. It returns nothing, so the callers
    // can write it in their return statement and leave OnOK at once.
    auto refuse = [&](const std::string& text, int id) {
        ui::MessageBox(this, text, ui::Caption::Of(t.badDataCaption), ui::Buttons::Ok,
                       ui::Icon::Warning);
        GotoControl(id);
    };
    for (const auto& [bad, id] : spacings)
        if (bad) return refuse(t.widthTooSmall, id);
    // The board can be checked only when a layout box is available. The parameters are a local
    // copy made for the check, so m_v is not touched by it.
    if (m_bLayout) {
        doc::DieboardParams p;
        p.plywoodFitX = m_v.fitX;
        p.plywoodFitY = m_v.fitY;
        p.plywoodWidth = m_v.plywoodWidth;
        p.plywoodHeight = m_v.plywoodHeight;
        p.frontMargin = m_v.frontMargin;
        p.backMargin = m_v.backMargin;
        p.leftMargin = m_v.leftMargin;
        p.rightMargin = m_v.rightMargin;
        // The rotary board reuses members named for the flat one: the centre notch switch carries
        // Posilock and the notch width carries the Posilock distance. Setting others instead would
        // make CheckRotaryBoard judge the wrong values.
        p.centreNotch = m_v.posilock != 0 ? 1 : 0;
        p.centreNotchWidth = m_v.posilockDistance;
        switch (CheckRotaryBoard(m_layout, p)) {
            case RotaryBoardFault::TooManyMarks:
                return refuse(t.tooManyMarks, kPosilockDistance);
            case RotaryBoardFault::WidthOutOfRange:
                // The focus goes to a field that is open in the current fit mode: the width in
                // mode 1, the left margin in mode 0, where the width is closed. The height case
                // below follows the same rule with the front margin.
                return refuse(t.boardOutOfRange, m_v.fitX == 1 ? kWidth : kLeft);
            case RotaryBoardFault::HeightOutOfRange:
                return refuse(t.boardOutOfRange, m_v.fitY == 1 ? kHeight : kFront);
            case RotaryBoardFault::None:
                break;
        }
    }
    Dialog::OnOK();
}

std::string CRotaryDieboardDlg::HandedText(std::size_t i, double v) const {
    return TypedText(i, v);
}
// Positions 0 and 1, the plywood width and height, get two decimals and the rest one. The default
// height 1640.708748 is thus shown rounded to 1640.71, and that is the value SyncNumbers reads
// back.
std::string CRotaryDieboardDlg::TypedText(std::size_t i, double v) const {
    return platform::text::FormatDecimalComma(v, i < 2 ? 2 : 1);
}
std::string CRotaryDieboardDlg::PresetText(double v) const {
    return platform::text::FormatDecimalComma(v, 1);
}

// Both directions follow one rule: mode 0 opens the margins and closes the size, any other mode
// does the opposite. Unlike in the flat dialog, the height fields are also set when there is no
// picture for the modes.
void CRotaryDieboardDlg::UpdateFitPicture() {
    const int x = m_v.fitX, y = m_v.fitY;
    ShowPicture(RotaryFitBitmap(x, y));
    EnableControl(kWidth, x != 0);
    EnableControl(kLeft, x == 0);
    EnableControl(kRight, x == 0);
    EnableControl(kHeight, y != 0);
    EnableControl(kFront, y == 0);
    EnableControl(kBack, y == 0);
}

// Closed fields keep their text and are still read by SyncNumbers, which is why OnOK looks at the
// check boxes before it judges the spacings.
void CRotaryDieboardDlg::UpdateChecks() {
    EnableControl(kPosilockDistance, m_v.posilock != 0);
    EnableControl(kSymbol, m_v.symbolOn != 0);
    for (int id : {kWasteWidth, kWasteHeight, kExtension}) EnableControl(id, m_v.wasteKnives != 0);
}

}  // namespace die
