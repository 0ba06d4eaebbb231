#include "platform/svc/XdgMailer.h"

#include "platform/svc/Spawn.h"

namespace platform::svc {

bool XdgMailer::SendWithAttachment(const std::string& nativePath, const std::string& subject) {
    if (nativePath.empty()) return false;
    return SpawnDetached({"xdg-email", "--attach", nativePath, "--subject", subject});
}

}  // namespace platform::svc
