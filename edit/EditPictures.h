#pragma once

namespace platform::gfx {
class Image;
}

namespace edit {

// The two pictures of the perforation dialog (812 perforation, 813 cut-crease), 128 x 64: a
// solid line, an arrow down, and the line divided into its sections; null for other ids.
const platform::gfx::Image* PerforationBitmap(int imageId);

}  // namespace edit
