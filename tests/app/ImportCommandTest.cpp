#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "app/Commands.h"
#include "app/ImportCommands.h"
#include "app/MainFrm.h"
#include "app/Toolbars.h"
#include "app/VeltranoApp.h"
#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "export/Cf2.h"
#include "export/Dxf.h"
#include "platform/testing/FrameDriver.h"
#include "platform/testing/ScriptedHost.h"
#include "view/VeltranoView.h"

namespace veltrano {
namespace {

namespace ui = platform::ui;
using platform::testing::FrameDriver;

// The drawing the files below hold.
void DrawSample(doc::CVeltranoDoc& d) {
    d.AddLineWithBridges(1, 0, 0, 100, 0, 3, 2);
    d.AddLine(2, 100, 0, 100, 50);
    d.AddArc(1, 50, 50, 25, 0, 180);
    d.AddArcWithBridges(3, 20, 20, 5, 0, 360, 1, 1);
    d.AddText(20, 10, 10, 0, 5, 1, 0, "Pudełko");
}

std::string ExportedDxf() {
    const doc::PlainDocEnvironment env;
    doc::CVeltranoDoc d(env);
    DrawSample(d);
    return exporting::ExportDxf(d, 0, {});
}

// A CF2 file as our own export writes it: a knife with bridges, a crease, an arc, a circle
// and a text in layer 0.
std::string ExportedCf2() {
    const doc::PlainDocEnvironment env;
    doc::CVeltranoDoc d(env);
    DrawSample(d);
    return exporting::ExportCf2(d, 0, {});
}

// The whole program with one drawing open, which the imports must leave alone.
class ImportCommandTest : public ::testing::Test {
  protected:
    void Start(int language) {
        this->language = language;
        host.SystemFake().polish = language == 1;
        app.reset();
        std::remove(dir.NativeFile("SettingsV5.db").c_str());
        std::remove(dir.NativeFile("SettingsPathExport.db").c_str());
        app = std::make_unique<CVeltranoApp>(std::vector<std::string>{"/Embedding"}, dir.Win());
        ASSERT_TRUE(app->InitInstance());
        driver = std::make_unique<FrameDriver>(*app->Frame());
        ASSERT_TRUE(driver->Command(cmd::FileNew.For(language)));
        driver->Idle();
        first = ActiveDoc();
        first->AddLine(1, 0, 0, 10, 10);
        shownAtStart = host.Messages().size();
    }
    // The messages shown since the start (which may warn of missing settings files).
    std::vector<ui::MessageRequest> Shown() const {
        return {host.Messages().begin() + static_cast<long>(shownAtStart), host.Messages().end()};
    }
    CMainFrame& Frame() { return *app->Frame(); }
    doc::CVeltranoDoc* ActiveDoc() {
        return dynamic_cast<doc::CVeltranoDoc*>(Frame().ActiveDocument());
    }
    view::CVeltranoView& View() { return *view::CVeltranoView::GetView(); }
    std::size_t DocumentCount() { return app->Docs().Documents().size(); }
    bool Import(const std::string& name) {
        host.AnswerFile(dir.Win() + name);
        return driver->Command(cmd::FileImport.For(language));
    }
    int LayerComboSelection() { return Frame().MainToolBar->Combo(kLayerComboId)->selection; }

    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    apptest::TempFolder dir;
    std::unique_ptr<CVeltranoApp> app;
    std::unique_ptr<FrameDriver> driver;
    doc::CVeltranoDoc* first = nullptr;
    int language = 0;
    std::size_t shownAtStart = 0;
};

TEST_F(ImportCommandTest, ACf2FileComesIntoLayerZeroOfANewDocument) {
    for (int lang : {0, 1}) {
        SCOPED_TRACE(lang == 0 ? "English" : "Polish");
        Start(lang);
        // The user was on another layer of the open drawing.
        View().m_layer = 2;
        first->m_nCurrentLayer = 2;
        Frame().SelectLayerInCombo(2);
        const std::string before = Frame().ExportFolder;
        dir.Write("box.old.CF2", ExportedCf2());
        EXPECT_TRUE(driver->IsEnabled(cmd::FileImport.For(lang)));
        ASSERT_TRUE(Import("box.old.CF2"));

        const ui::FileDialogRequest& q = host.FileRequests().back();
        EXPECT_TRUE(q.open);
        EXPECT_EQ(q.title, lang == 0 ? "Import file" : "Importuj plik");
        EXPECT_EQ(q.filter, lang == 0 ? "AutoCad Interchange File (*.DXF)|*.dxf|CFF2 File "
                                        "(*.CF2)|*.cf2||"
                                      : "Plik AutoCad Interchange (*.DXF)|*.dxf|Plik CFF2 "
                                        "(*.CF2)|*.cf2||");
        EXPECT_EQ(q.defaultExt, "dxf");
        EXPECT_EQ(q.initialFolder, before);
        EXPECT_TRUE(q.hideReadOnly);
        EXPECT_TRUE(q.overwritePrompt);

        ASSERT_EQ(DocumentCount(), 2u);
        doc::CVeltranoDoc* d = ActiveDoc();
        ASSERT_NE(d, first);
        EXPECT_EQ(d->Title(), "box");
        EXPECT_EQ(View().m_layer, 0);
        EXPECT_EQ(d->m_nCurrentLayer, 0);
        EXPECT_EQ(LayerComboSelection(), 0);
        const doc::LayerGroup& l0 = *d->Layer(0);
        ASSERT_EQ(l0.m_aLines.GetSize(), 2);
        ASSERT_EQ(l0.m_aArcs.GetSize(), 2);
        ASSERT_EQ(l0.m_aTexts.GetSize(), 1);
        EXPECT_EQ(l0.m_aLines[0]->bridgeCount, 2);
        EXPECT_DOUBLE_EQ(l0.m_aArcs[1]->bridgeWidth, 1);
        EXPECT_EQ(l0.m_aTexts[0]->text, "Pudełko");
        for (const auto& l : l0.m_aLines) EXPECT_EQ(l->selected, 0);
        for (const auto& a : l0.m_aArcs) EXPECT_EQ(a->selected, 0);
        // The die box of what came in, the cut and the paste as undo steps, a copy in the
        // program's clipboard.
        EXPECT_DOUBLE_EQ(d->DieBox(0)->maxX, 100);
        EXPECT_DOUBLE_EQ(d->DieBox(0)->maxY, 75);
        EXPECT_EQ(View().m_undoStacks[0].GetSize(), 2);
        EXPECT_EQ(Frame().EntityClipboard.ClipboardLines.GetSize(), 2);
        EXPECT_EQ(Frame().EntityClipboard.ClipboardTexts.GetSize(), 1);
        // The folder is remembered for the next import or export.
        EXPECT_EQ(Frame().ExportFolder, dir.Win());
        EXPECT_EQ(dir.Read("SettingsPathExport.db"), dir.Win() + "\r\n");
        // A clean import says nothing; the open drawing is as it was.
        EXPECT_TRUE(Shown().empty()) << host.LastMessageText();
        EXPECT_EQ(first->Layer(0)->m_aLines.GetSize(), 1);
        EXPECT_EQ(first->Layer(2)->m_aLines.GetSize(), 0);
        app.reset();
    }
}

// The same drawing as DXF, by its extension in capitals, goes through the same finishing.
TEST_F(ImportCommandTest, ADxfFileToo) {
    Start(1);
    dir.Write("plan.DXF", ExportedDxf());
    ASSERT_TRUE(Import("plan.DXF"));
    doc::CVeltranoDoc* d = ActiveDoc();
    ASSERT_NE(d, first);
    EXPECT_EQ(d->Title(), "plan");
    EXPECT_GE(d->Layer(0)->m_aLines.GetSize(), 2);
    EXPECT_EQ(d->Layer(0)->m_aArcs.GetSize(), 2);
    EXPECT_EQ(d->Layer(0)->m_aTexts.GetSize(), 1);
    EXPECT_EQ(View().m_undoStacks[0].GetSize(), 2);
    for (const auto& l : d->Layer(0)->m_aLines) EXPECT_EQ(l->selected, 0);
}

TEST_F(ImportCommandTest, CancelChangesNothing) {
    Start(0);
    const std::string before = Frame().ExportFolder;
    ASSERT_TRUE(driver->Command(cmd::FileImport.en));
    EXPECT_EQ(host.FileRequests().size(), 1u);
    EXPECT_EQ(DocumentCount(), 1u);
    EXPECT_EQ(Frame().ExportFolder, before);
    EXPECT_FALSE(dir.Exists("SettingsPathExport.db"));
}

TEST_F(ImportCommandTest, AFileThatDoesNotReadLeavesAnEmptyDocumentUnderItsTitle) {
    for (int lang : {0, 1}) {
        Start(lang);
        ASSERT_TRUE(Import("gone.cf2"));
        ASSERT_EQ(Shown().size(), 1u);
        EXPECT_EQ(host.Messages().back().text,
                  lang == 0 ? "Open error!" : "Podczas odczytu pliku wystąpił błąd!");
        EXPECT_EQ(host.Messages().back().icon, ui::Icon::Error);
        EXPECT_EQ(DocumentCount(), 2u);
        EXPECT_EQ(ActiveDoc()->Title(), "gone");
        EXPECT_EQ(ActiveDoc()->Layer(0)->m_aLines.GetSize(), 0);
        app.reset();
    }
}

// A path that is no regular file is refused without being read, so a pipe without a writer
// cannot hold the command and a device cannot fill the memory; so is a file longer than the
// import reads. The new document stays empty under the file's title.
TEST_F(ImportCommandTest, WhatIsNoRegularFileOrTooLongIsRefused) {
    for (int lang : {0, 1}) {
        SCOPED_TRACE(lang == 0 ? "English" : "Polish");
        Start(lang);
        std::filesystem::remove_all(dir.NativeFile("pipe.dxf"));
        std::filesystem::remove_all(dir.NativeFile("zero.dxf"));
        std::filesystem::remove_all(dir.NativeFile("folder.cf2"));
        ASSERT_EQ(::mkfifo(dir.NativeFile("pipe.dxf").c_str(), 0600), 0);
        std::filesystem::create_symlink("/dev/zero", dir.NativeFile("zero.dxf"));
        std::filesystem::create_directory(dir.NativeFile("folder.cf2"));
        const std::string notAFile =
            lang == 0 ? "The chosen path is no regular file (a folder, a device or a pipe); it "
                        "was not read."
                      : "Wybrana ścieżka nie jest zwykłym plikiem (to folder, urządzenie lub "
                        "potok); nie odczytano jej.";
        for (const char* name : {"pipe.dxf", "zero.dxf", "folder.cf2"}) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(Import(name));
            EXPECT_EQ(host.Messages().back().text, notAFile);
            EXPECT_EQ(host.Messages().back().icon, ui::Icon::Error);
            EXPECT_EQ(ActiveDoc()->Layer(0)->m_aLines.GetSize(), 0);
        }
        {
            // A sparse file: long, yet it takes no room.
            std::FILE* f = std::fopen(dir.NativeFile("long.dxf").c_str(), "wb");
            ASSERT_TRUE(f);
            std::fclose(f);
            std::filesystem::resize_file(dir.NativeFile("long.dxf"), kMostImportBytes + 1);
            ASSERT_TRUE(Import("long.dxf"));
            EXPECT_EQ(host.Messages().back().text,
                      lang == 0 ? "The file is larger than 512 MB; it was not read."
                                : "Plik jest większy niż 512 MB; nie odczytano go.");
            EXPECT_EQ(ActiveDoc()->Title(), "long");
            std::filesystem::remove(dir.NativeFile("long.dxf"));
        }
        EXPECT_EQ(Shown().size(), 4u);
        app.reset();
    }
}

// The remembered folder that cannot be written ends the command before the import.
TEST_F(ImportCommandTest, AnUnwritableFolderFileEndsTheCommand) {
    Start(0);
    std::filesystem::create_directory(dir.NativeFile("SettingsPathExport.db"));
    dir.Write("box.cf2", ExportedCf2());
    ASSERT_TRUE(Import("box.cf2"));
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown().back().text, "Open error!");
    EXPECT_EQ(DocumentCount(), 2u);
    EXPECT_EQ(ActiveDoc()->Layer(0)->m_aLines.GetSize(), 0);
}

// Nothing to import is said, and the program's clipboard keeps what the user put there.
TEST_F(ImportCommandTest, AFileWithNothingToImportSaysSo) {
    struct Case {
        const char* name;
        const char* bytes;
        std::string en, pl;
    } cases[] = {
        {"plain.cf2", "no drawing here\r\n",
         "The file holds nothing that can be imported.\n\nNo main drawing (no SCALE line)",
         "Plik nie zawiera niczego, co można zaimportować.\n\nBrak rysunku głównego (brak "
         "wiersza SCALE)"},
        {"notes.txt", "SCALE,1,1\r\nL,2,1,1,0,0,1,0\r\nEND\r\n",
         "The file holds nothing that can be imported.",
         "Plik nie zawiera niczego, co można zaimportować."},
    };
    for (int lang : {0, 1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Start(lang);
            Frame().EntityClipboard.ClipboardAddLine(4, 0, 0, 1, 1, 0, 0);
            dir.Write(c.name, c.bytes);
            ASSERT_TRUE(Import(c.name));
            ASSERT_EQ(Shown().size(), 1u);
            EXPECT_EQ(host.Messages().back().text, lang == 0 ? c.en : c.pl);
            EXPECT_EQ(host.Messages().back().icon, ui::Icon::Warning);
            EXPECT_EQ(Frame().EntityClipboard.ClipboardLines.GetSize(), 1);
            EXPECT_EQ(View().m_undoStacks[0].GetSize(), 0);
            app.reset();
        }
    }
}

TEST_F(ImportCommandTest, ADamagedFileImportsWhatItCanAndTellsTheRest) {
    for (int lang : {0, 1}) {
        Start(lang);
        dir.Write("torn.cf2",
                  "SCALE,1,1\r\nL,2,1,1,0,0,100,0\r\nL,2,1,1,0,0,0,0\r\nC,NONE,0,0,0,1,"
                  "1\r\nL,2,1,1,0,0");
        ASSERT_TRUE(Import("torn.cf2"));
        EXPECT_EQ(ActiveDoc()->Layer(0)->m_aLines.GetSize(), 1);
        ASSERT_EQ(Shown().size(), 1u);
        EXPECT_EQ(host.Messages().back().text,
                  lang == 0 ? "The drawing was imported, but some of it was left out:\n"
                              "The main drawing has no END line: the file may be cut short\n"
                              "Lines left out (zero length or coordinates out of range): 1\n"
                              "Records cut short, left out: 1\n"
                              "Calls of missing sub-drawings: 1 (NONE)"
                            : "Rysunek zaimportowano, ale część pominięto:\n"
                              "Rysunek główny nie ma wiersza END: plik może być niekompletny\n"
                              "Pominięte linie (zerowa długość lub współrzędne poza zakresem): 1\n"
                              "Niepełne rekordy, pominięte: 1\n"
                              "Wywołania brakujących poddrysunków: 1 (NONE)");
        app.reset();
    }
}

TEST_F(ImportCommandTest, TitlesAreCutBeforeTheFirstDot) {
    EXPECT_EQ(ImportTitleOf("C:\\x\\box.old.dxf"), "box");
    EXPECT_EQ(ImportTitleOf("/home/u/plan.cf2"), "plan");
    EXPECT_EQ(ImportTitleOf("C:\\x\\noext"), "noext");
    EXPECT_EQ(ImportTitleOf("C:\\x.y\\.hidden.cf2"), "");
}

}  // namespace
}  // namespace veltrano
