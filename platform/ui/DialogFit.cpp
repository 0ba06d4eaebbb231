#include "platform/ui/DialogFit.h"

#include <algorithm>

namespace platform::ui {

DialogFit FitDialog(ISize content, ISize workArea, ISize frame, int scrollBar) {
    const int roomX = std::max(1, workArea.cx - frame.cx);
    const int roomY = std::max(1, workArea.cy - frame.cy);
    DialogFit fit;
    fit.scrollX = content.cx > roomX;
    fit.scrollY = content.cy > roomY;
    // Each bar narrows the other direction; two passes settle both.
    for (int pass = 0; pass < 2; ++pass) {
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
    if (window.left + dx < workArea.left) dx = workArea.left - window.left;
    if (window.bottom > workArea.bottom) dy = workArea.bottom - window.bottom;
    if (window.top + dy < workArea.top) dy = workArea.top - window.top;
    return {window.left + dx, window.top + dy, window.right + dx, window.bottom + dy};
}

}  // namespace platform::ui
