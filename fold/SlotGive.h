#pragma once
// A tab giving as it enters a slot cut one board high at a crease. A tab on the top edge of a
// wall, turned in, goes through a notch cut in the edge of the panel inside that wall (where
// the crease to the panel above is cut round a tongue): folded, the tab lies in the notch with
// no room to spare. Carried in along the arc its wall's top makes about the wall's crease, a
// rigid tab passes into the notch's lips by about that arc's sagitta over the tab's depth,
// whatever its tilt; a real tab and the lips it meets give by as much as a hand pushes it home.
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "fold/Fold.h"

namespace fold {

// A tab lying in a notched panel's slot in the folded box, and what its boards give.
struct TabSlot {
    int tab = -1;
    int notched = -1;  // the panel whose edge is cut round the tab
    int tongue = -1;   // the panel across the notch's crease
    double give = 0;   // mm: the entry arc's sagitta over the tab's depth, at most half a board
    Vec2 tip;          // the middle of the tab's far edge, in its flat frame
    Vec3 home;         // where that tip lies in the folded box
    double reach = 0;  // how far from home the tip is within the slot (the tab's depth and a board)
};

// The tabs of a net lying in slots in its folded box (the poses at its angles), and what each
// gives along the fold.
class SlotGives {
  public:
    // A flap on one crease, more than a board deep, whose middle plane passes another panel's
    // board off that panel's outline, within two boards of one of its creases and within that
    // crease's span, where the die's crease is cut round a tongue of the panel across it (the
    // crossing's middle lies in that panel's flat outline), the flap's wall turning about a
    // crease parallel to the flap's. Panels are paired by a sweep over their boxes.
    SlotGives(const Net& net, std::span<const Pose> folded);
    const std::vector<TabSlot>& Slots() const { return slots_; }
    // What the pair a, b gives at poses: a slot's give where one of the two is its tab and the
    // other its notched or tongue panel, while the tab's tip is within reach of its place; 0
    // else.
    double At(std::span<const Pose> poses, int a, int b) const;

  private:
    double thickness_ = 0;
    std::vector<TabSlot> slots_;
    std::map<std::pair<int, int>, std::vector<std::size_t>> byPair_;
};

}  // namespace fold
