#pragma once
#include <cstdint>
#include <string>

#include "platform/gfx/CairoCanvas.h"
#include "platform/gfx/Image.h"

namespace platform::gfx {

// A canvas on a cairo image surface at 96 dpi: every window's retained surface, memory
// bitmaps and PNG pictures.
//
// Data() holds Height() rows of Stride() bytes; each pixel is one std::uint32_t in native byte
// order, cairo's own form: 0x00RRGGBB for an opaque surface (Rgb24, the default; the top
// byte is not used) or premultiplied 0xAARRGGBB for a surface with alpha (Argb32).
class ImageCanvas : public CairoCanvas {
  public:
    enum class Format { Rgb24, Argb32 };

    // A negative size counts as 0; sizes above 32767 are cut to it.
    ImageCanvas(int width, int height, Color fill = 0xFFFFFF);
    ImageCanvas(int width, int height, Color fill, Format format);
    // A canvas holding a copy of the image's pixels.
    explicit ImageCanvas(const Image& image);

    int Width() const { return Size().cx; }
    int Height() const { return Size().cy; }
    Format PixelFormat() const { return format_; }
    const std::uint8_t* Data() const;
    int Stride() const;
    // The pixels to set directly, rows Stride() bytes apart, with what cairo drew so far
    // flushed to them; cairo draws over them again at its next shape.
    std::uint32_t* PixelsToWrite() { return PixelsForWrite(); }

    // A 32-bit image of the pixels (alpha kept for an Argb32 surface).
    Image ToImage() const;
    bool WritePng(const std::string& nativePath) const;
    // Clears every pixel (to transparent on an Argb32 surface, to black otherwise).
    void Clear();

    // 96 dpi, the whole surface as the drawable area.
    static DeviceCaps ScreenCaps(int width, int height);

  private:
    Format format_;
};

}  // namespace platform::gfx
