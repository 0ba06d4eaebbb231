#pragma once
#include <string>

namespace platform::svc {

// The user's folders by the XDG rules: the variable when it holds an absolute path, else the
// default under the home folder. Native paths without a trailing slash.
std::string HomeFolder();
std::string ConfigHome();  // $XDG_CONFIG_HOME or ~/.config
std::string CacheHome();   // $XDG_CACHE_HOME or ~/.cache

// The settings file of a profile key: ConfigHome()/veltrano/<key>.ini. Characters that would
// leave the folder ('/', '\' and a leading '.') are replaced.
std::string DefaultProfilePath(const std::string& profileKey);
// ~/.cache/veltrano
std::string DefaultCacheFolder();

}  // namespace platform::svc
