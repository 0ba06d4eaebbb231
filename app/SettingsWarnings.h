#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/io/FileSystem.h"

namespace veltrano {

// Something at start that the user should hear about once, though the start goes on.
struct SettingsWarning {
    enum class Kind {
        Damaged,            // the file ended early: what it held is kept, the rest are defaults
        NewerVersion,       // a newer program's file: the fields this one knows are read
        Unreadable,         // the file is there but would not open for reading
        NotWritten,         // the file could not be written; the values stay in memory
        FontDamaged,        // the single-stroke font ended early: only the glyphs before are drawn
        FontUnreadable,     // the single-stroke font is there but would not open for reading
        SymbolsUnreadable,  // a symbol file is there but would not be read: its symbols are missing
        // A price-list restore that was cut short, and what its settling did: finished though
        // its journal would not be read, rolled back, or left as far as it got because a list
        // could not be replaced (the path names the journal or that list).
        RestoreFinished,
        RestoreRolledBack,
        RestoreLeft,
        // The folders file names a database folder that is not there or holds no database;
        // the default folder is used (folder: the one named, replacement: the default).
        DatabaseFolderNotFound,
        // What stood under a restore's journal or staged list and could not be removed: moved
        // aside to `aside` with all it holds, or still there, blocking every restore.
        RestoreSetAside,
        RestoreBlocked,
    };
    SettingsWarning() = default;
    SettingsWarning(Kind k, std::string p, std::string a = {},
                    platform::io::ReadProblem r = platform::io::ReadProblem::None)
        : kind(k), path(std::move(p)), aside(std::move(a)), reason(r) {}

    Kind kind = Kind::Damaged;
    std::string path;   // Windows form, as the program names the file; shown in the system's form
    std::string aside;  // RestoreSetAside: where it went (Windows form)
    // Why the file cannot be read, for the kinds that say it cannot: told after the name.
    platform::io::ReadProblem reason = platform::io::ReadProblem::None;
    std::string folder = {}, replacement = {};  // Windows form, for DatabaseFolderNotFound

    bool operator==(const SettingsWarning&) const = default;
};

using SettingsWarnings = std::vector<SettingsWarning>;

// The message for a warning, in English (0) or Polish (1); the path in the system's form.
std::string SettingsWarningText(const SettingsWarning& warning, int language);

// Gives each warning that says a file cannot be read and has no reason yet the reason of what
// stands under its name now.
void FindReadProblems(SettingsWarnings& warnings);

// Shows each warning once in a message box (exclamation icon, OK) through the current host.
void ShowSettingsWarnings(const SettingsWarnings& warnings, int language);

// Says at once that the file (Windows form) could not be written and the values stay for the
// run; the settings dialogs' OK uses it.
void ReportFileNotWritten(const std::string& path, int language);

}  // namespace veltrano
