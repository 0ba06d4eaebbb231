#include "platform/svc/XdgFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace platform::svc {
namespace {

std::string AbsoluteVar(const char* name) {
    const char* v = std::getenv(name);
    if (v && v[0] == '/') {
        std::string s(v);
        while (s.size() > 1 && s.back() == '/') s.pop_back();
        return s;
    }
    return {};
}

}  // namespace

std::string HomeFolder() {
    std::string home = AbsoluteVar("HOME");
    if (!home.empty()) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/tmp";
}

std::string ConfigHome() {
    std::string v = AbsoluteVar("XDG_CONFIG_HOME");
    return v.empty() ? HomeFolder() + "/.config" : v;
}

std::string CacheHome() {
    std::string v = AbsoluteVar("XDG_CACHE_HOME");
    return v.empty() ? HomeFolder() + "/.cache" : v;
}

std::string DefaultProfilePath(const std::string& profileKey) {
    std::string name = profileKey.empty() ? std::string("veltrano") : profileKey;
    for (char& c : name)
        if (c == '/' || c == '\\' || c == '\0') c = '_';
    if (name[0] == '.') name[0] = '_';
    return ConfigHome() + "/veltrano/" + name + ".ini";
}

std::string DefaultCacheFolder() {
    return CacheHome() + "/veltrano";
}

}  // namespace platform::svc
