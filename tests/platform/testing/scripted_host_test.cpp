/*
 * Exercises the scripted host that stands in for a user in interface tests. A test queues answers
 * or dialog scripts on a ScriptedHost, makes it current with a ScopedHost, and then calls
 * MessageBox, DoModal or the host itself. Queued answers are used up in order, after which
 * defaults apply, and the calls are recorded for checking afterwards. The last test goes past the
 * scripting to the behaviour of the base Host.
 */
#include <gtest/gtest.h>

#include "platform/gfx/RecordingCanvas.h"
#include "platform/testing/ScriptedHost.h"
#include "platform/ui/Dialog.h"

using namespace platform;
using namespace platform::ui;
using platform::testing::DialogDriver;
using platform::testing::PrinterAnswer;
using platform::testing::ScopedHost;
using platform::testing::ScriptedHost;

namespace {

// Builds the smallest dialog a script can work with: one button with the id kOk to click. The
// dialog id is what OnDialog and OnceDialog match on.
res::DialogTemplate OneButton(int id) {
    res::DialogTemplate t;
    t.id = id;
    t.cx = 100;
    t.cy = 50;
    res::ControlTemplate ok;
    ok.kind = res::ControlKind::Button;
    ok.id = kOk;
    ok.style = res::style::TabStop;
    t.controls.push_back(ok);
    return t;
}

TEST(ScriptedHost, MessageAnswersQueueThenDefaults) {
    ScriptedHost host;
    ScopedHost scope(host);
    // One queued answer serves the next message box and is then gone, so the calls after it fall
    // to the defaults.
    host.AnswerMessage(kYes);
    EXPECT_EQ(MessageBox(nullptr, "q", Caption::App(), Buttons::YesNo), kYes);
    struct Case {
        Buttons buttons;
        int answer;
    };
    // With nothing queued, the default is the answer that declines: Cancel where the buttons offer
    // it, otherwise No, and Ok when it is the sole button.
    for (Case c : {Case{Buttons::Ok, kOk}, Case{Buttons::OkCancel, kCancel},
                   Case{Buttons::YesNo, kNo}, Case{Buttons::YesNoCancel, kCancel}})
        EXPECT_EQ(MessageBox(nullptr, "t", Caption::None(), c.buttons), c.answer);
    // Replaces the default for this set of buttons, which gave kCancel in the loop above.
    host.SetDefaultMessageAnswer(Buttons::OkCancel, kOk);
    EXPECT_EQ(MessageBox(nullptr, "last", Caption::Of("Title"), Buttons::OkCancel, Icon::Question),
              kOk);
    // One queued answer, four defaults and the changed default make six; a message is recorded
    // however it was answered.
    ASSERT_EQ(host.Messages().size(), 6u);
    EXPECT_EQ(host.Messages().back().caption.text, "Title");
    EXPECT_EQ(host.Messages().back().icon, Icon::Question);
    EXPECT_EQ(host.LastMessageText(), "last");
}

TEST(ScriptedHost, CommonDialogsAnswerAndRecord) {
    ScriptedHost host;
    ScopedHost scope(host);
    host.AnswerFile("C:\\work\\Box.DXF", 2);
    FileDialogRequest req;
    req.defaultExt = "dxf";
    FileDialogResult r = host.ChooseFile(req);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.name, "Box.DXF");
    // The extension keeps the case in which it was typed, although the default is "dxf".
    EXPECT_EQ(r.ext, "DXF");
    EXPECT_EQ(r.filterIndex, 2);
    EXPECT_FALSE(host.ChooseFile(req).ok);  // queue empty: cancelled
    // The cancelled request is recorded too.
    EXPECT_EQ(host.FileRequests().size(), 2u);

    host.AnswerColor(Rgb(1, 2, 3));
    EXPECT_EQ(host.ChooseColor(nullptr, 0), Rgb(1, 2, 3));
    // The single queued colour has been used, so this call counts as cancelled.
    EXPECT_EQ(host.ChooseColor(nullptr, 5), std::nullopt);
    // The second part of the record is the colour the caller passed in.
    EXPECT_EQ(host.ColorRequests().back().second, 5u);
    host.AnswerFolder("C:\\Data\\");
    EXPECT_EQ(host.BrowseFolder("Pick"), "C:\\Data\\");
    EXPECT_EQ(host.FolderRequests(), (std::vector<std::string>{"Pick"}));
}

// A typed name without an extension gets the chosen filter's, or the default one, as the real
// host gives it; a name with one, or a dialog without a default extension, keeps what was typed.
TEST(ScriptedHost, FileAnswersFollowTheExtensionRule) {
    ScriptedHost host;
    ScopedHost scope(host);
    FileDialogRequest req;
    req.open = false;
    req.defaultExt = "dxf";
    // Filters are counted from 1, each a label and a pattern: 1 is DXF, 2 is CF2 and 3 is All. In
    // the rows below, "Box" with filter 2 becomes "Box.cf2"; with filter 3 the pattern *.* offers
    // no extension, so the default "dxf" is added. "Box." counts as having none and gets "dxf"
    // without a second dot, while "Box.Cf2" stays as typed even under filter 1.
    req.filter = "DXF (*.dxf)|*.dxf|CF2 (*.cf2)|*.cf2|All (*.*)|*.*||";
    struct Case {
        const char* typed;
        int filterIndex;
        const char* path;
        const char* ext;
    } cases[] = {
        {"C:\\work\\Box", 2, "C:\\work\\Box.cf2", "cf2"},
        {"C:\\work\\Box", 3, "C:\\work\\Box.dxf", "dxf"},
        {"C:\\work\\Box.", 1, "C:\\work\\Box.dxf", "dxf"},
        {"C:\\work\\Box.Cf2", 1, "C:\\work\\Box.Cf2", "Cf2"},
    };
    for (const Case& c : cases) {
        host.AnswerFile(c.typed, c.filterIndex);
        const FileDialogResult r = host.ChooseFile(req);
        EXPECT_EQ(r.path, c.path) << c.typed;
        // "C:\work\" is 8 characters long, so the rest of the path is the file name.
        EXPECT_EQ(r.name, r.path.substr(8)) << c.typed;
        EXPECT_EQ(r.ext, c.ext) << c.typed;
        EXPECT_EQ(r.filterIndex, c.filterIndex);
    }
    // With no default extension nothing is added, even though filter 2 would offer "cf2".
    req.defaultExt.clear();
    host.AnswerFile("C:\\work\\Box", 2);
    EXPECT_EQ(host.ChooseFile(req).path, "C:\\work\\Box");
}

TEST(ScriptedHost, PrinterJobsRecordPages) {
    ScriptedHost host;
    ScopedHost scope(host);
    // A cancelled choice gives a null job, so callers must test the pointer before use.
    EXPECT_EQ(host.ChoosePrinter(nullptr, false), nullptr);  // default: cancelled
    PrinterAnswer answer;
    answer.caps.logPixelsX = 300;
    // Printer answers are queued like the others: this one serves the next ChoosePrinter and the
    // failing one the call after it.
    host.AnswerPrinter(answer);
    PrinterAnswer failing;
    // StartDoc returns this number to the caller, and a negative one means that the document did
    // not start.
    failing.startDocResult = -1;
    host.AnswerPrinter(failing);

    auto job = host.ChoosePrinter(nullptr, true);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->Caps().logPixelsX, 300);
    EXPECT_GE(job->StartDoc("Doc"), 0);
    for (int page = 0; page < 2; ++page) {
        job->StartPage();
        job->Page().MoveTo(0, 0);
        job->Page().LineTo(10, page);
        job->EndPage();
    }
    job->EndDoc();
    // The job is destroyed before its record is read: the host keeps the record, so a test can
    // look at it after printing is over.
    job.reset();
    EXPECT_LT(host.ChoosePrinter(nullptr, false)->StartDoc("x"), 0);

    // The cancelled choice at the start leaves no record, so three calls give two jobs.
    ASSERT_EQ(host.PrintJobs().size(), 2u);
    const auto& rec = *host.PrintJobs()[0];
    EXPECT_EQ(rec.documentName, "Doc");
    EXPECT_TRUE(rec.useSetupPrinter);
    EXPECT_TRUE(rec.started && rec.ended);
    ASSERT_EQ(rec.pages.size(), 2u);
    // Each page has its own canvas, and the drawing made on the second page must be found there.
    EXPECT_FALSE(rec.pages[1]->DrawOps().empty());
    // The second job was refused in StartDoc, so it is recorded but not marked as started.
    EXPECT_FALSE(host.PrintJobs()[1]->started);
}

TEST(ScriptedHost, ScriptsOnceBeforeLastingAndDefaultResult) {
    ScriptedHost host;
    ScopedHost scope(host);
    const res::DialogTemplate t = OneButton(42);
    Dialog dlg(t);
    EXPECT_EQ(dlg.DoModal(), kCancel);  // no script
    host.SetDefaultDialogResult(kAbort);
    EXPECT_EQ(dlg.DoModal(), kAbort);
    // Scripts are registered in the reverse of the order in which they are used. The four runs
    // below take the dialog's own script, then the one-time script for id 42, then this lasting
    // one twice.
    host.OnDialog(42, [](DialogDriver& d) { d.Click(kOk); });
    host.OnceDialog(42, [](DialogDriver& d) { d.Dialog().EndDialog(kRetry); });
    host.OnceDialog(dlg, [](DialogDriver&) {});  // the object's own script comes first
    // The dialog's own script does nothing to close it, so the default result kAbort set above is
    // returned.
    EXPECT_EQ(dlg.DoModal(), kAbort);
    EXPECT_EQ(dlg.DoModal(), kRetry);
    EXPECT_EQ(dlg.DoModal(), kOk);
    EXPECT_EQ(dlg.DoModal(), kOk);
    // Two runs without a script and four with one.
    EXPECT_EQ(host.ShownDialogs().size(), 6u);
}

TEST(ScriptedHost, ScopedHostRestoresThePreviousHost) {
    ScriptedHost outer, inner;
    ScopedHost a(outer);
    {
        // Takes over from outer until the block ends. Scopes must end in the reverse of the order
        // they began, which nested blocks ensure.
        ScopedHost b(inner);
        EXPECT_EQ(&CurrentHost(), &inner);
    }
    EXPECT_EQ(&CurrentHost(), &outer);
}

// The host is called directly here, so it need not be made the current one.
TEST(ScriptedHost, KeyStateAndCursor) {
    ScriptedHost host;
    host.SetKeyDown(0x10);
    host.SetKeyToggled(0x14);
    // Down and toggled are separate states kept for each key code, and a key that was never set
    // reads as up.
    EXPECT_TRUE(host.IsKeyDown(0x10));
    EXPECT_FALSE(host.IsKeyDown(0x11));
    EXPECT_TRUE(host.IsKeyToggled(0x14));
    host.SetKeyDown(0x10, false);
    EXPECT_FALSE(host.IsKeyDown(0x10));
    host.SetCursor(32512);
    EXPECT_EQ(host.CursorId(), 32512);
}

TEST(DefaultHost, WithoutAUserEverythingIsCancelled) {
    // Inherits the scripted host but sends these two calls to the base class. The qualified names
    // matter: a plain RunModal(d) here would call itself without end.
    struct Bare : ScriptedHost {
        int RunModal(Dialog& d) override { return Host::RunModal(d); }
        int ShowMessage(const MessageRequest& r) override { return Host::ShowMessage(r); }
    } host;
    ScopedHost scope(host);
    const res::DialogTemplate t = OneButton(43);
    struct Init : Dialog {
        using Dialog::Dialog;
        bool inited = false;
        // The assignment sets the flag and also supplies the return value true.
        bool OnInitDialog() override { return inited = true; }
    } dlg(t);
    EXPECT_EQ(dlg.DoModal(), kCancel);
    // The dialog is initialised before it is cancelled, so code in OnInitDialog runs even without
    // a user.
    EXPECT_TRUE(dlg.inited);
    // A box with just an Ok button has nothing to cancel, so kOk is the answer.
    EXPECT_EQ(MessageBox(nullptr, "x", Caption::App(), Buttons::Ok), kOk);
    EXPECT_EQ(MessageBox(nullptr, "x", Caption::App(), Buttons::YesNoCancel), kCancel);
}

}  // namespace
