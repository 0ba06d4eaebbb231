#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/gfx/Bmp.h"
#include "platform/io/Path.h"
#include "tests/platform/gfx/BmpFixture.h"

namespace platform::gfx {
namespace {

using gfxtest::BmpSpec;
using gfxtest::BuildBmp;

BmpSpec Spec(int width, int height, int bitCount, std::uint32_t compression = 0,
             std::uint32_t colorsUsed = 0) {
    BmpSpec s;
    s.width = width;
    s.height = height;
    s.bitCount = bitCount;
    s.compression = compression;
    s.colorsUsed = colorsUsed;
    return s;
}

constexpr Color kRed = Rgb(255, 0, 0), kGreen = Rgb(0, 255, 0), kBlue = Rgb(0, 0, 255);
constexpr Color kWhite = 0xFFFFFF, kBlack = 0;

TEST(BmpRead, OneBitPaletteExpandsTo24BitsBottomUp) {
    BmpSpec s = Spec(3, 2, 1);
    s.palette = {0x000000, 0xFFFFFF};
    // Bottom row 1,0,1 then top row 0,1,0, each padded to four bytes.
    s.pixels = {0xA0, 0, 0, 0, 0x40, 0, 0, 0};
    auto image = ReadBmp(BuildBmp(s));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->BitsPerPixel(), 24);
    EXPECT_EQ(image->Stride(), 12);
    EXPECT_EQ(image->GetPixel(0, 0), kBlack);
    EXPECT_EQ(image->GetPixel(1, 0), kWhite);
    EXPECT_EQ(image->GetPixel(0, 1), kWhite);
    EXPECT_EQ(image->GetPixel(1, 1), kBlack);
    EXPECT_EQ(image->GetPixel(2, 1), kWhite);
}

TEST(BmpRead, FourAndEightBitPalettesWithShortColourTables) {
    BmpSpec four = Spec(3, 1, 4, 0, 3);
    four.palette = {0xFF0000, 0x00FF00, 0x0000FF};
    four.pixels = {0x12, 0x00, 0, 0};  // indices 1, 2, 0
    auto a = ReadBmp(BuildBmp(four));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->GetPixel(0, 0), kGreen);
    EXPECT_EQ(a->GetPixel(1, 0), kBlue);
    EXPECT_EQ(a->GetPixel(2, 0), kRed);

    BmpSpec eight = Spec(2, 2, 8, 0, 2);
    eight.palette = {0xFF0000, 0x0000FF};
    eight.pixels = {0, 1, 0, 0, /* top: */ 1, 7, 0, 0};  // 7 is past the table: black
    auto b = ReadBmp(BuildBmp(eight));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->GetPixel(0, 1), kRed);
    EXPECT_EQ(b->GetPixel(1, 1), kBlue);
    EXPECT_EQ(b->GetPixel(0, 0), kBlue);
    EXPECT_EQ(b->GetPixel(1, 0), kBlack);
}

TEST(BmpRead, TwentyFourBitTopDownAndThirtyTwoBitKeepTheirDepth) {
    BmpSpec top = Spec(2, -2, 24);
    top.pixels = {0,   0, 255, 0,   255, 0,   0, 0,  // first stored row is the top one
                  255, 0, 0,   255, 255, 255, 0, 0};
    auto a = ReadBmp(BuildBmp(top));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->BitsPerPixel(), 24);
    EXPECT_EQ(a->GetPixel(0, 0), kRed);
    EXPECT_EQ(a->GetPixel(1, 0), kGreen);
    EXPECT_EQ(a->GetPixel(0, 1), kBlue);
    EXPECT_EQ(a->GetPixel(1, 1), kWhite);

    BmpSpec deep = Spec(1, 2, 32);
    deep.pixels = {10, 20, 30, 0, 1, 2, 3, 0};
    auto b = ReadBmp(BuildBmp(deep));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->BitsPerPixel(), 32);
    EXPECT_FALSE(b->HasAlpha());
    EXPECT_EQ(b->GetPixel(0, 1), Rgb(30, 20, 10));
    EXPECT_EQ(b->GetPixel(0, 0), Rgb(3, 2, 1));
}

TEST(BmpRead, RunLengthEncodedEightAndFourBit) {
    BmpSpec rle8 = Spec(4, 2, 8, 1, 2);
    rle8.palette = {0xFFFFFF, 0xFF0000};
    // Bottom: a run of four 1s. Top: absolute 0,1,0 (padded), a run of one 1, end of bitmap.
    rle8.pixels = {4, 1, 0, 0, 0, 3, 0, 1, 0, 0, 1, 1, 0, 1};
    auto a = ReadBmp(BuildBmp(rle8));
    ASSERT_TRUE(a);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(a->GetPixel(x, 1), kRed) << x;
    EXPECT_EQ(a->GetPixel(0, 0), kWhite);
    EXPECT_EQ(a->GetPixel(1, 0), kRed);
    EXPECT_EQ(a->GetPixel(2, 0), kWhite);
    EXPECT_EQ(a->GetPixel(3, 0), kRed);

    BmpSpec rle4 = Spec(3, 1, 4, 2, 2);
    rle4.palette = {0xFFFFFF, 0x0000FF};
    rle4.pixels = {3, 0x10, 0, 1};  // alternating 1,0,1
    auto b = ReadBmp(BuildBmp(rle4));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->GetPixel(0, 0), kBlue);
    EXPECT_EQ(b->GetPixel(1, 0), kWhite);
    EXPECT_EQ(b->GetPixel(2, 0), kBlue);
}

// Runs that never end their row stay in it, however many: 17 MB of 255-runs without an end of
// line would carry a column counter past 2^31.
TEST(BmpRead, RunsWithoutAnEndOfLineStayInTheirRow) {
    BmpSpec s = Spec(4, 2, 8, 1, 2);
    s.palette = {0xFFFFFF, 0xFF0000};
    const std::size_t runs = (std::size_t{1} << 31) / 255 + 4096;
    s.pixels.resize(2 * runs);
    for (std::size_t i = 0; i < runs; ++i) {
        s.pixels[2 * i] = 255;
        s.pixels[2 * i + 1] = 1;
    }
    // A delta far to the right, then the end of the line and one white pixel.
    for (std::uint8_t b : {0, 2, 255, 0, 0, 0, 1, 0}) s.pixels.push_back(b);
    auto a = ReadBmp(BuildBmp(s));
    ASSERT_TRUE(a);
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(a->GetPixel(x, 1), kRed) << x;
        EXPECT_EQ(a->GetPixel(x, 0), kWhite) << x;
    }
}

std::vector<std::uint8_t> Valid24() {
    BmpSpec s = Spec(2, 2, 24);
    s.pixels.assign(16, 0x7F);
    return BuildBmp(s);
}

void Patch32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

TEST(BmpRead, DamagedFilesAreRejected) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases;
    auto patched = [](std::size_t at, std::uint32_t v) {
        auto b = Valid24();
        Patch32(b, at, v);
        return b;
    };
    cases.push_back({"empty", {}});
    cases.push_back({"wrong magic", [] {
                         auto b = Valid24();
                         b[0] = 'X';
                         return b;
                     }()});
    cases.push_back({"header size 0", patched(14, 0)});
    cases.push_back({"header past the end", patched(14, 900)});
    cases.push_back({"huge width, tiny file", patched(18, 30000)});
    cases.push_back({"width 2^31", patched(18, 0x80000000u)});
    cases.push_back({"zero height", patched(22, 0)});
    cases.push_back({"data offset past the end", patched(10, 1000)});
    cases.push_back({"data offset inside the header", patched(10, 20)});
    cases.push_back({"bit count 7", [] {
                         auto b = Valid24();
                         b[28] = 7;
                         return b;
                     }()});
    cases.push_back({"RLE8 on 24 bits", patched(30, 1)});
    cases.push_back({"unknown compression", patched(30, 9)});
    cases.push_back({"pixel data one byte short", [] {
                         auto b = Valid24();
                         b.pop_back();
                         return b;
                     }()});
    {
        BmpSpec s = Spec(2, 1, 8, 0, 300);
        s.palette = {0, 0};
        s.pixels = {0, 0, 0, 0};
        cases.push_back({"palette larger than 256", BuildBmp(s)});
    }
    {
        BmpSpec s = Spec(2, 1, 8);  // 256 entries announced, 2 stored
        s.palette = {0, 0};
        s.pixels = {0, 0, 0, 0};
        auto b = BuildBmp(s);
        Patch32(b, 10, 0);  // no offset: the reader must find the palette cut short itself
        cases.push_back({"palette cut short", b});
    }
    {
        BmpSpec s = Spec(8, 1, 8, 1, 2);
        s.palette = {0, 0xFFFFFF};
        s.pixels = {0, 6, 1, 1};  // an absolute run of six that has two bytes
        cases.push_back({"RLE absolute run past the data", BuildBmp(s)});
    }
    {
        BmpSpec s = Spec(8000, 8000, 8, 1, 2);
        s.palette = {0, 0xFFFFFF};
        s.pixels = {0, 1};
        cases.push_back({"RLE claiming a huge image", BuildBmp(s)});
    }
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ReadBmp(c.bytes, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(BmpRead, EveryTruncationOfAFileFailsCleanly) {
    BmpSpec s = Spec(3, 2, 8);
    s.palette.assign(256, 0x123456);
    s.pixels.assign(8, 5);
    const auto full = BuildBmp(s);
    ASSERT_TRUE(ReadBmp(full));
    for (std::size_t n = 0; n < full.size(); ++n)
        EXPECT_FALSE(ReadBmp(std::span(full.data(), n))) << n;
}

TEST(BmpWrite, TwentyFourBitFileHasTheFormatsLayoutAndReadsBack) {
    Image image(3, 2, 32);
    image.SetPixel(0, 0, kRed);
    image.SetPixel(2, 1, kBlue);
    const auto bytes = WriteBmp24(image);
    // 14 + 40 header bytes, then two rows of 3 * 3 bytes padded to 12.
    ASSERT_EQ(bytes.size(), 54u + 24u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[10], 54);
    EXPECT_EQ(bytes[14], 40);
    EXPECT_EQ(bytes[28], 24);
    // The first stored row is the bottom one: its last pixel is blue (B,G,R = 255,0,0).
    EXPECT_EQ(bytes[54 + 6], 255);
    EXPECT_EQ(bytes[54 + 8], 0);
    auto back = ReadBmp(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, image.ConvertedTo(24));

    const std::string path =
        (std::filesystem::temp_directory_path() / "veltrano-bmp-test.bmp").string();
    ASSERT_TRUE(SaveBmpNative(image, path));
    auto loaded = LoadBmpNative(path);
    auto byWindowsPath = LoadBmp(io::FromNativePath(path));
    std::remove(path.c_str());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetPixel(0, 0), kRed);
    ASSERT_TRUE(byWindowsPath);
    EXPECT_EQ(*byWindowsPath, *loaded);
    std::string error;
    EXPECT_FALSE(LoadBmpNative(path, &error));
    EXPECT_FALSE(error.empty());
}

// RLE8: runs longer than 255 pixels split, rows of several colours, a 32-bit source; the
// reader gives the same pixels back. A 257th colour makes no file.
TEST(BmpWrite, Rle8RoundTripAndTooManyColours) {
    Image image(600, 3, 32);
    image.Fill(kRed);
    for (int x = 100; x < 400; ++x) image.SetPixel(x, 1, kBlue);
    image.SetPixel(599, 2, kGreen);
    const auto bytes = WriteBmpRle8(image);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes[28], 8);
    EXPECT_EQ(bytes[30], 1);                    // RLE8
    EXPECT_LT(bytes.size(), 54u + 4 * 3 + 40);  // a few runs, not 1800 pixels
    auto back = ReadBmp(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, image.ConvertedTo(24));

    Image many(257, 1, 24);
    for (int x = 0; x < 257; ++x) many.SetPixel(x, 0, static_cast<platform::Color>(x * 7));
    EXPECT_TRUE(WriteBmpRle8(many).empty());
    many.SetPixel(256, 0, 0);  // 256 colours fit
    auto fits = ReadBmp(WriteBmpRle8(many));
    ASSERT_TRUE(fits);
    EXPECT_EQ(*fits, many);
}

// Only regular files are read, and never beyond what their headers can use: a device or a pipe
// fails at once (a pipe without a writer must not even hold the open).
TEST(BmpLoad, DevicesAndPipesFailAtOnce) {
    for (const char* device : {"/dev/zero", "/dev/urandom", "/dev/null"}) {
        std::string error;
        EXPECT_FALSE(LoadBmpNative(device, &error)) << device;
        EXPECT_FALSE(error.empty()) << device;
    }
    EXPECT_FALSE(LoadBmp("\\dev\\zero"));

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("veltrano-bmp-fifo-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string fifo = (folder / "picture.bmp").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(LoadBmpNative(fifo));
    std::filesystem::remove_all(folder);
}

// A header that claims more pixel data than the file holds fails before the data is read;
// bytes past the image's last row are not needed.
TEST(BmpLoad, TheHeaderIsCheckedAgainstTheFileLength) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("veltrano-bmp-len-" + std::to_string(getpid()) + ".bmp");
    auto write = [&](const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    };
    BmpSpec big = Spec(4000, 4000, 24);
    big.pixels.assign(100, 0);
    write(BuildBmp(big));
    std::string error;
    EXPECT_FALSE(LoadBmpNative(path.string(), &error));
    EXPECT_EQ(error, "The pixel data is cut short.");

    BmpSpec small = Spec(1, 1, 24);
    small.pixels = {0, 0, 255, 0};  // one red pixel and the row's padding
    std::vector<std::uint8_t> bytes = BuildBmp(small);
    bytes.resize(bytes.size() + 100000, 0xAB);  // trailing bytes after the image
    write(bytes);
    const auto loaded = LoadBmpNative(path.string());
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetPixel(0, 0), kRed);
}

}  // namespace
}  // namespace platform::gfx
