#pragma once
// The break, extend, chamfer, corner and radius (fillet) tools of a drawing view.
#include "doc/Records.h"

namespace tools {

class CDrawingTools;

// Binds the commands that choose these tools (with the length, chamfer and radius dialogs).
void BindModifyCommands(CDrawingTools& tools);

// Runs the click block of the current tool when it is one of these tools.
void ModifyToolClick(CDrawingTools& tools, doc::CPunkt p);

}  // namespace tools
