#pragma once
#include "platform/res/Resources.h"

namespace veltrano {

inline constexpr int kDocumentResourceEnglish = 471;
inline constexpr int kDocumentResourcePolish = 129;

// The menu bar while a document is open: the frame's menus with Close, Save and Save as in
// the file menu, until the drawing view brings its own (0 English, any other value Polish).
const platform::res::Menu& DocumentMenu(int language);

}  // namespace veltrano
