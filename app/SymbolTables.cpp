#include "app/SymbolTables.h"

#include "platform/io/File.h"
#include "platform/io/TextFile.h"
#include "platform/text/CodePage.h"
#include "platform/ui/Host.h"

namespace veltrano {

namespace {

// A blank-padded 8-bit field, cut after its last character that is not white space.
std::string Field(std::string_view record, std::size_t at, std::size_t size) {
    std::string_view f = record.substr(at, size);
    while (!f.empty() &&
           (f.back() == ' ' || f.back() == '\t' || f.back() == '\r' || f.back() == '\n'))
        f.remove_suffix(1);
    return platform::text::Cp1250ToUtf8(f);
}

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

bool SymbolTables::Add(std::string name, std::string file, std::int32_t recordIndex, bool isUser) {
    if (SymbolCount >= kSymbolTableSize) return false;
    const auto i = static_cast<std::size_t>(SymbolCount++);
    SymbolNames[i] = std::move(name);
    SymbolFiles[i] = std::move(file);
    SymbolRecordIndex[i] = recordIndex;
    SymbolIsUser[i] = isUser ? 1 : 0;
    return true;
}

int AddSymbolRecords(std::string_view bytes, bool isUser, SymbolTables& tables) {
    const std::size_t n = bytes.size() / kSymbolRecordSize;
    int added = 0;
    for (std::size_t r = 0; r < n; ++r) {
        const std::string_view record = bytes.substr(r * kSymbolRecordSize, kSymbolRecordSize);
        if (!tables.Add(Field(record, 0, kSymbolNameBytes),
                        Field(record, kSymbolFileOffset, kSymbolFileBytes),
                        static_cast<std::int32_t>(r), isUser))
            break;
        ++added;
    }
    return added;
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
    tables.SymbolCount = 0;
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
