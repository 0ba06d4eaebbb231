#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gfx/ImageCanvas.h"
#include "platform/gfx/Png.h"

namespace gfx = platform::gfx;

namespace {

std::string TempPng(const char* name) {
    return (std::filesystem::temp_directory_path() /
            (std::string(name) + "-" + std::to_string(getpid()) + ".png"))
        .string();
}

std::vector<std::uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A 3 x 2 picture: red, green, blue over white, black and grey; with alpha, the grey pixel is
// transparent.
std::string WriteSample(const char* name, gfx::ImageCanvas::Format format) {
    gfx::Image img(3, 2, 32);
    const platform::Color colours[] = {platform::Rgb(255, 0, 0), platform::Rgb(0, 255, 0),
                                       platform::Rgb(0, 0, 255), platform::Rgb(255, 255, 255),
                                       platform::Rgb(0, 0, 0),   platform::Rgb(128, 128, 128)};
    for (int i = 0; i < 6; ++i) {
        img.SetPixel(i % 3, i / 3, colours[i]);
        img.SetAlpha(i % 3, i / 3, i == 5 ? 0 : 255);
    }
    img.SetHasAlpha(format == gfx::ImageCanvas::Format::Argb32);
    gfx::ImageCanvas filled(img);
    const std::string path = TempPng(name);
    EXPECT_TRUE(filled.WritePng(path));
    return path;
}

}  // namespace

// A written picture reads back with its pixels, from bytes and from the file alike; a transparent
// pixel shows black.
TEST(Png, ReadsWhatCairoWrites) {
    for (auto format : {gfx::ImageCanvas::Format::Rgb24, gfx::ImageCanvas::Format::Argb32}) {
        const bool alpha = format == gfx::ImageCanvas::Format::Argb32;
        SCOPED_TRACE(alpha ? "argb" : "rgb");
        const std::string path = WriteSample(alpha ? "png-argb" : "png-rgb", format);
        const std::vector<std::uint8_t> bytes = ReadAll(path);
        std::string error;
        const auto fromBytes = gfx::ReadPng(bytes, &error);
        ASSERT_TRUE(fromBytes.has_value()) << error;
        const auto fromFile = gfx::LoadPngNative(path, &error);
        ASSERT_TRUE(fromFile.has_value()) << error;
        EXPECT_EQ(*fromBytes, *fromFile);
        EXPECT_EQ(fromBytes->Width(), 3);
        EXPECT_EQ(fromBytes->Height(), 2);
        EXPECT_EQ(fromBytes->BitsPerPixel(), 24);
        EXPECT_EQ(fromBytes->GetPixel(0, 0), platform::Rgb(255, 0, 0));
        EXPECT_EQ(fromBytes->GetPixel(2, 0), platform::Rgb(0, 0, 255));
        EXPECT_EQ(fromBytes->GetPixel(0, 1), platform::Rgb(255, 255, 255));
        EXPECT_EQ(fromBytes->GetPixel(2, 1),
                  alpha ? platform::Rgb(0, 0, 0) : platform::Rgb(128, 128, 128));
        std::filesystem::remove(path);
    }
}

// Damaged, cut and missing files give nothing and say why; the file's reason names it.
TEST(Png, RefusesWhatItCannotRead) {
    const std::string path = WriteSample("png-cut", gfx::ImageCanvas::Format::Rgb24);
    std::vector<std::uint8_t> bytes = ReadAll(path);
    std::filesystem::remove(path);
    ASSERT_GT(bytes.size(), 40u);
    const std::vector<std::vector<std::uint8_t>> bad = {
        {},
        {'n', 'o', 't', ' ', 'p', 'n', 'g'},
        std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 30),
    };
    for (const auto& b : bad) {
        std::string error;
        EXPECT_FALSE(gfx::ReadPng(b).has_value());
        EXPECT_FALSE(gfx::ReadPng(b, &error).has_value());
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    EXPECT_FALSE(gfx::LoadPngNative(path, &error).has_value());
    EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
}

namespace {

std::uint32_t Crc(const std::string& bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c ^ 0xFFFFFFFFu;
}

std::string Be32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

std::string Chunk(const std::string& type, const std::string& data) {
    return Be32(static_cast<std::uint32_t>(data.size())) + type + data + Be32(Crc(type + data));
}

// A PNG whose header says width x height one-bit grey pixels, with a few bytes of image data.
std::vector<std::uint8_t> HeaderOnlyPng(std::uint32_t width, std::uint32_t height) {
    const std::string ihdr = Be32(width) + Be32(height) + std::string("\x01\x00\x00\x00\x00", 5);
    const std::string png = "\x89PNG\r\n\x1a\n" + Chunk("IHDR", ihdr) +
                            Chunk("IDAT", std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) +
                            Chunk("IEND", "");
    return {png.begin(), png.end()};
}

}  // namespace

// A picture too large to take is refused from its header, before anything is decoded: a file
// of a few bytes cannot make the reader allocate gigabytes.
TEST(Png, RefusesATooLargePictureFromItsHeader) {
    const std::pair<std::uint32_t, std::uint32_t> sizes[] = {
        {21000, 21000}, {1, (1u << 26) + 1}, {0x7FFFFFFF, 2}, {0, 5}};
    for (const auto& [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        const std::vector<std::uint8_t> bytes = HeaderOnlyPng(w, h);
        std::string error;
        EXPECT_FALSE(gfx::ReadPng(bytes, &error).has_value());
        EXPECT_EQ(error, "not a picture of a usable size and format");
        const std::string path = TempPng("png-huge");
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        EXPECT_FALSE(gfx::LoadPngNative(path, &error).has_value());
        EXPECT_EQ(error, path + ": not a picture of a usable size and format");
        std::filesystem::remove(path);
    }
}

// A chunk whose length runs past the end of the file is refused before it is decoded: the
// decoder would first take room for it (a 200-byte file that asked for 1.6 GB), from bytes and
// from the file alike.
TEST(Png, RefusesAChunkLongerThanTheFile) {
    std::vector<std::uint8_t> good = HeaderOnlyPng(120, 60);
    const std::string ihdrEnd(good.begin(), good.begin() + 33);
    const std::string rest(good.begin() + 33, good.end());
    const std::string plte = Chunk("PLTE", std::string(6, '\0'));
    const std::string longChunk = Be32(0x616C6961u) + "sPLT" + std::string(40, 'x');
    const std::string cut = plte.substr(0, plte.size() - 2);
    for (const std::string& png : {ihdrEnd + longChunk + rest, ihdrEnd + cut}) {
        const std::vector<std::uint8_t> bytes(png.begin(), png.end());
        std::string error;
        EXPECT_FALSE(gfx::ReadPng(bytes, &error).has_value());
        EXPECT_EQ(error, "a damaged PNG picture");
        const std::string path = TempPng("png-long-chunk");
        std::ofstream(path, std::ios::binary).write(png.data(), std::streamsize(png.size()));
        EXPECT_FALSE(gfx::LoadPngNative(path, &error).has_value());
        EXPECT_EQ(error, path + ": a damaged PNG picture");
        std::filesystem::remove(path);
    }
}
