/*
 * Changes, copies, deselects, adds and removes drawing records for the transform tools and gathers
 * the undo entries of one operation in a single step. Fill puts the selection into the view's
 * buffer, the caller works out new geometry for the buffered records, and the Change, Copy,
 * Deselect and Add methods apply it to the document. Four templates do that work, with a small
 * struct for each record kind supplying what differs. Finish, FinishIfChanged or Abandon must end
 * the operation: they settle the undo step, empty the buffer and recompute the extents.
 */
#include "tools/TransformFrame.h"

#include <cmath>
#include <initializer_list>

#include "doc/Angles.h"
#include "doc/Document.h"
#include "doc/TextBox.h"
#include "tools/ChangeEntries.h"
#include "view/VeltranoView.h"

namespace tools {

using doc::CLinia;
using doc::CLuk;
using doc::CNapis;
using doc::CPicture;
using doc::CPunkt;
using doc::CSamplePlacement;
using doc::CUndoStep;
using doc::CVeltranoDoc;

namespace {

// False as soon as one value is NaN or infinite; the templates use it to keep such numbers out of
// the document.
bool Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// The entries of a record kind, holding the record exactly as it stands.
template <class Record>
struct Entries {
    using R = Record;
    // Open takes the record before a change and Close after it, with the same code and index. The
    // templates call both through the kind, so a struct can replace them with its own.
    static void Open(CUndoStep& s, int code, int i, const R& r) { OpenChange(s, code, i, r); }
    static void Close(CUndoStep& s, int code, int i, const R& r) { CloseChange(s, code, i, r); }
    static void Added(CUndoStep& s, int code, int i, const R& r) { AddRecordEntry(s, code, i, r); }
};

// One record kind of the frame: where its records are, how a new geometry is applied, how its
// entries are written and how a copy is added.
struct LineKind : Entries<CLinia> {
    static constexpr int kModified = doc::kUndoLineModified, kAdded = doc::kUndoLineAdded;
    static int Count(const CVeltranoDoc& d) { return d.GetLineCount(); }
    static R* At(const CVeltranoDoc& d, int i) { return d.GetLine(i); }
    // The new record after a successful Add, which relies on the document appending at the end. On
    // an empty list the index would be -1.
    static R* Last(const CVeltranoDoc& d) { return d.GetLine(d.GetLineCount() - 1); }
    static bool IsFinite(const R& g) { return Finite({g.x1, g.y1, g.x2, g.y2}); }
    // Just the coordinates are written; the line's kind, bridges and selection stay as they are.
    static void Apply(CVeltranoDoc&, R& r, const R& g) {
        r.x1 = g.x1, r.y1 = g.y1, r.x2 = g.x2, r.y2 = g.y2;
    }
    // Geometry from g, everything else from the source. The selection is not passed on; the Add
    // template sets it on the stored copy.
    static R Merge(const R& src, const R& g) {
        return R(src.kind, g.x1, g.y1, g.x2, g.y2, src.bridgeWidth, src.bridgeCount);
    }
    // The document answers 1 for success; on anything else the template writes no entry.
    static bool Add(CVeltranoDoc& d, const R& r) {
        return d.AddLineWithBridges(r.kind, r.x1, r.y1, r.x2, r.y2, r.bridgeWidth, r.bridgeCount) ==
               1;
    }
};

// Dimension lines carry no bridges, in the document and in their entries.
struct DimensionKind : Entries<CLinia> {
    static constexpr int kModified = doc::kUndoDimensionModified, kAdded = doc::kUndoDimensionAdded;
    static int Count(const CVeltranoDoc& d) { return d.GetDimensionCount(); }
    static R* At(const CVeltranoDoc& d, int i) { return d.GetDimension(i); }
    static R* Last(const CVeltranoDoc& d) { return d.GetDimension(d.GetDimensionCount() - 1); }
    static bool IsFinite(const R& g) { return LineKind::IsFinite(g); }
    static void Apply(CVeltranoDoc& d, R& r, const R& g) { LineKind::Apply(d, r, g); }
    // The bridge arguments of LineKind::Merge are left out here.
    static R Merge(const R& src, const R& g) { return R(src.kind, g.x1, g.y1, g.x2, g.y2); }
    static bool Add(CVeltranoDoc& d, const R& r) {
        return d.AddDimension(r.kind, r.x1, r.y1, r.x2, r.y2) == 1;
    }
    // Hides the version inherited from Entries, as do Close and Added below. All three have to
    // strip the bridges, or the before and after states of one change would differ in more than
    // what was changed.
    static void Open(CUndoStep& s, int code, int i, const R& r) {
        OpenChange(s, code, i, WithoutBridges(r));
    }
    static void Close(CUndoStep& s, int code, int i, const R& r) {
        CloseChange(s, code, i, WithoutBridges(r));
    }
    static void Added(CUndoStep& s, int code, int i, const R& r) {
        AddRecordEntry(s, code, i, WithoutBridges(r));
    }
};

struct ArcKind : Entries<CLuk> {
    static constexpr int kModified = doc::kUndoArcModified, kAdded = doc::kUndoArcAdded;
    static int Count(const CVeltranoDoc& d) { return d.GetArcCount(); }
    static R* At(const CVeltranoDoc& d, int i) { return d.GetArc(i); }
    static R* Last(const CVeltranoDoc& d) { return d.GetArc(d.GetArcCount() - 1); }
    static bool IsFinite(const R& g) {
        return Finite({g.cx, g.cy, g.radius, g.startAngle, g.endAngle});
    }
    static void Apply(CVeltranoDoc&, R& r, const R& g) {
        r.cx = g.cx, r.cy = g.cy, r.radius = g.radius;
        r.startAngle = g.startAngle, r.endAngle = g.endAngle;
        // The bounds derive from the fields just set, so they are renewed here, before Close
        // records the arc.
        doc::UpdateArcBounds(r);
    }
    static R Merge(const R& src, const R& g) {
        return R(src.kind, g.cx, g.cy, g.radius, g.startAngle, g.endAngle, src.bridgeWidth,
                 src.bridgeCount);
    }
    static bool Add(CVeltranoDoc& d, const R& r) {
        return d.AddArcWithBridges(r.kind, r.cx, r.cy, r.radius, r.startAngle, r.endAngle,
                                   r.bridgeWidth, r.bridgeCount) == 1;
    }
};

struct TextKind : Entries<CNapis> {
    static constexpr int kModified = doc::kUndoTextModified, kAdded = doc::kUndoTextAdded;
    static int Count(const CVeltranoDoc& d) { return d.GetTextCount(); }
    static R* At(const CVeltranoDoc& d, int i) { return d.GetText(i); }
    static R* Last(const CVeltranoDoc& d) { return d.GetText(d.GetTextCount() - 1); }
    static bool IsFinite(const R& g) { return Finite({g.x, g.y, g.angle, g.height}); }
    // Position, angle and height come from g; the wording, font and alignment remain the record's
    // own, even if g holds others.
    static void Apply(CVeltranoDoc& d, R& r, const R& g) {
        r.x = g.x, r.y = g.y, r.angle = g.angle, r.height = g.height;
        doc::UpdateTextBox(r, &d);
    }
    static R Merge(const R& src, const R& g) {
        return R(src.kind, g.x, g.y, g.angle, g.height, src.fontType, src.alignment, src.text);
    }
    static bool Add(CVeltranoDoc& d, const R& r) {
        if (d.AddText(r.kind, r.x, r.y, r.angle, r.height, r.fontType, r.alignment, r.text) != 1)
            return false;
        // AddText is given no box, so it is worked out on the stored record, before the template
        // writes the entry.
        doc::UpdateTextBox(*Last(d), &d);
        return true;
    }
};

struct PictureKind : Entries<CPicture> {
    static constexpr int kModified = doc::kUndoPictureModified, kAdded = doc::kUndoPictureAdded;
    static int Count(const CVeltranoDoc& d) { return d.GetPictureCount(); }
    static R* At(const CVeltranoDoc& d, int i) { return d.GetPicture(i); }
    static R* Last(const CVeltranoDoc& d) { return d.GetPicture(d.GetPictureCount() - 1); }
    static bool IsFinite(const R& g) { return Finite({g.x, g.y, g.width, g.height, g.rotation}); }
    static void Apply(CVeltranoDoc&, R& r, const R& g) {
        r.x = g.x, r.y = g.y, r.width = g.width, r.height = g.height, r.rotation = g.rotation;
        // The bitmap is loaded again just when the path differs, so moving or turning a picture
        // does not read its file. It is not taken from g, which may therefore come without one.
        if (r.path != g.path) {
            r.path = g.path;
            r.ReloadBitmap();
        }
        doc::UpdatePictureBox(r);
    }
    // The source is not used: g supplies the path as well as the geometry, so a caller must fill
    // in the path.
    static R Merge(const R&, const R& g) {
        R r;
        r.x = g.x, r.y = g.y, r.width = g.width, r.height = g.height, r.rotation = g.rotation;
        r.path = g.path;
        return r;
    }
    static bool Add(CVeltranoDoc& d, const R& r) {
        return d.AddPicture(r.x, r.y, r.width, r.height, r.rotation, r.path) == 1;
    }
};

// Placements take part on layer 5 only.
struct PlacementKind : Entries<CSamplePlacement> {
    static constexpr int kModified = doc::kUndoPlacementModified, kAdded = doc::kUndoPlacementAdded;
    static bool OnLayer(const CVeltranoDoc& d) {
        return d.m_nCurrentLayer == doc::layer::FreeLayout;
    }
    // Off layer 5 the count is 0, so Source refuses every index and no placement is changed,
    // copied or deselected there.
    static int Count(const CVeltranoDoc& d) { return OnLayer(d) ? d.GetPlacementCount() : 0; }
    static R* At(const CVeltranoDoc& d, int i) { return d.GetFreeLayoutPlacement(i); }
    static R* Last(const CVeltranoDoc& d) {
        return d.GetFreeLayoutPlacement(d.GetPlacementCount() - 1);
    }
    static bool IsFinite(const R& g) { return Finite({g.x, g.y}); }
    static void Apply(CVeltranoDoc&, R& r, const R& g) {
        r.x = g.x, r.y = g.y, r.rotation = g.rotation;
    }
    static R Merge(const R& src, const R& g) { return R(src.index, g.x, g.y, g.rotation); }
    static bool Add(CVeltranoDoc& d, const R& r) {
        // Add does not pass through Source, so it needs its own layer test.
        if (!OnLayer(d)) return false;
        d.AddFreeLayoutPlacement(r.index, r.x, r.y, r.rotation, 1);
        return true;
    }
};

// The selected source record at a buffered index, or null when the list no longer has it.
template <class K>
typename K::R* Source(CVeltranoDoc* d, unsigned index) {
    // The index is compared as unsigned, so a -1 converted on the way in becomes a huge number and
    // is refused too.
    if (!d || index >= static_cast<unsigned>(K::Count(*d))) return nullptr;
    typename K::R* r = K::At(*d, static_cast<int>(index));
    // Only a record still selected counts as a source. After Copy has deselected record 3, a
    // second call for index 3 gets null and does nothing.
    return r && r->selected == 1 ? r : nullptr;
}

// Open, Apply, Close in this order: the entry needs the old state first and then the new one,
// including bounds or boxes that Apply recomputes. With no source or a value that is not finite,
// neither document nor step is touched. The record stays selected.
template <class K>
bool Change(CVeltranoDoc* d, CUndoStep& step, unsigned index, const typename K::R& g) {
    typename K::R* r = Source<K>(d, index);
    if (!r || !K::IsFinite(g)) return false;
    const int i = static_cast<int>(index);
    K::Open(step, K::kModified, i, *r);
    K::Apply(*d, *r, g);
    K::Close(step, K::kModified, i, *r);
    return true;
}

// The selection is part of the record, so clearing it is logged as a modification like any other.
template <class K>
bool Deselect(CVeltranoDoc* d, CUndoStep& step, unsigned index) {
    typename K::R* r = Source<K>(d, index);
    if (!r) return false;
    const int i = static_cast<int>(index);
    K::Open(step, K::kModified, i, *r);
    r->selected = 0;
    K::Close(step, K::kModified, i, *r);
    return true;
}

// The record is selected before its entry is written, so the entry holds it in its final state.
// The index logged is that of the last element, Count - 1.
template <class K>
bool Add(CVeltranoDoc* d, CUndoStep& step, const typename K::R& r) {
    if (!d || !K::IsFinite(r) || !K::Add(*d, r)) return false;
    typename K::R* added = K::Last(*d);
    added->selected = 1;
    K::Added(step, K::kAdded, K::Count(*d) - 1, *added);
    return true;
}

// Moves the selection from the source to the copy. g is checked before the source is deselected,
// so bad numbers leave the source as it was.
template <class K>
bool Copy(CVeltranoDoc* d, CUndoStep& step, unsigned index, const typename K::R& g) {
    typename K::R* r = Source<K>(d, index);
    if (!r || !K::IsFinite(g)) return false;
    // The merged record is built before the source changes (a placement's list may grow).
    const typename K::R copy = K::Merge(*r, g);
    Deselect<K>(d, step, index);
    return Add<K>(d, step, copy);
}

}  // namespace

// Starts with an empty undo step. Setting the current layer matters for placements, whose struct
// asks the document, not the view, which layer is on.
TransformFrame::TransformFrame(view::CVeltranoView& view)
    : v_(view), doc_(view.GetDoc()), step_(std::make_unique<CUndoStep>()) {
    // The document works on the layer the view shows.
    if (doc_) doc_->m_nCurrentLayer = view.Layer();
}

// Nothing is finished here: a frame that goes away early drops its entries, while the records
// changed through it stay changed.
TransformFrame::~TransformFrame() = default;

// The buffer is emptied first, even without a document, so nothing from an earlier operation is
// left in it. Returns whether anything was picked up, so a caller can stop on an empty selection.
bool TransformFrame::Fill(CPunkt base, bool turned) {
    v_.ClearSelectionBuffer();
    if (!doc_) return false;
    if (turned)
        v_.CopySelectionToBufferRotated(base);
    else
        v_.CopySelectionToBuffer(base);
    return BufferHoldsAny();
}

bool TransformFrame::BufferHoldsAny() const {
    return BufferHoldsLinesArcsOrDimensions() || !v_.BufTexts().IsEmpty() ||
           !v_.BufPictures().IsEmpty() || !v_.BufPlacements().IsEmpty();
}

bool TransformFrame::BufferHoldsLinesArcsOrDimensions() const {
    return !v_.BufLines().IsEmpty() || !v_.BufArcs().IsEmpty() || !v_.BufDimensions().IsEmpty();
}

// Taken at two moments and compared, stamps show a switch of document or layer or a changed number
// of records. An edit in place, or one removal and one addition of the same kind, leaves the
// counts equal. Without a document the counts keep their initial values.
BufferStamp TransformFrame::Stamp() const {
    BufferStamp s;
    s.document = doc_;
    s.layer = v_.Layer();
    if (doc_)
        s.counts = {doc_->GetLineCount(), doc_->GetArcCount(),     doc_->GetDimensionCount(),
                    doc_->GetTextCount(), doc_->GetPictureCount(), doc_->GetPlacementCount()};
    return s;
}

// This and the following methods tie a record kind to the Change template. The index is the
// record's place in the document's list, as kept in the view's index arrays, not its place in the
// buffer. False means nothing was changed or logged.
bool TransformFrame::ChangeLine(unsigned i, const CLinia& g) {
    return Change<LineKind>(doc_, *step_, i, g);
}
bool TransformFrame::ChangeArc(unsigned i, const CLuk& g) {
    return Change<ArcKind>(doc_, *step_, i, g);
}
bool TransformFrame::ChangeDimension(unsigned i, const CLinia& g) {
    return Change<DimensionKind>(doc_, *step_, i, g);
}
bool TransformFrame::ChangeText(unsigned i, const CNapis& g) {
    return Change<TextKind>(doc_, *step_, i, g);
}
bool TransformFrame::ChangePicture(unsigned i, const CPicture& g) {
    return Change<PictureKind>(doc_, *step_, i, g);
}
bool TransformFrame::ChangePlacement(unsigned i, const CSamplePlacement& g) {
    return Change<PlacementKind>(doc_, *step_, i, g);
}

// The copies take over the selection from their sources, so each source can be copied once in an
// operation. From g the geometry is used, and for pictures the path; the other fields come from
// the source.
bool TransformFrame::CopyLine(unsigned i, const CLinia& g) {
    return Copy<LineKind>(doc_, *step_, i, g);
}
bool TransformFrame::CopyArc(unsigned i, const CLuk& g) {
    return Copy<ArcKind>(doc_, *step_, i, g);
}
bool TransformFrame::CopyDimension(unsigned i, const CLinia& g) {
    return Copy<DimensionKind>(doc_, *step_, i, g);
}
bool TransformFrame::CopyText(unsigned i, const CNapis& g) {
    return Copy<TextKind>(doc_, *step_, i, g);
}
bool TransformFrame::CopyPicture(unsigned i, const CPicture& g) {
    return Copy<PictureKind>(doc_, *step_, i, g);
}
bool TransformFrame::CopyPlacement(unsigned i, const CSamplePlacement& g) {
    return Copy<PlacementKind>(doc_, *step_, i, g);
}

// Takes a record out of the selection without altering its geometry; false if it was not selected
// or the index is past the end.
bool TransformFrame::DeselectLine(unsigned i) {
    return Deselect<LineKind>(doc_, *step_, i);
}
bool TransformFrame::DeselectArc(unsigned i) {
    return Deselect<ArcKind>(doc_, *step_, i);
}
bool TransformFrame::DeselectDimension(unsigned i) {
    return Deselect<DimensionKind>(doc_, *step_, i);
}
bool TransformFrame::DeselectText(unsigned i) {
    return Deselect<TextKind>(doc_, *step_, i);
}
bool TransformFrame::DeselectPicture(unsigned i) {
    return Deselect<PictureKind>(doc_, *step_, i);
}
bool TransformFrame::DeselectPlacement(unsigned i) {
    return Deselect<PlacementKind>(doc_, *step_, i);
}

// These need no source: the whole record comes from the caller, and the stored one ends up
// selected.
bool TransformFrame::AddLine(const CLinia& r) {
    return Add<LineKind>(doc_, *step_, r);
}
bool TransformFrame::AddArc(const CLuk& r) {
    return Add<ArcKind>(doc_, *step_, r);
}
bool TransformFrame::AddDimension(const CLinia& r) {
    return Add<DimensionKind>(doc_, *step_, r);
}
bool TransformFrame::AddText(const CNapis& r) {
    return Add<TextKind>(doc_, *step_, r);
}
bool TransformFrame::AddPicture(const CPicture& r) {
    return Add<PictureKind>(doc_, *step_, r);
}
bool TransformFrame::AddPlacement(const CSamplePlacement& r) {
    return Add<PlacementKind>(doc_, *step_, r);
}

// The document computes the arc from the points, so there is no finished record to hand to the Add
// template. The same steps are done here instead: check the numbers, add, select, then log.
bool TransformFrame::AddArcThrough3Points(int kind, CPunkt p1, CPunkt p2, CPunkt p3) {
    if (!doc_ || !Finite({p1.x, p1.y, p2.x, p2.y, p3.x, p3.y})) return false;
    if (doc_->AddArcThrough3Points(kind, p1, p2, p3) != 1) return false;
    CLuk* added = ArcKind::Last(*doc_);
    added->selected = 1;
    ArcKind::Added(*step_, ArcKind::kAdded, doc_->GetArcCount() - 1, *added);
    return true;
}

// Later arcs move down one place: once arc 2 is removed, the former arc 3 answers to index 2.
// Indices buffered earlier are then off for the arcs behind it, so several removals should run
// from the highest index down.
bool TransformFrame::RemoveArc(unsigned index) {
    CLuk* r = Source<ArcKind>(doc_, index);
    if (!r) return false;
    const int i = static_cast<int>(index);
    // Logged before the removal, while r still points to the arc; the entry keeps its full
    // contents and the place it had.
    ArcKind::Added(*step_, doc::kUndoArcDeleted, i, *r);
    doc_->GetArcArray()->RemoveAt(i);
    return true;
}

// Shifts every buffered record by t and either moves its source there or adds a copy. A buffered
// line from (0, 0) to (10, 0) with t = (5, 2) lands on (5, 2) to (15, 2). The results of the
// single calls are not used, so a refused record is skipped and the rest still go through.
void TransformFrame::PlaceBuffer(CPunkt t, bool copy) {
    view::CVeltranoView& v = v_;
    for (int k = 0; k < v.BufLines().GetSize(); ++k) {
        // A local copy, so the buffer keeps its coordinates. Moving twice with the same t
        // therefore gives the same place, not twice the shift.
        CLinia g = *v.BufLines().GetAt(k);
        g.x1 += t.x, g.y1 += t.y, g.x2 += t.x, g.y2 += t.y;
        // The index array runs parallel to the buffer: entry k names the document record that
        // buffered line k was taken from.
        const unsigned i = v.BufLineIndices()[static_cast<std::size_t>(k)];
        copy ? CopyLine(i, g) : ChangeLine(i, g);
    }
    for (int k = 0; k < v.BufArcs().GetSize(); ++k) {
        CLuk g = *v.BufArcs().GetAt(k);
        // The centre alone moves; a shift leaves radius and angles as buffered.
        g.cx += t.x, g.cy += t.y;
        const unsigned i = v.BufArcIndices()[static_cast<std::size_t>(k)];
        copy ? CopyArc(i, g) : ChangeArc(i, g);
    }
    for (int k = 0; k < v.BufDimensions().GetSize(); ++k) {
        CLinia g = *v.BufDimensions().GetAt(k);
        g.x1 += t.x, g.y1 += t.y, g.x2 += t.x, g.y2 += t.y;
        const unsigned i = v.BufDimensionIndices()[static_cast<std::size_t>(k)];
        copy ? CopyDimension(i, g) : ChangeDimension(i, g);
    }
    for (int k = 0; k < v.BufTexts().GetSize(); ++k) {
        CNapis g = *v.BufTexts().GetAt(k);
        g.x += t.x, g.y += t.y;
        const unsigned i = v.BufTextIndices()[static_cast<std::size_t>(k)];
        copy ? CopyText(i, g) : ChangeText(i, g);
    }
    for (int k = 0; k < v.BufPictures().GetSize(); ++k) {
        // Filled field by field with just what Apply and Merge read, path included; the bitmap is
        // not carried along.
        CPicture g;
        const CPicture& c = *v.BufPictures().GetAt(k);
        g.x = c.x + t.x, g.y = c.y + t.y, g.width = c.width, g.height = c.height;
        g.rotation = c.rotation, g.path = c.path;
        const unsigned i = v.BufPictureIndices()[static_cast<std::size_t>(k)];
        copy ? CopyPicture(i, g) : ChangePicture(i, g);
    }
    for (int k = 0; k < v.BufPlacements().GetSize(); ++k) {
        CSamplePlacement g = *v.BufPlacements().GetAt(k);
        g.x += t.x, g.y += t.y;
        const unsigned i = v.BufPlacementIndices()[static_cast<std::size_t>(k)];
        // Refused off layer 5, as the placement count is 0 there.
        copy ? CopyPlacement(i, g) : ChangePlacement(i, g);
    }
}

// Common ending of Finish, FinishIfChanged and Abandon. The buffer goes first because it belongs
// to the view and must be emptied even without a document. The extents are recomputed once here
// rather than after each record.
void TransformFrame::Closing(bool markModified) {
    v_.ClearSelectionBuffer();
    if (!doc_) return;
    if (markModified) doc_->SetModifiedFlag(true);
    doc_->RecalcLayerExtents();
}

// Pushes the step even if it has no entries and marks the document modified; use FinishIfChanged
// when the operation may have done nothing.
void TransformFrame::Finish() {
    if (doc_) v_.PushUndo(std::move(step_));
    // The move leaves step_ empty, and the other methods dereference it, so a new step is put in
    // place at once.
    step_ = std::make_unique<CUndoStep>();
    Closing(true);
}

void TransformFrame::FinishIfChanged() {
    // Read before the step is moved away, as it is needed again for the modified flag.
    const bool changed = EntryCount() > 0;
    if (changed && doc_) v_.PushUndo(std::move(step_));
    step_ = std::make_unique<CUndoStep>();
    Closing(changed);
}

// Throws the entries away but does not roll back the records. A caller that has already altered
// some passes true so that the document still counts as modified.
void TransformFrame::Abandon(bool markModified) {
    step_ = std::make_unique<CUndoStep>();
    Closing(markModified);
}

// Works on the view alone and touches no document: the tool returns to step 0 and the buffered
// selection is dropped.
void TransformFrame::EndPending(view::CVeltranoView& view) {
    view.SetToolStep(0);
    view.ClearSelectionBuffer();
}

}  // namespace tools
