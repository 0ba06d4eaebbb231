#pragma once
// A search stage of the default angles: a glued polygonal tube closed at its ends by a twist of
// flaps on the rim.
#include <span>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

// Finds a glued tube (hinges parallel and as long as each other joining a chain of three or more
// walls end to end, a narrower glue flap at one end) with its walls at their angles, and at each
// end of it whose rim carries a flap on every wall, the flaps of each two walls joined round
// their corner by webs (panels between hinges that all end at the corner's end of the crease
// between the walls), closes that end with a twist: each flap turned about its rim crease until
// it lies in the rim's plane, inward; each corner's webs doubled flat or left flat, as the
// corner's ring then closes (the fewest doubled), each flap lapping over the next along the tube
// with the webs tucked under it; at the glued corner, whose ring no hinge closes, the pieces
// hanging from the first and the last flap fold as their like at the corner beside (there the
// glue piece of the one lies on the other's flap). The angles are kept only where every hinge
// among the tube's panels and its closures then meets (within 0.05 mm, a doubled web within the
// board's give); otherwise the net is left as it was. An even ring of flaps is then laid in
// layers, flaps over and under in turn with the webs between (LayInLayers, fold/Twist.cpp), where
// the box then crosses less.
//
// Returns true where nothing is then left to search: every panel is the tube's, a closure's, or
// a flap hung from one wall alone that lies in its end's rim plane already (a snap-lock base's
// flaps at 90).
bool FoldTwistClosures(Net& net);

// StackPanels, then the glue piece at each twisted end's glued corner (the board the first flap
// carries there, glued on the last flap) laid back on the last flap's outside, between it and the
// board it hangs from, as the layers lay it: under the flap, the glue piece and its web would
// wrap round the flap's edge, which no hand can fold once the glue holds the piece to the
// standing flap. Kept where the box crosses no more.
void StackTwistedTube(Net& net);

// How a hand closes a twisted end's flap: turned down by lean (a share of its turn, 0 none), the
// webs it carries doubled on it there, together or one by one from the flap out (oneByOne), then
// turned home.
struct TwistClosing {
    bool oneByOne = false;
    double lean = 0;
};
// The ways tried, in turn, while the order still crosses: each flap turned down a third of its
// turn before its webs double (standing square, a web or a glue piece doubled at the rim's corner
// brushes the neighbour already closed over the rim, where the corner's creases meet), else two
// thirds, else a quarter.
inline constexpr TwistClosing kTwistClosings[] = {{false, 1.0 / 3}, {true, 1.0 / 3},
                                                  {false, 2.0 / 3}, {true, 2.0 / 3},
                                                  {false, 0.25},    {true, 0.25}};

// The order with each twisted end of a tube (as FoldTwistClosures lays an even ring of flaps in
// layers) closed last as hands close it, once the tube stands: the flaps under both their
// neighbours first, then those over both, each lowest in the box first, each turned down a little
// and the webs it carries doubled on it before it turns home, as way says (the rises its boards
// stand at come in as they turn). Empty where the net has no such end.
FoldOrder CloseTwistsInLayers(const Net& net, const HingeTree& tree, std::span<const double> angles,
                              const FoldOrder& order, TwistClosing way);

}  // namespace fold
