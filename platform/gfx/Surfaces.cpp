/*
 * Copies an Image into a new cairo surface, changing its blue, green, red byte order into cairo's
 * native 32-bit pixels and scaling the colours by alpha where there is one.
 */
#include "platform/gfx/Surfaces.h"

#include "platform/gfx/Image.h"

namespace platform::gfx {

cairo_surface_t* SurfaceFromImage(const Image& image) {
    const bool alpha = image.HasAlpha();
    cairo_surface_t* s = cairo_image_surface_create(
        alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, image.Width(), image.Height());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        // A failed create still returns a surface object, which has to be destroyed too.
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const int bytes = image.BytesPerPixel();
    for (int y = 0; y < image.Height(); ++y) {
        const std::uint8_t* src = image.Row(y);
        auto* dst =
            reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.Width(); ++x) {
            std::uint32_t b = src[x * bytes], g = src[x * bytes + 1], r = src[x * bytes + 2];
            std::uint32_t a = 255;
            if (alpha) {
                a = src[x * 4 + 3];
                // Cairo wants premultiplied colour, and adding 127 rounds to the nearest: 200 at
                // alpha 128 gives 25727 / 255 = 100.
                r = (r * a + 127) / 255, g = (g * a + 127) / 255, b = (b * a + 127) / 255;
            }
            dst[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    // Needed after writing to the pixels directly, so that cairo does not go on using anything it
    // cached.
    cairo_surface_mark_dirty(s);
    return s;
}

}  // namespace platform::gfx
