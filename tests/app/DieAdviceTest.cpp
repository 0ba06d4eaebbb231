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
    int closing;        // the closing list's place, -1 as shown
    double t;           // 0: as shown
};

// Refusals whose advice, typed into its field, was refused again or pointed the wrong way:
// the search typed L, W or H alone while typing it re-derives the fields that follow it (the
// FEFCO dialog's flaps and lock lengths, the folding samples' parameters that follow W).
const Case kCases[] = {
    // "at least 60,0", then "at least 63,0": the flaps derived from W at the postal lock.
    {FefcoCatalogue, "0212", 54, 51, 983, "C", 1, 0},
    {EcmaCatalogue, "A20.20.01.03", 165, 14, 96, "", -1, 0.92},
    // "at most 24,9" and "at most 27,9", each refused again: W 30 draws.
    {FoldingCatalogue, "Box+Insert_01", 200, 28, 300, "", -1, 0},
    {FoldingCatalogue, "Box+Insert_01", 200, 29, 300, "", -1, 0},
    {FoldingCatalogue, "PaperBag_03", 181, 17, 589, "", -1, 0.3},
};

// A refusal names a size the designer can type: typed into its field in the same dialog, the
// advised value draws a sound die.
TEST(DieAdvice, TheAdvisedValueTypedDraws) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.style) + " " + std::to_string(c.L) + " x " +
                     std::to_string(c.W) + " x " + std::to_string(c.H));
        Rig rig(c.catalogue());
        const std::vector<std::string> styles = rig.Styles();
        const auto at = std::find_if(styles.begin(), styles.end(), [&](const std::string& s) {
            return s == c.style || s.rfind(std::string(c.style) + " ", 0) == 0;
        });
        ASSERT_NE(at, styles.end());
        const int style = static_cast<int>(at - styles.begin());
        int board = -1;
        if (*c.board != '\0') {
            const std::vector<std::string> boards = rig.Boards(style);
            const auto b = std::find(boards.begin(), boards.end(), c.board);
            ASSERT_NE(b, boards.end());
            board = static_cast<int>(b - boards.begin());
        }
        const Size size{c.L, c.W, c.H, board, c.closing, c.t};
        const Rig::Advised a = rig.DrawAsAdvised(style, size);
        ASSERT_FALSE(a.first.taken) << a.first.values << ": drawn, no refusal to test";
        ASSERT_NE(a.advice, "") << a.first.refusal;
        EXPECT_TRUE(a.second.taken)
            << a.first.refusal << " -> " << a.second.values << ": " << a.second.told;
        if (a.second.taken) {
            EXPECT_EQ(rig.Problem(), "") << a.second.values;
        }
    }
}

}  // namespace
}  // namespace veltrano::sweep
