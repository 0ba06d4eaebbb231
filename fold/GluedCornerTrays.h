#pragma once
// A tray whose walls lean out, its corners closed by flaps glued to the next wall: the lean read
// from the corners as the die cuts them.
#include <functional>
#include <span>
#include <vector>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

// Finds each tray whose bottom is hinged to four walls at square corners, every corner a flap on
// one wall (on a crease from the bottom's corner) against the other wall's cut end, both walls'
// ends splayed out from the bottom's corner in the flat. Such walls stand leaning out until their
// ends meet in one line: with a and b how far each wall's end splays past square, the wall whose
// neighbour splays by b leans by atan(sin b / sqrt(1 - sin^2 a - sin^2 b)). A crease joining
// two such trays' walls (a clamshell's hinge strip) turns by both walls' leans, so that each tray
// keeps its turn, and a flap along a leaning wall's top left square over the tray is also tried
// doubled down inside its wall. Kept where keep(trial, before) says so and the box then crosses
// less (summed); where settle is given, the least crossing trial and the same with the corners'
// flaps the other way are judged again once settle has laid their boards (stacked, as
// LayGluedCornerTrayWalls), and the other kept where it then crosses less. Returns whether the
// walls were stood so.
bool LeanGluedCornerTrays(Net& net, const std::function<bool(const Net&, const Net&)>& keep,
                          const std::function<void(Net&)>& settle = {});

// Lays the boards on each wall of such a tray in the order the die glues them, from the wall's
// inside face in: the next walls' corner flaps turned onto it, then the flaps of a next wall's
// doubled top turned onto it (their creases set in from the wall by a board, for the corner
// flap under them), then the wall's own doubled top flap over all of them. Each board keeps
// its angle; its crease's rise carries the move. Kept where, the boards pressed apart at their
// corners (StepSquareCornersApart), the box crosses less than stacked as it was (then returned
// pressed apart). Returns whether the boards were laid so.
bool LayGluedCornerTrayWalls(Net& net);

// The order such trays close in by hand, each a ring: first the doubled tops that carry flaps
// of their own (the tabs laid on the next walls), then the base's tray, its walls standing
// together with their corner flaps and those tabs, then its tops that cover the others' flaps
// doubled over them; then the tray hinged to its wall's top (a clamshell's lid, over the strip
// the two trays' walls make) the same, lying open beside the first while it closes, and last
// the strip turning it over onto the first. The lid stands open either on its own wall left
// flat or on its floor; an order for each. Empty where the net is not such trays (at most two,
// the base's one of them) and their flaps alone.
std::vector<FoldOrder> CloseGluedCornerTraysAsRings(const Net& net, std::span<const double> angles);

}  // namespace fold
