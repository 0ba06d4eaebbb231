// The symbol library: its records, the library dialog's Add and Rename, the preview's reader
// and fit, the symbol tool and the default library the build makes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "devtools/DefaultSymbols.h"
#include "doc/Document.h"
#include "doc/SymbolDrawings.h"
#include "platform/gfx/RecordingCanvas.h"
#include "tests/doc/FixtureBuilder.h"
#include "tests/tools/ToolDriver.h"

namespace {

using platform::testing::DialogDriver;
using tools::CSymbolListDlg;
using toolstest::ToolRig;

// Sent through ToolRig::Command, this opens the library dialog; accepting a symbol there leaves
// the view with ToolSymbol active.
constexpr int kSymbolCmd = 33009;

// A folder under /tmp with an empty Symbols\ folder, removed at the end.
struct Folder : toolstest::TempFolder {
    // Only the Symbols folder is made, no database file, so each test decides whether the user
    // file is absent, empty or filled. The tests use `native` for direct file access and `win` for
    // paths handed to the dialog and the reader.
    Folder() : TempFolder("symbols") { std::filesystem::create_directories(native / "Symbols"); }
};

// Record i starts at byte 256 * i and is named "S" plus i. All share one path, so the tests tell
// them apart by name or position.
std::string Records(int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += view::EncodeSymbolRecord("S" + std::to_string(i), "Symbols\\s.veltra");
    return out;
}

// The layout is 50 bytes of name, 120 of path and 86 reserved, 256 together. The two text fields
// are padded with spaces but the reserved tail with zero bytes, so a reader has to trim the first
// two.
TEST(SymbolRecords, BytesOfARecord) {
    const std::string r = view::EncodeSymbolRecord("Góra", "Symbols\\up.veltra");
    ASSERT_EQ(r.size(), 256u);
    // "ó" is two bytes in the UTF-8 source but the single byte F3 in the record, so the name takes
    // 4 bytes and the padding 46. The hex escape ends by itself at "r", which is no hex digit.
    EXPECT_EQ(r.substr(0, 50), "G\xF3ra" + std::string(46, ' '));
    EXPECT_EQ(r.substr(50, 120), "Symbols\\up.veltra" + std::string(103, ' '));
    EXPECT_EQ(r.substr(170), std::string(86, '\0'));
    // Longer fields are cut to theirs.
    const std::string cut = view::EncodeSymbolRecord(std::string(60, 'n'), std::string(130, 'p'));
    EXPECT_EQ(cut.substr(0, 50), std::string(50, 'n'));
    EXPECT_EQ(cut.substr(50, 120), std::string(120, 'p'));
    EXPECT_EQ(view::CutSymbolName(std::string(60, 'n')), std::string(50, 'n'));
    // A file of 600 bytes holds two records; the tail is ignored.
    view::SymbolTables t;
    // 2 * 256 + 88 = 600 bytes. The result is the number of whole records added, not of bytes
    // read.
    EXPECT_EQ(view::AddSymbolRecords(Records(2) + std::string(88, 'x'), true, t), 2);
    EXPECT_EQ(t.SymbolNames, (std::vector<std::string>{"S0", "S1"}));
}

// The library dialog on a database folder of its own.
struct LibraryRig {
    // Declared first so that it is destroyed last: the dialog goes while the host object still
    // exists.
    platform::testing::ScriptedHost host;
    Folder db;
    view::SymbolTables library;
    CSymbolListDlg dlg;
    LibraryRig() {
        platform::ui::SetCurrentHost(&host);
        // Each message gets its own text, so a test can tell from the host's log which refusal it
        // met. The dialog works on `library` through a pointer, so its changes can be checked
        // after it closes.
        dlg.m_databaseFolder = db.win;
        dlg.m_library = &library;
        dlg.m_wrongFolder = "wrong folder";
        dlg.m_builtIn = "built in";
        dlg.m_selectFirst = "select first";
        dlg.m_notVeltrano = "Selected file is not a Veltrano 2.x file";
        dlg.m_writeFailed = "not written";
    }
    // The current host is global; clearing it keeps the next rig or test from reaching a destroyed
    // one.
    ~LibraryRig() { platform::ui::SetCurrentHost(nullptr); }
    // Shows the dialog and runs the script in it.
    void Show(std::function<void(DialogDriver&)> script) {
        // The script has to be registered before DoModal, which runs it and returns only when the
        // dialog is over. Answers for nested dialogs, from Name or AnswerFile, must likewise be
        // queued before Show.
        host.OnceDialog(dlg, std::move(script));
        dlg.DoModal();
    }
    // Queues one answer to the name prompt. The script runs after this method has returned, so it
    // captures the name by value.
    void Name(std::string name) {
        host.OnceDialog(tools::CTextInputDlg::kTemplateId, [name](DialogDriver& d) {
            d.SetText(tools::CTextInputDlg::kValue, name);
            d.Click(platform::ui::kOk);
        });
    }
};

TEST(SymbolLibrary, AddAppendsARecordAtTheEndOfTheUserFile) {
    LibraryRig r;
    r.db.Write("SymbolsSet.db", Records(5));
    // The table is loaded from the same bytes as the file, so positions in the table and record
    // numbers agree before the Add.
    view::AddSymbolRecords(r.db.Read("SymbolsSet.db"), true, r.library);
    r.host.AnswerFile(r.db.win + "Symbols\\Arrow.left.veltra");
    std::string proposed;
    r.host.OnceDialog(tools::CTextInputDlg::kTemplateId, [&](DialogDriver& d) {
        proposed = d.Text(tools::CTextInputDlg::kValue);
        // Ten characters longer than the name field, to show that Add cuts the name to 50 rather
        // than letting it run into the path.
        d.SetText(tools::CTextInputDlg::kValue, std::string(60, 'a'));
        d.Click(platform::ui::kOk);
    });
    std::vector<std::string> items;
    r.Show([&](DialogDriver& d) {
        d.Click(CSymbolListDlg::kAdd);
        items = d.Items(CSymbolListDlg::kList);
        // The library dialog is cancelled, yet the checks below expect the new record: Add takes
        // effect at once and does not wait for OK.
        d.Click(platform::ui::kCancel);
    });
    EXPECT_EQ(proposed, "Arrow.left");
    const std::string file = r.db.Read("SymbolsSet.db");
    ASSERT_EQ(file.size(), 1536u);
    // Five records end at 5 * 256 = 1280, so the new one fills bytes 1280 to 1535 and the file
    // grows to 1536. Its record number is therefore 5.
    EXPECT_EQ(file.substr(1280),
              view::EncodeSymbolRecord(std::string(50, 'a'), "Symbols\\Arrow.left.veltra"));
    ASSERT_EQ(r.library.SymbolCount, 6);
    EXPECT_EQ(r.library.SymbolRecordIndex[5], 5);
    EXPECT_EQ(r.library.SymbolIsUser[5], 1);
    EXPECT_EQ(r.library.SymbolFiles[5], "Symbols\\Arrow.left.veltra");
    EXPECT_EQ(items.size(), 6u);
}

TEST(SymbolLibrary, NameProposalsAndRefusedFolders) {
    // Only the part after the last dot is dropped, and a name without a dot is proposed whole.
    const struct {
        const char* file;
        const char* proposal;
    } kNames[] = {{"Arrow", "Arrow"}, {"a.b.c.veltra", "a.b.c"}};
    for (const auto& c : kNames) {
        LibraryRig r;
        r.db.Write("SymbolsSet.db", "");
        r.host.AnswerFile(r.db.win + "Symbols\\" + c.file);
        // Stays "?" if the name prompt never opens, which an empty proposal could not be told from
        // otherwise. Cancelling the prompt must leave the library as it was.
        std::string proposed = "?";
        r.host.OnceDialog(tools::CTextInputDlg::kTemplateId, [&](DialogDriver& d) {
            proposed = d.Text(tools::CTextInputDlg::kValue);
            d.Click(platform::ui::kCancel);
        });
        r.Show([](DialogDriver& d) { d.Click(CSymbolListDlg::kAdd); });
        EXPECT_EQ(proposed, c.proposal) << c.file;
        EXPECT_EQ(r.library.SymbolCount, 0);
    }
    // The second path differs from the accepted folder only in the case of its first letter: the
    // comparison is case-sensitive, although Windows paths usually are not.
    for (const char* outside : {"Other\\x.veltra", "symbols\\x.veltra"}) {
        LibraryRig r;
        r.db.Write("SymbolsSet.db", "");
        r.host.AnswerFile(r.db.win + outside);
        r.Show([](DialogDriver& d) { d.Click(CSymbolListDlg::kAdd); });
        ASSERT_EQ(r.host.Messages().size(), 1u) << outside;
        EXPECT_EQ(r.host.Messages()[0].text, "wrong folder");
        EXPECT_EQ(r.library.SymbolCount, 0);
        EXPECT_EQ(r.db.Read("SymbolsSet.db"), "");
    }
}

TEST(SymbolLibrary, ARecordThatCannotBeWrittenIsReportedAndNotListed) {
    LibraryRig r;  // no "SymbolsSet.db" at all, so nothing opens it for writing
    r.host.AnswerFile(r.db.win + "Symbols\\new.veltra");
    r.Name("New");
    std::vector<std::string> items;
    r.Show([&](DialogDriver& d) {
        d.Click(CSymbolListDlg::kAdd);
        items = d.Items(CSymbolListDlg::kList);
    });
    EXPECT_EQ(r.host.LastMessageText(), "not written");
    // The table and the list change only after the record is on disk; otherwise they would show a
    // symbol that is gone at the next load. The failed Add does not create the file either.
    EXPECT_EQ(r.library.SymbolCount, 0);
    EXPECT_TRUE(items.empty());
    EXPECT_FALSE(std::filesystem::exists(r.db.native / "SymbolsSet.db"));
}

TEST(SymbolLibrary, RenameWritesTheNameFieldOfItsOwnRecordOnly) {
    LibraryRig r;
    std::string file = Records(3);
    // Byte 200 of a record lies in its reserved tail, 170 to 255. Encoding the whole record anew
    // on Rename would reset it to zero, so only the name field may be written.
    file[256 + 200] = 'R';  // a reserved byte of record 1 that must stay
    r.db.Write("SymbolsSet.db", file);
    view::AddSymbolRecords(file, true, r.library);
    r.library.Add("Built", "Symbols\\b.veltra", 0, false);
    r.Name("Renamed");
    std::vector<std::string> items;
    int selection = 0;
    r.Show([&](DialogDriver& d) {
        d.Select(CSymbolListDlg::kList, 1);  // sorted: Built, S0, S1, S2
        // A failed ASSERT here leaves only the lambda, not the test, so the checks after Show
        // still run.
        ASSERT_EQ(d.Items(CSymbolListDlg::kList)[2], "S1");
        // List position 2 is record 1, because the list is sorted and "Built" comes first. Rename
        // has to map the position back to the table before it computes the file offset.
        d.Select(CSymbolListDlg::kList, 2);
        d.Click(CSymbolListDlg::kRename);
        items = d.Items(CSymbolListDlg::kList);
        selection = d.Selection(CSymbolListDlg::kList);
        d.Select(CSymbolListDlg::kList, 0);  // the built-in one
        d.Click(CSymbolListDlg::kRename);
    });
    std::string expected = file;
    // Record 1 starts at 256, and 7 letters plus 43 spaces fill the 50-byte field, so old letters
    // cannot show behind a shorter name.
    expected.replace(256, 50, "Renamed" + std::string(43, ' '));
    EXPECT_EQ(r.db.Read("SymbolsSet.db"), expected);
    EXPECT_EQ(r.library.SymbolNames[1], "Renamed");
    // The list is sorted again, which moves the renamed entry from position 2 to 1. The selection
    // is cleared, so a further Rename needs a new choice.
    EXPECT_EQ(items, (std::vector<std::string>{"Built", "Renamed", "S0", "S2"}));
    EXPECT_EQ(selection, -1);
    ASSERT_EQ(r.host.Messages().size(), 1u);
    EXPECT_EQ(r.host.Messages()[0].text, "built in");
    EXPECT_EQ(r.host.Messages()[0].icon, platform::ui::Icon::Warning);
}

// ---------------------------------------------------------------- preview

doctest::FixtureSpec SymbolSpec() {
    doctest::FixtureSpec s;
    // Only the first line should survive reading. If the second were counted, its ends at a
    // million either way would swamp the box and the preview scale.
    s.layers[0].lines = {{20, 0, 0, 100, 0}, {2000, -1e6, 5, 1e6, 5}, {21, 3, 3, 3, 3}};
    s.layers[0].arcs = {{21, 50, 25, 10, 0, 360}, {21, 10, 10, 0, 0, 90}};
    s.layers[0].dims = {{20, 0, -5, 100, -5}};
    // Lies on layer 2 and reaches x = 500; a reader that took more than layer 0 would return a
    // second line.
    s.layers[2].lines = {{1, 0, 0, 500, 0}};
    s.texts[0] = {{20, 10, 40, 90, 5, 0, 1, "$CustName$"}, {20, 1, 1, 0, 0, 0, 0, "flat"}};
    return s;
}

TEST(SymbolPreview, ReadsLayerZeroOfEachVersion) {
    Folder db;
    // The same drawing is written in both versions. Read as 2.2.0 it yields no texts and the box
    // starts at the line's x = 0; read as 2.3.0 the upright text extends the box left to -16.
    const struct {
        const char* magic;
        int code;
        std::size_t texts;
        double minX;
    } kCases[] = {{"Veltrano_file_ver.2.2.0", 220, 0, 0}, {"Veltrano_file_ver.2.3.0", 230, 1, -16}};
    for (const auto& c : kCases) {
        db.Write("s.veltra", doctest::FixtureBuilder::Build(c.magic, c.code, SymbolSpec()));
        tools::SymbolDrawing s;
        ASSERT_EQ(tools::ReadSymbolDrawing(db.win + "s.veltra", s), tools::SymbolRead::Ok)
            << c.magic;
        EXPECT_EQ(s.version, c.code);
        // The construction line and the empty one are dropped, the zero arc too.
        ASSERT_EQ(s.lines.size(), 1u) << c.magic;
        EXPECT_EQ(s.lines[0].x2, 100);
        ASSERT_EQ(s.arcs.size(), 1u) << c.magic;
        ASSERT_EQ(s.texts.size(), c.texts) << c.magic;
        if (c.texts) {
            EXPECT_EQ(s.texts[0].angle, 90);
        }
        EXPECT_EQ(s.minX, c.minX) << c.magic;
    }
    // The writer's own 2.5.0 file of a drawing.
    const doc::SymbolDrawing drawing{"t.veltra", [](doc::CVeltranoDoc& d) {
                                         d.AddLine(20, 0, 0, 100, 0);
                                         d.AddLine(20, 0, 0, 0, 50);
                                         d.AddText(21, 5, 5, 90, 4, 1, 0, "up");
                                     }};
    // The scratch path is inside the temporary folder, so anything left there is removed with it.
    db.Write("t.veltra", doc::SymbolFileBytes(drawing, (db.native / "scratch").string()));
    tools::SymbolDrawing s;
    ASSERT_EQ(tools::ReadSymbolDrawing(db.win + "t.veltra", s), tools::SymbolRead::Ok);
    EXPECT_EQ(s.version, 250);
    EXPECT_EQ(s.lines.size(), 2u);
    ASSERT_EQ(s.texts.size(), 1u);
    EXPECT_EQ(std::make_tuple(s.texts[0].kind, s.texts[0].angle, s.texts[0].text),
              std::make_tuple(21, 90.0, std::string("up")));
    EXPECT_EQ(std::make_tuple(s.minX, s.maxX, s.minY, s.maxY),
              std::make_tuple(0.0, 100.0, 0.0, 50.0));
}

TEST(SymbolPreview, AnArcAWholeTurnRoundIsTheFullCircle) {
    // Angles a turn apart fold onto each other in the record; the preview keeps the circle the
    // document would hold, not an arc of no sweep with the box of a point.
    for (const auto& [start, end] : {std::pair{30.0, 390.0}, {-90.0, 270.0}, {10.0, 730.0}}) {
        tools::SymbolDrawing s;
        ASSERT_EQ(s.AddSymbolArc(20, 5, 5, 10, start, end, 0, 0), 1);
        ASSERT_EQ(s.arcs.size(), 1u);
        const doc::CLuk& a = s.arcs[0];
        EXPECT_EQ(std::make_pair(a.startAngle, a.endAngle), std::make_pair(0.0, 360.0))
            << start << " " << end;
        EXPECT_EQ(std::make_tuple(a.minX, a.maxX, a.minY, a.maxY),
                  std::make_tuple(-5.0, 15.0, -5.0, 15.0));
    }
    tools::SymbolDrawing s;
    // Equal angles as given mean no sweep, unlike 30 to 390, so nothing is added and 0 is
    // returned. A zero radius is refused too. The arc added next is at index 0, which shows that
    // neither refusal stored anything.
    EXPECT_EQ(s.AddSymbolArc(20, 5, 5, 10, 30, 30, 0, 0), 0);
    EXPECT_EQ(s.AddSymbolArc(20, 5, 5, 0, 30, 90, 0, 0), 0);
    ASSERT_EQ(s.AddSymbolArc(20, 5, 5, 10, 370, 80, 0, 0), 1);
    EXPECT_EQ(std::make_pair(s.arcs[0].startAngle, s.arcs[0].endAngle), std::make_pair(10.0, 80.0));
}

TEST(SymbolPreview, TheFitCentresTheBox) {
    const tools::PreviewFit f = tools::FitSymbolPreview(0, 100, 0, 50);
    // The width decides: 222 / 100 = 2.22, while the height would allow 211 / 50 = 4.22. The
    // smaller scale keeps both directions inside.
    EXPECT_DOUBLE_EQ(f.scale, 2.22);
    EXPECT_NEAR(f.offsetX, 2, 1e-9);
    // 211 - 111 = 100 free pixels, half of them above the box.
    EXPECT_NEAR(f.offsetY, 53, 1e-9);
    // Pixels count downwards while drawing y grows upwards, so the top edge y = 50 lands at 52 and
    // y = 0 at 163.
    EXPECT_NEAR(f.Y(50), 216 - 111 - 53, 1e-9);
    // A single horizontal line: the width alone decides, the line lies on the middle.
    const tools::PreviewFit line = tools::FitSymbolPreview(0, 100, 5, 5);
    EXPECT_DOUBLE_EQ(line.scale, 2.22);
    // This gives 107.5, the same middle as the box above, which spans 52 to 163. A height of zero
    // must not be used as a divisor for the scale.
    EXPECT_NEAR(line.Y(5), 216 - 3 - 105.5, 1e-9);
}

TEST(SymbolPreview, OlderDamagedOrForeignFilesWarnOnceAndGiveNothing) {
    const std::string good =
        doctest::FixtureBuilder::Build("Veltrano_file_ver.2.3.0", 230, SymbolSpec());
    const std::string kFiles[] = {
        doctest::FixtureBuilder::Build("Veltrano_file_ver.2.1.0", 210, SymbolSpec()),
        good.substr(0, good.size() / 2),
        "hello, this is no drawing",
    };
    // The three cases are a version too old, a valid file cut in half and bytes without a known
    // header; all must end the same way.
    for (const std::string& bytes : kFiles) {
        LibraryRig r;
        r.db.Write("Symbols/x.veltra", bytes);
        r.library.Add("X", "Symbols\\x.veltra", 0, false);
        r.dlg.m_initialSelection = "X";
        r.Show([&](DialogDriver& d) {
            platform::gfx::RecordingCanvas canvas(platform::ISize{700, 400});
            r.dlg.DrawPreview(canvas);
            // The second drawing stands for a repaint: the failure has to be remembered, or each
            // repaint would raise the message again.
            r.dlg.DrawPreview(canvas);
            d.Click(platform::ui::kOk);
        });
        EXPECT_EQ(r.host.Messages().size(), 1u);
        EXPECT_EQ(r.host.LastMessageText(), "Selected file is not a Veltrano 2.x file");
        // The halved file may fail after some elements were read; none of them may remain. OK then
        // returns no name, so an unreadable symbol cannot be chosen.
        EXPECT_TRUE(r.dlg.m_symbol.lines.empty());
        EXPECT_TRUE(r.dlg.m_symbol.texts.empty());
        EXPECT_EQ(r.dlg.m_selectedName, "");
    }
}

// ---------------------------------------------------------------- the symbol tool

TEST(SymbolTool, PlacesTheChosenSymbolMovedInOneStep) {
    ToolRig r;
    Folder db;
    // Written as 2.3.0 because the reader returns no texts for 2.2.0, and the text entry checked
    // below would be missing.
    db.Write("Symbols/sym.veltra",
             doctest::FixtureBuilder::Build("Veltrano_file_ver.2.3.0", 230, SymbolSpec()));
    r.frame.settings.databaseFolder = db.win;
    r.frame.symbols.Add("Sym", "Symbols\\sym.veltra", 0, false);
    r.frame.symbols.Add("Empty", "Symbols\\none.veltra", 1, false);
    r.host.OnceDialog(CSymbolListDlg::kTemplateId, [](DialogDriver& d) {
        EXPECT_EQ(d.Items(CSymbolListDlg::kList), (std::vector<std::string>{"Empty", "Sym"}));
        d.Select(CSymbolListDlg::kList, 1);
        d.Click(platform::ui::kOk);
    });
    r.Command(kSymbolCmd);
    ASSERT_EQ(r.view.m_tool, tools::ToolSymbol);
    EXPECT_EQ(r.document.m_strLastSymbol, "Sym");
    r.Command(32826);  // the current kind is not applied
    // The click point is added to every coordinate: the line's end 100,0 becomes 110,20, the arc's
    // centre 50,25 becomes 60,45 and the text's 10,40 becomes 20,60.
    r.Click(10, 20);
    ASSERT_EQ(r.document.GetLineCount(), 1);
    const doc::CLinia& l = *r.document.GetLine(0);
    EXPECT_EQ(std::make_tuple(l.kind, l.x1, l.y1, l.x2, l.y2),
              std::make_tuple(20, 10.0, 20.0, 110.0, 20.0));
    ASSERT_EQ(r.document.GetArcCount(), 1);
    EXPECT_EQ(std::make_tuple(r.document.GetArc(0)->cx, r.document.GetArc(0)->cy),
              std::make_tuple(60.0, 45.0));
    ASSERT_EQ(r.document.GetTextCount(), 1);
    EXPECT_EQ(r.document.GetText(0)->angle, 90);
    // All three elements share one step, so a single undo removes the whole symbol. Its entries
    // follow the order lines, arcs, texts.
    ASSERT_EQ(r.StackSize(), 1);
    const doc::CUndoStep& step = *r.TopStep();
    ASSERT_EQ(step.GetEntryCount(), 3);
    EXPECT_EQ(step.GetEntry(0)->code, doc::kUndoLineAdded);
    EXPECT_EQ(step.GetEntry(1)->code, doc::kUndoArcAdded);
    // Values 4 and 5 hold the moved position and 7 the angle, which stays 90. The text is kept as
    // the literal "$CustName$", not replaced on placing.
    const doc::CUndoEntry& text = *step.GetEntry(2);
    EXPECT_EQ(std::make_tuple(text.code, text.newValues.v[4], text.newValues.v[5],
                              text.newValues.v[7], text.newValues.text),
              std::make_tuple(doc::kUndoTextAdded, 20.0, 60.0, 90.0, std::string("$CustName$")));

    // A symbol whose file is missing leaves nothing to place: each click an empty step.
    r.host.OnceDialog(CSymbolListDlg::kTemplateId, [](DialogDriver& d) {
        EXPECT_EQ(d.Selection(CSymbolListDlg::kList), 1);  // the last symbol again
        d.Select(CSymbolListDlg::kList, 0);
        d.Click(platform::ui::kOk);
    });
    r.Command(kSymbolCmd);
    r.Click(50, 50);
    // The empty step is still pushed, so the stack grows from 1 to 2 while the document keeps its
    // single line.
    EXPECT_EQ(r.StackSize(), 2);
    EXPECT_EQ(r.TopStep()->GetEntryCount(), 0);
    EXPECT_EQ(r.document.GetLineCount(), 1);
}

// ---------------------------------------------------------------- the default library

TEST(DefaultSymbols, BothLanguagesListTheSameDrawingsAndEachReads) {
    Folder out;
    ASSERT_TRUE(devtools::WriteDefaultSymbols(out.native.string()));
    view::SymbolTables en, pl;
    // Passing false loads these as built-in records, the kind that Rename refuses.
    view::AddSymbolRecords(out.Read("SymbolsSetDefaultEN.db"), false, en);
    view::AddSymbolRecords(out.Read("SymbolsSetDefaultPL.db"), false, pl);
    ASSERT_EQ(en.SymbolCount, static_cast<int>(devtools::DefaultSymbols().size()));
    // Equal lists, order included, mean that record i is the same drawing in both languages and
    // only its name differs. The loop below can therefore check the files through one table.
    EXPECT_EQ(en.SymbolFiles, pl.SymbolFiles);
    EXPECT_EQ(en.SymbolNames[0], "This way up");
    EXPECT_EQ(pl.SymbolNames[0], "Góra");
    for (const std::string& file : en.SymbolFiles) {
        tools::SymbolDrawing s;
        ASSERT_EQ(tools::ReadSymbolDrawing(out.win + file, s), tools::SymbolRead::Ok) << file;
        // A file may lack any one or two kinds of element; it fails only when all three lists are
        // empty, since such a symbol would place nothing.
        EXPECT_FALSE(s.lines.empty() && s.arcs.empty() && s.texts.empty()) << file;
        EXPECT_LE(s.minX, s.maxX) << file;
    }
}

}  // namespace
