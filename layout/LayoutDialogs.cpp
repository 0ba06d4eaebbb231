#include "layout/LayoutDialogs.h"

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
constexpr int kMarginLabels[4] = {1348, 1338, 1339, 1340};

void Label(res::DialogTemplate& d, int id, int x, int y) {
    d.controls.push_back(
        res::Control(id, ControlKind::Static, "", x, y + 2, 120, 13, st::AlignRight));
}
void Edit(res::DialogTemplate& d, int id, int x, int y) {
    d.controls.push_back(
        res::Control(id, ControlKind::Edit, "", x, y, 64, 13, st::TabStop | st::AutoHScroll));
}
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
    d.controls.push_back(res::Control(1395, ControlKind::Button, "+", 290, y, 20, 12, st::TabStop));
    d.controls.push_back(res::Control(1396, ControlKind::Button, "-", 311, y, 20, 12, st::TabStop));
}
void Picture(res::DialogTemplate& d, int id, int x, int y) {
    d.controls.push_back(res::Control(id, ControlKind::Picture, "", x, y, 117, 66, st::Sunken));
}
void Buttons(res::DialogTemplate& d, int okX, int cancelX, int y) {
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

const res::DialogTemplate& LayoutTemplate() {
    static const res::DialogTemplate t = [] {
        res::DialogTemplate d;
        d.id = CLayoutDlg::kTemplateId;
        d.caption = "Rozłożenie użytków (Layout)";
        d.cx = 455;
        d.cy = 283;
        const LayoutTexts& pl = TextsFor(1);
        Label(d, 1341, 8, 8);
        List(d, CLayoutDlg::kKind, 132, 8, Items(pl.kindText));
        const int rows[][2] = {{1342, CLayoutDlg::kUpsAcross},
                               {1343, CLayoutDlg::kUpsDown},
                               {1129, CLayoutDlg::kGapAcross},
                               {1130, CLayoutDlg::kGapDown}};
        int y = 24;
        for (const auto& r : rows) {
            Label(d, r[0], 8, y);
            Edit(d, r[1], 132, y);
            y += 16;
        }
        Label(d, 1344, 8, 88);
        List(d, CLayoutDlg::kFit, 132, 88, Items(pl.fitText));
        Label(d, 1345, 8, 104);
        SheetCombo(d, CLayoutDlg::kSheet, 132, 104);
        SheetButtons(d, 104);
        const int sizes[][2] = {{1346, CLayoutDlg::kWidth},   {1347, CLayoutDlg::kHeight},
                                {1348, CLayoutDlg::kGripper}, {1338, CLayoutDlg::kTop},
                                {1339, CLayoutDlg::kLeft},    {1340, CLayoutDlg::kRight}};
        y = 120;
        for (const auto& r : sizes) {
            Label(d, r[0], 8, y);
            Edit(d, r[1], 132, y);
            y += 16;
        }
        InfoText(d, CLayoutDlg::kSets, 200, 24, 92, 61);
        Picture(d, CLayoutDlg::kKindPicture, 332, 8);
        Picture(d, CLayoutDlg::kFitPicture, 332, 88);
        d.controls.push_back(res::Control(CLayoutDlg::kJoin, ControlKind::CheckBox, "", 8, 216, 284,
                                          13, st::TabStop | st::Auto));
        Buttons(d, 132, 232, 232);
        InfoText(d, CLayoutDlg::kDescription, 8, 250, 408, 25);
        return d;
    }();
    return t;
}

const res::DialogTemplate& BottomLidTemplate() {
    static const res::DialogTemplate t = [] {
        res::DialogTemplate d;
        d.id = CBottomLidLayoutDlg::kTemplateId;
        d.caption = "Rozłożenie użytków dna i wieka na 1 arkuszu (Layout)";
        d.cx = 455;
        d.cy = 315;
        const LayoutTexts& pl = TextsFor(1);
        Label(d, 1341, 8, 8);
        List(d, CBottomLidLayoutDlg::kKind, 132, 8, Items(pl.bottomLidKindText));
        const int rows[][2] = {
            {1342, CBottomLidLayoutDlg::kBottomsAcross}, {1343, CBottomLidLayoutDlg::kBottomsDown},
            {1349, CBottomLidLayoutDlg::kLidsAcross},    {1350, CBottomLidLayoutDlg::kLidsDown},
            {1129, CBottomLidLayoutDlg::kGapAcross},     {1130, CBottomLidLayoutDlg::kGapDown}};
        int y = 24;
        for (const auto& r : rows) {
            Label(d, r[0], 8, y);
            Edit(d, r[1], 132, y);
            y += 16;
        }
        Label(d, 1344, 8, 120);
        List(d, CBottomLidLayoutDlg::kFit, 132, 120, Items(pl.fitText));
        Label(d, 1345, 8, 136);
        SheetCombo(d, CBottomLidLayoutDlg::kSheet, 132, 136);
        SheetButtons(d, 136);
        const int sizes[][2] = {{1346, 1188}, {1347, 1189}, {1348, 1190},
                                {1338, 1191}, {1339, 1192}, {1340, 1193}};
        y = 152;
        for (const auto& r : sizes) {
            Label(d, r[0], 8, y);
            Edit(d, r[1], 132, y);
            y += 16;
        }
        InfoText(d, CBottomLidLayoutDlg::kSets, 200, 24, 92, 61);
        Picture(d, CBottomLidLayoutDlg::kKindPicture, 332, 8);
        Picture(d, CBottomLidLayoutDlg::kFitPicture, 332, 120);
        d.controls.push_back(res::Control(CBottomLidLayoutDlg::kJoin, ControlKind::CheckBox, "", 8,
                                          248, 284, 13, st::TabStop | st::Auto));
        Buttons(d, 132, 200, 264);
        InfoText(d, CBottomLidLayoutDlg::kDescription, 8, 282, 408, 25);
        return d;
    }();
    return t;
}

const res::DialogTemplate& SheetTemplate() {
    static const res::DialogTemplate t = [] {
        res::DialogTemplate d;
        d.id = CSheetLayoutDlg::kTemplateId;
        d.caption = "Rozłożenie użytków na arkuszu (Layout)";
        d.cx = 455;
        d.cy = 154;
        Label(d, 1344, 8, 8);
        List(d, CSheetLayoutDlg::kFit, 132, 8, Items(TextsFor(1).fitText));
        Label(d, 1345, 8, 24);
        SheetCombo(d, CSheetLayoutDlg::kSheet, 132, 24);
        SheetButtons(d, 24);
        const int sizes[][2] = {{1346, 1219}, {1347, 1220}, {1348, 1221},
                                {1338, 1222}, {1339, 1223}, {1340, 1224}};
        int y = 40;
        for (const auto& r : sizes) {
            Label(d, r[0], 8, y);
            Edit(d, r[1], 132, y);
            y += 16;
        }
        Buttons(d, 132, 200, 136);
        Picture(d, CSheetLayoutDlg::kFitPicture, 332, 8);
        return d;
    }();
    return t;
}

std::string OneDecimal(double v, bool comma) {
    return comma ? platform::text::FormatDecimalComma(v, 1) : platform::text::Format("%.1f", v);
}

}  // namespace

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

int BottomLidKindBitmap(int kind) {
    static const int kBitmaps[12] = {389, 390, 391, 388, 403, 404, 406, 405, 925, 926, 927, 924};
    return kind >= 0 && kind < 12 ? kBitmaps[kind] : 0;
}

int FitBitmap(int mode) {
    static const int kBitmaps[4] = {180, 181, 182, 179};
    return mode >= 0 && mode < 4 ? kBitmaps[mode] : 0;
}

// ------------------------------------------------------------------ the sheet part

SheetDialogBase::SheetDialogBase(const res::DialogTemplate& tmpl, Ids ids, bool decimalComma)
    : Dialog(tmpl), ids_(ids), decimalComma_(decimalComma) {
    On(ids_.sheet, ui::Notify::SelChange, [this] {
        UpdateData(true);
        ShowSelectedSheet();
    });
    On(ids_.add, ui::Notify::Click, [this] { OnAddSheet(); });
    On(ids_.remove, ui::Notify::Click, [this] { OnDeleteSheet(); });
    for (int i = 0; i < 6; ++i)
        On(ids_.sizes[static_cast<std::size_t>(i)], ui::Notify::KillFocus,
           [this, i] { OnLeaveSize(i); });
}

std::array<double*, 6> SheetDialogBase::Sizes() {
    return {&m_dSheetWidth, &m_dSheetHeight, &m_dGripper,
            &m_dMarginTop,  &m_dMarginLeft,  &m_dMarginRight};
}
std::array<std::string*, 6> SheetDialogBase::SizeTexts() {
    return {&m_strSheetWidth, &m_strSheetHeight, &m_strGripper,
            &m_strMarginTop,  &m_strMarginLeft,  &m_strMarginRight};
}

void SheetDialogBase::SetSizes(const std::array<double, 6>& sizes, bool comma) {
    const auto values = Sizes();
    const auto texts = SizeTexts();
    for (std::size_t i = 0; i < 6; ++i) {
        *values[i] = sizes[i];
        *texts[i] = OneDecimal(sizes[i], comma);
    }
}

void SheetDialogBase::ExchangeSheet(ui::DataExchange& dx) {
    dx.ComboIndex(ids_.fit, m_nSheetFit);
    dx.ComboText(ids_.sheet, m_strSheetName);
    const auto texts = SizeTexts();
    for (std::size_t i = 0; i < 6; ++i) dx.Text(ids_.sizes[i], *texts[i]);
}

void SheetDialogBase::ReadSheetFiles() {
    const std::string kept = m_strSheetName;
    m_strSheetName.clear();
    ResetContent(ids_.sheet);
    m_arrSheets.Read(m_strDatabaseFolder);
    for (const CSheet& s : m_arrSheets.Listed()) InsertString(ids_.sheet, -1, s.shownName);
    SetCurSel(ids_.sheet, -1);
    m_strSheetName = kept;
    ShowSelectedSheet();
}

void SheetDialogBase::ShowSelectedSheet() {
    const int sel = GetCurSel(ids_.sheet);
    const auto& listed = m_arrSheets.Listed();
    if (sel < 0 || sel >= static_cast<int>(listed.size())) return;
    const CSheet& s = listed[static_cast<std::size_t>(sel)];
    m_strSheetName = s.shownName;
    // The chosen sheet's sizes always show a decimal point.
    SetSizes(s.sizes, false);
    UpdateData(false);
}

namespace {
// The listed sheet the typed name chooses: the selected item when its text is the name, else
// the first item of that name; -1 when the name is not listed.
int ChosenSheet(const ui::Dialog& dlg, int comboId, const SheetList& list,
                const std::string& name) {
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
    const auto values = Sizes();
    for (std::size_t i = 0; i < 6; ++i) {
        sizes[i] = *values[i];
        if (!platform::io::FitsDecimalBE3(sizes[i])) {
            ui::MessageBox(this, m_texts->msgSizeTooLarge, ui::Caption::Of(m_texts->msgCaption),
                           ui::Buttons::Ok, ui::Icon::Warning);
            GotoControl(ids_.sizes[i]);
            return;
        }
    }
    m_arrSheets.Save(m_strDatabaseFolder, ChosenSheet(*this, ids_.sheet, m_arrSheets, typed), typed,
                     sizes);
    m_strSheetName = typed;
    ReadSheetFiles();
    UpdateData(false);
}

void SheetDialogBase::OnDeleteSheet() {
    if (!UpdateData(true)) return;
    const int chosen = ChosenSheet(*this, ids_.sheet, m_arrSheets, m_strSheetName);
    if (chosen < 0) {
        UpdateData(false);
        return;
    }
    m_arrSheets.Delete(m_strDatabaseFolder, chosen);
    ResetContent(ids_.sheet);
    m_strSheetName.clear();
    ReadSheetFiles();
    UpdateData(false);
}

void SheetDialogBase::OnLeaveSize(int index) {
    UpdateData(true);
    const auto values = Sizes();
    const auto texts = SizeTexts();
    const std::size_t i = static_cast<std::size_t>(index);
    *values[i] = platform::text::ParseLenientNumber(*texts[i]).value_or(0.0);
    *texts[i] = OneDecimal(*values[i], decimalComma_);
    UpdateData(false);
}

void SheetDialogBase::SyncSizes() {
    const auto values = Sizes();
    const auto texts = SizeTexts();
    for (std::size_t i = 0; i < 6; ++i)
        *values[i] = platform::text::ParseLenientNumber(*texts[i]).value_or(0.0);
}

void SheetDialogBase::ShowSheetGroups(bool sheet, bool gripper, bool margins) {
    for (int id : {ids_.sheet, ids_.add, ids_.remove, ids_.sizes[0], ids_.sizes[1]})
        ShowControl(id, sheet);
    ShowControl(ids_.sizes[2], gripper);
    for (std::size_t i = 3; i < 6; ++i) ShowControl(ids_.sizes[i], margins);
}

void SheetDialogBase::ShowFitPicture() {
    SetControlImage(ids_.fitPicture, LayoutPictureImageId(FitBitmap(m_nSheetFit)));
}

bool SheetDialogBase::SheetSizeAccepted() {
    if ((m_nSheetFit == 2 || m_nSheetFit == 3) && (m_dSheetWidth == 0 || m_dSheetHeight == 0)) {
        ui::MessageBox(this, m_texts->msgSheetSize, ui::Caption::Of(m_texts->msgCaption),
                       ui::Buttons::Ok, ui::Icon::None);
        return false;
    }
    return true;
}

// ------------------------------------------------------------------ layout dialog

namespace {
constexpr int kLayoutLabelIds[13] = {1341, 1342, 1343, 1129, 1130, 1344, 1345,
                                     1346, 1347, 1348, 1338, 1339, 1340};
}

// ------------------------------------------------------------------ both sample dialogs

SampleLayoutDialogBase::SampleLayoutDialogBase(const res::DialogTemplate& tmpl, Ids ids,
                                               LayoutIds layoutIds)
    : SheetDialogBase(tmpl, ids, true), layoutIds_(layoutIds) {
    On(layoutIds.kind, ui::Notify::SelChange, [this] { OnSelchangeLayoutKind(); });
    On(ids.fit, ui::Notify::SelChange, [this] { OnSelchangeSheetFit(); });
    for (int id : {layoutIds.gapAcross, layoutIds.gapDown})
        On(id, ui::Notify::KillFocus, [this, id] { OnLeaveGap(id); });
}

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
    const LayoutTexts& t = *m_texts;
    SetCaption(caption);
    ReadSheetFiles();
    ResetContent(layoutIds_.kind);
    for (const std::string& s : kinds) InsertString(layoutIds_.kind, -1, s);
    ResetContent(ids_.fit);
    for (const std::string& s : t.fitText) InsertString(ids_.fit, -1, s);
    UpdateSetsText();
    SetItemText(layoutIds_.join, t.joinLines);
    SetItemText(2, t.cancel);
    UpdateData(false);
}

void SampleLayoutDialogBase::OnShowWindow(bool show) {
    if (!show) return;
    OnSelchangeLayoutKind();
    OnSelchangeSheetFit();
}

void SampleLayoutDialogBase::OnLeaveGap(int id) {
    UpdateData(true);
    std::string& text = id == layoutIds_.gapAcross ? m_strGapAcross : m_strGapDown;
    double& value = id == layoutIds_.gapAcross ? m_dGapAcross : m_dGapDown;
    value = platform::text::ParseStrictNumber(text).value_or(0.0);
    text = platform::text::FormatDecimalComma(value, 2);
    UpdateData(false);
}

void SampleLayoutDialogBase::OnOK() {
    if (!UpdateData(true)) return;
    // A field confirmed by Enter was never left: its number follows its text here.
    SyncSizes();
    m_dGapAcross = platform::text::ParseStrictNumber(m_strGapAcross).value_or(0.0);
    m_dGapDown = platform::text::ParseStrictNumber(m_strGapDown).value_or(0.0);
    if (!SheetSizeAccepted()) return;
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
            if (UpdateData(true)) UpdateSetsText();
        });
}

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
    if (IsRunning()) UpdateData(false);
}

void CLayoutDlg::DoDataExchange(ui::DataExchange& dx) {
    for (std::size_t i = 0; i < 13; ++i) dx.Text(kLayoutLabelIds[i], m_labelTexts[i]);
    dx.ComboIndex(kKind, m_nKindIndex);
    ExchangeLayout(dx);
    dx.UInt(kUpsAcross, m_nUpsAcross);
    dx.Range(kUpsAcross, m_nUpsAcross, 0u, 32u);
    dx.UInt(kUpsDown, m_nUpsDown);
    dx.Range(kUpsDown, m_nUpsDown, 0u, 32u);
}

bool CLayoutDlg::OnInitDialog() {
    const LayoutTexts& t = *m_texts;
    for (std::size_t i = 0; i < 9; ++i) m_labelTexts[i] = t.labels[i];
    for (std::size_t i = 0; i < 4; ++i) m_labelTexts[9 + i] = t.marginLabel[i];
    Dialog::OnInitDialog();
    KindToListPosition();
    UpdateData(true);
    FillDialog(t.layoutTitle, t.kindText);
    return true;
}

void CLayoutDlg::OnSelchangeLayoutKind() {
    UpdateData(true);
    m_nLayoutKind = ListPositionToKind(m_nKindIndex);
    ShowKindPicture();
    OnSelchangeSheetFit();
    UpdateData(false);
}

void CLayoutDlg::ShowKindPicture() {
    SetControlImage(kKindPicture, LayoutPictureImageId(LayoutKindBitmap(m_nLayoutKind)));
    const LayoutTexts& t = *m_texts;
    const int k = m_nLayoutKind;
    if (k != 20) {
        m_strDescription = (k == 8 || k == 9)     ? t.infoOverlap
                           : (k == 10 || k == 11) ? t.infoBottomOnly
                                                  : t.infoOneLayer;
        SetItemText(kDescription, m_strDescription);
    }
    ShowControl(kUpsAcross, k != 20);
    ShowControl(kUpsDown, k != 20);
}

void CLayoutDlg::OnSelchangeSheetFit() {
    UpdateData(true);
    const LayoutTexts& t = *m_texts;
    const bool optimal = m_nLayoutKind == 20;
    if (optimal && (m_nSheetFit == 0 || m_nSheetFit == 1)) {
        ui::MessageBox(this, t.msgOptimalSheet, ui::Caption::None(), ui::Buttons::Ok,
                       ui::Icon::Information);
        m_nSheetFit = 2;
    }
    UpdateData(false);
    const int m = m_nSheetFit;
    ShowSheetGroups(m >= 2, m == 1 || m == 3 || (m == 2 && optimal), m == 1 || (m >= 2 && optimal));
    for (std::size_t i = 0; i < 4; ++i) {
        const bool minimum = optimal && (m == 2 || (m == 3 && i > 0));
        m_labelTexts[9 + i] = minimum ? t.minMarginLabel[i] : t.marginLabel[i];
    }
    ShowFitPicture();
    UpdateData(false);
}

void CLayoutDlg::UpdateSetsText() {
    const double ups = static_cast<double>(m_nUpsAcross) * m_nUpsDown;
    // A sample that makes no set counts each part as one.
    const double sets = m_dPartsPerSet > 0 ? ups / m_dPartsPerSet : ups;
    m_strSetsText = m_texts->setsPrefix + " " + platform::text::FormatDecimalComma(sets, 4) + " " +
                    m_texts->setsSuffix;
    UpdateData(false);
}

// ------------------------------------------------------------------ bottom-and-lid dialog

namespace {
constexpr int kBottomLidLabelIds[15] = {1341, 1342, 1343, 1349, 1350, 1129, 1130, 1344,
                                        1345, 1346, 1347, 1348, 1338, 1339, 1340};
}

CBottomLidLayoutDlg::CBottomLidLayoutDlg()
    : SampleLayoutDialogBase(
          BottomLidTemplate(),
          Ids{kFit, kSheet, 1395, 1396, {1188, 1189, 1190, 1191, 1192, 1193}, kFitPicture},
          LayoutIds{kKind, kGapAcross, kGapDown, kSets, kDescription, kJoin}) {
    for (int id : {kBottomsAcross, kBottomsDown, kLidsAcross, kLidsDown})
        On(id, ui::Notify::KillFocus, [this] {
            if (UpdateData(true)) UpdateSetsText();
        });
}

void CBottomLidLayoutDlg::DoDataExchange(ui::DataExchange& dx) {
    for (std::size_t i = 0; i < 15; ++i) dx.Text(kBottomLidLabelIds[i], m_labelTexts[i]);
    dx.ComboIndex(kKind, m_nLayoutKind);
    ExchangeLayout(dx);
    for (auto [id, value] :
         {std::pair{kBottomsAcross, &m_nBottomsAcross}, std::pair{kBottomsDown, &m_nBottomsDown},
          std::pair{kLidsAcross, &m_nLidsAcross}, std::pair{kLidsDown, &m_nLidsDown}}) {
        dx.UInt(id, *value);
        dx.Range(id, *value, 1u, 32u);
    }
}

bool CBottomLidLayoutDlg::OnInitDialog() {
    const LayoutTexts& t = *m_texts;
    for (std::size_t i = 0; i < 11; ++i) m_labelTexts[i] = t.bottomLidLabels[i];
    for (std::size_t i = 0; i < 4; ++i) m_labelTexts[11 + i] = t.marginLabel[i];
    Dialog::OnInitDialog();
    UpdateData(true);
    FillDialog(t.bottomLidTitle, t.bottomLidKindText);
    return true;
}

void CBottomLidLayoutDlg::OnSelchangeLayoutKind() {
    UpdateData(true);
    ShowKindPicture();
    UpdateData(false);
}

void CBottomLidLayoutDlg::ShowKindPicture() {
    const int k = m_nLayoutKind;
    SetControlImage(kKindPicture, LayoutPictureImageId(BottomLidKindBitmap(k)));
    if (k < 0 || k > 11) return;
    const LayoutTexts& t = *m_texts;
    m_strDescription = (k == 4 || k == 6)   ? t.infoByBottom
                       : (k == 5 || k == 7) ? t.infoByFlatEdge
                                            : t.infoSymmetric;
}

void CBottomLidLayoutDlg::OnSelchangeSheetFit() {
    UpdateData(true);
    const int m = m_nSheetFit;
    if (m >= 0 && m <= 3) ShowSheetGroups(m >= 2, m == 1 || m == 3, m == 1);
    ShowFitPicture();
    UpdateData(false);
}

void CBottomLidLayoutDlg::UpdateSetsText() {
    const unsigned bottoms = m_nBottomsAcross * m_nBottomsDown;
    const unsigned lids = m_nLidsAcross * m_nLidsDown;
    const double b = m_dPartsPerSet > 0 ? bottoms / m_dPartsPerSet : bottoms;
    const double l = m_dLidPartsPerSet > 0 ? lids / m_dLidPartsPerSet : lids;
    const LayoutTexts& t = *m_texts;
    m_strSetsText = b != l ? t.setsMismatch : std::string();
    m_strSetsText += t.setsPrefix + " " + platform::text::FormatDecimalComma(b, 4) + " " +
                     t.setsOfBottom + "\r\n" + platform::text::FormatDecimalComma(l, 4) + " " +
                     t.setsOfLid;
    UpdateData(false);
}

// ------------------------------------------------------------------ sheet dialog

namespace {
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
    On(kFit, ui::Notify::SelChange, [this] { OnSelchangeSheetFit(); });
}

void CSheetLayoutDlg::DoDataExchange(ui::DataExchange& dx) {
    for (std::size_t i = 0; i < 8; ++i) dx.Text(kSheetLabelIds[i], m_labelTexts[i]);
    ExchangeSheet(dx);
}

bool CSheetLayoutDlg::OnInitDialog() {
    const LayoutTexts& t = *m_texts;
    for (std::size_t i = 0; i < 4; ++i) m_labelTexts[i] = t.labels[5 + i];
    for (std::size_t i = 0; i < 4; ++i) m_labelTexts[4 + i] = t.marginLabel[i];
    Dialog::OnInitDialog();
    UpdateData(true);
    SetCaption(t.sheetTitle);
    ReadSheetFiles();
    ResetContent(kFit);
    for (const std::string& s : t.fitText) InsertString(kFit, -1, s);
    SetItemText(2, t.cancel);
    UpdateData(false);
    return true;
}

void CSheetLayoutDlg::OnShowWindow(bool show) {
    if (show) OnSelchangeSheetFit();
}

void CSheetLayoutDlg::OnSelchangeSheetFit() {
    UpdateData(true);
    const int m = m_nSheetFit;
    if (m >= 0 && m <= 3) ShowSheetGroups(m >= 2, m == 1 || m == 3, m == 1);
    ShowFitPicture();
    UpdateData(false);
}

void CSheetLayoutDlg::OnOK() {
    if (!UpdateData(true)) return;
    SyncSizes();
    if (!SheetSizeAccepted()) return;
    Dialog::OnOK();
}

}  // namespace layout
