/*
 * Runs the application inside a headless host and gives access to its frame, active document and
 * active view. The constructor only settles the language and the folder; Start creates the
 * application, and the accessors and commands that go through app_ need it to have run first.
 */
#include "cli/Program.h"

#include <filesystem>

#include "app/Commands.h"
#include "app/MainFrm.h"
#include "app/VeltranoApp.h"
#include "doc/Document.h"
#include "platform/io/Path.h"
#include "view/VeltranoView.h"

namespace cli {

std::string WinPathOf(const std::string& nativePath) {
    std::error_code error;
    // A failure comes back in the error code instead of as an exception; the path is then used as
    // given.
    std::filesystem::path p = std::filesystem::absolute(nativePath, error);
    if (error) p = nativePath;
    return platform::io::FromNativePath(p.lexically_normal().string());
}

Program::Program(int language, const std::string& programFolder)
    : language_(language), host_(language == 1) {
    if (!programFolder.empty()) {
        folder_ = WinPathOf(programFolder);
        if (folder_.empty() || folder_.back() != '\\') folder_ += '\\';
    }
}

Program::~Program() = default;

bool Program::Start() {
    // "/Embedding": the start opens no document of its own.
    app_ =
        std::make_unique<veltrano::CVeltranoApp>(std::vector<std::string>{"/Embedding"}, folder_);
    app_->SetStartLanguage(language_);
    const bool started = app_->InitInstance() && app_->Frame() != nullptr;
    if (started) folder_ = app_->ProgramFolder();
    // Moved out of the host, so that its list afterwards holds just what later commands raise.
    for (const auto& m : host_.Messages()) startNotes_.push_back(m.text);
    host_.ForgetMessages();
    return started;
}

veltrano::CMainFrame& Program::Frame() {
    return *app_->Frame();
}

bool Program::Command(platform::res::CommandIds ids) {
    return app_->Frame()->UserCommand(ids.For(language_));
}

doc::CVeltranoDoc* Program::NewDrawing() {
    Command(veltrano::cmd::FileNew);
    return ActiveDrawing();
}

doc::CVeltranoDoc* Program::ActiveDrawing() {
    // Null when there is no active document or when it is of another class.
    return dynamic_cast<doc::CVeltranoDoc*>(app_->Frame()->ActiveDocument());
}

view::CVeltranoView* Program::ActiveView() {
    return dynamic_cast<view::CVeltranoView*>(app_->Frame()->ActiveView());
}

}  // namespace cli
