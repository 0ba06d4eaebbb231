#pragma once
// A tray's ears: flaps on a wall's side creases that, in the folded box, lie square to their
// wall on the inside of the wall beside it (an end wall's ears inside the side walls, a side
// wall's corner flaps inside double end walls). Swung in once the wall beside stands, an ear as
// long as the box is deep sweeps through that wall; carried up flat on its own wall, it stands
// outside the wall beside and has to pass through it to come in.
#include <span>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

// The two ways a hand squares such ears in: on their own walls stood first, before the walls
// they lie inside rise outside them (an end wall's ears inside the side walls, whose flaps then
// close over the end wall's); or on their own walls lying flat, once the walls they lie inside
// stand whole with every board they carry (a double end wall), their own walls then swinging
// the ears in, each in its own plane.
enum class Ears { SquaredInOnTheirStandingWalls, SwungInOnTheirFlatWalls };

// The order as a hand folds such a tray, either way: the ears' walls stood, the ears squared in
// and the walls they lie inside stood outside them, then what the ears' walls carry and the rest
// in the order's sequence; or the walls the ears lie inside stood with what they carry, the ears
// squared on their flat walls, those walls stood, then the rest. An ear: a panel carrying
// nothing and hinged to nothing else, turned square on a crease across its wall's, that wall
// hung from the base, which in the folded box lies parallel to another wall hung from the base
// within a few boards of it, over its face and on its inside; no wall of a tube glued shut
// (marked in tube, its glue flap and the wall carrying it in glued, as the first order reads
// them), which stands whole before its ends close. Empty where the net has no ear.
FoldOrder SquareEarsInsideTheirWalls(const Net& net, const HingeTree& tree,
                                     std::span<const double> angles, const FoldOrder& order,
                                     Ears way, std::span<const char> tube,
                                     std::span<const char> glued);

}  // namespace fold
