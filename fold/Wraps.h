#pragma once
// A wrap's box: a fitting wrapped round the goods whose rolls stand beside its middle panel.
#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

// The box a style's blank folds toward, its sizes as drawn: L x W x H, and where the style's
// width counts its rolls (a wrap whose two rolls of W2 stand beside the middle panel of W) the
// width with them. model is the drawing's style ("FEFCO 0946").
std::array<double, 3> BoxAsDrawn(std::string_view model, double L, double W, double H, double W2);

// A roll: a chain of five or more panels hung from the base on parallel creases, each carrying
// only the next. Where the search left such chains turned in over the base or doubled, each is
// rolled up beside the base: its first crease square to the inside, every other square to the
// outside, so the chain closes round its own tube, its last two panels lining the first two.
// The chains alike (as long, as many) together first, then each alone; a roll is kept where
// keep(rolled, before) says so (the box no farther from its sizes, crossing less).
void RollBesideTheBase(Net& net, const std::function<bool(const Net&, const Net&)>& keep);

// The rolls RollBesideTheBase would roll up beside the base, each as its first crease and how
// far the roll stands out beside the base across it (its second panel's width, the one that
// turns out over the roll's tube). A die of no style reads its box's width from them.
struct RollBeside {
    std::size_t crease;
    double width;
};
std::vector<RollBeside> RollsBesideTheBase(const Net& net);

// Whether a chain of the net stands rolled up beside the base as RollBesideTheBase rolls it: its
// last panels line its first from inside its own tube, where its creases set them a board in
// from them (a stacking by the panels' sizes alone would lay them the other side of those
// panels, out of the tube, where no turn brings them).
bool RolledBesideTheBase(const Net& net);

// The order with the rolls (the chains RollBesideTheBase reads) rolled up from their free ends
// first, while the rest lies flat: a crease a step from the chain's last panel in, so that each
// panel turns onto the part already rolled and the roll closes round its tube before it stands,
// the chains alike side by side; then the order's other steps as they stood. Empty where the
// net has no roll.
FoldOrder RollUpFromTheFreeEnds(const Net& net, std::span<const double> angles,
                                const FoldOrder& order);

}  // namespace fold
