#pragma once
#include <string>
#include <string_view>

#include "platform/io/File.h"

namespace platform::io {

// Replaces a file so that it is never left half written: the new contents go to a temporary
// file in the same folder, which is synced and renamed over the target only at Commit. Until
// then, and after any failure, the old file stays as it was.
class AtomicWriter {
  public:
    // Creates the temporary file; throws FileException (PathNotFound for a missing folder,
    // AccessDenied for a read-only target or folder).
    explicit AtomicWriter(const std::string& winPath);
    // Without Commit the temporary file is removed and the target left alone.
    ~AtomicWriter();
    AtomicWriter(const AtomicWriter&) = delete;
    AtomicWriter& operator=(const AtomicWriter&) = delete;

    // The temporary file, open for writing; an Archive can store into it.
    File& GetFile() { return file_; }
    // Syncs, closes and renames over the target; throws FileException on failure. Without
    // replace an existing target stays and the commit fails (Generic, EEXIST).
    void Commit(bool replace = true);

  private:
    std::string winPath_;
    std::string target_;  // native
    std::string temp_;    // native
    File file_;
    int lockFd_ = -1;  // holds the temporary file's lock until the rename
    bool committed_ = false;
};

// Removes from a folder the temporary files that writes killed half way left behind (only
// names of this writer's own form, and only files no live writer holds). A writer does the same
// for its own target's left-overs before it starts.
void RemoveLeftoverTemporaryFiles(const std::string& winFolder);

// Writes bytes as the whole new contents of a file, atomically; throws FileException.
void WriteFileAtomically(const std::string& winPath, std::string_view bytes);

// Copies a file. Without overwrite an existing target is left alone and the copy fails.
// The target is replaced atomically, so a failed copy never damages it. Returns false and
// fills error on failure.
bool CopyFile(const std::string& fromWinPath, const std::string& toWinPath, bool overwrite,
              FileException* error = nullptr);

}  // namespace platform::io
