#pragma once
// Panels the fold closes over each other: flaps that close one face of a box, a lid over its
// dust flaps, a glue flap on its wall.
#include "fold/Fold.h"

namespace fold {

// Finds the panels that the folded box (every hinge at its angle) lays in one plane, facing the
// same way, over each other's area, and stacks them: the panel hinged on the longer crease lies
// outside (the larger where the creases are alike), and each one over k boards is turned about
// its hinge a little less, so that its inside face lies k thicknesses out from theirs at the
// middle of where they overlap. A panel whose hinge closes a ring, or the base, stays where it
// is. Two panels over each other alone on parallel hinges (a glue flap and the wall glued over
// it) lie flat on each other instead: the outer one turned out about the first hinge on its way
// to the inner one, the inner one as far the other way. Each hinge's lift is kept in
// Hinge::lift.
void StackPanels(Net& net);

}  // namespace fold
