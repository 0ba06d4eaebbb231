#pragma once
#include "cards/PageMap.h"

namespace platform::gfx {
class Canvas;
struct DeviceCaps;
}  // namespace platform::gfx
namespace view {
class CVeltranoView;
}

namespace cards {

// Prints the current layer of the view's document through the view's printer painters under
// the mapping: pictures, lines (pen 7), dimension lines (pen 5), arcs and texts with their
// placeholders filled from the project values, and on the free layout the placed samples. The
// records themselves are never changed; card areas are not printed.
void PrintLayer(view::CVeltranoView& view, platform::gfx::Canvas& dc, const PageMap& map);

// The printable page of a printer in device units, and its resolution.
struct PrinterPage {
    int width = 0, height = 0;
    Resolution resolution;
};
PrinterPage PageOf(const platform::gfx::DeviceCaps& caps);

// The mapping of File > Print for the view's current layer on the page: the window as shown on
// the single-sample layers, the layer box fitted with 5 mm margins on the others.
PageMap PrintMapFor(const view::CVeltranoView& view, const PrinterPage& page);
// The mapping of File > Print 1:1 scale: the layer box centred at true scale.
PageMap TrueScaleMapFor(const view::CVeltranoView& view, const PrinterPage& page);

}  // namespace cards
