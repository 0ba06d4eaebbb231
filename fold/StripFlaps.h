#pragma once
// A flap hung from its wall by narrow strips, each between two parallel creases: doubled back
// flat onto the wall's inside, or turned square off it along the wall beside.
#include <functional>

#include "fold/Fold.h"

namespace fold {

// The measures a trial of the folded box is held to: how far it stands from its sizes (off),
// how far its rings tear (tear), and its boards laid on each other (stack).
struct StripFlapMeasures {
    std::function<double(const Net&)> off, tear;
    std::function<void(Net&)> stack;
};

// Where the folded box (net, stacked) still crosses: a flap joined to its wall by strips a few
// boards wide alone (each strip a panel of two parallel creases, the one on the wall, the other
// on the flap) that the search doubled back onto the wall, both creases turned square the same
// way, is turned square off the wall instead, its creases on the strips flat, so that it lies
// along the wall beside (a ready-glued tray's corner flap, which the search leaves on its end
// wall where the box's sizes are met either way, its foot then standing in the bottom's board
// by the strip's width). From open (the angles before the stacking), every such flap whose
// boards cross, all at once; kept, stacked, where each flap then lies on another board's face,
// the box stands no farther from its sizes (by two boards), its rings tear no more (by closed),
// it crosses nothing and an order that closed clean still does (KeepsAClearOrder). Returns
// whether net changed.
bool TurnStripDoubledFlapsSquare(Net& net, const Net& open, const StripFlapMeasures& m,
                                 double closed);

}  // namespace fold
