#pragma once
// A lid closed last, as a hand closes it: the bottom the box stands on, its walls and their
// linings standing first, then the lid, hinged to a wall's top, comes over them with its own
// flaps (its front tuck, its side flaps) turned on it.
#include <cstddef>
#include <span>
#include <vector>

#include "fold/Order.h"

namespace fold {

// Whether panel p lies across the folded box (poses) from panel q: parallel to it, within about a
// degree, and farther off its plane than a few boards.
bool LiesAcross(const Net& net, const std::vector<Pose>& poses, std::size_t p, std::size_t q);

// The pieces hung from the tree that close a ring: for each crease off the tree joining two
// panels of different pieces (pieceOf: each panel's piece, by the panel it is read from; -1 for
// none), the first panel's piece, else the second's. A piece may come more than once.
std::vector<int> RingClosers(const Net& net, const HingeTree& tree,
                             const std::vector<int>& pieceOf);

// The board the walls stand on where base is a lid closing over them: base hinged to a wall
// whose crease across from base's runs along it, that crease joining a board that carries other
// walls, lies across the folded box from base, parallel to it, and is the board's own. base where
// there is none, the net has other pieces or the two trees turn other hinges. The order is read
// from there where the one read from the lid crosses: read from the lid, the bottom and its
// walls close about the lid as a tube in one step, the lid across the linings' way.
int BottomUnderTheLid(const Net& net, int base);

// The order with each lid (a panel hinged to the top of a wall of the tree's root, on a crease
// running as that wall's own, lying across the folded box from the root, carrying flaps of its
// own on creases across its hinge, and closing no ring) and all that hangs from it taken out of
// the steps order turns them in: the rest closes first, then the lid's flaps turn on the flat
// lid, then the lid comes over in a step of its own. tucksLast: a flap of the lid that carries
// flaps of its own (a front tuck whose side flaps go into the double walls' pockets) stays flat
// out from the lid as it comes over; its flaps then turn square on it, and it closes last, its
// flaps sliding in their own planes into the pockets from their open ends rather than down
// through the rims. Empty where there is no lid (with tucksLast, no such flap), the tube is
// glued shut (glued: the first order's glue flaps and their walls, any marked) or nothing else
// turns.
FoldOrder CloseLidsLast(const Net& net, const HingeTree& tree, std::span<const double> angles,
                        const FoldOrder& order, std::span<const char> glued,
                        bool tucksLast = false);

// CloseLidsLast's order (its lid's flaps turned on it first), where the lid's front tuck carries
// tabs on its far crease (locks for slots along the front): the tabs lie on in the tuck's plane
// as the lid comes over, clear of the boards inside the walls' tops, until the lid stands short
// of shut by the angle at which the tuck's far crease hangs a tab's reach and two boards over the
// floor; there they turn home, sweeping down no further than the floor, and the lid closes with
// them in. The angle is read from the die: the lid's depth from its crease, the tuck's and the
// tabs' reach from theirs. Empty where no lid's tuck carries tabs.
FoldOrder CloseLidsLastTabsLow(const Net& net, const HingeTree& tree,
                               std::span<const double> angles, const FoldOrder& order,
                               std::span<const char> glued);

// The order with each lid whose side flaps close along walls of the root that stand in their
// planes (a lid's dust flaps inside the end walls) leaned back out of the box, as far as it
// closes, while those flaps square on it, before those walls stand: standing, the walls' tops
// (and the strips that close their pockets) reach into the plane the lid and its flaps rise in
// from its wall, and squared over the box the flaps stand in the way of what comes down inside
// the walls. The lid's wall stands with the first of the root's walls; the lid's other flaps (a
// front flap) turn on it lying back once the rest has closed, then the lid closes over the box.
// Empty where there is no such lid or the tube is glued shut.
FoldOrder LeanLidsBackWhileTheirSideFlapsSquare(const Net& net, const HingeTree& tree,
                                                std::span<const double> angles,
                                                const FoldOrder& order,
                                                std::span<const char> glued);

}  // namespace fold
