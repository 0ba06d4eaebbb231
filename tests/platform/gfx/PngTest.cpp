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
