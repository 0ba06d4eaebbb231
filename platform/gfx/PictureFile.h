#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/gfx/Image.h"

namespace platform::gfx {

// The picture files the program places: the format is told by the file's first bytes, never by
// its name, so a PNG saved as "logo.bmp" still reads.
enum class PictureFormat { None, Bmp, Png, Jpeg };
PictureFormat PictureFormatOf(std::span<const std::uint8_t> firstBytes);

// Reads a BMP, PNG or JPEG file as a 24- or 32-bit image (32 only for 32-bit bitmap files). Any
// other file, a damaged one or one of no usable size gives nothing, with the reason in *error.
std::optional<Image> ReadPicture(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
// The file by its Windows-form path ("Pictures\\logo.png"), or by a native one.
std::optional<Image> LoadPicture(const std::string& winPath, std::string* error = nullptr);
std::optional<Image> LoadPictureNative(const std::string& nativePath, std::string* error = nullptr);

}  // namespace platform::gfx
