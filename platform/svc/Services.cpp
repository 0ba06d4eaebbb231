#include "platform/svc/Services.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace platform::svc {

int ProfileStore::GetInt(const std::string& section, const std::string& entry, int fallback) const {
    const std::optional<std::string> text = GetString(section, entry);
    if (!text) return fallback;
    // A leading number counts ("12 mm" is 12); text that does not start with one gives the
    // fallback rather than a silent 0.
    const char* p = text->data();
    const char* end = p + text->size();
    while (p != end && (*p == ' ' || *p == '\t')) ++p;
    if (p != end && *p == '+') ++p;
    std::int64_t value = 0;
    auto [next, ec] = std::from_chars(p, end, value);
    if (ec != std::errc() || next == p || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        return fallback;
    return static_cast<int>(value);
}

void ProfileStore::WriteInt(const std::string& section, const std::string& entry, int value) {
    WriteString(section, entry, std::to_string(value));
}

}  // namespace platform::svc
