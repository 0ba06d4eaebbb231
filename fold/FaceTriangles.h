#pragma once
// A panel's face as triangles, and the area two such triangles share: what the folded box's
// stacks, the order's laps and a tray's doubled boards measure boards lying on each other by.
#include <array>
#include <vector>

#include "fold/Fold.h"

namespace fold {

using FaceTriangle = std::array<Vec2, 3>;

// The panel's face as triangles, counter-clockwise, in its flat frame (none of zero area).
std::vector<FaceTriangle> FaceTriangles(const Panel& panel, double thickness);

// The area two counter-clockwise triangles share; where moments is given, the shared part's
// first moments (centroid times area) are added to it.
double SharedArea(const FaceTriangle& s, const FaceTriangle& c, Vec2* moments = nullptr);

// The triangle moved by into into another board's flat frame, its height there dropped (a board
// lying in that board's plane), counter-clockwise again where the move turned it over (a board
// facing the other way).
FaceTriangle MovedFlatInto(const FaceTriangle& t, const Pose& into);

}  // namespace fold
