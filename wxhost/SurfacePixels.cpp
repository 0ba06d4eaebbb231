/*
 * Repacks 32-bit surface pixels as RGB triples, without the row padding; null data or an empty
 * size gives an empty vector.
 */
#include "wxhost/SurfacePixels.h"

#include <cstring>

namespace wxhost {

std::vector<std::uint8_t> SurfaceToRgb(const std::uint8_t* data, int width, int height,
                                       int stride) {
    if (!data || width <= 0 || height <= 0) return {};
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    std::uint8_t* out = rgb.data();
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = data + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            std::uint32_t px;
            // Reading the whole word keeps the shifts independent of byte order: 0xFF102030 gives
            // 0x10, 0x20, 0x30.
            std::memcpy(&px, row + static_cast<std::size_t>(x) * 4, 4);
            *out++ = static_cast<std::uint8_t>(px >> 16);
            *out++ = static_cast<std::uint8_t>(px >> 8);
            *out++ = static_cast<std::uint8_t>(px);
        }
    }
    return rgb;
}

}  // namespace wxhost
