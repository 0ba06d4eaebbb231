#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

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

// One entry of a step as read back.
class CUndoEntry {
  public:
    int code = 0;
    int index = 0;
    UndoSnapshot newValues;
    UndoSnapshot oldValues;  // read for the modified codes only

    CUndoEntry() = default;
    CUndoEntry(int c, int i) : code(c), index(i) {}
};

// One undoable edit: its entries in recording order. A step of a command on a big drawing
// holds an entry per record by the million, so the entries are packed: each keeps only the
// values that differ from a zero snapshot (the old values) or from its old values (the new
// ones), in blocks of bytes that grow without moving what they hold. Every value reads back
// exactly as it was recorded, bit for bit.
class CUndoStep {
  public:
    CUndoStep();
    ~CUndoStep();
    CUndoStep(CUndoStep&&) noexcept;
    CUndoStep& operator=(CUndoStep&&) noexcept;
    CUndoStep(const CUndoStep&) = delete;
    CUndoStep& operator=(const CUndoStep&) = delete;

    int GetEntryCount() const { return count_; }
    // The code and index of entry i, 0 <= i < GetEntryCount().
    int Code(int i) const;
    int Index(int i) const;
    // The new values of entry i, or with old its old ones, 0 <= i < GetEntryCount().
    void ReadValues(int i, bool old, UndoSnapshot& out) const;
    // A copy of entry i, or null outside the list, for a look at a whole entry: the copy is
    // made on the first call for i, kept while the step lives and brought up to date when the
    // entry changes. The replay reads the entries through the calls above.
    const CUndoEntry* GetEntry(int i) const;

    // An entry with its new values (deleted and added records) or both sides.
    void AddRecord(int code, int index, const UndoSnapshot& values);
    void AddChange(int code, int index, const UndoSnapshot& before, const UndoSnapshot& after);
    // Entry i takes a new code, index and new values; its old values stay. Meant for the
    // last entries (the later ones are packed again).
    void SetNewValues(int i, int code, int index, const UndoSnapshot& after);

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

  private:
    // Entries grow from a block's start, the offsets where they begin from its end.
    struct Block {
        unsigned char* bytes = nullptr;
        std::size_t size = 0;
        std::size_t used = 0;   // bytes of entries from the start
        std::size_t count = 0;  // entries, their offsets the last 4 * count bytes
        int first = 0;          // the step's number of the block's first entry
        bool big = false;       // one of the document's big blocks, else from the heap
    };

    const unsigned char* Bytes(int i) const;
    std::size_t BlockOf(int i) const;
    void Append(int code, int index, const UndoSnapshot& before, const UndoSnapshot& after);
    unsigned char* Room(std::size_t size);
    // The last entry takes a code, an index and new values: its new values as they are,
    // changed by fill.
    template <class Fill>
    void CompleteLast(int code, int index, Fill fill);
    // Drops entry i and those after it.
    void Truncate(int i);
    void FreeBlocksFrom(std::size_t block);
    void Refresh(int i) const;

    std::vector<Block> blocks_;
    int count_ = 0;
    mutable std::size_t lastBlock_ = 0;                          // where the last look-up ended
    mutable std::map<int, std::unique_ptr<CUndoEntry>> copies_;  // what GetEntry handed out
};

// Values of line and arc records in snapshot form.
LineArcValues LineValues(double x1, double y1, double x2, double y2);
LineArcValues ArcValues(double cx, double cy, double r, double start, double end);
// A line's or an arc's values as the line and arc entries record them.
UndoSnapshot LineArcSnapshot(int kind, const LineArcValues& values, unsigned char selected,
                             double bridgeWidth, int bridgeCount);

}  // namespace doc
