#pragma once
#include "platform/svc/Services.h"

namespace platform::svc {

// A new message in the user's mail program with the file attached (xdg-email).
class XdgMailer : public Mailer {
  public:
    bool SendWithAttachment(const std::string& nativePath, const std::string& subject) override;
};

}  // namespace platform::svc
