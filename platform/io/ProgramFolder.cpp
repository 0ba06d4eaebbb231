/*
 * Chooses the folder the program works in and, when needed, fills it from the installed tree. An
 * explicitly given folder wins, then the executable's own folder if it holds the marker and is
 * writable, then the user's data folder. The overload without arguments collects the executable
 * path and the environment; the other decides from what it is given but still reads and changes
 * the disk.
 */
#include "platform/io/ProgramFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/io/Path.h"

namespace platform::io {

namespace fs = std::filesystem;

namespace {

std::string WinFolder(const fs::path& native) {
    std::error_code ec;
    fs::path abs = fs::absolute(native, ec);
    if (ec) abs = native;
    std::string win = FromNativePath(abs.lexically_normal().string());
    if (win.empty() || win.back() != '\\') win += '\\';
    return win;
}

bool IsFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Copies the installed tree into the data folder, leaving files that are there alone. The
// copies are made writable for their owner: the programs rewrite their settings.
void Seed(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (!fs::is_directory(from, ec)) return;
    const fs::path marker = fs::path(kRuntimeMarker);
    bool hasMarker = false;
    // ec belongs to the walk and e to a single entry, so one entry that fails does not end the
    // walk.
    for (fs::recursive_directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path rel = it->path().lexically_relative(from);
        const fs::path dst = to / rel;
        std::error_code e;
        if (it->is_directory(e)) {
            // A folder is visited before its contents, so it is created before files are copied
            // into it.
            fs::create_directories(dst, e);
            continue;
        }
        if (rel == marker) {
            // The marker is held back until the walk is over: ProgramFolder seeds only while it is
            // absent, so an interrupted run is taken up again at the next start.
            hasMarker = true;
            continue;
        }
        if (fs::exists(dst, e)) continue;
        if (fs::copy_file(it->path(), dst, fs::copy_options::skip_existing, e)) {
            // copy_file carries the permissions over, so a read-only installed file would
            // otherwise stay read-only.
            fs::permissions(dst, fs::perms::owner_write, fs::perm_options::add, e);
        }
    }
    if (hasMarker && !ec) {
        std::error_code e;
        fs::copy_file(from / marker, to / marker, fs::copy_options::skip_existing, e);
        fs::permissions(to / marker, fs::perms::owner_write, fs::perm_options::add, e);
    }
}

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

}  // namespace

std::string ProgramFolder(const ProgramFolderInputs& in) {
    // This folder is taken as given, neither created nor seeded.
    if (!in.veltranoHome.empty()) return WinFolder(in.veltranoHome);

    const fs::path exeFolder = fs::path(in.exePath).parent_path();
    // Without the check for an empty path, the marker would be looked for in the current folder.
    if (!in.exePath.empty() && IsFile(exeFolder / kRuntimeMarker) &&
        ::access(exeFolder.c_str(), W_OK) == 0) {
        return WinFolder(exeFolder);
    }

    // XDG asks that a relative value be ignored.
    fs::path data;
    if (!in.xdgDataHome.empty() && in.xdgDataHome.front() == '/') {
        data = fs::path(in.xdgDataHome) / "veltrano";
    } else {
        data = fs::path(in.home.empty() ? "/" : in.home) / ".local" / "share" / "veltrano";
    }
    std::error_code ec;
    fs::create_directories(data, ec);
    if (!IsFile(data / kRuntimeMarker) && !in.exePath.empty()) {
        // For /opt/v/bin/app the source is /opt/v/share/veltrano.
        Seed(exeFolder.parent_path() / "share" / "veltrano", data);
    }
    return WinFolder(data);
}

std::string ProgramFolder() {
    return ProgramFolder(
        {ExecutablePath(), Env("VELTRANO_HOME"), Env("XDG_DATA_HOME"), Env("HOME")});
}

}  // namespace platform::io
