#include "platform/ui/App.h"

#include <filesystem>
#include <system_error>

#include "platform/io/Path.h"
#include "platform/ui/Document.h"
#include "platform/ui/Host.h"
#include "platform/ui/MainFrame.h"
#include "platform/ui/MenuModel.h"

namespace platform::ui {

namespace {
App* g_app = nullptr;

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string Absolute(const std::string& winPath) {
    if (winPath.empty() || io::IsAbsoluteWinPath(winPath)) return winPath;
    std::error_code ec;
    auto full = std::filesystem::absolute(io::ToNativePath(winPath), ec);
    return ec ? winPath : io::FromNativePath(full.lexically_normal().string());
}
}  // namespace

App::App() : recent_(std::make_unique<RecentFileList>(kMaxRecentFiles)) {
    g_app = this;
    docs_.SetRecentFiles(recent_.get());
    On(FileNew.pl, [this] { OnFileNew(); });
    On(FileOpen.pl, [this] { OnFileOpen(); });
    On(AppExit.pl, [this] { OnAppExit(); });
    OnRange(
        kFirstRecentFileId, kFirstRecentFileId + kMaxRecentFiles - 1,
        [this](res::CommandId id) { OnOpenRecentFile(id); },
        [this](CmdUI& ui) { ui.Enable(ui.id - kFirstRecentFileId < recent_->Size()); });
}

App::~App() {
    if (g_app == this) g_app = nullptr;
}

App* App::Instance() {
    return g_app;
}

int App::ExitInstance() {
    SaveRecentFiles();
    return 0;
}

void App::SetMainWindow(std::unique_ptr<MainFrame> frame) {
    mainWindow_ = std::move(frame);
    if (mainWindow_) mainWindow_->SetAppTitle(appName_);
    docs_.SetMainFrame(mainWindow_.get());
}

std::string App::ProfileSection(std::string_view section) const {
    if (registryKey_.empty()) return std::string(section);
    return registryKey_ + "\\" + appName_ + "\\" + std::string(section);
}

void App::LoadStdProfileSettings(int recentCount) {
    *recent_ = RecentFileList(recentCount);
    recent_->Read(CurrentHost().Profile(), ProfileSection(RecentFileList::kSection));
    recent_->SetAutoSave(ProfileSection(RecentFileList::kSection));
}

void App::AddToRecentFileList(const std::string& path) {
    recent_->Add(path);
    SaveRecentFiles();
}

void App::SaveRecentFiles() {
    recent_->Write(CurrentHost().Profile(), ProfileSection(RecentFileList::kSection));
}

CommandLineInfo App::ParseCommandLine(const std::vector<std::string>& args) {
    CommandLineInfo info;
    bool dde = false;
    int extra = 0;  // printer, driver, port after a "/pt" file
    for (const std::string& arg : args) {
        if (arg.size() > 1 && (arg[0] == '/' || arg[0] == '-')) {
            std::string flag = Lower(arg.substr(1));
            if (flag == "p") {
                info.print = true;
                continue;
            }
            if (flag == "pt") {
                info.printTo = true;
                continue;
            }
            if (flag == "dde") {
                dde = true;
                continue;
            }
            if (flag == "embedding") {
                info.embedding = true;
                continue;
            }
            if (flag == "automation") {
                info.automation = true;
                continue;
            }
            // Anything else is a path (a native one starts with '/').
        }
        if (info.fileName.empty()) {
            info.fileName = arg;
        } else if (info.printTo && extra < 3) {
            std::string* slots[] = {&info.printerName, &info.driverName, &info.portName};
            *slots[extra++] = arg;
        }
    }
    if (info.fileName.empty())
        info.shell = (dde || info.embedding || info.automation) ? CommandLineInfo::Shell::Nothing
                                                                : CommandLineInfo::Shell::FileNew;
    else if (info.printTo)
        info.shell = CommandLineInfo::Shell::FilePrintTo;
    else if (info.print)
        info.shell = CommandLineInfo::Shell::FilePrint;
    else
        info.shell = CommandLineInfo::Shell::FileOpen;
    return info;
}

bool App::ProcessShellCommand(const CommandLineInfo& info) {
    switch (info.shell) {
        case CommandLineInfo::Shell::FileNew:
            return docs_.TemplateCount() == 0 || docs_.NewDocument() != nullptr;
        case CommandLineInfo::Shell::FileOpen:
            return docs_.OpenDocumentFile(Absolute(info.fileName)) != nullptr;
        case CommandLineInfo::Shell::FilePrint:
        case CommandLineInfo::Shell::FilePrintTo: {
            Document* doc = docs_.OpenDocumentFile(Absolute(info.fileName), false);
            if (!doc) return false;
            RunGuarded([&] { PrintFromShell(*doc, info); });
            docs_.DestroyDocument(*doc);
            return false;  // printed: the program ends
        }
        case CommandLineInfo::Shell::Nothing:
            return true;
    }
    return false;
}

void App::OnFileNew() {
    docs_.NewDocument();
}

void App::OnFileOpen() {
    docs_.OpenDocument();
}

void App::OnOpenRecentFile(res::CommandId id) {
    int index = id - kFirstRecentFileId;
    if (index < 0 || index >= recent_->Size()) return;
    std::string path = (*recent_)[index];
    if (!docs_.OpenDocumentFile(path)) {
        // A file that cannot be opened leaves the list.
        for (int i = 0; i < recent_->Size(); ++i)
            if ((*recent_)[i] == path) {
                recent_->Remove(i);
                break;
            }
    }
}

bool App::OnAppExit() {
    if (!docs_.SaveAllModified()) return false;
    docs_.CloseAllDocuments();
    SaveRecentFiles();
    CurrentHost().Quit(0);
    return true;
}

}  // namespace platform::ui
