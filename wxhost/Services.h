#pragma once
#include <memory>
#include <string>

#include "platform/svc/Services.h"

namespace wxhost {

// The desktop services of the real programs, made when first asked for: the profile in the
// user's config folder under the profile key, libcurl downloads into the cache folder, the
// XDG shell and mail programs, and the facts of this process.
class HostServices {
  public:
    // profileKey: the application's profile key (the file's name); empty uses appName.
    HostServices(std::string profileKey, std::string appName);
    ~HostServices();

    platform::svc::ProfileStore& Profile();
    platform::svc::ShellOpener& Shell();
    platform::svc::Downloader& Download();
    platform::svc::Mailer& Mail();
    platform::svc::SystemInfo& System();

  private:
    std::string profileKey_;
    std::unique_ptr<platform::svc::ProfileStore> profile_;
    std::unique_ptr<platform::svc::ShellOpener> shell_;
    std::unique_ptr<platform::svc::Downloader> download_;
    std::unique_ptr<platform::svc::Mailer> mail_;
    std::unique_ptr<platform::svc::SystemInfo> system_;
};

}  // namespace wxhost
