/*
 * Starts the whole program in English or Polish on a scripted host and works it as a user would,
 * through menu commands, toolbar clicks and mouse moves. Start opens the program with a new
 * drawing, answers for dialogs and messages are queued before the command that needs them, and the
 * checks then read the frame, the view, the drawing and the files written. A command can have one
 * id for each language, and several tests check that both lead to the same result. Tests that
 * cover both languages end the first program with app.reset() before starting the second.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ProgramTest.h"
#include "app/Commands.h"
#include "app/MainFrm.h"
#include "app/SettingsDlg.h"
#include "app/Toolbars.h"
#include "app/VeltranoApp.h"
#include "doc/Document.h"
#include "platform/gfx/ImageCanvas.h"
#include "platform/testing/FrameDriver.h"
#include "platform/testing/ScriptedHost.h"
#include "platform/ui/ChildFrame.h"
#include "platform/ui/Document.h"
#include "view/VeltranoView.h"

namespace veltrano {
namespace {

namespace ui = platform::ui;
using platform::testing::FrameDriver;

// The whole program in the language of the system (no settings file yet), with one drawing
// open, so every link of the command chain is there.
class FrameCommandsTest : public apptest::ProgramTest {
  protected:
    void Start(bool polish) {
        // If the start fails, this leaves Start at once, before driver is used.
        ASSERT_NO_FATAL_FAILURE(StartProgram(polish));
        ASSERT_TRUE(driver->Command(cmd::FileNew.For(polish ? 1 : 0)));
        // Tests read button states and pane texts straight after Start, so the idle work is done
        // here first.
        driver->Idle();
    }
    // Needs an open drawing, since the result of GetView is dereferenced. Fetch it again after
    // each Start, because the view belongs to the program that was ended.
    view::CVeltranoView& View() { return *view::CVeltranoView::GetView(); }
    // The place in the chain (view, document, child, frame, application) of the first link
    // that binds the id; -1 when none does.
    int LinkOf(platform::res::CommandId id) {
        const std::vector<ui::CmdTarget*> chain = Frame().Router().Chain();
        for (std::size_t i = 0; i < chain.size(); ++i)
            if (chain[i]->Binds(id)) return static_cast<int>(i);
        return -1;
    }
};

// Every button of every bar: its English and its Polish id reach the same link of the chain,
// and the button shows the same state in an English and in a Polish start.
TEST_F(FrameCommandsTest, EveryToolbarButtonWorksTheSameInBothLanguages) {
    struct Seen {
        int link;
        bool enabled;
    };
    // One list for each language, filled in the same order of bars and buttons, so that equal
    // indexes mean the same button.
    std::vector<Seen> seen[2];
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 0 ? "English" : "Polish");
        Start(language == 1);
        for (const ToolbarDef& def : FrameToolbars()) {
            const ui::ToolbarModel& bar = *Frame().FindToolbar(def.resource.id);
            for (std::size_t i = 0; i < def.resource.buttons.size(); ++i) {
                // The resource lists the Polish ids, and the English ones stand at the same index
                // in a list beside it.
                const platform::res::CommandId pl = def.resource.buttons[i], en = def.english[i];
                const ui::ToolbarButton& button = bar.Button(static_cast<int>(i));
                // An entry with id 0, or one that holds a control, has no pair of command ids to
                // compare.
                if (pl == 0 || button.style == ui::ToolbarButton::Style::Control) continue;
                SCOPED_TRACE("bar " + std::to_string(def.resource.id) + " button " +
                             std::to_string(i) + " (" + std::to_string(pl) + "/" +
                             std::to_string(en) + ")");
                // Both ids are looked up in each start, so the id of the other language must be
                // bound as well.
                EXPECT_EQ(LinkOf(en), LinkOf(pl));
                ASSERT_EQ(button.id, language == 0 ? en : pl);
                seen[language].push_back({LinkOf(button.id), button.enabled});
            }
        }
        app.reset();
    }
    // Must hold before the loop, which uses the indexes of the first list on the second.
    ASSERT_EQ(seen[0].size(), seen[1].size());
    for (std::size_t k = 0; k < seen[0].size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(seen[0][k].link, seen[1][k].link);
        EXPECT_EQ(seen[0][k].enabled, seen[1][k].enabled);
    }
}

TEST_F(FrameCommandsTest, SaveFromTheToolbarWritesTheModifiedDrawing) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 0 ? "English" : "Polish");
        Start(language == 1);
        auto* drawing = dynamic_cast<doc::CVeltranoDoc*>(Frame().ActiveDocument());
        ASSERT_NE(drawing, nullptr);
        drawing->AddLine(doc::kind::Knife, 0, 0, 50, 0);
        drawing->SetModifiedFlag();
        const std::string name = "saved" + std::to_string(language) + ".veltra";
        // The new drawing has no file yet, so Save asks for a name; the answer has to be waiting
        // before the click.
        host.AnswerFile(dir.Win() + name);
        const platform::res::CommandId save = language == 0 ? 57613 : 57603;
        EXPECT_TRUE(Frame().MainToolBar->Button(2).enabled);
        ASSERT_TRUE(driver->ClickButton(bar::Main, save));
        EXPECT_TRUE(dir.Exists(name));
        // Saving clears the modified flag and gives the drawing the file's name as its title,
        // extension included.
        EXPECT_FALSE(drawing->IsModified());
        EXPECT_EQ(drawing->Title(), name);
        app.reset();
    }
}

// Exit with a modified drawing: the framework's question is in the program's language, and
// Cancel keeps the program and the drawing.
TEST_F(FrameCommandsTest, ExitAsksToSaveInTheProgramsLanguage) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 0 ? "English" : "Polish");
        Start(language == 1);
        ui::Document* drawing = Frame().ActiveDocument();
        ASSERT_NE(drawing, nullptr);
        drawing->SetModifiedFlag();
        host.AnswerMessage(ui::kCancel);
        // The list may already hold messages from the start or from the round before, so only the
        // increase is checked.
        const std::size_t asked = host.Messages().size();
        ASSERT_TRUE(driver->Command(cmd::AppExit.For(language)));
        ASSERT_EQ(host.Messages().size(), asked + 1);
        EXPECT_EQ(host.LastMessageText(),
                  (language == 0 ? "Save changes to " : "Czy zapisać zmiany w ") +
                      drawing->Title() + "?");
        EXPECT_EQ(host.Messages().back().buttons, ui::Buttons::YesNoCancel);
        // Cancel stops the exit before anything is closed: the same drawing is still active, and
        // its change still counts as unsaved.
        EXPECT_EQ(Frame().ActiveDocument(), drawing);
        EXPECT_TRUE(drawing->IsModified());
        app.reset();
    }
}

TEST_F(FrameCommandsTest, TheEnglishMenuClosesAndSavesAsWithItsOwnIds) {
    Start(false);
    host.AnswerFile(dir.Win() + "as.veltra");
    ASSERT_TRUE(driver->Command(platform::ui::FileSaveAs.en));
    // The command's return value shows only that the id was taken; the file, and the empty child
    // list below, show that the work was done.
    EXPECT_TRUE(dir.Exists("as.veltra"));
    ASSERT_TRUE(driver->Command(platform::ui::FileClose.en));
    EXPECT_TRUE(Frame().Children().empty());
}

TEST_F(FrameCommandsTest, FivePanesWithTheIdleTextOfTheLanguageAndTheCursorPosition) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 0 ? "English" : "Polish");
        Start(language == 1);
        const ui::StatusBarModel& status = Frame().StatusBar();
        ASSERT_EQ(status.PaneCount(), 5);
        // The second value is the text a pane's width is made for, not the text it shows: the
        // cursor pane gets room for two long negative coordinates but starts out empty.
        const std::vector<std::pair<platform::res::CommandId, std::string>> panes = {
            {0, ""},
            {kCursorPane, "-1000000.0000,-1000000.0000"},
            {59137, "CAP"},
            {59138, "NUM"},
            {59139, "SCRL"}};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(status.Pane(i).id, panes[static_cast<std::size_t>(i)].first);
            EXPECT_EQ(status.Pane(i).widthText, panes[static_cast<std::size_t>(i)].second);
        }
        const char* idle = language == 0 ? "Ready" : "Gotowy";
        EXPECT_EQ(status.PaneText(0), idle);
        // Hovering over a command puts its help text in the first pane, and id 0, no command,
        // brings the idle text back.
        Frame().UserHoversCommand(cmd::FileOpen.For(language));
        EXPECT_NE(status.PaneText(0), idle);
        Frame().UserHoversCommand(0);
        EXPECT_EQ(status.PaneText(0), idle);

        // Empty until the mouse moves over the drawing, then where it is in millimetres.
        EXPECT_EQ(status.PaneText(1), "");
        view::CVeltranoView& v = View();
        v.m_scale = 2;
        v.m_offsetX = 10;
        v.m_offsetY = 20;
        // The expected position follows from the scale and offsets: (34 - 10) / 2 = 12 across, and
        // (35 - 20) / 2 = 7.5 up, as y is counted from the bottom edge. The pane writes decimal
        // commas in both languages.
        ASSERT_TRUE(driver->MoveTo({34, v.m_clientHeight - 35}));
        driver->Idle();
        EXPECT_EQ(status.PaneText(1), "12,0000,7,5000");
        // Without a drawing no view fills it.
        ASSERT_TRUE(driver->Command(ui::FileClose.pl));
        driver->Idle();
        EXPECT_EQ(status.PaneText(1), "");
        app.reset();
    }
}

TEST_F(FrameCommandsTest, PrintSetupOfEitherMenuOpensTheHostsPrinterSetup) {
    Start(false);
    ASSERT_TRUE(driver->Command(cmd::FilePrintSetup.en));
    ASSERT_TRUE(driver->Command(cmd::FilePrintSetup.pl));
    // Two setups for two commands: in an English start the Polish id works too.
    EXPECT_EQ(host.PrintSetupCount(), 2);
}

int PixelsOtherThan(const platform::gfx::ImageCanvas& surface, platform::Color background) {
    const platform::gfx::Image image = surface.ToImage();
    int n = 0;
    // Visits every pixel and compares colours exactly, so even a single faint grid dot counts.
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.GetPixel(x, y) != background) ++n;
    return n;
}

// The grid switched in Main settings shows in the open drawing at once, both ways.
TEST_F(FrameCommandsTest, TheGridOfMainSettingsShowsInTheOpenDrawingAtOnce) {
    Start(false);
    view::CVeltranoView& v = View();
    // A view without width would have no pixels to show a grid in.
    if (v.ClientSize().cx == 0) v.Resize({400, 300});
    const bool startGrid = Frame().AppSettings.ShowGrid;
    EXPECT_EQ(v.m_showGrid == 1, startGrid);
    // Switches away from the starting value and back again, so both directions are tested
    // whichever value the settings start with.
    for (bool want : {!startGrid, startGrid}) {
        SCOPED_TRACE(want ? "grid on" : "grid off");
        // Queued before the command, as the dialog runs inside it. One click on the grid box
        // reverses its state.
        host.OnceDialog(467, [](platform::testing::DialogDriver& d) {
            d.Click(settingsdlg::kGrid);
            d.Focus(platform::ui::kOk);
            d.Click(platform::ui::kOk);
        });
        // Taken before the command, so that the larger count afterwards proves the change itself
        // asked for a repaint.
        const int shown = host.InvalidateCount(v);
        ASSERT_TRUE(driver->Command(cmd::MainSettings.en));
        EXPECT_EQ(Frame().AppSettings.ShowGrid, want);
        EXPECT_EQ(v.m_showGrid == 1, want);
        EXPECT_GT(host.InvalidateCount(v), shown);
        // Drawn already: an empty drawing shows nothing but the grid.
        const int drawn = PixelsOtherThan(v.Surface(), v.m_backgroundColour);
        if (want)
            EXPECT_GT(drawn, 0);
        else
            EXPECT_EQ(drawn, 0);
    }
}

}  // namespace
}  // namespace veltrano
