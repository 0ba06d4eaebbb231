#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "TestSupport.h"
#include "app/ColorSettingsDlg.h"
#include "app/Commands.h"
#include "app/DatabaseSettingsDlg.h"
#include "app/EcmaSettingsDlg.h"
#include "app/ExportSettingsDlg.h"
#include "app/FefcoSettingsDlg.h"
#include "app/MainFrm.h"
#include "app/Toolbars.h"
#include "app/VeltranoApp.h"
#include "doc/Colours.h"
#include "doc/Document.h"
#include "platform/gfx/ImageCanvas.h"
#include "platform/gfx/ImageList.h"
#include "platform/testing/FrameDriver.h"
#include "platform/testing/ScriptedHost.h"
#include "view/VeltranoView.h"

namespace veltrano {
namespace {

namespace ui = platform::ui;
using platform::testing::DialogDriver;
using platform::testing::FrameDriver;

// The whole program from its folder, as a user starts it again and again.
class SettingsCommandsTest : public ::testing::Test {
  protected:
    void Start() {
        driver.reset();
        app.reset();
        host.SystemFake().polish = false;
        app = std::make_unique<CVeltranoApp>(std::vector<std::string>{"/Embedding"}, dir.Win());
        ASSERT_TRUE(app->InitInstance());
        driver = std::make_unique<FrameDriver>(*app->Frame());
    }
    CMainFrame& Frame() { return *app->Frame(); }
    platform::Color ToolbarSwatch(int entry) {
        const auto& images = Frame().FindToolbar(bar::LineKinds)->images;
        return images->Strip().GetPixel(20 * entry + 9, 9);
    }

    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    apptest::TempFolder dir;
    std::unique_ptr<CVeltranoApp> app;
    std::unique_ptr<FrameDriver> driver;
};

TEST_F(SettingsCommandsTest, EverySettingsCommandIsEnabledAndOpensItsDialogFromBothMenus) {
    Start();
    const std::pair<platform::res::CommandIds, int> commands[] = {
        {cmd::DatabaseSettings, dbdlg::kTemplateId}, {cmd::FefcoSettings, fefcodlg::kTemplateId},
        {cmd::EcmaSettings, ecmadlg::kTemplateId},   {cmd::CncSettings, cncdlg::kTemplateId},
        {cmd::ColorSettings, colordlg::kTemplateId},
    };
    std::vector<int> expected;
    for (const auto& [ids, dialog] : commands)
        for (auto id : {ids.en, ids.pl}) {
            SCOPED_TRACE(id);
            EXPECT_TRUE(driver->IsEnabled(id));
            EXPECT_TRUE(driver->Command(id));
            expected.push_back(dialog);
        }
    EXPECT_EQ(host.ShownDialogs(), expected);
    // The prompts the status bar shows for them in an English start.
    const platform::res::StringTable& strings = *Frame().Strings();
    EXPECT_EQ(strings.Prompt(cmd::FefcoSettings.pl), "Change FEFCO default allowances");
    EXPECT_EQ(strings.Prompt(cmd::CncSettings.en), "Change export to CNC format settings");
    EXPECT_EQ(strings.Prompt(cmd::ColorSettings.en), "Change colors of lines");
    // The print commands' prompts and tooltips, the English texts under both ids.
    EXPECT_EQ(strings.Prompt(57607), "Print active document [Ctrl+P]");
    EXPECT_EQ(strings.Tooltip(57639), "Print... [Ctrl+P]");
    EXPECT_EQ(strings.Prompt(57645), "Show print preview");
    EXPECT_EQ(strings.Tooltip(32857), "Print 1:1 scale... [Ctrl+Shift+P]");
    EXPECT_EQ(strings.Prompt(32989),
              "Export active document + information table to other format (current layer only)");
}

// The swatches of the line-kind bar change only after OK; the open drawing takes the new
// background and shows the new line colours at its next paint; a new start keeps them.
TEST_F(SettingsCommandsTest, ColoursReachTheToolbarTheDrawingAndTheNextStart) {
    Start();
    ASSERT_TRUE(driver->Command(cmd::FileNew.en));
    view::CVeltranoView& v = *view::CVeltranoView::GetView();
    v.Resize({400, 300});
    auto* drawing = dynamic_cast<doc::CVeltranoDoc*>(Frame().ActiveDocument());
    ASSERT_NE(drawing, nullptr);
    drawing->AddLine(doc::kind::Knife, 0.0, 0.0, 100.0, 0.0);
    v.OnZoomAll();
    const platform::Color knife = 0x3060C0, background = 0x202020;
    host.AnswerColor(knife);
    host.AnswerColor(platform::Rgb(0xC0, 0xC0, 0xC0));
    host.AnswerColor(background);
    host.OnceDialog(colordlg::kTemplateId, [&](DialogDriver& d) {
        d.Click(colordlg::kFirstScreenButton + 0);
        d.Click(colordlg::kFirstScreenButton + 5);
        d.Click(colordlg::kBackgroundButton);
        EXPECT_NE(ToolbarSwatch(0), knife);
        d.Click(colordlg::kOk);
    });
    ASSERT_TRUE(driver->Command(cmd::ColorSettings.en));
    EXPECT_EQ(ToolbarSwatch(0), knife);
    EXPECT_EQ(ToolbarSwatch(5), platform::Rgb(0xC1, 0xC1, 0xC1));
    EXPECT_EQ(v.m_backgroundColour, background);
    EXPECT_EQ(doc::GetLineKindColor(doc::kind::Knife), knife);
    int knifePixels = 0, backgroundPixels = 0;
    const platform::gfx::ImageCanvas& picture = v.Surface();
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const platform::Color c = picture.GetPixel(x, y) & 0xFFFFFF;
            knifePixels += c == knife;
            backgroundPixels += c == background;
        }
    EXPECT_GT(knifePixels, 100);
    EXPECT_GT(backgroundPixels, 400 * 300 / 2);

    Start();
    EXPECT_EQ(Frame().AppSettings.ScreenColors[0], knife);
    EXPECT_EQ(Frame().AppSettings.BackgroundColor, background);
    EXPECT_EQ(ToolbarSwatch(0), knife);
    EXPECT_EQ(doc::GetLineKindColor(doc::kind::Knife), knife);
}

TEST_F(SettingsCommandsTest, CancelledColoursChangeNothing) {
    Start();
    const platform::Color before = ToolbarSwatch(0);
    host.AnswerColor(0x3060C0);
    host.OnceDialog(colordlg::kTemplateId, [](DialogDriver& d) {
        d.Click(colordlg::kFirstScreenButton);
        d.Click(colordlg::kCancel);
    });
    std::remove(dir.NativeFile("SettingsV5.db").c_str());
    ASSERT_TRUE(driver->Command(cmd::ColorSettings.pl));
    EXPECT_EQ(ToolbarSwatch(0), before);
    EXPECT_FALSE(dir.Exists("SettingsV5.db"));
}

// The folders reach the frame, the application's copies, a drawing at its next activation and
// the next start.
TEST_F(SettingsCommandsTest, FoldersReachTheProgramAndTheNextStart) {
    // A database folder that holds a list, which the next start keeps.
    ASSERT_TRUE(std::filesystem::create_directories(dir.NativeFile("Dane")));
    dir.Write("Dane/Paper.db", "paper");
    const std::string dane = dir.Win() + "Dane\\";
    Start();
    host.AnswerFolder(dane);
    host.OnceDialog(dbdlg::kTemplateId, [](DialogDriver& d) {
        d.Click(dbdlg::kBrowseDatabase);
        d.SetText(dbdlg::kBitmapsFolder, "D:\\Obrazy");
        d.Click(dbdlg::kOk);
    });
    ASSERT_TRUE(driver->Command(cmd::DatabaseSettings.en));
    EXPECT_EQ(Frame().DatabaseFolder, dane);
    EXPECT_EQ(Frame().ImportBitmapsFolder, "D:\\Obrazy\\");
    EXPECT_EQ(app->DatabaseFolder, dane);
    EXPECT_EQ(app->ImportBitmapsFolder, "D:\\Obrazy\\");
    ASSERT_TRUE(driver->Command(cmd::FileNew.en));
    auto* drawing = dynamic_cast<doc::CVeltranoDoc*>(Frame().ActiveDocument());
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->m_strDatabaseFolder, dane);
    Start();
    EXPECT_EQ(Frame().DatabaseFolder, dane);
    EXPECT_EQ(Frame().ImportBitmapsFolder, "D:\\Obrazy\\");
}

// The FEFCO, ECMA and CNC values confirmed in their dialogs are there at the next start.
TEST_F(SettingsCommandsTest, ModelAndCncSettingsSurviveARestart) {
    Start();
    host.OnceDialog(fefcodlg::kTemplateId, [](DialogDriver& d) {
        d.SetText(fefcodlg::kFieldIds[2][fefcodlg::GF], "33,5");
        d.Click(fefcodlg::kFitFlapsToSheet);
        d.Click(fefcodlg::kOk);
    });
    ASSERT_TRUE(driver->Command(cmd::FefcoSettings.pl));
    host.OnceDialog(ecmadlg::kTemplateId, [](DialogDriver& d) {
        d.Click(ecmadlg::kGluePerforation);
        d.Click(ecmadlg::kOk);
    });
    ASSERT_TRUE(driver->Command(cmd::EcmaSettings.en));
    host.OnceDialog(cncdlg::kTemplateId, [](DialogDriver& d) {
        d.SetText(cncdlg::kTools[6], "T21");
        d.SetText(cncdlg::kSpeeds[6], "1800");
        d.Click(cncdlg::kOk);
    });
    ASSERT_TRUE(driver->Command(cmd::CncSettings.en));
    const AppSettings confirmed = Frame().AppSettings;
    EXPECT_DOUBLE_EQ(confirmed.FluteGF[2], 33.5);
    EXPECT_TRUE(confirmed.FefcoFitFlapsToSheet);
    EXPECT_TRUE(confirmed.EcmaGluePerforation);
    EXPECT_EQ(confirmed.CncTools[6].Name, "T21");
    EXPECT_EQ(confirmed.CncTools[6].SpindleSpeed, 1800u);
    Start();
    EXPECT_EQ(Frame().AppSettings, confirmed);
}

}  // namespace
}  // namespace veltrano
