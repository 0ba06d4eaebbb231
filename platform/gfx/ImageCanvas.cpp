#include "platform/gfx/ImageCanvas.h"

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/gfx/Surfaces.h"

namespace platform::gfx {
namespace {

constexpr int kMaxSide = 32767;

int Side(int v) {
    return std::clamp(v, 0, kMaxSide);
}

// A large surface's pages are made resident in one call before its first fill: touched one
// by one, each 4 KiB page of fresh memory costs a fault (in a virtual machine a costly one; a
// dialog's surface of 4 MB took tens of milliseconds to fill on a loaded machine, more than the
// drawing on it). Only the whole pages inside the pixels; refused on older systems, which then
// fault as before.
void MakeResident(cairo_surface_t* surface) {
#ifdef MADV_POPULATE_WRITE
    constexpr std::uintptr_t kPage = 4096;
    unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data) return;
    const auto bytes = static_cast<std::uintptr_t>(cairo_image_surface_get_stride(surface)) *
                       static_cast<std::uintptr_t>(cairo_image_surface_get_height(surface));
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kPage - 1) & ~(kPage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kPage - 1);
    if (end > begin + 64 * kPage)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    (void)surface;
#endif
}

cairo_surface_t* MakeSurface(int width, int height, ImageCanvas::Format format) {
    cairo_surface_t* surface = cairo_image_surface_create(
        format == ImageCanvas::Format::Argb32 ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24,
        Side(width), Side(height));
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) MakeResident(surface);
    return surface;
}

}  // namespace

DeviceCaps ImageCanvas::ScreenCaps(int width, int height) {
    DeviceCaps caps;
    caps.logPixelsX = caps.logPixelsY = 96;
    caps.horzRes = Side(width);
    caps.vertRes = Side(height);
    caps.horzSizeMm = static_cast<int>(std::lround(caps.horzRes * 25.4 / 96));
    caps.vertSizeMm = static_cast<int>(std::lround(caps.vertRes * 25.4 / 96));
    return caps;
}

ImageCanvas::ImageCanvas(int width, int height, Color fill)
    : ImageCanvas(width, height, fill, Format::Rgb24) {}

ImageCanvas::ImageCanvas(int width, int height, Color fill, Format format)
    : CairoCanvas(MakeSurface(width, height, format), ScreenCaps(width, height)), format_(format) {
    FillSolidRect({0, 0, Width(), Height()}, fill);
}

ImageCanvas::ImageCanvas(const Image& image)
    : ImageCanvas(image.Width(), image.Height(), 0xFFFFFF,
                  image.HasAlpha() ? Format::Argb32 : Format::Rgb24) {
    if (image.HasAlpha()) Clear();
    DrawImage(image, {0, 0, image.Width(), image.Height()}, {0, 0, image.Width(), image.Height()});
}

const std::uint8_t* ImageCanvas::Data() const {
    return reinterpret_cast<const std::uint8_t*>(PixelsForRead());
}

int ImageCanvas::Stride() const {
    return cairo_image_surface_get_stride(RasterSurface());
}

void ImageCanvas::Clear() {
    std::uint32_t* pixels = PixelsForWrite();
    std::fill_n(pixels,
                static_cast<std::size_t>(PixelStride()) * static_cast<std::size_t>(Height()), 0u);
}

Image ImageCanvas::ToImage() const {
    Image out(Width(), Height(), 32);
    const bool premultiplied = format_ == Format::Argb32;
    out.SetHasAlpha(premultiplied);
    const std::uint32_t* pixels = PixelsForRead();
    const int stride = PixelStride();
    for (int y = 0; y < Height(); ++y) {
        const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < Width(); ++x) {
            out.SetPixel(x, y, ColorOfPixel(row[x], premultiplied));
            out.SetAlpha(x, y, premultiplied ? static_cast<std::uint8_t>(row[x] >> 24) : 255);
        }
    }
    return out;
}

bool ImageCanvas::WritePng(const std::string& nativePath) const {
    PixelsForRead();  // flushes pending drawing
    return cairo_surface_write_to_png(RasterSurface(), nativePath.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace platform::gfx
