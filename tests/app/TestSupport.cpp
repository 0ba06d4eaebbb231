#include "TestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"

namespace apptest {

void WriteNewDrawing(const std::string& winPath) {
    const doc::PlainDocEnvironment env;
    doc::CVeltranoDoc drawing(env);
    if (!drawing.OnSaveDocument(winPath)) throw std::runtime_error("cannot save " + winPath);
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "veltrano-app-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    native_ = pattern;
    win_ = native_;
    for (char& c : win_)
        if (c == '/') c = '\\';
    win_ += '\\';
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // Read-only files made by tests must not stop the clean-up.
    std::filesystem::permissions(native_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(native_, ec);
}

void TempFolder::Write(std::string_view name, std::string_view bytes) const {
    std::ofstream out(NativeFile(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempFolder::Read(std::string_view name) const {
    std::ifstream in(NativeFile(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool TempFolder::Exists(std::string_view name) const {
    return std::filesystem::exists(NativeFile(name));
}

std::int32_t I32At(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b.at(at + i));
    return static_cast<std::int32_t>(v);
}

float F32At(const std::string& b, std::size_t at) {
    const auto u = static_cast<std::uint32_t>(I32At(b, at));
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

double F64At(const std::string& b, std::size_t at) {
    const std::uint64_t lo = static_cast<std::uint32_t>(I32At(b, at));
    const std::uint64_t hi = static_cast<std::uint32_t>(I32At(b, at + 4));
    const std::uint64_t u = lo | (hi << 32);
    double d;
    std::memcpy(&d, &u, 8);
    return d;
}

}  // namespace apptest
