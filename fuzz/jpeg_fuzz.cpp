// The JPEG reader of the placed pictures: every file it takes comes out as a 24-bit image of a
// size the reader takes, and the picture loader, which picks the reader by the first bytes,
// reads the same.
//
// An arithmetic-coded file holds a flat picture of any size in a few hundred bytes, so a small
// input can declare the largest picture the reader takes, which it then decodes whole: seconds
// under the sanitizers, twice over. Such files are decoded here up to a quarter of a million
// pixels; a larger one only has its headers read, by libjpeg as the reader would. (A
// Huffman-coded file holds at least a bit a block, which the reader checks, so within the
// script's longest input it declares a few million pixels at most.)
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <string>

#include <jpeglib.h>

#include "fuzz/FuzzSupport.h"
#include "platform/gfx/Jpeg.h"
#include "platform/gfx/PictureFile.h"

using platform::gfx::Image;

namespace {

constexpr std::int64_t kMostArithmeticPixels = std::int64_t{1} << 18;

struct HeaderError {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void OnHeaderError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<HeaderError*>(info->err)->jump, 1);
}

void Quiet(j_common_ptr) {}

// Whether the headers declare an arithmetic-coded picture past the size decoded here.
bool LargeArithmeticPicture(const std::uint8_t* data, std::size_t size) {
    jpeg_decompress_struct info{};
    HeaderError err{};
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = &OnHeaderError;
    err.base.output_message = &Quiet;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    const bool large = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK && info.arith_code &&
                       std::int64_t{info.image_width} * info.image_height > kMostArithmeticPixels;
    jpeg_destroy_decompress(&info);
    return large;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (LargeArithmeticPicture(data, size)) return 0;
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
