// The JPEG reader against the size a file declares: the sparsest files of a picture read, and
// a file far too short for its picture is refused before anything is decoded.
#include <gtest/gtest.h>

// jpeglib.h needs FILE and size_t declared before it.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "platform/gfx/Jpeg.h"

namespace gfx = platform::gfx;

namespace {

struct Coding {
    int components = 3;  // 1 grey, 3 colour (stored as YCbCr, 4:2:0)
    bool progressive = false;
    bool arithmetic = false;
};

// A picture of one flat colour at quality 10, the sparsest file a coding makes.
std::vector<std::uint8_t> Flat(int width, int height, const Coding& c) {
    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = c.components;
    info.in_color_space = c.components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 10, TRUE);
    // Arithmetic coding adapts by itself: it takes no optimised tables.
    info.optimize_coding = c.arithmetic ? FALSE : TRUE;
    info.arith_code = c.arithmetic ? TRUE : FALSE;
    if (c.progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width * c.components), 200);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

std::vector<std::uint8_t> Fixture(const char* name) {
    const char* src = std::getenv("VELTRANO_SOURCE_DIR");
    std::ifstream in(std::string(src ? src : ".") + "/tests/platform/gfx/pictures/" + name,
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The same file with the width and height in its frame header set to these.
std::vector<std::uint8_t> Resized(std::vector<std::uint8_t> b, int width, int height) {
    std::size_t at = 2;
    while (at + 9 <= b.size() && b[at] == 0xFF) {
        const std::uint8_t marker = b[at + 1];
        if (marker == 0xC0 || marker == 0xC2) {
            b[at + 5] = static_cast<std::uint8_t>(height >> 8), b[at + 6] = height & 0xFF;
            b[at + 7] = static_cast<std::uint8_t>(width >> 8), b[at + 8] = width & 0xFF;
            return b;
        }
        at += 2 + (std::size_t{b[at + 2]} << 8 | b[at + 3]);
    }
    ADD_FAILURE() << "no frame header";
    return b;
}

constexpr int kSide = 1024;  // 16,384 blocks of luma

}  // namespace

// Optimised Huffman tables give a flat picture two bits a block (three for grey progressive);
// arithmetic coding a few hundred bytes in all. Each reads at its size and colour.
TEST(JpegRead, TheSparsestFilesOfAPictureRead) {
    const struct {
        const char* what;
        Coding coding;
    } cases[] = {
        {"baseline grey", {1, false, false}},    {"baseline colour", {3, false, false}},
        {"progressive grey", {1, true, false}},  {"progressive colour", {3, true, false}},
        {"arithmetic colour", {3, false, true}}, {"arithmetic progressive colour", {3, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::uint8_t> bytes = Flat(kSide, kSide, c.coding);
        // Within a few bits a block of the least a Huffman-coded file can hold.
        const std::size_t blocks = c.coding.components == 1 ? 16384 : 16384 + 2 * 4096;
        if (!c.coding.arithmetic) {
            EXPECT_LT(bytes.size() * 8, 4 * blocks);
        }
        std::string error;
        const auto image = gfx::ReadJpeg(bytes, &error);
        ASSERT_TRUE(image.has_value()) << error;
        EXPECT_EQ(image->Width(), kSide);
        EXPECT_EQ(image->Height(), kSide);
        const platform::Color at = image->GetPixel(kSide / 2, kSide - 1);
        EXPECT_NEAR(at & 0xFF, 200, 4);
        EXPECT_NEAR((at >> 16) & 0xFF, 200, 4);
    }
}

// A file cut short reads with its missing part grey while it holds a bit a block; a few hundred
// bytes that declare millions of pixels, or a file cut to less than that, are refused.
TEST(JpegRead, AFileTooShortForItsPictureIsRefused) {
    const std::vector<std::uint8_t> flat = Flat(kSide, kSide, {1, false, false});
    const std::vector<std::uint8_t> cut(flat.begin(), flat.begin() + flat.size() * 3 / 4);
    const auto partly = gfx::ReadJpeg(cut);
    ASSERT_TRUE(partly.has_value());
    EXPECT_NEAR(partly->GetPixel(0, 0) & 0xFF, 200, 4);
    EXPECT_NEAR(partly->GetPixel(0, kSide - 1) & 0xFF, 128, 4);

    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"a flat picture cut to a quarter", {flat.begin(), flat.begin() + flat.size() / 4}},
        {"561 bytes that declare 8000 x 8000 pixels", Resized(Fixture("picture.jpg"), 8000, 8000)},
        {"progressive, 828 bytes of 4000 x 2000", Resized(Fixture("progressive.jpg"), 4000, 2000)},
        {"CMYK, 601 bytes of 120 x 65280", Resized(Fixture("cmyk.jpg"), 120, 65280)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(gfx::ReadJpeg(c.bytes, &error).has_value());
        EXPECT_EQ(error, "the file is too short for its picture size");
    }
}
