/*
 * Builds and runs the entry dialogs for paper, print, foil, varnish, reserve and collective box
 * prices. Each constructor passes a template to the shared base and registers its number fields
 * and currency suffixes there. The base then does the common work: it parses and reformats a
 * number when its field is left, updates the suffixes when the currency changes, and exchanges
 * both with the controls. The derived classes add the rest through ExchangeOwn, InitOwn and
 * Adjust. The handlers read all controls before changing a member and write all of them
 * afterwards, so text typed elsewhere survives.
 */
#include "costing/EntryDialogs.h"

#include <cmath>

#include "costing/Calculation.h"
#include "doc/Colours.h"
#include "platform/ui/DataExchange.h"

namespace costing {

namespace res = platform::res;
namespace ui = platform::ui;
namespace st = platform::res::style;
using K = res::ControlKind;

namespace {

// Labels span 4 to 96 and fields start at 100, which leaves a gap of 4 units in each row.
constexpr int kLabelX = 4, kLabelW = 92, kFieldX = 100, kFieldW = 96, kRowH = 12;

// Builds a template row by row in dialog units. Every entry dialog is a framed pop-up with a
// title bar and a system menu: its template has a caption (a placeholder the owner's caption
// replaces when the dialog opens).
struct Builder {
    res::DialogTemplate t;
    Builder(int id, int cx, int cy, std::string caption) {
        t.id = id;
        t.caption = std::move(caption);
        t.fontFace = "Tahoma";
        t.fontSize = 10;
        t.cx = cx;
        t.cy = cy;
    }
    // The list items are moved in after the control is made; they matter only for combo boxes.
    void Add(int id, K kind, const std::string& text, int x, int y, int cx, int cy,
             unsigned style = 0, std::vector<std::string> items = {}, int limit = 0) {
        res::ControlTemplate c = res::Control(id, kind, text, x, y, cx, cy, style, limit);
        c.items = std::move(items);
        t.controls.push_back(std::move(c));
    }
    // The offset of 2 centres an 8 unit high text in a 12 unit row.
    void Label(int id, int y, const std::string& text = "") {
        Add(id, K::Static, text, kLabelX, y + 2, kLabelW, 8, st::AlignRight);
    }
    void Edit(int id, int x, int y, int cx = kFieldW, int limit = 0) {
        Add(id, K::Edit, "", x, y, cx, kRowH, st::TabStop | st::AutoHScroll, {}, limit);
    }
    // As in Windows dialog templates, the height of 80 covers the opened list, not just the closed
    // field, so it may reach over the rows below.
    void Combo(int id, int x, int y, std::vector<std::string> items, int cx = kFieldW) {
        Add(id, K::ComboBox, "", x, y, cx, 80, st::TabStop | st::DropDownList | st::VScroll,
            std::move(items));
    }
    void Suffix(int id, int x, int y) { Add(id, K::Static, "", x, y + 2, 24, 8); }
    // Placed from the lower right corner, so the template size must be set before. In a dialog 267
    // wide, OK starts at 129 and Cancel at 197, with 4 units between them.
    void Buttons() {
        Add(1, K::Button, "OK", t.cx - 138, t.cy - 18, 64, 13, st::TabStop | st::DefaultButton);
        Add(2, K::Button, "Anuluj", t.cx - 70, t.cy - 18, 64, 13, st::TabStop);
    }
};

// The position in this list is the currency index held in m_nCurrency, in the same order as the
// exchange rates. The vector is filled at program start, so no dialog with a currency list may be
// created by a static initialiser of another file.
const std::vector<std::string> kCurrencies = {"USD", "EUR", "PLN"};

// The list of material types is left empty here, because InitOwn fills it. The order m2, kg, T is
// the unit index that OnUnitSelected uses to pick the price header.
const res::DialogTemplate& PaperTemplate() {
    static const res::DialogTemplate t = [] {
        Builder b(CPaperEntryDlg::kTemplateId, 267, 197, "Dodaj nowy materia\xC5\x82");
        b.Label(1502, 6);
        b.Edit(CPaperEntryDlg::kName, kFieldX, 6, 160, 50);
        b.Label(1503, 22);
        b.Combo(CPaperEntryDlg::kMaterialType, kFieldX, 22, {});
        b.Label(1505, 38);
        b.Edit(CPaperEntryDlg::kGrammage, kFieldX, 38);
        b.Label(1288, 54);
        b.Combo(PriceEntryDlg::kCurrency, kFieldX, 54, kCurrencies);
        b.Label(1289, 70);
        b.Combo(CPaperEntryDlg::kUnit, kFieldX, 70, {"m2", "kg", "T"});
        b.Add(-1, K::GroupBox, "", 4, 86, 259, 88);
        b.Add(1290, K::Static, "", 40, 94, 80, 8);
        b.Add(1291, K::Static, "", 150, 94, 80, 8);
        for (int i = 0; i < 5; ++i) {
            // Five rows, 13 units apart, run from 106 to 158. Suffix ids are consecutive per
            // column, 1292 to 1296 for the ranges and 1297 to 1301 for the prices, and the loops
            // in the class count on that.
            const int y = 106 + 13 * i;
            b.Edit(CPaperEntryDlg::kRange[i], 40, y, 80);
            b.Suffix(1292 + i, 122, y);
            b.Edit(CPaperEntryDlg::kPrice[i], 150, y, 80);
            b.Suffix(1297 + i, 232, y);
        }
        b.Buttons();
        return b.t;
    }();
    return t;
}

// The format names B0, B1 and B2 are fixed in the template and are not exchanged.
const res::DialogTemplate& PrintTemplate() {
    static const res::DialogTemplate t = [] {
        Builder b(CPrintEntryDlg::kTemplateId, 303, 117, "Dodaj nowy typ druku");
        b.Label(1516, 6);
        b.Edit(CPrintEntryDlg::kName, kFieldX, 6, 180, 50);
        b.Label(1288, 22);
        b.Combo(PriceEntryDlg::kCurrency, kFieldX, 22, kCurrencies);
        b.Add(-1, K::GroupBox, "", 4, 38, 295, 58);
        b.Add(1336, K::Static, "", 10, 44, 40, 8);
        b.Add(1293, K::Static, "", 60, 44, 90, 8);
        b.Add(1291, K::Static, "", 180, 44, 90, 8);
        const char* names[3] = {"B0", "B1", "B2"};
        for (int i = 0; i < 3; ++i) {
            const int y = 56 + 13 * i;
            b.Add(1337 + i, K::Static, names[i], 10, y + 2, 40, 8);
            b.Edit(CPrintEntryDlg::kBase[i], 60, y, 90);
            // Suffix ids alternate between the columns: base prices take 1297, 1299 and 1301,
            // sheet prices 1298, 1300 and 1302. Together they form the unbroken run that the
            // constructor registers.
            b.Suffix(1297 + 2 * i, 152, y);
            b.Edit(CPrintEntryDlg::kSheet[i], 180, y, 90);
            b.Suffix(1298 + 2 * i, 272, y);
        }
        b.Buttons();
        return b.t;
    }();
    return t;
}

// The name has no length limit here, and ExchangeOwn checks none either.
const res::DialogTemplate& FoilTemplate() {
    static const res::DialogTemplate t = [] {
        Builder b(CFoilEntryDlg::kTemplateId, 247, 78, "Dodaj nowy typ folii");
        b.Label(1516, 6);
        b.Edit(CFoilEntryDlg::kName, kFieldX, 6, 140);
        b.Label(1288, 22);
        b.Combo(PriceEntryDlg::kCurrency, kFieldX, 22, kCurrencies);
        b.Label(1291, 38);
        b.Edit(CFoilEntryDlg::kPrice, kFieldX, 38);
        b.Suffix(1297, 200, 38);
        b.Buttons();
        return b.t;
    }();
    return t;
}

// Control ids are used again across these dialogs with other roles: 1292 labels the minimum price
// here but is a range suffix in the paper dialog. Check an id against its own template before
// changing it.
const res::DialogTemplate& LacquerTemplate() {
    static const res::DialogTemplate t = [] {
        Builder b(CLacquerEntryDlg::kTemplateId, 247, 120, "Dodaj nowy typ lakieru");
        b.Label(1516, 6);
        b.Edit(CLacquerEntryDlg::kName, kFieldX, 6, 140);
        b.Label(1288, 22);
        b.Combo(PriceEntryDlg::kCurrency, kFieldX, 22, kCurrencies);
        b.Label(1289, 38);
        // The second item is a placeholder that InitOwn replaces with the text in m_strSheetUnit.
        b.Combo(CLacquerEntryDlg::kUnit, kFieldX, 38, {"m2", "Arkusz"});
        b.Label(1293, 54);
        b.Edit(CLacquerEntryDlg::kBase, kFieldX, 54);
        b.Suffix(1298, 200, 54);
        b.Label(1291, 70);
        b.Edit(CLacquerEntryDlg::kUnitPrice, kFieldX, 70);
        b.Suffix(1297, 200, 70);
        b.Label(1292, 86);
        b.Edit(CLacquerEntryDlg::kMin, kFieldX, 86);
        b.Suffix(1299, 200, 86);
        b.Buttons();
        return b.t;
    }();
    return t;
}

// There is no currency list or currency suffix here, so the currency step of the base changes no
// text. As with varnish, the second unit is replaced in InitOwn, as is the content of the type
// list.
const res::DialogTemplate& ReserveTemplate() {
    static const res::DialogTemplate t = [] {
        Builder b(CReserveEntryDlg::kTemplateId, 279, 90, "Dodaj nowy rodzaj zapasu");
        b.Label(1516, 6);
        b.Combo(CReserveEntryDlg::kType, kFieldX, 6, {}, 170);
        b.Label(1595, 22);
        b.Edit(CReserveEntryDlg::kVolume, kFieldX, 22);
        b.Label(1289, 38);
        b.Combo(CReserveEntryDlg::kUnit, kFieldX, 38, {"%", "szt."});
        b.Label(1596, 54);
        b.Edit(CReserveEntryDlg::kReserve, kFieldX, 54);
        b.Suffix(1292, 200, 54);
        b.Buttons();
        return b.t;
    }();
    return t;
}

const res::DialogTemplate& CollectBoxTemplate() {
    static const res::DialogTemplate t = [] {
        Builder b(CCollectBoxEntryDlg::kTemplateId, 303, 158,
                  "Dodaj nowy wymiar kartonu zbiorczego");
        b.Label(1502, 6);
        b.Edit(CCollectBoxEntryDlg::kName, kFieldX, 6, 180, 50);
        b.Label(1651, 22);
        b.Edit(CCollectBoxEntryDlg::kThickness, kFieldX, 22);
        b.Add(-1, K::GroupBox, "", 4, 38, 295, 62);
        b.Add(1657, K::Static, "", 10, 44, 130, 8);
        b.Add(1292, K::Static, "", 154, 44, 130, 8);
        // The same label ids are listed again in ExchangeOwn, and both lists must agree.
        const int innerLabel[3] = {1654, 1659, 1663}, outerLabel[3] = {1656, 1661, 1665};
        for (int i = 0; i < 3; ++i) {
            const int y = 56 + 14 * i;
            b.Add(innerLabel[i], K::Static, "", 10, y + 2, 50, 8, st::AlignRight);
            b.Edit(CCollectBoxEntryDlg::kInner[i], 64, y, 60);
            b.Add(-1, K::Static, "mm", 126, y + 2, 14, 8);
            b.Add(outerLabel[i], K::Static, "", 154, y + 2, 50, 8, st::AlignRight);
            b.Edit(CCollectBoxEntryDlg::kOuter[i], 208, y, 60);
            b.Add(-1, K::Static, "mm", 270, y + 2, 14, 8);
        }
        b.Label(1288, 106);
        b.Combo(PriceEntryDlg::kCurrency, kFieldX, 106, kCurrencies);
        b.Label(1291, 122);
        b.Edit(CCollectBoxEntryDlg::kPrice, kFieldX, 122);
        b.Suffix(1298, 200, 122);
        b.Buttons();
        return b.t;
    }();
    return t;
}

}  // namespace

// ---- the family ------------------------------------------------------------------------------

PriceEntryDlg::PriceEntryDlg(const res::DialogTemplate& tmpl) : Dialog(tmpl) {
    On(kCurrency, ui::Notify::SelChange, [this] { OnCurrencySelected(); });
}

// Keeps pointers to the text and value, so both must be members that live as long as the dialog,
// and a copied or moved dialog would still point into the old one.
void PriceEntryDlg::AddDecimal(int id, std::string& text, double& value, int decimals,
                               bool clamped) {
    decimals_.push_back({id, &text, &value, decimals, clamped});
    // The handler keeps the index, not a reference, because adding further fields can move the
    // stored entries.
    On(id, ui::Notify::KillFocus,
       [this, i = decimals_.size() - 1] { OnLeaveDecimal(decimals_[i]); });
}

// The exchange carries only texts, so a value set by the owner shows up only after this has run
// and the controls are written. It does not touch the controls itself.
void PriceEntryDlg::WriteDecimalTexts() {
    for (const Decimal& d : decimals_) *d.text = doc::FormatNumber(*d.value, d.decimals);
}

// The order is read, parse, clamp, adjust, format, write. Until the field is left, the typed text
// has not reached the value.
void PriceEntryDlg::OnLeaveDecimal(const Decimal& d) {
    UpdateData(true);
    double v = ParseNumber(*d.text);
    // Caps at the largest 32-bit unsigned number, so 5000000000 becomes 4294967295. There is no
    // lower limit at this point.
    if (d.clamped && v > 4294967295.0) v = 4294967295.0;
    // Comes after the cap and before formatting, so the text shows what the derived class made of
    // the value.
    v = Adjust(d.id, v);
    *d.value = v;
    *d.text = doc::FormatNumber(v, d.decimals);
    UpdateData(false);
}

// Changes only the suffix texts; amounts already entered are not converted.
void PriceEntryDlg::OnCurrencySelected() {
    UpdateData(true);
    // An index outside the list, such as -1 for no selection, leaves the suffixes as they were.
    if (m_nCurrency >= 0 && m_nCurrency < 3)
        for (auto& s : currencySuffixes_) *s.second = CurrencyText(m_nCurrency);
    UpdateData(false);
}

// The currency step starts by reading the controls, so the base class has to set up the dialog
// first. InitOwn comes last and can rely on the caption, the Cancel text and the suffixes being in
// place.
bool PriceEntryDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(m_strCaption);
    SetItemText(kCancel, m_strCancel);
    OnCurrencySelected();
    InitOwn();
    return true;
}

// Number fields, the currency and its suffixes are handled here for the whole family; ExchangeOwn
// should list only what is left.
void PriceEntryDlg::DoDataExchange(ui::DataExchange& dx) {
    for (const Decimal& d : decimals_) dx.Text(d.id, *d.text);
    dx.ComboIndex(kCurrency, m_nCurrency);
    for (auto& s : currencySuffixes_) dx.Text(s.first, *s.second);
    ExchangeOwn(dx);
}

// ---- paper -----------------------------------------------------------------------------------

CPaperEntryDlg::CPaperEntryDlg() : PriceEntryDlg(PaperTemplate()) {
    m_strPriceHeader = m_strPriceHeaders[0];
    // Grammage has no upper cap, while ranges and prices do. Prices keep four decimals, the others
    // two.
    AddDecimal(kGrammage, m_strGrammage, m_dGrammage, 2, false);
    for (int i = 0; i < 5; ++i) {
        AddDecimal(kRange[i], m_strRangeTo[static_cast<std::size_t>(i)],
                   m_dRangeTo[static_cast<std::size_t>(i)], 2, true);
        AddDecimal(kPrice[i], m_strPrice[static_cast<std::size_t>(i)],
                   m_dPrice[static_cast<std::size_t>(i)], 4, true);
    }
    for (int i = 0; i < 5; ++i)
        currencySuffixes_.push_back({1297 + i, &m_strCurrencySuffix[static_cast<std::size_t>(i)]});
    On(kUnit, ui::Notify::SelChange, [this] { OnUnitSelected(); });
}

void CPaperEntryDlg::ExchangeOwn(ui::DataExchange& dx) {
    dx.Text(kName, m_strName);
    dx.MaxChars(kName, m_strName, 50);
    dx.Text(1502, m_strNameLabel);
    dx.ComboIndex(kMaterialType, m_nMaterialType);
    dx.Text(1503, m_strMaterialTypeLabel);
    dx.Text(1505, m_strGrammageLabel);
    dx.Text(1288, m_strCurrencyLabel);
    dx.ComboIndex(kUnit, m_nUnit);
    dx.Text(1289, m_strUnitLabel);
    for (int i = 0; i < 5; ++i) dx.Text(1292 + i, m_strUnitSuffix[static_cast<std::size_t>(i)]);
    dx.Text(1290, m_strRangeLabel);
    dx.Text(1291, m_strPriceHeader);
}

// All five range suffixes show the same unit, and the price header follows it. Numbers already
// typed stay as they are.
void CPaperEntryDlg::OnUnitSelected() {
    UpdateData(true);
    if (m_nUnit >= 0 && m_nUnit < 3) {
        for (auto& s : m_strUnitSuffix) s = PaperUnitText(m_nUnit);
        m_strPriceHeader = m_strPriceHeaders[static_cast<std::size_t>(m_nUnit)];
    }
    UpdateData(false);
}

void CPaperEntryDlg::InitOwn() {
    OnCurrencySelected();
    OnUnitSelected();
    // Filled only while empty, so running this again does not double the entries.
    if (GetCount(kMaterialType) == 0)
        for (const std::string& s : m_strMaterialTypes) AddString(kMaterialType, s);
    // Has to follow the two calls above: they read the controls while the list may still be empty,
    // which overwrites m_nMaterialType. That is why the wanted choice is kept in a separate
    // member.
    m_nMaterialType = m_nInitMaterialType;
    UpdateData(false);
}

// ---- print -----------------------------------------------------------------------------------

CPrintEntryDlg::CPrintEntryDlg() : PriceEntryDlg(PrintTemplate()) {
    // Base prices are shown with two decimals and sheet prices with four; neither is capped.
    for (std::size_t i = 0; i < 3; ++i) {
        AddDecimal(kBase[i], m_strBasePrice[i], m_dBasePrice[i], 2, false);
        AddDecimal(kSheet[i], m_strSheetPrice[i], m_dSheetPrice[i], 4, false);
    }
    for (int i = 0; i < 6; ++i)
        currencySuffixes_.push_back({1297 + i, &m_strCurrencySuffix[static_cast<std::size_t>(i)]});
}

void CPrintEntryDlg::ExchangeOwn(ui::DataExchange& dx) {
    dx.Text(kName, m_strName);
    dx.MaxChars(kName, m_strName, 50);
    dx.Text(1516, m_strNameLabel);
    dx.Text(1288, m_strCurrencyLabel);
    dx.Text(1336, m_strSheetLabel);
    dx.Text(1293, m_strBaseLabel);
    dx.Text(1291, m_strPriceLabel);
}

// ---- foil ------------------------------------------------------------------------------------

CFoilEntryDlg::CFoilEntryDlg() : PriceEntryDlg(FoilTemplate()) {
    AddDecimal(kPrice, m_strPrice, m_dPrice, 4, false);
    currencySuffixes_.push_back({1297, &m_strCurrencySuffix});
}

void CFoilEntryDlg::ExchangeOwn(ui::DataExchange& dx) {
    dx.Text(kName, m_strName);
    dx.Text(1516, m_strNameLabel);
    dx.Text(1291, m_strPriceLabel);
    dx.Text(1288, m_strCurrencyLabel);
}

// ---- varnish ---------------------------------------------------------------------------------

CLacquerEntryDlg::CLacquerEntryDlg() : PriceEntryDlg(LacquerTemplate()) {
    AddDecimal(kBase, m_strBasePrice, m_dBasePrice, 4, false);
    AddDecimal(kUnitPrice, m_strUnitPrice, m_dUnitPrice, 4, false);
    AddDecimal(kMin, m_strMinPrice, m_dMinPrice, 4, false);
    // Suffix 0 stands beside the unit price, 1 beside the base price and 2 beside the minimum; all
    // three get the same currency text.
    currencySuffixes_.push_back({1297, &m_strCurrencySuffix[0]});
    currencySuffixes_.push_back({1298, &m_strCurrencySuffix[1]});
    currencySuffixes_.push_back({1299, &m_strCurrencySuffix[2]});
    On(kUnit, ui::Notify::SelChange, [this] { OnUnitSelected(); });
}

void CLacquerEntryDlg::ExchangeOwn(ui::DataExchange& dx) {
    dx.Text(kName, m_strName);
    dx.Text(1516, m_strNameLabel);
    dx.Text(1293, m_strBaseLabel);
    dx.Text(1291, m_strPriceLabel);
    dx.Text(1292, m_strMinLabel);
    dx.Text(1288, m_strCurrencyLabel);
    dx.ComboIndex(kUnit, m_nUnit);
    dx.Text(1289, m_strUnitLabel);
}

// Only the price label depends on the unit. Any index other than 0 or 1 keeps the current label.
void CLacquerEntryDlg::OnUnitSelected() {
    UpdateData(true);
    if (m_nUnit == 0) m_strPriceLabel = m_strPriceLabelM2;
    if (m_nUnit == 1) m_strPriceLabel = m_strPriceLabelSheet;
    UpdateData(false);
}

// The chosen unit is set aside while the list is rebuilt and put back afterwards.
void CLacquerEntryDlg::InitOwn() {
    const int unit = m_nUnit;
    // The list has two items and is not sorted, so deleting item 1 and adding the new text at the
    // end gives it index 1 again.
    DeleteString(kUnit, 1);
    AddString(kUnit, m_strSheetUnit);
    m_nUnit = unit;
    // Selects the unit again before the next two calls, which begin by reading the controls and
    // would otherwise pick up the list's disturbed selection.
    UpdateData(false);
    OnCurrencySelected();
    OnUnitSelected();
}

// ---- reserve ---------------------------------------------------------------------------------

CReserveEntryDlg::CReserveEntryDlg() : PriceEntryDlg(ReserveTemplate()) {
    AddDecimal(kReserve, m_strReserve, m_dReserve, 4, false);
    On(kUnit, ui::Notify::SelChange, [this] { OnUnitSelected(); });
}

// Reserves counted in pieces (unit 1) must be whole, so 12.7 becomes 12; as a percentage it stays
// 12.7. The unit is current, because OnLeaveDecimal has just read the controls.
double CReserveEntryDlg::Adjust(int id, double value) const {
    return id == kReserve && m_nUnit == 1 ? std::trunc(value) : value;
}

void CReserveEntryDlg::ExchangeOwn(ui::DataExchange& dx) {
    dx.Text(1516, m_strTypeLabel);
    dx.Text(1595, m_strVolumeLabel);
    dx.Text(1289, m_strUnitLabel);
    dx.Text(1596, m_strReserveLabel);
    dx.Text(1292, m_strReserveSuffix);
    dx.ComboIndex(kType, m_nType);
    dx.ComboIndex(kUnit, m_nUnit);
    // Exchanged directly as an unsigned number, so it gets none of the parsing, capping or
    // formatting of the registered fields.
    dx.UInt(kVolume, m_nVolumeTo);
}

void CReserveEntryDlg::OnUnitSelected() {
    UpdateData(true);
    if (m_nUnit == 0) m_strReserveSuffix = "%";
    if (m_nUnit == 1) m_strReserveSuffix = m_strPieces;
    UpdateData(false);
}

// Both lists are rebuilt from the owner's texts, so the two indexes are saved first and selected
// again before OnUnitSelected reads the controls.
void CReserveEntryDlg::InitOwn() {
    const int type = m_nType, unit = m_nUnit;
    // Emptying the list first means that a repeated call replaces the types and does not add them
    // twice.
    ResetContent(kType);
    for (const std::string& s : m_strTypes) AddString(kType, s);
    DeleteString(kUnit, 1);
    AddString(kUnit, m_strPieces);
    m_nType = type;
    m_nUnit = unit;
    UpdateData(false);
    OnUnitSelected();
}

// ---- collective box --------------------------------------------------------------------------

CCollectBoxEntryDlg::CCollectBoxEntryDlg() : PriceEntryDlg(CollectBoxTemplate()) {
    AddDecimal(kThickness, m_strThickness, m_dThickness, 2, false);
    AddDecimal(kPrice, m_strPrice, m_dPrice, 4, true);
    currencySuffixes_.push_back({1298, &m_strCurrencySuffix});
    for (std::size_t i = 0; i < 3; ++i) {
        // The inner size is noted on entering the field so that leaving it can tell whether it was
        // edited.
        On(kInner[i], ui::Notify::SetFocus, [this, i] {
            UpdateData(true);
            m_nRemembered[i] = m_nInner[i];
        });
        On(kInner[i], ui::Notify::KillFocus, [this, i] {
            UpdateData(true);
            // An unchanged inner size leaves the outer one alone, so an outer size typed by hand
            // is not overwritten by just passing through the field.
            if (m_nInner[i] != m_nRemembered[i]) {
                // The third size counts the wall thickness four times, the first two twice. With a
                // thickness of 3.5, an inner 300 gives 307 in the first two and 314 in the third.
                const double walls = i == 2 ? 4.0 : 2.0;
                const double v = std::trunc(m_nInner[i] + walls * m_dThickness);
                // Converting a negative or too large number to unsigned would be undefined, so
                // anything outside the range, NaN included, becomes 0. The fraction is already
                // gone: 303.5 gives 303.
                m_nOuter[i] = v > 0 && v < 4294967296.0 ? static_cast<unsigned>(v) : 0u;
            }
            UpdateData(false);
        });
    }
}

void CCollectBoxEntryDlg::ExchangeOwn(ui::DataExchange& dx) {
    dx.Text(kName, m_strName);
    dx.MaxChars(kName, m_strName, 50);
    dx.Text(1502, m_strNameLabel);
    dx.Text(1651, m_strThicknessLabel);
    dx.Text(1657, m_strInnerLabel);
    dx.Text(1292, m_strOuterLabel);
    // Must match the label ids in CollectBoxTemplate, row by row, or a text would land on the
    // wrong label.
    const int innerLabel[3] = {1654, 1659, 1663}, outerLabel[3] = {1656, 1661, 1665};
    for (std::size_t i = 0; i < 3; ++i) {
        dx.Text(innerLabel[i], m_strInnerSizeLabels[i]);
        dx.UInt(kInner[i], m_nInner[i]);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        dx.Text(outerLabel[i], m_strOuterSizeLabels[i]);
        dx.UInt(kOuter[i], m_nOuter[i]);
    }
    dx.Text(1288, m_strCurrencyLabel);
    dx.Text(1291, m_strPriceLabel);
}

}  // namespace costing
