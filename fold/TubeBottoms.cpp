// Tube bottoms. A bag or a carry box is a glued tube whose bottom flaps hang from its walls along
// one crease line. Searched toward L x W x H alone, nothing tells those flaps from a wall's
// lining: the search may double them flat onto their walls, where they stand in each other at
// the corners, and leaves the bottom open. A hand closes them across the tube: the dust flaps
// in, the larger flaps over them, a crash-lock's glued corners opening flat with their flaps.
#include "fold/TubeBottoms.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "fold/HingeLines.h"

namespace fold {
namespace {

// Creases within half a millimetre of one line are on it.
constexpr double kOnLine = 0.5;
// The fewest creases on a line that make a tube's end (two walls are a sleeve's fold, no tube).
constexpr std::size_t kFewest = 3;

bool Square(const Hinge& g, const Hinge& h) {
    const double gx = g.q.x - g.p.x, gy = g.q.y - g.p.y, hx = h.q.x - h.p.x, hy = h.q.y - h.p.y;
    return std::abs(gx * hx + gy * hy) <= 0.0175 * LengthOf(g) * LengthOf(h);
}

// Within a degree of the line's way (a die's crease a hundredth of a millimetre off level runs
// along it).
bool Along(const Hinge& g, const Hinge& h) {
    const double gx = g.q.x - g.p.x, gy = g.q.y - g.p.y, hx = h.q.x - h.p.x, hy = h.q.y - h.p.y;
    return std::abs(gx * hy - gy * hx) <= 0.0175 * LengthOf(g) * LengthOf(h);
}

// Along the line, both ends within half a millimetre of it.
bool OnLineOf(const Hinge& line, const Hinge& h) {
    return Along(line, h) && std::abs(Across(line, h.p)) <= kOnLine &&
           std::abs(Across(line, h.q)) <= kOnLine;
}

bool Doubled(const Hinge& h) {
    return std::abs(std::abs(h.angle) - 180) <= 1;
}

}  // namespace

bool CloseTubeBottoms(Net& net) {
    const std::size_t n = net.panels.size();
    const std::vector<std::vector<std::size_t>> on = HingesOfPanels(net);
    std::vector<char> seen(net.hinges.size(), 0);
    bool closed = false;
    for (std::size_t first = 0; first < net.hinges.size(); ++first) {
        const Hinge& line = net.hinges[first];
        if (seen[first] || line.a < 0 || line.b < 0 || line.a == line.b || LengthOf(line) <= 0)
            continue;
        // The creases on this line, each with its panel on the line's left and on its right.
        std::vector<std::size_t> creases;
        for (std::size_t h = first; h < net.hinges.size(); ++h) {
            const Hinge& g = net.hinges[h];
            if (g.a < 0 || g.b < 0 || g.a == g.b || LengthOf(g) <= 0 || !OnLineOf(line, g))
                continue;
            seen[h] = 1;
            creases.push_back(h);
        }
        if (creases.size() < kFewest) continue;
        std::vector<int> left, right;
        for (std::size_t h : creases) {
            const Hinge& g = net.hinges[h];
            const bool aLeft =
                SideOf(net.panels[static_cast<std::size_t>(g.a)], line.p, line.q) > 0;
            left.push_back(aLeft ? g.a : g.b);
            right.push_back(aLeft ? g.b : g.a);
        }
        // The walls: the side whose panels are each joined to another of them by a crease
        // square to the line, every one a panel of its own.
        auto tube = [&](const std::vector<int>& side) {
            std::vector<int> sorted = side;
            std::sort(sorted.begin(), sorted.end());
            if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return false;
            return std::all_of(side.begin(), side.end(), [&](int w) {
                return std::any_of(on[static_cast<std::size_t>(w)].begin(),
                                   on[static_cast<std::size_t>(w)].end(), [&](std::size_t k) {
                                       const Hinge& g = net.hinges[k];
                                       const int other = g.a == w ? g.b : g.a;
                                       return Square(g, line) && std::find(side.begin(), side.end(),
                                                                           other) != side.end();
                                   });
            });
        };
        const bool wallsLeft = tube(left), wallsRight = tube(right);
        if (wallsLeft == wallsRight) continue;  // no tube's end, or walls on both sides
        const std::vector<int>& flaps = wallsLeft ? right : left;
        if (std::none_of(creases.begin(), creases.end(),
                         [&](std::size_t h) { return Doubled(net.hinges[h]); }))
            continue;
        for (std::size_t h : creases) net.hinges[h].angle = 90;
        // What a flap carries on a slanting crease lies flat in it: neither along the line nor
        // square to it, and not between two of the end's flaps.
        for (int f : flaps)
            for (std::size_t k : on[static_cast<std::size_t>(f)]) {
                Hinge& g = net.hinges[k];
                const int other = g.a == f ? g.b : g.a;
                if (other < 0 || static_cast<std::size_t>(other) >= n || Along(g, line) ||
                    Square(g, line) || std::find(flaps.begin(), flaps.end(), other) != flaps.end())
                    continue;
                g.angle = 0;
            }
        closed = true;
    }
    return closed;
}

}  // namespace fold
