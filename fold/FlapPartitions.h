#pragma once
// A floor flap carrying a partition that has a board of its own (a cross wall hung from the
// partition's end): a board turned once the tube has closed round the flap sweeps through the
// partitions hung from the other flaps, a partition already square as its flap closes over the
// standing tube swings through the one back to back with it, and a flap still rising while its
// wall swings it in comes in over the flap it lies under. A hand closes the flaps with their
// partitions on the flat die and then erects the tube, or squares each partition and its board
// with its flap and closes a flap before the one over it comes.
#include <span>

#include "fold/Order.h"

namespace fold {

// The order with each panel whose crease turns it square or so and whose branch below is two
// boards deep (a partition square on it carrying a board of its own, nothing beyond), each of
// those creases turning once and to its whole angle, closed with its branch: OnTheFlat, all of
// them in a first step of their own, WithTheFace with them the flaps closing the same face
// (parallel, within three boards of such a flap's plane) that carry a partition square on them
// and nothing beyond, and creases turning more than once (each then once to its angle); else
// every crease of the branch in the flap's own last
// step, and a flap lying in the folded box under another such flap (parallel, within three
// boards, their boxes overlapping, farther in from the box's middle) that the creases between
// the flap's wall and the other flap bring to its place no later than this flap closes, closed
// with its branch in a step of its own before that step (those of one step together). Empty
// where there is none, nothing moves, or the order sets or raises pieces.
enum class FlapsClose {
    InTheirSteps,  // each branch in its flap's step, a flap before the one over it
    OnTheFlat,     // those flaps on the flat die
    WithTheFace,   // on the flat die, with the flaps closing the same face on their partitions
};
FoldOrder TurnPartitionsWithTheirFlaps(const Net& net, const HingeTree& tree,
                                       std::span<const double> angles, const FoldOrder& order,
                                       FlapsClose way);

}  // namespace fold
