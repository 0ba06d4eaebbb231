#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OutlineSweep.h"

namespace veltrano::sweep {
namespace {

struct Case {
    const Catalogue& (*catalogue)();
    const char* style;
    double L, W, H;
    const char* board;  // the board list's entry, empty for the one shown
    double t;           // 0: as shown
};

// The style's place in the dialog's list, by its name or the name's first word.
int StyleAt(Rig& rig, const std::string& style) {
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find_if(styles.begin(), styles.end(), [&](const std::string& s) {
        return s == style || s.rfind(style + " ", 0) == 0;
    });
    return at == styles.end() ? -1 : static_cast<int>(at - styles.begin());
}

// A board list's place by its entry, -1 for the one shown.
int BoardAt(Rig& rig, int style, const char* board) {
    if (*board == '\0') return -1;
    const std::vector<std::string> boards = rig.Boards(style);
    const auto b = std::find(boards.begin(), boards.end(), board);
    return b == boards.end() ? -2 : static_cast<int>(b - boards.begin());
}

// Sizes designers type every day (half to twice where the style starts) that the dialogs took
// but the die check refused, no die being drawn for them: each draws a sound die as typed.
const Case kOrdinary[] = {
    // The dog-leg cut back by 35 mm on BC reached past the wall left beside a window that
    // narrow a width cuts down to W / 2 - 10: the window's side crossed it.
    {FefcoCatalogue, "0770", 180, 76, 189, "BC", 0},
    // The fold-over's locking slot, L2 below the end wall's top, lay across the window's edge.
    {FefcoCatalogue, "0771", 166, 71, 219, "BC", 0},
    {EcmaCatalogue, "C20.20.60.01", 56, 23, 15, "", 0.35},
    // The Pharmacy's thumb cut, a perforated half circle of radius 10 on a closing panel 20
    // wide, ran through the flap's cut corners: on a narrower panel it shrinks.
    {EcmaCatalogue, "A20.20.01.03 v2", 19.9, 11, 27, "", 0.34},
    {EcmaCatalogue, "A20.20.01.03 v2", 20.1, 11, 27, "", 0.34},
    {EcmaCatalogue, "A20.20.01.03 v2", 20, 9, 20, "", 0.34},
};

TEST(StandardFormulaMends, OrdinarySizesDrawSoundDies) {
    for (const Case& c : kOrdinary) {
        SCOPED_TRACE(std::string(c.style) + " " + std::to_string(c.L) + " x " +
                     std::to_string(c.W) + " x " + std::to_string(c.H) + " " + c.board);
        Rig rig(c.catalogue());
        const int style = StyleAt(rig, c.style);
        ASSERT_GE(style, 0);
        const int board = BoardAt(rig, style, c.board);
        ASSERT_GE(board, -1);
        const Size size{c.L, c.W, c.H, board, -1, c.t};
        const Rig::Outcome o = rig.Draw(style, &size);
        EXPECT_EQ(o.refusal, "");
        EXPECT_TRUE(o.taken) << o.values << ": " << o.told;
        if (o.taken) {
            EXPECT_EQ(rig.Problem(), "") << o.values;
        }
    }
}

// Sizes the dialogs took whose drawing was no sound die (some of them a refusal's advice typed
// back): each is refused, or draws a sound die.
const Case kTakenUnsound[] = {
    // A perforation arc of the Pharmacy's closing flap ran outside the blank at L 20 exactly,
    // past the flap's cut corner.
    {EcmaCatalogue, "A20.20.01.03 v2", 20, 9, 20, "", 0.34},
    {EcmaCatalogue, "A20.20.01.03 v2", 20, 11, 27, "", 0.34},
    // The width the refusal of 180 x 76 x 189 advised: a cut-crease left a knife arc a little
    // off its tangent and crossed it again.
    {FefcoCatalogue, "0770", 180, 91.8, 189, "BC", 0},
};

TEST(StandardFormulaMends, NoDrawingTakenIsUnsound) {
    for (const Case& c : kTakenUnsound) {
        SCOPED_TRACE(std::string(c.style) + " " + std::to_string(c.L) + " x " +
                     std::to_string(c.W) + " x " + std::to_string(c.H) + " " + c.board);
        Rig rig(c.catalogue());
        const int style = StyleAt(rig, c.style);
        ASSERT_GE(style, 0);
        const int board = BoardAt(rig, style, c.board);
        ASSERT_GE(board, -1);
        const Size size{c.L, c.W, c.H, board, -1, c.t};
        const Rig::Outcome o = rig.Draw(style, &size);
        if (o.taken) {
            EXPECT_EQ(rig.Problem(), "") << o.values;
        }
    }
}

}  // namespace
}  // namespace veltrano::sweep
