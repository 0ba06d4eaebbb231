#pragma once
#include <string>
#include <string_view>

#include "platform/io/FileError.h"

namespace doc {

// The version string every document file starts with, and the one this program writes.
inline constexpr std::string_view kCurrentMagic = "Veltrano_file_ver.2.5.0";
inline constexpr int kCurrentVersion = 250;

// The version code of a file's version string (exact, case-sensitive); 0 for any other string.
// 2.0.0, 2.0.1 and 2.0.2 share the code 200.
int VersionCodeOfMagic(std::string_view magic);

// The filler values of the slots a version leaves unused.
inline constexpr int kIntFiller = 1000000;
inline constexpr double kDoubleFiller = 1000000.0;

// A file whose version string names no version this program knows: a bad format to every
// reader that does not look closer.
class UnknownFileVersion : public platform::io::ArchiveException {
  public:
    UnknownFileVersion() : ArchiveException(Kind::BadFormat) {}
};

}  // namespace doc
