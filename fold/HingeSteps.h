#pragma once
// What an order's steps say of each crease, for the rules that move a crease's turn from one step
// to another: the first and the last step turning it, and which panels carry a turning crease.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "fold/Order.h"

namespace fold {

// Whether crease h turns at all (by a degree or more) at full, every crease's angle.
inline bool TurnsAt(std::span<const double> full, int h) {
    return h >= 0 && static_cast<std::size_t>(h) < full.size() &&
           std::abs(full[static_cast<std::size_t>(h)]) >= 1;
}

// The first and the last step of order turning each of hinges creases; order.steps.size() where
// no step turns it.
struct HingeSteps {
    std::vector<std::size_t> first, last;
};

inline HingeSteps StepsOfHinges(const FoldOrder& order, std::size_t hinges) {
    const std::size_t none = order.steps.size();
    HingeSteps out{std::vector<std::size_t>(hinges, none), std::vector<std::size_t>(hinges, none)};
    for (std::size_t k = 0; k < order.steps.size(); ++k)
        for (const Turn& t : order.steps[k].turns) {
            if (t.hinge < 0 || static_cast<std::size_t>(t.hinge) >= hinges) continue;
            const auto h = static_cast<std::size_t>(t.hinge);
            out.first[h] = std::min(out.first[h], k);
            out.last[h] = k;
        }
    return out;
}

// Whether a step of order sets a piece in place or raises one: such orders are left as they are.
inline bool PlacesOrRaises(const FoldOrder& order) {
    return std::any_of(order.steps.begin(), order.steps.end(),
                       [](const FoldStep& s) { return s.placed >= 0 || !s.raises.empty(); });
}

// The panels carrying, on the tree, a panel whose crease turns (turns: by crease).
template <class Turns>
std::vector<char> CarriersOf(const HingeTree& tree, Turns turns) {
    std::vector<char> carries(tree.parent.size(), 0);
    for (std::size_t c = 0; c < tree.parent.size(); ++c)
        if (tree.parent[c] >= 0 && turns(tree.hinge[c]))
            carries[static_cast<std::size_t>(tree.parent[c])] = 1;
    return carries;
}

}  // namespace fold
