// The JPEG reader of the placed pictures: every file it takes comes out as a 24-bit image of a
// size the reader takes, and the picture loader, which picks the reader by the first bytes,
// reads the same.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/gfx/Jpeg.h"
#include "platform/gfx/PictureFile.h"

using platform::gfx::Image;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto image = platform::gfx::ReadJpeg({data, size});
    const auto picture = platform::gfx::ReadPicture({data, size});
    if (platform::gfx::PictureFormatOf({data, size}) == platform::gfx::PictureFormat::Jpeg &&
        image != picture)
        fuzz::Fail("the picture loader reads a JPEG otherwise than the JPEG reader");
    if (!image) return 0;
    if (image->BitsPerPixel() != 24) fuzz::Fail("a JPEG read at another depth than 24 bits");
    if (image->Width() <= 0 || image->Height() <= 0 ||
        static_cast<std::int64_t>(image->Width()) * image->Height() > Image::kMaxPixels)
        fuzz::Fail("a JPEG read with a size the reader should refuse");
    return 0;
}

// We write no JPEG files; the seeds are the fixtures named in devtools/fuzz.sh.
void fuzz::WriteSeeds(const std::string&) {}
