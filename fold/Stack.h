#pragma once
// Panels the fold closes over each other: flaps that close one face of a box, a lid over its
// dust flaps, a glue flap on its wall.
#include "fold/Fold.h"

namespace fold {

// Finds the panels that the folded box (every hinge at its angle) lays in one plane, or within
// a few boards of it, facing the same way, over each other's area, and stacks them: the larger
// panel lies outside (by area, then the longer crease), each board its thickness, flat on the
// ones under it. A stack's outermost boards stay where their hinges put them and those under
// go in, as far as the nearest over them asks (a glue flap under its wall, inner flaps under
// outer ones); where a panel of the stack cannot move (the base, a panel whose hinge closes a
// ring or that carries another stack), its level stays and those above it rise out. Each moved
// panel keeps its hinge's angle; the hinge's rise (Hinge::rise) carries the move. keepApart:
// two boards their creases already set a board or more apart keep the order they stand in
// (the outer one outside), whatever their sizes. freeTorn: panels on a ring the folded box
// tears anyway (its closing crease's ends more than two boards apart) move as any other.
void StackPanels(Net& net, bool keepApart = false, bool freeTorn = false);

// The angle a user reads and types for a hinge: the erected box's, before the hinge was turned
// less to rest its panel on the boards under it. A hinge posed at its default (lifted) angle
// reads as that default plus its lift; any other pose angle reads as it is.
double ShownAngle(const Hinge& h, double poseAngle);
// The pose angle of a typed angle: the default angle (with its lift) where the user typed the
// erected default (to the tenth of a degree the dialog shows), so that the panel still rests on
// the boards under it; else the typed angle.
double PoseAngle(const Hinge& h, double shownAngle);

}  // namespace fold
