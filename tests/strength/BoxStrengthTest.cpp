#include <gtest/gtest.h>

#include "strength/BoxStrength.h"
#include "strength/Compression.h"

namespace strength {
namespace {

TEST(BoxStrengthTest, EstimatesCorrugatedCatalogueStylesOnTheFlutesGrade) {
    StrengthTable t = DefaultStrengthTable();
    const DrawnBox rsc{"FEFCO 0201", 1, "B", 400.0, 300.0};
    BoxStrength s = BoxStrengthOf(rsc, t);
    ASSERT_EQ(s.kind, BoxStrengthKind::Estimated);
    EXPECT_TRUE(s.regularSlotted);
    EXPECT_EQ(s.grade->name, "B 32 ECT");
    EXPECT_DOUBLE_EQ(s.perimeterMm, 1400.0);
    EXPECT_DOUBLE_EQ(s.bctN, McKeeBctNewtons(5.60, 3.2, 1400.0));
    // Another grade chosen for the flute.
    t.Choose("B", "B 44 ECT");
    EXPECT_DOUBLE_EQ(BoxStrengthOf(rsc, t).bctN, McKeeBctNewtons(7.71, 3.2, 1400.0));

    // Another style: the slotted box's strength until the user gives its factor.
    const DrawnBox tray{"FEFCO 0427", 1, "B", 400.0, 300.0};
    s = BoxStrengthOf(tray, t);
    EXPECT_FALSE(s.regularSlotted);
    EXPECT_FALSE(s.factorIsUsers);
    EXPECT_DOUBLE_EQ(s.bctN, s.slottedBctN);
    t.SetFactor("FEFCO 0427", 60.0);
    s = BoxStrengthOf(tray, t);
    EXPECT_TRUE(s.factorIsUsers);
    EXPECT_DOUBLE_EQ(s.bctN, 0.6 * s.slottedBctN);
    EXPECT_NE(BoxStrengthLine(s, 0).find("60 % of the slotted box"), std::string::npos);

    EXPECT_EQ(BoxStrengthOf({"FLUTE Cakebox_01", 1, "BC", 300, 300}, t).kind,
              BoxStrengthKind::Estimated);
}

TEST(BoxStrengthTest, SaysWhereTheFormulaDoesNotApply) {
    const StrengthTable t = DefaultStrengthTable();
    EXPECT_EQ(BoxStrengthOf({"ECMA A20.20.03.01", 0, "E", 50, 30}, t).kind,
              BoxStrengthKind::NotCorrugated);
    EXPECT_EQ(BoxStrengthOf({"FOLDING Carrier_01", 0, "E", 50, 30}, t).kind,
              BoxStrengthKind::NotCorrugated);
    EXPECT_EQ(BoxStrengthOf({"FEFCO 0201", 0, "E", 50, 30}, t).kind,
              BoxStrengthKind::NotCorrugated);
    EXPECT_EQ(BoxStrengthOf({"", 1, "E", 50, 30}, t).kind, BoxStrengthKind::NoBox);
    EXPECT_EQ(BoxStrengthOf({"QUORL_FEFCO 0201", 1, "B", 300, 200}, t).kind,
              BoxStrengthKind::NoBox);
    EXPECT_EQ(BoxStrengthOf({"FEFCO 0201", 1, "A", 50, 30}, t).kind, BoxStrengthKind::NoGrade);
    EXPECT_EQ(BoxStrengthOf({"FEFCO 0201", 1, "E", 0, 30}, t).kind, BoxStrengthKind::NoSize);
    EXPECT_NE(BoxStrengthLine(BoxStrengthOf({"ECMA X", 0, "E", 5, 3}, t), 1).find("nie dotyczy"),
              std::string::npos);
}

}  // namespace
}  // namespace strength
