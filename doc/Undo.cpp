/*
 * Holds the record changes of an undo step as packed bytes and reads them back. An entry is a
 * head, the old values as differences from an empty snapshot, and the new values as differences
 * from the old. Entries fill a block from the front while their offsets grow from its end, so an
 * entry is found by number without a scan. The adding and setting calls fill snapshots and end in
 * Append or CompleteLast, and GetEntry unpacks copies on demand, which Refresh renews after a
 * rewrite.
 */
#include "doc/Undo.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "doc/RecordPool.h"

namespace doc {

namespace {

// The fields of a snapshot in its packed form, one bit each in a 16-bit mask, packed in bit
// order: int1, int2, int3, v[0] to v[8], selected, bridgeWidth, bridgeCount, the text (its
// length, then its bytes).
constexpr unsigned kV0Bit = 3, kSelectedBit = 12, kWidthBit = 13, kCountBit = 14, kTextBit = 15;

// Doubles are compared by bit pattern so that they come back exactly: 0.0 and -0.0 count as
// different, which == would miss, and a NaN equals an identical NaN.
std::uint64_t Bits(double v) {
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// The fields in which s differs from base, and their packed size. Most fields of a record's
// entry are there, so the count takes no branches.
std::size_t Measure(const UndoSnapshot& s, const UndoSnapshot& base, std::uint16_t& mask) {
    unsigned m = 0, ints = 0, doubles = 0;
    const auto field = [&](bool differs, unsigned bit, unsigned& count) {
        m |= static_cast<unsigned>(differs) << bit;
        count += static_cast<unsigned>(differs);
    };
    field(s.int1 != base.int1, 0, ints);
    field(s.int2 != base.int2, 1, ints);
    field(s.int3 != base.int3, 2, ints);
    for (unsigned k = 0; k < 9; ++k) field(Bits(s.v[k]) != Bits(base.v[k]), kV0Bit + k, doubles);
    unsigned bytes = 0;
    field(s.selected != base.selected, kSelectedBit, bytes);
    field(Bits(s.bridgeWidth) != Bits(base.bridgeWidth), kWidthBit, doubles);
    field(s.bridgeCount != base.bridgeCount, kCountBit, ints);
    // With four-byte integers, a line whose kind and four coordinates are nonzero takes 2 + 4 + 32
    // = 38 bytes against the empty snapshot. A side without differences takes just the two bytes
    // of its mask.
    std::size_t n = sizeof mask + ints * sizeof(int) + doubles * sizeof(double) + bytes;
    // A text that became empty still differs, and is stored as a length of zero.
    if (s.text != base.text) {
        m |= 1u << kTextBit;
        n += sizeof(std::uint32_t) + s.text.size();
    }
    mask = static_cast<std::uint16_t>(m);
    return n;
}

// Copies bytewise because packed fields follow one another without padding and may lie at an
// unaligned address.
template <class T>
unsigned char* Put(unsigned char* p, const T& v) {
    std::memcpy(p, &v, sizeof v);
    return p + sizeof v;
}

template <class T>
const unsigned char* Get(const unsigned char* p, T& v) {
    std::memcpy(&v, p, sizeof v);
    return p + sizeof v;
}

// Writes the fields in the order Unpack reads them and in the sizes Measure counted. The three
// must change together, since the caller has reserved exactly the measured room.
unsigned char* Pack(unsigned char* p, std::uint16_t m, const UndoSnapshot& s) {
    p = Put(p, m);
    if (m & (1u << 0)) p = Put(p, s.int1);
    if (m & (1u << 1)) p = Put(p, s.int2);
    if (m & (1u << 2)) p = Put(p, s.int3);
    for (unsigned k = 0; k < 9; ++k)
        if (m & (1u << (kV0Bit + k))) p = Put(p, s.v[k]);
    if (m & (1u << kSelectedBit)) *p++ = s.selected;
    if (m & (1u << kWidthBit)) p = Put(p, s.bridgeWidth);
    if (m & (1u << kCountBit)) p = Put(p, s.bridgeCount);
    if (m & (1u << kTextBit)) {
        p = Put(p, static_cast<std::uint32_t>(s.text.size()));
        if (!s.text.empty()) std::memcpy(p, s.text.data(), s.text.size());
        p += s.text.size();
    }
    return p;
}

// Writes the packed fields over s; the others keep their values.
const unsigned char* Unpack(const unsigned char* p, UndoSnapshot& s) {
    std::uint16_t m;
    p = Get(p, m);
    if (m == 0) return p;
    if (m & (1u << 0)) p = Get(p, s.int1);
    if (m & (1u << 1)) p = Get(p, s.int2);
    if (m & (1u << 2)) p = Get(p, s.int3);
    for (unsigned k = 0; k < 9; ++k)
        if (m & (1u << (kV0Bit + k))) p = Get(p, s.v[k]);
    if (m & (1u << kSelectedBit)) s.selected = *p++;
    if (m & (1u << kWidthBit)) p = Get(p, s.bridgeWidth);
    if (m & (1u << kCountBit)) p = Get(p, s.bridgeCount);
    if (m & (1u << kTextBit)) {
        std::uint32_t n;
        p = Get(p, n);
        // The text replaces the whole old one; it is not stored as a difference within the string.
        s.text.assign(reinterpret_cast<const char*>(p), n);
        p += n;
    }
    return p;
}

// An entry begins with its code (one byte, or 255 and the whole int) and its index.
constexpr unsigned char kWideCode = 255;

// Code 17 makes a head of 5 bytes with a four-byte int, while 300 or -1 makes one of 9. Code 255
// takes the wide form too, as that byte is the marker.
std::size_t HeadSize(int code) {
    return (code >= 0 && code < kWideCode ? 1 : 1 + sizeof(int)) + sizeof(int);
}

unsigned char* WriteHead(unsigned char* p, int code, int index) {
    if (code >= 0 && code < kWideCode) {
        *p++ = static_cast<unsigned char>(code);
    } else {
        *p++ = kWideCode;
        p = Put(p, code);
    }
    return Put(p, index);
}

const unsigned char* ReadHead(const unsigned char* p, int& code, int& index) {
    if (*p != kWideCode) {
        code = *p++;
    } else {
        p = Get(p + 1, code);
    }
    return Get(p, index);
}

// The first blocks come from the heap, small, as most steps hold a few entries, each next one
// twice the last; past a megabyte the step takes the document's big blocks. An entry never
// spans two blocks; one larger than a big block has a block of its own.
constexpr std::size_t kFirstBlock = 256;
constexpr std::size_t kLargestHeapBlock = std::size_t{1} << 20;
constexpr std::size_t kOffsetBytes = sizeof(std::uint32_t);

// Leaves int2, int3 and the text alone, so when CompleteLast applies it, these keep the new values
// the entry already had.
void FillLineArc(UndoSnapshot& s, int kind, const LineArcValues& values, unsigned char selected,
                 double bw, int bc) {
    s.int1 = kind;
    for (int i = 0; i < 9; ++i) s.v[i] = values.v[i];
    s.selected = selected;
    s.bridgeWidth = bw;
    s.bridgeCount = bc;
}

// Sets v[0] to v[7] and touches neither v[8] nor the bridge fields.
void FillFull(UndoSnapshot& s, int int1, int int2, const double (&values)[8], int int3,
              const std::string& text, unsigned char selected) {
    s.int1 = int1;
    s.int2 = int2;
    for (int i = 0; i < 8; ++i) s.v[i] = values[i];
    s.int3 = int3;
    s.text = text;
    s.selected = selected;
}

// The rotation goes into v[7], the slot that holds the start angle of an arc.
void FillPlacement(UndoSnapshot& s, int blockIndex, double x, double y, double rotation,
                   unsigned char selected) {
    s.int2 = blockIndex;
    s.v[0] = x;
    s.v[1] = y;
    s.v[7] = rotation;
    s.selected = selected;
}

// The base for the old side of an entry; ReadValues must start from the same snapshot that Append
// measured against.
const UndoSnapshot kZero{};

}  // namespace

// Lines use v[0] to v[3] and arcs v[4] to v[8], so the two kinds share no slot.
LineArcValues LineValues(double x1, double y1, double x2, double y2) {
    LineArcValues v;
    v.v[0] = x1, v.v[1] = y1, v.v[2] = x2, v.v[3] = y2;
    return v;
}

LineArcValues ArcValues(double cx, double cy, double r, double start, double end) {
    LineArcValues v;
    v.v[4] = cx, v.v[5] = cy, v.v[6] = r, v.v[7] = start, v.v[8] = end;
    return v;
}

UndoSnapshot LineArcSnapshot(int kind, const LineArcValues& values, unsigned char selected,
                             double bridgeWidth, int bridgeCount) {
    UndoSnapshot s;
    FillLineArc(s, kind, values, selected, bridgeWidth, bridgeCount);
    return s;
}

CUndoStep::CUndoStep() = default;

CUndoStep::~CUndoStep() {
    FreeBlocksFrom(0);
}

CUndoStep::CUndoStep(CUndoStep&& o) noexcept
    : blocks_(std::move(o.blocks_)), count_(o.count_), copies_(std::move(o.copies_)) {
    // The source gives up its blocks and its count, so its destructor frees nothing that now
    // belongs to this step.
    o.blocks_.clear();
    o.count_ = 0;
    o.lastBlock_ = 0;
}

CUndoStep& CUndoStep::operator=(CUndoStep&& o) noexcept {
    // Without this test a self-assignment would free the very blocks it is about to take.
    if (this != &o) {
        FreeBlocksFrom(0);
        blocks_ = std::move(o.blocks_);
        count_ = o.count_;
        copies_ = std::move(o.copies_);
        lastBlock_ = 0;
        o.blocks_.clear();
        o.count_ = 0;
        o.lastBlock_ = 0;
    }
    return *this;
}

// Releases the blocks from the given one on, each by the means that matches its allocation. It
// does not touch count_, which the caller has to set.
void CUndoStep::FreeBlocksFrom(std::size_t block) {
    for (std::size_t k = block; k < blocks_.size(); ++k) {
        if (blocks_[k].big)
            FreeBigBlock(blocks_[k].bytes);
        else
            delete[] blocks_[k].bytes;
    }
    if (block < blocks_.size()) blocks_.resize(block);
    // The remembered block is just a hint for BlockOf, but it must not point behind the list.
    if (lastBlock_ >= blocks_.size()) lastBlock_ = 0;
}

// The replay reads entries in order, so the block of the last look-up or its neighbour
// mostly holds the next.
std::size_t CUndoStep::BlockOf(int i) const {
    // Entries just added are in the last block, so this answers for them at once. The number must
    // belong to an existing entry.
    if (!blocks_.empty() && i >= blocks_.back().first) return blocks_.size() - 1;
    const auto holds = [&](std::size_t b) {
        return b < blocks_.size() && blocks_[b].first <= i &&
               i < blocks_[b].first + static_cast<int>(blocks_[b].count);
    };
    // For a hint of 0 the last candidate wraps round to a huge number, which the range test in
    // holds turns down.
    for (std::size_t b : {lastBlock_, lastBlock_ + 1, lastBlock_ - 1})
        if (holds(b)) return lastBlock_ = b;
    // Finds the first block that starts after i and steps back one.
    const auto it = std::upper_bound(blocks_.begin(), blocks_.end(), i,
                                     [](int e, const Block& b) { return e < b.first; });
    std::size_t b = static_cast<std::size_t>(it - blocks_.begin()) - 1;
    // Empty blocks share their first number with the next.
    while (!holds(b)) --b;
    return lastBlock_ = b;
}

const unsigned char* CUndoStep::Bytes(int i) const {
    const Block& b = blocks_[BlockOf(i)];
    std::uint32_t offset;
    // The offsets stand in reverse from the end of the block: in one of 256 bytes, the first
    // entry's offset is at 252 and the second's at 248.
    std::memcpy(&offset,
                b.bytes + b.size - kOffsetBytes * (static_cast<std::size_t>(i - b.first) + 1),
                kOffsetBytes);
    return b.bytes + offset;
}

int CUndoStep::Code(int i) const {
    int code, index;
    ReadHead(Bytes(i), code, index);
    return code;
}

int CUndoStep::Index(int i) const {
    int code, index;
    ReadHead(Bytes(i), code, index);
    return index;
}

void CUndoStep::ReadValues(int i, bool old, UndoSnapshot& out) const {
    int code, index;
    const unsigned char* p = ReadHead(Bytes(i), code, index);
    out = kZero;
    // The old values go over an empty snapshot and the new ones over the old, because that is how
    // they were measured. The new side therefore cannot be read without unpacking the old one
    // first.
    p = Unpack(p, out);
    if (!old) Unpack(p, out);
}

// Returns null for a number out of range. The copy is made on first request and kept in the step,
// so unpacking other entries does not move it.
const CUndoEntry* CUndoStep::GetEntry(int i) const {
    if (i < 0 || i >= GetEntryCount()) return nullptr;
    std::unique_ptr<CUndoEntry>& copy = copies_[i];
    if (!copy) {
        copy = std::make_unique<CUndoEntry>();
        // Refresh fills only a copy it finds in copies_, so the new object has to be in there
        // already.
        Refresh(i);
    }
    return copy.get();
}

// Does nothing for an entry that was never asked for. An existing copy is overwritten in place, so
// a pointer handed out by GetEntry shows the new values.
void CUndoStep::Refresh(int i) const {
    const auto it = copies_.find(i);
    if (it == copies_.end()) return;
    CUndoEntry& e = *it->second;
    e.code = Code(i);
    e.index = Index(i);
    ReadValues(i, true, e.oldValues);
    ReadValues(i, false, e.newValues);
}

// Reserves room for one entry and registers it: the offset is stored and the counts are raised
// before the bytes exist. The caller must fill exactly the size it asked for.
unsigned char* CUndoStep::Room(std::size_t size) {
    const auto fits = [&](const Block& b) {
        // The free space lies between the entries and the offset table, and has to take the entry
        // as well as one more offset.
        return b.size - b.used - kOffsetBytes * b.count >= size + kOffsetBytes;
    };
    if (blocks_.empty() || !fits(blocks_.back())) {
        // Half the first size, so that the doubling below starts at 256 and goes on to 512 and
        // 1024.
        const std::size_t last = blocks_.empty() ? kFirstBlock / 2 : blocks_.back().size;
        Block b;
        b.first = count_;
        if (last >= kLargestHeapBlock && size + kOffsetBytes <= BigBlockBytes()) {
            b.size = BigBlockBytes();
            b.big = true;
            b.bytes = static_cast<unsigned char*>(AllocateBigBlock());
        } else {
            // An entry larger than the next regular size gets a block cut to fit: 1000 bytes after
            // a block of 256 give one of 1004 and not 512.
            b.size = std::max(std::min(last * 2, kLargestHeapBlock), size + kOffsetBytes);
            b.bytes = new unsigned char[b.size];
        }
        blocks_.push_back(b);
    }
    Block& b = blocks_.back();
    const auto offset = static_cast<std::uint32_t>(b.used);
    ++b.count;
    // The count is already raised, so the first offset lands in the last four bytes, where Bytes
    // looks for it.
    std::memcpy(b.bytes + b.size - kOffsetBytes * b.count, &offset, kOffsetBytes);
    ++count_;
    unsigned char* p = b.bytes + b.used;
    b.used += size;
    return p;
}

void CUndoStep::Append(int code, int index, const UndoSnapshot& before, const UndoSnapshot& after) {
    std::uint16_t oldMask, newMask;
    const std::size_t oldSize = Measure(before, kZero, oldMask);
    // The new side is measured against the old one, so an edit that moves a single coordinate adds
    // one double and a mask.
    const std::size_t newSize = Measure(after, before, newMask);
    unsigned char* p = Room(HeadSize(code) + oldSize + newSize);
    p = WriteHead(p, code, index);
    p = Pack(p, oldMask, before);
    Pack(p, newMask, after);
}

// Drops entry i and those after it. The block of i stays even when it becomes empty, and the
// copies in copies_ stay too, so a caller that puts an entry back must refresh its copy.
void CUndoStep::Truncate(int i) {
    const std::size_t k = BlockOf(i);
    Block& b = blocks_[k];
    // The position has to be read before the count is lowered, as BlockOf searches for a block
    // whose count covers i.
    b.used = static_cast<std::size_t>(Bytes(i) - b.bytes);
    b.count = static_cast<std::size_t>(i - b.first);
    FreeBlocksFrom(k + 1);
    count_ = i;
}

// Rewrites the new side, code and index of the last entry and keeps its old side. The fill
// function gets the present new values, so a field it does not set survives. An empty step is left
// alone.
template <class Fill>
void CUndoStep::CompleteLast(int code, int index, Fill fill) {
    const int i = count_ - 1;
    if (i < 0) return;
    const std::size_t k = BlockOf(i);
    Block& b = blocks_[k];
    // Bytes returns a pointer to const data; adding its offset to the block's own pointer gives a
    // writable one.
    unsigned char* start = b.bytes + (Bytes(i) - b.bytes);
    int oldCode, oldIndex;
    UndoSnapshot before;
    unsigned char* newPart = start + (Unpack(ReadHead(start, oldCode, oldIndex), before) - start);
    UndoSnapshot after = before;
    Unpack(newPart, after);
    fill(after);
    std::uint16_t mask;
    const std::size_t size = Measure(after, before, mask);
    // The head and the old values stay where they are when the head keeps its width and
    // the new values fit the block.
    const std::size_t room =
        b.size - kOffsetBytes * b.count - static_cast<std::size_t>(newPart - b.bytes);
    // A code going from 10 to 300 would widen the head by four bytes and run over the old values,
    // so that case takes the other branch.
    if (k + 1 == blocks_.size() && HeadSize(code) == HeadSize(oldCode) && size <= room) {
        WriteHead(start, code, index);
        Pack(newPart, mask, after);
        // The entry may have grown or shrunk, so the end of the used part is set anew.
        b.used = static_cast<std::size_t>(newPart - b.bytes) + size;
    } else {
        // Both sides have been unpacked into snapshots, so the entry can be dropped and stored
        // afresh, in a new block if need be.
        Truncate(i);
        Append(code, index, before, after);
    }
    Refresh(i);
}

void CUndoStep::AddRecord(int code, int index, const UndoSnapshot& values) {
    // The old side equals the base and costs just its two-byte mask.
    Append(code, index, kZero, values);
}

void CUndoStep::AddChange(int code, int index, const UndoSnapshot& before,
                          const UndoSnapshot& after) {
    Append(code, index, before, after);
}

// Replaces the code, index and new values of entry i and keeps its old values. A number out of
// range changes nothing. Packed entries vary in size, so for one that is not the last the whole
// tail is rewritten, at a cost that grows with the entries behind it.
void CUndoStep::SetNewValues(int i, int code, int index, const UndoSnapshot& after) {
    const int count = GetEntryCount();
    if (i < 0 || i >= count) return;
    if (i == count - 1) {
        CompleteLast(code, index, [&](UndoSnapshot& s) { s = after; });
        return;
    }
    // The entries from i on, read back and packed again.
    std::vector<CUndoEntry> tail(static_cast<std::size_t>(count - i));
    // This has to finish before Truncate, which gives the space of these entries away.
    for (int k = i; k < count; ++k) {
        CUndoEntry& e = tail[static_cast<std::size_t>(k - i)];
        e.code = Code(k);
        e.index = Index(k);
        ReadValues(k, true, e.oldValues);
        ReadValues(k, false, e.newValues);
    }
    tail.front().code = code;
    tail.front().index = index;
    tail.front().newValues = after;
    Truncate(i);
    for (const CUndoEntry& e : tail) Append(e.code, e.index, e.oldValues, e.newValues);
    // The later entries were stored again with the same contents, so their copies still hold; only
    // that of i has changed.
    Refresh(i);
}

void CUndoStep::AddEntry(int code, int index, int kind, const LineArcValues& values,
                         unsigned char selected, double bw, int bc) {
    UndoSnapshot s;
    FillLineArc(s, kind, values, selected, bw, bc);
    AddRecord(code, index, s);
}

// Stores the same values on both sides, so the entry changes nothing until SetLastNewValues gives
// it its new side.
void CUndoStep::AddChangeEntry(int code, int index, int kind, const LineArcValues& values,
                               unsigned char selected, double bw, int bc) {
    UndoSnapshot s;
    FillLineArc(s, kind, values, selected, bw, bc);
    AddChange(code, index, s, s);
}

void CUndoStep::SetLastNewValues(int code, int index, int kind, const LineArcValues& values,
                                 unsigned char selected, double bw, int bc) {
    CompleteLast(code, index,
                 [&](UndoSnapshot& s) { FillLineArc(s, kind, values, selected, bw, bc); });
}

void CUndoStep::SetSecondLastNewValues(int code, int index, int kind, const LineArcValues& values,
                                       unsigned char selected, double bw, int bc) {
    const int i = GetEntryCount() - 2;
    if (i < 0) return;
    UndoSnapshot s;
    // Starts from the present new values, as SetNewValues replaces the whole snapshot and would
    // otherwise clear the fields that FillLineArc leaves alone.
    ReadValues(i, false, s);
    FillLineArc(s, kind, values, selected, bw, bc);
    SetNewValues(i, code, index, s);
}

void CUndoStep::AddEntryEx(int code, int index, int int1, int int2, const double (&values)[8],
                           int int3, const std::string& text, unsigned char selected) {
    UndoSnapshot s;
    FillFull(s, int1, int2, values, int3, text, selected);
    AddRecord(code, index, s);
}

void CUndoStep::AddChangeEntryEx(int code, int index, int int1, int int2, const double (&values)[8],
                                 int int3, const std::string& text, unsigned char selected) {
    UndoSnapshot s;
    FillFull(s, int1, int2, values, int3, text, selected);
    AddChange(code, index, s, s);
}

void CUndoStep::SetLastNewValuesEx(int code, int index, int int1, int int2,
                                   const double (&values)[8], int int3, const std::string& text,
                                   unsigned char selected) {
    CompleteLast(code, index,
                 [&](UndoSnapshot& s) { FillFull(s, int1, int2, values, int3, text, selected); });
}

void CUndoStep::AddPlacementEntry(int code, int index, int blockIndex, double x, double y,
                                  double rotation, unsigned char selected) {
    UndoSnapshot s;
    FillPlacement(s, blockIndex, x, y, rotation, selected);
    AddRecord(code, index, s);
}

void CUndoStep::AddPlacementChangeEntry(int code, int index, int blockIndex, double x, double y,
                                        double rotation, unsigned char selected) {
    UndoSnapshot after;
    FillPlacement(after, blockIndex, x, y, rotation, selected);
    // The old side keeps no block index: a write leaves the placement's block as it is.
    UndoSnapshot before;
    before.v[0] = x;
    before.v[1] = y;
    before.v[7] = rotation;
    before.selected = selected;
    // The two sides can differ only in int2, so at this point the new side holds at most the block
    // index.
    AddChange(code, index, before, after);
}

void CUndoStep::SetLastPlacementNewValues(int code, int index, int blockIndex, double x, double y,
                                          double rotation, unsigned char selected) {
    CompleteLast(code, index,
                 [&](UndoSnapshot& s) { FillPlacement(s, blockIndex, x, y, rotation, selected); });
}

}  // namespace doc
