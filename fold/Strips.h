#pragma once
// A strip between two parallel creases (the hinge strip of a clamshell, a back wall between a
// tray and the lid it carries) stood another way, what it carries left turned as it was.
#include <functional>

#include "fold/Fold.h"

namespace fold {

// Where the folded box crosses and a strip hangs doubled back onto the panel it hangs from,
// carrying a lid as large as the base or larger on a crease parallel to its own, the strip is stood
// flat, square in or square out instead, the next crease turning what the strip no longer turns:
// what lies beyond keeps its turn (the two creases' angles keep their sum) and only moves by the
// strip's width. A lid as large as the bottom, doubled into the bottom's place, so closes over it.
// Each move is kept where keep(trial, before) says so, the strip and what it carries then cross the
// rest less (summed) and the box crosses no deeper, the least crossing way first; at most a few
// strips are tried (those carrying the most board). Returns whether one moved.
bool StandStripsOtherWays(Net& net, const std::function<bool(const Net&, const Net&)>& keep);

}  // namespace fold
