#pragma once
#include <string>

namespace layout {

// The bytes of the shipped "SheetSetDefault.db": the common printing and corrugated sheet
// formats, landscape as the press takes them, with a gripper margin and narrow side margins.
// devtools/make_sheet_set writes them into resources/runtime/Database/.
std::string BuiltInSheetFile();

}  // namespace layout
