#include <gtest/gtest.h>
#include <unistd.h>

#include "frame_fixtures.h"
#include "platform/ui/Accelerators.h"

namespace {

using namespace frame_fixtures;
using platform::testing::FrameDriver;
namespace keys = platform::keys;

// Which link of the chain ran each command: every link binds the ids from its own upwards,
// so the first link that binds an id must be the one that runs it.
class RouterTest : public FrameTest {
  protected:
    std::vector<std::string> ran;

    void Bind(ui::CmdTarget& target, const std::string& name, res::CommandId from) {
        for (res::CommandId id = 100; id <= from; ++id)
            target.On(id, [this, name] { ran.push_back(name); });
    }
};

TEST_F(RouterTest, ChainRunsViewThenDocumentThenChildThenMainFrameThenApp) {
    ASSERT_NE(Docs().NewDocument(), nullptr);
    Bind(*frame->ActiveView(), "view", 100);
    Bind(*frame->ActiveDocument(), "document", 101);
    Bind(*frame->ActiveChild(), "child", 102);
    Bind(*frame, "main", 103);
    Bind(*app, "app", 104);
    FrameDriver drive(*frame);
    const char* expected[] = {"view", "document", "child", "main", "app"};
    for (res::CommandId id = 100; id <= 104; ++id) {
        ran.clear();
        EXPECT_TRUE(drive.Command(id)) << id;
        EXPECT_EQ(ran, std::vector<std::string>{expected[id - 100]}) << id;
    }
}

TEST_F(RouterTest, CommandWithoutHandlerIsDisabledAndDoesNotRun) {
    FrameDriver drive(*frame);
    EXPECT_FALSE(drive.IsEnabled(3000));
    EXPECT_FALSE(drive.Command(3000));
    EXPECT_FALSE(frame->Router().Execute(3000));
    // View commands vanish without a document and come back with one.
    ASSERT_NE(Docs().NewDocument(), nullptr);
    frame->ActiveView()->On(3000, [] {});
    EXPECT_TRUE(drive.IsEnabled(3000));
    Docs().CloseAllDocuments();
    EXPECT_FALSE(drive.IsEnabled(3000));
}

TEST_F(RouterTest, UpdateHandlersDecideAndTheFirstBindingTargetWins) {
    bool enable = false;
    int mainRuns = 0;
    frame->On(
        500, [&] { ++mainRuns; },
        [&](ui::CmdUI& ui) {
            ui.Enable(enable);
            ui.SetCheck(true);
            ui.SetText("Five");
        });
    FrameDriver drive(*frame);
    EXPECT_FALSE(drive.IsEnabled(500));
    EXPECT_FALSE(drive.Command(500));  // disabled: not run
    enable = true;
    EXPECT_TRUE(drive.IsEnabled(500));
    EXPECT_TRUE(drive.IsChecked(500));
    EXPECT_EQ(drive.Text(500), "Five");
    EXPECT_TRUE(drive.Command(500));
    EXPECT_EQ(mainRuns, 1);

    // The app binds 500 too, but the frame comes first; an update-only binding decides the
    // state and lets the handler of a later link run.
    int appRuns = 0;
    app->On(500, [&] { ++appRuns; });
    app->On(501, [&] { ++appRuns; });
    frame->On(501, {}, [](ui::CmdUI& ui) { ui.Enable(true); });
    EXPECT_TRUE(drive.Command(500));
    EXPECT_EQ(appRuns, 0);
    EXPECT_TRUE(drive.Command(501));
    EXPECT_EQ(appRuns, 1);
}

TEST_F(RouterTest, BothIdsOfACommandReachOneHandler) {
    std::vector<res::CommandId> seen;
    frame->On(ui::CommandIds{32803, 32804}, [&] { seen.push_back(1); });
    frame->On(ui::CommandIds{33054, 0}, [&] { seen.push_back(2); });  // Polish only
    frame->OnRange(33043, 33049, [&](res::CommandId id) { seen.push_back(id); });
    FrameDriver drive(*frame);
    EXPECT_TRUE(drive.Command(32803));
    EXPECT_TRUE(drive.Command(32804));
    EXPECT_TRUE(drive.Command(33054));
    EXPECT_FALSE(drive.IsEnabled(0));
    EXPECT_TRUE(drive.Command(33045));
    EXPECT_FALSE(drive.Command(33050));
    EXPECT_EQ(seen, (std::vector<res::CommandId>{1, 1, 2, 33045}));
}

TEST_F(RouterTest, AnExceptionInAHandlerIsReportedAndTheProgramGoesOn) {
    frame->On(600, [] { throw io::FileException(io::FileCause::AccessDenied, 13, "a.txt"); });
    frame->On(601, [] { throw std::runtime_error("boom"); });
    int ok = 0;
    frame->On(602, [&] { ++ok; });
    FrameDriver drive(*frame);
    EXPECT_TRUE(drive.Command(600));  // a handler ran, and threw
    EXPECT_TRUE(drive.Command(601));
    EXPECT_TRUE(drive.Command(602));
    EXPECT_EQ(ok, 1);
    ASSERT_EQ(host.ReportedErrors().size(), 2u);
    EXPECT_EQ(host.ReportedErrors()[1], "boom");
}

TEST_F(RouterTest, IdleUpdateRefreshesMenuAndToolbarAndTellsTheHostOnlyOnChange) {
    bool on = true;
    frame->On(
        1000, [] {}, [&](ui::CmdUI& ui) { ui.Enable(on); });
    res::ToolbarRes bar{7, {1000, 0, 1001}, 0};
    ui::ToolbarModel& tb = frame->AddToolbar(bar);
    frame->On(1001, [] {});
    tb.CheckButton(1001, true);  // a check the code gave stays through idle updates

    FrameDriver drive(*frame);
    drive.Idle();
    const int afterFirst = host.FrameChangedCount();
    EXPECT_TRUE(frame->Menu().IsEnabled(1000));
    EXPECT_TRUE(frame->Menu().IsChecked(ui::ViewStatusBar.pl));
    EXPECT_TRUE(frame->Menu().IsEnabled(ui::FileNew.pl));
    EXPECT_TRUE(tb.Button(0).enabled);
    EXPECT_TRUE(tb.Button(2).enabled);
    EXPECT_TRUE(tb.IsChecked(1001));

    drive.Idle();
    EXPECT_EQ(host.FrameChangedCount(), afterFirst);  // nothing changed

    on = false;
    EXPECT_TRUE(frame->Router().IdleUpdate());
    EXPECT_FALSE(frame->Router().IdleUpdate());
    EXPECT_EQ(host.FrameChangedCount(), afterFirst + 1);
    EXPECT_FALSE(frame->Menu().IsEnabled(1000));
    EXPECT_FALSE(tb.Button(0).enabled);
}

// The list keeps Windows paths; the menu shows them as the file dialogs do.
TEST(RecentFileDisplay, ShowsEachPathInNativeForm) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("recent-display-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Boxes");
    std::ofstream(root / "Boxes" / "Lid.veltra") << "x";
    io::SetDriveRoot(root.string());
    ui::MenuModel menu;
    const unsigned before = menu.Revision();
    menu.SetRecentFiles(
        {"\\srv\\boxes\\box.veltra", "C:\\BOXES\\lid.veltra", "D:\\new\\a&b.veltra"});
    const std::vector<std::string> want = {
        "&1 /srv/boxes/box.veltra",
        // The file on disk, found without regard to case as when it is opened.
        "&2 " + (root / "Boxes" / "Lid.veltra").string(),
        "&3 " + (root / "new" / "a&&b.veltra").string()};
    ASSERT_EQ(menu.RecentBlock().size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(menu.RecentBlock()[i].id, ui::kFirstRecentFileId + i);
        EXPECT_EQ(menu.RecentBlock()[i].text, want[i]);
    }
    EXPECT_NE(menu.Revision(), before);
    const unsigned shown = menu.Revision();
    menu.SetRecentFiles(
        {"\\srv\\boxes\\box.veltra", "C:\\BOXES\\lid.veltra", "D:\\new\\a&b.veltra"});
    EXPECT_EQ(menu.Revision(), shown);  // the same list: nothing to show again
    io::SetDriveRoot("");
    std::filesystem::remove_all(root);
}

TEST_F(RouterTest, MenuFollowsOpenDocumentsAndShowsTheRecentFileBlock) {
    FrameDriver drive(*frame);
    drive.Idle();
    EXPECT_EQ(frame->CurrentMenu().id, 128);
    ASSERT_EQ(frame->Menu().RecentBlock().size(), 1u);
    EXPECT_EQ(frame->Menu().RecentBlock()[0].text, "Recent File");
    EXPECT_FALSE(frame->Menu().IsEnabled(ui::kFirstRecentFileId));

    WriteDoc("a&b.veltra", "x");
    ASSERT_NE(Docs().OpenDocumentFile(WinPath("a&b.veltra")), nullptr);
    drive.Idle();
    EXPECT_EQ(frame->CurrentMenu().id, 129);
    ASSERT_EQ(frame->Menu().RecentBlock().size(), 1u);
    // Shown in native form, as the file dialogs show paths; kept in Windows form inside.
    EXPECT_EQ(frame->Menu().RecentBlock()[0].text, "&1 " + Native("a&&b.veltra"));
    EXPECT_EQ(ui::App::Instance()->RecentFiles()[0], WinPath("a&b.veltra"));
    EXPECT_TRUE(frame->Menu().IsEnabled(ui::kFirstRecentFileId));
    EXPECT_EQ(frame->Title(), "Veltrano - a&b.veltra");
    // A new title (an import renames the document) reaches the host at the next idle.
    const int before = host.FrameChangedCount();
    frame->ActiveDocument()->SetTitle("renamed");
    drive.Idle();
    EXPECT_EQ(host.FrameChangedCount(), before + 1);
    EXPECT_EQ(frame->ActiveChild()->Caption(), "renamed");

    Docs().CloseAllDocuments();
    drive.Idle();
    EXPECT_EQ(frame->CurrentMenu().id, 128);
    EXPECT_EQ(frame->Title(), "Veltrano");
}

// ---- accelerators ---------------------------------------------------------------------------

class AcceleratorTest : public FrameTest {
  protected:
    std::vector<res::CommandId> ran;
    void SetUp() override {
        FrameTest::SetUp();
        using K = res::Accelerator::Kind;
        frameAccel.entries = {
            {K::VirtKey, 'G', false, false, false, 200},
            {K::VirtKey, 'G', false, false, false, 201},  // duplicate key: never reached
            {K::Char, '_', false, false, false, 202},
            {K::Char, '|', false, false, false, 203},
            {K::VirtKey, keys::Delete, false, false, false, 204},
            {K::VirtKey, 'S', true, false, false, 205},  // no handler: disabled
            {K::VirtKey, 'A', true, true, false, 206},
        };
        for (res::CommandId id : {200, 201, 202, 203, 204, 206})
            frame->On(id, [this, id] { ran.push_back(id); });
    }
};

TEST_F(AcceleratorTest, KeysAndCharactersMatchTheirOwnKindOfEntry) {
    FrameDriver drive(*frame);
    struct Case {
        ui::KeyEvent key;
        bool consumed;
        std::vector<res::CommandId> ran;
    };
    using KK = ui::KeyEvent::Kind;
    Case cases[] = {
        {{KK::Down, 'G'}, true, {200}},            // first match wins
        {{KK::Char, 0, U'_', true}, true, {202}},  // Shift made the '_'
        {{KK::Char, 0, U'|', true}, true, {203}},
        {{KK::Down, 0xBD, 0, true}, false, {}},  // the key, not the char
        {{KK::Char, 0, U'g'}, false, {}},        // 'G' is a key entry
        {{KK::Down, keys::Delete}, true, {204}},
        {{KK::Down, keys::Delete, 0, true}, false, {}},  // Shift+Del differs
        {{KK::Down, 'A', 0, true, true}, true, {206}},
        {{KK::Down, 'A', 0, false, true}, false, {}},
        {{KK::Up, 'G'}, false, {}},
        {{KK::Down, 'S', 0, false, true}, true, {}},  // disabled: eaten, not run
    };
    for (const Case& c : cases) {
        ran.clear();
        EXPECT_EQ(drive.Key(c.key), c.consumed) << c.key.key << " " << static_cast<int>(c.key.ch);
        EXPECT_EQ(ran, c.ran) << c.key.key << " " << static_cast<int>(c.key.ch);
    }
}

TEST_F(AcceleratorTest, UnconsumedKeysReachTheActiveViewAndTheDocumentTableTakesOver) {
    ASSERT_NE(Docs().NewDocument(), nullptr);
    FrameDriver drive(*frame);
    // With a document open its template's (empty) table is in use.
    EXPECT_FALSE(drive.KeyDown('G'));
    EXPECT_TRUE(ran.empty());
    docAccel.entries = {{res::Accelerator::Kind::VirtKey, 'G', false, false, false, 201}};
    EXPECT_TRUE(drive.KeyDown('G'));
    EXPECT_FALSE(drive.KeyUp('G'));
    EXPECT_EQ(ran, std::vector<res::CommandId>{201});
    EXPECT_EQ(ActiveRecView()->log.back(), "key 71 0");  // the Up event
    EXPECT_FALSE(drive.Char(U'q'));
    EXPECT_EQ(ActiveRecView()->log.back(), "key 0 113");
}

TEST_F(AcceleratorTest, NoAcceleratorsWhileAModalRunIsOpen) {
    FrameDriver drive(*frame);
    ui::PopupScope modal;
    EXPECT_FALSE(drive.KeyDown('G'));
    EXPECT_TRUE(ran.empty());
}

}  // namespace
