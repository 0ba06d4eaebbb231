#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OutlineSweep.h"
#include "models/standard/CatalogueDialogs.h"
#include "models/standard/CorrugatedDlgIds.h"
#include "models/standard/ModelCommands.h"

namespace veltrano::sweep {
namespace {

namespace cd = models::standard::corrugateddlg;

const Catalogue& kCorrugated = CorrugatedCatalogue();

// Boards by their place in the dialog's list.
enum Board { F, E, B, C, EB, BC };

struct Case {
    const char* sample;
    double L, W, H;
    Board board;
    int closing;
};

// Sizes designers type every day (each 0.5 to 2 times the sample's start, square bases too),
// that the die check refused: each is drawn through the dialog as typed and makes a sound die.
const Case kCases[] = {
    // The insert row's slots on a square base reached past the long panel's insert piece.
    {"Box+Insert_01", 430, 430, 142, F, 1},
    {"Box+Insert_01", 300, 298, 150, B, 0},
    {"Dostan Frendal NORLO_02", 462, 462, 101, F, 0},
    {"Dostan Frendal NORLO_03", 304, 304, 247, F, 0},
    // A tall insert on a narrow panel: its edge turned past the slot beside it.
    {"Box+Insert_01", 345, 136, 297, B, 0},
    {"Box+Insert_01", 358, 142, 286, C, 0},
    {"Dostan Frendal NORLO_02", 385, 110, 296, E, 1},
    {"Dostan Frendal NORLO_03", 372, 133, 287, B, 0},
    // Morvelli's L panel insert piece, narrowing by J, ran into the slots on a square base.
    {"Morvelli Box+Insert_01", 252, 252, 163, E, 0},
    {"Morvelli Box+Insert_01", 217, 214, 300, E, 1},
    // On a square base its insert piece's rounded corner reached past the slot's lower fold.
    {"Morvelli Box+Insert_01", 373, 373, 195, B, 0},
    {"Morvelli Box+Insert_01", 300, 300, 150, C, 0},
    // A narrow stand: the shelf slots started in front of the side filling.
    {"Stand_01", 377, 130, 290, F, 0},
    {"Stand_02", 509, 168, 123, E, 0},
    // A narrow back: its bottom flap's sides crossed before the flap's depth.
    {"Stand_01", 230, 230, 207, F, 0},
    {"Stand_02", 211, 199, 213, E, 0},
    // A base tray just narrow enough for its long front flap: the flap, no deeper than the tabs
    // cut into it, had its edge on or across the tabs.
    {"Stand_01", 385, 228, 106, C, 0},
    {"Stand_01", 385, 225, 106, C, 0},
    {"Stand_01", 357, 239, 257, E, 0},
    // A board lower than the support's spine: its upper fold stays inside the board.
    {"BoardSupport_02", 0, 458, 379, F, 0},
    {"BoardSupport_02", 0, 490, 360, B, 0},
    // The spare-parts boxes at their starting sizes: the hook ear's outer curve ran past the
    // lid's front crease, and on thin board the lid's side crease past the relief arcs' ends
    // and the end slots' corners.
    {"NORLO_SpareParts_02", 300, 200, 150, E, 0},
    {"NORLO_SpareParts_02", 300, 200, 150, F, 0},
    {"NORLO_SpareParts_05", 300, 200, 150, F, 0},
    {"Elmsgard Silvane_SpareParts_01", 300, 200, 150, F, 0},
    // The end wall's rounded corner reached past its short edge: a knife stub on the crease.
    {"NORLO_SpareParts_02", 533, 533, 121, F, 0},
    {"NORLO_SpareParts_05", 533, 533, 121, F, 0},
    {"NORLO_SpareParts_02", 190, 190, 70, F, 0},
    {"NORLO_SpareParts_02", 504, 271, 124, F, 0},
    // A low hook ear on thick board: no outer curve brought the whole fillet under the ear's top
    // edge out past the lid's front crease.
    {"NORLO_SpareParts_02", 573, 369, 78, BC, 0},
    {"NORLO_SpareParts_02", 497, 398, 81, BC, 0},
    // Stand_01: a shelf's crease at the height of the side panel's slit beside its fold.
    {"Stand_01", 261, 156, 100, F, 0},
    {"Stand_01", 462, 120, 99, EB, 0},
    // Morvelli Display+Wieko_01: the step in the edge of the long flap under panel 3 came
    // below its lower corner's rounding; the edge ran back up to the rounding.
    {"Morvelli Display+Wieko_01", 295, 111, 120, F, 0},
    {"Morvelli Display+Wieko_01", 295, 108, 120, BC, 0},
    // The end wall's short edge left 0.015 mm long by its corner's rounding: a piece that short
    // lies along the rounding's end; the rounding now starts at the edge's foot.
    {"NORLO_SpareParts_05", 560, 560, 199, E, 0},
    {"NORLO_SpareParts_05", 448, 448, 81, E, 0},
    {"NORLO_SpareParts_02", 274, 364, 106, E, 0},
    // A tall hook ear on very thick board: its fillet met the ear's top edge inside the
    // bevel's end, and the edge ran back along the fillet.
    {"NORLO_SpareParts_02", 199, 199, 257, BC, 0},
    // Morvelli Box+Insert_03: the bottom crease ran past the 45-degree cut leaving the hole.
    {"Morvelli Box+Insert_03", 300, 300, 150, C, 0},
    // Separator_02 at its start: its creases lay on the sheet's edge (spacings of 0).
    {"Separator_02", 300, 200, 0, E, 0},
    // The pizza boxes at their start on thick board: walls too low for the gusset's lock slot
    // gave it a negative length, its two crease pieces overlapping.
    {"Pizzabox_01", 300, 300, 50, EB, 0},
    {"Pizzabox_02", 300, 300, 50, EB, 0},
    {"Pizzabox_01", 300, 300, 50, BC, 0},
    {"Pizzabox_02", 255, 255, 40, BC, 0},
    // Display_02 wider than long: the glued bottom flaps under the front and back panels reach
    // half the width, past the side panels' middle, where the side panels' flaps ended.
    {"Display_02", 212, 293, 298, BC, 0},
    {"Display_02", 255, 369, 233, F, 0},
    {"Display_02", 290, 361, 116, F, 0},
    {"Display_02", 168, 180, 136, C, 0},
    // On a board thick for the width the notch beside the relief hole reached below the flap's
    // cut, and the long panel's piece's leaning end ran into the locking slot.
    {"Box+Insert_01", 190, 112, 120, BC, 0},
    {"Morvelli Box+Insert_01", 587, 113, 77, BC, 0},
    // FoldingLid_01 about twice as long as high: the side wall's lower edge came at or below
    // the front wall's upper fold and ended in the waste.
    {"FoldingLid_01", 408, 408, 199, F, 0},
    {"FoldingLid_01", 408, 200, 199, F, 0},
    // Tray_01 on thick board: the wall-top slots left its tab narrower than its slanted sides,
    // which crossed; such a tab ends in the point where they meet.
    {"Tray_01", 252, 167, 293, BC, 0},
    // Tray_01 short for its tall walls: the rounded ends of the front wall's locking line
    // crossed each other; they now meet in one half circle.
    {"Tray_01", 163, 160, 278, E, 0},
    // Tray_01 narrow with tall walls: the wall-top slot ended before the tab would start, and
    // the wall's top ran on past it into the waste.
    {"Tray_01", 225, 133, 253, C, 0},
    {"Tray_01", 208, 124, 213, E, 0},
    // Tray_01 with low walls: the slot at the wall's end came before the tab's start, and the
    // tab's sides crossed that slot.
    {"Tray_01", 290, 290, 75, B, 0},
    {"Tray_01", 282, 332, 85, EB, 0},
    // ... or it left a tab narrower than the board (its sides crossed each other or the outer
    // wall's tab), and the slot under the tab came within its rounded corner of that slot.
    {"Tray_01", 393, 393, 99, BC, 0},
    {"Tray_01", 512, 234, 76, C, 0},
    {"Tray_01", 320, 320, 79, B, 0},
    {"Tray_01", 182, 182, 83, B, 0},
    {"Tray_01", 300, 141, 86, EB, 0},
    // Tray_01 narrow with low walls: the 90 mm hand hole reached across the end slots beside it.
    {"Tray_01", 465, 109, 90, E, 0},
    {"Tray_01", 222, 102, 91, E, 0},
    // Box+Insert_02's short panels' insert pieces lean in by 10 degrees: on a tall row their
    // edge ran past the long panel's piece beside them.
    {"Box+Insert_02", 165, 165, 292, E, 0},
    {"Box+Insert_02", 300, 200, 300, BC, 0},
    // FoldingLid_01 high for its length: the lid's side flap hooked below the lid's side fold,
    // its slanted edge crossing the fold and its last edge running along the side flap's crease.
    {"FoldingLid_01", 156, 306, 288, EB, 0},
    {"FoldingLid_01", 164, 164, 288, BC, 0},
    // Long and narrow: the lid's side flap top came lower than the hook's rounded corner.
    {"FoldingLid_01", 561, 100, 148, F, 0},
    // Morvelli Box+Insert_03 short on thick board: the slanted foot beside the lock flap
    // reached past the lock flap's edge before its lower end.
    {"Morvelli Box+Insert_03", 153, 405, 181, BC, 0},
    {"Morvelli Box+Insert_03", 182, 270, 233, BC, 0},
    {"Morvelli Box+Insert_03", 162, 358, 284, BC, 0},
    // Morvelli Display+Wieko_01's lid on a narrow W: the corner arcs' ends passed the centre
    // line and crossed the tab's edges.
    {"Morvelli Display+Wieko_01", 210, 105, 215, E, 0},
    {"Morvelli Display+Wieko_01", 304, 101, 246, B, 0},
    // Its lid on a short L: the finger holes reached the tab's hinge (at the shortest one hole
    // in the middle).
    {"Morvelli Display+Wieko_01", 174, 328, 171, C, 0},
    {"Morvelli Display+Wieko_01", 150, 159, 203, B, 0},
    {"Morvelli Display+Wieko_01", 150, 200, 150, BC, 0},
    // A body wider than long: panel 1's turned flap crease ran into the thumb notch.
    {"Morvelli Display+Wieko_01", 263, 320, 286, BC, 0},
    {"Morvelli Display+Wieko_01", 252, 355, 167, F, 0},
    // Deeper still, past the notch through the flap's left edge.
    {"Morvelli Display+Wieko_01", 150, 400, 150, E, 0},
    // A low body: the top corners' radius ran below the front panel's crease, and the handle
    // holes reached the bottom crease.
    {"Morvelli Display+Wieko_01", 214, 214, 77, EB, 0},
    {"Morvelli Display+Wieko_01", 554, 128, 81, B, 0},
    {"Morvelli Display+Wieko_01", 340, 200, 77, BC, 0},
    // A narrow W on thick board: the lock flap under panel 4 reached below the flap's edge, and
    // the corner fillet beside it past the cut-crease's foot.
    {"Morvelli Display+Wieko_01", 413, 104, 278, BC, 0},
    {"Morvelli Display+Wieko_01", 434, 103, 241, BC, 0},
    {"Morvelli Display+Wieko_01", 300, 115, 150, BC, 0},
    // Display_01 with side walls steeper than about 45 degrees (H high against W): the inner
    // leaf, turned twice, swung down over the front corner flap.
    {"Display_01", 379, 140, 226, E, 0},
    {"Display_01", 290, 100, 300, BC, 0},
    // A support on a low board: the wing's upper edge, running from the spine's top to its foot,
    // cut through the locking tongue's ear.
    {"BoardSupport_02", 0, 655, 329, EB, 0},
    {"BoardSupport_02", 0, 584, 276, E, 0},
    {"BoardSupport_02", 0, 400, 250, F, 0},
    // A folder long against its width and height: the side walls' extensions rose past the
    // lid's front crease, where the knife between them and the back wall and lid ended.
    {"Merrowfield 0413_01", 594, 151, 93, C, 0},
    {"Merrowfield 0413_01", 600, 100, 60, F, 0},
    // The separate support with a low foot: the wing's upper edge cut through the tongue's ear.
    {"BoardSupport_01", 0, 681, 254, C, 0},
    // A short panel narrow for thick board: the insert row's locking slots ran past the insert
    // pieces' edges beside the pass.
    {"Dostan Frendal NORLO_02", 579, 101, 160, BC, 0},
    {"Box+Insert_01", 300, 100, 150, BC, 0},
    {"Box+Insert_01", 450, 90, 120, EB, 0},
    {"Dostan Frendal NORLO_03", 300, 104, 300, BC, 0},
    // The edge turned by 2J reached the insert piece's top a hundredth short of the slot's side,
    // leaving the top's knife between them no length.
    {"Dostan Frendal NORLO_02", 579, 122, 75, BC, 0},
    // Morvelli's L panel insert piece on a square base of thick board: its leaning edge crossed
    // the slot's lower fold above the piece's rounded corner.
    {"Morvelli Box+Insert_01", 334, 334, 112, BC, 0},
    // A display box twice as wide as long: the glued part of the flap under a long panel,
    // half the width wide, ran past the flap's side cut. The flap is now only its glued part,
    // cut back to the side cut: the notch cut short, ending on the notch's upright end, or the
    // glued edge and its fold ending on the side cut.
    {"Display_02", 153, 378, 186, BC, 0},
    {"Display_02", 152, 387, 233, BC, 0},
    {"Display_02", 189, 346, 236, E, 0},
    {"Display_02", 189, 367, 84, EB, 0},
    {"Display_02", 176, 344, 94, BC, 0},
    {"Display_02", 100, 400, 100, BC, 0},
    // A low display: the handle holes E under the top edge reached through the bottom crease;
    // they sit halfway up the panel.
    {"Display_02", 176, 129, 43, F, 0},
    {"Display_02", 524, 236, 38, E, 0},
    // A board as wide as its support: the wing's foot ends on the board's side edge.
    {"BoardSupport_02", 0, 350, 500, F, 0},
    {"BoardSupport_02", 1, 423, 646, F, 0},
    {"BoardSupport_02", 1, 501, 802, BC, 0},
    // The insert-row tubes wider than long: the long panel's insert piece fits while the
    // long panel is about W / 2 + 6 + t or longer.
    {"Box+Insert_01", 224, 370, 227, F, 0},
    {"Box+Insert_01", 181, 262, 87, E, 0},
    {"Box+Insert_01", 243, 340, 195, B, 1},
    {"Box+Insert_01", 187, 295, 131, BC, 0},
    {"Dostan Frendal NORLO_02", 208, 303, 106, F, 0},
    {"Dostan Frendal NORLO_02", 235, 256, 185, C, 1},
    {"Dostan Frendal NORLO_02", 177, 207, 95, EB, 0},
    {"Dostan Frendal NORLO_03", 291, 366, 209, F, 0},
    {"Dostan Frendal NORLO_03", 335, 336, 211, E, 0},
    {"Dostan Frendal NORLO_03", 181, 262, 180, BC, 0},
    // A knife ending on another 0.0123 mm from that one's end meets it there: the outline closes
    // round the blank and its creases lie inside.
    {"Morvelli Box+Insert_01", 693, 97.74, 134, BC, 0},
    // End flaps lower than 3 times their corners' cut-back: the corners are cut back a third of
    // the flap's height.
    {"Elmsgard NORLO_Glimmark_02", 170, 21, 89, B, 0},
    {"Elmsgard NORLO_Glimmark_02", 170, 13, 89, B, 0},
    {"Elmsgard NORLO_Glimmark_01", 170, 21, 89, B, 0},
    // A long panel shorter than W / 2 + 6 + t whose insert row still draws a sound die: the
    // length rule refuses only where the die check finds none.
    {"Dostan Frendal NORLO_02", 158, 296, 139, EB, 0},
    {"Dostan Frendal NORLO_02", 158, 296, 139, BC, 0},
    {"Box+Insert_01", 160, 296, 139, BC, 0},
};

TEST(CorrugatedFormulaMends, OrdinarySizesDrawSoundDies) {
    Rig rig(kCorrugated);
    const std::vector<std::string> styles = rig.Styles();
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.sample) + " " + std::to_string(c.L) + " x " +
                     std::to_string(c.W) + " x " + std::to_string(c.H));
        const auto at = std::find(styles.begin(), styles.end(), c.sample);
        ASSERT_NE(at, styles.end());
        const Size size{c.L, c.W, c.H, c.board, c.closing, 0};
        const Rig::Outcome o = rig.Draw(static_cast<int>(at - styles.begin()), &size);
        EXPECT_EQ(o.refusal, "");
        EXPECT_TRUE(o.taken) << o.values;
        if (o.taken) {
            EXPECT_EQ(rig.Problem(), "") << o.values;
        }
    }
}

// The dialog's own width rules refuse exactly the widths that draw no sound die, and the next
// width up draws: the support cut out of the board wider than the board, Tray_01's corner
// locks meeting in the end wall, and its side wall ending at the hand hole's side.
TEST(CorrugatedFormulaMends, WidthRulesStopWhereSoundDiesBegin) {
    Rig rig(kCorrugated);
    const std::vector<std::string> styles = rig.Styles();
    const struct {
        const char* sample;
        Size size;
        bool draws;
    } cases[] = {
        {"BoardSupport_02", {0, 349.99, 500, F, 0, 0}, false},
        {"BoardSupport_02", {0, 350, 500, F, 0, 0}, true},
        {"BoardSupport_02", {1, 422.99, 646, F, 0, 0}, false},
        {"BoardSupport_02", {1, 423, 646, F, 0, 0}, true},
        // On F the hand hole decides: W / 2 + 0.5 + t must pass 47 by 0.02.
        {"Tray_01", {300, 79, 150, F, 0, 0}, false},
        {"Tray_01", {300, 80, 150, F, 0, 0}, false},
        {"Tray_01", {300, 91, 150, F, 0, 1}, false},
        {"Tray_01", {300, 91.03, 150, F, 0, 1}, false},
        {"Tray_01", {300, 91.04, 150, F, 0, 1}, true},
        {"Tray_01", {300, 92, 80, F, 0, 0}, true},
        {"Tray_01", {300, 87, 150, F, 0, 3}, false},
        {"Tray_01", {300, 88, 150, F, 0, 3}, true},
        // On E the corner locks decide (B 50 against W / 2 + 1).
        {"Tray_01", {300, 98, 150, E, 0, 0}, false},
        {"Tray_01", {300, 99, 150, E, 0, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + " W " + std::to_string(c.size.W) + " t " +
                     std::to_string(c.size.thickness));
        const auto at = std::find(styles.begin(), styles.end(), c.sample);
        ASSERT_NE(at, styles.end());
        const Rig::Outcome o = rig.Draw(static_cast<int>(at - styles.begin()), &c.size);
        EXPECT_EQ(o.refusal, "");
        EXPECT_EQ(o.taken, c.draws) << o.values;
        if (o.taken) {
            EXPECT_EQ(rig.Problem(), "") << o.values;
        } else {
            EXPECT_TRUE(o.told == "Too small width!" || o.told == "Zbyt mała szerokość!") << o.told;
        }
    }
}

// The insert-row tubes' length rule refuses a long panel shorter than the long panel's insert
// piece reaches (W / 2 + 6 + t, on F of 1 mm W / 2 + 7), and the sizes from there on draw; it
// holds for every width and height.
TEST(CorrugatedFormulaMends, LengthRuleStopsWhereTheInsertPieceFits) {
    Rig rig(kCorrugated);
    const std::vector<std::string> styles = rig.Styles();
    for (const char* sample :
         {"Box+Insert_01", "Dostan Frendal NORLO_02", "Dostan Frendal NORLO_03"})
        for (const Size& size : {Size{156.5, 300, 150, F, 0, 0}, Size{157, 300, 150, F, 0, 0},
                                 Size{206.5, 400, 250, F, 0, 0}, Size{207, 400, 250, F, 0, 0}}) {
            SCOPED_TRACE(std::string(sample) + " " + std::to_string(size.L) + " x " +
                         std::to_string(size.W));
            const auto at = std::find(styles.begin(), styles.end(), sample);
            ASSERT_NE(at, styles.end());
            const bool draws = size.L - size.W / 2 >= 7;
            const Rig::Outcome o = rig.Draw(static_cast<int>(at - styles.begin()), &size);
            EXPECT_EQ(o.refusal, "");
            EXPECT_EQ(o.taken, draws) << o.values;
            if (o.taken) {
                EXPECT_EQ(rig.Problem(), "") << o.values;
            } else {
                EXPECT_TRUE(o.told == "Length must be longer or equal to width!" ||
                            o.told == "Długość musi być wieksza lub równa szerokości!")
                    << o.told;
            }
        }
}

// Below W / 2 + 6 + t the length rule refuses exactly the lengths that draw no sound die: on the
// thicker boards sound dies begin a few millimetres below it, where the rule refused them.
TEST(CorrugatedFormulaMends, LengthRuleRefusesOnlyWhereNoSoundDieIs) {
    Rig rig(kCorrugated);
    const std::vector<std::string> styles = rig.Styles();
    const struct {
        const char* sample;
        Board board;
        double first;  // the first L - W / 2 that draws
    } cases[] = {
        {"Dostan Frendal NORLO_02", BC, 8.8},
        {"Dostan Frendal NORLO_02", C, 7.2},
        {"Dostan Frendal NORLO_03", BC, 8.8},
        {"Box+Insert_01", BC, 12},
        {"Box+Insert_01", EB, 10},
    };
    for (const auto& c : cases)
        for (double d : {c.first - 0.1, c.first, c.first + 1}) {
            const Size size{148 + d, 296, 139, c.board, 0, 0};
            SCOPED_TRACE(std::string(c.sample) + " L " + std::to_string(size.L));
            const auto at = std::find(styles.begin(), styles.end(), c.sample);
            ASSERT_NE(at, styles.end());
            const Rig::Outcome o = rig.Draw(static_cast<int>(at - styles.begin()), &size);
            EXPECT_EQ(o.refusal, "");
            EXPECT_EQ(o.taken, d >= c.first - 1e-9) << o.values;
            if (o.taken) {
                EXPECT_EQ(rig.Problem(), "") << o.values;
            } else {
                EXPECT_TRUE(o.told == "Length must be longer or equal to width!" ||
                            o.told == "Długość musi być wieksza lub równa szerokości!")
                    << o.told;
            }
        }
}

// FEFCO postal locks whose slots are narrow and shallow for the thumb cut: its half circle ran
// out past the slot through the tuck hinge's creases beside it; it now keeps to the slot.
TEST(CorrugatedFormulaMends, PostalLockThumbCutsKeepToTheirSlots) {
    Rig rig(FefcoCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const struct {
        const char* style;
        Size size;
    } cases[] = {{"0212 v2", {314, 35, 121, C, 1, 3.3}}, {"0703 v2", {345, 32, 994, E, 1, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        const auto at = std::find(styles.begin(), styles.end(), c.style);
        ASSERT_NE(at, styles.end());
        const Rig::Outcome o = rig.Draw(static_cast<int>(at - styles.begin()), &c.size);
        EXPECT_EQ(o.refusal, "");
        EXPECT_TRUE(o.taken) << o.values;
        if (o.taken) {
            EXPECT_EQ(rig.Problem(), "") << o.values;
        }
    }
}

// FEFCO 0429 on a narrow lid: a dust flap hardly higher than its two rounded corners had its
// lower edge run back behind the relief arc's end, a knife doubling both arcs (632 x 19,4 x 48
// F postal lock, refused as "a crease runs outside the blank", later as two rules on one line).
// Its corners now shrink to fit, down to the width rule's least width, on every closing.
TEST(CorrugatedFormulaMends, NarrowLidDustFlapsKeepTheirLowerEdge) {
    Rig rig(FefcoCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "0429");
    ASSERT_NE(at, styles.end());
    for (int closing : {0, 1, 2})
        for (const Size& size :
             {Size{632, 19.4, 48, F, closing, 0}, Size{300, 10, 30, F, closing, 0},
              Size{500, 15, 100, F, closing, 0}}) {
            SCOPED_TRACE(std::to_string(closing) + " " + std::to_string(size.W));
            const Rig::Outcome o = rig.Draw(static_cast<int>(at - styles.begin()), &size);
            EXPECT_EQ(o.refusal, "");
            EXPECT_TRUE(o.taken) << o.values;
            if (o.taken) {
                EXPECT_EQ(rig.Problem(), "") << o.values;
            }
        }
}

// Sizes the dialog took whose drawing was no sound die: each is refused, or draws a sound die.
TEST(CorrugatedFormulaMends, NoDrawingTakenIsUnsound) {
    Rig rig(kCorrugated);
    const std::vector<std::string> styles = rig.Styles();
    const struct {
        const char* sample;
        Size size;
    } cases[] = {
        // A knife ending 0.0147 mm short of the next one's end: an open outline.
        {"Morvelli Box+Insert_01", {693, 97.7, 134, BC, 0, 0}},
        // End flaps lower than their corners' cut-backs: the corners turned into V-notches, the
        // flap's crease across their mouths (the advice for 170 x 21 x 89, typed back).
        {"Elmsgard NORLO_Glimmark_02", {170, 13, 89, B, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + " " + std::to_string(c.size.L) + " x " +
                     std::to_string(c.size.W) + " x " + std::to_string(c.size.H));
        const auto at = std::find(styles.begin(), styles.end(), c.sample);
        ASSERT_NE(at, styles.end());
        const Rig::Outcome o = rig.Draw(static_cast<int>(at - styles.begin()), &c.size);
        if (o.taken) {
            EXPECT_EQ(rig.Problem(), "") << o.values;
        }
    }
}

}  // namespace
}  // namespace veltrano::sweep
