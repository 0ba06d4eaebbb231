#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/gfx/Image.h"

namespace platform::gfx {

// Reads a JPEG file (baseline or progressive; grey, colour or CMYK) as a 24-bit image. A
// damaged file, or one of no usable size, gives nothing, with the reason in *error; a file cut
// short inside its pixel data reads with the missing part grey, as viewers show it, unless a
// Huffman-coded file holds less than a bit for each 8 x 8 block of its picture, less than any
// such file of that picture can be: a few bytes do not make a picture of millions of pixels.
std::optional<Image> ReadJpeg(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

}  // namespace platform::gfx
