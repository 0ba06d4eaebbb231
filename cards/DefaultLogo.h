#pragma once
#include <string>

namespace cards {

// The neutral logo of the default database ("logo.bmp"): a 24-bit BMP of 300 x 100 pixels, a
// sketch of a folded box in grey on white with a thin frame, no name or mark of anyone.
std::string NeutralLogoBmp();

}  // namespace cards
