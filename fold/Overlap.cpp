// Where folded panels share board, and the search stage that stands a strip on as one board.
#include "fold/Overlap.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace fold {
namespace {

// A panel lying within a degree of another's plane is parallel to it.
const double kParallel = std::cos(std::numbers::pi / 180);

struct Frame {
    double r[9];
    Vec3 t;
};

// The motion from panel j's flat frame into panel i's: pose_i^-1 after pose_j.
Frame Relative(const Pose& i, const Pose& j) {
    Frame f;
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) {
            double s = 0;
            for (int k = 0; k < 3; ++k) s += i.r[k * 3 + a] * j.r[k * 3 + b];
            f.r[a * 3 + b] = s;
        }
    const Vec3 d{j.t.x - i.t.x, j.t.y - i.t.y, j.t.z - i.t.z};
    f.t = {i.r[0] * d.x + i.r[3] * d.y + i.r[6] * d.z, i.r[1] * d.x + i.r[4] * d.y + i.r[7] * d.z,
           i.r[2] * d.x + i.r[5] * d.y + i.r[8] * d.z};
    return f;
}

Vec3 Map(const Frame& f, Vec3 p) {
    return {f.r[0] * p.x + f.r[1] * p.y + f.r[2] * p.z + f.t.x,
            f.r[3] * p.x + f.r[4] * p.y + f.r[5] * p.z + f.t.y,
            f.r[6] * p.x + f.r[7] * p.y + f.r[8] * p.z + f.t.z};
}

// The inverse motion's image of p.
Vec3 Unmap(const Frame& f, Vec3 p) {
    const Vec3 d{p.x - f.t.x, p.y - f.t.y, p.z - f.t.z};
    return {f.r[0] * d.x + f.r[3] * d.y + f.r[6] * d.z, f.r[1] * d.x + f.r[4] * d.y + f.r[7] * d.z,
            f.r[2] * d.x + f.r[5] * d.y + f.r[8] * d.z};
}

using Rings = std::vector<std::vector<Vec2>>;

Rings RingsOf(const Panel& p) {
    Rings rings{p.outline};
    rings.insert(rings.end(), p.holes.begin(), p.holes.end());
    return rings;
}

bool Inside(const Rings& rings, Vec2 v) {
    bool in = false;
    for (const auto& ring : rings)
        for (std::size_t a = 0, n = ring.size(), b = n - 1; a < n; b = a++) {
            const Vec2 p = ring[a], q = ring[b];
            if ((p.y > v.y) != (q.y > v.y) && v.x < p.x + (q.x - p.x) * (v.y - p.y) / (q.y - p.y))
                in = !in;
        }
    return in;
}

// Whether v lies inside the rings and farther than margin from every edge.
bool Within(const Rings& rings, Vec2 v, double margin) {
    if (!Inside(rings, v)) return false;
    for (const auto& ring : rings)
        for (std::size_t a = 0, n = ring.size(), b = n - 1; a < n; b = a++) {
            const Vec2 p = ring[b], q = ring[a];
            const double dx = q.x - p.x, dy = q.y - p.y, len2 = dx * dx + dy * dy;
            double s = len2 > 0 ? ((v.x - p.x) * dx + (v.y - p.y) * dy) / len2 : 0;
            s = std::clamp(s, 0.0, 1.0);
            if (std::hypot(v.x - p.x - s * dx, v.y - p.y - s * dy) <= margin) return false;
        }
    return true;
}

// The stretches of the line at + s dir that lie inside the rings, by s.
std::vector<std::pair<double, double>> Stretches(std::vector<double> cuts) {
    std::sort(cuts.begin(), cuts.end());
    std::vector<std::pair<double, double>> out;
    for (std::size_t k = 0; k + 1 < cuts.size(); k += 2) out.emplace_back(cuts[k], cuts[k + 1]);
    return out;
}

struct Folded {
    Rings rings;
    Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;  // its flat outline's box
};

// The board panels i and j share, j seen in i's frame f.
double Shared(const Folded& i, const Folded& j, const Frame& f, double t) {
    const double margin = 2 * t + 0.5;
    const Vec3 n{f.r[2], f.r[5], f.r[8]};  // j's inside normal in i's frame
    if (std::abs(n.z) > kParallel) {
        // The same board: facing the same way, the inside faces within a quarter thickness of
        // each other. Flaps drawn to lie one over the other are set apart by the creases'
        // allowances, walls back to back face away from each other.
        if (n.z < 0) return 0;
        double z = 0;
        std::size_t count = 0;
        for (const auto& ring : j.rings)
            for (const Vec2& v : ring) z += Map(f, {v.x, v.y, 0}).z, ++count;
        if (std::abs(z / static_cast<double>(count)) > t / 4) return 0;
        Rings seen = j.rings;
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        for (auto& ring : seen)
            for (Vec2& v : ring) {
                const Vec3 p = Map(f, {v.x, v.y, 0});
                v = {p.x, p.y};
                x0 = std::min(x0, v.x), y0 = std::min(y0, v.y);
                x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
            }
        x0 = std::max(x0, i.x0) + margin, y0 = std::max(y0, i.y0) + margin;
        x1 = std::min(x1, i.x1) - margin, y1 = std::min(y1, i.y1) - margin;
        if (x1 <= x0 || y1 <= y0) return 0;
        // The common area sampled on a grid of at most 24 x 24 points.
        const double step = std::max({1.0, (x1 - x0) / 24, (y1 - y0) / 24});
        double area = 0;
        for (double y = y0 + step / 2; y < y1; y += step)
            for (double x = x0 + step / 2; x < x1; x += step)
                if (Within(i.rings, {x, y}, margin) && Within(seen, {x, y}, margin))
                    area += step * step;
        return area;
    }
    // Crossing: the line where j's middle surface meets i's (z = -t/2), the stretches of it in
    // both panels.
    const Vec2 dir{-n.y / std::hypot(n.x, n.y), n.x / std::hypot(n.x, n.y)};
    std::vector<Vec2> points;
    for (const auto& ring : j.rings)
        for (std::size_t a = 0, m = ring.size(), b = m - 1; a < m; b = a++) {
            const Vec3 p = Map(f, {ring[b].x, ring[b].y, -t / 2});
            const Vec3 q = Map(f, {ring[a].x, ring[a].y, -t / 2});
            const double dp = p.z + t / 2, dq = q.z + t / 2;
            if ((dp > 0) == (dq > 0)) continue;
            const double s = dp / (dp - dq);
            points.push_back({p.x + (q.x - p.x) * s, p.y + (q.y - p.y) * s});
        }
    if (points.size() < 2) return 0;
    const Vec2 at = points.front();
    std::vector<double> cutsJ, cutsI;
    for (const Vec2& p : points) cutsJ.push_back((p.x - at.x) * dir.x + (p.y - at.y) * dir.y);
    for (const auto& ring : i.rings)
        for (std::size_t a = 0, m = ring.size(), b = m - 1; a < m; b = a++) {
            const Vec2 p = ring[b], q = ring[a];
            const double cp = dir.x * (p.y - at.y) - dir.y * (p.x - at.x);
            const double cq = dir.x * (q.y - at.y) - dir.y * (q.x - at.x);
            if ((cp > 0) == (cq > 0)) continue;
            const double s = cp / (cp - cq);
            const Vec2 v{p.x + (q.x - p.x) * s, p.y + (q.y - p.y) * s};
            cutsI.push_back((v.x - at.x) * dir.x + (v.y - at.y) * dir.y);
        }
    const auto inJ = Stretches(std::move(cutsJ)), inI = Stretches(std::move(cutsI));
    double length = 0;
    for (const auto& [a0, a1] : inI)
        for (const auto& [b0, b1] : inJ) {
            const double s0 = std::max(a0, b0), s1 = std::min(a1, b1);
            if (s1 <= s0) continue;
            // Sampled a millimetre apart: only what lies clear of both panels' edges counts.
            const int steps = std::max(1, static_cast<int>(std::ceil(s1 - s0)));
            const double step = (s1 - s0) / steps;
            for (int k = 0; k < steps; ++k) {
                const double s = s0 + (k + 0.5) * step;
                const Vec2 v{at.x + s * dir.x, at.y + s * dir.y};
                const Vec3 back = Unmap(f, {v.x, v.y, -t / 2});
                if (Within(i.rings, v, margin) && Within(j.rings, {back.x, back.y}, margin))
                    length += step;
            }
        }
    return length * t;
}

}  // namespace

double SharedBoard(const Net& net, std::span<const double> angles) {
    const std::size_t n = net.panels.size();
    if (n < 2 || net.base < 0) return 0;
    const std::vector<Pose> poses = FoldPoses(net, angles, 1, net.base);
    const double t = net.thickness;
    std::vector<Folded> folded(n);
    for (std::size_t i = 0; i < n; ++i) {
        Folded& p = folded[i];
        p.rings = RingsOf(net.panels[i]);
        for (const Vec2& v : net.panels[i].outline) {
            p.x0 = std::min(p.x0, v.x), p.y0 = std::min(p.y0, v.y);
            p.x1 = std::max(p.x1, v.x), p.y1 = std::max(p.y1, v.y);
            for (double z : {0.0, -t}) {
                const Vec3 q = poses[i].Apply({v.x, v.y, z});
                p.lo = {std::min(p.lo.x, q.x), std::min(p.lo.y, q.y), std::min(p.lo.z, q.z)};
                p.hi = {std::max(p.hi.x, q.x), std::max(p.hi.y, q.y), std::max(p.hi.z, q.z)};
            }
        }
    }
    std::vector<char> joined(n * n, 0);
    for (const Hinge& h : net.hinges)
        if (h.a >= 0 && h.b >= 0) {
            joined[static_cast<std::size_t>(h.a) * n + static_cast<std::size_t>(h.b)] = 1;
            joined[static_cast<std::size_t>(h.b) * n + static_cast<std::size_t>(h.a)] = 1;
        }
    double shared = 0;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            if (joined[i * n + j]) continue;
            const Folded &a = folded[i], &b = folded[j];
            if (a.hi.x <= b.lo.x || b.hi.x <= a.lo.x || a.hi.y <= b.lo.y || b.hi.y <= a.lo.y ||
                a.hi.z <= b.lo.z || b.hi.z <= a.lo.z)
                continue;
            shared += Shared(a, b, Relative(poses[i], poses[j]), t);
        }
    return shared;
}

void StraightenOn(Net& best, const std::vector<char>& tree,
                  const std::function<double(const Net&)>& past,
                  const std::function<bool(const Net& trial, const Net& best)>& keeps) {
    const std::size_t n = best.panels.size(), m = best.hinges.size();
    if (best.base < 0 || static_cast<std::size_t>(best.base) >= n) return;
    // The tree's panels from the base: each hinge's far panel, and the hinges below each panel.
    std::vector<std::vector<std::size_t>> below(n);
    std::vector<int> far(m, -1);
    std::vector<char> reached(n, 0);
    reached[static_cast<std::size_t>(best.base)] = 1;
    std::vector<int> order{best.base};
    for (std::size_t k = 0; k < order.size(); ++k) {
        const int from = order[k];
        for (std::size_t h = 0; h < m; ++h) {
            const Hinge& g = best.hinges[h];
            if (!tree[h] || (g.a != from && g.b != from)) continue;
            const int to = g.a == from ? g.b : g.a;
            if (to < 0 || reached[static_cast<std::size_t>(to)]) continue;
            reached[static_cast<std::size_t>(to)] = 1;
            far[h] = to;
            below[static_cast<std::size_t>(from)].push_back(h);
            order.push_back(to);
        }
    }
    // Each hinge's hinges beyond it and the board they carry.
    std::vector<std::vector<std::size_t>> beyond(m);
    std::vector<double> carried(m, 0);
    for (std::size_t h = 0; h < m; ++h) {
        if (far[h] < 0) continue;
        std::vector<int> panels{far[h]};
        for (std::size_t k = 0; k < panels.size(); ++k) {
            carried[h] += best.panels[static_cast<std::size_t>(panels[k])].area;
            for (std::size_t g : below[static_cast<std::size_t>(panels[k])]) {
                beyond[h].push_back(g);
                panels.push_back(far[g]);
            }
        }
    }
    // Hinges alike: as long as each other, at the same angle and carrying as much board (the
    // two halves of a partition, one from each wall), together first, then each alone.
    auto lengthOf = [&](std::size_t h) {
        const Hinge& g = best.hinges[h];
        return std::hypot(g.q.x - g.p.x, g.q.y - g.p.y);
    };
    std::vector<std::vector<std::size_t>> moves;
    for (std::size_t h = 0; h < m; ++h) {
        if (far[h] < 0) continue;
        std::vector<std::size_t> alike;
        for (std::size_t k = 0; k < m; ++k)
            if (far[k] >= 0 && std::abs(lengthOf(k) - lengthOf(h)) <= 0.5 &&
                best.hinges[k].angle == best.hinges[h].angle &&
                std::abs(carried[k] - carried[h]) <= 0.01 * carried[h] + 1)
                alike.push_back(k);
        if (alike.size() > 1 && alike.front() == h) moves.push_back(alike);
    }
    for (std::size_t h = 0; h < m; ++h)
        if (far[h] >= 0) moves.push_back({h});
    const double slack = 4 * best.thickness;
    double now = past(best), shared = SharedBoard(best, AnglesOf(best));
    if (now <= 0) return;
    for (const auto& move : moves) {
        if (now <= 0 && shared <= slack) break;
        for (double a : {0.0, 180.0, -90.0, 90.0}) {
            Net trial = best;
            bool changes = false;
            for (std::size_t h : move) {
                changes |= trial.hinges[h].angle != a, trial.hinges[h].angle = a;
                for (std::size_t g : beyond[h])
                    changes |= trial.hinges[g].angle != 0, trial.hinges[g].angle = 0;
            }
            if (!changes) continue;
            const double o = past(trial);
            if (o > now || !keeps(trial, best)) continue;
            const double s = SharedBoard(trial, AnglesOf(trial));
            // Nearer the sizes sharing no more board, or sharing less and no farther.
            if (!(o < now - 2 * best.thickness && s <= shared + slack) && s >= shared - slack)
                continue;
            best = std::move(trial);
            now = o;
            shared = s;
            break;
        }
    }
}

}  // namespace fold
