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

// Where the way on from p along the unit direction d meets the line through a and b: at s along
// the way and v along the piece (0 at a, 1 at b), the piece `length` long; `along` where the
// piece runs along the way (then s and v are not read). One reading for the nets' walks from a
// rule's free end to the rule it runs to.
struct WayMeets {
    double s = 0, v = 0, length = 0;
    bool along = false;
    // The meeting lies on the piece, up to tolerance past either end.
    bool OnPiece(double tolerance) const {
        return v * length >= -tolerance && (v - 1) * length <= tolerance;
    }
};
WayMeets MeetWay(Vec2 p, Vec2 d, Vec2 a, Vec2 b);

// The gaps to close: from each free end of a fold rule (one no other rule comes within
// tolerance of) along the rule's own line to the first rule it meets there, where that lies at
// most a board on; a knife or a fold rule crossing the line, or the near end of a rule lying
// on it. Each end looks only at the pieces an index finds near its reach: n log n.
std::vector<std::pair<Vec2, Vec2>> CreaseGaps(const std::vector<RulePiece>& pieces,
                                              double thickness, double tolerance);

}  // namespace fold
