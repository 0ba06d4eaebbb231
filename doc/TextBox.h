#pragma once

namespace doc {

struct CNapis;
class CVeltranoDoc;

// Folds the angle into [0, 360) and writes the four corners of the text's box: width is the
// number of characters of the expanded text times the height times 0.4 (font 0) or 0.8 (font 1).
// The placeholders are expanded against `owner`, the text's own document; without one the text
// is measured as it stands.
void UpdateTextBox(CNapis& text, const CVeltranoDoc* owner);
// Measures against the active document, for callers that do not know the owner.
void UpdateTextBox(CNapis& text);

}  // namespace doc
