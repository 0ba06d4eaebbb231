#pragma once
// The frame of the transform tools (copy/move, rotate, mirror, scale) and of the editing
// commands that repeat the selection: which records take part, the selection buffer, changing
// the selected records in place or adding changed copies, the undo entries and the finish.
//
// How a tool uses it, for one click that completes an operation:
//
//     TransformFrame frame(view);
//     if (!frame.Fill(base)) { frame.Abandon(markModified); return; }  // nothing takes part
//     for (int k = 0; k < view.BufLines().GetSize(); ++k) {
//         doc::CLinia g = *view.BufLines().GetAt(k);   // the copy, relative to `base`
//         ... compute the new geometry in `g`, in drawing coordinates ...
//         const unsigned source = view.BufLineIndices()[k];
//         middle ? frame.CopyLine(source, g) : frame.ChangeLine(source, g);
//     }
//     ... arcs, dimension lines, texts, pictures, placements the same way ...
//     frame.Finish();            // or FinishIfChanged() / Abandon()
//
// When the new geometry is just "the copy placed at a point", PlaceBuffer(target, copy) does
// the whole pass over the buffer in the frame's order. A two-click tool fills the buffer at
// the first click, keeps Stamp(), and at the second click checks StillNames(stamp) before it
// places anything (EndPending otherwise).
//
// The rules every call keeps:
//  - only a record still selected at its source index is touched (a copy whose source is gone,
//    or no longer selected, is skipped and records nothing);
//  - a new geometry holding a non-finite value is left alone: no change, no deselection, no
//    entry;
//  - in place: a modified entry with the record's values before and after the change; the
//    record keeps its kind, bridges and selection;
//  - copy: the source is deselected (a modified entry, selected 1 then 0), then the copy is
//    added through the document's adder with the source's kind (lines and arcs also its
//    bridges); an accepted copy is selected and recorded as added exactly as it stands in the
//    list, so Undo and Redo give back the same drawing; a refused copy records nothing more;
//  - entries stand in the order of the changes: per record the source's entry, then its copy's.
#include <array>
#include <memory>

#include "doc/Records.h"
#include "doc/Undo.h"

namespace doc {
class CVeltranoDoc;
}
namespace view {
class CVeltranoView;
}

namespace tools {

// What the selection buffer was filled from: the document, its layer and the sizes of the six
// lists. A buffer whose stamp no longer matches may name other records.
struct BufferStamp {
    const doc::CVeltranoDoc* document = nullptr;
    int layer = -1;
    std::array<int, 6> counts{};
    bool operator==(const BufferStamp&) const = default;
};

class TransformFrame {
  public:
    explicit TransformFrame(view::CVeltranoView& view);
    ~TransformFrame();
    TransformFrame(const TransformFrame&) = delete;
    TransformFrame& operator=(const TransformFrame&) = delete;

    // The document of the view's current layer; null when the view shows none.
    doc::CVeltranoDoc* Doc() const { return doc_; }
    view::CVeltranoView& View() const { return v_; }

    // Empties the buffer and fills it with the records that take part, relative to `base`
    // (turned about it by the view's angle when `turned`). True when it holds any copy.
    bool Fill(doc::CPunkt base, bool turned = false);
    // True when any of the six copy arrays of the buffer is not empty.
    bool BufferHoldsAny() const;
    // True when the buffer holds a line, an arc or a dimension line.
    bool BufferHoldsLinesArcsOrDimensions() const;
    BufferStamp Stamp() const;
    bool StillNames(const BufferStamp& stamp) const { return stamp == Stamp(); }

    // The step the changes are recorded in.
    doc::CUndoStep& Step() { return *step_; }
    int EntryCount() const { return step_ ? step_->GetEntryCount() : 0; }

    // ---- in place: the record at the source index takes the new geometry.
    // Lines and dimension lines: both ends. Arcs: centre, radius and angles (bounds
    // recomputed). Texts: position, angle and height (box recomputed). Pictures: corner, width,
    // height, rotation and path (box recomputed). Placements: position and rotation.
    // False when nothing changed (source gone or not selected, geometry not finite).
    bool ChangeLine(unsigned index, const doc::CLinia& g);
    bool ChangeArc(unsigned index, const doc::CLuk& g);
    bool ChangeDimension(unsigned index, const doc::CLinia& g);
    bool ChangeText(unsigned index, const doc::CNapis& g);
    bool ChangePicture(unsigned index, const doc::CPicture& g);
    bool ChangePlacement(unsigned index, const doc::CSamplePlacement& g);

    // ---- copy: the source is deselected and a copy with the new geometry (the fields above;
    // kind, bridges, font type, alignment, text and block index from the source) is added.
    // False when no copy was added (the source may still have been deselected).
    bool CopyLine(unsigned index, const doc::CLinia& g);
    bool CopyArc(unsigned index, const doc::CLuk& g);
    bool CopyDimension(unsigned index, const doc::CLinia& g);
    bool CopyText(unsigned index, const doc::CNapis& g);
    bool CopyPicture(unsigned index, const doc::CPicture& g);
    bool CopyPlacement(unsigned index, const doc::CSamplePlacement& g);

    // ---- the parts of a copy, for tools that add something else than one copy per source.
    // Deselects the source with its modified entry; false when it is gone or not selected.
    bool DeselectLine(unsigned index);
    bool DeselectArc(unsigned index);
    bool DeselectDimension(unsigned index);
    bool DeselectText(unsigned index);
    bool DeselectPicture(unsigned index);
    bool DeselectPlacement(unsigned index);
    // Adds the record through the document's adder (its kind, geometry and, for lines and
    // arcs, bridges), selects it and records it as added. False when refused or not finite.
    bool AddLine(const doc::CLinia& r);
    bool AddArc(const doc::CLuk& r);
    bool AddDimension(const doc::CLinia& r);
    bool AddText(const doc::CNapis& r);
    bool AddPicture(const doc::CPicture& r);
    bool AddPlacement(const doc::CSamplePlacement& r);
    // The arc of the kind from p1 through p2 to p3, without bridges, selected and recorded.
    bool AddArcThrough3Points(int kind, doc::CPunkt p1, doc::CPunkt p2, doc::CPunkt p3);
    // Takes the arc out of the layer with an arc-deleted entry holding its values; false when
    // it is gone or not selected.
    bool RemoveArc(unsigned index);

    // ---- the whole buffer placed at `target` (each copy's relative coordinates added to it),
    // kind by kind in the frame's order: in place, or as copies.
    void PlaceBuffer(doc::CPunkt target, bool copy);

    // ---- finishing. Each empties the buffer and recomputes the layer's extents.
    // Pushes the step (also an empty one) and marks the document modified.
    void Finish();
    // Pushes the step and marks the document modified only when it holds an entry; an empty
    // step is discarded.
    void FinishIfChanged();
    // Records nothing; marks the document modified when asked.
    void Abandon(bool markModified);

    // Ends a pending two-click operation of the view: step 0, the buffer emptied.
    static void EndPending(view::CVeltranoView& view);

  private:
    void Closing(bool markModified);

    view::CVeltranoView& v_;
    doc::CVeltranoDoc* doc_ = nullptr;
    std::unique_ptr<doc::CUndoStep> step_;
};

}  // namespace tools
