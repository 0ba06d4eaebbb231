// A rolled end. Cut-creases a few boards apart along a flap (a bar tube's end: seven strips of
// 3 mm, an 18 mm panel, seven more and the tuck) let the board roll; the search turned each of
// them square, so the strips coiled as a square of their own width, the second turn in the first
// one's planes. Rolled by hand the strips curl: each crease turns less than square, and the ring
// they close brings the panel beyond back onto the one before.
#include "fold/Coils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "fold/HingeLines.h"

namespace fold {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

// The panel on the other side of hinge h from panel p.
int OtherOf(const Hinge& h, int p) {
    return h.a == p ? h.b : h.a;
}

// The ring's first turn: as a polygon of one side more than the run has strips turns at each
// corner, more where the last strip, coming back onto the panel before, must rise over two
// boards (the panel laid back and its own) so that the strip before it clears the panel laid
// back. Then the turn of the strips between, found so that the last strip ends on the panel
// before's face: the height of the ring's end, sum of w sin(first + i turn), from its first
// change of sign as the turn grows. false where the ring cannot close so.
bool RingTurns(const std::vector<double>& w, double t, double& first, double& between,
               double& last) {
    const std::size_t n = w.size();
    first = std::max(360.0 / static_cast<double>(n + 1),
                     std::asin(std::min(1.0, 2 * t / w.back())) / kDegree);
    auto height = [&](double turn) {
        double h = 0;
        for (std::size_t i = 0; i < n; ++i)
            h += w[i] * std::sin((first + static_cast<double>(i) * turn) * kDegree);
        return h;
    };
    const double most = (360 - first) / static_cast<double>(n - 1);
    constexpr int kSteps = 256;
    double lo = 0, hi = -1;
    for (int k = 1; k <= kSteps; ++k) {
        const double turn = most * k / kSteps;
        if (height(turn) <= 0) {
            hi = turn;
            break;
        }
        lo = turn;
    }
    if (hi < 0) return false;
    for (int k = 0; k < 60; ++k) {
        const double mid = (lo + hi) / 2;
        (height(mid) > 0 ? lo : hi) = mid;
    }
    between = hi;
    last = 360 - first - static_cast<double>(n - 1) * between;
    // The ring's end lies back along the panel before from the first crease by more than a
    // board, so that the panel laid back leaves the first strip.
    double back = 0;
    for (std::size_t i = 0; i < n; ++i)
        back += w[i] * std::cos((first + static_cast<double>(i) * between) * kDegree);
    return last > 0 && back < -t;
}

}  // namespace

std::vector<CoilRun> CoilRuns(const Net& net) {
    const std::size_t count = net.panels.size();
    const std::vector<std::vector<std::size_t>> on = HingesOfPanels(net);
    const double t = net.thickness;
    // Each panel on two parallel creases alone: its width between them, else 0.
    std::vector<double> width(count, 0);
    for (std::size_t p = 0; p < count; ++p) {
        if (on[p].size() != 2) continue;
        const Hinge &g = net.hinges[on[p][0]], &h = net.hinges[on[p][1]];
        if (LengthOf(g) <= 0 || LengthOf(h) <= 0 || !Parallel(g, h, 1e-3)) continue;
        const double w = std::abs(Across(g, h.p));
        if (w >= 2 * t - 1e-9) width[p] = w;
    }
    auto alike = [&](std::size_t p, std::size_t q) {
        return width[p] > 0 && width[q] > 0 &&
               std::abs(width[p] - width[q]) <= 0.05 * std::min(width[p], width[q]);
    };
    const HingeTree tree = TreeOf(net, net.base);
    std::vector<char> seen(count, 0);
    std::vector<CoilRun> runs;
    for (std::size_t s = 0; s < count; ++s) {
        if (width[s] <= 0 || seen[s]) continue;
        // The run through s, walked both ways while the next panel is a strip alike: each end's
        // strips and the crease and panel beyond them.
        std::vector<int> strips{static_cast<int>(s)};
        seen[s] = 1;
        std::size_t endCrease[2] = {on[s][0], on[s][1]};
        int endPanel[2] = {-1, -1};
        bool ring = false;
        for (int side = 0; side < 2; ++side) {
            int at = static_cast<int>(s);
            std::size_t crease = endCrease[side];
            for (;;) {
                const int next = OtherOf(net.hinges[crease], at);
                const auto un = static_cast<std::size_t>(next);
                if (next == static_cast<int>(s)) {
                    ring = true;
                    break;
                }
                if (!alike(un, s) || seen[un]) {
                    endPanel[side] = next;
                    break;
                }
                seen[un] = 1;
                if (side == 0)
                    strips.insert(strips.begin(), next);
                else
                    strips.push_back(next);
                crease = on[un][0] == crease ? on[un][1] : on[un][0];
                at = next;
            }
            endCrease[side] = crease;
            if (ring) break;
        }
        if (ring || strips.size() < 3 || endPanel[0] < 0 || endPanel[1] < 0 ||
            endPanel[0] == endPanel[1])
            continue;
        // Narrow against the panels either side.
        bool narrow = true;
        for (int side = 0; side < 2; ++side)
            narrow = narrow && Depth(net.panels[static_cast<std::size_t>(endPanel[side])],
                                     net.hinges[endCrease[side]]) >= 4 * width[s];
        if (!narrow) continue;
        // From the panel nearer the base: the one the tree hangs the run from.
        int from = -1;
        if (tree.parent[static_cast<std::size_t>(strips.front())] == endPanel[0]) from = 0;
        if (tree.parent[static_cast<std::size_t>(strips.back())] == endPanel[1]) from = 1;
        if (from < 0) continue;
        if (from == 1) {
            std::reverse(strips.begin(), strips.end());
            std::swap(endPanel[0], endPanel[1]);
            std::swap(endCrease[0], endCrease[1]);
        }
        CoilRun run;
        run.before = endPanel[0];
        run.after = endPanel[1];
        run.creases.push_back(endCrease[0]);
        int at = endPanel[0];
        for (const int strip : strips) {
            const std::size_t in = run.creases.back();
            const auto us = static_cast<std::size_t>(strip);
            run.creases.push_back(on[us][0] == in ? on[us][1] : on[us][0]);
            run.widths.push_back(width[us]);
            at = strip;
        }
        if (OtherOf(net.hinges[run.creases.back()], at) != run.after) continue;
        runs.push_back(std::move(run));
    }
    return runs;
}

bool CurlCoils(Net& net, const std::function<bool(const Net&, const Net&)>& keep) {
    const std::vector<CoilRun> runs = CoilRuns(net);
    if (runs.empty()) return false;
    // The curl of one run, into n's angles.
    auto curl = [&](Net& n, const CoilRun& run) {
        double sum = 0, strips = 0;
        for (std::size_t i = 0; i < run.creases.size(); ++i) {
            const double a = n.hinges[run.creases[i]].angle;
            sum += a;
            if (i > 0 && i + 1 < run.creases.size()) strips += a;
        }
        const double turn = sum - 360 * std::round(sum / 360);  // -180 to 180
        const std::size_t m = run.creases.size();
        if (std::abs(std::abs(turn) - 180) < 1) {
            double first = 0, between = 0, last = 0;
            if (!RingTurns(run.widths, n.thickness, first, between, last)) return;
            const double way = strips < 0 ? -1 : 1;  // the way the search turned the strips
            n.hinges[run.creases.front()].angle = way * first;
            for (std::size_t i = 1; i + 1 < m; ++i) n.hinges[run.creases[i]].angle = way * between;
            n.hinges[run.creases.back()].angle = way * (last - 180);
            return;
        }
        for (const std::size_t h : run.creases) n.hinges[h].angle = turn / static_cast<double>(m);
    };
    // Every run at once.
    Net all = net;
    for (const CoilRun& run : runs) curl(all, run);
    if (AnglesOf(all) != AnglesOf(net) && keep(all, net)) {
        net = std::move(all);
        return true;
    }
    // Each alone, at most so many (each trial judges the whole box).
    constexpr std::size_t kMostAlone = 8;
    bool moved = false;
    for (std::size_t r = 0; r < std::min(runs.size(), kMostAlone); ++r) {
        const CoilRun& run = runs[r];
        Net trial = net;
        curl(trial, run);
        if (AnglesOf(trial) != AnglesOf(net) && keep(trial, net))
            net = std::move(trial), moved = true;
    }
    return moved;
}

}  // namespace fold
