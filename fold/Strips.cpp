#include "fold/Strips.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "fold/Judge.h"

namespace fold {

namespace {

bool Parallel(const Hinge& g, const Hinge& h) {
    const double gx = g.q.x - g.p.x, gy = g.q.y - g.p.y, hx = h.q.x - h.p.x, hy = h.q.y - h.p.y;
    const double gl = std::hypot(gx, gy), hl = std::hypot(hx, hy);
    if (gl <= 0 || hl <= 0) return false;
    return std::abs(gx * hy - gy * hx) <= 0.01 * gl * hl;  // within about half a degree
}

// Within -180 to 180, 180 kept as it is.
double Turn(double a) {
    while (a > 180) a -= 360;
    while (a < -180) a += 360;
    return a;
}

// What the folded box's crossings come to: the deepest, and the depths summed over the pairs
// of which one board is among moved and the other not.
struct Across {
    double deepest = 0, summed = 0;
};
Across CrossingsAcross(const Net& net, const std::vector<char>& moved) {
    Across r;
    const std::vector<Pose> poses = FoldPoses(net, AnglesOf(net), 1, net.base);
    for (const BoardCrossing& c : BoardCrossings(net, poses, CrossingTolerance(net))) {
        r.deepest = std::max(r.deepest, c.depth);
        if (moved[static_cast<std::size_t>(c.a)] != moved[static_cast<std::size_t>(c.b)])
            r.summed += c.depth;
    }
    return r;
}

}  // namespace

bool StandStripsOtherWays(Net& net, const std::function<bool(const Net&, const Net&)>& keep) {
    if (CrossedDepth(net) <= 0) return false;
    const HingeTree tree = TreeOf(net, net.base);
    const std::size_t n = net.panels.size();
    // The board each panel carries, itself and all beyond it (parents come before children in
    // the tree's order).
    std::vector<double> carried(n, 0);
    for (std::size_t i = 0; i < n; ++i) carried[i] = net.panels[i].area;
    for (auto at = tree.order.rbegin(); at != tree.order.rend(); ++at) {
        const int p = tree.parent[static_cast<std::size_t>(*at)];
        if (p >= 0) carried[static_cast<std::size_t>(p)] += carried[static_cast<std::size_t>(*at)];
    }
    // Each strip doubled back onto its parent, with the crease of each panel it carries on a
    // parallel crease: (the strip's crease, the next).
    struct Candidate {
        std::size_t in, out;
        double carries;
    };
    std::vector<Candidate> candidates;
    for (std::size_t c = 0; c < n; ++c) {
        const int s = tree.parent[c];
        if (s < 0) continue;
        const int in = tree.hinge[static_cast<std::size_t>(s)], out = tree.hinge[c];
        if (in < 0 || out < 0) continue;
        const Hinge& g = net.hinges[static_cast<std::size_t>(in)];
        const Hinge& h = net.hinges[static_cast<std::size_t>(out)];
        if (std::abs(g.angle) < 179.5 || !Parallel(g, h)) continue;
        // What it carries is a lid as large as the bottom (within 2 %), or larger: a flap or a
        // lining's tab doubled so is laid by the stages before.
        if (net.panels[c].area < 0.98 * net.panels[static_cast<std::size_t>(net.base)].area)
            continue;
        candidates.push_back(
            {static_cast<std::size_t>(in), static_cast<std::size_t>(out), carried[c]});
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& x, const Candidate& y) { return x.carries > y.carries; });
    constexpr std::size_t kMostStrips = 4;
    if (candidates.size() > kMostStrips) candidates.resize(kMostStrips);
    bool moved = false;
    for (const Candidate& k : candidates) {
        if (std::abs(net.hinges[k.in].angle) < 179.5) continue;  // moved by an earlier strip
        const double sum = net.hinges[k.in].angle + net.hinges[k.out].angle;
        // The strip and all it carries.
        std::vector<char> beyond(n, 0);
        for (const int i : tree.order) {
            const int h = tree.hinge[static_cast<std::size_t>(i)];
            const int p = tree.parent[static_cast<std::size_t>(i)];
            beyond[static_cast<std::size_t>(i)] =
                h == static_cast<int>(k.in) || (p >= 0 && beyond[static_cast<std::size_t>(p)]);
        }
        const Across before = CrossingsAcross(net, beyond);
        if (before.summed <= 0) continue;
        Net found;
        double least = before.summed - 1e-9;
        bool any = false;
        for (double a : {0.0, 90.0, -90.0}) {
            Net trial = net;
            trial.hinges[k.in].angle = a;
            trial.hinges[k.out].angle = Turn(sum - a);
            if (!keep(trial, net)) continue;
            const Across after = CrossingsAcross(trial, beyond);
            if (after.summed < least && after.deepest <= before.deepest + 1e-9)
                found = std::move(trial), least = after.summed, any = true;
        }
        if (!any) continue;
        net = std::move(found);
        moved = true;
    }
    return moved;
}

}  // namespace fold
