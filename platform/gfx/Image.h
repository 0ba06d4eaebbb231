#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Color.h"

namespace platform::gfx {

// A device-independent bitmap as the drawing tools handle it: 24 or 32 bits per pixel, rows
// bottom-up and padded to 32 bits, bytes B,G,R(,A). Pixel access takes y from the top.
class Image {
  public:
    Image() = default;
    // A black image; throws InvalidArgError for a bad size or depth.
    Image(int width, int height, int bitsPerPixel = 24);

    static int StrideFor(int width, int bitsPerPixel) {
        return ((width * bitsPerPixel + 31) / 32) * 4;
    }
    // The largest image we make, in pixels; readers refuse larger ones.
    static constexpr std::int64_t kMaxPixels = std::int64_t{1} << 26;

    int Width() const { return width_; }
    int Height() const { return height_; }
    int BitsPerPixel() const { return bpp_; }
    int BytesPerPixel() const { return bpp_ / 8; }
    int Stride() const { return stride_; }
    bool IsEmpty() const { return width_ == 0 || height_ == 0; }

    // The raw bytes, bottom row first.
    std::vector<std::uint8_t>& Bytes() { return bytes_; }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    // The bytes of row y counted from the top.
    std::uint8_t* Row(int y) { return bytes_.data() + RowOffset(y); }
    const std::uint8_t* Row(int y) const { return bytes_.data() + RowOffset(y); }

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // Colour in 0x00BBGGRR form; outside the image 0xFFFFFFFF.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);  // outside the image: nothing
    // The fourth byte of a 32-bit pixel (255 for a 24-bit image).
    std::uint8_t GetAlpha(int x, int y) const;
    void SetAlpha(int x, int y, std::uint8_t alpha);

    // Whether the fourth byte is opacity (cut-out toolbar cells) rather than padding, as it is in
    // most 32-bit bitmap files.
    bool HasAlpha() const { return hasAlpha_; }
    void SetHasAlpha(bool on) { hasAlpha_ = on && bpp_ == 32; }

    void Fill(Color color);
    // The same pixels at another depth (32 -> 24 drops the fourth byte; 24 -> 32 sets it to 255).
    Image ConvertedTo(int bitsPerPixel) const;

    friend bool operator==(const Image&, const Image&) = default;

  private:
    std::size_t RowOffset(int y) const {
        return static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(stride_);
    }

    int width_ = 0;
    int height_ = 0;
    int bpp_ = 24;
    int stride_ = 0;
    bool hasAlpha_ = false;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace platform::gfx
