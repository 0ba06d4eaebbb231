#pragma once
// A glued tube's bottom: the flaps on the walls' bottom crease closed across the tube.
#include "fold/Fold.h"

namespace fold {

// Reads a tube's end from the die: three or more creases on one straight line, each between a
// wall and a flap, the walls on one side of the line joined to each other by creases square to
// it (the tube's walls) and the flaps on the other. Where the angles' search doubled any of those
// flaps flat onto its wall (half a turn, a bag's bottom left open), every flap of that end is
// closed square into the tube, as a hand closes a bag's bottom, and each panel a flap carries on
// a slanting crease (a crash-lock's glued corner) lies flat in its flap again. The rises are left
// to the stacking. Returns whether any end was closed.
bool CloseTubeBottoms(Net& net);

}  // namespace fold
