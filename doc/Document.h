#pragma once
// doc/ is the document model (the drawing, its layers and records, the file format, the model
// parameters), not documentation: that is docs/.
#include <array>
#include <memory>
#include <string>

#include "doc/Block.h"
#include "doc/DocTypes.h"
#include "doc/Records.h"
#include "platform/core/ObjArray.h"
#include "platform/ui/Document.h"

namespace doc {

class CUndoStep;

class DocEnvironment;
struct PlaceholderContext;
class PlaceholderSource;

// The record lists of one layer. Card areas exist only in layers 0, 1 and 1000, placements only
// in the layout layers 2 to 5 and 8 to 10; the other layers leave those lists empty and the
// accessors hand out nothing for them.
struct LayerGroup {
    platform::ObjArray<CSamplePlacement> m_aPlacements;
    platform::ObjArray<CLinia> m_aLines;
    platform::ObjArray<CLinia> m_aDimensions;
    platform::ObjArray<CLuk> m_aArcs;
    platform::ObjArray<CNapis> m_aTexts;
    platform::ObjArray<CPicture> m_aPictures;
    platform::ObjArray<CRamka> m_aCardAreas;
};

// Position of a drawing layer in the storage order 0, 1, 6, 7, 2, 3, 4, 8, 9, 10, 5, or -1.
int StorageSlot(int layerCode);
// The layer code at a storage position.
int LayerAtSlot(int slot);
// Position of a layout layer in the order 2, 3, 4, 8, 9, 10, 5 of the sheets, or -1.
int LayoutSlot(int layerCode);
bool IsDrawingLayer(int layerCode);  // 0 to 10

// The document of the main program: model parameters, the eleven drawing layers and the working
// layer with their extents, the layouts and their sheets, the dieboard and costing state.
//
// Member names follow the model block; other parts of the program call some of them otherwise:
// m_aLayerUsed is "LayerUsed" or "layer has elements" (also m_bLayerHasElements), m_aDieBox is
// "DieExtents", m_aDimensionBox "DimensionExtents", m_aOtherBox "AuxiliaryExtents", m_workBox
// "WorkExtents", m_nCurrentLayer "CurrentLayer", m_aMarkerLines "MarkerLines".
class CVeltranoDoc : public platform::ui::Document, public BoxParameters {
  public:
    // Reads the rates and the save folder through the environment (the default one when none
    // is given); the environment must outlive the document.
    CVeltranoDoc();
    explicit CVeltranoDoc(const DocEnvironment& env);
    ~CVeltranoDoc() override;
    CVeltranoDoc(const CVeltranoDoc&) = delete;
    CVeltranoDoc& operator=(const CVeltranoDoc&) = delete;

    // File > New: reads the save folder again, names the document into it, sets pi.
    bool OnNewDocument() override;
    // Stores the file in the current version, or loads any version this program wrote. A load
    // of a file whose version string is unknown throws UnknownFileVersion.
    void Serialize(platform::io::Archive& archive) override;
    // Refuses a file of an unknown version with a message of its own (false: the user has
    // been told); other failures go to the caller as they do for every document.
    bool OnOpenDocument(const std::string& path) override;
    const DocEnvironment& Environment() const { return *m_env; }

    // --- drawing files merged into the current layer: the lines, arcs and texts of the
    // file's layer 0, scaled about its origin and moved to (x, y); path below the database
    // folder ("Symbols\FluteDir_X.veltra"). One undo entry per stored element.
    void MergeDrawingFile(const std::string& relativePath, double x, double y, double scale,
                          CUndoStep& undo);
    void InsertDrawingFile(const std::string& relativePath, double x, double y, double scale);
    void InsertSymbol(const std::string& relativePath, double x, double y);
    // Size "auto": scale min(40, L, W, H) / 40; any other size: 1.
    void InsertDirectionSymbol(const std::string& relativePath, double x, double y,
                               const std::string& size);

    // --- the active document (through the frame's provider; null without one)
    class ActiveDocumentProvider {
      public:
        virtual ~ActiveDocumentProvider() = default;
        virtual CVeltranoDoc* ActiveDocument() const = 0;
    };
    static void SetActiveDocumentProvider(const ActiveDocumentProvider* provider);
    static CVeltranoDoc* GetActiveDoc();

    // Keeps only digits, '.' and ','; the last separator is the decimal point; no sign. A
    // number beyond a double reads as 0.
    static double ParseNumber(std::string text);

    // --- values of the active view for placeholders (layer names, price precision, costing)
    void SetPlaceholderSource(const PlaceholderSource* source) { m_pPlaceholderSource = source; }
    PlaceholderContext GetPlaceholderContext() const;

    // --- line and dimension adders: 1 stored, 0 refused
    int AddLine(int kind, double x1, double y1, double x2, double y2);
    int AddLineWithBridges(int kind, double x1, double y1, double x2, double y2, double bw, int bc);
    int AddLineCopy(const CLinia& line);
    int AddLineToBottom(int kind, double x1, double y1, double x2, double y2);
    int AddLineToBottomWithBridges(int kind, double x1, double y1, double x2, double y2, double bw,
                                   int bc);
    int AddLineToLid(int kind, double x1, double y1, double x2, double y2);
    int AddLineToLidWithBridges(int kind, double x1, double y1, double x2, double y2, double bw,
                                int bc);
    int AddLineToLayoutBottom(int kind, double x1, double y1, double x2, double y2);
    int AddLineToLayoutBottomWithBridges(int kind, double x1, double y1, double x2, double y2,
                                         double bw, int bc);
    int AddLineToLayoutLid(int kind, double x1, double y1, double x2, double y2);
    int AddLineToLayoutLidWithBridges(int kind, double x1, double y1, double x2, double y2,
                                      double bw, int bc);
    int AddLineToLayoutBottomLid(int kind, double x1, double y1, double x2, double y2);
    int AddLineToLayoutBottomLidWithBridges(int kind, double x1, double y1, double x2, double y2,
                                            double bw, int bc);
    int AddLineToFreeLayout(int kind, double x1, double y1, double x2, double y2);
    int AddLineToFreeLayoutWithBridges(int kind, double x1, double y1, double x2, double y2,
                                       double bw, int bc);
    int AddDimension(int kind, double x1, double y1, double x2, double y2);
    int AddDimensionToBottom(int kind, double x1, double y1, double x2, double y2);
    int AddDimensionToLid(int kind, double x1, double y1, double x2, double y2);
    int AddDimensionToLayoutBottom(int kind, double x1, double y1, double x2, double y2);
    int AddDimensionToLayoutLid(int kind, double x1, double y1, double x2, double y2);
    int AddDimensionToLayoutBottomLid(int kind, double x1, double y1, double x2, double y2);
    int AddDimensionToFreeLayout(int kind, double x1, double y1, double x2, double y2);

    // --- arcs, texts, pictures, card areas, marker lines
    int AddArc(int kind, double cx, double cy, double r, double start, double end);
    int AddArcWithBridges(int kind, double cx, double cy, double r, double start, double end,
                          double bw, int bc);
    int AddArcCopy(const CLuk& arc);
    int AddArcToBottom(int kind, double cx, double cy, double r, double start, double end);
    int AddArcToBottomWithBridges(int kind, double cx, double cy, double r, double start,
                                  double end, double bw, int bc);
    int AddArcToLid(int kind, double cx, double cy, double r, double start, double end);
    int AddArcToLidWithBridges(int kind, double cx, double cy, double r, double start, double end,
                               double bw, int bc);
    int AddArcToLayoutBottomWithBridges(int kind, double cx, double cy, double r, double start,
                                        double end, double bw, int bc);
    int AddArcToLayoutLidWithBridges(int kind, double cx, double cy, double r, double start,
                                     double end, double bw, int bc);
    int AddArcToLayoutBottomLidWithBridges(int kind, double cx, double cy, double r, double start,
                                           double end, double bw, int bc);
    int AddArcThrough3Points(int kind, CPunkt p1, CPunkt p2, CPunkt p3);
    int AddArcThrough3PointsWithBridges(int kind, CPunkt p1, CPunkt p2, CPunkt p3, double bw,
                                        int bc);
    int AddText(int kind, double x, double y, double angle, double height, int fontType,
                int alignment, const std::string& text);
    int AddPicture(double x, double y, double width, double height, double rotation,
                   const std::string& path);
    int AddCardArea(int areaKind, double x1, double y1, double x2, double y2);
    int AddMarkerLine(int kind, double x1, double y1, double x2, double y2);

    // --- placements and blocks
    void AddLayoutBottomPlacement(double x, double y, int rotation);
    void AddLayoutLidPlacement(double x, double y, int rotation);
    void AddLayoutBottomLinerPlacement(double x, double y, int rotation);
    void AddLayoutLidLinerPlacement(double x, double y, int rotation);
    void AddLayoutBottomLidPlacement(int sample, double x, double y, int rotation);
    void AddLayoutBottomLidLinerPlacement(int sample, double x, double y, int rotation);
    void AddFreeLayoutPlacement(int blockIndex, double x, double y, int rotation,
                                unsigned char selected);
    int AddBlock();

    // --- accessors: stored pointers, null (0 for a count) for a layer without that list or an
    // index outside it (which asserts in debug builds)
    CLinia* GetLine(int i) const;
    int GetLineCount() const;
    CLinia* GetLastLine() const;
    CLinia* GetSecondLastLine() const;
    CLinia* GetDimension(int i) const;
    int GetDimensionCount() const;
    CLuk* GetArc(int i) const;
    int GetArcCount() const;
    CLuk* GetLastArc() const;
    CLuk* GetSecondLastArc() const;
    CNapis* GetText(int i) const;
    int GetTextCount() const;
    CPicture* GetPicture(int i) const;
    int GetPictureCount() const;
    CRamka* GetCardArea(int i) const;
    int GetCardAreaCount() const;
    platform::ObjArray<CLinia>* GetLineArray();
    platform::ObjArray<CLinia>* GetDimensionArray();
    platform::ObjArray<CLuk>* GetArcArray();
    platform::ObjArray<CNapis>* GetTextArray();
    platform::ObjArray<CPicture>* GetPictureArray();
    platform::ObjArray<CRamka>* GetCardAreaArray();

    CLinia* GetLayoutSampleLine(int i) const;
    CLuk* GetLayoutSampleArc(int i) const;
    CNapis* GetLayoutSampleText(int i) const;
    CLinia* GetLayoutBottomSampleLine(int i) const;
    CLuk* GetLayoutBottomSampleArc(int i) const;
    CNapis* GetLayoutBottomSampleText(int i) const;
    CLinia* GetLayoutLidSampleLine(int i) const;
    CLuk* GetLayoutLidSampleArc(int i) const;
    CNapis* GetLayoutLidSampleText(int i) const;

    CLinia* GetBottomLine(int i) const;
    CLinia* GetLidLine(int i) const;
    CLinia* GetLayoutBottomLine(int i) const;
    CLinia* GetLayoutLidLine(int i) const;
    CLinia* GetLayoutBottomLidLine(int i) const;
    CLinia* GetFreeLayoutLine(int i) const;
    CLinia* GetBottomDimension(int i) const;
    CLinia* GetLidDimension(int i) const;
    CLinia* GetLayoutBottomDimension(int i) const;
    CLinia* GetLayoutLidDimension(int i) const;
    CLinia* GetLayoutBottomLidDimension(int i) const;
    CLinia* GetFreeLayoutDimension(int i) const;
    CLuk* GetBottomArc(int i) const;
    CLuk* GetLidArc(int i) const;
    CLuk* GetLayoutBottomArc(int i) const;
    CLuk* GetLayoutLidArc(int i) const;
    CLuk* GetLayoutBottomLidArc(int i) const;
    CLuk* GetFreeLayoutArc(int i) const;

    CSamplePlacement* GetPlacement(int i) const;
    int GetPlacementCount() const;
    CSamplePlacement* GetLayoutBottomPlacement(int i) const;
    CSamplePlacement* GetLayoutLidPlacement(int i) const;
    CSamplePlacement* GetLayoutBottomLidPlacement(int i) const;
    CSamplePlacement* GetLayoutBottomLinerPlacement(int i) const;
    CSamplePlacement* GetLayoutLidLinerPlacement(int i) const;
    CSamplePlacement* GetLayoutBottomLidLinerPlacement(int i) const;
    CSamplePlacement* GetFreeLayoutPlacement(int i) const;
    CBlock* GetBlock(int i) const;
    // The block a placement names, or none when its index names no block (placements may
    // outlive the blocks they name).
    CBlock* FindBlock(int i) const;

    // The group of a layer code (0 to 10 or 1000), or null.
    LayerGroup* Layer(int layerCode);
    const LayerGroup* Layer(int layerCode) const;
    // Per-layer state by layer code (0 to 10); null for other codes.
    LayerExtents* DieBox(int layerCode);
    LayerExtents* DimensionBox(int layerCode);
    LayerExtents* OtherBox(int layerCode);
    int* LayerUsed(int layerCode);
    // Layout layers only (2, 3, 4, 8, 9, 10; sheets and sheet boxes also 5); null otherwise.
    LayoutGrid* Grid(int layerCode);
    SheetSpec* Sheet(int layerCode);
    LayerExtents* SheetBox(int layerCode);
    const LayerExtents* DieBox(int layerCode) const;
    const LayoutGrid* Grid(int layerCode) const;
    const SheetSpec* Sheet(int layerCode) const;
    const LayerExtents* SheetBox(int layerCode) const;

    // --- extents, clearing and the working layer
    // The outputs come as min x, max x, min y, max y.
    void GetLayerExtents(double& minX, double& maxX, double& minY, double& maxY) const;
    void GetLayerTotalExtents(double& minX, double& maxX, double& minY, double& maxY) const;
    void RecalcLayerExtents();
    void RecalcBottomExtents();
    void RecalcLidExtents();
    void RecalcBottomLinerExtents();
    void RecalcLidLinerExtents();
    void ClearLayer(int layerCode);
    void CopyLayerToWorkLayer(int sourceLayer);

    // --- model generation: doc::RunGenerator (ModelData.h) calls the installed generators.

    // --- knife-outline area
    double GetLayerNetArea();
    double ComputeKnifeOutlineArea(int layerCode);

    // --- overall dimension lines
    void AddOverallDimensions();
    void AddBottomOverallDimensions();
    void AddLidOverallDimensions();
    void AddBottomLinerOverallDimensions();
    void AddLidLinerOverallDimensions();
    void AddLayoutBottomOverallDimensions();
    void AddLayoutLidOverallDimensions();
    void AddLayoutBottomLinerOverallDimensions();
    void AddLayoutLidLinerOverallDimensions();
    void AddLayoutBottomLidOverallDimensions();
    void AddLayoutBottomLidLinerOverallDimensions();
    void AddFreeLayoutOverallDimensions();
    void AddLayoutAndSheetDimensions(double layoutMinX, double layoutMaxX, double layoutMinY,
                                     double layoutMaxY, double sheetMinX, double sheetMaxX,
                                     double sheetMinY, double sheetMaxY);
    void NormalizeDimensionDirections();

    // --- shape builders
    void AddRectangle(int kind, double x, double y, double width, double height, bool turned);
    void AddEllipse(int kind, double x, double y, double width, double height, bool turned);
    void AddHangerHole(int kind, double x, double y, double slotLength, double slotWidth,
                       double holeHeight, double arcRadius, double angle, double apexOffset);
    void AddDoubleHangerHole(int kind, double x, double y, double slotLength, double slotWidth,
                             double holeHeight, double arcRadius, double angle, double apexOffset);

    // ===== members, in the order of the model block (BoxParameters comes first) =====
    LayerGroup m_aLayers[11];  // storage order
    platform::ObjArray<CBlock> m_aBlocks;
    platform::ObjArray<CLinia> m_aMarkerLines;  // kind 999989 crosses; no checks, no extents
    LayerGroup m_workLayer;                     // layer 1000
    int m_aLayerUsed[11] = {};                  // storage order; tested as > 0
    LayerExtents m_aDieBox[11];                 // storage order
    LayerExtents m_aDimensionBox[11];
    LayerExtents m_aOtherBox[11];
    LayerExtents m_workBox;
    int m_nCurrentLayer = 0;
    unsigned char m_bLoaded = 0;
    unsigned char m_bJustSaved = 0;
    double m_dPi = 3.141592653589793;
    LayoutGrid m_aLayoutGrid[6];  // layers 2, 3, 4, 8, 9, 10
    // Nesting results of the samples 0 and 1; 1e9 marks a value not set.
    std::array<double, 18> m_aNestData;
    std::array<double, 8> m_aNestExtra;
    unsigned char m_bNestFlagA = 0;
    int m_nNestMode = 0;
    unsigned char m_bNestFlagB = 0;
    int m_nOrientations = 0;
    int m_nNestAux1 = 0, m_nNestAux2 = 0, m_nNestAux3 = 0;
    // The same for the liners 6 and 7.
    std::array<double, 18> m_aLinerNestData;
    unsigned char m_bLinerNestFlagA = 0;
    int m_nLinerNestMode = 0;
    unsigned char m_bLinerNestFlagB = 0;
    SheetSpec m_aSheets[7];  // layers 2, 3, 4, 8, 9, 10, 5
    // The sheet outlines of the same layers, in memory order min x, min y, max x, max y.
    LayerExtents m_aSheetBox[7];
    unsigned char m_bJoinTouchingLines = 0;
    int m_nReserved = -1;  // "dieboard machine index"; carried in the file, read by nothing
    DieboardParams m_dieboard;
    std::string m_strLastSymbol;
    std::string m_strProgramFolder;
    std::string m_strDatabaseFolder;
    // The folder of bitmaps for import as the view last handed it over (trailing backslash);
    // for the import, export and card code. Not stored in the file.
    std::string m_strImportBitmapsFolder;
    std::string m_strSaveFolder;
    double m_dGlueZoneWidth = 0.0;
    double m_dGlueZoneInset = 0.0;
    int m_nGlueZoneKind = 0;
    unsigned char m_bGlueZoneOn = 0;  // the ECMA setting "Glue perforation on flaps"; not saved
    double m_dRateUSD = 1.0;
    double m_dRateEUR = 1.0746;
    double m_dRatePLN = 0.2287;
    CostingState m_costing;
    std::array<double, 5> m_aBoxmakerValues{};  // box-making-machine results
    std::string m_strBoxmakerParams;            // its machine parameter text
    std::string m_strMergeCaption;
    std::string m_strMergeMessage;
    std::string m_strMergePath;  // the last merged file, full path

  private:
    void Construct();
    void ReadExchangeRates();
    void ReadSaveFolder();
    void ResetLayerBoxes(int layerCode);

    int AddLineTo(int layerCode, int kind, double x1, double y1, double x2, double y2, double bw,
                  int bc);
    int AddDimensionTo(int layerCode, int kind, double x1, double y1, double x2, double y2);
    int AddArcTo(int layerCode, int kind, double cx, double cy, double r, double start, double end,
                 double bw, int bc);
    void AddSamplePlacement(int layoutLayer, int sampleLayer, int index, double x, double y,
                            int rotation);
    void RecalcSampleTwin(int layerCode);
    void AddSampleOverallDimensions(int layerCode, bool boundAdder);
    void AddOneSampleLayoutDimensions(int layoutLayer, int sampleLayer, bool boundAdder);
    void AddBottomLidLayoutDimensions(int layoutLayer, int bottomLayer, int lidLayer,
                                      bool boundAdder);
    CLinia* AddDimensionVia(int layerCode, bool boundAdder, double x1, double y1, double x2,
                            double y2);

    const DocEnvironment* m_env = nullptr;
    const PlaceholderSource* m_pPlaceholderSource = nullptr;
};

}  // namespace doc
