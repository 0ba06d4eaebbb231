#include "edit/UndoReplay.h"

#include "edit/EditRecords.h"

namespace edit {

namespace {

enum class Change { Deleted, Added, Modified };

// Inserts the record at index (0 to the count): false when the index is outside.
template <class T>
bool InsertAt(platform::ObjArray<T>* list, int index, std::unique_ptr<T> record) {
    if (!list || index < 0 || index > list->GetSize()) return false;
    list->InsertAt(index, std::move(record));
    return true;
}

template <class T>
bool RemoveAt(platform::ObjArray<T>* list, int index) {
    if (!list || index < 0 || index >= list->GetSize()) return false;
    list->RemoveAt(index);
    return true;
}

template <class T>
T* At(platform::ObjArray<T>* list, int index) {
    if (!list || index < 0 || index >= list->GetSize()) return nullptr;
    return list->GetAt(index);
}

// One entry. `undo` picks the direction: a deleted record comes back on Undo and goes on Redo,
// an added one the other way round; a modified one takes its old or its new values.
bool Apply(doc::CVeltranoDoc& d, int layer, const doc::CUndoEntry& e, bool undo) {
    if (e.code < 0 || e.code > 20) return false;
    const int family = e.code <= 5 ? (e.code % 2 == 0 ? 0 : 1) : (e.code - 6) / 3 + 2;
    Change change;
    if (e.code <= 5)
        change = e.code <= 1 ? Change::Deleted : e.code <= 3 ? Change::Added : Change::Modified;
    else
        change = static_cast<Change>((e.code - 6) % 3);
    // Put back (insert) or take away (remove) the record, or write one side of a change.
    const bool insert = (change == Change::Deleted) == undo;
    const doc::UndoSnapshot& values =
        change == Change::Modified ? (undo ? e.oldValues : e.newValues) : e.newValues;
    const int i = e.index;
    switch (family) {
        case 0: {  // lines
            auto* list = d.GetLineArray();
            if (change == Change::Modified) {
                doc::CLinia* l = At(list, i);
                if (l) WriteLine(*l, values);
                return l != nullptr;
            }
            return insert ? InsertAt(list, i, LineFrom(values)) : RemoveAt(list, i);
        }
        case 1: {  // arcs
            auto* list = d.GetArcArray();
            if (change == Change::Modified) {
                doc::CLuk* a = At(list, i);
                if (a) WriteArc(*a, values);
                return a != nullptr;
            }
            return insert ? InsertAt(list, i, ArcFrom(values)) : RemoveAt(list, i);
        }
        case 2: {  // dimension lines
            auto* list = d.GetDimensionArray();
            if (change == Change::Modified) {
                doc::CLinia* l = At(list, i);
                if (l) WriteDimension(*l, values);
                return l != nullptr;
            }
            return insert ? InsertAt(list, i, DimensionFrom(values)) : RemoveAt(list, i);
        }
        case 3: {  // placements of layer 5
            if (layer != doc::layer::FreeLayout) return false;
            auto* list = FreeLayoutPlacements(d);
            if (change == Change::Modified) {
                doc::CSamplePlacement* p = At(list, i);
                if (p) WritePlacement(*p, values);  // the block index stays
                return p != nullptr;
            }
            return insert ? InsertAt(list, i, PlacementFrom(values, values.int2))
                          : RemoveAt(list, i);
        }
        case 4: {  // texts
            auto* list = d.GetTextArray();
            if (change == Change::Modified) {
                doc::CNapis* t = At(list, i);
                if (t) WriteText(*t, values, &d);
                return t != nullptr;
            }
            return insert ? InsertAt(list, i, TextFrom(values, &d)) : RemoveAt(list, i);
        }
        case 5: {  // card areas
            if (layer != doc::layer::Bottom && layer != doc::layer::Lid) return false;
            auto* list = d.GetCardAreaArray();
            if (change == Change::Modified) {
                doc::CRamka* r = At(list, i);
                if (r) WriteCardArea(*r, values);
                return r != nullptr;
            }
            return insert ? InsertAt(list, i, CardAreaFrom(values)) : RemoveAt(list, i);
        }
        case 6: {  // pictures
            auto* list = d.GetPictureArray();
            if (change == Change::Modified) {
                doc::CPicture* p = At(list, i);
                if (p) WritePicture(*p, values);
                return p != nullptr;
            }
            return insert ? InsertAt(list, i, PictureFrom(values)) : RemoveAt(list, i);
        }
        default:
            return false;
    }
}

}  // namespace

platform::ObjArray<doc::CSamplePlacement>* FreeLayoutPlacements(doc::CVeltranoDoc& document) {
    doc::LayerGroup* group = document.Layer(doc::layer::FreeLayout);
    return group ? &group->m_aPlacements : nullptr;
}

int ReplayUndo(doc::CVeltranoDoc& document, int layerCode, const doc::CUndoStep& step) {
    int applied = 0;
    for (int k = step.GetEntryCount() - 1; k >= 0; --k)
        applied += Apply(document, layerCode, *step.GetEntry(k), true) ? 1 : 0;
    return applied;
}

int ReplayRedo(doc::CVeltranoDoc& document, int layerCode, const doc::CUndoStep& step) {
    int applied = 0;
    for (int k = 0; k < step.GetEntryCount(); ++k)
        applied += Apply(document, layerCode, *step.GetEntry(k), false) ? 1 : 0;
    return applied;
}

}  // namespace edit
