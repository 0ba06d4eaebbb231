#pragma once

namespace doc {
class CVeltranoDoc;
}

namespace models::catalogue {

// The sheet forms: a blank sheet filled with copies of one shape, knife lines in layer 0 with
// the sheet outline around them. The form values live in the document's model parameters
// (FormValues says which); the dispatcher picks the generator by the form's name.

// The most items one form draws; the form dialog refuses more at OK, so that a mistyped
// count cannot hang the program or exhaust memory.
inline constexpr long long kMaxFormItems = 200000;

// The form values as the generators read them from the document.
struct FormValues {
    int sizeMode = 0;  // 0: the counts are given; 1: the sheet size is given
    int rows = 0;      // n_h, items along the height
    int columns = 0;   // n_w, items along the width
    double R = 0, W = 0, H = 0, A = 0, B = 0;
    double sheetHeight = 0, sheetWidth = 0, C = 0, D = 0;
    float thickness = 0;
};
FormValues ReadFormValues(doc::CVeltranoDoc& d);
// The transport sizes and layout hints every form leaves, from layer 0's die extents; the
// centred grids turn about the origin, the others about their own middle.
void WriteFormResults(doc::CVeltranoDoc& d, const FormValues& v, bool centred);

void GenerateFormRectangles(doc::CVeltranoDoc& d);
void GenerateFormCircles(doc::CVeltranoDoc& d);
void GenerateFormCirclesHoneycomb1(doc::CVeltranoDoc& d);
void GenerateFormCirclesHoneycomb2(doc::CVeltranoDoc& d);
void GenerateFormEllipses(doc::CVeltranoDoc& d);
void GenerateFormEllipsesHoneycomb1(doc::CVeltranoDoc& d);
void GenerateFormEllipsesHoneycomb2(doc::CVeltranoDoc& d);
void GenerateFormRightTriangles(doc::CVeltranoDoc& d);
void GenerateFormEquilateralTriangles(doc::CVeltranoDoc& d);

// Makes the ten form generators the ones doc::RunGenerator calls for their keys.
void Install();

}  // namespace models::catalogue
