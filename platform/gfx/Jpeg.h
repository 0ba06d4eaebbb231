#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/gfx/Image.h"

namespace platform::gfx {

// Reads a JPEG file (baseline or progressive; grey, colour or CMYK) as a 24-bit image. A
// damaged file, or one of no usable size, gives nothing, with the reason in *error; a file cut
// short inside its pixel data reads with the missing part grey, as viewers show it.
std::optional<Image> ReadJpeg(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

}  // namespace platform::gfx
