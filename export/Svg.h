#pragma once
#include <string>
#include <vector>

#include "doc/Document.h"
#include "export/ExportSettings.h"
#include "export/TextOut.h"

namespace exporting {

// A picture the SVG refers to by its bare file name; the export command copies the file
// beside the SVG.
struct SvgPicture {
    std::string source;  // the picture's path as the document holds it
    std::string name;    // the bare file name the element names
};

struct SvgOutput {
    std::string text;  // UTF-8 with an XML declaration
    std::vector<SvgPicture> pictures;
};

// The SVG 1.1 document of one drawing layer: pictures, description lines, the free layout's
// placed copies, die lines by kind (knives on top), dimension lines and texts.
SvgOutput ExportSvg(doc::CVeltranoDoc& d, int layer, const ExportSettings& s);

// The text made safe for XML: '&', '<', '>' and '"' as entities, control characters left out.
std::string XmlEscape(std::string_view text);
// The picture file name after the last '\' or '/'.
std::string BareFileName(std::string_view path);

}  // namespace exporting
