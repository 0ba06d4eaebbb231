#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "doc/Document.h"

// Drawings from other programs brought into a document: DXF and CF2 into layer 0.
namespace importing {

// What an import brought in and what it passed over, for the message the user sees.
struct ImportReport {
    int lines = 0, arcs = 0, texts = 0;
    // One line per kind of thing left out or damaged, in the user's language.
    std::vector<std::string> skipped;
    bool NothingImported() const { return lines == 0 && arcs == 0 && texts == 0; }
};

// The DXF branch: the file's bytes into layer 0 of the document.
void ReadDxf(std::string bytes, doc::CVeltranoDoc& doc, ImportReport& report);
// The CF2 branch: the file's bytes into layer 0 of the document.
void ReadCf2(std::string bytes, doc::CVeltranoDoc& doc, ImportReport& report);

// The line kind an imported colour or type number stands for: a die or auxiliary kind of the
// program as it is, any other number a description. Both readers use it.
int ImportedKind(int number);

// The import of a whole file's bytes by the file's extension ("dxf" or "cf2" in any case);
// any other extension imports nothing.
ImportReport ImportDrawing(std::string bytes, std::string_view extension, doc::CVeltranoDoc& doc);

}  // namespace importing
