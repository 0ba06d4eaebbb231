/*
 * Tells what stands at a Windows-form path, creates folders, removes files, and explains why
 * something cannot be read. The path functions convert with ToNativePath and ask the system anew
 * on each call, so an answer can be outdated by the time it is used. WhyUnreadable sorts by file
 * type first and opens only what stat called a regular file; ReadProblemText then words its
 * result.
 */
#include "platform/io/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/io/Path.h"

namespace platform::io {

namespace {

// stat follows symbolic links, so a link counts as its target and a dangling one as absent. A
// folder on the way that may not be searched gives false too.
bool StatOf(const std::string& winPath, struct stat& st) {
    return ::stat(ToNativePath(winPath).c_str(), &st) == 0;
}

}  // namespace

bool FileExists(const std::string& winPath) {
    struct stat st {};
    // Pipes, devices and sockets pass this test as well; WhyUnreadable tells them apart.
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
    // The answer comes from this second look because create_directories also returns false when
    // the folder was already there.
    return std::filesystem::is_directory(p, ec);
}

bool RemoveFile(const std::string& winPath) {
    const std::string native = ToNativePath(winPath);
    // errno is read only after unlink has failed. A symbolic link is removed itself, not its
    // target.
    return ::unlink(native.c_str()) == 0 || errno == ENOENT;
}

ReadProblem ReadProblemOfMode(unsigned mode) {
    if (S_ISREG(mode)) return ReadProblem::None;
    if (S_ISDIR(mode)) return ReadProblem::Folder;
    if (S_ISFIFO(mode)) return ReadProblem::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return ReadProblem::Device;
    if (S_ISSOCK(mode)) return ReadProblem::Socket;
    return ReadProblem::Other;
}

ReadProblem WhyUnreadable(const std::string& winPath) {
    const std::string native = ToNativePath(winPath);
    struct stat st {};
    if (::stat(native.c_str(), &st) != 0)
        return errno == EACCES ? ReadProblem::Denied : ReadProblem::Missing;
    if (const ReadProblem kind = ReadProblemOfMode(st.st_mode); kind != ReadProblem::None)
        return kind;
    // A regular file: whether it opens (never blocking, whatever it became since).
    const int fd = ::open(native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    // A file that vanished after the stat call ends up as Other, not Missing.
    if (fd < 0) return errno == EACCES || errno == EPERM ? ReadProblem::Denied : ReadProblem::Other;
    ::close(fd);
    return ReadProblem::None;
}

std::string ReadProblemText(ReadProblem problem, int language) {
    // Any number other than 1 gives English.
    const bool pl = language == 1;
    switch (problem) {
        case ReadProblem::None:
            return {};
        case ReadProblem::Missing:
            return pl ? "nie ma go" : "it is not there";
        case ReadProblem::Folder:
            return pl ? "to folder, nie plik" : "it is a folder, not a file";
        case ReadProblem::Pipe:
            return pl ? "to potok nazwany (FIFO), nie plik"
                      : "it is a named pipe (FIFO), not a file";
        case ReadProblem::Device:
            return pl ? "to urządzenie, nie plik" : "it is a device, not a file";
        case ReadProblem::Socket:
            return pl ? "to gniazdo, nie plik" : "it is a socket, not a file";
        case ReadProblem::Denied:
            return pl ? "brak uprawnień do odczytu" : "reading it is not permitted";
        case ReadProblem::Other:
            break;
    }
    return pl ? "system odmówił jego otwarcia" : "the system refused to open it";
}

}  // namespace platform::io
