#pragma once
#include "platform/res/Resources.h"
#include "platform/ui/App.h"
#include "platform/ui/MainFrame.h"

// Command ids of the frame's commands. Every command has a Polish and an English id, named
// once as a platform::res::CommandIds: each language's menu carries its own, and one handler
// takes both. A command with one id for both menus is a single CommandId.
namespace veltrano::cmd {

// The framework's own commands, named where the framework binds them.
using platform::ui::AppExit;
using platform::ui::FileNew;
using platform::ui::FileOpen;
using platform::ui::ViewStatusBar;

inline constexpr platform::res::CommandIds FileImport{32928, 32987};
inline constexpr platform::res::CommandIds FileExport{32782, 32787};
// File > Export > 3-D model: the folded box of the current layer (.glb, .stl).
inline constexpr platform::res::CommandIds FileExportModel{33090, 33091};
inline constexpr platform::res::CommandIds FileNewFromBatch{57648, 58648};
inline constexpr platform::res::CommandIds FilePrintSetup{57606, 57638};
inline constexpr platform::res::CommandIds MainSettings{32918, 32983};
inline constexpr platform::res::CommandIds CncSettings{33034, 33038};
inline constexpr platform::res::CommandIds DatabaseSettings{32936, 32992};
inline constexpr platform::res::CommandIds FefcoSettings{32937, 32993};
inline constexpr platform::res::CommandIds EcmaSettings{33052, 33053};
inline constexpr platform::res::CommandIds ColorSettings{33040, 33041};
// Settings > Board grades: the grades table of the database folder.
inline constexpr platform::res::CommandIds BoardGrades{33132, 33133};
// Project > Box compression (BCT): the drawing's box strength in a window of its own.
inline constexpr platform::res::CommandIds BoxStrength{33130, 33131};
inline constexpr platform::res::CommandIds AppAbout{57664, 57666};
inline constexpr platform::res::CommandIds Help{57670, 57671};
// The toolbar layout commands of a drawing window, the same id in both languages.
inline constexpr platform::res::CommandId SaveBarLayout = 32870, LoadBarLayout = 32874,
                                          LoadDefaultBarLayout = 32875;
// F6 and Shift+F6 of the accelerators, the next and previous pane of a split window. No window
// of the programs is split, so nothing handles them and the keys do nothing.
inline constexpr platform::res::CommandId NextPane = 57680, PreviousPane = 57681;
// The recent-file list of both menus starts here.
inline constexpr platform::res::CommandId kFirstRecentFile = 57616;

}  // namespace veltrano::cmd
