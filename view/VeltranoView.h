#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "doc/Document.h"
#include "doc/Placeholders.h"
#include "doc/Records.h"
#include "doc/Undo.h"
#include "platform/core/Color.h"
#include "platform/core/Geometry.h"
#include "platform/core/ObjArray.h"
#include "platform/gfx/Canvas.h"
#include "platform/res/Resources.h"
#include "platform/ui/View.h"
#include "view/DialogTexts.h"
#include "view/LayerPropsDlg.h"
#include "view/ProjectDataDlg.h"
#include "view/ViewFrame.h"
#include "view/ViewTexts.h"

namespace view {

inline constexpr int kToolCodeCount = 52;
inline constexpr int kSnapCodeCount = 8;
inline constexpr int kNoPlacement = 1000000000;
inline constexpr double kNothingSnapped = 1e9;
// The drawing tools' code of the select tool, the one a view starts with.
inline constexpr int kSelectTool = 1;

// The window font a text of `height` (device units of the drawing's text height) is drawn and
// printed in, turned by the angle.
platform::gfx::FontSpec WindowTextFont(double height, double angleDeg);

// Command ids the view binds (Polish / English).
namespace cmd {
inline constexpr platform::res::CommandIds ZoomAll{32783, 32788};
inline constexpr platform::res::CommandIds ZoomIn{32785, 32790};
inline constexpr platform::res::CommandIds ZoomOut{32784, 32789};
inline constexpr platform::res::CommandIds ZoomWindow{32939, 32994};
inline constexpr platform::res::CommandIds Bridges{32948, 33001};
inline constexpr platform::res::CommandIds Grid{33057, 33058};
inline constexpr int LineWidth1 = 33043, LineWidth7 = 33049;
inline constexpr platform::res::CommandIds ProjectData{32931, 32988};
inline constexpr platform::res::CommandIds LayerProps{32771, 32772};
// The status bar's cursor-position pane.
inline constexpr int CursorPane = 61446;
}  // namespace cmd

// The cursor-position pane's text: "%.4f,%.4f" with every '.' made a ',', so (12.3456, -7.5)
// shows "12,3456,-7,5000".
std::string CursorPaneText(double x, double y);

// The one view of the drawing program: shows the current layer of a CVeltranoDoc and holds
// the state the drawing commands share (viewport, tools, undo stacks, selection buffer).
class CVeltranoView : public platform::ui::View, public doc::PlaceholderSource {
  public:
    CVeltranoView();
    ~CVeltranoView() override;

    // The frame and the later subsystems; each may be null (nothing is called then).
    void SetFrame(ViewFrame* frame) { m_frame = frame; }
    ViewFrame* Frame() const { return m_frame; }
    void SetModelCommands(ModelCommands* m) { m_modelCommands = m; }
    // The model commands the view keeps for its whole life (they own its model dialogs).
    void OwnModelCommands(std::unique_ptr<ModelCommands> m) {
        m_ownedModelCommands = std::move(m);
        m_modelCommands = m_ownedModelCommands.get();
    }
    ModelCommands* GetModelCommands() const { return m_modelCommands; }
    void SetLayoutCommands(LayoutCommands* l) { m_layoutCommands = l; }
    // The layout commands the view keeps for its whole life (they own its layout dialogs).
    void OwnLayoutCommands(std::unique_ptr<LayoutCommands> l) {
        m_ownedLayoutCommands = std::move(l);
        m_layoutCommands = m_ownedLayoutCommands.get();
    }
    LayoutCommands* GetLayoutCommands() const { return m_layoutCommands; }
    // The drawing tools the view keeps for its whole life; they get its mouse and keys.
    void OwnTools(std::unique_ptr<ToolHandler> tools) { m_ownedTools = std::move(tools); }
    ToolHandler* GetTools() const { return m_ownedTools.get(); }
    // Further command sets the view keeps for its whole life (they bind their commands on it).
    void OwnCommandSet(std::unique_ptr<CommandSet> set) { m_commandSets.push_back(std::move(set)); }
    // Makes the select tool the current one, as a new view has it (after a regeneration).
    void ChooseSelectTool() { m_tool = kSelectTool; }
    // The document shown; the framework's document unless one was attached directly.
    doc::CVeltranoDoc* GetDoc() const;
    // Layer names and price precision for the placeholders of the document's texts; the
    // costing values stay 0 until the costing command fills them.
    doc::PlaceholderContext GetPlaceholderContext() const override;
    // The active drawing view of the main window (the drawing's own while its 3-D window is the
    // active one), or null (no window, no view, another kind).
    static CVeltranoView* GetView();
    // The toolbar buttons whose check the view reads at activation (the line kinds and snap
    // modes), English and Polish ids.
    static std::vector<int> SwitchButtonIds();
    void AttachDocument(doc::CVeltranoDoc* document) { m_attachedDoc = document; }

    // ---- framework hooks
    void OnInitialUpdate() override;
    void OnActivateView(bool activate, platform::ui::View* activated,
                        platform::ui::View* deactivated) override;
    // The first paint after a load or save does its work, then the whole view is repainted.
    void OnDraw(platform::gfx::Canvas& canvas) override;
    // A fit to the window asked while the window had no size yet is done once it has one.
    void OnSize(platform::ISize size) override;
    void RememberAutoFit();
    // Reads the client size and fills it with the background; nonzero.
    int OnEraseBkgnd(platform::gfx::Canvas& canvas);
    void OnMouse(const platform::ui::MouseEvent& event) override;
    // The pointer moved over the view (client pixels): the cursor pane shows where it is in
    // the drawing.
    void OnMouseMove(platform::IPoint point);
    void OnKey(const platform::ui::KeyEvent& event) override;

    // ---- painting
    void Redraw();
    // A fresh copy of the scene with the preview lists (client pixels) drawn on top, shown in
    // one transfer: the rubber-band previews of the tools, never drawn by XOR.
    void RedrawWithPreviews();
    void PaintScene(platform::gfx::Canvas& canvas);
    void PaintGrid(platform::gfx::Canvas& canvas);
    void PaintLayer(platform::gfx::Canvas& canvas);
    void PaintPlacedSamples(platform::gfx::Canvas& canvas);
    void PaintLayerRecords(platform::gfx::Canvas& canvas, doc::CVeltranoDoc& doc);

    // Screen painters; coordinates in client pixels unless said otherwise.
    void PaintLine(platform::gfx::Canvas& dc, int kind, double x1, double y1, double x2, double y2,
                   unsigned char selected, double bridgeWidth, unsigned bridgeCount);
    void PaintDimension(platform::gfx::Canvas& dc, int kind, double x1, double y1, double x2,
                        double y2, unsigned char selected);  // mm
    void PaintArc(platform::gfx::Canvas& dc, int kind, double cx, double cy, double radius,
                  double start, double end, unsigned char selected, double bridgeWidth,
                  unsigned bridgeCount);
    void PaintText(platform::gfx::Canvas& dc, int kind, double x, double y, double angle,
                   double height, int fontType, int alignment, std::string text,
                   unsigned char selected);
    void PaintMissingPicture(platform::gfx::Canvas& dc, double x, double y, double width,
                             double height, double rotation, std::string path,
                             unsigned char selected);  // mm
    void PaintCardArea(platform::gfx::Canvas& dc, int areaKind, double x1, double y1, double x2,
                       double y2, unsigned char selected);

    // Printer painters; device units.
    void PrintLine(platform::gfx::Canvas& dc, int penWidth, int kind, double x1, double y1,
                   double x2, double y2, double bridgeWidth, unsigned bridgeCount);
    void PrintDimension(platform::gfx::Canvas& dc, int penWidth, int kind, double x1, double y1,
                        double x2, double y2, double value, double unitsPerMm);
    void PrintArc(platform::gfx::Canvas& dc, int penWidth, int kind, double cx, double cy,
                  double radius, double start, double end, double bridgeWidth,
                  unsigned bridgeCount);
    void PrintText(platform::gfx::Canvas& dc, int penWidth, int kind, double x, double y,
                   double angle, double height, int fontType, int alignment, std::string text);
    void PrintPicture(platform::gfx::Canvas& dc, double x, double y, double width, double height,
                      double rotation, const platform::gfx::Image* bitmap, std::string path);

    // ---- coordinates and numbers
    platform::IPoint WorldToScreen(doc::CPunkt p) const;
    doc::CPunkt ScreenToWorld(int px, int py) const;
    static doc::CPunkt Midpoint(doc::CPunkt a, doc::CPunkt b);
    static double Distance(doc::CPunkt a, doc::CPunkt b);
    static int Sign(double v);
    // The lenient and the strict number of platform::text (Numbers.h); 0 for a number
    // beyond a double.
    static double ParseNumber(std::string text);
    static double ParseSignedNumber(std::string text);

    // ---- zoom and display
    void OnZoomAll();
    void OnZoomIn();
    void OnZoomOut();
    void OnZoomWindow();
    void OnViewBridges();
    void OnViewGrid();
    void OnLineWidth(int n);

    // ---- snapping and picking
    doc::CPunkt SnapPoint(int px, int py);
    int FindNearestLine(doc::CPunkt p, int& index, int& placement, int& block);
    int FindNearestArc(doc::CPunkt p, int& index, int& placement, int& block);
    int FindNearestDimension(doc::CPunkt p, int& index, int& placement, int& untouched);
    doc::CPunkt FindNearestEndPoint(int px, int py);
    doc::CPunkt SnapToLine(int px, int py, const doc::CLinia& line);
    doc::CPunkt SnapToArc(int px, int py, const doc::CLuk& arc);

    // ---- undo and selection buffer
    void PushUndo(std::unique_ptr<doc::CUndoStep> step);
    void ClearUndoStack();
    void ClearSelectionBuffer();
    void CopySelectionToBuffer(doc::CPunkt base);
    void CopySelectionToBufferRotated(doc::CPunkt base);
    // The stack of a layer code, null for the working layer.
    platform::ObjArray<doc::CUndoStep>* UndoStack(int layerCode);
    int* UndoPosition(int layerCode);

    // ---- project and layer commands
    void OnProjectData();
    void OnLayerProperties();

    // ---- the view's state for the other folders
    // The folders beside the view read and write its state through these, never through the
    // members below (devtools/check_house_rules.sh checks it); the groups are the members'.
    // ---- viewport and display
    platform::IRect ClientArea() const { return m_clientRect; }
    void SetClientArea(platform::IRect value) { m_clientRect = value; }
    int ClientWidth() const { return m_clientWidth; }
    void SetClientWidth(int value) { m_clientWidth = value; }
    int ClientHeight() const { return m_clientHeight; }
    void SetClientHeight(int value) { m_clientHeight = value; }
    double Scale() const { return m_scale; }
    void SetScale(double value) { m_scale = value; }
    double OffsetX() const { return m_offsetX; }
    void SetOffsetX(double value) { m_offsetX = value; }
    double OffsetY() const { return m_offsetY; }
    void SetOffsetY(double value) { m_offsetY = value; }
    int Layer() const { return m_layer; }
    void SetLayer(int value) { m_layer = value; }
    int ShowBridges() const { return m_showBridges; }
    void SetShowBridges(int value) { m_showBridges = value; }
    int ShowGrid() const { return m_showGrid; }
    void SetShowGrid(int value) { m_showGrid = value; }
    int LineWidth() const { return m_lineWidth; }
    platform::Color BackgroundColour() const { return m_backgroundColour; }
    void SetBackgroundColour(platform::Color value) { m_backgroundColour = value; }
    unsigned SceneRevision() const { return m_sceneRevision; }
    unsigned char ModelLoadedPaint() const { return m_modelLoadedPaint; }

    // ---- tool previews
    const platform::ObjArray<doc::CLinia>& PreviewLines() const { return m_previewLines; }
    platform::ObjArray<doc::CLinia>& PreviewLines() { return m_previewLines; }
    const platform::ObjArray<doc::CLuk>& PreviewArcs() const { return m_previewArcs; }
    platform::ObjArray<doc::CLuk>& PreviewArcs() { return m_previewArcs; }
    const platform::ObjArray<doc::CNapis>& PreviewTexts() const { return m_previewTexts; }
    platform::ObjArray<doc::CNapis>& PreviewTexts() { return m_previewTexts; }
    const std::array<doc::CPunkt, 5>& ToolPoints() const { return m_toolPoints; }
    std::array<doc::CPunkt, 5>& ToolPoints() { return m_toolPoints; }

    // ---- tool state and snapping
    int Tool() const { return m_tool; }
    void SetTool(int value) { m_tool = value; }
    int SavedTool() const { return m_savedTool; }
    void SetSavedTool(int value) { m_savedTool = value; }
    int ToolStep() const { return m_toolStep; }
    void SetToolStep(int value) { m_toolStep = value; }
    int SavedToolStep() const { return m_savedToolStep; }
    int LineKind() const { return m_lineKind; }
    void SetLineKind(int value) { m_lineKind = value; }
    int SnapMode() const { return m_snapMode; }
    void SetSnapMode(int value) { m_snapMode = value; }
    const std::string& CursorText() const { return m_cursorText; }
    void SetCursorText(std::string value) { m_cursorText = std::move(value); }
    int SnapPickCount() const { return m_snapPickCount; }
    void SetSnapPickCount(int value) { m_snapPickCount = value; }
    unsigned char LockX() const { return m_lockX; }
    void SetLockX(unsigned char value) { m_lockX = value; }
    unsigned char LockY() const { return m_lockY; }
    void SetLockY(unsigned char value) { m_lockY = value; }
    const std::array<unsigned char, 512>& SnapAllowed() const { return m_snapAllowed; }
    const std::array<unsigned char, 512>& AxisLockAllowed() const { return m_axisLockAllowed; }
    unsigned char ConstructionLine() const { return m_constructionLine; }
    void SetConstructionLine(unsigned char value) { m_constructionLine = value; }

    // ---- value-dialog defaults
    int ArcDirection() const { return m_arcDirection; }
    void SetArcDirection(int value) { m_arcDirection = value; }
    double CircleRadius() const { return m_circleRadius; }
    void SetCircleRadius(double value) { m_circleRadius = value; }
    double ExtendLength() const { return m_extendLength; }
    void SetExtendLength(double value) { m_extendLength = value; }
    double ChamferLength1() const { return m_chamferLength1; }
    void SetChamferLength1(double value) { m_chamferLength1 = value; }
    double ChamferLength2() const { return m_chamferLength2; }
    void SetChamferLength2(double value) { m_chamferLength2 = value; }
    double RectWidth() const { return m_rectWidth; }
    void SetRectWidth(double value) { m_rectWidth = value; }
    double RectHeight() const { return m_rectHeight; }
    void SetRectHeight(double value) { m_rectHeight = value; }
    double SegmentLength() const { return m_segmentLength; }
    void SetSegmentLength(double value) { m_segmentLength = value; }
    double ParallelDistance() const { return m_parallelDistance; }
    void SetParallelDistance(double value) { m_parallelDistance = value; }
    double Angle() const { return m_angle; }
    void SetAngle(double value) { m_angle = value; }
    double ScaleX() const { return m_scaleX; }
    void SetScaleX(double value) { m_scaleX = value; }
    double ScaleY() const { return m_scaleY; }
    void SetScaleY(double value) { m_scaleY = value; }
    double StretchX() const { return m_stretchX; }
    void SetStretchX(double value) { m_stretchX = value; }
    double StretchY() const { return m_stretchY; }
    void SetStretchY(double value) { m_stretchY = value; }
    double ShiftX() const { return m_shiftX; }
    void SetShiftX(double value) { m_shiftX = value; }
    double ShiftY() const { return m_shiftY; }
    void SetShiftY(double value) { m_shiftY = value; }
    int CountX() const { return m_countX; }
    void SetCountX(int value) { m_countX = value; }
    int CountY() const { return m_countY; }
    void SetCountY(int value) { m_countY = value; }
    int MirrorMode() const { return m_mirrorMode; }
    void SetMirrorMode(int value) { m_mirrorMode = value; }
    float PictureDpi() const { return m_pictureDpi; }
    void SetPictureDpi(float value) { m_pictureDpi = value; }
    int SegmentAnchor() const { return m_segmentAnchor; }
    void SetSegmentAnchor(int value) { m_segmentAnchor = value; }
    int CardAreaKind() const { return m_cardAreaKind; }
    void SetCardAreaKind(int value) { m_cardAreaKind = value; }
    doc::CPunkt SegmentStart() const { return m_segmentStart; }
    void SetSegmentStart(doc::CPunkt value) { m_segmentStart = value; }
    doc::CPunkt SegmentEnd() const { return m_segmentEnd; }
    void SetSegmentEnd(doc::CPunkt value) { m_segmentEnd = value; }

    // ---- die-line defaults
    double BridgeWidth() const { return m_bridgeWidth; }
    void SetBridgeWidth(double value) { m_bridgeWidth = value; }
    double BridgeMaxDistance() const { return m_bridgeMaxDistance; }
    void SetBridgeMaxDistance(double value) { m_bridgeMaxDistance = value; }
    double BridgeMaxFreeLength() const { return m_bridgeMaxFreeLength; }
    void SetBridgeMaxFreeLength(double value) { m_bridgeMaxFreeLength = value; }
    int BridgeCount() const { return m_bridgeCount; }
    void SetBridgeCount(int value) { m_bridgeCount = value; }
    double PerfKnifeLength() const { return m_perfKnifeLength; }
    void SetPerfKnifeLength(double value) { m_perfKnifeLength = value; }
    double PerfGapLength() const { return m_perfGapLength; }
    void SetPerfGapLength(double value) { m_perfGapLength = value; }
    double ComboKnifeLength() const { return m_comboKnifeLength; }
    void SetComboKnifeLength(double value) { m_comboKnifeLength = value; }
    double ComboCreaseLength() const { return m_comboCreaseLength; }
    void SetComboCreaseLength(double value) { m_comboCreaseLength = value; }

    // ---- undo

    // ---- selection buffer
    const platform::ObjArray<doc::CLinia>& BufLines() const { return m_bufLines; }
    platform::ObjArray<doc::CLinia>& BufLines() { return m_bufLines; }
    const std::vector<unsigned>& BufLineIndices() const { return m_bufLineIndices; }
    std::vector<unsigned>& BufLineIndices() { return m_bufLineIndices; }
    const platform::ObjArray<doc::CLuk>& BufArcs() const { return m_bufArcs; }
    platform::ObjArray<doc::CLuk>& BufArcs() { return m_bufArcs; }
    const std::vector<unsigned>& BufArcIndices() const { return m_bufArcIndices; }
    std::vector<unsigned>& BufArcIndices() { return m_bufArcIndices; }
    const platform::ObjArray<doc::CLinia>& BufDimensions() const { return m_bufDimensions; }
    platform::ObjArray<doc::CLinia>& BufDimensions() { return m_bufDimensions; }
    const std::vector<unsigned>& BufDimensionIndices() const { return m_bufDimensionIndices; }
    std::vector<unsigned>& BufDimensionIndices() { return m_bufDimensionIndices; }
    const platform::ObjArray<doc::CNapis>& BufTexts() const { return m_bufTexts; }
    platform::ObjArray<doc::CNapis>& BufTexts() { return m_bufTexts; }
    const std::vector<unsigned>& BufTextIndices() const { return m_bufTextIndices; }
    std::vector<unsigned>& BufTextIndices() { return m_bufTextIndices; }
    const platform::ObjArray<doc::CPicture>& BufPictures() const { return m_bufPictures; }
    platform::ObjArray<doc::CPicture>& BufPictures() { return m_bufPictures; }
    const std::vector<unsigned>& BufPictureIndices() const { return m_bufPictureIndices; }
    std::vector<unsigned>& BufPictureIndices() { return m_bufPictureIndices; }
    const platform::ObjArray<doc::CSamplePlacement>& BufPlacements() const {
        return m_bufPlacements;
    }
    platform::ObjArray<doc::CSamplePlacement>& BufPlacements() { return m_bufPlacements; }
    const std::vector<unsigned>& BufPlacementIndices() const { return m_bufPlacementIndices; }
    std::vector<unsigned>& BufPlacementIndices() { return m_bufPlacementIndices; }

    // ---- export and generator options
    unsigned char DxfSaveDimensions() const { return m_dxfSaveDimensions; }
    void SetDxfSaveDimensions(unsigned char value) { m_dxfSaveDimensions = value; }
    unsigned char DxfBlocksAsBlocks() const { return m_dxfBlocksAsBlocks; }
    void SetDxfBlocksAsBlocks(unsigned char value) { m_dxfBlocksAsBlocks = value; }
    unsigned char DxfTarget() const { return m_dxfTarget; }
    void SetDxfTarget(unsigned char value) { m_dxfTarget = value; }
    double HpglUnit() const { return m_hpglUnit; }
    void SetHpglUnit(double value) { m_hpglUnit = value; }
    int SvgUnit() const { return m_svgUnit; }
    void SetSvgUnit(int value) { m_svgUnit = value; }
    int DimensionDecimals() const { return m_dimensionDecimals; }
    void SetDimensionDecimals(int value) { m_dimensionDecimals = value; }

    // ---- cost inputs
    int PriceDecimals() const { return m_priceDecimals; }
    void SetPriceDecimals(int value) { m_priceDecimals = value; }
    // The die-cut inputs of a price calculation for a layer's slot (0..10), as the placeholders
    // show them (metres; square metres).
    void SetCostInputs(std::size_t slot, double knife, double balancingKnife, double sheet,
                       double sample) {
        m_costKnifeLength[slot] = knife;
        m_costBalancingKnifeLength[slot] = balancingKnife;
        m_costSheetSurface[slot] = sheet;
        m_costSampleSurface[slot] = sample;
    }

    // ---- files and program
    const std::string& LastFilePath() const { return m_lastFilePath; }
    void SetLastFilePath(std::string value) { m_lastFilePath = std::move(value); }
    const std::string& ProgramFolder() const { return m_programFolder; }
    void SetProgramFolder(std::string value) { m_programFolder = std::move(value); }
    unsigned char BatchMode() const { return m_batchMode; }
    void SetBatchMode(unsigned char value) { m_batchMode = value; }

    // ---- language and texts
    int Language() const { return m_language; }
    void SetLanguage(int value) { m_language = value; }
    const ViewTextTable& Texts() const { return m_texts; }
    const DialogTextSet& DialogTexts() const { return m_dialogTexts; }

    // ===== fields =====
    // The view's state, in groups; each group names every folder that writes it (through the
    // functions above). The names are the ones the drawing commands have always used, so a
    // member is found by its name too.

    // ---- viewport and display: the view writes them (zoom, pan, fit); tools/ writes the
    // zoom and pan of its zoom tools and the client size it reads from the window, app/ the
    // View menu's switches, the background and the current layer (the layer selector, the
    // batch run, an import), layout/ the current layer while it lays out or nests on a layout
    // layer, models/ the current layer (the bottom) after drawing a model, die/ the current
    // layer (the first one with faults) after a die check; tools/, cards/ and cli/ read them to
    // convert between screen and drawing or to name the layer.
    platform::IRect m_clientRect{};
    int m_clientWidth = 0;
    int m_clientHeight = 0;
    double m_scale = 1.0;
    double m_gridMajorStep = 100.0;
    double m_gridMinorStep = 10.0;
    double m_offsetX = 0.0;
    double m_offsetY = 0.0;
    int m_layer = 0;
    int m_showBridges = 0;
    int m_showGrid = 0;
    int m_lineWidth = 1;
    platform::Color m_backgroundColour = 0x000000;
    // Counts the scene paints, so a copy of the scene knows when it is out of date.
    unsigned m_sceneRevision = 0;
    unsigned char m_modelLoadedPaint = 0;
    // Zoom all found something to fit but no window to fit it to (a drawing opened before
    // its window was laid out).
    bool m_fitWhenSized = false;
    // The viewport the fit made on opening a drawing left. While the viewport is as it left it
    // and the user has not yet worked in the view, a new window size fits the drawing again:
    // the window manager may give the window its final size only after the first paint.
    struct AutoFit {
        double scale, offsetX, offsetY;
        int layer;
    };
    std::optional<AutoFit> m_autoFit;

    // ---- tool previews: tools/ writes the rubber-band lists and the picked points, the view
    // paints them over the scene.
    platform::ObjArray<doc::CLinia> m_previewLines;
    platform::ObjArray<doc::CLuk> m_previewArcs;
    platform::ObjArray<doc::CNapis> m_previewTexts;
    std::array<doc::CPunkt, 5> m_toolPoints{};

    // ---- tool state and snapping: tools/ writes them (the tool commands and the tool state
    // machine); edit/ writes the tool, its step and the snap pick (its commands end a tool's
    // run), app/ and die/ the tool step and the snap pick (the layer selector, a die check that
    // changes the layer). The code tables are filled once by the view's constructor.
    int m_tool = kSelectTool;
    int m_savedTool = 1;
    int m_toolStep = 0;
    int m_savedToolStep = 0;
    int m_lineKind = doc::kind::Knife;
    int m_snapMode = 0;
    std::string m_cursorText;
    std::array<int, kToolCodeCount> m_toolCodes{};
    std::array<int, kSnapCodeCount> m_snapCodes{};
    int m_snapPickCount = 0;
    int m_snapPickKind = 0;
    int m_snapPickIndex = 0;
    int m_snapPickPlacement = 0;
    unsigned char m_meetFlag = 0;
    unsigned char m_onBothFlag = 0;
    unsigned char m_lockX = 0;
    unsigned char m_lockY = 0;
    std::array<unsigned char, 512> m_snapAllowed{};
    std::array<unsigned char, 512> m_axisLockAllowed{};
    unsigned char m_constructionLine = 0;

    // ---- value-dialog defaults: the last values of the tools' and edits' value dialogs
    // (tools/ writes the drawing ones, edit/ the copy, shift and array ones), shown again the
    // next time.
    std::array<int, 2> m_arcDirectionCodes{0, 1};
    int m_arcDirection = 0;
    double m_circleRadius = 10.0;
    double m_extendLength = 10.0;
    double m_chamferLength1 = 10.0;
    double m_chamferLength2 = 10.0;
    double m_rectWidth = 100.0;
    double m_rectHeight = 100.0;
    double m_segmentLength = 100.0;
    double m_parallelDistance = 10.0;
    double m_angle = 90.0;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    double m_stretchX = 0.0;
    double m_stretchY = 0.0;
    double m_shiftX = 10.0;
    double m_shiftY = 10.0;
    int m_countX = 2;
    int m_countY = 2;
    int m_mirrorMode = 0;
    float m_pictureDpi = 300.0f;
    int m_segmentAnchor = 0;
    int m_cardAreaKind = 0;
    doc::CPunkt m_segmentStart{};
    doc::CPunkt m_segmentEnd{};

    // ---- die-line defaults: die/ writes the bridge values, edit/ the perforation and
    // cut-crease patterns of the line-kind change.
    double m_bridgeWidth = 5.0;
    double m_bridgeMaxDistance = 50.0;
    double m_bridgeMaxFreeLength = 15.0;
    int m_bridgeCount = 2;
    double m_perfKnifeLength = 5.0;
    double m_perfGapLength = 3.0;
    double m_comboKnifeLength = 5.0;
    double m_comboCreaseLength = 5.0;

    // ---- undo: written through the view's undo functions above (edit/ and tools/ record
    // steps). Stacks in the storage order of the layers 0, 1, 6, 7, 2, 3, 4, 8, 9, 10, 5.
    std::array<platform::ObjArray<doc::CUndoStep>, 11> m_undoStacks;
    std::array<int, 11> m_undoPositions{};

    // ---- selection buffer: copies and their source indices; the view, edit/ and tools/ fill
    // it (cut, copy, move and the pick tools), the view paints it.
    platform::ObjArray<doc::CLinia> m_bufLines;
    std::vector<unsigned> m_bufLineIndices;
    platform::ObjArray<doc::CLuk> m_bufArcs;
    std::vector<unsigned> m_bufArcIndices;
    platform::ObjArray<doc::CLinia> m_bufDimensions;
    std::vector<unsigned> m_bufDimensionIndices;
    platform::ObjArray<doc::CNapis> m_bufTexts;
    std::vector<unsigned> m_bufTextIndices;
    platform::ObjArray<doc::CPicture> m_bufPictures;
    std::vector<unsigned> m_bufPictureIndices;
    platform::ObjArray<doc::CSamplePlacement> m_bufPlacements;
    std::vector<unsigned> m_bufPlacementIndices;

    // ---- export and generator options: app/ copies them from the settings at every
    // activation; app/'s export commands and cards/ read them.
    unsigned char m_dxfSaveDimensions = 1;
    unsigned char m_dxfBlocksAsBlocks = 0;
    unsigned char m_dxfTarget = 0;
    double m_hpglUnit = 0.025;
    int m_svgUnit = 0;
    int m_dimensionDecimals = 2;
    unsigned char m_fefcoRoundTo1mm = 0;
    unsigned char m_fefcoFitFlapsToSheet = 0;

    // ---- cost inputs: app/ sets the price precision; costing/ writes the die-cut inputs of
    // the last price calculation, by layer code, for the placeholders (metres; square
    // metres); zero until the costing command runs.
    int m_priceDecimals = 2;
    std::array<double, 11> m_costKnifeLength{};
    std::array<double, 11> m_costBalancingKnifeLength{};
    std::array<double, 11> m_costSheetSurface{};
    std::array<double, 11> m_costSampleSurface{};

    // ---- files and program: app/ writes the last file path and the batch flag, cli/ the last
    // file path of a drawing it writes, tools/ the last picture path; the program folder comes
    // from the document's environment (the view, or tools/ on the first picture).
    double m_pi = 3.141592653589793;
    std::string m_lastFilePath;
    std::string m_programFolder;
    unsigned char m_batchMode = 0;

    // ---- language and texts: app/ sets the language (cli/, costing/, die/, edit/, layout/,
    // models/, tools/ and view3d/ read it for their texts and dialogs); the view alone loads its
    // texts and dialog texts and composes its labels; cli/, die/, edit/, models/ and tools/
    // read the texts.
    int m_language = 0;
    ViewTextTable m_texts;
    int m_textsLanguage = -1;     // the language last loaded into m_texts, -1 before the first
    std::string m_fileNameLabel;  // composed labels
    std::string m_userLabel;
    std::string m_layerLabel;
    // The texts of every member dialog, copied at each activation; the dialogs built so far
    // take theirs from here.
    DialogTextSet m_dialogTexts;
    CProjectDataDlg m_projectDataDlg;
    CLayerPropsDlg m_layerPropsDlg;

  private:
    void BindCommands();
    // Zoom all, after fitting the layer's boxes: widens the fit where a dimension's label or a
    // turned text would reach past the window's border.
    void FitLabelsAndTexts(const doc::LayerExtents& box, double w, double h);
    void DistributeTexts();
    void RememberFolder(doc::CVeltranoDoc& document);
    platform::Color ElementColour(int kind, unsigned char selected) const;
    void PaintPicture(platform::gfx::Canvas& dc, const doc::CPicture& picture, bool placeholder);
    void PaintStrokeText(platform::gfx::Canvas& dc, bool print, int penWidth, int kind, double x,
                         double y, double angle, double h, int alignment, const std::string& text,
                         unsigned char selected);
    bool PickIntersection(int kind, int index, int placement, doc::CPunkt p, doc::CPunkt& r);
    bool MovedBlockLine(int placement, int index, doc::CLinia& out) const;
    bool MovedBlockArc(int placement, int index, doc::CLuk& out) const;

    ViewFrame* m_frame = nullptr;
    ModelCommands* m_modelCommands = nullptr;
    std::unique_ptr<ModelCommands> m_ownedModelCommands;
    LayoutCommands* m_layoutCommands = nullptr;
    std::unique_ptr<LayoutCommands> m_ownedLayoutCommands;
    doc::CVeltranoDoc* m_attachedDoc = nullptr;
    std::unique_ptr<ToolHandler> m_ownedTools;
    std::vector<std::unique_ptr<CommandSet>> m_commandSets;
};

}  // namespace view
