#pragma once
#include <functional>

#include "export/ExportSettings.h"

namespace view {
class CVeltranoView;
}

namespace veltrano {

class CMainFrame;

// File > Export of a drawing view (Ctrl+E in both languages): the view's current layer, its
// copies of the main settings and the frame's CNC settings and export folder. And File >
// Export > 3-D model: the current layer's folded box at the 3-D window's fold.
void BindExportCommand(view::CVeltranoView& view, std::function<CMainFrame*()> frame);

// The settings the writers read: the view's copies and the frame's CNC rows.
exporting::ExportSettings ExportSettingsOf(const view::CVeltranoView& view,
                                           const CMainFrame* frame);

}  // namespace veltrano
