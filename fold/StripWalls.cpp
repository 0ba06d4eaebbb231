// A tray's walls on strips stood square together. A ready-glued tray whose end walls stand on
// strips of the bottom (so that they come outside the side walls' ends, a lining doubled down
// between) meets its sizes as well with those walls doubled flat onto the bottom as standing,
// and the search, wall by wall, leaves some doubled and some standing the other way; a hand
// stands them all to one side, the linings down inside, the corner flaps along the side walls.
#include "fold/StripWalls.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "fold/HingeLines.h"
#include "fold/Judge.h"
#include "fold/Order.h"

namespace fold {
namespace {

// The panel across hinge h from panel p.
int OtherPanel(const Hinge& h, int p) {
    return h.a == p ? h.b : h.a;
}

}  // namespace

bool StandStripWallsSquare(Net& net, const Net& open, const StripFlapMeasures& m, double closed) {
    const int base = open.base;
    if (base < 0 || static_cast<std::size_t>(base) >= open.panels.size()) return false;
    const auto on = HingesOfPanels(open);
    Net stood = open;
    std::vector<char> set(open.hinges.size(), 0);
    auto turn = [&](std::size_t h, double a) { stood.hinges[h].angle = a, set[h] = 1; };
    // The walls on the base, each with its foot's crease.
    std::vector<std::pair<int, std::size_t>> walls;
    bool onStrips = false;
    for (std::size_t h : on[static_cast<std::size_t>(base)]) {
        const int w = OtherPanel(open.hinges[h], base);
        if (w < 0 || w == base || LengthOf(open.hinges[h]) <= 0) continue;
        if (IsStrip(open, on, w)) {
            const std::size_t foot = OtherCrease(on, w, h);
            const int wall = OtherPanel(open.hinges[foot], w);
            if (wall == base) continue;
            turn(h, 0), turn(foot, 90);
            walls.emplace_back(wall, foot);
            onStrips = true;
        } else {
            turn(h, 90);
            walls.emplace_back(w, h);
        }
    }
    if (!onStrips) return false;
    // The flaps hung from a wall's side edge by strips alone, and their own flaps.
    std::vector<std::size_t> ownFlaps;
    std::vector<char> own(open.hinges.size(), 0), seen(open.panels.size(), 0);
    for (const auto& [wall, foot] : walls) {
        const Hinge& f = open.hinges[foot];
        const double high = Depth(open.panels[static_cast<std::size_t>(wall)], f);
        for (std::size_t h : on[static_cast<std::size_t>(wall)]) {
            if (h == foot || set[h]) continue;
            const Hinge& g = open.hinges[h];
            const int p = OtherPanel(g, wall);
            if (p < 0 || p == wall || LengthOf(g) <= 0) continue;
            const bool strip = IsStrip(open, on, p);
            if (Parallel(f, g, 1e-3)) {
                // The top edge: a rim strip over to the inner wall, or a lining doubled down.
                const Vec2 mid{(g.p.x + g.q.x) / 2, (g.p.y + g.q.y) / 2};
                if (std::abs(Across(f, mid)) < high / 2) continue;
                if (strip) {
                    turn(h, 90), turn(OtherCrease(on, p, h), 90);
                    continue;
                }
                turn(h, 180);
                for (std::size_t k : on[static_cast<std::size_t>(p)])
                    if (k != h && !set[k]) turn(k, -90);
                continue;
            }
            if (!strip) continue;
            // A side edge's strip: square off the wall, its flap along the wall beside.
            const std::size_t far = OtherCrease(on, p, h);
            const int flap = OtherPanel(open.hinges[far], p);
            if (flap == wall || flap == base) continue;
            turn(h, 90), turn(far, 0);
            // The flap's own flaps, reached from it past its strips.
            WalkFrom(open, on, flap, seen, [&](std::size_t k, int r) {
                if (set[k] || own[k] || r == wall || HingedTo(open, on, r, wall)) return false;
                own[k] = 1;
                ownFlaps.push_back(k);
                return true;
            });
        }
    }
    // The flaps' own flaps (a corner lock, on strips of its own) as the search left them, else
    // doubled back out over their strips, else in their flaps' plane. The layers a tray's walls
    // stand in (a lining, a corner flap, the lining's end flap, the inner wall at each side) may
    // stand it up to the slack past its sizes, eight boards, past the box the search left with
    // its walls lying on the bottom.
    Net flat = stood, doubled = stood;
    for (std::size_t k : ownFlaps) {
        const Hinge& g = open.hinges[k];
        flat.hinges[k].angle = 0;
        doubled.hinges[k].angle = IsStrip(open, on, g.a) || IsStrip(open, on, g.b) ? -90 : 0;
    }
    for (Net* trial : {&stood, &doubled, &flat}) {
        if (trial != &stood && ownFlaps.empty()) break;
        if (m.off(*trial) > m.off(open) + 8 * open.thickness ||
            m.tear(*trial) > m.tear(open) + closed)
            continue;
        Net laid = *trial;
        m.stack(laid);
        if (CrossedDepth(laid) > 0 || m.off(laid) > m.off(net) + 8 * open.thickness ||
            m.tear(laid) > m.tear(net) + closed || !KeepsAClearOrder(net, laid))
            continue;
        net = std::move(laid);
        return true;
    }
    return false;
}

}  // namespace fold
