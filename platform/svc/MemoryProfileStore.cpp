#include "platform/svc/MemoryProfileStore.h"

namespace platform::svc {

std::optional<std::string> MemoryProfileStore::GetString(const std::string& section,
                                                         const std::string& entry) const {
    auto s = sections_.find(section);
    if (s == sections_.end()) return std::nullopt;
    auto e = s->second.find(entry);
    if (e == s->second.end()) return std::nullopt;
    return e->second;
}

void MemoryProfileStore::WriteString(const std::string& section, const std::string& entry,
                                     const std::string& value) {
    sections_[section][entry] = value;
}

void MemoryProfileStore::Remove(const std::string& section, const std::string& entry) {
    auto s = sections_.find(section);
    if (s == sections_.end()) return;
    s->second.erase(entry);
    if (s->second.empty()) sections_.erase(s);
}

}  // namespace platform::svc
