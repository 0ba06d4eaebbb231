#pragma once
#include <wx/bitmap.h>

namespace platform::gfx {
class Image;
}

namespace wxhost {

// A toolkit bitmap of one of our images (its alpha kept when it has one).
wxBitmap BitmapFromImage(const platform::gfx::Image& image);

// A small button image of our own for a toolbar button that has none: a sheet of paper with a
// coloured band that differs from command to command, so the buttons can be told apart.
wxBitmap PlaceholderButtonBitmap(int commandId, int width, int height);

// The picture of a button of a bar without image lists: its cell of the bar's own bitmap, the
// program's image of the bar's resource id (see ToolbarCell); the placeholder without one.
wxBitmap ToolbarButtonBitmap(int toolbarId, int imageIndex, int commandId, int width, int height,
                             bool disabled);

// The program's bitmap of that resource id (see SetResourceImages); wxNullBitmap without one.
wxBitmap ResourceBitmap(int imageId);

}  // namespace wxhost
