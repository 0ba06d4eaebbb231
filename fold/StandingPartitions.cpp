#include "fold/StandingPartitions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "fold/Judge.h"

namespace fold {

namespace {

struct Partition {
    std::size_t hinge = 0;        // the crease it stands on
    std::vector<int> panels;      // the partition's own and everything hung beyond it
    std::vector<std::size_t> on;  // the tree's hinges among those panels
    double reach = 0;             // the farthest its boards run from the crease, flat
    double area = 0;
};

// The distance of p from the line through a and b, in the flat.
double OffLine(Vec2 p, Vec2 a, Vec2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    return len > 0 ? std::abs((p.x - a.x) * dy - (p.y - a.y) * dx) / len : 0;
}

// The extent along n of the folded panels that are not marked, both faces of every board.
void Extent(const Net& net, const std::vector<Pose>& poses, const std::vector<char>& skip, Vec3 n,
            double& lo, double& hi) {
    lo = 1e300, hi = -1e300;
    for (std::size_t i = 0; i < net.panels.size(); ++i) {
        if (skip[i]) continue;
        for (const Vec2& p : net.panels[i].outline)
            for (double z : {0.0, -net.thickness}) {
                const double d = Dot(poses[i].Apply({p.x, p.y, z}), n);
                lo = std::min(lo, d), hi = std::max(hi, d);
            }
    }
}

std::vector<Partition> FindPartitions(const Net& net) {
    std::vector<Partition> found;
    if (net.base < 0) return found;
    const HingeTree tree = TreeOf(net, net.base);
    const std::vector<Pose> poses = FoldPoses(net, AnglesOf(net), 1, net.base);
    const double t = net.thickness;
    std::vector<std::vector<int>> children(net.panels.size());
    for (std::size_t i = 0; i < net.panels.size(); ++i)
        if (tree.parent[i] >= 0)
            children[static_cast<std::size_t>(tree.parent[i])].push_back(static_cast<int>(i));
    for (std::size_t c = 0; c < net.panels.size(); ++c) {
        const int h = tree.hinge[c], a = tree.parent[c];
        if (h < 0 || a < 0 || a == net.base) continue;
        Partition part;
        part.hinge = static_cast<std::size_t>(h);
        std::vector<char> in(net.panels.size(), 0);
        for (std::vector<int> next{static_cast<int>(c)}; !next.empty();) {
            const int p = next.back();
            next.pop_back();
            in[static_cast<std::size_t>(p)] = 1;
            part.panels.push_back(p);
            for (int k : children[static_cast<std::size_t>(p)]) next.push_back(k);
        }
        // Nothing beyond it closes a ring or hangs from elsewhere.
        bool free = true;
        for (std::size_t g = 0; g < net.hinges.size() && free; ++g) {
            const Hinge& k = net.hinges[g];
            if (g == part.hinge || k.a < 0 || k.b < 0) continue;
            const bool ia = in[static_cast<std::size_t>(k.a)],
                       ib = in[static_cast<std::size_t>(k.b)];
            if (ia != ib) free = false;
            if (ia && ib &&
                std::find(tree.hinge.begin(), tree.hinge.end(), static_cast<int>(g)) ==
                    tree.hinge.end())
                free = false;
        }
        if (!free || part.panels.size() < 2) continue;
        const Hinge& g = net.hinges[part.hinge];
        for (int p : part.panels) {
            const Panel& panel = net.panels[static_cast<std::size_t>(p)];
            part.area += panel.area;
            for (const Vec2& v : panel.outline)
                part.reach = std::max(part.reach, OffLine(v, g.p, g.q));
            if (p != static_cast<int>(c))
                part.on.push_back(
                    static_cast<std::size_t>(tree.hinge[static_cast<std::size_t>(p)]));
        }
        // Laid on the face: run on flat from its flap or folded back over it.
        if (g.angle != 0 && std::abs(g.angle) != 180) continue;
        // The flap lies on a face of the box, and the partition spans the box's inside from it.
        const Vec3 n = poses[static_cast<std::size_t>(a)].Turn({0, 0, 1});
        std::vector<char> skip = in;
        double lo = 0, hi = 0;
        Extent(net, poses, skip, n, lo, hi);
        const Panel& flap = net.panels[static_cast<std::size_t>(a)];
        const double at =
            Dot(poses[static_cast<std::size_t>(a)].Apply({flap.centroid.x, flap.centroid.y, 0}), n);
        const double depth = hi - lo;
        const bool onFace = std::min(at - lo, hi - at) <= 3 * t;
        if (!onFace || part.reach > depth || part.reach < depth - 5 * t) continue;
        // Its crease runs across the face inside the box, away from its walls (a lid's or a
        // wall's flap folding down at the box's rim is no partition).
        const Pose& flapPose = poses[static_cast<std::size_t>(a)];
        const Vec3 p0 = flapPose.Apply({g.p.x, g.p.y, 0}), p1 = flapPose.Apply({g.q.x, g.q.y, 0});
        Vec3 across = Cross(n, Minus(p1, p0));
        const double len = std::sqrt(Dot(across, across));
        if (len <= 0) continue;
        across = {across.x / len, across.y / len, across.z / len};
        Extent(net, poses, std::vector<char>(net.panels.size(), 0), across, lo, hi);
        const double crease = Dot(p0, across);
        if (std::min(crease - lo, hi - crease) < 4 * t) continue;
        found.push_back(std::move(part));
    }
    return found;
}

Net Stood(const Net& from, const std::vector<const Partition*>& parts, double angle) {
    Net trial = from;
    for (const Partition* p : parts) {
        trial.hinges[p->hinge].angle = angle;
        for (std::size_t k : p->on) trial.hinges[k].angle = 0;
    }
    return trial;
}

}  // namespace

void StandPartitions(Net& best, const PartitionMeasures& m, double closed) {
    const std::vector<Partition> parts = FindPartitions(best);
    if (parts.empty()) return;
    auto crossed = [&](const Net& n) {
        Net laid = n;
        m.stack(laid);
        return CrossedDepth(laid);
    };
    // Those of one size together first (a box's partitions from both long walls), then alone.
    std::vector<std::vector<const Partition*>> tries;
    for (const Partition& p : parts) {
        std::vector<const Partition*> alike;
        for (const Partition& q : parts)
            if (std::abs(q.reach - p.reach) <= 0.5 && std::abs(q.area - p.area) <= 0.02 * p.area)
                alike.push_back(&q);
        if (alike.size() > 1 && alike.front() == &p) tries.push_back(alike);
    }
    for (const Partition& p : parts) tries.push_back({&p});
    double torn = m.tear(best), past = m.past(best), deep = crossed(best);
    std::vector<char> done(best.hinges.size(), 0);
    for (const auto& group : tries) {
        if (std::any_of(group.begin(), group.end(),
                        [&](const Partition* p) { return done[p->hinge]; }))
            continue;
        for (double angle : {90.0, -90.0}) {
            Net trial = Stood(best, group, angle);
            if (m.tear(trial) > torn + closed || m.past(trial) > past + best.thickness) continue;
            const double d = crossed(trial);
            if (d > deep + 1e-9) continue;
            best = std::move(trial);
            torn = m.tear(best), past = m.past(best), deep = d;
            for (const Partition* p : group) done[p->hinge] = 1;
            break;
        }
    }
}

}  // namespace fold
