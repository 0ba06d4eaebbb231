// A tab giving as it enters a slot cut one board high at a crease (fold/SlotGive.h).
#include "fold/SlotGive.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "fold/Judge.h"

namespace fold {
namespace {

double ToRing(Vec2 p, std::span<const Vec2> ring) {
    double d = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < ring.size(); ++k)
        d = std::min(d, DistanceToSegment(p, ring[k], ring[(k + 1) % ring.size()]));
    return d;
}

// The distance of p from the line through a and b.
double ToLine(Vec2 p, Vec2 a, Vec2 b) {
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    return len > 0 ? std::abs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / len : 0;
}

// The polygon's part where keep(v) >= 0 (keep linear along each edge).
template <class F>
std::vector<Vec3> Clipped(const std::vector<Vec3>& ring, F keep) {
    std::vector<Vec3> out;
    for (std::size_t k = 0; k < ring.size(); ++k) {
        const Vec3 a = ring[k], b = ring[(k + 1) % ring.size()];
        const double fa = keep(a), fb = keep(b);
        if (fa >= 0) out.push_back(a);
        if ((fa >= 0) != (fb >= 0)) {
            const double s = fa / (fa - fb);
            out.push_back({a.x + s * (b.x - a.x), a.y + s * (b.y - a.y), a.z + s * (b.z - a.z)});
        }
    }
    return out;
}

}  // namespace

SlotGives::SlotGives(const Net& net, std::span<const Pose> folded) : thickness_(net.thickness) {
    const std::size_t n = std::min(net.panels.size(), folded.size());
    const double t = net.thickness, tol = CrossingTolerance(net);
    std::vector<std::vector<std::size_t>> hingesOf(n);
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& g = net.hinges[h];
        if (g.a < 0 || g.b < 0 || static_cast<std::size_t>(std::max(g.a, g.b)) >= n) continue;
        hingesOf[static_cast<std::size_t>(g.a)].push_back(h);
        hingesOf[static_cast<std::size_t>(g.b)].push_back(h);
    }
    auto other = [&](const Hinge& g, std::size_t p) {
        return static_cast<std::size_t>(g.a == static_cast<int>(p) ? g.b : g.a);
    };
    // Each tab: its tip's middle, its depth, and the give of its entry arc.
    struct Tab {
        Vec2 tip;
        double depth = 0, give = 0;
    };
    std::vector<Tab> tabs(n);
    // Each panel's creases to panels more than a flap (each hinge read once).
    std::vector<std::vector<std::size_t>> spans(n);
    for (std::size_t p = 0; p < n; ++p)
        for (std::size_t h : hingesOf[p])
            if (hingesOf[other(net.hinges[h], p)].size() > 1) spans[p].push_back(h);
    for (std::size_t p = 0; p < n; ++p) {
        if (hingesOf[p].size() != 1 || net.panels[p].outline.empty()) continue;
        const Hinge& g = net.hinges[hingesOf[p].front()];
        const std::size_t w = other(g, p);
        const std::vector<Vec2>& outline = net.panels[p].outline;
        double depth = 0;
        for (const Vec2& v : outline) depth = std::max(depth, ToLine(v, g.p, g.q));
        if (depth <= t) continue;
        Vec2 tip{0, 0};
        int far = 0;
        for (const Vec2& v : outline)
            if (ToLine(v, g.p, g.q) >= depth - t / 2) tip.x += v.x, tip.y += v.y, ++far;
        tip = {tip.x / far, tip.y / far};
        // The radius its wall's top swings the tab's crease along: the nearest crease of the
        // wall parallel to the tab's, to a panel more than a flap.
        const double len = std::hypot(g.q.x - g.p.x, g.q.y - g.p.y);
        if (len <= 0) continue;
        const Vec2 mid{(g.p.x + g.q.x) / 2, (g.p.y + g.q.y) / 2};
        double radius = std::numeric_limits<double>::infinity();
        for (std::size_t h : spans[w]) {
            const Hinge& e = net.hinges[h];
            const double el = std::hypot(e.q.x - e.p.x, e.q.y - e.p.y);
            if (el <= 0) continue;
            const double cross =
                ((g.q.x - g.p.x) * (e.q.y - e.p.y) - (g.q.y - g.p.y) * (e.q.x - e.p.x)) /
                (len * el);
            if (std::abs(cross) > 0.02) continue;
            radius = std::min(radius, ToLine(mid, e.p, e.q));
        }
        if (!std::isfinite(radius) || radius <= depth) continue;
        tabs[p] = {tip, depth, std::min(t / 2, depth * depth / (8 * radius))};
    }
    // Each panel's box in the folded box, the panels swept along x.
    struct Box {
        Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
    };
    std::vector<Box> boxes(n);
    std::vector<std::size_t> byLo;
    for (std::size_t p = 0; p < n; ++p) {
        if (net.panels[p].outline.empty()) continue;
        Box& b = boxes[p];
        for (const Vec2& v : net.panels[p].outline)
            for (double z : {0.0, -t}) {
                const Vec3 q = folded[p].Apply({v.x, v.y, z});
                b.lo = {std::min(b.lo.x, q.x), std::min(b.lo.y, q.y), std::min(b.lo.z, q.z)};
                b.hi = {std::max(b.hi.x, q.x), std::max(b.hi.y, q.y), std::max(b.hi.z, q.z)};
            }
        byLo.push_back(p);
    }
    std::sort(byLo.begin(), byLo.end(), [&](std::size_t i, std::size_t j) {
        return boxes[i].lo.x < boxes[j].lo.x || (boxes[i].lo.x == boxes[j].lo.x && i < j);
    });
    // Whether tab x lies in a slot of panel k: its middle's plane passes k's board only off k's
    // outline (within the tolerance of it) and within two boards of a crease of k.
    auto slotOf = [&](std::size_t x, std::size_t k) {
        const Tab& tab = tabs[x];
        const Hinge& g = net.hinges[hingesOf[x].front()];
        if (other(g, x) == k) return;
        const Pose back = folded[k].Inverse();
        std::vector<Vec3> ring;
        for (const Vec2& v : net.panels[x].outline)
            ring.push_back(back.Apply(folded[x].Apply({v.x, v.y, -t / 2})));
        ring = Clipped(ring, [](Vec3 v) { return -v.z; });
        ring = Clipped(ring, [t](Vec3 v) { return v.z + t; });
        if (ring.size() < 3) return;
        const std::vector<Vec2>& outline = net.panels[k].outline;
        Vec2 c{0, 0};
        for (const Vec3& v : ring) c.x += v.x, c.y += v.y;
        c = {c.x / static_cast<double>(ring.size()), c.y / static_cast<double>(ring.size())};
        // Its middle off k's board: a shoulder's corner grazing the notch's rounded end is the
        // judge's to weigh.
        if (InsideRing(outline, c) && ToRing(c, outline) > tol) return;
        std::vector<Vec2> patch{c};
        for (const Vec3& v : ring) patch.push_back({v.x, v.y});
        // The notch's crease: it runs on across the notch (the patch within its span, on k's side
        // and within two boards of it), and the die's crease is cut round a tongue of the panel
        // across it, which reaches over the notch: the patch's middle lies in that panel's
        // outline in the flat die.
        for (std::size_t h : hingesOf[k]) {
            const Hinge& e = net.hinges[h];
            const std::size_t across = other(e, k);
            if (across == x) continue;
            const double el = std::hypot(e.q.x - e.p.x, e.q.y - e.p.y);
            if (el <= 0) continue;
            const Vec2 u{(e.q.x - e.p.x) / el, (e.q.y - e.p.y) / el};
            const double side = SideOf(net.panels[k], e.p, e.q);
            bool near = true;
            for (const Vec2& v : patch) {
                const double along = (v.x - e.p.x) * u.x + (v.y - e.p.y) * u.y;
                const double off = side * (u.x * (v.y - e.p.y) - u.y * (v.x - e.p.x));
                near = near && along > tol && along < el - tol && off > -tol && off <= 2 * t + tol;
            }
            if (!near) continue;
            if (!InsideRing(net.panels[across].outline, c)) continue;
            TabSlot s;
            s.tab = static_cast<int>(x);
            s.notched = static_cast<int>(k);
            s.tongue = static_cast<int>(across);
            s.give = tab.give;
            s.tip = tab.tip;
            s.home = folded[x].Apply({tab.tip.x, tab.tip.y, -t / 2});
            s.reach = tab.depth + t;
            slots_.push_back(s);
            return;
        }
    };
    for (std::size_t a = 0; a < byLo.size(); ++a) {
        const std::size_t i = byLo[a];
        for (std::size_t b = a + 1; b < byLo.size() && boxes[byLo[b]].lo.x < boxes[i].hi.x; ++b) {
            const std::size_t j = byLo[b];
            if (std::min(boxes[i].hi.y, boxes[j].hi.y) < std::max(boxes[i].lo.y, boxes[j].lo.y) ||
                std::min(boxes[i].hi.z, boxes[j].hi.z) < std::max(boxes[i].lo.z, boxes[j].lo.z))
                continue;
            if (tabs[i].give > 0) slotOf(i, j);
            if (tabs[j].give > 0) slotOf(j, i);
        }
    }
    for (std::size_t s = 0; s < slots_.size(); ++s)
        for (int k : {slots_[s].notched, slots_[s].tongue})
            byPair_[std::minmax(slots_[s].tab, k)].push_back(s);
}

double SlotGives::At(std::span<const Pose> poses, int a, int b) const {
    const auto found = byPair_.find(std::minmax(a, b));
    if (found == byPair_.end()) return 0;
    double give = 0;
    for (std::size_t s : found->second) {
        const TabSlot& slot = slots_[s];
        if (static_cast<std::size_t>(slot.tab) >= poses.size()) continue;
        const Vec3 tip = poses[static_cast<std::size_t>(slot.tab)].Apply(
            {slot.tip.x, slot.tip.y, -thickness_ / 2});
        const Vec3 d = Minus(tip, slot.home);
        if (std::sqrt(Dot(d, d)) <= slot.reach) give = std::max(give, slot.give);
    }
    return give;
}

}  // namespace fold
