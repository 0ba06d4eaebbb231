#pragma once
// The messages that refuse a layout or a dieboard whose die could not be cut as drawn, worded as
// the catalogue dialogs word their refusals of sizes.
#include <string>

#include "doc/DieCheck.h"

namespace view {

enum class LaidOutDie { Layout, Dieboard };

// The fault in a few words and what to change, in the language (0 English, 1 Polish).
std::string LaidOutDieMessage(const doc::DieFault& fault, LaidOutDie what, int language);

}  // namespace view
