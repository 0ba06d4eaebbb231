#include "platform/io/AtomicFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

}  // namespace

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
        if (fd >= 0) {
            // The new file keeps the permissions of the one it replaces.
            if (existed) ::fchmod(fd, st.st_mode & 07777);
            file_.Adopt(fd, winPath, temp_);
            return;
        }
        if (errno != EEXIST || attempt > 100) {
            const int err = errno;
            temp_.clear();
            Throw(err, winPath);
        }
    }
}

AtomicWriter::~AtomicWriter() {
    if (committed_) return;
    file_.Abort();
    if (!temp_.empty()) ::unlink(temp_.c_str());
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
