#pragma once
// Hollow double walls: an inner wall folded down inside its wall over a strip wider than the
// boards it could hold, a hollow between the two, the inner wall's foot turned in on the bottom.
#include <cstddef>
#include <vector>

#include "fold/Fold.h"

namespace fold {

// A hollow double wall, read from the die: a wall hinged to the base, a strip on its far edge
// between two parallel creases, wider than a double wall's top strip (WidestStrip) and no wider
// than half its lining is deep, the lining beyond it as deep as the wall (within two thicknesses
// and a millimetre), and a foot on the lining's far edge, deeper than the strip is wide: the
// foot cannot lie in the hollow between the wall and its lining, so it turns away from the wall,
// into the box, onto the bottom. By hinge: the wall's to the base, its top (to the strip), the
// strip's to the lining and the lining's to the foot; and the wall and lining panels.
struct HollowWall {
    std::size_t base = 0, top = 0, inner = 0, foot = 0;
    int wall = -1, lining = -1;
};
std::vector<HollowWall> HollowWallsOf(const Net& net);

// Each hollow wall's creases set to stand it: the wall's, the strip's and the lining's at 90 and
// the foot's at -90, the wall's free flaps on its ends (a corner flap hinged to nothing else)
// at 90 across the corner. A hollow that then holds another wall's free flaps (the side walls'
// corner flaps, their linings' end flaps) closes after them, its lining coming down last inside
// them: its strip lies over the strips it laps at the corners, its wall's top crease giving by a
// board (Hinge::rise). Every other hinge as it was. Whether anything changed.
bool FoldHollowWallsIn(Net& net);

// The hollows that close between the others (their top crease giving: Hinge::rise) come down
// with their linings and feet reaching across to the other hollows' linings; where the folded
// box puts such a lining or foot into another hollow's lining by up to a board (the die's lining
// as wide as the tray between the strips), that hollow's wall stands out by a board (its crease
// to the base giving), so the foot coming down passes inside it rather than through it. Whether
// any moved.
bool StandHollowsClearOfTheLiningsBetween(Net& net);

}  // namespace fold
