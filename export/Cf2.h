#pragma once
#include <string>

#include "doc/Document.h"
#include "export/ExportSettings.h"
#include "export/TextOut.h"

namespace exporting {

// The CF2 die-layout file of one drawing layer (0 to 10): the frame, the main drawing and,
// for layouts written as blocks and for the free layout, the sub-drawings its calls name.
std::string ExportCf2(doc::CVeltranoDoc& d, int layer, const ExportSettings& s);

// One L record (nothing for a construction line), one A record, one T record per line of a
// text (nothing for an empty text); pointage 2 in the main drawing, 3 in a sub-drawing.
void WriteCf2Line(TextOut& o, const doc::CLinia& line, int pointage);
void WriteCf2Arc(TextOut& o, const doc::CLuk& arc, int pointage);
void WriteCf2Text(TextOut& o, const doc::CNapis& text, const doc::CVeltranoDoc& d);

}  // namespace exporting
