/*
 * Runs the dialog in which a die sheet's form type, element sizes, gaps, margins and counts are
 * entered, keeping the typed texts, the parsed numbers and the derived counts in step. Typed text
 * moves from control to text member to number; the rules then work on a snapshot of those numbers
 * from Entries, and the results are written back to the controls. In size mode 1 the counts follow
 * from the sheet, while in mode 0 they are typed. UpdateData(true) overwrites the members from the
 * controls, so a member changed in code has to be written out with UpdateData(false) before the
 * next read. OnOK repeats the parsing and the rules, and accepts only when CheckForm returns no
 * message.
 */
#include <array>
#include <utility>

#include "models/catalogue/SheetFormRules.h"
#include "models/standard/CatalogueDialogs.h"
#include "models/standard/Dispatcher.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Host.h"
#include "view/DialogTexts.h"

namespace models::standard {

namespace {

namespace res = platform::res;
namespace st = platform::res::style;
namespace mc = models::catalogue;
using Kind = res::ControlKind;

constexpr int kOk = 1, kCancel = 2;
constexpr int kFormType = 1104, kSizeMode = 1105;
constexpr int kR = 1106, kW = 1107, kH = 1108, kB = 1109, kA = 1110;
constexpr int kSheetH = 1121, kSheetW = 1122, kRows = 1138, kColumns = 1139;
constexpr int kC = 1140, kD = 1141, kItems = 1142;
// Item rows: shape combo, width, height and quantity edits.
constexpr std::array<std::array<int, 4>, 10> kItemRows = {{
    {1145, 1111, 1112, 1166},
    {1147, 1113, 1114, 1167},
    {1148, 1115, 1116, 1168},
    {1149, 1117, 1118, 1169},
    {1150, 1119, 1120, 1170},
    {1151, 1123, 1124, 1171},
    {1152, 1153, 1154, 1172},
    {1155, 1156, 1157, 1173},
    {1158, 1159, 1160, 1174},
    {1161, 1162, 1163, 1175},
}};

// The dialog's own label statics, with the index of their text in the view's label table.
struct Label {
    int id;
    int text;
};
// Label ids are handed out from here in kFields order, so its 14 entries take 1401 to 1414. The
// list's own labels begin 20 further on, which leaves room for 20 fields before the ids collide.
constexpr int kFirstLabel = 1401;
// Label texts in the view's table: 16 "Form type:" ... 34 "Quantity:".
constexpr int kCancelLabel = 15;
// Offsets into the label table: the ten form names are entries 2 to 11 and the three shapes are 12
// to 14.
constexpr int kFirstFormName = 2, kFirstShape = 12;

// The left column: label text index and field.
struct Field {
    int text;
    int id;
};
// The order sets both the position on the dialog and the id of each label. MakeTemplate and
// OnInitDialog walk this array with the same running id, so an entry may be moved without touching
// either of them.
constexpr Field kFields[] = {
    {16, kFormType}, {17, kSizeMode}, {18, kW},    {19, kH},     {20, kR},
    {21, kA},        {22, kB},        {26, kC},    {27, kD},     {28, kSheetW},
    {29, kSheetH},   {23, kColumns},  {24, kRows}, {25, kItems},
};

// The Polish texts the template carries until the view gives the interface language's.
const std::vector<std::string>& TemplateLabels() {
    // Texts are found by position, so the order is fixed by the indices used throughout the code.
    // The number of entries, 35, is also the test ApplyTexts puts to a translated table: an entry
    // added here makes it turn down tables that lack it.
    static const std::vector<std::string> t = {
        "Ustalona ilość elementów",
        "Ustalona wielkość",
        "Formatka z prostokątami",
        "Formatka z kołami  ",
        "Formatka z kołami ułożonymi w \"plaster miodu\" 1",
        "Formatka z kołami ułożonymi w \"plaster miodu\" 2",
        "Formatka z elipsami  ",
        "Formatka z elipsami ułożonymi w \"plaster miodu\" 1",
        "Formatka z elipsami ułożonymi w \"plaster miodu\" 2",
        "Formatka z trójkątami prostokątnymi",
        "Formatka z trójkątami foremnymi (równobocznymi)",
        "Formatka z różnymi elementami (1-10 kształtów)",
        "Prostokąt",
        "Koło",
        "Elipsa",
        "Anuluj",
        "Typ formatki:",
        "Wielkość formatki:",
        "Długość (L):",
        "Szerokość (W):",
        "Promień narożnika (R):",
        "Odległości między elementami (A):",
        "Odległości między elementami (B):",
        "Liczba elementów wzdłuż szerokości:",
        "Liczba elementów wzdłuż wysokości:",
        "Liczba elementów:",
        "Margines po bokach (C):",
        "Margines u góry i u dołu (D):",
        "Szerokość formatki:",
        "Wysokość formatki:",
        "Lista elementów umieszczonych na formatce:",
        "Kształt:",
        "Długość (L):",
        "Szerokość (W):",
        "Ilość:",
    };
    return t;
}

// Entries 0 and 1 are message box captions and 2 to 9 are the bodies OnOK picks by index. As with
// the labels, ApplyTexts accepts only a replacement with the same number of entries.
const std::vector<std::string>& TemplateMessages() {
    static const std::vector<std::string> t = {
        "Brak danych!",
        "Niewłaściwe dane!",
        "Zbyt małe wymiary!",
        "Nie wybrano typu formatki!",
        "Ilość elementów po szerokości musi być większa od 0 !",
        "Ilość elementów po wysokości musi być większa od 0 !",
        "Promień musi być mniejszy od połowy szerokości !",
        "Promień musi być mniejszy od połowy wysokości !",
        "Zbyt mała szerokość formatki !",
        "Zbyt mała wysokość formatki !",
    };
    return t;
}

constexpr int kListLabel = kFirstLabel + 20;
constexpr int kColumnLabels = kFirstLabel + 21;  // four: shape, length, width, quantity

// Lays out the left column from kFields and the mixed form's list from kItemRows. The two combos
// stand at y 8 and 26, and the twelve edits follow every 15 units from 44 to 209, clear of the
// buttons at 240. A further field moves all those after it down.
res::DialogTemplate MakeTemplate() {
    res::DialogTemplate d;
    d.id = CSheetFormDlg::kTemplateId;
    d.caption = "Parametry formatki";
    d.cx = 520;
    d.cy = 262;
    const auto& labels = TemplateLabels();
    const unsigned edit = st::TabStop | st::AutoHScroll;
    const unsigned list = st::TabStop | st::DropDownList | st::VScroll;
    auto& c = d.controls;
    int y = 8;
    int label = kFirstLabel;
    for (const Field& f : kFields) {
        c.push_back(res::Control(label++, Kind::Static, labels[static_cast<std::size_t>(f.text)], 4,
                                 y + 2, 150, 10, st::AlignRight));
        if (f.id == kFormType || f.id == kSizeMode) {
            res::ControlTemplate combo = res::Control(f.id, Kind::ComboBox, "", 158, y,
                                                      f.id == kFormType ? 200 : 100, 140, list);
            if (f.id == kFormType)
                for (int n = 0; n < 10; ++n)
                    combo.items.push_back(labels[static_cast<std::size_t>(kFirstFormName + n)]);
            else
                combo.items = {labels[0], labels[1]};
            c.push_back(std::move(combo));
            y += 18;
        } else {
            // The item count is read-only because UpdateItemCount derives it.
            c.push_back(res::Control(f.id, Kind::Edit, "", 158, y, 60, 13,
                                     f.id == kItems ? edit | st::ReadOnly : edit));
            y += 15;
        }
    }
    // The item list of the mixed form, right of the fields.
    c.push_back(res::Control(kListLabel, Kind::Static, labels[30], 236, 46, 200, 10));
    const int columnX[4] = {236, 326, 376, 426};
    const int columnW[4] = {86, 46, 46, 46};
    for (int k = 0; k < 4; ++k)
        c.push_back(res::Control(kColumnLabels + k, Kind::Static,
                                 labels[static_cast<std::size_t>(31 + k)], columnX[k], 60,
                                 columnW[k], 10));
    // Column k of a kItemRows entry goes under heading k, so ids and columnX must keep the same
    // order. Rows are 16 units apart: the first is at 72 and the tenth at 72 + 9 * 16 = 216.
    for (std::size_t r = 0; r < kItemRows.size(); ++r) {
        const int ry = 72 + static_cast<int>(r) * 16;
        res::ControlTemplate combo =
            res::Control(kItemRows[r][0], Kind::ComboBox, "", columnX[0], ry, columnW[0], 80, list);
        combo.items = {labels[12], labels[13], labels[14]};
        c.push_back(std::move(combo));
        for (int k = 1; k < 4; ++k)
            c.push_back(res::Control(kItemRows[r][static_cast<std::size_t>(k)], Kind::Edit, "0",
                                     columnX[k], ry, columnW[k], 13, edit));
    }
    c.push_back(
        res::Control(kOk, Kind::Button, "OK", 380, 240, 60, 16, st::TabStop | st::DefaultButton));
    c.push_back(res::Control(kCancel, Kind::Button, labels[15], 446, 240, 60, 16, st::TabStop));
    return d;
}

const res::DialogTemplate& SheetFormTemplate() {
    // Built on first use and kept for the life of the program, so the reference given to the base
    // class stays valid for every dialog.
    static const res::DialogTemplate t = MakeTemplate();
    return t;
}

// The dialog's texts in a language, straight from the view's tables.
const view::DialogStrings& OwnTexts(int language) {
    // Static because it is returned by reference. Its tables have no entries, so they fail the
    // size test in ApplyTexts and the template's texts are used.
    static const view::DialogStrings none;
    const view::DialogStrings* found = CatalogueOwnTexts("CSheetFormDlg", language);
    return found ? *found : none;
}

constexpr int kNumberFields[] = {kW, kH, kR, kA, kB, kC, kD, kSheetW, kSheetH};

// Whatever this text leaves out is lost from the value too, once TypeChanged or OnOK parses the
// text again.
std::string ShowNumber(double v) {
    return platform::text::FormatDecimalComma(v, 2);
}

}  // namespace

CSheetFormDlg::CSheetFormDlg()
    : CatalogueDialog(SheetFormTemplate()),
      labels_(TemplateLabels()),
      messages_(TemplateMessages()) {
    using N = platform::ui::Notify;
    On(kFormType, N::SelChange, [this] { TypeChanged(); });
    On(kSizeMode, N::SelChange, [this] { SizeModeChanged(); });
    // The id is captured by value, since the handler runs long after the loop variable is gone.
    for (int id : kNumberFields) On(id, N::KillFocus, [this, id] { ParseField(id); });
    for (int id : {kColumns, kRows})
        On(id, N::KillFocus, [this] {
            // The typed counts are read first, so that the total is worked out from them and not
            // from the previous ones.
            UpdateData(true);
            UpdateItemCount();
            ShowValues();
        });
}

// Labels and messages are chosen separately, each from the first source that is complete: the
// caller's table, the view's own for the language, then the template's. The texts are only stored
// here; OnInitDialog puts the labels on the controls, so this has to run before the dialog opens.
void CSheetFormDlg::ApplyTexts(const std::vector<std::string>& labels,
                               const std::vector<std::string>& messages, int language) {
    // A view not yet activated has its tables still empty: the template's texts stay.
    auto filled = [](const std::vector<std::string>& texts, std::size_t count) {
        // One missing or empty text rejects the whole table, so a dialog never shows a table half
        // translated, and the fixed indices stay within range.
        if (texts.size() != count) return false;
        for (const std::string& t : texts)
            if (t.empty()) return false;
        return true;
    };
    const view::DialogStrings& own = OwnTexts(language);
    labels_ = filled(labels, TemplateLabels().size())       ? labels
              : filled(own.labels, TemplateLabels().size()) ? own.labels
                                                            : TemplateLabels();
    messages_ = filled(messages, TemplateMessages().size())       ? messages
                : filled(own.messages, TemplateMessages().size()) ? own.messages
                                                                  : TemplateMessages();
    language_ = language;
}

std::string& CSheetFormDlg::TextOf(int id) {
    switch (id) {
        case kW:
            return ElementWidthText;
        case kH:
            return ElementHeightText;
        case kR:
            return CornerRadiusText;
        case kA:
            return GapAText;
        case kB:
            return GapBText;
        case kC:
            return MarginCText;
        case kD:
            return MarginDText;
        case kSheetW:
            return SheetWidthText;
        default:
            return SheetHeightText;
    }
}

double& CSheetFormDlg::ValueOf(int id) {
    switch (id) {
        case kW:
            return ElementWidth;
        case kH:
            return ElementHeight;
        case kR:
            return CornerRadius;
        case kA:
            return GapA;
        case kB:
            return GapB;
        case kC:
            return MarginC;
        case kD:
            return MarginD;
        case kSheetW:
            return SheetWidth;
        default:
            return SheetHeight;
    }
}

// Gives -1 while no type is chosen. The type is held as the text shown in the combo, so the index
// is looked up from that text and not from the position in the list.
int CSheetFormDlg::FormIndex() const {
    if (FormTypeName.empty()) return -1;
    return FormIndexOf(FormTypeName);
}

// Takes a fresh copy of the members at each call, so a rule run second already sees the count set
// by the first. Text not yet parsed is not in it.
mc::FormEntries CSheetFormDlg::Entries() const {
    mc::FormEntries e;
    e.form = FormIndex();
    e.sizeMode = SheetSizeIndex;
    e.rows = CountAlongHeight;
    e.columns = CountAlongWidth;
    e.R = CornerRadius;
    e.W = ElementWidth;
    e.H = ElementHeight;
    e.A = GapA;
    e.B = GapB;
    e.sheetHeight = SheetHeight;
    e.sheetWidth = SheetWidth;
    e.C = MarginC;
    e.D = MarginD;
    // Only shape and quantity of a mixed row are passed on; its width and height stay in the
    // dialog.
    for (std::size_t r = 0; r < e.mixedRows.size(); ++r)
        e.mixedRows[r] = {MixedShapes[r].shape, MixedShapes[r].count};
    return e;
}

// Serves both directions: UpdateData(true) fills the members and UpdateData(false) the controls.
// The decimal fields pass as plain text, which leaves their reading to ParseLenientNumber.
void CSheetFormDlg::DoDataExchange(platform::ui::DataExchange& dx) {
    dx.ComboText(kFormType, FormTypeName);
    dx.ComboIndex(kSizeMode, SheetSizeIndex);
    for (int id : kNumberFields) dx.Text(id, TextOf(id));
    dx.Int(kRows, CountAlongHeight);
    dx.Int(kColumns, CountAlongWidth);
    dx.Int(kItems, ItemCount);
    for (std::size_t r = 0; r < kItemRows.size(); ++r) {
        MixedShapeRow& row = MixedShapes[r];
        dx.ComboIndex(kItemRows[r][0], row.shape);
        dx.Int(kItemRows[r][1], row.width);
        dx.Int(kItemRows[r][2], row.height);
        dx.Int(kItemRows[r][3], row.count);
    }
}

void CSheetFormDlg::ShowValues() {
    for (int id : kNumberFields) TextOf(id) = ShowNumber(ValueOf(id));
    UpdateData(false);
}

// Text that cannot be read as a number becomes 0, and the field then shows that 0. The result is
// written out before the rules run, because in mode 0 they return without updating the controls.
void CSheetFormDlg::ParseField(int id) {
    UpdateData(true);
    ValueOf(id) = platform::text::ParseLenientNumber(TextOf(id)).value_or(0.0);
    TextOf(id) = ShowNumber(ValueOf(id));
    UpdateData(false);
    // Width, side margin and sheet width bear on the count across, height and the other margin on
    // the count down, and the gaps A and B on both. The corner radius changes no count.
    switch (id) {
        case kW:
        case kC:
        case kSheetW:
            SheetWidthRule();
            break;
        case kH:
        case kD:
        case kSheetH:
            SheetHeightRule();
            break;
        case kA:
            SheetWidthRule();
            SheetHeightRule();
            break;
        case kB:
            SheetHeightRule();
            SheetWidthRule();
            break;
        default:
            break;
    }
}

// Works only in size mode 1; in mode 0 the count is the user's own entry and must not be
// overwritten. A negative result leaves the former count standing, while 0 is taken over.
void CSheetFormDlg::SheetWidthRule() {
    if (SheetSizeIndex != 1) return;
    const int n = mc::CountAlongWidth(Entries());
    if (n >= 0) CountAlongWidth = n;
    UpdateItemCount();
    UpdateData(false);
}

void CSheetFormDlg::SheetHeightRule() {
    if (SheetSizeIndex != 1) return;
    const int n = mc::CountAlongHeight(Entries());
    if (n >= 0) CountAlongHeight = n;
    UpdateItemCount();
    UpdateData(false);
}

// The total depends on the counts and the mixed rows, so this has to follow any change to them,
// and UpdateData(false) has to follow this for the field to show it.
void CSheetFormDlg::UpdateItemCount() {
    ItemCount = mc::FormItemCount(Entries(), ItemCount);
}

void CSheetFormDlg::TypeChanged() {
    UpdateData(true);
    for (int id : kNumberFields) {
        ValueOf(id) = platform::text::ParseLenientNumber(TextOf(id)).value_or(0.0);
        TextOf(id) = ShowNumber(ValueOf(id));
    }
    // SizeModeChanged below starts by reading the controls, so the tidied texts must be in them by
    // now or the old ones would come back.
    UpdateData(false);
    SheetWidthRule();
    SheetHeightRule();
    SizeModeChanged();
    EnableFields();
}

void CSheetFormDlg::SizeModeChanged() {
    UpdateData(true);
    // The mixed form is tested as well as the mode because TypeChanged calls this before
    // EnableFields has set the mode to 1. Without the test, a mixed form picked in mode 0 would
    // leave the counts open and the sheet size greyed.
    const bool sheetGiven = SheetSizeIndex == 1 || FormIndex() == mc::kMixedForm;
    EnableControl(kRows, !sheetGiven);
    EnableControl(kColumns, !sheetGiven);
    EnableControl(kSheetW, sheetGiven);
    EnableControl(kSheetH, sheetGiven);
    if (sheetGiven) {
        SheetWidthRule();
        SheetHeightRule();
    }
    UpdateData(false);
}

// Gap A, the margins and the sheet fields are not touched here; the sheet fields belong to
// SizeModeChanged.
void CSheetFormDlg::EnableFields() {
    const int form = FormIndex();
    const mc::FormFields f = mc::FieldsOf(form);
    EnableControl(kW, f.W);
    EnableControl(kH, f.H);
    EnableControl(kR, f.R);
    EnableControl(kB, f.B);
    const bool mixed = form == mc::kMixedForm;
    // The mixed form works only with a given sheet size, so mode 1 is forced and its combo locked.
    // Reading the controls first keeps what was typed from being overwritten when the mode is
    // written out. The mode stays at 1 if another type is picked later.
    if (mixed) {
        UpdateData(true);
        SheetSizeIndex = 1;
        UpdateData(false);
    }
    EnableControl(kSizeMode, !mixed);
    ShowControl(kListLabel, mixed);
    for (int k = 0; k < 4; ++k) ShowControl(kColumnLabels + k, mixed);
    for (const auto& row : kItemRows)
        for (int id : row) ShowControl(id, mixed);
    UpdateItemCount();
    UpdateData(false);
}

// The lists are filled before UpdateData(false), since a selection can only be set on entries that
// exist. Their order carries meaning: the second size mode is the index 1 the rules test for, and
// the shape's position is what a mixed row stores.
bool CSheetFormDlg::OnInitDialog() {
    CatalogueDialog::OnInitDialog();
    // The interface language's texts over the template's.
    ResetContent(kFormType);
    for (int n = 0; n < 10; ++n)
        AddString(kFormType, labels_[static_cast<std::size_t>(kFirstFormName + n)]);
    ResetContent(kSizeMode);
    AddString(kSizeMode, labels_[0]);
    AddString(kSizeMode, labels_[1]);
    for (const auto& row : kItemRows) {
        ResetContent(row[0]);
        for (int s = 0; s < 3; ++s)
            AddString(row[0], labels_[static_cast<std::size_t>(kFirstShape + s)]);
    }
    int label = kFirstLabel;
    for (const Field& f : kFields) SetItemText(label++, labels_[static_cast<std::size_t>(f.text)]);
    SetItemText(kListLabel, labels_[30]);
    for (int k = 0; k < 4; ++k)
        SetItemText(kColumnLabels + k, labels_[static_cast<std::size_t>(31 + k)]);
    SetItemText(kCancel, labels_[kCancelLabel]);
    UpdateData(false);
    // TypeChanged takes the numbers from the texts, so a number preset without its text is
    // replaced here. A dialog accepted before skips this, as OnOK left its texts and numbers
    // agreeing.
    if (!Accepted) TypeChanged();
    SizeModeChanged();
    EnableFields();
    return true;
}

// Every field is parsed again, as the one being edited may not have lost the focus yet. Edits in
// the mixed rows have no handler of their own; as that form is held in mode 1, the rules below
// also bring its total up to date.
void CSheetFormDlg::OnOK() {
    UpdateData(true);
    for (int id : kNumberFields) {
        ValueOf(id) = platform::text::ParseLenientNumber(TextOf(id)).value_or(0.0);
        TextOf(id) = ShowNumber(ValueOf(id));
    }
    // The counts always follow the sheet it was given, even when OK came straight from its
    // field.
    SheetWidthRule();
    SheetHeightRule();
    UpdateData(false);
    // Set before the check and withdrawn by the first message. Each message gets its own box, and
    // with any of them the base class's OnOK is not called and Accepted stays false.
    Accepted = true;
    for (mc::FormMessage m : mc::CheckForm(Entries())) {
        Accepted = false;
        std::string text;
        // The table is not in the order of these cases: the missing form type is entry 3 and the
        // too small size entry 2.
        switch (m) {
            case mc::FormMessage::NoFormType:
                text = messages_[3];
                break;
            case mc::FormMessage::TooSmallSize:
                text = messages_[2];
                break;
            case mc::FormMessage::NoItemsAlongWidth:
                text = messages_[4];
                break;
            case mc::FormMessage::NoItemsAlongHeight:
                text = messages_[5];
                break;
            case mc::FormMessage::RadiusAboveHalfWidth:
                text = messages_[6];
                break;
            case mc::FormMessage::RadiusAboveHalfHeight:
                text = messages_[7];
                break;
            case mc::FormMessage::FormTooNarrow:
                text = messages_[8];
                break;
            case mc::FormMessage::FormTooLow:
                text = messages_[9];
                break;
            case mc::FormMessage::TooManyItems:
                // The message table has no entry for this one, so its text comes from the rules,
                // in the language ApplyTexts stored.
                text = mc::TooManyItemsText(language_);
                break;
        }
        // The caption tells missing data (entry 0) from wrong data (entry 1), as UnderNoData sorts
        // the message.
        platform::ui::MessageBox(
            this, text,
            platform::ui::Caption::Of(mc::UnderNoData(m) ? messages_[0] : messages_[1]));
    }
    if (Accepted) CatalogueDialog::OnOK();
}

}  // namespace models::standard
