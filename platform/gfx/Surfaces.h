#pragma once
#include <cairo.h>

#include <cstdint>

#include "platform/core/Color.h"

namespace platform::gfx {

class Image;

// Our colour as an opaque pixel of a cairo image surface (0xAARRGGBB in a native uint32).
inline std::uint32_t NativePixel(Color c) {
    return 0xFF000000u | (static_cast<std::uint32_t>(RedOf(c)) << 16) |
           (static_cast<std::uint32_t>(GreenOf(c)) << 8) | static_cast<std::uint32_t>(BlueOf(c));
}

// A cairo pixel back to our colour; premultiplied pixels are divided out.
inline Color ColorOfPixel(std::uint32_t p, bool premultiplied) {
    int r = static_cast<int>((p >> 16) & 0xFF), g = static_cast<int>((p >> 8) & 0xFF),
        b = static_cast<int>(p & 0xFF);
    const int a = static_cast<int>(p >> 24);
    if (premultiplied && a != 255) {
        if (a == 0) return 0;
        r = (r * 255 + a / 2) / a, g = (g * 255 + a / 2) / a, b = (b * 255 + a / 2) / a;
    }
    return Rgb(r, g, b);
}

// A new cairo surface holding the image (ARGB32 when the image has alpha, else RGB24); the
// caller destroys it. Null when cairo cannot make one.
cairo_surface_t* SurfaceFromImage(const Image& image);

}  // namespace platform::gfx
