#include "platform/io/FileError.h"

#include <cerrno>

#include "platform/text/Strings.h"

namespace platform::io {

namespace {

std::string WithName(const char* text, const std::string& fileName) {
    return text::ReplaceAll(text, "%1", fileName.empty() ? "an unnamed file" : fileName);
}

const char* ArchiveText(ArchiveException::Kind kind) {
    switch (kind) {
        case ArchiveException::Kind::EndOfFile:
            return "Attempted to access %1 past its end.";
        case ArchiveException::Kind::BadIndex:
            return "Invalid data was read from %1.";
        case ArchiveException::Kind::ReadOnly:
            return "Attempted to write to %1 while it was being read.";
        case ArchiveException::Kind::WriteOnly:
            return "Attempted to read from %1 while it was being written.";
        case ArchiveException::Kind::BadFormat:
            return "%1 has an unexpected format.";
        default:
            return "An unexpected error occurred while reading or writing %1.";
    }
}

}  // namespace

std::string FileCauseMessage(FileCause cause, const std::string& fileName) {
    const char* text = "An unexpected error occurred while accessing %1.";
    switch (cause) {
        case FileCause::None:
            text = "No error occurred.";
            break;
        case FileCause::Generic:
            break;
        case FileCause::FileNotFound:
            text = "%1 was not found.";
            break;
        case FileCause::PathNotFound:
            text = "The folder of %1 does not exist.";
            break;
        case FileCause::TooManyOpenFiles:
            text = "%1 could not be opened: too many files are open.";
            break;
        case FileCause::AccessDenied:
            text = "Access to %1 was denied.";
            break;
        case FileCause::InvalidFile:
            text = "%1 is not an open file.";
            break;
        case FileCause::DiskFull:
            text = "The disk is full while writing %1.";
            break;
        case FileCause::SharingViolation:
            text = "%1 is in use by another program.";
            break;
        case FileCause::LockViolation:
            text = "A locked region of %1 was accessed.";
            break;
        case FileCause::HardIO:
            text = "A hardware error occurred while accessing %1.";
            break;
        case FileCause::BadSeek:
            text = "A seek in %1 failed.";
            break;
        case FileCause::EndOfFile:
            text = "Attempted to access %1 past its end.";
            break;
    }
    return WithName(text, fileName);
}

FileCause CauseFromErrno(int err) {
    switch (err) {
        case 0:
            return FileCause::None;
        case ENOENT:
            return FileCause::FileNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return FileCause::PathNotFound;
        case EMFILE:
        case ENFILE:
            return FileCause::TooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
            return FileCause::AccessDenied;
        case EBADF:
            return FileCause::InvalidFile;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return FileCause::DiskFull;
        case EWOULDBLOCK:
            return FileCause::SharingViolation;
        case EIO:
            return FileCause::HardIO;
        case ESPIPE:
            return FileCause::BadSeek;
        default:
            return FileCause::Generic;
    }
}

FileException::FileException(FileCause cause_, int osError_, std::string fileName_)
    : std::runtime_error(FileCauseMessage(cause_, fileName_)),
      cause(cause_),
      osError(osError_),
      fileName(std::move(fileName_)) {}

ArchiveException::ArchiveException(Kind kind_, std::string fileName_)
    : std::runtime_error(WithName(ArchiveText(kind_), fileName_)),
      kind(kind_),
      fileName(std::move(fileName_)) {}

}  // namespace platform::io
