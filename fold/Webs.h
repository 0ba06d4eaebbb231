#pragma once
// A search stage of the default angles: the webs of a torn ring folded to where the ring's other
// panels put their far hinge.
#include <functional>
#include <vector>

#include "fold/Fold.h"

namespace fold {

// A web is a panel of two hinges that meet at a corner: the one it hangs from in the tree (as
// TreeHinges marks it) and one that closes a ring. Where the rings still tear (tear, by closed),
// each web is turned about the hinge it hangs from until its other hinge lies where the panel
// beyond puts it (a gusset between two flaps closed flat lies doubled on both), then the rings
// are closed again from there. All of it is kept only where every ring then closes and the box
// stands no farther from its sizes (off, by two thicknesses). Where that fails from the base, the
// webs are read once more from the panel of the most hinges (`MostHinged`: a low box's flap, larger
// than its wall, may be the base).
void FoldWebsToTheirRings(Net& best, const std::vector<char>& tree,
                          const std::function<double(const Net&)>& off,
                          const std::function<double(const Net&)>& tear, double closed);

}  // namespace fold
