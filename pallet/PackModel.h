#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "pallet/IsoRecords.h"
#include "pallet/LayerPattern.h"
#include "pallet/PalletLoad.h"

namespace corvesta {

// The pack-size, carton-type and board lists of the collective-pack dialog.
inline constexpr int kMaxPackTypes = 32;
inline constexpr int kMaxBoards = 16;
inline constexpr int kMaxPackSizes = 1024;
inline constexpr int kPackSizeEntries = 12;
inline constexpr int kOptimalSizeStandIn = 7;  // the optimal carton is always this base

// The twelve size names and the six board names in English (language 0) and Polish (1).
const std::array<const char*, kPackSizeEntries>& PackSizeNames(int language);
const std::array<const char*, 6>& BoardNames(int language);
inline constexpr const char* kOptimalCartonEn = "Optimal collective carton";
inline constexpr const char* kOptimalCartonPl = "Optymalny karton zbiorczy";
bool IsOptimalCarton(const std::string& sizeText);

// The collective-pack dialog's working state and its computations, without a window: the
// members of the dialog, the list tables and current entries, the pack search, and the scene
// of the opened carton. A dialog class derives from it and overrides the hooks that move the
// members to and from its controls and paint the picture; the search calls them where the
// dialog's data exchange and painting stand.
class ArrangeBoxesState {
  public:
    ArrangeBoxesState();
    virtual ~ArrangeBoxesState() = default;

    // Tables and lookups.
    std::vector<std::string> m_typeNames;  // up to kMaxPackTypes
    std::array<std::int32_t, kMaxPackTypes> m_typeFactorL{};
    std::array<std::int32_t, kMaxPackTypes> m_typeFactorW{};
    std::array<std::int32_t, kMaxPackTypes> m_typeFactorH{};
    std::int32_t m_typeCount = 0;
    std::vector<std::string> m_fluteNames;  // up to kMaxBoards
    std::int32_t m_fluteCount = 0;
    float m_boardThickness = 0.0f;
    std::int32_t m_factorL = 2;
    std::int32_t m_factorW = 2;
    std::int32_t m_factorH = 4;
    std::vector<std::string> m_sizeNames;  // kMaxPackSizes entries
    std::vector<std::int32_t> m_sizeOuterL;
    std::vector<std::int32_t> m_sizeOuterW;

    // The pack.
    std::uint32_t m_packOuterL = 0, m_packOuterW = 0, m_packOuterH = 0;
    std::uint32_t m_packInnerL = 0, m_packInnerW = 0, m_packInnerH = 0;
    std::int32_t m_reservedValue = 0;  // carried for the owner, never read here

    // The unit box and the clearances; the numbers are set from the texts by the handlers.
    double m_boxL = 0.0, m_boxW = 0.0, m_boxH = 0.0;
    std::string m_boxLText = "0.00", m_boxWText = "0.00", m_boxHText = "0.00";
    std::uint32_t m_layerCount = 0;
    double m_gapL = 0.0, m_gapW = 0.0, m_gapH = 0.0;
    std::string m_gapLText = "5.00", m_gapWText = "5.00", m_gapHText = "0.00";

    // Choices.
    std::int32_t m_inputMode = 0;
    std::int32_t m_oneDirection = 0;
    std::int32_t m_typeIndex = 0;
    std::string m_typeText;
    std::int32_t m_fluteIndex = 0;
    std::string m_fluteText;
    std::int32_t m_sizeIndex = 0;
    std::string m_sizeText;
    std::int32_t m_allowLengthBelowWidth = 0;

    // Results of the pack computation.
    std::int32_t m_patternCode = 0;
    std::int32_t m_countL = 0, m_countW = 0;
    std::int32_t m_packLayers = 0;
    std::int32_t m_stripCountL = 0, m_stripCountW = 0;
    std::int32_t m_boxesInPack = 0;
    std::string m_formulaText = "(X x Y x Z)";
    double m_usedL = 0.0, m_usedW = 0.0;
    std::int32_t m_boxesPerLayer = 0;
    std::int32_t m_boxesPerPalletLayer = 0;

    // The pallet, from the owner.
    double m_palletUsableL = 0.0, m_palletUsableW = 0.0;
    std::int32_t m_palletOneDirection = 0;
    LayerPatternCalc m_layerCalc;

    // The drawing: the area in client pixels, the solids and the faces with their box, in the
    // pack's projection. The solids are kept only when asked for: the faces are what is
    // painted and handed on, and a carton of 100,000 boxes spends most of its picture on them.
    std::int32_t m_drawLeft = 0, m_drawTop = 0, m_drawRight = 0, m_drawBottom = 0;
    bool m_keepSolids = false;
    std::vector<CBryla> m_blocks;
    PalletFaces m_faces;

    // Fills the size tables (every opening) and, the first time only, the type table and the
    // board list from the owner's texts.
    void FillTables(const std::array<std::string, kPackSizeEntries>& sizeTexts,
                    const std::array<std::string, 6>& boardTexts);
    // The current entries found again from their texts: the type by exact text, the board by
    // exact text and then by its thickness mark, the size by exact text (the last equal wins).
    void SelectTypeEntry();
    void SelectFluteEntry();
    void SelectSizeEntry();
    // The board thickness from the digit before "mm" in the board's name; the last mark of
    // "1mm" .. "9mm" found wins, none leaves it.
    void UpdateThicknessFromFlute();

    // The carton's inner and outer height.
    void RecalculateHeights();
    // The whole search: carton size, boxes per carton layer, the formula, the cartons on one
    // pallet layer; ends with DrawPack.
    void Recalculate();
    // The four arrangements of boxes in one carton layer (codes 0, 90, 2 and 92).
    std::int32_t FitBoxesLengthwise() { return FitBoxes(0); }
    std::int32_t FitBoxesCrosswise() { return FitBoxes(90); }
    std::int32_t FitBoxesLengthwiseEndStrip() { return FitBoxes(2); }
    std::int32_t FitBoxesCrosswiseSideStrip() { return FitBoxes(92); }

    // The drawing area from the window's width in pixels (frame included): width x k / 788 in
    // single precision, truncated, for k = 12, 512, 760 and 712; the height is not used.
    void SetDrawAreaFromWindowWidth(int windowWidth);

    // Rebuilds the solids and faces of the opened carton when the inputs allow a picture
    // (otherwise the last picture stays), then paints it. False when nothing was rebuilt.
    bool DrawPack();
    // One face of the face list; only list 1 exists, any other number appends nowhere.
    void AddFace(int list, ColorRef fill, ColorRef line, double x1, double y1, double x2, double y2,
                 double x3, double y3, double x4, double y4);

    // Above this many boxes a carton layer is drawn as one block of the area it occupies, and
    // above this many layers the whole load of the carton as one block.
    static constexpr std::int64_t kMaxDrawnBoxes = 100000;

  protected:
    // Where the dialog exchanges its members with its controls and paints; no-ops here.
    virtual void ReadControls() {}
    virtual void WriteControls() {}
    virtual void PaintPack() {}
    // The text of an entry of a list as the dialog's combo box holds it; by default the tables.
    virtual int TypeEntryCount() const { return m_typeCount; }
    virtual int FluteEntryCount() const { return m_fluteCount; }
    virtual int SizeEntryCount() const { return sizesFilled_ ? kPackSizeEntries : 0; }
    virtual std::string TypeEntryText(int i) const;
    virtual std::string FluteEntryText(int i) const;
    virtual std::string SizeEntryText(int i) const;

  private:
    bool sizesFilled_ = false;
    std::int32_t FitBoxes(std::int32_t code);
    void CartonLengthAndWidthFromCounts();
    void BuildPackPicture();
};

}  // namespace corvesta
