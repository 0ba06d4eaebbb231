/*
 * Sets up a document's starting state and maps layer codes to the arrays that hold per-layer data.
 * Construction takes the folders from the environment, reads the exchange rates and the save
 * folder through it, and names the document from the result. The layer accessors turn a code into
 * an index through StorageSlot or LayoutSlot and give null where the code has no entry. The active
 * document comes from a provider held in one pointer shared by all instances.
 */
#include "doc/Document.h"

#include <cmath>

#include "doc/DocEnvironment.h"
#include "doc/Placeholders.h"
#include "platform/text/CodePage.h"
#include "platform/text/Numbers.h"

namespace doc {

namespace {
// Maps a layer code to its storage slot; the table below is the inverse. Layer 6 sits in slot 2,
// and slot 2 gives back layer 6, so the two must change together.
constexpr int kSlotOfLayer[11] = {0, 1, 4, 5, 6, 10, 2, 3, 7, 8, 9};
constexpr int kLayerOfSlot[11] = {0, 1, 6, 7, 2, 3, 4, 8, 9, 10, 5};

const CVeltranoDoc::ActiveDocumentProvider* g_activeProvider = nullptr;

// Layer 5 has a sheet as well but is left out here, so its die box resets to the plain empty box.
bool IsSampleLayoutLayer(int l) {
    return (l >= 2 && l <= 4) || (l >= 8 && l <= 10);
}
}  // namespace

// The range check comes before the table is read, so the work layer's code 1000 gives -1 instead
// of an index past the end.
int StorageSlot(int layerCode) {
    return IsDrawingLayer(layerCode) ? kSlotOfLayer[layerCode] : -1;
}
int LayerAtSlot(int slot) {
    return slot >= 0 && slot < 11 ? kLayerOfSlot[slot] : -1;
}
// Layer 5 comes last so that slots 0 to 5 index the grids directly, while slot 6 exists for sheets
// and sheet boxes only.
int LayoutSlot(int l) {
    switch (l) {
        case 2:
            return 0;
        case 3:
            return 1;
        case 4:
            return 2;
        case 8:
            return 3;
        case 9:
            return 4;
        case 10:
            return 5;
        case 5:
            return 6;
        default:
            return -1;
    }
}
bool IsDrawingLayer(int l) {
    return l >= 0 && l <= 10;
}

CVeltranoDoc::CVeltranoDoc() : m_env(&DefaultDocEnvironment()) {
    Construct();
}

CVeltranoDoc::CVeltranoDoc(const DocEnvironment& env) : m_env(&env) {
    Construct();
}

CVeltranoDoc::~CVeltranoDoc() = default;  // the lists own and release every record

void CVeltranoDoc::Construct() {
    // The English menu and toolbar give the file commands ids of their own; they reach the
    // framework's handlers as the Polish (standard) ids do.
    On(platform::ui::FileSave.en, [this] { OnFileSave(); });
    On(platform::ui::FileSaveAs.en, [this] { OnFileSaveAs(); });
    On(platform::ui::FileClose.en, [this] { OnFileClose(); });
    m_aNestData.fill(1e9);
    m_aNestExtra.fill(1e9);
    m_aLinerNestData.fill(1e9);
    for (int l = 0; l <= 10; ++l) ResetLayerBoxes(l);
    // Sheet boxes start as a point at the origin, not inverted like the others, so IsEmpty is
    // false for them from the start.
    for (LayerExtents& box : m_aSheetBox) box = LayerExtents{0.0, 0.0, 0.0, 0.0};
    // The folders must be set before the two reads below, which build their file paths from them.
    m_strProgramFolder = m_env->ProgramFolder();
    m_strDatabaseFolder = m_env->DatabaseFolder();
    m_strImportBitmapsFolder = m_env->ImportedBitmapsFolder();
    ReadExchangeRates();
    m_costing = CostingState{};
    ReadSaveFolder();
    SetPathName(m_strSaveFolder + Title(), false);
}

// For a sample layout the reset box still counts as empty, because x stays inverted. Widening it
// to (100, 50) then gives x from 100 to 100 but y from 0 to 50.
void CVeltranoDoc::ResetLayerBoxes(int l) {
    const int s = StorageSlot(l);
    if (s < 0) {
        if (l == layer::Work) m_workBox = LayerExtents{};
        return;
    }
    m_aDieBox[s] = LayerExtents{};
    m_aDimensionBox[s] = LayerExtents{};
    m_aOtherBox[s] = LayerExtents{};
    // A layout's die box always holds y = 0.
    if (IsSampleLayoutLayer(l)) m_aDieBox[s].minY = m_aDieBox[s].maxY = 0.0;
}

bool CVeltranoDoc::OnNewDocument() {
    if (!Document::OnNewDocument()) return false;
    // Refreshed first because ReadSaveFolder looks in this folder. The database folder and the
    // rates are not read again here.
    m_strProgramFolder = m_env->ProgramFolder();
    ReadSaveFolder();
    SetPathName(m_strSaveFolder + Title(), false);
    m_dPi = 3.141592653589793;
    return true;
}

void CVeltranoDoc::ReadExchangeRates() {
    // The rate download writes the file into the (writable) database folder.
    const auto bytes = m_env->ReadFile(m_strDatabaseFolder + "exrates.db");
    // A file the download wrote completely is at least 36 bytes long.
    if (!bytes || bytes->size() < 36) return;
    const std::string& text = *bytes;
    m_dRateUSD = 1.0;
    // Takes the text from the key's first occurrence to the next line end; a missing key or line
    // end leaves the rate as it was. The key stays in the line: "EUR:1.08" reaches ParseNumber
    // whole, which drops the letters and the colon and yields 1.08.
    auto readRate = [&](const char* key, double& rate) {
        const std::size_t at = text.find(key);
        if (at == std::string::npos) return;
        const std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) return;
        const std::string line = text.substr(at, end - at);
        if (line.size() < 6) return;
        const double v = ParseNumber(line);
        // A rate that reads as 0 would make costing divide by it; keep the previous one.
        if (v > 0.0 && std::isfinite(v)) rate = v;
    };
    readRate("EUR:", m_dRateEUR);
    readRate("PLN:", m_dRatePLN);
}

void CVeltranoDoc::ReadSaveFolder() {
    const auto bytes = m_env->ReadFile(m_strProgramFolder + "SettingsPathSave.db");
    if (!bytes) {
        m_strSaveFolder = "C:\\";
        return;
    }
    // Without a line end the whole text is the folder.
    const std::size_t end = bytes->find("\r\n");
    // The title is appended directly to this folder, so the stored text has to bring its own
    // trailing backslash.
    m_strSaveFolder = platform::text::Cp1250ToUtf8(end == std::string::npos
                                                       ? std::string_view(*bytes)
                                                       : std::string_view(*bytes).substr(0, end));
}

void CVeltranoDoc::SetActiveDocumentProvider(const ActiveDocumentProvider* provider) {
    g_activeProvider = provider;
}

CVeltranoDoc* CVeltranoDoc::GetActiveDoc() {
    return g_activeProvider ? g_activeProvider->ActiveDocument() : nullptr;
}

double CVeltranoDoc::ParseNumber(std::string text) {
    // Digits beyond a double read as 0, which every caller refuses.
    return platform::text::ParseLenientNumber(text).value_or(0.0);
}

PlaceholderContext CVeltranoDoc::GetPlaceholderContext() const {
    if (m_pPlaceholderSource) return m_pPlaceholderSource->GetPlaceholderContext();
    return PlaceholderContext{};
}

// The work layer is kept outside the slot array, so its code is tested before the slot lookup.
LayerGroup* CVeltranoDoc::Layer(int l) {
    if (l == layer::Work) return &m_workLayer;
    const int s = StorageSlot(l);
    return s < 0 ? nullptr : &m_aLayers[s];
}
const LayerGroup* CVeltranoDoc::Layer(int l) const {
    return const_cast<CVeltranoDoc*>(this)->Layer(l);
}
LayerExtents* CVeltranoDoc::DieBox(int l) {
    const int s = StorageSlot(l);
    return s < 0 ? nullptr : &m_aDieBox[s];
}
const LayerExtents* CVeltranoDoc::DieBox(int l) const {
    return const_cast<CVeltranoDoc*>(this)->DieBox(l);
}
LayerExtents* CVeltranoDoc::DimensionBox(int l) {
    const int s = StorageSlot(l);
    return s < 0 ? nullptr : &m_aDimensionBox[s];
}
LayerExtents* CVeltranoDoc::OtherBox(int l) {
    const int s = StorageSlot(l);
    return s < 0 ? nullptr : &m_aOtherBox[s];
}
int* CVeltranoDoc::LayerUsed(int l) {
    const int s = StorageSlot(l);
    return s < 0 ? nullptr : &m_aLayerUsed[s];
}
// Layer 5 has slot 6 but no grid, so the upper bound keeps it from indexing past the six grids.
LayoutGrid* CVeltranoDoc::Grid(int l) {
    const int s = LayoutSlot(l);
    return s < 0 || s > 5 ? nullptr : &m_aLayoutGrid[s];
}
const LayoutGrid* CVeltranoDoc::Grid(int l) const {
    return const_cast<CVeltranoDoc*>(this)->Grid(l);
}
SheetSpec* CVeltranoDoc::Sheet(int l) {
    const int s = LayoutSlot(l);
    return s < 0 ? nullptr : &m_aSheets[s];
}
const SheetSpec* CVeltranoDoc::Sheet(int l) const {
    return const_cast<CVeltranoDoc*>(this)->Sheet(l);
}
LayerExtents* CVeltranoDoc::SheetBox(int l) {
    const int s = LayoutSlot(l);
    return s < 0 ? nullptr : &m_aSheetBox[s];
}
const LayerExtents* CVeltranoDoc::SheetBox(int l) const {
    return const_cast<CVeltranoDoc*>(this)->SheetBox(l);
}

}  // namespace doc
