#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OutlineSweep.h"
#include "platform/ui/Window.h"

namespace veltrano::sweep {
namespace {

// Boards by their place in the FEFCO and corrugated dialogs' lists.
enum Board { F, E, B, C, EB, BC, Shown = -1 };

enum class Expect { Draws, RefusedForItsDie };

struct Case {
    const Catalogue& (*catalogue)();
    const char* style;
    Size size;
    bool generateAnyway;  // answer the dialog's warning with OK
    Expect expect;
    doc::DieFaultKind fault = doc::DieFaultKind::None;  // the refusal's, when refused
};

// Sizes found drawn with a crease through a knife, a knife along another or a slot on the
// outline: each now draws a sound die, or the die check refuses it for what its drawing
// really has wrong (the fault named).
const Case kCases[] = {
    // The insert-row tubes wider than long, once refused by the length rule: they draw.
    {CorrugatedCatalogue, "Box+Insert_01", {224, 370, 227, F, 0, 0}, false, Expect::Draws},
    {CorrugatedCatalogue, "Box+Insert_01", {181, 262, 87, BC, 0, 0}, false, Expect::Draws},
    {CorrugatedCatalogue, "Box+Insert_01", {243, 340, 195, E, 0, 0}, false, Expect::Draws},
    {CorrugatedCatalogue, "Box+Insert_01", {187, 295, 131, EB, 0, 0}, false, Expect::Draws},
    {CorrugatedCatalogue,
     "Dostan Frendal NORLO_02",
     {208, 303, 106, F, 0, 0},
     false,
     Expect::Draws},
    {CorrugatedCatalogue,
     "Dostan Frendal NORLO_02",
     {235, 256, 185, BC, 0, 0},
     false,
     Expect::Draws},
    {CorrugatedCatalogue, "Dostan Frendal NORLO_02", {177, 207, 95, C, 0, 0}, false, Expect::Draws},
    {CorrugatedCatalogue,
     "Dostan Frendal NORLO_03",
     {291, 366, 209, F, 0, 0},
     false,
     Expect::Draws},
    {CorrugatedCatalogue,
     "Dostan Frendal NORLO_03",
     {335, 336, 211, B, 0, 0},
     false,
     Expect::Draws},
    {CorrugatedCatalogue,
     "Dostan Frendal NORLO_03",
     {181, 262, 180, EB, 0, 0},
     false,
     Expect::Draws},
    // Handle holes on low displays, halfway up the panel.
    {CorrugatedCatalogue, "Display_02", {176, 129, 43, F, 0, 0}, false, Expect::Draws},
    {CorrugatedCatalogue, "Display_02", {524, 236, 38, E, 0, 0}, false, Expect::Draws},
    // A tray wall lower than 4.5 boards: the corner notch stops short of the wall's fold.
    {CorrugatedCatalogue, "Bottom+Lid_02", {338, 293, 16, EB, 0, 0}, false, Expect::Draws},
    // The wrap's slots at its starting size keep clear of the outline.
    {CorrugatedCatalogue, "Elmsgard NORLO_Wrap_01", {300, 100, 100, E, 0, 0}, false, Expect::Draws},
    // A shelf's crease at the height of the side panel's 10 mm slit: it stops on the slit.
    {CorrugatedCatalogue, "Stand_01", {156, 156, 103, E, 0, 0}, false, Expect::Draws},
    // The lock's slot, 27 mm in from the edge, on a last panel 25,7 mm wide: it runs through
    // the panel's fold.
    {CorrugatedCatalogue,
     "Quistal 0914 Outside Open",
     {684, 26.3, 280, F, 0, 0},
     false,
     Expect::RefusedForItsDie,
     doc::DieFaultKind::RuleThroughKnife},
    // The postal lock's flap at the height the refusal of 1078 x 47 x 15 advises.
    {FefcoCatalogue, "0713 v2", {1078, 47, 24.8, E, 1, 0}, false, Expect::Draws},
    // Past its own height warning (H above W and above L / 2) the style's cut-crease runs
    // through the lid's knife.
    {FefcoCatalogue,
     "0759",
     {306, 103, 200, EB, 0, 0},
     true,
     Expect::RefusedForItsDie,
     doc::DieFaultKind::RuleThroughKnife},
    // The front edge's postal-lock tabs, cut back into a front wall lower than them.
    {EcmaCatalogue,
     "B11.22.00.50 FourCornerHingedLid A",
     {230, 142, 12, Shown, 1, 0.76},
     false,
     Expect::Draws},
    {EcmaCatalogue,
     "B11.22.00.50 FourCornerHingedLid A",
     {230, 142, 16, Shown, 1, 0.76},
     false,
     Expect::Draws},
    // A tongue's corner rounding of 2 mm doubled by a 0.1 mm knife on a narrow box.
    {FoldingCatalogue,
     "Kormat Geschenkebox_02",
     {247, 24, 70, Shown, 0, 0.4},
     false,
     Expect::RefusedForItsDie,
     doc::DieFaultKind::Overlap},
    // The card's lower corner on a low pocket: its rounding took more than the pocket's edge
    // and left a knife running back along the large arc's end; the rounding now shrinks.
    {FoldingCatalogue,
     "Kormat BusinessCard_01",
     {318, 257, 11, Shown, 0, 0.5},
     false,
     Expect::Draws},
    {FoldingCatalogue,
     "Kormat BusinessCard_01",
     {190, 100, 6, Shown, 0, 0.3},
     false,
     Expect::Draws},
};

TEST(CatalogueSizes, EachDrawsSoundOrIsRefusedForItsDie) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.style) + " " + std::to_string(c.size.L) + " x " +
                     std::to_string(c.size.W) + " x " + std::to_string(c.size.H));
        Rig rig(c.catalogue());
        const std::vector<std::string> styles = rig.Styles();
        const auto at = std::find(styles.begin(), styles.end(), c.style);
        ASSERT_NE(at, styles.end());
        if (c.generateAnyway) rig.host.AnswerMessage(platform::ui::kOk);
        const Rig::Outcome o = rig.Draw(static_cast<int>(at - styles.begin()), &c.size);
        if (c.expect == Expect::Draws) {
            EXPECT_EQ(o.refusal, "");
            ASSERT_TRUE(o.taken) << o.values << ": " << o.told;
            EXPECT_EQ(rig.Problem(), "") << o.values;
        } else {
            EXPECT_FALSE(o.taken) << o.values;
            EXPECT_EQ(o.refusedFor, c.fault) << o.values << ": " << o.refusal;
        }
    }
}

}  // namespace
}  // namespace veltrano::sweep
