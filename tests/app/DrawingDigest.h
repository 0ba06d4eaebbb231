#pragma once
// The digest of a drawing's records, as the reference drawings (tests/app/digests/) hold it:
// the records of the eleven drawing layers with every length rounded to a thousandth of a
// millimetre and every angle to a thousandth of a degree, hashed, and their count.
#include <string>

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
// A refusal by the die check in the few words of the reference lines.
const char* RefusalWords(doc::DieFaultKind kind);

}  // namespace veltrano::sweep
