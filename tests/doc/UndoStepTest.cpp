#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "doc/Undo.h"

using namespace doc;

namespace {

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Field by field, doubles by their bits.
::testing::AssertionResult Same(const UndoSnapshot& a, const UndoSnapshot& b) {
    bool same = a.int1 == b.int1 && a.int2 == b.int2 && a.int3 == b.int3 && a.text == b.text &&
                a.selected == b.selected && SameBits(a.bridgeWidth, b.bridgeWidth) &&
                a.bridgeCount == b.bridgeCount;
    for (int k = 0; k < 9; ++k) same = same && SameBits(a.v[k], b.v[k]);
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "int1 " << a.int1 << "/" << b.int1 << " text '" << a.text.substr(0, 20) << "'/'"
           << b.text.substr(0, 20) << "' v0 " << a.v[0] << "/" << b.v[0];
}

UndoSnapshot Snapshot(int seed) {
    UndoSnapshot s;
    s.int1 = seed % 7 == 0 ? 0 : seed;
    s.int2 = -seed;
    s.int3 = seed % 3 == 0 ? std::numeric_limits<int>::min() : 0;
    for (int k = 0; k < 9; ++k) s.v[k] = (seed + k) % 4 == 0 ? 0.0 : seed * 0.37 + k;
    s.v[seed % 9] = -0.0;
    s.selected = static_cast<unsigned char>(seed % 2);
    s.bridgeWidth = seed % 5 == 0 ? std::numeric_limits<double>::denorm_min() : 0.0;
    s.bridgeCount = seed % 11;
    if (seed % 13 == 0) s.text = "Pudełko " + std::to_string(seed);
    return s;
}

// Entry i of the test below: odd codes now and then, values that only their bits tell apart
// (-0, a NaN's payload), and one text longer than a big block.
CUndoEntry Expected(int i) {
    CUndoEntry e;
    e.code = i % 1000 == 5 ? 300 : i % 1000 == 6 ? -4 : i % 21;
    e.index = i % 2 ? i : -i;
    if (i % 3 == 0) {
        e.oldValues = Snapshot(i);
        e.newValues = i % 9 == 0 ? e.oldValues : Snapshot(i + 1);  // a change not completed
        if (i == 999) {
            const std::uint64_t nanBits = 0x7FF8000000001234u;
            std::memcpy(&e.newValues.v[3], &nanBits, sizeof nanBits);
        }
    } else {
        e.newValues = Snapshot(i);
        if (i == 20000) e.newValues.text.assign(3u << 20, 'x');
    }
    return e;
}

// Entries of every shape, many more than one block holds: each reads back as it went in,
// both sides, through the replay's calls and as a whole entry.
TEST(UndoStep, EntriesReadBackBitForBitAcrossBlocks) {
    constexpr int kCount = 40000;
    CUndoStep step;
    for (int i = 0; i < kCount; ++i) {
        const CUndoEntry e = Expected(i);
        if (i % 3 == 0)
            step.AddChange(e.code, e.index, e.oldValues, e.newValues);
        else
            step.AddRecord(e.code, e.index, e.newValues);
    }
    ASSERT_EQ(step.GetEntryCount(), kCount);
    UndoSnapshot got;
    for (int i = 0; i < kCount; ++i) {
        const CUndoEntry e = Expected(i);
        ASSERT_EQ(step.Code(i), e.code) << i;
        ASSERT_EQ(step.Index(i), e.index) << i;
        step.ReadValues(i, false, got);
        ASSERT_TRUE(Same(got, e.newValues)) << i;
        step.ReadValues(i, true, got);
        ASSERT_TRUE(Same(got, e.oldValues)) << i;
    }
    // Backwards, as Undo reads them.
    for (int i = kCount - 1; i >= 0; i -= 997) {
        step.ReadValues(i, false, got);
        ASSERT_TRUE(Same(got, Expected(i).newValues)) << i;
    }
    const CUndoEntry* whole = step.GetEntry(20000);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->newValues.text.size(), 3u << 20);
    EXPECT_EQ(step.GetEntry(-1), nullptr);
    EXPECT_EQ(step.GetEntry(kCount), nullptr);
}

// Completing a change packs the entry again, and the one after it when it is the second to
// last: the old values and the other entries stay, even when the new values no longer fit the
// block, and a copy handed out before shows the new values.
TEST(UndoStep, CompletingAChangeKeepsTheRest) {
    for (int fill : {0, 1, 40, 3000}) {
        SCOPED_TRACE(fill);
        CUndoStep step;
        for (int i = 0; i < fill; ++i) step.AddRecord(kUndoLineAdded, i, Snapshot(i));
        const UndoSnapshot before = Snapshot(7), last = Snapshot(8);
        step.AddChange(kUndoLineModified, 70, before, before);
        step.AddRecord(kUndoLineAdded, 80, last);
        const CUndoEntry* copy = step.GetEntry(fill);
        ASSERT_NE(copy, nullptr);
        UndoSnapshot after = before;
        after.text.assign(5000, 'y');  // more than the rest of a small block
        after.v[2] = 12.5;
        step.SetNewValues(fill, kUndoArcModified, 71, after);
        ASSERT_EQ(step.GetEntryCount(), fill + 2);
        EXPECT_EQ(copy->code, kUndoArcModified);
        EXPECT_EQ(copy->index, 71);
        EXPECT_TRUE(Same(copy->newValues, after));
        EXPECT_TRUE(Same(copy->oldValues, before));
        const CUndoEntry& next = *step.GetEntry(fill + 1);
        EXPECT_EQ(std::make_pair(next.code, next.index), std::make_pair(+kUndoLineAdded, 80));
        EXPECT_TRUE(Same(next.newValues, last));
        for (int i = 0; i < fill; i += 97) {
            UndoSnapshot got;
            step.ReadValues(i, false, got);
            EXPECT_TRUE(Same(got, Snapshot(i))) << i;
        }
        // And the last one, through the recording protocol's own call.
        step.SetLastNewValues(kUndoLineModified, 81, 2, LineValues(1, 2, 3, 4), 1, 0.5, 2);
        EXPECT_EQ(step.GetEntry(fill + 1)->newValues.v[3], 4);
        EXPECT_EQ(step.GetEntry(fill + 1)->newValues.text, last.text);  // not a line's field
        step.AddRecord(kUndoArcAdded, 90, Snapshot(9));
        EXPECT_EQ(step.Index(fill + 2), 90);
    }
}

}  // namespace
