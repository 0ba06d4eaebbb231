#pragma once
#include <cstdint>
#include <string>

#include "doc/Document.h"
#include "export/ExportSettings.h"
#include "export/Layers.h"
#include "export/TextOut.h"

namespace exporting {

// The text of a DXF file as it grows. Every entity takes a handle of its own (group 5), counted
// up from 2B in hex; readers that find one handle twice delete one of the entities.
class DxfOut : public TextOut {
  public:
    // The handle group of the next entity.
    DxfOut& Handle();

    std::uint64_t nextHandle = 0x2B;
    int bridgesLeftOut = 0;  // lines and arcs written whole: their bridges did not fit
    ExportColours colours;
};

// The ASCII DXF file (release 10, millimetres, CR LF) of one drawing layer (0 to 10): header,
// tables, the blocks of the layouts, the entities and the end of file. bridgesLeftOut, when
// given, receives the number of lines and arcs whose bridges were left out.
std::string ExportDxf(doc::CVeltranoDoc& d, int layer, const ExportSettings& s,
                      int* bridgesLeftOut = nullptr);

// The entity records; each appends whole entities. A construction line writes nothing, a line
// or arc with bridges is cut at its bridges while bridges are shown, an empty text writes
// nothing. Bridges as wide as their step or wider would leave pieces that run backwards, so
// such an element is written whole and counted in bridgesLeftOut. Texts are written in
// Windows-1250 with their placeholders replaced, one TEXT per line.
void WriteDxfLine(DxfOut& o, const doc::CLinia& line, const ExportSettings& s);
void WriteDxfArc(DxfOut& o, const doc::CLuk& arc, const ExportSettings& s);
void WriteDxfText(DxfOut& o, const doc::CNapis& text, const doc::CVeltranoDoc& d,
                  const ExportSettings& s);

}  // namespace exporting
