#include "platform/ui/RecentFileList.h"

#include <algorithm>

#include "platform/svc/Services.h"
#include "platform/ui/Host.h"

namespace platform::ui {

namespace {
bool SamePath(const std::string& a, const std::string& b) {
    auto lower = [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}
std::string EntryName(int index) {
    return "File" + std::to_string(index + 1);
}
}  // namespace

RecentFileList::RecentFileList(int capacity) : capacity_(std::max(capacity, 0)) {}

void RecentFileList::Add(const std::string& path) {
    if (path.empty() || capacity_ == 0) return;
    std::erase_if(entries_, [&](const std::string& e) { return SamePath(e, path); });
    entries_.insert(entries_.begin(), path);
    if (static_cast<int>(entries_.size()) > capacity_)
        entries_.resize(static_cast<std::size_t>(capacity_));
    Changed();
}

void RecentFileList::Changed() const {
    if (!autoSave_.empty()) Write(CurrentHost().Profile(), autoSave_);
}

void RecentFileList::Remove(int index) {
    if (index < 0 || index >= Size()) return;
    entries_.erase(entries_.begin() + index);
    Changed();
}

void RecentFileList::Read(const svc::ProfileStore& profile, const std::string& section) {
    entries_.clear();
    for (int i = 0; i < capacity_; ++i) {
        std::optional<std::string> v = profile.GetString(section, EntryName(i));
        if (!v || v->empty()) continue;
        if (std::none_of(entries_.begin(), entries_.end(),
                         [&](const std::string& e) { return SamePath(e, *v); }))
            entries_.push_back(*v);
    }
}

void RecentFileList::Write(svc::ProfileStore& profile, const std::string& section) const {
    for (int i = 0; i < capacity_; ++i) {
        if (i < Size())
            profile.WriteString(section, EntryName(i), entries_[static_cast<std::size_t>(i)]);
        else
            profile.Remove(section, EntryName(i));
    }
}

}  // namespace platform::ui
