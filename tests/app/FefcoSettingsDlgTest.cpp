#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"
#include "app/EcmaSettingsDlg.h"
#include "app/FefcoSettingsDlg.h"
#include "app/ProgramImages.h"
#include "app/SettingsFile.h"
#include "platform/gfx/Image.h"
#include "platform/testing/ScriptedHost.h"

namespace veltrano {
namespace {

using platform::testing::DialogDriver;
using namespace fefcodlg;
namespace ui = platform::ui;

// Flutes in the settings order.
enum Flute { F, E, B, C, EB, BC };

constexpr int Field(Flute flute, Column column) {
    return kFieldIds[static_cast<std::size_t>(flute)][static_cast<std::size_t>(column)];
}

class FefcoSettingsDlgTest : public ::testing::Test {
  protected:
    int Run(std::function<void(DialogDriver&)> script) {
        host.OnceDialog(kTemplateId, std::move(script));
        return RunFefcoSettings(dialog, settings, factory, dir.Win());
    }

    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    apptest::TempFolder dir;
    FactorySettings factory;
    AppSettings settings = DefaultSettings(false, factory);
    CFefcoSettingsDlg dialog;
};

// Values pair with their fields by flute and column, shown with two decimals.
TEST_F(FefcoSettingsDlgTest, OpensWithEveryValueInItsFieldAndTheTexts) {
    settings.FluteGF[B] = 31.5;
    settings.FlutePA[BC][2] = 7.25;  // PA4 of BC
    settings.FluteFA[E] = -2;
    settings.FefcoInnerFlapsNoOverlap = false;
    settings.FefcoFitFlapsToSheet = true;
    Run([](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "FEFCO settings");
        EXPECT_EQ(d.Text(Field(B, GF)), "31,50");
        EXPECT_EQ(d.Text(Field(BC, PA4)), "7,25");
        EXPECT_EQ(d.Text(Field(BC, PA3)), "8,00");
        EXPECT_EQ(d.Text(Field(E, FA)), "-2,00");
        EXPECT_EQ(d.Text(Field(F, OT)), "0,30");
        EXPECT_EQ(d.Text(Field(EB, THK)), "5,00");
        EXPECT_EQ(d.Text(kIncreaseGroup),
                  "The increase in dimensions for boxes FEFCO 02xx and 07xx series");
        EXPECT_EQ(d.Text(kFirstRowLabel), "F flute:");
        EXPECT_EQ(d.Text(kFirstRowLabel + 5), "BC flute:");
        EXPECT_EQ(d.Text(kScNote),
                  "Parameter SC is set here only for usual flap boxes like FEFCO 0201, 0203 ...");
        EXPECT_EQ(d.Text(kReset), "Reset settings");
        EXPECT_EQ(d.Text(kRoundTo1mm), "In usual flap boxes, dimensions rounded to 1mm");
        EXPECT_EQ(d.Text(kCancel), "Cancel");
        EXPECT_EQ(d.Text(kOk), "OK");
        EXPECT_FALSE(d.IsChecked(kDustFlaps));
        EXPECT_FALSE(d.IsChecked(kRoundTo1mm));
        EXPECT_TRUE(d.IsChecked(kFitFlapsToSheet));
        // The fields row by row, then the first switch, reset, OK, Cancel and the other two.
        const std::vector<int> order = d.Dialog().TabOrder();
        ASSERT_EQ(order.size(), 66u);
        EXPECT_EQ(order[0], Field(F, GF));
        EXPECT_EQ(order[10], Field(E, GF));
        EXPECT_EQ(order[59], Field(BC, OT));
        EXPECT_EQ(
            std::vector<int>(order.begin() + 60, order.end()),
            (std::vector<int>{kDustFlaps, kReset, kOk, kCancel, kRoundTo1mm, kFitFlapsToSheet}));
        d.Click(kCancel);
    });
    settings.Language = 1;
    Run([](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Ustawienia FEFCO");
        EXPECT_EQ(d.Text(kFirstRowLabel + 2), "Fala B:");
        EXPECT_EQ(d.Text(kFitFlapsToSheet),
                  "W pudłach serii FEFCO 02xx i 04xx klapki dapasowane do arkusza");
        EXPECT_EQ(d.Text(kReset), "Resetuj ustawienia");
        EXPECT_EQ(d.Text(kCancel), "Anuluj");
    });
}

// What a field shows and what OK stores after the field loses the focus, column by column.
TEST_F(FefcoSettingsDlgTest, EachColumnParsesAndClampsItsText) {
    struct Case {
        Column column;
        const char* typed;
        const char* shown;
        double stored;
    };
    const std::string huge(400, '9');
    const Case cases[] = {
        {GF, "12,5", "12,50", 12.5},
        {GF, "12.5", "12,50", 12.5},
        {GF, "1.234,5", "1234,50", 1234.5},
        {GF, "5.", "5,00", 5},
        {GF, ",5", "0,50", 0.5},
        {GF, "-3", "3,00", 3},
        {FA, "-3", "-3,00", -3},
        {HA, "3 mm", "3,00", 3},
        {FA, "3 mm", "0,00", 0},
        {SC, "abc", "0,00", 0},
        {FA, "abc", "0,00", 0},
        {THK, "", "0,00", 0},
        {PA3, "60", "50,00", 50},
        {FA, "2000", "1000,00", 1000},
        {FA, "-2000", "-1000,00", -1000},
        {HA, "1,236", "1,24", 1.236},
        {FA, "1,236", "1,24", 1.24},
        {OT, "9", "3,00", 3},  // above the THK of flute B
        // Digits beyond a double keep the value the field had.
        {GF, huge.c_str(), "30,00", 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed).substr(0, 12));
        settings = DefaultSettings(false, factory);
        Run([&](DialogDriver& d) {
            d.SetText(Field(B, c.column), c.typed);
            d.Focus(kOk);
            EXPECT_EQ(d.Text(Field(B, c.column)), c.shown);
            d.Click(kOk);
        });
        const double stored[] = {settings.FluteGF[B],    settings.FlutePA[B][0],
                                 settings.FlutePA[B][1], settings.FlutePA[B][2],
                                 settings.FlutePA[B][3], settings.FluteHA[B],
                                 settings.FluteFA[B],    settings.FluteSC[B],
                                 settings.FluteTHK[B],   settings.FluteOT[B]};
        EXPECT_DOUBLE_EQ(stored[c.column], c.stored);
    }
}

TEST_F(FefcoSettingsDlgTest, ShownValuesReparseAndLoweringThkLeavesOt) {
    Run([](DialogDriver& d) {
        d.SetText(Field(C, HA), "1,236");
        d.Focus(Field(C, FA));
        d.Focus(Field(C, HA));  // leaves it again, showing 1,24
        d.SetText(Field(C, OT), "3");
        d.SetText(Field(C, THK), "2");
        d.Focus(kOk);
        EXPECT_EQ(d.Text(Field(C, OT)), "3,00");
        d.Click(kOk);
    });
    EXPECT_DOUBLE_EQ(settings.FluteHA[C], 1.24);
    EXPECT_DOUBLE_EQ(settings.FluteTHK[C], 2);
    EXPECT_DOUBLE_EQ(settings.FluteOT[C], 3);
}

TEST_F(FefcoSettingsDlgTest, ResetShowsTheFactoryTableAndCancelKeepsTheSettings) {
    settings.FluteOT[F] = 0.9;
    settings.FluteGF[BC] = 55;
    settings.FefcoInnerFlapsNoOverlap = false;
    settings.FefcoRoundTo1mm = true;
    const AppSettings before = settings;
    EXPECT_EQ(Run([](DialogDriver& d) {
                  d.SetText(Field(E, SC), "9");
                  d.Focus(kOk);
                  d.Click(kReset);
                  EXPECT_EQ(d.Text(Field(F, OT)), "0,30");
                  EXPECT_EQ(d.Text(Field(BC, GF)), "40,00");
                  EXPECT_EQ(d.Text(Field(E, SC)), "1,00");
                  EXPECT_TRUE(d.IsChecked(kDustFlaps));
                  EXPECT_FALSE(d.IsChecked(kRoundTo1mm));
                  EXPECT_FALSE(d.IsChecked(kFitFlapsToSheet));
                  d.Click(kCancel);
              }),
              ui::kCancel);
    EXPECT_EQ(settings, before);
    EXPECT_FALSE(dir.Exists("SettingsV5.db"));
    Run([](DialogDriver& d) {
        d.Click(kReset);
        d.Click(kOk);
    });
    EXPECT_EQ(settings, DefaultSettings(false, factory));
}

// After a change the file differs from the one before exactly in the changed values: PA is
// stored column by column (PA3 of flute E at 88 + 8 * (6 + 1)), OT at 472, the rounding
// switch at 528.
TEST_F(FefcoSettingsDlgTest, OkWritesTheChangedValuesAtTheirOffsets) {
    WriteSettingsFile(dir.Win(), settings);
    std::string expected = dir.Read("SettingsV5.db");
    Run([](DialogDriver& d) {
        d.SetText(Field(E, PA3), "4,5");
        d.SetText(Field(BC, OT), "1,25");
        d.Click(kRoundTo1mm);
        d.Click(kOk);
    });
    expected.replace(88 + 8 * (6 + 1), 8, apptest::Bytes().F64(4.5).Data());
    expected.replace(472 + 8 * 5, 8, apptest::Bytes().F64(1.25).Data());
    expected.replace(528, 4, apptest::Bytes().I32(1).Data());
    EXPECT_EQ(dir.Read("SettingsV5.db"), expected);
}

// The explanatory pictures of the FEFCO and ECMA settings are drawn, at their sizes.
TEST(SettingsPictures, TheFefcoAndEcmaPicturesAreDrawn) {
    for (int id : {kPictureImage, ecmadlg::kPicture}) {
        SCOPED_TRACE(id);
        const platform::gfx::Image* picture = ProgramImage(id);
        ASSERT_NE(picture, nullptr);
        int drawn = 0;
        for (int y = 0; y < picture->Height(); ++y)
            for (int x = 0; x < picture->Width(); ++x)
                drawn += (picture->GetPixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        EXPECT_GT(drawn, picture->Width() * picture->Height() / 10);
    }
    EXPECT_EQ(ProgramImage(kPictureImage)->Width(), 852);
    EXPECT_EQ(ProgramImage(kPictureImage)->Height(), 256);
}

}  // namespace
}  // namespace veltrano
