#pragma once
// How far apart two copies of a sample lie on a layout, measured on their rules: the least
// distance between the outline of one and the outline of the other, in every direction.
#include <vector>

#include "doc/DocTypes.h"
#include "layout/Builders.h"

namespace doc {
class CVeltranoDoc;
}

namespace layout {

// The die rules of a sample layer as straight pieces: its lines, and its arcs as chords that
// stay within kChordDepth of them.
class SampleRules {
  public:
    static constexpr double kChordDepth = 0.0005;  // mm
    SampleRules() = default;
    SampleRules(const doc::CVeltranoDoc& d, int sampleLayer);
    bool Empty() const { return pieces_.empty(); }
    // The pieces' ends, one after another: equal for equal rules.
    std::vector<double> Key() const;

    // The least distance between the rules of the copies at a and at b; reach or more where
    // their boxes lie that far apart (the distance is then not measured), -1 where a rule of
    // one crosses a rule of the other (copies that cut into each other).
    double Distance(const Placement& a, const Placement& b, double reach) const;

  private:
    struct Piece {
        double x1, y1, x2, y2;
    };
    std::vector<Piece> pieces_;
    doc::LayerExtents box_;
    void Placed(const Placement& p, const doc::LayerExtents& near, std::vector<Piece>& out) const;
};

// The least distance between the rules of any two copies of a plan, as SampleRules measures it
// (-1 for two that cross), and the two copies (reach or more when no two lie nearer than reach).
struct NearestCopies {
    double distance;
    int first = -1, second = -1;
};
NearestCopies NearestTwoCopies(const SampleRules& rules, const std::vector<Placement>& plan,
                               double reach);

}  // namespace layout
