#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "OutlineSweep.h"
#include "models/standard/FefcoDlg.h"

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
    // Advice that ran on without end when typed back ("at least 137,1", then "at most 137,0",
    // "at most 137,1", "at least 137,4" ...; "at most 785,9", then 785,8 ...; 19,1, then 19,2
    // ...), or named a value the dialog's own rules refuse (Pizzabox_01's double wall).
    {EcmaCatalogue, "A20.20.01.01 v4", 137, 14, 287, "", -1, 0.95},
    {CorrugatedCatalogue, "Morvelli Box+Insert_03", 786, 30, 267, "EB", -1, 0},
    {FoldingCatalogue, "Kormat Display_03", 191, 17, 95, "", -1, 0},
    {CorrugatedCatalogue, "Pizzabox_01", 736, 55, 95, "E", -1, 0},
    // A hexagonal tube's width is no field of its own: its advice named one ("at most 211,9"),
    // which the designer cannot type.
    {EcmaCatalogue, "C10.40.20.20", 381, 212, 11, "", -1, 0},
    // Refusals that said only "Change the sizes." while a sound size lies near.
    {CorrugatedCatalogue, "Morvelli Box+Insert_01", 196, 31, 121, "EB", -1, 0},
    {CorrugatedCatalogue, "Dostan Frendal NORLO_03", 298, 136, 20, "EB", -1, 0},
    // Refusals that said only "Change the sizes." where sizes tied by a rule draw when they move
    // together: H at most half W (W 22,6 and H 11,3), L at least W (all three), a thin board
    // typed for a thick flute or a thick one for a thin flute, where the flute's own thickness
    // draws with a wider, higher box.
    {EcmaCatalogue, "B54.20.00.61", 283, 14, 7, "", 11, 0.39},
    {FoldingCatalogue, "Kormat Beutelschachtel_05", 36, 5, 8, "", 9, 0.69},
    {FoldingCatalogue, "Kormat Automaticbox_01", 16, 14, 10, "", 10, 0.83},
    {FefcoCatalogue, "0402", 284, 45, 11, "BC", 10, 1.0},
    {CorrugatedCatalogue, "Dostan Frendal NORLO_02", 231, 52, 23, "B", 9, 7.5},
    // The easel support's board at least half its H and 100 mm wider than it, its H some 150
    // mm over the sizes typed: farther than two sizes were moved together.
    {CorrugatedCatalogue, "BoardSupport_02", 0, 184, 55, "E", 6, 0},
    // The hexagon's W follows its L and has no field of its own: its advice named W ("at least
    // 24,8", "at least 25,6"), which typed into the dialog changes nothing.
    {FoldingCatalogue, "Kormat 6-Eck-Schachtel_01", 7, 20, 334, "", 10, 0},
    {FoldingCatalogue, "Kormat 6-Eck-Schachtel_01", 13, 6, 30, "", 5, 0.37},
    // The tray's oblique wall L2 followed the window W2 of the width before the one typed: at a
    // narrow W that W2 is below nothing, and L2 with it at every L and W typed ("Change the
    // sizes."), while L 533,9 and W 532,8 draw.
    {FefcoCatalogue, "0771", 48, 13, 513, "BC", -1, 1.1},
    // The cup wrap's lock tab needs W of 16 and its two cups along L some 2,5 W: L must grow
    // more than twice as fast as W, faster than any pair moved ("Change the sizes.").
    {EcmaCatalogue, "E10.21.00.00", 16, 5, 320, "", -1, 0.23},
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
        if (a.first.taken) continue;  // drawn as typed: no refusal to follow
        EXPECT_NE(a.advice, "") << a.first.refusal << a.first.told;
        if (a.advice.empty()) continue;
        EXPECT_TRUE(a.second.taken)
            << a.first.refusal << " -> " << a.second.values << ": " << a.second.told;
        if (a.second.taken) {
            EXPECT_EQ(rig.Problem(), "") << a.second.values;
        }
    }
}

// A refusal names the nearest sound size of its field: refusals that named a farther one while
// a nearer one draws (the search stepped over it, or stopped at a boundary behind an island).
TEST(DieAdvice, TheAdvisedValueIsTheNearest) {
    const struct {
        Case c;
        const char* field;  // "(L)", "(W)" or "(H)"
        double nearest;     // a sound value of that field no farther than the advice may be
    } cases[] = {
        {{CorrugatedCatalogue, "Elmsgard NORLO_Wrap_02", 551, 128, 16, "BC", -1, 0}, "(H)", 17.5},
        // The burger box's postal-lock tongue narrowed at W 11 stayed narrow when W was typed
        // back up, so no width the search typed drew ("Change the sizes.") while a fresh dialog
        // draws from W 33 (t 0,50) and 39 (t 0,30).
        {{FoldingCatalogue, "Kormat Hamburger_01", 340, 11, 30, "", 1, 0}, "(W)", 33},
        {{FoldingCatalogue, "Kormat Hamburger_01", 340, 11, 30, "", 1, 0.3}, "(W)", 39},
    };
    for (const auto& n : cases) {
        const Case& c = n.c;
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
        const Rig::Advised a = rig.DrawAsAdvised(style, {c.L, c.W, c.H, board, c.closing, c.t});
        EXPECT_NE(a.advice, "") << a.first.refusal << a.first.told;
        if (a.advice.empty()) continue;
        EXPECT_NE(a.advice.find(n.field), std::string::npos) << a.advice;
        const std::size_t mm = a.advice.rfind(" mm");
        const std::size_t number = a.advice.rfind(' ', mm - 1);
        std::string text = a.advice.substr(number + 1, mm - number - 1);
        std::replace(text.begin(), text.end(), ',', '.');
        const double typed = n.field[1] == 'L' ? c.L : n.field[1] == 'W' ? c.W : c.H;
        EXPECT_LE(std::fabs(std::atof(text.c_str()) - typed), std::fabs(n.nearest - typed) + 0.05)
            << a.advice;
        EXPECT_TRUE(a.second.taken) << a.second.values << ": " << a.second.told;
    }
}

// Fields the sizes leave as they are, held in the open dialog from sizes typed before: the
// wrap's cup diameters (L2, W2) must both exceed W and stay below L, and at a narrow W some
// cups held from wider ones cross the other cup's knives at every L, W and H the dialog's
// rules take ("Change the sizes."). The advice names a diameter to type, which then draws.
TEST(DieAdvice, HeldFieldsTheSizesLeaveAreAdvised) {
    namespace fd = models::standard::fefcodlg;
    const struct {
        double L, W, H;
        const char *L2, *W2;
    } cases[] = {
        {1190, 29, 604, "100", "590"},
        {1190, 29, 604, "60", "30"},
        {1190, 29, 604, "100", "60"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.L) + " x " + std::to_string(c.W) + " x " +
                     std::to_string(c.H) + " L2 " + c.L2 + " W2 " + c.W2);
        Rig rig(FefcoCatalogue());
        const std::vector<std::string> styles = rig.Styles();
        const auto at = std::find(styles.begin(), styles.end(), "0752");
        ASSERT_NE(at, styles.end());
        const Rig::Advised a =
            rig.DrawAsAdvised(static_cast<int>(at - styles.begin()), {c.L, c.W, c.H, -1, -1, 0},
                              {{fd::kL2, c.L2}, {fd::kW2, c.W2}});
        ASSERT_FALSE(a.first.taken) << "drawn as typed: no refusal to follow";
        EXPECT_TRUE(a.advice.find("(L2)") != std::string::npos ||
                    a.advice.find("(W2)") != std::string::npos)
            << a.first.refusal;
        EXPECT_TRUE(a.second.taken) << a.advice << " -> " << a.second.told;
        if (a.second.taken) {
            EXPECT_EQ(rig.Problem(), "");
        }
    }
}

}  // namespace
}  // namespace veltrano::sweep
