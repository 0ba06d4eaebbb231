#pragma once
#include <string>

namespace platform::io {

// The file at the root of the runtime data tree that marks a folder as holding it.
inline constexpr const char* kRuntimeMarker = "veltrano.runtime";

// What the program folder is decided from; empty strings stand for unset variables.
struct ProgramFolderInputs {
    std::string exePath;       // native path of the running program
    std::string veltranoHome;  // $VELTRANO_HOME
    std::string xdgDataHome;   // $XDG_DATA_HOME
    std::string home;          // $HOME
};

// The folder of settings, logs, fonts, manuals, pictures and the default database, in
// Windows form with a trailing backslash:
//  1. $VELTRANO_HOME when set;
//  2. else the program's own folder when it holds the runtime data tree (the marker file)
//     and is writable, as in the build tree;
//  3. else $XDG_DATA_HOME/veltrano/ (default ~/.local/share/veltrano/), created when missing
//     and seeded from the installed <exe folder>/../share/veltrano/ without overwriting
//     files; seeding repeats until the marker has arrived, which is copied last.
std::string ProgramFolder(const ProgramFolderInputs& inputs);

// The same from this process's executable and environment.
std::string ProgramFolder();

}  // namespace platform::io
