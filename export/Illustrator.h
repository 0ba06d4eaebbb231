#pragma once
#include <string>

#include "doc/Document.h"
#include "export/ExportSettings.h"
#include "export/TextOut.h"

namespace exporting {

// The Adobe Illustrator 5 file of one layer: the die lines and arcs of the one-sample layers
// 0 and 1, of the layouts 2, 3 and 4 expanded placement by placement with the sheet outline, or
// of the blocks the free layout places; the other layers give the frame alone.
std::string ExportIllustrator(doc::CVeltranoDoc& d, int layer, const ExportSettings& s);

// The pieces, in millimetres (points = mm * 2.83464566).
void WriteAiHeader(TextOut& o, const std::string& styleCode);
void WriteAiStrokeStyle(TextOut& o, int kind);
void WriteAiLine(TextOut& o, double x1, double y1, double x2, double y2);
void WriteAiArc(TextOut& o, double cx, double cy, double radius, double startAngle,
                double endAngle);
void WriteAiTrailer(TextOut& o);

}  // namespace exporting
