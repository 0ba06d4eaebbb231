#pragma once
#include <string>
#include <vector>

namespace view {

class ViewFrame;

// A stroke of a single-stroke text in drawing coordinates: a line (x1, y1, x2, y2) or an arc
// (centre x, centre y, radius, start, end).
struct TextStroke {
    bool arc = false;
    double v[5] = {};
};

// The strokes of a text set in the single-stroke font: the glyphs of its Windows-1250 bytes
// from the frame, laid out from the anchor by the alignment's low two bits (0 left, 1 centre,
// 2 right) and turned by the angle about the anchor, y upwards. `text` is UTF-8, placeholders
// expanded. The one layout of the font: the painters draw it, Explode makes records of it.
std::vector<TextStroke> LayOutStrokeText(const ViewFrame& frame, const std::string& text, double x,
                                         double y, double angle, double height, int alignment);

}  // namespace view
