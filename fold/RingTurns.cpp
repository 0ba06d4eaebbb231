// The search stage that closes rings by turning creases the other way.
#include "fold/RingTurns.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "fold/HingeLines.h"

namespace fold {
namespace {

constexpr double kClosed = 0.05;  // mm a hinge's ends may lie apart where a ring closes
constexpr int kMostTurns = 16;    // turns kept at most: each is a step nearer closed
constexpr int kMostTrials = 64;   // folds tried at most

double Apart(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

// How far the rings tear: the sum over the hinges closing them of how far their panels put
// the hinge's ends apart beyond kClosed, and the panels of those torn.
double Torn(const Net& net, const HingeTree& tree, std::vector<char>* panels) {
    const std::vector<Pose> poses = FoldPoses(net, AnglesOf(net), 1, net.base);
    double sum = 0;
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& g = net.hinges[h];
        if (g.a < 0 || g.b < 0 || g.a == g.b) continue;
        const auto a = static_cast<std::size_t>(g.a), b = static_cast<std::size_t>(g.b);
        if (tree.hinge[a] == static_cast<int>(h) || tree.hinge[b] == static_cast<int>(h)) continue;
        double apart = 0;
        for (Vec2 e : {g.p, g.q})
            apart = std::max(apart,
                             Apart(poses[a].Apply({e.x, e.y, 0}), poses[b].Apply({e.x, e.y, 0})));
        if (apart <= kClosed) continue;
        sum += apart;
        if (panels) (*panels)[a] = (*panels)[b] = 1;
    }
    return sum;
}

}  // namespace

bool TurnRingsClosed(Net& net) {
    if (net.base < 0 || static_cast<std::size_t>(net.base) >= net.panels.size()) return false;
    const HingeTree tree = TreeOf(net, net.base);
    std::vector<char> panels(net.panels.size(), 0);
    double sum = Torn(net, tree, &panels);
    if (sum <= 0) return false;
    // The board each hinge of the tree turns.
    std::vector<double> turned(net.hinges.size(), -1);
    for (std::size_t i = 0; i < net.panels.size(); ++i)
        if (tree.hinge[i] >= 0)
            turned[static_cast<std::size_t>(tree.hinge[i])] = net.panels[i].area;
    Net trial = net;
    int turns = 0, trials = 0;
    for (bool moved = true; moved && sum > 0 && turns < kMostTurns && trials < kMostTrials;) {
        moved = false;
        // The tree's hinges on a panel of a torn ring, turned neither flat nor doubled.
        std::vector<std::size_t> next;
        for (std::size_t h = 0; h < trial.hinges.size(); ++h) {
            const Hinge& g = trial.hinges[h];
            if (turned[h] < 0 || g.angle == 0 || std::abs(g.angle) >= 180) continue;
            if (panels[static_cast<std::size_t>(g.a)] || panels[static_cast<std::size_t>(g.b)])
                next.push_back(h);
        }
        // No more than the folds left to try: the sets below pair them up.
        if (next.size() > static_cast<std::size_t>(kMostTrials - trials))
            next.resize(static_cast<std::size_t>(kMostTrials - trials));
        auto alike = [&](std::size_t h, std::size_t k) {
            const Hinge &g = trial.hinges[h], &f = trial.hinges[k];
            return std::abs(LengthOf(g) - LengthOf(f)) <= 0.5 && g.angle == f.angle &&
                   std::abs(turned[h] - turned[k]) <= 0.02 * std::max(turned[h], turned[k]);
        };
        std::vector<std::vector<std::size_t>> moves;
        for (std::size_t h : next) {
            std::vector<std::size_t> set;
            for (std::size_t k : next)
                if (alike(h, k)) set.push_back(k);
            if (set.size() > 1 && set.front() == h) moves.push_back(set);
        }
        for (std::size_t h : next) moves.push_back({h});
        for (const auto& move : moves) {
            if (trials >= kMostTrials) break;
            ++trials;
            Net turnedOver = trial;
            for (std::size_t h : move) turnedOver.hinges[h].angle = -turnedOver.hinges[h].angle;
            std::vector<char> now(net.panels.size(), 0);
            const double s = Torn(turnedOver, tree, &now);
            if (s < sum - kClosed) {
                trial = std::move(turnedOver);
                panels = std::move(now);
                sum = s;
                ++turns;
                moved = true;
                break;
            }
        }
    }
    if (sum > 0) return false;
    net = std::move(trial);
    return true;
}

}  // namespace fold
