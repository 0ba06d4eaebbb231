// The PNG reader of the model pictures: every file cairo reads comes out as an opaque 24-bit
// image of a size the reader takes, and a small one writes as a PNG that reads back the same.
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
}
