#pragma once
#include <string>

#include "platform/svc/MemoryProfileStore.h"

namespace platform::svc {

// A profile kept in a UTF-8 INI-like file:
//
//   [Section]
//   Entry=Value
//
// Backslash escapes keep any text in names and values: \\ \n \r \0 \= \[ \] \; \#. Every change is
// merged into what the file holds at that moment and written to a temporary file that is then
// renamed over the file, so a failed write never leaves a damaged profile.
class IniProfileStore : public ProfileStore {
  public:
    explicit IniProfileStore(std::string nativeFilePath);

    std::optional<std::string> GetString(const std::string& section,
                                         const std::string& entry) const override;
    void WriteString(const std::string& section, const std::string& entry,
                     const std::string& value) override;
    void Remove(const std::string& section, const std::string& entry) override;

    const std::string& Path() const { return path_; }
    std::string FilePath() const override { return path_; }
    // False when the last change could not be written (it is kept in memory).
    bool LastSaveOk() const { return lastSaveOk_; }

    static std::string Escape(const std::string& text);
    static std::string Unescape(const std::string& text);

  private:
    void Reload();
    bool Save();

    std::string path_;
    MemoryProfileStore data_;
    bool lastSaveOk_ = true;
};

}  // namespace platform::svc
