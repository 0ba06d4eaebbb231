// A tuck's shoulders passing its dust flaps' ends: each dust flap under a lid is pushed back in a
// step of its own while the lid closes, and the lid's wall leans out with them; a copy's flaps
// beside it in the same plane are not this lid's.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "fold/Fold.h"
#include "fold/Order.h"
#include "fold/TuckGive.h"
#include "tests/fold/TuckedTrays.h"

namespace {

TEST(TuckGive, EachLidPushesOnlyTheDustFlapsUnderIt) {
    for (const int trays : {1, 2, 5}) {
        SCOPED_TRACE(trays);
        const fold::Net net = foldtest::TuckedTrays(trays);
        const fold::HingeTree tree = fold::TreeOf(net, net.base);
        const fold::FoldOrder out = fold::GiveDustFlapsToShoulders(
            net, tree, fold::AnglesOf(net), foldtest::AllAtOnce(net), foldtest::NothingCrosses());
        // Per tray: its two dust flaps pushed back along their creases, its back wall leaned.
        ASSERT_EQ(out.leans.size(), static_cast<std::size_t>(3 * trays));
        std::map<int, int> leaned;
        for (const fold::Lean& lean : out.leans) ++leaned[lean.panel];
        for (const auto& [panel, times] : leaned) EXPECT_EQ(times, 1) << "panel " << panel;
        // Each push within what a crease gives: a board and a tenth at most here.
        for (const fold::Lean& lean : out.leans)
            EXPECT_LE(std::hypot(lean.slide.x, lean.slide.y), 0.6 * net.thickness + 1e-9);
        // Pushed in a step before the lids close and back in one after.
        ASSERT_EQ(out.steps.size(), 3u);
        EXPECT_EQ(out.steps[0].leans.size(), out.leans.size());
        EXPECT_EQ(out.steps[2].leans.size(), out.leans.size());
        for (const auto& turn : out.steps[2].leans) EXPECT_EQ(turn.to, 0);
    }
}

}  // namespace
