#pragma once
// Judging a catalogue style's folded box, shared by the named cases and the sweep of every style
// (FoldCrossingsTest.cpp): what the judge finds at a fraction of the fold, and the box's sides.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "OutlineSweep.h"
#include "fold/Fold.h"
#include "fold/Judge.h"
#include "fold/Notes.h"

namespace veltrano::sweep {

// Whether a sweep over a catalogue's styles takes this one in this shard of shards: its name
// begins with one of the prefixes (none given: every style), holds the text of
// VELTRANO_FOLD_SWEEP where that is set, and falls in the shard by its hash, so that each
// style's cases run in one shard.
inline bool SweepTakes(const std::string& name, const std::vector<std::string>& prefixes, int shard,
                       int shards) {
    if (!prefixes.empty() && std::none_of(prefixes.begin(), prefixes.end(),
                                          [&](const auto& p) { return name.rfind(p, 0) == 0; }))
        return false;
    if (const char* filter = std::getenv("VELTRANO_FOLD_SWEEP"))
        if (name.find(filter) == std::string::npos) return false;
    return static_cast<int>(std::hash<std::string>{}(name) % static_cast<std::size_t>(shards)) ==
           shard;
}

struct FoldVerdict {
    std::vector<fold::BoardCrossing> crossings;  // deeper than the judge's tolerance
    std::vector<fold::FoldNote> notes;           // crossings and torn creases (fold/Notes.h)
    std::array<double, 3> sides{};               // the boards' extents, longest first
};

// The net folded by fraction of angles (one a hinge; empty: its defaults) from its base.
inline FoldVerdict JudgeFoldAt(const fold::Net& net, double fraction,
                               std::span<const double> angles = {}) {
    std::vector<double> a = fold::AnglesOf(net);
    if (angles.size() == a.size()) a.assign(angles.begin(), angles.end());
    const std::vector<fold::Pose> poses = fold::FoldPoses(net, a, fraction, net.base);
    FoldVerdict v;
    v.crossings = fold::BoardCrossings(net, poses, fold::CrossingTolerance(net));
    v.notes = fold::FoldNotes(net, poses);
    fold::Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
    for (std::size_t i = 0; i < net.panels.size(); ++i) {
        if (net.panels[i].gable) continue;  // the box under a gable top is L x W x H
        for (const fold::Vec2& p : net.panels[i].outline)
            for (double z : {0.0, -net.thickness}) {
                const fold::Vec3 q = poses[i].Apply({p.x, p.y, z});
                lo = {std::min(lo.x, q.x), std::min(lo.y, q.y), std::min(lo.z, q.z)};
                hi = {std::max(hi.x, q.x), std::max(hi.y, q.y), std::max(hi.z, q.z)};
            }
    }
    v.sides = {hi.x - lo.x, hi.y - lo.y, hi.z - lo.z};
    std::sort(v.sides.begin(), v.sides.end(), std::greater<>());
    return v;
}

// The octagonal pizza boxes (corrugated samples) at the sizes the fold sweep folds each at.
inline constexpr std::pair<const char*, Size> kOctagonalBoxes[] = {
    {"Pizzabox_01", {300, 300, 50, -1, -1, 0}},
    {"Pizzabox_01", {406, 406, 67, -1, -1, 0.34}},
    {"Pizzabox_02", {300, 300, 50, -1, -1, 0}},
    {"Pizzabox_02", {442, 442, 73, -1, -1, 0.49}},
};

}  // namespace veltrano::sweep
