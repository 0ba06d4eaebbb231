// Double walls: a lining pressed onto what it holds.
#include "fold/DoubleWalls.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "fold/HeldBoards.h"
#include "fold/HingeLines.h"
#include "fold/Judge.h"
#include "fold/Linings.h"

namespace fold {
namespace {

// Two boards are parallel where their normals lie within a degree of each other (either sense).
const double kParallel = std::cos(std::numbers::pi / 180);

// How far a point lies from a polygon's edges.
double Apart(const std::vector<Vec2>& ring, Vec2 p) {
    double least = 1e300;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const Vec2 a = ring[j], b = ring[i];
        const double dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
        const double s =
            len > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len, 0.0, 1.0) : 0;
        least = std::min(least, std::hypot(p.x - a.x - s * dx, p.y - a.y - s * dy));
    }
    return least;
}

// How far the panel's board reaches below the base's inside face where it lies over the base's
// board (a hole of the base, or within a board of one, is a slot the panel may pass into), mm.
double DipInto(const Net& net, const std::vector<Pose>& poses, std::size_t panel,
               std::size_t base) {
    const Pose& b = poses[base];
    const Vec3 up = b.Turn({0, 0, 1});
    const Panel& floor = net.panels[base];
    double dip = 0;
    for (const Vec2& v : net.panels[panel].outline)
        for (double z : {0.0, -net.thickness}) {
            const Vec3 w = Minus(poses[panel].Apply({v.x, v.y, z}), b.t);
            const double h = Dot(up, w);
            if (h >= -dip) continue;
            // Into the base's flat frame.
            const Vec2 q{b.r[0] * w.x + b.r[3] * w.y + b.r[6] * w.z,
                         b.r[1] * w.x + b.r[4] * w.y + b.r[7] * w.z};
            if (!InsideRing(floor.outline, q)) continue;
            bool slot = false;
            for (const auto& hole : floor.holes)
                slot = slot || InsideRing(hole, q) || Apart(hole, q) <= net.thickness;
            if (!slot) dip = -h;
        }
    return dip;
}

// A flap hung from a panel square to a double wall (a lid's side flap) that closes over the
// double wall tucks in behind its lining, as a hand slides it into the box: laid with its board
// in the wall's (or pushed out beyond it) by the stacking, which took the lining for one of the
// boards it closes over, it goes in until its outside face lies on the lining's inside face.
// Kept where the box then crosses less.
void TuckFlapsInsideLinings(Net& net, const std::vector<std::array<std::size_t, 3>>& doubled) {
    if (doubled.empty()) return;
    const std::size_t n = net.panels.size();
    const double t = net.thickness;
    const HingeTree tree = TreeOf(net, net.base);
    const std::vector<Pose> poses = FoldPoses(net, AnglesOf(net), 1, net.base);
    auto normalOf = [&](std::size_t i) { return poses[i].Turn({0, 0, 1}); };
    std::vector<double> tucks(net.hinges.size(), 0);
    for (const auto& [lining, strip, wall] : doubled) {
        LiningFrame f;
        f.normal = normalOf(lining);
        f.origin = poses[lining].Apply({0, 0, 0});
        f.u = poses[lining].Turn({1, 0, 0});
        f.v = poses[lining].Turn({0, 1, 0});
        const BoardExtent self = BoardExtentIn(net, poses[lining], lining, f);
        const BoardExtent wallAt = BoardExtentIn(net, poses[wall], wall, f);
        for (std::size_t c = 0; c < n; ++c) {
            const int hung = tree.hinge[c], parent = tree.parent[c];
            if (hung < 0 || parent < 0 || c == lining || c == wall || c == strip) continue;
            const std::size_t pp = static_cast<std::size_t>(parent);
            if (pp == lining || pp == wall || pp == strip) continue;
            if (std::abs(Dot(normalOf(c), f.normal)) < kParallel ||
                std::abs(Dot(normalOf(pp), f.normal)) > 1 - kParallel)
                continue;
            // Hung from a panel that ends short of the lining (a lid between the double walls),
            // not from a side wall that reaches it.
            if (BoardExtentIn(net, poses[pp], pp, f).n1 > self.n0 - 0.5 * t) continue;
            const BoardExtent e = BoardExtentIn(net, poses[c], c, f);
            const double du = std::min(e.u1, self.u1) - std::max(e.u0, self.u0);
            const double dv = std::min(e.v1, self.v1) - std::max(e.v0, self.v0);
            // The lining's inside faces its wall: the flap's board beyond the lining's, among the
            // double wall's boards, goes back past the lining.
            if (du <= t || dv <= t || e.n1 <= self.n1 + 0.05 * t || e.n1 > wallAt.n1 + 0.05 * t)
                continue;
            tucks[static_cast<std::size_t>(hung)] = (e.n1 - self.n0) * Dot(normalOf(c), f.normal);
        }
    }
    if (std::none_of(tucks.begin(), tucks.end(), [](double d) { return d != 0; })) return;
    Net tucked = net;
    for (std::size_t h = 0; h < tucks.size(); ++h) tucked.hinges[h].rise += tucks[h];
    if (CrossedDepth(tucked) < CrossedDepth(net)) net = std::move(tucked);
}

}  // namespace

void RestLiningsOnWhatTheyHold(Net& net) {
    const std::size_t n = net.panels.size();
    if (n < 3 || net.base < 0 || static_cast<std::size_t>(net.base) >= n) return;
    const double t = net.thickness, strip = WidestStrip(t), most = 3 * t;
    const std::vector<std::vector<std::size_t>> hingesOf = HingesOfPanels(net);
    const HingeTree tree = TreeOf(net, net.base);
    const std::vector<Pose> poses = FoldPoses(net, AnglesOf(net), 1, net.base);
    auto normalOf = [&](std::size_t i) { return poses[i].Turn({0, 0, 1}); };
    // The rises kept as they are found, and those kept only together where they cross no deeper.
    std::vector<double> rises(net.hinges.size(), 0), lifts(net.hinges.size(), 0);
    std::vector<std::array<std::size_t, 3>> doubled;  // lining, its strip, its wall
    for (std::size_t lining = 0; lining < n; ++lining) {
        const int hung = tree.hinge[lining];
        if (hung < 0) continue;
        // Hung from a strip: a narrow panel between two parallel creases, the other its wall's,
        // the lining folded back onto the wall's inside (facing it).
        const int s = tree.parent[lining];
        if (s < 0 || s == net.base) continue;
        const std::size_t sp = static_cast<std::size_t>(s);
        const Hinge& top = net.hinges[static_cast<std::size_t>(hung)];
        int wall = -1;
        for (std::size_t k : hingesOf[sp]) {
            const Hinge& g = net.hinges[k];
            const int other = g.a == s ? g.b : g.a;
            if (static_cast<std::size_t>(other) == lining || !Parallel(g, top)) continue;
            const double width = std::abs(Across(g, top.p));
            if (width >= t && width <= strip) wall = other;
        }
        if (wall < 0) continue;
        const std::size_t wp = static_cast<std::size_t>(wall);
        LiningFrame f;
        f.normal = normalOf(lining);
        if (Dot(f.normal, normalOf(wp)) > -kParallel) continue;
        f.origin = poses[lining].Apply({0, 0, 0});
        f.u = poses[lining].Turn({1, 0, 0});
        f.v = poses[lining].Turn({0, 1, 0});
        const BoardExtent self = BoardExtentIn(net, poses[lining], lining, f);
        const BoardExtent wallAt = BoardExtentIn(net, poses[wp], wp, f);
        // The wall lies on the lining's inside (its board beyond the lining's inside face).
        if (wallAt.n1 <= 0 || wallAt.n0 < -t) continue;
        doubled.push_back({lining, sp, wp});
        // The boards between: parallel, overlapping the lining over some area, no farther off
        // than the wall's far face; the nearest face toward the lining is where it rests.
        double rest = wallAt.n0;
        for (std::size_t b = 0; b < n; ++b) {
            if (b == lining || b == wp || b == sp ||
                (tree.hinge[b] < 0 && static_cast<int>(b) != net.base))
                continue;
            if (std::abs(Dot(normalOf(b), f.normal)) < kParallel) continue;
            const BoardExtent e = BoardExtentIn(net, poses[b], b, f);
            const double du = std::min(e.u1, self.u1) - std::max(e.u0, self.u0);
            const double dv = std::min(e.v1, self.v1) - std::max(e.v0, self.v0);
            if (du <= t || dv <= t || e.n1 <= -t || e.n0 >= wallAt.n1) continue;
            rest = std::min(rest, e.n0);
        }
        // The lining's inside face at 0: moved toward its inside by rest.
        // Its hinges to the strip (the strip's pieces between slots too) give.
        std::vector<std::size_t> toStrip, toWall;
        bool holds = false;
        for (std::size_t k : hingesOf[lining]) {
            const Hinge& g = net.hinges[k];
            const int other = g.a == static_cast<int>(lining) ? g.b : g.a;
            const std::size_t op = static_cast<std::size_t>(other);
            if (other != s && (hingesOf[op].size() != 2 || Depth(net.panels[op], g) > strip ||
                               !Parallel(g, top))) {
                holds = holds || g.angle != 0;
                continue;
            }
            toStrip.push_back(k);
            for (std::size_t j : hingesOf[op])
                if (j != k && Parallel(net.hinges[j], top)) toWall.push_back(j);
        }
        // A lining that holds flaps is held out by them; a bare one only where that crosses no
        // deeper (below).
        if (std::abs(rest) >= 0.05 * t && std::abs(rest) <= most)
            for (std::size_t k : toStrip) (holds ? rises : lifts)[k] = -rest;
        // A bare lining deeper than its wall stands on the bottom, not in it: where its edge
        // reaches into the base's board (not through a slot cut for it), the strip rises off its
        // wall by as much, its creases giving. One that holds flaps is held up by them (along
        // the walls, their tabs locked in the bottom).
        if (holds) continue;
        const double dip = DipInto(net, poses, lining, static_cast<std::size_t>(net.base));
        if (dip >= 0.05 * t && dip <= most)
            for (std::size_t k : toWall) lifts[k] = std::max(lifts[k], dip);
    }
    for (std::size_t h = 0; h < rises.size(); ++h) net.hinges[h].rise += rises[h];
    // The bare linings rested and their strips risen, kept where the box then crosses no deeper
    // (a strip under a lid's flap stays down).
    if (std::any_of(lifts.begin(), lifts.end(), [](double d) { return d != 0; })) {
        Net lifted = net;
        for (std::size_t h = 0; h < lifts.size(); ++h) lifted.hinges[h].rise += lifts[h];
        CarryWhatRestsOn(lifted, net);
        if (CrossedDepth(lifted) <= CrossedDepth(net)) net = std::move(lifted);
    }
    TuckFlapsInsideLinings(net, doubled);
}

BoardExtent BoardExtentIn(const Net& net, const Pose& pose, std::size_t panel,
                          const LiningFrame& f) {
    BoardExtent e;
    for (const Vec2& p : net.panels[panel].outline)
        for (double z : {0.0, -net.thickness}) {
            const Vec3 w = Minus(pose.Apply({p.x, p.y, z}), f.origin);
            const double u = Dot(w, f.u), v = Dot(w, f.v), n = Dot(w, f.normal);
            e.u0 = std::min(e.u0, u), e.u1 = std::max(e.u1, u);
            e.v0 = std::min(e.v0, v), e.v1 = std::max(e.v1, v);
            e.n0 = std::min(e.n0, n), e.n1 = std::max(e.n1, n);
        }
    return e;
}

}  // namespace fold
