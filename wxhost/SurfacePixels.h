#pragma once
#include <cstdint>
#include <vector>

namespace wxhost {

// Turns the pixels of a retained surface (cairo's 32-bit pixels, one native-endian word
// 0xAARRGGBB each, rows `stride` bytes apart) into packed R,G,B bytes, the form toolkit
// images take. Our surfaces are opaque, so the alpha byte is not looked at.
std::vector<std::uint8_t> SurfaceToRgb(const std::uint8_t* data, int width, int height, int stride);

}  // namespace wxhost
