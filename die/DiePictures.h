#pragma once

namespace platform::gfx {
class Image;
}

namespace die {

// The fit pictures of the two dieboard dialogs (200 x 127 pixels), drawn in code: the board
// round a layout of four ups with the sizes the fit modes fix marked on it, by image id
// (kDiePictureImageBase plus the bitmap number). Kept for the life of the process; nullptr for
// any other id.
const platform::gfx::Image* DiePicture(int imageId);

}  // namespace die
