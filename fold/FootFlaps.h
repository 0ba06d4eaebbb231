#pragma once
// Walls that stand on flaps of their own laid on the bottom (a folder's end walls hung from its
// back wall, each with a foot flap lying on the bottom): the bottom goes down, each foot flap is
// squared on its wall while the wall lies flat, and the wall swings in with the flap sliding in
// over the bottom.
#include <span>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

// The order with such walls swung in on their squared foot flaps first. A foot flap is a flap of
// a wall hung from the order's root (its crease running along the crease of another board on the
// root, which runs across the wall's) that in the folded box lies face to face with that board,
// within a few boards of its plane and over its face. That board is a bottom, not a lid: a lid
// closing a tube's open end carries its tuck along its far edge (a flap on a crease along its own
// that carries nothing), and closes only once the walls under it stand. No wall of a tube glued
// shut (marked in tube, its glue flap and the wall carrying it in glued, as the first order
// reads them) is laid down or swung in alone: the tube stands whole before its ends close. The
// bottom turns first, then every foot flap, then the walls, then the rest of order as it stood.
// Empty where the net has no such wall.
FoldOrder SwingWallsInOnTheirFootFlaps(const Net& net, const HingeTree& tree,
                                       std::span<const double> angles, const FoldOrder& order,
                                       std::span<const char> tube, std::span<const char> glued);

// How the doubled ends' order closes a box round its ends (FoldDoubledEndsInTurn).
enum class DoubledEnds {
    LidLast,   // the bottom's walls up between the ends' layers, then the lid
    LidFirst,  // the lid (its tuck square), then the bottom's walls over its tuck
    // The lid's tuck and its flaps (a tray's front wall with its ears, where the root is the
    // back wall) squared on the lid first; the ends' walls, lying flat, take their boards and
    // swing in round those flaps; then the lid closes and the bottom's walls rise.
    TuckFirst,
};

// The order of a box whose walls stand on foot flaps and whose ends are doubled (an end wall
// carrying, beside its foot flap, boards of its own: a strip along its top with an inner layer
// on it), as hands fold it: the bottom, the foot flaps squared, every such wall half way up;
// then each end in turn, its boards squared on it from the deepest as its wall swings the rest
// of the way; the bottom's own walls' flaps squared on them while they lie flat, then those
// walls up; a lid of the root (one carrying a tuck) last, its tuck's own flaps squared on it and
// the tuck turned a tenth past square before and back to square after; then the rest of order as
// it stood. LidFirst closes the lid (its tuck square) before the bottom's walls rise over its
// tuck. TuckFirst stands the lid's tuck before the ends close: the bottom and the foot flaps,
// then the tuck with its flaps squared on it (square), then every end's boards squared on its
// wall lying flat, the walls swung in round the tuck's flaps in one step, the lid closed, the
// bottom's walls' flaps and the bottom's walls last (an ear reaching to the back wall, stood
// after the ends, swings its far corner through the foot strip standing there). A foot flap
// carrying boards of its own (a strip at the wall's foot with an inner layer on it) takes them
// squared on it. Walls, bottoms and foot flaps are read as for SwingWallsInOnTheirFootFlaps; a
// lid's tuck there is also a flap along its far edge carrying flaps of its own that lies inside
// another board's far flap, face to face with it (a front flap with ears, under the tray's front
// wall). Empty where no end is doubled.
FoldOrder FoldDoubledEndsInTurn(const Net& net, const HingeTree& tree,
                                std::span<const double> angles, const FoldOrder& order,
                                std::span<const char> tube, std::span<const char> glued,
                                DoubledEnds way = DoubledEnds::LidLast);

}  // namespace fold
