// A lid over its doubled flap. A flap folded flat under its lid lies face to face with it and
// goes where the lid goes; where the flap is wider than the lid (as wide as the box at the end
// walls' creases, the lid fitting between the walls' rims), it lies on the walls' tops, and the
// lid is lifted by what lies under the flap, as a hand closing it feels.
#include "fold/LidOverDoubledFlaps.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "fold/Doubled.h"
#include "fold/Judge.h"

namespace fold {
namespace {

// Two panels face opposite ways where their normals lie within a degree of opposite.
const double kOpposite = std::cos(std::numbers::pi / 180);

struct Rect {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    void Add(double x, double y) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    bool Overlaps(const Rect& o, double by) const {
        return std::min(x1, o.x1) - std::max(x0, o.x0) > by &&
               std::min(y1, o.y1) - std::max(y0, o.y0) > by;
    }
};

}  // namespace

bool LiftLidsOverTheirDoubledFlaps(Net& net) {
    const std::size_t n = net.panels.size();
    if (n < 3 || net.base < 0 || static_cast<std::size_t>(net.base) >= n) return false;
    const double t = net.thickness, tolerance = CrossingTolerance(net);
    const HingeTree tree = TreeOf(net, net.base);
    std::vector<std::vector<std::size_t>> children(n);
    for (std::size_t p = 0; p < n; ++p)
        if (tree.parent[p] >= 0) children[static_cast<std::size_t>(tree.parent[p])].push_back(p);
    // Each panel's board in the folded box: its corners on both faces, once.
    const std::vector<Pose> poses = FoldPoses(net, AnglesOf(net), 1, net.base);
    std::vector<std::vector<Vec3>> corners(n);
    for (std::size_t p = 0; p < n; ++p)
        for (const Vec2& v : net.panels[p].outline)
            for (const double z : {0.0, -t}) corners[p].push_back(poses[p].Apply({v.x, v.y, z}));
    // The panels the folded box lies them in, sorted along x, for the boards near a flap.
    std::vector<Rect> world(n);
    std::vector<std::size_t> byX(n);
    for (std::size_t p = 0; p < n; ++p) {
        for (const Vec3& c : corners[p]) world[p].Add(c.x, c.y);
        byX[p] = p;
    }
    std::sort(byX.begin(), byX.end(),
              [&](std::size_t a, std::size_t b) { return world[a].x0 < world[b].x0; });
    std::vector<double> lift(net.hinges.size(), 0);
    std::vector<int> lidOf(n, -1);  // the lid whose subtree a panel was last marked in
    for (std::size_t f = 0; f < n; ++f) {
        const int h = tree.hinge[f], k = tree.parent[f];
        if (h < 0 || k < 0 || k == net.base) continue;
        const std::size_t lid = static_cast<std::size_t>(k);
        const int lidHinge = tree.hinge[lid];
        // A lid: turned square off the wall it hangs from, over the box.
        if (lidHinge < 0 || std::abs(net.hinges[static_cast<std::size_t>(h)].angle) < 179.9 ||
            std::abs(std::abs(net.hinges[static_cast<std::size_t>(lidHinge)].angle) - 90) > 1 ||
            OnARing(net, static_cast<std::size_t>(lidHinge)))
            continue;
        // Closing the box over the base, facing it; the flap face to face under it.
        const Vec3 up = poses[f].Turn({0, 0, 1});
        const Vec3 down = poses[lid].Turn({0, 0, 1});
        if (Dot(up, down) > -kOpposite ||
            Dot(down, poses[static_cast<std::size_t>(net.base)].Turn({0, 0, 1})) > -kOpposite)
            continue;
        // The lid's own boards go with it; the flap's are it and those lying on in its plane.
        std::vector<std::size_t> flap, stack{lid};
        while (!stack.empty()) {
            const std::size_t p = stack.back();
            stack.pop_back();
            lidOf[p] = static_cast<int>(lid);
            for (std::size_t c : children[p]) stack.push_back(c);
        }
        stack = {f};
        while (!stack.empty()) {
            const std::size_t p = stack.back();
            stack.pop_back();
            if (Dot(poses[p].Turn({0, 0, 1}), up) < kOpposite) continue;
            flap.push_back(p);
            for (std::size_t c : children[p]) stack.push_back(c);
        }
        // In the flap's frame: its inside face at z = 0, toward the lid.
        const Pose into = poses[f].Inverse();
        double x0 = 1e300, x1 = -1e300;  // the flap's reach along x in the folded box
        std::vector<Rect> boards(flap.size());
        for (std::size_t i = 0; i < flap.size(); ++i)
            for (const Vec3& c : corners[flap[i]]) {
                const Vec3 l = into.Apply(c);
                boards[i].Add(l.x, l.y);
            }
        for (std::size_t p : flap) x0 = std::min(x0, world[p].x0), x1 = std::max(x1, world[p].x1);
        Rect lidAt;  // the lid in the flap's frame
        for (const Vec3& c : corners[lid]) {
            const Vec3 l = into.Apply(c);
            lidAt.Add(l.x, l.y);
        }
        // The highest board under the flap past the lid's edges, up to a board over the flap's
        // inside face (level with the lid).
        double most = 0;
        const auto last = std::upper_bound(
            byX.begin(), byX.end(), x1, [&](double x, std::size_t p) { return x < world[p].x0; });
        for (auto it = byX.begin(); it != last; ++it) {
            const std::size_t q = *it;
            if (lidOf[q] == static_cast<int>(lid) || world[q].x1 < x0) continue;
            Rect under;
            double top = -1e300;
            for (const Vec3& c : corners[q]) {
                const Vec3 l = into.Apply(c);
                under.Add(l.x, l.y);
                top = std::max(top, l.z);
            }
            if (top <= tolerance - t || top > t + tolerance) continue;
            // Under the flap where it reaches past the lid's edges: under the lid itself, a
            // board would be in the lid's own board too.
            const auto pastTheLid = [&](const Rect& b) {
                if (!b.Overlaps(under, tolerance)) return false;
                const Rect shared{std::max(b.x0, under.x0), std::max(b.y0, under.y0),
                                  std::min(b.x1, under.x1), std::min(b.y1, under.y1)};
                return shared.x0 < lidAt.x0 - tolerance || shared.x1 > lidAt.x1 + tolerance ||
                       shared.y0 < lidAt.y0 - tolerance || shared.y1 > lidAt.y1 + tolerance;
            };
            if (std::none_of(boards.begin(), boards.end(), pastTheLid)) continue;
            most = std::max(most, top + t);
        }
        double& by = lift[static_cast<std::size_t>(lidHinge)];
        by = std::max(by, most);
    }
    bool any = false;
    for (std::size_t g = 0; g < lift.size(); ++g)
        if (lift[g] > tolerance) net.hinges[g].rise += lift[g], any = true;
    return any;
}

}  // namespace fold
