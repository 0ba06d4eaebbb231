#include "cli/HeadlessHost.h"

#include <fontconfig/fontconfig.h>

#include <optional>

#include "platform/svc/Services.h"
#include "platform/text/Strings.h"

namespace cli {

namespace ui = platform::ui;

// The desktop's services have no place in a run without a user: nothing is opened, fetched or
// mailed, and each says so to its caller.
class HeadlessHost::Services : public platform::svc::ShellOpener,
                               public platform::svc::Downloader,
                               public platform::svc::Mailer {
  public:
    bool Open(const std::string&) override { return false; }
    std::optional<std::string> DownloadToCache(const std::string&) override { return {}; }
    platform::svc::HttpReply Get(const std::string&,
                                 const platform::svc::HttpGetOptions&) override {
        platform::svc::HttpReply reply;
        reply.failure = platform::svc::HttpReply::Failure::Other;
        reply.error = "no network in a run without a window";
        return reply;
    }
    bool SendWithAttachment(const std::string&, const std::string&) override { return false; }
};

namespace {

// A run without a window shows no text: the views paint a picture nobody sees, and every file
// draws its texts with the program's own stroke fonts. So the system's font configuration (its
// dozens of files and the cache of every font folder, which the first painted text reads, a
// third of a drawing's start) is not read: fonts come from an empty configuration.
void ReadNoSystemFonts() {
    static const bool once = [] {
        FcConfig* none = FcConfigCreate();
        if (none == nullptr) return false;
        const bool set = FcConfigSetCurrent(none) == FcTrue;
        FcConfigDestroy(none);  // the current configuration holds its own reference
        return set;
    }();
    (void)once;
}

}  // namespace

HeadlessHost::HeadlessHost(bool polish) : system_(polish), services_(std::make_unique<Services>()) {
    ReadNoSystemFonts();
}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::OnceDialog(int templateId, DialogScript script) {
    scripts_[templateId].push_back(std::move(script));
}

int HeadlessHost::RunModal(ui::Dialog& dialog) {
    shown_.push_back(dialog.TemplateId());
    DialogScript script;
    if (auto it = scripts_.find(dialog.TemplateId()); it != scripts_.end() && !it->second.empty()) {
        script = std::move(it->second.front());
        it->second.pop_front();
    }
    dialog.BeginModal();
    // A script that throws still leaves the dialog closed.
    struct Finish {
        ui::Dialog& d;
        ~Finish() {
            if (d.IsRunning()) d.FinishModal();
        }
    } finish{dialog};
    if (script && !dialog.IsEnded()) script(dialog);
    if (!dialog.IsEnded()) dialog.EndDialog(ui::kCancel);
    dialog.FinishModal();
    return dialog.Result();
}

int HeadlessHost::ShowMessage(const ui::MessageRequest& request) {
    ui::PopupScope popup;
    // Kept with the line ends of a terminal.
    messages_.push_back(request);
    messages_.back().text = platform::text::ReplaceAll(request.text, "\r\n", "\n");
    switch (request.buttons) {
        case ui::Buttons::Ok:
            return ui::kOk;
        case ui::Buttons::OkCancel:
            return yes_ ? ui::kOk : ui::kCancel;
        case ui::Buttons::YesNo:
            return yes_ ? ui::kYes : ui::kNo;
        case ui::Buttons::YesNoCancel:
            // Leaves everything as it is (a "save changes?" keeps the file untouched).
            return ui::kCancel;
    }
    return ui::kCancel;
}

ui::FileDialogResult HeadlessHost::ChooseFile(const ui::FileDialogRequest&) {
    ui::PopupScope popup;
    return {};
}

std::optional<platform::Color> HeadlessHost::ChooseColor(const ui::Window*, platform::Color) {
    ui::PopupScope popup;
    return std::nullopt;
}

std::optional<std::string> HeadlessHost::BrowseFolder(const std::string&) {
    ui::PopupScope popup;
    return std::nullopt;
}

std::unique_ptr<ui::PrintJob> HeadlessHost::ChoosePrinter(const ui::Window*, bool) {
    return nullptr;
}

std::unique_ptr<ui::PrintJob> HeadlessHost::PreviewPrinter(const ui::Window*) {
    return nullptr;
}

platform::svc::ShellOpener& HeadlessHost::Shell() {
    return *services_;
}

platform::svc::Downloader& HeadlessHost::Download() {
    return *services_;
}

platform::svc::Mailer& HeadlessHost::Mail() {
    return *services_;
}

void HeadlessHost::ReportException(const std::exception& error) {
    errors_.push_back(error.what());
}

CurrentHostScope::CurrentHostScope(ui::Host& host) : previous_(ui::CurrentHostIfAny()) {
    ui::SetCurrentHost(&host);
}

CurrentHostScope::~CurrentHostScope() {
    ui::SetCurrentHost(previous_);
}

}  // namespace cli
