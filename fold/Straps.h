#pragma once
// A strap that turns what it carries: a narrow panel between two creases that meet at half a right
// angle, laid flat over both, turns the panel beyond it square on the face it hangs from (a
// wrapper's second wrap laid crosswise on the first one's bottom).
#include <cstddef>
#include <functional>
#include <vector>

#include "fold/Fold.h"

namespace fold {

// The hinges (by index, each strap's two) of the straps of the net: a panel on two creases alone,
// the one to the panel it hangs from and the other to the panel it carries, larger than the strap,
// the two creases meeting at 45 degrees (within a few), and the panel carried, folded flat over
// both, lying over the one the strap hangs from (its centroid inside that panel's outline).
std::vector<std::size_t> TurningStrapHinges(const Net& net);

// Where the searched box (net) crosses and open (the same net before the search) has straps that
// turn what they carry, the search (search) is run again from open with each such strap laid flat
// over both its creases (180 each, into the face it hangs from); where the search keeps a strap so,
// the panel it carries lies two boards in off that face (the strap's board between them) and the
// box is stacked round it anew. That box is kept where it crosses less and keep(trial, before)
// says so. Returns whether it was kept.
bool LayTurningStrapsFlat(Net& net, const Net& open, const std::function<void(Net&)>& search,
                          const std::function<bool(const Net&, const Net&)>& keep);

}  // namespace fold
