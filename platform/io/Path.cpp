/*
 * Translates paths between Windows and native form, and finds the drive root and the running
 * executable. ToNativePath turns the separators, replaces a drive prefix with DriveRoot and passes
 * the result to ResolveCase, which searches the disk for names that differ only in case. The same
 * input can therefore give another result once files or the root change. The configured root is
 * shared between threads and guarded by a mutex.
 */
#include "platform/io/Path.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "platform/text/Strings.h"
#include "platform/text/Utf8.h"

namespace platform::io {

namespace {

// Being local statics, the mutex and the root are created on first use, so they are ready even for
// a call made during static initialisation.
std::mutex& RootMutex() {
    static std::mutex m;
    return m;
}
std::string& ConfiguredRoot() {
    static std::string root;
    return root;
}

bool Exists(const std::string& native) {
    struct stat st {};
    // lstat does not follow links, so a dangling link still counts as an exact match and is not
    // passed over for another spelling.
    return ::lstat(native.c_str(), &st) == 0;
}

bool IsDriveLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string Join(const std::string& folder, std::string_view name) {
    std::string out = folder;
    // An empty folder gets no slash, so a relative path stays relative.
    if (!out.empty() && out.back() != '/') out += '/';
    out += name;
    return out;
}

// The entry of folder whose name equals name without regard to case; "" when none. Of
// several candidates the byte-wise smallest wins, so the choice does not depend on the
// order the folder lists them in.
std::string FindNoCase(const std::string& folder, std::string_view name) {
    // A name that is not valid UTF-8 can be found by its exact bytes only.
    if (!text::IsValidUtf8(name)) return {};
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return {};
    std::string best;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view entry = e->d_name;
        if (entry == "." || entry == "..") continue;
        if (!text::IsValidUtf8(entry) || !text::EqualsNoCase(entry, name)) continue;
        // The entry's storage may be reused by the next readdir, so the best name is copied. If
        // "A.txt" and "a.txt" both match, "A.txt" wins, as 'A' is the smaller byte.
        if (best.empty() || entry < best) best = std::string(entry);
    }
    ::closedir(dir);
    return best;
}

std::string ResolveCase(const std::string& path) {
    // A path that exists as typed costs one lstat and no folder listing.
    if (path.empty() || Exists(path)) return path;

    std::vector<std::string_view> parts;
    const std::string_view all = path;
    for (std::size_t pos = 0; pos <= all.size();) {
        std::size_t slash = all.find('/', pos);
        if (slash == std::string_view::npos) slash = all.size();
        // Empty pieces are dropped, so "a//b/" gives "a" and "b"; the trailing slash is put back
        // at the end.
        if (slash > pos) parts.push_back(all.substr(pos, slash - pos));
        pos = slash + 1;
    }

    std::string current = path.front() == '/' ? "/" : "";
    std::size_t i = 0;
    for (; i < parts.size(); ++i) {
        const std::string_view part = parts[i];
        const std::string exact = Join(current, part);
        if (part == "." || part == ".." || Exists(exact)) {
            current = exact;
            continue;
        }
        const std::string found = FindNoCase(current, part);
        // Nothing below a missing component can exist, so the search ends. If only /d/fonts
        // exists, "/d/Fonts/New/X" becomes "/d/fonts/New/X".
        if (found.empty()) break;
        current = Join(current, found);
    }
    for (; i < parts.size(); ++i) current = Join(current, parts[i]);
    if (path.back() == '/' && (current.empty() || current.back() != '/')) current += '/';
    return current;
}

}  // namespace

std::string ToNativePath(std::string_view winPath) {
    std::string p(winPath);
    std::replace(p.begin(), p.end(), '\\', '/');
    // With the root "/home/u/", "C:\Pics\a.bmp" becomes "/home/u/Pics/a.bmp". "C:a.bmp" also
    // starts at the root, as there is no current folder per drive.
    if (p.size() >= 2 && IsDriveLetter(p[0]) && p[1] == ':') {
        std::string rest = p.substr(2);
        std::string root = DriveRoot();
        while (root.size() > 1 && root.back() == '/') root.pop_back();
        if (rest.empty()) {
            p = root;
        } else {
            if (rest.front() != '/') rest.insert(0, 1, '/');
            // A root of "/" is left out because rest already begins with a slash.
            p = (root == "/" ? "" : root) + rest;
        }
    }
    return ResolveCase(p);
}

std::string FromNativePath(std::string_view nativePath) {
    std::string p(nativePath);
    std::replace(p.begin(), p.end(), '/', '\\');
    return p;
}

bool IsAbsoluteWinPath(std::string_view p) {
    if (!p.empty() && (p[0] == '\\' || p[0] == '/')) return true;
    // "C:" and "C:a" are not absolute here, although ToNativePath places both under the drive
    // root.
    return p.size() >= 3 && IsDriveLetter(p[0]) && p[1] == ':' && (p[2] == '\\' || p[2] == '/');
}

void SetDriveRoot(std::string nativeRoot) {
    std::lock_guard lock(RootMutex());
    ConfiguredRoot() = std::move(nativeRoot);
}

std::string DriveRoot() {
    {
        std::lock_guard lock(RootMutex());
        // The copy is made while the lock is held, so a SetDriveRoot in another thread cannot
        // alter it midway.
        if (!ConfiguredRoot().empty()) return ConfiguredRoot();
    }
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) : std::string("/");
}

std::string ExecutablePath() {
    std::string buf(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
    // readlink cuts a long path without an error, so a full buffer may hold only part of it and
    // counts as unknown.
    if (n <= 0 || static_cast<std::size_t>(n) >= buf.size()) return {};
    buf.resize(static_cast<std::size_t>(n));
    return buf;
}

}  // namespace platform::io
