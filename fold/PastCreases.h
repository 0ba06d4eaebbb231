#pragma once
// A flap lying on a panel and running on past one of that panel's creases, toward the panel
// hung there and turned in square to it: under the panel, its part past the crease would stand
// in that panel's place; over it, it passes the crease over that panel's edge.
#include <cstddef>
#include <span>
#include <vector>

#include "fold/Fold.h"

namespace fold {

// Whether flap f, lying on panel w in the folded box (poses: both facing the same way, in one
// plane), is hung from a crease of its own that lies past one of w's creases (on:
// HingesOfPanels) by more than two boards, along that crease's run, on the side of the panel
// there that stands square to w on its inside (turned in by more than a board), f hung from
// neither: f comes over w's crease from beyond it (a front wall's top flap over a lid whose
// front flap goes down inside the wall). Two boards are what the crease's corner, crushed round
// what lies in it, takes; past them f laid under w would run through that panel, so f lies
// outside w.
bool RunsPastACreaseInside(const Net& net, std::span<const Pose> poses,
                           const std::vector<std::vector<std::size_t>>& on, std::size_t w,
                           std::size_t f);

}  // namespace fold
