#include "doc/RecordPool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "doc/Records.h"

namespace doc {
namespace {

constexpr std::size_t kSlab = std::size_t{2} << 20;

TEST(RecordPool, SlotsAreDistinctAlignedAndReusedAcrossSlabs) {
    RecordPool pool(56);
    // More than two slabs' worth, each slot written over its whole size.
    const std::size_t count = 3 * kSlab / 56;
    std::vector<void*> slots;
    std::set<void*> seen;
    for (std::size_t i = 0; i < count; ++i) {
        void* p = pool.Allocate();
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % 8, 0u);
        ASSERT_TRUE(seen.insert(p).second);
        std::memset(p, static_cast<int>(i & 0xFF), 56);
        slots.push_back(p);
    }
    EXPECT_EQ(pool.BytesInUse(), 4 * kSlab);
    // Every byte written stayed: no two slots overlap.
    for (std::size_t i = 0; i < count; i += 997)
        EXPECT_EQ(static_cast<unsigned char*>(slots[i])[55], i & 0xFF);

    // Freed slots come back before a slab is cut anew.
    pool.Free(slots[10]);
    pool.Free(slots[20]);
    const std::set<void*> again{pool.Allocate(), pool.Allocate()};
    EXPECT_EQ(again, (std::set<void*>{slots[10], slots[20]}));
    EXPECT_EQ(pool.BytesInUse(), 4 * kSlab);

    // All freed: no slab holds a record any more, and the memory is handed out again.
    for (void* p : slots) pool.Free(p);
    EXPECT_EQ(pool.BytesInUse(), 0u);
    void* p = pool.Allocate();
    EXPECT_TRUE(seen.count(p));
    EXPECT_EQ(pool.BytesInUse(), kSlab);
    pool.Free(p);
    pool.Free(nullptr);
}

// A part-filled slab counts, once trimmed, the pages its slots reach (the 64-byte header
// first); records kept their values, and the slots after them fill the pages again one by one.
TEST(RecordPool, TrimGivesBackThePagesPastTheLastSlot) {
    RecordPool pool(56);
    std::vector<void*> slots;
    for (int i = 0; i < 1000; ++i) {
        slots.push_back(pool.Allocate());
        std::memset(slots.back(), i & 0xFF, 56);
    }
    EXPECT_EQ(pool.BytesInUse(), kSlab);
    pool.Trim();
    const auto pages = [](std::size_t bytes) { return (bytes + 4095) / 4096 * 4096; };
    EXPECT_EQ(pool.BytesInUse(), pages(64 + 1000 * 56));
    for (int i = 0; i < 1000; i += 99)
        EXPECT_EQ(static_cast<unsigned char*>(slots[static_cast<std::size_t>(i)])[55], i & 0xFF);
    for (int i = 1000; i < 3000; ++i) {
        slots.push_back(pool.Allocate());
        std::memset(slots.back(), i & 0xFF, 56);
    }
    EXPECT_EQ(pool.BytesInUse(), pages(64 + 3000 * 56));
    EXPECT_EQ(static_cast<unsigned char*>(slots[2999])[0], 2999 & 0xFF);
    // A slab trimmed again, and one emptied and taken again, keep their counts.
    pool.Trim();
    EXPECT_EQ(pool.BytesInUse(), pages(64 + 3000 * 56));
    for (void* p : slots) pool.Free(p);
    EXPECT_EQ(pool.BytesInUse(), 0u);
    void* p = pool.Allocate();
    EXPECT_EQ(pool.BytesInUse(), pages(64 + 3000 * 56));
    pool.Free(p);
}

TEST(RecordPool, ThreadsAllocatingAndFreeingAtOnceGetTheirOwnSlots) {
    RecordPool pool(24);
    auto work = [&pool](int seed) {
        std::vector<void*> mine;
        for (int round = 0; round < 20000; ++round) {
            void* p = pool.Allocate();
            *static_cast<int*>(p) = seed;
            mine.push_back(p);
            if (round % 3 == 2) {
                EXPECT_EQ(*static_cast<int*>(mine.front()), seed);
                pool.Free(mine.front());
                mine.erase(mine.begin());
            }
        }
        for (void* q : mine) {
            EXPECT_EQ(*static_cast<int*>(q), seed);
            pool.Free(q);
        }
    };
    std::thread a(work, 1), b(work, 2), c(work, 3);
    a.join();
    b.join();
    c.join();
    EXPECT_EQ(pool.BytesInUse(), 0u);
}

TEST(RecordPool, LinesAndArcsKeepTheirValuesThroughTheirOwnOperators) {
    static_assert(sizeof(CLinia) == 56);
    auto line = std::make_unique<CLinia>(3, 1.5, 2.5, 3.5, 4.5, 0.25, 7);
    auto arc = std::make_unique<CLuk>(2, 10, 20, 5, 0, 90, 1.0, 2);
    EXPECT_EQ(line->kind, 3);
    EXPECT_EQ(line->bridgeCount, 7);
    EXPECT_EQ(line->y2, 4.5);
    EXPECT_EQ(line->bridgeWidth, 0.25);
    EXPECT_EQ(line->selected, 0);
    EXPECT_EQ(arc->bridgeCount, 2);
    EXPECT_EQ(arc->maxX, 15);  // the derived box
    line.reset();
    arc.reset();
    // Records held by value are untouched by the pools.
    std::vector<CLinia> values(3, CLinia(1, 0, 0, 1, 1));
    EXPECT_EQ(values[2].x2, 1);
}

}  // namespace
}  // namespace doc
