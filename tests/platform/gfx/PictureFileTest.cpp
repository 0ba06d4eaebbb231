// The picture loader: the format comes from the content, every format gives 24 or 32 bits, and
// anything else is refused with a reason.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gfx/Bmp.h"
#include "platform/gfx/PictureFile.h"

namespace gfx = platform::gfx;

namespace {

// The fixtures are 120 x 60 pixels: the left half red, the right half blue.
std::string Fixture(const char* name) {
    // When the variable is not set, the path is relative to the current directory, so the tests
    // must then be started from the source root.
    const char* src = std::getenv("VELTRANO_SOURCE_DIR");
    return std::string(src ? src : ".") + "/tests/platform/gfx/pictures/" + name;
}

// A file that cannot be opened gives an empty vector instead of an error, which is why the format
// test asserts that there are bytes before it uses them.
std::vector<std::uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Owns a file on disk from construction to the end of the scope. The process id in the name keeps
// parallel test runs apart, but two live objects with the same name in one process would share a
// path. A copy would remove the file when it goes, so keep the object a plain local.
struct TempFile {
    std::string path;
    explicit TempFile(const std::string& name, const std::vector<std::uint8_t>& bytes)
        : path((std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "-" + name))
                   .string()) {
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before a loader opens it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    ~TempFile() { std::filesystem::remove(path); }
};

// Lossy formats come near the colour only.
void ExpectNear(platform::Color got, int r, int g, int b) {
    // A colour keeps red in the low byte, then green, then blue: pure blue is 0xFF0000 as a
    // number.
    const int gr = got & 0xFF, gg = (got >> 8) & 0xFF, gb = (got >> 16) & 0xFF;
    EXPECT_NEAR(gr, r, 24);
    EXPECT_NEAR(gg, g, 24);
    EXPECT_NEAR(gb, b, 24);
}

}  // namespace

TEST(PictureFile, EveryFormatReadsAtItsSizeAsTwentyFourBits) {
    const struct {
        const char* name;
        gfx::PictureFormat format;
        bool grey;
    } cases[] = {
        {"picture.png", gfx::PictureFormat::Png, false},  // a palette PNG
        {"picture.jpg", gfx::PictureFormat::Jpeg, false},
        {"progressive.jpg", gfx::PictureFormat::Jpeg, false},
        {"grey.jpg", gfx::PictureFormat::Jpeg, true},
        {"cmyk.jpg", gfx::PictureFormat::Jpeg, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> bytes = ReadAll(Fixture(c.name));
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(gfx::PictureFormatOf(bytes), c.format);
        std::string error;
        const auto image = gfx::LoadPictureNative(Fixture(c.name), &error);
        ASSERT_TRUE(image.has_value()) << error;
        EXPECT_EQ(image->Width(), 120);
        EXPECT_EQ(image->Height(), 60);
        EXPECT_EQ(image->BitsPerPixel(), 24);
        if (c.grey) {
            // Luma weighs red by 0.299 and blue by 0.114, so full red gives 0.299 * 255 = 76 and
            // full blue 0.114 * 255 = 29.
            ExpectNear(image->GetPixel(10, 30), 76, 76, 76);  // red's luma
            ExpectNear(image->GetPixel(110, 30), 29, 29, 29);
        } else {
            ExpectNear(image->GetPixel(10, 30), 255, 0, 0);
            ExpectNear(image->GetPixel(110, 30), 0, 0, 255);
        }
        // Both sides are optionals, so this holds only if the reader of bytes also succeeded and
        // gave an equal image.
        EXPECT_EQ(gfx::ReadPicture(bytes), image);
    }
}

// The name says nothing: a PNG called ".bmp" and a bitmap called ".jpg" read all the same.
TEST(PictureFile, TheContentDecidesNotTheName) {
    TempFile png("really-a-png.bmp", ReadAll(Fixture("picture.png")));
    const auto fromPng = gfx::LoadPictureNative(png.path);
    ASSERT_TRUE(fromPng.has_value());
    EXPECT_EQ(fromPng->Width(), 120);

    gfx::Image small(3, 2);
    // Only the bottom right pixel is set, so swapped rows or mirrored columns would break the
    // comparison. Three pixels make 9 bytes, which a 24-bit bitmap pads to 12 per row, so the
    // padding is tested too.
    small.SetPixel(2, 1, platform::Rgb(10, 20, 30));
    TempFile bmp("really-a-bmp.jpg", gfx::WriteBmp24(small));
    const auto fromBmp = gfx::LoadPicture(bmp.path);
    ASSERT_TRUE(fromBmp.has_value());
    EXPECT_EQ(*fromBmp, small);
}

TEST(PictureFile, WhatIsNoPictureIsRefusedWithAReason) {
    // The cut case below takes the first 20 bytes, so the fixture must be there and at least that
    // long.
    const std::vector<std::uint8_t> jpeg = ReadAll(Fixture("picture.jpg"));
    const std::vector<std::uint8_t> text = {'n', 'o', 't', 'e', 's'};
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"text", text},
        {"empty", {}},
        {"a JPEG cut inside its header", {jpeg.begin(), jpeg.begin() + 20}},
        {"the JPEG signature only", {0xFF, 0xD8, 0xFF}},
        {"the PNG signature only", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(gfx::ReadPicture(c.bytes, &error).has_value());
        EXPECT_FALSE(error.empty());
        // The name can be the same in each round because the file is removed at the end of the
        // loop body.
        TempFile file("refused.jpg", c.bytes);
        // Cleared so that the text checked next can only come from the file loader, whose reason
        // must hold the path.
        error.clear();
        EXPECT_FALSE(gfx::LoadPictureNative(file.path, &error).has_value());
        EXPECT_NE(error.find(file.path), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(gfx::LoadPictureNative("/nonexistent/picture.png", &error).has_value());
    // A directory does exist, so testing for existence alone would not refuse it.
    EXPECT_FALSE(gfx::LoadPictureNative(std::filesystem::temp_directory_path().string(), &error)
                     .has_value());
}
