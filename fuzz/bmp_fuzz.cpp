// The bitmap reader: every depth and compression it takes. What it reads must write as a
// 24-bit file that reads back to the same pixels.
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/gfx/Bmp.h"
#include "tests/platform/gfx/BmpFixture.h"

using platform::gfx::Image;

namespace {

bool SamePixels(const Image& a, const Image& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.GetPixel(x, y) != b.GetPixel(x, y)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto image = platform::gfx::ReadBmp({data, size});
    if (!image) return 0;
    if (image->BitsPerPixel() != 24 && image->BitsPerPixel() != 32)
        fuzz::Fail("a bitmap read at another depth than 24 or 32 bits");
    if (image->Width() <= 0 || image->Height() <= 0 ||
        static_cast<std::int64_t>(image->Width()) * image->Height() > Image::kMaxPixels)
        fuzz::Fail("a bitmap read with a size the reader should refuse");
    // The round trip only for pictures of up to a million pixels, so that each input stays
    // quick.
    if (static_cast<std::int64_t>(image->Width()) * image->Height() > (1 << 20)) return 0;
    const std::vector<std::uint8_t> written = platform::gfx::WriteBmp24(*image);
    const auto again = platform::gfx::ReadBmp(written);
    if (!again) fuzz::Fail("a written bitmap does not read");
    if (!SamePixels(*image, *again)) fuzz::Fail("a written bitmap reads back other pixels");
    return 0;
}

void fuzz::WriteSeeds(const std::string& folder) {
    using gfxtest::BmpSpec;
    auto put = [&](const std::string& name, const BmpSpec& s) {
        const std::vector<std::uint8_t> b = gfxtest::BuildBmp(s);
        WriteFile(folder + name + ".bmp", std::string(b.begin(), b.end()));
    };
    auto layout = [](int w, int h, int bits, std::uint32_t compression = 0) {
        BmpSpec s;
        s.width = w;
        s.height = h;
        s.bitCount = bits;
        s.compression = compression;
        return s;
    };
    BmpSpec s = layout(3, 2, 1);
    s.palette = {0x000000, 0xFFFFFF};
    s.pixels = {0xA0, 0, 0, 0, 0x40, 0, 0, 0};
    put("1bit", s);
    s = layout(3, 1, 4);
    s.palette = {0xFF0000, 0x00FF00, 0x0000FF};
    s.colorsUsed = 3;
    s.pixels = {0x12, 0x00, 0, 0};
    put("4bit", s);
    s = layout(2, 2, 8);
    s.palette = {0xFF0000, 0x0000FF};
    s.colorsUsed = 2;
    s.pixels = {0, 1, 0, 0, 1, 7, 0, 0};
    put("8bit", s);
    s = layout(2, 2, 16);
    s.pixels = {0x1F, 0x00, 0xE0, 0x03, 0x00, 0x7C, 0xFF, 0x7F};
    put("16bit", s);
    s = layout(2, 1, 16, 3);  // bit fields 5-6-5, given as the three masks after the header
    s.palette = {0x00F800, 0x0007E0, 0x00001F};
    s.pixels = {0x1F, 0x00, 0xE0, 0x07};
    put("16bit-fields", s);
    s = layout(2, -2, 24);
    s.pixels = {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0};
    put("24bit-top-down", s);
    s = layout(1, 2, 32);
    s.pixels = {10, 20, 30, 0, 1, 2, 3, 0};
    put("32bit", s);
    s = layout(4, 2, 8, 1);
    s.palette = {0xFFFFFF, 0xFF0000};
    s.colorsUsed = 2;
    s.pixels = {4, 1, 0, 0, 0, 3, 0, 1, 0, 0, 1, 1, 0, 2, 1, 0, 0, 1};
    put("rle8", s);
    s = layout(3, 1, 4, 2);
    s.palette = {0xFFFFFF, 0x0000FF};
    s.colorsUsed = 2;
    s.pixels = {3, 0x10, 0, 1};
    put("rle4", s);
    // 255-runs that never end their row: the column stays within it. (The unit test holds the
    // 17 MB file whose column would pass 2^31; a seed that large would make every input a
    // megabyte long.)
    s = layout(300, 2, 8, 1);
    s.palette = {0xFFFFFF, 0xFF0000};
    s.colorsUsed = 2;
    s.pixels.clear();
    for (int i = 0; i < 16; ++i) {
        s.pixels.push_back(255);
        s.pixels.push_back(1);
    }
    put("rle8-runs-without-end", s);
    s = layout(2, 2, 24);
    s.headerSize = 108;  // a version 4 header
    s.pixels.assign(16, 0x7F);
    put("24bit-v4-header", s);
    Image image(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) image.SetPixel(x, y, platform::Rgb(40 * x, 80 * y, 200));
    const std::vector<std::uint8_t> written = platform::gfx::WriteBmp24(image);
    WriteFile(folder + "written-24bit.bmp", std::string(written.begin(), written.end()));
}
