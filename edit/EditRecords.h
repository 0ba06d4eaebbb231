#pragma once
#include <memory>

#include "doc/Records.h"
#include "doc/Undo.h"

namespace doc {
class CVeltranoDoc;
}

namespace edit {

// The snapshot of a record exactly as it stands: undo entries made from these bring back the
// same record, selection and bridges included.
doc::UndoSnapshot LineSnapshot(const doc::CLinia& line);
doc::UndoSnapshot DimensionSnapshot(const doc::CLinia& line);  // no bridges
doc::UndoSnapshot ArcSnapshot(const doc::CLuk& arc);
doc::UndoSnapshot TextSnapshot(const doc::CNapis& text);
doc::UndoSnapshot PictureSnapshot(const doc::CPicture& picture);
doc::UndoSnapshot CardAreaSnapshot(const doc::CRamka& area);
doc::UndoSnapshot PlacementSnapshot(const doc::CSamplePlacement& placement);

// Records rebuilt from snapshots, derived data (arc bounds, text box, picture box and bitmap)
// made again.
std::unique_ptr<doc::CLinia> LineFrom(const doc::UndoSnapshot& s);
std::unique_ptr<doc::CLinia> DimensionFrom(const doc::UndoSnapshot& s);
std::unique_ptr<doc::CLuk> ArcFrom(const doc::UndoSnapshot& s);
std::unique_ptr<doc::CNapis> TextFrom(const doc::UndoSnapshot& s, const doc::CVeltranoDoc* owner);
std::unique_ptr<doc::CPicture> PictureFrom(const doc::UndoSnapshot& s);
std::unique_ptr<doc::CRamka> CardAreaFrom(const doc::UndoSnapshot& s);
std::unique_ptr<doc::CSamplePlacement> PlacementFrom(const doc::UndoSnapshot& s, int blockIndex);

// The values of a snapshot written into an existing record.
void WriteLine(doc::CLinia& line, const doc::UndoSnapshot& s);
void WriteDimension(doc::CLinia& line, const doc::UndoSnapshot& s);
void WriteArc(doc::CLuk& arc, const doc::UndoSnapshot& s);
void WriteText(doc::CNapis& text, const doc::UndoSnapshot& s, const doc::CVeltranoDoc* owner);
void WritePicture(doc::CPicture& picture, const doc::UndoSnapshot& s);
void WriteCardArea(doc::CRamka& area, const doc::UndoSnapshot& s);
void WritePlacement(doc::CSamplePlacement& placement, const doc::UndoSnapshot& s);

// One entry of a deleted or added record: the record in the new values.
void AddRecordEntry(doc::CUndoStep& step, int code, int index, const doc::UndoSnapshot& record);
// A modified entry: before and after. Start with both the same, then set the after values.
void AddChangeEntry(doc::CUndoStep& step, int code, int index, const doc::UndoSnapshot& before);
void SetLastAfter(doc::CUndoStep& step, const doc::UndoSnapshot& after);

}  // namespace edit
