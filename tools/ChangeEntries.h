#pragma once
#include "doc/Records.h"
#include "doc/Undo.h"

namespace doc {
class CVeltranoDoc;
}

namespace tools {

// The undo entries the tools write, built from the records themselves so that Undo and Redo
// give back the same drawing. Lines and dimension lines share the line forms.

// Which entry of a record is written: the whole record (added or deleted), or the values
// before and after a change in place.
enum class EntryPart { Whole, Before, After };

void WriteEntry(doc::CUndoStep& step, EntryPart part, int code, int index, const doc::CLinia& line);
void WriteEntry(doc::CUndoStep& step, EntryPart part, int code, int index, const doc::CLuk& arc);
void WriteEntry(doc::CUndoStep& step, EntryPart part, int code, int index, const doc::CNapis& text);
void WriteEntry(doc::CUndoStep& step, EntryPart part, int code, int index,
                const doc::CPicture& picture);
void WriteEntry(doc::CUndoStep& step, EntryPart part, int code, int index,
                const doc::CSamplePlacement& placement);

// A record changed in place, whether selected or not: the entry is opened with the record's
// values before the change (before and after alike) and closed with its values after it.
template <class R>
void OpenChange(doc::CUndoStep& step, int code, int index, const R& record) {
    WriteEntry(step, EntryPart::Before, code, index, record);
}
template <class R>
void CloseChange(doc::CUndoStep& step, int code, int index, const R& record) {
    WriteEntry(step, EntryPart::After, code, index, record);
}
// Both at once, when the record's values before and after are at hand.
template <class R>
void AddChange(doc::CUndoStep& step, int code, int index, const R& before, const R& after) {
    OpenChange(step, code, index, before);
    CloseChange(step, code, index, after);
}
// Closes the entry before the last one, for a tool that opens two lines before changing both.
void CloseChangeBeforeLast(doc::CUndoStep& step, int code, int index, const doc::CLinia& line);

// An added or deleted record, exactly as its list holds it.
template <class R>
void AddRecordEntry(doc::CUndoStep& step, int code, int index, const R& record) {
    WriteEntry(step, EntryPart::Whole, code, index, record);
}
// The added entry of the last line (arc) of the layer, the one the document's adder appended.
void AddLastLineAdded(doc::CUndoStep& step, const doc::CVeltranoDoc& d);
void AddLastArcAdded(doc::CUndoStep& step, const doc::CVeltranoDoc& d);

// Dimension lines carry no bridges in their entries, whatever the record holds.
doc::CLinia WithoutBridges(const doc::CLinia& dimension);

}  // namespace tools
