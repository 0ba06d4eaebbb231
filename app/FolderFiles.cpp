/*
 * Keeps the folders the program works with in small files beside it. The database and bitmaps
 * folders travel as one binary archive with a version number, the save and export folders as
 * one-line text files. At start-up the caller passes in the defaults, which are overwritten by the
 * folders file or, when that is absent, by the older settings file, whose result is then written
 * in the new form. A separate check swaps an unusable database folder for the default in memory
 * only and leaves the file alone. Reading problems end up as warnings or fallbacks, while the
 * plain write functions let their exceptions through.
 */
#include "app/FolderFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/LegacySettings.h"
#include "app/SettingsFile.h"
#include "platform/io/Archive.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/File.h"
#include "platform/io/FileSystem.h"
#include "platform/io/Path.h"
#include "platform/io/TextFile.h"

namespace veltrano {

namespace {

using platform::io::Archive;

constexpr std::size_t kArchiveBuffer = 65536;
constexpr const char* kBitmapsSubfolder = "BitmapsForImport\\";

}  // namespace

// The parts are joined without adding a separator, so programFolder must already end in one:
// "C:\App\" gives "C:\App\Database\" and "C:\App\Database\BitmapsForImport\".
DatabaseFolders DefaultDatabaseFolders(const std::string& programFolder) {
    DatabaseFolders f;
    f.DatabaseFolder = programFolder + "Database\\";
    f.ImportBitmapsFolder = f.DatabaseFolder + kBitmapsSubfolder;
    return f;
}

std::string WithTrailingSeparator(std::string folder) {
    // The empty test comes first because back() on an empty string is undefined. A closing '/'
    // counts too, so "D:/db/" stays as it is while "D:/db" becomes "D:/db\".
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder.push_back('\\');
    return folder;
}

void StoreDbPathSettings(Archive& ar, const DatabaseFolders& folders) {
    // The order of these three writes is the file format; LoadDbPathSettings reads them back in
    // the same order, and a change needs a new version number.
    ar.WriteInt32(kDbPathFileVersion);
    ar.WriteString(folders.DatabaseFolder);
    ar.WriteString(folders.ImportBitmapsFolder);
}

void LoadDbPathSettings(Archive& ar, DatabaseFolders& folders) {
    // Read as unsigned, so a negative number counts as a very high version: -1 becomes 4294967295
    // and both folders are read.
    const auto version = static_cast<std::uint32_t>(ar.ReadInt32());
    if (version < 5) return;
    folders.DatabaseFolder = WithTrailingSeparator(ar.ReadString());
    // Set before the second string is read, so a version 6 file that ends after the first one
    // still leaves a bitmaps folder that belongs to the new database folder.
    folders.ImportBitmapsFolder = folders.DatabaseFolder + kBitmapsSubfolder;
    if (version >= 6) folders.ImportBitmapsFolder = WithTrailingSeparator(ar.ReadString());
}

void WriteDbPathSettings(const std::string& programFolder, const DatabaseFolders& folders) {
    platform::io::AtomicWriter writer(programFolder + kDbPathFileName);
    Archive ar(writer.GetFile(), Archive::Mode::Store, kArchiveBuffer);
    StoreDbPathSettings(ar, folders);
    // Closing hands the archive's buffered bytes to the file, so it has to come before Commit. An
    // exception up to here skips Commit.
    ar.Close();
    writer.Commit();
}

bool ReadDbPathSettings(const std::string& programFolder, DatabaseFolders& folders,
                        SettingsWarnings* warnings) {
    const std::string path = programFolder + kDbPathFileName;
    platform::io::File file;
    if (!file.Open(path, platform::io::File::OpenRead)) return false;
    try {
        Archive ar(file, Archive::Mode::Load, kArchiveBuffer);
        LoadDbPathSettings(ar, folders);
    } catch (const std::exception&) {
        // A damaged file still counts as read: the result is true, and folders keeps whatever was
        // set before the error.
        if (warnings) warnings->push_back({SettingsWarning::Kind::Damaged, path});
    }
    return true;
}

DbPathStartup LoadDbPathAtStartup(const std::string& programFolder, DatabaseFolders& folders,
                                  float& dieCuttingPrice, SettingsWarnings& warnings) {
    DbPathStartup done;
    const std::string path = programFolder + kDbPathFileName;
    // A folder of the file's name cannot be read either, and is not replaced by the defaults.
    if (platform::io::FileExists(path) || platform::io::FolderExists(path)) {
        done.read = ReadDbPathSettings(programFolder, folders, &warnings);
        if (!done.read) warnings.push_back({SettingsWarning::Kind::Unreadable, path});
        return done;
    }
    try {
        if (const auto calc = ReadOldCalcSettings(programFolder)) {
            done.convertedLegacy = true;
            // Only the database folder comes from the older file; the bitmaps folder keeps the
            // value the caller passed in.
            folders.DatabaseFolder = WithTrailingSeparator(calc->DatabaseFolder);
            if (calc->DieCuttingPrice) dieCuttingPrice = *calc->DieCuttingPrice;
        } else if (ExistsUnreadable(programFolder + kLegacyCalcFileName)) {
            warnings.push_back(
                {SettingsWarning::Kind::Unreadable, programFolder + kLegacyCalcFileName});
        }
    } catch (const std::exception&) {
        warnings.push_back({SettingsWarning::Kind::Damaged, programFolder + kLegacyCalcFileName});
    }
    // Written even when nothing was converted or the older file was damaged. Once the file exists,
    // the next start takes the branch above and no longer looks at the older one.
    try {
        WriteDbPathSettings(programFolder, folders);
        done.wrote = true;
    } catch (const std::exception&) {
        warnings.push_back({SettingsWarning::Kind::NotWritten, path});
    }
    return done;
}

bool FallBackFromMissingDatabaseFolder(const std::string& programFolder, DatabaseFolders& folders,
                                       SettingsWarnings& warnings) {
    const DatabaseFolders defaults = DefaultDatabaseFolders(programFolder);
    // The default folder is let through even when it is missing, since there is nothing further to
    // fall back to.
    if (folders.DatabaseFolder == defaults.DatabaseFolder) return false;
    if (platform::io::FolderExists(folders.DatabaseFolder) &&
        !DatabaseFolderUnusable(folders.DatabaseFolder))
        return false;
    SettingsWarning w{SettingsWarning::Kind::DatabaseFolderNotFound,
                      programFolder + kDbPathFileName};
    // The warning takes the old folder here, before the assignment below overwrites it.
    w.folder = folders.DatabaseFolder;
    w.replacement = defaults.DatabaseFolder;
    warnings.push_back(std::move(w));
    folders.DatabaseFolder = defaults.DatabaseFolder;
    if (!platform::io::FolderExists(folders.ImportBitmapsFolder))
        folders.ImportBitmapsFolder = defaults.ImportBitmapsFolder;
    return true;
}

std::optional<std::string> ReadFolderFile(const std::string& programFolder, const char* fileName) {
    try {
        return platform::io::ReadOneLineFile(programFolder + fileName);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void WriteFolderFile(const std::string& programFolder, const char* fileName,
                     std::string_view folder) {
    platform::io::WriteOneLineFile(programFolder + fileName, folder);
}

std::string ReadSaveFolder(const std::string& programFolder) {
    return ReadFolderFile(programFolder, kSaveFolderFileName).value_or(kFallbackFolder);
}

std::string ReadExportFolder(const std::string& programFolder) {
    return ReadFolderFile(programFolder, kExportFolderFileName).value_or(kFallbackFolder);
}

bool DatabaseFolderUnusable(const std::string& databaseFolder) {
    if (!platform::io::FolderExists(databaseFolder)) return false;
    const std::string native = platform::io::ToNativePath(databaseFolder);
    // Listing a folder needs read permission, and reaching the entries in it needs execute
    // permission, so both are asked for.
    if (::access(native.c_str(), R_OK | X_OK) != 0) return true;
    DIR* dir = ::opendir(native.c_str());
    if (!dir) return true;
    // The empty files a start makes in it (the user's symbol list) do not fill it.
    bool empty = true;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view name = e->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        // The first entry that is not an empty regular file settles it: a subfolder, a file with
        // content, or an entry whose data cannot be had. A folder with one 0-byte file therefore
        // stays "empty" and is reported unusable. Links are followed, so a link to a filled file
        // counts as content.
        if (::fstatat(::dirfd(dir), e->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode) ||
            st.st_size > 0) {
            empty = false;
            break;
        }
    }
    ::closedir(dir);
    return empty;
}

}  // namespace veltrano
