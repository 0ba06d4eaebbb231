/*
 * Turns drawing records into entries of an undo step. Each WriteEntry overload picks the step's
 * writer for the part asked for, packs the record's values into the layout of its form and calls
 * the writer through a member pointer. Lines and arcs share one form, texts and pictures a second
 * one with eight doubles, and sample placements use a third. A Before entry has to be written
 * ahead of its After, because After fills in the entry opened last.
 */
#include "tools/ChangeEntries.h"

#include "doc/Document.h"

namespace tools {

namespace {

using doc::CUndoStep;

doc::LineArcValues Values(const doc::CLinia& l) {
    return doc::LineValues(l.x1, l.y1, l.x2, l.y2);
}

doc::LineArcValues Values(const doc::CLuk& a) {
    return doc::ArcValues(a.cx, a.cy, a.radius, a.startAngle, a.endAngle);
}

// Wraps the eight doubles so that a function can return them by value; slots a record does not set
// stay zero.
struct Full {
    double v[8] = {};
};

Full Values(const doc::CNapis& t) {
    Full f;
    f.v[0] = t.corner1.x, f.v[1] = t.corner1.y, f.v[2] = t.corner2.x, f.v[3] = t.corner2.y;
    f.v[4] = t.x, f.v[5] = t.y, f.v[6] = t.height, f.v[7] = t.angle;
    return f;
}

Full Values(const doc::CPicture& p) {
    Full f;
    // Position and rotation use the same slots as a text's position and angle, while 0, 1 and 6
    // stay zero.
    f.v[2] = p.width, f.v[3] = p.height, f.v[4] = p.x, f.v[5] = p.y, f.v[7] = p.rotation;
    return f;
}

// The step's writers of the three forms, for each part of an entry.
using LineArcWriter = void (CUndoStep::*)(int, int, int, const doc::LineArcValues&, unsigned char,
                                          double, int);
using FullWriter = void (CUndoStep::*)(int, int, int, int, const double (&)[8], int,
                                       const std::string&, unsigned char);
using PlacementWriter = void (CUndoStep::*)(int, int, int, double, double, double, unsigned char);

template <class W>
W Writer(EntryPart part, W whole, W before, W after) {
    return part == EntryPart::Whole ? whole : part == EntryPart::Before ? before : after;
}

LineArcWriter LineArc(EntryPart part) {
    return Writer<LineArcWriter>(part, &CUndoStep::AddEntry, &CUndoStep::AddChangeEntry,
                                 &CUndoStep::SetLastNewValues);
}

FullWriter FullForm(EntryPart part) {
    return Writer<FullWriter>(part, &CUndoStep::AddEntryEx, &CUndoStep::AddChangeEntryEx,
                              &CUndoStep::SetLastNewValuesEx);
}

PlacementWriter Placement(EntryPart part) {
    return Writer<PlacementWriter>(part, &CUndoStep::AddPlacementEntry,
                                   &CUndoStep::AddPlacementChangeEntry,
                                   &CUndoStep::SetLastPlacementNewValues);
}

template <class R>
void WriteLineArc(CUndoStep& s, LineArcWriter write, int code, int index, const R& r) {
    (s.*write)(code, index, r.kind, Values(r), r.selected, r.bridgeWidth, r.bridgeCount);
}

}  // namespace

void WriteEntry(CUndoStep& s, EntryPart part, int code, int index, const doc::CLinia& l) {
    WriteLineArc(s, LineArc(part), code, index, l);
}
void WriteEntry(CUndoStep& s, EntryPart part, int code, int index, const doc::CLuk& a) {
    WriteLineArc(s, LineArc(part), code, index, a);
}
void WriteEntry(CUndoStep& s, EntryPart part, int code, int index, const doc::CNapis& t) {
    (s.*FullForm(part))(code, index, t.kind, t.fontType, Values(t).v, t.alignment, t.text,
                        t.selected);
}
void WriteEntry(CUndoStep& s, EntryPart part, int code, int index, const doc::CPicture& p) {
    (s.*FullForm(part))(code, index, 0, 0, Values(p).v, 0, p.path, p.selected);
}
void WriteEntry(CUndoStep& s, EntryPart part, int code, int index, const doc::CSamplePlacement& p) {
    (s.*Placement(part))(code, index, p.index, p.x, p.y, p.rotation, p.selected);
}

// EntryPart has no value for the second last entry, hence the direct call. With lines A and B
// opened in that order, this closes A and CloseChange closes B.
void CloseChangeBeforeLast(CUndoStep& s, int code, int index, const doc::CLinia& l) {
    WriteLineArc(s, &CUndoStep::SetSecondLastNewValues, code, index, l);
}

void AddLastLineAdded(CUndoStep& s, const doc::CVeltranoDoc& d) {
    // The new line is the last of the list: with 5 lines the entry names index 4. An empty list
    // would give -1, so call this only after a successful add.
    const int index = d.GetLineCount() - 1;
    AddRecordEntry(s, doc::kUndoLineAdded, index, *d.GetLine(index));
}

void AddLastArcAdded(CUndoStep& s, const doc::CVeltranoDoc& d) {
    const int index = d.GetArcCount() - 1;
    AddRecordEntry(s, doc::kUndoArcAdded, index, *d.GetArc(index));
}

doc::CLinia WithoutBridges(const doc::CLinia& dimension) {
    doc::CLinia l = dimension;
    l.bridgeWidth = 0;
    l.bridgeCount = 0;
    return l;
}

}  // namespace tools
