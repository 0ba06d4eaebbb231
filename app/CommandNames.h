#pragma once
// Every command's name, for the frame's tables (menus, accelerators, toolbars, icons): each
// command is named once, in the header of the folder that handles it; these are the short
// names the tables use.
#include "app/Commands.h"
#include "app/ViewFrameAdapter.h"
#include "cards/CardCommands.h"
#include "cards/PrintCommands.h"
#include "costing/CostingCommands.h"
#include "die/DieCommands.h"
#include "doc/Document.h"
#include "edit/EditCommands.h"
#include "layout/LayoutCommands.h"
#include "models/standard/ModelCommands.h"
#include "platform/ui/Document.h"
#include "tools/ToolCommands.h"
#include "view/ModeCommands.h"
#include "view/VeltranoView.h"
#include "view3d/FoldCommands.h"

namespace veltrano {

namespace toolcmd = tools::toolcmd;
namespace editcmd = edit::cmd;
namespace viewcmd = view::cmd;
namespace modecmd = view::modecmd;
namespace diecmd = die::diecmd;
namespace costcmd = costing::costcmd;
namespace cardcmd = cards::cardcmd;
namespace printcmd = cards::printcmd;
namespace layoutcmd = layout::layoutcmd;
namespace modelcmd = models::standard::modelcmd;
namespace view3dcmd = view3d::cmd;

}  // namespace veltrano
