#include "TaperedBox.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace veltrano::sweep {
namespace {

using fold::Vec2;
using fold::Vec3;

constexpr double kDegree = std::numbers::pi / 180;

double Sine(Vec2 u, Vec2 v) {
    return std::abs(u.x * v.y - u.y * v.x) / (std::hypot(u.x, u.y) * std::hypot(v.x, v.y));
}

// The folded board's box in the frame, along its x, y and z.
std::array<double, 3> ExtentsIn(const fold::Net& net, const std::vector<fold::Pose>& poses,
                                const StandingFrame& frame) {
    Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
    for (std::size_t i = 0; i < net.panels.size(); ++i) {
        if (net.panels[i].gable) continue;
        for (const Vec2& v : net.panels[i].outline)
            for (double z : {0.0, -net.thickness}) {
                const Vec3 p = poses[i].Apply({v.x, v.y, z});
                const Vec3 q{fold::Dot(p, frame.x), fold::Dot(p, frame.y), fold::Dot(p, frame.z)};
                lo = {std::min(lo.x, q.x), std::min(lo.y, q.y), std::min(lo.z, q.z)};
                hi = {std::max(hi.x, q.x), std::max(hi.y, q.y), std::max(hi.z, q.z)};
            }
    }
    return {hi.x - lo.x, hi.y - lo.y, hi.z - lo.z};
}

}  // namespace

std::array<double, 3> Frustum::Box() const {
    return {std::max(L, L2), std::max(W, W2), H};
}

double Frustum::LeanOfLengthWalls() const {
    return std::atan(std::abs(W2 - W) / 2 / H) / kDegree;
}

double Frustum::LeanOfWidthWalls() const {
    return std::atan(std::abs(L2 - L) / 2 / H) / kDegree;
}

Frustum FrustumOf(const doc::CVeltranoDoc& d) {
    return {d.m_dLength, d.m_dWidth, d.m_dHeight, d.m_dTopLength, d.m_dTopWidth};
}

StandingFrame FrameOf(const fold::Net& net, const std::vector<fold::Pose>& poses,
                      const Frustum& f) {
    // The base wall's bottom and top edges: the two parallel straight runs of its outline that
    // lie farthest apart (its side edges, fanned, are not parallel).
    const auto& ring = net.panels[static_cast<std::size_t>(net.base)].outline;
    struct Run {
        Vec2 p, q;
    };
    std::vector<Run> runs;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vec2 p = ring[i], q = ring[(i + 1) % ring.size()];
        if (!runs.empty() &&
            Sine({runs.back().q.x - runs.back().p.x, runs.back().q.y - runs.back().p.y},
                 {q.x - p.x, q.y - p.y}) < 1e-6)
            runs.back().q = q;
        else
            runs.push_back({p, q});
    }
    Vec2 u{1, 0};
    double apart = -1, length = 0;
    for (const Run& a : runs)
        for (const Run& b : runs) {
            const Vec2 da{a.q.x - a.p.x, a.q.y - a.p.y}, db{b.q.x - b.p.x, b.q.y - b.p.y};
            const double la = std::hypot(da.x, da.y), lb = std::hypot(db.x, db.y);
            if (&a == &b || la < 5 || lb < 5 || Sine(da, db) > 1e-4) continue;
            const double off = std::abs(da.x * (b.p.y - a.p.y) - da.y * (b.p.x - a.p.x)) / la;
            if (off > apart) apart = off, u = {da.x / la, da.y / la}, length = std::max(la, lb);
        }
    // A wall along L leans as the width changes, one along W as the length does.
    const bool alongL =
        std::abs(length - std::max(f.L, f.L2)) < std::abs(length - std::max(f.W, f.W2));
    const double lean = (alongL ? f.LeanOfLengthWalls() : f.LeanOfWidthWalls()) * kDegree;
    const Vec3 x{u.x, u.y, 0}, across{-u.y, u.x, 0};
    StandingFrame best{};
    double least = 1e300;
    auto keep = [&](const StandingFrame& frame) {
        const auto s = SidesIn(net, poses, frame);
        if (s[0] + s[1] + s[2] < least) least = s[0] + s[1] + s[2], best = frame;
    };
    for (double sign : {1.0, -1.0}) {
        StandingFrame frame{x, {}, {}};
        frame.z = {std::cos(lean) * across.x, std::cos(lean) * across.y, sign * std::sin(lean)};
        frame.y = fold::Cross(frame.z, frame.x);
        keep(frame);
    }
    // A base square to the axis: an end's flap or the lid, the largest panel of a low tube or
    // of one whose lid is as large as its walls.
    keep({x, across, {0, 0, 1}});
    // x along L: the walls along L face across y. A base wall along W, or a square base's
    // edge, gives x along W: turned a quarter round the axis.
    const auto e = ExtentsIn(net, poses, best);
    if (std::abs(e[0] - std::max(f.L, f.L2)) > std::abs(e[0] - std::max(f.W, f.W2)) &&
        std::abs(e[1] - std::max(f.W, f.W2)) > std::abs(e[1] - std::max(f.L, f.L2)))
        best = {best.y, {-best.x.x, -best.x.y, -best.x.z}, best.z};
    return best;
}

std::array<double, 3> SidesIn(const fold::Net& net, const std::vector<fold::Pose>& poses,
                              const StandingFrame& frame) {
    std::array<double, 3> s = ExtentsIn(net, poses, frame);
    std::sort(s.begin(), s.end(), std::greater<>());
    return s;
}

bool FacesAsTheFrustum(Vec3 normal, const StandingFrame& frame, const Frustum& f) {
    const Vec3 n{fold::Dot(normal, frame.x), fold::Dot(normal, frame.y),
                 fold::Dot(normal, frame.z)};
    const double near = std::cos(kDegree);
    if (std::max({std::abs(n.x), std::abs(n.y), std::abs(n.z)}) >= near) return true;
    // The walls along L face across y, tilted toward the axis; those along W across x.
    const double l = f.LeanOfLengthWalls() * kDegree, w = f.LeanOfWidthWalls() * kDegree;
    return std::abs(n.y) * std::cos(l) + std::abs(n.z) * std::sin(l) >= near ||
           std::abs(n.x) * std::cos(w) + std::abs(n.z) * std::sin(w) >= near;
}

}  // namespace veltrano::sweep
