/*
 * Checks on a probed layer that answer with a text: empty when nothing is wrong, else the first
 * problem found. The two outline checks edit a copy of the probe, its records and die box, and
 * leave the verdict to outlineProblem, so the caller's probe stays unchanged. The overlap check
 * compares the lines pair by pair.
 */
#include "tests/models/folding/FoldingProbe.h"

#include <algorithm>
#include <cmath>

namespace folding_test {

namespace {

std::string Text(const Seg& s) {
    return "kind " + std::to_string(s.kind) + " (" + std::to_string(s.x1) + ", " +
           std::to_string(s.y1) + ")-(" + std::to_string(s.x2) + ", " + std::to_string(s.y2) + ")";
}

}  // namespace

std::string CatalogueName(int n) {
    // n counts from 1, so test 1 reads element 0; n must not exceed the number of texts.
    const std::string& text =
        models::folding::AllFoldingTestTexts()[static_cast<std::size_t>(n - 1)];
    // rfind from position 0 matches only at the start: "LockLid_05" becomes "FOLDING LockLid_05".
    return text.rfind("FOLDING ", 0) == 0 ? text : "FOLDING " + text;
}

std::string OverlapOrEmpty(const LayerProbe& probe) {
    const auto& ls = probe.lines;
    for (std::size_t i = 0; i < ls.size(); ++i) {
        const Seg& a = ls[i];
        if (a.kind < 1 || a.kind > 5) continue;
        const double dx = a.x2 - a.x1, dy = a.y2 - a.y1, len = std::hypot(dx, dy);
        // Also keeps the division by len below from zero.
        if (len < 1e-9) return "no length: " + Text(a);
        const double ux = dx / len, uy = dy / len;
        for (std::size_t j = i + 1; j < ls.size(); ++j) {
            const Seg& b = ls[j];
            // Records of one kind: a milled score may run over a cut on purpose.
            if (b.kind != a.kind) continue;
            // Signed distance of a point from the line through a; both ends of b near 0 means
            // collinear.
            auto off = [&](double x, double y) { return (x - a.x1) * uy - (y - a.y1) * ux; };
            if (std::fabs(off(b.x1, b.y1)) > 1e-6 || std::fabs(off(b.x2, b.y2)) > 1e-6) continue;
            const double t1 = (b.x1 - a.x1) * ux + (b.y1 - a.y1) * uy;
            const double t2 = (b.x2 - a.x1) * ux + (b.y2 - a.y1) * uy;
            // The stretch of b within 0..len, whichever way b runs: len 10 with b from 12 to 6
            // gives 4, while b from 10 to 15 only touches and gives 0.
            if (std::min(len, std::max(t1, t2)) - std::max(0.0, std::min(t1, t2)) > 1e-6)
                return Text(a) + " and " + Text(b);
        }
    }
    return {};
}

std::string OutlineWithTeeth(const LayerProbe& probe) {
    LayerProbe cuts = probe;
    for (Seg& s : cuts.lines)
        if (s.kind == models::folding::kPerforation) s.kind = models::folding::kKnife;
    // Against the box of the records themselves: the recorded box of the three-point arcs comes
    // from single-precision end points (its agreement is checked on its own).
    const Box elements = cuts.dieElementBox();
    if (!elements.Empty()) {
        cuts.die.minX = elements.minX;
        cuts.die.minY = elements.minY;
        cuts.die.maxX = elements.maxX;
        cuts.die.maxY = elements.maxY;
    }
    return cuts.outlineProblem();
}

std::string OutlineOfKnives(const LayerProbe& probe) {
    LayerProbe knives = probe;
    std::erase_if(knives.lines, [](const Seg& s) { return s.kind != models::folding::kKnife; });
    std::erase_if(knives.arcs, [](const ArcRec& a) { return a.kind != models::folding::kKnife; });
    const Box box = knives.dieElementBox();
    // Without knives there is no box to check against, so this counts as a problem.
    if (box.Empty()) return "no knife records";
    knives.die.minX = box.minX;
    knives.die.minY = box.minY;
    knives.die.maxX = box.maxX;
    knives.die.maxY = box.maxY;
    return knives.outlineProblem();
}

}  // namespace folding_test
