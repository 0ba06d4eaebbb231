#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/ColorSettingsDlg.h"
#include "app/SettingsFile.h"
#include "platform/gfx/ImageCanvas.h"
#include "platform/testing/ScriptedHost.h"

namespace veltrano {
namespace {

using platform::testing::DialogDriver;
using namespace colordlg;
namespace ui = platform::ui;

class ColorSettingsDlgTest : public ::testing::Test {
  protected:
    int Run(std::function<void(DialogDriver&)> script) {
        host.OnceDialog(kTemplateId, std::move(script));
        return RunColorSettings(dialog, settings, factory, dir.Win());
    }
    // The colour in the middle of a swatch.
    platform::Color Swatch(DialogDriver& d, int column, int row) {
        const platform::IRect r = dialog.SwatchRect(column, row);
        return d.Surface().GetPixel((r.left + r.right) / 2, (r.top + r.bottom) / 2) & 0xFFFFFF;
    }

    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    apptest::TempFolder dir;
    FactorySettings factory;
    AppSettings settings = DefaultSettings(false, factory);
    CColorSettingsDlg dialog;
};

TEST_F(ColorSettingsDlgTest, OpensWithItsTextsAndEverySwatchBesideItsButton) {
    settings.BackgroundColor = 0x202020;
    settings.PrintColors[3] = 0x0000AA;
    Run([&](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Colors settings");
        EXPECT_EQ(d.Text(kScreenGroup), "Colors on the screen");
        EXPECT_EQ(d.Text(kPrintGroup), "Printing colors");
        EXPECT_EQ(d.Text(kExportGroup), "Exported colors");
        EXPECT_EQ(d.Text(kLabels[0]), "Knives:");
        EXPECT_EQ(d.Text(kLabels[8]), "Diminsion lines:");
        EXPECT_EQ(d.Text(kLabels[12]), "Background:");
        EXPECT_EQ(d.Text(kBackgroundButton), "Change");
        EXPECT_EQ(d.Text(kFirstExportButton + 11), "Change");
        EXPECT_EQ(d.Text(kReset), "Default colors settings");
        EXPECT_EQ(d.Text(kCancel), "Cancel");
        // 4 dialog units inside each group box, 36 wide and level with the buttons, at the
        // dialog's own scale (1.75 x 2 pixels a unit here).
        EXPECT_EQ(dialog.SwatchRect(0, 0), (platform::IRect{168, 32, 231, 58}));
        EXPECT_EQ(dialog.SwatchRect(2, 11), (platform::IRect{462, 384, 525, 410}));
        EXPECT_EQ(dialog.SwatchRect(0, 12).top, 416);
        for (int r = 0; r < kColorCount; ++r) {
            const auto i = static_cast<std::size_t>(r);
            EXPECT_EQ(Swatch(d, 0, r), settings.ScreenColors[i]) << r;
            EXPECT_EQ(Swatch(d, 1, r), settings.PrintColors[i]) << r;
            EXPECT_EQ(Swatch(d, 2, r), settings.ExportColors[i]) << r;
        }
        EXPECT_EQ(Swatch(d, 0, 12), 0x202020u);
        const platform::IRect r = dialog.SwatchRect(1, 3);
        EXPECT_EQ(d.Surface().GetPixel(r.left, r.top) & 0xFFFFFF, 0u);  // the black frame
    });
    settings.Language = 1;
    Run([](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Ustawienia kolorów");
        EXPECT_EQ(d.Text(kPrintGroup), "Kolory drukowania");
        EXPECT_EQ(d.Text(kLabels[4]), "Nożobiga:");
        EXPECT_EQ(d.Text(kLabels[9]), "Linie opisu 1:");
        EXPECT_EQ(d.Text(kLabels[12]), "Tło:");
        EXPECT_EQ(d.Text(kFirstPrintButton), "Zmień");
        EXPECT_EQ(d.Text(kCancel), "Anuluj");
    });
}

// The chooser starts from the button's colour; its Cancel keeps it; the swatch follows at once
// and OK stores it: screen colour of the crease at 856 + 4 * 2, background at 8.
TEST_F(ColorSettingsDlgTest, AChosenColourShowsOnItsSwatchAndOkStoresIt) {
    WriteSettingsFile(dir.Win(), settings);
    std::string expected = dir.Read("SettingsV5.db");
    host.AnswerColor(std::nullopt);
    host.AnswerColor(0x00AA00);
    host.AnswerColor(0x405060);
    Run([&](DialogDriver& d) {
        d.Click(kFirstScreenButton + 2);
        EXPECT_EQ(Swatch(d, 0, 2), 0x0000FFu);
        d.Click(kFirstScreenButton + 2);
        EXPECT_EQ(Swatch(d, 0, 2), 0x00AA00u);
        d.Click(kBackgroundButton);
        EXPECT_EQ(Swatch(d, 0, 12), 0x405060u);
        d.Click(kOk);
    });
    ASSERT_EQ(host.ColorRequests().size(), 3u);
    EXPECT_EQ(host.ColorRequests()[0].first, &dialog);
    EXPECT_EQ(host.ColorRequests()[0].second, 0x0000FFu);
    EXPECT_EQ(host.ColorRequests()[1].second, 0x0000FFu);
    EXPECT_EQ(host.ColorRequests()[2].second, 0x000000u);
    EXPECT_EQ(settings.ScreenColors[2], 0x00AA00u);
    EXPECT_EQ(settings.BackgroundColor, 0x405060u);
    expected.replace(8, 4, apptest::Bytes().U32(0x405060).Data());
    expected.replace(856 + 4 * 2, 4, apptest::Bytes().U32(0x00AA00).Data());
    EXPECT_EQ(dir.Read("SettingsV5.db"), expected);
}

TEST_F(ColorSettingsDlgTest, ResetShowsTheFactoryColoursAndOnlyOkStoresThem) {
    settings.ScreenColors[0] = 0x111111;
    settings.PrintColors[8] = 0x222222;
    settings.ExportColors[11] = 0x333333;
    settings.BackgroundColor = 0xFFFFFF;
    const AppSettings before = settings;
    EXPECT_EQ(Run([&](DialogDriver& d) {
                  d.Click(kReset);
                  EXPECT_EQ(Swatch(d, 0, 0), factory.ScreenColors[0]);
                  EXPECT_EQ(Swatch(d, 1, 8), 0u);
                  EXPECT_EQ(Swatch(d, 0, 12), 0u);
                  d.PressEscape();
              }),
              ui::kCancel);
    EXPECT_EQ(settings, before);
    EXPECT_FALSE(dir.Exists("SettingsV5.db"));
    Run([](DialogDriver& d) {
        d.Click(kReset);
        d.Click(kOk);
    });
    EXPECT_EQ(settings.ScreenColors, factory.ScreenColors);
    EXPECT_EQ(settings.PrintColors, factory.PrintColors);
    EXPECT_EQ(settings.ExportColors, factory.ExportColors);
    EXPECT_EQ(settings.BackgroundColor, 0u);
    AppSettings read = DefaultSettings(false);
    read.BackgroundColor = 0x999999;
    ASSERT_TRUE(ReadSettingsFile(dir.Win(), read, false));
    EXPECT_EQ(read, settings);
}

}  // namespace
}  // namespace veltrano
