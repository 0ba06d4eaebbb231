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

// The angle a user reads and types for a hinge: the erected box's, before the hinge was turned
// less to rest its panel on the boards under it. A hinge posed at its default (lifted) angle
// reads as that default plus its lift; any other pose angle reads as it is.
double ShownAngle(const Hinge& h, double poseAngle);
// The pose angle of a typed angle: the default angle (with its lift) where the user typed the
// erected default (to the tenth of a degree the dialog shows), so that the panel still rests on
// the boards under it; else the typed angle.
double PoseAngle(const Hinge& h, double shownAngle);

}  // namespace fold
