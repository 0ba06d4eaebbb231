/*
 * Turns axis-parallel solids into flat coloured polygons. AddSolidFaces looks up the colours of
 * the solid's kind, chooses the faces to show and sends their corners through the projection into
 * a FaceSet, which widens its box and appends each face. Nothing is sorted, so the order of calls
 * is the painting order.
 */
#include "pallet/IsoRecords.h"

namespace corvesta {

SolidColors ColorsOfSolidKind(std::int32_t kind) {
    switch (kind) {
        case SolidBlack:
            return {true, Rgb(0, 0, 0), Rgb(0, 0, 0), Rgb(0, 0, 0)};
        case SolidWood:
            return {true, Rgb(192, 180, 156), Rgb(128, 120, 104), Rgb(255, 240, 208)};
        case SolidBoard:
            return {true, Rgb(196, 183, 166), Rgb(164, 145, 119), Rgb(223, 216, 206)};
        case SolidBox:
            return {true, Rgb(192, 192, 192), Rgb(128, 128, 128), Rgb(255, 255, 255)};
        // With drawn left false, AddSolidFaces adds no face and the box stays as it was.
        default:
            return {};
    }
}

void FaceSet::Reset() {
    faces.clear();
    // The box starts inside out, so the first corner within these limits sets both ends of each
    // axis.
    minX = minY = 999999.0;
    maxX = maxY = -999999.0;
}

CPolygon MakeFace(ColorRef fill, ColorRef line, double x1, double y1, double x2, double y2,
                  double x3, double y3, double x4, double y4) {
    CPolygon p;
    p.fillColor = fill;
    p.lineColor = line;
    p.corners[0] = {x1, y1};
    p.corners[1] = {x2, y2};
    p.corners[2] = {x3, y3};
    p.corners[3] = {x4, y4};
    return p;
}

void FaceSet::Add(ColorRef fill, ColorRef line, double x1, double y1, double x2, double y2,
                  double x3, double y3, double x4, double y4) {
    const CPolygon p = MakeFace(fill, line, x1, y1, x2, y2, x3, y3, x4, y4);
    WidenBox(*this, p);
    faces.push_back(p);
}

namespace {

// Both formulas give (45, 70.62) for the point (100, 40, 10), but their different order of
// operations may round differently in the last bits, so they stay separate.
CPunkt Project(Projection p, double x, double y, double z) {
    if (p == Projection::Pack) return {0.75 * x - 0.75 * y, 0.433 * x + 0.433 * y + z};
    return {0.75 * (x - y), z + 0.433 * (x + y)};
}

void AddProjected(FaceSet& out, Projection p, ColorRef fill, const double (&pts)[4][3]) {
    CPunkt c[4];
    for (int i = 0; i < 4; ++i) c[i] = Project(p, pts[i][0], pts[i][1], pts[i][2]);
    out.Add(fill, 0, c[0].x, c[0].y, c[1].x, c[1].y, c[2].x, c[2].y, c[3].x, c[3].y);
}

}  // namespace

// FaceWriter makes the same corners in the same order to get an identical box, so a change to
// either here must be made there too.
void AddSolidFaces(const CBryla& s, Projection projection, FaceSet& out) {
    const SolidColors colors = ColorsOfSolidKind(s.kind);
    if (!colors.drawn) return;
    // Black and wood solids show all three faces whatever their bits say.
    const bool all = s.kind == SolidBlack || s.kind == SolidWood;
    const double x = s.x, y = s.y, z = s.z, T = s.z + s.dz;
    if (all || (s.faces & FaceMinY)) {
        const double pts[4][3] = {{x, y, z}, {x, y, T}, {x + s.dx, y, T}, {x + s.dx, y, z}};
        AddProjected(out, projection, colors.minY, pts);
    }
    if (all || (s.faces & FaceMinX)) {
        const double pts[4][3] = {{x, y + s.dy, z}, {x, y + s.dy, T}, {x, y, T}, {x, y, z}};
        AddProjected(out, projection, colors.minX, pts);
    }
    if (all || (s.faces & FaceTop)) {
        const double pts[4][3] = {
            {x, y, T}, {x, y + s.dy, T}, {x + s.dx, y + s.dy, T}, {x + s.dx, y, T}};
        AddProjected(out, projection, colors.top, pts);
    }
}

}  // namespace corvesta
