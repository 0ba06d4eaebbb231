// The card placeholders: 26 ordered steps, page by page.
#include <gtest/gtest.h>

#include "pallet/Placeholders.h"

using namespace corvesta;

namespace {

// Returns one fixed moment and counts how often it is asked. The 59 after the minute shows that
// $Time$ cuts to the minute and does not round: the tests expect 09:07.
class CountingClock : public platform::Clock {
  public:
    // Mutable because Now() is const and still has to count.
    mutable int reads = 0;
    platform::LocalTime Now() const override {
        ++reads;
        return {2026, 5, 25, 9, 7, 59, 1};
    }
};

// The pallet and pack fields mostly hold different numbers, so a key filled from the wrong group
// shows in the text. The empty description and the key inside the user's name serve the order test
// below.
PalletCalculation Sample() {
    PalletCalculation c;
    c.m_strCustomer = "ACME";
    c.m_strProject = "P-7";
    c.m_strProjectDescription = "";
    c.m_strUser = "Jan $CustName$";
    c.m_dBoxLength = 406, c.m_dBoxWidth = 306, c.m_dBoxHeight = 0.5;
    c.m_dStackHeight = 1600;
    c.m_nBoxCount = 240, c.m_nPackCount = 40, c.m_nBoxesPerPack = 6;
    c.m_nUnitsPerLayer = 8, c.m_nLayerCount = 5;
    c.m_dPackBoxLength = 200, c.m_dPackBoxWidth = 150, c.m_dPackBoxHeight = 80.5;
    c.m_nPackInnerLength = 400, c.m_nPackInnerWidth = 300, c.m_nPackInnerHeight = 242;
    c.m_dPackUsedLength = 400, c.m_dPackUsedWidth = 300, c.m_nPackLayers = 3;
    c.m_nPackBoxesPerLayer = 4, c.m_nPackLayersUsed = 3;
    return c;
}

// The clock lives only for this call, so a test that checks the number of reads has to call
// ReplacePalletPlaceholders itself.
std::string Fill(const PalletCalculation& c, int page, const std::string& text, int lang = 0) {
    CountingClock clock;
    return ReplacePalletPlaceholders(c, lang, page, clock, text);
}

}  // namespace

TEST(Placeholders, PalletPage) {
    const PalletCalculation c = Sample();
    EXPECT_EQ(Fill(c, 0, "$Length$ x $Width$ x $Height$"), "406.00 x 306.00 x 0.50");
    EXPECT_EQ(Fill(c, 0, "$PalletSize$ / $PalletSizeUsable$"),
              "1200.00 x 800.00mm / 1200.00 x 800.00mm");
    EXPECT_EQ(Fill(c, 0, "$StackHeight$ $StackCount$ $LayerCount$"), "1600.00mm 8 5");
    EXPECT_EQ(Fill(c, 0, "$Samples$"), "240");
    PalletCalculation packs = c;
    packs.m_bPackingMode = 1;
    EXPECT_EQ(Fill(packs, 0, "$Samples$"), "240 (40 packs 6 boxes each)");
    EXPECT_EQ(Fill(packs, 0, "$Samples$", 1), "240 (40 paczek po 6 opakowań)");
    // The pack page's keys stay on the pallet page.
    EXPECT_EQ(Fill(c, 0, "$BoxLength$ $PackSize$ $PackSizeIn$ $UsedPackSize$ $BoxType$ $Material$"),
              "$BoxLength$ $PackSize$ $PackSizeIn$ $UsedPackSize$ $BoxType$ $Material$");
}

TEST(Placeholders, PackPage) {
    const PalletCalculation c = Sample();
    EXPECT_EQ(Fill(c, 1, "$BoxLength$ $BoxWidth$ $BoxHeight$"), "200.00 150.00 80.50");
    // On this page $PackSize$ takes the m_dBox fields, which $Length$, $Width$ and $Height$ show
    // on the pallet page, while $BoxLength$ takes m_dPackBoxLength.
    EXPECT_EQ(Fill(c, 1, "$PackSize$"), "406.00 x 306.00 x 0.50mm");
    EXPECT_EQ(Fill(c, 1, "$PackSizeIn$"), "400 x 300 x 242mm");
    // The height is computed, not stored: 3 layers of 80.5 give 241.50, under the inner height of
    // 242.
    EXPECT_EQ(Fill(c, 1, "$UsedPackSize$"), "400.00 x 300.00 x 241.50mm");
    EXPECT_EQ(Fill(c, 1, "$BoxType$, $Material$"), "FEFCO 0201, Fala B - 3mm");
    // The same keys as on the pallet page now count inside one pack: 6 boxes, 4 to a layer, 3
    // layers.
    EXPECT_EQ(Fill(c, 1, "$Samples$ $StackCount$ $LayerCount$"), "6 4 3");
    EXPECT_EQ(Fill(c, 1, "$Length$ $PalletSize$ $StackHeight$"),
              "$Length$ $PalletSize$ $StackHeight$");
}

TEST(Placeholders, OrderOccurrencesAndTheClock) {
    PalletCalculation c = Sample();
    // Every occurrence is replaced, but a key in another case or without its closing $ stays as
    // typed.
    EXPECT_EQ(Fill(c, 0, "$ProjName$-$ProjName$ $projname$ $ProjName"),
              "P-7-P-7 $projname$ $ProjName");
    EXPECT_EQ(Fill(c, 0, "[$ProjDescript$]"), "[]");
    // The user comes after the customer step; the date after both.
    EXPECT_EQ(Fill(c, 0, "$User$"), "Jan $CustName$");
    // Text put in by one step is seen by the later ones, so a $Date$ inside the customer's name is
    // filled too.
    c.m_strCustomer = "on $Date$";
    EXPECT_EQ(Fill(c, 0, "$CustName$"), "on 2026-05-25");
    CountingClock clock;
    EXPECT_EQ(ReplacePalletPlaceholders(c, 0, 0, clock, "$Date$ $Time$ $Time$"),
              "2026-05-25 09:07 09:07");
    // Three keys share one reading, so date and time cannot come from different moments.
    EXPECT_EQ(clock.reads, 1);
    EXPECT_EQ(Fill(c, 0, "no keys"), "no keys");
}
