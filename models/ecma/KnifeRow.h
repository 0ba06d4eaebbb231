#pragma once
// The widest row of a blank's outline along x: the longest horizontal stretch from the leftmost
// to the rightmost element at one height. A copy set beside the blank at this step or more
// clears it at every height.
#include <span>

#include "doc/Records.h"

namespace models::ecma {

// The widest row of the lines and arcs (anticlockwise from their start angle to their end
// angle, degrees), exactly: it is reached at an element's end, at an arc's top, bottom, left
// or right point, or where an arc's tangent parallels a line or another arc's tangent (the
// only places where the row's width can stop growing between two ends). 0 for no elements or
// nothing wider than a point.
double WidestRow(std::span<const doc::CLinia> lines, std::span<const doc::CLuk> arcs);

}  // namespace models::ecma
