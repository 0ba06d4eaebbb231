#pragma once
#include <cstddef>
#include <mutex>

namespace doc {

// Slots of one size carved from 2 MiB slabs, for the records a document holds by the million:
// one heap block per record costs a header and a trip through malloc each, and a fresh
// process pays a page fault every few records. Slabs whose slots are all free are kept for the
// next records, up to 128 MiB a pool, so a document loaded again finds its memory warm;
// beyond that they go back to the system. Thread-safe.
//
// A new slab is made resident whole, so a load runs without page faults; the slabs a load left
// part-filled give their untouched pages back when it ends (Trim), so a document's last slab
// costs the pages its records fill rather than 2 MiB.
//
// Under AddressSanitizer the records' operators bypass the pools, so the checker still sees a
// record used after it was deleted.
class RecordPool {
  public:
    explicit RecordPool(std::size_t slotSize);
    RecordPool(const RecordPool&) = delete;
    RecordPool& operator=(const RecordPool&) = delete;

    void* Allocate();
    void Free(void* slot) noexcept;
    std::size_t SlotSize() const { return slotSize_; }
    // The resident bytes of the slabs that hold at least one record.
    std::size_t BytesInUse() const;
    // Gives back the pages past the last slot handed out of every part-filled slab; they come
    // back one by one as records fill them.
    void Trim();

  private:
    struct Slab;
    Slab* NewSlab();
    void Link(Slab* s);
    void Unlink(Slab* s);
    void Touch(Slab* s, std::size_t end);

    std::size_t slotSize_;
    std::size_t slotsPerSlab_;
    mutable std::mutex mutex_;
    Slab* open_ = nullptr;  // slabs with a free slot, empty ones among them
    std::size_t slabs_ = 0;
    std::size_t empty_ = 0;
    std::size_t bytesInUse_ = 0;  // resident bytes of the slabs with a record
};

// Blocks of bytes one slab each, for what a document keeps by the megabyte besides its
// records (the undo steps of big edits): a fresh block comes resident at once, a freed one is
// kept warm for the next, as the records' slabs are. Under AddressSanitizer they come from the
// heap.
std::size_t BigBlockBytes();
void* AllocateBigBlock();
void FreeBigBlock(void* block) noexcept;

// Trims both pools; the document loader calls it when a file is in.
void TrimRecordPools();

// The pools of the line and arc records (their class operators new and delete use them).
RecordPool& LinePool();
RecordPool& ArcPool();

}  // namespace doc
