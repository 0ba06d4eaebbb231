#include "platform/ui/Document.h"

#include <algorithm>

#include "platform/io/Archive.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/File.h"
#include "platform/ui/DocManager.h"
#include "platform/ui/FrameworkTexts.h"
#include "platform/ui/Host.h"
#include "platform/ui/MainFrame.h"
#include "platform/ui/RecentFileList.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

namespace platform::ui {

namespace {
constexpr std::size_t kSaveBufferBytes = std::size_t{1} << 20;
}  // namespace

std::string FileNameOfPath(const std::string& path) {
    auto cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

Document::Document() {
    On(FileSave.pl, [this] { OnFileSave(); });
    On(FileSaveAs.pl, [this] { OnFileSaveAs(); });
    On(FileClose.pl, [this] { OnFileClose(); });
}

Document::~Document() {
    for (View* v : views_) v->document_ = nullptr;
}

void Document::Serialize(io::Archive&) {}

bool Document::OnNewDocument() {
    DeleteContents();
    SetModifiedFlag(false);
    return true;
}

bool Document::OnOpenDocument(const std::string& path) {
    io::File file;
    file.OpenOrThrow(path, io::File::OpenRead);
    DeleteContents();
    SetModifiedFlag(true);  // dirty while loading
    try {
        io::Archive archive(file, io::Archive::Mode::Load);
        Serialize(archive);
        archive.Close();
    } catch (...) {
        DeleteContents();
        throw;
    }
    SetModifiedFlag(false);
    return true;
}

bool Document::OnSaveDocument(const std::string& path) {
    io::AtomicWriter writer(path);
    {
        // Large pieces: a big document goes to the disk in few writes.
        io::Archive archive(writer.GetFile(), io::Archive::Mode::Store, kSaveBufferBytes);
        Serialize(archive);
        archive.Close();
    }
    writer.Commit(true);
    SetModifiedFlag(false);
    return true;
}

bool Document::SaveModified() {
    if (!IsModified()) return true;
    const Window* owner = manager_ ? manager_->Frame() : nullptr;
    int answer = MessageBox(owner, SaveChangesPrompt(title_), Caption::App(), Buttons::YesNoCancel,
                            Icon::Warning);
    if (answer == kCancel) return false;
    if (answer == kYes) {
        if (manager_) return manager_->Save(*this);
        return !path_.empty() && OnSaveDocument(path_);
    }
    return true;
}

void Document::SetTitle(std::string title) {
    title_ = std::move(title);
}

void Document::SetPathName(const std::string& path, bool addToMru) {
    path_ = path;
    SetTitle(FileNameOfPath(path));
    if (addToMru && manager_ && manager_->RecentFiles()) manager_->RecentFiles()->Add(path);
}

void Document::UpdateAllViews(View* sender, long hint) {
    std::vector<View*> views = views_;
    for (View* v : views)
        if (v != sender) v->OnUpdate(sender, hint);
}

void Document::AddView(View* view) {
    if (std::find(views_.begin(), views_.end(), view) != views_.end()) return;
    views_.push_back(view);
    view->document_ = this;
}

void Document::RemoveView(View* view) {
    std::erase(views_, view);
    if (view->document_ == this) view->document_ = nullptr;
}

void Document::OnFileSave() {
    if (manager_) manager_->Save(*this);
}

void Document::OnFileSaveAs() {
    if (manager_) manager_->SaveAs(*this);
}

void Document::OnFileClose() {
    // The manager may destroy this document: nothing may touch it afterwards.
    if (manager_) manager_->CloseDocument(*this);
}

}  // namespace platform::ui
