#include "wxhost/TestSync.h"

#include <wx/app.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace wxhost {

namespace {

int modalRuns = 0;

std::string ReadSmallFile(const std::string& path) {
    std::string text;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[64];
        size_t n = std::fread(buf, 1, sizeof buf, f);
        text.assign(buf, n);
        std::fclose(f);
    }
    return text;
}

// The answer is written whole to a temporary name and renamed, so a check never reads half.
void WriteAnswer(const std::string& folder, const std::string& number) {
    const std::string tmp = folder + "/pong.tmp";
    if (std::FILE* f = std::fopen(tmp.c_str(), "wb")) {
        std::fwrite(number.data(), 1, number.size(), f);
        std::fclose(f);
        std::rename(tmp.c_str(), (folder + "/pong").c_str());
    }
}

class SyncResponder : public wxEvtHandler {
  public:
    explicit SyncResponder(std::string folder) : folder_(std::move(folder)), timer_(this) {
        Bind(wxEVT_TIMER, &SyncResponder::OnTimer, this);
        wxTheApp->Bind(wxEVT_IDLE, &SyncResponder::OnIdle, this);
        timer_.Start(10);
    }
    ~SyncResponder() override {
        timer_.Stop();
        if (wxTheApp) wxTheApp->Unbind(wxEVT_IDLE, &SyncResponder::OnIdle, this);
    }

  private:
    void OnTimer(wxTimerEvent&) {
        std::string ping = ReadSmallFile(folder_ + "/ping");
        if (ping.empty() || ping == seen_) return;
        seen_ = ping;
        stage_ = Stage::Seen;
        wxWakeUpIdle();
    }

    // The application's idle handler runs before the windows' own, so the answer waits for
    // one whole idle round after the ping: the frame's menus and toolbars are updated by then.
    void OnIdle(wxIdleEvent& e) {
        e.Skip();
        if (stage_ == Stage::Seen) {
            stage_ = Stage::RoundDone;
            e.RequestMore();
            return;
        }
        if (stage_ != Stage::RoundDone) return;
        stage_ = Stage::None;
        // Update() waits for the server, paints what is invalid and flushes; the second pass
        // waits until the server has drawn the first one.
        for (int pass = 0; pass < 2; ++pass)
            for (wxWindow* w : wxTopLevelWindows)
                if (w->IsShown()) w->Update();
        WriteAnswer(folder_, seen_ + " " + std::to_string(modalRuns));
    }

    enum class Stage { None, Seen, RoundDone };
    std::string folder_;
    std::string seen_;
    Stage stage_ = Stage::None;
    wxTimer timer_;
};

}  // namespace

ModalScope::ModalScope() {
    ++modalRuns;
}

ModalScope::~ModalScope() {
    --modalRuns;
}

std::unique_ptr<wxEvtHandler> StartTestSync() {
    const char* folder = std::getenv("VELTRANO_GUI_SYNC");
    if (!folder || !*folder || !wxTheApp) return nullptr;
    return std::make_unique<SyncResponder>(folder);
}

}  // namespace wxhost
