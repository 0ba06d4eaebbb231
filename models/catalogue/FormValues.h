#pragma once
#include "doc/DocTypes.h"

namespace doc {
class CVeltranoDoc;
}

namespace models::catalogue {

// What every sheet form shares: the form values it reads from the document's model
// parameters, the bound on its items and the results it leaves.

// The most items one form draws; the form dialog refuses more at OK, so that a mistyped
// count cannot hang the program or exhaust memory.
inline constexpr long long kMaxFormItems = 200000;

// Whether a row of the mixed form asks for copies: a shape of its three and a quantity of at
// least 1. Only such rows are drawn and counted against the bound.
inline bool MixedRowDraws(int shape, int quantity) {
    return shape >= 0 && shape <= 2 && quantity >= 1;
}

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
// Layer 0's die extents, all 0 while the layer holds nothing.
doc::LayerExtents FormDieExtents(doc::CVeltranoDoc& d);
// The transport sizes and layout hints every form leaves, from layer 0's die extents; the
// centred grids turn about the origin, the others about their own middle.
void WriteFormResults(doc::CVeltranoDoc& d, const FormValues& v, bool centred);

}  // namespace models::catalogue
