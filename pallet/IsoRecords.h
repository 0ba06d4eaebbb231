#pragma once
#include <cstdint>
#include <vector>

namespace corvesta {

// A colour value laid out 0x00BBGGRR, red in the low byte.
using ColorRef = std::uint32_t;
constexpr ColorRef Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return static_cast<ColorRef>(r) | (static_cast<ColorRef>(g) << 8) |
           (static_cast<ColorRef>(b) << 16);
}

// A point of the projected picture, in millimetre-based units, y up.
struct CPunkt {
    double x = 0.0;
    double y = 0.0;
};

// What a solid is made of: decides its face colours and whether its face bits count.
enum SolidKind : std::int32_t {
    SolidBlack = 0,
    SolidWood = 5,
    SolidBoard = 10,
    SolidBox = 15,
};

// The three drawable faces of a solid.
enum SolidFace : std::int32_t {
    FaceMinX = 1,
    FaceMinY = 2,
    FaceTop = 4,
};

// An axis-parallel solid: [x, x + dx] x [y, y + dy] x [z, z + dz].
struct CBryla {
    double dx = 0.0, dy = 0.0, dz = 0.0;
    double x = 0.0, y = 0.0, z = 0.0;
    std::int32_t kind = 0;
    std::int32_t faces = 0;
};

// One filled four-cornered face of the picture.
struct CPolygon {
    ColorRef fillColor = 0;
    ColorRef lineColor = 0;
    CPunkt corners[4];
};

// The fill colours of a kind's faces, and whether it has any.
struct SolidColors {
    bool drawn = false;
    ColorRef minY = 0, minX = 0, top = 0;
};
SolidColors ColorsOfSolidKind(std::int32_t kind);

// The face of four corners, outlined in line.
CPolygon MakeFace(ColorRef fill, ColorRef line, double x1, double y1, double x2, double y2,
                  double x3, double y3, double x4, double y4);

// Widens a box (its minX, minY, maxX and maxY) by each corner of the face in turn, with strict
// comparisons, both tests always made.
template <class Box>
void WidenBox(Box& box, const CPolygon& face) {
    for (const CPunkt& c : face.corners) {
        if (c.x < box.minX) box.minX = c.x;
        if (c.x > box.maxX) box.maxX = c.x;
        if (c.y < box.minY) box.minY = c.y;
        if (c.y > box.maxY) box.maxY = c.y;
    }
}

// A list of faces in painting order with the box of all their corners. The box is never
// reset by adding; Reset sets it to (999999, 999999, -999999, -999999) and empties the list.
struct FaceSet {
    std::vector<CPolygon> faces;
    double minX = 999999.0;
    double minY = 999999.0;
    double maxX = -999999.0;
    double maxY = -999999.0;

    void Reset();
    // Widens the box by each corner in turn (strict comparisons, both tests always made),
    // then appends the face.
    void Add(ColorRef fill, ColorRef line, double x1, double y1, double x2, double y2, double x3,
             double y3, double x4, double y4);
};

// The two projections of the add-on's pictures, as each drawing states its own formula.
enum class Projection {
    Pack,    // X = 0.75x - 0.75y, Y = 0.433x + 0.433y + z
    Pallet,  // X = 0.75(x - y), Y = z + 0.433(x + y)
};

// Appends the faces of one solid that its kind allows: the face at the smallest y, the face at
// the smallest x, then the top, each outlined in black.
void AddSolidFaces(const CBryla& solid, Projection projection, FaceSet& out);

}  // namespace corvesta
