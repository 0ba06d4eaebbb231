#include "platform/io/FileSystem.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/io/Path.h"

namespace platform::io {

namespace {

bool StatOf(const std::string& winPath, struct stat& st) {
    return ::stat(ToNativePath(winPath).c_str(), &st) == 0;
}

}  // namespace

bool FileExists(const std::string& winPath) {
    struct stat st {};
    return StatOf(winPath, st) && !S_ISDIR(st.st_mode);
}

bool FolderExists(const std::string& winPath) {
    struct stat st {};
    return StatOf(winPath, st) && S_ISDIR(st.st_mode);
}

bool CreateFolders(const std::string& winPath) {
    std::error_code ec;
    const std::filesystem::path p = ToNativePath(winPath);
    std::filesystem::create_directories(p, ec);
    return std::filesystem::is_directory(p, ec);
}

bool RemoveFile(const std::string& winPath) {
    const std::string native = ToNativePath(winPath);
    return ::unlink(native.c_str()) == 0 || errno == ENOENT;
}

}  // namespace platform::io
