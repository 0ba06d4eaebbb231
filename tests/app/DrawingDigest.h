#pragma once
// The digest of a drawing's records, as the reference drawings (tests/app/digests/) hold it:
// the records of the eleven drawing layers with every length rounded to a thousandth of a
// millimetre and every angle to a thousandth of a degree, hashed, and their count.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "OutlineSweep.h"
#include "doc/DieCheck.h"

namespace doc {
class CVeltranoDoc;
}

namespace veltrano::sweep {

// The seeded sizes of every style and their seed.
inline constexpr int kSeededSizes = 8;
inline constexpr unsigned kDigestSeed = 20240066u;

// "<hash> <records>".
std::string DigestOf(const doc::CVeltranoDoc& d);
// A refusal by the die check in the few words of the reference lines (and of the sweeps'
// table lines).
const char* RefusalWords(doc::DieFaultKind kind);

// The reference drawings of one catalogue.
struct DigestSet {
    const char* cli;  // the catalogue's name on veltrano-cli's command line
    const Catalogue& catalogue;
    const Ranges& ranges;
    const char* file;  // under tests/app/digests/
    // The sizes typed for the starting drawing when the dialog opens at none (FEFCO and ECMA
    // open at 0 x 0 x 0): L, W and H, on the board the dialog shows.
    double startL, startW, startH;
    int shards;  // test cases the catalogue's styles are dealt out to
};
// 0 FEFCO, 1 ECMA, 2 custom corrugated, 3 custom folding.
const DigestSet& DigestSetOf(int which);

// Every shard of every catalogue (catalogue, shard) and its test name ("Fefco0").
std::vector<std::pair<int, int>> DigestShards();
std::string DigestShardName(const ::testing::TestParamInfo<std::pair<int, int>>& info);

}  // namespace veltrano::sweep
