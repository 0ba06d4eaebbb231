// Walls that give while a tuck slides down behind them: read from the folded box (a flap on one
// crease, hung from a lid, lying against the inside of the wall across the box from the lid's),
// both walls leaned toward the tuck's side in a step of their own while the lid closes, the tuck
// turned on past its angle as it comes in, and all of it back once the lid is down.
#include "fold/TuckGive.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <numbers>
#include <string>

#include "fold/HingeLines.h"
#include "fold/Judge.h"
#include "fold/Linings.h"

namespace fold {
namespace {

const double kParallel = std::cos(std::numbers::pi / 180);
// A tuck and the walls it passes between: a lid closing onto walls a little unlike in height (a
// tapered tube's top) slopes by a degree or two, and its tuck and the dust flaps under it with it.
const double kAlongItsWall = std::cos(3 * std::numbers::pi / 180);
const double kSquareToItsLid = std::sin(3 * std::numbers::pi / 180);
constexpr double kNearest = 3;  // boards a tuck's middle may lie off its wall's inside
// Millimetres more where the wall carries boards on its inside that the tuck comes down behind
// (a hanging header's foot): the half millimetre the dies draw a lid short by, on top of the
// boards the lid is shortened by for those boards.
constexpr double kShort = 0.5;
constexpr double kLeanShare = 0.02;  // of the fold, each step leaning the walls out or back
// Boards the walls give at the lid's crease, the least tried first (a crease opened by more than
// two is torn: fold/Notes.h).
constexpr double kGives[] = {1, 1.5, 1.9};
// The tuck's turn while its lid closes, of its angle.
constexpr double kOvers[] = {1, 1.05, 1.1, 1.15, 1.2, 1.25, 1.3, 1.4};
// How far a lid closes, of its angle, before its tuck rolls back onto its wall (1: once it is
// down), the ends folded one after another.
constexpr double kRolls[] = {1, 0.8, 0.9, 0.7};
// The tuck's turns tried again a hundredth apart, where none of kOvers comes clean: the gap a
// tuck passes between the wall it goes behind and the dust flaps' ends is a board or two, which
// its angle sweeps through in a few hundredths. Only about the turn the coarse search found
// crossing least, between the coarse turns on either side of it.
constexpr double kFine = 0.01;

// A tuck and the walls that give to it: the one it goes behind and the one its lid hangs from.
struct Passage {
    int lidHinge = -1, tuckHinge = -1;
    Lean out;                // its degrees still to be set
    double outHeight = 0;    // how far the wall reaches from its line, mm
    std::vector<Lean> dust;  // the flaps under the lid, each pushed back by what it stands off
};

// The line of wall's outline farthest across from the crease a -> b (in the box's frame), on its
// outer face: the lean's line, and how far the wall reaches from it.
bool FarLine(const Net& net, const Pose& pose, int wall, Vec3 a, Vec3 b, Lean& lean,
             double& height) {
    const Pose back = pose.Inverse();
    const Vec3 fa = back.Apply(a), fb = back.Apply(b);
    const double len = std::hypot(fb.x - fa.x, fb.y - fa.y);
    if (!(len > 0)) return false;
    const Vec2 along{(fb.x - fa.x) / len, (fb.y - fa.y) / len};
    Vec2 far{};
    height = 0;
    for (const Vec2& v : net.panels[static_cast<std::size_t>(wall)].outline) {
        const double d = std::abs(along.x * (v.y - fa.y) - along.y * (v.x - fa.x));
        if (d > height) height = d, far = v;
    }
    lean.panel = wall;
    lean.p = far;
    lean.q = {far.x + along.x * len, far.y + along.y * len};
    lean.face = -net.thickness;
    // As far as the wall reaches from that line (its creases open by the lean there at most).
    for (const Vec2& v : net.panels[static_cast<std::size_t>(wall)].outline)
        height = std::max(height, std::abs(along.x * (v.y - far.y) - along.y * (v.x - far.x)));
    return height > net.thickness;
}

// The boards a wall carries on its inside between it and the point at off from its face (a
// tuck's middle): parallel to it, over that point and hung from the wall (a hanging header's foot
// run on down it). They give with the wall, and so do the panels between them and the wall and
// what hangs from them (with). None where a board between hangs from elsewhere.
struct Carried {
    int boards = 0;
    std::vector<int> with;
};
Carried CarriedBetween(const Net& net, const HingeTree& tree, const std::vector<Pose>& poses,
                       int wall, Vec3 point, double off) {
    const std::size_t n = net.panels.size();
    const Vec3 up = poses[static_cast<std::size_t>(wall)].Turn({0, 0, 1});
    const double face = Dot(up, poses[static_cast<std::size_t>(wall)].t);
    Carried out;
    std::vector<int>& with = out.with;
    for (std::size_t b = 0; b < n; ++b) {
        if (static_cast<int>(b) == wall || std::abs(Dot(up, poses[b].Turn({0, 0, 1}))) < kParallel)
            continue;
        const Vec3 flat = poses[b].Inverse().Apply(point);
        if (!InsideRing(net.panels[b].outline, {flat.x, flat.y})) continue;
        // Between: its board within the gap, off the wall's face.
        const Vec3 c = poses[b].Apply({net.panels[b].centroid.x, net.panels[b].centroid.y, 0});
        const double at = Dot(up, c) - face;
        if (at < -1e-9 || at > off - net.thickness / 2) continue;
        // Hung from the wall: the tree's way up from it reaches the wall.
        std::vector<int> way;
        int q = tree.parent[b];
        while (q >= 0 && q != wall) way.push_back(q), q = tree.parent[static_cast<std::size_t>(q)];
        if (q != wall) return {};
        ++out.boards;
        with.push_back(static_cast<int>(b));
        with.insert(with.end(), way.begin(), way.end());
    }
    // What hangs from them goes with them.
    for (int p : tree.order) {
        const int g = tree.parent[static_cast<std::size_t>(p)];
        if (g >= 0 && std::find(with.begin(), with.end(), g) != with.end() &&
            std::find(with.begin(), with.end(), p) == with.end())
            with.push_back(p);
    }
    return out;
}

// Points looked up by a box about them: each axis's points sorted once, and a box read along the
// axis where fewest of them fall within its span.
class ByBox {
  public:
    ByBox(const std::vector<std::size_t>& ids, const std::vector<Vec3>& at) : at_(&at) {
        for (int axis = 0; axis < 3; ++axis) {
            sorted_[axis] = ids;
            std::sort(sorted_[axis].begin(), sorted_[axis].end(),
                      [&](std::size_t a, std::size_t b) { return Of(a, axis) < Of(b, axis); });
        }
    }

    // The ids whose point lies within [lo, hi] on every axis, least first.
    std::vector<std::size_t> Within(Vec3 lo, Vec3 hi) const {
        using It = std::vector<std::size_t>::const_iterator;
        It from[3], to[3];
        int best = 0;
        for (int axis = 0; axis < 3; ++axis) {
            const std::vector<std::size_t>& s = sorted_[axis];
            from[axis] =
                std::lower_bound(s.begin(), s.end(), Along(lo, axis),
                                 [&](std::size_t id, double v) { return Of(id, axis) < v; });
            to[axis] = std::upper_bound(from[axis], s.end(), Along(hi, axis),
                                        [&](double v, std::size_t id) { return v < Of(id, axis); });
            if (to[axis] - from[axis] < to[best] - from[best]) best = axis;
        }
        std::vector<std::size_t> out;
        for (It i = from[best]; i != to[best]; ++i) {
            const Vec3& p = (*at_)[*i];
            if (lo.x <= p.x && p.x <= hi.x && lo.y <= p.y && p.y <= hi.y && lo.z <= p.z &&
                p.z <= hi.z)
                out.push_back(*i);
        }
        std::sort(out.begin(), out.end());
        return out;
    }

  private:
    static double Along(const Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
    double Of(std::size_t id, int axis) const { return Along((*at_)[id], axis); }

    const std::vector<Vec3>* at_;
    std::vector<std::size_t> sorted_[3];
};

// The folded box: each hinge at its angle (the net's own where angles is short).
std::vector<Pose> Folded(const Net& net, const HingeTree& tree, std::span<const double> angles) {
    std::vector<double> full(net.hinges.size());
    for (std::size_t h = 0; h < full.size(); ++h)
        full[h] = h < angles.size() ? angles[h] : net.hinges[h].angle;
    return FoldPoses(net, tree, full, 1.0);
}

std::vector<Passage> PassagesOf(const Net& net, const HingeTree& tree,
                                std::span<const double> angles, std::span<const char> glued) {
    const std::size_t n = net.panels.size();
    std::vector<Passage> out;
    if (n < 3 || tree.hinge.size() != n || tree.parent.size() != n) return out;
    const std::vector<Pose> poses = Folded(net, tree, angles);
    const double t = net.thickness;
    const auto [creases, hingeOf] = CreasesOfPanels(net);
    const std::vector<std::vector<std::size_t>> creasesOf = HingesOfPanels(net);
    for (std::size_t c = 0; c < n; ++c) {
        if (creases[c] != 1 || static_cast<int>(c) == net.base || (c < glued.size() && glued[c]))
            continue;
        const Hinge& k = net.hinges[static_cast<std::size_t>(hingeOf[c])];
        const int lid = k.a == static_cast<int>(c) ? k.b : k.a;
        if (tree.parent[static_cast<std::size_t>(lid)] == static_cast<int>(c)) continue;
        const int lidHinge = tree.hinge[static_cast<std::size_t>(lid)];
        const int home = tree.parent[static_cast<std::size_t>(lid)];
        if (lidHinge < 0 || home < 0) continue;
        const Panel& tuck = net.panels[c];
        const Vec3 normal = poses[c].Turn({0, 0, 1});
        const Vec3 middle = poses[c].Apply({tuck.centroid.x, tuck.centroid.y, -t / 2});
        // The nearest wall outside it, parallel, the tuck's middle over its face, and facing the
        // wall the lid hangs from across the box; the boards the wall carries on its inside
        // between the two (a hanging header's foot run on down it) lie in the tuck's way as the
        // wall does, so the tuck may stand off the wall by their boards more, and they give with
        // the wall.
        int wall = -1;
        double nearest = 1e300;
        std::vector<int> carried;
        for (std::size_t w = 0; w < n; ++w) {
            if (w == c || static_cast<int>(w) == lid || static_cast<int>(w) == home ||
                creases[w] < 2)
                continue;
            const Vec3 up = poses[w].Turn({0, 0, 1});
            if (Dot(up, normal) < kAlongItsWall ||
                Dot(up, poses[static_cast<std::size_t>(home)].Turn({0, 0, 1})) > -kAlongItsWall)
                continue;
            const double off = Dot(up, middle) - Dot(up, poses[w].t);
            if (off < 0 || off > nearest) continue;
            const Vec3 flat = poses[w].Inverse().Apply(middle);
            if (!InsideRing(net.panels[w].outline, {flat.x, flat.y})) continue;
            Carried between = CarriedBetween(net, tree, poses, static_cast<int>(w), middle, off);
            if (off > (kNearest + between.boards) * t + (between.boards > 0 ? kShort : 0)) continue;
            wall = static_cast<int>(w), nearest = off, carried = std::move(between.with);
        }
        if (wall < 0) continue;
        // A tab lying in a larger wall on a crease that stays flat (a thumb tab cut into the
        // wall) is no wall of its own: the wall round it gives, carrying it.
        for (std::size_t h : creasesOf[static_cast<std::size_t>(wall)]) {
            const Hinge& flat = net.hinges[h];
            const int around = flat.a == wall ? flat.b : flat.a;
            if (std::abs(h < angles.size() ? angles[h] : flat.angle) > 1e-9 ||
                !(net.panels[static_cast<std::size_t>(around)].area >
                  net.panels[static_cast<std::size_t>(wall)].area))
                continue;
            carried.push_back(wall);
            wall = around;
            break;
        }
        Passage p;
        p.lidHinge = lidHinge;
        p.tuckHinge = hingeOf[c];
        const Vec3 a = poses[c].Apply({k.p.x, k.p.y, 0}), b = poses[c].Apply({k.q.x, k.q.y, 0});
        if (!FarLine(net, poses[static_cast<std::size_t>(wall)], wall, a, b, p.out, p.outHeight))
            continue;
        p.out.with = std::move(carried);
        // The flaps under the lid, between the two walls (the dust flaps): pushed back along their
        // creases toward the lid's wall by what they stand off it, less a tenth of a board.
        const Vec3 lidUp = poses[static_cast<std::size_t>(lid)].Turn({0, 0, 1});
        const Vec3 homeUp = poses[static_cast<std::size_t>(home)].Turn({0, 0, 1});
        const double homeFace = Dot(homeUp, poses[static_cast<std::size_t>(home)].t);
        for (std::size_t d = 0; d < n; ++d) {
            if (creases[d] != 1 || d == c || static_cast<int>(d) == lid ||
                static_cast<int>(d) == net.base)
                continue;
            // Not a flap of the leaning wall itself: its crease would part by both gives.
            const Hinge& dk = net.hinges[static_cast<std::size_t>(hingeOf[d])];
            if (dk.a == wall || dk.b == wall) continue;
            const Vec3 up = poses[d].Turn({0, 0, 1});
            if (std::abs(Dot(up, lidUp)) < kAlongItsWall) continue;
            const Panel& flap = net.panels[d];
            const Vec3 mid = poses[d].Apply({flap.centroid.x, flap.centroid.y, -t / 2});
            const double under =
                Dot(lidUp, mid) - Dot(lidUp, poses[static_cast<std::size_t>(lid)].t);
            if (under < 0 || under > kNearest * t) continue;
            double back = 1e300;
            for (const Vec2& v : flap.outline)
                for (double z : {0.0, -t})
                    back = std::min(back, Dot(homeUp, poses[d].Apply({v.x, v.y, z})) - homeFace);
            const double by = std::min(back - 0.15 * t, 1.5 * t);
            if (!(by > 0)) continue;
            const Vec3 toward = poses[d].Inverse().Turn({-homeUp.x, -homeUp.y, -homeUp.z});
            Lean push;
            push.panel = static_cast<int>(d);
            push.slide = {toward.x * by, toward.y * by};
            p.dust.push_back(push);
        }
        out.push_back(p);
    }
    return out;
}

double TotalShare(const FoldOrder& order) {
    double total = 0;
    for (const FoldStep& s : order.steps) total += std::max(s.share, 0.0);
    return total;
}

// Each order the tucks' search judges, judged once: it meets the same leaned order again (the
// turns a tuck's scan kept, met again as the next tuck's scan or the second round comes to
// them).
class OrdersJudged {
  public:
    OrdersJudged(const Net& net, const HingeTree& tree, std::span<const double> angles,
                 const CrossingJudge& judge)
        : net_(net), tree_(tree), angles_(angles), judge_(judge) {}

    const OrderVerdict& operator()(const FoldOrder& order, bool everyPair = false) {
        std::string key(1, everyPair ? '1' : '0');
        auto put = [&key](const auto& v) {
            key.append(reinterpret_cast<const char*>(&v), sizeof v);
        };
        put(order.steps.size()), put(order.leans.size());
        for (const FoldStep& s : order.steps) {
            put(s.turns.size()), put(s.raises.size()), put(s.leans.size());
            put(s.share), put(s.placed);
            for (const Turn& t : s.turns) put(t.hinge), put(t.to);
            for (const Raise& r : s.raises) put(r.panel), put(r.to);
            for (const FoldStep::LeanTurn& l : s.leans) put(l.lean), put(l.to);
        }
        for (const Lean& l : order.leans) {
            put(l.panel), put(l.p.x), put(l.p.y), put(l.q.x), put(l.q.y), put(l.face);
            put(l.degrees), put(l.slide.x), put(l.slide.y), put(l.rise), put(l.with.size());
            for (int w : l.with) put(w);
        }
        auto found = judged_.find(key);
        if (found == judged_.end())
            found = judged_
                        .emplace(std::move(key),
                                 JudgeOrder(net_, tree_, order, angles_, judge_, everyPair))
                        .first;
        return found->second;
    }

  private:
    const Net& net_;
    const HingeTree& tree_;
    std::span<const double> angles_;
    const CrossingJudge& judge_;
    std::map<std::string, OrderVerdict> judged_;
};

// The steps less those that move nothing: each of their turns to where its hinge (or lean)
// already is, as a tuck's own step back onto its wall after its lid rolled it there.
std::vector<FoldStep> DropStill(std::vector<FoldStep> steps) {
    std::map<int, double> hinges, leans;  // where each stands so far, 0 before its first turn
    std::vector<FoldStep> out;
    for (FoldStep& s : steps) {
        const bool still =
            s.placed < 0 && s.raises.empty() &&
            std::all_of(s.turns.begin(), s.turns.end(),
                        [&](const Turn& t) { return hinges[t.hinge] == t.to; }) &&
            std::all_of(s.leans.begin(), s.leans.end(),
                        [&](const FoldStep::LeanTurn& l) { return leans[l.lean] == l.to; });
        for (const Turn& t : s.turns) hinges[t.hinge] = t.to;
        for (const FoldStep::LeanTurn& l : s.leans) leans[l.lean] = l.to;
        if (!still) out.push_back(std::move(s));
    }
    return out;
}

// The order with each passage's walls leaned toward the tuck by give boards at the lid's crease
// before the step closing the lid, the tuck turned to over of its angle until the lid is down,
// then the tuck onto its wall and the walls back.
FoldOrder Leaned(const Net& net, const FoldOrder& order, const std::vector<Passage>& passages,
                 double give, std::span<const double> overs, std::span<const double> rolls = {}) {
    FoldOrder out = order;  // its own leans kept: its steps name them
    struct Put {
        std::size_t after;  // the original step it follows
        FoldStep step;
    };
    std::vector<Put> before, after, rolled;
    const double each = kLeanShare * TotalShare(order);
    for (std::size_t i = 0; i < passages.size(); ++i) {
        const Passage& p = passages[i];
        const int lid = LastStepTurning(order, p.lidHinge);
        if (lid < 0) continue;
        // The tuck's last turn up to the lid's step leans it in; then back onto its wall.
        const double over = i < overs.size() ? overs[i] : 1;
        bool tucked = false, back = false;
        for (std::size_t k = static_cast<std::size_t>(lid) + 1; k < out.steps.size(); ++k)
            for (const Turn& turn : out.steps[k].turns)
                back = back || (turn.hinge == p.tuckHinge && turn.to == 1);
        // A tuck the order already turns on and back (fold/Order.h: MendOrder) is turned on by
        // over instead.
        if (over != 1)
            for (int k = lid; k >= 0 && !tucked; --k)
                for (Turn& turn : out.steps[static_cast<std::size_t>(k)].turns)
                    if (turn.hinge == p.tuckHinge && (turn.to == 1 || back)) {
                        turn.to = over;
                        tucked = true;
                    }
        // Rolled in: the lid closes to roll of its angle with the tuck turned on, then the rest of
        // the way with the tuck coming back onto its wall, as a thumb rolls a tuck down a wall.
        const double roll = i < rolls.size() ? rolls[i] : 1;
        if (tucked && roll < 1) {
            FoldStep& closing = out.steps[static_cast<std::size_t>(lid)];
            for (Turn& turn : closing.turns)
                if (turn.hinge == p.lidHinge) turn.to = roll;
            FoldStep rest;
            rest.turns = {{p.lidHinge, 1}, {p.tuckHinge, 1}};
            rest.share = closing.share * (1 - roll);
            closing.share *= roll;
            rolled.push_back({static_cast<std::size_t>(lid), std::move(rest)});
        }
        FoldStep lean, upright, tuck;
        Lean wall = p.out;
        wall.degrees = std::atan(give * net.thickness / p.outHeight) * 180 / std::numbers::pi;
        // A dust flap the order already pushes back (GiveDustFlapsToShoulders) is pushed no
        // further: its crease gives no more.
        std::vector<Lean> gives;
        for (const Lean& d : p.dust)
            if (std::none_of(order.leans.begin(), order.leans.end(),
                             [&](const Lean& l) { return l.panel == d.panel; }))
                gives.push_back(d);
        gives.push_back(std::move(wall));
        for (Lean& l : gives) {
            out.leans.push_back(std::move(l));
            const int at = static_cast<int>(out.leans.size()) - 1;
            lean.leans.push_back({at, 1});
            upright.leans.push_back({at, 0});
        }
        lean.share = upright.share = each;
        before.push_back({static_cast<std::size_t>(lid), std::move(lean)});
        const int last = std::max(lid, LastStepTurning(order, p.tuckHinge));
        if (tucked && !back) {
            tuck.turns.push_back({p.tuckHinge, 1});
            tuck.share = each;
            after.push_back({static_cast<std::size_t>(last), std::move(tuck)});
        }
        after.push_back({static_cast<std::size_t>(last), std::move(upright)});
    }
    if (out.leans.empty()) return {};
    std::vector<FoldStep> steps;
    for (std::size_t k = 0; k < out.steps.size(); ++k) {
        for (Put& put : before)
            if (put.after == k) steps.push_back(std::move(put.step));
        steps.push_back(std::move(out.steps[k]));
        for (Put& put : rolled)
            if (put.after == k) steps.push_back(std::move(put.step));
        for (Put& put : after)
            if (put.after == k) steps.push_back(std::move(put.step));
    }
    out.steps = DropStill(std::move(steps));
    const double total = TotalShare(out);
    if (total > 0)
        for (FoldStep& s : out.steps) s.share /= total;
    return out;
}

// The order with the tucks' lids closing one after another, each in a step of its own (the
// step's other turns with the first), and a tuck's step back onto its wall right after its own
// lid: one end's boards give and come back before the next end's give, where a wall leaned for
// the one would pass through the tuck already down at the other. Empty where no two lids close
// together and no tuck waits for another's lid to come back. reversed: the lids of a step the
// other way round.
FoldOrder EndByEnd(const FoldOrder& order, const std::vector<Passage>& passages, bool reversed,
                   bool tucksByLids) {
    const std::size_t m = passages.size();
    std::vector<int> lidStep(m);
    for (std::size_t i = 0; i < m; ++i) lidStep[i] = LastStepTurning(order, passages[i].lidHinge);
    auto ofLid = [&](const Turn& turn, std::size_t k) {
        for (std::size_t i = 0; i < m; ++i)
            if (passages[i].lidHinge == turn.hinge && lidStep[i] == static_cast<int>(k))
                return static_cast<int>(i);
        return -1;
    };
    // A tuck's own turn back onto its wall after its lid: its passage, else -1.
    auto backOf = [&](const Turn& turn, std::size_t k) {
        for (std::size_t i = 0; i < m; ++i)
            if (passages[i].tuckHinge == turn.hinge && turn.to == 1 && lidStep[i] >= 0 &&
                lidStep[i] < static_cast<int>(k))
                return static_cast<int>(i);
        return -1;
    };
    // A tuck's turn on in a step before its lid's: its passage, else -1.
    auto aheadOf = [&](const Turn& turn, std::size_t k) {
        for (std::size_t i = 0; i < m; ++i)
            if (passages[i].tuckHinge == turn.hinge && lidStep[i] > static_cast<int>(k))
                return static_cast<int>(i);
        return -1;
    };
    std::vector<std::vector<FoldStep>> backs(m), aheads(m);
    std::vector<char> moved(order.steps.size(), 0);
    bool changed = false;
    // The steps made of nothing but such turns, each turn moved into a step of its own (before
    // its lid where tucksByLids, after it for a turn back).
    auto take = [&](auto&& of, std::vector<std::vector<FoldStep>>& into) {
        for (std::size_t k = 0; k < order.steps.size(); ++k) {
            const FoldStep& s = order.steps[k];
            if (moved[k] || s.turns.empty() || !s.leans.empty() || s.placed >= 0 ||
                !s.raises.empty() ||
                !std::all_of(s.turns.begin(), s.turns.end(),
                             [&](const Turn& t) { return of(t, k) >= 0; }))
                continue;
            moved[k] = 1;
            for (const Turn& t : s.turns) {
                FoldStep one;
                one.turns.push_back(t);
                one.share = s.share;
                into[static_cast<std::size_t>(of(t, k))].push_back(std::move(one));
            }
        }
    };
    take(backOf, backs);
    if (tucksByLids) take(aheadOf, aheads);
    FoldOrder out = order;
    out.steps.clear();
    for (std::size_t k = 0; k < order.steps.size(); ++k) {
        if (moved[k]) continue;
        const FoldStep& s = order.steps[k];
        // Each lid's part: its tuck's turn in the same step first, in a step of its own (the
        // tuck turned on while the lid stands open), then the lid.
        struct Part {
            int i;
            FoldStep tuck, lid;
        };
        std::vector<Part> lids;
        FoldStep rest = s;
        rest.turns.clear();
        for (const Turn& t : s.turns) {
            const int i = ofLid(t, k);
            if (i < 0) continue;
            Part part{i, {}, {}};
            part.lid.turns.push_back(t);
            part.lid.share = s.share;
            lids.push_back(std::move(part));
        }
        for (const Turn& t : s.turns) {
            if (ofLid(t, k) >= 0) continue;
            const auto own = std::find_if(lids.begin(), lids.end(), [&](const Part& part) {
                return passages[static_cast<std::size_t>(part.i)].tuckHinge == t.hinge;
            });
            if (own == lids.end()) {
                rest.turns.push_back(t);
                continue;
            }
            own->tuck.turns.push_back(t);
            own->tuck.share = s.share;
            changed = true;
        }
        if (lids.empty()) {
            out.steps.push_back(s);
            continue;
        }
        changed = changed || lids.size() > 1;
        if (reversed) std::reverse(lids.begin(), lids.end());
        // The step's other turns go with the first lid.
        lids.front().lid.turns.insert(lids.front().lid.turns.begin(), rest.turns.begin(),
                                      rest.turns.end());
        for (Part& part : lids) {
            for (FoldStep& ahead : aheads[static_cast<std::size_t>(part.i)]) {
                out.steps.push_back(std::move(ahead));
                changed = true;
            }
            aheads[static_cast<std::size_t>(part.i)].clear();
            if (!part.tuck.turns.empty()) out.steps.push_back(std::move(part.tuck));
            out.steps.push_back(std::move(part.lid));
            for (FoldStep& back : backs[static_cast<std::size_t>(part.i)]) {
                out.steps.push_back(std::move(back));
                changed = true;
            }
            backs[static_cast<std::size_t>(part.i)].clear();
        }
    }
    // A tuck's step back whose lid closes in no step of its own stays at the end.
    for (std::vector<FoldStep>& b : backs)
        for (FoldStep& step : b) out.steps.push_back(std::move(step));
    if (!changed) return {};
    const double total = TotalShare(out);
    if (total > 0)
        for (FoldStep& st : out.steps) st.share /= total;
    return out;
}

// Each tuck's turns a hundredth apart between the coarse turns (kOvers) on either side of its
// own in best (its own alone where none lie between).
std::vector<std::vector<double>> FineAbout(std::span<const double> best) {
    std::vector<std::vector<double>> out;
    for (const double b : best) {
        double lo = b, hi = b;
        for (const double o : kOvers) {
            if (o < b - 1e-9) lo = o;
            if (o > b + 1e-9 && hi == b) hi = o;
        }
        std::vector<double> turns;
        for (int k = 1; lo + k * kFine < hi - 1e-9; ++k)
            turns.push_back(std::round((lo + k * kFine) / kFine) * kFine);
        if (turns.empty()) turns.push_back(b);
        out.push_back(std::move(turns));
    }
    return out;
}

// The order leaned by the most the boards give (its verdict v, which the whole box's judge finds
// clean), or by the least give that the box's judge still finds clean with the same turns.
FoldOrder LeastGiven(const Net& net, const FoldOrder& order, const std::vector<Passage>& passages,
                     OrdersJudged& judge, std::span<const double> overs,
                     std::span<const double> rolled, FoldOrder most, const OrderVerdict& v) {
    for (double give : kGives) {
        if (give >= kGives[std::size(kGives) - 1]) break;
        FoldOrder leaned = Leaned(net, order, passages, give, overs, rolled);
        const OrderVerdict w = judge(leaned);
        if (w.named.depth <= 0) {
            leaned.deepest = w.named;
            return leaned;
        }
    }
    most.deepest = v.named;
    return most;
}

// The order with each passage's boards giving (Leaned), the tucks' turns (and where rolls has
// more than 1, how far each lid closes before its tuck rolls back) searched at the most the
// boards give, one tuck after another (the others' as found so far) and twice round (a tuck's
// crossing hides another's where only a sample's deepest counts), a scan of the turns given up
// once it crosses more twice running; where that comes clean, the least give that still does
// with the same turns (those of tried, a list a passage; each tuck's turn from from, 1 where
// from is empty). Empty where nothing comes clean; kept, where given, takes each tuck's turn
// the search ended at (the clean one's, or the one that crossed least). byTheBox, where given
// and still empty: the first order of the search that the whole box's judge finds clean along
// its way though the order's own judge does not (boards doubled under a lid face to face on the
// wall it hangs from as it closes), at the least give that the box's judge still finds so.
// byLids: the tucks of one lid searched as one, each taking the same turn and roll.
FoldOrder GivenAlong(const Net& net, const FoldOrder& order, const std::vector<Passage>& passages,
                     OrdersJudged& judge, std::span<const double> rolls,
                     std::span<const std::vector<double>> tried, std::span<const double> from = {},
                     std::vector<double>* kept = nullptr, FoldOrder* byTheBox = nullptr,
                     bool byLids = false) {
    const double most = kGives[std::size(kGives) - 1];
    std::vector<double> overs(passages.size(), 1), rolled(passages.size(), 1);
    if (tried.size() != passages.size()) return {};
    if (from.size() == overs.size()) overs.assign(from.begin(), from.end());
    double now = 1e300;
    FoldOrder clean;
    std::map<int, std::vector<std::size_t>> ofLid;  // the passages by their lid's hinge
    if (byLids)
        for (std::size_t i = 0; i < passages.size(); ++i) ofLid[passages[i].lidHinge].push_back(i);
    for (int round = 0; round < 2 && clean.steps.empty(); ++round)
        for (std::size_t i = 0; i < passages.size() && clean.steps.empty(); ++i) {
            // byLids: the tucks of one lid as one, searched at the first, each its turn and roll.
            std::vector<std::size_t> group{i};
            if (byLids) {
                group = ofLid[passages[i].lidHinge];
                if (group.size() < 2 || group.front() != i) continue;
            }
            auto setAll = [&](std::vector<double>& of, double to) {
                for (std::size_t j : group) of[j] = to;
            };
            double keptOver = overs[i], keptRoll = rolled[i];
            for (std::size_t r = 0; r < rolls.size() && clean.steps.empty(); ++r) {
                setAll(rolled, rolls[r]);
                double last = 1e300;
                int worse = 0;
                for (double over : tried[i]) {
                    setAll(overs, over);
                    FoldOrder leaned = Leaned(net, order, passages, most, overs, rolled);
                    if (leaned.steps.empty()) return {};
                    const OrderVerdict v = judge(leaned, true);
                    if (v.crossing == 0) {
                        leaned.deepest = v.deepest;
                        clean = std::move(leaned);
                        keptOver = over, keptRoll = rolls[r];
                        break;
                    }
                    if (byTheBox && byTheBox->steps.empty() && v.named.depth <= 0) {
                        *byTheBox = LeastGiven(net, order, passages, judge, overs, rolled,
                                               std::move(leaned), v);
                    }
                    if (v.summed < now - 1e-9) now = v.summed, keptOver = over, keptRoll = rolls[r];
                    worse = v.summed > last + 1e-9 ? worse + 1 : 0;
                    last = v.summed;
                    if (worse >= 2) break;
                }
            }
            setAll(overs, keptOver), setAll(rolled, keptRoll);
        }
    if (kept) *kept = overs;
    if (clean.steps.empty()) return {};
    for (double give : kGives) {
        if (give >= most) break;
        FoldOrder leaned = Leaned(net, order, passages, give, overs, rolled);
        const OrderVerdict v = judge(leaned, true);
        if (v.crossing == 0) {
            leaned.deepest = v.deepest;
            return leaned;
        }
    }
    return clean;
}

}  // namespace

std::vector<double> LeansAlong(const FoldOrder& order, double t) {
    t = std::isfinite(t) ? std::clamp(t, 0.0, 1.0) : 1.0;
    std::vector<double> at(order.leans.size(), 0);
    for (std::size_t k = 0; k < order.steps.size(); ++k) {
        const FoldStep& s = order.steps[k];
        if (s.leans.empty()) continue;
        const double start = StepStart(order, k), end = StepStart(order, k + 1);
        const double part = t >= 1 || t >= end ? 1.0
                            : t <= start       ? 0.0
                                               : (t - start) / (end - start);
        if (part <= 0) continue;
        for (const FoldStep::LeanTurn& turn : s.leans) {
            if (turn.lean < 0 || static_cast<std::size_t>(turn.lean) >= at.size()) continue;
            double& lean = at[static_cast<std::size_t>(turn.lean)];
            lean = part >= 1 ? turn.to : lean + (turn.to - lean) * part;
        }
    }
    return at;
}

Pose LeanMotion(const Panel& panel, const Lean& lean, double share) {
    Pose m;
    const double len = std::hypot(lean.q.x - lean.p.x, lean.q.y - lean.p.y);
    const double degrees = lean.degrees * share;
    if (!std::isfinite(share) || share == 0) return m;
    if (!(len > 0) || !std::isfinite(degrees) || degrees == 0) {
        m.t = {lean.slide.x * share, lean.slide.y * share, -lean.rise * share};
        return m;
    }
    const Vec3 u{(lean.q.x - lean.p.x) / len, (lean.q.y - lean.p.y) / len, 0};
    // A right-hand turn about p -> q lifts what lies left of it: out is the other way.
    const double angle = -SideOf(panel, lean.p, lean.q) * degrees * std::numbers::pi / 180;
    const double c = std::cos(angle), s = std::sin(angle), k = 1 - c;
    m.r[0] = c + u.x * u.x * k, m.r[1] = u.x * u.y * k, m.r[2] = u.y * s;
    m.r[3] = u.y * u.x * k, m.r[4] = c + u.y * u.y * k, m.r[5] = -u.x * s;
    m.r[6] = -u.y * s, m.r[7] = u.x * s, m.r[8] = c;
    const Vec3 at{lean.p.x, lean.p.y, lean.face};
    const Vec3 moved = m.Turn(at);
    m.t = {at.x - moved.x + lean.slide.x * share, at.y - moved.y + lean.slide.y * share,
           at.z - moved.z - lean.rise * share};
    return m;
}

FoldOrder Upright(FoldOrder order) {
    order.leans.clear();
    for (FoldStep& s : order.steps) s.leans.clear();
    return order;
}

void LeanWallsAlong(const Net& net, const FoldOrder& order, double t, std::vector<Pose>& poses) {
    if (order.leans.empty()) return;
    const std::vector<double> shares = LeansAlong(order, t);
    const std::vector<Pose> upright = poses;
    for (std::size_t i = 0; i < order.leans.size(); ++i) {
        const Lean& lean = order.leans[i];
        if (shares[i] == 0 || lean.panel < 0 ||
            static_cast<std::size_t>(lean.panel) >= poses.size())
            continue;
        // The lean in the box's frame, as the wall stands upright.
        const Pose& wall = upright[static_cast<std::size_t>(lean.panel)];
        const Pose moved =
            wall.Inverse()
                .Then(LeanMotion(net.panels[static_cast<std::size_t>(lean.panel)], lean, shares[i]))
                .Then(wall);
        poses[static_cast<std::size_t>(lean.panel)] =
            poses[static_cast<std::size_t>(lean.panel)].Then(moved);
        for (int q : lean.with)
            if (q >= 0 && static_cast<std::size_t>(q) < poses.size() && q != lean.panel)
                poses[static_cast<std::size_t>(q)] = poses[static_cast<std::size_t>(q)].Then(moved);
    }
}

FoldOrder GiveWallsToTucks(const Net& net, const HingeTree& tree, std::span<const double> angles,
                           const FoldOrder& order, const CrossingJudge& boxJudge,
                           std::span<const char> glued) {
    if (!boxJudge || order.steps.empty()) return {};
    OrdersJudged judge(net, tree, angles, boxJudge);
    const std::vector<Passage> passages = PassagesOf(net, tree, angles, glued);
    if (passages.empty()) return {};
    const double whole[] = {1};
    const std::vector<std::vector<double>> coarse(passages.size(),
                                                  {std::begin(kOvers), std::end(kOvers)});
    // Each search's tucks' turns as it left them: the order's, then the ends one after another.
    std::vector<double> best[5];
    FoldOrder byTheBox;
    FoldOrder given =
        GivenAlong(net, order, passages, judge, whole, coarse, {}, &best[0], &byTheBox);
    // Still crossing: the ends one after another, either end first, each lid closing most of
    // the way with its tuck turned on and the rest with the tuck rolling back onto its wall.
    // Then the same with a tuck the order turns on ahead of its lid's step turned on just
    // before its own lid, where the other end's lid closes between.
    FoldOrder ends[4];
    for (int e = 0; e < 4; ++e) {
        if (!given.steps.empty()) break;
        ends[e] = EndByEnd(order, passages, e % 2 == 1, e >= 2);
        if (!ends[e].steps.empty())
            given = GivenAlong(net, ends[e], passages, judge, kRolls, coarse, {}, &best[1 + e],
                               &byTheBox);
    }
    // Still crossing: the order and the ends one after another again, each tuck's turn tried a
    // hundredth apart about where that search left it.
    if (given.steps.empty())
        given = GivenAlong(net, order, passages, judge, whole, FineAbout(best[0]), best[0], nullptr,
                           &byTheBox);
    for (int e = 0; e < 4; ++e) {
        if (!given.steps.empty()) break;
        if (!ends[e].steps.empty())
            given = GivenAlong(net, ends[e], passages, judge, kRolls, FineAbout(best[1 + e]),
                               best[1 + e], nullptr, &byTheBox);
    }
    // Still crossing: the tucks of one lid (a lid's two locking tabs) turned on as one and
    // rolled back onto their wall as one while the lid closes the rest of the way, as one hand
    // brings them in together.
    if (given.steps.empty())
        given =
            GivenAlong(net, order, passages, judge, kRolls, coarse, {}, nullptr, &byTheBox, true);
    // Nothing clean by the order's own judge: the first order the box's judge finds clean, where
    // it finds the order as it came crossing.
    if (given.steps.empty() && !byTheBox.steps.empty() && judge(order).named.depth > 0)
        return byTheBox;
    return given;
}

FoldOrder GiveDustFlapsToShoulders(const Net& net, const HingeTree& tree,
                                   std::span<const double> angles, const FoldOrder& order,
                                   const CrossingJudge& judge, std::span<const char> glued) {
    const std::size_t n = net.panels.size();
    if (!judge || order.steps.empty() || n < 3 || tree.hinge.size() != n) return {};
    const std::vector<Pose> poses = Folded(net, tree, angles);
    const double t = net.thickness;
    const auto [creases, hingeOf] = CreasesOfPanels(net);
    // A crease gives by two boards before it tears (fold/Notes.h).
    const double most = 2 * t;
    struct Push {
        int lidHinge;
        Lean lean;
    };
    std::vector<Push> pushes;
    const std::vector<std::vector<std::size_t>> creasesOf = HingesOfPanels(net);
    std::vector<int> lastStep(net.hinges.size(), -1);
    for (std::size_t k = 0; k < order.steps.size(); ++k)
        for (const Turn& turn : order.steps[k].turns)
            if (turn.hinge >= 0 && static_cast<std::size_t>(turn.hinge) < lastStep.size())
                lastStep[static_cast<std::size_t>(turn.hinge)] = static_cast<int>(k);
    // The flaps on one crease (but the base), each looked up by its board's folded middle: a
    // flap under a lid has its middle within the lid's box and three boards.
    std::vector<std::size_t> flaps;
    std::vector<Vec3> middles(n);
    for (std::size_t d = 0; d < n; ++d) {
        if (creases[d] != 1 || static_cast<int>(d) == net.base) continue;
        middles[d] = poses[d].Apply({net.panels[d].centroid.x, net.panels[d].centroid.y, -t / 2});
        flaps.push_back(d);
    }
    const ByBox flapsByMiddle(flaps, middles);
    for (std::size_t c = 0; c < n; ++c) {
        if (creases[c] != 1 || static_cast<int>(c) == net.base || (c < glued.size() && glued[c]))
            continue;
        const Hinge& k = net.hinges[static_cast<std::size_t>(hingeOf[c])];
        const int lid = k.a == static_cast<int>(c) ? k.b : k.a;
        if (creases[static_cast<std::size_t>(lid)] != 2) continue;
        // The lid's other crease: the one it closes about.
        int lidHinge = -1;
        for (std::size_t h : creasesOf[static_cast<std::size_t>(lid)])
            if (static_cast<int>(h) != hingeOf[c]) lidHinge = static_cast<int>(h);
        if (lidHinge < 0 || lastStep[static_cast<std::size_t>(lidHinge)] < 0) continue;
        // Out: across the tuck's face, away from the lid's middle.
        const Panel& lidPanel = net.panels[static_cast<std::size_t>(lid)];
        const Pose& lidPose = poses[static_cast<std::size_t>(lid)];
        const Vec3 lidUp = lidPose.Turn({0, 0, 1});
        const Vec3 lidMid = lidPose.Apply({lidPanel.centroid.x, lidPanel.centroid.y, 0});
        Vec3 out = poses[c].Turn({0, 0, 1});
        const Vec3 crease = poses[c].Apply({(k.p.x + k.q.x) / 2, (k.p.y + k.q.y) / 2, 0});
        if (Dot(out, crease) < Dot(out, lidMid)) out = {-out.x, -out.y, -out.z};
        // Square to its lid, as a tuck closes (a degree or two off on a tapered tube's top).
        if (std::abs(Dot(out, lidUp)) > kSquareToItsLid) continue;
        double inside = 1e300;  // the tuck's inside face
        for (const Vec2& v : net.panels[c].outline)
            for (double z : {0.0, -t})
                inside = std::min(inside, Dot(out, poses[c].Apply({v.x, v.y, z})));
        const double lidFace = Dot(lidUp, lidPose.t);
        const Hinge& lk = net.hinges[static_cast<std::size_t>(lidHinge)];
        const int home = lk.a == lid ? lk.b : lk.a;
        double farthest = 0;
        Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
        for (const Vec2& v : lidPanel.outline) {
            const Vec3 at = lidPose.Apply({v.x, v.y, 0});
            lo = {std::min(lo.x, at.x), std::min(lo.y, at.y), std::min(lo.z, at.z)};
            hi = {std::max(hi.x, at.x), std::max(hi.y, at.y), std::max(hi.z, at.z)};
        }
        const double near = kNearest * t;
        const Pose lidBack = lidPose.Inverse();
        for (const std::size_t d : flapsByMiddle.Within({lo.x - near, lo.y - near, lo.z - near},
                                                        {hi.x + near, hi.y + near, hi.z + near})) {
            if (d == c || static_cast<int>(d) == lid) continue;
            const Hinge& dk = net.hinges[static_cast<std::size_t>(hingeOf[d])];
            if (dk.a == lid || dk.b == lid) continue;
            if (std::abs(Dot(poses[d].Turn({0, 0, 1}), lidUp)) < kAlongItsWall) continue;
            const Panel& flap = net.panels[d];
            const Vec3 mid = middles[d];
            const double under = std::abs(Dot(lidUp, mid) - lidFace);
            if (under > kNearest * t) continue;
            // Under this lid, not another's in its plane (a copy beside it).
            const Vec3 over = lidBack.Apply(mid);
            if (!InsideRing(lidPanel.outline, {over.x, over.y})) continue;
            // Its crease toward the tuck, and how far its end lies past the tuck's face.
            const double len = std::hypot(dk.q.x - dk.p.x, dk.q.y - dk.p.y);
            if (!(len > 0)) continue;
            const Vec2 along{(dk.q.x - dk.p.x) / len, (dk.q.y - dk.p.y) / len};
            const double toward = Dot(poses[d].Turn({along.x, along.y, 0}), out);
            if (std::abs(toward) < kAlongItsWall) continue;
            double past = -1e300;
            for (const Vec2& v : flap.outline)
                for (double z : {0.0, -t})
                    past = std::max(past, Dot(out, poses[d].Apply({v.x, v.y, z})) - inside);
            // Within what its crease still gives as it stands (fold/Notes.h).
            const double left =
                most + DoubledGive(net, poses, dk, creasesOf) - EndsApart(poses, dk);
            const double by = std::min(past + 0.1 * t, left);
            if (!(past > 0) || past > left + 1e-9) continue;
            Push push{lidHinge, {}};
            push.lean.panel = static_cast<int>(d);
            const double sign = toward > 0 ? -1 : 1;
            push.lean.slide = {along.x * sign * by, along.y * sign * by};
            pushes.push_back(std::move(push));
            farthest = std::max(farthest, by);
        }
        // The lid's wall out by as much at its top, where the ends' backs lie against it.
        if (farthest > 0 && home != net.base) {
            Push lean{lidHinge, {}};
            double height = 0;
            const Vec3 a = lidPose.Apply({lk.p.x, lk.p.y, 0}),
                       b = lidPose.Apply({lk.q.x, lk.q.y, 0});
            if (FarLine(net, poses[static_cast<std::size_t>(home)], home, a, b, lean.lean,
                        height)) {
                lean.lean.degrees = std::atan(farthest / height) * 180 / std::numbers::pi;
                pushes.push_back(std::move(lean));
            }
        }
    }
    if (pushes.empty()) return {};
    // Each lid's pushes in a step before its closing step, and back in one after it.
    FoldOrder leaned = order;
    const double each = kLeanShare * TotalShare(order);
    std::map<int, std::pair<FoldStep, FoldStep>> around;  // by the lid's closing step
    for (Push& push : pushes) {
        const int at = lastStep[static_cast<std::size_t>(push.lidHinge)];
        leaned.leans.push_back(std::move(push.lean));
        const int lean = static_cast<int>(leaned.leans.size()) - 1;
        auto& [in, back] = around[at];
        in.leans.push_back({lean, 1});
        back.leans.push_back({lean, 0});
        in.share = back.share = each;
    }
    leaned.steps.clear();
    for (std::size_t k = 0; k < order.steps.size(); ++k) {
        const auto it = around.find(static_cast<int>(k));
        if (it != around.end()) leaned.steps.push_back(it->second.first);
        leaned.steps.push_back(order.steps[k]);
        if (it != around.end()) leaned.steps.push_back(it->second.second);
    }
    const double total = TotalShare(leaned);
    if (total > 0)
        for (FoldStep& s : leaned.steps) s.share /= total;
    const OrderVerdict v = JudgeOrder(net, tree, leaned, angles, judge, true);
    if (v.crossing == 0) {
        leaned.deepest = v.deepest;
        return leaned;
    }
    // Still crossing where a tuck slides down behind a wall: that wall giving too.
    return GiveWallsToTucks(net, tree, angles, leaned, judge, glued);
}

FoldOrder StandTuckWallsAfterTheirLids(const Net& net, const HingeTree& tree,
                                       std::span<const double> angles, const FoldOrder& order) {
    const std::size_t n = net.panels.size();
    if (order.steps.empty() || !order.leans.empty()) return {};
    // A glue flap too: its wall closing onto it after the panel it hangs from is how a tube is
    // glued, and nothing here leans.
    const std::vector<Passage> passages = PassagesOf(net, tree, angles, {});
    if (passages.empty()) return {};
    auto childOf = [&](int hinge) {
        for (std::size_t p = 0; p < n; ++p)
            if (tree.hinge[p] == hinge) return static_cast<int>(p);
        return -1;
    };
    auto below = [&](int panel, int above) {
        for (int p = tree.parent[static_cast<std::size_t>(panel)]; p >= 0;
             p = tree.parent[static_cast<std::size_t>(p)])
            if (p == above) return true;
        return false;
    };
    // The hinges that hang from panel (not its own), in the tree's order.
    auto flapsOf = [&](int panel) {
        std::vector<int> out;
        for (int p : tree.order)
            if (below(p, panel) && tree.hinge[static_cast<std::size_t>(p)] >= 0)
                out.push_back(tree.hinge[static_cast<std::size_t>(p)]);
        return out;
    };
    // The hinges that turn after a double wall's lining is down (what it holds inside it).
    const std::vector<Pose> poses = Folded(net, tree, angles);
    std::vector<char> afterLining(net.hinges.size(), 0);
    for (const auto& [first, second] : LiningTurns(net, tree, angles, poses))
        if (second >= 0 && static_cast<std::size_t>(second) < afterLining.size())
            afterLining[static_cast<std::size_t>(second)] = 1;
    std::vector<char> later(net.hinges.size(), 0);
    std::vector<FoldStep> tail;
    for (const Passage& p : passages) {
        const int lid = childOf(p.lidHinge), wall = p.out.panel;
        if (lid < 0 || wall < 0 || wall == net.base) continue;
        // Only a lid that closes over a lining down inside its wall.
        const std::vector<int> lidFlaps = flapsOf(lid);
        if (!afterLining[static_cast<std::size_t>(p.lidHinge)] &&
            std::none_of(lidFlaps.begin(), lidFlaps.end(),
                         [&](int h) { return afterLining[static_cast<std::size_t>(h)] != 0; }))
            continue;
        const int wallHinge = tree.hinge[static_cast<std::size_t>(wall)];
        if (wallHinge < 0 || below(wall, lid) || below(lid, wall) || later[p.lidHinge] ||
            later[static_cast<std::size_t>(wallHinge)])
            continue;
        FoldStep flaps, closing, wallFlaps, standing;
        for (int h : lidFlaps) flaps.turns.push_back({h, 1});
        closing.turns.push_back({p.lidHinge, 1});
        for (int h : flapsOf(wall)) wallFlaps.turns.push_back({h, 1});
        standing.turns.push_back({wallHinge, 1});
        for (const FoldStep* s : {&flaps, &closing, &wallFlaps, &standing}) {
            for (const Turn& turn : s->turns) later[static_cast<std::size_t>(turn.hinge)] = 1;
            if (!s->turns.empty()) tail.push_back(*s);
        }
    }
    if (tail.empty()) return {};
    FoldOrder out;
    for (const FoldStep& s : order.steps) {
        if (s.placed >= 0 || !s.raises.empty() || !s.leans.empty()) return {};
        FoldStep kept = s;
        kept.turns.clear();
        for (const Turn& turn : s.turns)
            if (!later[static_cast<std::size_t>(turn.hinge)]) kept.turns.push_back(turn);
        if (!kept.turns.empty()) out.steps.push_back(std::move(kept));
    }
    for (FoldStep& s : tail) out.steps.push_back(std::move(s));
    ShareByTurn(net, angles, out);
    return out;
}

}  // namespace fold
