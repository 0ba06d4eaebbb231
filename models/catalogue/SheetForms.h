#pragma once
#include "models/catalogue/FormValues.h"

namespace doc {
class CVeltranoDoc;
}

namespace models::catalogue {

// The sheet forms: a blank sheet filled with copies of one shape, knife lines in layer 0 with
// the sheet outline around them. The form values live in the document's model parameters
// (FormValues.h says which); the dispatcher picks the generator by the form's name.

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
