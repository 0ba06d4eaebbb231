// The folding-carton sample dialog's window: its template, the binding of its controls to the
// rules of models/catalogue/FoldingSampleRules.h, the field layout and picture, and OK.
#include <algorithm>
#include <array>
#include <functional>

#include "models/catalogue/FoldingSampleRules.h"
#include "models/standard/CatalogueDialogs.h"
#include "models/standard/FoldingPictures.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Host.h"
#include "view/DialogTexts.h"

namespace models::standard {

namespace {

namespace res = platform::res;
namespace st = platform::res::style;
namespace mc = models::catalogue;
using Kind = res::ControlKind;
using F = mc::FoldingField;

constexpr int kOk = 1, kCancel = 2;
constexpr int kModel = 1361, kLockType = 1367, kThickness = 1370;
constexpr int kL = 1362, kW = 1363, kH = 1364;
constexpr int kFirstParam = 1371;  // A to O: 1371 to 1385
constexpr int kCounts[4] = {1365, 1366, 1368, 1369};
constexpr int kPicture = 1388, kView2D = 1386, kView3D = 1387;
constexpr int kFirstLabel = 1543;  // the 25 labels 1543 to 1567

// The governed controls in the rules' order: L, W, H, A to O, counts A to D, the lock type.
int GovernedId(int i) {
    if (i < 3) return kL + i;
    if (i < 18) return kFirstParam + (i - 3);
    if (i < 22) return kCounts[i - 18];
    return kLockType;
}

// The template's texts (Polish) in the order of the view's label table.
const std::vector<std::string>& TemplateLabels() {
    static const std::vector<std::string> t = [] {
        std::vector<std::string> l = {"Parametry niestandardowego wzoru z tektury litej",
                                      "Widok 2D",
                                      "Widok 3D",
                                      "Bez zamka",
                                      "Zamek pocztowy",
                                      "Wyci\xC4\x99"
                                      "cie na kciuk",
                                      "Anuluj",
                                      "Typ wzoru:",
                                      "D\xC5\x82ugo\xC5\x9B\xC4\x87 (L):",
                                      "Szeroko\xC5\x9B\xC4\x87 (W):",
                                      "Wysoko\xC5\x9B\xC4\x87 (H):",
                                      "Grubo\xC5\x9B\xC4\x87 materia\xC5\x82u:"};
        for (char c = 'A'; c <= 'O'; ++c) l.push_back(std::string("Parametr ") + c + ":");
        for (char c = 'A'; c <= 'D'; ++c)
            l.push_back(std::string("Ilo\xC5\x9B\xC4\x87 element\xC3\xB3w ") + c + ":");
        l.push_back("Zamykanie pude\xC5\x82ka:");
        return l;
    }();
    return t;
}

constexpr std::size_t kLabelCaption = 0, kLabel2D = 1, kLabel3D = 2, kLabelNoLock = 3,
                      kLabelCancel = 6, kLabelModel = 7, kLabelL = 8, kLabelThickness = 11,
                      kLabelParamA = 12, kLabelCountA = 27, kLabelLockType = 31;

res::DialogTemplate MakeTemplate() {
    res::DialogTemplate d;
    d.id = CCustomFoldingDlg::kTemplateId;
    d.caption = TemplateLabels()[kLabelCaption];
    d.cx = 589;
    d.cy = 348;
    const auto& t = TemplateLabels();
    const unsigned edit = st::TabStop | st::AutoHScroll;
    auto& c = d.controls;
    auto label = [&](int id, std::size_t text, int x, int y, int cx = 120) {
        c.push_back(res::Control(id, Kind::Static, t[text], x, y + 2, cx, 13, st::AlignRight));
    };
    // The labels in their id order: model, L, W, H, thickness, A to O, counts A to D, lock.
    label(kFirstLabel, kLabelModel, 8, 8);
    res::ControlTemplate model =
        res::Control(kModel, Kind::ComboBox, "", 132, 8, 198, 172,
                     st::TabStop | st::DropDownList | st::Sorted | st::VScroll);
    c.push_back(model);
    label(kFirstLabel + 24, kLabelLockType, 345, 8, 71);
    res::ControlTemplate lock = res::Control(kLockType, Kind::ComboBox, "", 420, 8, 160, 51,
                                             st::TabStop | st::DropDownList | st::VScroll);
    lock.items = {t[kLabelNoLock], t[kLabelNoLock + 1], t[kLabelNoLock + 2]};
    c.push_back(lock);
    label(kFirstLabel + 4, kLabelThickness, 8, 24);
    c.push_back(res::Control(kThickness, Kind::Edit, "", 132, 24, 64, 12, edit));
    for (int i = 0; i < 3; ++i) {
        label(kFirstLabel + 1 + i, kLabelL + static_cast<std::size_t>(i), 8, 40 + 16 * i);
        c.push_back(res::Control(kL + i, Kind::Edit, "", 132, 40 + 16 * i, 64, 13, edit));
    }
    for (int i = 0; i < 15; ++i) {
        label(kFirstLabel + 5 + i, kLabelParamA + static_cast<std::size_t>(i), 8, 104 + 16 * i);
        c.push_back(res::Control(kFirstParam + i, Kind::Edit, "", 132, 104 + 16 * i, 64, 13, edit));
    }
    const int countX[4] = {200, 200, 392, 392}, countY[4] = {24, 40, 24, 40};
    for (int i = 0; i < 4; ++i) {
        label(kFirstLabel + 20 + i, kLabelCountA + static_cast<std::size_t>(i), countX[i],
              countY[i]);
        c.push_back(
            res::Control(kCounts[i], Kind::Edit, "", countX[i] + 124, countY[i], 64, 13, edit));
    }
    res::ControlTemplate picture =
        res::Control(kPicture, Kind::Picture, "", 311, 75, 269, 249, st::Sunken);
    c.push_back(picture);
    c.push_back(res::Control(kView2D, Kind::RadioButton, t[kLabel2D], 312, 328, 64, 13,
                             st::TabStop | st::Group | st::Auto));
    c.push_back(res::Control(kView3D, Kind::RadioButton, t[kLabel3D], 380, 328, 64, 13, st::Auto));
    c.push_back(
        res::Control(kOk, Kind::Button, "OK", 448, 328, 64, 14, st::TabStop | st::DefaultButton));
    c.push_back(
        res::Control(kCancel, Kind::Button, t[kLabelCancel], 516, 328, 64, 14, st::TabStop));
    return d;
}

const res::DialogTemplate& FoldingTemplate() {
    static const res::DialogTemplate t = MakeTemplate();
    return t;
}

// The entry fields with rules and the control of each.
struct FieldControl {
    F field;
    int id;
};
const FieldControl kFieldControls[] = {
    {F::L, kL},        {F::W, kW},    {F::H, kH},   {F::T, kThickness}, {F::A, 1371},
    {F::B, 1372},      {F::C, 1373},  {F::D, 1374}, {F::E, 1375},       {F::F, 1376},
    {F::G, 1377},      {F::PH, 1378}, {F::I, 1379}, {F::J, 1380},       {F::K, 1381},
    {F::PL, 1382},     {F::M, 1383},  {F::N, 1384}, {F::O, 1385},       {F::CountB, 1366},
    {F::CountC, 1368},
};

// The fields whose focus-in remembers a value: L, W, H, the thickness, A to I, counts B and C.
bool RemembersValue(F f) {
    return static_cast<int>(f) <= static_cast<int>(F::I) || f == F::CountB || f == F::CountC;
}

// The view's texts of the dialog in a language, when the view gives none.
const view::DialogStrings* OwnTexts(int language) {
    return CatalogueOwnTexts("CCustomFoldingDlg", language);
}

constexpr int kMessageSlots[] = {120, 121, 123, 128, 320, 340, 341, 342, 343, 348, 354, 469, 476};
const char* const kPolishMessages[] = {
    "Brak danych!",
    "Niew\xC5\x82\xC5\x9B"
    "ciwe dane!",
    "Zbyt ma\xC5\x82"
    "e wymiary!",
    "D\xC5\x82ugo\xC5\x9B\xC4\x87 musi by\xC4\x87 wieksza lub r\xC3\xB3wna szeroko\xC5\x9B"
    "ci!",
    "Nie wybrano typu wzoru!",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    ""};

int SlotOf(mc::FoldingMessage m) {
    using M = mc::FoldingMessage;
    switch (m) {
        case M::NoModelType:
            return 320;
        case M::LengthBelowWidth:
            return 128;
        case M::TooSmallSize:
            return 123;
        case M::HoleTooLarge:
            return 354;
        case M::DiameterTooSmall:
            return 340;
        case M::DiameterTooLarge:
            return 341;
        case M::GlueFlapTooNarrow:
            return 342;
        case M::GlueFlapTooHigh:
            return 343;
        case M::StraightPartTooHigh:
            return 348;
        case M::HeightBelowWidth:
            return 469;
        case M::PillowboxMaxHeight:
            return 476;
    }
    return 121;
}

}  // namespace

CCustomFoldingDlg::CCustomFoldingDlg()
    : CCustomSampleDlg(FoldingTemplate()), labels_(TemplateLabels()) {
    for (std::size_t i = 0; i < std::size(kMessageSlots); ++i)
        messages_.emplace_back(kMessageSlots[i], kPolishMessages[i]);
    using N = platform::ui::Notify;
    On(kModel, N::SelChange, [this] { ModelChanged(); });
    On(kLockType, N::SelChange, [this] { LockTypeChanged(); });
    for (int id : {kView2D, kView3D})
        On(id, N::Click, [this] {
            Read();
            UpdateFieldLayout();
        });
    for (const FieldControl& fc : kFieldControls) {
        const F f = fc.field;
        On(fc.id, N::KillFocus, [this, f] {
            Read();
            mc::FocusOut(entries_, f);
            Write();
        });
        if (RemembersValue(f))
            On(fc.id, N::SetFocus, [this, f] {
                Read();
                mc::FocusIn(entries_, f);
                if (!BeforeSizes && (f == F::L || f == F::W || f == F::H))
                    BeforeSizes = TypingOfSizes().keep();
            });
    }
}

void CCustomFoldingDlg::ApplyTexts(const view::DialogStrings* texts, int language) {
    const view::DialogStrings* own =
        texts && texts->labels.size() == TemplateLabels().size() && !texts->labels[1].empty()
            ? texts
            : OwnTexts(language);
    if (!own || own->labels.size() != TemplateLabels().size()) return;
    labels_ = own->labels;
    CaptionText = labels_[kLabelCaption];
    messages_.clear();
    for (int slot : kMessageSlots) messages_.emplace_back(slot, own->Message(slot));
}

const std::string& CCustomFoldingDlg::Label(std::size_t i) const {
    return i < labels_.size() ? labels_[i] : TemplateLabels()[i];
}

std::string CCustomFoldingDlg::Message(int slot) const {
    for (const auto& [s, text] : messages_)
        if (s == slot && !text.empty()) return text;
    const view::DialogStrings* own = OwnTexts(1);
    return own ? own->Message(slot) : std::string();
}

void CCustomFoldingDlg::FromMembers() {
    mc::FoldingEntries& e = entries_;
    e.model = SampleName;
    e.lockType = ClosingIndex;
    e.t = Thickness;
    e.tText = ThicknessText;
    e.L = L, e.W = W, e.H = H;
    e.LText = LText, e.WText = WText, e.HText = HText;
    e.P = Params;
    e.PText = ParamTexts;
    e.N = Counts;
}

void CCustomFoldingDlg::ToMembers() {
    ToMembers(entries_);
}

void CCustomFoldingDlg::ToMembers(const mc::FoldingEntries& e) {
    SampleName = e.model;
    ClosingIndex = e.lockType;
    Thickness = e.t;
    ThicknessText = e.tText;
    L = e.L, W = e.W, H = e.H;
    LText = e.LText, WText = e.WText, HText = e.HText;
    Params = e.P;
    ParamTexts = e.PText;
    Counts = e.N;
}

void CCustomFoldingDlg::DoDataExchange(platform::ui::DataExchange& dx) {
    mc::FoldingEntries& e = entries_;
    dx.ComboText(kModel, e.model);
    dx.ComboIndex(kLockType, e.lockType);
    dx.Text(kL, e.LText);
    dx.Text(kW, e.WText);
    dx.Text(kH, e.HText);
    dx.Text(kThickness, e.tText);
    for (int i = 0; i < 15; ++i) dx.Text(kFirstParam + i, e.PText[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 4; ++i) dx.UInt(kCounts[i], e.N[static_cast<std::size_t>(i)]);
    dx.Radio(kView2D, ViewMode);
}

bool CCustomFoldingDlg::Read() {
    return UpdateData(true);
}

void CCustomFoldingDlg::Write() {
    UpdateData(false);
}

void CCustomFoldingDlg::FillLockTypeList() {
    const mc::FoldingLayout layout =
        mc::FoldingLayoutOf(entries_.model, entries_.lockType, ViewMode);
    const int items[3] = {0, layout.lockItem1, layout.lockItem2};
    const int selected = GetCurSel(kLockType);
    ResetContent(kLockType);
    for (int item : items)
        AddString(kLockType, Label(kLabelNoLock + static_cast<std::size_t>(item)));
    SetCurSel(kLockType, selected < 0 ? entries_.lockType : selected);
}

void CCustomFoldingDlg::ShowPicture() {
    const mc::FoldingLayout layout =
        mc::FoldingLayoutOf(entries_.model, entries_.lockType, ViewMode);
    SetControlImage(kPicture, layout.known ? FoldingPictureImageId(entries_.model, ViewMode) : 0);
}

void CCustomFoldingDlg::UpdateFieldLayout() {
    const mc::FoldingLayout layout =
        mc::FoldingLayoutOf(entries_.model, entries_.lockType, ViewMode);
    for (int i = 0; i < mc::kFoldingGoverned; ++i)
        EnableControl(GovernedId(i), layout.enabled[static_cast<std::size_t>(i)]);
    ShowPicture();
}

void CCustomFoldingDlg::LockTypeChanged() {
    Read();
    UpdateFieldLayout();
    Write();
}

void CCustomFoldingDlg::ModelChanged() {
    Read();
    EnableControl(kThickness, true);
    mc::ModelTypeRefresh(entries_, ParametersFromDocument);
    // A sample chosen afresh starts with its own sizes, as it does with its own parameters.
    if (!ParametersFromDocument) mc::TakeStartingSizes(entries_);
    Write();
    UpdateFieldLayout();
    LockTypeChanged();
    FillLockTypeList();
}

bool CCustomFoldingDlg::OnInitDialog() {
    CatalogueDialog::OnInitDialog();
    BeforeSizes = nullptr;
    FromMembers();
    SetItemText(kView2D, Label(kLabel2D));
    SetItemText(kView3D, Label(kLabel3D));
    SetItemText(kCancel, Label(kLabelCancel));
    const std::size_t labelText[25] = {
        kLabelModel, kLabelL, kLabelL + 1, kLabelL + 2, kLabelThickness,
        12,          13,      14,          15,          16,
        17,          18,      19,          20,          21,
        22,          23,      24,          25,          26,
        27,          28,      29,          30,          kLabelLockType};
    for (int i = 0; i < 25; ++i) SetItemText(kFirstLabel + i, Label(labelText[i]));
    if (GetCount(kModel) == 0)
        for (const std::string& name : mc::FoldingSampleNames()) AddString(kModel, name);
    // The entry of the name, or the first one.
    int found = 0;
    for (int i = GetCount(kModel) - 1; i > 0; --i)
        if (GetLBText(kModel, i) == entries_.model) {
            found = i;
            break;
        }
    SetCurSel(kModel, found);
    entries_.model = GetLBText(kModel, found);
    Write();
    FillLockTypeList();
    // The showing: a dialog whose values were not accepted yet loads the sample's defaults.
    if (!Accepted) {
        ModelChanged();
    } else {
        Read();
        EnableControl(kThickness, true);
        Write();
    }
    UpdateFieldLayout();
    LockTypeChanged();
    return true;
}

void CCustomFoldingDlg::TakeTexts(mc::FoldingEntries& e) {
    // The values through the rules' parser, as the document takes them: a value typed without
    // leaving its field is checked too.
    e.L = mc::ParseDecimal(e.LText);
    e.W = mc::ParseDecimal(e.WText);
    e.H = mc::ParseDecimal(e.HText);
    for (std::size_t i = 0; i < 15; ++i) e.P[i] = mc::ParseDecimal(e.PText[i]);
    e.t = static_cast<float>(mc::ParseDecimal(e.tText));
}

mc::FoldingEntries CCustomFoldingDlg::Taken() const {
    mc::FoldingEntries e = entries_;
    TakeTexts(e);
    return e;
}

void CCustomFoldingDlg::OnOK() {
    if (!Read()) return;
    TakeTexts(entries_);
    Accepted = true;
    for (mc::FoldingMessage m : mc::CheckFolding(entries_)) {
        Accepted = false;
        platform::ui::MessageBox(
            this, Message(SlotOf(m)),
            platform::ui::Caption::Of(Message(m == mc::FoldingMessage::NoModelType ? 120 : 121)));
    }
    for (const std::string& warning : mc::FoldingWarnings(entries_))
        platform::ui::MessageBox(this, warning, platform::ui::Caption::None());
    if (!Accepted) return;
    ToMembers();
    if (RefusedForItsDie(this, RefuseUnsoundDie, Message(121))) {
        Accepted = false;
        return;
    }
    CatalogueDialog::OnOK();
}

SizeTyping CCustomFoldingDlg::TypingOfSizes() {
    SizeTyping t;
    // The fields' focus handlers without the exchange: the rules on the entries alone.
    auto typeInto = [this](F f, double value) {
        mc::FoldingEntries& e = entries_;
        if (RemembersValue(f)) mc::FocusIn(e, f);
        e.Text(f) = mc::ShowDecimal(value);
        mc::FocusOut(e, f);
        ToMembers(Taken());
    };
    t.type = [typeInto](int field, double value) {
        static constexpr std::array<F, 3> fields = {F::L, F::W, F::H};
        typeInto(fields[static_cast<std::size_t>(field)], value);
    };
    // A size the sample derives from another (the hexagon's W from its L) is no field the
    // designer types.
    t.used = [this](int field) {
        static constexpr std::array<int, 3> ids = {kL, kW, kH};
        return IsControlEnabled(ids[static_cast<std::size_t>(field)]);
    };
    // As OK takes the values: from what the fields show.
    t.passes = [this] {
        const mc::FoldingEntries e = Taken();
        return mc::CheckFolding(e).empty() && mc::FoldingWarnings(e).empty();
    };
    t.keep = [this] {
        const Kept entries = KeepMembers(entries_);
        // The values at focus aside: each field typed takes its own again.
        auto values = [](mc::FoldingEntries e) {
            e.tAtFocus = 0;
            e.LAtFocus = e.WAtFocus = e.HAtFocus = 0;
            e.PAtFocus = {};
            e.countBAtFocus = e.countCAtFocus = 0;
            return e;
        };
        return Kept{[this, entries] {
                        entries();
                        ToMembers(Taken());
                    },
                    [this, values, kept = values(Taken())] { return values(Taken()) == kept; }};
    };
    t.fresh = [this] { return BeforeSizes; };
    t.thickness = [this] { return static_cast<double>(Taken().t); };
    t.typeThickness = [typeInto](double value) { typeInto(F::T, value); };
    return t;
}

}  // namespace models::standard
