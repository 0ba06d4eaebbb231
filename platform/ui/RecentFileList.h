#pragma once
#include <string>
#include <vector>

namespace platform::svc {
class ProfileStore;
}

namespace platform::ui {

// The recent-file list: most recent first, no duplicates (compared without regard to case, as
// Windows paths are), at most Capacity() entries. Stored as entries "File1".."FileN".
class RecentFileList {
  public:
    static constexpr const char* kSection = "Recent File List";

    explicit RecentFileList(int capacity = 8);

    void Add(const std::string& path);
    void Remove(int index);
    void Clear() {
        entries_.clear();
        Changed();
    }
    int Size() const { return static_cast<int>(entries_.size()); }
    int Capacity() const { return capacity_; }
    const std::string& operator[](int index) const {
        return entries_.at(static_cast<std::size_t>(index));
    }
    const std::vector<std::string>& Entries() const { return entries_; }

    // From now on every change is written at once to the current host's profile under the
    // section, so a crash loses nothing.
    void SetAutoSave(std::string section) { autoSave_ = std::move(section); }

    // section: the profile section (the application's prefix included).
    void Read(const svc::ProfileStore& profile, const std::string& section);
    void Write(svc::ProfileStore& profile, const std::string& section) const;

  private:
    void Changed() const;

    int capacity_;
    std::vector<std::string> entries_;
    std::string autoSave_;
};

}  // namespace platform::ui
