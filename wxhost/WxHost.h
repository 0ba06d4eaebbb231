#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/ui/Host.h"

// The host of the real programs over wxWidgets. This header stays free of toolkit headers so
// the programs' main files see only our own types.
namespace platform::gfx {
class Image;
}

namespace wxhost {

// The program's bitmaps by resource id (flag buttons, pictures of dialogs); nullptr for an id
// it has none for. The images must live as long as the program.
using ResourceImageSource = std::function<const platform::gfx::Image*(int imageId)>;
void SetResourceImages(ResourceImageSource source);

// The program's own mouse cursors by number: a picture with opacity and its hotspot; false
// for a number it has none for (the host then shows a system cursor).
using ResourceCursorSource =
    std::function<bool(int cursorId, platform::gfx::Image& image, platform::IPoint& hotspot)>;
void SetResourceCursors(ResourceCursorSource source);

class WxHost : public platform::ui::Host {
  public:
    // Starts the toolkit with the program's arguments. Without a display Started() is false
    // and Run returns an error code at once.
    WxHost(int argc, char** argv);
    ~WxHost() override;
    WxHost(const WxHost&) = delete;
    WxHost& operator=(const WxHost&) = delete;

    bool Started() const;

    // The caption of message boxes that show the application's title ("Veltrano").
    void SetAppTitle(std::string title);
    // The caption of message boxes that have no caption of their own.
    static constexpr const char* kSystemDefaultCaption = "Error";

    // The program's arguments after its name, as UTF-8.
    const std::vector<std::string>& Arguments() const;

    // ---- platform::ui::Host ----
    int Run(platform::ui::App& app) override;
    void Quit(int exitCode) override;
    void FrameCreated(platform::ui::MainFrame& frame) override;
    void FrameChanged(platform::ui::MainFrame& frame) override;
    void ChildCreated(platform::ui::ChildFrame& child) override;
    void ChildActivated(platform::ui::ChildFrame& child) override;
    void ChildDestroyed(platform::ui::ChildFrame& child) override;
    std::string SaveBarLayout(platform::ui::MainFrame& frame) override;
    bool LoadBarLayout(platform::ui::MainFrame& frame, std::string_view layout) override;

    int RunModal(platform::ui::Dialog& dialog) override;
    void ControlChanged(platform::ui::Dialog& dialog, int controlId) override;
    void FocusChanged(platform::ui::Dialog& dialog, int controlId) override;
    void DialogEnded(platform::ui::Dialog& dialog) override;
    void CaptionChanged(platform::ui::Window& window) override;
    int ShowMessage(const platform::ui::MessageRequest& request) override;
    platform::ui::FileDialogResult ChooseFile(
        const platform::ui::FileDialogRequest& request) override;
    std::optional<platform::Color> ChooseColor(const platform::ui::Window* owner,
                                               platform::Color initial) override;
    std::optional<std::string> BrowseFolder(const std::string& title) override;
    std::unique_ptr<platform::ui::PrintJob> ChoosePrinter(const platform::ui::Window* owner,
                                                          bool useSetupPrinter) override;
    std::unique_ptr<platform::ui::PrintJob> PreviewPrinter(
        const platform::ui::Window* owner) override;
    void PrintSetup() override;

    void Invalidate(platform::ui::Window& window) override;
    void SetCapture(platform::ui::Window* window) override;
    void SetCursor(int cursorId) override;
    bool IsKeyDown(std::uint32_t key) const override;
    bool IsKeyToggled(std::uint32_t key) const override;
    void Beep() override;
    int StartTimer(int intervalMs, std::function<void(int elapsedMs)> tick) override;
    void StopTimer(int timerId) override;

    platform::svc::ProfileStore& Profile() override;
    platform::svc::ShellOpener& Shell() override;
    platform::svc::Downloader& Download() override;
    platform::svc::Mailer& Mail() override;
    platform::svc::SystemInfo& System() override;
    const platform::Clock& ClockNow() override;

    void ReportException(const std::exception& error) override;

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace wxhost
