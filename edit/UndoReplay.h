#pragma once
#include "doc/Document.h"
#include "doc/Undo.h"

namespace edit {

// Replays a step on the document's current layer (`layerCode`): Undo takes the entries from
// the last to the first, Redo from the first to the last. Records are inserted, removed or
// written at the entries' indexes directly, without the adders' checks; placements (codes 9 to
// 11) act only on layer 5, card areas (15 to 17) only on layers 0 and 1. An entry whose index
// lies outside its list, or whose code is unknown, is passed over: a history that no longer
// matches its layer never reads or writes out of bounds. Returns the number of entries applied.
int ReplayUndo(doc::CVeltranoDoc& document, int layerCode, const doc::CUndoStep& step);
int ReplayRedo(doc::CVeltranoDoc& document, int layerCode, const doc::CUndoStep& step);

// The placement list of layer 5 (the only list the document has no array accessor for).
platform::ObjArray<doc::CSamplePlacement>* FreeLayoutPlacements(doc::CVeltranoDoc& document);

}  // namespace edit
