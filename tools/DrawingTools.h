#pragma once
#include <memory>
#include <optional>
#include <string>

#include "doc/Records.h"
#include "platform/core/Geometry.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Input.h"
#include "tools/AnnotationDialogs.h"
#include "tools/ToolCodes.h"
#include "tools/TransformFrame.h"
#include "tools/ValueDialogs.h"
#include "view/VeltranoView.h"

namespace platform::gfx {
class ImageCanvas;
}

namespace tools {

// Button flags of a mouse message: Shift and Ctrl as they were held at the event.
inline constexpr unsigned kFlagShift = 4, kFlagControl = 8;

// Sets the selected flag of every element of the view's current layer, and on layer 5 of every
// placement.
void SetLayerSelection(view::CVeltranoView& view, unsigned char flag);

// The tool state machine of one drawing view: its left, middle and right button, mouse-move
// and key handlers, the rubber bands, the cursor, the tool blocks of the drawing tools and the
// commands that choose tools, line kinds, snap modes and axis locks. The tool state itself
// lives in the view's members; this object binds the commands on the view and holds the
// value dialogs.
class CDrawingTools : public view::ToolHandler {
  public:
    explicit CDrawingTools(view::CVeltranoView& view);
    ~CDrawingTools() override;
    CDrawingTools(const CDrawingTools&) = delete;
    CDrawingTools& operator=(const CDrawingTools&) = delete;

    view::CVeltranoView& View() const { return v_; }

    // ---- events from the view's window
    void OnMouse(const platform::ui::MouseEvent& event) override;
    void OnKey(const platform::ui::KeyEvent& event) override;
    void OnViewActivated() override;

    void OnLButtonDown(unsigned flags, platform::IPoint point);
    void OnLButtonUp(unsigned flags, platform::IPoint point);
    void OnMButtonDown(unsigned flags, platform::IPoint point);
    void OnMButtonUp(unsigned flags, platform::IPoint point);
    void OnRButtonDown(unsigned flags, platform::IPoint point);
    void OnRButtonUp(unsigned flags, platform::IPoint point);
    void OnMouseMove(unsigned flags, platform::IPoint point);
    void OnKeyDown();
    void OnKeyUp();
    // Sets the cursor for the tool, its step, the snap mode, Shift and the language.
    void UpdateCursor();

    // ---- rubber bands: painted in kind 20 and recorded (pixels) in the view's preview lists
    void PreviewLine(platform::gfx::Canvas& dc, double x1, double y1, double x2, double y2);
    void PreviewArc(platform::gfx::Canvas& dc, double cx, double cy, double radius, double start,
                    double end);
    void PreviewText(platform::gfx::Canvas& dc, double x, double y, double angle, double height,
                     int fontType, int alignment, const std::string& text);
    void PreviewFrame(platform::gfx::Canvas& dc, double x, double y, double width, double height,
                      double angle);
    // Adds the 12-pixel cross of a picked point to the document's marker lines.
    void MarkPickedPoint(double x, double y);
    // Empties the preview lists and draws the current tool's rubber band for the point.
    void DrawToolPreview(platform::gfx::Canvas& dc, doc::CPunkt p, platform::IPoint& pixel);

    // ---- commands
    void OnToolPolyline();
    void OnToolPolylineByCoords();
    void OnToolHorizontalLine();
    void OnToolVerticalLine();
    void OnToolDiagonalLine();
    void OnToolParallel();
    void OnToolPerpendicular();
    void OnToolConstructionLine();
    void OnToolRectangle();
    void OnToolRectangleByDims();
    void OnToolArc();
    void OnToolArcWithDirection();
    void OnToolCircle();
    void OnToolCircleByRadius();
    void OnZoomWindow();
    void OnLineKind(int kind);
    void OnSnapMode(int mode);
    void OnLockX();
    void OnLockY();
    void OnToolSelectArea();
    void OnToolSelectByKind();
    // The transform tools: copy/move, rotate, rotate and copy/move, mirror.
    void OnCopyMoveSelected();
    void OnRotateSelected();
    void OnRotateCopyMoveSelected();
    void OnMirrorSelected();

    // The canvas the rubber bands go to: the window's surface unless a test gives another.
    void SetWindowCanvas(platform::gfx::Canvas* canvas) { windowCanvas_ = canvas; }

    // The point a tool continues from (the view's tool points 1 and 3) and the last click
    // in window pixels (tool point 0).
    doc::CPunkt& Last() { return v_.ToolPoints()[1]; }
    doc::CPunkt& Second() { return v_.ToolPoints()[3]; }
    doc::CPunkt& LastScreen() { return v_.ToolPoints()[0]; }

    // The cursor pixel of the previous move.
    platform::IPoint m_lastMouse{};
    // Pixel size of the bitmap the picture command chose.
    int m_picturePixelWidth = 0;
    int m_picturePixelHeight = 0;

    // ---- the value dialogs of the tools
    CSegmentDlg m_segmentDlg;
    CDiagonalLineDlg m_diagonalLineDlg;
    CDistanceDlg m_distanceDlg;
    CPointCoordsDlg m_pointCoordsDlg;
    CRectangleDlg m_rectangleDlg;
    CArcDirectionDlg m_arcDirectionDlg;
    CRadiusDlg m_radiusDlg;
    CAreaTypeDlg m_areaTypeDlg;
    CTextResultDlg m_textResultDlg;
    CTextInputDlg m_textInputDlg;
    CExtendDlg m_extendDlg;
    CChamferDlg m_chamferDlg;
    CMoveVectorDlg m_moveVectorDlg;
    CAngleDlg m_angleDlg;
    CMirrorDlg m_mirrorDlg;
    CScaleDlg m_scaleDlg;
    CStretchDlg m_stretchDlg;

    // ---- text, symbol, picture and card-area tools; measuring and dimension lines
    void OnInsertText();
    void OnInsertSymbol();
    void OnInsertCardArea();
    void OnInsertPicture();
    void OnInsertPictureInFrame();
    void OnMeasureTool(int tool);
    void OnDimensionTool(int tool);
    // Scale, stretch and zero point.
    void OnScaleSelected();
    void OnScaleSelectedAsymmetric();
    void OnToolStretchArea();
    void OnToolStretchCorner();
    void OnToolZeroPoint();

    CTextDlg m_textDlg;
    CSymbolListDlg m_symbolListDlg;
    CPictureParamsDlg m_pictureParamsDlg;
    // The bitmap the picture tools place next.
    std::string m_picturePath;
    // The first pick of the two-pick measuring and dimension tools: 1 a line, 2 an arc; the
    // arc's index in the layer, the placement the line came from, the line in drawing
    // coordinates.
    int m_firstPickKind = 0;
    int m_firstPickIndex = 0;
    int m_firstPickPlacement = 0;
    std::optional<doc::CLinia> m_firstPickLine;
    // The end line picked by the second click of the slot tool.
    int m_secondPickIndex = 0;

  private:
    // The layer the current tool's steps began on.
    int stepLayer_ = 0;
    void BindScaleStretchCommands();
    // The blocks of the scale (145, both buttons), stretch (146, 147) and zero-point (148) tools.
    void ScaleStretchClick(doc::CPunkt p, platform::IPoint point);
    void ScaleClick(doc::CPunkt p, bool copy);
    void StretchAreaClick(doc::CPunkt p);
    void StretchCornerClick(doc::CPunkt p, platform::IPoint point);
    void ZeroPointClick(doc::CPunkt p);
    void BindAnnotationCommands();
    void CopyAnnotationTexts();
    // The blocks of the tools above for a click; their rubber bands for a move.
    void AnnotationClick(doc::CPunkt p, platform::IPoint point);
    void AnnotationPreview(platform::gfx::Canvas& dc, doc::CPunkt p, platform::IPoint& pixel);
    void TextClick(doc::CPunkt p);
    void SymbolClick(doc::CPunkt p);
    void PictureClick(doc::CPunkt p);
    void PictureInFrameClick(doc::CPunkt p);
    void CardAreaClick(doc::CPunkt p);
    bool ChoosePictureFile(std::string& path);
    void MeasureLengthClick(doc::CPunkt p);
    void MeasureDistanceClick(doc::CPunkt p);
    void MeasureParallelClick(doc::CPunkt p);
    void MeasureRadiusClick(doc::CPunkt p);
    void MeasureLineAngleClick(doc::CPunkt p);
    void MeasureAngleBetweenClick(doc::CPunkt p);
    void ShowResult(const std::string& text);
    void DimensionClick(doc::CPunkt p);
    void DimensionParallelClick(doc::CPunkt p);
    void DimensionLevelClick(doc::CPunkt p, bool horizontal);
    void DimensionRadiusClick(doc::CPunkt p);
    // Adds a dimension line of kind 20 with its undo step; the document is marked modified
    // either way.
    void AddRecordedDimension(doc::CPunkt a, doc::CPunkt b);
    void Warn(int textSlot);
    // ---- slot, extend or shorten to an intersection, cut piece (SlotTrimCut.cpp)
    void BindSlotTrimCutCommands();
    void SlotTrimCutClick(doc::CPunkt p);
    void Beep();

    // The preamble shared by the left and middle button: snapping, axis locks, the temporary
    // pan tool and the capture. False when the guard drops the click.
    bool Preamble(platform::IPoint& point, doc::CPunkt& p, bool middle);
    // The common end of a click: cursor, a fresh scene, shown in one transfer.
    void CommonEnd();
    // Shows the scene in the window: from the kept copy when it is current, else painted anew.
    // With a dirty box and a current copy only that box is copied back (the last rubber band).
    void ShowScene(bool repaint, const platform::IRect* dirty = nullptr);
    // The pixels the rubber band of the preview lists covers; false when it cannot be bounded.
    bool PreviewBounds(platform::IRect& box) const;
    void ReleaseDrag();
    // Shows the scene without the last rubber band and forgets the band.
    void EraseRubberBand();
    // A tool's later steps belong to the layer its first step was on: once another layer is
    // current the tool starts afresh, so no pick made on one layer is applied to another's
    // records.
    void RestartOnAnotherLayer();
    bool ShiftOrCtrlNow() const;
    bool ShiftNow() const;
    void SelectTool(int tool, bool clearLocks = true);
    void BindCommands();
    void CopyDialogTexts();
    void Closing();  // mark modified and recompute the extents
    // The first click of a tool goes to Last (and the one after it to Second for a three-click
    // tool); true while the tool takes them.
    bool TakeFirstPoint(doc::CPunkt p);
    bool TakeFirstTwoPoints(doc::CPunkt p);
    void PreviewSelectionAt(platform::gfx::Canvas& dc, doc::CPunkt p);
    void PreviewStretchedCorner(platform::gfx::Canvas& dc, doc::CPunkt corner, doc::CPunkt q);

    // Tool blocks.
    void PolylineClick(doc::CPunkt p);
    void PolylineByCoordsClick(doc::CPunkt p);
    void FixedSegmentClick(doc::CPunkt p);
    void ParallelClick(platform::IPoint point);
    void PerpendicularClick(platform::IPoint point);
    void ConstructionLineClick(doc::CPunkt p);
    void RectangleClick(doc::CPunkt p);
    void RectangleByDimsClick(doc::CPunkt p);
    void ArcClick(doc::CPunkt p);
    void ArcWithDirectionClick(doc::CPunkt p);
    void CircleClick(doc::CPunkt p);
    void CircleByRadiusClick(doc::CPunkt p);
    void ZoomWindowClick(doc::CPunkt p);
    void SelectAreaClick(unsigned flags, doc::CPunkt p);
    void SelectByKindClick(unsigned flags, doc::CPunkt p);
    void BindSelectionCommands();
    void BindTransformCommands();
    // The blocks of the transform tools for a click of the left button, or of the middle one
    // (which adds changed copies).
    void TransformClick(doc::CPunkt p, bool middle);
    void CopyMoveClick(doc::CPunkt p, bool middle, bool turned);
    void RotateClick(doc::CPunkt p, bool middle);
    void MirrorClick(doc::CPunkt p, bool middle);
    // What the buffer of a pending two-click transform was filled from.
    BufferStamp m_transformStamp;

    // Adds a line (an arc) of the current layer and records it in the step as the layer holds
    // it, bridges too; true when added.
    bool AddRecordedLine(doc::CUndoStep& step, int kind, double x1, double y1, double x2, double y2,
                         double bridgeWidth = 0, int bridgeCount = 0);
    bool AddRecordedArc(doc::CUndoStep& step, int kind, double cx, double cy, double r,
                        double start, double end, double bridgeWidth = 0, int bridgeCount = 0);

    view::CVeltranoView& v_;
    platform::gfx::Canvas* windowCanvas_ = nullptr;

    // The scene as last painted, with what it was painted from.
    struct SceneStamp {
        double scale = 0, offsetX = 0, offsetY = 0;
        int width = 0, height = 0, layer = 0, grid = 0, bridges = 0, lineWidth = 0;
        unsigned background = 0, revision = 0;
        int lines = 0, arcs = 0, dimensions = 0, texts = 0, pictures = 0, areas = 0, placements = 0,
            markers = 0;
        bool modified = false;
        bool operator==(const SceneStamp&) const = default;
    };
    SceneStamp CurrentStamp() const;
    std::unique_ptr<platform::gfx::ImageCanvas> scene_;
    SceneStamp sceneStamp_{};
};

}  // namespace tools
