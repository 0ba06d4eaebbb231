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

    // ===== fields =====
    // The view's state, in groups; each group says which folders write it. The names are the
    // ones the drawing commands have always used, so a member is found by its name too.

    // ---- viewport and display: the view writes them (zoom, pan, fit); tools/ writes the
    // zoom and pan of its zoom tools, app/ the View menu's switches and the current layer (the
    // layer selector, the batch run, an import), layout/ the current layer while it lays out or
    // nests on a layout layer, models/ the current layer (the bottom) after drawing a model;
    // tools/ and cards/ read them to convert between screen and drawing.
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
    // machine); edit/ reads and resets the tool and its step, app/ the tool step and the snap
    // pick when the layer selector changes the layer. The code tables are filled once by the
    // view's constructor.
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

    // ---- undo: written through the view's undo accessors above (edit/ and tools/ record
    // steps). Stacks in the storage order of the layers 0, 1, 6, 7, 2, 3, 4, 8, 9, 10, 5.
    std::array<platform::ObjArray<doc::CUndoStep>, 11> m_undoStacks;
    std::array<int, 11> m_undoPositions{};

    // ---- selection buffer: copies and their source indices; edit/ and tools/ fill it (cut,
    // copy, move and the pick tools), the view paints it.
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
    // activation; export/ commands and cards/ read them.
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

    // ---- files and program: app/ writes the last file path and the batch flag, tools/ the
    // last picture path; the program folder comes from the document's environment (the view,
    // or tools/ on the first picture).
    double m_pi = 3.141592653589793;
    std::string m_lastFilePath;
    std::string m_programFolder;
    unsigned char m_batchMode = 0;

    // ---- language and texts: app/ sets the language (costing/ and die/ pass it on to their
    // dialogs); the view loads its texts and composes its labels; costing/, edit/, layout/ and
    // models/ read the texts.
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
