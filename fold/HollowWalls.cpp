// Hollow double walls: the inner wall down inside its wall, its foot on the bottom.
#include "fold/HollowWalls.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "fold/DoubleWalls.h"
#include "fold/HingeLines.h"
#include "fold/Linings.h"

namespace fold {
namespace {

// Finds the hollow double walls in a net from its hinges alone and sets their creases so that the
// folded box stands them. HollowWallsOf walks outward from the base, crease by crease, and both
// public passes start from its list. FoldHollowWallsIn sets the angles, poses the box with them,
// and gives a board's rise to the top crease of each hollow found holding other walls' flaps.
// StandHollowsClearOfTheLiningsBetween tells closing hollows from standing ones by that rise, so
// it has work only once the rise is set. Both passes change hinge angles and rises only, never the
// panels.
int OtherOf(const Hinge& g, int p) {
    // p must be one of the hinge's two panels; for any other panel this gives g.a.
    return g.a == p ? g.b : g.a;
}

// The hinge of panel p, other than k, parallel to hinge k and as far across it as p reaches
// (its far edge), -1 where there is none.
int FarHinge(const Net& net, const std::vector<std::vector<std::size_t>>& hingesOf, int p,
             std::size_t k) {
    const Hinge& h = net.hinges[k];
    const double depth = Depth(net.panels[static_cast<std::size_t>(p)], h);
    for (std::size_t j : hingesOf[static_cast<std::size_t>(p)]) {
        if (j == k || !Parallel(net.hinges[j], h)) continue;
        // The slack is a twentieth of a board: at thickness 1.5, a panel 60 deep takes a crease
        // between about 59.92 and 60.08 across, and passes over one at 40.
        if (std::abs(std::abs(Across(h, net.hinges[j].p)) - depth) <= 0.05 * net.thickness + 1e-6)
            return static_cast<int>(j);
    }
    return -1;
}

// The free flaps (panels on one hinge, hung from no panel of the hollow's own wall: wallOf, the
// panel on the base each panel hangs from) lying in a hollow wall's hollow, between its lining
// and its wall, over more than a board each way.
std::vector<std::size_t> HeldInTheHollow(const Net& net,
                                         const std::vector<std::vector<std::size_t>>& hingesOf,
                                         const std::vector<int>& wallOf,
                                         std::span<const Pose> poses, const HollowWall& h) {
    const double t = net.thickness;
    const std::size_t lp = static_cast<std::size_t>(h.lining);
    const LiningFrame f = FrameOf(poses[lp]);
    const BoardExtent self = BoardExtentIn(net, poses[lp], lp, f);
    const std::size_t wp = static_cast<std::size_t>(h.wall);
    const BoardExtent wallAt = BoardExtentIn(net, poses[wp], wp, f);
    std::vector<std::size_t> held;
    for (std::size_t b = 0; b < net.panels.size(); ++b) {
        // The extents are compared along the lining's normal, so a flap must lie parallel to the
        // lining, within about a twelfth of a degree, before they can place it in the hollow.
        if (hingesOf[b].size() != 1 || static_cast<int>(b) == net.base || wallOf[b] == h.wall ||
            std::abs(Dot(poses[b].Turn({0, 0, 1}), f.normal)) < 1 - 1e-6)
            continue;
        const BoardExtent e = BoardExtentIn(net, poses[b], b, f);
        const double du = std::min(e.u1, self.u1) - std::max(e.u0, self.u0);
        const double dv = std::min(e.v1, self.v1) - std::max(e.v0, self.v0);
        // In the lining's frame the wall lies on the side of greater n. With thickness 1.5, the
        // lining from 0 to 1.5 and the wall starting at 30, a held flap lies between 1.425 and
        // 30.075.
        if (du > t && dv > t && e.n0 >= self.n1 - 0.05 * t && e.n1 <= wallAt.n0 + 0.05 * t)
            held.push_back(b);
    }
    return held;
}

}  // namespace

std::vector<HollowWall> HollowWallsOf(const Net& net) {
    std::vector<HollowWall> out;
    if (net.base < 0 || static_cast<std::size_t>(net.base) >= net.panels.size()) return out;
    const double t = net.thickness;
    const std::vector<std::vector<std::size_t>> hingesOf = HingesOfPanels(net);
    for (std::size_t w : hingesOf[static_cast<std::size_t>(net.base)]) {
        const int wall = OtherOf(net.hinges[w], net.base);
        if (wall < 0 || wall == net.base) continue;
        // The top crease must lie at the wall's full depth; a wall with no parallel crease there
        // carries no strip and is passed over.
        const int top = FarHinge(net, hingesOf, wall, w);
        if (top < 0) continue;
        const std::size_t tk = static_cast<std::size_t>(top);
        const int strip = OtherOf(net.hinges[tk], wall);
        if (strip < 0 || strip == net.base) continue;
        int inner = -1;
        double width = 0;
        for (std::size_t j : hingesOf[static_cast<std::size_t>(strip)]) {
            if (j == tk || !Parallel(net.hinges[j], net.hinges[tk])) continue;
            // Where the strip has several creases parallel to its top, the last one listed is
            // taken, and width is always that crease's own.
            inner = static_cast<int>(j), width = std::abs(Across(net.hinges[tk], net.hinges[j].p));
        }
        if (inner < 0 || width <= WidestStrip(t)) continue;
        const std::size_t ik = static_cast<std::size_t>(inner);
        const int lining = OtherOf(net.hinges[ik], strip);
        if (lining < 0 || lining == net.base || lining == wall) continue;
        const double wallDepth = Depth(net.panels[static_cast<std::size_t>(wall)], net.hinges[w]);
        const double liningDepth =
            Depth(net.panels[static_cast<std::size_t>(lining)], net.hinges[ik]);
        // At thickness 1.5 the depths may differ by up to 4: a wall 60 deep with a lining 57 deep
        // passes, so long as the strip is no wider than 28.5.
        if (std::abs(wallDepth - liningDepth) > 2 * t + 1 || width > 0.5 * liningDepth) continue;
        const int foot = FarHinge(net, hingesOf, lining, ik);
        if (foot < 0) continue;
        const std::size_t fk = static_cast<std::size_t>(foot);
        const int footPanel = OtherOf(net.hinges[fk], lining);
        if (footPanel < 0 || footPanel == net.base ||
            Depth(net.panels[static_cast<std::size_t>(footPanel)], net.hinges[fk]) <= width)
            continue;
        // Filled by position, so the order must stay that of HollowWall's fields. Every panel on
        // the way has been checked by now, so callers may index by wall, lining and the foot's
        // panel without testing for -1.
        out.push_back({w, tk, ik, fk, wall, lining});
    }
    return out;
}

bool FoldHollowWallsIn(Net& net) {
    const std::vector<HollowWall> hollows = HollowWallsOf(net);
    if (hollows.empty()) return false;
    const std::vector<std::vector<std::size_t>> hingesOf = HingesOfPanels(net);
    bool changed = false;
    // Writes only where the angle differs, so that changed stays false on a net already set this
    // way.
    auto set = [&](std::size_t k, double angle) {
        if (net.hinges[k].angle != angle) net.hinges[k].angle = angle, changed = true;
    };
    for (const HollowWall& h : hollows) {
        set(h.base, 90), set(h.top, 90), set(h.inner, 90), set(h.foot, -90);
        // Only flaps on the wall's ends are turned: creases parallel to the base's are left out,
        // and so is a flap with a second hinge, which keeps its angle.
        for (std::size_t j : hingesOf[static_cast<std::size_t>(h.wall)]) {
            const int flap = OtherOf(net.hinges[j], h.wall);
            if (j != h.base && j != h.top && flap >= 0 &&
                !Parallel(net.hinges[j], net.hinges[h.base]) &&
                hingesOf[static_cast<std::size_t>(flap)].size() == 1)
                set(j, 90);
        }
    }
    // The hollows are the base's walls', each judged against the boards once; each panel's wall
    // (the panel on the base it hangs from) read in one walk of the tree, parents first.
    const HingeTree tree = TreeOf(net, net.base);
    // Base 0, wall 1, strip 2 and lining 3 in a chain give 1 for all but the base, which stays -1.
    // Each panel copies its parent's entry, hence parents first.
    std::vector<int> wallOf(net.panels.size(), -1);
    for (int p : tree.order) {
        const int up = tree.parent[static_cast<std::size_t>(p)];
        if (up >= 0)
            wallOf[static_cast<std::size_t>(p)] =
                up == net.base ? p : wallOf[static_cast<std::size_t>(up)];
    }
    // Posed only after the angles above are set: whether a flap lies in a hollow can be read only
    // with the walls stood.
    const std::vector<Pose> poses = FoldPoses(net, AnglesOf(net), 1, net.base);
    const double t = net.thickness;
    for (const HollowWall& h : hollows)
        if (!HeldInTheHollow(net, hingesOf, wallOf, poses, h).empty() &&
            net.hinges[h.top].rise != t)
            net.hinges[h.top].rise = t, changed = true;
    return changed;
}

bool StandHollowsClearOfTheLiningsBetween(Net& net) {
    const std::vector<HollowWall> hollows = HollowWallsOf(net);
    if (hollows.empty()) return false;
    const double t = net.thickness, tol = 0.1 * t;
    // Posed once, before any wall is moved, so a wall stood out below does not alter how the later
    // ones are judged.
    const std::vector<Pose> poses = FoldPoses(net, AnglesOf(net), 1, net.base);
    // A closing hollow's lining and its foot: the boards that come down between the others.
    std::vector<std::size_t> between;
    for (const HollowWall& h : hollows) {
        if (net.hinges[h.top].rise <= 0) continue;
        between.push_back(static_cast<std::size_t>(h.lining));
        between.push_back(static_cast<std::size_t>(OtherOf(net.hinges[h.foot], h.lining)));
    }
    if (between.empty()) return false;
    bool changed = false;
    for (const HollowWall& h : hollows) {
        // A closing hollow keeps its place; it is the hollows standing around it that make room.
        if (net.hinges[h.top].rise > 0) continue;
        const std::size_t lp = static_cast<std::size_t>(h.lining);
        const LiningFrame f = FrameOf(poses[lp]);
        const BoardExtent self = BoardExtentIn(net, poses[lp], lp, f);
        double reach = 0;
        for (std::size_t b : between) {
            const BoardExtent e = BoardExtentIn(net, poses[b], b, f);
            const double du = std::min(e.u1, self.u1) - std::max(e.u0, self.u0);
            const double dv = std::min(e.v1, self.v1) - std::max(e.v0, self.v0);
            // self.n0 is the lining's face toward the box. A board counts only if it comes from
            // beyond that face and passes it by more than a tenth of a board, so mere touching
            // moves nothing.
            if (du > tol && dv > tol && e.n0 < self.n0 && e.n1 > self.n0 + tol)
                reach = std::max(reach, e.n1 - self.n0);
        }
        // With thickness 1.5, a foot reaching 1.2 into the lining moves the wall out by 1.5; one
        // reaching 4 is more than a board's give would clear, and the wall stays.
        if (reach <= 0 || reach > t) continue;
        // Added to whatever rise the base crease already has, not set in its place.
        net.hinges[h.base].rise += t;
        changed = true;
    }
    return changed;
}

}  // namespace fold
