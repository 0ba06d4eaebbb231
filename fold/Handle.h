#pragma once
// A search stage of the default angles: a carrier's handle stood up above the box.
#include <functional>
#include <span>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

// A carrier's handle: two tree hinges alike in length on the top edges of two walls facing each
// other (the creases level, a gap between them), each panel beyond deeper than half the gap and
// narrowing to a grip on its far edge (a crease parallel to its wall's, at most 0.9 as long: a
// lid or a flap keeps its width), carrying nothing else. However deep the handle (laid inside on
// the walls, one about L / 2 deep reaches through the bottom of a low box), it stands above the
// box: both panels lean in from upright until their far edges meet over
// the middle, the grips folded back as far so they stand upright face to face, and every panel
// of the handle is marked (`Panel::gable`: it slants by nature, and the box under it is
// L x W x H). Kept where the rings then tear no more (tear, by closed) and the panels share no
// more board (a handle laid inside on its walls lies on what lines them). Not where the top is
// a gable (a panel of the net already marked). Where the handle was the base (the largest panel
// of a low, long carrier), the base becomes the largest of the rest, so the box lies on its
// bottom or a wall; no ring ties such a net to its first base.
void StandHandle(Net& best, const std::function<double(const Net&)>& tear, double closed);

// The order with a carrier's handle stood up last, in a step of its own: the panels marked as
// slanting by nature (`Panel::gable`) hung from a wall's crease, with what hangs from them, out of
// the steps order turns them in, so that the lid closes first, its slot under the handle, and the
// handle rises through it onto the ridge. Empty where the net has no such panels, or nothing else
// turns.
FoldOrder HandleUpLast(const Net& net, const HingeTree& tree, std::span<const double> angles,
                       const FoldOrder& order);

}  // namespace fold
