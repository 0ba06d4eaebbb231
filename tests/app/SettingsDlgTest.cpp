#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/SettingsDlg.h"
#include "app/SettingsFile.h"
#include "platform/gfx/ImageCanvas.h"
#include "platform/testing/ScriptedHost.h"

namespace veltrano {
namespace {

using namespace settingsdlg;
using platform::testing::DialogDriver;

class SettingsDlgTest : public ::testing::Test {
  protected:
    // Runs the command with a script for the showing.
    int Run(std::function<void(DialogDriver&)> script) {
        host.OnceDialog(kTemplateId, std::move(script));
        return RunMainSettings(dialog, settings, dir.Win(),
                               [this](const ViewDisplaySettings& v) { view = v; });
    }

    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    apptest::TempFolder dir;
    AppSettings settings = DefaultSettings(false);
    CSettingsDlg dialog;
    std::optional<ViewDisplaySettings> view;
};

TEST_F(SettingsDlgTest, OpensWithTheSettingsInTheirLanguage) {
    settings.KnifePrice = 12.5f;
    settings.SvgUnit = 2;
    settings.DxfBlocksAsBlocks = true;
    Run([](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Settings");
        EXPECT_EQ(d.Text(kLanguageName), "English");
        EXPECT_EQ(d.Text(kKnifeLabel), "Knife price (1m):");
        EXPECT_EQ(d.Text(kCancel), "Cancel");
        EXPECT_EQ(d.Text(kKnifePrice), "12,50");
        EXPECT_EQ(d.Text(kPaperPrice), "3,00");
        EXPECT_EQ(d.Text(kPriceDecimals), "2");
        EXPECT_EQ(d.Text(kHpglUnit), "0,025");
        EXPECT_EQ(d.Text(kDimensionFontSize), "3");
        EXPECT_EQ(d.Selection(kSvgUnit), 2);
        EXPECT_EQ(d.Items(kSvgUnit), (std::vector<std::string>{"mm", "pt", "px"}));
        EXPECT_TRUE(d.IsChecked(kSaveDimensions));
        EXPECT_FALSE(d.IsChecked(kExplodeBlocks));
        EXPECT_TRUE(d.IsChecked(kBlocksAsBlocks));
        EXPECT_TRUE(d.IsChecked(kDxfAutoCad));
        EXPECT_FALSE(d.IsChecked(kGrid));
    });
}

TEST_F(SettingsDlgTest, APriceShowsItsDecimalsButKeepsTheTypedValue) {
    EXPECT_EQ(Run([](DialogDriver& d) {
                  d.SetText(kKnifePrice, "12.3456");
                  d.Focus(kPaperPrice);
                  EXPECT_EQ(d.Text(kKnifePrice), "12,35");
                  d.Click(kOk);
              }),
              platform::ui::kOk);
    EXPECT_EQ(settings.KnifePrice, 12.3456f);
}

// A price beyond the stored float, or beyond a double, is refused: the field shows the previous
// price again and the settings keep it.
TEST_F(SettingsDlgTest, APriceOutOfRangeIsRefused) {
    settings.KnifePrice = 12.5f;
    Run([](DialogDriver& d) {
        for (const std::string& bad : {std::string(40, '9'), std::string(400, '9')}) {
            d.SetText(kKnifePrice, bad);
            d.Focus(kPaperPrice);
            EXPECT_EQ(d.Text(kKnifePrice), "12,50") << bad.size();
        }
        d.Click(kOk);
    });
    EXPECT_EQ(settings.KnifePrice, 12.5f);
}

TEST_F(SettingsDlgTest, DecimalsAreClampedAndEveryPriceIsShownAgain) {
    struct Case {
        int field;
        const char* typed;
        const char* shown;
        const char* knife;  // the knife price afterwards
    };
    const Case cases[] = {
        {kPriceDecimals, "1", "2", "100,00"},     {kPriceDecimals, "12", "8", "100,00000000"},
        {kPriceDecimals, "5", "5", "100,00000"},  {kDimensionDecimals, "-3", "0", "100,00"},
        {kDimensionDecimals, "9", "8", "100,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        settings = DefaultSettings(false);
        Run([&](DialogDriver& d) {
            d.SetText(c.field, c.typed);
            d.Focus(kHpglUnit);
            EXPECT_EQ(d.Text(c.field), c.shown);
            EXPECT_EQ(d.Text(kKnifePrice), c.knife);
            // "100" and "2" with the same decimals.
            EXPECT_EQ(d.Text(kDieCuttingPrice), "2" + std::string(c.knife).substr(3));
            d.Click(kOk);
        });
        EXPECT_EQ(c.field == kPriceDecimals ? settings.PriceDecimals : settings.DimensionDecimals,
                  std::stoi(c.shown));
    }
}

// Enter in a field confirms as OK does: the field's own handling of what was typed runs
// first (a price beyond the stored float is refused and the previous one kept).
TEST_F(SettingsDlgTest, EnterInAFieldConfirmsAsOkDoes) {
    settings.KnifePrice = 12.5f;
    EXPECT_EQ(Run([](DialogDriver& d) {
                  d.SetText(kPaperPrice, "3,25");
                  d.PressEnter();
                  EXPECT_TRUE(d.IsEnded());
              }),
              platform::ui::kOk);
    EXPECT_EQ(settings.PaperPrice, 3.25f);
    EXPECT_EQ(Run([](DialogDriver& d) {
                  d.SetText(kKnifePrice, std::string(40, '9'));
                  d.PressEnter();
                  EXPECT_TRUE(d.IsEnded());
              }),
              platform::ui::kOk);
    EXPECT_EQ(settings.KnifePrice, 12.5f);
}

TEST_F(SettingsDlgTest, TheFlagsRelabelAndKeepTypedValues) {
    const int result = Run([](DialogDriver& d) {
        d.SetText(kFooter, "Firma\r\nul. Długa 1");
        d.SetText(kDimensionFontSize, "7");
        d.Check(kGrid, 1);  // no handler of its own reads it
        d.Click(kPolish);
        EXPECT_EQ(d.Caption(), "Ustawienia");
        EXPECT_EQ(d.Text(kLanguageName), "Polski");
        EXPECT_EQ(d.Text(kKnifeLabel), "Cena noża (1mb):");
        EXPECT_EQ(d.Text(kCancel), "Anuluj");
        EXPECT_EQ(d.Text(kDxfAutoCad),
                  "Eksportuj dxf do: AutoCAD, Adobe... (bez informacji o składowych RGB)");
        EXPECT_EQ(d.Text(kFooter), "Firma\r\nul. Długa 1");
        EXPECT_EQ(d.Text(kDimensionFontSize), "7");
        EXPECT_TRUE(d.IsChecked(kGrid));
        d.Click(kEnglish);
        EXPECT_EQ(d.Text(kLanguageName), "English");
        d.Click(kPolish);
        d.Click(kCancel);
    });
    EXPECT_EQ(result, platform::ui::kCancel);
    EXPECT_EQ(settings.Language, 0);
    EXPECT_EQ(settings.FooterText, "");
    EXPECT_FALSE(dir.Exists("SettingsV5.db"));
    EXPECT_FALSE(view.has_value());
}

TEST_F(SettingsDlgTest, TheChosenLanguageIsStoredOnOk) {
    Run([](DialogDriver& d) {
        d.Click(kPolish);
        d.Click(kOk);
    });
    EXPECT_EQ(settings.Language, 1);
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->Language, 1);
}

TEST_F(SettingsDlgTest, ACancelledColourDialogKeepsTheColour) {
    settings.BackgroundColor = 0x336699;
    host.AnswerColor(std::nullopt);
    host.AnswerColor(0x0000FF);
    auto swatch = [](DialogDriver& d) {
        return d.Surface().GetPixel(kSwatch.left + 10, kSwatch.top + 10) & 0xFFFFFF;
    };
    Run([&](DialogDriver& d) {
        const platform::Color before = swatch(d);
        d.Click(kChangeBackground);
        EXPECT_EQ(swatch(d), before);
        EXPECT_EQ(dialog.m_backgroundColor, 0x336699u);
        d.Click(kChangeBackground);
        EXPECT_NE(swatch(d), before);
        d.Click(kOk);
    });
    ASSERT_EQ(host.ColorRequests().size(), 2u);
    EXPECT_EQ(host.ColorRequests()[0].first, &dialog);
    EXPECT_EQ(host.ColorRequests()[0].second, 0x336699u);
    EXPECT_EQ(host.ColorRequests()[1].second, 0x336699u);
    EXPECT_EQ(settings.BackgroundColor, 0x0000FFu);
    EXPECT_EQ(view->BackgroundColor, 0x0000FFu);
}

TEST_F(SettingsDlgTest, TheHpglFieldKeepsItsCommaAndRefusesZero) {
    Run([](DialogDriver& d) {
        EXPECT_EQ(d.Text(kHpglUnit), "0,025");
        d.Focus(kHpglUnit);
        d.Focus(kKnifePrice);
        EXPECT_EQ(d.Text(kHpglUnit), "0,025");
        for (const char* bad : {"0", "", "abc", "0,000"}) {
            d.SetText(kHpglUnit, bad);
            d.Focus(kKnifePrice);
            EXPECT_EQ(d.Text(kHpglUnit), "0,025") << bad;
        }
        d.SetText(kHpglUnit, "0,0125");
        d.Click(kOk);
    });
    EXPECT_DOUBLE_EQ(settings.HpglUnit, 0.0125);
}

TEST_F(SettingsDlgTest, ABadIntegerKeepsTheDialogOpen) {
    Run([](DialogDriver& d) {
        d.SetText(kDimensionFontSize, "-4");
        d.Click(kOk);
        EXPECT_FALSE(d.IsEnded());
        d.Click(kCancel);
    });
    ASSERT_FALSE(host.Messages().empty());
    EXPECT_EQ(host.Messages().back().text, "Please enter a positive integer.");
}

TEST_F(SettingsDlgTest, OkWithoutADocumentStillWritesTheFile) {
    host.OnceDialog(kTemplateId, [](DialogDriver& d) {
        d.Check(kGrid, 1);
        d.SetText(kFooter, "Stopka");
        d.Click(kOk);
    });
    EXPECT_EQ(RunMainSettings(dialog, settings, dir.Win()), platform::ui::kOk);
    AppSettings read = DefaultSettings(false);
    ASSERT_TRUE(ReadSettingsFile(dir.Win(), read, false));
    EXPECT_TRUE(read.ShowGrid);
    EXPECT_EQ(read.FooterText, "Stopka");
    EXPECT_EQ(read, settings);
}

TEST_F(SettingsDlgTest, AFailedWriteIsReportedAndTheValuesStay) {
    host.OnceDialog(kTemplateId, [](DialogDriver& d) {
        d.SetText(kPaperPrice, "4,5");
        d.Click(kOk);
    });
    RunMainSettings(dialog, settings, dir.Win() + "missing\\");
    EXPECT_EQ(settings.PaperPrice, 4.5f);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_NE(host.Messages()[0].text.find("SettingsV5.db"), std::string::npos);
}

TEST(SettingsParseNumber, DigitsAndTheLastSeparator) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {{"12.3456", 12.3456}, {"1.234,5", 1234.5}, {"-3", 3.0},
                          {"abc", 0.0},         {"", 0.0},           {"5.", 5.0},
                          {",5", 0.5},          {"3 mm", 3.0},       {"1.2.5", 12.5}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(CSettingsDlg::ParseNumber(c.text), c.value) << c.text;
    // A long digit string does not overflow.
    EXPECT_NEAR(CSettingsDlg::ParseNumber(std::string(40, '9')), 1e40, 1e26);
}

}  // namespace
}  // namespace veltrano
