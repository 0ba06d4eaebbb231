// The transform tools on the frame of TransformFrame: Copy/move (two clicks), Rotate (one
// click about the clicked centre), Rotate and copy/move (two clicks, the selection turned about
// the first point and placed at the second) and Mirror (one click giving the axis). The left
// button changes the selected records in place, the middle button adds changed copies.
#include <cmath>

#include "doc/Block.h"
#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/Rotate.h"
#include "platform/ui/Command.h"
#include "tools/DrawingTools.h"
#include "tools/Numbers.h"
#include "tools/ToolCommands.h"
#include "tools/ToolGeometry.h"
#include "tools/TransformFrame.h"

namespace tools {

using doc::CLinia;
using doc::CLuk;
using doc::CPunkt;
namespace ui = platform::ui;

namespace {

struct TransformCommand {
    ui::CommandIds ids;
    int tool;
    void (CDrawingTools::*handler)();
};

constexpr TransformCommand kTransformCommands[] = {
    {toolcmd::CopyMove, ToolCopyMove, &CDrawingTools::OnCopyMoveSelected},
    {toolcmd::Rotate, ToolRotate, &CDrawingTools::OnRotateSelected},
    {toolcmd::RotateCopy, ToolRotateCopy, &CDrawingTools::OnRotateCopyMoveSelected},
    {toolcmd::Mirror, ToolMirror, &CDrawingTools::OnMirrorSelected},
};

}  // namespace

void CDrawingTools::BindTransformCommands() {
    for (const TransformCommand& c : kTransformCommands) {
        const int tool = c.tool;
        auto handler = c.handler;
        v_.On(
            c.ids, [this, handler] { (this->*handler)(); },
            [this, tool](ui::CmdUI& cmd) {
                cmd.Enable();
                cmd.SetCheck(v_.Tool() == tool);
            });
    }
}

// ---------------------------------------------------------------- commands

void CDrawingTools::OnCopyMoveSelected() {
    v_.SetSnapPickCount(0);
    SelectTool(ToolCopyMove);
}

void CDrawingTools::OnRotateSelected() {
    v_.SetSnapPickCount(0);
    if (auto n = AskNumber(m_angleDlg, &CAngleDlg::m_angle, &CAngleDlg::m_angleText, v_.Angle()))
        v_.SetAngle(*n);
    SelectTool(ToolRotate);
}

void CDrawingTools::OnRotateCopyMoveSelected() {
    v_.SetSnapPickCount(0);
    if (auto n = AskNumber(m_angleDlg, &CAngleDlg::m_angle, &CAngleDlg::m_angleText, v_.Angle()))
        v_.SetAngle(*n);
    SelectTool(ToolRotateCopy);
}

void CDrawingTools::OnMirrorSelected() {
    v_.SetSnapPickCount(0);
    CMirrorDlg& dlg = m_mirrorDlg;
    dlg.m_nMode = v_.MirrorMode();
    if (dlg.DoModal() == ui::kOk && dlg.m_nMode >= 0 && dlg.m_nMode <= 2)
        v_.SetMirrorMode(dlg.m_nMode);
    SelectTool(ToolMirror);
}

// ---------------------------------------------------------------- clicks

void CDrawingTools::TransformClick(CPunkt p, bool middle) {
    const auto is = [this](int tool) { return v_.Tool() == tool; };
    if (is(ToolCopyMove)) CopyMoveClick(p, middle, false);
    if (is(ToolRotate)) RotateClick(p, middle);
    if (is(ToolRotateCopy)) CopyMoveClick(p, middle, true);
    if (is(ToolMirror)) MirrorClick(p, middle);
}

// Copy/move and Rotate and copy/move: the first (left) click takes the base point and fills
// the buffer, turned for the rotating tool; the second places the selection at the target.
void CDrawingTools::CopyMoveClick(CPunkt p, bool middle, bool turned) {
    if (v_.ToolStep() == 0) {
        if (middle) return;
        Last() = p;
        TransformFrame frame(v_);
        if (frame.Fill(p, turned)) {
            m_transformStamp = frame.Stamp();
            v_.SetToolStep(1);
        }
        return;
    }
    TransformFrame frame(v_);
    // A buffer filled from other lists than the layer holds now names other records: the
    // pending operation ends without touching any.
    if (!frame.StillNames(m_transformStamp)) {
        TransformFrame::EndPending(v_);
        return;
    }
    frame.PlaceBuffer(p, middle);
    frame.Finish();
    v_.SetToolStep(0);
}

void CDrawingTools::RotateClick(CPunkt p, bool middle) {
    TransformFrame frame(v_);
    if (!frame.Fill(p, true)) {
        frame.Abandon(true);
        return;
    }
    frame.PlaceBuffer(p, middle);
    frame.Finish();
}

namespace {

// The mirror of one click: the axis kind, the click point and, for a picked line, the axis.
struct Mirror {
    int mode = 0;
    CPunkt p;
    CLinia axis;
    double alpha = 0;  // the axis direction in degrees

    // A point given relative to the click.
    CPunkt Point(double rx, double ry) const {
        if (mode == 0) return {p.x - rx, p.y + ry};
        if (mode == 1) return {p.x + rx, p.y - ry};
        CLinia q(1, p.x + rx, p.y + ry, p.x + rx, p.y + ry);
        doc::MirrorLine(q, axis);
        return {q.x1, q.y1};
    }
    // The arc's new start and end from its old angles.
    void Angles(double start, double end, double& newStart, double& newEnd) const {
        if (mode == 0) {
            newStart = 180.0 - end;
            newEnd = 180.0 - start;
        } else if (mode == 1) {
            newStart = 360.0 - end;
            newEnd = 360.0 - start;
        } else {
            auto fold = [](double a) { return a < 0 ? a + 360.0 : a > 360.0 ? a - 360.0 : a; };
            newStart = fold(2 * alpha - end);
            newEnd = fold(2 * alpha - start);
        }
    }
};

}  // namespace

void CDrawingTools::MirrorClick(CPunkt p, bool middle) {
    view::CVeltranoView& v = v_;
    TransformFrame frame(v);
    // Texts, pictures and placements take no part in a mirror.
    if (!frame.Fill(p) || !frame.BufferHoldsLinesArcsOrDimensions()) {
        frame.Abandon(false);
        return;
    }
    Mirror m;
    m.mode = v.MirrorMode();
    m.p = p;
    if (m.mode == 2) {
        int index = 0, placement = 0, block = 0;
        doc::CVeltranoDoc* d = frame.Doc();
        bool found = false;
        if (d && v.FindNearestLine(p, index, placement, block) == 1) {
            if (placement >= view::kNoPlacement) {
                if (index >= 0 && index < d->GetLineCount()) {
                    m.axis = *d->GetLine(index);
                    found = true;
                }
            } else if (placement >= 0 && placement < d->GetPlacementCount()) {
                const doc::CSamplePlacement& pl = *d->GetFreeLayoutPlacement(placement);
                const doc::CBlock* b = d->FindBlock(pl.index);
                if (b && index >= 0 && index < b->m_aLines.GetSize()) {
                    m.axis = PlacedLine(pl, *b->m_aLines.GetAt(index));
                    found = true;
                }
            }
        }
        // An axis of no length has no direction to mirror about.
        if (!found || (m.axis.x1 == m.axis.x2 && m.axis.y1 == m.axis.y2)) {
            frame.Abandon(false);
            return;
        }
        m.alpha = doc::VectorAngle(m.axis.x2 - m.axis.x1, m.axis.y2 - m.axis.y1);
    } else if (m.mode != 0 && m.mode != 1) {
        frame.Abandon(false);
        return;
    }

    for (int k = 0; k < v.BufLines().GetSize(); ++k) {
        CLinia g = *v.BufLines().GetAt(k);
        const CPunkt a = m.Point(g.x1, g.y1), b = m.Point(g.x2, g.y2);
        g.x1 = a.x, g.y1 = a.y, g.x2 = b.x, g.y2 = b.y;
        const unsigned i = v.BufLineIndices()[static_cast<std::size_t>(k)];
        middle ? frame.CopyLine(i, g) : frame.ChangeLine(i, g);
    }
    for (int k = 0; k < v.BufArcs().GetSize(); ++k) {
        CLuk g = *v.BufArcs().GetAt(k);
        const bool fullCircle = g.startAngle == 0.0 && g.endAngle == 360.0;
        const CPunkt c = m.Point(g.cx, g.cy);
        g.cx = c.x, g.cy = c.y;
        double start = 0, end = 0;
        m.Angles(g.startAngle, g.endAngle, start, end);
        // The mirror of a full circle is a full circle: its new angles, equal but for rounding,
        // would otherwise make the adder refuse the copy or leave a sliver.
        if (fullCircle) start = 0.0, end = 360.0;
        g.startAngle = start, g.endAngle = end;
        const unsigned i = v.BufArcIndices()[static_cast<std::size_t>(k)];
        middle ? frame.CopyArc(i, g) : frame.ChangeArc(i, g);
    }
    for (int k = 0; k < v.BufDimensions().GetSize(); ++k) {
        CLinia g = *v.BufDimensions().GetAt(k);
        const CPunkt a = m.Point(g.x1, g.y1), b = m.Point(g.x2, g.y2);
        g.x1 = a.x, g.y1 = a.y, g.x2 = b.x, g.y2 = b.y;
        const unsigned i = v.BufDimensionIndices()[static_cast<std::size_t>(k)];
        middle ? frame.CopyDimension(i, g) : frame.ChangeDimension(i, g);
    }
    frame.Finish();
}

}  // namespace tools
