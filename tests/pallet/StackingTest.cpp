// The strength of the stack in Corvesta: the bottom unit's check from the calculation, its
// settings file, and its window driven as a user drives it.
#include <gtest/gtest.h>

#include "pallet/CorvestinoDlg.h"
#include "pallet/StackingCheck.h"
#include "pallet/StackingDlg.h"
#include "platform/testing/ScriptedHost.h"
#include "strength/Compression.h"
#include "tests/pallet/PalletTestSupport.h"

using namespace corvesta;
using platform::testing::DialogDriver;
using platform::testing::ScopedHost;
using platform::testing::ScriptedHost;

namespace {

PalletCalculation Boxes(double l, double w, double h) {
    PalletCalculation c;
    c.m_dBoxLength = l;
    c.m_dBoxWidth = w;
    c.m_dBoxHeight = h;
    ArrangeLayers(c);
    return c;
}

TEST(StackingCheckTest, ChecksTheBottomBoxOfTheCalculation) {
    const PalletCalculation c = Boxes(400, 300, 250);
    ASSERT_GT(c.m_nUnitsPerLayer, 0);
    ASSERT_EQ(c.m_nLayerCount, 8);  // 2000 mm of 250 mm boxes
    StackingSettings s;
    s.boxMassKg = 10.0;
    s.gradeName = "C 32 ECT";
    s.daysUnderLoad = 30;
    s.relativeHumidity = 50;
    const StackingCheck k = CheckStacking(c, s, strength::DefaultStrengthTable());
    ASSERT_TRUE(k.computed);
    EXPECT_FALSE(k.pack);
    // The box's outside sizes less two calipers.
    EXPECT_DOUBLE_EQ(k.insideLengthMm, 392.0);
    EXPECT_DOUBLE_EQ(k.insideWidthMm, 292.0);
    EXPECT_DOUBLE_EQ(k.result.labBctN, strength::McKeeBctNewtons(5.60, 4.0, 2 * (392.0 + 292.0)));
    EXPECT_DOUBLE_EQ(k.result.capacityN, k.result.labBctN * 0.60);
    EXPECT_DOUBLE_EQ(k.result.loadN, 7 * 10.0 * strength::kStandardGravity);
    EXPECT_DOUBLE_EQ(k.overhangMm, 0.0);
    ASSERT_TRUE(k.result.greatestLayers);
    EXPECT_GE(*k.result.greatestLayers, 8);

    const std::vector<std::string> en = StackingLines(k, s, 0), pl = StackingLines(k, s, 1);
    EXPECT_EQ(en.size(), pl.size());
    EXPECT_NE(en[4].find("Stacking capacity"), std::string::npos);
    EXPECT_NE(pl[4].find("Nośność"), std::string::npos);
}

// The overhang is measured from the layer against the pallet, and costs its published loss.
TEST(StackingCheckTest, MeasuresTheOverhangFromTheLayer) {
    PalletCalculation c;
    c.m_dBoxLength = 410;
    c.m_dBoxWidth = 410;
    c.m_dBoxHeight = 200;
    c.m_dUsableLength = 1240;
    c.m_dUsableWidth = 840;
    c.m_strUsableLength = "1240.0";
    c.m_strUsableWidth = "840.0";
    ArrangeLayers(c);
    ASSERT_GT(c.m_nUnitsPerLayer, 0);
    StackingSettings s;
    s.boxMassKg = 5;
    const StackingCheck k = CheckStacking(c, s, strength::DefaultStrengthTable());
    EXPECT_DOUBLE_EQ(k.overhangMm,
                     std::max((c.m_dUsedLength - 1200) / 2, (c.m_dUsedWidth - 800) / 2));
    EXPECT_GT(k.overhangMm, 0.0);
    EXPECT_DOUBLE_EQ(k.result.factors.overhang, 0.60);
}

// A collective pack takes the grade of its material's flute, its inner sizes and its boxes'
// mass.
TEST(StackingCheckTest, TakesAPacksMaterialSizesAndMass) {
    PalletCalculation c = Boxes(300, 200, 200);
    c.m_bPackingMode = 1;
    c.m_bPackArranged = 1;
    c.m_nBoxesPerPack = 6;
    c.m_strPackMaterial = "Fala BC - 7mm";
    c.m_nPackInnerLength = 600;
    c.m_nPackInnerWidth = 400;
    StackingSettings s;
    s.boxMassKg = 2.0;
    const strength::StrengthTable t = strength::DefaultStrengthTable();
    const StackingCheck k = CheckStacking(c, s, t);
    ASSERT_TRUE(k.grade);
    EXPECT_EQ(k.grade->name, "BC 48 ECT");
    EXPECT_DOUBLE_EQ(k.unitMassKg, 12.0);
    EXPECT_DOUBLE_EQ(k.perimeterMm, 2000.0);
    EXPECT_EQ(GradesForUnit(c, t).size(), 2u);
    EXPECT_EQ(FluteOfBoardName("EB flute - 5mm"), "EB");
    EXPECT_EQ(FluteOfBoardName("Fala EBC - 9mm"), "EBC");
}

TEST(StackingSettingsTest, FileRoundTripsAndLeavesOutBadLines) {
    pallettest::TempFolder tmp;
    EXPECT_EQ(ReadStackingSettingsFile(tmp.Win()), StackingSettings{});
    StackingSettings s;
    s.enabled = true;
    s.boxMassKg = 12.345;
    s.gradeName =
        "Tektura \xC5\x82\xC3\xB3\xC5\xBC"
        "kowa";
    s.pattern = strength::PalletPattern::Interlocked;
    s.palletsStacked = 3;
    s.factorCase = strength::FactorCase::Best;
    s.requiredSafetyFactor = 1.5;
    WriteStackingSettingsFile(tmp.Win(), s);
    int bad = -1;
    EXPECT_EQ(ReadStackingSettingsFile(tmp.Win(), &bad), s);
    EXPECT_EQ(bad, 0);
    const StackingSettings read = ParseStackingSettings(
        "box_mass_kg=-1\npallets=2.5\nrh_percent=101\nsafety_factor=0\npattern=diagonal\n"
        "days=90\nunknown=1\n",
        &bad);
    EXPECT_EQ(bad, 6);
    EXPECT_DOUBLE_EQ(read.daysUnderLoad, 90.0);
    EXPECT_EQ(read.palletsStacked, 1);
}

class StackingWindow : public ::testing::Test {
  protected:
    ScriptedHost host;
    ScopedHost scope{host};
};

// The figures follow the fields as they are typed; OK refuses a field out of its range and
// takes the inputs once they are sound.
TEST_F(StackingWindow, WorksTheFiguresAgainAndTakesSoundInputs) {
    for (int language : {0, 1}) {
        CStackingDlg dlg;
        dlg.m_language = language;
        dlg.m_calc = Boxes(400, 300, 250);
        dlg.m_table = strength::DefaultStrengthTable();
        host.AnswerMessage(platform::ui::kOk);
        host.OnceDialog(stackdlg::kTemplateId, [&](DialogDriver& d) {
            using namespace stackdlg;
            EXPECT_EQ(d.Text(kLabelBase + kDaysRow),
                      language == 1 ? "Dni pod obciążeniem:" : "Days under load:");
            EXPECT_EQ(d.Items(Field(kGradeRow)).size(), dlg.m_table.grades.size());
            d.SetText(Field(kBoxMassRow), "12.5");
            d.SetText(Field(kRhRow), "90");
            const StackingCheck k = dlg.Current();
            EXPECT_DOUBLE_EQ(k.result.factors.humidity, 0.48);
            EXPECT_NE(d.Text(kResults).find(std::to_string(k.inputs.layersByHeight)),
                      std::string::npos);
            d.Select(Field(kPatternRow), 1);
            EXPECT_DOUBLE_EQ(dlg.Current().result.factors.pattern, 0.40);
            d.SetText(Field(kPalletsRow), "11");
            d.Focus(kOk);
            d.Click(kOk);
            EXPECT_TRUE(dlg.IsRunning());
            d.SetText(Field(kPalletsRow), "2");
            d.Focus(kOk);
            d.Click(kOk);
        });
        ASSERT_EQ(dlg.DoModal(), platform::ui::kOk);
        EXPECT_TRUE(dlg.m_settings.enabled);
        EXPECT_DOUBLE_EQ(dlg.m_settings.boxMassKg, 12.5);
        EXPECT_EQ(dlg.m_settings.palletsStacked, 2);
        EXPECT_EQ(dlg.m_settings.pattern, strength::PalletPattern::Interlocked);
    }
}

}  // namespace
