#include "platform/io/File.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/io/Path.h"

namespace platform::io {

namespace {

// ENOENT means either the file or a folder on its way is missing; tell the two apart.
FileCause CauseOfMissing(const std::string& native) {
    const std::size_t slash = native.rfind('/');
    if (slash == std::string::npos || slash == 0) return FileCause::FileNotFound;
    struct stat st {};
    const std::string folder = native.substr(0, slash);
    if (::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return FileCause::FileNotFound;
    return FileCause::PathNotFound;
}

bool Report(FileException* error, FileCause cause, int err, const std::string& winPath) {
    if (error) *error = FileException(cause, err, winPath);
    return false;
}

}  // namespace

int OpenRegularFile(const std::string& nativePath, int flags, unsigned permissions) {
    int fd = -1;
    do {
        fd = ::open(nativePath.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                    static_cast<mode_t>(permissions));
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = S_ISDIR(st.st_mode) ? EISDIR : ENODEV;
        ::close(fd);
        errno = err;
        return -1;
    }
    const int status = ::fcntl(fd, F_GETFL);
    if (status != -1) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    return fd;
}

File::~File() {
    Abort();
}

File::File(File&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      winPath_(std::move(other.winPath_)),
      nativePath_(std::move(other.nativePath_)) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        Abort();
        fd_ = std::exchange(other.fd_, -1);
        winPath_ = std::move(other.winPath_);
        nativePath_ = std::move(other.nativePath_);
    }
    return *this;
}

bool File::Open(const std::string& winPath, unsigned mode, FileException* error) {
    Abort();
    const std::string native = ToNativePath(winPath);
    const bool writing = (mode & OpenWrite) != 0;

    int flags = 0;
    if ((mode & OpenReadWrite) == OpenReadWrite) {
        flags |= O_RDWR;
    } else if (writing) {
        flags |= O_WRONLY;
    } else {
        flags |= O_RDONLY;
    }
    if (mode & OpenCreate) {
        flags |= O_CREAT;
        if (!(mode & OpenNoTruncate)) flags |= O_TRUNC;
    }

    struct stat st {};
    const bool existed = ::stat(native.c_str(), &st) == 0;
    if (existed && S_ISDIR(st.st_mode))
        return Report(error, FileCause::AccessDenied, EISDIR, winPath);
    if (existed && !S_ISREG(st.st_mode))
        return Report(error, FileCause::AccessDenied, ENODEV, winPath);
    if (existed && writing && (st.st_mode & 0222) == 0) {
        return Report(error, FileCause::AccessDenied, EACCES, winPath);
    }

    // Truncation waits until the lock is ours, so a refused exclusive open leaves the other
    // holder's file intact.
    const bool truncateLater = (flags & O_TRUNC) && (mode & OpenExclusive);
    if (truncateLater) flags &= ~O_TRUNC;

    // What changed since the look above is caught here: only a regular file stays open.
    const int fd = OpenRegularFile(native, flags);
    if (fd < 0) {
        const int err = errno;
        const FileCause cause = err == ENOENT   ? CauseOfMissing(native)
                                : err == ENODEV ? FileCause::AccessDenied
                                                : CauseFromErrno(err);
        return Report(error, cause, err, winPath);
    }

    if (mode & OpenExclusive) {
        int rc = 0;
        do {
            rc = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (rc != 0 && errno == EINTR);
        if (rc != 0) {
            const int err = errno;
            ::close(fd);
            const FileCause cause =
                err == EWOULDBLOCK ? FileCause::SharingViolation : CauseFromErrno(err);
            return Report(error, cause, err, winPath);
        }
        if (truncateLater && ::ftruncate(fd, 0) != 0) {
            const int err = errno;
            ::close(fd);
            return Report(error, CauseFromErrno(err), err, winPath);
        }
    }

    Adopt(fd, winPath, native);
    if (error) *error = FileException();
    return true;
}

void File::OpenOrThrow(const std::string& winPath, unsigned mode) {
    FileException error;
    if (!Open(winPath, mode, &error)) throw error;
}

void File::Adopt(int fd, std::string winPath, std::string nativePath) {
    Abort();
    fd_ = fd;
    winPath_ = std::move(winPath);
    nativePath_ = std::move(nativePath);
}

void File::Fail(int err) const {
    throw FileException(CauseFromErrno(err), err, winPath_);
}

void File::CheckOpen() const {
    if (fd_ < 0) throw FileException(FileCause::InvalidFile, EBADF, winPath_);
}

std::uint32_t File::Read(void* buffer, std::uint32_t count) {
    CheckOpen();
    auto* out = static_cast<char*>(buffer);
    std::uint32_t done = 0;
    while (done < count) {
        const ssize_t n = ::read(fd_, out + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
        }
        if (n == 0) break;
        done += static_cast<std::uint32_t>(n);
    }
    return done;
}

void File::Write(const void* buffer, std::uint32_t count) {
    CheckOpen();
    const auto* in = static_cast<const char*>(buffer);
    std::uint32_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(fd_, in + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
        }
        if (n == 0) Fail(ENOSPC);
        done += static_cast<std::uint32_t>(n);
    }
}

std::uint64_t File::Seek(std::int64_t offset, SeekFrom from) {
    CheckOpen();
    const int whence = from == SeekFrom::Begin     ? SEEK_SET
                       : from == SeekFrom::Current ? SEEK_CUR
                                                   : SEEK_END;
    const off_t pos = ::lseek(fd_, static_cast<off_t>(offset), whence);
    if (pos < 0) {
        const int err = errno;
        throw FileException(err == EINVAL ? FileCause::BadSeek : CauseFromErrno(err), err,
                            winPath_);
    }
    return static_cast<std::uint64_t>(pos);
}

std::uint64_t File::GetPosition() const {
    CheckOpen();
    const off_t pos = ::lseek(fd_, 0, SEEK_CUR);
    if (pos < 0) Fail(errno);
    return static_cast<std::uint64_t>(pos);
}

std::uint64_t File::GetLength() const {
    CheckOpen();
    struct stat st {};
    if (::fstat(fd_, &st) != 0) Fail(errno);
    return static_cast<std::uint64_t>(st.st_size);
}

void File::SetLength(std::uint64_t length) {
    CheckOpen();
    if (::ftruncate(fd_, static_cast<off_t>(length)) != 0) Fail(errno);
}

void File::Flush() {
    CheckOpen();
}

void File::Sync() {
    CheckOpen();
    if (::fsync(fd_) != 0) Fail(errno);
}

void File::Close() {
    if (fd_ < 0) return;
    const int fd = std::exchange(fd_, -1);
    // The descriptor is gone after close() whatever it returns, so no retry on EINTR.
    if (::close(fd) != 0 && errno != EINTR) Fail(errno);
}

void File::Abort() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

bool File::OpensExclusively(const std::string& winPath) {
    File f;
    return f.Open(winPath, OpenReadWrite | OpenExclusive);
}

}  // namespace platform::io
