#include "pallet/CorvestinoDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

#include "pallet/CalculationFile.h"
#include "pallet/CardPrint.h"
#include "pallet/CardTemplate.h"
#include "pallet/CorvestaAboutDlg.h"
#include "pallet/Counts.h"
#include "pallet/NumericField.h"
#include "pallet/Placeholders.h"
#include "platform/gfx/ImageCanvas.h"
#include "platform/gfx/PictureFile.h"
#include "platform/io/Archive.h"
#include "platform/io/File.h"
#include "platform/io/FileError.h"
#include "platform/io/Path.h"
#include "platform/text/Format.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/FrameworkTexts.h"
#include "platform/ui/Host.h"

namespace corvesta {

namespace res = platform::res;
namespace ui = platform::ui;
namespace gfx = platform::gfx;
namespace st = platform::res::style;
using namespace maindlg;

namespace {
// The name the save dialog offers, and the one the question before closing names until the
// calculation has a file.
constexpr const char* kDefaultFileName = "corvestaValuation.cvsta";

// The thickness marks that choose a list entry of the separator materials, entry by entry.
constexpr const char* kMaterialMarks[] = {"2mm", "3mm", "4mm", "5mm", "7mm", "9mm"};
}  // namespace

const res::DialogTemplate& MainDialogTemplate() {
    static const res::DialogTemplate t = [] {
        res::DialogTemplate d;
        d.id = kTemplateId;
        d.caption = "Corvesta";
        d.fontFace = "Microsoft Sans Serif";
        d.fontSize = 10;
        d.cx = 577;
        d.cy = 414;
        using K = res::ControlKind;
        const unsigned edit = st::TabStop | st::AutoHScroll;
        const unsigned shown = st::ReadOnly | st::AutoHScroll;
        const unsigned toggle = st::PushLike | st::Auto | st::TabStop;
        const unsigned label = st::AlignRight;
        const auto add = [&d](int id, K kind, const char* text, int x, int y, int cx, int cy,
                              unsigned style) {
            d.controls.push_back(res::Control(id, kind, text, x, y, cx, cy, style));
        };
        add(kCustomer, K::Edit, "", 48, 6, 120, 12, edit);
        add(kProject, K::Edit, "", 72, 22, 96, 12, edit);
        add(kDescription, K::Edit, "", 48, 38, 120, 12, edit);
        add(kUser, K::Edit, "", 48, 54, 120, 12, edit);
        add(kBoxLength, K::Edit, "", 120, 86, 48, 12, edit);
        add(kBoxWidth, K::Edit, "", 120, 102, 48, 12, edit);
        add(kBoxHeight, K::Edit, "", 120, 118, 48, 12, edit);
        add(kPackingMode, K::CheckBox, "Kompletowanie w paczkach", 180, 82, 102, 28,
            toggle | st::Multiline);
        add(kBoxesPerPackLabel, K::Static, "Ilość opakowań w paczce:", 18, 140, 96, 24, label);
        add(kBoxesPerPack, K::Edit, "", 120, 140, 48, 12, edit);
        add(kArrangeInPack, K::Button, "Rozmieść opakowania w paczce (dobierz optymalną paczkę)",
            180, 136, 102, 28, st::TabStop | st::Multiline);
        add(kPalletLength, K::Edit, "", 120, 190, 48, 12, edit);
        add(kPalletWidth, K::Edit, "", 120, 206, 48, 12, edit);
        add(kUsableLength, K::Edit, "", 234, 190, 48, 12, edit);
        add(kUsableWidth, K::Edit, "", 234, 206, 48, 12, edit);
        add(kMaxStackHeight, K::Edit, "", 120, 222, 48, 12, edit);
        add(kOneDirection, K::CheckBox, "Układaj w 1 stronę", 180, 222, 102, 12, toggle);
        add(kUseSeparators, K::CheckBox, "Zastosuj przekładki", 12, 244, 48, 28,
            toggle | st::Multiline);
        add(kSeparatorMaterialLabel, K::Static, "Materiał przekładki:", 66, 244, 64, 12, label);
        add(kSeparatorMaterial, K::ComboBox, "", 66, 260, 64, 30, st::DropDownList | st::TabStop);
        add(kSeparatorIntervalLabel, K::Static, "Wstaw 1 przekładkę co", 142, 244, 80, 12, label);
        add(kSeparatorInterval, K::Edit, "", 228, 244, 24, 12, edit);
        add(kStartFromLevel0, K::CheckBox, "Zaczynaj od poziomu 0", 180, 260, 102, 12, toggle);
        add(kSeparatorCount, K::Edit, "", 234, 276, 48, 12, edit);
        add(kSeparatorCountLabel, K::Static, "Liczba przekładek:", 136, 276, 92, 12, label);
        add(kUnitsPerLayer, K::Edit, "", 96, 304, 48, 12, shown);
        add(kLayerCount, K::Edit, "", 234, 304, 48, 12, shown);
        add(kPackCount, K::Edit, "", 120, 320, 48, 12, shown);
        add(kBoxCount, K::Edit, "", 120, 342, 48, 12, shown);
        add(kStackHeight, K::Edit, "", 120, 358, 48, 12, shown);
        add(kPrintSummary, K::Button, "Drukuj podsumowanie", 6, 384, 84, 24,
            st::TabStop | st::Multiline);
        add(kAbout, K::Button, "O programie Corvesta...", 96, 384, 84, 24,
            st::TabStop | st::Multiline);
        add(kStacking, K::Button, "Wytrzymałość stosu (BCT)...", 180, 322, 102, 26,
            st::TabStop | st::Multiline);
        add(kSave, K::Button, "Zapisz kalkulację", 198, 354, 84, 24, st::TabStop | st::Multiline);
        add(kOpen, K::Button, "Otwórz kalkulację", 198, 384, 84, 24, st::TabStop | st::Multiline);
        add(kOk, K::Button, "OK", 342, 326, 48, 12, st::Hidden | st::DefaultButton);
        add(kCancel, K::Button, "Cancel", 396, 326, 48, 12, st::Hidden);
        add(kBoxCountLabel, K::Static, "Liczba opakowań na palecie:", 12, 342, 102, 12, label);
        add(kBoxLengthLabel, K::Static, "Długość zewnętrzna:", 18, 86, 96, 12, label);
        add(kBoxWidthLabel, K::Static, "Szerokość zewnętrzna:", 18, 102, 96, 12, label);
        add(kBoxHeightLabel, K::Static, "Wysokość zewnętrzna:", 18, 118, 96, 12, label);
        add(kPalletLengthLabel, K::Static, "Długość palety:", 12, 190, 102, 12, label);
        add(kPalletWidthLabel, K::Static, "Szerokość palety:", 12, 206, 102, 12, label);
        add(kMaxStackHeightLabel, K::Static,
            "Max. wysokość sztapla opakowań na palecie (bez palety):", 12, 222, 102, 18, label);
        add(kDimensionsGroup, K::GroupBox, "Wymiary opakowania", 6, 70, 282, 102, 0);
        add(kPalletGroup, K::GroupBox, "Wymiary palety", 6, 178, 282, 118, 0);
        add(kCustomerLabel, K::Static, "Klient:", 6, 6, 36, 12, label);
        add(kProjectLabel, K::Static, "Projekt / Zlecenie:", 6, 22, 60, 12, label);
        add(kDescriptionLabel, K::Static, "Opis:", 6, 38, 36, 12, label);
        add(kUserLabel, K::Static, "Użytkownik:", 6, 54, 36, 12, label);
        add(kUnitsPerLayerLabel, K::Static, "Liczba stosów na palecie:", 12, 304, 78, 16, label);
        add(kLayerCountLabel, K::Static, "Liczba warstw na palecie:", 150, 304, 78, 16, label);
        add(kStackHeightLabel, K::Static, "Wysokość sztapla na palecie (bez palety):", 12, 358, 102,
            18, label);
        add(kUsableLengthLabel, K::Static, "Użyteczna:", 180, 190, 48, 12, label);
        add(kUsableWidthLabel, K::Static, "Użyteczna:", 180, 206, 48, 12, label);
        add(kPackCountLabel, K::Static, "Liczba paczek na palecie:", 12, 320, 102, 18, label);
        add(-1, K::GroupBox, "", 12, 78, 162, 56, 0);
        add(kLayersLabel, K::Static, "warstw", 258, 244, 24, 12, 0);
        return d;
    }();
    return t;
}

std::int32_t SeparatorCountFromInterval(std::int32_t layers, std::int32_t interval,
                                        bool fromLevel0) {
    if (interval < 1) interval = 1;
    const float q = static_cast<float>(layers) / static_cast<float>(interval);
    // Near 2^31 layers the single-precision quotient rounds up beyond what 32 bits hold.
    const auto whole = [](float v) {
        return Saturate32(static_cast<std::int64_t>(std::clamp(v, -3e9f, 3e9f)));
    };
    if (fromLevel0) return whole(std::ceil(q));
    const std::int32_t f = whole(std::floor(q));
    return (static_cast<std::int64_t>(f) * interval == layers && f != 0) ? f - 1 : f;
}

CCorvestinoDlg::CCorvestinoDlg(SettingsEnvironment env)
    : Dialog(MainDialogTemplate()), env_(std::move(env)) {
    SetDdxProfile(ui::DdxProfile::AddOn());
    SetNumberSeparator('.');
    On(kBoxLength, ui::Notify::KillFocus, [this] { OnBoxLength(); });
    On(kBoxWidth, ui::Notify::KillFocus, [this] { OnBoxWidth(); });
    On(kBoxHeight, ui::Notify::KillFocus, [this] { OnBoxHeight(); });
    On(kPackingMode, ui::Notify::Click, [this] { OnPackingMode(); });
    On(kBoxesPerPack, ui::Notify::KillFocus, [this] { RecalculateLoad(); });
    On(kPalletLength, ui::Notify::KillFocus, [this] { OnPalletLength(); });
    On(kPalletWidth, ui::Notify::KillFocus, [this] { OnPalletWidth(); });
    On(kUsableLength, ui::Notify::KillFocus, [this] { OnUsableLength(); });
    On(kUsableWidth, ui::Notify::KillFocus, [this] { OnUsableWidth(); });
    On(kMaxStackHeight, ui::Notify::KillFocus, [this] { OnMaxStackHeight(); });
    On(kOneDirection, ui::Notify::Click, [this] { RecalculateSizes(); });
    On(kAbout, ui::Notify::Click, [this] { OnAbout(); });
    On(kArrangeInPack, ui::Notify::Click, [this] { OnArrangeBoxes(); });
    On(kPrintSummary, ui::Notify::Click, [this] { OnPrintSummary(); });
    On(kStacking, ui::Notify::Click, [this] { OnStacking(); });
    On(kSave, ui::Notify::Click, [this] { OnSaveCalculation(); });
    On(kOpen, ui::Notify::Click, [this] { OnOpenCalculation(); });
    for (int id : {kCustomer, kDescription, kUser})
        On(id, ui::Notify::KillFocus, [this] { UpdateData(true); });
    On(kProject, ui::Notify::Change, [this] { UpdateData(true); });
    On(kUseSeparators, ui::Notify::Click, [this] { OnUseSeparators(); });
    On(kSeparatorInterval, ui::Notify::KillFocus, [this] { OnSeparatorInterval(); });
    On(kSeparatorCount, ui::Notify::KillFocus, [this] { OnSeparatorCount(); });
    On(kSeparatorMaterial, ui::Notify::SelChange, [this] { OnSelchangeSeparatorMaterial(); });
    On(kStartFromLevel0, ui::Notify::Click, [this] { OnStartFromLevel0(); });
}

CCorvestinoDlg::~CCorvestinoDlg() {
    if (languageBefore_) ui::SetFrameworkLanguage(*languageBefore_);
}

void CCorvestinoDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Text(kCustomer, m_strCustomer);
    dx.Text(kProject, m_strProject);
    dx.Text(kDescription, m_strProjectDescription);
    dx.Text(kUser, m_strUser);
    dx.Text(kDimensionsGroup, m_strDimensionsGroup);
    dx.Text(kBoxLength, m_strBoxLength);
    dx.Text(kBoxWidth, m_strBoxWidth);
    dx.Text(kBoxHeight, m_strBoxHeight);
    dx.Check(kPackingMode, m_bPackingMode);
    dx.Text(kBoxesPerPackLabel, m_strBoxesPerPackLabel);
    dx.UInt(kBoxesPerPack, m_nBoxesPerPack);
    dx.Text(kPalletLength, m_strPalletLength);
    dx.Text(kPalletWidth, m_strPalletWidth);
    dx.Text(kUsableLength, m_strUsableLength);
    dx.Text(kUsableWidth, m_strUsableWidth);
    dx.Text(kMaxStackHeight, m_strMaxStackHeight);
    dx.Text(kPalletLengthLabel, m_strPalletLengthLabel);
    dx.Text(kPalletWidthLabel, m_strPalletWidthLabel);
    dx.Text(kUsableLengthLabel, m_strUsableLengthLabel);
    dx.Text(kUsableWidthLabel, m_strUsableWidthLabel);
    dx.Text(kMaxStackHeightLabel, m_strMaxStackHeightLabel);
    dx.Check(kOneDirection, m_bOneDirection);
    dx.Int(kUnitsPerLayer, m_nUnitsPerLayer);
    dx.Int(kLayerCount, m_nLayerCount);
    dx.Int(kBoxCount, m_nBoxCount);
    dx.Int(kPackCount, m_nPackCount);
    dx.Text(kStackHeight, m_strStackHeight);
    dx.Text(kCustomerLabel, m_strCustomerLabel);
    dx.Text(kProjectLabel, m_strProjectLabel);
    dx.Text(kDescriptionLabel, m_strDescriptionLabel);
    dx.Text(kUserLabel, m_strUserLabel);
    dx.Text(kBoxLengthLabel, m_strBoxLengthLabel);
    dx.Text(kBoxWidthLabel, m_strBoxWidthLabel);
    dx.Text(kBoxHeightLabel, m_strBoxHeightLabel);
    dx.Text(kPalletGroup, m_strPalletGroup);
    dx.Text(kUnitsPerLayerLabel, m_strUnitsPerLayerLabel);
    dx.Text(kLayerCountLabel, m_strLayerCountLabel);
    dx.Text(kBoxCountLabel, m_strBoxCountLabel);
    dx.Text(kPackCountLabel, m_strPackCountLabel);
    dx.Text(kStackHeightLabel, m_strStackHeightLabel);
    dx.Check(kUseSeparators, m_bUseSeparators);
    dx.ComboIndex(kSeparatorMaterial, m_nSeparatorMaterial);
    dx.Text(kSeparatorMaterialLabel, m_strSeparatorMaterialLabel);
    dx.Text(kSeparatorIntervalLabel, m_strSeparatorIntervalLabel);
    dx.Int(kSeparatorInterval, m_nSeparatorInterval);
    dx.Text(kLayersLabel, m_strLayersLabel);
    dx.Text(kSeparatorCountLabel, m_strSeparatorCountLabel);
    dx.Int(kSeparatorCount, m_nSeparatorCount);
    dx.Check(kStartFromLevel0, m_bStartFromLevel0);
}

void CCorvestinoDlg::ApplyTexts() {
    const std::int32_t language = Language();
    if (language != 0 && language != 1) return;
    const bool pl = language == 1;
    const auto pick = [pl](const char* en, const char* polish) {
        return std::string(pl ? polish : en);
    };
    m_strCustomerLabel = pick("Customer:", "Klient:");
    m_strProjectLabel = pick("Project / Order:", "Projekt / Zlecenie:");
    m_strDescriptionLabel = pick("Description:", "Opis:");
    m_strUserLabel = pick("User:", "Użytkownik:");
    m_strBoxLengthLabel = pick("Outside length:", "Długość zewnętrzna:");
    m_strBoxWidthLabel = pick("Outside width:", "Szerokość zewnętrzna:");
    m_strBoxHeightLabel = pick("Outside height:", "Wysokość zewnętrzna:");
    SetItemText(kPackingMode, pick("Completion in collective packages",
                                   "Kompletowanie w paczkach/kartonach zbiorczych"));
    m_strBoxesPerPackLabel =
        pick("Number of boxes in a package:", "Ilość opakowań w paczce/kartonie zbiorczym:");
    SetItemText(kArrangeInPack,
                pick("Arrange boxes in package (choose optimal collective package)",
                     "Rozmieść opakowania w paczce/kartonie zbiorczym (dobierz optymalny karton)"));
    m_strPalletGroup = pick("Pallet dimensions", "Wymiary palety");
    m_strPalletLengthLabel = pick("Pallet length:", "Długość palety:");
    m_strPalletWidthLabel = pick("Pallet width:", "Szerokość palety:");
    m_strUsableLengthLabel = pick("Usable:", "Użyteczna:");
    m_strUsableWidthLabel = pick("Usable:", "Użyteczna:");
    m_strMaxStackHeightLabel = pick("Max. height of boxes stack on a pallet (without pallet):",
                                    "Max. wysokość sztapla opakowań na palecie (bez palety):");
    SetItemText(kOneDirection, pick("Arrange in 1 direction", "Układaj w 1 stronę"));
    m_strUnitsPerLayerLabel = pick("Number of stacks on a pallet:", "Liczba stosów na palecie:");
    m_strLayerCountLabel = pick("Number of layers on a pallet:", "Liczba warstw na palecie:");
    m_strBoxCountLabel = pick("Number of boxes on a pallet:", "Liczba opakowań na palecie:");
    m_strPackCountLabel =
        pick("Number of packages on a pallet:", "Liczba paczek/kartonów zbiorczych na palecie:");
    m_strStackHeightLabel = pick("Height of stack on a pallet (without pallet):",
                                 "Wysokość sztapla na palecie (bez palety):");
    SetItemText(kSave, pick("Save valuation", "Zapisz kalkulację"));
    SetItemText(kOpen, pick("Open valuation", "Otwórz kalkulację"));
    SetItemText(kPrintSummary, pick("Print summary", "Drukuj podsumowanie"));
    SetItemText(kAbout, pick("About Corvesta application...", "O programie Corvesta..."));
    SetItemText(kStacking, pick("Strength of the stack (BCT)...", "Wytrzymałość stosu (BCT)..."));
    SetItemText(kUseSeparators, pick("Enable separators", "Zastosuj przekładki"));
    m_strSeparatorMaterialLabel = pick("Separator material:", "Materiał przekładki:");
    m_strSeparatorIntervalLabel = pick("Insert 1 separator per", "Wstaw 1 przekładkę co");
    m_strLayersLabel = pick("layers", "warstw");
    SetItemText(kStartFromLevel0, pick("Start from level 0", "Zaczynaj od poziomu 0"));
    m_strSeparatorCountLabel = pick("Number of separators:", "Liczba przekładek:");
    m_strBoxDimensionsCaption = pick("Box dimensions", "Wymiary opakowania");
    m_strPackDimensionsCaption = pick("Package dimensions", "Wymiary paczki/kartonu zbiorczego");
    m_dlgArrangeBoxes.SetLanguageTexts(language);
}

bool CCorvestinoDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    if (!settings_) settings_ = std::make_unique<PalletSettings>(env_);
    // The framework's own texts (the buttons of message boxes, the file dialogs' questions,
    // the data exchange's messages) in the add-on's language while the window is open.
    if (!languageBefore_) languageBefore_ = ui::CurrentFrameworkLanguage();
    ui::SetFrameworkLanguage(settings_->m_language == 1 ? ui::FrameworkLanguage::Polish
                                                        : ui::FrameworkLanguage::English);
    SetDdxProfile(ui::DdxProfile::AddOn());
    log_ = std::make_unique<TraceLog>(settings_->m_programFolder);
    log_->Start();
    m_stacking = ReadStackingSettingsFile(settings_->m_programFolder);
    ApplyTexts();
    UpdateData(false);
    if (m_astrSeparatorMaterials.empty()) {
        const std::int32_t language = Language();
        static const char* const kEnglish[] = {"E flute - 2mm",  "B flute - 3mm",
                                               "C flute - 4mm",  "EB flute - 5mm",
                                               "BC flute - 7mm", "EBC flute - 9mm"};
        static const char* const kPolish[] = {"Fala E - 2mm",  "Fala B - 3mm",  "Fala C - 4mm",
                                              "Fala EB - 5mm", "Fala BC - 7mm", "Fala EBC - 9mm"};
        for (int i = 0; i < 6; ++i)
            m_astrSeparatorMaterials.push_back(language == 0   ? kEnglish[i]
                                               : language == 1 ? kPolish[i]
                                                               : "");
    }
    if (GetCount(kSeparatorMaterial) == 0) {
        for (const std::string& name : m_astrSeparatorMaterials)
            AddString(kSeparatorMaterial, name);
        SelectSeparatorMaterial();
    }
    // The window's width decides the drawing area; the client width stands in for it, as the
    // frame's width is the toolkit's.
    const float w = static_cast<float>(ClientSize().cx);
    const auto scaled = [w](int k) {
        return static_cast<int>(w * static_cast<float>(k) / 1170.0f);
    };
    m_rcDrawArea = {scaled(588), scaled(12), scaled(1142), scaled(816)};
    m_fSeparatorThickness = 2.0f;
    SelectSeparatorMaterial();
    UpdateData(false);
    return true;
}

void CCorvestinoDlg::OnCancel() {
    if (!MayClose()) return;
    settings_.reset();
    Dialog::OnCancel();
}

bool CCorvestinoDlg::MayClose() {
    // The field being typed in is taken first, as leaving it would take it.
    const int focused = FocusId();
    if (focused != kSave) GotoControl(kSave);
    if (!kept_ || static_cast<const PalletCalculation&>(*this) == *kept_) return true;
    const std::string title = keptFile_.empty() ? kDefaultFileName : FileNameOf(keptFile_);
    const int answer = ui::MessageBox(this, ui::SaveChangesPrompt(title), ui::Caption::App(),
                                      ui::Buttons::YesNoCancel, ui::Icon::Warning);
    if (answer == ui::kNo) return true;
    if (answer == ui::kYes) {
        const bool saved = keptFile_.empty() ? OnSaveCalculation() : SaveCalculationTo(keptFile_);
        if (saved) return true;
    }
    if (focused != 0) GotoControl(focused);
    return false;
}

void CCorvestinoDlg::SayWhenTheUnitDoesNotFit(bool changed) {
    const bool unit = m_dBoxLength > 0.0 && m_dBoxWidth > 0.0 && m_dBoxHeight > 0.0;
    if (!changed || !unit || m_nUnitsPerLayer > 0) return;
    ui::MessageBox(this,
                   Language() == 1 ? "Opakowanie nie mieści się na użytecznej powierzchni palety: "
                                     "brak stosów i warstw."
                                   : "The box does not fit on the usable area of the pallet: no "
                                     "stack, no layer.",
                   ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Warning);
}

void CCorvestinoDlg::OnShowWindow(bool show) {
    if (!show) return;
    m_strSeparatorMaterial = GetLBText(kSeparatorMaterial, m_nSeparatorMaterial);
    OnPackingMode();
    OnUseSeparators();
    kept_ = static_cast<const PalletCalculation&>(*this);
}

double CCorvestinoDlg::ParseNumericField(std::string& text, int decimals) {
    UpdateData(true);
    const ParsedField parsed = ParseNumericText(text, decimals);
    if (parsed.writeBack) UpdateData(false);
    return parsed.value;
}

void CCorvestinoDlg::RecalculateLoad() {
    UpdateData(true);
    ArrangeLayers(*this);
    UpdateData(false);
    Invalidate(true);
}

std::int32_t CCorvestinoDlg::BareLayerCount() const {
    PalletCalculation bare = *this;
    bare.m_bUseSeparators = 0;
    ArrangeLayers(bare);
    return bare.m_nLayerCount;
}

std::int32_t CCorvestinoDlg::FieldsSeparatorCount() const {
    const std::int32_t layers = BareLayerCount();
    if (!separatorCountTyped_)
        return SeparatorCountFromInterval(layers, m_nSeparatorInterval, m_bStartFromLevel0 != 0);
    const std::int64_t limit = static_cast<std::int64_t>(layers) + (m_bStartFromLevel0 ? 1 : 0);
    return typedSeparatorCount_ > limit ? static_cast<std::int32_t>(limit) : typedSeparatorCount_;
}

void CCorvestinoDlg::RecalculateSizes() {
    RecalculateLoad();
    // Without a stack there is no separator; the count comes back with the stacks.
    if (m_nUnitsPerLayer <= 0) return;
    const std::int32_t count = FieldsSeparatorCount();
    if (count == m_nSeparatorCount) return;
    m_nSeparatorCount = count;
    UpdateData(false);
    RecalculateLoad();
}

void CCorvestinoDlg::OnBoxLength() {
    const double before = m_dBoxLength;
    m_dBoxLength = ParseNumericField(m_strBoxLength, 2);
    RecalculateSizes();
    SayWhenTheUnitDoesNotFit(m_dBoxLength != before);
}

void CCorvestinoDlg::OnBoxWidth() {
    const double before = m_dBoxWidth;
    m_dBoxWidth = ParseNumericField(m_strBoxWidth, 2);
    RecalculateSizes();
    SayWhenTheUnitDoesNotFit(m_dBoxWidth != before);
}

void CCorvestinoDlg::OnBoxHeight() {
    const double before = m_dBoxHeight;
    m_dBoxHeight = ParseNumericField(m_strBoxHeight, 2);
    // A new height derives the count afresh; passing through the field keeps a typed one.
    if (m_dBoxHeight != before) separatorCountTyped_ = false;
    RecalculateSizes();
    SayWhenTheUnitDoesNotFit(m_dBoxHeight != before);
}

void CCorvestinoDlg::OnPalletLength() {
    m_dPrevPalletLength = m_dPalletLength;
    m_dPalletLength = ParseNumericField(m_strPalletLength, 1);
    if (m_dPalletLength != m_dPrevPalletLength) {
        m_dUsableLength = m_dPalletLength;
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.1f", m_dPalletLength);
        m_strUsableLength = buf;
        UpdateData(false);
    }
    RecalculateSizes();
    SayWhenTheUnitDoesNotFit(m_dPalletLength != m_dPrevPalletLength);
}

void CCorvestinoDlg::OnPalletWidth() {
    m_dPrevPalletWidth = m_dPalletWidth;
    m_dPalletWidth = ParseNumericField(m_strPalletWidth, 1);
    if (m_dPalletWidth != m_dPrevPalletWidth) {
        m_dUsableWidth = m_dPalletWidth;
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.1f", m_dPalletWidth);
        m_strUsableWidth = buf;
        UpdateData(false);
    }
    RecalculateSizes();
    SayWhenTheUnitDoesNotFit(m_dPalletWidth != m_dPrevPalletWidth);
}

void CCorvestinoDlg::OnUsableLength() {
    const double before = m_dUsableLength;
    m_dUsableLength = ParseNumericField(m_strUsableLength, 1);
    RecalculateSizes();
    SayWhenTheUnitDoesNotFit(m_dUsableLength != before);
}

void CCorvestinoDlg::OnUsableWidth() {
    const double before = m_dUsableWidth;
    m_dUsableWidth = ParseNumericField(m_strUsableWidth, 1);
    RecalculateSizes();
    SayWhenTheUnitDoesNotFit(m_dUsableWidth != before);
}

void CCorvestinoDlg::OnMaxStackHeight() {
    m_dPrevMaxStackHeight = m_dMaxStackHeight;
    m_dMaxStackHeight = ParseNumericField(m_strMaxStackHeight, 1);
    if (m_dMaxStackHeight == m_dPrevMaxStackHeight) return;
    separatorCountTyped_ = false;
    RecalculateSizes();
}

void CCorvestinoDlg::OnPackingMode() {
    UpdateData(true);
    const bool packing = m_bPackingMode != 0;
    m_strDimensionsGroup = packing ? m_strPackDimensionsCaption : m_strBoxDimensionsCaption;
    for (int id : {kBoxesPerPackLabel, kBoxesPerPack, kArrangeInPack, kPackCountLabel, kPackCount})
        ShowControl(id, packing);
    if (!packing) {
        m_nBoxesPerPack = 1;
        m_bPackArranged = 0;
    }
    UpdateData(false);
    RecalculateLoad();
}

void CCorvestinoDlg::OnUseSeparators() {
    UpdateData(true);
    for (int id :
         {kSeparatorMaterialLabel, kSeparatorMaterial, kSeparatorIntervalLabel, kSeparatorInterval,
          kLayersLabel, kSeparatorCountLabel, kSeparatorCount, kStartFromLevel0})
        ShowControl(id, m_bUseSeparators != 0);
    UpdateData(false);
    RecalculateLoad();
}

void CCorvestinoDlg::OnSeparatorInterval() {
    const std::int32_t before = m_nSeparatorInterval;
    UpdateData(true);
    if (m_nSeparatorInterval < 1) m_nSeparatorInterval = 1;
    UpdateData(false);
    // A new interval derives the count afresh; passing through the field keeps a typed one.
    if (m_nSeparatorInterval != before) separatorCountTyped_ = false;
    RecalculateSizes();
}

void CCorvestinoDlg::OnStartFromLevel0() {
    UpdateData(true);
    separatorCountTyped_ = false;
    RecalculateSizes();
}

void CCorvestinoDlg::OnSeparatorCount() {
    const std::int32_t before = m_nSeparatorCount;
    UpdateData(true);
    if (m_nSeparatorCount != before) {
        // Bounded by the layers the height holds without sheets, so that the bound does not
        // move with the sheets themselves and leaving the field again changes nothing. Without
        // a stack there is no bound yet: the count is kept as typed for the stacks to come
        // (the field shows none till then).
        const std::int32_t layers = BareLayerCount();
        const std::int64_t limit = static_cast<std::int64_t>(layers) + (m_bStartFromLevel0 ? 1 : 0);
        if (layers > 0 && m_nSeparatorCount > limit)
            m_nSeparatorCount = static_cast<std::int32_t>(limit);
        separatorCountTyped_ = true;
        typedSeparatorCount_ = m_nSeparatorCount;
    }
    UpdateData(false);
    RecalculateSizes();
}

void CCorvestinoDlg::OnSelchangeSeparatorMaterial() {
    UpdateData(true);
    // A change that leaves no selection changes nothing.
    if (m_nSeparatorMaterial < 0) return;
    m_strSeparatorMaterial = GetLBText(kSeparatorMaterial, m_nSeparatorMaterial);
    UpdateData(true);
    // The material an opened file brought, of no list entry, has the thickness it came with.
    if (m_nSeparatorMaterial == ownMaterialEntry_) {
        m_fSeparatorThickness = ownMaterialThickness_;
        UpdateData(false);
        RecalculateLoad();
        return;
    }
    static const char* const kMarks[] = {"1mm", "2mm", "3mm", "4mm", "5mm",
                                         "6mm", "7mm", "8mm", "9mm"};
    for (int i = 0; i < 9; ++i) {
        const std::size_t at = m_strSeparatorMaterial.find(kMarks[i]);
        if (at != std::string::npos && at > 0) m_fSeparatorThickness = static_cast<float>(i + 1);
    }
    UpdateData(false);
    RecalculateLoad();
}

void CCorvestinoDlg::SelectSeparatorMaterial() {
    for (int i = 0; i < GetCount(kSeparatorMaterial); ++i) {
        if (GetLBText(kSeparatorMaterial, i) == m_strSeparatorMaterial) m_nSeparatorMaterial = i;
        for (int k = 0; k < 6; ++k)
            if (m_strSeparatorMaterial.find(kMaterialMarks[k]) != std::string::npos)
                m_nSeparatorMaterial = k;
    }
    // An index from a file outside the list selects the first entry.
    if (m_nSeparatorMaterial < 0 || m_nSeparatorMaterial >= GetCount(kSeparatorMaterial))
        m_nSeparatorMaterial = 0;
    UpdateData(false);
}

bool CCorvestinoDlg::NamesAListEntry(const std::string& material) const {
    for (const std::string& entry : m_astrSeparatorMaterials)
        if (entry == material) return true;
    for (const char* mark : kMaterialMarks)
        if (material.find(mark) != std::string::npos) return true;
    return false;
}

void CCorvestinoDlg::OnPaint(gfx::Canvas& canvas) {
    DrawPalletView(canvas);
}

void CCorvestinoDlg::DrawPalletView(gfx::Canvas& canvas) {
    const platform::IRect r = m_rcDrawArea;
    const int cx = r.right - r.left + 1;
    const int cy = r.bottom - r.top + 1;
    if (cx <= 64 || cy <= 40) return;
    BuildPalletDrawing(*this, drawing_);
    const platform::Color background = SurfaceColor();
    gfx::ImageCanvas picture(cx, cy, background);
    const PalletFaces& f = drawing_.faces;
    const double spanX = f.maxX - f.minX;
    const double spanY = f.maxY - f.minY;
    if (!f.empty() && spanX > 0.0 && spanY > 0.0) {
        const double s = std::min((cy - 2) / spanY, (cx - 2) / spanX);
        const int h = cx / 2;
        const auto column = [&](double x) {
            return static_cast<int>(s * x + h - s * (f.minX + f.maxX) / 2.0);
        };
        const auto row = [&](double y) {
            return (r.bottom - r.top) - static_cast<int>(s * (y - f.minY) + (cy - s * spanY) / 2.0);
        };
        f.ForEach([&](const CPolygon& face) {
            const platform::IPoint pts[4] = {{column(face.corners[0].x), row(face.corners[0].y)},
                                             {column(face.corners[1].x), row(face.corners[1].y)},
                                             {column(face.corners[2].x), row(face.corners[2].y)},
                                             {column(face.corners[3].x), row(face.corners[3].y)}};
            PaintFace(picture, face, pts);
        });
    }
    // The bottom-right corner of 64 x 40 pixels stays as the dialog shows it.
    canvas.Blit({r.left, r.top, r.left + cx, r.top + cy - 40}, picture, {0, 0});
    canvas.Blit({r.left, r.top, r.left + cx - 64, r.top + cy}, picture, {0, 0});
}

std::string CCorvestinoDlg::CalculationFilter() const {
    return Language() == 1 ? "Plik Corvesta|*.cvsta||" : "Corvesta file|*.cvsta||";
}

std::string CCorvestinoDlg::FileNameOf(const std::string& winPath) const {
    const std::size_t slash = winPath.find_last_of("\\/");
    return slash == std::string::npos ? winPath : winPath.substr(slash + 1);
}

bool CCorvestinoDlg::SaveCalculationTo(const std::string& winPath) {
    m_strCalculationPath = winPath;
    try {
        SaveCalculationFile(winPath, *this, packDrawing_);
    } catch (const platform::io::FileException&) {
        ui::CurrentHost().ShowMessage(
            {this, kSaveErrorMessage, ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Error});
        return false;
    }
    SetCaption("Corvesta - [" + FileNameOf(winPath) + "]");
    kept_ = static_cast<const PalletCalculation&>(*this);
    keptFile_ = winPath;
    return true;
}

bool CCorvestinoDlg::OpenCalculationFrom(const std::string& winPath) {
    CalculationRead result = CalculationRead::Read;
    try {
        if (!OpenCalculationFile(winPath, *this, packDrawing_, result)) return false;
    } catch (const std::exception& error) {
        ui::CurrentHost().ReportException(error);
        return false;
    }
    if (result == CalculationRead::WrongVersion) {
        ui::CurrentHost().ShowMessage(
            {this, kWrongVersionMessage, ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Error});
        return false;
    }
    // The file's separator count is the user's: kept as a typed one.
    separatorCountTyped_ = true;
    typedSeparatorCount_ = m_nSeparatorCount;
    UpdateData(false);
    OnPackingMode();
    OnUseSeparators();
    // The list as the program makes it: a material of the file before is no entry any more.
    if (ownMaterialEntry_ >= 0) DeleteString(kSeparatorMaterial, ownMaterialEntry_);
    ownMaterialEntry_ = -1;
    SelectSeparatorMaterial();
    if (GetCount(kSeparatorMaterial) > 0) {
        if (m_strSeparatorMaterial.empty() || NamesAListEntry(m_strSeparatorMaterial)) {
            // The material is the entry its text chose (by its thickness mark), in the
            // program's language: a file of the other language, or an older one that keeps the
            // material before it, is saved again as this program names it.
            m_strSeparatorMaterial = GetLBText(kSeparatorMaterial, m_nSeparatorMaterial);
        } else {
            // A material of the user's own keeps its text and thickness, and the list shows it
            // as an entry of its own while this calculation is open.
            ownMaterialEntry_ = AddString(kSeparatorMaterial, m_strSeparatorMaterial);
            ownMaterialThickness_ = m_fSeparatorThickness;
            m_nSeparatorMaterial = ownMaterialEntry_;
            UpdateData(false);
        }
    }
    SetCaption("Corvesta - [" + FileNameOf(winPath) + "]");
    kept_ = static_cast<const PalletCalculation&>(*this);
    keptFile_ = winPath;
    return true;
}

bool CCorvestinoDlg::OnSaveCalculation() {
    ui::FileDialogRequest q;
    q.open = false;
    q.defaultExt = "cvsta";
    q.initialName = kDefaultFileName;
    q.filter = CalculationFilter();
    q.hideReadOnly = true;
    q.overwritePrompt = true;
    if (Language() == 0) q.title = "Enter filename";
    if (Language() == 1) q.title = "Podaj nazwę pliku";
    const ui::FileDialogResult answer = ui::CurrentHost().ChooseFile(q);
    if (!answer.ok) return false;
    return SaveCalculationTo(answer.path);
}

void CCorvestinoDlg::OnOpenCalculation() {
    ui::FileDialogRequest q;
    q.open = true;
    q.defaultExt = "cvsta";
    q.initialName = ".cvsta";
    q.filter = CalculationFilter();
    q.hideReadOnly = true;
    if (Language() == 0) q.title = "Choose valuation file";
    if (Language() == 1) q.title = "Wybierz plik kalkulacji";
    const ui::FileDialogResult answer = ui::CurrentHost().ChooseFile(q);
    if (!answer.ok) return;
    OpenCalculationFrom(answer.path);
}

void CCorvestinoDlg::OnArrangeBoxes() {
    CArrangeBoxesDlg& p = m_dlgArrangeBoxes;
    // The pack state goes in as the members stand; the controls are not read first.
    p.m_boardThickness = m_fPackMaterialThickness;
    p.m_packOuterL = m_nPackOuterLength;
    p.m_packOuterW = m_nPackOuterWidth;
    p.m_packOuterH = m_nPackOuterHeight;
    p.m_packInnerL = m_nPackInnerLength;
    p.m_packInnerW = m_nPackInnerWidth;
    p.m_packInnerH = m_nPackInnerHeight;
    p.m_reservedValue = m_nPackSpare;
    p.m_boxL = m_dPackBoxLength;
    p.m_boxW = m_dPackBoxWidth;
    p.m_boxH = m_dPackBoxHeight;
    p.m_usedL = m_dPackUsedLength;
    p.m_usedW = m_dPackUsedWidth;
    p.m_layerCount = m_nPackLayers;
    p.m_gapL = m_dPackGapLength;
    p.m_gapW = m_dPackGapWidth;
    p.m_gapH = m_dPackGapHeight;
    p.m_inputMode = m_nPackChoice;
    p.m_oneDirection = m_bPackOneDirection;
    p.m_allowLengthBelowWidth = m_bPackAllowLengthBelowWidth;
    p.m_typeText = m_strPackType;
    p.m_fluteText = m_strPackMaterial;
    p.m_sizeText = m_strPackSize;
    p.m_patternCode = m_nPackPattern;
    p.m_boxesInPack = m_nPackBoxCount;
    p.m_countL = m_nPackColumns;
    p.m_countW = m_nPackRows;
    p.m_packLayers = m_nPackLayersUsed;
    p.m_stripCountL = m_nPackExtraColumns;
    p.m_stripCountW = m_nPackExtraRows;
    p.m_boxesPerLayer = m_nPackBoxesPerLayer;
    p.m_palletUsableL = m_dUsableLength;
    p.m_palletUsableW = m_dUsableWidth;
    p.m_palletOneDirection = m_bOneDirection;
    // The picture of the pack state handed in, the accepted one (none before any): a run
    // cancelled before must not leave its picture over these fields.
    p.m_blocks.clear();
    p.m_faces.Assign(packDrawing_);
    if (p.DoModal() != ui::kOk) return;
    m_fPackMaterialThickness = p.m_boardThickness;
    m_nPackOuterLength = p.m_packOuterL;
    m_nPackOuterWidth = p.m_packOuterW;
    m_nPackOuterHeight = p.m_packOuterH;
    m_nPackInnerLength = p.m_packInnerL;
    m_nPackInnerWidth = p.m_packInnerW;
    m_nPackInnerHeight = p.m_packInnerH;
    m_nPackSpare = p.m_reservedValue;
    m_dPackBoxLength = p.m_boxL;
    m_dPackBoxWidth = p.m_boxW;
    m_dPackBoxHeight = p.m_boxH;
    m_dPackUsedLength = p.m_usedL;
    m_dPackUsedWidth = p.m_usedW;
    m_nPackLayers = p.m_layerCount;
    m_dPackGapLength = p.m_gapL;
    m_dPackGapWidth = p.m_gapW;
    m_dPackGapHeight = p.m_gapH;
    m_nPackChoice = p.m_inputMode;
    m_bPackOneDirection = p.m_oneDirection;
    m_bPackAllowLengthBelowWidth = p.m_allowLengthBelowWidth;
    m_strPackType = p.m_typeText;
    m_strPackMaterial = p.m_fluteText;
    m_strPackSize = p.m_sizeText;
    m_nPackPattern = p.m_patternCode;
    m_nPackBoxCount = p.m_boxesInPack;
    m_nPackColumns = p.m_countL;
    m_nPackRows = p.m_countW;
    m_nPackLayersUsed = p.m_packLayers;
    m_nPackExtraColumns = p.m_stripCountL;
    m_nPackExtraRows = p.m_stripCountW;
    m_nPackBoxesPerLayer = p.m_boxesPerLayer;
    // The picture of the accepted pack is the one saved and printed; a cancelled run leaves
    // the last accepted one.
    packDrawing_ = p.m_faces.Expanded();
    m_nBoxesPerPack = static_cast<std::uint32_t>(m_nPackBoxCount);
    m_bPackArranged = 1;
    m_dBoxLength = static_cast<double>(m_nPackOuterLength);
    m_dBoxWidth = static_cast<double>(m_nPackOuterWidth);
    m_dBoxHeight = static_cast<double>(m_nPackOuterHeight);
    m_strBoxLength = platform::text::Format("%.2f", m_dBoxLength);
    m_strBoxWidth = platform::text::Format("%.2f", m_dBoxWidth);
    m_strBoxHeight = platform::text::Format("%.2f", m_dBoxHeight);
    UpdateData(false);
    RecalculateSizes();
}

bool CCorvestinoDlg::ReadCardTemplateFile() {
    PalletSettings& s = *settings_;
    const bool pl = Language() == 1;
    bool read = false;
    platform::io::File file;
    if (file.Open(s.m_cardTemplatePath, platform::io::File::OpenRead)) {
        try {
            platform::io::Archive ar(file, platform::io::Archive::Mode::Load, 65536);
            read = ReadCardTemplate(ar, s) != 0;
            ar.Close();
        } catch (const std::exception&) {
            read = false;
        }
        file.Close();
    }
    if (read) return true;
    // A card that cannot be read is reported before the print dialog, which would only
    // print blank pages, and nothing of it is kept for the next print.
    s.ClearCard();
    ui::CurrentHost().ShowMessage(
        {this, pl ? "Wystąpił problem z otwarciem karty" : "Unable to open a card",
         ui::Caption::Of(pl ? "Niewłaściwy plik lub brak pliku" : "Incorrect file or no file"),
         ui::Buttons::Ok, ui::Icon::Warning});
    return false;
}

void CCorvestinoDlg::OnPrintSummary() {
    PalletSettings& s = *settings_;
    log_->Append("11.Start: Card printing\r\n\r\n");
    s.ResetCardExtents();
    if (Language() == 0) s.m_cardTemplatePath = s.m_databaseFolder + kCardTemplateEn;
    if (Language() == 1) s.m_cardTemplatePath = s.m_databaseFolder + kCardTemplatePl;
    if (!ReadCardTemplateFile()) return;
    std::unique_ptr<ui::PrintJob> job = ui::CurrentHost().ChoosePrinter(this, false);
    if (job) {
        const gfx::DeviceCaps caps = job->Caps();
        const CardPlacement place = PlaceCard(caps, s.CardExtents);
        const std::string name =
            Language() == 1 ? "Ulozenie palet - podsumowanie" : "Pallet arranging - summary";
        if (job->StartDoc(name) >= 0) {
            BuildPalletDrawing(*this, drawing_);
            const std::optional<gfx::Image> logo =
                gfx::LoadPicture(s.m_databaseFolder + "logo.bmp");
            const platform::Clock& clock = ui::CurrentHost().ClockNow();
            const auto page = [&](int cardPage, const FaceSet& faces) {
                job->StartPage();
                s.CardPage = cardPage;
                CardPageInputs in;
                in.faces = &faces;
                in.logo = logo ? &*logo : nullptr;
                in.footerText = s.m_footerText;
                in.footerFont = CardFont(caps);
                in.fillText = [&](const std::string& text) {
                    log_->Append(
                        (cardPage == 0 ? "12.Text before:" : "14.2nd page - Text before:") + text +
                        "\r\n");
                    std::string filled =
                        ReplacePalletPlaceholders(*this, Language(), cardPage, clock, text);
                    log_->Append((cardPage == 0 ? "13.Text after transform:"
                                                : "15.2nd page - Text after transform:") +
                                 filled + "\r\n\r\n");
                    return filled;
                };
                PrintCardPage(job->Page(), s, place, in);
                job->EndPage();
            };
            // The card prints a list of faces, as it does the pack's.
            page(0, drawing_.faces.Expanded());
            if (m_bPackingMode != 0 && m_bPackArranged != 0) page(1, packDrawing_);
            // The strength of the stack, once its window took the inputs: a page of its own.
            if (m_stacking.enabled) {
                job->StartPage();
                std::vector<std::string> lines = {
                    (Language() == 1 ? "Wytrzymałość stosu - " : "Strength of the stack - ") +
                    m_strCustomer + " / " + m_strProject};
                for (std::string& l : StackingLines(CurrentStacking(), m_stacking, Language()))
                    lines.push_back(std::move(l));
                lines.push_back(StackingLimitsText(Language()));
                PrintTextPage(job->Page(), caps, lines);
                job->EndPage();
            }
        }
        job->EndDoc();
    }
    s.ClearCard();
}

StackingCheck CCorvestinoDlg::CurrentStacking() const {
    const std::string folder = settings_ ? settings_->m_databaseFolder : std::string();
    return CheckStacking(*this, m_stacking, strength::LoadStrengthTable(folder));
}

void CCorvestinoDlg::OnStacking() {
    UpdateData(true);
    m_dlgStacking.m_language = Language();
    m_dlgStacking.m_calc = *this;
    m_dlgStacking.m_table = strength::LoadStrengthTable(settings_->m_databaseFolder);
    m_dlgStacking.m_settings = m_stacking;
    if (m_dlgStacking.DoModal() != ui::kOk) return;
    m_stacking = m_dlgStacking.m_settings;
    const std::string path = settings_->m_programFolder + kStackingSettingsFileName;
    try {
        WriteStackingSettingsFile(settings_->m_programFolder, m_stacking);
    } catch (const std::exception&) {
        const bool pl = Language() == 1;
        ui::MessageBox(this,
                       platform::text::Format(
                           pl ? "Nie można zapisać pliku %s." : "The file %s cannot be written.",
                           platform::io::ToNativePath(path).c_str()),
                       ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Warning);
    }
}

void CCorvestinoDlg::OnAbout() {
    CAboutDlg about;
    about.m_nLanguage = Language();
    about.DoModal();
}

}  // namespace corvesta
