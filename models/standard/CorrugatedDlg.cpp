// The corrugated board sample dialog: template, texts, sample table (fields, lock list and
// pictures of each sample), showing, selections and the checks on OK. The entry rules and the
// flute and model defaults are in CorrugatedDlgRules.cpp.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "models/corrugated/FluteGenerator.h"
#include "models/corrugated/InsertRow.h"
#include "models/standard/CatalogueDialogs.h"
#include "models/standard/CorrugatedDlgIds.h"
#include "models/standard/ModelPictures.h"
#include "platform/text/Numbers.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Host.h"
#include "view/DialogTexts.h"

namespace models::standard {

namespace {

namespace res = platform::res;
namespace st = platform::res::style;
using Kind = res::ControlKind;
using namespace corrugateddlg;

// The view's labels of the dialog in their table order (Polish, as the template carries them).
const std::vector<std::string>& TemplateLabels() {
    static const std::vector<std::string> t = {
        "Parametry niestandardowego wzoru z tektury falistej",
        "Widok 2D",
        "Widok 3D",
        "Bez zamka",
        "Zamek pocztowy",
        "Wycięcie na kciuk",
        "Anuluj",
        "Typ wzoru:",
        "Długość (L):",
        "Szerokość (W):",
        "Wysokość (H):",
        "Materiał (fala):",
        "Grubość materiału:",
        "Parametr A:",
        "Parametr B:",
        "Parametr C:",
        "Parametr D:",
        "Parametr E:",
        "Parametr F:",
        "Parametr G:",
        "Parametr H:",
        "Parametr I:",
        "Parametr J:",
        "Parametr K:",
        "Parametr L:",
        "Parametr M:",
        "Parametr N:",
        "Parametr O:",
        "Ilość elementów A:",
        "Ilość elementów B:",
        "Ilość elementów C:",
        "Ilość elementów D:",
        "Zamykanie pudełka:",
    };
    return t;
}
constexpr std::size_t kLabelCount = 33;
enum LabelIndex : std::size_t {
    kCaptionText = 0,
    k2DText = 1,
    k3DText = 2,
    kNoLockText = 3,
    kCancelText = 6,
    kModelLabelText = 7,
    kLengthLabelText = 8,
    kFluteLabelText = 11,
    kThicknessLabelText = 12,
    kFirstParamLabelText = 13,
    kFirstCountLabelText = 28,
    kLockLabelText = 32,
};

// The message slots of the view's text table the dialog shows.
enum Slot : int {
    kNoData = 120,
    kIncorrectData = 121,
    kTooSmallSize = 123,
    kLengthBelowWidth = 128,
    kTooSmallWidth = 595,
    kNoModelType = 320,
    kAngleRange = 345,
    kFrontWallHeight = 346,
    kLockHeight = 474,
    kLockLength = 475,
    kHeightOverWidth = 487,
    kInsertHeight = 488,
    kHoleDiameter = 490,
    kDoubleWallLength = 491,
    kHeightAboveLength = 569,
};

res::DialogTemplate MakeTemplate() {
    res::DialogTemplate d;
    d.id = CCustomCorrugatedDlg::kTemplateId;
    d.caption = TemplateLabels()[kCaptionText];
    d.cx = 588;
    d.cy = 348;
    const auto& labels = TemplateLabels();
    const unsigned edit = st::TabStop | st::AutoHScroll;
    const unsigned list = st::TabStop | st::DropDownList | st::VScroll;
    auto& c = d.controls;
    auto label = [&](int id, std::size_t text, int x, int y) {
        c.push_back(res::Control(id, Kind::Static, labels[text], x, y + 2, 120, 10));
    };
    label(kModelLabel, kModelLabelText, 8, 8);
    c.push_back(res::Control(kModel, Kind::ComboBox, "", 132, 8, 198, 200, list | st::Sorted));
    label(kFluteLabel, kFluteLabelText, 8, 24);
    res::ControlTemplate flute = res::Control(kFlute, Kind::ComboBox, "", 132, 24, 64, 100, list);
    flute.items = {"F", "E", "B", "C", "EB", "BC"};
    c.push_back(std::move(flute));
    label(kThicknessLabel, kThicknessLabelText, 8, 40);
    c.push_back(res::Control(kThickness, Kind::Edit, "", 132, 40, 64, 13, edit));
    for (int i = 0; i < 3; ++i) {
        label(kLengthLabel + i, kLengthLabelText + static_cast<std::size_t>(i), 8, 56 + 16 * i);
        c.push_back(res::Control(kSizeIds[static_cast<std::size_t>(i)], Kind::Edit, "", 132,
                                 56 + 16 * i, 64, 13, edit));
    }
    for (int p = 0; p < 15; ++p) {
        const int y = 104 + 16 * p;
        label(kFirstParamLabel + p, kFirstParamLabelText + static_cast<std::size_t>(p), 8, y);
        c.push_back(res::Control(kParamIds[static_cast<std::size_t>(p)], Kind::Edit, "", 132, y, 64,
                                 13, edit));
    }
    for (int k = 0; k < 4; ++k) {
        const int lx = k < 2 ? 200 : 392, fx = k < 2 ? 324 : 516, y = 24 + 16 * (k % 2);
        label(kFirstCountLabel + k, kFirstCountLabelText + static_cast<std::size_t>(k), lx, y);
        c.push_back(res::Control(kCountIds[static_cast<std::size_t>(k)], Kind::Edit, "", fx, y, 64,
                                 13, edit));
    }
    c.push_back(res::Control(kLockLabel, Kind::Static, labels[kLockLabelText], 345, 10, 74, 10));
    res::ControlTemplate lock = res::Control(kLock, Kind::ComboBox, "", 420, 8, 160, 100, list);
    lock.items = {labels[3], labels[4], labels[5]};
    c.push_back(std::move(lock));
    // Our pictures are 200 pixels square: centred in the picture area.
    res::ControlTemplate picture = res::Control(kPicture, Kind::Picture, "", 388, 149, 114, 100);
    picture.imageId = ModelPictureImageId(kModelPictureStart);
    c.push_back(std::move(picture));
    c.push_back(res::Control(k2D, Kind::RadioButton, labels[k2DText], 312, 328, 64, 13,
                             st::TabStop | st::Group | st::Auto | st::PushLike));
    c.push_back(res::Control(k3D, Kind::RadioButton, labels[k3DText], 380, 328, 64, 13,
                             st::TabStop | st::Auto | st::PushLike));
    c.push_back(
        res::Control(kOk, Kind::Button, "OK", 448, 328, 64, 13, st::TabStop | st::DefaultButton));
    c.push_back(
        res::Control(kCancel, Kind::Button, labels[kCancelText], 516, 328, 64, 13, st::TabStop));
    return d;
}

const res::DialogTemplate& CorrugatedTemplate() {
    static const res::DialogTemplate t = MakeTemplate();
    return t;
}

const view::DialogStrings* OwnTexts(int language) {
    return CatalogueOwnTexts("CCustomCorrugatedDlg", language);
}

// One row of the sample table: the fields it enables, whether the lock list is enabled, and
// its pictures (three for the samples with a lock list, by lock type). The rows stand in the
// order the list receives them (the control sorts them for display).
struct SampleRow {
    const char* name;
    const char* sizes;   // of "LWH"
    const char* params;  // letters A to O
    const char* counts;  // letters A to D
    bool lockList;
    std::array<int, 3> flat;
    std::array<int, 3> folded;
};

const SampleRow kSamples[] = {
    {"0914 Outside", "LWH", "", "", true, {857, 864, 864}, {858, 863, 863}},
    {"0914 Outside v2", "LWH", "", "", true, {912, 913, 913}, {914, 911, 911}},
    {"Box+Insert_01", "LWH", "ABCDHIJK", "", true, {674, 676, 678}, {675, 677, 673}},
    {"Box+Insert_02", "LH", "ABCDHIJK", "", true, {782, 784, 786}, {783, 785, 781}},
    {"BoardSupport_01", "WH", "ABCDE", "", false, {385}, {384}},
    {"BoardSupport_02", "WH", "ABCDEF", "", false, {990}, {989}},
    {"Cakebox_01", "LWH", "EN", "", false, {817}, {816}},
    {"Display_01", "LWH", "ABC", "BC", false, {516}, {515}},
    {"Display_02", "LWH", "ABCDEIJKMN", "A", false, {1082}, {1081}},
    {"FoldingLid_01", "LWH", "BH", "", false, {1206}, {1205}},
    {"NORLO_Bottom+Lid_01", "LWH", "ABCD", "", false, {844}, {843}},
    {"NORLO_Bottom+Lid_03", "LWH", "ABC", "", false, {1154}, {1153}},
    {"NORLO_Bottom+Lid_02", "LWH", "BC", "AB", false, {854}, {853}},
    {"NORLO_SpareParts_01", "LWH", "BC", "BC", false, {856}, {855}},
    {"NORLO_SpareParts_02", "LWH", "B", "BC", false, {860}, {861}},
    {"NORLO_SpareParts_05", "LWH", "B", "BC", false, {1178}, {1177}},
    {"NORLO_SpareParts_03", "LWH", "BC", "", false, {862}, {859}},
    {"NORLO_SpareParts_04", "LWH", "BC", "", false, {1122}, {859}},
    {"NORLO_TuckLid_01", "LWH", "B", "AB", false, {852}, {851}},
    {"Pizzabox_01", "LWH", "AB", "", false, {767}, {766}},
    {"Pizzabox_02", "LWH", "AB", "", false, {1172}, {1171}},
    {"Separator_01", "LWH", "", "", false, {875}, {876}},
    {"Separator_02", "LW", "A", "A", false, {877}, {874}},
    {"Stand_01", "LWH", "ABCDE", "A", false, {583}, {582}},
    {"Stand_02", "LWH", "ABCDEF", "A", false, {585}, {584}},
    {"Stand_03", "LWH", "ABCDEFG", "AB", false, {729}, {728}},
    {"Tray_01", "LWH", "ABCDO", "", false, {694}, {693}},
    {"Dostan Frendal NORLO_02", "LWH", "ABCDHIJK", "", true, {659, 661, 663}, {660, 662, 658}},
    {"Dostan Frendal NORLO_03", "LWH", "ABFIJK", "", false, {667}, {666}},
    {"Morvelli Box+Insert_01", "LWH", "ABCDEHIJK", "", true, {731, 733, 735}, {732, 734, 730}},
    {"Morvelli Box+Insert_02", "LWH", "ABCDEH", "", true, {737, 739, 741}, {738, 740, 736}},
    {"Morvelli Box+Insert_03", "LWH", "ABCDEHIJK", "", true, {743, 745, 747}, {744, 746, 742}},
    // The slotted bottoms of _04 and _05 repeat at the pitch of the length: their width is the
    // length, as for Box+Insert_02.
    {"Morvelli Box+Insert_04", "LH", "ABCDEH", "", true, {789, 791, 793}, {790, 792, 788}},
    {"Morvelli Box+Insert_05", "LH", "ABCDEH", "", true, {950, 951, 952}, {954, 953, 949}},
    {"Morvelli Display+Wieko_01", "LWH", "ABCEIKN", "", false, {682}, {681}},
    {"Morvelli LetterBottomBox_01", "LWH", "ABCDHN", "", true, {749, 751, 753}, {750, 752, 748}},
    {"Morvelli LetterBottomBox_02", "LWH", "ABCDEHN", "", true, {760, 762, 764}, {750, 752, 748}},
    {"Tolmar Bartube_01", "LWH", "", "", false, {810}, {809}},
    {"Elmsgard KADU_TuckLid_01", "LWH", "B", "B", true, {992, 993, 993}, {991, 991, 991}},
    {"Elmsgard NORLO_0403", "LWH", "AB", "", false, {929}, {928}},
    {"Elmsgard NORLO_Wrap_01", "LWH", "ABC", "", false, {891}, {890}},
    {"Elmsgard NORLO_Wrap_02", "LWH", "A", "", false, {946}, {945}},
    {"Elmsgard NORLO_Wrap_03", "LWH", "BC", "", false, {947}, {948}},
    {"Elmsgard NORLO_Wrap_04", "LWH", "BC", "", false, {965}, {964}},
    {"Elmsgard NORLO_TuckLid_02", "LWH", "B", "B", false, {873}, {872}},
    {"Elmsgard NORLO_TuckLid_03", "LWH", "B", "", false, {910}, {909}},
    {"Elmsgard NORLO_TuckLid_04", "LWH", "BCD", "A", false, {923}, {922}},
    {"Elmsgard NORLO_Glimmark_01", "LWH", "B", "", false, {942}, {941}},
    {"Elmsgard NORLO_Glimmark_02", "LWH", "B", "", false, {944}, {943}},
    {"Elmsgard Silvane_SpareParts_01", "LWH", "BC", "BC", false, {1140}, {1139}},
    {"0427", "LWH", "B", "", true, {908, 905, 907}, {903, 906, 904}},
    {"0427 v2", "LWH", "B", "", true, {1075, 1076, 1074}, {903, 906, 904}},
    {"BrevikBookWrapper_01", "LWH", "A", "", false, {931}, {932}},
    {"Bottom+Lid_01", "LWH", "BEJKM", "B", false, {933}, {934}},
    {"Bottom+Lid_02", "LWH", "BEJK", "", false, {938}, {937}},
    {"Merrowfield 0413_01", "LWH", "ABC", "A", false, {1020}, {1019}},
    {"Quistal 0914 Outside Open", "LWH", "", "", false, {1146}, {1141}},
    {"Quistal 0914 Outside Closed 2", "LWH", "", "", false, {1144}, {1145}},
    {"Quistal 0914 Outside Closed 1", "LWH", "", "", false, {1142}, {1143}},
};

const SampleRow* RowOf(std::string_view name) {
    for (const SampleRow& r : kSamples)
        if (name == r.name) return &r;
    return nullptr;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// The sizes a sample chosen afresh starts with: a box it draws soundly and its checks take.
struct StartSizes {
    double L, W, H;
};
StartSizes StartingSizesOf(std::string_view sample) {
    if (sample == "BoardSupport_01" || sample == "BoardSupport_02") return {0, 400, 500};
    if (sample == "Separator_02") return {300, 200, 0};
    // A square bottom: the width follows the length.
    if (sample == "Box+Insert_02" || sample == "Morvelli Box+Insert_03" ||
        sample == "Morvelli Box+Insert_04" || sample == "Morvelli Box+Insert_05")
        return {300, 300, 150};
    // A tower's openings stand at least 40 above its sides' depth.
    if (sample == "Stand_03") return {300, 200, 260};
    // A pizza box is low: its double wall (a third of the length) is at least twice its height.
    if (sample == "Pizzabox_01" || sample == "Pizzabox_02") return {300, 300, 50};
    // A wrap's insert (about twice the width, or the height for _04) fits in its length.
    if (sample.substr(0, 21) == "Elmsgard NORLO_Wrap_0") return {300, 100, 100};
    return {300, 200, 150};
}

}  // namespace

CCustomCorrugatedDlg::CCustomCorrugatedDlg()
    : CCustomSampleDlg(CorrugatedTemplate()), labels_(TemplateLabels()) {
    using N = platform::ui::Notify;
    On(kModel, N::SelChange, [this] { OnSelchangeModelType(); });
    On(kLock, N::SelChange, [this] { OnSelchangeLockType(); });
    On(kFlute, N::SelChange, [this] { OnSelchangeFlute(); });
    On(k2D, N::Click, [this] { OnViewChange(); });
    On(k3D, N::Click, [this] { OnViewChange(); });
    for (int i = 0; i < 3; ++i) {
        const int id = kSizeIds[static_cast<std::size_t>(i)];
        On(id, N::KillFocus, [this, i] { KillFocusSize(i); });
        On(id, N::SetFocus, [this, id] {
            TakeFocusValue(id);
            if (!BeforeSizes) BeforeSizes = TypingOfSizes().keep();
        });
    }
    On(kThickness, N::KillFocus, [this] { KillFocusThickness(); });
    On(kThickness, N::SetFocus, [this] { TakeFocusValue(kThickness); });
    for (int p = 0; p < 15; ++p) {
        const int id = kParamIds[static_cast<std::size_t>(p)];
        On(id, N::KillFocus, [this, p] { KillFocusParam(p); });
        On(id, N::SetFocus, [this, id] { TakeFocusValue(id); });
    }
    // Count D has no rules: its value reaches the member only through the exchange.
    for (int c = 0; c < 3; ++c) {
        const int id = kCountIds[static_cast<std::size_t>(c)];
        On(id, N::KillFocus, [this, c] { KillFocusCount(c); });
        On(id, N::SetFocus, [this, id] { TakeFocusValue(id); });
    }
    // Starting values until a sample's defaults or a document give others.
    L = 300.0;
    W = 200.0;
    H = 150.0;
    for (unsigned f = kFL; f < kFParam0 + 15; ++f) Redisplay(f);
    messages_.clear();
    ApplyTexts(nullptr, 1);
}

const std::vector<std::string>& CCustomCorrugatedDlg::SampleNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const SampleRow& r : kSamples) out.emplace_back(r.name);
        return out;
    }();
    return names;
}

void CCustomCorrugatedDlg::ApplyTexts(const view::DialogStrings* texts, int language) {
    auto filled = [](const view::DialogStrings* t) {
        if (!t || t->labels.size() != kLabelCount) return false;
        return std::none_of(t->labels.begin(), t->labels.end(),
                            [](const std::string& s) { return s.empty(); });
    };
    const view::DialogStrings* chosen = filled(texts) ? texts : OwnTexts(language);
    language_ = language == 0 ? 0 : 1;
    if (!filled(chosen)) {
        labels_ = TemplateLabels();
        return;
    }
    labels_ = chosen->labels;
    messages_.clear();
    for (int slot :
         {kNoData, kIncorrectData, kTooSmallSize, kLengthBelowWidth, kTooSmallWidth, kNoModelType,
          kAngleRange, kFrontWallHeight, kLockHeight, kLockLength, kHeightOverWidth, kInsertHeight,
          kHoleDiameter, kDoubleWallLength, kHeightAboveLength})
        messages_[slot] = chosen->Message(slot);
    CaptionText = labels_[kCaptionText];
}

const std::string& CCustomCorrugatedDlg::Message(int slot) const {
    static const std::string none;
    auto it = messages_.find(slot);
    return it == messages_.end() ? none : it->second;
}

void CCustomCorrugatedDlg::DoDataExchange(platform::ui::DataExchange& dx) {
    dx.ComboText(kModel, SampleName);
    dx.ComboText(kFlute, FluteText);
    dx.ComboIndex(kLock, ClosingIndex);
    dx.Text(kThickness, ThicknessText);
    dx.Text(kLength, LText);
    dx.Text(kWidth, WText);
    dx.Text(kHeight, HText);
    for (std::size_t p = 0; p < 15; ++p) dx.Text(kParamIds[p], ParamTexts[p]);
    for (std::size_t c = 0; c < 4; ++c) dx.UInt(kCountIds[c], Counts[c]);
    dx.Radio(k2D, ViewMode);
}

bool CCustomCorrugatedDlg::OnInitDialog() {
    CatalogueDialog::OnInitDialog();
    BeforeSizes = nullptr;
    SetCaption(labels_[kCaptionText]);
    SetItemText(k2D, labels_[k2DText]);
    SetItemText(k3D, labels_[k3DText]);
    SetItemText(kCancel, labels_[kCancelText]);
    SetItemText(kModelLabel, labels_[kModelLabelText]);
    SetItemText(kFluteLabel, labels_[kFluteLabelText]);
    SetItemText(kThicknessLabel, labels_[kThicknessLabelText]);
    for (int i = 0; i < 3; ++i)
        SetItemText(kLengthLabel + i, labels_[kLengthLabelText + static_cast<std::size_t>(i)]);
    for (int p = 0; p < 15; ++p)
        SetItemText(kFirstParamLabel + p,
                    labels_[kFirstParamLabelText + static_cast<std::size_t>(p)]);
    for (int k = 0; k < 4; ++k)
        SetItemText(kFirstCountLabel + k,
                    labels_[kFirstCountLabelText + static_cast<std::size_t>(k)]);
    SetItemText(kLockLabel, labels_[kLockLabelText]);
    ResetContent(kModel);
    for (const std::string& name : SampleNames()) AddString(kModel, name);
    // The first entry in display order that holds the name (an empty one: the first entry);
    // a name no entry holds selects nothing.
    int chosen = -1;
    for (int i = 0; i < GetCount(kModel); ++i)
        if (GetLBText(kModel, i).find(SampleName) != std::string::npos) {
            chosen = i;
            break;
        }
    SetCurSel(kModel, chosen);
    SampleName = chosen >= 0 ? GetLBText(kModel, chosen) : std::string();
    FillLockTypeList();
    return true;
}

void CCustomCorrugatedDlg::OnShowWindow(bool) {
    if (!Accepted && !ParametersFromDocument) {
        OnSelchangeModelType();
    } else {
        UpdateData(true);
        EnableControl(kThickness);
        // The values of a drawing are shown as it was drawn: no default or derived value is
        // loaded over them, so that OK without a change draws the same box.
        if (!Accepted) TakeDocumentValues();
        UpdateData(false);
    }
    UpdateFieldLayout();
    FillLockTypeList();
    RecalcWallAllowance();
    // The first showing lays the fields out for the lock type too.
    if (FirstShow) {
        UpdateFieldLayout();
        OnSelchangeLockType();
        FirstShow = false;
    }
}

bool CCustomCorrugatedDlg::Is(std::initializer_list<const char*> names) const {
    for (const char* n : names)
        if (SampleName == n) return true;
    return false;
}

void CCustomCorrugatedDlg::OnSelchangeModelType() {
    UpdateData(true);
    EnableControl(kThickness);
    if (!ParametersFromDocument) {
        ClosingIndex = 0;
        // A sample chosen afresh starts with its own sizes, as it does with its own parameters:
        // the sizes another sample left (a support's length 0) draw no box of this one.
        const StartSizes s = StartingSizesOf(SampleName);
        L = s.L, W = s.W, H = s.H;
        if (Is({"BoardSupport_01", "BoardSupport_02"})) {
            P('A') = 75, P('B') = 100, P('C') = 350, P('D') = 50, P('E') = 100;
            if (Is({"BoardSupport_02"})) P('F') = 30;
        }
        // The stands and the display tray have no defaults by board: without these their
        // walls, slots and filling board would start at 0 and draw crossing knives.
        if (Is({"Stand_01", "Stand_02"})) P('B') = W + 50, P('C') = 35, P('D') = 40, P('E') = 5;
        if (Is({"Stand_03"}))
            P('B') = 15, P('C') = 35, P('D') = 12, P('E') = 20, P('F') = 40, P('G') = 3;
        if (Is({"Display_01"})) Counts[1] = 2, Counts[2] = 2, P('A') = 30;
        // Two creases dividing the sheet in thirds (at 0 both would lie on its edge).
        if (Is({"Separator_02"})) Counts[0] = 2, P('A') = P('B') = 66;
        if (Is({"Merrowfield 0413_01"})) Counts[0] = 1, P('A') = 60;
    }
    UpdateFieldLayout();
    Redisplay(kFL);
    Redisplay(kFW);
    Redisplay(kFH);
    UpdateData(false);
    OnSelchangeFlute();
    FillLockTypeList();
    if (!ParametersFromDocument) TypeStartingSizes();
}

void CCustomCorrugatedDlg::TypeStartingSizes() {
    const SampleRow* row = RowOf(SampleName);
    if (!row) return;
    // As if typed into each field the sample uses: the rules of the size run on it.
    for (const char* c = row->sizes; *c; ++c) {
        const int which = *c == 'L' ? 0 : *c == 'W' ? 1 : 2;
        double& atFocus = which == 0 ? LAtFocus : which == 1 ? WAtFocus : HAtFocus;
        atFocus = std::numeric_limits<double>::quiet_NaN();
        KillFocusSize(which);
        atFocus = which == 0 ? L : which == 1 ? W : H;
    }
    // And the values derived from the thickness, as if it were typed too (a folder's tab
    // slot of 0 is no slot, a lid without its allowances does not fit the tray).
    ThicknessAtFocus = std::numeric_limits<float>::quiet_NaN();
    KillFocusThickness();
}

void CCustomCorrugatedDlg::OnSelchangeLockType() {
    UpdateData(true);
    const int lock = ClosingIndex;
    auto set = [this](std::initializer_list<int> ids, bool on) {
        for (int id : ids) EnableControl(id, on);
    };
    const int O = kParamIds[14], M = kParamIds[12], PH = kParamIds[7], PL = kParamIds[11];
    const int nA = kCountIds[0], nB = kCountIds[1];
    if (Is({"0914 Outside", "0914 Outside v2"})) {
        if (lock == 0) set({O, nA}, false);
        if (lock == 1 || lock == 2) set({O, nA}, true);
    }
    if (Is({"Box+Insert_01", "Box+Insert_02", "Dostan Frendal NORLO_02", "Morvelli Box+Insert_01",
            "Morvelli Box+Insert_02", "Morvelli Box+Insert_03", "Morvelli Box+Insert_04",
            "Morvelli Box+Insert_05", "Morvelli LetterBottomBox_01",
            "Morvelli LetterBottomBox_02"})) {
        if (lock == 0) set({PL, O}, false);
        if (lock == 1) set({PL, O}, true);
        if (lock == 2) set({PL}, false), set({O}, true);
    }
    if (Is({"Elmsgard KADU_TuckLid_01"})) {
        if (lock == 0) set({nA}, false);
        if (lock == 1 || lock == 2) set({nA}, true);
    }
    if (Is({"0427", "0427 v2"})) {
        if (lock == 0) set({M, nA}, true), set({PH, PL, nB, O}, false);
        if (lock == 1) set({M, nA, PH, PL, nB, O}, true);
        if (lock == 2) set({M, nA, O}, true), set({PH, PL, nB}, false);
    }
    UpdateData(false);
    UpdateModelPicture();
}

void CCustomCorrugatedDlg::OnViewChange() {
    UpdateData(true);
    UpdateFieldLayout();
}

void CCustomCorrugatedDlg::TakeFocusValue(int id) {
    UpdateData(true);
    if (id == kLength) LAtFocus = L;
    if (id == kWidth) WAtFocus = W;
    if (id == kHeight) HAtFocus = H;
    if (id == kThickness) ThicknessAtFocus = Thickness;
    for (std::size_t p = 0; p < 15; ++p)
        if (id == kParamIds[p] && (p < 6 || p == 13)) ParamsAtFocus[p] = Params[p];
    for (std::size_t c = 0; c < 3; ++c)
        if (id == kCountIds[c]) CountsAtFocus[c] = Counts[c];
}

void CCustomCorrugatedDlg::FillLockTypeList() {
    UpdateData(true);
    const int lock = ClosingIndex;
    auto text = [this](int item) {
        return labels_[kNoLockText + static_cast<std::size_t>(std::clamp(item, 0, 2))];
    };
    InsertString(kLock, 0, labels_[kNoLockText]);
    InsertString(kLock, 1, text(LockItem1));
    InsertString(kLock, 2, text(LockItem2));
    for (int i = GetCount(kLock) - 1; i >= 3; --i) DeleteString(kLock, i);
    ClosingIndex = lock;
    UpdateData(false);
}

void CCustomCorrugatedDlg::UpdateFieldLayout() {
    for (int id : kSizeIds) EnableControl(id, false);
    for (int id : kParamIds) EnableControl(id, false);
    for (int id : kCountIds) EnableControl(id, false);
    EnableControl(kLock, false);
    LockItem1 = 1;
    LockItem2 = 2;
    if (const SampleRow* row = RowOf(SampleName)) {
        for (const char* s = row->sizes; *s; ++s)
            EnableControl(*s == 'L' ? kLength : *s == 'W' ? kWidth : kHeight);
        for (const char* p = row->params; *p; ++p)
            EnableControl(kParamIds[static_cast<std::size_t>(*p - 'A')]);
        for (const char* c = row->counts; *c; ++c)
            EnableControl(kCountIds[static_cast<std::size_t>(*c - 'A')]);
        EnableControl(kLock, row->lockList);
    }
    if (SampleName == "Separator_02") {
        EnableControl(kParamIds[0]);
        EnableControl(kCountIds[0]);
        for (unsigned k = 2; k <= 12; ++k) EnableControl(kParamIds[k - 1], Counts[0] >= k);
    }
    if (Is({"0914 Outside", "0914 Outside v2"})) LockItem1 = LockItem2 = 2;
    if (Is({"Merrowfield 0413_01", "Quistal 0914 Outside Open", "Quistal 0914 Outside Closed 2",
            "Quistal 0914 Outside Closed 1"}))
        ClosingIndex = 1;
    UpdateModelPicture();
}

int CCustomCorrugatedDlg::PictureOf(std::string_view sample, int viewMode, int lockType) {
    const SampleRow* row = RowOf(sample);
    if (!row || (viewMode != 0 && viewMode != 1)) return 0;
    const std::array<int, 3>& cell = viewMode == 0 ? row->flat : row->folded;
    if (!row->lockList) return cell[0];
    if (lockType < 0 || lockType > 2) return 0;
    return cell[static_cast<std::size_t>(lockType)];
}

std::vector<int> CCustomCorrugatedDlg::PictureNumbers() {
    std::vector<int> out;
    for (const SampleRow& r : kSamples)
        for (const auto* cell : {&r.flat, &r.folded})
            for (int n : *cell)
                if (n > 0) out.push_back(n);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

void CCustomCorrugatedDlg::UpdateModelPicture() {
    SetControlImage(kPicture, ModelPictureImageId(PictureOf(SampleName, ViewMode, ClosingIndex)));
}

std::vector<std::pair<int, int>> CCustomCorrugatedDlg::FailedChecks(bool askTheDie) {
    struct Check {
        bool refused;
        int text;
        int caption;
    };
    const double A = P('A'), B = P('B'), C = P('C'), D = P('D'), E = P('E');
    const bool morvelli = StartsWith(SampleName, "Morvelli Box+Insert_0") &&
                          SampleName.size() >= 22 && SampleName[21] >= '1' && SampleName[21] <= '5';
    // Every size the sample uses must be there: a size of 0 draws a knot of lines, no box.
    bool sizeMissing = false;
    if (const SampleRow* row = RowOf(SampleName))
        for (const char* c = row->sizes; *c; ++c)
            if (!((*c == 'L' ? L : *c == 'W' ? W : H) > 0)) sizeMissing = true;
    // A wrap's insert of height C has an oblong hole across each of its edges (4, 6 or 8 mm
    // high by board, the first of "_03" 7, 9 or 11): the holes must stay inside the length.
    const double t = static_cast<double>(Thickness);
    const double hole = Is({"Elmsgard NORLO_Wrap_03"}) ? (t < 3   ? 7
                                                          : t < 5 ? 9
                                                                  : 11)
                                                       : (t < 3   ? 4
                                                          : t < 5 ? 6
                                                                  : 8);
    const bool insertTooLong =
        Is({"Elmsgard NORLO_Wrap_01", "Elmsgard NORLO_Wrap_03", "Elmsgard NORLO_Wrap_04"}) &&
        !(L > C + hole);
    // The easel support cut out of the board: its wing reaches H sin A cos A past the spine
    // (B wide). A wing reaching past the board's side edge runs through it; one whose foot
    // ends on that edge is cut with it (the board as wide as the support draws).
    const double angle = A * (3.14159265358979323846 / 180.0);
    const bool supportTooWide =
        Is({"BoardSupport_02"}) && B / 2 + std::sin(angle) * (H * std::cos(angle)) - W / 2 > 1e-9;
    // Tray_01's corner locks (B) take that much of each end wall's half: a width that leaves
    // the end wall nothing between them draws no tray. Nor does one whose side wall, W / 2 +
    // margin + t out, ends within 2 mm of the hand hole's side (90 mm high up to a width of 200,
    // else 100): the wall-top slot, that far from the wall's corner, then has no length. The
    // width is typed to hundredths, stepping that length by 0.005: from 0.02 on it draws.
    const double trayMargin = models::corrugated::TrayWallMargin(FluteText, t);
    const double handHole = W <= 200 ? 90.0 : 100.0;
    const bool trayTooNarrow =
        Is({"Tray_01"}) && !sizeMissing &&
        (B >= W / 2 + trayMargin || W / 2 + trayMargin + t - handHole / 2 - 2 < 0.0175);
    // How far short of W / 2 + 6 + t a long panel may be depends on the board and the
    // sample (sound dies begin 0.4 to 4 mm below it on the thicker boards): below it the
    // length is refused where the die check finds no sound die, which says where they begin.
    bool insertRowShort =
        Is({"Box+Insert_01", "Dostan Frendal NORLO_02", "Dostan Frendal NORLO_03"}) && L < W &&
        L - W / 2 < models::corrugated::kSlotReach + t;
    if (insertRowShort && !sizeMissing)
        insertRowShort = askTheDie && (!RefuseUnsoundDie || !RefuseUnsoundDie().empty());
    const Check checks[] = {
        {SampleName.empty(), kNoModelType, kNoData},
        {sizeMissing || insertTooLong, kTooSmallSize, kIncorrectData},
        {Is({"BoardSupport_01", "BoardSupport_02"}) && (A < 10 || A > 90), kAngleRange,
         kIncorrectData},
        {supportTooWide && A >= 10 && A <= 90, kTooSmallWidth, kIncorrectData},
        {Is({"Display_01"}) && A >= H, kFrontWallHeight, kIncorrectData},
        {Is({"Tray_01"}) && A >= H, kFrontWallHeight, kIncorrectData},
        {Is({"Tray_01"}) && D >= C, kLockHeight, kIncorrectData},
        {Is({"Tray_01"}) && C >= B, kLockLength, kIncorrectData},
        {trayTooNarrow, kTooSmallWidth, kIncorrectData},
        {Is({"Pizzabox_01", "Pizzabox_02"}) && A >= H, kHoleDiameter, kIncorrectData},
        {Is({"Pizzabox_01", "Pizzabox_02"}) && 2 * H > B, kDoubleWallLength, kIncorrectData},
        {StartsWith(SampleName, "Stand_03") && W + 40 > H, kHeightOverWidth, kIncorrectData},
        {morvelli && E > H, kInsertHeight, kIncorrectData},
        {StartsWith(SampleName, "0427") && L < H, kHeightAboveLength, kIncorrectData},
        {StartsWith(SampleName, "BrevikBookWrapper_01") && L < W, kLengthBelowWidth,
         kIncorrectData},
        // The tube boxes with an insert row lock the long panels' insert pieces in slots on
        // the short panels' creases: with the short panel the wider, the long panel's piece
        // reaches W / 2 + 6 + t from the pass, and a long panel shorter than about that leaves
        // it none (past it, W / 2 + 6 + t and up, they draw). Morvelli's piece needs L >= W.
        {insertRowShort, kLengthBelowWidth, kIncorrectData},
        {Is({"Morvelli Box+Insert_01"}) && L < W, kLengthBelowWidth, kIncorrectData},
    };
    std::vector<std::pair<int, int>> failed;
    for (const Check& c : checks)
        if (c.refused) failed.emplace_back(c.text, c.caption);
    return failed;
}

void CCustomCorrugatedDlg::OnOK() {
    UpdateData(true);
    // Their width is no field of its own: it is the length (a drawing of another width, from
    // an older file, has no sound bottom).
    if (Is({"Morvelli Box+Insert_04", "Morvelli Box+Insert_05"})) W = L, Redisplay(kFW);
    Accepted = true;
    for (const auto& [text, caption] : FailedChecks(true)) {
        Accepted = false;
        platform::ui::MessageBox(this, Message(text), platform::ui::Caption::Of(Message(caption)));
    }
    if (Accepted && RefusedForItsDie(this, RefuseUnsoundDie, Message(kIncorrectData)))
        Accepted = false;
    if (Accepted) CatalogueDialog::OnOK();
}

void CCustomCorrugatedDlg::Redisplay(unsigned field) {
    auto show = [](double v) { return platform::text::FormatDecimalComma(v, 2); };
    switch (field) {
        case kFL:
            LText = show(L);
            break;
        case kFW:
            WText = show(W);
            break;
        case kFH:
            HText = show(H);
            break;
        case kFT:
            ThicknessText = show(static_cast<double>(Thickness));
            break;
        default:
            if (field >= kFParam0 && field < kFParam0 + 15)
                ParamTexts[field - kFParam0] = show(Params[field - kFParam0]);
    }
}

}  // namespace models::standard
