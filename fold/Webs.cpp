// The search stage that folds a torn ring's webs to where the ring asks them.
#include "fold/Webs.h"

#include <cmath>
#include <numbers>

#include "fold/Centre.h"
#include "fold/Defaults.h"
#include "fold/HingeLines.h"

namespace fold {
namespace {

Vec3 Along(Vec3 a, double s) {
    return {a.x * s, a.y * s, a.z * s};
}
double Length(Vec3 a) {
    return std::sqrt(Dot(a, a));
}

// A web: the hinge it hangs from and the ring-closing hinge, meeting at a corner.
struct Web {
    int panel = -1;
    std::size_t hangs = 0, closes = 0;
};

std::vector<Web> WebsOf(const Net& net, const std::vector<char>& tree) {
    const std::vector<std::vector<std::size_t>> hingesOf = HingesOfPanels(net);
    std::vector<Web> webs;
    for (std::size_t i = 0; i < net.panels.size(); ++i) {
        const auto& hs = hingesOf[i];
        if (hs.size() != 2 || tree[hs[0]] == tree[hs[1]]) continue;
        const Web web{static_cast<int>(i), tree[hs[0]] ? hs[0] : hs[1],
                      tree[hs[0]] ? hs[1] : hs[0]};
        const Hinge& t = net.hinges[web.hangs];
        const Hinge& c = net.hinges[web.closes];
        // A web's corner may be cut back (a small triangle out of it, the board's room at
        // the corner): its creases then end up to two boards apart.
        const double corner = 2 * net.thickness + 0.01;
        auto near = [&](Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y) <= corner; };
        if (near(t.p, c.p) || near(t.p, c.q) || near(t.q, c.p) || near(t.q, c.q))
            webs.push_back(web);
    }
    return webs;
}

// The webs turned and the rings closed, the tree's hinges as tree marks them; true where best
// took the fold.
bool FoldWebs(Net& best, const std::vector<char>& tree,
              const std::function<double(const Net&)>& off,
              const std::function<double(const Net&)>& tear, double closed) {
    const std::vector<Web> webs = WebsOf(best, tree);
    if (webs.empty()) return false;
    Net trial = best;
    bool moved = false;
    // A web next to another is met where that one has been folded: two rounds.
    for (int round = 0; round < 2; ++round)
        for (const Web& web : webs) {
            std::vector<Pose> poses = FoldPoses(trial, AnglesOf(trial), 1, trial.base);
            const Hinge& c = trial.hinges[web.closes];
            if (EndsApart(poses, c) <= closed) continue;
            const Hinge& t = trial.hinges[web.hangs];
            const Pose& own = poses[static_cast<std::size_t>(web.panel)];
            const int beyond = c.a == web.panel ? c.b : c.a;
            const Pose& other = poses[static_cast<std::size_t>(beyond)];
            // The turn about the hinge's line that takes the far end of the closing hinge
            // from where the web puts it to where the panel beyond does.
            const Vec3 p = own.Apply({t.p.x, t.p.y, 0});
            const Vec3 u0 = Minus(own.Apply({t.q.x, t.q.y, 0}), p);
            const Vec3 u = Along(u0, 1 / Length(u0));
            const Vec2 far = std::abs(Across(t, c.p)) < std::abs(Across(t, c.q)) ? c.q : c.p;
            const Vec3 x = Minus(own.Apply({far.x, far.y, 0}), p);
            const Vec3 y = Minus(other.Apply({far.x, far.y, 0}), p);
            const Vec3 px = Minus(x, Along(u, Dot(u, x))), py = Minus(y, Along(u, Dot(u, y)));
            // The ring asks for no turn of this web alone where the far end cannot reach.
            const double give = 1 + 2 * trial.thickness;
            if (std::abs(Dot(u, x) - Dot(u, y)) > give || std::abs(Length(px) - Length(py)) > give)
                continue;
            const double turn =
                std::atan2(Dot(u, Cross(px, py)), Dot(px, py)) * 180 / std::numbers::pi;
            // The hinge's angle turns its panel one way or the other about that line.
            double bestApart = EndsApart(poses, c), angle = t.angle;
            for (double a : {t.angle + turn, t.angle - turn}) {
                a = std::remainder(a, 360.0);
                Net n = trial;
                n.hinges[web.hangs].angle = a;
                const double d =
                    EndsApart(FoldPoses(n, AnglesOf(n), 1, n.base), n.hinges[web.closes]);
                if (d < bestApart) bestApart = d, angle = a;
            }
            if (angle != t.angle) trial.hinges[web.hangs].angle = angle, moved = true;
        }
    if (!moved) return false;
    CloseRings(trial);
    if (tear(trial) > closed || off(trial) > off(best) + 2 * best.thickness) return false;
    best = std::move(trial);
    return true;
}

}  // namespace

void FoldWebsToTheirRings(Net& best, const std::vector<char>& tree,
                          const std::function<double(const Net&)>& off,
                          const std::function<double(const Net&)>& tear, double closed) {
    if (tear(best) <= closed) return;
    if (FoldWebs(best, tree, off, tear, closed)) return;
    // A flap larger than its wall (a low box's, W / 2 deep over a lower H) is the base the view
    // leaves flat, and from it a gusset's ring closes over one of its halves instead of the
    // gusset: the webs are read again from the wall the flaps and gussets hang from alike.
    const int shown = best.base, wall = MostHinged(best);
    if (wall < 0 || wall == shown) return;
    Net from = best;
    from.base = wall;
    std::vector<char> inTree(from.hinges.size(), 0);
    for (int h : TreeOf(from, wall).hinge)
        if (h >= 0) inTree[static_cast<std::size_t>(h)] = 1;
    if (!FoldWebs(from, inTree, off, tear, closed)) return;
    from.base = shown;
    if (tear(from) <= closed && off(from) <= off(best) + 2 * best.thickness) best = std::move(from);
}

}  // namespace fold
