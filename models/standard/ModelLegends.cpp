#include <algorithm>
#include <cmath>

#include "doc/Colours.h"
#include "doc/Records.h"
#include "models/standard/ModelPictures.h"
#include "platform/gfx/ImageCanvas.h"

namespace models::standard {

namespace gfx = platform::gfx;

namespace {

// One stroke of a sketch, in a cell of 80 x 70 units, y down.
struct Stroke {
    enum Kind { Knife, Crease, KnifeArc, Measure, Angle } kind;
    double a, b, c, d;  // a line or measure from (a, b) to (c, d); an arc around (a, b) of
                        // radius c from angle d (degrees, counter-clockwise as seen) ...
    double e = 0;       // ... through sweep e
};

struct Sketch {
    const char* abbreviation;
    std::vector<Stroke> strokes;
};

// The blank details, each with the measure of its parameter drawn in white.
const std::vector<Sketch>& Sketches() {
    using S = Stroke;
    static const std::vector<Sketch> sketches = {
        {"GF",
         {{S::Knife, 30, 10, 75, 10},
          {S::Knife, 75, 10, 75, 60},
          {S::Knife, 75, 60, 30, 60},
          {S::Crease, 30, 10, 30, 60},
          {S::Knife, 30, 10, 12, 18},
          {S::Knife, 12, 18, 12, 52},
          {S::Knife, 12, 52, 30, 60},
          {S::Measure, 12, 35, 30, 35}}},
        {"SC",
         {{S::Knife, 10, 10, 72, 10},
          {S::Knife, 72, 10, 72, 58},
          {S::Knife, 72, 58, 10, 58},
          {S::Knife, 10, 58, 10, 10},
          {S::Crease, 36, 10, 36, 58},
          {S::Crease, 46, 10, 46, 58},
          {S::Measure, 36, 65, 46, 65}}},
        {"SW",
         {{S::Crease, 5, 40, 75, 40},
          {S::Knife, 5, 40, 5, 65},
          {S::Knife, 75, 40, 75, 65},
          {S::Knife, 5, 40, 5, 10},
          {S::Knife, 5, 10, 33, 10},
          {S::Knife, 33, 10, 33, 40},
          {S::Knife, 47, 40, 47, 10},
          {S::Knife, 47, 10, 75, 10},
          {S::Knife, 75, 10, 75, 40},
          {S::Measure, 33, 25, 47, 25}}},
        {"SE",
         {{S::Crease, 5, 40, 33, 40},
          {S::Crease, 47, 40, 75, 40},
          {S::Knife, 5, 40, 5, 65},
          {S::Knife, 75, 40, 75, 65},
          {S::Knife, 5, 40, 5, 10},
          {S::Knife, 5, 10, 33, 10},
          {S::Knife, 33, 10, 33, 50},
          {S::Knife, 33, 50, 47, 50},
          {S::Knife, 47, 50, 47, 10},
          {S::Knife, 47, 10, 75, 10},
          {S::Knife, 75, 10, 75, 40},
          {S::Measure, 60, 40, 60, 50}}},
        {"TFH",
         {{S::Crease, 10, 40, 70, 40},
          {S::Knife, 10, 40, 10, 65},
          {S::Knife, 70, 40, 70, 65},
          {S::Knife, 10, 40, 10, 20},
          {S::Knife, 70, 40, 70, 20},
          {S::Crease, 10, 20, 70, 20},
          {S::Knife, 10, 20, 16, 6},
          {S::Knife, 16, 6, 64, 6},
          {S::Knife, 64, 6, 70, 20},
          {S::Measure, 76, 6, 76, 20}}},
        {"DH",
         {{S::Crease, 10, 35, 50, 35},
          {S::Knife, 10, 35, 10, 65},
          {S::Knife, 50, 35, 50, 65},
          {S::Knife, 10, 35, 18, 12},
          {S::Knife, 18, 12, 42, 12},
          {S::Knife, 42, 12, 50, 35},
          {S::Measure, 58, 12, 58, 35}}},
        {"TC",
         {{S::Knife, 10, 20, 30, 20},
          {S::KnifeArc, 40, 20, 10, 180, 180},
          {S::Knife, 50, 20, 70, 20},
          {S::Knife, 10, 20, 10, 65},
          {S::Knife, 70, 20, 70, 65},
          {S::Crease, 10, 65, 70, 65},
          {S::Measure, 40, 20, 47, 27}}},
        {"DLCB",
         {{S::Crease, 5, 20, 75, 20},
          {S::Knife, 5, 20, 5, 60},
          {S::Knife, 5, 60, 28, 60},
          {S::Knife, 28, 60, 28, 45},
          {S::Knife, 28, 45, 52, 45},
          {S::Knife, 52, 45, 52, 60},
          {S::Knife, 52, 60, 75, 60},
          {S::Knife, 75, 60, 75, 20},
          {S::Measure, 40, 45, 40, 60}}},
        {"MFA",
         {{S::Crease, 5, 20, 75, 20},
          {S::Knife, 10, 20, 25, 60},
          {S::Knife, 25, 60, 55, 60},
          {S::Knife, 55, 60, 70, 20},
          {S::Angle, 10, 20, 14, -69.4, 69.4}}},
        {"BEA",
         {{S::Crease, 5, 20, 75, 20},
          {S::Knife, 5, 20, 5, 55},
          {S::Knife, 5, 55, 75, 40},
          {S::Knife, 75, 40, 75, 20},
          {S::Angle, 5, 55, 14, 12.1, 77.9}}},
        {"O",
         {{S::Crease, 5, 15, 75, 15},
          {S::Knife, 5, 15, 5, 60},
          {S::Knife, 5, 60, 46, 60},
          {S::Knife, 46, 60, 46, 15},
          {S::Knife, 34, 20, 34, 65},
          {S::Knife, 34, 65, 75, 65},
          {S::Knife, 75, 65, 75, 15},
          {S::Measure, 34, 40, 46, 40}}},
        {"LLL",
         {{S::Crease, 5, 30, 75, 30},
          {S::Knife, 5, 30, 5, 65},
          {S::Knife, 75, 30, 75, 65},
          {S::Knife, 5, 30, 25, 30},
          {S::Knife, 25, 30, 25, 15},
          {S::Knife, 25, 15, 55, 15},
          {S::Knife, 55, 15, 55, 30},
          {S::Measure, 25, 8, 55, 8}}},
        {"LLW",
         {{S::Crease, 30, 5, 30, 65},
          {S::Knife, 30, 5, 70, 5},
          {S::Knife, 30, 65, 70, 65},
          {S::Knife, 30, 20, 15, 20},
          {S::Knife, 15, 20, 15, 50},
          {S::Knife, 15, 50, 30, 50},
          {S::Measure, 8, 20, 8, 50}}},
        {"SL",
         {{S::Knife, 10, 10, 70, 10},
          {S::Knife, 70, 10, 70, 60},
          {S::Knife, 70, 60, 10, 60},
          {S::Knife, 10, 60, 10, 10},
          {S::Crease, 10, 35, 70, 35},
          {S::Knife, 40, 35, 40, 18},
          {S::Measure, 48, 18, 48, 35}}},
        {"SLH",
         {{S::Knife, 10, 10, 70, 10},
          {S::Knife, 70, 10, 70, 45},
          {S::Knife, 70, 45, 55, 45},
          {S::Knife, 55, 45, 55, 62},
          {S::Knife, 55, 62, 25, 62},
          {S::Knife, 25, 62, 25, 45},
          {S::Knife, 25, 45, 10, 45},
          {S::Knife, 10, 45, 10, 10},
          {S::Crease, 25, 45, 55, 45},
          {S::Measure, 63, 45, 63, 62}}},
        {"W1",
         {{S::Knife, 8, 8, 72, 8},
          {S::Knife, 72, 8, 72, 66},
          {S::Knife, 72, 66, 8, 66},
          {S::Knife, 8, 66, 8, 8},
          {S::Crease, 22, 20, 58, 20},
          {S::Crease, 58, 20, 58, 54},
          {S::Crease, 58, 54, 22, 54},
          {S::Crease, 22, 54, 22, 20},
          {S::Measure, 8, 37, 22, 37}}},
    };
    return sketches;
}

const Sketch* FindSketch(const std::string& abbreviation) {
    for (const Sketch& s : Sketches())
        if (abbreviation == s.abbreviation) return &s;
    return nullptr;
}

int Px(double v) {
    return static_cast<int>(std::lround(v));
}

void Line(gfx::ImageCanvas& c, platform::Color colour, double x1, double y1, double x2, double y2) {
    const gfx::Pen old = c.SelectPen({gfx::PenStyle::Solid, 1, colour});
    c.MoveTo(Px(x1), Px(y1));
    c.LineTo(Px(x2), Px(y2));
    c.SetPixel(Px(x2), Px(y2), colour);
    c.SelectPen(old);
}

void Arc(gfx::ImageCanvas& c, platform::Color colour, double cx, double cy, double r, double start,
         double sweep) {
    constexpr double kDeg = 3.14159265358979323846 / 180.0;
    const gfx::Pen old = c.SelectPen({gfx::PenStyle::Solid, 1, colour});
    c.MoveTo(Px(cx + r * std::cos(start * kDeg)), Px(cy - r * std::sin(start * kDeg)));
    c.AngleArc(Px(cx), Px(cy), Px(r), start, sweep);
    c.SelectPen(old);
}

void DrawSketch(gfx::ImageCanvas& c, const Sketch& s, double ox, double oy, int cellWidth) {
    const platform::Color knife = doc::GetLineKindColor(doc::kind::Knife),
                          crease = doc::GetLineKindColor(doc::kind::Crease),
                          measure = platform::Rgb(0xFF, 0xFF, 0xFF);
    for (const Stroke& k : s.strokes) {
        switch (k.kind) {
            case Stroke::Knife:
                Line(c, knife, ox + k.a, oy + k.b, ox + k.c, oy + k.d);
                break;
            case Stroke::Crease:
                Line(c, crease, ox + k.a, oy + k.b, ox + k.c, oy + k.d);
                break;
            case Stroke::KnifeArc:
                Arc(c, knife, ox + k.a, oy + k.b, k.c, k.d, k.e);
                break;
            case Stroke::Angle:
                Arc(c, measure, ox + k.a, oy + k.b, k.c, k.d, k.e);
                break;
            case Stroke::Measure: {
                Line(c, measure, ox + k.a, oy + k.b, ox + k.c, oy + k.d);
                // Ticks across both ends.
                const double dx = k.c - k.a, dy = k.d - k.b, len = std::hypot(dx, dy);
                if (len <= 0) break;
                const double tx = -dy / len * 3, ty = dx / len * 3;
                for (auto [x, y] : {std::pair{k.a, k.b}, {k.c, k.d}})
                    Line(c, measure, ox + x - tx, oy + y - ty, ox + x + tx, oy + y + ty);
                break;
            }
        }
    }
    gfx::FontSpec font;
    font.height = 15;
    font.weight = 700;
    const gfx::FontSpec oldFont = c.SelectFont(font);
    const unsigned oldAlign = c.SetTextAlign(gfx::align::Center | gfx::align::Top);
    const platform::Color oldColour = c.SetTextColor(measure);
    const gfx::BkMode oldMode = c.SetBkMode(gfx::BkMode::Transparent);
    c.TextOut(Px(ox - 6 + cellWidth / 2.0), Px(oy + 74), s.abbreviation);
    c.SetBkMode(oldMode);
    c.SetTextColor(oldColour);
    c.SetTextAlign(oldAlign);
    c.SelectFont(oldFont);
}

gfx::Image Frame(int width, int height) {
    gfx::Image image(width, height, 24);
    const platform::Color frame = platform::Rgb(0x80, 0x80, 0x80);
    for (int x = 0; x < width; ++x)
        image.SetPixel(x, 0, frame), image.SetPixel(x, height - 1, frame);
    for (int y = 0; y < height; ++y)
        image.SetPixel(0, y, frame), image.SetPixel(width - 1, y, frame);
    return image;
}

}  // namespace

std::vector<std::string> LegendAbbreviations(int number) {
    if (number == kFefcoLegendPicture)
        return {"TFH", "SC", "DH", "GF", "SE", "SW", "TC", "DLCB", "MFA", "BEA", "O", "LLL", "LLW"};
    if (number == kEcmaLegendPicture)
        return {"SL", "TFH", "SC", "DH", "GF", "SLH", "TC", "DLCB", "MFA", "BEA", "O", "W1"};
    return {};
}

gfx::Image EmptyPictureFor(int number) {
    if (number == kFefcoLegendPicture || number == kEcmaLegendPicture)
        return Frame(kLegendPictureWidth, kLegendPictureHeight);
    return EmptyModelPicture();
}

gfx::Image RenderLegendPicture(int number) {
    const std::vector<std::string> names = LegendAbbreviations(number);
    if (names.empty()) return Frame(kLegendPictureWidth, kLegendPictureHeight);
    // Two rows of cells, the first one holding the extra cell of an odd count.
    const int perRow = static_cast<int>((names.size() + 1) / 2);
    const int cellWidth = kLegendPictureWidth / perRow, cellHeight = kLegendPictureHeight / 2;
    gfx::ImageCanvas canvas(kLegendPictureWidth, kLegendPictureHeight, platform::Rgb(0, 0, 0));
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Sketch* sketch = FindSketch(names[i]);
        if (!sketch) continue;
        const int row = static_cast<int>(i) / perRow, col = static_cast<int>(i) % perRow;
        const int inRow = row == 0 ? perRow : static_cast<int>(names.size()) - perRow;
        const double rowShift = (kLegendPictureWidth - inRow * cellWidth) / 2.0;
        DrawSketch(canvas, *sketch, rowShift + col * cellWidth + (cellWidth - 80) / 2.0,
                   row * cellHeight + 4, 80 + 12);
    }
    return canvas.ToImage().ConvertedTo(24);
}

}  // namespace models::standard
