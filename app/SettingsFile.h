#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "app/Settings.h"
#include "app/SettingsWarnings.h"

namespace platform::io {
class Archive;
}

namespace veltrano {

inline constexpr const char* kSettingsFileName = "SettingsV5.db";
inline constexpr std::int32_t kSettingsFileVersion = 11;

// The whole block as version 11.
void StoreSettings(platform::io::Archive& ar, const AppSettings& settings);

// Reads the fields the file's version carries; the others keep their values. Versions below
// 5 (unsigned) give nothing, versions outside 5..11 only the seven header values. A file that
// ends early throws the archive's end-of-file error with every field read so far already set.
void LoadSettings(platform::io::Archive& ar, AppSettings& settings);

// Writes programFolder + "SettingsV5.db" atomically; throws FileException or ArchiveException.
void WriteSettingsFile(const std::string& programFolder, const AppSettings& settings);

// Reads programFolder + "SettingsV5.db". A damaged or unreadable file is reported in
// warnings; the language is made 0 or 1 in every case. Returns false when the file did not
// open.
bool ReadSettingsFile(const std::string& programFolder, AppSettings& settings, bool systemIsPolish,
                      SettingsWarnings* warnings = nullptr);

// The language the program starts in: the file's when its version is 5 or more, else none.
std::optional<std::int32_t> ReadSettingsLanguage(const std::string& programFolder,
                                                 bool systemIsPolish);

// What the start-up choice did.
struct SettingsStartup {
    bool readCurrent = false;      // "SettingsV5.db" was there and was read
    bool convertedLegacy = false;  // "Settings.db" was converted
    bool wroteCurrent = false;     // "SettingsV5.db" was written
};

// Whether a settings file counts as there at start-up: it opens for reading and writing, so a
// read-only file counts as missing.
bool SettingsFilePresent(const std::string& winPath);
// Whether something of the file's name is there that does not open for reading: a file without
// read permission, a folder, a pipe or a device.
bool ExistsUnreadable(const std::string& winPath);

// The start-up choice: read "SettingsV5.db" when it is there; otherwise convert "Settings.db"
// when it is there and write "SettingsV5.db" (a read-only one refuses the write and stays as
// it is). Then the contrast rule. settings must hold the defaults already. The language the
// program started in, when given, is the one kept and written, so that menus and texts agree.
// Failures end up in warnings; the start goes on.
SettingsStartup LoadSettingsAtStartup(const std::string& programFolder, AppSettings& settings,
                                      const FactorySettings& factory, bool systemIsPolish,
                                      SettingsWarnings& warnings,
                                      std::optional<std::int32_t> startLanguage = std::nullopt);

}  // namespace veltrano
