#include "app/ProgramEnvironment.h"

#include "app/MainFrm.h"
#include "app/VeltranoApp.h"
#include "platform/gfx/PictureFile.h"
#include "platform/io/FileError.h"
#include "platform/io/TextFile.h"

namespace veltrano {

std::string ProgramEnvironment::ProgramFolder() const {
    return app_.ProgramFolder();
}

// Before the frame exists the application's copies are all there is.
std::string ProgramEnvironment::DatabaseFolder() const {
    const CMainFrame* frame = app_.Frame();
    return frame ? frame->DatabaseFolder : app_.DatabaseFolder;
}

std::string ProgramEnvironment::ImportedBitmapsFolder() const {
    const CMainFrame* frame = app_.Frame();
    const std::string& folder = frame ? frame->ImportBitmapsFolder : app_.ImportBitmapsFolder;
    return folder.empty() ? DocEnvironment::ImportedBitmapsFolder() : folder;
}

std::optional<std::string> ProgramEnvironment::ReadFile(const std::string& windowsPath) const {
    try {
        return platform::io::ReadWholeFile(windowsPath);
    } catch (const platform::io::FileException&) {
        // A file that opens but breaks off reads as no file.
        return std::nullopt;
    }
}

bool ProgramEnvironment::UserLanguageIsPolish() const {
    const CMainFrame* frame = app_.Frame();
    return (frame ? frame->Language() : app_.Language) == 1;
}

std::shared_ptr<const platform::gfx::Image> ProgramEnvironment::Load(
    const std::string& path) const {
    std::optional<platform::gfx::Image> image = platform::gfx::LoadPicture(path);
    if (!image) return nullptr;
    return std::make_shared<const platform::gfx::Image>(std::move(*image));
}

}  // namespace veltrano
