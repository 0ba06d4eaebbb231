// Double walls' pockets closed over the boards of other walls they hold.
#include "fold/Pockets.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "fold/DoubleWalls.h"

namespace fold {
namespace {

// Two boards are parallel where their normals lie within a degree of each other (either sense).
const double kParallel = std::cos(std::numbers::pi / 180);
// The most boards a pocket's strip holds apart between its wall and lining.
constexpr double kMostHeld = 6;
// Of the fold, each step giving the boards or letting them spring back.
constexpr double kLeanShare = 0.02;

// Whether panel hangs from of (or is it) in the tree.
bool From(const HingeTree& tree, std::size_t panel, std::size_t of) {
    for (int p = static_cast<int>(panel); p >= 0; p = tree.parent[static_cast<std::size_t>(p)])
        if (static_cast<std::size_t>(p) == of) return true;
    return false;
}

// Marks the hinges on the tree's way between panels a and b (up from each to the panel both
// hang from).
void MarkWayBetween(const HingeTree& tree, std::size_t a, std::size_t b, std::vector<char>& way) {
    int common = static_cast<int>(b);
    while (common >= 0 && !From(tree, a, static_cast<std::size_t>(common)))
        common = tree.parent[static_cast<std::size_t>(common)];
    if (common < 0) return;
    for (const std::size_t from : {a, b})
        for (int p = static_cast<int>(from); p >= 0 && p != common;
             p = tree.parent[static_cast<std::size_t>(p)])
            if (const int h = tree.hinge[static_cast<std::size_t>(p)]; h >= 0)
                way[static_cast<std::size_t>(h)] = 1;
}

// Whether a board on the tree's way from held up to the panel it shares with wall (a top flap
// carrying the held board) lies over the pocket (its wall, strip and lining seen from the
// strip), parallel to the strip: that board closes over the pocket once it is closed, and what
// it carries comes down into the pocket then.
bool ComesOverTheStrip(const Net& net, const HingeTree& tree, std::span<const Pose> poses,
                       std::size_t held, std::size_t wall, std::size_t strip, std::size_t lining) {
    const double t = net.thickness;
    const LiningFrame f = FrameOf(poses[strip]);
    BoardExtent s;
    for (const std::size_t q : {wall, strip, lining}) {
        const BoardExtent e = BoardExtentIn(net, poses[q], q, f);
        s.u0 = std::min(s.u0, e.u0), s.u1 = std::max(s.u1, e.u1);
        s.v0 = std::min(s.v0, e.v0), s.v1 = std::max(s.v1, e.v1);
    }
    for (int p = static_cast<int>(held); p >= 0 && !From(tree, wall, static_cast<std::size_t>(p));
         p = tree.parent[static_cast<std::size_t>(p)]) {
        const std::size_t c = static_cast<std::size_t>(p);
        if (std::abs(Dot(poses[c].Turn({0, 0, 1}), f.normal)) < kParallel) continue;
        const BoardExtent e = BoardExtentIn(net, poses[c], c, f);
        if (std::min(e.u1, s.u1) - std::max(e.u0, s.u0) > t &&
            std::min(e.v1, s.v1) - std::max(e.v0, s.v0) > t)
            return true;
    }
    return false;
}

// Whether panel p hangs from lining through a flap folding the other way from it (a locking
// flap, turned while the lining lies flat: fold/Linings.cpp).
bool FoldsAgainst(const HingeTree& tree, std::span<const double> angles, std::size_t p,
                  std::size_t lining) {
    const int hl = tree.hinge[lining];
    for (std::size_t c = p; tree.parent[c] >= 0; c = static_cast<std::size_t>(tree.parent[c]))
        if (tree.parent[c] == static_cast<int>(lining))
            return tree.hinge[c] >= 0 && hl >= 0 &&
                   angles[static_cast<std::size_t>(tree.hinge[c])] *
                           angles[static_cast<std::size_t>(hl)] <
                       0;
    return false;
}

// The lean holding a lining up toward its crease by what its foot reaches through the board its
// wall stands on in the folded box (its locking tabs in their slots), a tenth of a board more
// and a board at most (what its crease gives); false where it reaches through none, or by two
// boards or more. Swung down from its strip, the tabs would come through that board beside
// their slots; held up, they clear it, and pushed straight down they go in.
bool FootLifted(const Net& net, const HingeTree& tree, std::span<const double> angles,
                std::span<const Pose> poses, std::size_t lining, int hinge,
                std::vector<Lean>& leans) {
    const std::size_t n = net.panels.size();
    const double t = net.thickness;
    const Vec3 up = poses[lining].Turn({0, 0, 1});
    // The board its wall stands on (the bottom), square to it.
    const int strip = tree.parent[lining];
    const int wall = strip < 0 ? -1 : tree.parent[static_cast<std::size_t>(strip)];
    const int on = wall < 0 ? -1 : tree.parent[static_cast<std::size_t>(wall)];
    if (on < 0) return false;
    const std::size_t b = static_cast<std::size_t>(on);
    const Vec3 normal = poses[b].Turn({0, 0, 1});
    if (std::abs(Dot(normal, up)) > 1 - kParallel) return false;
    const double face = Dot(normal, poses[b].t);
    double lo = 1e300, hi = -1e300;
    for (const Vec2& v : net.panels[lining].outline)
        for (double z : {0.0, -t}) {
            const double d = Dot(normal, poses[lining].Apply({v.x, v.y, z})) - face;
            lo = std::min(lo, d), hi = std::max(hi, d);
        }
    // Standing on its inside face, the foot through it.
    const double reach = hi > 0 && lo < -0.1 * t && lo > -2 * t ? -lo : 0;
    if (!(reach > 0)) return false;
    // Each up by a board at most, from its crease: the lining off its strip, then the wall (with
    // its strip and lining) off the board it stands on.
    double by = reach + 0.1 * t;
    for (const auto& [panel, h] : {std::pair{static_cast<int>(lining), hinge},
                                   std::pair{wall, tree.hinge[static_cast<std::size_t>(wall)]}}) {
        if (!(by > 0) || h < 0) break;
        const Hinge& crease = net.hinges[static_cast<std::size_t>(h)];
        const double dx = crease.q.x - crease.p.x, dy = crease.q.y - crease.p.y;
        const double len = std::hypot(dx, dy);
        if (!(len > 0)) return false;
        const std::size_t at = static_cast<std::size_t>(panel);
        const double side = SideOf(net.panels[at], crease.p, crease.q), step = std::min(by, t);
        Lean lean;
        lean.panel = panel;
        // The lining's flaps folding the other way stay where their creases put them, beside
        // the boards they fold along, their creases giving by as much.
        for (std::size_t p = 0; p < n; ++p)
            if (p != at && From(tree, p, at) && !FoldsAgainst(tree, angles, p, lining))
                lean.with.push_back(static_cast<int>(p));
        lean.p = crease.p, lean.q = crease.q;
        // Toward the crease for the lining (which hangs down from it), away from it for the wall.
        const double sense = panel == static_cast<int>(lining) ? side : -side;
        lean.slide = {dy / len * sense * step, -dx / len * sense * step};
        leans.push_back(std::move(lean));
        by -= step;
    }
    return by <= 0;
}

// The lean pushing the side of hinge h away from the pockets (the walls marked) off its crease
// by a board in its own plane, with what hangs from it on that side.
bool OffItsCrease(const Net& net, const HingeTree& tree, int h, const std::vector<char>& walls,
                  Lean& lean) {
    const std::size_t n = net.panels.size();
    int child = -1;
    for (std::size_t p = 0; p < n; ++p)
        if (tree.hinge[p] == h) child = static_cast<int>(p);
    if (child < 0 || tree.parent[static_cast<std::size_t>(child)] < 0) return false;
    const std::size_t c = static_cast<std::size_t>(child);
    bool pocketsBelow = false;
    for (std::size_t p = 0; p < n; ++p)
        if (tree.hinge[p] >= 0 && walls[static_cast<std::size_t>(tree.hinge[p])] &&
            From(tree, p, c))
            pocketsBelow = true;
    const int panel = pocketsBelow ? tree.parent[c] : child;
    lean = {};
    lean.panel = panel;
    for (std::size_t p = 0; p < n; ++p) {
        if (static_cast<int>(p) == panel) continue;
        const bool below = From(tree, p, c);
        if (pocketsBelow ? !below : below) lean.with.push_back(static_cast<int>(p));
    }
    const Hinge& k = net.hinges[static_cast<std::size_t>(h)];
    const double dx = k.q.x - k.p.x, dy = k.q.y - k.p.y, len = std::hypot(dx, dy);
    if (!(len > 0)) return false;
    const double side = SideOf(net.panels[static_cast<std::size_t>(panel)], k.p, k.q);
    lean.p = k.p, lean.q = k.q;
    lean.slide = {-dy / len * side * net.thickness, dx / len * side * net.thickness};
    return true;
}

// A step that only gives or springs back takes a share of its own, as a tuck's give does.
void ShareWithLeans(const Net& net, std::span<const double> angles, FoldOrder& order) {
    ShareByTurn(net, angles, order);
    double total = 0;
    for (FoldStep& s : order.steps) {
        if (s.turns.empty() && !s.leans.empty()) s.share = kLeanShare;
        total += s.share;
    }
    if (total > 0)
        for (FoldStep& s : order.steps) s.share /= total;
}

// The order as it stands, each lining held up by what its foot reaches through the board under
// it from before its pocket's first turn (the hinges marked closing) until after its last, then
// pushed down; empty where no lining reaches through.
FoldOrder LiftedOverTheSlots(const Net& net, std::span<const double> angles, const FoldOrder& order,
                             const std::vector<char>& closes, std::vector<Lean> lifts) {
    if (lifts.empty()) return {};
    int first = -1, last = -1;
    for (std::size_t k = 0; k < order.steps.size(); ++k)
        for (const Turn& turn : order.steps[k].turns)
            if (closes[static_cast<std::size_t>(turn.hinge)]) {
                if (first < 0) first = static_cast<int>(k);
                last = static_cast<int>(k);
            }
    if (first < 0) return {};
    FoldOrder out = order;
    out.deepest = {};
    FoldStep up, down;
    for (Lean& lean : lifts) {
        const int index = static_cast<int>(out.leans.size());
        out.leans.push_back(std::move(lean));
        up.leans.push_back({index, 1});
        down.leans.push_back({index, 0});
    }
    out.steps.insert(out.steps.begin() + last + 1, std::move(down));
    out.steps.insert(out.steps.begin() + first, std::move(up));
    ShareWithLeans(net, angles, out);
    return out;
}

// A double wall's pocket that holds boards of other walls: the hinge its wall stands on, the
// hinges that close it (its strip's, its lining's and those of what hangs from the lining) and
// the lifts of its lining's foot over the slots.
struct Pocket {
    int wallHinge = -1;
    std::vector<int> closing;
    std::vector<Lean> lifts;
    std::vector<char> way;  // the hinges that bring what it holds into place
};

// The pockets of the folded box, and (where wanted) the hinges that close one, those that bring
// what one holds into place, the hinges of the held boards themselves and of the pockets' walls.
std::vector<Pocket> PocketsOf(const Net& net, const HingeTree& tree, std::span<const double> angles,
                              std::span<const Pose> poses, std::vector<char>& closes,
                              std::vector<char>& before, std::vector<char>& own,
                              std::vector<char>& walls) {
    const std::size_t n = net.panels.size();
    const double t = net.thickness, eps = 0.05 * t;
    closes.assign(net.hinges.size(), 0), before.assign(net.hinges.size(), 0);
    own.assign(net.hinges.size(), 0), walls.assign(net.hinges.size(), 0);
    std::vector<Pocket> pockets;
    for (std::size_t lining = 0; lining < n; ++lining) {
        const int hl = tree.hinge[lining], strip = tree.parent[lining];
        if (hl < 0 || strip < 0) continue;
        const int hs = tree.hinge[static_cast<std::size_t>(strip)];
        const int wall = tree.parent[static_cast<std::size_t>(strip)];
        if (hs < 0 || wall < 0) continue;
        const std::size_t w = static_cast<std::size_t>(wall);
        // The lining turned back onto its wall over the strip, its inside to the wall's.
        if (Dot(poses[lining].Turn({0, 0, 1}), poses[w].Turn({0, 0, 1})) > -kParallel) continue;
        const LiningFrame f = FrameOf(poses[lining]);
        const BoardExtent self = BoardExtentIn(net, poses[lining], lining, f);
        const BoardExtent wallAt = BoardExtentIn(net, poses[w], w, f);
        // A strip a few boards wide (not a lid over a wall, its box's depth off).
        if (wallAt.n0 < self.n1 - eps || wallAt.n0 - self.n1 > kMostHeld * t) continue;
        // The boards of other walls between the two, over the lining's face.
        bool holds = false;
        std::vector<char> way(net.hinges.size(), 0);
        for (std::size_t b = 0; b < n; ++b) {
            if (tree.hinge[b] < 0 || From(tree, b, w) || From(tree, w, b)) continue;
            if (std::abs(Dot(poses[b].Turn({0, 0, 1}), f.normal)) < kParallel) continue;
            const BoardExtent e = BoardExtentIn(net, poses[b], b, f);
            if (std::min(e.u1, self.u1) - std::max(e.u0, self.u0) <= t ||
                std::min(e.v1, self.v1) - std::max(e.v0, self.v0) <= t)
                continue;
            if (e.n1 <= self.n1 + eps || e.n0 >= wallAt.n0 + eps) continue;
            if (ComesOverTheStrip(net, tree, poses, b, w, static_cast<std::size_t>(strip), lining))
                continue;
            holds = true;
            MarkWayBetween(tree, b, w, before);
            MarkWayBetween(tree, b, w, way);
            own[static_cast<std::size_t>(tree.hinge[b])] = 1;
        }
        if (!holds) continue;
        Pocket pocket;
        pocket.way = std::move(way);
        pocket.wallHinge = tree.hinge[w];
        if (pocket.wallHinge >= 0) walls[static_cast<std::size_t>(pocket.wallHinge)] = 1;
        closes[static_cast<std::size_t>(hs)] = 1;
        pocket.closing.push_back(hs);
        // Its foot's tabs reaching through the board it stands on: the lining held up by as much
        // while it swings down, then pushed straight down into the slots.
        if (std::vector<Lean> up; FootLifted(net, tree, angles, poses, lining, hl, up))
            pocket.lifts = std::move(up);
        for (std::size_t p = 0; p < n; ++p)
            if (tree.hinge[p] >= 0 && From(tree, p, lining) &&
                !FoldsAgainst(tree, angles, p, lining)) {
                closes[static_cast<std::size_t>(tree.hinge[p])] = 1;
                pocket.closing.push_back(tree.hinge[p]);
            }
        pockets.push_back(std::move(pocket));
    }
    return pockets;
}

}  // namespace

FoldOrder ClosePocketsOverWhatTheyHold(const Net& net, const HingeTree& tree,
                                       std::span<const double> angles, const FoldOrder& order) {
    const std::size_t n = net.panels.size();
    if (n < 4 || order.steps.empty() || tree.hinge.size() != n || tree.parent.size() != n)
        return {};
    const std::vector<Pose> poses = FoldPoses(net, tree, angles, 1);
    std::vector<char> closes, before, own, walls;
    std::vector<Lean> lifts;
    for (Pocket& p : PocketsOf(net, tree, angles, poses, closes, before, own, walls))
        for (Lean& lean : p.lifts) lifts.push_back(std::move(lean));
    for (std::size_t h = 0; h < closes.size(); ++h) {
        if (closes[h]) before[h] = own[h] = walls[h] = 0;
        if (own[h] || walls[h]) before[h] = 0;
    }
    // The last step turning a hinge that brings a held board in; nothing to do where no pocket
    // closes before it.
    int last = -1;
    for (std::size_t k = 0; k < order.steps.size(); ++k)
        for (const Turn& turn : order.steps[k].turns)
            if (before[static_cast<std::size_t>(turn.hinge)]) last = static_cast<int>(k);
    bool early = false;
    for (int k = 0; k <= last && !early; ++k)
        for (const Turn& turn : order.steps[static_cast<std::size_t>(k)].turns)
            early = early || closes[static_cast<std::size_t>(turn.hinge)];
    if (!early) return LiftedOverTheSlots(net, angles, order, closes, std::move(lifts));
    // The pockets' turns taken out of their steps (each step's share kept together), put after
    // what brings the held boards in; that step's other hinges after the pockets.
    FoldOrder out = order;
    out.steps.clear();
    out.deepest = {};
    std::vector<FoldStep> pockets;
    FoldStep held, standing;
    for (std::size_t k = 0; k < order.steps.size(); ++k) {
        FoldStep kept = order.steps[k], pocket;
        kept.turns.clear();
        FoldStep after = kept;
        for (const Turn& turn : order.steps[k].turns) {
            const std::size_t h = static_cast<std::size_t>(turn.hinge);
            if (closes[h] && static_cast<int>(k) <= last)
                pocket.turns.push_back(turn);
            else if (own[h] && static_cast<int>(k) <= last)
                held.turns.push_back(turn);
            else if (walls[h] && static_cast<int>(k) <= last)
                standing.turns.push_back(turn);
            else if (static_cast<int>(k) == last && !before[h] && !closes[h] && !own[h] &&
                     !walls[h])
                after.turns.push_back(turn);
            else
                kept.turns.push_back(turn);
        }
        if (!pocket.turns.empty()) pockets.push_back(std::move(pocket));
        if (!kept.turns.empty() || kept.placed >= 0 || !kept.leans.empty() || !kept.raises.empty())
            out.steps.push_back(std::move(kept));
        if (static_cast<int>(k) == last) {
            // What waits for the pockets (a lid lying open beside them) pushed back off its
            // crease by a board while they close, and back as it closes.
            FoldStep give;
            for (const Turn& turn : after.turns) {
                Lean lean;
                if (!OffItsCrease(net, tree, turn.hinge, walls, lean)) continue;
                const int index = static_cast<int>(out.leans.size());
                out.leans.push_back(std::move(lean));
                give.leans.push_back({index, 1});
                after.leans.push_back({index, 0});
            }
            FoldStep down;
            for (Lean& up : lifts) {
                const int index = static_cast<int>(out.leans.size());
                out.leans.push_back(std::move(up));
                give.leans.push_back({index, 1});
                down.leans.push_back({index, 0});
            }
            if (!give.leans.empty()) out.steps.push_back(std::move(give));
            if (!held.turns.empty()) out.steps.push_back(std::move(held));
            if (!standing.turns.empty()) out.steps.push_back(std::move(standing));
            for (FoldStep& p : pockets) out.steps.push_back(std::move(p));
            if (!down.leans.empty()) out.steps.push_back(std::move(down));
            if (!after.turns.empty()) out.steps.push_back(std::move(after));
        }
    }
    ShareWithLeans(net, angles, out);
    return out;
}

FoldOrder ClosePocketsInTurn(const Net& net, const HingeTree& tree, std::span<const double> angles,
                             const FoldOrder& order, bool together, bool wallByWall) {
    const std::size_t n = net.panels.size();
    if (n < 4 || order.steps.empty() || tree.hinge.size() != n || tree.parent.size() != n)
        return {};
    const std::vector<Pose> poses = FoldPoses(net, tree, angles, 1);
    std::vector<char> closes, before, held, walls;
    std::vector<Pocket> pockets = PocketsOf(net, tree, angles, poses, closes, before, held, walls);
    if (pockets.size() < 2) return {};
    // Each pocket's place: after the last step turning a hinge that brings what it holds in, or
    // its own wall.
    std::vector<int> of(net.hinges.size(), -1), after(pockets.size(), -1);
    for (std::size_t i = 0; i < pockets.size(); ++i)
        for (int h : pockets[i].closing) of[static_cast<std::size_t>(h)] = static_cast<int>(i);
    // Wall by wall: each pocket's wall taken out of its step too, standing just before its
    // pocket closes (a wall no pocket closes, its own only).
    std::vector<int> wallOf(net.hinges.size(), -1);
    if (wallByWall)
        for (std::size_t i = 0; i < pockets.size(); ++i) {
            const int hw = pockets[i].wallHinge;
            if (hw < 0 || of[static_cast<std::size_t>(hw)] >= 0 ||
                wallOf[static_cast<std::size_t>(hw)] >= 0)
                return {};
            wallOf[static_cast<std::size_t>(hw)] = static_cast<int>(i);
        }
    for (std::size_t k = 0; k < order.steps.size(); ++k)
        for (const Turn& turn : order.steps[k].turns) {
            const std::size_t h = static_cast<std::size_t>(turn.hinge);
            for (std::size_t i = 0; i < pockets.size(); ++i)
                if (of[h] < 0 && (pockets[i].way[h] || turn.hinge == pockets[i].wallHinge))
                    after[i] = static_cast<int>(k);
        }
    // The pockets' turns taken out of their steps, in the steps they took.
    std::vector<std::vector<FoldStep>> own(pockets.size());
    std::vector<FoldStep> kept, walling(pockets.size());
    for (const FoldStep& s : order.steps) {
        FoldStep rest = s;
        rest.turns.clear();
        std::vector<FoldStep> mine(pockets.size());
        for (const Turn& turn : s.turns) {
            const int i = of[static_cast<std::size_t>(turn.hinge)];
            if (const int w = wallOf[static_cast<std::size_t>(turn.hinge)]; w >= 0)
                walling[static_cast<std::size_t>(w)].turns.push_back(turn);
            else
                (i < 0 ? rest : mine[static_cast<std::size_t>(i)]).turns.push_back(turn);
        }
        for (std::size_t i = 0; i < pockets.size(); ++i)
            if (!mine[i].turns.empty()) {
                if (together && !own[i].empty())
                    for (const Turn& turn : mine[i].turns) own[i].back().turns.push_back(turn);
                else
                    own[i].push_back(std::move(mine[i]));
            }
        kept.push_back(std::move(rest));
    }
    FoldOrder out = order;
    out.steps.clear();
    out.deepest = {};
    bool moved = false;
    for (int k = -1; k < static_cast<int>(kept.size()); ++k) {
        if (k >= 0) {
            FoldStep& s = kept[static_cast<std::size_t>(k)];
            if (!s.turns.empty() || s.placed >= 0 || !s.leans.empty() || !s.raises.empty())
                out.steps.push_back(std::move(s));
        }
        // The pockets whose boards are in place now, closed side by side (or wall by wall, one
        // after another), their lifts about them.
        std::vector<FoldStep> closing;
        FoldStep up, down;
        auto flush = [&] {
            if (closing.empty()) return;
            if (!up.leans.empty()) out.steps.push_back(std::move(up));
            for (FoldStep& s : closing) out.steps.push_back(std::move(s));
            if (!down.leans.empty()) out.steps.push_back(std::move(down));
            closing.clear(), up = {}, down = {};
            moved = true;
        };
        for (std::size_t i = 0; i < pockets.size(); ++i) {
            if (after[i] != k || own[i].empty()) continue;
            if (wallByWall) {
                flush();
                if (!walling[i].turns.empty()) out.steps.push_back(std::move(walling[i]));
            }
            for (std::size_t j = 0; j < own[i].size(); ++j) {
                if (closing.size() <= j) closing.emplace_back();
                for (const Turn& turn : own[i][j].turns) closing[j].turns.push_back(turn);
            }
            for (Lean& lean : pockets[i].lifts) {
                const int index = static_cast<int>(out.leans.size());
                out.leans.push_back(std::move(lean));
                up.leans.push_back({index, 1});
                down.leans.push_back({index, 0});
            }
            own[i].clear();
        }
        flush();
    }
    // A wall whose pocket never closed stays where it stood.
    for (const FoldStep& s : walling)
        if (!s.turns.empty()) return {};
    if (!moved) return {};
    ShareWithLeans(net, angles, out);
    return out;
}

}  // namespace fold
