/*
 * Builds the templates of the three layout dialogs and runs their controls. The caller fills the
 * members and the texts pointer before the dialog opens; OnInitDialog sets labels and lists, data
 * exchange moves values between members and controls, and OnOK leaves the confirmed values for the
 * caller. SheetDialogBase handles the part all three share, namely the fitting mode, the named
 * standard sheets and six sizes, and SampleLayoutDialogBase adds the kind, gaps, sets line and
 * join switch for the two sample dialogs. Sizes and gaps are held twice, as the text in the field
 * and as a number, and the number follows the text when the field is left or OK is pressed.
 */
#include "layout/LayoutDialogs.h"

#include <algorithm>
#include <tuple>

#include "platform/io/FixedRecordFile.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace layout {

namespace res = platform::res;
namespace ui = platform::ui;
namespace st = res::style;
using res::ControlKind;

namespace {

// Labels of the sheet part in every dialog: 1344 fitting, 1345 standard sheet, 1346 width,
// 1347 height, 1348 gripper, 1338 back, 1339 left, 1340 right margin.

void Label(res::DialogTemplate& d, int id, int x, int y) {
    // The label starts 2 units below the row so that its text lines up with the field beside it.
    // Placed at x 8 and 120 wide, it ends at 128, just before the fields at 132. Its text comes
    // later, through the data exchange.
    d.controls.push_back(
        res::Control(id, ControlKind::Static, "", x, y + 2, 120, 13, st::AlignRight));
}
void Edit(res::DialogTemplate& d, int id, int x, int y) {
    d.controls.push_back(
        res::Control(id, ControlKind::Edit, "", x, y, 64, 13, st::TabStop | st::AutoHScroll));
}
// The items given here are replaced in OnInitDialog by those of the user's language. They still
// have to be present from the start and in the same order, because list positions are exchanged
// before the refill.
void List(res::DialogTemplate& d, int id, int x, int y, std::vector<std::string> items) {
    res::ControlTemplate c = res::Control(id, ControlKind::ComboBox, "", x, y, 160, 172,
                                          st::TabStop | st::DropDownList | st::VScroll);
    c.items = std::move(items);
    d.controls.push_back(c);
}
// The standard-sheet combo: typed names are allowed; we keep the items sorted ourselves. It
// leaves room for "+" and "-" wide enough to show their signs.
void SheetCombo(res::DialogTemplate& d, int id, int x, int y) {
    d.controls.push_back(res::Control(id, ControlKind::ComboBox, "", x, y, 156, 172,
                                      st::TabStop | st::VScroll | st::AutoHScroll));
}
void SheetButtons(res::DialogTemplate& d, int y) {
    // The combo beside these buttons ends at 132 + 156 = 288, so they fit in from 290. Their ids
    // are repeated in the constructors' Ids and must stay equal to them.
    d.controls.push_back(res::Control(1395, ControlKind::Button, "+", 290, y, 20, 12, st::TabStop));
    d.controls.push_back(res::Control(1396, ControlKind::Button, "-", 311, y, 20, 12, st::TabStop));
}
void Picture(res::DialogTemplate& d, int id, int x, int y) {
    d.controls.push_back(res::Control(id, ControlKind::Picture, "", x, y, 117, 66, st::Sunken));
}
void Buttons(res::DialogTemplate& d, int okX, int cancelX, int y) {
    // Ids 1 and 2 are the usual ids of OK and Cancel. The caption of Cancel is replaced in
    // FillSheetPart.
    d.controls.push_back(res::Control(1, ControlKind::Button, "OK", okX, y, 64, 13,
                                      st::TabStop | st::DefaultButton));
    d.controls.push_back(
        res::Control(2, ControlKind::Button, "Anuluj", cancelX, y, 64, 13, st::TabStop));
}
void InfoText(res::DialogTemplate& d, int id, int x, int y, int cx, int cy) {
    d.controls.push_back(
        res::Control(id, ControlKind::Edit, "", x, y, cx, cy,
                     st::ReadOnly | st::Multiline | st::AlignCenter | st::NoBorder));
}

std::vector<std::string> Items(const auto& texts) {
    return std::vector<std::string>(texts.begin(), texts.end());
}

// A label and the field it names on each row from y down, 16 units apart; the y below them.
int Rows(res::DialogTemplate& d, std::span<const std::array<int, 2>> rows, int y) {
    for (const auto& [label, field] : rows) {
        Label(d, label, 8, y);
        Edit(d, field, 132, y);
        y += 16;
    }
    // Four rows from y 24 give 24 + 4 * 16 = 88, which is where the sheet part of the one-sample
    // dialog begins.
    return y;
}

// The sheet part from y down: the fitting mode, the standard sheet with "+" and "-", and the
// six sizes (width, height, gripper, top, left, right); the y below it.
int SheetPart(res::DialogTemplate& d, int fitId, int sheetId, const std::array<int, 6>& sizes,
              int y) {
    // The fitting list and the sheet combo take two rows and the sizes six more, so the part is 8
    // * 16 = 128 units high: started at 88, it returns 216.
    Label(d, 1344, 8, y);
    List(d, fitId, 132, y, Items(TextsFor(1).fitText));
    Label(d, 1345, 8, y + 16);
    SheetCombo(d, sheetId, 132, y + 16);
    SheetButtons(d, y + 16);
    // These labels pair by index with the size ids passed in, so callers must give them as width,
    // height, gripper, top, left, right.
    constexpr int kSizeLabels[6] = {1346, 1347, 1348, 1338, 1339, 1340};
    std::array<std::array<int, 2>, 6> rows{};
    for (std::size_t i = 0; i < 6; ++i) rows[i] = {kSizeLabels[i], sizes[i]};
    return Rows(d, rows, y + 32);
}

void JoinCheck(res::DialogTemplate& d, int id, int y) {
    d.controls.push_back(
        res::Control(id, ControlKind::CheckBox, "", 8, y, 284, 13, st::TabStop | st::Auto));
}

res::DialogTemplate Frame(int id, const char* caption, int cy) {
    res::DialogTemplate d;
    d.id = id;
    d.caption = caption;
    d.cx = 455;
    d.cy = cy;
    return d;
}

// The two sample layout dialogs: the kind list, the rows of counts and gaps, the sheet part,
// the sets line, the two pictures, the join switch, OK and Cancel, and the description.
template <class D>
res::DialogTemplate SampleTemplate(const char* caption, int cy, const auto& kinds,
                                   std::span<const std::array<int, 2>> rows,
                                   const std::array<int, 6>& sizes, int cancelX) {
    // D supplies the control ids, so the two dialogs share this arrangement while each keeps its
    // own numbering.
    res::DialogTemplate d = Frame(D::kTemplateId, caption, cy);
    Label(d, 1341, 8, 8);
    List(d, D::kKind, 132, 8, Items(kinds));
    // Remembered so that the picture of the fitting mode can stand level with the fitting list.
    const int fitY = Rows(d, rows, 24);
    const int y = SheetPart(d, D::kFit, D::kSheet, sizes, fitY);
    InfoText(d, D::kSets, 200, 24, 92, 61);
    Picture(d, D::kKindPicture, 332, 8);
    Picture(d, D::kFitPicture, 332, fitY);
    JoinCheck(d, D::kJoin, y);
    Buttons(d, 132, cancelX, y + 16);
    // With four rows the description starts at 216 + 34 = 250 and ends at 275, inside the height
    // of 283. With six rows everything sits 32 lower and it ends at 307, inside 315. An added row
    // needs a greater cy.
    InfoText(d, D::kDescription, 8, y + 34, 408, 25);
    return d;
}

const res::DialogTemplate& LayoutTemplate() {
    using D = CLayoutDlg;
    // Each pair is a label id and the id of the field it names.
    const std::array<int, 2> rows[] = {
        {1342, D::kUpsAcross}, {1343, D::kUpsDown}, {1129, D::kGapAcross}, {1130, D::kGapDown}};
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The caption is a starting value that FillSheetPart replaces.
    static const res::DialogTemplate t =
        SampleTemplate<D>("Rozłożenie użytków (Layout)", 283, TextsFor(1).kindText, rows,
                          {D::kWidth, D::kHeight, D::kGripper, D::kTop, D::kLeft, D::kRight}, 232);
    return t;
}

const res::DialogTemplate& BottomLidTemplate() {
    using D = CBottomLidLayoutDlg;
    const std::array<int, 2> rows[] = {{1342, D::kBottomsAcross}, {1343, D::kBottomsDown},
                                       {1349, D::kLidsAcross},    {1350, D::kLidsDown},
                                       {1129, D::kGapAcross},     {1130, D::kGapDown}};
    // The size ids are plain numbers here and again in the CBottomLidLayoutDlg constructor; both
    // lists must change together, or the sizes lose their fields.
    static const res::DialogTemplate t = SampleTemplate<D>(
        "Rozłożenie użytków dna i wieka na 1 arkuszu (Layout)", 315, TextsFor(1).bottomLidKindText,
        rows, {1188, 1189, 1190, 1191, 1192, 1193}, 200);
    return t;
}

const res::DialogTemplate& SheetTemplate() {
    using D = CSheetLayoutDlg;
    // The lambda lets several building steps run inside the one-time initialization of the static
    // template.
    static const res::DialogTemplate t = [] {
        res::DialogTemplate d =
            Frame(D::kTemplateId, "Rozłożenie użytków na arkuszu (Layout)", 154);
        const int y =
            SheetPart(d, D::kFit, D::kSheet,
                      {D::kWidth, D::kHeight, D::kGripper, D::kTop, D::kLeft, D::kRight}, 8);
        // Here y is 8 + 128 = 136, so the buttons end at 149, inside the height of 154.
        Buttons(d, 132, 200, y);
        Picture(d, D::kFitPicture, 332, 8);
        return d;
    }();
    return t;
}

// For example 12.34 is shown as 12,3 with the comma and as 12.3 without it.
std::string OneDecimal(double v, bool comma) {
    return comma ? platform::text::FormatDecimalComma(v, 1) : platform::text::Format("%.1f", v);
}

}  // namespace

// The argument is the layout kind, not its position in the list; ListPositionToKind converts
// between them. A kind not listed gives 0.
int LayoutKindBitmap(int kind) {
    switch (kind) {
        case 20:
            return 787;
        case 0:
            return 184;
        case 1:
            return 186;
        case 2:
            return 188;
        case 3:
            return 183;
        case 4:
            return 185;
        case 5:
            return 187;
        case 6:
            return 412;
        case 7:
            return 411;
        case 10:
            return 1008;
        case 11:
            return 1007;
        case 8:
            return 402;
        case 9:
            return 410;
        default:
            return 0;
    }
}

// In the bottom-and-lid dialog the kind is the list position itself, so the table is indexed with
// it directly. Positions outside 0 to 11 give 0.
int BottomLidKindBitmap(int kind) {
    static const int kBitmaps[12] = {389, 390, 391, 388, 403, 404, 406, 405, 925, 926, 927, 924};
    return kind >= 0 && kind < 12 ? kBitmaps[kind] : 0;
}

// A mode outside 0 to 3, such as -1 for no selection, gives 0 instead of reading past the table.
int FitBitmap(int mode) {
    static const int kBitmaps[4] = {180, 181, 182, 179};
    return mode >= 0 && mode < 4 ? kBitmaps[mode] : 0;
}

// ------------------------------------------------------------------ the sheet part

SheetDialogBase::SheetDialogBase(const res::DialogTemplate& tmpl, Ids ids, bool decimalComma)
    : Dialog(tmpl), ids_(ids), decimalComma_(decimalComma) {
    // The fields are read first because ShowSelectedSheet ends by writing all members back;
    // without the read, edits made since the last exchange would be overwritten by old values.
    On(ids_.sheet, ui::Notify::SelChange, [this] {
        UpdateData(true);
        ShowSelectedSheet();
    });
    On(ids_.add, ui::Notify::Click, [this] { OnAddSheet(); });
    On(ids_.remove, ui::Notify::Click, [this] { OnDeleteSheet(); });
    // The index is captured by value, since the handler runs long after this loop has ended.
    for (int i = 0; i < 6; ++i)
        On(ids_.sizes[static_cast<std::size_t>(i)], ui::Notify::KillFocus,
           [this, i] { OnLeaveSize(i); });
}

// This order is a contract: SizeTexts, the control ids in ids_.sizes, the sizes of a stored sheet
// and SizesOf in the commands all follow it, and the loops in this class match them by index
// alone.
std::array<double*, 6> SheetDialogBase::Sizes() {
    return {&m_dSheetWidth, &m_dSheetHeight, &m_dGripper,
            &m_dMarginTop,  &m_dMarginLeft,  &m_dMarginRight};
}
std::array<std::string*, 6> SheetDialogBase::SizeTexts() {
    return {&m_strSheetWidth, &m_strSheetHeight, &m_strGripper,
            &m_strMarginTop,  &m_strMarginLeft,  &m_strMarginRight};
}

// Sets number and text together so the two agree. The controls themselves change at the next
// UpdateData(false).
void SheetDialogBase::SetSizes(const std::array<double, 6>& sizes, bool comma) {
    const auto values = Sizes();
    const auto texts = SizeTexts();
    for (std::size_t i = 0; i < 6; ++i) {
        *values[i] = sizes[i];
        *texts[i] = OneDecimal(sizes[i], comma);
    }
}

namespace {
// The standard-sheet combo's item whose text is the name, exactly and with case; -1 for none.
int ExactItem(const ui::Dialog& dlg, int comboId, const std::string& name) {
    const int n = dlg.GetCount(comboId);
    for (int i = 0; i < n; ++i)
        if (dlg.GetLBText(comboId, i) == name) return i;
    return -1;
}
}  // namespace

void SheetDialogBase::ExchangeSheet(ui::DataExchange& dx) {
    dx.ComboIndex(ids_.fit, m_nSheetFit);
    // The name selects only the sheet it names: a name that merely begins like a listed one
    // ("2000" and "2000 x 1500") stays typed text, so "+" cannot rewrite the other sheet.
    if (dx.Failed()) return;
    if (dx.Saving()) {
        // The edit text is read rather than the selected item, so a name that is not in the list
        // comes through as typed.
        m_strSheetName = GetItemText(ids_.sheet);
    } else if (const int item = ExactItem(*this, ids_.sheet, m_strSheetName); item >= 0) {
        SetCurSel(ids_.sheet, item);
    } else {
        // The selection is dropped before the text is set; otherwise GetCurSel could still point
        // to a listed sheet while the field shows another name.
        SetCurSel(ids_.sheet, -1);
        SetItemText(ids_.sheet, m_strSheetName);
    }
    const auto texts = SizeTexts();
    // The sizes travel as text. Their numbers are not touched here; OnLeaveSize and SyncSizes
    // derive them.
    for (std::size_t i = 0; i < 6; ++i) dx.Text(ids_.sizes[i], *texts[i]);
}

// Refills the combo from the files in the database folder while keeping the typed name. The refill
// loses the selection, so the callers finish with UpdateData(false), which selects the name again
// if it is still listed.
void SheetDialogBase::ReadSheetFiles() {
    const std::string kept = m_strSheetName;
    m_strSheetName.clear();
    ResetContent(ids_.sheet);
    m_arrSheets.Read(m_strDatabaseFolder);
    // Items are appended in the order of Listed, so a combo position is also an index into that
    // list. ShowSelectedSheet and ChosenSheet depend on this; sorting the combo itself would pick
    // wrong sheets.
    for (const CSheet& s : m_arrSheets.Listed()) InsertString(ids_.sheet, -1, s.shownName);
    SetCurSel(ids_.sheet, -1);
    m_strSheetName = kept;
    ShowSelectedSheet();
}

void SheetDialogBase::ShowSelectedSheet() {
    const int sel = GetCurSel(ids_.sheet);
    const auto& listed = m_arrSheets.Listed();
    // With no item selected, as for a typed name, the name and the sizes stay as they are.
    if (sel < 0 || sel >= static_cast<int>(listed.size())) return;
    const CSheet& s = listed[static_cast<std::size_t>(sel)];
    m_strSheetName = s.shownName;
    // The chosen sheet's sizes are written with a point; the field shows its comma.
    SetSizes(s.sizes, false);
    UpdateData(false);
}

namespace {
// The listed sheet the typed name chooses: the selected item when its text is the name, else
// the first item of that name; -1 when the name is not listed.
int ChosenSheet(const ui::Dialog& dlg, int comboId, const SheetList& list,
                const std::string& name) {
    // When a name is listed twice, say at positions 2 and 5, having 5 selected gives 5, while no
    // selection gives 2.
    const int sel = dlg.GetCurSel(comboId);
    if (sel >= 0 && dlg.GetLBText(comboId, sel) == name) return sel;
    const auto& listed = list.Listed();
    for (std::size_t i = 0; i < listed.size(); ++i)
        if (listed[i].shownName == name) return static_cast<int>(i);
    return -1;
}
}  // namespace

void SheetDialogBase::OnAddSheet() {
    if (!UpdateData(true)) return;
    const std::string typed = m_strSheetName;
    std::array<double, 6> sizes{};
    // The values come from the number members, which OnLeaveSize refreshes when a size field loses
    // focus; the texts are not parsed here.
    const auto values = Sizes();
    for (std::size_t i = 0; i < 6; ++i) {
        sizes[i] = *values[i];
        // Each size must fit the number format of the sheet file. The first that does not stops
        // the whole save before anything is written, and the user is taken to that field.
        if (!platform::io::FitsDecimalBE3(sizes[i])) {
            ui::MessageBox(this, m_texts->msgSizeTooLarge, ui::Caption::Of(m_texts->msgCaption),
                           ui::Buttons::Ok, ui::Icon::Warning);
            GotoControl(ids_.sizes[i]);
            return;
        }
    }
    // A name already listed passes its index, so that sheet is rewritten; -1 marks a name that is
    // new to the list.
    m_arrSheets.Save(m_strDatabaseFolder, ChosenSheet(*this, ids_.sheet, m_arrSheets, typed), typed,
                     sizes);
    m_strSheetName = typed;
    ReadSheetFiles();
    UpdateData(false);
}

void SheetDialogBase::OnDeleteSheet() {
    if (!UpdateData(true)) return;
    const int chosen = ChosenSheet(*this, ids_.sheet, m_arrSheets, m_strSheetName);
    // A typed name that matches no sheet deletes nothing; the fields are just shown again.
    if (chosen < 0) {
        UpdateData(false);
        return;
    }
    m_arrSheets.Delete(m_strDatabaseFolder, chosen);
    ResetContent(ids_.sheet);
    // ReadSheetFiles keeps the name it finds in this member, so without clearing it the deleted
    // name would return as typed text. The sizes of the deleted sheet stay in their fields.
    m_strSheetName.clear();
    ReadSheetFiles();
    UpdateData(false);
}

// Turns the text of the field just left into its number and shows it again with one decimal, using
// a comma in the two sample dialogs and a point in the sheet dialog.
void SheetDialogBase::OnLeaveSize(int index) {
    const std::size_t i = static_cast<std::size_t>(index);
    ui::ReshowNumber(*this, *SizeTexts()[i], *Sizes()[i], ui::NumberRule::Lenient,
                     [this](double v) { return OneDecimal(v, decimalComma_); });
}

// Parses the size texts, so UpdateData(true) must have fetched them from the fields first. Both
// OnOK methods call it in that order, and before SheetSizeAccepted looks at the numbers.
void SheetDialogBase::SyncSizes() {
    const auto values = Sizes();
    const auto texts = SizeTexts();
    for (std::size_t i = 0; i < 6; ++i)
        *values[i] = ui::ReadNumber(*texts[i], ui::NumberRule::Lenient);
}

// The sheet group is the name combo, its two buttons, width and height. Size index 2 is the
// gripper, and indexes 3 to 5 are the top, left and right margins.
void SheetDialogBase::ShowSheetGroups(bool sheet, bool gripper, bool margins) {
    for (int id : {ids_.sheet, ids_.add, ids_.remove, ids_.sizes[0], ids_.sizes[1]})
        ShowControl(id, sheet);
    ShowControl(ids_.sizes[2], gripper);
    for (std::size_t i = 3; i < 6; ++i) ShowControl(ids_.sizes[i], margins);
}

void SheetDialogBase::ShowFitPicture() {
    SetControlImage(ids_.fitPicture, LayoutPictureImageId(FitBitmap(m_nSheetFit)));
}

void SheetDialogBase::ShowSheetOfFit() {
    UpdateData(true);
    const int m = m_nSheetFit;
    // Mode 0 shows none of the groups, mode 1 the gripper and margins, mode 2 the sheet, and mode
    // 3 the sheet and gripper. With no valid mode the groups stay as they were.
    if (m >= 0 && m <= 3) ShowSheetGroups(m >= 2, m == 1 || m == 3, m == 1);
    ShowFitPicture();
    UpdateData(false);
}

void SheetDialogBase::FillSheetPart(const std::string& caption) {
    SetCaption(caption);
    ReadSheetFiles();
    // Emptying the list drops its selection. The member still holds the mode, and the
    // UpdateData(false) that each caller makes afterwards selects it again.
    ResetContent(ids_.fit);
    for (const std::string& s : m_texts->fitText) InsertString(ids_.fit, -1, s);
    SetItemText(ui::kCancel, m_texts->cancel);
}

bool SheetDialogBase::SheetSizeAccepted() {
    // Modes 2 and 3 work from a given sheet, so a zero width or height is refused there; in the
    // other modes the two fields are hidden and not tested.
    if ((m_nSheetFit == 2 || m_nSheetFit == 3) && (m_dSheetWidth == 0 || m_dSheetHeight == 0)) {
        ui::MessageBox(this, m_texts->msgSheetSize, ui::Caption::Of(m_texts->msgCaption),
                       ui::Buttons::Ok, ui::Icon::None);
        return false;
    }
    return true;
}

// ------------------------------------------------------------------ layout dialog

namespace {
// Entry i is the control that shows m_labelTexts[i]. The gripper and margin labels fill the last
// four places, so OnSelchangeSheetFit can reword them at index 9 + i.
constexpr int kLayoutLabelIds[13] = {1341, 1342, 1343, 1129, 1130, 1344, 1345,
                                     1346, 1347, 1348, 1338, 1339, 1340};
}

// ------------------------------------------------------------------ both sample dialogs

SampleLayoutDialogBase::SampleLayoutDialogBase(const res::DialogTemplate& tmpl, Ids ids,
                                               LayoutIds layoutIds)
    : SheetDialogBase(tmpl, ids, true), layoutIds_(layoutIds) {
    // The methods are called when the event arrives, after construction is complete, so the
    // versions of the derived dialog run.
    On(layoutIds.kind, ui::Notify::SelChange, [this] { OnSelchangeLayoutKind(); });
    On(ids.fit, ui::Notify::SelChange, [this] { OnSelchangeSheetFit(); });
    // The gaps show two decimals with a decimal comma.
    auto leaveGap = [this](std::string& text, double& value) {
        // Gaps are read by the strict number rule, whereas the sheet sizes use the lenient one.
        // OnOK must read them by the same rule, so that leaving a field and pressing Enter give
        // the same number.
        ui::ReshowNumber(*this, text, value, ui::NumberRule::Strict,
                         [](double v) { return platform::text::FormatDecimalComma(v, 2); });
    };
    // The helper is captured by copy, because the local variable is gone by the time the handler
    // runs.
    On(layoutIds.gapAcross, ui::Notify::KillFocus,
       [this, leaveGap] { leaveGap(m_strGapAcross, m_dGapAcross); });
    On(layoutIds.gapDown, ui::Notify::KillFocus,
       [this, leaveGap] { leaveGap(m_strGapDown, m_dGapDown); });
}

// Exchanges what both sample dialogs share; each calls it after its labels and kind list and
// before its own counts. The gaps go through as text, like the sizes.
void SampleLayoutDialogBase::ExchangeLayout(ui::DataExchange& dx) {
    dx.Text(layoutIds_.gapAcross, m_strGapAcross);
    dx.Text(layoutIds_.gapDown, m_strGapDown);
    ExchangeSheet(dx);
    dx.Text(layoutIds_.sets, m_strSetsText);
    dx.Text(layoutIds_.description, m_strDescription);
    dx.Check(layoutIds_.join, m_bJoinTouchingLines);
}

void SampleLayoutDialogBase::FillDialog(const std::string& caption,
                                        std::span<const std::string> kinds) {
    // The members must hold the current choices on entry, which is why both OnInitDialog methods
    // call UpdateData(true) beforehand. The refills drop the list selections, and the last
    // UpdateData restores them from the members.
    FillSheetPart(caption);
    ResetContent(layoutIds_.kind);
    for (const std::string& s : kinds) InsertString(layoutIds_.kind, -1, s);
    UpdateSetsText();
    SetItemText(layoutIds_.join, m_texts->joinLines);
    UpdateData(false);
}

void SampleLayoutDialogBase::OnShowWindow(bool show) {
    if (!show) return;
    // Pictures and visible groups are derived from the choices each time the dialog is shown. In
    // the one-sample dialog the first call may already change the fitting mode, with a message;
    // the second then finds the mode corrected and does not repeat it.
    OnSelchangeLayoutKind();
    OnSelchangeSheetFit();
}

void SampleLayoutDialogBase::OnOK() {
    // A failed read, such as a count outside its range, leaves the dialog open.
    if (!UpdateData(true)) return;
    // A field confirmed by Enter was never left: its number follows its text here.
    SyncSizes();
    m_dGapAcross = ui::ReadNumber(m_strGapAcross, ui::NumberRule::Strict);
    m_dGapDown = ui::ReadNumber(m_strGapDown, ui::NumberRule::Strict);
    if (!SheetSizeAccepted()) return;
    // Reached once all checks have passed; the earlier returns keep the dialog open so the user
    // can correct the entry.
    Dialog::OnOK();
}

// ------------------------------------------------------------------ one-sample dialog

CLayoutDlg::CLayoutDlg()
    : SampleLayoutDialogBase(LayoutTemplate(),
                             Ids{kFit,
                                 kSheet,
                                 1395,
                                 1396,
                                 {kWidth, kHeight, kGripper, kTop, kLeft, kRight},
                                 kFitPicture},
                             LayoutIds{kKind, kGapAcross, kGapDown, kSets, kDescription, kJoin}) {
    for (int id : {kUpsAcross, kUpsDown})
        On(id, ui::Notify::KillFocus, [this] {
            // When the entry is rejected, the sets line keeps its last value rather than being
            // worked out from a bad count.
            if (UpdateData(true)) UpdateSetsText();
        });
}

// The list order differs from the kind numbers. Position 0 is the optimal kind 20, positions 1 to
// 8 are kinds 0 to 7, and positions 9 to 12 are kinds 10, 11, 8 and 9. A position outside the
// list, such as -1, also gives 20.
int CLayoutDlg::ListPositionToKind(int p) {
    if (p >= 1 && p <= 8) return p - 1;
    switch (p) {
        case 9:
            return 10;
        case 10:
            return 11;
        case 11:
            return 8;
        case 12:
            return 9;
        default:
            return 20;
    }
}

// The inverse of ListPositionToKind, so the two tables must change together: kind 10 gives
// position 9, and position 9 gives kind 10 again. Kind 20 and unknown kinds go to position 0.
int CLayoutDlg::KindToPosition(int kind) {
    if (kind >= 0 && kind <= 7) return kind + 1;
    switch (kind) {
        case 8:
            return 11;
        case 9:
            return 12;
        case 10:
            return 9;
        case 11:
            return 10;
        default:
            return 0;
    }
}

void CLayoutDlg::KindToListPosition() {
    m_nKindIndex = KindToPosition(m_nLayoutKind);
    // Before the dialog runs there are no controls to update, so the position is just stored.
    if (IsRunning()) UpdateData(false);
}

void CLayoutDlg::DoDataExchange(ui::DataExchange& dx) {
    for (std::size_t i = 0; i < 13; ++i) dx.Text(kLayoutLabelIds[i], m_labelTexts[i]);
    // The list exchanges its position, not the kind. OnSelchangeLayoutKind derives m_nLayoutKind
    // from it.
    dx.ComboIndex(kKind, m_nKindIndex);
    ExchangeLayout(dx);
    // Optimal hides the counts, which its search finds: hidden, they are neither read nor
    // checked. Shown, they take 0 to 32, or up to what the dialog was given when the search
    // found more.
    for (auto [id, value, given] : {std::tuple{kUpsAcross, &m_nUpsAcross, m_nGivenUpsAcross},
                                    std::tuple{kUpsDown, &m_nUpsDown, m_nGivenUpsDown}}) {
        // Only reading is skipped for hidden counts; when writing, the fields still receive their
        // values.
        if (dx.Saving() && !IsControlVisible(id)) continue;
        dx.UInt(id, *value);
        // A dialog opened with 40 across accepts up to 40, while one opened with 10 accepts up to
        // 32.
        dx.Range(id, *value, 0u, std::max(32u, given));
    }
}

bool CLayoutDlg::OnInitDialog() {
    const LayoutTexts& t = *m_texts;
    for (std::size_t i = 0; i < 9; ++i) m_labelTexts[i] = t.labels[i];
    for (std::size_t i = 0; i < 4; ++i) m_labelTexts[9 + i] = t.marginLabel[i];
    // Taken before the first data exchange, because the range check there uses them as upper
    // limits.
    m_nGivenUpsAcross = m_nUpsAcross;
    m_nGivenUpsDown = m_nUpsDown;
    Dialog::OnInitDialog();
    // The dialog object is used again for later runs, so the position is set from the current kind
    // and written out before the read below; otherwise a position from an earlier run could be
    // read back.
    KindToListPosition();
    UpdateData(true);
    FillDialog(t.layoutTitle, t.kindText);
    return true;
}

void CLayoutDlg::OnSelchangeLayoutKind() {
    UpdateData(true);
    m_nLayoutKind = ListPositionToKind(m_nKindIndex);
    ShowKindPicture();
    // The permitted fitting modes and the visible groups depend on the kind, so they are worked
    // out again after each change of kind.
    OnSelchangeSheetFit();
    UpdateData(false);
}

void CLayoutDlg::ShowKindPicture() {
    SetControlImage(kKindPicture, LayoutPictureImageId(LayoutKindBitmap(m_nLayoutKind)));
    const LayoutTexts& t = *m_texts;
    const int k = m_nLayoutKind;
    if (k != 20) {
        // Kinds 8 and 9 get the overlap text, 10 and 11 the bottom-only text, and the other kinds
        // the one-layer text.
        m_strDescription = (k == 8 || k == 9)     ? t.infoOverlap
                           : (k == 10 || k == 11) ? t.infoBottomOnly
                                                  : t.infoOneLayer;
        SetItemText(kDescription, m_strDescription);
    }
    // Hiding the counts also stops DoDataExchange from reading and checking them.
    ShowControl(kUpsAcross, k != 20);
    ShowControl(kUpsDown, k != 20);
}

void CLayoutDlg::OnSelchangeSheetFit() {
    UpdateData(true);
    const LayoutTexts& t = *m_texts;
    const bool optimal = m_nLayoutKind == 20;
    // The optimal search needs a given sheet, so modes 0 and 1 are changed to 2 after a message.
    // The new mode is written to the list before the groups are worked out from it.
    if (optimal && (m_nSheetFit == 0 || m_nSheetFit == 1)) {
        ui::MessageBox(this, t.msgOptimalSheet, ui::Caption::None(), ui::Buttons::Ok,
                       ui::Icon::Information);
        m_nSheetFit = 2;
    }
    UpdateData(false);
    const int m = m_nSheetFit;
    // Kind 20 shows the sheet, gripper and margins in both mode 2 and mode 3. For another kind,
    // mode 2 shows the sheet alone and mode 3 the sheet and gripper.
    ShowSheetGroups(m >= 2, m == 1 || m == 3 || (m == 2 && optimal), m == 1 || (m >= 2 && optimal));
    for (std::size_t i = 0; i < 4; ++i) {
        // In mode 2 the optimal kind treats all four distances as minimums. In mode 3 the gripper,
        // at index 0, keeps its plain label and just the three margins are minimums.
        const bool minimum = optimal && (m == 2 || (m == 3 && i > 0));
        m_labelTexts[9 + i] = minimum ? t.minMarginLabel[i] : t.marginLabel[i];
    }
    ShowFitPicture();
    UpdateData(false);
}

void CLayoutDlg::UpdateSetsText() {
    // The cast makes the product a double, so large counts cannot wrap as unsigned numbers would.
    // For example, 4 across and 5 down with 2 parts per set give 20 / 2 = 10 sets.
    const double ups = static_cast<double>(m_nUpsAcross) * m_nUpsDown;
    // A sample that makes no set counts each part as one.
    const double sets = m_dPartsPerSet > 0 ? ups / m_dPartsPerSet : ups;
    m_strSetsText = m_texts->setsPrefix + " " + platform::text::FormatDecimalComma(sets, 4) + " " +
                    m_texts->setsSuffix;
    UpdateData(false);
}

// ------------------------------------------------------------------ bottom-and-lid dialog

namespace {
// The first eleven entries take the dialog's own labels and the last four the gripper and margin
// labels, as OnInitDialog fills them.
constexpr int kBottomLidLabelIds[15] = {1341, 1342, 1343, 1349, 1350, 1129, 1130, 1344,
                                        1345, 1346, 1347, 1348, 1338, 1339, 1340};
}

CBottomLidLayoutDlg::CBottomLidLayoutDlg()
    : SampleLayoutDialogBase(
          BottomLidTemplate(),
          Ids{kFit, kSheet, 1395, 1396, {1188, 1189, 1190, 1191, 1192, 1193}, kFitPicture},
          LayoutIds{kKind, kGapAcross, kGapDown, kSets, kDescription, kJoin}) {
    // The sets line covers both bottoms and lids, so leaving any of the four counts works it out
    // again.
    for (int id : {kBottomsAcross, kBottomsDown, kLidsAcross, kLidsDown})
        On(id, ui::Notify::KillFocus, [this] {
            if (UpdateData(true)) UpdateSetsText();
        });
}

void CBottomLidLayoutDlg::DoDataExchange(ui::DataExchange& dx) {
    for (std::size_t i = 0; i < 15; ++i) dx.Text(kBottomLidLabelIds[i], m_labelTexts[i]);
    // Here the list position is the kind, with no conversion as in CLayoutDlg. Reordering the
    // texts would change the meaning of stored kinds.
    dx.ComboIndex(kKind, m_nLayoutKind);
    ExchangeLayout(dx);
    for (auto [id, value] :
         {std::pair{kBottomsAcross, &m_nBottomsAcross}, std::pair{kBottomsDown, &m_nBottomsDown},
          std::pair{kLidsAcross, &m_nLidsAcross}, std::pair{kLidsDown, &m_nLidsDown}}) {
        dx.UInt(id, *value);
        // The lower limit of 1 is what lets ArrangeBottomLid do without a branch for an empty
        // layout.
        dx.Range(id, *value, 1u, 32u);
    }
}

bool CBottomLidLayoutDlg::OnInitDialog() {
    const LayoutTexts& t = *m_texts;
    for (std::size_t i = 0; i < 11; ++i) m_labelTexts[i] = t.bottomLidLabels[i];
    for (std::size_t i = 0; i < 4; ++i) m_labelTexts[11 + i] = t.marginLabel[i];
    Dialog::OnInitDialog();
    // Reads the choices into the members before FillDialog empties the lists.
    UpdateData(true);
    FillDialog(t.bottomLidTitle, t.bottomLidKindText);
    return true;
}

void CBottomLidLayoutDlg::OnSelchangeLayoutKind() {
    UpdateData(true);
    ShowKindPicture();
    // ShowKindPicture changes only the description member, so this write is what puts the text on
    // the screen. The fitting mode does not depend on the kind in this dialog and is not worked
    // out again.
    UpdateData(false);
}

void CBottomLidLayoutDlg::ShowKindPicture() {
    const int k = m_nLayoutKind;
    SetControlImage(kKindPicture, LayoutPictureImageId(BottomLidKindBitmap(k)));
    if (k < 0 || k > 11) return;
    const LayoutTexts& t = *m_texts;
    // Kinds 4 and 6 are described as aligned by the bottom, 5 and 7 by the flat edge, and the
    // remaining eight as symmetric.
    m_strDescription = (k == 4 || k == 6)   ? t.infoByBottom
                       : (k == 5 || k == 7) ? t.infoByFlatEdge
                                            : t.infoSymmetric;
}

void CBottomLidLayoutDlg::OnSelchangeSheetFit() {
    ShowSheetOfFit();
}

void CBottomLidLayoutDlg::UpdateSetsText() {
    // With the counts limited to 32 each, a product reaches at most 1024, far from the range of
    // unsigned.
    const unsigned bottoms = m_nBottomsAcross * m_nBottomsDown;
    const unsigned lids = m_nLidsAcross * m_nLidsDown;
    // A part figure of zero or less counts each part as one set, the same rule as in CLayoutDlg.
    const double b = m_dPartsPerSet > 0 ? bottoms / m_dPartsPerSet : bottoms;
    const double l = m_dLidPartsPerSet > 0 ? lids / m_dLidPartsPerSet : lids;
    const LayoutTexts& t = *m_texts;
    // The warning goes in front of the figures when they differ: 6 bottoms at 1 per set make 6
    // sets, but 8 lids at 2 per set make 4.
    m_strSetsText = b != l ? t.setsMismatch : std::string();
    m_strSetsText += t.setsPrefix + " " + platform::text::FormatDecimalComma(b, 4) + " " +
                     t.setsOfBottom + "\r\n" + platform::text::FormatDecimalComma(l, 4) + " " +
                     t.setsOfLid;
    UpdateData(false);
}

// ------------------------------------------------------------------ sheet dialog

namespace {
// The four sheet labels come first and the gripper and margin labels last, in the order
// OnInitDialog fills m_labelTexts.
constexpr int kSheetLabelIds[8] = {1344, 1345, 1346, 1347, 1348, 1338, 1339, 1340};
}

CSheetLayoutDlg::CSheetLayoutDlg()
    : SheetDialogBase(SheetTemplate(),
                      Ids{kFit,
                          kSheet,
                          1395,
                          1396,
                          {kWidth, kHeight, kGripper, kTop, kLeft, kRight},
                          kFitPicture},
                      false) {
    // No layout kind affects this dialog, so the plain group rules of ShowSheetOfFit are enough.
    On(kFit, ui::Notify::SelChange, [this] { ShowSheetOfFit(); });
}

void CSheetLayoutDlg::DoDataExchange(ui::DataExchange& dx) {
    for (std::size_t i = 0; i < 8; ++i) dx.Text(kSheetLabelIds[i], m_labelTexts[i]);
    ExchangeSheet(dx);
}

bool CSheetLayoutDlg::OnInitDialog() {
    const LayoutTexts& t = *m_texts;
    // The offset of 5 skips the labels for kind, counts and gaps, which this dialog does not have.
    for (std::size_t i = 0; i < 4; ++i) m_labelTexts[i] = t.labels[5 + i];
    for (std::size_t i = 0; i < 4; ++i) m_labelTexts[4 + i] = t.marginLabel[i];
    Dialog::OnInitDialog();
    UpdateData(true);
    FillSheetPart(t.sheetTitle);
    // FillSheetPart has emptied both lists, so this write brings back the selected mode and the
    // sheet name.
    UpdateData(false);
    return true;
}

void CSheetLayoutDlg::OnShowWindow(bool show) {
    // The groups follow the mode the document supplied as soon as the dialog is shown, before the
    // user changes anything.
    if (show) ShowSheetOfFit();
}

void CSheetLayoutDlg::OnOK() {
    if (!UpdateData(true)) return;
    // A size confirmed with Enter has not lost focus yet, so its number is taken from the text
    // before the size check.
    SyncSizes();
    if (!SheetSizeAccepted()) return;
    Dialog::OnOK();
}

}  // namespace layout
