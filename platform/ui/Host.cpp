#include "platform/ui/Host.h"

#include <cstdio>
#include <cstdlib>

#include "platform/ui/Dialog.h"

namespace platform::ui {

namespace {
Host* g_host = nullptr;
int g_modalLevel = 0;
}  // namespace

Host::~Host() = default;

int Host::Run(App&) {
    return 0;
}

void Host::Quit(int) {}

int Host::RunModal(Dialog& dialog) {
    dialog.BeginModal();
    if (!dialog.IsEnded()) dialog.EndDialog(kCancel);
    dialog.FinishModal();
    return dialog.Result();
}

int Host::ShowMessage(const MessageRequest& request) {
    switch (request.buttons) {
        case Buttons::Ok:
            return kOk;
        case Buttons::YesNo:
            return kNo;
        case Buttons::OkCancel:
        case Buttons::YesNoCancel:
            break;
    }
    return kCancel;
}

FileDialogResult Host::ChooseFile(const FileDialogRequest&) {
    return {};
}

std::optional<Color> Host::ChooseColor(const Window*, Color) {
    return std::nullopt;
}

std::optional<std::string> Host::BrowseFolder(const std::string&) {
    return std::nullopt;
}

bool PrintJob::Print(std::string_view documentName, const std::function<void(PrintJob&)>& pages) {
    if (StartDoc(documentName) < 0) {
        EndDoc();
        return false;
    }
    pages(*this);
    return EndDoc() >= 0;
}

std::unique_ptr<PrintJob> Host::ChoosePrinter(const Window*, bool) {
    return nullptr;
}

std::unique_ptr<PrintJob> Host::PreviewPrinter(const Window*) {
    return nullptr;
}

void Host::ReportException(const std::exception& error) {
    MessageBox(nullptr, error.what(), Caption::App(), Buttons::Ok, Icon::Error);
}

Host& CurrentHost() {
    if (!g_host) {
        std::fputs("veltrano: no platform host is set (SetCurrentHost must run first)\n", stderr);
        std::abort();
    }
    return *g_host;
}

void SetCurrentHost(Host* host) {
    g_host = host;
}

Host* CurrentHostIfAny() {
    return g_host;
}

int ModalLevel() {
    return g_modalLevel;
}

PopupScope::PopupScope() {
    ++g_modalLevel;
}

PopupScope::~PopupScope() {
    --g_modalLevel;
}

int MessageBox(const Window* owner, std::string text, Caption caption, Buttons buttons, Icon icon) {
    return MessageBox(owner, std::move(text), std::move(caption), buttons, icon, {});
}

int MessageBox(const Window* owner, std::string text, Caption caption, Buttons buttons, Icon icon,
               std::vector<Passing> passing) {
    MessageRequest request;
    request.passing = std::move(passing);
    request.owner = owner;
    request.text = std::move(text);
    request.caption = std::move(caption);
    request.buttons = buttons;
    request.icon = icon;
    PopupScope popup;
    return CurrentHost().ShowMessage(request);
}

}  // namespace platform::ui
