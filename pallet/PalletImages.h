#pragma once

namespace platform::gfx {
class Image;
}

namespace corvesta {

// The program's own bitmaps by resource id: the swap arrows of the pack dialog (135, 9 x 48,
// and 136, 9 x 80: a black double-headed vertical arrow on light grey) and the About box's
// logo (130, 125 x 82). Null for any other id.
const platform::gfx::Image* CorvestaImage(int imageId);

}  // namespace corvesta
