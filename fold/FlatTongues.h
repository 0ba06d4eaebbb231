#pragma once
// A tongue on a lid's free edge with no room to turn down: left lying in the lid's plane.
#include "fold/Fold.h"

namespace fold {

// Where the folded box crosses, a panel of it on one crease alone (a tongue: nothing hung from
// it, its crease closing no ring) hung from a panel lying across the box (a lid, square to the
// box's walls) and turned at its crease is left flat in that panel's plane instead (its angle 0),
// where it then lies inside the box's extent: on the boards that lie under the lid, under the
// board that closes over it. Each kept only where the box then crosses less, no two boards
// cross deeper and the box stands no larger; all only where an order that closed clean still
// does (KeepsAClearOrder). Returns whether any was laid flat.
bool LayTonguesFlatWhereTheyCross(Net& net);

}  // namespace fold
