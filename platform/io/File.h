#pragma once
#include <cstdint>
#include <string>

#include "platform/io/FileError.h"

namespace platform::io {

// Opens a native path without blocking and keeps the descriptor only when it is a regular
// file: a pipe without a writer cannot hold the open, and a device, a pipe or a socket is never
// taken for a file. Every open of a file of the programs goes through here. Returns the
// descriptor (close-on-exec, blocking again), or -1 with errno set: EISDIR for a folder,
// ENODEV for anything else that is no regular file, else the open's own.
int OpenRegularFile(const std::string& nativePath, int flags, unsigned permissions = 0666);

// An unbuffered file opened by its Windows-form path. A failed Open reports its cause; once
// open, every failing operation throws FileException.
class File {
  public:
    // Open flags; combine with '|'.
    enum Mode : unsigned {
        OpenRead = 0x01,
        OpenWrite = 0x02,
        OpenReadWrite = 0x03,
        // Creates the file, emptying one that exists...
        OpenCreate = 0x08,
        // ...unless this is given too: then an existing file keeps its contents.
        OpenNoTruncate = 0x10,
        // "No sharing": an advisory lock that every exclusive open of both programs takes;
        // a second exclusive open, from any process, fails with SharingViolation.
        OpenExclusive = 0x20,
    };
    enum class SeekFrom { Begin, Current, End };

    File() = default;
    ~File();  // closes without reporting errors
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // OpenWrite without OpenCreate opens an existing file without emptying it. Opening a folder,
    // a device, a pipe or a socket is AccessDenied (it is never opened, so a pipe cannot hold
    // the open), and so is opening for writing a file without any write permission bit (the
    // read-only attribute, which holds for every user).
    bool Open(const std::string& winPath, unsigned mode, FileException* error = nullptr);
    void OpenOrThrow(const std::string& winPath, unsigned mode);

    bool IsOpen() const { return fd_ >= 0; }
    // The path as it was given to Open, and the native file it resolved to.
    const std::string& GetFilePath() const { return winPath_; }
    const std::string& GetNativePath() const { return nativePath_; }

    // Reads up to count bytes; fewer only at the end of the file.
    std::uint32_t Read(void* buffer, std::uint32_t count);
    // Writes every byte or throws (DiskFull when the disk is full).
    void Write(const void* buffer, std::uint32_t count);
    // Returns the new position; a position before the start is BadSeek.
    std::uint64_t Seek(std::int64_t offset, SeekFrom from);
    void SeekToBegin() { Seek(0, SeekFrom::Begin); }
    std::uint64_t SeekToEnd() { return Seek(0, SeekFrom::End); }
    std::uint64_t GetPosition() const;
    std::uint64_t GetLength() const;
    void SetLength(std::uint64_t length);
    // Writes go straight to the system; Flush checks the file is open, Sync makes the data
    // durable (fsync).
    void Flush();
    void Sync();
    // Closes and reports a late write error; the file is closed either way.
    void Close();
    // Closes and ignores every error.
    void Abort();

    // True when the file opens for reading and writing without sharing: a missing, read-only
    // or exclusively opened file fails it. The file is closed again at once.
    static bool OpensExclusively(const std::string& winPath);

  private:
    friend class AtomicWriter;
    void Adopt(int fd, std::string winPath, std::string nativePath);
    [[noreturn]] void Fail(int err) const;
    void CheckOpen() const;

    int fd_ = -1;
    std::string winPath_;
    std::string nativePath_;
};

}  // namespace platform::io
