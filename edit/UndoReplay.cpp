#include "edit/UndoReplay.h"

#include <vector>

#include "edit/EditRecords.h"

namespace edit {

namespace {

enum class Change { Deleted, Added, Modified };

// One entry as the replay applies it: put back (insert) or take away (remove) a record, or
// write one side of a change (the old values on an undo).
struct Op {
    int index = 0;
    int entry = 0;
    bool modify = false;
    bool insert = false;
};

// The values an entry puts back or writes, read from the step into a snapshot kept for the
// run.
class Values {
  public:
    Values(const doc::CUndoStep& step, bool undo) : step_(step), undo_(undo) {}
    const doc::UndoSnapshot& Of(const Op& op) {
        step_.ReadValues(op.entry, op.modify && undo_, s_);
        return s_;
    }

  private:
    const doc::CUndoStep& step_;
    bool undo_;
    doc::UndoSnapshot s_;
};

// A run with at least this many inserts or removals is applied in one sweep over its list.
constexpr int kSweep = 32;

// Counts the free slots before a position; finds the k-th free slot.
class FreeSlots {
  public:
    explicit FreeSlots(int n) : tree_(static_cast<std::size_t>(n) + 1, 0), n_(n) {
        for (int i = 1; i <= n; ++i) {
            tree_[static_cast<std::size_t>(i)] += 1;
            const int up = i + (i & -i);
            if (up <= n) tree_[static_cast<std::size_t>(up)] += tree_[static_cast<std::size_t>(i)];
        }
        for (step_ = 1; step_ * 2 <= n; step_ *= 2) {
        }
    }
    // The slot of the k-th (from 0) free slot, taken out of the free ones.
    int Take(int k) {
        int pos = 0;
        for (int s = step_; s > 0; s /= 2)
            if (pos + s <= n_ && tree_[static_cast<std::size_t>(pos + s)] <= k) {
                pos += s;
                k -= tree_[static_cast<std::size_t>(pos)];
            }
        for (int i = pos + 1; i <= n_; i += i & -i) --tree_[static_cast<std::size_t>(i)];
        return pos;
    }
    // The k-th free slot, left free.
    int Find(int k) const {
        int pos = 0;
        for (int s = step_; s > 0; s /= 2)
            if (pos + s <= n_ && tree_[static_cast<std::size_t>(pos + s)] <= k) {
                pos += s;
                k -= tree_[static_cast<std::size_t>(pos)];
            }
        return pos;
    }

  private:
    std::vector<int> tree_;
    int n_;
    int step_ = 1;
};

// The records of a list taken out, in order (from the end, so each takes constant time).
template <class T>
std::vector<std::unique_ptr<T>> TakeAll(platform::ObjArray<T>& list) {
    std::vector<std::unique_ptr<T>> out(static_cast<std::size_t>(list.GetSize()));
    for (int i = list.GetSize() - 1; i >= 0; --i) out[static_cast<std::size_t>(i)] = list.Detach(i);
    return out;
}

template <class T>
void PutAll(platform::ObjArray<T>& list, std::vector<std::unique_ptr<T>>& records) {
    list.Reserve(static_cast<int>(records.size()));
    for (auto& r : records)
        if (r) list.Add(std::move(r));
}

// A run of entries on one list, in replay order, holding inserts and writes or removals and
// writes. Each entry acts on the list as the entries before it left it; an entry whose index
// lies outside the list is passed over. A long run is applied in one sweep: the inserted
// records' final places are found from the last entry back, the removed ones' from the
// first on, through counts of the slots still free, so the run costs n log n, not n per entry.
template <class T, class Make, class Write>
int ReplayRun(platform::ObjArray<T>* list, const std::vector<Op>& ops, Values& values, Make make,
              Write write) {
    if (!list) return 0;
    int moves = 0;
    bool inserts = false;
    for (const Op& op : ops)
        if (!op.modify) {
            ++moves;
            inserts = op.insert;
        }
    int applied = 0;
    if (moves < kSweep) {
        for (const Op& op : ops) {
            const int i = op.index;
            if (op.modify) {
                if (i < 0 || i >= list->GetSize()) continue;
                write(*list->GetAt(i), values.Of(op));
            } else if (op.insert) {
                if (i < 0 || i > list->GetSize()) continue;
                list->InsertAt(i, make(values.Of(op)));
            } else {
                if (i < 0 || i >= list->GetSize()) continue;
                list->RemoveAt(i);
            }
            ++applied;
        }
        return applied;
    }
    std::vector<std::unique_ptr<T>> records = TakeAll(*list);
    const int n = static_cast<int>(records.size());
    if (inserts) {
        // Which entries apply, and the final size.
        std::vector<char> valid(ops.size(), 0);
        int size = n;
        for (std::size_t k = 0; k < ops.size(); ++k) {
            const int i = ops[k].index;
            if (ops[k].modify ? (i >= 0 && i < size) : (i >= 0 && i <= size)) {
                valid[k] = 1;
                ++applied;
                if (!ops[k].modify) ++size;
            }
        }
        // From the last entry back, the free slots are the records present at that entry.
        FreeSlots slots(size);
        std::vector<int> slotOf(ops.size(), -1);
        for (std::size_t k = ops.size(); k-- > 0;) {
            if (!valid[k]) continue;
            slotOf[k] = ops[k].modify ? slots.Find(ops[k].index) : slots.Take(ops[k].index);
        }
        std::vector<std::unique_ptr<T>> out(static_cast<std::size_t>(size));
        for (std::size_t k = 0; k < ops.size(); ++k)
            if (valid[k] && !ops[k].modify)
                out[static_cast<std::size_t>(slotOf[k])] = make(values.Of(ops[k]));
        std::size_t next = 0;
        for (auto& slot : out)
            if (!slot) slot = std::move(records[next++]);
        for (std::size_t k = 0; k < ops.size(); ++k)
            if (valid[k] && ops[k].modify)
                write(*out[static_cast<std::size_t>(slotOf[k])], values.Of(ops[k]));
        PutAll(*list, out);
    } else {
        FreeSlots alive(n);
        int count = n;
        for (const Op& op : ops) {
            if (op.index < 0 || op.index >= count) continue;
            ++applied;
            if (op.modify) {
                write(*records[static_cast<std::size_t>(alive.Find(op.index))], values.Of(op));
            } else {
                records[static_cast<std::size_t>(alive.Take(op.index))].reset();
                --count;
            }
        }
        PutAll(*list, records);
    }
    return applied;
}

// The list of an entry's code: 0 lines, 1 arcs, 2 dimension lines, 3 placements, 4 texts,
// 5 card areas, 6 pictures.
int FamilyOf(int code) {
    return code <= 5 ? (code % 2 == 0 ? 0 : 1) : (code - 6) / 3 + 2;
}

// A deleted record comes back on Undo and goes on Redo, an added one the other way round;
// a modified one takes its old or its new values.
Op OpOf(int code, int index, int entry, bool undo) {
    Change change;
    if (code <= 5)
        change = code <= 1 ? Change::Deleted : code <= 3 ? Change::Added : Change::Modified;
    else
        change = static_cast<Change>((code - 6) % 3);
    Op op;
    op.index = index;
    op.entry = entry;
    op.modify = change == Change::Modified;
    op.insert = !op.modify && (change == Change::Deleted) == undo;
    return op;
}

int ReplayFamily(doc::CVeltranoDoc& d, int family, const std::vector<Op>& ops, Values& v) {
    switch (family) {
        case 0:
            return ReplayRun(d.GetLineArray(), ops, v, LineFrom, WriteLine);
        case 1:
            return ReplayRun(d.GetArcArray(), ops, v, ArcFrom, WriteArc);
        case 2:
            return ReplayRun(d.GetDimensionArray(), ops, v, DimensionFrom, WriteDimension);
        case 3:  // the block index stays on a write
            return ReplayRun(
                FreeLayoutPlacements(d), ops, v,
                [](const doc::UndoSnapshot& s) { return PlacementFrom(s, s.int2); },
                WritePlacement);
        case 4:
            return ReplayRun(
                d.GetTextArray(), ops, v,
                [&d](const doc::UndoSnapshot& s) { return TextFrom(s, &d); },
                [&d](doc::CNapis& t, const doc::UndoSnapshot& s) { WriteText(t, s, &d); });
        case 5:
            return ReplayRun(d.GetCardAreaArray(), ops, v, CardAreaFrom, WriteCardArea);
        case 6:
            return ReplayRun(d.GetPictureArray(), ops, v, PictureFrom, WritePicture);
        default:
            return 0;
    }
}

// The entries in replay order, gathered into runs of one list that either insert or remove.
int Replay(doc::CVeltranoDoc& d, int layer, const doc::CUndoStep& step, bool undo) {
    int applied = 0;
    Values values(step, undo);
    std::vector<Op> run;
    int runFamily = -1;
    int runMoves = 0;  // 0 writes only so far, 1 inserts, 2 removals
    auto flush = [&] {
        if (!run.empty()) applied += ReplayFamily(d, runFamily, run, values);
        run.clear();
        runMoves = 0;
    };
    const int count = step.GetEntryCount();
    for (int k = 0; k < count; ++k) {
        const int entry = undo ? count - 1 - k : k;
        const int code = step.Code(entry);
        if (code < 0 || code > 20) continue;
        const int family = FamilyOf(code);
        // Placements act only on layer 5, card areas only on layers 0 and 1.
        if (family == 3 && layer != doc::layer::FreeLayout) continue;
        if (family == 5 && layer != doc::layer::Bottom && layer != doc::layer::Lid) continue;
        const Op op = OpOf(code, step.Index(entry), entry, undo);
        const int moves = op.modify ? 0 : (op.insert ? 1 : 2);
        if (!run.empty() &&
            (family != runFamily || (moves != 0 && runMoves != 0 && moves != runMoves)))
            flush();
        runFamily = family;
        if (moves != 0) runMoves = moves;
        run.push_back(op);
    }
    flush();
    return applied;
}

}  // namespace

platform::ObjArray<doc::CSamplePlacement>* FreeLayoutPlacements(doc::CVeltranoDoc& document) {
    doc::LayerGroup* group = document.Layer(doc::layer::FreeLayout);
    return group ? &group->m_aPlacements : nullptr;
}

int ReplayUndo(doc::CVeltranoDoc& document, int layerCode, const doc::CUndoStep& step) {
    return Replay(document, layerCode, step, true);
}

int ReplayRedo(doc::CVeltranoDoc& document, int layerCode, const doc::CUndoStep& step) {
    return Replay(document, layerCode, step, false);
}

}  // namespace edit
