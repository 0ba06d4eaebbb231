#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Command.h"
#include "platform/ui/DocManager.h"
#include "platform/ui/RecentFileList.h"

namespace platform::ui {

class MainFrame;
class Document;

// File > New, File > Open and File > Exit. The application binds the Polish menu's ids; a program
// with an English menu binds the English ones itself.
inline constexpr res::CommandIds FileNew{57600, 57608}, FileOpen{57601, 57610},
    AppExit{57665, 57667};

// What the command line asks for.
struct CommandLineInfo {
    enum class Shell { FileNew, FileOpen, FilePrint, FilePrintTo, Nothing };
    Shell shell = Shell::FileNew;
    std::string fileName;  // Windows form
    bool print = false;    // "/p": print the file and end
    bool printTo = false;  // "/pt file printer driver port"
    std::string printerName, driverName, portName;
    bool embedding = false;   // "/Embedding", "-Embedding": start hidden
    bool automation = false;  // "/Automation"
};

// The one application object: start-up (InitInstance), the profile key and recent files, the
// document manager, the main window, and the application commands New, Open, recent files and
// Exit.
class App : public CmdTarget {
  public:
    App();
    ~App() override;

    static App* Instance();

    // Start-up; false ends the program. The host calls it before its loop.
    virtual bool InitInstance() { return true; }
    // At the end; saves the recent-file list. Returns the exit code.
    virtual int ExitInstance();

    MainFrame* MainWindow() const { return mainWindow_.get(); }
    // Takes the frame: the document manager and the router's last link follow it.
    void SetMainWindow(std::unique_ptr<MainFrame> frame);
    DocManager& Docs() { return docs_; }

    // The application's name, its title in captions and message boxes.
    void SetAppName(std::string name) { appName_ = std::move(name); }
    const std::string& AppName() const { return appName_; }
    // The profile key: sections are "<key>\<app name>\<section>" once it is set.
    void SetRegistryKey(std::string key) { registryKey_ = std::move(key); }
    const std::string& RegistryKey() const { return registryKey_; }
    std::string ProfileSection(std::string_view section) const;

    // Reads the recent-file list (count entries) from the profile.
    void LoadStdProfileSettings(int recentCount = 8);
    RecentFileList& RecentFiles() { return *recent_; }
    // Adds and stores at once, so a crash loses nothing.
    void AddToRecentFileList(const std::string& path);
    void SaveRecentFiles();

    // The framework's rules: "/p", "/pt", "/dde", "/Embedding", "/Automation" (also with '-',
    // any case) are flags; any other argument is the file. args excludes the program name.
    static CommandLineInfo ParseCommandLine(const std::vector<std::string>& args);
    // No file: File > New; a file: open it; print flags: open, print, close and return false
    // (the program ends); embedding: nothing (the frame stays hidden). False when it failed.
    bool ProcessShellCommand(const CommandLineInfo& info);

    // The commands the application binds.
    void OnFileNew();
    void OnFileOpen();
    void OnOpenRecentFile(res::CommandId id);
    // Closes every document with the save prompts, then ends the loop. False when cancelled.
    bool OnAppExit();

  protected:
    // Prints a document given on the command line; the print flow belongs to the program.
    virtual void PrintFromShell(Document& /*document*/, const CommandLineInfo& /*info*/) {}

  private:
    std::string appName_ = "Veltrano";
    std::string registryKey_;
    std::unique_ptr<RecentFileList> recent_;
    // The frame outlives the documents: docs_ goes first.
    std::unique_ptr<MainFrame> mainWindow_;
    DocManager docs_;
};

}  // namespace platform::ui
