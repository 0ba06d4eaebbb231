/*
 * Keeps the pixels in one zero-filled byte block, bottom row first, and reaches them through Row,
 * which turns a y from the top into an offset. Coordinates outside the image are harmless: reads
 * give a fixed value and writes do nothing.
 */
#include "platform/gfx/Image.h"

#include "platform/core/Errors.h"

namespace platform::gfx {

Image::Image(int width, int height, int bitsPerPixel) {
    // The product is taken in 64 bits, since two large ints would overflow before the comparison.
    // A zero width or height passes and gives an empty image.
    if (width < 0 || height < 0 || (bitsPerPixel != 24 && bitsPerPixel != 32) ||
        std::int64_t{width} * height > kMaxPixels)
        throw InvalidArgError("Bad image size.");
    width_ = width;
    height_ = height;
    bpp_ = bitsPerPixel;
    stride_ = StrideFor(width, bitsPerPixel);
    bytes_.assign(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height), 0);
    // The zero fill would leave the fourth byte at 0, so it is raised to 255 here.
    if (bpp_ == 32) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) Row(y)[x * 4 + 3] = 255;
    }
}

Color Image::GetPixel(int x, int y) const {
    if (!Contains(x, y)) return 0xFFFFFFFF;
    const std::uint8_t* p = Row(y) + x * BytesPerPixel();
    return Rgb(p[2], p[1], p[0]);
}

// Leaves the fourth byte as it was, so Fill keeps a 32-bit image's alpha too.
void Image::SetPixel(int x, int y, Color color) {
    if (!Contains(x, y)) return;
    std::uint8_t* p = Row(y) + x * BytesPerPixel();
    p[0] = static_cast<std::uint8_t>(BlueOf(color));
    p[1] = static_cast<std::uint8_t>(GreenOf(color));
    p[2] = static_cast<std::uint8_t>(RedOf(color));
}

std::uint8_t Image::GetAlpha(int x, int y) const {
    if (!Contains(x, y) || bpp_ != 32) return 255;
    return Row(y)[x * 4 + 3];
}

void Image::SetAlpha(int x, int y, std::uint8_t alpha) {
    if (!Contains(x, y) || bpp_ != 32) return;
    Row(y)[x * 4 + 3] = alpha;
}

void Image::Fill(Color color) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, color);
}

// At the same depth the plain copy keeps the HasAlpha mark; a converted image starts without it.
Image Image::ConvertedTo(int bitsPerPixel) const {
    if (bitsPerPixel == bpp_) return *this;
    Image out(width_, height_, bitsPerPixel);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            out.SetPixel(x, y, GetPixel(x, y));
            if (bitsPerPixel == 32) out.SetAlpha(x, y, GetAlpha(x, y));
        }
    return out;
}

}  // namespace platform::gfx
