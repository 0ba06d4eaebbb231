#include "fold/LidSwing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "fold/HingeLines.h"
#include "fold/HingeSteps.h"

namespace fold {

namespace {

// The boards the lid's walls' feet clear the rim by once the lid is over.
constexpr double kRimBoards = 4;

// How far the outline reaches across the hinge's line, either side.
double Reach(const Hinge& h, const Panel& panel) {
    double most = 0;
    for (const Vec2& v : panel.outline) most = std::max(most, std::abs(Across(h, v)));
    return most;
}

}  // namespace

FoldOrder SwingLidsOverTheirRims(const Net& net, const HingeTree& tree,
                                 std::span<const double> angles, const FoldOrder& order) {
    const std::size_t n = net.panels.size(), hinges = net.hinges.size();
    if (tree.parent.size() != n || tree.hinge.size() != n || tree.order.empty() ||
        order.steps.empty())
        return {};
    for (const FoldStep& s : order.steps)
        if (s.placed >= 0 || !s.raises.empty()) return {};
    const int root = tree.order.front();
    const std::vector<double> full = FullAngles(net, angles);
    auto turns = [&](int h) { return TurnsAt(full, h); };
    auto hingeOf = [&](int p) { return tree.hinge[static_cast<std::size_t>(p)]; };
    // Each panel's turning children, counted, whether it carries one across its own crease (a
    // lid's wall), and how far they reach from their creases (its walls' height).
    std::vector<int> children(n, 0);
    std::vector<char> walled(n, 0);
    std::vector<double> walls(n, 0);
    for (std::size_t c = 0; c < n; ++c) {
        const int up = tree.parent[c];
        if (up < 0 || !turns(hingeOf(static_cast<int>(c)))) continue;
        ++children[static_cast<std::size_t>(up)];
        double& height = walls[static_cast<std::size_t>(up)];
        height = std::max(
            height, Reach(net.hinges[static_cast<std::size_t>(tree.hinge[c])], net.panels[c]));
        const int hu = hingeOf(up);
        if (hu >= 0 && !Parallel(net.hinges[static_cast<std::size_t>(hingeOf(static_cast<int>(c)))],
                                 net.hinges[static_cast<std::size_t>(hu)]))
            walled[static_cast<std::size_t>(up)] = 1;
    }
    // The lids, and each panel's (-1 none: the lid and all that hangs from it).
    std::vector<int> lidOf(n, -1), lids;
    for (int p : tree.order) {
        const std::size_t i = static_cast<std::size_t>(p);
        const int up = tree.parent[i];
        if (up < 0) continue;
        if (lidOf[static_cast<std::size_t>(up)] >= 0) {
            lidOf[i] = lidOf[static_cast<std::size_t>(up)];
            continue;
        }
        const int h = hingeOf(p);
        // Carrying boards of its own: walls, or a tuck on a crease along its own.
        if (tree.parent[static_cast<std::size_t>(up)] != root || !turns(h) || children[i] == 0 ||
            children[static_cast<std::size_t>(up)] != 1)
            continue;
        const int hw = hingeOf(up);
        if (!turns(hw) || !Parallel(net.hinges[static_cast<std::size_t>(h)],
                                    net.hinges[static_cast<std::size_t>(hw)]))
            continue;
        if ((full[static_cast<std::size_t>(h)] > 0) != (full[static_cast<std::size_t>(hw)] > 0))
            continue;
        // Over half the root and no larger: its walls close inside the bottom's.
        const double face = net.panels[static_cast<std::size_t>(root)].area;
        if (net.panels[i].area < 0.5 * face || net.panels[i].area > face) continue;
        lidOf[i] = p;
        lids.push_back(p);
    }
    // A lid closing a ring (a hinge off the tree joining it to the rest) closes with that ring.
    std::vector<char> onTree(hinges, 0), ringed(n, 0);
    for (int h : tree.hinge)
        if (h >= 0) onTree[static_cast<std::size_t>(h)] = 1;
    for (std::size_t h = 0; h < hinges; ++h) {
        const Hinge& g = net.hinges[h];
        if (onTree[h] || g.a < 0 || g.b < 0) continue;
        const int la = lidOf[static_cast<std::size_t>(g.a)],
                  lb = lidOf[static_cast<std::size_t>(g.b)];
        if (la != lb) ringed[static_cast<std::size_t>(la >= 0 ? la : lb)] = 1;
    }
    std::erase_if(lids, [&](int lid) { return ringed[static_cast<std::size_t>(lid)] != 0; });
    if (lids.empty()) return {};
    // Each hinge's lid where it turns a panel of one (the lid's own crease too), and the lid's
    // wall's crease.
    std::vector<int> hingeLid(hinges, -1);
    std::vector<char> lidWall(hinges, 0);
    for (std::size_t p = 0; p < n; ++p) {
        const int h = tree.hinge[p];
        if (h >= 0 && lidOf[p] >= 0 && !ringed[static_cast<std::size_t>(lidOf[p])])
            hingeLid[static_cast<std::size_t>(h)] = lidOf[p];
    }
    for (int lid : lids)
        lidWall[static_cast<std::size_t>(hingeOf(tree.parent[static_cast<std::size_t>(lid)]))] = 1;

    // Flaps lying flat over the rim on the tops of the bottom's walls (a wall's top tuck: no
    // board of its own, on a crease along its wall's, folded level with the bottom, closing no
    // ring): they turn once the rest has closed, the linings coming down inside the walls past
    // where they lie.
    const std::vector<Pose> folded = FoldPoses(net, tree, full, 1.0);
    const Vec3 level = folded[static_cast<std::size_t>(root)].Turn({0, 0, 1});
    std::vector<char> offRing(n, 1), rim(hinges, 0);
    for (std::size_t h = 0; h < hinges; ++h) {
        const Hinge& g = net.hinges[h];
        if (onTree[h]) continue;
        if (g.a >= 0) offRing[static_cast<std::size_t>(g.a)] = 0;
        if (g.b >= 0) offRing[static_cast<std::size_t>(g.b)] = 0;
    }
    for (std::size_t c = 0; c < n; ++c) {
        const int up = tree.parent[c], h = tree.hinge[c];
        if (up < 0 || tree.parent[static_cast<std::size_t>(up)] != root || children[c] != 0 ||
            !offRing[c] || lidOf[c] >= 0 || !turns(h) || !turns(hingeOf(up)) ||
            !Parallel(net.hinges[static_cast<std::size_t>(h)],
                      net.hinges[static_cast<std::size_t>(hingeOf(up))]) ||
            std::abs(Dot(folded[c].Turn({0, 0, 1}), level)) < 0.9998)
            continue;
        rim[static_cast<std::size_t>(h)] = 1;
    }

    FoldOrder out;
    std::vector<FoldStep> onLids;
    FoldStep rims;
    for (const FoldStep& s : order.steps) {
        FoldStep rest, lid;
        for (const Turn& t : s.turns) {
            const std::size_t h = static_cast<std::size_t>(t.hinge);
            if (t.hinge < 0 || h >= hinges) continue;
            if (lidWall[h]) continue;
            if (rim[h]) {
                rims.turns.push_back(t);
            } else if (hingeLid[h] < 0) {
                rest.turns.push_back(t);
            } else if (t.hinge != hingeOf(hingeLid[h])) {
                lid.turns.push_back(t);
            }
        }
        if (!rest.turns.empty()) out.steps.push_back(std::move(rest));
        if (!lid.turns.empty()) onLids.push_back(std::move(lid));
    }
    if (out.steps.empty()) return {};
    if (!rims.turns.empty()) out.steps.push_back(std::move(rims));
    for (FoldStep& s : onLids) out.steps.push_back(std::move(s));
    for (int lid : lids) {
        const int wall = tree.parent[static_cast<std::size_t>(lid)];
        const int h = hingeOf(lid), hw = hingeOf(wall);
        const Hinge& crease = net.hinges[static_cast<std::size_t>(h)];
        // The lid's depth from its crease, and its walls' height from theirs.
        const double depth = Reach(crease, net.panels[static_cast<std::size_t>(lid)]);
        const double height = walls[static_cast<std::size_t>(lid)];
        // Walls reaching down to the root, the lid closed, as deep as its wall is wide: a lid
        // that closes down inside the bottom's walls, not a bottom closing up under a lid's
        // flaps (a box read from its lid, whose walls stand short of that). A tuck is no wall:
        // it comes down inside the front wall's top whatever its depth.
        if (walled[static_cast<std::size_t>(lid)] &&
            height + 3 * net.thickness < Reach(net.hinges[static_cast<std::size_t>(hw)],
                                               net.panels[static_cast<std::size_t>(wall)]))
            return {};
        const double stands = std::abs(full[static_cast<std::size_t>(hw)]);
        const double sine = (height + kRimBoards * net.thickness) / std::max(depth, 1e-9);
        if (sine >= 1) return {};
        const double lean = std::asin(sine) * 180 / std::numbers::pi;
        if (lean >= stands) return {};
        out.steps.push_back({{{hw, (stands - lean) / stands}}});
        out.steps.push_back({{{h, 1}}});
        out.steps.push_back({{{hw, 1}}});
    }
    ShareByTurn(net, angles, out);
    return out;
}

}  // namespace fold
