// Copy/move selected objects by a vector and Arrange selected objects: the selection of the
// current layer moved, copied or repeated in a grid, through the transform tools' frame, as one
// undo step.
#include <cmath>

#include "doc/Document.h"
#include "edit/EditCommands.h"
#include "platform/ui/Host.h"
#include "tools/DrawingTools.h"
#include "tools/Numbers.h"
#include "tools/ToolCodes.h"
#include "tools/TransformFrame.h"

namespace edit {

namespace ui = platform::ui;
using doc::CPunkt;

namespace {

// The refusal of an arrangement too large to make (the system's texts have no words for it).
constexpr const char* kTooManyEn =
    "Too many copies: one arrangement can add at most 100,000 new objects.";
constexpr const char* kTooManyPl =
    "Zbyt wiele kopii: jedno rozmieszczenie może dodać najwyżej 100 000 nowych obiektów.";

// Both commands leave the view in the select tool, whatever the dialog's answer.
void ResetTool(view::CVeltranoView& v) {
    v.m_snapPickCount = 0;
    v.m_tool = tools::ToolSelect;
    v.m_toolStep = 0;
    if (auto* t = dynamic_cast<tools::CDrawingTools*>(v.GetTools())) t->UpdateCursor();
}

int BufferedCount(const view::CVeltranoView& v) {
    return v.m_bufLines.GetSize() + v.m_bufArcs.GetSize() + v.m_bufDimensions.GetSize() +
           v.m_bufTexts.GetSize() + v.m_bufPictures.GetSize() + v.m_bufPlacements.GetSize();
}

}  // namespace

void CEditCommands::OnCopyMoveByVector() {
    ResetTool(v_);
    auto* t = dynamic_cast<tools::CDrawingTools*>(v_.GetTools());
    if (!t || !Doc()) return;
    tools::CMoveVectorDlg& dlg = t->m_moveVectorDlg;
    dlg.m_x = v_.m_shiftX;
    dlg.m_y = v_.m_shiftY;
    dlg.m_xText = tools::DecimalCommaText(v_.m_shiftX);
    dlg.m_yText = tools::DecimalCommaText(v_.m_shiftY);
    if (dlg.DoModal() != ui::kOk) return;
    v_.m_shiftX = dlg.m_x;
    v_.m_shiftY = dlg.m_y;
    const int mode = dlg.m_choice;
    if (mode != 0 && mode != 1) return;
    EndToolOperation();
    tools::TransformFrame frame(v_);
    frame.Fill({0, 0});
    frame.PlaceBuffer({v_.m_shiftX, v_.m_shiftY}, mode == 1);
    frame.Finish();
    v_.Redraw();
}

void CEditCommands::OnArrangeSelected() {
    ResetTool(v_);
    doc::CVeltranoDoc* d = Doc();
    if (!d) return;
    CopyDialogTexts();
    CShiftCountDlg& dlg = m_shiftCountDlg;
    dlg.m_stepX = v_.m_shiftX;
    dlg.m_stepY = v_.m_shiftY;
    dlg.m_stepXText = tools::DecimalCommaText(v_.m_shiftX);
    dlg.m_stepYText = tools::DecimalCommaText(v_.m_shiftY);
    dlg.m_countX = v_.m_countX;
    dlg.m_countY = v_.m_countY;
    if (dlg.DoModal() != ui::kOk) return;
    v_.m_shiftX = dlg.m_stepX;
    v_.m_shiftY = dlg.m_stepY;
    v_.m_countX = dlg.m_countX < 1 ? 1 : dlg.m_countX;
    v_.m_countY = dlg.m_countY < 1 ? 1 : dlg.m_countY;
    const int columns = v_.m_countX, rows = v_.m_countY;
    if (columns == 1 && rows == 1) return;
    EndToolOperation();
    tools::TransformFrame frame(v_);
    frame.Fill({0, 0});
    // The counts have no bound of their own: refuse, before anything is added, an arrangement
    // that would make more records than the drawing can take in reasonable time and memory.
    const long long cells = static_cast<long long>(columns) * rows - 1;
    if (static_cast<long long>(BufferedCount(v_)) * cells > kMaxArrangedRecords) {
        v_.ClearSelectionBuffer();
        ui::MessageBox(nullptr, v_.m_language == 0 ? kTooManyEn : kTooManyPl,
                       ui::Caption::Of(Text(0)), ui::Buttons::Ok, ui::Icon::Warning);
        return;
    }
    const double sx = v_.m_shiftX, sy = v_.m_shiftY;
    // Each source: its deselection, then its copies column by column, each from row 0 up.
    auto cellsOf = [&](auto&& add) {
        for (int i = 0; i < columns; ++i)
            for (int j = 0; j < rows; ++j)
                if (i != 0 || j != 0) add(i * sx, j * sy);
    };
    view::CVeltranoView& v = v_;
    for (int k = 0; k < v.m_bufLines.GetSize(); ++k) {
        const unsigned index = v.m_bufLineIndices[static_cast<std::size_t>(k)];
        const doc::CLinia* src = index < static_cast<unsigned>(d->GetLineCount())
                                     ? d->GetLine(static_cast<int>(index))
                                     : nullptr;
        if (!src) continue;
        doc::CLinia base = *v.m_bufLines.GetAt(k);
        base.bridgeWidth = src->bridgeWidth;
        base.bridgeCount = src->bridgeCount;
        if (!frame.DeselectLine(index)) continue;
        cellsOf([&](double dx, double dy) {
            doc::CLinia r = base;
            r.x1 += dx, r.y1 += dy, r.x2 += dx, r.y2 += dy;
            frame.AddLine(r);
        });
    }
    for (int k = 0; k < v.m_bufArcs.GetSize(); ++k) {
        const unsigned index = v.m_bufArcIndices[static_cast<std::size_t>(k)];
        const doc::CLuk* src = index < static_cast<unsigned>(d->GetArcCount())
                                   ? d->GetArc(static_cast<int>(index))
                                   : nullptr;
        if (!src) continue;
        doc::CLuk base = *v.m_bufArcs.GetAt(k);
        base.bridgeWidth = src->bridgeWidth;
        base.bridgeCount = src->bridgeCount;
        if (!frame.DeselectArc(index)) continue;
        cellsOf([&](double dx, double dy) {
            doc::CLuk r = base;
            r.cx += dx, r.cy += dy;
            frame.AddArc(r);
        });
    }
    for (int k = 0; k < v.m_bufDimensions.GetSize(); ++k) {
        const unsigned index = v.m_bufDimensionIndices[static_cast<std::size_t>(k)];
        const doc::CLinia base = *v.m_bufDimensions.GetAt(k);
        if (!frame.DeselectDimension(index)) continue;
        cellsOf([&](double dx, double dy) {
            doc::CLinia r = base;
            r.x1 += dx, r.y1 += dy, r.x2 += dx, r.y2 += dy;
            frame.AddDimension(r);
        });
    }
    for (int k = 0; k < v.m_bufTexts.GetSize(); ++k) {
        const unsigned index = v.m_bufTextIndices[static_cast<std::size_t>(k)];
        const doc::CNapis base = *v.m_bufTexts.GetAt(k);
        if (!frame.DeselectText(index)) continue;
        cellsOf([&](double dx, double dy) {
            doc::CNapis r = base;
            r.x += dx, r.y += dy;
            frame.AddText(r);
        });
    }
    for (int k = 0; k < v.m_bufPictures.GetSize(); ++k) {
        const unsigned index = v.m_bufPictureIndices[static_cast<std::size_t>(k)];
        const doc::CPicture& c = *v.m_bufPictures.GetAt(k);
        doc::CPicture base;
        base.x = c.x, base.y = c.y, base.width = c.width, base.height = c.height;
        base.rotation = c.rotation, base.path = c.path;
        if (!frame.DeselectPicture(index)) continue;
        cellsOf([&](double dx, double dy) {
            doc::CPicture r;
            r.x = base.x + dx, r.y = base.y + dy, r.width = base.width, r.height = base.height;
            r.rotation = base.rotation, r.path = base.path;
            frame.AddPicture(r);
        });
    }
    for (int k = 0; k < v.m_bufPlacements.GetSize(); ++k) {
        const unsigned index = v.m_bufPlacementIndices[static_cast<std::size_t>(k)];
        const doc::CSamplePlacement base = *v.m_bufPlacements.GetAt(k);
        if (!frame.DeselectPlacement(index)) continue;
        cellsOf([&](double dx, double dy) {
            doc::CSamplePlacement r = base;
            r.x += dx, r.y += dy;
            frame.AddPlacement(r);
        });
    }
    frame.Finish();
    v_.Redraw();
}

}  // namespace edit
