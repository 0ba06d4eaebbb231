#pragma once
#include "platform/svc/Services.h"

namespace platform::svc {

// Facts of this process and user: the executable from /proc/self/exe (in Windows form), the
// language from LC_ALL, LC_MESSAGES or LANG (the first one set), errno as the last error.
class LinuxSystemInfo : public SystemInfo {
  public:
    std::string ModulePath() const override;
    bool UserLanguageIsPolish() const override;
    int LastError() const override;
};

// The language rule on its own, for any environment lookup.
bool LocaleIsPolish(const char* lcAll, const char* lcMessages, const char* lang);

}  // namespace platform::svc
