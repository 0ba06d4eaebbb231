#pragma once
#include <string>
#include <vector>

namespace doc {

class CVeltranoDoc;

// The symbol drawings of the default database ("Symbols\" in it): small documents whose layer
// 0 the generators and die making merge. Drawn only in the description kinds 20 to 23, centred
// on the origin; the direction symbols fit in 40 mm, as the "auto" size scales from a box of
// 40 mm down.
struct SymbolDrawing {
    std::string fileName;  // "FluteDir_X.veltra", ...
    void (*draw)(CVeltranoDoc& doc);
};
const std::vector<SymbolDrawing>& SymbolDrawings();

// The file of one symbol as the writer makes it from a new document with nothing read from
// disk, so the bytes depend on nothing but the drawing.
std::string SymbolFileBytes(const SymbolDrawing& symbol, const std::string& scratchPath);

}  // namespace doc
