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

}  // namespace platform::io
