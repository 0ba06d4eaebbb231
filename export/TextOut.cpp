#include "export/TextOut.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>

namespace exporting {

void PrefaultBytes(void* data, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    constexpr std::uintptr_t kPage = 4096;
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kPage - 1) & ~(kPage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kPage - 1);
    // Only the whole pages inside the block; refused on older systems, which then fault.
    if (end > begin + 64 * kPage)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)bytes;
#endif
}

// A large block in huge pages, where the system allows: the first touch of every small page
// costs a fault (in a virtual machine, a costly one), and a file of a few hundred megabytes
// has tens of thousands of them. Only the whole huge pages inside the block are advised.
void AdviseHugePages(void* data, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t kHuge = std::uintptr_t{2} << 20;
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kHuge - 1) & ~(kHuge - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kHuge - 1);
    if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

void TextOut::Reserve(std::size_t bytes) {
    const std::size_t used = Size();
    if (used + bytes <= buf_.capacity()) return;
    buf_.resize(used);
    buf_.reserve(used + bytes);
    AdviseHugePages(Begin() + used, buf_.capacity() - used);
    cur_ = end_ = Begin() + used;
}

void TextOut::Grow(std::size_t bytes) {
    // The room is reserved ahead (an estimate of the whole file) but taken a megabyte at a time,
    // so that pages of the estimate the file never needs are never touched.
    constexpr std::size_t kStep = std::size_t{1} << 20;
    const std::size_t used = Size();
    if (used + bytes > buf_.capacity()) {
        buf_.resize(used);
        buf_.reserve(std::max({used + bytes, 2 * buf_.capacity(), std::size_t{4096}}));
        AdviseHugePages(Begin() + used, buf_.capacity() - used);
    }
    const std::size_t from = std::max(buf_.size(), used);
    const std::size_t to = std::min(buf_.capacity(), std::max(used + bytes, from + kStep));
    PrefaultBytes(Begin() + from, to - from);
    buf_.resize(to);
    cur_ = Begin() + used;
    end_ = Begin() + buf_.size();
}

std::string& TextOut::Text() {
    buf_.resize(Size());
    cur_ = end_ = Begin() + buf_.size();
    return buf_;
}

std::string TextOut::Take() {
    std::string out = std::move(Text());
    buf_.clear();
    cur_ = end_ = Begin();
    return out;
}

std::string FixedText(double v, int decimals) {
    std::string s;
    platform::text::AppendFixed(s, v, decimals);
    return s;
}

std::vector<std::string_view> TextLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(begin, i - begin));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        begin = i + 1;
    }
    lines.push_back(text.substr(begin));
    return lines;
}

}  // namespace exporting
