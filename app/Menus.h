#pragma once
#include "platform/res/Resources.h"

namespace veltrano {

// The resource ids of the frame's menu and accelerators per language.
inline constexpr int kFrameResourceEnglish = 470;
inline constexpr int kFrameResourcePolish = 128;
inline constexpr int kAcceleratorCount = 100;

// The frame's menu bar without a document (0 English, any other value Polish).
const platform::res::Menu& FrameMenu(int language);

// The frame's accelerators: the same 99 keys in both languages, mostly bound to the Polish
// ids; the English table differs in three entries.
const platform::res::AcceleratorTable& FrameAccelerators(int language);

}  // namespace veltrano
