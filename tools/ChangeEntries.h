#pragma once
#include "doc/Records.h"
#include "doc/Undo.h"

namespace tools {

// Undo entries of records a tool changes in place, whether selected or not. An entry is opened
// with the record's values before the change (before and after alike) and closed with its
// values after it, so Undo and Redo give back the same drawing. Lines and dimension lines
// share the line forms.
void OpenChange(doc::CUndoStep& step, int code, int index, const doc::CLinia& line);
void OpenChange(doc::CUndoStep& step, int code, int index, const doc::CLuk& arc);
void OpenChange(doc::CUndoStep& step, int code, int index, const doc::CNapis& text);
void OpenChange(doc::CUndoStep& step, int code, int index, const doc::CPicture& picture);
void OpenChange(doc::CUndoStep& step, int code, int index, const doc::CSamplePlacement& placement);

void CloseChange(doc::CUndoStep& step, int code, int index, const doc::CLinia& line);
void CloseChange(doc::CUndoStep& step, int code, int index, const doc::CLuk& arc);
void CloseChange(doc::CUndoStep& step, int code, int index, const doc::CNapis& text);
void CloseChange(doc::CUndoStep& step, int code, int index, const doc::CPicture& picture);
void CloseChange(doc::CUndoStep& step, int code, int index, const doc::CSamplePlacement& placement);

}  // namespace tools
