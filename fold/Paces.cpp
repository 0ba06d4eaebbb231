// Boards doubled on each other, their rises at one pace.
#include "fold/Paces.h"

#include <cmath>

namespace fold {

// Walks the tree from the net's base and, for each crease folded flat that closes a ring, marks
// the hinges its two panels hang on; angles and rises stay as they are.
void PaceDoubledPairs(Net& net) {
    const std::size_t n = net.panels.size();
    if (n < 2 || net.base < 0 || static_cast<std::size_t>(net.base) >= n) return;
    const HingeTree tree = TreeOf(net, net.base);
    for (std::size_t k = 0; k < net.hinges.size(); ++k) {
        const Hinge& c = net.hinges[k];
        if (c.a < 0 || c.b < 0 || c.a == c.b || static_cast<std::size_t>(c.a) >= n ||
            static_cast<std::size_t>(c.b) >= n || std::abs(c.angle) < 179)
            continue;
        const int ha = tree.hinge[static_cast<std::size_t>(c.a)];
        const int hb = tree.hinge[static_cast<std::size_t>(c.b)];
        // The base hangs on no hinge, and a crease that itself carries one of its panels closes no
        // ring.
        if (ha < 0 || hb < 0 || ha == static_cast<int>(k) || hb == static_cast<int>(k)) continue;
        Hinge& a = net.hinges[static_cast<std::size_t>(ha)];
        Hinge& b = net.hinges[static_cast<std::size_t>(hb)];
        // Rises of 0.5 and -0.5 give -0.25 and are paced; a zero rise or two alike in sign are
        // passed over.
        if (a.rise * b.rise >= 0) continue;
        a.paced = b.paced = true;
    }
}

}  // namespace fold
