#pragma once
#include <string>

namespace doc {
class CVeltranoDoc;
}

namespace layout {

// The search of the best layout kind ("Optimal") for a one-sample layout (2, 3, 8, 9): tries
// the kinds of the sample's kind set, each from twice the sheet over the smallest sample
// dimension down, and leaves the kind and counts with the most ups in the document (counts 0
// when none fits). The kind set becomes 1 when the sample's nesting values are not all set.
void SearchOptimalKind(doc::CVeltranoDoc& d, int layoutLayer);

// The sheet of a layout layer (2, 3, 4, 8, 9, 10) placed by its fitting mode against the
// layer's cutting box, with its outline and four dimension lines (mode 0: nothing).
void DrawSheetOnLayer(doc::CVeltranoDoc& d, int layoutLayer);
// The same for the free layout, layer 5, which always gets its dimensions.
void DrawFreeLayoutSheet(doc::CVeltranoDoc& d);

// Makes sure the user's sheet file exists: created empty when missing.
enum class SheetFileState { Exists, Created, MissingFolder, Failed };
SheetFileState EnsureUserSheetFile(const std::string& databaseFolder);

}  // namespace layout
