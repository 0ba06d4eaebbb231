// The boards that may pass into each other between two of the order's samples (fold/Between.h).
#include "fold/Between.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>

namespace fold {
namespace {

// Whether two outlines of the flat net come within reach of each other (they do not cross).
bool OutlinesMeet(std::span<const Vec2> u, std::span<const Vec2> w, double reach) {
    for (auto [x, y] : {std::pair{u, w}, std::pair{w, u}})
        for (const Vec2& p : x)
            for (std::size_t k = 0; k < y.size(); ++k)
                if (DistanceToSegment(p, y[k], y[(k + 1) % y.size()]) <= reach) return true;
    return false;
}

using Box = std::array<double, 6>;  // lo x, y, z, hi x, y, z

Box Empty() {
    const double inf = std::numeric_limits<double>::infinity();
    return {inf, inf, inf, -inf, -inf, -inf};
}

void Add(Box& b, Vec3 q) {
    b = {std::min(b[0], q.x), std::min(b[1], q.y), std::min(b[2], q.z),
         std::max(b[3], q.x), std::max(b[4], q.y), std::max(b[5], q.z)};
}

// How far apart two boxes stand (0 where they meet).
double Gap(const Box& a, const Box& b) {
    double g = 0;
    for (std::size_t k = 0; k < 3; ++k) g = std::max({g, b[k] - a[3 + k], a[k] - b[3 + k]});
    return g;
}

// Pairs (i < j) of boxes that meet, swept along x: each box against those still open.
template <typename Each>
void SweepBoxes(const std::vector<Box>& boxes, Each each) {
    std::vector<std::size_t> by(boxes.size());
    std::iota(by.begin(), by.end(), std::size_t{0});
    std::sort(by.begin(), by.end(),
              [&](std::size_t x, std::size_t y) { return boxes[x][0] < boxes[y][0]; });
    std::vector<std::size_t> open;
    for (const std::size_t i : by) {
        std::erase_if(open, [&](std::size_t j) { return boxes[j][3] < boxes[i][0]; });
        for (const std::size_t j : open)
            if (Gap(boxes[i], boxes[j]) <= 0)
                each(static_cast<int>(std::min(i, j)), static_cast<int>(std::max(i, j)));
        open.push_back(i);
    }
}

}  // namespace

Between::Between(const Net& net, double tolerance)
    : t_(net.thickness),
      tolerance_(tolerance),
      points_(net.panels.size()),
      sides_(net.panels.size()) {
    std::vector<Box> flat(net.panels.size(), Empty());
    for (std::size_t p = 0; p < net.panels.size(); ++p) {
        for (const Vec2& v : net.panels[p].outline)
            for (const double z : {0.0, -t_}) points_[p].push_back({v.x, v.y, z});
        for (const Vec3& q : points_[p]) Add(flat[p], q);
        // Its sides: its hull's edges across the board, and its two faces.
        const std::vector<Vec2> hull = HullOf(net.panels[p].outline);
        for (std::size_t k = 0; k < hull.size(); ++k) {
            const Vec2 u = hull[k], w = hull[(k + 1) % hull.size()];
            const double len = std::hypot(w.x - u.x, w.y - u.y);
            if (len <= 0) continue;
            const Vec3 out{(w.y - u.y) / len, -(w.x - u.x) / len, 0};
            sides_[p].push_back({out, out.x * u.x + out.y * u.y});
        }
        sides_[p].push_back({{0, 0, 1}, 0});
        sides_[p].push_back({{0, 0, -1}, t_});
        flat[p] = {flat[p][0] - t_, flat[p][1] - t_, flat[p][2],
                   flat[p][3] + t_, flat[p][4] + t_, flat[p][5]};
    }
    for (const Hinge& g : net.hinges)
        if (g.a >= 0 && g.b >= 0 && g.a != g.b)
            flat_.push_back({std::min(g.a, g.b), std::max(g.a, g.b)});
    SweepBoxes(flat, [&](int a, int b) {
        if (OutlinesMeet(net.panels[static_cast<std::size_t>(a)].outline,
                         net.panels[static_cast<std::size_t>(b)].outline, t_))
            flat_.push_back({a, b});
    });
    std::sort(flat_.begin(), flat_.end());
    flat_.erase(std::unique(flat_.begin(), flat_.end()), flat_.end());
}

namespace {

// How far a point's way between two poses may stray from the straight line joining its two
// places, for each unit of that line: the two poses a turn by some angle apart, the point goes
// round an arc (and along the turn's axis), which strays by half its chord times the tangent of
// a quarter of the angle; half as much again for the easing of the steps between samples.
double StrayOf(const Pose& from, const Pose& to) {
    const Pose motion = from.Inverse().Then(to);
    const double cosine = std::clamp((motion.r[0] + motion.r[4] + motion.r[8] - 1) / 2, -1.0, 1.0);
    return 0.75 * std::tan(std::acos(cosine) / 4);
}

}  // namespace

bool Between::Meets(std::span<const Pose> p0, std::span<const Pose> p1, int a, int b) const {
    const auto ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b);
    if (std::binary_search(flat_.begin(), flat_.end(), std::pair{a, b})) return false;
    // Whether y's points stay beyond one side of x's box all the way (its outline's box in its
    // own frame, its board under its face): each point, in x's frame, beyond that side at both
    // samples by more than its way may stray from the line between its two places, less the
    // tolerance.
    auto aside = [&](std::size_t x, std::size_t y) {
        const Pose in0 = p0[y].Then(p0[x].Inverse()), in1 = p1[y].Then(p1[x].Inverse());
        const double stray = StrayOf(in0, in1);
        const std::vector<Side>& sides = sides_[x];
        std::vector<char> beyond(sides.size(), 1);
        for (const Vec3& q : points_[y]) {
            const Vec3 q0 = in0.Apply(q), q1 = in1.Apply(q), d = Minus(q1, q0);
            // (A point that moves less than half the tolerance, a corner on or at the crease
            // the two turn about, lies so much more at either sample's place at most.)
            const double chord = std::sqrt(Dot(d, d));
            const double off = stray * chord - tolerance_ -
                               ((1 + 2 * stray) * chord < tolerance_ / 2 ? tolerance_ / 2 : 0);
            bool any = false;
            for (std::size_t k = 0; k < sides.size(); ++k) {
                if (!beyond[k]) continue;
                const Side& f = sides[k];
                beyond[k] = std::min(Dot(f.out, q0), Dot(f.out, q1)) - f.at >= off;
                any = any || beyond[k];
            }
            if (!any) return false;
        }
        return true;
    };
    // Two boards that move against each other by less than half the tolerance cross between the
    // samples within that of how they cross at them.
    const Pose b0 = p0[ib].Then(p0[ia].Inverse()), b1 = p1[ib].Then(p1[ia].Inverse());
    const double stray = 1 + 2 * StrayOf(b0, b1);
    double moves = 0;
    for (const Vec3& q : points_[ib]) {
        const Vec3 d = Minus(b1.Apply(q), b0.Apply(q));
        moves = std::max(moves, stray * std::sqrt(Dot(d, d)));
    }
    return moves >= tolerance_ / 2 && !aside(ia, ib) && !aside(ib, ia);
}

std::vector<std::pair<int, int>> Between::MayMeet(std::span<const Pose> p0,
                                                  std::span<const Pose> p1,
                                                  std::span<const char> moved,
                                                  std::span<const std::pair<int, int>> among,
                                                  bool all) const {
    std::vector<std::pair<int, int>> out;
    auto read = [&](int a, int b) {
        if ((moved[static_cast<std::size_t>(a)] || moved[static_cast<std::size_t>(b)]) &&
            Meets(p0, p1, a, b))
            out.push_back({a, b});
    };
    if (!all) {
        for (const auto& [a, b] : among) read(a, b);
        return out;
    }
    // Each board's box over the span: its boxes at both samples, reached out by as much as its
    // points may stray on the way and the tolerance (two boards whose so widened boxes part
    // cannot meet).
    const std::size_t n = std::min({points_.size(), p0.size(), p1.size()});
    std::vector<Box> swept(n, Empty());
    for (std::size_t p = 0; p < n; ++p) {
        const double stray = StrayOf(p0[p], p1[p]);
        double reach = 0;
        for (const Vec3& q : points_[p]) {
            const Vec3 at0 = p0[p].Apply(q), at1 = p1[p].Apply(q), d = Minus(at1, at0);
            Add(swept[p], at0), Add(swept[p], at1);
            reach = std::max(reach, stray * std::sqrt(Dot(d, d)));
        }
        reach += tolerance_ / 2;
        for (std::size_t k = 0; k < 3; ++k) swept[p][k] -= reach, swept[p][3 + k] += reach;
    }
    SweepBoxes(swept, read);
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<BetweenMoment> JudgeBetween(const Between& between, double s0, std::span<const Pose> p0,
                                        double s1, std::span<const Pose> p1,
                                        std::span<const char> moved,
                                        std::span<const std::pair<int, int>> skip,
                                        const std::function<std::vector<Pose>(double)>& posesAt,
                                        const CrossingJudge& judge) {
    std::vector<BetweenMoment> out;
    auto skipped = [&](const OrderCrossing& c) {
        const std::pair<int, int> key{std::min(c.a, c.b), std::max(c.a, c.b)};
        return std::find(skip.begin(), skip.end(), key) != skip.end();
    };
    // The span from (u0, q0) to (u1, q1), its pairs that may meet.
    std::function<void(double, std::span<const Pose>, double, std::span<const Pose>,
                       const std::vector<std::pair<int, int>>&)>
        span = [&](double u0, std::span<const Pose> q0, double u1, std::span<const Pose> q1,
                   const std::vector<std::pair<int, int>>& pairs) {
            if (pairs.empty() || (u1 - u0) / 2 < kBetweenFloor * (1 - 1e-9)) return;
            const double mid = (u0 + u1) / 2;
            const std::vector<Pose> at = posesAt(mid);
            BetweenMoment m{mid, {}};
            // Only the boards that may meet are judged there (each with every other board).
            std::vector<char> asked(moved.size(), 0);
            for (const auto& [a, b] : pairs)
                asked[static_cast<std::size_t>(a)] = asked[static_cast<std::size_t>(b)] = 1;
            for (const OrderCrossing& c : judge(at, asked))
                if (!skipped(c)) m.crossings.push_back(c);
            // A pair found crossing here is found: its halves need not look for it again.
            std::vector<std::pair<int, int>> open;
            for (const auto& [a, b] : pairs)
                if (std::none_of(m.crossings.begin(), m.crossings.end(),
                                 [&](const OrderCrossing& c) {
                                     return std::min(c.a, c.b) == a && std::max(c.a, c.b) == b;
                                 }))
                    open.push_back({a, b});
            const std::vector<std::pair<int, int>> left =
                between.MayMeet(q0, at, moved, open, false);
            span(u0, q0, mid, at, left);
            out.push_back(std::move(m));
            const std::vector<std::pair<int, int>> right =
                between.MayMeet(at, q1, moved, open, false);
            span(mid, at, u1, q1, right);
        };
    span(s0, p0, s1, p1, between.MayMeet(p0, p1, moved, {}, true));
    std::erase_if(out, [](const BetweenMoment& m) { return m.crossings.empty(); });
    return out;
}

}  // namespace fold
