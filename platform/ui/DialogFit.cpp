/*
 * Works out how a dialog's layout fits on the screen, in plain integer geometry without any
 * window. DialogScale picks a factor and the pixel functions carry coordinates to and from that
 * scale. FitDialog then decides on scroll bars and the client size, and KeepInWorkArea shifts the
 * finished window. The functions keep no state, so the caller must pass the same scale to each of
 * them.
 */
#include "platform/ui/DialogFit.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

// The tighter direction decides. Content 1000x900 in a room of 800x660 gives 0.8 and 0.733, so
// 0.733 is used. The room is at least 1, so a frame larger than the work area still leaves a
// positive factor.
double DialogScale(ISize content, ISize workArea, ISize frame) {
    const int roomX = std::max(1, workArea.cx - frame.cx);
    const int roomY = std::max(1, workArea.cy - frame.cy);
    double scale = 1.0;
    if (content.cx > roomX) scale = std::min(scale, static_cast<double>(roomX) / content.cx);
    if (content.cy > roomY) scale = std::min(scale, static_cast<double>(roomY) / content.cy);
    return std::max(scale, kMinDialogScale);
}

int ScaledPixel(int layout, double scale) {
    // Rounded down, so a scaled layout never reaches past the room it was scaled to.
    return scale == 1.0 ? layout : static_cast<int>(std::floor(layout * scale));
}

int LayoutPixel(int shown, double scale) {
    return scale == 1.0 ? shown : static_cast<int>(std::floor(shown / scale));
}

IRect ScaledRect(const IRect& r, double scale) {
    return {ScaledPixel(r.left, scale), ScaledPixel(r.top, scale), ScaledPixel(r.right, scale),
            ScaledPixel(r.bottom, scale)};
}

// With top 100 the box would end at 120; a control overlapping it sideways with its top at 115
// pulls the bottom up to 114.
IRect ClosedComboRect(const IRect& layout, const std::vector<IRect>& others, double scale) {
    int bottom = layout.top + kClosedComboHeight;
    for (const IRect& o : others) {
        const bool across = o.left < layout.right && o.right > layout.left;
        // A control that starts in the closed box's row, below its top, keeps a pixel's gap.
        if (across && o.top > layout.top && o.top <= bottom)
            bottom = std::max(layout.top + 1, o.top - 1);
    }
    IRect r = ScaledRect({layout.left, layout.top, layout.right, bottom}, scale);
    // Rounding down can merge both edges: 10 and 11 at scale 0.5 both become 5, so one pixel of
    // height is kept.
    if (r.bottom <= r.top) r.bottom = r.top + 1;
    return r;
}

DialogFit FitDialog(ISize content, ISize workArea, ISize frame, int scrollBar) {
    const int roomX = std::max(1, workArea.cx - frame.cx);
    const int roomY = std::max(1, workArea.cy - frame.cy);
    DialogFit fit;
    fit.scrollX = content.cx > roomX;
    fit.scrollY = content.cy > roomY;
    // Each bar narrows the other direction; two passes settle both.
    for (int pass = 0; pass < 2; ++pass) {
        // Content 300x200 in a room of 310x190 with a 16 pixel bar: the height needs a bar, and
        // 300 + 16 > 310 then calls for the horizontal one too.
        fit.scrollX = content.cx + (fit.scrollY ? scrollBar : 0) > roomX;
        fit.scrollY = content.cy + (fit.scrollX ? scrollBar : 0) > roomY;
    }
    fit.client.cx = std::min(content.cx + (fit.scrollY ? scrollBar : 0), roomX);
    fit.client.cy = std::min(content.cy + (fit.scrollX ? scrollBar : 0), roomY);
    return fit;
}

IRect KeepInWorkArea(const IRect& window, const IRect& workArea) {
    int dx = 0, dy = 0;
    if (window.right > workArea.right) dx = workArea.right - window.right;
    // The left edge is tested after the right one and therefore wins when the window is wider than
    // the work area; top and bottom follow the same order.
    if (window.left + dx < workArea.left) dx = workArea.left - window.left;
    if (window.bottom > workArea.bottom) dy = workArea.bottom - window.bottom;
    if (window.top + dy < workArea.top) dy = workArea.top - window.top;
    return {window.left + dx, window.top + dy, window.right + dx, window.bottom + dy};
}

}  // namespace platform::ui
