#include "platform/svc/LinuxSystemInfo.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace platform::svc {

std::string LinuxSystemInfo::ModulePath() const {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) return {};
        if (static_cast<std::size_t>(n) < buffer.size()) {
            std::string path(buffer.data(), static_cast<std::size_t>(n));
            std::replace(path.begin(), path.end(), '/', '\\');
            return path;
        }
        buffer.resize(buffer.size() * 2);
    }
}

bool LocaleIsPolish(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* v : {lcAll, lcMessages, lang})
        if (v && *v) return std::string_view(v).starts_with("pl");
    return false;
}

bool LinuxSystemInfo::UserLanguageIsPolish() const {
    return LocaleIsPolish(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

int LinuxSystemInfo::LastError() const {
    return errno;
}

}  // namespace platform::svc
