#pragma once
// A search stage of the default angles: a doubled web that stands past the box turned over onto
// the other panel of its corner.
#include <functional>

#include "fold/Fold.h"

namespace fold {

// A web is two panels of two hinges each, doubled on the crease between them, whose other
// creases meet it at one corner: one to a wall, one to a lid (a webbed tuck's corner). Folded
// flat, the pair lies doubled onto one of the two, square to the other. Where the box stands
// past its sizes (past, mm), every such web is turned over at once, doubled onto the panel it
// stood square to and square to the one it lay on (a low box's web as deep as its lid is
// doubled under the lid, not onto a wall it would stand above), and the rings closed again.
// Kept where every ring then closes (tear, by closed) and the box stands nearer its sizes by
// two thicknesses; false, and best as it was, otherwise.
bool TurnDoubledWebsOver(Net& best, const std::function<double(const Net&)>& past,
                         const std::function<double(const Net&)>& tear, double closed);

}  // namespace fold
