#pragma once
#include <string>
#include <string_view>

namespace doc {
class CVeltranoDoc;
}

namespace cards {

// The text form of a card template, one record a line ('#' starts a comment line):
//   line KIND X1 Y1 X2 Y2
//   arc  KIND CX CY RADIUS START END
//   text KIND X Y ANGLE HEIGHT FONTTYPE ALIGNMENT the text to the end of the line
//   area KIND X1 Y1 X2 Y2
// Numbers take a decimal point. Adds the records to layer 0 of the document; false, with the
// line named in error, at the first line it cannot read.
bool AddTemplateText(std::string_view source, doc::CVeltranoDoc& d, std::string* error);

// The template file of the text as the document writer makes it from a new document with
// nothing read from disk (so the bytes depend on the text alone), written through the scratch
// file; empty, with error set, when the text does not read.
std::string TemplateFileBytes(std::string_view source, const std::string& scratchPath,
                              std::string* error);

}  // namespace cards
