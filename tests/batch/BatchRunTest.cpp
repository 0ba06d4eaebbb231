/*
 * Runs the batch command through the whole program: a query file is put into a temporary folder,
 * the scripted host answers the file dialog with its path, and the frame driver sends the command.
 * The tests then look at what the run leaves behind, which is the open documents, the files in the
 * folder, the text of the report and the message boxes. Run does these steps for ordinary text
 * files; tests that need special bytes, odd paths or a cancelled dialog answer the dialog and send
 * the command themselves. The program has to be started by SetUp before a command can be sent.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "app/BatchCommand.h"
#include "app/Commands.h"
#include "app/ImportCommands.h"
#include "app/MainFrm.h"
#include "app/VeltranoApp.h"
#include "doc/Document.h"
#include "platform/testing/FrameDriver.h"
#include "platform/testing/ScriptedHost.h"
#include "platform/text/CodePage.h"
#include "platform/ui/ChildFrame.h"
#include "platform/ui/Document.h"
#include "view/VeltranoView.h"

namespace veltrano {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

// The six sheet keys in the order in which they are read, to be placed straight after a layout
// switch line. Sheet(100, 100) leaves at most 90 by 85 between the margins: 100 - 5 - 5 across and
// 100 - 10 - 5 upwards.
std::string Sheet(int w, int h) {
    return "sheetWidth: " + std::to_string(w) + "\r\nsheetHeight: " + std::to_string(h) +
           "\r\nsheetMarginBottom: 10\r\nsheetMarginTopMin: 5\r\nsheetMarginLeftMin: 5\r\n"
           "sheetMarginRightMin: 5\r\n";
}
// Keys are read in a fixed order, so the lines must keep this one. With kSizes and no tail a query
// is seven lines long, which the line numbers expected in the reports build on.
std::string Query(const std::string& number, const std::string& model, const std::string& flute,
                  const std::string& sizes, const std::string& tail = "") {
    return "queryno: " + number + "\r\ntemplate: " + model + "\r\nflute: " + flute +
           "\r\nthickness: 3\r\n" + sizes + tail;
}
const std::string kSizes = "length: 300\r\nwidth: 200\r\nheight: 150\r\n";

// The whole program with its File > New based on file, in a program folder of its own; the
// query files lie in a folder beside it.
class BatchRunTest : public ::testing::Test {
  protected:
    // The language is set before the program starts, since the expected reports and boxes are
    // English. A failed ASSERT here keeps the test body from running, so no test works with a
    // program that did not start.
    void SetUp() override {
        host.SystemFake().polish = false;
        fs::create_directories(dir.Native() + "/Database");
        // Titles is compared with the documents of the run alone, so a start with this argument
        // must open no document of its own.
        app = std::make_unique<CVeltranoApp>(std::vector<std::string>{"/Embedding"}, dir.Win());
        ASSERT_TRUE(app->InitInstance());
        driver = std::make_unique<platform::testing::FrameDriver>(*app->Frame());
        fs::create_directories(Orders());
        startMessages = host.Messages().size();  // the start's own (no font in this folder)
    }
    // The same folder in two spellings: this one for the file calls of the test, OrdersWin for
    // paths the program receives or shows. Only OrdersWin ends with a separator, so a name is
    // appended to it directly, while this one needs a "/" first.
    std::string Orders() const { return dir.Native() + "/orders"; }
    std::string OrdersWin() const { return dir.Win() + "orders\\"; }
    // Writes the query file (Windows-1250) and runs the command on it through its dialog.
    void Run(const std::string& text, const std::string& name = "week.txt") {
        dir.Write("orders/" + name, platform::text::Utf8ToCp1250(text));
        // The answer has to be waiting before the command is sent, because the dialog opens and
        // closes inside Command.
        host.AnswerFile(OrdersWin() + name);
        ASSERT_TRUE(driver->Command(cmd::FileNewFromBatch.en));
    }
    // Names only, without going into subfolders. The set makes the comparison independent of the
    // order in which the file system lists the entries, and a file written twice counts once.
    Names FilesIn(const std::string& folder) const {
        Names names;
        for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename());
        return names;
    }
    // The report is stored in Windows-1250, so it is turned back into UTF-8 before it is compared
    // with the literals of the tests.
    std::string Report(const std::string& name = "week_report.txt") const {
        return platform::text::Cp1250ToUtf8(dir.Read("orders/" + name));
    }
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (platform::ui::Document* d : app->Docs().Documents()) titles.push_back(d->Title());
        return titles;
    }

    // The boxes shown since the start.
    std::size_t BoxesShown() const { return host.Messages().size() - startMessages; }

    // Subtracted by BoxesShown: with one message from the start and two in all, a test sees one
    // box.
    std::size_t startMessages = 0;
    // The order of these members matters, because they are destroyed from the last to the first.
    // The driver goes before the program whose frame it was given, and both go while the host, its
    // scope and the folder still exist.
    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    apptest::TempFolder dir;
    std::unique_ptr<CVeltranoApp> app;
    std::unique_ptr<platform::testing::FrameDriver> driver;
};

TEST_F(BatchRunTest, ThreeQueriesGiveTheirDocumentsTheirFilesAndTheReport) {
    const std::string text =
        Query("12.5", "FEFCO 0300", "B", kSizes,
              "Layout: yes\r\n" + Sheet(1600, 1200) + "LidLayout: yes\r\n" + Sheet(1600, 1200)) +
        Query("A7", "ECMA A20.20.03.01 ReversedTuckEnd", "E",
              "length: 80\r\nwidth: 50\r\nheight: 120\r\n") +
        Query("9", "FLUTE B", "B", kSizes, "Layout: yes\r\n" + Sheet(1000, 700));
    Run(text);

    EXPECT_EQ(Titles(), (std::vector<std::string>{"12.5", "A7", "9"}));
    // Four files come from the first query and one from the second, which asks for no layout. The
    // third asks for one, but its model is neither FEFCO nor ECMA, so it gets a document and no
    // file. The part of "12.5" after the dot is not in the file names.
    EXPECT_EQ(FilesIn(Orders()), (Names{"week.txt", "week_report.txt", "12.dxf", "12Lid.dxf",
                                        "12Layout.dxf", "12LidLayout.dxf", "A7.dxf"}));
    // A search backwards from position 0 can match only at the very beginning, so this asks
    // whether the file starts with the first section of a DXF file.
    for (const char* f : {"12.dxf", "12Lid.dxf", "12Layout.dxf", "12LidLayout.dxf", "A7.dxf"})
        EXPECT_EQ(dir.Read(std::string("orders/") + f).rfind("0\r\nSECTION\r\n", 0), 0u) << f;
    EXPECT_EQ(Report(),
              "Batch run of week.txt\r\n"
              "\r\n"
              "Query 1 (line 1): \"12.5\"\r\n"
              "  Model: \"FEFCO 0300\"\r\n"
              "  Files written:\r\n"
              "    12.dxf\r\n"
              "    12Lid.dxf\r\n"
              "    12Layout.dxf\r\n"
              "    12LidLayout.dxf\r\n"
              "\r\n"
              "Query 2 (line 22): \"A7\"\r\n"
              "  Model: \"ECMA A20.20.03.01 ReversedTuckEnd\"\r\n"
              "  Files written:\r\n"
              "    A7.dxf\r\n"
              "\r\n"
              "Query 3 (line 29): \"9\"\r\n"
              "  Model: \"FLUTE B\"\r\n"
              "  Not generated: only FEFCO and ECMA models are made.\r\n"
              "  No file written.\r\n"
              "\r\n"
              "Queries: 3. Files written: 5. Refused: 0.\r\n");
    // No box stopped the run; the folder is remembered.
    EXPECT_EQ(BoxesShown(), 0u) << host.LastMessageText();
    EXPECT_EQ(app->Frame()->ExportFolder, OrdersWin());
    EXPECT_EQ(dir.Read("SettingsPathExport.db"), OrdersWin() + "\r\n");

    // Each document shows its layer 0 with the model when the user goes back to it.
    for (platform::ui::ChildFrame* child : app->Frame()->Children()) {
        app->Frame()->ActivateChild(child);
        driver->Idle();
    }
    // Index 1 is the document of "A7", the last query for which a model is drawn; the document of
    // "9" stays without one.
    auto* last = dynamic_cast<doc::CVeltranoDoc*>(app->Docs().Documents()[1]);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->m_nCurrentLayer, 0);
    EXPECT_GT(*last->LayerUsed(0), 0);
}

TEST_F(BatchRunTest, AQuerynoThatLeavesTheFolderIsRefused) {
    Run(Query("../x", "FEFCO 0201", "B", kSizes) + Query("sub/y", "FEFCO 0201", "B", kSizes) +
        Query("ok", "FEFCO 0201", "B", kSizes));
    // A refused query gets no document at all, unlike a query with an unknown FEFCO model, whose
    // empty document is opened.
    EXPECT_EQ(Titles(), std::vector<std::string>{"ok"});
    EXPECT_EQ(FilesIn(Orders()), (Names{"week.txt", "week_report.txt", "ok.dxf"}));
    // The orders folder lies directly in the program folder, so "../x" would end up there. Neither
    // that name nor a changed form of it may appear.
    EXPECT_FALSE(fs::exists(dir.Native() + "/x.dxf"));
    EXPECT_FALSE(fs::exists(dir.Native() + "/_x.dxf"));
    const std::string report = Report();
    EXPECT_NE(report.find("Query 1 (line 1): \"../x\"\r\n  Refused, nothing made: the \"queryno:\" "
                          "value holds a folder separator or a drive colon.\r\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("Query 2 (line 8): \"sub/y\"\r\n  Refused"), std::string::npos);
    EXPECT_NE(report.find("Queries: 3. Files written: 1. Refused: 2."), std::string::npos);
}

TEST_F(BatchRunTest, TheReportTellsWhatAQueryLacksAndWhatIsReplaced) {
    // The first query has no flute line and an unclear thickness; the second has the first's
    // number and no height; the third names a FEFCO model the catalogue does not have.
    Run("queryno: 5\r\ntemplate: FEFCO 0201\r\nthickness: -3\r\n" + kSizes +
        "queryno: 5\r\ntemplate: FEFCO 0201\r\nflute: C\r\nthickness: 4\r\nlength: 300\r\n"
        "width: 200\r\n" +
        Query("6", "FEFCO 9999", "B", kSizes));
    EXPECT_EQ(Titles(), (std::vector<std::string>{"5", "5", "6"}));
    // Both queries numbered 5 write 5.dxf, so one file is left on disk. The report counts writes
    // and not files, which is why it says 2.
    EXPECT_EQ(FilesIn(Orders()), (Names{"week.txt", "week_report.txt", "5.dxf"}));
    EXPECT_EQ(Report(),
              "Batch run of week.txt\r\n"
              "\r\n"
              "Query 1 (line 1): \"5\"\r\n"
              "  Model: \"FEFCO 0201\"\r\n"
              "  No \"flute:\" line: flute E taken.\r\n"
              "  thickness: \"-3\" read as 3\r\n"
              "  Files written:\r\n"
              "    5.dxf\r\n"
              "\r\n"
              "Query 2 (line 7): \"5\"\r\n"
              "  Model: \"FEFCO 0201\"\r\n"
              "  Keys not found: height:\r\n"
              "  Files written:\r\n"
              "    5.dxf (replaces the file of an earlier query)\r\n"
              "\r\n"
              "Query 3 (line 13): \"6\"\r\n"
              "  Model: \"FEFCO 9999\"\r\n"
              "  Nothing drawn: the model is not in the catalogue.\r\n"
              "  No file written.\r\n"
              "\r\n"
              "Queries: 3. Files written: 2. Refused: 0.\r\n");
}

TEST_F(BatchRunTest, ASheetTooSmallIsNotedInTheReportNotInABox) {
    // A blank for a box of 300 by 200 by 150 cannot fit a sheet of 100 by 100. The count is then 0
    // and no sLayout.dxf is written, while the model's own file still is.
    Run(Query("s", "FEFCO 0201", "B", kSizes, "Layout: yes\r\n" + Sheet(100, 100)));
    EXPECT_EQ(BoxesShown(), 0u) << host.LastMessageText();
    EXPECT_EQ(FilesIn(Orders()), (Names{"week.txt", "week_report.txt", "s.dxf"}));
    EXPECT_NE(Report().find("  0 units arranged on the sheet\r\n  Files written:\r\n    s.dxf\r\n"),
              std::string::npos)
        << Report();
}

TEST_F(BatchRunTest, AFileThatCannotBeWrittenIsNotedAndTheRunGoesOn) {
    // A folder stands where the bottom's file and where the report would go.
    fs::create_directories(Orders() + "/e.dxf");
    // A folder of the same name makes opening the file for writing fail whatever rights the user
    // has, so the test does not depend on file permissions.
    fs::create_directories(Orders() + "/week_report.txt");
    Run(Query("e", "FEFCO 0300", "B", kSizes) + Query("f", "FEFCO 0201", "B", kSizes));
    // Neither the lid of the same query nor the query after it may be lost because e.dxf could not
    // be written.
    EXPECT_TRUE(fs::is_regular_file(Orders() + "/eLid.dxf"));
    EXPECT_TRUE(fs::is_regular_file(Orders() + "/f.dxf"));
    // The only box is the one at the end, about the report.
    ASSERT_EQ(BoxesShown(), 1u);
    EXPECT_EQ(host.LastMessageText(),
              "The batch report could not be written:\n" + OrdersWin() + "week_report.txt");

    // Only the folder in the report's place is taken away. The one named e.dxf stays, so the
    // second run fails at the same file but can now write that into its report.
    fs::remove(Orders() + "/week_report.txt");
    Run(Query("e", "FEFCO 0300", "B", kSizes));
    EXPECT_NE(Report().find("  e.dxf: Save error!\r\n  Files written:\r\n    eLid.dxf\r\n"),
              std::string::npos)
        << Report();
    // Counted from the start of the program, so this is still the box of the first run; the second
    // run added none.
    EXPECT_EQ(BoxesShown(), 1u);
}

TEST_F(BatchRunTest, AFileWithoutQueriesOpensNothingAndSaysSo) {
    // Keys are matched with their case, so "QUERYNO:" begins no query. The report is written even
    // then, under a name made from none.txt.
    Run("template: FEFCO 0201\r\nQUERYNO: 1\r\n", "none.txt");
    EXPECT_TRUE(Titles().empty());
    EXPECT_EQ(Report("none_report.txt"),
              "Batch run of none.txt\r\n\r\nThe file holds no line beginning with \"queryno:\": "
              "nothing was made.\r\n");
    EXPECT_EQ(app->Frame()->ExportFolder, OrdersWin());
}

TEST_F(BatchRunTest, CancelChangesNothingAndAFileThatDoesNotOpenIsAnOpenError) {
    const std::string before = app->Frame()->ExportFolder;
    // An empty result stands for a dialog closed with Cancel. The command is sent with its Polish
    // id here and with its English id in the other tests, and both must reach the same code.
    host.AnswerFile(platform::ui::FileDialogResult{});
    ASSERT_TRUE(driver->Command(cmd::FileNewFromBatch.pl));
    EXPECT_EQ(app->Frame()->ExportFolder, before);
    EXPECT_EQ(BoxesShown(), 0u);
    ASSERT_EQ(host.FileRequests().size(), 1u);
    EXPECT_EQ(host.FileRequests()[0].title, "Import file");
    EXPECT_EQ(host.FileRequests()[0].filter, "File containing template data (*.TXT)|*.txt||");

    host.AnswerFile(OrdersWin() + "missing.txt");
    ASSERT_TRUE(driver->Command(cmd::FileNewFromBatch.en));
    EXPECT_EQ(host.LastMessageText(), "Open error!");
    EXPECT_TRUE(Titles().empty());
    // When the file cannot be opened there is no run to tell about, so no report is left beside
    // it.
    EXPECT_FALSE(fs::exists(Orders() + "/missing_report.txt"));
}

// A query file saved as UTF-8 with its byte-order mark keeps its first query.
TEST_F(BatchRunTest, AUtf8FileWithItsByteOrderMarkKeepsItsFirstQuery) {
    // Written directly and not through Run, which would convert the text to Windows-1250. If the
    // mark stayed in the text, the first line would not begin with "queryno:" and query 1 would be
    // lost.
    dir.Write("orders/bom.txt", "\xEF\xBB\xBF" + Query("1", "FEFCO 0201", "B", kSizes) +
                                    Query("2", "FEFCO 0201", "B", kSizes));
    host.AnswerFile(OrdersWin() + "bom.txt");
    ASSERT_TRUE(driver->Command(cmd::FileNewFromBatch.en));
    EXPECT_EQ(Titles(), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(fs::exists(Orders() + "/1.dxf"));
    EXPECT_EQ(BoxesShown(), 0u) << host.LastMessageText();
}

// A path that is no regular file is refused at once, and nothing is made: a pipe without a
// writer would hold the run, a device would give bytes without end. So is a file longer than
// a query file can be.
TEST_F(BatchRunTest, WhatIsNoRegularFileOrTooLongIsRefused) {
    ASSERT_EQ(::mkfifo((Orders() + "/pipe.txt").c_str(), 0600), 0);
    // The link itself looks like an ordinary name in the folder, so the check has to judge what
    // the link leads to.
    fs::create_symlink("/dev/zero", Orders() + "/zero.txt");
    fs::create_directory(Orders() + "/folder.txt");
    for (const char* name : {"pipe.txt", "zero.txt", "folder.txt"}) {
        SCOPED_TRACE(name);
        host.AnswerFile(OrdersWin() + name);
        ASSERT_TRUE(driver->Command(cmd::FileNewFromBatch.en));
        EXPECT_EQ(host.LastMessageText(),
                  "The chosen path is no regular file (a folder, a device or a pipe); it was not "
                  "read.");
    }
    {
        // The unnamed stream is closed at the end of this statement, so the query is on disk
        // before the file is resized. The file begins with a good query, which leaves its length
        // as the only ground for refusal.
        std::ofstream(Orders() + "/long.txt") << Query("1", "FEFCO 0201", "B", kSizes);
        // Resizing fills the file up with zero bytes to one byte past the limit, the smallest size
        // that must be refused.
        fs::resize_file(Orders() + "/long.txt", kMostQueryFileBytes + 1);
        host.AnswerFile(OrdersWin() + "long.txt");
        ASSERT_TRUE(driver->Command(cmd::FileNewFromBatch.en));
        EXPECT_EQ(host.LastMessageText(), "The file is larger than 16 MB; it was not read.");
    }
    EXPECT_TRUE(Titles().empty());
    for (const char* report : {"pipe_report.txt", "zero_report.txt", "long_report.txt"})
        EXPECT_FALSE(fs::exists(Orders() + "/" + report)) << report;
}

TEST_F(BatchRunTest, TheWrittenFilesAreReadByAnIndependentReader) {
    // The check needs Python with the ezdxf module; where the import fails the test is skipped and
    // does not count as a failure.
    if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "ezdxf is not installed";
    Run(Query("r", "FEFCO 0300", "C", kSizes,
              "Layout: yes\r\n" + Sheet(1600, 1200) + "LidLayout: yes\r\n" + Sheet(1600, 1200)));
    const std::string script = std::string(VELTRANO_SOURCE_DIR) + "/tests/export/dxf_check.py";
    for (const char* f : {"r.dxf", "rLid.dxf", "rLayout.dxf", "rLidLayout.dxf"}) {
        SCOPED_TRACE(f);
        // The path stands in single quotes so that a space in the folder's name does not split it
        // into two arguments.
        const std::string cmd =
            "/usr/bin/python3 " + script + " summary '" + Orders() + "/" + f + "' >/dev/null";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
    }
}

}  // namespace
}  // namespace veltrano
