#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/SettingsWarnings.h"

namespace platform::io {
class Archive;
}

namespace veltrano {

inline constexpr const char* kDbPathFileName = "SettingsDBPath.db";
inline constexpr const char* kSaveFolderFileName = "SettingsPathSave.db";
inline constexpr const char* kExportFolderFileName = "SettingsPathExport.db";
inline constexpr std::int32_t kDbPathFileVersion = 6;
// The folder the one-line files fall back to when they are missing.
inline constexpr const char* kFallbackFolder = "C:\\";

// The two folders of "SettingsDBPath.db", in Windows form with their trailing separator.
struct DatabaseFolders {
    std::string DatabaseFolder;
    std::string ImportBitmapsFolder;

    bool operator==(const DatabaseFolders&) const = default;
};

// programFolder + "Database\" and that + "BitmapsForImport\".
DatabaseFolders DefaultDatabaseFolders(const std::string& programFolder);

// A non-empty folder gets its trailing separator; an empty one stays empty.
std::string WithTrailingSeparator(std::string folder);

void StoreDbPathSettings(platform::io::Archive& ar, const DatabaseFolders& folders);
// Version below 5: nothing; 5: the database folder, with the bitmaps folder under it; 6 or
// more: both. Throws the archive's end-of-file error with what was read already set.
void LoadDbPathSettings(platform::io::Archive& ar, DatabaseFolders& folders);

// Atomic; throws FileException or ArchiveException.
void WriteDbPathSettings(const std::string& programFolder, const DatabaseFolders& folders);
// False when the file does not open; a damaged file is reported in warnings.
bool ReadDbPathSettings(const std::string& programFolder, DatabaseFolders& folders,
                        SettingsWarnings* warnings = nullptr);

struct DbPathStartup {
    bool read = false;             // "SettingsDBPath.db" was read
    bool convertedLegacy = false;  // "SettingsCalc.db" was converted
    bool wrote = false;            // "SettingsDBPath.db" was written
};

// The start-up rule: read "SettingsDBPath.db" when it is there; otherwise convert
// "SettingsCalc.db" when it is there (its price replaces dieCuttingPrice) and write
// "SettingsDBPath.db". folders must hold the defaults already.
DbPathStartup LoadDbPathAtStartup(const std::string& programFolder, DatabaseFolders& folders,
                                  float& dieCuttingPrice, SettingsWarnings& warnings);

// A database folder (other than the default) that does not exist or holds no database gives
// way to the default, told in warnings with the folders file's name; a bitmaps folder that is
// not there then goes back to its default too. The folders file keeps naming them until the
// user chooses others. Returns whether the defaults were taken.
bool FallBackFromMissingDatabaseFolder(const std::string& programFolder, DatabaseFolders& folders,
                                       SettingsWarnings& warnings);

// One-line folder files: the folder followed by CR LF.
std::optional<std::string> ReadFolderFile(const std::string& programFolder, const char* fileName);
// Throws FileException.
void WriteFolderFile(const std::string& programFolder, const char* fileName,
                     std::string_view folder);

// The save and export folders, "C:\" when their file does not open.
std::string ReadSaveFolder(const std::string& programFolder);
std::string ReadExportFolder(const std::string& programFolder);

// Whether the database folder is there but gives the program nothing: it cannot be read, or
// it holds nothing but empty files. A missing folder is not (it has a message of its own).
bool DatabaseFolderUnusable(const std::string& databaseFolder);

}  // namespace veltrano
