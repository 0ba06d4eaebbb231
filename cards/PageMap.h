#pragma once

namespace cards {

// How a drawing in millimetres lands on a printed page in device units: device x = sx * x + ox,
// device y = pageHeight - sy * y - oy, so the drawing's y axis, which points up, runs down the
// page. Each axis has its own scale so that printers with unequal resolutions still print
// millimetres as millimetres.
struct PageMap {
    double sx = 1, sy = 1;  // device units per millimetre of the drawing
    double ox = 0, oy = 0;  // device units
    double pageHeight = 0;  // device units
    double paperPerMm = 0;  // device units per millimetre of paper, for sizes fixed on paper
    double X(double x) const { return sx * x + ox; }
    double Y(double y) const { return pageHeight - sy * y - oy; }
};

// Device units per millimetre of paper along each axis.
struct Resolution {
    double x = 0, y = 0;
    static Resolution FromDpi(int dpiX, int dpiY) { return {dpiX / 25.4, dpiY / 25.4}; }
};

// A drawing box in millimetres; empty when a minimum lies above its maximum.
struct Box {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool IsEmpty() const { return minX > maxX || minY > maxY; }
};

// The layers that show one sample as the window shows it (bottom, lid and their liners).
bool IsSingleSampleLayer(int layer);

// The window as shown: the client area scaled so that its width fills the page width, centred
// vertically. The view's mapping is screen x = viewScale * x + viewOffsetX, screen y =
// clientHeight - viewScale * y - viewOffsetY. A window without a size maps nothing (scale 0).
PageMap WindowAsShownMap(int pageWidth, int pageHeight, Resolution r, int clientWidth,
                         int clientHeight, double viewScale, double viewOffsetX,
                         double viewOffsetY);

// The box fitted on the page with 5 mm free on each side along the axis that limits, centred
// along the other; a tie takes the height. An empty or flat box (no width and no height) is
// printed at true scale centred on the page rather than divided by zero.
PageMap FitToPageMap(int pageWidth, int pageHeight, Resolution r, const Box& box);

// True scale: one millimetre of the drawing is one millimetre on paper, the box centred on the
// page of pageWidth x pageHeight device units. An empty box puts the drawing's origin at the
// page's lower-left corner.
PageMap TrueScaleMap(int pageWidth, int pageHeight, Resolution r, const Box& box);

}  // namespace cards
