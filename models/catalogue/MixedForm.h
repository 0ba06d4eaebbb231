#pragma once
#include <functional>

namespace doc {
class CVeltranoDoc;
}

namespace models::catalogue {

// The form of up to ten kinds of item (rectangles, circles, ellipses), each with its size and
// quantity, packed first-fit on a grid of 1 mm cells: the largest kinds first, every copy at
// the first free place column by column from the lower-left corner, standing before lying.
// Copies that find no place inside the usable area are left out and reported.
void GenerateFormMixedItems(doc::CVeltranoDoc& d);

// The widest and highest usable area the packing grid takes, in millimetres; copies beyond
// it are reported as not placed.
inline constexpr int kMixedGridColumns = 2000;
inline constexpr int kMixedGridRows = 5000;

// Where the mixed form reports copies it could not place; the program installs a message
// box, tests a recorder. Nothing is reported while it is empty.
using MixedFormWarning = std::function<void()>;
void SetMixedFormWarning(MixedFormWarning warning);

}  // namespace models::catalogue
