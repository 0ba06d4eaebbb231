#pragma once
// A wall giving while a tuck slides down behind it. The dies leave a tuck end's dust flaps one
// board off the wall its tuck goes behind, and the tuck is a board thick: coming in at a slant,
// it needs more than that. A pair of hands presses the wall out with a thumb as the tuck's edge
// slides down its inside, and lets it spring back onto the tuck once the lid is down: the wall
// leans out about its crease across from the tuck's by a board or two at the top, and the dust
// flaps are pushed back toward the wall the lid hangs from by what they stand off it; the
// creases of the boards that give open by less than the two boards a crease gives, and all
// comes back as the lid closes.
#include <span>
#include <vector>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

// The walls the order leans at t, leaned in poses (PosesAlong's last motion).
void LeanWallsAlong(const Net& net, const FoldOrder& order, double t, std::vector<Pose>& poses);

// The order with the boards giving to each tuck while its lid closes: a tuck is a flap on one
// crease, hung from a lid, lying in the folded box against the inside of a wall parallel to it
// that faces the wall the lid hangs from (or against the boards that wall carries on its inside,
// a hanging header's foot, which lean with it). In a step of their own before the step that closes
// the lid, the tuck's wall leans out about its line across from the tuck's crease and the flaps
// under the lid between the two walls (the dust flaps, but one hung from the leaning wall) are
// pushed back along their creases toward the lid's wall by what they stand off it, less a tenth
// of a board, a board and a half at most; the tuck, turned on past its angle while the lid
// closes, comes onto its wall after it, and the boards go back in a step of their own. The
// tuck's turn is searched with the wall giving nearly two boards where it reaches farthest,
// judged at every 1 %; where that crosses nothing, the least of one, one and a half and nearly
// two boards that still does. Where it still crosses, the ends one after another (either first):
// each lid in a step of its own, its tuck back and its boards upright before the next end's
// give, the lid closing most of the way with its tuck turned on and the rest with the tuck
// rolling back onto its wall (how far searched), and then with a tuck the order turns on ahead of
// its lid's step turned on just before its own lid. Still crossing, the tucks of one lid (a lid's
// two tabs) turned on as one, and rolled back as one, how far searched. Where nothing comes clean
// by judge but one of these orders is by the whole box's judge (OrderVerdict::named: boards doubled
// under a lid meet its wall face to face as it closes, a laminate) and order crosses by it, the
// first such, at the least give it still finds clean. Empty where no tuck lies against such a wall,
// or nothing comes clean. glued: the panels the order reads as a tube's glue flaps and the walls
// that carry them (a glue flap lies inside the wall across from its own's neighbour as a tuck
// does, but is no tuck: its wall stands glued on it and gives to nothing).
FoldOrder GiveWallsToTucks(const Net& net, const HingeTree& tree, std::span<const double> angles,
                           const FoldOrder& order, const CrossingJudge& judge,
                           std::span<const char> glued = {});

// The order with the dust flaps giving to a tuck's shoulders while its lid closes: a tuck (a flap
// on one crease, hung from a lid of two creases) whose shoulders beside its crease run the whole
// way down, over a notch a board or two deep that the dust flaps' ends lie in once the lid is
// down. Coming down with the lid, the shoulders sweep through where those ends lie; a hand's
// thumb pushes each end back along its crease as a shoulder passes, and it springs back under the
// shoulder into the notch. Read from the folded box: each flap on one crease under the lid
// (parallel to it, within three boards, its middle over the lid: not a copy's beside it), hung
// from neither lid nor tuck, whose end lies past the
// tuck's inside face and whose crease runs toward the tuck, pushed back along its crease by how
// far it lies past, and a tenth of a board, in a step of its own before the lid's closing step;
// back in one of its own after it. Only where that end lies past by no more than its crease
// still gives (two boards, less what it already stands apart); no further push of the same flap
// by GiveWallsToTucks; the wall the lid hangs from (but the base) leans out about its far line by
// as much while they are pushed, the flaps' backs coming to lie against it. Kept where the order's
// judge then finds nothing crossing at any 1 %, or else with the walls also giving to the tucks
// that slide behind them (GiveWallsToTucks) where that comes clean; empty otherwise, or where no
// dust flap lies so.
FoldOrder GiveDustFlapsToShoulders(const Net& net, const HingeTree& tree,
                                   std::span<const double> angles, const FoldOrder& order,
                                   const CrossingJudge& judge, std::span<const char> glued = {});

// The order with each tuck's wall standing after its lid, where the lid or its flaps close
// inside a double wall's lining (fold/Linings.h: LiningTurns): the lid's flaps turned on it, the
// lid closed
// with its tuck, and only then the wall the tuck goes behind rising outside the tuck, that wall's
// own flaps turned on it first while it lies flat. Squared on a closing lid, its side flaps'
// far corners swing out past the line of that wall, which a hand keeps open until the lid is
// down (a glue flap inside its wall read as a tuck too: its wall closes onto it last as a tube is
// glued). Empty where no tuck lies against such a wall.
FoldOrder StandTuckWallsAfterTheirLids(const Net& net, const HingeTree& tree,
                                       std::span<const double> angles, const FoldOrder& order);

}  // namespace fold
