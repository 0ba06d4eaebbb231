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
    v.SetSnapPickCount(0);
    v.SetTool(tools::ToolSelect);
    v.SetToolStep(0);
    // The cast gives null when the view has no tools object of this type; the view settings above
    // are still reset and only the cursor update is skipped.
    if (auto* t = dynamic_cast<tools::CDrawingTools*>(v.GetTools())) t->UpdateCursor();
}

// Sums the six kinds of record held in the selection buffer. OnArrangeSelected multiplies this by
// the copies per source, so an entry its loops later pass over still counts and the estimate errs
// only upwards.
int BufferedCount(const view::CVeltranoView& v) {
    return v.BufLines().GetSize() + v.BufArcs().GetSize() + v.BufDimensions().GetSize() +
           v.BufTexts().GetSize() + v.BufPictures().GetSize() + v.BufPlacements().GetSize();
}

}  // namespace

void CEditCommands::OnCopyMoveByVector() {
    ResetTool(v_);
    auto* t = dynamic_cast<tools::CDrawingTools*>(v_.GetTools());
    if (!t || !Doc()) return;
    tools::CMoveVectorDlg& dlg = t->m_moveVectorDlg;
    // Numbers and texts are loaded from the same stored shift, so the dialog opens with the two in
    // agreement.
    dlg.m_x = v_.ShiftX();
    dlg.m_y = v_.ShiftY();
    dlg.m_xText = tools::DecimalCommaText(v_.ShiftX());
    dlg.m_yText = tools::DecimalCommaText(v_.ShiftY());
    if (dlg.DoModal() != ui::kOk) return;
    // Stored only after OK, so a cancelled dialog keeps the previous shift for the next time
    // either command opens.
    v_.SetShiftX(dlg.m_x);
    v_.SetShiftY(dlg.m_y);
    const int mode = dlg.m_choice;
    // Any other choice stops here: the new shift is already remembered, but the drawing has not
    // been touched.
    if (mode != 0 && mode != 1) return;
    EndToolOperation();
    tools::TransformFrame frame(v_);
    // The origin is the reference point, so placing the buffer at the shift displaces it by
    // exactly that vector.
    frame.Fill({0, 0});
    frame.PlaceBuffer({v_.ShiftX(), v_.ShiftY()}, mode == 1);
    frame.Finish();
    v_.Redraw();
}

void CEditCommands::OnArrangeSelected() {
    ResetTool(v_);
    doc::CVeltranoDoc* d = Doc();
    if (!d) return;
    CopyDialogTexts();
    CShiftCountDlg& dlg = m_shiftCountDlg;
    dlg.m_stepX = v_.ShiftX();
    dlg.m_stepY = v_.ShiftY();
    dlg.m_stepXText = tools::DecimalCommaText(v_.ShiftX());
    dlg.m_stepYText = tools::DecimalCommaText(v_.ShiftY());
    dlg.m_countX = v_.CountX();
    dlg.m_countY = v_.CountY();
    if (dlg.DoModal() != ui::kOk) return;
    v_.SetShiftX(dlg.m_stepX);
    v_.SetShiftY(dlg.m_stepY);
    // Counts below 1 become 1, which keeps the grid non-empty and the number of extra cells below
    // from going negative.
    v_.SetCountX(dlg.m_countX < 1 ? 1 : dlg.m_countX);
    v_.SetCountY(dlg.m_countY < 1 ? 1 : dlg.m_countY);
    const int columns = v_.CountX(), rows = v_.CountY();
    // A 1 by 1 grid holds just the originals, so the command ends before the frame is made and the
    // selection stays as it was.
    if (columns == 1 && rows == 1) return;
    EndToolOperation();
    tools::TransformFrame frame(v_);
    // With the origin as reference the buffered coordinates can take the grid offsets directly.
    frame.Fill({0, 0});
    // The counts have no bound of their own: refuse, before anything is added, an arrangement
    // that would make more records than the drawing can take in reasonable time and memory.
    const long long cells = static_cast<long long>(columns) * rows - 1;
    // For example, 2 selected objects in a 300 by 200 grid give 59,999 extra cells each, 119,998
    // new records, which is over the 100,000 named in the message.
    if (static_cast<long long>(BufferedCount(v_)) * cells > kMaxArrangedRecords) {
        // Fill has already loaded the buffer and this path never reaches Finish, so it is emptied
        // here.
        v_.ClearSelectionBuffer();
        ui::MessageBox(nullptr, v_.Language() == 0 ? kTooManyEn : kTooManyPl,
                       ui::Caption::Of(Text(0)), ui::Buttons::Ok, ui::Icon::Warning);
        return;
    }
    const double sx = v_.ShiftX(), sy = v_.ShiftY();
    // Each source: its deselection, then its copies column by column, each from row 0 up.
    auto cellsOf = [&](auto&& add) {
        // Cell (0, 0) is the original itself and is left out: 3 columns by 2 rows yield (0,1),
        // (1,0), (1,1), (2,0), (2,1), five copies. Each offset is multiplied out from the cell
        // number, so rounding does not build up along the grid.
        for (int i = 0; i < columns; ++i)
            for (int j = 0; j < rows; ++j)
                if (i != 0 || j != 0) add(i * sx, j * sy);
    };
    view::CVeltranoView& v = v_;
    for (int k = 0; k < v.BufLines().GetSize(); ++k) {
        // The buffer and its index list run in parallel: entry k holds the geometry, and the index
        // names the document line it came from.
        const unsigned index = v.BufLineIndices()[static_cast<std::size_t>(k)];
        const doc::CLinia* src = index < static_cast<unsigned>(d->GetLineCount())
                                     ? d->GetLine(static_cast<int>(index))
                                     : nullptr;
        // An index beyond the current list gives no source, and the entry is skipped without any
        // copies.
        if (!src) continue;
        doc::CLinia base = *v.BufLines().GetAt(k);
        // The bridge values come from the document's line, not from the buffered one. They are
        // read into a copy by value before the frame starts changing the list.
        base.bridgeWidth = src->bridgeWidth;
        base.bridgeCount = src->bridgeCount;
        // When the source cannot be deselected, none of its copies are made.
        if (!frame.DeselectLine(index)) continue;
        cellsOf([&](double dx, double dy) {
            // Starting from the untouched base for every cell keeps the offsets measured from the
            // original, not from the previous copy.
            doc::CLinia r = base;
            r.x1 += dx, r.y1 += dy, r.x2 += dx, r.y2 += dy;
            frame.AddLine(r);
        });
    }
    for (int k = 0; k < v.BufArcs().GetSize(); ++k) {
        const unsigned index = v.BufArcIndices()[static_cast<std::size_t>(k)];
        const doc::CLuk* src = index < static_cast<unsigned>(d->GetArcCount())
                                   ? d->GetArc(static_cast<int>(index))
                                   : nullptr;
        if (!src) continue;
        doc::CLuk base = *v.BufArcs().GetAt(k);
        base.bridgeWidth = src->bridgeWidth;
        base.bridgeCount = src->bridgeCount;
        if (!frame.DeselectArc(index)) continue;
        cellsOf([&](double dx, double dy) {
            doc::CLuk r = base;
            // Only the centre moves; the rest of the arc, bridge values included, is repeated
            // unchanged.
            r.cx += dx, r.cy += dy;
            frame.AddArc(r);
        });
    }
    for (int k = 0; k < v.BufDimensions().GetSize(); ++k) {
        const unsigned index = v.BufDimensionIndices()[static_cast<std::size_t>(k)];
        const doc::CLinia base = *v.BufDimensions().GetAt(k);
        // Dimension lines need nothing from their document record, so there is no lookup here and
        // the result of this call alone decides whether the entry is used.
        if (!frame.DeselectDimension(index)) continue;
        cellsOf([&](double dx, double dy) {
            doc::CLinia r = base;
            r.x1 += dx, r.y1 += dy, r.x2 += dx, r.y2 += dy;
            frame.AddDimension(r);
        });
    }
    for (int k = 0; k < v.BufTexts().GetSize(); ++k) {
        const unsigned index = v.BufTextIndices()[static_cast<std::size_t>(k)];
        const doc::CNapis base = *v.BufTexts().GetAt(k);
        if (!frame.DeselectText(index)) continue;
        cellsOf([&](double dx, double dy) {
            doc::CNapis r = base;
            r.x += dx, r.y += dy;
            frame.AddText(r);
        });
    }
    for (int k = 0; k < v.BufPictures().GetSize(); ++k) {
        const unsigned index = v.BufPictureIndices()[static_cast<std::size_t>(k)];
        const doc::CPicture& c = *v.BufPictures().GetAt(k);
        // Pictures are rebuilt from position, size, rotation and path; any other member keeps its
        // default value in the copies.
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
    for (int k = 0; k < v.BufPlacements().GetSize(); ++k) {
        const unsigned index = v.BufPlacementIndices()[static_cast<std::size_t>(k)];
        const doc::CSamplePlacement base = *v.BufPlacements().GetAt(k);
        if (!frame.DeselectPlacement(index)) continue;
        cellsOf([&](double dx, double dy) {
            // The whole placement is copied, and only its position differs between cells.
            doc::CSamplePlacement r = base;
            r.x += dx, r.y += dy;
            frame.AddPlacement(r);
        });
    }
    // Called once after all six kinds, so the deselections and copies are closed together.
    frame.Finish();
    v_.Redraw();
}

}  // namespace edit
