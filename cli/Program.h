#pragma once
// Veltrano itself, started on the headless host in a program folder: the same application,
// frame, documents, views, dialogs and commands as the program with a window.
#include <memory>
#include <string>
#include <vector>

#include "cli/HeadlessHost.h"
#include "platform/res/Resources.h"

namespace doc {
class CVeltranoDoc;
}
namespace view {
class CVeltranoView;
}
namespace veltrano {
class CVeltranoApp;
class CMainFrame;
}  // namespace veltrano

namespace cli {

class Program {
  public:
    // language: 0 English, 1 Polish. programFolder: native path of the folder; empty takes the
    // program folder as Veltrano finds it.
    Program(int language, const std::string& programFolder);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The start; false when the program did not start. What the start told (a missing font,
    // settings it could not read) is in StartNotes.
    bool Start();
    const std::vector<std::string>& StartNotes() const { return startNotes_; }

    HeadlessHost& Host() { return host_; }
    veltrano::CVeltranoApp& App() { return *app_; }
    veltrano::CMainFrame& Frame();
    int Language() const { return language_; }
    // The program folder in Windows form, with its trailing backslash.
    const std::string& Folder() const { return folder_; }

    // Runs a command of the menus as the user picks it; false when nothing handled it.
    bool Command(platform::res::CommandIds ids);
    // File > New: the new drawing, which is the active one.
    doc::CVeltranoDoc* NewDrawing();
    doc::CVeltranoDoc* ActiveDrawing();
    view::CVeltranoView* ActiveView();

  private:
    int language_;
    std::string folder_;
    HeadlessHost host_;
    CurrentHostScope scope_{host_};
    std::unique_ptr<veltrano::CVeltranoApp> app_;
    std::vector<std::string> startNotes_;
};

// A native path in the Windows form the program keeps its paths in, made absolute.
std::string WinPathOf(const std::string& nativePath);

}  // namespace cli
