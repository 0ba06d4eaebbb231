#include "platform/svc/XdgShellOpener.h"

#include "platform/svc/Spawn.h"

namespace platform::svc {

bool XdgShellOpener::Open(const std::string& nativePath) {
    if (nativePath.empty()) return false;
    // A relative name starting with '-' would be read as an option.
    const std::string target = nativePath[0] == '-' ? "./" + nativePath : nativePath;
    return SpawnDetached({"xdg-open", target});
}

}  // namespace platform::svc
