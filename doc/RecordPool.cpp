#include "doc/RecordPool.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <new>

#include "doc/Records.h"

#if defined(__SANITIZE_ADDRESS__)
#define VELTRANO_POOL_BYPASS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELTRANO_POOL_BYPASS 1
#endif
#endif

namespace doc {

namespace {

constexpr std::size_t kSlabBytes = std::size_t{2} << 20;  // one huge page where the system has them
constexpr std::size_t kHeaderBytes = 64;
constexpr std::size_t kEmptySlabsKept = 64;
constexpr std::size_t kPageBytes = 4096;

std::size_t PageEnd(std::size_t offset) {
    return (offset + kPageBytes - 1) & ~(kPageBytes - 1);
}

// A slab aligned to its size, so a slot finds its slab by masking its address.
void* MapSlab() {
    const std::size_t span = 2 * kSlabBytes;
    void* raw = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kSlabBytes - 1) & ~(kSlabBytes - 1);
    if (aligned > start) ::munmap(raw, aligned - start);
    const std::uintptr_t end = start + span, slabEnd = aligned + kSlabBytes;
    if (end > slabEnd) ::munmap(reinterpret_cast<void*>(slabEnd), end - slabEnd);
    void* slab = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
    ::madvise(slab, kSlabBytes, MADV_HUGEPAGE);
#endif
#ifdef MADV_POPULATE_WRITE
    // The pages at once, rather than a fault every few records (refused on older systems).
    ::madvise(slab, kSlabBytes, MADV_POPULATE_WRITE);
#endif
    return slab;
}

}  // namespace

struct RecordPool::Slab {
    Slab* prev = nullptr;
    Slab* next = nullptr;
    void* freed = nullptr;              // slots given back, each holding the next
    std::size_t used = 0;               // slots handed out now
    std::size_t fresh = 0;              // slots handed out at least once, from the start
    std::size_t resident = kSlabBytes;  // bytes from the start that hold pages
    bool linked = false;                // in the list of slabs with a free slot

    char* Slot(std::size_t i, std::size_t size) {
        return reinterpret_cast<char*>(this) + kHeaderBytes + i * size;
    }
};
static_assert(sizeof(void*) * 6 <= kHeaderBytes);

RecordPool::RecordPool(std::size_t slotSize)
    : slotSize_((std::max(slotSize, sizeof(void*)) + 7) & ~std::size_t{7}),
      slotsPerSlab_((kSlabBytes - kHeaderBytes) / slotSize_) {}

std::size_t RecordPool::BytesInUse() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return bytesInUse_;
}

// A slot up to end is about to be written: the pages it reaches count from now on.
void RecordPool::Touch(Slab* s, std::size_t end) {
    if (end <= s->resident) return;
    const std::size_t now = std::min(PageEnd(end), kSlabBytes);
    if (s->used > 0) bytesInUse_ += now - s->resident;
    s->resident = now;
#ifdef MADV_HUGEPAGE
    // A full slab may go back to one huge page.
    if (now == kSlabBytes) ::madvise(s, kSlabBytes, MADV_HUGEPAGE);
#endif
}

void RecordPool::Trim() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (Slab* s = open_; s; s = s->next) {
        if (s->used == 0) continue;  // kept warm for the next load
        const std::size_t end = PageEnd(kHeaderBytes + s->fresh * slotSize_);
        if (end >= s->resident) continue;
#ifdef MADV_NOHUGEPAGE
        // Else the kernel may fill the range up again into a huge page.
        ::madvise(s, kSlabBytes, MADV_NOHUGEPAGE);
#endif
        if (::madvise(reinterpret_cast<char*>(s) + end, s->resident - end, MADV_DONTNEED) != 0)
            continue;
        bytesInUse_ -= s->resident - end;
        s->resident = end;
    }
}

RecordPool::Slab* RecordPool::NewSlab() {
    Slab* s = new (MapSlab()) Slab;
    ++slabs_;
    return s;
}

void RecordPool::Link(Slab* s) {
    s->prev = nullptr;
    s->next = open_;
    if (open_) open_->prev = s;
    open_ = s;
    s->linked = true;
}

void RecordPool::Unlink(Slab* s) {
    if (s->prev) s->prev->next = s->next;
    if (s->next) s->next->prev = s->prev;
    if (open_ == s) open_ = s->next;
    s->prev = s->next = nullptr;
    s->linked = false;
}

void* RecordPool::Allocate() {
    std::lock_guard<std::mutex> lock(mutex_);
    Slab* s = open_;
    if (!s) {
        s = NewSlab();
        Link(s);
    }
    if (s->used == 0) {
        if (s->fresh > 0) --empty_;
        bytesInUse_ += s->resident;
    }
    ++s->used;
    void* slot;
    if (s->freed) {
        slot = s->freed;
        s->freed = *static_cast<void**>(slot);
    } else {
        slot = s->Slot(s->fresh++, slotSize_);
        Touch(s, kHeaderBytes + s->fresh * slotSize_);
    }
    if (!s->freed && s->fresh == slotsPerSlab_) Unlink(s);
    return slot;
}

void RecordPool::Free(void* slot) noexcept {
    if (!slot) return;
    std::lock_guard<std::mutex> lock(mutex_);
    auto* s = reinterpret_cast<Slab*>(reinterpret_cast<std::uintptr_t>(slot) & ~(kSlabBytes - 1));
    *static_cast<void**>(slot) = s->freed;
    s->freed = slot;
    --s->used;
    if (!s->linked) Link(s);
    if (s->used > 0) return;
    bytesInUse_ -= s->resident;
    if (empty_ < kEmptySlabsKept) {
        ++empty_;
        return;
    }
    Unlink(s);
    s->~Slab();
    ::munmap(s, kSlabBytes);
    --slabs_;
}

// Never destroyed: records may be deleted while the program's statics are torn down.
RecordPool& LinePool() {
    static RecordPool* pool = new RecordPool(sizeof(CLinia));
    return *pool;
}

RecordPool& ArcPool() {
    static RecordPool* pool = new RecordPool(sizeof(CLuk));
    return *pool;
}

namespace {

RecordPool& BlockPool() {
    static RecordPool* pool = new RecordPool(kSlabBytes - kHeaderBytes);
    return *pool;
}

}  // namespace

std::size_t BigBlockBytes() {
    return kSlabBytes - kHeaderBytes;
}

void TrimRecordPools() {
    LinePool().Trim();
    ArcPool().Trim();
}

// ---- the records' own operators

namespace {

#ifdef VELTRANO_POOL_BYPASS
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

void* New(RecordPool& pool, std::size_t size) {
    return kPooled && size == pool.SlotSize() ? pool.Allocate() : ::operator new(size);
}

void Delete(RecordPool& pool, void* p, std::size_t size) noexcept {
    if (kPooled && size == pool.SlotSize())
        pool.Free(p);
    else
        ::operator delete(p);
}

}  // namespace

void* AllocateBigBlock() {
    return kPooled ? BlockPool().Allocate() : ::operator new(BigBlockBytes());
}

void FreeBigBlock(void* block) noexcept {
    if (kPooled)
        BlockPool().Free(block);
    else
        ::operator delete(block);
}

void* CLinia::operator new(std::size_t size) {
    return New(LinePool(), size);
}
void CLinia::operator delete(void* p, std::size_t size) noexcept {
    Delete(LinePool(), p, size);
}
void* CLuk::operator new(std::size_t size) {
    return New(ArcPool(), size);
}
void CLuk::operator delete(void* p, std::size_t size) noexcept {
    Delete(ArcPool(), p, size);
}

}  // namespace doc
