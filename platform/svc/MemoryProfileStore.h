#pragma once
#include <map>

#include "platform/svc/NoCase.h"
#include "platform/svc/Services.h"

namespace platform::svc {

// A profile that lives as long as the object: tests and the scripted host.
class MemoryProfileStore : public ProfileStore {
  public:
    using Section = std::map<std::string, std::string, NoCaseLess>;
    using Sections = std::map<std::string, Section, NoCaseLess>;

    std::optional<std::string> GetString(const std::string& section,
                                         const std::string& entry) const override;
    void WriteString(const std::string& section, const std::string& entry,
                     const std::string& value) override;
    void Remove(const std::string& section, const std::string& entry) override;

    const Sections& All() const { return sections_; }

  private:
    Sections sections_;
};

}  // namespace platform::svc
