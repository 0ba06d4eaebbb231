#pragma once
#include <vector>

#include "platform/core/Geometry.h"

namespace platform::ui {

// How a dialog is shown on a screen smaller than the dialog. A dialog whose window would not
// fit the screen's work area is drawn smaller, the whole layout in proportion (DialogScale),
// down to kMinDialogScale; only a layout that would need less than that keeps that scale and
// scrolls (FitDialog) inside a window of the size that fits.
inline constexpr double kMinDialogScale = 0.5;

// The factor the layout of `content` pixels is shown at in the work area less the window's
// frame: 1 when it fits, else the largest that fits, but not below kMinDialogScale.
double DialogScale(ISize content, ISize workArea, ISize frame);

// A layout coordinate at that scale (edges are scaled, not widths, so neighbours stay flush),
// and a shown coordinate back in the layout.
int ScaledPixel(int layout, double scale);
int LayoutPixel(int shown, double scale);
IRect ScaledRect(const IRect& layout, double scale);

// A drop-down list's template rectangle holds its open list; its closed box is the top
// kClosedComboHeight layout pixels of it (10 dialog units: the dialog font's line with the
// closed box's frame, as on the original platform), less what would lie over a control below
// it: `others` are the rectangles of the dialog's
// other shown controls (group boxes left out). At the dialog's scale.
inline constexpr int kClosedComboHeight = 20;
IRect ClosedComboRect(const IRect& layout, const std::vector<IRect>& others, double scale);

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
