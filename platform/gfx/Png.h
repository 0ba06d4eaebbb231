#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/gfx/Image.h"

namespace platform::gfx {

// Reads a PNG file as an opaque 24-bit image. Pictures are opaque: a transparent pixel shows
// the black ground (the channels come scaled by their alpha). A damaged file, or one of no
// usable size, gives nothing, with the reason in *error.
std::optional<Image> ReadPng(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
// The file by its native path; the reason names the path.
std::optional<Image> LoadPngNative(const std::string& nativePath, std::string* error = nullptr);

}  // namespace platform::gfx
