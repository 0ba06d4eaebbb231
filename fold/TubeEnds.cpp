// A tube's ends closed flap by flap (fold/TubeEnds.h).
#include "fold/TubeEnds.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "fold/Tube.h"

namespace fold {
namespace {

constexpr double kStill = 1e-6;  // degrees: a hinge that does not turn
constexpr double kOut = -0.5;    // a flap turned out of the way: back by half its turn
// Degrees between two samples of a step's largest turn, as the order's search judges a step.
constexpr double kDegreesApart = 6;
constexpr int kTriesPerEnd = 60;  // flaps' steps judged for one end at most
constexpr int kRestarts = 24;     // sequences begun again for one end at most

FoldStep OneTurn(int hinge, double to) {
    FoldStep step;
    step.turns.push_back({hinge, to});
    return step;
}

struct EndFlap {
    int panel = -1, hinge = -1;
    std::vector<int> carried;  // the hinges of what hangs from it, the farthest first
};

// One end's search: each flap in turn, the first whose steps cross nothing.
class EndSearch {
  public:
    EndSearch(const Net& net, const HingeTree& tree, std::span<const double> full,
              const CrossingJudge& judge, const std::vector<EndFlap>& flaps,
              const std::vector<int>& topFlap, const std::vector<int>& moving)
        : net_(net),
          tree_(tree),
          full_(full),
          judge_(judge),
          flaps_(flaps),
          topFlap_(topFlap),
          moving_(moving) {}

    // Closes the end's flaps (indices into flaps, in the die's order) after steps; false where
    // no sequence is found. Each flap in turn, the first whose steps cross nothing; where a
    // flap's steps cross a board of a flap still open, that flap is turned out first, and where
    // that still crosses it closes first; where they cross a flap closed before, this one closes
    // before that one: the sequence is begun again with what was learnt.
    bool Close(std::vector<FoldStep>& steps, const std::vector<int>& end) {
        std::vector<std::pair<int, int>> first;  // (a, b): flap a closes before flap b
        for (int restart = 0; restart <= kRestarts; ++restart) {
            std::vector<FoldStep> found = steps;
            std::vector<int> left = end;
            std::vector<char> out(flaps_.size(), 0);
            bool learnt = false;
            while (!left.empty() && !learnt) {
                if (tries_ >= kTriesPerEnd) return false;
                const auto next = std::find_if(left.begin(), left.end(), [&](int f) {
                    return std::none_of(first.begin(), first.end(), [&](const auto& c) {
                        return c.second == f &&
                               std::find(left.begin(), left.end(), c.first) != left.end();
                    });
                });
                if (next == left.end()) return false;  // what was learnt goes round
                const int f = *next;
                std::vector<FoldStep> mine = StepsOf(f);
                OrderCrossing against = Judged(found, mine);
                if (against.depth > 0) {
                    // The other flap of the pair.
                    int g = -1;
                    for (int p : {against.a, against.b})
                        if (g < 0 && p >= 0 && topFlap_[static_cast<std::size_t>(p)] != f)
                            g = topFlap_[static_cast<std::size_t>(p)];
                    if (g < 0) return false;  // a wall of the tube, or the flap itself
                    const bool open = std::find(left.begin(), left.end(), g) != left.end();
                    if (open && !out[static_cast<std::size_t>(g)]) {
                        mine.insert(mine.begin(),
                                    OneTurn(flaps_[static_cast<std::size_t>(g)].hinge, kOut));
                        against = Judged(found, mine);
                        if (against.depth <= 0) out[static_cast<std::size_t>(g)] = 1;
                    }
                    if (against.depth > 0) {
                        const std::pair<int, int> c = open ? std::pair{g, f} : std::pair{f, g};
                        if (std::find(first.begin(), first.end(), c) != first.end() ||
                            std::find(first.begin(), first.end(), std::pair{c.second, c.first}) !=
                                first.end())
                            return false;
                        first.push_back(c);
                        learnt = true;
                        continue;
                    }
                }
                found.insert(found.end(), mine.begin(), mine.end());
                left.erase(next);
            }
            if (!learnt) {
                steps = std::move(found);
                return true;
            }
        }
        return false;
    }

    // The deepest crossing of the steps mine as they turn after steps (every other hinge held
    // until a last step turns it), depth 0 none.
    OrderCrossing Judged(const std::vector<FoldStep>& steps, const std::vector<FoldStep>& mine) {
        ++tries_;
        OrderCrossing against;
        FoldOrder trial;
        trial.steps = steps;
        trial.steps.insert(trial.steps.end(), mine.begin(), mine.end());
        FoldStep rest;
        for (int h : moving_) rest.turns.push_back({h, 1});
        trial.steps.push_back(rest);
        ShareByTurn(net_, full_, trial);
        std::vector<double> at(full_.size(), 0);  // each hinge's part of its angle
        for (const FoldStep& s : steps)
            for (const Turn& t : s.turns) at[static_cast<std::size_t>(t.hinge)] = t.to;
        // Only the pairs with a board these steps move.
        std::vector<Pose> before =
            PosesAlong(net_, tree_, trial, full_, StepStart(trial, steps.size()));
        std::vector<char> moved(net_.panels.size(), 1);
        for (std::size_t k = steps.size(); k < steps.size() + mine.size(); ++k) {
            const FoldStep& step = trial.steps[k];
            double most = 0;
            for (const Turn& t : step.turns)
                most = std::max(most, std::abs((t.to - at[static_cast<std::size_t>(t.hinge)]) *
                                               full_[static_cast<std::size_t>(t.hinge)]));
            const int samples = std::max(2, static_cast<int>(std::ceil(most / kDegreesApart)));
            const double t0 = StepStart(trial, k), t1 = StepStart(trial, k + 1);
            for (int i = 1; i <= samples; ++i) {
                const double t = t0 + (t1 - t0) * i / samples;
                const std::vector<Pose> now = PosesAlong(net_, tree_, trial, full_, t);
                for (std::size_t p = 0; p < now.size(); ++p) moved[p] = Moved(now[p], before[p]);
                for (const OrderCrossing& c : judge_(now, moved))
                    if (!c.alone && c.depth > against.depth) against = c;
                before = now;
            }
            for (const Turn& t : step.turns) at[static_cast<std::size_t>(t.hinge)] = t.to;
        }
        return against;
    }

  private:
    // The flap's boards turned one at a time, then the flap.
    std::vector<FoldStep> StepsOf(int f) const {
        std::vector<FoldStep> mine;
        const EndFlap& flap = flaps_[static_cast<std::size_t>(f)];
        for (int h : flap.carried) mine.push_back(OneTurn(h, 1));
        mine.push_back(OneTurn(flap.hinge, 1));
        return mine;
    }

    static bool Moved(const Pose& a, const Pose& b) {
        for (int k = 0; k < 9; ++k)
            if (a.r[k] != b.r[k]) return true;
        return a.t.x != b.t.x || a.t.y != b.t.y || a.t.z != b.t.z;
    }

    const Net& net_;
    const HingeTree& tree_;
    std::span<const double> full_;
    const CrossingJudge& judge_;
    const std::vector<EndFlap>& flaps_;
    const std::vector<int>& topFlap_;
    const std::vector<int>& moving_;
    int tries_ = 0;
};

}  // namespace

FoldOrder TubeEndsFlapByFlap(const Net& net, std::span<const double> angles, int base) {
    const std::size_t n = net.panels.size(), m = net.hinges.size();
    if (base < 0 || static_cast<std::size_t>(base) >= n || !net.otherBases.empty()) return {};
    const std::vector<double> full = FullAngles(net, angles);
    // The tube: the row of parallel creases as long as each other through base.
    std::vector<char> seen(m, 0);
    ParallelChain tube;
    for (std::size_t k = 0; k < m && tube.panels.empty(); ++k) {
        const Hinge& g = net.hinges[k];
        if (seen[k] || (g.a != base && g.b != base)) continue;
        ParallelChain c = ParallelChainOf(net, k, seen, 3);
        if (c.panels.size() >= 4 &&
            std::find(c.panels.begin(), c.panels.end(), base) != c.panels.end())
            tube = std::move(c);
    }
    if (tube.panels.empty()) return {};
    const HingeTree tree = TreeOf(net, base);
    std::vector<char> inTube(n, 0);
    for (int p : tube.panels) inTube[static_cast<std::size_t>(p)] = 1;
    for (int p : tube.panels) {
        const int h = tree.hinge[static_cast<std::size_t>(p)];
        if (p != base && (h < 0 || std::find(tube.hinges.begin(), tube.hinges.end(),
                                             static_cast<std::size_t>(h)) == tube.hinges.end()))
            return {};
    }
    // The ends' flaps: the panels hung from a wall of the tube, by the end their crease lies at.
    const Hinge& side = net.hinges[tube.hinges.front()];
    const double ux = side.q.x - side.p.x, uy = side.q.y - side.p.y, len = std::hypot(ux, uy);
    if (len <= 0) return {};
    std::vector<EndFlap> flaps;
    std::vector<int> flapOf(n, -1), topFlap(n, -1), ends[2];
    for (std::size_t p = 0; p < n; ++p) {
        const int up = tree.parent[p], h = tree.hinge[p];
        if (static_cast<int>(p) != base && h < 0) return {};  // a panel the tree does not reach
        if (inTube[p] || up < 0 || !inTube[static_cast<std::size_t>(up)]) continue;
        const Hinge& g = net.hinges[static_cast<std::size_t>(h)];
        const double gx = g.q.x - g.p.x, gy = g.q.y - g.p.y;
        if (std::abs(gx * uy - gy * ux) < 1e-3 * len * std::hypot(gx, gy)) return {};
        const double along = ((g.p.x + g.q.x) / 2 - side.p.x) * ux / len +
                             ((g.p.y + g.q.y) / 2 - side.p.y) * uy / len;
        flapOf[p] = static_cast<int>(flaps.size());
        ends[along < len / 2 ? 0 : 1].push_back(static_cast<int>(flaps.size()));
        flaps.push_back({static_cast<int>(p), h, {}});
    }
    if (ends[0].empty() || ends[1].empty()) return {};
    // Each panel's flap, and each flap's boards, the farthest first (the tree's walk reversed).
    for (int p : tree.order) {
        const std::size_t i = static_cast<std::size_t>(p);
        if (flapOf[i] >= 0)
            topFlap[i] = flapOf[i];
        else if (tree.parent[i] >= 0 && !inTube[i])
            topFlap[i] = topFlap[static_cast<std::size_t>(tree.parent[i])];
    }
    std::vector<int> moving;
    for (std::size_t p = 0; p < n; ++p) {
        const int h = tree.hinge[p];
        if (h >= 0 && std::abs(full[static_cast<std::size_t>(h)]) > kStill) moving.push_back(h);
    }
    for (auto p = tree.order.rbegin(); p != tree.order.rend(); ++p) {
        const std::size_t i = static_cast<std::size_t>(*p);
        const int h = tree.hinge[i];
        if (topFlap[i] < 0 || flapOf[i] >= 0 || h < 0 ||
            std::abs(full[static_cast<std::size_t>(h)]) <= kStill)
            continue;
        flaps[static_cast<std::size_t>(topFlap[i])].carried.push_back(h);
    }
    FoldStep walls;
    for (std::size_t h : tube.hinges)
        if (std::abs(full[h]) > kStill) walls.turns.push_back({static_cast<int>(h), 1});
    if (walls.turns.empty()) return {};
    FoldOrder order;
    order.steps.push_back(walls);
    const CrossingJudge judge = OrderJudge(net, tree, angles);
    // The tube stands clear of its flaps, or the ends are not closed so.
    if (EndSearch(net, tree, full, judge, flaps, topFlap, moving).Judged({}, order.steps).depth > 0)
        return {};
    for (const std::vector<int>& end : ends) {
        EndSearch search(net, tree, full, judge, flaps, topFlap, moving);
        if (!search.Close(order.steps, end)) return {};
    }
    ShareByTurn(net, full, order);
    order.deepest = JudgeOrder(net, tree, order, full, judge).named;
    return order;
}

}  // namespace fold
