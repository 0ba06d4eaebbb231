#pragma once
#include "platform/core/Geometry.h"

namespace platform::ui {

// How a dialog is shown on a screen smaller than the dialog. Dialog units keep their fixed
// pixel size, so the layout never changes; a dialog whose window would not fit the screen's
// work area is shown at the size that fits, and its client area scrolls over the whole layout.
struct DialogFit {
    ISize client;          // the window's client size
    bool scrollX = false;  // a horizontal scroll bar
    bool scrollY = false;  // a vertical scroll bar
};

// `content` is the dialog's client size from its template, `workArea` the screen's area free of
// panels, `frame` what the window's title bar and borders add to the client size, and
// `scrollBar` the width of a scroll bar. A bar that is needed takes room from the other
// direction, which may then need its own bar.
DialogFit FitDialog(ISize content, ISize workArea, ISize frame, int scrollBar);

// The window rectangle moved (never resized) so that as much of it as possible lies inside the
// work area, its top-left corner (title bar) always inside.
IRect KeepInWorkArea(const IRect& window, const IRect& workArea);

}  // namespace platform::ui
