#pragma once
// A gable top's tube: its glue flap carries on above its crease as a triangle folding with the
// gusset over it, so the glue flap, its wall and the gussets between them hang on the top's rings,
// and the stacks (which move only panels whose crease closes no ring) leave the glue flap in its
// wall's board.
#include "fold/Fold.h"

namespace fold {

// Where a board of the folded box (every hinge at its angle) that is no part of a top lies in the
// board of a larger one facing the same way (a glue flap in its wall's), the smaller goes in
// under the larger, or else the larger out over it, by as far as they cross: the hinge it hangs
// from rises by the move (Hinge::rise), carrying what hangs beyond it. The ring it closes moves
// as one: a panel of the ring lying doubled on the panel it hangs from (a gusset's side folded
// under its roof) slides in its own plane by the same move (Hinge::slide), where the move lies in
// that plane square to its crease, so that the crease between them stays shut. Kept only where
// the box then crosses less, stands no larger (the wall out: by the move), and no crease opens
// beyond its give more than it did. In a top, the smaller of two parallel boards crossing (the glue
// flap's triangle doubled under its gusset's middle) steps off the larger along its normal with
// the panels of its ring creased to it, each following by a rise and a slide on the crease it
// hangs from; where the step runs partly along such a crease, the board also slides in its own
// plane by as much as takes that part out. Two boards of a top crossing at an angle, one of them
// a fin (a gusset's middle folded in up to the ridge, its tip's board in the foot of the fin
// doubled over it), the fin stands off its crease in its own plane over the other, with the
// panels of its ring (the doubled fin's other half). Kept only where nothing then crosses deeper.
// First of all, the ridge: the roofs' fins stand apart by the fins between them, so each roof
// steps out square to its face by a board (or the root of two) with what it carries and the
// boards of the top doubled under it, the fins keeping their planes, and the ends of the
// gussets' sides clear each other where the roofs' inside faces met; the creases between a
// side and its middle give by the step. Kept as the other moves are.
void LayGlueFlapsUnderTheirWallsOnRings(Net& net);

}  // namespace fold
