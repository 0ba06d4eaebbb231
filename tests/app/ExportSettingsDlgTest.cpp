#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"
#include "app/ExportSettingsDlg.h"
#include "app/SettingsFile.h"
#include "platform/gfx/ImageCanvas.h"
#include "platform/testing/ScriptedHost.h"

namespace veltrano {
namespace {

using platform::testing::DialogDriver;
using namespace cncdlg;
namespace ui = platform::ui;

constexpr const char* kRangeMessage = "Please enter an integer between 1 and 65000.";

class ExportSettingsDlgTest : public ::testing::Test {
  protected:
    int Run(std::function<void(DialogDriver&)> script) {
        host.OnceDialog(kTemplateId, std::move(script));
        return RunCncSettings(dialog, settings, dir.Win());
    }

    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    apptest::TempFolder dir;
    AppSettings settings = DefaultSettings(false);
    CExportSettingsDlg dialog;
};

TEST_F(ExportSettingsDlgTest, OpensWithTheSettingsAndTheCornerNamesOfTheLanguage) {
    settings.CncZeroCorner = 2;
    settings.CncHomeY = 12.25;
    Run([](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "CNC settings");
        EXPECT_EQ(d.Text(kHeader), "%\r\nG21 G17 G40 G50 G80 G90 G49\r\nG49\r\n\r\n");
        EXPECT_EQ(d.Text(kRapidDepth), "10,000");
        EXPECT_EQ(d.Text(kRapidFeed), "20000");
        EXPECT_FALSE(d.IsVisible(kRapidFeed));
        EXPECT_EQ(d.Text(kTools[1]), "T03");
        EXPECT_EQ(d.Text(kDepths[1]), "-0,500");
        EXPECT_EQ(d.Text(kSpeeds[6]), "2000");
        EXPECT_EQ(d.Text(kFeeds[0]), "20000");
        EXPECT_EQ(d.Text(kHome[1]), "12,250");
        EXPECT_EQ(d.Items(kZeroCorner),
                  (std::vector<std::string>{"left bottom corner", "right bottom corner",
                                            "left top corner", "right top corner"}));
        EXPECT_EQ(d.Selection(kZeroCorner), 2);
        EXPECT_EQ(d.Text(kDepthHead), "Working depth\n(mm):");
        EXPECT_EQ(d.Text(kRowLabels[5]), "Knives:");
        EXPECT_EQ(d.Text(kHomeLabel), "Home coordinates (X,Y,Z):");
        EXPECT_EQ(d.Text(kReset), "Reset CNC settings");
        EXPECT_EQ(d.Text(kCancel), "Cancel");
    });
    settings.Language = 1;
    Run([](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Ustawienia CNC");
        EXPECT_EQ(d.Items(kZeroCorner),
                  (std::vector<std::string>{"lewy dolny róg", "prawy dolny róg", "lewy górny róg",
                                            "prawy górny róg"}));
        EXPECT_EQ(d.Text(kRapidLabel), "Posuw neutralny:");
        EXPECT_EQ(d.Text(kRowLabels[0]), "Grawerka:");
        EXPECT_EQ(d.Text(kFeedHead), "Tempo posuwu (mm/min.):");
        EXPECT_EQ(d.Text(kReset), "Resetuj ustawienia CNC");
    });
    EXPECT_TRUE(host.Messages().empty());
}

// What a depth or home field shows when it loses the focus, and what OK stores.
TEST_F(ExportSettingsDlgTest, DepthAndHomeFieldsParseAndClamp) {
    struct Case {
        int field;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {kDepths[0], "1.5", "1,500"},     {kDepths[0], "1,5", "1,500"},
        {kDepths[0], "1,500", "1,500"},   {kDepths[0], "1x5", "0,000"},
        {kDepths[0], "", "0,000"},        {kDepths[0], "-", "0,000"},
        {kDepths[0], "9000", "8000,000"}, {kDepths[0], "-12345", "-8000,000"},
        {kDepths[0], "1.2.5", "12,500"},  {kRapidDepth, "-0,25", "-0,250"},
        {kHome[0], "9000", "9000,000"},   {kHome[2], "-12345", "-12345,000"},
        {kHome[1], "5 mm", "0,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        settings = DefaultSettings(false);
        Run([&](DialogDriver& d) {
            d.SetText(c.field, c.typed);
            d.Click(kOk);  // the click moves the focus first
            EXPECT_EQ(d.Text(c.field), c.shown);
            EXPECT_TRUE(d.IsEnded());
        });
        const double value = std::stod([&] {
            std::string s = c.shown;
            s[s.find(',')] = '.';
            return s;
        }());
        const double stored = c.field == kDepths[0]    ? settings.CncTools[0].Depth
                              : c.field == kRapidDepth ? settings.CncRapidDepth
                              : c.field == kHome[0]    ? settings.CncHomeX
                              : c.field == kHome[1]    ? settings.CncHomeY
                                                       : settings.CncHomeZ;
        EXPECT_DOUBLE_EQ(stored, value);
    }
}

TEST_F(ExportSettingsDlgTest, EnterOnlyClosesFromTheOkButton) {
    Run([](DialogDriver& d) {
        d.Focus(kHeader);
        d.PressEnter();
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(d.Text(kHeader), "\r\n%\r\nG21 G17 G40 G50 G80 G90 G49\r\nG49\r\n\r\n");
        d.Focus(kSpeeds[2]);
        d.PressEnter();
        EXPECT_FALSE(d.IsEnded());
        d.Focus(kOk);
        d.PressEnter();
        EXPECT_TRUE(d.IsEnded());
        EXPECT_EQ(d.Result(), ui::kOk);
    });
    EXPECT_EQ(settings.CncHeader, "\r\n%\r\nG21 G17 G40 G50 G80 G90 G49\r\nG49\r\n\r\n");
}

// A speed or feed outside 1..65000, or not a number, keeps the dialog open with the message
// and the focus on the field; the fields before it are taken.
TEST_F(ExportSettingsDlgTest, SpeedsAndFeedsMustLieBetween1And65000) {
    struct Case {
        const char* typed;
        const char* message;
    };
    const Case cases[] = {{"0", kRangeMessage},
                          {"70000", kRangeMessage},
                          {"12a", "Please enter a positive integer."},
                          {"-5", "Please enter a positive integer."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        host.OnceDialog(kTemplateId, [&](DialogDriver& d) {
            d.SetText(kSpeeds[3], c.typed);
            d.SetText(kFeeds[0], "1234");
            d.Click(kOk);
            EXPECT_FALSE(d.IsEnded());
            EXPECT_EQ(d.FocusId(), kSpeeds[3]);
            EXPECT_EQ(host.LastMessageText(), c.message);
            d.SetText(kSpeeds[3], "65000");
            d.Click(kOk);
            EXPECT_TRUE(d.IsEnded());
        });
        RunCncSettings(dialog, settings, dir.Win());
        EXPECT_EQ(settings.CncTools[3].SpindleSpeed, 65000u);
        EXPECT_EQ(settings.CncTools[0].Feed, 1234u);
    }
}

// The checks run row by row, speed, feed and plunge in each: the first failing field is told
// and takes the focus; once it is mended, OK tells the next one.
TEST_F(ExportSettingsDlgTest, FailedChecksAreToldOneAtATimeInTheirOrder) {
    Run([](DialogDriver& d) {
        d.SetText(kSpeeds[3], "0");
        d.SetText(kPlunges[1], "x");
        d.Click(kOk);
        EXPECT_EQ(d.FocusId(), kPlunges[1]);
        d.SetText(kPlunges[1], "500");
        d.Click(kOk);
        EXPECT_EQ(d.FocusId(), kSpeeds[3]);
        d.SetText(kSpeeds[3], "900");
        d.Click(kOk);
        EXPECT_TRUE(d.IsEnded());
    });
    ASSERT_EQ(host.Messages().size(), 2u);
    EXPECT_EQ(host.Messages()[0].text, "Please enter a positive integer.");
    EXPECT_EQ(host.Messages()[1].text, kRangeMessage);
    EXPECT_EQ(settings.CncTools[1].PlungeFeed, 500u);
    EXPECT_EQ(settings.CncTools[3].SpindleSpeed, 900u);
}

// A stored speed out of range is told as the dialog opens. The hidden rapid feed is never
// checked: nobody can see or mend it, so it must not lock OK; it comes back unchanged.
TEST_F(ExportSettingsDlgTest, StoredValuesOutOfRangeAtOpening) {
    settings.CncTools[4].Feed = 0;
    settings.CncRapidFeed = 70000;
    Run([this](DialogDriver& d) {
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].text, kRangeMessage);
        d.SetText(kFeeds[4], "800");
        d.Click(kOk);
        EXPECT_TRUE(d.IsEnded());
    });
    EXPECT_EQ(settings.CncRapidFeed, 70000u);
    EXPECT_EQ(settings.CncTools[4].Feed, 800u);
}

TEST_F(ExportSettingsDlgTest, ResetCancelledChangesNothingResetConfirmedStoresTheDefaults) {
    settings.CncHeader = "%\r\nG21\r\n";
    settings.CncRapidFeed = 9;
    settings.CncTools[5] = {7, "T07", 1500, -2.0, 900, 800};
    settings.CncHomeZ = 40;
    settings.CncZeroCorner = 3;
    const AppSettings before = settings;
    Run([](DialogDriver& d) {
        d.Click(kReset);
        EXPECT_EQ(d.Text(kDepths[6]), "-18,000");
        EXPECT_EQ(d.Text(kRapidFeed), "20000");
        EXPECT_EQ(d.Selection(kZeroCorner), 0);
        d.Click(kCancel);
    });
    EXPECT_EQ(settings, before);
    EXPECT_FALSE(dir.Exists("SettingsV5.db"));
    Run([](DialogDriver& d) {
        d.Click(kReset);
        d.Click(kOk);
    });
    AppSettings expected = DefaultSettings(false);
    // The number is not shown and stays.
    expected.CncTools[5].Number = 7;
    EXPECT_EQ(settings, expected);
}

// The header, rapid depth and a tool's name and depth at their offsets after the 39-character
// header: rapid depth at 648, the crease tool's record at 684 (name, speed, depth, ...).
TEST_F(ExportSettingsDlgTest, OkWritesTheChangedValuesAtTheirOffsets) {
    WriteSettingsFile(dir.Win(), settings);
    std::string expected = dir.Read("SettingsV5.db");
    Run([](DialogDriver& d) {
        d.SetText(kRapidDepth, "12,5");
        d.SetText(kTools[1], "T09");
        d.SetText(kDepths[1], "-0,75");
        d.Select(kZeroCorner, 1);
        d.Click(kOk);
    });
    expected.replace(648, 8, apptest::Bytes().F64(12.5).Data());
    expected.replace(684, 4, apptest::Bytes().Str("T09").Data());
    expected.replace(684 + 8, 8, apptest::Bytes().F64(-0.75).Data());
    expected.replace(852, 4, apptest::Bytes().I32(1).Data());
    EXPECT_EQ(dir.Read("SettingsV5.db"), expected);
}

// Each tool row shows its kind's screen colour as the frame holds it at the paint; the knives
// row shows the knife and the balancing-knife colour side by side.
TEST_F(ExportSettingsDlgTest, TheRowSwatchesShowTheScreenColoursAtEveryPaint) {
    ColorTable colors = FactorySettings{}.ScreenColors;
    dialog.SetScreenColors(&colors);
    Run([&](DialogDriver& d) {
        auto at = [&](int x, int y) { return d.Surface().GetPixel(x, y) & 0xFFFFFF; };
        EXPECT_EQ(at(140, 235), colors[6]);  // graver
        EXPECT_EQ(at(140, 259), colors[2]);  // crease
        EXPECT_EQ(at(140, 355), colors[0]);  // knife
        EXPECT_EQ(at(170, 355), colors[1]);  // balancing knife
        EXPECT_EQ(at(157, 355), 0u);         // the line between them
        EXPECT_EQ(at(126, 380), 0u);         // the frame of the plywood row
        EXPECT_EQ(at(140, 380), colors[7]);
        colors[6] = 0x123456;
        EXPECT_EQ(at(140, 235), 0x123456u);
    });
}

}  // namespace
}  // namespace veltrano
