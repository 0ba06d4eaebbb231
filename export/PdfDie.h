#pragma once
#include <array>
#include <string>

#include "doc/Document.h"
#include "export/ExportSettings.h"

namespace exporting {

// The group a line kind is drawn in, or -1 for a kind the die leaves out (construction).
int PdfGroupOfKind(int kind);
// The layer names of the groups in a language (0 English, 1 Polish).
const std::array<std::string, kPdfGroupCount>& PdfGroupNames(int language);
// The separation name a spot gives the plate: its own, or the group's default in the language
// where it is not usable (empty, one of the names that mean no plate of its own: "All",
// "None").
std::string PdfSeparationName(const PdfDieSettings& s, int group, int language = 0);
// Whether a name may name a plate of its own: not empty, at most 127 bytes, no NUL byte, not
// "All" or "None".
bool IsUsableSeparationName(const std::string& name);

// The most units a page side may have for PDF 1.x readers (200 inches in points), and the
// user unit (points) a page side of so many points is written in: 1 up to that, else the
// least whole number of points that brings it within.
inline constexpr double kPdfMostPageUnits = 14400.0;
double PdfUserUnit(double points);

// The most millimetres an arc drawn as Bezier curves lies off its circle.
inline constexpr double kPdfArcTolerance = 0.001;

struct PdfDieOutput {
    std::string bytes;
    int bridgesLeftOut = 0;     // lines and arcs whose bridges did not fit, drawn whole
    bool textsLeftOut = false;  // texts that no font could draw
    std::string error;          // the library's, when it failed
};

// The die of one layer as a PDF page at 1:1 in millimetres: the drawing's extents and the
// margin on every side (MediaBox and TrimBox alike), each group present one optional content
// group stroked in its separation with overprint; arcs as Bezier curves, texts as the strokes
// of the single-stroke font (an engraved text's on the graver's plate). A layout brings every copy
// (the free layout its placed blocks). language (0 English, 1 Polish) names the layers and the
// separations that fall back to their group's default.
PdfDieOutput ExportPdfDie(doc::CVeltranoDoc& d, int layer, const ExportSettings& s, int language);

}  // namespace exporting
