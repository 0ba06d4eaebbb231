#pragma once
// A lid that is the fixed base, lying over flaps whose creases stand less than a board under it
// (the die gives the lid half a board): the flaps went in under it and meet a board standing
// square to them, a glue flap's end.
#include "fold/Fold.h"

namespace fold {

// Where boards laid in under the base (hinges that went in, Hinge::rise < 0, facing as the base
// does and within a few boards of it) cross others in the folded box, the walls hanging square
// from the base that carry them stand off its creases in their own plane by as much as the
// deepest of them went in, where that is part of a board (Hinge::slide), and those boards stay
// where they lay: the box hangs that much farther from its lid, the lid's creases giving. Kept only
// where the box then crosses less and no two boards cross deeper than before.
void StandWallsOffTheirLid(Net& net);

}  // namespace fold
