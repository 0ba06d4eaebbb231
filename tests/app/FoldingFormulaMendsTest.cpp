#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OutlineSweep.h"

namespace veltrano::sweep {
namespace {

struct Case {
    const char* sample;
    double L, W, H, t;
};

// Sizes designers type every day (each 0.5 to 2 times the sample's start), that the die check
// refused: each is drawn through the dialog as typed and makes a sound die.
const Case kCases[] = {
    // LockLid_04's rounded lid corners (radius W / 4) ran past the tongue's foot on a lid much
    // wider than long; the radius now shrinks to end there.
    {"LockLid_04", 119, 268, 82, 0.5},
    {"LockLid_04", 101, 181, 66, 0.5},
    {"LockLid_04", 100, 300, 66, 0.5},
    // Wendal No01281 with walls nearly as high as the lid is deep: the wall's cut-crease ran
    // past the lid's cut-off corner.
    {"Wendal No01281", 361, 88, 79, 0.4},
    // The bag-fold tubes with relief circles, wide for their length: the bottom flap's tangent
    // crossed the crease nearer the fold than the relief circle does, the crease ran past it.
    {"Kormat Beutelschachtel_01", 141, 268, 42, 0.5},
    {"Kormat Beutelschachtel_04", 102, 237, 82, 0.5},
    {"Kormat Beutelschachtel_04", 206, 296, 46, 0.4},
    // A low Box+Insert_01: its insert strip narrower than the two slanted cuts of its end.
    {"Box+Insert_01", 146, 146, 27, 0.6},
    // Half a bag with a face narrower than the gusset's reach: the face's diagonal crease ran
    // past the blank's edge.
    {"PaperBag_03", 109, 192, 375, 0.2},
    {"PaperBag_01", 105, 187, 442, 0.2},
    // A bag hardly higher than its gusset: the lower handle holes reached the crease across the
    // gusset's tips.
    {"PaperBag_03", 378, 378, 211, 0.6},
    // LockLid_04's corner arcs ending a few thousandths short of the tongue's foot left a lid
    // top edge of no length between.
    {"LockLid_04", 145, 186, 68, 0.5},
    // A wide card pocket: the slit beside the back panel ran past the back's top edge.
    {"Kormat BusinessCard_01", 114, 277, 62, 0.5},
    // A cylinder twice as high as its rounding: its band's two creases lay on one line.
    {"Solid_Cylinder", 118, 59, 118, 0.5},
    // A truncated cone wider at the top than at the bottom: the band's teeth stood into the
    // band on both arcs, leaving its creases outside the piece.
    {"Solid_TruncatedCone", 33, 58, 91, 0.6},
    {"Solid_TruncatedCone", 20, 58, 50, 0.5},
    // The tapered gift boxes much wider than long: the tongue's slanted edge reached its top
    // inside the upper left rounding, which now shrinks to leave a short top edge, or the two
    // edges meet in a point.
    {"Kormat Geschenkebox_01", 108, 179, 92, 0.4},
    {"Kormat Geschenkebox_01", 104, 227, 72, 0.5},
    {"Kormat Geschenkebox_01", 105, 290, 54, 0.5},
    // Low gift boxes: the fan-out leans the tongues over the L walls' tabs, which are drawn
    // lower there, as half ellipses clear of the tongues.
    {"Kormat Geschenkebox_01", 340, 252, 29, 0.5},
    {"Kormat Geschenkebox_01", 310, 139, 51, 0.4},
    {"Kormat Geschenkebox_02", 292, 292, 30, 0.6},
    {"Kormat Geschenkebox_02", 399, 245, 57, 0.5},
    // A tongue whose slanted edge crossed its top edge nearer the rounding than the free end:
    // the top edge was cut back from the wrong end and left the rounding open.
    {"Kormat Geschenkebox_01", 174, 276, 95, 0.5},
    {"Kormat Geschenkebox_01", 107, 178, 70, 0.5},
    // So low that the two tongues leaning over the second L wall ran into each other: both are
    // shorter, each on its own side of the wall's middle.
    {"Kormat Geschenkebox_01", 364, 364, 32, 0.6},
    {"Kormat Geschenkebox_01", 379, 379, 25, 0.5},
    {"Kormat Geschenkebox_02", 343, 343, 28, 0.6},
    {"Kormat Geschenkebox_02", 332, 260, 25, 0.5},
    // A hinged lid whose side flap is as deep as its height above the corner's rounding, to a
    // few thousandths: the straight down to the rounding had no length.
    {"Kormat Krempelbox_01", 317, 94, 89, 0.5},
    // A low hamburger box: the front flap's leaning side and the gusset's notch reached the rim
    // the other way round, and crossed.
    {"Kormat Hamburger_01", 250, 250, 30, 0.6},
    // A long, narrow folder: the right flap's free edge narrower than the tongue took a
    // rounding of negative radius and its edges ran past the free edge; they now run onto it.
    {"Kormat Klappmappe_01", 304, 80, 84, 0.4},
    {"Kormat Klappmappe_01", 342, 83, 70, 0.5},
    {"Kormat Klappmappe_01", 310, 75, 75, 0.5},
    {"Kormat Klappmappe_01", 399, 97, 70, 0.4},
    // The insert flaps' tab wider below than the hole: its slanted side crossed the second
    // crease, which now ends on it (the starting size).
    {"Box+Insert_02", 200, 150, 50, 0.5},
    {"Box+Insert_02", 367, 179, 143, 0.76},
    // Low bag-fold tubes: the thumb lip's arc dipped through the lid's hinge crease; the lip
    // narrows to stay a board's thickness above it.
    {"Kormat Beutelschachtel_01", 361, 181, 25, 0.5},
    {"Kormat Beutelschachtel_03", 297, 282, 25, 0.5},
    {"Kormat Beutelschachtel_06", 315, 216, 25, 0.4},
    // A bag lower than half its turn-over: the lower handle holes lay past the bottom edge,
    // touching it.
    {"PaperBag_02", 41, 9, 12, 0.2},
    // A wrapped bottom's wall no higher than its holes: the holes touched the wall's edge.
    {"LaminatedBox_Bottom+Wrapper_01_Bottom", 113, 43, 10, 0.66},
    // A tongue leaning onto an L wall's half-circle tab, tangent to it: the two knives touched
    // with no board between them; the tabs are lowered as for one running into the tongue.
    {"Kormat Geschenkebox_01", 216, 157, 34, 0.5},
    // The crash-lock hook's edge so short that the hook's rounding ran back along all of it.
    {"Kormat Automaticbox_01", 181, 17, 23, 0.86},
};

TEST(FoldingFormulaMends, OrdinarySizesDrawSoundDies) {
    Rig rig(FoldingCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.sample) + " " + std::to_string(c.L) + " x " +
                     std::to_string(c.W) + " x " + std::to_string(c.H));
        const auto at = std::find(styles.begin(), styles.end(), c.sample);
        ASSERT_NE(at, styles.end());
        const Size size{c.L, c.W, c.H, -1, 0, c.t};
        const Rig::Outcome o = rig.Draw(static_cast<int>(at - styles.begin()), &size);
        EXPECT_EQ(o.refusal, "");
        EXPECT_TRUE(o.taken) << o.values;
        if (o.taken) {
            EXPECT_EQ(rig.Problem(), "") << o.values;
        }
    }
}

// The folder's widths draw as one run: the tongue narrows to the slot its right flap has room
// for, the thumb notch keeps to the slot and inside the flap, and the dialog refuses the widths
// below, where the right flap's edges meet before its free edge (L 200: W / 2 - tan 10 x 120
// from 0.005 on, W 42,33). W / 4 took some widths' slots past the flap's edges ("Hole is too
// large" at 48 on t 0,5), the notch then crossed them (49 and 50 refused by the die check),
// and at t 0,3 a notch wider than the slot's circle was left out (47).
TEST(FoldingFormulaMends, FolderWidthsDrawFromTheFirstSoundOne) {
    Rig rig(FoldingCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "Kormat Klappmappe_01");
    ASSERT_NE(at, styles.end());
    for (double t : {0.3, 0.5, 1.0})
        for (double W : {42.0, 42.32, 42.33, 42.5, 43.25, 44.0, 45.25, 46.0, 47.0, 47.5, 48.0,
                         48.25, 49.0, 50.0, 51.0, 56.0, 60.0}) {
            SCOPED_TRACE("W " + std::to_string(W) + " t " + std::to_string(t));
            const Size size{200, W, 50, -1, 0, t};
            const Rig::Outcome o = rig.Draw(static_cast<int>(at - styles.begin()), &size);
            EXPECT_EQ(o.refusal, "");
            EXPECT_EQ(o.taken, W >= 42.33) << o.values << " " << o.told;
            if (o.taken) {
                EXPECT_EQ(rig.Problem(), "") << o.values;
                const doc::DieShape shape = doc::ReadDieShape(*rig.drawing, 0);
                // The thumb notch: a half circle on the slot, right of its ends.
                const int notches = static_cast<int>(std::count_if(
                    shape.arcs.begin(), shape.arcs.end(),
                    [](const doc::DieArc& a) { return a.start == 270 && a.end == 90; }));
                EXPECT_EQ(notches, 1) << o.values;
            } else {
                EXPECT_TRUE(o.told == "Too small size!" || o.told == "Zbyt małe wymiary!")
                    << o.told;
            }
        }
}

}  // namespace
}  // namespace veltrano::sweep
