#pragma once
// A tray's walls read off its die: the walls on the bottom's creases, some standing on a strip of
// the bottom, what hangs from each wall's top edge (a rim strip over to an inner wall, or a
// lining) and from its side edges by strips alone (a corner flap), and what hangs from a corner
// flap beyond its strips (its lock). Read once, in one pass over the bottom's walls; the wall
// rules that stand such a tray and that push its locks in read the same tray.
#include <cstddef>
#include <vector>

#include "fold/Fold.h"

namespace fold {

struct StripTray {
    // What each crease is to the tray.
    enum Part : char {
        kNone,
        kWallFoot,     // a wall's crease on the bottom, or on its strip
        kStripOnBase,  // a wall's strip's crease on the bottom
        kRim,          // either crease of a rim strip over to an inner wall
        kLining,       // a lining's crease on its wall's top edge
        kLiningFlap,   // a lining's other creases
        kCornerStrip,  // a corner flap's strip's crease on its wall
        kCornerFlap,   // that strip's crease on the corner flap
        kLock,         // past a corner flap: its lock's creases
    };
    std::vector<char> part;  // by crease
    bool onStrips = false;   // some wall stands on a strip of the bottom
    bool locks = false;      // some corner flap carries a lock
};

// The tray of net about its base (on: HingesOfPanels(net)); every part kNone where the base
// carries no wall.
StripTray ReadStripTray(const Net& net, const std::vector<std::vector<std::size_t>>& on);

}  // namespace fold
