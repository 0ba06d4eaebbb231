#include "wxhost/TabText.h"

#include <cstddef>
#include <vector>

#include "platform/text/Utf8.h"

namespace wxhost {

namespace {
constexpr std::size_t kHead = 24;  // characters kept before the ellipsis
constexpr std::size_t kTail = 15;  // and after it
}  // namespace

std::string TabText(std::string_view caption) {
    // The character boundaries, counted in code points.
    std::vector<std::size_t> starts;
    for (std::size_t pos = 0; pos < caption.size();) {
        starts.push_back(pos);
        platform::text::DecodeUtf8(caption, pos);
    }
    if (starts.size() <= kHead + kTail + 1) return std::string(caption);
    std::string shown(caption.substr(0, starts[kHead]));
    shown += "\u2026";
    shown += caption.substr(starts[starts.size() - kTail]);
    return shown;
}

}  // namespace wxhost
