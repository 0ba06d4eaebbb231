#pragma once
// The host of Veltrano without a window: the program runs whole, its dialogs are worked by the
// command line's scripts instead of a user, its questions get the answers a user who only
// presses Enter would give, and what it would have shown is kept for the command to tell. It
// opens no display and asks nothing of a window system.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/svc/LinuxSystemInfo.h"
#include "platform/svc/MemoryProfileStore.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Host.h"

namespace cli {

// What a script does with a running dialog: the user's actions, through the dialog's own
// User* calls, so that its rules run as they run for a person at the screen.
using DialogScript = std::function<void(platform::ui::Dialog&)>;

class HeadlessHost : public platform::ui::Host {
  public:
    // polish: the user's language, as the program asks the system for it.
    explicit HeadlessHost(bool polish);
    ~HeadlessHost() override;

    // The script of the next showing of dialogs with this template id. A dialog shown without
    // one is cancelled, as a user leaving it would.
    void OnceDialog(int templateId, DialogScript script);
    // Template ids of the dialogs shown, in order.
    const std::vector<int>& ShownDialogs() const { return shown_; }

    // The answer to the program's questions (OK or Cancel, Yes or No): false, the default, gives
    // Cancel and No, which leave things as they are; true gives OK and Yes ("generate anyway").
    void AnswerYes(bool yes) { yes_ = yes; }
    // Every message box shown, in order, its lines ended by "\n"; Forget drops those shown
    // so far.
    const std::vector<platform::ui::MessageRequest>& Messages() const { return messages_; }
    void ForgetMessages() { messages_.clear(); }
    // Exceptions that escaped a command.
    const std::vector<std::string>& Errors() const { return errors_; }

    // ---- platform::ui::Host ---------------------------------------------------------------
    void Quit(int exitCode) override { quitCode_ = exitCode; }
    int RunModal(platform::ui::Dialog& dialog) override;
    int ShowMessage(const platform::ui::MessageRequest& request) override;
    // No file, colour, folder or printer can be chosen: every such question is cancelled.
    platform::ui::FileDialogResult ChooseFile(const platform::ui::FileDialogRequest&) override;
    std::optional<platform::Color> ChooseColor(const platform::ui::Window*,
                                               platform::Color) override;
    std::optional<std::string> BrowseFolder(const std::string&) override;
    std::unique_ptr<platform::ui::PrintJob> ChoosePrinter(const platform::ui::Window*,
                                                          bool) override;
    std::unique_ptr<platform::ui::PrintJob> PreviewPrinter(const platform::ui::Window*) override;

    platform::svc::ProfileStore& Profile() override { return profile_; }
    platform::svc::ShellOpener& Shell() override;
    platform::svc::Downloader& Download() override;
    platform::svc::Mailer& Mail() override;
    platform::svc::SystemInfo& System() override { return system_; }
    const platform::Clock& ClockNow() override { return clock_; }

    void ReportException(const std::exception& error) override;

  private:
    class UserSystem : public platform::svc::LinuxSystemInfo {
      public:
        explicit UserSystem(bool polish) : polish_(polish) {}
        bool UserLanguageIsPolish() const override { return polish_; }

      private:
        bool polish_;
    };
    class Services;

    std::map<int, std::deque<DialogScript>> scripts_;
    std::vector<int> shown_;
    bool yes_ = false;
    std::vector<platform::ui::MessageRequest> messages_;
    std::vector<std::string> errors_;
    std::optional<int> quitCode_;
    // The recent files and bar layouts of a run without a window are not kept.
    platform::svc::MemoryProfileStore profile_;
    UserSystem system_;
    platform::SystemClock clock_;
    std::unique_ptr<Services> services_;
};

// Makes a host the current one for its lifetime and puts the previous one back.
class CurrentHostScope {
  public:
    explicit CurrentHostScope(platform::ui::Host& host);
    ~CurrentHostScope();
    CurrentHostScope(const CurrentHostScope&) = delete;
    CurrentHostScope& operator=(const CurrentHostScope&) = delete;

  private:
    platform::ui::Host* previous_;
};

}  // namespace cli
