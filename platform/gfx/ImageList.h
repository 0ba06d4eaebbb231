#pragma once
#include "platform/gfx/Image.h"

namespace platform::gfx {

class Canvas;

enum class ImageState { Normal, Hot, Disabled };

// A strip of equally wide cells (toolbar buttons); pixels of the mask colour are transparent.
class ImageList {
  public:
    static constexpr Color kDefaultMask = 0xC0C0C0;

    ImageList() = default;
    // Throws InvalidArgError for a cell width < 1.
    ImageList(Image strip, int cellWidth, Color mask = kDefaultMask);

    int Count() const { return cellWidth_ > 0 ? strip_.Width() / cellWidth_ : 0; }
    int CellWidth() const { return cellWidth_; }
    int CellHeight() const { return strip_.Height(); }
    Color Mask() const { return mask_; }
    const Image& Strip() const { return strip_; }

    // One cell as a 32-bit image with alpha; Hot is lightened, Disabled greyed. Throws
    // InvalidArgError for an index outside the list.
    Image Cell(int index, ImageState state = ImageState::Normal) const;
    void Draw(Canvas& canvas, int index, int x, int y, ImageState state = ImageState::Normal) const;

  private:
    Image strip_;
    int cellWidth_ = 0;
    Color mask_ = kDefaultMask;
};

}  // namespace platform::gfx
