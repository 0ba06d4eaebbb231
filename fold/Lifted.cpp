// Pieces folded one at a time, the others raised clear of them.
#include "fold/Lifted.h"

#include <algorithm>
#include <cmath>

#include "fold/Pieces.h"

namespace fold {

FoldOrder FoldEachOffTheTable(const Net& net, const HingeTree& tree, std::span<const double> angles,
                              const std::vector<PieceSteps>& pieces, const CrossingJudge& judge) {
    std::vector<const PieceSteps*> folding;
    for (const PieceSteps& p : pieces)
        if (!p.steps.empty() && p.base >= 0 && static_cast<std::size_t>(p.base) < net.panels.size())
            folding.push_back(&p);
    if (folding.size() < 2) return {};
    // Each piece's way along its own fold, one after another on the table: how low and how high
    // its boards come (its lowest board's underside, its highest's top).
    FoldOrder apart;
    for (const PieceSteps* p : folding)
        for (FoldStep s : p->steps) {
            s.share /= static_cast<double>(folding.size());
            apart.steps.push_back(std::move(s));
        }
    const std::vector<int> of = PieceBases(net);
    double lo = 0, hi = 0;
    for (int i = 0; i <= kOrderSamples; ++i) {
        const std::vector<Pose> poses =
            PosesAlong(net, tree, apart, angles, static_cast<double>(i) / kOrderSamples);
        for (std::size_t q = 0; q < poses.size() && q < net.panels.size(); ++q) {
            if (of[q] < 0) continue;
            for (const Vec2& v : net.panels[q].outline)
                for (const double z : {0.0, -net.thickness}) {
                    const double at = poses[q].Apply({v.x, v.y, z}).z;
                    lo = std::min(lo, at), hi = std::max(hi, at);
                }
        }
    }
    const double storey = hi - lo + 2 * net.thickness;
    // The parts of the fold in the judge's samples: each piece's fold a part that divides them,
    // so that its samples are some of those its own fold is judged at alone (every second, fourth
    // or fifth of them), at most three fifths of the fold for all; the raise and the settings
    // down the rest, in whole samples each, the raise the remainder.
    const int count = static_cast<int>(folding.size());
    int each = 0;  // samples a piece's fold
    for (int d = kOrderSamples; d >= 1; --d)
        if (kOrderSamples % d == 0 && count * d * 5 <= 3 * kOrderSamples) {
            each = d;
            break;
        }
    if (each == 0) return {};
    const int moves = kOrderSamples - count * each, down = moves / count;
    const int up = moves - down * (count - 1);
    auto share = [](int samples) {
        return static_cast<double>(samples) / static_cast<double>(kOrderSamples);
    };
    // The others raised together, a storey each above the one before; the first folded on the
    // table; each of the others folded in its storey and set down.
    FoldOrder out;
    FoldStep raise;
    raise.share = share(up);
    for (std::size_t k = 1; k < folding.size(); ++k)
        raise.raises.push_back({folding[k]->base, storey * static_cast<double>(k)});
    out.steps.push_back(std::move(raise));
    for (std::size_t k = 0; k < folding.size(); ++k) {
        double own = 0;
        for (const FoldStep& s : folding[k]->steps) own += s.share;
        for (FoldStep s : folding[k]->steps) {
            s.share = own > 0 ? s.share / own * share(each) : share(each);
            out.steps.push_back(std::move(s));
        }
        if (k == 0) continue;
        FoldStep setDown;
        setDown.share = share(down);
        setDown.raises.push_back({folding[k]->base, 0});
        out.steps.push_back(std::move(setDown));
    }
    out.deepest = JudgeOrder(net, tree, out, angles, judge).deepest;
    return out;
}

}  // namespace fold
