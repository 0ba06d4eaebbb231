#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace veltrano {

inline constexpr int kSymbolTableSize = 1024;
inline constexpr std::size_t kSymbolRecordSize = 256;
inline constexpr std::size_t kSymbolNameBytes = 50;
inline constexpr std::size_t kSymbolFileOffset = 50;
inline constexpr std::size_t kSymbolFileBytes = 120;
inline constexpr const char* kUserSymbolsFile = "SymbolsSet.db";

// The built-in symbol file of a language; "" for any other value.
const char* DefaultSymbolsFileFor(int language);

// The symbol library's list: the user's symbols first, then the built-in ones.
struct SymbolTables {
    std::array<std::string, kSymbolTableSize> SymbolNames;
    std::array<std::string, kSymbolTableSize> SymbolFiles;  // relative to the database folder
    std::array<std::int32_t, kSymbolTableSize> SymbolRecordIndex{};
    std::array<std::int32_t, kSymbolTableSize> SymbolIsUser{};
    std::int32_t SymbolCount = 0;

    // Appends an entry; false when the tables are full.
    bool Add(std::string name, std::string file, std::int32_t recordIndex, bool isUser);
};

// Appends the whole 256-byte records of a symbol file; a remainder is ignored and records that
// do not fit in the tables are left out. Returns the number of entries added.
int AddSymbolRecords(std::string_view bytes, bool isUser, SymbolTables& tables);

// What making sure of "SymbolsSet.db" found.
enum class UserSymbolsFile {
    Present,
    Created,        // it was not there: now it is, empty
    FolderMissing,  // the database folder does not exist
    Unavailable,    // any other failure; not reported
};
UserSymbolsFile EnsureUserSymbolsFile(const std::string& databaseFolder);

// Start-up: makes sure of the user file, warns once with textDbFolderMissing (exclamation, OK)
// when the database folder is missing, then fills the tables from the user file and the
// language's built-in file. Files that do not open add nothing.
UserSymbolsFile LoadSymbolTables(const std::string& databaseFolder,
                                 const std::string& defaultSymbolsFile, SymbolTables& tables,
                                 const std::string& textDbFolderMissing);

}  // namespace veltrano
