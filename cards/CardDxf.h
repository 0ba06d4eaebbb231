#pragma once
#include <string>

#include "export/ExportSettings.h"

namespace doc {
class CVeltranoDoc;
}

namespace cards {

// What the project card file takes from the settings besides the export settings.
struct CardDxfSettings {
    exporting::ExportSettings exportSettings;
    std::string footerText;        // lines end with CR LF
    double dimensionTextSize = 3;  // mm
    int dimensionDecimals = 2;
};

// The project card as an ASCII DXF file (AC1006, CR LF): the fixed head, the blocks of the
// free layout when the drawing layer is 5, and the template of the working layer laid out on
// a 287 x 200 mm page, its drawing frames filled with the drawing layer (fitted, centred; the
// placed samples as inserts scaled with the frame) and its footer areas with the footer text.
// No picture or logo goes into the file. The document's current layer is the drawing layer
// afterwards; the working layer is left as it was.
std::string ProjectCardDxf(doc::CVeltranoDoc& d, int drawingLayer, const CardDxfSettings& s);

// The default file name: the title up to its first point, then "_ProjectCard".
std::string ProjectCardName(const std::string& title);

}  // namespace cards
