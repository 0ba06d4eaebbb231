// The commands that choose a tool, a line kind, a snap mode or an axis lock, with the value
// dialogs some of them show first.
#include <cmath>

#include "doc/Points.h"
#include "platform/ui/Command.h"
#include "tools/DrawingTools.h"
#include "tools/ModifyTools.h"
#include "tools/Numbers.h"
#include "tools/ToolCommands.h"
#include "view/DialogTexts.h"
#include "view/ModeCommands.h"

namespace tools {

namespace ui = platform::ui;
using ui::CommandIds;

namespace {

// Half the length of a construction line in world units: its ends lie this far from the anchor
// point both ways, so a horizontal one runs from x = -1000000 to x = 1000000.
constexpr double kFar = 1000000.0;

// One row of the binding table. The handler is a member pointer, so the table can be constexpr and
// BindCommands supplies the object; tool is compared with the view's current tool for the check
// mark.
struct ToolCommand {
    CommandIds ids;
    int tool;
    void (CDrawingTools::*handler)();
};

// A row gives a tool both its action and its menu state, so a tool and handler that do not match
// would run one tool and tick another.
constexpr ToolCommand kToolCommands[] = {
    {toolcmd::Polyline, ToolPolyline, &CDrawingTools::OnToolPolyline},
    {toolcmd::PolylineByCoords, ToolPolylineByCoords, &CDrawingTools::OnToolPolylineByCoords},
    {toolcmd::HorizontalLine, ToolHorizontalLine, &CDrawingTools::OnToolHorizontalLine},
    {toolcmd::VerticalLine, ToolVerticalLine, &CDrawingTools::OnToolVerticalLine},
    {toolcmd::DiagonalLine, ToolDiagonalLine, &CDrawingTools::OnToolDiagonalLine},
    {toolcmd::Parallel, ToolParallel, &CDrawingTools::OnToolParallel},
    {toolcmd::Perpendicular, ToolPerpendicular, &CDrawingTools::OnToolPerpendicular},
    {toolcmd::ConstructionLine, ToolConstructionLine, &CDrawingTools::OnToolConstructionLine},
    {toolcmd::Rectangle, ToolRectangle, &CDrawingTools::OnToolRectangle},
    {toolcmd::RectangleByDims, ToolRectangleByDims, &CDrawingTools::OnToolRectangleByDims},
    {toolcmd::Arc, ToolArc, &CDrawingTools::OnToolArc},
    {toolcmd::ArcWithDirection, ToolArcWithDirection, &CDrawingTools::OnToolArcWithDirection},
    {toolcmd::Circle, ToolCircle, &CDrawingTools::OnToolCircle},
    {toolcmd::CircleByRadius, ToolCircleByRadius, &CDrawingTools::OnToolCircleByRadius},
};

// CommandIds takes the Polish id first, as the toolcmd constants do. The fields are named here so
// that the order does not depend on how modecmd lays out its own pairs.
constexpr CommandIds kLockX{view::modecmd::LockX.pl, view::modecmd::LockX.en},
    kLockY{view::modecmd::LockY.pl, view::modecmd::LockY.en};

}  // namespace

// Registers the commands on the view. The lambdas capture this, so the tools object has to stay
// alive for as long as the view can still run them.
void CDrawingTools::BindCommands() {
    view::CVeltranoView& v = v_;
    for (const ToolCommand& c : kToolCommands) {
        const int tool = c.tool;
        auto handler = c.handler;
        v.On(
            c.ids, [this, handler] { (this->*handler)(); },
            [this, tool](ui::CmdUI& cmd) {
                cmd.Enable();
                // The tick follows the view's tool rather than the last command, so it stays right
                // when something else calls SetTool.
                cmd.SetCheck(v_.Tool() == tool);
            });
    }
    for (const view::modecmd::LineKindCommand& c : view::modecmd::kLineKindCommands) {
        const int kind = c.kind;
        v.On(c.ids, [this, kind] { OnLineKind(kind); });
    }
    for (const SnapModeRow& r : kSnapModes) {
        const int mode = r.mode;
        // SnapModeRow lists the English id first but CommandIds wants the Polish one first, hence
        // the swap. The row keeps plain ints, hence the casts.
        v.On(CommandIds{static_cast<platform::res::CommandId>(r.plCommand),
                        static_cast<platform::res::CommandId>(r.enCommand)},
             [this, mode] { OnSnapMode(mode); });
    }
    v.On(kLockX, [this] { OnLockX(); });
    v.On(kLockY, [this] { OnLockY(); });
    // Goes through the wrapper below instead of straight to the view, so that the cursor is
    // refreshed as well.
    v.On(view::cmd::ZoomWindow, [this] { OnZoomWindow(); });
    BindSlotTrimCutCommands();
    BindAnnotationCommands();
    BindSelectionCommands();
    BindTransformCommands();
    BindScaleStretchCommands();
    BindModifyCommands(*this);
}

// The common end of choosing a tool. Step 0 makes the next click the tool's first, so an element
// begun with the tool before is not carried on. The cursor is updated last, when the tool, step
// and locks it may depend on are already the new ones.
void CDrawingTools::SelectTool(int tool, bool clearLocks) {
    v_.SetTool(tool);
    v_.SetToolStep(0);
    if (clearLocks) {
        v_.SetLockX(0);
        v_.SetLockY(0);
    }
    UpdateCursor();
}

// ---------------------------------------------------------------- drawing tools

void CDrawingTools::OnToolPolyline() {
    // The tool handlers zero the snap pick count before anything else, so it is reset even when
    // the tool is already active or its dialog is cancelled.
    v_.SetSnapPickCount(0);
    SelectTool(ToolPolyline);
}

void CDrawingTools::OnToolPolylineByCoords() {
    v_.SetSnapPickCount(0);
    if (v_.Tool() == ToolPolylineByCoords) return;
    // The step of the tool before stays: this tool does not use it.
    v_.SetTool(ToolPolylineByCoords);
    // Set by hand because SelectTool would also reset the step.
    v_.SetLockX(0);
    v_.SetLockY(0);
    UpdateCursor();
}

namespace {

// The offsets of a fixed segment along one axis from its length and anchor.
void AnchorOffsets(double length, int anchor, double& from, double& to) {
    // Anchor 1 centres the segment, 2 puts its end at the anchor point, and other values put its
    // start there. For length 10 these give -5 to 5, -10 to 0 and 0 to 10.
    from = anchor == 1 ? -length / 2 : anchor == 2 ? -length : 0;
    to = anchor == 1 ? length / 2 : anchor == 2 ? 0 : length;
}

// The segment of a horizontal or vertical line as the dialog gives it: the offsets along the
// line's axis from its length and anchor, or the far reach both ways for a construction line.
// False when the dialog is cancelled.
bool AskAxisSegment(CSegmentDlg& dlg, view::CVeltranoView& v, double& from, double& to) {
    v.SetSnapPickCount(0);
    dlg.m_length = v.SegmentLength();
    // The number is passed twice: as a value and as the text with a decimal comma.
    dlg.m_lengthText = DecimalCommaText(v.SegmentLength());
    dlg.m_anchor = v.SegmentAnchor();
    dlg.m_construction = v.ConstructionLine();
    // A cancel leaves the stored length, anchor and construction flag as they were, and from and
    // to unset; the callers return without changing the tool.
    if (dlg.DoModal() != ui::kOk) return false;
    v.SetSegmentLength(dlg.m_length);
    v.SetSegmentAnchor(dlg.m_anchor);
    v.SetConstructionLine(dlg.m_construction ? 1 : 0);
    AnchorOffsets(v.SegmentLength(), v.SegmentAnchor(), from, to);
    // Replaces the offsets only. The length and anchor entered are already stored, so the next
    // dialog offers them again even after a construction line.
    if (v.ConstructionLine()) from = -kFar, to = kFar;
    return true;
}

}  // namespace

// The offsets become x values with y at 0: length 10 with anchor 1 gives (-5, 0) to (5, 0). A
// cancelled dialog keeps the previous tool.
void CDrawingTools::OnToolHorizontalLine() {
    double from = 0, to = 0;
    if (!AskAxisSegment(m_segmentDlg, v_, from, to)) return;
    v_.SetSegmentStart({from, 0});
    v_.SetSegmentEnd({to, 0});
    SelectTool(ToolHorizontalLine);
}

// The same offsets put on the y axis: length 10 with anchor 1 gives (0, -5) to (0, 5).
void CDrawingTools::OnToolVerticalLine() {
    double from = 0, to = 0;
    if (!AskAxisSegment(m_segmentDlg, v_, from, to)) return;
    v_.SetSegmentStart({0, from});
    v_.SetSegmentEnd({0, to});
    SelectTool(ToolVerticalLine);
}

// There is no anchor here: the segment starts at the origin and runs along the angle, in degrees.
// Length 10 at 30 degrees ends near (8.66, 5). Cancelling keeps the previous tool.
void CDrawingTools::OnToolDiagonalLine() {
    v_.SetSnapPickCount(0);
    CDiagonalLineDlg& dlg = m_diagonalLineDlg;
    dlg.m_length = v_.SegmentLength();
    dlg.m_lengthText = DecimalCommaText(v_.SegmentLength());
    dlg.m_angle = v_.Angle();
    dlg.m_angleText = DecimalCommaText(v_.Angle());
    dlg.m_construction = v_.ConstructionLine();
    if (dlg.DoModal() != ui::kOk) return;
    v_.SetSegmentLength(dlg.m_length);
    v_.SetAngle(dlg.m_angle);
    v_.SetConstructionLine(dlg.m_construction ? 1 : 0);
    const double c = doc::CosDeg(v_.Angle()), s = doc::SinDeg(v_.Angle());
    const double length = v_.SegmentLength();
    v_.SetSegmentStart({0, 0});
    v_.SetSegmentEnd({c * length, s * length});
    // A construction line ignores the length and reaches kFar both ways through the origin along
    // the same direction, so both ends are overwritten.
    if (v_.ConstructionLine()) {
        v_.SetSegmentStart({c * -kFar, s * -kFar});
        v_.SetSegmentEnd({c * kFar, s * kFar});
    }
    SelectTool(ToolDiagonalLine);
}

void CDrawingTools::OnToolParallel() {
    v_.SetSnapPickCount(0);
    // The test is whether a number came back, not whether it is non-zero, so a distance of 0 is
    // stored too. Without a number the earlier distance stays and the tool is still chosen.
    if (auto n = AskNumber(m_distanceDlg, &CDistanceDlg::m_distance, &CDistanceDlg::m_distanceText,
                           v_.ParallelDistance()))
        v_.SetParallelDistance(*n);
    SelectTool(ToolParallel);
}

// Shares the segment dialog with the horizontal and vertical lines, and so their stored length and
// anchor. Unlike them, it selects the tool even when the dialog is cancelled.
void CDrawingTools::OnToolPerpendicular() {
    v_.SetSnapPickCount(0);
    CSegmentDlg& dlg = m_segmentDlg;
    dlg.m_length = v_.SegmentLength();
    dlg.m_lengthText = DecimalCommaText(v_.SegmentLength());
    dlg.m_anchor = v_.SegmentAnchor();
    if (dlg.DoModal() == ui::kOk) {
        v_.SetSegmentLength(dlg.m_length);
        v_.SetSegmentAnchor(dlg.m_anchor);
        double from = 0, to = 0;
        AnchorOffsets(v_.SegmentLength(), v_.SegmentAnchor(), from, to);
        // Length 10 with anchor 2 is stored as x = -10 and x = 0, with y left at 0.
        v_.SetSegmentStart({from, 0});
        v_.SetSegmentEnd({to, 0});
    }
    SelectTool(ToolPerpendicular);
}

void CDrawingTools::OnToolConstructionLine() {
    v_.SetSnapPickCount(0);
    SelectTool(ToolConstructionLine);
}

void CDrawingTools::OnToolRectangle() {
    v_.SetSnapPickCount(0);
    // Choosing the active tool again keeps its step and locks, so a rectangle already begun is not
    // lost.
    if (v_.Tool() == ToolRectangle) return;
    SelectTool(ToolRectangle);
}

// The view keeps the anchor in the signs of the width and height, while the dialog shows positive
// sizes and an anchor number. This handler converts both ways.
void CDrawingTools::OnToolRectangleByDims() {
    v_.SetSnapPickCount(0);
    CRectangleDlg& dlg = m_rectangleDlg;
    const double w = v_.RectWidth(), h = v_.RectHeight();
    dlg.m_width = std::fabs(w);
    dlg.m_height = std::fabs(h);
    dlg.m_widthText = DecimalCommaText(dlg.m_width);
    dlg.m_heightText = DecimalCommaText(dlg.m_height);
    // Width 40 and height -20 show as 40, 20 and anchor 0. Both negative give 1, neither negative
    // gives 2, and only the width negative gives 3. Zero counts as positive.
    dlg.m_anchor = (w >= 0 && h < 0) ? 0 : (w < 0 && h < 0) ? 1 : (w >= 0 && h >= 0) ? 2 : 3;
    if (dlg.DoModal() == ui::kOk) {
        v_.SetRectWidth(dlg.m_width);
        v_.SetRectHeight(dlg.m_height);
        // The reverse of the choice above: anchors 1 and 3 negate the width, 0 and 1 the height.
        // Sizes 40 and 20 with anchor 1 are stored as -40 and -20.
        if (dlg.m_anchor == 1 || dlg.m_anchor == 3) v_.SetRectWidth(-v_.RectWidth());
        if (dlg.m_anchor == 0 || dlg.m_anchor == 1) v_.SetRectHeight(-v_.RectHeight());
    }
    SelectTool(ToolRectangleByDims);
}

void CDrawingTools::OnToolArc() {
    v_.SetSnapPickCount(0);
    if (v_.Tool() == ToolArc) return;
    SelectTool(ToolArc);
}

void CDrawingTools::OnToolArcWithDirection() {
    v_.SetSnapPickCount(0);
    // The return comes before the dialog, so this command asks for the direction only when coming
    // from another tool.
    if (v_.Tool() == ToolArcWithDirection) return;
    CArcDirectionDlg& dlg = m_arcDirectionDlg;
    dlg.m_direction = v_.ArcDirection();
    if (dlg.DoModal() == ui::kOk) v_.SetArcDirection(dlg.m_direction);
    SelectTool(ToolArcWithDirection);
}

void CDrawingTools::OnToolCircle() {
    v_.SetSnapPickCount(0);
    if (v_.Tool() == ToolCircle) return;
    SelectTool(ToolCircle);
}

// There is no early return, so choosing the command again while the tool is active lets the user
// change the radius, and restarts the tool at step 0.
void CDrawingTools::OnToolCircleByRadius() {
    v_.SetSnapPickCount(0);
    CRadiusDlg& dlg = m_radiusDlg;
    dlg.m_radius = v_.CircleRadius();
    // Derived for display, so radius 12.5 appears with diameter 25. Only m_radius is read back
    // after the dialog.
    dlg.m_diameter = 2 * v_.CircleRadius();
    dlg.m_radiusText = DecimalCommaText(dlg.m_radius);
    dlg.m_diameterText = DecimalCommaText(dlg.m_diameter);
    if (dlg.DoModal() == ui::kOk) v_.SetCircleRadius(dlg.m_radius);
    SelectTool(ToolCircleByRadius);
}

void CDrawingTools::OnZoomWindow() {
    v_.OnZoomWindow();
    UpdateCursor();
}

// ---------------------------------------------------------------- kinds, snaps, locks

void CDrawingTools::OnLineKind(int kind) {
    v_.SetLineKind(kind);
}

void CDrawingTools::OnSnapMode(int mode) {
    v_.SetSnapMode(mode);
    v_.SetSnapPickCount(0);
    // Turning snapping off also frees both axes; the other modes leave a lock in place.
    if (mode == SnapNone) {
        v_.SetLockX(0);
        v_.SetLockY(0);
    }
}

// The two locks exclude each other: setting one clears the other, so a point is never held on both
// axes by these commands.
void CDrawingTools::OnLockX() {
    v_.SetLockX(1);
    v_.SetLockY(0);
}

void CDrawingTools::OnLockY() {
    v_.SetLockX(0);
    v_.SetLockY(1);
}

// ---------------------------------------------------------------- dialog texts

void CDrawingTools::OnViewActivated() {
    CopyDialogTexts();
    // The view forgets its band on activation and deactivation: the window must lose it too,
    // or no later move would know to wipe it.
    EraseRubberBand();
}

// Fills the dialog members from the view's text set. Labels are found by position, so the order of
// the strings in the set and the indices here must change together.
void CDrawingTools::CopyDialogTexts() {
    const view::DialogTextSet& set = v_.DialogTexts();
    auto texts = [&set](const char* name) -> const view::DialogStrings& {
        // Static, so the reference returned for an unknown dialog name stays valid after the
        // lambda ends. Its empty lists then yield empty strings below.
        static const view::DialogStrings kNone;
        const view::DialogStrings* s = set.Find(name);
        return s ? *s : kNone;
    };
    // A list shorter than expected gives an empty label instead of a read past its end.
    auto at = [](const view::DialogStrings& s, std::size_t i) -> std::string {
        return i < s.labels.size() ? s.labels[i] : std::string();
    };
    auto message = [](const view::DialogStrings& s, std::size_t i) -> std::string {
        return i < s.messages.size() ? s.messages[i] : std::string();
    };
    {
        const auto& s = texts("CSegmentDlg");
        CSegmentDlg& d = m_segmentDlg;
        d.m_caption = s.caption;
        for (std::size_t i = 0; i < 3; ++i) d.m_anchorTexts[i] = at(s, i);
        d.m_constructionText = at(s, 3);
        d.m_lengthLabel = at(s, 4);
        d.m_anchorLabel = at(s, 5);
        // Message 0 is the caption of the message box and message 1 its text.
        d.m_messageCaption = message(s, 0);
        d.m_message = message(s, 1);
    }
    {
        const auto& s = texts("CDiagonalLineDlg");
        CDiagonalLineDlg& d = m_diagonalLineDlg;
        d.m_constructionText = at(s, 0);
        d.m_lengthLabel = at(s, 1);
        d.m_angleLabel = at(s, 2);
        // The caption of this dialog is taken from the labels, at index 3, not from s.caption. The
        // radius and area type dialogs do likewise, at indices 2 and 0.
        d.m_caption = at(s, 3);
        d.m_messageCaption = message(s, 0);
        d.m_message = message(s, 1);
    }
    {
        const auto& s = texts("CDistanceDlg");
        m_distanceDlg.m_caption = s.caption;
        m_distanceDlg.m_label = at(s, 0);
        m_distanceDlg.m_constructionText = at(s, 1);
    }
    {
        const auto& s = texts("CPointCoordsDlg");
        m_pointCoordsDlg.m_caption = s.caption;
        m_pointCoordsDlg.m_relativeText = at(s, 0);
        m_pointCoordsDlg.m_label = at(s, 1);
    }
    {
        const auto& s = texts("CRectangleDlg");
        m_rectangleDlg.m_caption = s.caption;
        m_rectangleDlg.m_widthLabel = at(s, 0);
        m_rectangleDlg.m_heightLabel = at(s, 1);
        m_rectangleDlg.m_anchorLabel = at(s, 2);
    }
    {
        const auto& s = texts("CArcDirectionDlg");
        m_arcDirectionDlg.m_caption = s.caption;
        m_arcDirectionDlg.m_anticlockwiseText = at(s, 0);
        m_arcDirectionDlg.m_clockwiseText = at(s, 1);
        m_arcDirectionDlg.m_label = at(s, 2);
    }
    {
        const auto& s = texts("CRadiusDlg");
        m_radiusDlg.m_radiusLabel = at(s, 0);
        m_radiusDlg.m_diameterLabel = at(s, 1);
        m_radiusDlg.m_caption = at(s, 2);
    }
    {
        const auto& s = texts("CAreaTypeDlg");
        m_areaTypeDlg.m_caption = at(s, 0);
        // Shifted by one because label 0 is the caption: buttons 0 to 2 take labels 1 to 3.
        for (std::size_t i = 0; i < 3; ++i) m_areaTypeDlg.m_buttonTexts[i] = at(s, i + 1);
    }
    {
        const auto& s = texts("CAngleDlg");
        m_angleDlg.m_caption = s.caption;
        m_angleDlg.m_label = at(s, 0);
    }
    {
        const auto& s = texts("CExtendDlg");
        m_extendDlg.m_caption = s.caption;
        m_extendDlg.m_label = at(s, 0);
    }
    {
        const auto& s = texts("CChamferDlg");
        m_chamferDlg.m_caption = s.caption;
        m_chamferDlg.m_label1 = at(s, 0);
        m_chamferDlg.m_label2 = at(s, 1);
    }
    {
        const auto& s = texts("CMirrorDlg");
        m_mirrorDlg.m_caption = s.caption;
        for (std::size_t i = 0; i < 3; ++i) m_mirrorDlg.m_modeTexts[i] = at(s, i);
        m_mirrorDlg.m_label = at(s, 3);
    }
    m_scaleDlg.m_caption = texts("CScaleDlg").caption;
    {
        const auto& s = texts("CStretchDlg");
        m_stretchDlg.m_caption = s.caption;
        m_stretchDlg.m_xLabel = at(s, 0);
        m_stretchDlg.m_yLabel = at(s, 1);
    }
    {
        const auto& s = texts("CMoveVectorDlg");
        CMoveVectorDlg& d = m_moveVectorDlg;
        d.m_caption = s.caption;
        d.m_moveText = at(s, 0);
        d.m_copyText = at(s, 1);
        d.m_xLabel = at(s, 2);
        d.m_yLabel = at(s, 3);
    }
    CopyAnnotationTexts();
}

}  // namespace tools
