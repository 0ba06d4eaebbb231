#include "app/SymbolTables.h"

#include "platform/io/File.h"
#include "platform/io/TextFile.h"
#include "platform/ui/Host.h"

namespace veltrano {

namespace {

void AddFile(const std::string& path, bool isUser, SymbolTables& tables) {
    try {
        if (const auto bytes = platform::io::ReadWholeFile(path))
            AddSymbolRecords(*bytes, isUser, tables);
    } catch (const std::exception&) {
        // A file that cannot be read adds nothing, as one that does not open.
    }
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
                                 const std::string& textDbFolderMissing) {
    tables = SymbolTables{};
    const UserSymbolsFile user = EnsureUserSymbolsFile(databaseFolder);
    if (user == UserSymbolsFile::FolderMissing)
        platform::ui::MessageBox(nullptr, textDbFolderMissing, platform::ui::Caption::App(),
                                 platform::ui::Buttons::Ok, platform::ui::Icon::Warning);
    AddFile(databaseFolder + kUserSymbolsFile, true, tables);
    // The language's file name is never empty for a valid language; an empty one would name
    // the folder itself.
    if (!defaultSymbolsFile.empty()) AddFile(databaseFolder + defaultSymbolsFile, false, tables);
    return user;
}

}  // namespace veltrano
