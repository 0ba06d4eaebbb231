#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/Language.h"
#include "platform/ui/App.h"

namespace veltrano {

class CMainFrame;
class ProgramEnvironment;
class ViewFrameAdapter;

// The main program's application object: the language of the start, the profile key and
// recent files, one document template, the main window, and the command line.
class CVeltranoApp : public platform::ui::App {
  public:
    // args: the command line after the program's name. programFolder: Windows form with its
    // trailing backslash; empty takes the program folder of this process.
    explicit CVeltranoApp(std::vector<std::string> args, std::string programFolder = {});
    ~CVeltranoApp() override;

    bool InitInstance() override;
    // The language to start in (0 English, 1 Polish) in place of the one the settings and the
    // system choose, for a run whose caller names it; before InitInstance.
    void SetStartLanguage(int language) { startLanguage_ = language; }

    // Runs File > New: a new document in a new child frame, which becomes the active one.
    void CreateNewDocument();

    CMainFrame* Frame() const;
    // The documents' environment and the views' frame; null before the start made them.
    const ProgramEnvironment* Environment() const { return environment_.get(); }
    ViewFrameAdapter* FrameAdapter() const { return frameAdapter_.get(); }
    const std::string& ProgramFolder() const { return programFolder_; }

    const double Pi = 3.141592653589793;
    int Language = 0;  // 0 English, 1 Polish; decided once, before the frame exists
    std::string DatabaseFolder;
    std::string ImportBitmapsFolder;

  private:
    void OnAppAbout();

    std::vector<std::string> args_;
    std::string programFolder_;
    std::optional<int> startLanguage_;
    std::optional<platform::text::FrameworkLanguage> languageBefore_;
    std::unique_ptr<ProgramEnvironment> environment_;
    std::unique_ptr<ViewFrameAdapter> frameAdapter_;
};

}  // namespace veltrano
