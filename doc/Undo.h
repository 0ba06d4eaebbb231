#pragma once
#include <memory>
#include <string>

#include "platform/core/ObjArray.h"

namespace doc {

// The action of an undo entry: which record type, deleted, added or modified.
enum UndoCode : int {
    kUndoLineDeleted = 0,
    kUndoArcDeleted = 1,
    kUndoLineAdded = 2,
    kUndoArcAdded = 3,
    kUndoLineModified = 4,
    kUndoArcModified = 5,
    kUndoDimensionDeleted = 6,
    kUndoDimensionAdded = 7,
    kUndoDimensionModified = 8,
    kUndoPlacementDeleted = 9,
    kUndoPlacementAdded = 10,
    kUndoPlacementModified = 11,
    kUndoTextDeleted = 12,
    kUndoTextAdded = 13,
    kUndoTextModified = 14,
    kUndoCardAreaDeleted = 15,
    kUndoCardAreaAdded = 16,
    kUndoCardAreaModified = 17,
    kUndoPictureDeleted = 18,
    kUndoPictureAdded = 19,
    kUndoPictureModified = 20,
};

// A copy of a record's values. Lines: int1 kind, v[0..3] the ends. Arcs: int1 kind, v[4..8]
// centre, radius, angles. Texts: int1 kind, int2 font, v[0..3] corners 1 and 2, v[4..7] x, y,
// height, angle, int3 alignment, text. Pictures: v[2..3] width, height, v[4..5] x, y, v[7]
// rotation, text the path. Card areas: int2 kind, v[0..3] the corners. Placements: int2 block
// index, v[0..1] x, y, v[7] rotation in whole degrees.
struct UndoSnapshot {
    int int1 = 0;
    int int2 = 0;
    double v[9] = {};
    int int3 = 0;
    std::string text;
    unsigned char selected = 0;
    double bridgeWidth = 0.0;
    int bridgeCount = 0;
};

// The nine values of a line or an arc.
struct LineArcValues {
    double v[9] = {};
};

class CUndoEntry {
  public:
    int code = 0;
    int index = 0;
    UndoSnapshot newValues;
    UndoSnapshot oldValues;  // read for the modified codes only

    CUndoEntry(int c, int i) : code(c), index(i) {}
};

// One undoable edit: its entries in recording order, owned by the step.
class CUndoStep {
  public:
    platform::ObjArray<CUndoEntry> m_aEntries;

    int GetEntryCount() const { return m_aEntries.GetSize(); }
    // Entry i, or null outside the list.
    CUndoEntry* GetEntry(int i) const;

    // Lines, dimension lines and arcs.
    void AddEntry(int code, int index, int kind, const LineArcValues& values,
                  unsigned char selected, double bridgeWidth, int bridgeCount);
    void AddChangeEntry(int code, int index, int kind, const LineArcValues& values,
                        unsigned char selected, double bridgeWidth, int bridgeCount);
    // Do nothing on a step without such an entry.
    void SetLastNewValues(int code, int index, int kind, const LineArcValues& values,
                          unsigned char selected, double bridgeWidth, int bridgeCount);
    void SetSecondLastNewValues(int code, int index, int kind, const LineArcValues& values,
                                unsigned char selected, double bridgeWidth, int bridgeCount);
    // Texts, pictures and card areas: eight values.
    void AddEntryEx(int code, int index, int int1, int int2, const double (&values)[8], int int3,
                    const std::string& text, unsigned char selected);
    void AddChangeEntryEx(int code, int index, int int1, int int2, const double (&values)[8],
                          int int3, const std::string& text, unsigned char selected);
    void SetLastNewValuesEx(int code, int index, int int1, int int2, const double (&values)[8],
                            int int3, const std::string& text, unsigned char selected);
    // Sample placements.
    void AddPlacementEntry(int code, int index, int blockIndex, double x, double y, double rotation,
                           unsigned char selected);
    void AddPlacementChangeEntry(int code, int index, int blockIndex, double x, double y,
                                 double rotation, unsigned char selected);
    void SetLastPlacementNewValues(int code, int index, int blockIndex, double x, double y,
                                   double rotation, unsigned char selected);
};

// Values of line and arc records in snapshot form.
LineArcValues LineValues(double x1, double y1, double x2, double y2);
LineArcValues ArcValues(double cx, double cy, double r, double start, double end);

}  // namespace doc
