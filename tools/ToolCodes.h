#pragma once
#include "doc/Records.h"
#include "tools/ToolCommands.h"
#include "view/ModeCommands.h"

namespace tools {

// The tools of a drawing view: the values of the view's m_tool.
enum ToolCode : int {
    ToolSelect = 1,
    ToolDragView = 2,
    ToolPolyline = 10,
    ToolPolylineByCoords = 11,
    ToolHorizontalLine = 12,
    ToolVerticalLine = 13,
    ToolParallel = 14,
    ToolPerpendicular = 15,
    ToolConstructionLine = 16,
    ToolDiagonalLine = 17,
    ToolRectangle = 20,
    ToolRectangleByDims = 21,
    ToolCircle = 30,
    ToolCircleByRadius = 31,
    ToolArc = 40,
    ToolArcWithDirection = 41,
    ToolText = 49,
    ToolSymbol = 50,
    ToolCardArea = 51,
    ToolPicture = 52,
    ToolPictureInFrame = 53,
    ToolSelectArea = 90,
    ToolSelectByKind = 91,
    ToolBreak = 120,
    ToolExtend = 121,
    ToolChamfer = 122,
    ToolCorner = 123,
    ToolFillet = 124,
    ToolSlot = 125,
    ToolTrimToIntersection = 126,
    ToolCutPiece = 128,
    ToolCopyMove = 140,
    ToolRotate = 141,
    ToolRotateCopy = 142,
    ToolMirror = 143,
    ToolScale = 145,
    ToolStretchArea = 146,
    ToolStretchCorner = 147,
    ToolZeroPoint = 148,
    ToolMeasureLength = 160,
    ToolMeasureDistance = 161,
    ToolMeasureParallelDistance = 162,
    ToolMeasureRadius = 163,
    ToolMeasureLineAngle = 164,
    ToolMeasureAngleBetween = 165,
    ToolDimension = 170,
    ToolDimensionParallel = 171,
    ToolDimensionHorizontal = 172,
    ToolDimensionVertical = 173,
    ToolDimensionRadius = 174,
    ToolZoomWindow = 180,
};

// How clicked points are snapped: the values of the view's m_snapMode.
enum SnapMode : int {
    SnapNone = 0,
    SnapEnd = 2,
    SnapMiddle = 4,
    SnapIntersection = 5,
    SnapNearest = 6,
    SnapArcCentre = 10,
    SnapQuadrant = 11,
    SnapGrid = 14,
};

// The kind every rubber band is painted in.
inline constexpr int kPreviewPaintKind = doc::kind::Description;
// The kind of the preview records.
inline constexpr int kPreviewRecordKind = 16777215;

// Cursor numbers.
namespace cursor {
inline constexpr int Hand = 245, Magnifier = 246, Cross = 247;
inline constexpr int AreaStart = 264, AreaEnd = 265, ZoomStart = 570, ZoomEnd = 571;
inline constexpr int ObjectEn = 261, ObjectPl = 475, EndEn = 255, EndPl = 474;
}  // namespace cursor

// A snap mode with its commands (English / Polish ids) and cursors, in the toolbar's order.
struct SnapModeRow {
    int mode;
    int enCommand, plCommand;
    int enCursor, plCursor;
    const char* enLabel;  // the short name the cursor shows
    const char* plLabel;
};
inline constexpr SnapModeRow kSnapModes[8] = {
    {SnapNone, view::modecmd::SnapNone.en, view::modecmd::SnapNone.pl, cursor::Cross, cursor::Cross,
     "", ""},
    {SnapEnd, view::modecmd::SnapEnd.en, view::modecmd::SnapEnd.pl, 255, 474, "END", "KON"},
    {SnapMiddle, view::modecmd::SnapMiddle.en, view::modecmd::SnapMiddle.pl, 256, 478, "MID",
     "ŚRO"},
    {SnapIntersection, view::modecmd::SnapIntersection.en, view::modecmd::SnapIntersection.pl, 419,
     476, "INT", "PRZ"},
    {SnapNearest, view::modecmd::SnapNearest.en, view::modecmd::SnapNearest.pl, 261, 475, "OBJ",
     "OBI"},
    {SnapArcCentre, view::modecmd::SnapArcCentre.en, view::modecmd::SnapArcCentre.pl, 257, 473,
     "CEN", "ŚRŁ"},
    {SnapQuadrant, view::modecmd::SnapQuadrant.en, view::modecmd::SnapQuadrant.pl, 259, 477, "QUA",
     "KWA"},
    {SnapGrid, view::modecmd::SnapGrid.en, view::modecmd::SnapGrid.pl, 1158, 1160, "GRID", "SIAT"},
};

// The snap row of a mode, or null.
inline const SnapModeRow* FindSnapMode(int mode) {
    for (const SnapModeRow& r : kSnapModes)
        if (r.mode == mode) return &r;
    return nullptr;
}

}  // namespace tools
