#pragma once
// Panels the fold stands back to back: two flaps from opposite sides that meet square to the
// face they close (a carrier's handle tabs, turned square at the ends of the flaps that meet in
// the middle), their creases closer together than two boards.
#include "fold/Fold.h"

namespace fold {

// Where two panels that carry nothing (each on one hinge) face opposite ways in the folded box
// (every hinge at its angle) and their boards share space, their inside faces less than two boards
// apart, each goes in by its share, so that they stand outside to outside, each on its own side:
// the hinge's rise (Hinge::rise) carries the move. Kept only where the box then crosses less.
// Carrying, the same of two panels that carry only boards square to them, none on a ring (a
// divider's two halves meeting in the middle, each with its end flap), those sliding in their own
// planes; kept only where the box then crosses less and no two boards cross that did not before.
void LayBackToBack(Net& net, bool carrying = false);

}  // namespace fold
