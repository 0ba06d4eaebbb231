#include <gtest/gtest.h>

#include "frame_fixtures.h"
#include "platform/ui/FileDialogRules.h"
#include "platform/ui/FrameworkTexts.h"

namespace {

using namespace frame_fixtures;
using platform::testing::FrameDriver;

class DocsTest : public FrameTest {};

TEST_F(DocsTest, NewDocumentsAreNumberedOnAndOn) {
    ui::Document* a = Docs().NewDocument();
    ui::Document* b = Docs().NewDocument();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Title(), "Veltrano1");
    EXPECT_EQ(b->Title(), "Veltrano2");
    EXPECT_FALSE(b->IsModified());
    EXPECT_EQ(frame->ActiveDocument(), b);
    EXPECT_EQ(frame->Title(), "Veltrano - Veltrano2");
    EXPECT_EQ(frame->ActiveChild()->Caption(), "Veltrano2");
    EXPECT_EQ(host.ChildrenCreated().size(), 2u);
    Docs().CloseAllDocuments();
    EXPECT_EQ(Docs().NewDocument()->Title(), "Veltrano3");
}

TEST_F(DocsTest, OpeningAFileLoadsItAndOpeningItAgainActivatesIt) {
    WriteDoc("box.veltra", "Pudełko");
    ui::Document* doc = Docs().OpenDocumentFile(WinPath("box.veltra"));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(AsText(doc)->text, "Pudełko");
    EXPECT_EQ(doc->Title(), "box.veltra");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(app->RecentFiles()[0], WinPath("box.veltra"));

    ui::Document* other = Docs().NewDocument();
    ASSERT_EQ(frame->ActiveDocument(), other);
    // The same file by another spelling of its path.
    std::string again = WinPath("box.veltra");
    again.insert(again.rfind('\\'), "\\.");
    EXPECT_EQ(Docs().OpenDocumentFile(again), doc);
    EXPECT_EQ(Docs().DocumentCount(), 2);
    EXPECT_EQ(frame->ActiveDocument(), doc);
}

TEST_F(DocsTest, OpenThroughTheFileDialogUsesTheTemplateFilter) {
    WriteDoc("a.veltra", "a");
    host.AnswerFile(WinPath("a.veltra"));
    FrameDriver drive(*frame);
    EXPECT_TRUE(drive.Command(ui::FileOpen.pl));
    ASSERT_EQ(host.FileRequests().size(), 1u);
    const ui::FileDialogRequest& req = host.FileRequests()[0];
    EXPECT_TRUE(req.open);
    EXPECT_EQ(req.filter, "Veltra Files (*.veltra)|*.veltra|All Files (*.*)|*.*||");
    EXPECT_EQ(req.defaultExt, "veltra");
    ASSERT_NE(frame->ActiveDocument(), nullptr);
    EXPECT_EQ(frame->ActiveDocument()->Title(), "a.veltra");
    // Cancelled: nothing opens.
    EXPECT_TRUE(drive.Command(ui::FileOpen.pl));
    EXPECT_EQ(Docs().DocumentCount(), 1);
}

TEST_F(DocsTest, AFileThatCannotBeLoadedIsReportedAndLeavesNoDocument) {
    WriteBytes("short.veltra", "ab");                    // ends inside the magic
    WriteBytes("foreign.veltra", std::string(16, 'x'));  // wrong magic
    struct Case {
        std::string name;
        std::string message;
    };
    const Case cases[] = {
        {"short.veltra", "Unexpected file format."},
        {"foreign.veltra", "Unexpected file format."},
        {"missing.veltra",
         io::FileCauseMessage(io::FileCause::FileNotFound, WinPath("missing.veltra"))},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Docs().OpenDocumentFile(WinPath(c.name)), nullptr) << c.name;
        EXPECT_EQ(host.LastMessageText(), c.message) << c.name;
    }
    EXPECT_EQ(Docs().DocumentCount(), 0);
    EXPECT_TRUE(host.ChildrenCreated().empty());
    EXPECT_EQ(frame->ActiveChild(), nullptr);
    EXPECT_EQ(app->RecentFiles().Size(), 0);
}

TEST_F(DocsTest, SavingAnUntitledDocumentAsksForANameAndAddsTheExtension) {
    ui::Document* doc = Docs().NewDocument();
    AsText(doc)->text = "one";
    doc->SetModifiedFlag();
    host.AnswerFile(WinPath("first"));  // typed without an extension
    FrameDriver drive(*frame);
    EXPECT_TRUE(drive.Command(ui::FileSave.pl));
    ASSERT_EQ(host.FileRequests().size(), 1u);
    const ui::FileDialogRequest& req = host.FileRequests()[0];
    EXPECT_FALSE(req.open);
    EXPECT_TRUE(req.overwritePrompt);
    EXPECT_EQ(req.initialName, "Veltrano1.veltra");
    EXPECT_EQ(doc->PathName(), WinPath("first.veltra"));
    EXPECT_EQ(doc->Title(), "first.veltra");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(app->RecentFiles()[0], WinPath("first.veltra"));

    // Reading it back gives the text.
    Docs().CloseAllDocuments();
    ui::Document* back = Docs().OpenDocumentFile(WinPath("first.veltra"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(AsText(back)->text, "one");

    // A second Save writes in place without asking.
    AsText(back)->text = "two";
    back->SetModifiedFlag();
    EXPECT_TRUE(drive.Command(ui::FileSave.pl));
    EXPECT_EQ(host.FileRequests().size(), 1u);
    EXPECT_FALSE(back->IsModified());
}

TEST_F(DocsTest, SaveOfAPathNotOnDiskProposesThatPath) {
    ui::Document* doc = Docs().NewDocument();
    doc->SetPathName(WinPath("Veltrano1"), false);  // folder + title, no file yet
    EXPECT_EQ(app->RecentFiles().Size(), 0);
    EXPECT_FALSE(Docs().Save(*doc));  // the user cancels Save As
    ASSERT_EQ(host.FileRequests().size(), 1u);
    EXPECT_EQ(host.FileRequests()[0].initialName, WinPath("Veltrano1"));
    EXPECT_FALSE(std::filesystem::exists(Native("Veltrano1")));
}

TEST_F(DocsTest, AFailedSaveKeepsTheOldFileAndTheModifiedFlag) {
    WriteDoc("keep.veltra", "old contents");
    const std::string oldBytes = ReadBytes("keep.veltra");
    TextDoc* doc = AsText(Docs().OpenDocumentFile(WinPath("keep.veltra")));
    ASSERT_NE(doc, nullptr);
    doc->text = "new contents that never arrive";
    doc->SetModifiedFlag();
    doc->failWhileStoring = true;

    EXPECT_FALSE(Docs().Save(*doc));
    EXPECT_EQ(host.LastMessageText(),
              io::FileCauseMessage(io::FileCause::DiskFull, WinPath("keep.veltra")));
    EXPECT_EQ(ReadBytes("keep.veltra"), oldBytes);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->PathName(), WinPath("keep.veltra"));
    // No temporary file stays behind.
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) files += e.is_regular_file();
    EXPECT_EQ(files, 1);

    doc->failWhileStoring = false;
    EXPECT_TRUE(Docs().Save(*doc));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_NE(ReadBytes("keep.veltra"), oldBytes);
}

TEST_F(DocsTest, ClosingAModifiedDocumentAsksYesNoCancel) {
    struct Case {
        int answer;
        bool closed;
        bool written;
    };
    const Case cases[] = {
        {ui::kCancel, false, false}, {ui::kNo, true, false}, {ui::kYes, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Docs().CloseAllDocuments();
        std::filesystem::remove(Native("c.veltra"));
        ui::Document* doc = Docs().NewDocument();
        doc->SetModifiedFlag();
        const std::string title = doc->Title();
        host.AnswerMessage(c.answer);
        if (c.answer == ui::kYes) host.AnswerFile(WinPath("c.veltra"));
        const std::size_t asked = host.Messages().size();
        FrameDriver(*frame).Command(ui::FileClose.pl);
        ASSERT_EQ(host.Messages().size(), asked + 1);
        const ui::MessageRequest& m = host.Messages().back();
        EXPECT_EQ(m.text, "Save changes to " + title + "?");
        EXPECT_EQ(m.buttons, ui::Buttons::YesNoCancel);
        EXPECT_EQ(Docs().DocumentCount(), c.closed ? 0 : 1);
        EXPECT_EQ(std::filesystem::exists(Native("c.veltra")), c.written);
    }
    // An unmodified document closes without asking.
    Docs().CloseAllDocuments();
    Docs().NewDocument();
    const std::size_t asked = host.Messages().size();
    EXPECT_TRUE(frame->ActiveChild()->UserCloses());
    EXPECT_EQ(host.Messages().size(), asked);
    EXPECT_EQ(Docs().DocumentCount(), 0);
}

// The framework's own texts in the language the program set: the save prompt, the report of a
// file it cannot read and the filter of the file dialogs.
TEST_F(DocsTest, TheFrameworkTextsFollowTheProgramsLanguage) {
    struct PolishProgram {
        PolishProgram() { ui::SetFrameworkLanguage(ui::FrameworkLanguage::Polish); }
        ~PolishProgram() { ui::SetFrameworkLanguage(ui::FrameworkLanguage::English); }
    } polish;
    ui::Document* doc = Docs().NewDocument();
    doc->SetModifiedFlag();
    host.AnswerMessage(ui::kCancel);
    EXPECT_FALSE(Docs().CloseDocument(*doc));
    EXPECT_EQ(host.LastMessageText(), "Czy zapisać zmiany w " + doc->Title() + "?");

    WriteBytes("short.veltra", "ab");
    EXPECT_EQ(Docs().OpenDocumentFile(WinPath("short.veltra")), nullptr);
    EXPECT_EQ(host.LastMessageText(), "Nieoczekiwany format pliku.");
    EXPECT_EQ(Docs().OpenDocumentFile(WinPath("missing.veltra")), nullptr);
    // Paths are kept in Windows form and shown in the system's own.
    EXPECT_EQ(host.LastMessageText(),
              "Nie znaleziono pliku " + io::ToNativePath(WinPath("missing.veltra")) + ".");
    EXPECT_EQ(io::FileCauseMessage(io::FileCause::AccessDenied, ""),
              "Odmowa dostępu do pliku (bez nazwy).");
    EXPECT_EQ(io::FileCauseMessage(io::FileCause::AccessDenied, "\\no-such\\locked.veltra"),
              "Odmowa dostępu do pliku /no-such/locked.veltra.");
    // The file dialogs' own titles and the empty recent list speak the language too.
    EXPECT_EQ(ui::FileDialogTitle("", true), "Otwórz");
    EXPECT_EQ(ui::FileDialogTitle("", false), "Zapisz jako");
    EXPECT_EQ(ui::FileDialogTitle("Import", true), "Import");
    FrameDriver(*frame).Idle();
    ASSERT_EQ(frame->Menu().RecentBlock().size(), 1u);
    EXPECT_EQ(frame->Menu().RecentBlock()[0].text, "Ostatni plik");

    EXPECT_TRUE(FrameDriver(*frame).Command(ui::FileOpen.pl));
    ASSERT_FALSE(host.FileRequests().empty());
    EXPECT_EQ(host.FileRequests().back().filter,
              "Veltra Files (*.veltra)|*.veltra|Wszystkie pliki (*.*)|*.*||");
}

TEST_F(DocsTest, YesWhoseSaveIsCancelledKeepsTheDocumentOpen) {
    ui::Document* doc = Docs().NewDocument();
    doc->SetModifiedFlag();
    host.AnswerMessage(ui::kYes);  // and then the Save As dialog is cancelled
    EXPECT_FALSE(Docs().CloseDocument(*doc));
    EXPECT_EQ(Docs().DocumentCount(), 1);
}

TEST_F(DocsTest, ActivationReachesTheViews) {
    Docs().NewDocument();
    RecView* first = ActiveRecView();
    Docs().NewDocument();
    RecView* second = ActiveRecView();
    EXPECT_EQ(first->log,
              (std::vector<std::string>{"activate self none", "deactivate other self"}));
    EXPECT_EQ(second->log, std::vector<std::string>{"activate self other"});
    frame->UserActivated();
    ui::MainFrame::ModalRunEnded();
    EXPECT_EQ(second->log.back(), "activate self self");
    EXPECT_EQ(second->log.size(), 3u);
    // Closing the active one brings the other back.
    Docs().DestroyDocument(*second->GetDocument());
    EXPECT_EQ(frame->ActiveView(), first);
    EXPECT_EQ(first->log.back(), "activate self none");
    EXPECT_EQ(host.ChildrenDestroyed().size(), 1u);
}

TEST_F(DocsTest, DroppedFilesOpenEach) {
    WriteDoc("d1.veltra", "1");
    WriteDoc("d2.veltra", "2");
    frame->UserDropsFiles({WinPath("d1.veltra"), WinPath("bad.veltra"), WinPath("d2.veltra")});
    EXPECT_EQ(Docs().DocumentCount(), 2);
    EXPECT_EQ(frame->ActiveDocument()->Title(), "d2.veltra");
    EXPECT_EQ(host.Messages().size(), 1u);  // the missing one
}

TEST_F(DocsTest, UpdateAllViewsSkipsTheSender) {
    ui::Document* doc = Docs().NewDocument();
    ui::View* view = doc->GetFirstView();
    const int before = host.InvalidateCount(*view);
    doc->UpdateAllViews(view);
    EXPECT_EQ(host.InvalidateCount(*view), before);
    doc->UpdateAllViews(nullptr);
    EXPECT_GT(host.InvalidateCount(*view), before);
}

}  // namespace
