#pragma once
// A fold rule stopped a little short of a cut: a nick left between the crease rule's end and the
// knife, as real dies keep a crease's end off the knife, or between two pieces of one crease
// line. The board across the gap bends with the fold, so the crease parts its two panels as if
// it ran on to the cut; the die and its hinge stay as drawn.
#include <utility>
#include <vector>

#include "fold/Fold.h"

namespace fold {

// A piece of a die's rule as the net reads it: a knife, or a fold rule (crease, perforation,
// cut-crease, score).
struct RulePiece {
    Vec2 a, b;
    bool fold = false;
};

// The gaps to close: from each free end of a fold rule (one no other rule comes within
// tolerance of) along the rule's own line to the first rule it meets there, where that lies at
// most a board on; a knife or a fold rule crossing the line, or the near end of a rule lying
// on it. Each end looks only at the pieces an index finds near its reach: n log n.
std::vector<std::pair<Vec2, Vec2>> CreaseGaps(const std::vector<RulePiece>& pieces,
                                              double thickness, double tolerance);

}  // namespace fold
