#pragma once
#include <string>

#include "doc/Document.h"
#include "export/ExportSettings.h"
#include "export/TextOut.h"

namespace exporting {

// The ASCII DXF file (release 10, millimetres, CR LF) of one drawing layer (0 to 10): header,
// tables, the blocks of the layouts, the entities and the end of file.
std::string ExportDxf(doc::CVeltranoDoc& d, int layer, const ExportSettings& s);

// The entity records; each appends whole entities. A construction line writes nothing, a line
// or arc with bridges is cut at its bridges while bridges are shown, an empty text writes
// nothing. Texts are written in Windows-1250 with their placeholders replaced.
void WriteDxfLine(TextOut& o, const doc::CLinia& line, const ExportSettings& s);
void WriteDxfArc(TextOut& o, const doc::CLuk& arc, const ExportSettings& s);
void WriteDxfText(TextOut& o, const doc::CNapis& text, const doc::CVeltranoDoc& d,
                  const ExportSettings& s);

}  // namespace exporting
