#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Small helpers of the app tests: a scratch folder and a byte builder that is independent of
// the archive code under test.
namespace apptest {

// A fresh folder under /tmp, removed at the end; Win() is its Windows form with the trailing
// backslash, as the program keeps its folders.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Native() const { return native_; }
    const std::string& Win() const { return win_; }
    std::string NativeFile(std::string_view name) const {
        return native_ + "/" + std::string(name);
    }

    void Write(std::string_view name, std::string_view bytes) const;
    std::string Read(std::string_view name) const;
    bool Exists(std::string_view name) const;

  private:
    std::string native_;
    std::string win_;
};

// Writes the file a new, empty drawing saves to winPath.
void WriteNewDrawing(const std::string& winPath);

// Little-endian bytes, written by hand.
class Bytes {
  public:
    Bytes& I32(std::int32_t v) { return Le(static_cast<std::uint32_t>(v), 4); }
    Bytes& U32(std::uint32_t v) { return Le(v, 4); }
    Bytes& F32(float v) {
        std::uint32_t u;
        std::memcpy(&u, &v, 4);
        return Le(u, 4);
    }
    Bytes& F64(double v) {
        std::uint64_t u;
        std::memcpy(&u, &v, 8);
        return Le(u, 8);
    }
    // An archive string of plain ASCII (or already Windows-1250) bytes.
    Bytes& Str(std::string_view s) {
        if (s.size() < 255) {
            data_.push_back(static_cast<char>(s.size()));
        } else {
            data_.push_back(static_cast<char>(0xFF));
            Le(s.size(), 2);
        }
        data_.append(s);
        return *this;
    }
    Bytes& Raw(std::string_view s) {
        data_.append(s);
        return *this;
    }
    const std::string& Data() const { return data_; }
    std::size_t Size() const { return data_.size(); }

  private:
    Bytes& Le(std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) data_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    std::string data_;
};

// Reading values back out of bytes at an offset.
std::int32_t I32At(const std::string& b, std::size_t at);
float F32At(const std::string& b, std::size_t at);
double F64At(const std::string& b, std::size_t at);

}  // namespace apptest
