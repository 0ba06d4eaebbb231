#pragma once
#include <string>
#include <vector>

#include "doc/Records.h"

namespace edit {

// One piece of a divided element: its kind and where it runs, as distances from the element's
// start; a piece of the far end runs backwards (from > to) and is measured from the end.
struct Piece {
    int kind;
    double from, to;
    bool fromEnd;
};

// The pieces of a perforation (kind 3: knife and gap) or cut-crease (kind 4: knife and crease)
// element of length `length`. Empty when the lengths cannot divide it: a period of 0 or less, or
// an element shorter than one gap (perforation) or one knife (cut-crease), which stays as it is.
std::vector<Piece> PerforationPieces(double length, double knife, double gap);
std::vector<Piece> CutCreasePieces(double length, double knife, double crease);

}  // namespace edit
