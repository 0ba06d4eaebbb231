#pragma once
// A search stage of the default angles: a tapered tube (a frustum), glued shut, stood as its
// frustum with the flaps on its ends closed square to its axis.
#include "fold/Fold.h"

namespace fold {

// Finds the tube among the hinges: as long as each other, joining a chain of panels end to end
// (each panel on at most two of them, no ring, the base among them), the two side creases of
// every wall not parallel (the walls fanned out in the flat), a glue flap at one end (smaller
// than the smallest wall). Every wall-to-wall hinge and the glue flap's fold by the one
// angle that lays the glue flap in the plane of the last wall (a frustum of a regular or
// rectangular base has one dihedral at each of its corners), where the last wall's free edge
// then meets the glue flap's crease (within two thicknesses and a millimetre). Each panel hinged
// on a wall's end (square to the tube's axis) is folded to the inside until it lies square to
// the axis: bottom flaps, dust flaps, lid. Of the panels hinged on those, one on a crease
// oblique to its flap's own (a crash-lock flap's glued corner) lies flat in its flap; the others
// fold at 90 (a tuck flap). True where it folded the net so and every ring of hinges still
// meets; the angles as they were otherwise.
bool FoldTaperedTube(Net& net);

// Whether two creases run as each other in the flat, as the side creases of one tube's walls do:
// parallel, or fanning apart by a few degrees at most (a tapered tube's, laid out flat), not
// across each other.
bool RunsAlong(const Hinge& g, const Hinge& h);

}  // namespace fold
