#pragma once
#include <string>

#include "app/SettingsWarnings.h"
#include "view/SymbolLibrary.h"

namespace veltrano {

using view::AddSymbolRecords;
using view::kSymbolFileBytes;
using view::kSymbolFileOffset;
using view::kSymbolNameBytes;
using view::kSymbolRecordSize;
using view::kUserSymbolsFile;
using view::SymbolTables;

// The built-in symbol file of a language; "" for any other value.
const char* DefaultSymbolsFileFor(int language);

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
// language's built-in file. Files that do not open add nothing; one that is there (something of
// its name) but cannot be read is told in `warnings`.
UserSymbolsFile LoadSymbolTables(const std::string& databaseFolder,
                                 const std::string& defaultSymbolsFile, SymbolTables& tables,
                                 const std::string& textDbFolderMissing,
                                 SettingsWarnings* warnings = nullptr);

}  // namespace veltrano
