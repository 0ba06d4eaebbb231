#pragma once
#include <string>
#include <vector>

#include "doc/Records.h"

namespace view {
class ViewFrame;
}

namespace edit {

// One piece of a divided element: its kind and where it runs, as distances from the element's
// start; a piece of the far end runs backwards (from > to) and is measured from the end.
struct Piece {
    int kind;
    double from, to;
    bool fromEnd;
};

// The pieces of a perforation (kind 3: knife and gap) or cut-crease (kind 4: knife and crease)
// element of length `length`. Empty when the lengths cannot divide it: a period of 0 or less, or
// an element shorter than one gap (perforation) or one knife (cut-crease), which stays as it is.
std::vector<Piece> PerforationPieces(double length, double knife, double gap);
std::vector<Piece> CutCreasePieces(double length, double knife, double crease);

// A stroke of a single-stroke text in drawing coordinates: a line (x1, y1, x2, y2) or an arc
// (centre x, centre y, radius, start, end).
struct Stroke {
    bool arc = false;
    double v[5] = {};
};

// The strokes of a text set in the single-stroke font: the glyphs of its Windows-1250 bytes
// from the frame, laid out from the anchor by the alignment's low two bits (0 left, 1 centre,
// 2 right) and turned by the angle about the anchor. `text` is UTF-8, placeholders expanded.
std::vector<Stroke> LayOutSingleStrokeText(const view::ViewFrame& frame, const std::string& text,
                                           double x, double y, double angle, double height,
                                           int alignment);

}  // namespace edit
