#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace view {

// The layout of one record of a symbol file ("SymbolsSet.db" and the built-in files): the
// name in 50 bytes and the drawing's path (relative to the database folder) in 120, both
// Windows-1250 and space-padded, then 86 zero bytes.
inline constexpr std::size_t kSymbolRecordSize = 256;
inline constexpr std::size_t kSymbolNameBytes = 50;
inline constexpr std::size_t kSymbolFileOffset = 50;
inline constexpr std::size_t kSymbolFileBytes = 120;
inline constexpr const char* kUserSymbolsFile = "SymbolsSet.db";

// The symbol library's list: the user's symbols first, then the built-in ones, then those
// added during the run. The tables grow with the files; no entry is ever refused for room.
struct SymbolTables {
    std::vector<std::string> SymbolNames;
    std::vector<std::string> SymbolFiles;  // relative to the database folder
    // The record's position in its own file; -1 for an entry that has no record there.
    std::vector<std::int32_t> SymbolRecordIndex;
    std::vector<std::int32_t> SymbolIsUser;
    std::int32_t SymbolCount = 0;

    void Add(std::string name, std::string file, std::int32_t recordIndex, bool isUser);
};

// The 256 bytes of a record for a name and a path in UTF-8: each converted to Windows-1250,
// cut to its field and padded with spaces.
std::string EncodeSymbolRecord(std::string_view name, std::string_view file);
// The first 50 bytes of a record: the name converted, cut and padded.
std::string EncodeSymbolName(std::string_view name);
// A name cut to the first 50 bytes it has on disk, in UTF-8 again (no letter is split).
std::string CutSymbolName(std::string_view name);

// Appends the whole records of a symbol file; a remainder is ignored. Names and paths lose
// their trailing white space. Returns the number of entries added.
int AddSymbolRecords(std::string_view bytes, bool isUser, SymbolTables& tables);

}  // namespace view
