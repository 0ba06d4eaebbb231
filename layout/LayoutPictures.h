#pragma once

namespace platform::gfx {
class Image;
}

namespace layout {

// The pictures of the layout dialogs (200 x 127 pixels), drawn in code: one per layout kind
// of both layout dialogs and one per fitting mode, by image id (kLayoutPictureImageBase plus
// the bitmap number). Kept for the life of the process; nullptr for any other id.
const platform::gfx::Image* LayoutPicture(int imageId);

}  // namespace layout
