#pragma once
#include <string>
#include <string_view>

namespace platform::io {

// Paths stay in Windows form inside the programs ("C:\Users\a\pic.bmp", "Fonts\laser.font",
// folders ending in a backslash) and become native only when a file is opened.

// '\' becomes '/', a drive prefix ("C:", any letter, either case) becomes the drive root, and
// when the exact path does not exist it is looked up again one component at a time without
// regard to case (files made on a case-insensitive system). A path that still does not exist
// keeps the resolved part plus the rest as typed. A trailing separator is kept.
std::string ToNativePath(std::string_view winPath);

// '/' becomes '\'.
std::string FromNativePath(std::string_view nativePath);

// "X:\..." or a path that starts at the root ("\...").
bool IsAbsoluteWinPath(std::string_view winPath);

// The native folder every drive letter maps to; default the user's home ($HOME, "/" without
// one). An empty root restores the default.
void SetDriveRoot(std::string nativeRoot);
std::string DriveRoot();

// The running program's file, native form ("" when the system does not tell).
std::string ExecutablePath();

}  // namespace platform::io
