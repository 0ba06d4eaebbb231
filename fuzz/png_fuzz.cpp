// The PNG reader of the model pictures: every file cairo reads comes out as an opaque 24-bit
// image of a size the reader takes, and a small one writes as a PNG that reads back the same.
#include <zlib.h>

#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/gfx/ImageCanvas.h"
#include "platform/gfx/Png.h"

using platform::gfx::Image;

namespace {

std::vector<std::uint8_t> PngOf(const Image& image, const std::string& path) {
    platform::gfx::ImageCanvas canvas(image);
    if (!canvas.WritePng(path)) fuzz::Fail("a picture does not write as PNG");
    const std::string bytes = fuzz::ReadFile(path);
    return {bytes.begin(), bytes.end()};
}

std::string Be32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

std::string Chunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    return Be32(static_cast<std::uint32_t>(data.size())) + body + Be32(crc);
}

// A whole PNG of width x height one-bit grey pixels, all black: tens of kilobytes that
// decode to gigabytes.
std::string BlackOneBitPng(std::uint32_t width, std::uint32_t height) {
    z_stream z{};
    deflateInit(&z, 9);
    std::string row((width + 7) / 8 + 1, '\0');  // the filter byte, then the pixels
    std::string packed;
    char out[65536];
    for (std::uint32_t y = 0; y < height; ++y) {
        z.next_in = reinterpret_cast<Bytef*>(row.data());
        z.avail_in = static_cast<uInt>(row.size());
        const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = reinterpret_cast<Bytef*>(out);
            z.avail_out = sizeof out;
            deflate(&z, flush);
            packed.append(out, sizeof out - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    const std::string ihdr = Be32(width) + Be32(height) + std::string("\x01\x00\x00\x00\x00", 5);
    return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", ihdr) + Chunk("IDAT", packed) + Chunk("IEND", "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto image = platform::gfx::ReadPng({data, size});
    if (!image) return 0;
    if (image->BitsPerPixel() != 24) fuzz::Fail("a PNG read at another depth than 24 bits");
    if (image->Width() <= 0 || image->Height() <= 0 ||
        static_cast<std::int64_t>(image->Width()) * image->Height() > Image::kMaxPixels)
        fuzz::Fail("a PNG read with a size the reader should refuse");
    // The round trip only for small pictures, so that each input stays quick.
    if (static_cast<std::int64_t>(image->Width()) * image->Height() > 4096) return 0;
    const std::string path = fuzz::ScratchFolder() + "png-round-trip.png";
    const std::vector<std::uint8_t> written = PngOf(*image, path);
    fuzz::RemoveFile(path);
    const auto again = platform::gfx::ReadPng(written);
    if (!again) fuzz::Fail("a written PNG does not read");
    if (!(*again == *image)) fuzz::Fail("a written PNG reads back other pixels");
    return 0;
}

void fuzz::WriteSeeds(const std::string& folder) {
    Image image(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) image.SetPixel(x, y, platform::Rgb(40 * x, 80 * y, 200));
    PngOf(image, folder + "written-24bit.png");
    // A picture far past the size limit, refused from its header.
    fuzz::WriteFile(folder + "21000x21000-1bit.png", BlackOneBitPng(21000, 21000));
    // A chunk that claims 1.6 GB of a file of a few bytes, refused before it is decoded.
    const std::string small = BlackOneBitPng(120, 60);
    fuzz::WriteFile(folder + "long-chunk.png",
                    small.substr(0, 33) + Be32(0x616C6961u) + "sPLT" + small.substr(33));
}
