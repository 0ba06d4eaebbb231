#pragma once
#include <array>
#include <cmath>
#include <string>

namespace doc {

// A box in memory order: min x, min y, max x, max y. A box whose minimum exceeds its maximum is
// empty; the start value widens to the first point it meets.
struct LayerExtents {
    double minX = 1e9;
    double minY = 1e9;
    double maxX = -1e9;
    double maxY = -1e9;

    bool IsEmpty() const { return minX > maxX || minY > maxY; }
    void Widen(double x, double y) {
        if (x > maxX) maxX = x;
        if (y > maxY) maxY = y;
        if (x < minX) minX = x;
        if (y < minY) minY = y;
    }
    // By another box's minimum and maximum as candidates.
    void Widen(const LayerExtents& b) {
        if (b.maxX > maxX) maxX = b.maxX;
        if (b.maxY > maxY) maxY = b.maxY;
        if (b.minX < minX) minX = b.minX;
        if (b.minY < minY) minY = b.minY;
    }
    void WidenBounds(double bMinX, double bMaxX, double bMinY, double bMaxY) {
        Widen(LayerExtents{bMinX, bMinY, bMaxX, bMaxY});
    }
    double Width() const { return maxX - minX; }
    double Height() const { return maxY - minY; }
    friend bool operator==(const LayerExtents&, const LayerExtents&) = default;
};

// The arrangement of a sheet layout. The lid counts belong to the bottom-and-lid layouts 4 and
// 10 only; columns and rows are then the bottom counts.
struct LayoutGrid {
    int pattern = 0;  // "arrangement"
    int columns = 2;  // "count across"
    int rows = 2;     // "count down"
    int lidColumns = 2;
    int lidRows = 2;
    double gapX = 0.0;
    double gapY = 0.0;
    friend bool operator==(const LayoutGrid&, const LayoutGrid&) = default;
};

// The sheet of a layout layer.
struct SheetSpec {
    int choice = 0;         // "sheet fitting": 0 no sheet
    int m_nSheetSpare = 0;  // carried in the file only
    std::string name;       // the standard sheet's name
    double width = 0.0;
    double height = 0.0;
    double bottomMargin = 0.0;    // "gripper margin"
    double minTopMargin = 0.0;    // "top margin"
    double minLeftMargin = 0.0;   // "left margin"
    double minRightMargin = 0.0;  // "right margin"
    friend bool operator==(const SheetSpec&, const SheetSpec&) = default;
};

// One row of the sheet-form element table: shape -1 for none, sizes in whole millimetres.
struct FormItem {
    int shape = -1;
    int width = 0;
    int height = 0;
    int quantity = 0;
    friend bool operator==(const FormItem&, const FormItem&) = default;
};

// The flat and rotary dieboard settings.
struct DieboardParams {
    std::string machineName;  // also "$Machine$"
    int plywoodFitX = 0;
    int plywoodFitY = 0;
    double plywoodWidth = 1040.0;
    double plywoodHeight = 725.0;
    double frontMargin = 13.0;  // "gripper margin"
    double backMargin = 50.0;   // "top margin"
    double leftMargin = 30.0;
    double rightMargin = 30.0;
    double cornerRadius = 5.0;
    unsigned char centreNotch = 0;  // "central cut-out"
    double centreNotchWidth = 15.0;
    double centreNotchHeight = 8.0;
    double centreNotchShift = 0.0;
    unsigned char centringNotches = 0;
    unsigned char easyset = 0;
    std::string easysetSymbol;  // "Easyset type"
    double easysetShift = 0.0;
    unsigned char balancingKnives = 0;  // "compensation knives"
    double balancingTopMargin = 30.0;
    double balancingBottomMargin = 50.0;
    double balancingAmount = 100.0;  // per cent
    unsigned char holders = 1;       // "handles"
    unsigned char engravedDescription = 1;
    friend bool operator==(const DieboardParams&, const DieboardParams&) = default;
};

// The calculation dialog's saved inputs and results. Groups of four hold one value per costing
// sheet: board sheet 1, board sheet 2, liner sheet 1, liner sheet 2.
struct CostingState {
    using I4 = std::array<int, 4>;
    using D4 = std::array<double, 4>;

    // 41 ints
    int currency = 2;  // 0 USD, 1 EUR, 2 PLN
    I4 sheetLayer{1023, 1023, 1023, 1023};
    I4 dieCutChoice{1, 1, 1, 1};
    I4 printColourEntry{1023, 1023, 1023, 1023};
    I4 materialEntry{-1, -1, -1, -1};
    I4 topLaminatingEntry{-1, -1, -1, -1};
    I4 bottomLaminatingEntry{-1, -1, -1, -1};
    I4 foilEntry{1023, 1023, 1023, 1023};
    I4 lacquerEntry{1023, 1023, 1023, 1023};
    I4 printFormat{};
    I4 sheetCount{};
    // 8 doubles
    D4 diePrice{};
    D4 dieCuttingPrice{};
    // 4 ints
    I4 materialPriceUnit{};
    // 8 doubles
    D4 materialAmount{};
    D4 materialPrice{};
    // 16 doubles
    D4 topLaminatingAmount{};
    D4 topLaminatingPrice{};
    D4 bottomLaminatingAmount{};
    D4 bottomLaminatingPrice{};
    // 26 doubles
    D4 printingCount{};
    D4 printingPrice{};
    D4 foilCount{};
    D4 foilPrice{};
    D4 lacquerAmount{};
    D4 lacquerPrice{};
    std::array<double, 2> carried{};
    // 4 ints
    int runQuantity = 0;
    int runReserve = 0;
    int reserveUnit = 0;
    int totalQuantity = 0;
    // 2 doubles
    double perPieceAddition = 0.0;
    double perRunAddition = 0.0;
    std::string extrasText;
    friend bool operator==(const CostingState&, const CostingState&) = default;
};

// The model parameters: the first part of the document, read and written by the model
// commands, generators and the file. "Not set" fields start at 0 so a new document's file has
// fixed bytes.
struct BoxParameters {
    int m_nFileVersion = 2;  // version code of the file read; 2 when not read from a file
    double m_dSqrt2 = 1.4142135623730951;
    std::string m_strModelName;  // the generators' dispatch key
    int m_nClosing = 0;
    int m_nFirstWall = 0;
    int m_nSlotType = 0;
    std::string m_strFlute = "E";
    int m_nBoardKind = 0;  // 1 corrugated board, 0 solid board ("corrugated board")
    float m_fThickness = 0.5f;
    float m_fFluteOT = 0.0f;
    float m_fThicknessLessOT = 0.0f;
    int m_nBottomLocksL = 2;
    int m_nBottomLocksW = 1;
    int m_nLidLocksL = 2;
    int m_nLidLocksW = 1;
    int m_nCellsL = 2;
    int m_nCellsW = 2;
    double m_dGlueFlap = 0.0;
    double m_dCreaseDegree = 0.0;  // "crease allowance SC"
    double m_dInnerFlap = 0.0;
    int m_bInnerFlapSlot = 1;
    double m_dLength = 0.0;
    double m_dWidth = 0.0;
    double m_dHeight = 0.0;
    double m_dTopLength = 0.0;
    double m_dTopWidth = 0.0;
    double m_dLidHeight = 0.0;
    double m_dSlitLength = 0.0;
    double m_dWallWidth = 0.0;
    double m_dSlotWidth = 0.0;
    double m_dSlotExtension = 0.0;
    double m_dTuckFlapHeight = 0.0;  // "closing flap height TFH"
    double m_dSupportLegHeight = 0.0;
    double m_dBottomCutout = 0.0;
    double m_dBottomBackEdgeAngle = 0.0;
    double m_dMiddleFlapAngle = 0.0;
    double m_dBottomLockLenL = 0.0;
    double m_dBottomLockLenW = 0.0;
    double m_dLidLockLenL = 0.0;
    double m_dLidLockLenW = 0.0;
    double m_dBottomOverlap = 0.0;  // "bottom flap O"
    double m_dThumbCutRadius = 10.0;
    double m_dLidLengthCorr = 0.0;
    double m_dLidWidthCorr = 0.0;
    double m_dLidHeightCorr = 0.0;
    double m_dBottomsPerSet = 1.0;  // "quantity ratio"
    double m_dLidsPerSet = 1.0;
    double m_dBottomLinersPerSet = 1.0;
    double m_dLidLinersPerSet = 1.0;
    double m_dPackLength = 0.0;  // "folded length"
    double m_dPackWidth = 0.0;
    double m_dPackHeight = 0.0;
    double m_dLidPackLength = 0.0;  // "second piece folded length"
    double m_dLidPackWidth = 0.0;
    double m_dLidPackHeight = 0.0;
    int m_nGluePoints = 0;
    int m_nLidGluePoints = 0;
    std::array<FormItem, 10> m_aFormSlots{};  // "form elements 1-10"
    std::string m_strCustomer;
    std::string m_strProjectName;
    std::string m_strDescription;
    std::string m_strUser;
    double m_dPA3Copy = 0.0;  // "applied flute allowance"
    double m_dPA2 = 0.0;
    double m_dPA3 = 0.0;
    double m_dPA4 = 0.0;
    double m_dPA5 = 0.0;
    double m_dHA = 0.0;
    double m_dFA = 0.0;
    double m_dKnifePrice = 1e9;  // 1e9: not set, the settings' price applies on activation
    double m_dBalancingKnifePrice = 1e9;
    double m_dPaperPrice = 1e9;  // "material price per square metre"
    double m_dDieCutPrice = 1e9;
    unsigned char m_bRoundTo1mm = 0;
    unsigned char m_bFlapsFitSheet = 0;
};

}  // namespace doc
