#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/io/Path.h"
#include "tests/doc/FixtureBuilder.h"

namespace pallettest {

// A folder of its own per test, removed at the end; paths in the programs' Windows form.
class TempFolder {
  public:
    TempFolder() {
        path_ = std::filesystem::temp_directory_path() /
                ("corvesta_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    std::string Native(const std::string& name = "") const { return (path_ / name).string(); }
    // The folder in Windows form, ending with a backslash.
    std::string Win() const { return platform::io::FromNativePath(path_.string() + "/"); }

  private:
    static inline int counter_ = 0;
    std::filesystem::path path_;
};

inline std::string ReadBytes(const std::string& nativePath) {
    std::ifstream in(nativePath, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
inline void WriteBytes(const std::string& nativePath, const std::string& bytes) {
    std::ofstream out(nativePath, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Test-only builder of little-endian files, written from the format tables by hand.
struct Bytes : doctest::Bytes {
    Bytes& i32(std::int32_t v) {
        doctest::Bytes::i32(v);
        return *this;
    }
    Bytes& u32(std::uint32_t v) { return i32(static_cast<std::int32_t>(v)); }
    Bytes& i64(std::int64_t v) {
        i32(static_cast<std::int32_t>(v & 0xFFFFFFFF));
        return i32(static_cast<std::int32_t>(v >> 32));
    }
    Bytes& f32(float v) {
        doctest::Bytes::f32(v);
        return *this;
    }
    Bytes& f64(double v) {
        doctest::Bytes::f64(v);
        return *this;
    }
    // The 8-bit archive string, the characters given as their bytes.
    Bytes& str(const std::string& s) {
        doctest::Bytes::str(s);
        return *this;
    }
    // The UTF-16 archive string of ASCII text.
    Bytes& wstr(const std::string& ascii) {
        data += "\xFF\xFE\xFF";
        data += static_cast<char>(ascii.size());  // the tests keep texts below 255
        for (char ch : ascii) {
            data += ch;
            data += '\0';
        }
        return *this;
    }
};

}  // namespace pallettest
