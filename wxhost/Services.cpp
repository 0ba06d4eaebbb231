/*
 * Hands out the desktop services, each built on the first call of its accessor and then kept. The
 * references stay valid for as long as the HostServices object lives, which owns them all.
 */
#include "wxhost/Services.h"

#include "platform/svc/CurlDownloader.h"
#include "platform/svc/IniProfileStore.h"
#include "platform/svc/LinuxSystemInfo.h"
#include "platform/svc/XdgFolders.h"
#include "platform/svc/XdgMailer.h"
#include "platform/svc/XdgShellOpener.h"

namespace wxhost {

namespace svc = platform::svc;

// Only the string that is chosen gets moved; the other is dropped.
HostServices::HostServices(std::string profileKey, std::string appName)
    : profileKey_(profileKey.empty() ? std::move(appName) : std::move(profileKey)) {}

HostServices::~HostServices() = default;

// The path is worked out from profileKey_ once, so later calls share one store.
svc::ProfileStore& HostServices::Profile() {
    if (!profile_)
        profile_ = std::make_unique<svc::IniProfileStore>(svc::DefaultProfilePath(profileKey_));
    return *profile_;
}

svc::ShellOpener& HostServices::Shell() {
    if (!shell_) shell_ = std::make_unique<svc::XdgShellOpener>();
    return *shell_;
}

svc::Downloader& HostServices::Download() {
    if (!download_) download_ = std::make_unique<svc::CurlDownloader>();
    return *download_;
}

svc::Mailer& HostServices::Mail() {
    if (!mail_) mail_ = std::make_unique<svc::XdgMailer>();
    return *mail_;
}

svc::SystemInfo& HostServices::System() {
    if (!system_) system_ = std::make_unique<svc::LinuxSystemInfo>();
    return *system_;
}

}  // namespace wxhost
