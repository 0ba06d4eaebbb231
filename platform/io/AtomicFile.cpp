#include "platform/io/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <random>
#include <vector>

#include "platform/io/Path.h"
#include "platform/text/Format.h"

namespace platform::io {

namespace {

std::string FolderOfNative(const std::string& native) {
    const std::size_t slash = native.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return native.substr(0, slash);
}

std::string NameOfNative(const std::string& native) {
    const std::size_t slash = native.rfind('/');
    return slash == std::string::npos ? native : native.substr(slash + 1);
}

[[noreturn]] void Throw(int err, const std::string& winPath) {
    FileCause cause = CauseFromErrno(err);
    if (err == ENOENT) cause = FileCause::PathNotFound;  // only the folder can be missing here
    throw FileException(cause, err, winPath);
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // best effort: the rename itself has already happened
    ::close(fd);
}

// The temporary name of this writer: "." + name + "." + eight hex digits + ".tmp". Returns the
// name it stands for, or nothing for any other name.
std::optional<std::string_view> TargetOfTemporaryName(std::string_view entry) {
    constexpr std::size_t kTail = 1 + 8 + 4;  // ".xxxxxxxx.tmp"
    if (entry.size() < 1 + 1 + kTail || entry.front() != '.' || !entry.ends_with(".tmp"))
        return std::nullopt;
    const std::string_view digits = entry.substr(entry.size() - kTail + 1, 8);
    if (entry[entry.size() - kTail] != '.') return std::nullopt;
    for (char c : digits)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
    return entry.substr(1, entry.size() - 1 - kTail);
}

// Removes the left-over temporary files in a native folder: of one target name, or of every
// name when target is empty. A writer holds a lock on its temporary file while it lives, so a
// file whose lock can be taken was left by a writer that was killed.
void RemoveLeftovers(const std::string& folder, std::string_view target) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view entry = e->d_name;
        const std::optional<std::string_view> of = TargetOfTemporaryName(entry);
        if (!of || (!target.empty() && *of != target)) continue;
        const int fd = ::openat(dirFd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat held {
        }, named{};
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(dirFd, e->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_ino == held.st_ino && named.st_dev == held.st_dev)
            ::unlinkat(dirFd, e->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

}  // namespace

void RemoveLeftoverTemporaryFiles(const std::string& winFolder) {
    std::string native = ToNativePath(winFolder);
    while (native.size() > 1 && native.back() == '/') native.pop_back();
    RemoveLeftovers(native.empty() ? "." : native, {});
}

AtomicWriter::AtomicWriter(const std::string& winPath) : winPath_(winPath) {
    target_ = ToNativePath(winPath);
    // Replace what a symbolic link points at, not the link.
    if (char* real = ::realpath(target_.c_str(), nullptr)) {
        target_ = real;
        std::free(real);
    }

    struct stat st {};
    const bool existed = ::stat(target_.c_str(), &st) == 0;
    if (existed && S_ISDIR(st.st_mode))
        throw FileException(FileCause::AccessDenied, EISDIR, winPath);
    if (existed && (st.st_mode & 0222) == 0) {
        throw FileException(FileCause::AccessDenied, EACCES, winPath);
    }

    const std::string folder = FolderOfNative(target_);
    const std::string name = NameOfNative(target_);
    std::random_device rd;
    for (int attempt = 0;; ++attempt) {
        temp_ = folder + "/." + name + text::Format(".%08x.tmp", static_cast<unsigned>(rd()));
        const int fd = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno != EEXIST || attempt > 100) {
                const int err = errno;
                temp_.clear();
                Throw(err, winPath);
            }
            continue;
        }
        // The lock tells a live temporary file from a left-over; it is held on a descriptor of
        // its own, so that it lasts past the file's close until the rename. Another writer's
        // clean-up may have taken the file between its creation and the lock (it then removes
        // it) or removed it already: this writer then takes another name.
        lockFd_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        struct stat held {
        }, named{};
        const bool ours = lockFd_ >= 0 && ::flock(lockFd_, LOCK_EX | LOCK_NB) == 0 &&
                          ::fstat(fd, &held) == 0 && ::stat(temp_.c_str(), &named) == 0 &&
                          held.st_ino == named.st_ino && held.st_dev == named.st_dev;
        if (!ours) {
            ::close(fd);
            if (lockFd_ >= 0) ::close(lockFd_);
            lockFd_ = -1;
            if (attempt > 100) {
                temp_.clear();
                Throw(EAGAIN, winPath);
            }
            continue;
        }
        // The new file keeps the permissions of the one it replaces.
        if (existed) ::fchmod(fd, st.st_mode & 07777);
        file_.Adopt(fd, winPath, temp_);
        break;
    }
    // What an earlier, killed write of this file left beside it goes now; this writer's own
    // temporary file is locked already, as every live writer's is.
    RemoveLeftovers(folder, name);
}

AtomicWriter::~AtomicWriter() {
    if (!committed_) {
        file_.Abort();
        if (!temp_.empty()) ::unlink(temp_.c_str());
    }
    if (lockFd_ >= 0) ::close(lockFd_);
}

void AtomicWriter::Commit(bool replace) {
    if (committed_) return;
    try {
        file_.Sync();
        file_.Close();
    } catch (const FileException& e) {
        throw FileException(e.cause, e.osError, winPath_);
    }
    int rc = 0;
    if (replace) {
        rc = ::rename(temp_.c_str(), target_.c_str());
    } else {
        rc = ::renameat2(AT_FDCWD, temp_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE);
        if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A file system without no-replace renames: check, then rename.
            struct stat st {};
            if (::lstat(target_.c_str(), &st) == 0) {
                errno = EEXIST;
            } else {
                rc = ::rename(temp_.c_str(), target_.c_str());
            }
        }
    }
    if (rc != 0) {
        const int err = errno;
        if (err == EEXIST) throw FileException(FileCause::Generic, err, winPath_);
        Throw(err, winPath_);
    }
    committed_ = true;
    ::close(lockFd_);
    lockFd_ = -1;
    SyncFolder(FolderOfNative(target_));
}

void WriteFileAtomically(const std::string& winPath, std::string_view bytes) {
    AtomicWriter writer(winPath);
    File& f = writer.GetFile();
    constexpr std::size_t kChunk = std::size_t{1} << 30;
    for (std::size_t done = 0; done < bytes.size();) {
        const std::size_t n = std::min(bytes.size() - done, kChunk);
        f.Write(bytes.data() + done, static_cast<std::uint32_t>(n));
        done += n;
    }
    writer.Commit();
}

bool CopyFile(const std::string& fromWinPath, const std::string& toWinPath, bool overwrite,
              FileException* error) {
    try {
        File from;
        from.OpenOrThrow(fromWinPath, File::OpenRead);
        const std::string toNative = ToNativePath(toWinPath);
        struct stat st {};
        if (!overwrite && ::lstat(toNative.c_str(), &st) == 0) {
            throw FileException(FileCause::Generic, EEXIST, toWinPath);
        }

        AtomicWriter writer(toWinPath);
        File& to = writer.GetFile();
        std::vector<char> buf(1 << 16);
        for (;;) {
            const std::uint32_t n = from.Read(buf.data(), static_cast<std::uint32_t>(buf.size()));
            if (n == 0) break;
            to.Write(buf.data(), n);
        }
        writer.Commit(overwrite);
        if (error) *error = FileException();
        return true;
    } catch (const FileException& e) {
        if (error) *error = e;
        return false;
    }
}

}  // namespace platform::io
