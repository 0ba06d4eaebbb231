#include "app/SymbolTables.h"

#include "platform/io/File.h"
#include "platform/io/FileSystem.h"
#include "platform/io/TextFile.h"
#include "platform/ui/Host.h"

namespace veltrano {

namespace {

void AddFile(const std::string& path, bool isUser, SymbolTables& tables,
             SettingsWarnings* warnings) {
    bool failed = false;
    try {
        if (const auto bytes = platform::io::ReadWholeFile(path)) {
            AddSymbolRecords(*bytes, isUser, tables);
            return;
        }
    } catch (const std::exception&) {
        failed = true;
    }
    // A file that cannot be read adds nothing, as one that does not open; one that is there
    // (a pipe, a folder, a file without read permission) is named.
    if (warnings &&
        (failed || platform::io::WhyUnreadable(path) != platform::io::ReadProblem::Missing))
        warnings->push_back({SettingsWarning::Kind::SymbolsUnreadable, path});
}

}  // namespace

const char* DefaultSymbolsFileFor(int language) {
    if (language == 0) return "SymbolsSetDefaultEN.db";
    if (language == 1) return "SymbolsSetDefaultPL.db";
    return "";
}

UserSymbolsFile EnsureUserSymbolsFile(const std::string& databaseFolder) {
    using platform::io::File;
    using platform::io::FileCause;
    const std::string path = databaseFolder + kUserSymbolsFile;
    File file;
    platform::io::FileException error;
    if (file.Open(path, File::OpenRead, &error)) return UserSymbolsFile::Present;
    if (error.cause == FileCause::PathNotFound) return UserSymbolsFile::FolderMissing;
    if (error.cause != FileCause::FileNotFound) return UserSymbolsFile::Unavailable;
    File created;
    if (!created.Open(path, File::OpenCreate | File::OpenWrite))
        return UserSymbolsFile::Unavailable;
    created.Close();
    return UserSymbolsFile::Created;
}

UserSymbolsFile LoadSymbolTables(const std::string& databaseFolder,
                                 const std::string& defaultSymbolsFile, SymbolTables& tables,
                                 const std::string& textDbFolderMissing,
                                 SettingsWarnings* warnings) {
    tables = SymbolTables{};
    const UserSymbolsFile user = EnsureUserSymbolsFile(databaseFolder);
    if (user == UserSymbolsFile::FolderMissing)
        platform::ui::MessageBox(nullptr, textDbFolderMissing, platform::ui::Caption::App(),
                                 platform::ui::Buttons::Ok, platform::ui::Icon::Warning);
    // Without the folder there is nothing more to tell of its files.
    if (user == UserSymbolsFile::FolderMissing) warnings = nullptr;
    AddFile(databaseFolder + kUserSymbolsFile, true, tables, warnings);
    // The language's file name is never empty for a valid language; an empty one would name
    // the folder itself.
    if (!defaultSymbolsFile.empty())
        AddFile(databaseFolder + defaultSymbolsFile, false, tables, warnings);
    return user;
}

}  // namespace veltrano
