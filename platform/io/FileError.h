#pragma once
#include <stdexcept>
#include <string>

namespace platform::io {

// Why a file operation failed, in the terms the programs react to.
enum class FileCause {
    None,
    Generic,
    FileNotFound,
    PathNotFound,  // a folder on the way is missing
    TooManyOpenFiles,
    AccessDenied,
    InvalidFile,
    DiskFull,
    SharingViolation,  // another exclusive open holds the file
    LockViolation,
    HardIO,
    BadSeek,
    EndOfFile,
};

// A failed file operation: the cause, the OS error number (errno, 0 when none) and the file
// name as the program gave it.
class FileException : public std::runtime_error {
  public:
    FileException(FileCause cause = FileCause::None, int osError = 0, std::string fileName = {});

    FileCause cause;
    int osError;
    std::string fileName;
};

// The user-facing text for a cause; %1 in the text is replaced by fileName, or by
// "an unnamed file" when there is none.
std::string FileCauseMessage(FileCause cause, const std::string& fileName);

// The cause of an errno value. ENOENT gives FileNotFound; File::Open tells a missing folder
// (PathNotFound) apart itself.
FileCause CauseFromErrno(int err);

// A failed archive operation. Reading past the end is EndOfFile: the archive never hands out
// a partial value.
class ArchiveException : public std::runtime_error {
  public:
    enum class Kind { Generic, EndOfFile, BadIndex, ReadOnly, WriteOnly, BadFormat };

    explicit ArchiveException(Kind kind, std::string fileName = {});

    Kind kind;
    std::string fileName;  // empty: the framework's archives report "an unnamed file"
};

}  // namespace platform::io
