#pragma once
// Between two of the order's samples: the boards that may pass into each other there, read from
// how far apart each two stand at either sample and how far a point of one moves against the
// other, judged again between the two, halving, down to a floor.
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

// The smallest span of the fold judged between two samples (a twentieth of a sample's).
inline constexpr double kBetweenFloor = 0.0005;

class Between {
  public:
    Between(const Net& net, double tolerance);
    // Pairs (a < b) of panels, one of which moved (moved[p]) between poses p0 and p1, that may
    // pass more than the tolerance into each other on the way: how far apart the two stand at p0
    // and at p1 (a bound from below: their boxes, and each board's plane against the other's
    // points) is less, together, than the most a point of one moves against the other, less the
    // tolerance twice. Panels on a crease with each other or meeting in the flat net (a corner, a
    // slot's end) are left to the samples. among: only these pairs are read; all: every pair
    // (an index of the boards' boxes swept over the span).
    std::vector<std::pair<int, int>> MayMeet(std::span<const Pose> p0, std::span<const Pose> p1,
                                             std::span<const char> moved,
                                             std::span<const std::pair<int, int>> among,
                                             bool all) const;

  private:
    bool Meets(std::span<const Pose> p0, std::span<const Pose> p1, int a, int b) const;
    double t_, tolerance_;
    std::vector<std::vector<Vec3>> points_;  // each panel's outline at both faces, flat
    // Each panel's sides in its own frame: a point q is beyond one by Dot(out, q) - at.
    struct Side {
        Vec3 out;
        double at = 0;
    };
    std::vector<std::vector<Side>> sides_;
    std::vector<std::pair<int, int>> flat_;  // pairs on a crease or meeting flat, sorted
};

// A moment judged between two samples and the crossings found there.
struct BetweenMoment {
    double t = 0;
    std::vector<OrderCrossing> crossings;
};

// The moments between samples s0 and s1 (their poses p0, p1; the panels that moved between them)
// where the pairs that may meet are judged again, halving the span while a pair may meet in it
// and its halves are no less than kBetweenFloor; the crossings of pairs in skip (found at s0 or
// s1) are left out. posesAt gives the poses at a moment of the fold.
std::vector<BetweenMoment> JudgeBetween(const Between& between, double s0, std::span<const Pose> p0,
                                        double s1, std::span<const Pose> p1,
                                        std::span<const char> moved,
                                        std::span<const std::pair<int, int>> skip,
                                        const std::function<std::vector<Pose>(double)>& posesAt,
                                        const CrossingJudge& judge);

}  // namespace fold
