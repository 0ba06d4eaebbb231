#include <gtest/gtest.h>

#include "frame_fixtures.h"
#include "platform/core/Errors.h"
#include "platform/gfx/ImageList.h"
#include "platform/ui/StatusBarModel.h"
#include "platform/ui/ToolbarModel.h"

namespace {

using namespace frame_fixtures;
using platform::testing::FrameDriver;
using Style = ui::ToolbarButton::Style;
namespace keys = platform::keys;

// Snapping-like bar: eight grouped buttons, a separator, one free button.
const res::ToolbarRes kSnap{
    253, {32829, 32831, 32833, 32879, 32839, 32834, 32837, 33059, 0, 500}, 0};

TEST(ToolbarModelTest, CheckGroupKeepsExactlyOneButtonDown) {
    ui::ToolbarModel bar(kSnap);
    EXPECT_EQ(bar.Button(8).style, Style::Separator);
    EXPECT_EQ(bar.Button(9).image, 8);  // images count the buttons only
    bar.SetCheckGroup(0, 7);
    bar.CheckButton(32829);
    bar.CheckButton(500);
    bar.CheckButton(32837);
    EXPECT_FALSE(bar.IsChecked(32829));
    EXPECT_TRUE(bar.IsChecked(32837));
    EXPECT_TRUE(bar.IsChecked(500));  // outside the group
    bar.Click(1);
    EXPECT_TRUE(bar.IsChecked(32831));
    EXPECT_FALSE(bar.IsChecked(32837));
    bar.Click(9);  // a plain button does not latch
    EXPECT_TRUE(bar.IsChecked(500));
    EXPECT_FALSE(bar.IsChecked(4711));
    EXPECT_EQ(bar.CommandToIndex(4711), -1);
    EXPECT_THROW(bar.SetCheckGroup(5, 12), platform::InvalidArgError);
    EXPECT_THROW(bar.Button(10), platform::InvalidArgError);
}

TEST(ToolbarModelTest, ReloadLosesRuntimeIdsGroupsChecksAndImagesButKeepsCombos) {
    ui::ToolbarModel bar(kSnap);
    bar.SetButtonId(0, 32842);  // the English id
    bar.SetCheckGroup(0, 7);
    bar.CheckButton(32842);
    bar.images = std::make_shared<platform::gfx::ImageList>();
    bar.hotImages = bar.images;
    ui::ToolbarCombo& combo = bar.EmbedCombo(8, 101, 270, 125);
    combo.items = {"a", "b"};
    bar.SetComboSelection(101, 1);
    ASSERT_EQ(bar.CommandToIndex(32842), 0);

    bar.Reload(kSnap);
    EXPECT_EQ(bar.CommandToIndex(32842), -1);
    EXPECT_EQ(bar.CommandToIndex(32829), 0);
    EXPECT_EQ(bar.Button(0).style, Style::Button);
    EXPECT_FALSE(bar.Button(0).checked);
    EXPECT_EQ(bar.images, nullptr);
    EXPECT_EQ(bar.hotImages, nullptr);
    ASSERT_NE(bar.Combo(101), nullptr);
    EXPECT_EQ(bar.Button(8).style, Style::Control);
    EXPECT_EQ(bar.Combo(101)->selection, 1);
    // Without the group a check no longer clears the others.
    bar.CheckButton(32829);
    bar.CheckButton(32831);
    EXPECT_TRUE(bar.IsChecked(32829));
}

class BarsTest : public FrameTest {};

TEST_F(BarsTest, ToolbarClickMovesTheGroupCheckAndRunsTheCommand) {
    ui::ToolbarModel& bar = frame->AddToolbar(kSnap);
    bar.SetCheckGroup(0, 7);
    bar.CheckButton(32829);
    std::vector<res::CommandId> ran;
    frame->OnRange(32829, 33059, [&](res::CommandId id) { ran.push_back(id); });
    FrameDriver drive(*frame);
    EXPECT_TRUE(drive.ClickButton(253, 32833));
    EXPECT_TRUE(bar.IsChecked(32833));
    EXPECT_FALSE(bar.IsChecked(32829));
    EXPECT_FALSE(drive.ClickButton(253, 500));      // no handler: disabled, not run
    EXPECT_FALSE(frame->UserClicksButton(253, 8));  // the separator
    EXPECT_EQ(ran, std::vector<res::CommandId>{32833});
    drive.Idle();  // no update handler sets a check: the group's check stays
    EXPECT_TRUE(bar.IsChecked(32833));
}

TEST_F(BarsTest, EmbeddedComboSelectionReachesItsHandler) {
    ui::ToolbarModel& bar = frame->AddToolbar(res::ToolbarRes{128, {57600, 0, 0, 32771}, 0});
    int i = bar.CommandToIndex(32771) - 1;
    bar.EmbedCombo(i, 101, 270, 125);
    bar.SetComboItems(101, {"Layer 0", "Layer 1", "Layer 6"});
    std::vector<int> picked;
    frame->OnToolbarCombo(101, [&](int index) { picked.push_back(index); });
    frame->UserSelectsToolbarCombo(101, 2);
    frame->UserSelectsToolbarCombo(999, 1);  // no such combo
    EXPECT_EQ(picked, std::vector<int>{2});
    EXPECT_EQ(bar.Combo(101)->selection, 2);
    EXPECT_EQ(bar.CommandToIndex(101), 2);
    // A handler that throws is reported.
    frame->OnToolbarCombo(101, [](int) { throw std::runtime_error("combo"); });
    frame->UserSelectsToolbarCombo(101, 0);
    EXPECT_EQ(host.ReportedErrors(), std::vector<std::string>{"combo"});
}

TEST_F(BarsTest, StatusPanesShowPromptsIndicatorsAndUpdatedTexts) {
    ui::StatusBarModel& status = frame->StatusBar();
    status.SetPanes({{0, "", ""},
                     {61446, "", "-1000000.0000,-1000000.0000"},
                     ui::StatusPane::Indicator(ui::kIndicatorCaps),
                     ui::StatusPane::Indicator(ui::kIndicatorNum),
                     ui::StatusPane::Indicator(ui::kIndicatorScroll)});
    EXPECT_EQ(status.PaneText(0), "Ready");
    EXPECT_EQ(status.Pane(3).widthText, "NUM");

    std::string cursor = "12.5,3.0";
    frame->On(61446, {}, [&](ui::CmdUI& ui) {
        ui.Enable(true);
        ui.SetText(cursor);
    });
    host.SetKeyToggled(keys::Capital);
    host.SetKeyToggled(keys::Scroll);
    FrameDriver drive(*frame);
    drive.Idle();
    EXPECT_EQ(status.PaneText(1), "12.5,3.0");
    EXPECT_EQ(status.PaneText(2), "CAP");
    EXPECT_EQ(status.PaneText(3), "");
    EXPECT_EQ(status.PaneText(4), "SCRL");

    host.SetKeyToggled(keys::Capital, false);
    host.SetKeyToggled(keys::NumLock);
    cursor = "0,0";
    const int before = host.FrameChangedCount();
    drive.Idle();
    EXPECT_EQ(status.PaneText(1), "0,0");
    EXPECT_EQ(status.PaneText(2), "");
    EXPECT_EQ(status.PaneText(3), "NUM");
    EXPECT_EQ(host.FrameChangedCount(), before + 1);

    res::StringTable strings;
    strings.entries[ui::FileOpen.pl] = "Opens an existing document\nOpen";
    frame->SetStrings(&strings);
    frame->UserHoversCommand(ui::FileOpen.pl);
    EXPECT_EQ(status.PaneText(0), "Opens an existing document");
    frame->UserHoversCommand(4711);  // no prompt
    EXPECT_EQ(status.PaneText(0), "Ready");
    frame->UserHoversCommand(ui::FileOpen.pl);
    frame->UserHoversCommand(0);
    EXPECT_EQ(status.PaneText(0), "Ready");
}

TEST(StatusBarModelTest, TheIdleTextOfTheProgramsLanguage) {
    ui::StatusBarModel status;
    status.SetIdleText("Gotowy");  // before the panes: the message pane starts with it
    status.SetPanes({{0, "", ""}, ui::StatusPane::Indicator(ui::kIndicatorCaps)});
    EXPECT_EQ(status.PaneText(0), "Gotowy");
    status.ShowPrompt("Otwiera dokument");
    status.SetIdleText("Bereit");  // a prompt on show stays
    EXPECT_EQ(status.PaneText(0), "Otwiera dokument");
    status.ShowPrompt("");
    EXPECT_EQ(status.PaneText(0), "Bereit");
    status.SetIdleText("Ready");  // the idle text on show follows
    EXPECT_EQ(status.PaneText(0), "Ready");
}

TEST_F(BarsTest, StatusBarToggleShowsItsCheck) {
    FrameDriver drive(*frame);
    EXPECT_TRUE(drive.IsChecked(ui::ViewStatusBar.pl));
    EXPECT_TRUE(drive.Command(ui::ViewStatusBar.pl));
    EXPECT_FALSE(frame->StatusBar().Visible());
    EXPECT_FALSE(drive.IsChecked(ui::ViewStatusBar.pl));
}

TEST_F(BarsTest, BarStateRoundTripsAndANeverSavedNameMovesNothing) {
    host.LoadBarLayout(*frame, "layout-A");  // what the host's bars look like now
    frame->SaveBarState("norvane_defaultlayout");
    EXPECT_EQ(
        host.ProfileFake()
            .GetString("Local AppWizard-Generated Applications\\Veltrano\\norvane_defaultlayout",
                       "Layout")
            .value_or(""),
        "layout-A");
    host.LoadBarLayout(*frame, "layout-B");
    EXPECT_FALSE(frame->LoadBarState("norvane_layout"));
    EXPECT_EQ(host.BarLayout(), "layout-B");
    EXPECT_TRUE(frame->LoadBarState("norvane_defaultlayout"));
    EXPECT_EQ(host.BarLayout(), "layout-A");
}

}  // namespace
