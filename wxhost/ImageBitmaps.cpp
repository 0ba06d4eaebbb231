#include "wxhost/ImageBitmaps.h"

#include "wxhost/WxHost.h"

#include <wx/image.h>

#include "platform/gfx/Image.h"
#include "wxhost/ToolbarCells.h"

namespace wxhost {

wxBitmap BitmapFromImage(const platform::gfx::Image& image) {
    if (image.IsEmpty()) return wxBitmap();
    const int w = image.Width(), h = image.Height(), bpp = image.BytesPerPixel();
    wxImage out(w, h, false);
    // Alpha needs both the image's flag and a fourth byte per pixel, since the loop reads it from
    // px[3].
    bool alpha = image.HasAlpha() && bpp == 4;
    if (alpha) out.InitAlpha();
    unsigned char* rgb = out.GetData();
    unsigned char* a = alpha ? out.GetAlpha() : nullptr;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = image.Row(y);
        for (int x = 0; x < w; ++x) {
            // Source pixels are stored blue, green, red, and the toolkit wants red first, so bytes
            // 2, 1, 0 are written in that order.
            const std::uint8_t* px = row + x * bpp;
            *rgb++ = px[2];
            *rgb++ = px[1];
            *rgb++ = px[0];
            if (a) *a++ = px[3];
        }
    }
    return wxBitmap(out);
}

namespace {
// A function-local static is built on first use, so the source can be set or asked for at any
// point of start-up.
ResourceImageSource& Source() {
    static ResourceImageSource source;
    return source;
}
}  // namespace

void SetResourceImages(ResourceImageSource source) {
    Source() = std::move(source);
}

wxBitmap ResourceBitmap(int imageId) {
    if (imageId <= 0 || !Source()) return wxNullBitmap;
    const platform::gfx::Image* image = Source()(imageId);
    return image && !image->IsEmpty() ? BitmapFromImage(*image) : wxNullBitmap;
}

wxBitmap ToolbarButtonBitmap(int toolbarId, int imageIndex, int commandId, int width, int height,
                             bool disabled) {
    const platform::gfx::Image* strip = toolbarId > 0 && Source() ? Source()(toolbarId) : nullptr;
    const platform::gfx::Image cell = ToolbarCell(
        strip, imageIndex, width, height,
        disabled ? platform::gfx::ImageState::Disabled : platform::gfx::ImageState::Normal);
    // The placeholder is the same for normal and disabled buttons, because only the cell lookup
    // takes the state.
    if (!cell.IsEmpty()) return BitmapFromImage(cell);
    return PlaceholderButtonBitmap(commandId, width, height);
}

wxBitmap PlaceholderButtonBitmap(int commandId, int width, int height) {
    width = std::max(width, 8);
    height = std::max(height, 8);
    wxImage img(width, height, true);
    img.InitAlpha();
    unsigned char* alpha = img.GetAlpha();
    std::fill(alpha, alpha + width * height, 0);
    // A band colour from the id, kept in the mid range so it shows on light and dark bars.
    unsigned hash = static_cast<unsigned>(commandId) * 2654435761u;
    // The remainder is 0 to 139, so each channel lies between 60 and 199; command 0 gives 60, 60,
    // 60.
    unsigned char br = static_cast<unsigned char>(60 + (hash >> 8) % 140);
    unsigned char bg = static_cast<unsigned char>(60 + (hash >> 16) % 140);
    unsigned char bb = static_cast<unsigned char>(60 + (hash >> 24) % 140);
    // For 16 x 16 the sheet spans x 3 to 12 and y 1 to 14, with a fold of 4 pixels.
    const int left = width / 5, right = width - width / 5 - 1;
    const int top = height / 10, bottom = height - height / 10 - 1;
    const int fold = std::max(2, width / 4);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            // The folded top-right corner.
            if (x - (right - fold) > y - top) continue;
            bool edge =
                x == left || x == right || y == top || y == bottom || x - (right - fold) == y - top;
            // Three rows from the sheet's middle, kept clear of its outline: at 16 x 16, rows 7 to
            // 9 and x 5 to 10.
            bool band = y >= top + (bottom - top) / 2 && y < top + (bottom - top) / 2 + 3 &&
                        x > left + 1 && x < right - 1;
            unsigned char r = 255, g = 255, b = 255;
            if (edge)
                r = g = b = 90;
            else if (band)
                r = br, g = bg, b = bb;
            img.SetRGB(x, y, r, g, b);
            alpha[y * width + x] = 255;
        }
    }
    return wxBitmap(img);
}

}  // namespace wxhost
