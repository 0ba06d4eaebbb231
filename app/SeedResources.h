#pragma once
#include "platform/res/Resources.h"

// The first resources of the main program: the File menu, its accelerators, the standard
// toolbar and the prompts, in both languages. The full resource sets replace them.
namespace veltrano {

inline constexpr int kFrameMenuEnglish = 470, kFrameMenuPolish = 128;
inline constexpr int kStandardToolbar = 59392;
inline constexpr platform::res::CommandId kCursorPane = 61446;

const platform::res::Menu& SeedMenu(bool polish);
const platform::res::AcceleratorTable& SeedAccelerators(bool polish);
const platform::res::ToolbarRes& SeedToolbar();
const platform::res::StringTable& SeedStrings(bool polish);

}  // namespace veltrano
