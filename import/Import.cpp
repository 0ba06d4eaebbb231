/*
 * Picks the DXF or CF2 reader by the lower-cased extension and returns the report that reader was
 * handed to fill; with another extension the document stays untouched and the report empty.
 */
#include "import/Import.h"

#include <cctype>

namespace importing {

int ImportedKind(int number) {
    return doc::IsDieKind(number) || doc::IsAuxiliaryKind(number) ? number : doc::kind::Description;
}

ImportReport ImportDrawing(std::string bytes, std::string_view extension, doc::CVeltranoDoc& doc) {
    std::string ext(extension);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    ImportReport report;
    if (ext == "dxf")
        ReadDxf(std::move(bytes), doc, report);
    else if (ext == "cf2")
        ReadCf2(std::move(bytes), doc, report);
    return report;
}

}  // namespace importing
