#pragma once
#include <string>

namespace platform::io {

// Small questions and changes about files and folders, by Windows-form path.

bool FileExists(const std::string& winPath);  // a file (not a folder) is there
bool FolderExists(const std::string& winPath);
// Creates the folder and the folders above it; true when it exists afterwards.
bool CreateFolders(const std::string& winPath);
// Removes a file; true when it is gone afterwards.
bool RemoveFile(const std::string& winPath);

// Why what stands under a name cannot be read as a file: nothing is there, it is something
// else than a file, or the system refuses to open it. None when it opens for reading.
enum class ReadProblem { None, Missing, Folder, Pipe, Device, Socket, Denied, Other };
ReadProblem WhyUnreadable(const std::string& winPath);
// The problem of what stat gave this mode for (None for a regular file).
ReadProblem ReadProblemOfMode(unsigned mode);
// The reason in English (0) or Polish (1), a clause to stand after "cannot be read: " ("it is a
// named pipe (FIFO), not a file"); empty for None.
std::string ReadProblemText(ReadProblem problem, int language);

}  // namespace platform::io
