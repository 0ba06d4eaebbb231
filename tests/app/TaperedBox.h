#pragma once
// A tapered tube's folded box: the frustum its drawing's sizes give, the frame it stands in and
// the ways its faces may face, for the tests that measure a folded style against its box.
#include <array>
#include <vector>

#include "doc/Document.h"
#include "fold/Fold.h"

namespace veltrano::sweep {

// Bottom opening L x W, top opening L2 x W2, H high.
struct Frustum {
    double L = 0, W = 0, H = 0, L2 = 0, W2 = 0;
    // Its extents: max(L, L2) x max(W, W2) x H.
    std::array<double, 3> Box() const;
    // Degrees the walls along L (across W) and those along W lean from the axis.
    double LeanOfLengthWalls() const;
    double LeanOfWidthWalls() const;
};
// The sizes the document was drawn at.
Frustum FrustumOf(const doc::CVeltranoDoc& d);

// The frame the folded frustum stands in, as directions of the base's frame: x along L (the
// bottom and top edges of the walls along L), z the tube's axis, y across.
struct StandingFrame {
    fold::Vec3 x, y, z;
};
// The frame of a base wall leaning as the frustum's walls lean, or of a base square to the axis
// (an end's flap, the lid): of the two ways the wall may lean and the square base, the one in
// which the folded board's box is the smallest.
StandingFrame FrameOf(const fold::Net& net, const std::vector<fold::Pose>& poses, const Frustum& f);
// The folded board's box in the frame, its sides longest first (the gable panels left out as
// the square boxes' measures leave them).
std::array<double, 3> SidesIn(const fold::Net& net, const std::vector<fold::Pose>& poses,
                              const StandingFrame& frame);
// Whether a face of that normal (in the base's frame) faces as a face of the frustum may:
// along an axis of its frame (an end closed square, a tuck flap) or as its walls lean, within
// a degree.
bool FacesAsTheFrustum(fold::Vec3 normal, const StandingFrame& frame, const Frustum& f);

}  // namespace veltrano::sweep
