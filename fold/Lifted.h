#pragma once
// Copies of a layout folded one at a time off the table, as a person folds one sample after
// another: the others raised clear, each copy folded where it stands, then set back in its place.
#include <span>
#include <vector>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

// One piece's steps, as it folds alone (the shares its part of its own fold), turning the
// piece's hinges in the whole net; base: a panel of the piece.
struct PieceSteps {
    int base = -1;
    std::vector<FoldStep> steps;
};

// The order that folds pieces (in the order given) one at a time, each clear of the others:
// every piece but the first raised at the start, each a storey higher than the one before (a
// storey: the tallest piece's way along its fold, from its lowest board to its highest, and two
// boards), then the first folded on the table, and each of the others folded in its storey and
// set down in its place. Each piece's fold takes a part of the whole that divides the judge's
// samples, so that it is judged at samples its own fold was judged at alone. Judged by judge:
// the order's deepest. Empty where fewer than two pieces fold.
FoldOrder FoldEachOffTheTable(const Net& net, const HingeTree& tree, std::span<const double> angles,
                              const std::vector<PieceSteps>& pieces, const CrossingJudge& judge);

}  // namespace fold
