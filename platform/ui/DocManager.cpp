/*
 * Keeps the list of open documents with the frames that show them, and carries out new, open, save
 * and close on them. A document is created from a template, tied to a frame and view, filled by
 * its own handler, and enters the list only when that succeeded. Frames own their views and the
 * list owns frames and documents, while the main frame only gets pointers and may be absent.
 * Closing first asks the document through SaveModified, then detaches its frames before destroying
 * anything.
 */
#include "platform/ui/DocManager.h"

#include <filesystem>
#include <system_error>

#include "platform/io/FileError.h"
#include "platform/io/FileSystem.h"
#include "platform/io/Path.h"
#include "platform/ui/ChildFrame.h"
#include "platform/ui/Command.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameworkTexts.h"
#include "platform/ui/Host.h"
#include "platform/ui/MainFrame.h"
#include "platform/ui/RecentFileList.h"
#include "platform/ui/View.h"

namespace platform::ui {

namespace {

// The cheap text comparisons come first; the file system is asked last, so that two spellings or
// links of one file match. An error there, such as a missing file, counts as different.
bool SamePath(const std::string& a, const std::string& b) {
    if (a == b) return true;
    std::string na = io::ToNativePath(a), nb = io::ToNativePath(b);
    if (na == nb) return true;
    std::error_code ec;
    return std::filesystem::equivalent(na, nb, ec) && !ec;
}

// Folds only the ASCII letters A to Z; other bytes must match exactly.
bool EndsWithNoCase(const std::string& s, const std::string& tail) {
    if (tail.size() > s.size()) return false;
    for (std::size_t i = 0; i < tail.size(); ++i) {
        char a = s[s.size() - tail.size() + i], b = tail[i];
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
        if (a != b) return false;
    }
    return true;
}

// A file that is there but nobody may write: Save goes through Save As, as for a read-only
// file on Windows.
bool IsReadOnlyFile(const std::string& path) {
    std::error_code ec;
    auto st = std::filesystem::status(io::ToNativePath(path), ec);
    // When the status cannot be read the file is not treated as read-only, and the save itself
    // gets to report the trouble.
    if (ec) return false;
    using std::filesystem::perms;
    return (st.permissions() & (perms::owner_write | perms::group_write | perms::others_write)) ==
           perms::none;
}

void ShowError(const MainFrame* owner, const std::string& text) {
    MessageBox(owner, text, Caption::App(), Buttons::Ok, Icon::Warning);
}

}  // namespace

DocManager::DocManager() = default;

// Frames and views go before their documents (OpenDoc's member order); the main frame may
// already be gone, so nobody is told.
DocManager::~DocManager() = default;

void DocManager::AddTemplate(std::unique_ptr<DocTemplate> docTemplate) {
    templates_.push_back(std::move(docTemplate));
}

DocTemplate* DocManager::Template(int index) const {
    if (index < 0 || index >= TemplateCount()) return nullptr;
    return templates_[static_cast<std::size_t>(index)].get();
}

DocManager::OpenDoc* DocManager::Find(const Document& document) {
    for (OpenDoc& od : docs_)
        if (od.doc.get() == &document) return &od;
    return nullptr;
}

// Returns a separate list of pointers, so a caller can walk it while documents are being closed.
// The pointers do not own anything.
std::vector<Document*> DocManager::Documents() const {
    std::vector<Document*> out;
    for (const OpenDoc& od : docs_) out.push_back(od.doc.get());
    return out;
}

std::vector<ChildFrame*> DocManager::FramesOf(const Document& document) const {
    std::vector<ChildFrame*> out;
    for (const OpenDoc& od : docs_)
        if (od.doc.get() == &document)
            for (const auto& f : od.frames) out.push_back(f.get());
    return out;
}

// Untitled documents have an empty path and never match, nor does an empty path find one.
Document* DocManager::FindDocument(const std::string& path) const {
    if (path.empty()) return nullptr;
    for (const OpenDoc& od : docs_)
        if (!od.doc->PathName().empty() && SamePath(od.doc->PathName(), path)) return od.doc.get();
    return nullptr;
}

// Links the three objects: the view points to its frame, the document is told of the view, and the
// frame owns the view. On null nothing has been linked yet, and whatever was created is destroyed
// here.
std::unique_ptr<ChildFrame> DocManager::MakeFrame(DocTemplate& docTemplate, Document& document) {
    std::unique_ptr<ChildFrame> frame = docTemplate.CreateFrame();
    std::unique_ptr<View> view = docTemplate.CreateView();
    if (!frame || !view) return nullptr;
    view->frame_ = frame.get();
    document.AddView(view.get());
    frame->view_ = std::move(view);
    return frame;
}

// The view gets its initial update after the frame has joined the main frame but before it is
// activated. The frame must already be in the list, so that handlers running here can find its
// document.
void DocManager::ShowFrame(ChildFrame& frame) {
    if (frame_) frame_->AddChild(&frame);
    if (View* v = frame.GetView()) RunGuarded([v] { v->OnInitialUpdate(); });
    if (frame_) frame_->ActivateChild(&frame);
}

// Only takes the frame out of the main frame; the object lives on until its entry in the list is
// erased.
void DocManager::DetachFrame(ChildFrame& frame) {
    if (frame_) frame_->RemoveChild(&frame);
}

Document* DocManager::NewDocument() {
    DocTemplate* t = Template();
    if (!t) return nullptr;
    std::unique_ptr<Document> doc = t->CreateDocument();
    if (!doc) return nullptr;
    doc->template_ = t;
    doc->manager_ = this;
    // Declared after the document so that on each early return the frame and its view are
    // destroyed while the document still exists.
    std::unique_ptr<ChildFrame> frame = MakeFrame(*t, *doc);
    if (!frame) return nullptr;
    doc->SetTitle(UntitledTitle(t->Strings(), t->NextUntitledNumber()));
    bool ok = false;
    RunGuarded([&] { ok = doc->OnNewDocument(); });
    if (!ok) return nullptr;  // the frame goes first, then the document
    // The title above was built from the next number, but the number is used up only now, so a
    // failed or refused new document does not consume one.
    t->TakeUntitledNumber();
    docs_.push_back(OpenDoc{std::move(doc), {}});
    OpenDoc& od = docs_.back();
    od.frames.push_back(std::move(frame));
    // Taken before ShowFrame, whose handlers may change the list that the reference refers to.
    Document* result = od.doc.get();
    ShowFrame(*od.frames.back());
    return result;
}

Document* DocManager::OpenDocument() {
    DocTemplate* t = Template();
    FileDialogRequest req;
    req.open = true;
    if (t) {
        req.defaultExt = t->DefaultExt();
        req.filter = t->Filter();
    }
    req.hideReadOnly = true;
    FileDialogResult res = CurrentHost().ChooseFile(req);
    if (!res.ok || res.path.empty()) return nullptr;
    return OpenDocumentFile(res.path);
}

Document* DocManager::OpenDocumentFile(const std::string& path, bool addToMru) {
    // A file that is already open is brought to the front through its first frame and is not read
    // again; addToMru has no effect in this case.
    if (Document* open = FindDocument(path)) {
        std::vector<ChildFrame*> frames = FramesOf(*open);
        if (frame_ && !frames.empty()) frame_->ActivateChild(frames.front());
        return open;
    }
    DocTemplate* t = Template();
    if (!t) return nullptr;
    std::unique_ptr<Document> doc = t->CreateDocument();
    if (!doc) return nullptr;
    doc->template_ = t;
    doc->manager_ = this;
    std::unique_ptr<ChildFrame> frame = MakeFrame(*t, *doc);
    if (!frame) return nullptr;

    bool ok = false;
    // The exception is kept and reported after the try block. A handler that returns false without
    // throwing ends the opening with no message from here.
    std::exception_ptr error;
    try {
        ok = doc->OnOpenDocument(path);
    } catch (...) {
        error = std::current_exception();
    }
    if (error) ReportOpenError(error, path);
    if (!ok || error) return nullptr;  // frame, view and document go unseen

    doc->SetPathName(path, addToMru);
    // Cleared after loading and naming, so that a freshly opened document does not ask to be
    // saved.
    doc->SetModifiedFlag(false);
    docs_.push_back(OpenDoc{std::move(doc), {}});
    OpenDoc& od = docs_.back();
    od.frames.push_back(std::move(frame));
    Document* result = od.doc.get();
    ShowFrame(*od.frames.back());
    return result;
}

// A file that fails to open is left out and the rest still open. A path given twice yields the
// same document twice in the result.
std::vector<Document*> DocManager::OpenDroppedFiles(const std::vector<std::string>& paths) {
    std::vector<Document*> out;
    for (const std::string& p : paths)
        if (Document* d = OpenDocumentFile(p)) out.push_back(d);
    return out;
}

void DocManager::ReportOpenError(const std::exception_ptr& error, const std::string& path) {
    std::string text;
    try {
        // Rethrowing lets the catch clauses sort the error by type: a format error, a file error
        // with its cause, or anything else with a general text.
        std::rethrow_exception(error);
    } catch (const io::ArchiveException&) {
        text = CurrentFrameworkTexts().unexpectedFormat;
    } catch (const io::FileException& e) {
        text = io::FileCauseMessage(e.cause, e.fileName.empty() ? path : e.fileName);
    } catch (...) {
        text = CurrentFrameworkTexts().openFailed;
    }
    ShowError(frame_, text);
}

void DocManager::ReportSaveError(const std::exception_ptr& error, const std::string& path) {
    std::string text;
    try {
        std::rethrow_exception(error);
    } catch (const io::FileException& e) {
        // The exception's own file name is preferred, since the failing file need not be the one
        // asked for; the requested path stands in when it has none.
        text = io::FileCauseMessage(e.cause, e.fileName.empty() ? path : e.fileName);
    } catch (...) {
        text = CurrentFrameworkTexts().saveFailed;
    }
    ShowError(frame_, text);
}

// Writes straight to the known path only if the file is still there and writable; an untitled
// document, or one whose file has vanished, asks for a name instead.
bool DocManager::Save(Document& document) {
    const std::string& path = document.PathName();
    if (path.empty() || !io::FileExists(path) || IsReadOnlyFile(path)) return SaveAs(document);
    return SaveTo(document, path);
}

bool DocManager::SaveAs(Document& document) {
    // A document without a template borrows the default one for its extension and filter; with
    // neither, both stay empty.
    DocTemplate* t = document.Template() ? document.Template() : Template();
    std::string ext = t ? t->DefaultExt() : std::string();
    std::string proposed = document.PathName();
    if (proposed.empty()) {
        proposed = document.Title();
        // Only a name made from the title is completed: with extension "abc", "Plan" becomes
        // "Plan.abc" while "Plan.ABC" stays as it is.
        if (!ext.empty() && !EndsWithNoCase(proposed, "." + ext)) proposed += "." + ext;
    }
    FileDialogRequest req;
    req.open = false;
    req.defaultExt = ext;
    req.initialName = proposed;
    req.filter = t ? t->Filter() : std::string();
    req.hideReadOnly = true;
    req.overwritePrompt = true;
    FileDialogResult res = CurrentHost().ChooseFile(req);
    if (!res.ok || res.path.empty()) return false;
    // The dialog has given the typed name its extension (FileDialogRules).
    return SaveTo(document, res.path);
}

// The path and the modified flag change only after a successful write, so a failed save leaves the
// document under its old name and still marked as modified.
bool DocManager::SaveTo(Document& document, const std::string& path) {
    bool ok = false;
    std::exception_ptr error;
    try {
        ok = document.OnSaveDocument(path);
    } catch (...) {
        error = std::current_exception();
    }
    if (error) ReportSaveError(error, path);
    if (!ok || error) return false;
    document.SetPathName(path, true);
    document.SetModifiedFlag(false);
    return true;
}

bool DocManager::CloseDocument(Document& document) {
    if (!Find(document)) return false;
    // Starts as false, so a SaveModified that does not run to its end counts as a refusal and the
    // document stays open.
    bool goOn = false;
    RunGuarded([&] { goOn = document.SaveModified(); });
    if (!goOn) return false;
    DestroyDocument(document);
    return true;
}

// Adds a further window to a document that is already in the list. On null the frame and view
// passed in are destroyed, as this function owns them. With activate false the new frame is added
// without being brought to the front.
ChildFrame* DocManager::AddFrame(Document& document, std::unique_ptr<ChildFrame> frame,
                                 std::unique_ptr<View> view, bool activate) {
    OpenDoc* od = Find(document);
    if (!od || !frame || !view) return nullptr;
    view->frame_ = frame.get();
    document.AddView(view.get());
    frame->view_ = std::move(view);
    od->frames.push_back(std::move(frame));
    ChildFrame& added = *od->frames.back();
    if (frame_) frame_->AddChild(&added);
    if (View* v = added.GetView()) RunGuarded([v] { v->OnInitialUpdate(); });
    if (frame_ && activate) frame_->ActivateChild(&added);
    return &added;
}

// Companion frames do not keep a document open. With two ordinary frames and a companion, closing
// one ordinary frame removes just that frame; closing the second closes the document and the
// companion with it. The result is false only when that closing was refused.
bool DocManager::CloseFrame(ChildFrame& frame) {
    Document* doc = frame.GetDocument();
    OpenDoc* od = doc ? Find(*doc) : nullptr;
    if (!od) return true;
    bool othersShowIt = false;
    for (const auto& f : od->frames)
        othersShowIt = othersShowIt || (f.get() != &frame && !f->IsCompanion());
    if (!othersShowIt) return CloseDocument(*doc);
    // The main frame must let go of its pointer before the erase below destroys the frame.
    DetachFrame(frame);
    std::erase_if(od->frames,
                  [&](const std::unique_ptr<ChildFrame>& f) { return f.get() == &frame; });
    return true;
}

// Does not ask about unsaved changes; callers do that beforehand.
void DocManager::DestroyDocument(Document& document) {
    OpenDoc* od = Find(document);
    if (!od) return;
    // The companions first, so that none comes to the front as the document's window goes.
    for (auto it = od->frames.rbegin(); it != od->frames.rend(); ++it) DetachFrame(**it);
    // Runs while the document is still listed and its frames and views still exist, though they
    // are already detached.
    RunGuarded([&] { document.DeleteContents(); });
    // Find again: the handlers above may have changed the list.
    for (auto it = docs_.begin(); it != docs_.end(); ++it) {
        if (it->doc.get() == &document) {
            // Moved out before the erase, so the list no longer holds the document by the time the
            // destructors run.
            OpenDoc gone = std::move(*it);
            docs_.erase(it);
            break;  // gone's frames, then its document, are destroyed here
        }
    }
}

bool DocManager::SaveAllModified() {
    for (Document* d : Documents()) {
        // Saving an earlier document may have closed this one, and the copied list would still
        // name it, so it is looked up again before use.
        if (!Find(*d)) continue;
        bool goOn = false;
        RunGuarded([&] { goOn = d->SaveModified(); });
        // Stops at the first refusal; documents saved before it remain saved.
        if (!goOn) return false;
    }
    return true;
}

// Takes the front entry anew each time, because destroying a document changes the list and would
// upset an iterator.
void DocManager::CloseAllDocuments() {
    while (!docs_.empty()) DestroyDocument(*docs_.front().doc);
}

// Asks about each document before destroying the first. If the second of three refuses, all three
// stay open, even though the first may have been saved.
bool DocManager::CloseAll() {
    if (!SaveAllModified()) return false;
    CloseAllDocuments();
    return true;
}

}  // namespace platform::ui
