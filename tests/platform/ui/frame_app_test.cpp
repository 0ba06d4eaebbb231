#include <gtest/gtest.h>

#include "frame_fixtures.h"
#include "platform/svc/MemoryProfileStore.h"
#include "platform/ui/RecentFileList.h"

namespace {

using namespace frame_fixtures;
using platform::testing::FrameDriver;
using Shell = ui::CommandLineInfo::Shell;

const std::string kRecentSection =
    "Local AppWizard-Generated Applications\\Veltrano\\Recent File List";

TEST(RecentFileListTest, MostRecentFirstWithoutDuplicatesAndCapped) {
    ui::RecentFileList list(3);
    for (const char* p :
         {"C:\\a.veltra", "C:\\b.veltra", "C:\\c.veltra", "C:\\A.VELTRA", "C:\\d.veltra"})
        list.Add(p);
    EXPECT_EQ(list.Entries(),
              (std::vector<std::string>{"C:\\d.veltra", "C:\\A.VELTRA", "C:\\c.veltra"}));

    platform::svc::MemoryProfileStore profile;
    profile.WriteString("S", "File3", "stale");
    list.Remove(2);
    list.Write(profile, "S");
    EXPECT_EQ(profile.GetString("S", "File1"), "C:\\d.veltra");
    EXPECT_EQ(profile.GetString("S", "File3"), std::nullopt);  // a shorter list clears the rest
    ui::RecentFileList back(3);
    back.Read(profile, "S");
    EXPECT_EQ(back.Entries(), list.Entries());
}

class AppTest : public FrameTest {};

TEST_F(AppTest, RecentFilesKeepEightInOrderAndLiveInTheProfile) {
    for (int i = 1; i <= 9; ++i) {
        std::string name = "f" + std::to_string(i) + ".veltra";
        WriteDoc(name, name);
        ASSERT_NE(Docs().OpenDocumentFile(WinPath(name)), nullptr);
    }
    ASSERT_NE(Docs().OpenDocumentFile(WinPath("f4.veltra")), nullptr);  // already open
    ui::RecentFileList& mru = app->RecentFiles();
    ASSERT_EQ(mru.Size(), 8);
    EXPECT_EQ(mru[0], WinPath("f9.veltra"));  // activation of an open file does not reorder
    EXPECT_EQ(mru[7], WinPath("f2.veltra"));

    auto& profile = host.ProfileFake();
    EXPECT_EQ(profile.GetString(kRecentSection, "File1"), WinPath("f9.veltra"));
    EXPECT_EQ(profile.GetString(kRecentSection, "File8"), WinPath("f2.veltra"));
    EXPECT_EQ(profile.GetString(kRecentSection, "File9"), std::nullopt);

    // The next start reads the same list.
    app.reset();
    auto next = MakeApp();
    EXPECT_EQ(next->RecentFiles().Size(), 8);
    EXPECT_EQ(next->RecentFiles()[0], WinPath("f9.veltra"));
}

TEST_F(AppTest, RecentFileCommandsOpenAndDropMissingFiles) {
    WriteDoc("r1.veltra", "r1");
    WriteDoc("r2.veltra", "r2");
    app->AddToRecentFileList(WinPath("r1.veltra"));
    app->AddToRecentFileList(WinPath("gone.veltra"));
    app->AddToRecentFileList(WinPath("r2.veltra"));
    FrameDriver drive(*frame);
    EXPECT_TRUE(drive.IsEnabled(ui::kFirstRecentFileId + 2));
    EXPECT_FALSE(drive.IsEnabled(ui::kFirstRecentFileId + 3));
    EXPECT_TRUE(drive.Command(ui::kFirstRecentFileId + 2));  // r1
    EXPECT_EQ(frame->ActiveDocument()->Title(), "r1.veltra");
    EXPECT_EQ(app->RecentFiles()[0], WinPath("r1.veltra"));
    EXPECT_TRUE(drive.Command(ui::kFirstRecentFileId + 2));  // gone: reported and removed
    EXPECT_EQ(app->RecentFiles().Entries(),
              (std::vector<std::string>{WinPath("r1.veltra"), WinPath("r2.veltra")}));
    EXPECT_EQ(host.ProfileFake().GetString(kRecentSection, "File3"), std::nullopt);
}

TEST_F(AppTest, CommandLineParsing) {
    struct Case {
        std::vector<std::string> args;
        Shell shell;
        std::string file;
        bool embedding;
        std::string printer;
    };
    const Case cases[] = {
        {{}, Shell::FileNew, "", false, ""},
        {{"box.veltra"}, Shell::FileOpen, "box.veltra", false, ""},
        {{"/home/u/box.veltra"}, Shell::FileOpen, "/home/u/box.veltra", false, ""},
        {{"/p", "box.veltra"}, Shell::FilePrint, "box.veltra", false, ""},
        {{"-PT", "box.veltra", "Laser", "drv", "lpt1"},
         Shell::FilePrintTo,
         "box.veltra",
         false,
         "Laser"},
        {{"/Embedding"}, Shell::Nothing, "", true, ""},
        {{"-embedding", "x.veltra"}, Shell::FileOpen, "x.veltra", true, ""},
    };
    for (const Case& c : cases) {
        ui::CommandLineInfo info = ui::App::ParseCommandLine(c.args);
        EXPECT_EQ(info.shell, c.shell) << c.args.size();
        EXPECT_EQ(info.fileName, c.file);
        EXPECT_EQ(info.embedding, c.embedding);
        EXPECT_EQ(info.printerName, c.printer);
    }
}

TEST_F(AppTest, ShellCommandOpensTheFileOrMakesANewDocument) {
    EXPECT_TRUE(app->ProcessShellCommand(ui::App::ParseCommandLine({})));
    ASSERT_EQ(Docs().DocumentCount(), 1);
    EXPECT_EQ(frame->ActiveDocument()->Title(), "Veltrano1");
    Docs().CloseAllDocuments();

    WriteDoc("cmd.veltra", "cmd");
    EXPECT_TRUE(app->ProcessShellCommand(ui::App::ParseCommandLine({WinPath("cmd.veltra")})));
    ASSERT_EQ(Docs().DocumentCount(), 1);
    EXPECT_EQ(frame->ActiveDocument()->Title(), "cmd.veltra");
    Docs().CloseAllDocuments();

    // A file that cannot be opened fails the start.
    EXPECT_FALSE(app->ProcessShellCommand(ui::App::ParseCommandLine({WinPath("none.veltra")})));
    EXPECT_EQ(Docs().DocumentCount(), 0);

    // Print: open, print, close, and the program ends.
    EXPECT_FALSE(
        app->ProcessShellCommand(ui::App::ParseCommandLine({"/p", WinPath("cmd.veltra")})));
    EXPECT_EQ(app->printed, 1);
    EXPECT_EQ(Docs().DocumentCount(), 0);

    EXPECT_TRUE(app->ProcessShellCommand(ui::App::ParseCommandLine({"/Embedding"})));
    EXPECT_EQ(Docs().DocumentCount(), 0);
}

TEST_F(AppTest, ExitAsksForModifiedDocumentsThenQuits) {
    Docs().NewDocument()->SetModifiedFlag();
    Docs().NewDocument();
    FrameDriver drive(*frame);
    host.AnswerMessage(ui::kCancel);
    EXPECT_TRUE(drive.Command(ui::AppExit.pl));
    EXPECT_EQ(Docs().DocumentCount(), 2);
    EXPECT_FALSE(host.QuitCode().has_value());

    host.AnswerMessage(ui::kNo);
    EXPECT_TRUE(frame->UserCloses());
    EXPECT_EQ(Docs().DocumentCount(), 0);
    EXPECT_EQ(host.QuitCode(), 0);
    EXPECT_EQ(host.Messages().size(), 2u);  // only the modified one asked, each time
}

}  // namespace
