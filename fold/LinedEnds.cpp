#include "fold/LinedEnds.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "fold/HingeLines.h"
#include "fold/HingeSteps.h"
#include "fold/TopFlapsLast.h"

namespace fold {

namespace {

// A top flap leans out by a tenth or a fifth of its turn while its own flaps square on it.
constexpr double kLeansOut[] = {-0.1, -0.2};
// How far the linings' flaps turn (shares of their turns) before their walls stand, the first
// lining's and the later ones', each squared once every lining is down: square; the later ones
// leaned in past square by a tenth, clear of the first's lying end to end with theirs along a
// wall; or folded back nearly flat on their linings (each then reaching no farther from its
// lining's face than a sixth of its width), the first's alone or every one's, where a later
// lining as high as the box is long would sweep through the first's flaps standing square.
constexpr std::pair<double, double> kLiningFlaps[] = {{1, 1}, {1, 1.1}, {1.9, 1.1}, {1.9, 1.9}};

// A lined wall's strip spans the wall, the lining and what the pocket between them holds: on
// two parallel creases at most this many boards apart.
constexpr double kStripBoards = 5;

// What a panel's crease is to the rule: not taken, a lined wall's own, its strip's or
// lining's, a crease below its lining, a top flap's own, a crease below a top flap.
enum class Role { None, Wall, Over, LiningFlap, TopFlap, TopFlapFlap };

}  // namespace

std::vector<FoldOrder> CloseLinedWallsThenTopFlaps(const Net& net, const HingeTree& tree,
                                                   std::span<const double> angles,
                                                   const FoldOrder& order) {
    const std::size_t n = net.panels.size();
    if (tree.parent.size() != n || tree.order.empty() || order.steps.empty() ||
        PlacesOrRaises(order))
        return {};
    const int root = tree.order.front();
    const std::vector<double> full = FullAngles(net, angles);
    auto turns = [&](int p) { return TurnsAt(full, tree.hinge[static_cast<std::size_t>(p)]); };
    const auto on = HingesOfPanels(net);
    // The panels each carries, and whether a turning crease lies below each (the tree's order
    // walks a panel after the one it hangs from, so backwards each is read after its own).
    std::vector<std::vector<int>> carried(n);
    for (int p : tree.order) {
        const int up = tree.parent[static_cast<std::size_t>(p)];
        if (up >= 0) carried[static_cast<std::size_t>(up)].push_back(p);
    }
    std::vector<char> turnsBelow(n, 0);
    for (auto it = tree.order.rbegin(); it != tree.order.rend(); ++it) {
        const int up = tree.parent[static_cast<std::size_t>(*it)];
        if (up >= 0 && (turns(*it) || turnsBelow[static_cast<std::size_t>(*it)]))
            turnsBelow[static_cast<std::size_t>(up)] = 1;
    }
    // The lined walls, in the tree's order: wall, strip, lining.
    std::vector<Role> role(n, Role::None);
    std::vector<int> group(n, -1);
    int lined = 0;
    for (int w : carried[static_cast<std::size_t>(root)]) {
        if (!turns(w)) continue;
        for (int s : carried[static_cast<std::size_t>(w)]) {
            if (!turns(s) || !IsStrip(net, on, s, kStripBoards)) continue;
            const auto& under = carried[static_cast<std::size_t>(s)];
            const auto lining = std::find_if(under.begin(), under.end(), [&](int l) {
                return turns(l) && turnsBelow[static_cast<std::size_t>(l)];
            });
            if (lining == under.end()) continue;
            for (const int p : {w, s, *lining}) group[static_cast<std::size_t>(p)] = lined;
            role[static_cast<std::size_t>(w)] = Role::Wall;
            role[static_cast<std::size_t>(s)] = role[static_cast<std::size_t>(*lining)] =
                Role::Over;
            ++lined;
            break;
        }
    }
    if (lined == 0) return {};
    // What hangs below a lining goes with it; each top flap's own flaps with the flap.
    const std::vector<int> flapOf = TopFlapsOf(net, tree, angles);
    std::vector<int> flaps;
    for (int p : tree.order) {
        const std::size_t i = static_cast<std::size_t>(p);
        const int up = tree.parent[i];
        if (role[i] != Role::None || up < 0) continue;
        const std::size_t u = static_cast<std::size_t>(up);
        if ((role[u] == Role::Over && tree.parent[u] >= 0 &&
             role[static_cast<std::size_t>(tree.parent[u])] == Role::Over) ||
            role[u] == Role::LiningFlap) {
            role[i] = Role::LiningFlap;
            group[i] = group[u];
        } else if (flapOf.size() == n && flapOf[i] >= 0) {
            role[i] = flapOf[i] == p ? Role::TopFlap : Role::TopFlapFlap;
            if (flapOf[i] == p) {
                group[i] = static_cast<int>(flaps.size());
                flaps.push_back(p);
            } else {
                group[i] = group[static_cast<std::size_t>(flapOf[i])];
            }
        }
    }
    // The rest of order's steps, what the rule turns taken out of them.
    auto movedBy = [&](int h) {
        const Hinge& k = net.hinges[static_cast<std::size_t>(h)];
        for (const int p : {k.a, k.b})
            if (p >= 0 && tree.hinge[static_cast<std::size_t>(p)] == h) return p;
        return -1;
    };
    FoldOrder rest = order;
    rest.leans.clear();
    std::vector<FoldStep> wallFlaps(static_cast<std::size_t>(lined)),
        walls(static_cast<std::size_t>(lined)), over(static_cast<std::size_t>(lined));
    std::vector<FoldStep> flapFlaps(flaps.size()), flapOver(flaps.size());
    std::vector<FoldStep>* const stepsOf[] = {nullptr,    &walls,    &over,
                                              &wallFlaps, &flapOver, &flapFlaps};
    std::vector<char> taken(net.hinges.size(), 0);
    for (FoldStep& s : rest.steps) {
        s.leans.clear();
        std::erase_if(s.turns, [&](const Turn& t) {
            const int p = t.hinge >= 0 ? movedBy(t.hinge) : -1;
            if (p < 0 || role[static_cast<std::size_t>(p)] == Role::None) return false;
            if (taken[static_cast<std::size_t>(t.hinge)]) return true;
            taken[static_cast<std::size_t>(t.hinge)] = 1;
            const std::size_t g = static_cast<std::size_t>(group[static_cast<std::size_t>(p)]);
            (*stepsOf[static_cast<std::size_t>(role[static_cast<std::size_t>(p)])])[g]
                .turns.push_back({t.hinge, 1});
            return true;
        });
    }
    std::erase_if(rest.steps, [](const FoldStep& s) { return s.turns.empty(); });
    std::vector<FoldOrder> out;
    for (const double leanOut : kLeansOut)
        for (const auto& [first, later] : kLiningFlaps) {
            FoldOrder o = rest;
            auto add = [&](FoldStep s, double to) {
                if (s.turns.empty()) return;
                for (Turn& t : s.turns) t.to = to;
                o.steps.push_back(std::move(s));
            };
            for (std::size_t g = 0; g < walls.size(); ++g) {
                add(wallFlaps[g], g == 0 ? first : later);
                add(walls[g], 1);
                add(over[g], 1);
            }
            for (std::size_t g = 0; g < walls.size(); ++g)
                if ((g == 0 ? first : later) != 1) add(wallFlaps[g], 1);
            for (std::size_t g = 0; g < flaps.size(); ++g) {
                const bool own = !flapFlaps[g].turns.empty();
                if (own) add(flapOver[g], leanOut);
                add(flapFlaps[g], 1);
                add(flapOver[g], 1);
            }
            o.deepest = {};
            ShareByTurn(net, angles, o);
            out.push_back(std::move(o));
        }
    return out;
}

}  // namespace fold
