#pragma once
// A flap the angles' search doubled flat onto the panel it hangs from, stood square instead.
#include <functional>

#include "fold/Fold.h"

namespace fold {

// Where the search doubled a flap that carries nothing flat back onto the base it hangs from,
// the face the box closes on (180 degrees: a lid's side flap folded onto the lid, standing the
// box a board or two nearer its sizes) and the flap then lies in other boards, it is turned square
// (90, either way) where it then lies on a face of the box (parallel to another board within two
// boards, over its outline: a lid's side flap over its end wall), where the box, its boards not
// yet stacked, then crosses less and its rings tear no more (tear, by closed). Returns whether
// any was stood: the caller keeps it only where the box stacked crosses less too.
bool StandDoubledFlaps(Net& best, const std::function<double(const Net&)>& tear, double closed);

}  // namespace fold
