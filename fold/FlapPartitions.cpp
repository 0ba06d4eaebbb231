#include "fold/FlapPartitions.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <tuple>
#include <vector>

#include "fold/HingeSteps.h"

namespace fold {
namespace {

// A board folded: its plane's normal (its sign made one), its box and its plane's offset.
struct Laid {
    Vec3 normal, lo, hi;
    double offset;
};

// Whether two boards laid in parallel planes overlap along them by more than a board: on every
// axis along which either spans more than a board, each reaches past the other's near end.
bool Overlap(const Laid& a, const Laid& b, double board) {
    const double alo[3] = {a.lo.x, a.lo.y, a.lo.z}, ahi[3] = {a.hi.x, a.hi.y, a.hi.z};
    const double blo[3] = {b.lo.x, b.lo.y, b.lo.z}, bhi[3] = {b.hi.x, b.hi.y, b.hi.z};
    for (int i = 0; i < 3; ++i) {
        if (ahi[i] - alo[i] < board || bhi[i] - blo[i] < board) continue;
        if (blo[i] > ahi[i] - board || bhi[i] < alo[i] + board) return false;
    }
    return true;
}

}  // namespace

FoldOrder TurnPartitionsWithTheirFlaps(const Net& net, const HingeTree& tree,
                                       std::span<const double> angles, const FoldOrder& order,
                                       FlapsClose way) {
    const bool onTheFlat = way != FlapsClose::InTheirSteps;
    const bool face = way == FlapsClose::WithTheFace;
    const std::size_t n = net.panels.size(), hinges = net.hinges.size();
    if (tree.parent.size() != n || tree.hinge.size() != n || tree.order.size() != n ||
        order.steps.empty() || PlacesOrRaises(order))
        return {};
    const std::vector<double> full = FullAngles(net, angles);
    const std::size_t none = order.steps.size();
    const HingeSteps steps = StepsOfHinges(order, hinges);
    auto turning = [&](std::size_t p) {
        const int h = tree.hinge[p];
        return tree.parent[p] >= 0 && TurnsAt(full, h);
    };
    auto square = [&](std::size_t p) {
        const double a = std::abs(full[static_cast<std::size_t>(tree.hinge[p])]);
        return a >= 45 && a <= 135;
    };
    // How many turning boards deep each panel's branch is, read up the tree: 0 a board carrying
    // none, 1 a board carrying boards that carry none, ...; and how many turns each crease has,
    // and whether each is to its whole angle.
    std::vector<int> depth(n, 0);
    for (auto it = tree.order.rbegin(); it != tree.order.rend(); ++it) {
        const auto p = static_cast<std::size_t>(*it);
        if (!turning(p)) continue;
        const auto up = static_cast<std::size_t>(tree.parent[p]);
        depth[up] = std::max(depth[up], depth[p] + 1);
    }
    std::vector<int> turns(hinges, 0);
    std::vector<char> whole(hinges, 1);
    for (const FoldStep& s : order.steps)
        for (const Turn& t : s.turns) {
            if (t.hinge < 0 || static_cast<std::size_t>(t.hinge) >= hinges) continue;
            ++turns[static_cast<std::size_t>(t.hinge)];
            if (std::abs(t.to - 1) > 1e-9) whole[static_cast<std::size_t>(t.hinge)] = 0;
        }
    auto once = [&](std::size_t p) {
        const auto h = static_cast<std::size_t>(tree.hinge[p]);
        return turns[h] == 1 && whole[h];
    };
    // Each panel's children on the tree, for the flaps' branches.
    std::vector<std::vector<std::size_t>> children(n);
    for (const int pi : tree.order) {
        const auto p = static_cast<std::size_t>(pi);
        if (turning(p)) children[static_cast<std::size_t>(tree.parent[p])].push_back(p);
    }
    // The flaps so hung, each with its branch below: a partition square on the flap carrying a
    // board of its own.
    struct Flap {
        std::size_t panel;
        std::vector<std::size_t> branch;
    };
    std::vector<Flap> flaps;
    for (std::size_t f = 0; f < n; ++f) {
        if (!turning(f) || depth[f] != 2 || !square(f) || (!face && !once(f))) continue;
        Flap flap{f, {}};
        bool partition = false, sound = true;
        for (const std::size_t c : children[f]) {
            partition = partition || (square(c) && !children[c].empty());
            flap.branch.push_back(c);
            for (const std::size_t g : children[c]) flap.branch.push_back(g);
        }
        for (const std::size_t b : flap.branch) sound = sound && (face || once(b));
        if (partition && sound) flaps.push_back(std::move(flap));
    }
    if (flaps.empty()) return {};
    // The flaps folded, by their planes (the normal to a twentieth, its sign made one, then the
    // offset), so that a flap's neighbours over it are found by a search, not a pass over all.
    const std::vector<Pose> folded = FoldPoses(net, angles, 1, net.base);
    if (folded.size() != n) return {};
    Vec3 middle{0, 0, 0};
    for (std::size_t p = 0; p < n; ++p) {
        const Vec3 c = folded[p].Apply({net.panels[p].centroid.x, net.panels[p].centroid.y, 0});
        middle = {middle.x + c.x / static_cast<double>(n), middle.y + c.y / static_cast<double>(n),
                  middle.z + c.z / static_cast<double>(n)};
    }
    using Key = std::tuple<long, long, long>;
    std::vector<Laid> laid(flaps.size());
    std::map<Key, std::multimap<double, std::size_t>> planes;
    for (std::size_t k = 0; k < flaps.size(); ++k) {
        const std::size_t f = flaps[k].panel;
        Vec3 v = folded[f].Turn({0, 0, 1});
        if (v.x < -1e-9 ||
            (std::abs(v.x) <= 1e-9 && (v.y < -1e-9 || (std::abs(v.y) <= 1e-9 && v.z < 0))))
            v = {-v.x, -v.y, -v.z};
        Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
        for (const Vec2 q : net.panels[f].outline) {
            const Vec3 p = folded[f].Apply({q.x, q.y, 0});
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
        const Vec3 c = folded[f].Apply({net.panels[f].centroid.x, net.panels[f].centroid.y, 0});
        laid[k] = {v, lo, hi, Dot(v, c)};
        planes[Key{std::lround(v.x * 20), std::lround(v.y * 20), std::lround(v.z * 20)}].emplace(
            laid[k].offset, k);
    }
    // On the flat die: every such flap, and every flap closing the same face with a partition
    // square on it (a board deep, parallel to one of them and within three boards of its
    // plane), closed with its branch in a first step of its own, each crease once to its angle.
    if (onTheFlat) {
        const double board = std::max(net.thickness, 0.1);
        std::vector<char> flat(hinges, 0);
        auto take = [&](std::size_t f, const std::vector<std::size_t>& branch) {
            flat[static_cast<std::size_t>(tree.hinge[f])] = 1;
            for (const std::size_t b : branch) flat[static_cast<std::size_t>(tree.hinge[b])] = 1;
        };
        for (const Flap& flap : flaps) take(flap.panel, flap.branch);
        for (std::size_t f = 0; f < n && face; ++f) {
            if (!turning(f) || depth[f] != 1 || !square(f) ||
                std::none_of(children[f].begin(), children[f].end(), square))
                continue;
            Vec3 v = folded[f].Turn({0, 0, 1});
            if (v.x < -1e-9 ||
                (std::abs(v.x) <= 1e-9 && (v.y < -1e-9 || (std::abs(v.y) <= 1e-9 && v.z < 0))))
                v = {-v.x, -v.y, -v.z};
            const auto it = planes.find(
                Key{std::lround(v.x * 20), std::lround(v.y * 20), std::lround(v.z * 20)});
            if (it == planes.end()) continue;
            const Vec3 c = folded[f].Apply({net.panels[f].centroid.x, net.panels[f].centroid.y, 0});
            const auto near = it->second.lower_bound(Dot(v, c) - 3 * board);
            if (near == it->second.end() || near->first > Dot(v, c) + 3 * board) continue;
            take(f, children[f]);
        }
        // In the order the steps turned them.
        FoldStep first;
        std::vector<char> listed(hinges, 0);
        for (const FoldStep& st : order.steps)
            for (const Turn& t : st.turns) {
                if (t.hinge < 0 || static_cast<std::size_t>(t.hinge) >= hinges) continue;
                const auto h = static_cast<std::size_t>(t.hinge);
                if (flat[h] && !listed[h]) first.turns.push_back({t.hinge, 1}), listed[h] = 1;
            }
        FoldOrder out = order;
        for (FoldStep& st : out.steps)
            std::erase_if(st.turns, [&](const Turn& t) {
                return t.hinge >= 0 && static_cast<std::size_t>(t.hinge) < hinges &&
                       flat[static_cast<std::size_t>(t.hinge)];
            });
        out.steps.insert(out.steps.begin(), std::move(first));
        std::erase_if(out.steps,
                      [](const FoldStep& st) { return st.turns.empty() && st.leans.empty(); });
        out.deepest = {};
        ShareByTurn(net, angles, out);
        return out;
    }
    // Each panel's depth on the tree, for the creases between two boards.
    std::vector<int> level(n, 0);
    for (const int pi : tree.order) {
        const auto p = static_cast<std::size_t>(pi);
        if (tree.parent[p] >= 0) level[p] = level[static_cast<std::size_t>(tree.parent[p])] + 1;
    }
    // The last step turning a crease between panels a and b on the tree (none where none does).
    auto lastBetween = [&](std::size_t a, std::size_t b) {
        std::size_t last = none;
        auto up = [&](std::size_t& p) {
            const int h = tree.hinge[p];
            if (h >= 0 && static_cast<std::size_t>(h) < hinges) {
                const std::size_t k = steps.last[static_cast<std::size_t>(h)];
                if (k != none) last = last == none ? k : std::max(last, k);
            }
            p = static_cast<std::size_t>(tree.parent[p]);
        };
        while (a != b && tree.parent[a] >= 0 && tree.parent[b] >= 0) {
            if (level[a] >= level[b])
                up(a);
            else
                up(b);
        }
        while (a != b && tree.parent[a] >= 0 && level[a] > level[b]) up(a);
        while (a != b && tree.parent[b] >= 0 && level[b] > level[a]) up(b);
        return last;
    };
    const double board = std::max(net.thickness, 0.1);
    // The step each crease moves to (none: where it stands), and the flaps closed early, by the
    // step they come before.
    std::vector<std::size_t> to(hinges, none);
    std::vector<char> early(none, 0), ahead(hinges, 0);
    bool moves = false;
    for (std::size_t k = 0; k < flaps.size(); ++k) {
        const std::size_t f = flaps[k].panel;
        const auto hf = static_cast<std::size_t>(tree.hinge[f]);
        const std::size_t s = steps.last[hf];
        for (const std::size_t b : flaps[k].branch) {
            const auto h = static_cast<std::size_t>(tree.hinge[b]);
            if (steps.last[h] != s) moves = true;
            to[h] = s;
        }
        // A flap lying over this one, farther out from the box's middle, brought to its place
        // by the wall's turn no later than this flap closes: this flap closed with its branch in
        // a step of its own before that, so that it lies square under the other as it comes.
        const Laid& me = laid[k];
        const auto w = static_cast<std::size_t>(tree.parent[f]);
        std::size_t before = none;
        const auto it =
            planes.find(Key{std::lround(me.normal.x * 20), std::lround(me.normal.y * 20),
                            std::lround(me.normal.z * 20)});
        for (auto o = it->second.lower_bound(me.offset - 3 * board);
             o != it->second.end() && o->first <= me.offset + 3 * board; ++o) {
            const Laid& other = laid[o->second];
            const std::size_t of = flaps[o->second].panel;
            if (of == f || std::abs(Dot(other.normal, me.normal)) < 0.996) continue;
            if (!Overlap(me, other, board)) continue;
            if (std::abs(Dot(me.normal, Minus(laid[o->second].lo, middle)) +
                         Dot(me.normal, Minus(laid[o->second].hi, middle))) <=
                std::abs(Dot(me.normal, Minus(me.lo, middle)) +
                         Dot(me.normal, Minus(me.hi, middle))))
                continue;
            const std::size_t comes = lastBetween(w, of);
            if (comes != none && comes <= s) before = std::min(before, comes);
        }
        if (before == none) continue;
        early[before] = 1, moves = true;
        ahead[hf] = 1;
        to[hf] = before;
        for (const std::size_t b : flaps[k].branch) {
            ahead[static_cast<std::size_t>(tree.hinge[b])] = 1;
            to[static_cast<std::size_t>(tree.hinge[b])] = before;
        }
    }
    if (!moves) return {};
    // Each step's turns where they go: a step's flaps closed early in a step before it.
    std::vector<FoldStep> before(none), at(none);
    for (std::size_t k = 0; k < none; ++k)
        for (const Turn& t : order.steps[k].turns) {
            const bool known = t.hinge >= 0 && static_cast<std::size_t>(t.hinge) < hinges;
            const auto h = known ? static_cast<std::size_t>(t.hinge) : 0;
            const std::size_t k2 = known && to[h] != none ? to[h] : k;
            (known && ahead[h] ? before[k2] : at[k2]).turns.push_back(t);
        }
    FoldOrder out = order;
    out.steps.clear();
    for (std::size_t k = 0; k < none; ++k) {
        if (early[k] && !before[k].turns.empty()) out.steps.push_back(std::move(before[k]));
        FoldStep s = order.steps[k];
        s.turns = std::move(at[k].turns);
        if (!s.turns.empty() || !s.leans.empty()) out.steps.push_back(std::move(s));
    }
    out.deepest = {};
    ShareByTurn(net, angles, out);
    return out;
}

}  // namespace fold
