#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/gfx/Image.h"

namespace platform::gfx {

// Reads a bitmap file: 1, 4, 8, 16, 24 and 32 bits per pixel, uncompressed, RLE8, RLE4 or
// bit fields, bottom-up or top-down. Palette and 16-bit images come out at 24 bits, 32-bit ones
// at 32. A damaged or unsupported file gives nothing, with the reason in *error.
std::optional<Image> ReadBmp(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
// The file by its Windows-form path ("Pictures\\logo.bmp"), or by a native one.
std::optional<Image> LoadBmp(const std::string& winPath, std::string* error = nullptr);
std::optional<Image> LoadBmpNative(const std::string& nativePath, std::string* error = nullptr);

// A 24-bit uncompressed bitmap file of the image (a fourth byte is dropped).
std::vector<std::uint8_t> WriteBmp24(const Image& image);
bool SaveBmpNative(const Image& image, const std::string& nativePath);
// An 8-bit RLE8-compressed bitmap file of an image of at most 256 colours (pictures of flat
// shaded faces, a fraction of the 24-bit size); empty when the image has more colours.
std::vector<std::uint8_t> WriteBmpRle8(const Image& image);

}  // namespace platform::gfx
