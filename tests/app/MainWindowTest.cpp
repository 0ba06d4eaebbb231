/*
 * Checks the main window against values written out by hand: the toolbar table, button ids in two
 * languages, the layer selector, docking, the status bar, saved layouts, dialogs, the manual and
 * the recent files. The first test reads the static table alone; the others start the program with
 * Start, act through the driver or directly on the frame, and then read the frame, the toolbar
 * models or the scripted host. Host state that the start itself reads has to be set before Start.
 * Tests that cover both languages drop the application at the end of each pass, so the next pass
 * begins with a fresh one.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "ProgramTest.h"
#include "app/Commands.h"
#include "app/FrameTexts.h"
#include "app/MainFrm.h"
#include "app/Toolbars.h"
#include "app/VeltranoApp.h"
#include "app/ViewFrameAdapter.h"
#include "platform/gfx/ImageList.h"
#include "platform/res/Keys.h"
#include "platform/testing/FrameDriver.h"
#include "platform/testing/ScriptedHost.h"
#include "platform/ui/ChildFrame.h"
#include "platform/ui/Document.h"

namespace veltrano {
namespace {

namespace ui = platform::ui;
using platform::testing::FrameDriver;

// Bar looks the toolbar up again at each call and dereferences the result, so the id must belong
// to one of the frame's bars. The tests call it again after a reload instead of keeping an earlier
// reference.
class MainWindowTest : public apptest::ProgramTest {
  protected:
    void Start(bool polish) { StartProgram(polish); }
    ui::ToolbarModel& Bar(int id) { return *Frame().FindToolbar(id); }
};

// Written out from the button lists, independent of the table under test: count, separators.
TEST(ToolbarTable, ElevenBarsWithTheirButtonCountsAndCaptions) {
    struct Expect {
        int id;
        int buttons;
        ui::DockSide side;
    };
    // The order of the rows matters: row i is compared with entry i of the program's table, and i
    // is also the expected caption index. Bar 459 in the second row must therefore use caption 1.
    const Expect expected[] = {
        {128, 29, ui::DockSide::Top},  {459, 7, ui::DockSide::Right},
        {253, 8, ui::DockSide::Right}, {243, 22, ui::DockSide::Left},
        {407, 10, ui::DockSide::Left}, {439, 14, ui::DockSide::Left},
        {462, 5, ui::DockSide::Right}, {250, 12, ui::DockSide::Right},
        {262, 4, ui::DockSide::Left},  {632, 6, ui::DockSide::Right},
        {689, 2, ui::DockSide::Right},
    };
    // The count is asserted, not just expected, because the loop below indexes both tables up to
    // 11.
    ASSERT_EQ(FrameToolbars().size(), 11u);
    for (std::size_t i = 0; i < 11; ++i) {
        const ToolbarDef& def = FrameToolbars()[i];
        SCOPED_TRACE(def.resource.id);
        EXPECT_EQ(def.resource.id, expected[i].id);
        EXPECT_EQ(def.captionIndex, static_cast<int>(i));
        EXPECT_EQ(def.side, expected[i].side);
        int buttons = 0;
        // A zero entry is a separator, and the two languages' lists must have theirs at the same
        // positions. Separators are left out of the count, so the 29 of bar 128 are commands
        // alone.
        for (std::size_t b = 0; b < def.resource.buttons.size(); ++b) {
            const bool separator = def.resource.buttons[b] == 0;
            EXPECT_EQ(separator, def.english[b] == 0);
            buttons += separator ? 0 : 1;
        }
        EXPECT_EQ(buttons, expected[i].buttons);
    }
}

TEST_F(MainWindowTest, EveryButtonCarriesTheIdOfTheStartLanguage) {
    for (bool polish : {false, true}) {
        SCOPED_TRACE(polish ? "Polish" : "English");
        Start(polish);
        ASSERT_EQ(Frame().Toolbars().size(), 11u);
        for (const ToolbarDef& def : FrameToolbars()) {
            const ui::ToolbarModel& bar = Bar(def.resource.id);
            // One index walks the bar and both id lists, so a differing length has to stop the
            // test before the loop. Separators are entries of the bar too and count towards
            // ButtonCount.
            ASSERT_EQ(bar.ButtonCount(), static_cast<int>(def.resource.buttons.size()));
            for (int i = 0; i < bar.ButtonCount(); ++i) {
                const auto& b = bar.Button(i);
                if (b.style == ui::ToolbarButton::Style::Separator ||
                    b.style == ui::ToolbarButton::Style::Control)
                    continue;
                EXPECT_EQ(b.id, polish ? def.resource.buttons[static_cast<std::size_t>(i)]
                                       : def.english[static_cast<std::size_t>(i)])
                    << "bar " << def.resource.id << " button " << i;
            }
        }
        // Ends this run before the next pass starts the program in the other language.
        app.reset();
    }
}

TEST_F(MainWindowTest, SpotChecksOfBothIdsAndThePolishOnlyPictureButtons) {
    Start(false);
    EXPECT_EQ(Bar(128).Button(0).id, 57608u);
    // Indices include separators: bar 407 has only 10 commands, yet this one is found at index 10,
    // the eleventh entry.
    EXPECT_EQ(Bar(407).CommandToIndex(61451), 10);
    EXPECT_EQ(Bar(243).CommandToIndex(33054), 16);
    EXPECT_EQ(Bar(243).CommandToIndex(33055), 17);
    EXPECT_EQ(Bar(689).Button(1).id, 33018u);
}

TEST_F(MainWindowTest, TheTwoCheckGroupsStartOnTheirFirstButton) {
    for (bool polish : {false, true}) {
        SCOPED_TRACE(polish ? "Polish" : "English");
        Start(polish);
        ui::ToolbarModel& snap = Bar(bar::Snapping);
        ui::ToolbarModel& kinds = Bar(bar::LineKinds);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(snap.Button(i).style, ui::ToolbarButton::Style::CheckGroup);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(kinds.Button(i).style, ui::ToolbarButton::Style::CheckGroup);
        // IsChecked takes a command id, not a position, so the id expected for the same first
        // button depends on the start language.
        EXPECT_TRUE(snap.IsChecked(polish ? 32829 : 32842));
        EXPECT_TRUE(kinds.IsChecked(polish ? 32819 : 32820));
        // Clicking another member moves the one check.
        kinds.Click(2);
        EXPECT_TRUE(kinds.Button(2).checked);
        EXPECT_FALSE(kinds.Button(0).checked);
        app.reset();
    }
}

TEST_F(MainWindowTest, LineKindSwatchesShowTheScreenColoursAndSurviveAReload) {
    Start(false);
    // The table is written directly, so the swatches show the new colour only after the update
    // call. Entry 3 is given the mask colour to exercise the replacement: C0C0C0 must come out as
    // C1C1C1.
    Frame().AppSettings.ScreenColors[3] = platform::Rgb(0xC0, 0xC0, 0xC0);  // the mask colour
    Frame().UpdateLineKindSwatches();
    // The first pass checks the freshly drawn images, the second the ones present after
    // ReloadToolBars. The image list is fetched inside the loop because the reload may replace it.
    for (int reload = 0; reload < 2; ++reload) {
        const auto& images = Bar(bar::LineKinds).images;
        ASSERT_TRUE(images);
        ASSERT_EQ(images->Count(), 12);
        for (int i = 0; i < 12; ++i) {
            SCOPED_TRACE(i);
            // An entry of the mask colour is drawn a shade off, so it stays visible.
            const platform::Color set =
                Frame().AppSettings.ScreenColors[static_cast<std::size_t>(i)];
            const platform::Color mask = platform::Rgb(0xC0, 0xC0, 0xC0);
            const platform::Color want = set == mask ? platform::Rgb(0xC1, 0xC1, 0xC1) : set;
            // Each image is 20 pixels wide in one common strip. For i = 3 the swatch is sampled
            // near two opposite corners, at (62,2) and (77,17), while (60,10) on the left edge
            // must keep the mask colour.
            EXPECT_EQ(images->Strip().GetPixel(20 * i + 2, 2), want);
            EXPECT_EQ(images->Strip().GetPixel(20 * i + 17, 17), want);
            EXPECT_EQ(images->Strip().GetPixel(20 * i, 10), platform::Rgb(0xC0, 0xC0, 0xC0));
        }
        Frame().ReloadToolBars();
    }
}

TEST_F(MainWindowTest, TheLayerSelectorAndItsTables) {
    Start(false);
    ui::ToolbarModel& main = Bar(bar::Main);
    const ui::ToolbarCombo* combo = main.Combo(kLayerComboId);
    ASSERT_NE(combo, nullptr);
    // The selector takes the entry directly before command 32772, so its place is derived from
    // that button and not written as a fixed index.
    EXPECT_EQ(combo->index, main.CommandToIndex(32772) - 1);
    EXPECT_EQ(combo->width, 270);
    EXPECT_EQ(combo->listHeight, 125);
    const FrameTexts texts = MakeFrameTexts(0);
    EXPECT_EQ(combo->items,
              std::vector<std::string>(texts.TextLayerNames.begin(), texts.TextLayerNames.end()));
    EXPECT_EQ(combo->selection, 0);
    // Maps list position to layer code. The frame holds this table and its inverse, and both are
    // checked: position 2 shows layer 6, so PositionOfLayer[6] must be 2.
    const int codes[] = {0, 1, 6, 7, 2, 3, 4, 8, 9, 10, 5};
    for (int p = 0; p < 11; ++p) {
        EXPECT_EQ(Frame().LayerAtPosition[static_cast<std::size_t>(p)], codes[p]);
        EXPECT_EQ(Frame().PositionOfLayer[static_cast<std::size_t>(codes[p])], p);
    }
    Frame().SelectLayerInCombo(5);
    EXPECT_EQ(main.Combo(kLayerComboId)->selection, 10);
    Frame().SelectLayerInCombo(1000);  // the working layer has no place in the list
    EXPECT_EQ(main.Combo(kLayerComboId)->selection, 10);
}

TEST_F(MainWindowTest, ChoosingALayerGoesToTheActiveViewOnly) {
    Start(false);
    std::vector<int> taken;
    Frame().SetLayerHandler([&](int code) { taken.push_back(code); });
    // The handler receives the layer code, not the list position: position 10 stands for code 5.
    // Without an open drawing it must not be called at all.
    Frame().UserSelectsToolbarCombo(kLayerComboId, 10);
    EXPECT_TRUE(taken.empty());  // no drawing open
    ASSERT_TRUE(driver->Command(cmd::FileNew.en));
    Frame().UserSelectsToolbarCombo(kLayerComboId, 10);
    EXPECT_EQ(taken, std::vector<int>{5});
    EXPECT_EQ(Bar(bar::Main).Combo(kLayerComboId)->selection, 10);
}

TEST_F(MainWindowTest, CaptionsDockingAndTheStatusBar) {
    Start(true);
    const FrameTexts texts = MakeFrameTexts(1);
    // Rows are numbered separately for each side, in table order: 459 is right row 0, 253 right
    // row 1, and 243 left row 0. The bar docked at the top has no row checked.
    int rowsLeft = 0, rowsRight = 0;
    for (const ToolbarDef& def : FrameToolbars()) {
        const ui::ToolbarModel& bar = Bar(def.resource.id);
        EXPECT_EQ(bar.Caption(),
                  texts.TextToolbarCaptions[static_cast<std::size_t>(def.captionIndex)]);
        EXPECT_EQ(bar.Side(), def.side);
        if (def.side == ui::DockSide::Left) {
            EXPECT_EQ(bar.Row(), rowsLeft++);
        } else if (def.side == ui::DockSide::Right) {
            EXPECT_EQ(bar.Row(), rowsRight++);
        }
    }
    // Four left bars and six right ones, with the single top bar, make up the eleven.
    EXPECT_EQ(rowsLeft, 4);
    EXPECT_EQ(rowsRight, 6);
    // The frame's table of bars.
    const int order[] = {128, 243, 262, 407, 439, 459, 462, 632, 250, 253, 689};
    // This order differs from the definition table's: index 1 is bar 243 here, but 459 there.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(Frame().ToolBars[static_cast<std::size_t>(i)]->ResourceId(), order[i]);
    const ui::StatusBarModel& status = Frame().StatusBar();
    ASSERT_EQ(status.PaneCount(), 5);
    EXPECT_EQ(status.Pane(0).id, 0u);
    EXPECT_EQ(status.Pane(1).id, 61446u);
    EXPECT_EQ(status.Pane(1).widthText, "-1000000.0000,-1000000.0000");
    EXPECT_EQ(status.Pane(2).id, 59137u);
    EXPECT_EQ(status.Pane(3).id, 59138u);
    EXPECT_EQ(status.Pane(4).id, 59139u);
}

TEST_F(MainWindowTest, TheStatusBarToggleOfEitherLanguage) {
    Start(false);
    // Either item carries the check mark while the bar is shown.
    EXPECT_TRUE(driver->IsChecked(cmd::ViewStatusBar.en));
    EXPECT_TRUE(driver->IsChecked(cmd::ViewStatusBar.pl));
    // The bar is hidden through one id and shown again through the other, which proves that both
    // act on the same state.
    ASSERT_TRUE(driver->Command(cmd::ViewStatusBar.en));
    EXPECT_FALSE(Frame().StatusBar().Visible());
    EXPECT_FALSE(driver->IsChecked(cmd::ViewStatusBar.en));
    EXPECT_FALSE(driver->IsChecked(cmd::ViewStatusBar.pl));
    ASSERT_TRUE(driver->Command(cmd::ViewStatusBar.pl));
    EXPECT_TRUE(Frame().StatusBar().Visible());
    EXPECT_TRUE(driver->IsChecked(cmd::ViewStatusBar.pl));
    EXPECT_TRUE(driver->IsChecked(cmd::ViewStatusBar.en));
}

TEST_F(MainWindowTest, ARestoredLayoutKeepsIdsGroupsAndChecks) {
    Start(false);
    // Moves the check off the first button, so that finding 32842 checked after the reload shows
    // the group has gone back to its start state.
    Bar(bar::Snapping).Click(3);
    Frame().ReloadToolBars();
    EXPECT_EQ(Bar(bar::Main).Button(0).id, 57608u);
    EXPECT_EQ(Bar(bar::Main).Combo(kLayerComboId)->index, Bar(bar::Main).CommandToIndex(32772) - 1);
    EXPECT_TRUE(Bar(bar::Snapping).IsChecked(32842));
    EXPECT_EQ(Bar(bar::Snapping).Button(7).style, ui::ToolbarButton::Style::CheckGroup);
    EXPECT_TRUE(Bar(bar::LineKinds).IsChecked(32820));
}

TEST_F(MainWindowTest, TheLayoutCommandsOfADrawingWindow) {
    Start(false);
    EXPECT_FALSE(driver->IsEnabled(cmd::SaveBarLayout));  // no drawing open
    ASSERT_TRUE(driver->Command(cmd::FileNew.en));
    // Only serves as the frame argument. The fake host keeps one layout text, and writing it
    // directly plays the part of the user moving the bars.
    ui::MainFrame other;
    // Restore before any Save: nothing moves, the bars are reloaded all the same.
    host.LoadBarLayout(other, "as started");
    // With the layout text unchanged, the reload can be seen only by this check returning to the
    // first button.
    Bar(bar::Snapping).Click(5);
    ASSERT_TRUE(driver->Command(cmd::LoadBarLayout));
    EXPECT_EQ(host.BarLayout(), "as started");
    EXPECT_TRUE(Bar(bar::Snapping).IsChecked(32842));
    host.LoadBarLayout(other, "moved");
    ASSERT_TRUE(driver->Command(cmd::SaveBarLayout));
    // Overwrites the current layout after the save, so the restore has to bring back "moved" from
    // the stored copy.
    host.LoadBarLayout(other, "moved again");
    ASSERT_TRUE(driver->Command(cmd::LoadBarLayout));
    EXPECT_EQ(host.BarLayout(), "moved");
    ASSERT_TRUE(driver->Command(cmd::LoadDefaultBarLayout));
    // The start stored no default (the host described no layout then), so nothing moves.
    EXPECT_EQ(host.BarLayout(), "moved");
}

TEST_F(MainWindowTest, TheDefaultLayoutIsSavedAtEveryStart) {
    ui::MainFrame other;
    // Must come before Start, because the start is what asks the host for the layout and stores
    // it.
    host.LoadBarLayout(other, "bars:start");  // what the host will describe
    Start(false);
    const std::string section = app->ProfileSection(kDefaultLayoutEntry);
    EXPECT_EQ(host.ProfileFake().GetString(section, "Layout"), "bars:start");
}

TEST_F(MainWindowTest, NewFromTheMenuTheButtonAndTheKeysInBothLanguages) {
    for (bool polish : {false, true}) {
        SCOPED_TRACE(polish ? "Polish" : "English");
        Start(polish);
        // Button, key and menu each create one drawing, hence three children. The titles begin at
        // 1 again in the second pass because the application is new.
        ASSERT_TRUE(driver->ClickButton(bar::Main, cmd::FileNew.For(polish ? 1 : 0)));
        ASSERT_TRUE(driver->KeyDown('N', true));
        ASSERT_TRUE(driver->Command(cmd::FileNew.For(polish ? 1 : 0)));
        ASSERT_EQ(Frame().Children().size(), 3u);
        EXPECT_EQ(Frame().Children()[0]->GetDocument()->Title(), "Veltrano1");
        EXPECT_EQ(Frame().Children()[2]->GetDocument()->Title(), "Veltrano3");
        EXPECT_EQ(Frame().ActiveDocument()->Title(), "Veltrano3");
        app.reset();
    }
}

TEST_F(MainWindowTest, MainSettingsOpensFromBothIds) {
    Start(false);
    for (auto id : {cmd::MainSettings.en, cmd::MainSettings.pl}) {
        // A script serves a single opening, so it is set again for each id.
        host.OnceDialog(467, [](platform::testing::DialogDriver&) {});
        EXPECT_TRUE(driver->Command(id));
    }
    EXPECT_EQ(host.ShownDialogs(), (std::vector<int>{467, 467}));
}

TEST_F(MainWindowTest, HelpOpensTheManualOfTheLanguageOnlyWhenItIsThere) {
    Start(false);
    // Messages shown during the start are counted first, so that only new ones would fail the
    // comparison.
    const std::size_t shown = host.Messages().size();
    ASSERT_TRUE(driver->Command(cmd::Help.en));
    EXPECT_TRUE(host.ShellFake().opened.empty());
    EXPECT_EQ(host.Messages().size(), shown);
    ASSERT_EQ(std::system(("mkdir -p " + dir.Native() + "/Manual/EN").c_str()), 0);
    dir.Write("Manual/EN/index.htm", "<html></html>");
    // The Polish id still opens the English manual: the start language chooses the folder, not the
    // id. The file is found although it was written after the start, so its presence is tested
    // when the command runs.
    ASSERT_TRUE(driver->Command(cmd::Help.pl));
    ASSERT_EQ(host.ShellFake().opened.size(), 1u);
    EXPECT_EQ(host.ShellFake().opened[0], dir.Native() + "/Manual/EN/index.htm");
}

TEST_F(MainWindowTest, TheAboutBoxClosesOnAClickAndOnEnter) {
    Start(false);
    host.OnceDialog(100, [](platform::testing::DialogDriver& d) {
        EXPECT_EQ(d.Dialog().GetItemText(1038), "Veltrano 2.5.0");
        EXPECT_EQ(d.Dialog().FocusId(), 1040);
        ui::MouseEvent down;
        down.kind = ui::MouseEvent::Kind::LeftDown;
        d.Dialog().UserMouse(down);
        EXPECT_TRUE(d.Dialog().IsEnded());
    });
    host.OnceDialog(100, [](platform::testing::DialogDriver& d) {
        // The focus starts on 1040, and moving it to 1037 is enough to end the box.
        d.Dialog().UserFocuses(1037);
        EXPECT_TRUE(d.Dialog().IsEnded());
    });
    EXPECT_TRUE(driver->Command(cmd::AppAbout.en));
    EXPECT_TRUE(driver->Command(cmd::AppAbout.pl));
    EXPECT_EQ(host.ShownDialogs(), (std::vector<int>{100, 100}));
}

TEST_F(MainWindowTest, SavedFilesFillTheRecentListOfEightAndReopen) {
    Start(false);
    for (int i = 1; i <= 9; ++i) {
        ASSERT_TRUE(driver->Command(cmd::FileNew.en));
        // The file answer is queued before Save As, which asks for it.
        host.AnswerFile(dir.Win() + "box" + std::to_string(i) + ".veltra");
        ASSERT_TRUE(driver->Command(ui::FileSaveAs.pl));
        ASSERT_TRUE(driver->Command(ui::FileClose.pl));
    }
    const auto& recent = app->RecentFiles();
    // Nine files pass through a list of eight, newest first, so box1 drops out and box2 is last.
    ASSERT_EQ(recent.Size(), 8);
    EXPECT_EQ(recent[0], dir.Win() + "box9.veltra");
    EXPECT_EQ(recent[7], dir.Win() + "box2.veltra");
    EXPECT_TRUE(Frame().Children().empty());
    // The offset counts from zero, so 1 is the second newest entry, box8.
    ASSERT_TRUE(driver->Command(cmd::kFirstRecentFile + 1));
    ASSERT_EQ(Frame().Children().size(), 1u);
    EXPECT_EQ(Frame().ActiveDocument()->Title(), "box8.veltra");
}

TEST_F(MainWindowTest, DroppedFilesOpenAsDocuments) {
    Start(false);
    apptest::WriteNewDrawing(dir.Win() + "a.veltra");
    apptest::WriteNewDrawing(dir.Win() + "b.veltra");
    // The files open in the order given, which leaves the last one active.
    Frame().UserDropsFiles({dir.Win() + "a.veltra", dir.Win() + "b.veltra"});
    ASSERT_EQ(Frame().Children().size(), 2u);
    EXPECT_EQ(Frame().ActiveDocument()->Title(), "b.veltra");
}

}  // namespace
}  // namespace veltrano
