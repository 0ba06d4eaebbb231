#pragma once
#include "platform/res/Resources.h"

// Command ids of the frame's commands. Every command has a Polish and an English id: each
// language's menu carries its own, and one handler takes both.
namespace veltrano::cmd {

struct Pair {
    platform::res::CommandId pl;
    platform::res::CommandId en;

    platform::res::CommandId For(int language) const { return language == 0 ? en : pl; }
    bool Has(platform::res::CommandId id) const { return id == pl || id == en; }
};

inline constexpr Pair FileNew{57600, 57608};
inline constexpr Pair FileOpen{57601, 57610};
inline constexpr Pair FileImport{32928, 32987};
inline constexpr Pair FileExport{32782, 32787};
inline constexpr Pair FileNewFromBatch{57648, 58648};
inline constexpr Pair FilePrintSetup{57606, 57638};
inline constexpr Pair AppExit{57665, 57667};
inline constexpr Pair ViewStatusBar{59393, 59395};
inline constexpr Pair MainSettings{32918, 32983};
inline constexpr Pair CncSettings{33034, 33038};
inline constexpr Pair DatabaseSettings{32936, 32992};
inline constexpr Pair FefcoSettings{32937, 32993};
inline constexpr Pair EcmaSettings{33052, 33053};
inline constexpr Pair ColorSettings{33040, 33041};
inline constexpr Pair AppAbout{57664, 57666};
inline constexpr Pair Help{57670, 57671};
// F6 and Shift+F6 of the accelerators, the next and previous pane of a split window. No window
// of the programs is split, so nothing handles them and the keys do nothing.
inline constexpr platform::res::CommandId kNextPane = 57680, kPreviousPane = 57681;
// The recent-file list of both menus starts here.
inline constexpr platform::res::CommandId kFirstRecentFile = 57616;

}  // namespace veltrano::cmd
