/*
 * Picks the panel a fold order is read from when the net itself is folded about base. One search
 * starts from a base that is a flap and looks two creases away for a tube's wall, using the flat
 * net alone. The other starts from a base in the tube, folds the net completely and measures which
 * boards end up against the inside of a wall. Both keep the largest candidate and return base
 * whenever a condition fails. A new root is returned only once the trees about it and about base
 * are found to turn the same hinges.
 */
#include "fold/TubeRoot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "fold/HingeLines.h"

namespace fold {

// Where hinges form a loop, a tree has to leave one out, and which one can change with the root;
// comparing the hinges used catches that.
bool TurnAlike(const Net& net, int a, int b) {
    auto turned = [&](int root) {
        const HingeTree tree = TreeOf(net, root);
        std::vector<int> hinges;
        for (int h : tree.hinge)
            if (h >= 0) hinges.push_back(h);
        // tree.hinge is indexed by panel, so another root shifts the same hinges to other slots.
        // For a chain of panels 0-1-2 on hinges 0 and 1, root 0 gives -1, 0, 1 and root 2 gives 0,
        // 1, -1; both sort to 0, 1.
        std::sort(hinges.begin(), hinges.end());
        return hinges;
    };
    return turned(a) == turned(b);
}

int OrderRoot(const Net& net, int base) {
    const int n = static_cast<int>(net.panels.size());
    if (base < 0 || base >= n) return base;
    const std::vector<std::vector<std::size_t>> on = HingesOfPanels(net);
    const auto& own = on[static_cast<std::size_t>(base)];
    if (own.empty()) return base;
    // A base with creases in two directions is no flap, so it keeps its own order.
    for (std::size_t h : own)
        if (!Parallel(net.hinges[h], net.hinges[own.front()])) return base;
    auto other = [&](std::size_t h, int p) {
        const Hinge& g = net.hinges[h];
        return g.a == p ? g.b : g.a;
    };
    // A wall: hinged to base, carrying on a crease across that one a panel that carries others
    // (the next wall, with its flaps).
    int best = base;
    for (std::size_t h : own) {
        const int wall = other(h, base);
        bool tube = false;
        for (std::size_t g : on[static_cast<std::size_t>(wall)]) {
            // Only a crease across the one to base leads round the tube; the crease back to base
            // and those along it are passed over.
            if (g == h || Parallel(net.hinges[g], net.hinges[h])) continue;
            const int next = other(g, wall);
            if (next == base) continue;
            for (std::size_t f : on[static_cast<std::size_t>(next)])
                tube |= f != g && other(f, next) != wall;
        }
        // The first wall is taken whatever its area, since base may well be larger than it; only
        // later walls are compared by area.
        if (tube && (best == base || net.panels[static_cast<std::size_t>(wall)].area >
                                         net.panels[static_cast<std::size_t>(best)].area))
            best = wall;
    }
    if (best == base) return base;
    // Only the largest wall is tried: if its tree turns other hinges, the answer is base, not the
    // next largest.
    return TurnAlike(net, best, base) ? best : base;
}

int OrderRootUnderTheWalls(const Net& net, int base) {
    const std::size_t n = net.panels.size();
    if (!net.otherBases.empty()) return base;  // a layout's copies: each folds from its own base
    // The tube: the walls joined to base by creases that run as one of base's own (the side
    // creases), four panels or more.
    std::vector<char> tube(n, 0);
    // Each crease of base sets a direction, and a flood from base over the creases parallel to it
    // gathers one run of panels; the longest run is the tube.
    for (const Hinge& d : net.hinges) {
        if (d.a != base && d.b != base) continue;
        std::vector<char> reached(n, 0);
        std::vector<int> todo{base};
        reached[static_cast<std::size_t>(base)] = 1;
        std::size_t count = 1;
        while (!todo.empty()) {
            const int p = todo.back();
            todo.pop_back();
            for (const Hinge& g : net.hinges) {
                if ((g.a != p && g.b != p) || !Parallel(g, d)) continue;
                const int q = g.a == p ? g.b : g.a;
                if (q < 0 || reached[static_cast<std::size_t>(q)]) continue;
                reached[static_cast<std::size_t>(q)] = 1;
                ++count;
                todo.push_back(q);
            }
        }
        // The count includes base, and a tie keeps the direction found first.
        if (count >= 4 && count > static_cast<std::size_t>(std::count(tube.begin(), tube.end(), 1)))
            tube = reached;
    }
    if (std::count(tube.begin(), tube.end(), 1) == 0) return base;
    const HingeTree tree = TreeOf(net, base);
    if (tree.parent.size() != n || tree.hinge.size() != n) return base;
    const std::vector<double> angles = AnglesOf(net);
    const std::vector<Pose> folded = FoldPoses(net, tree, angles, 1.0);
    const double t = net.thickness;
    // The middle of the folded box, weighted by panel area, later tells a wall's inside from its
    // outside.
    Vec3 centre;
    double weight = 0;
    for (std::size_t p = 0; p < n; ++p) {
        const Vec3 c = folded[p].Apply({net.panels[p].centroid.x, net.panels[p].centroid.y, 0});
        const double a = net.panels[p].area;
        centre = {centre.x + c.x * a, centre.y + c.y * a, centre.z + c.z * a};
        weight += a;
    }
    if (weight <= 0) return base;
    centre = {centre.x / weight, centre.y / weight, centre.z / weight};
    // A hinge turned by less than 1 counts as flat, and so does the root's missing hinge (-1).
    auto turns = [&](int h) {
        return h >= 0 && std::abs(angles[static_cast<std::size_t>(h)]) >= 1;
    };
    // A panel counts as beyond itself, so f is covered too.
    auto beyond = [&](int p, int f) {  // p hangs (at any depth) from f
        for (int q = p; q >= 0; q = tree.parent[static_cast<std::size_t>(q)])
            if (q == f) return true;
        return false;
    };
    int best = base;
    for (std::size_t c = 0; c < n; ++c) {
        const int f = tree.parent[c];
        if (f < 0 || tube[static_cast<std::size_t>(f)]) continue;
        const int hc = tree.hinge[c], hf = tree.hinge[static_cast<std::size_t>(f)];
        if (!turns(hc) || !turns(hf) ||
            Parallel(net.hinges[static_cast<std::size_t>(hc)],
                     net.hinges[static_cast<std::size_t>(hf)]))
            continue;
        const Vec3 up = folded[c].Turn({0, 0, 1});
        const Vec2 cc = net.panels[c].centroid;
        const Vec3 mid = folded[c].Apply({cc.x, cc.y, 0});
        for (std::size_t w = 0; w < n; ++w) {
            // A wall that f carries moves along with c, so it never has to close over it.
            if (!tube[w] || w == c || beyond(static_cast<int>(w), f)) continue;
            const Vec3 normal = folded[w].Turn({0, 0, 1});
            // The absolute value lets the two boards face either way; 0.9998 allows about 1.1
            // degrees between them.
            if (std::abs(Dot(normal, up)) < 0.9998) continue;
            // c's outline in w's flat frame: within a few boards of its plane, over most of its
            // board, and on the box's side of it.
            const Pose into = folded[c].Then(folded[w].Inverse());
            double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300}, far = 0;
            for (const Vec2& v : net.panels[c].outline) {
                const Vec3 m = into.Apply({v.x, v.y, 0});
                lo[0] = std::min(lo[0], m.x), hi[0] = std::max(hi[0], m.x);
                lo[1] = std::min(lo[1], m.y), hi[1] = std::max(hi[1], m.y);
                far = std::max(far, std::abs(m.z));
            }
            if (far > 2.5 * t) continue;
            double wlo[2] = {1e300, 1e300}, whi[2] = {-1e300, -1e300};
            for (const Vec2& v : net.panels[w].outline) {
                wlo[0] = std::min(wlo[0], v.x), whi[0] = std::max(whi[0], v.x);
                wlo[1] = std::min(wlo[1], v.y), whi[1] = std::max(whi[1], v.y);
            }
            // The overlap is that of the two bounding boxes in w's frame. Spans of 80 by 50 within
            // a wall of 100 by 60 share 4000, over half of 6000, so c lines it. Each side is held
            // at 0 because two negative gaps would multiply to a positive area.
            const double shared = std::max(0.0, std::min(hi[0], whi[0]) - std::max(lo[0], wlo[0])) *
                                  std::max(0.0, std::min(hi[1], whi[1]) - std::max(lo[1], wlo[1]));
            // Lining the wall: over half of the wall's face (a lid's dust flaps or ears, which go
            // in through the tube's open end, line a small part of it).
            if (shared < 0.5 * net.panels[w].area) continue;
            const Vec2 wc = net.panels[w].centroid;
            const Vec3 at = folded[w].Apply({wc.x, wc.y, 0});
            const double inward = Dot(Minus(centre, at), normal);
            // The sign of inward says which side of the wall the box lies on, and c's middle must
            // be on that side: 30 and 0.5 give 15 and pass, 30 and -0.5 give -15 and fail. A wall
            // within a board of the centre has no clear inside.
            if (std::abs(inward) < t || Dot(Minus(mid, at), normal) * inward <= 0) continue;
            if (best == base || net.panels[static_cast<std::size_t>(f)].area >
                                    net.panels[static_cast<std::size_t>(best)].area)
                best = f;
            // One lined wall is enough to make f a candidate.
            break;
        }
    }
    return best != base && TurnAlike(net, best, base) ? best : base;
}

}  // namespace fold
