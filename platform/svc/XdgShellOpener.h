#pragma once
#include "platform/svc/Services.h"

namespace platform::svc {

// Opens a file, folder or URL with the desktop's program for it (xdg-open). True when xdg-open
// started; what it then does is not waited for.
class XdgShellOpener : public ShellOpener {
  public:
    bool Open(const std::string& nativePath) override;
};

}  // namespace platform::svc
