/*
 * Computes the scale and offset of each axis for three ways of placing a drawing on a page, using
 * plain arithmetic with no printer or view involved. Offsets are truncated to whole device units
 * while the scales stay fractional. FitToPageMap hands boxes it cannot scale to TrueScaleMap.
 */
#include "cards/PageMap.h"

#include <cmath>

namespace cards {

bool IsSingleSampleLayer(int layer) {
    return layer == 0 || layer == 1 || layer == 6 || layer == 7;
}

PageMap WindowAsShownMap(int pageWidth, int pageHeight, Resolution r, int clientWidth,
                         int clientHeight, double viewScale, double viewOffsetX,
                         double viewOffsetY) {
    PageMap m;
    m.pageHeight = pageHeight;
    m.paperPerMm = r.y;
    if (clientWidth <= 0 || viewScale <= 0 || r.x <= 0 || r.y <= 0) {
        m.sx = m.sy = 0;
        return m;
    }
    const double yPerX = r.y / r.x;
    m.sx = pageWidth * viewScale / clientWidth;
    m.sy = m.sx * yPerX;
    m.ox = std::trunc(m.sx * viewOffsetX / viewScale);
    // The window's height on paper, in the page's vertical units; with equal resolutions this
    // is the integer (PW * client height) / client width.
    const long long shown = static_cast<long long>(pageWidth) * clientHeight / clientWidth;
    // Equal resolutions use whole-number division: a 1000 x 500 window on a page of 4960 x 7015 is
    // shown 2480 high, leaving a margin of (7015 - 2480) / 2 = 2267.
    const double margin = yPerX == 1.0
                              ? static_cast<double>((pageHeight - shown) / 2)
                              : std::trunc((pageHeight - static_cast<double>(pageWidth) *
                                                             clientHeight / clientWidth * yPerX) /
                                           2);
    m.oy = std::trunc(m.sy * viewOffsetY / viewScale + margin);
    return m;
}

PageMap FitToPageMap(int pageWidth, int pageHeight, Resolution r, const Box& box) {
    if (box.IsEmpty() || (box.maxX == box.minX && box.maxY == box.minY) || r.x <= 0 || r.y <= 0)
        return TrueScaleMap(pageWidth, pageHeight, r, box);
    const double W = box.maxX - box.minX, H = box.maxY - box.minY;
    const double cx = (box.maxX + box.minX) / 2, cy = (box.maxY + box.minY) / 2;
    // Work in millimetres of paper so that both axes keep the drawing's proportions.
    const double pageW = pageWidth / r.x, pageH = pageHeight / r.y;
    double k = 0;  // paper millimetres per drawing millimetre
    // The axis that fills more of its page side limits the scale. A 400 x 200 box on 210 x 297 mm
    // compares 0.67 with 1.90, so the width rules and k = (210 - 10) / 400 = 0.5. A box without
    // width must take the height branch, as the other would divide by zero.
    if (W == 0 || H / pageH >= W / pageW)
        k = (pageH - 10) / H;
    else
        k = (pageW - 10) / W;
    PageMap m;
    m.pageHeight = pageHeight;
    m.paperPerMm = r.y;
    m.sx = k * r.x;
    m.sy = k * r.y;
    m.ox = std::trunc(pageWidth / 2 - cx * m.sx);
    m.oy = std::trunc(pageHeight / 2 - cy * m.sy);
    return m;
}

PageMap TrueScaleMap(int pageWidth, int pageHeight, Resolution r, const Box& box) {
    PageMap m;
    m.pageHeight = pageHeight;
    m.paperPerMm = r.y;
    m.sx = r.x;
    m.sy = r.y;
    if (box.IsEmpty()) return m;
    const double W = box.maxX - box.minX, H = box.maxY - box.minY;
    m.ox = std::trunc((pageWidth - W * r.x) / 2 - box.minX * r.x);
    m.oy = std::trunc((pageHeight - H * r.y) / 2 - box.minY * r.y);
    return m;
}

}  // namespace cards
