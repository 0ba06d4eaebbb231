// The order survey: every FEFCO 02xx, 03xx and 04xx style at 300 x 200 x 150 and every ECMA
// A01, A20, A55, A60, B10, B11 and C style at 120 x 40 x 160 drawn through its dialog, its net
// folded along its first order and along the order the search mends, each judged at every 1 %:
// one line a style with its steps, the samples where boards cross and how deep, before and after
// the search, the deepest crossing of the folded box itself, and the time of the order. It is
// how one finds where the order still crosses; it checks nothing and stays out of the unit tier:
//
//   build/bin/app_tests --gtest_also_run_disabled_tests --gtest_filter='FoldOrderSurvey.*'
//
// VELTRANO_ORDER_SURVEY=text keeps the styles whose name holds it and prints each step's hinges
// and the first crossing of each order; VELTRANO_ORDER_SURVEY_BOARD=n draws every style on the
// dialog's board n, VELTRANO_ORDER_SURVEY_SIZE=LxWxH at that size.
//
// FoldOrderSurvey.DISABLED_Along takes one FEFCO or ECMA style (VELTRANO_ORDER_SURVEY, its whole
// name; an ECMA style's VELTRANO_ORDER_SURVEY_BOARD is the board's thickness in mm) along its
// order and prints its steps, its hinges, the order's verdict and at each percent the two boards
// crossing deepest; VELTRANO_ORDER_SURVEY_AT=percent prints each panel's corners
// there (VELTRANO_ORDER_SURVEY_FOLDING=1: a folding-carton sample, _CORRUGATED=1 a corrugated
// one at 300 x 200 x 150),
// VELTRANO_ORDER_SURVEY_STEPS="h,h;h;..." folds along an order by hand instead (steps of hinges,
// each turned to its angle, "hxf" to f of it, the steps shared out by their turns as the search
// shares its own), VELTRANO_ORDER_SURVEY_NORISE=1 without the stacking's rises, and
// VELTRANO_ORDER_SURVEY_SET="h:angle:rise,..." with those hinges set by hand first (the rise in
// boards, left as it was where it is not given).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "OutlineSweep.h"
#include "doc/Records.h"
#include "fold/Fold.h"
#include "fold/Judge.h"
#include "fold/Order.h"

namespace veltrano::sweep {
namespace {

void PrintSteps(const fold::FoldOrder& order) {
    for (std::size_t k = 0; k < order.steps.size(); ++k) {
        std::printf("    step %zu (%.0f %%):", k, order.steps[k].share * 100);
        for (const fold::Turn& t : order.steps[k].turns)
            std::printf(" H%d%s", t.hinge, t.to == 1 ? "" : ("x" + std::to_string(t.to)).c_str());
        std::printf("\n");
    }
}

}  // namespace

TEST(FoldOrderSurvey, DISABLED_CatalogueStyles) {
    const char* filter = std::getenv("VELTRANO_ORDER_SURVEY");
    struct Family {
        const Catalogue& (*catalogue)();
        std::vector<std::string> prefixes;
        Size size;
    };
    const Family families[] = {
        {FefcoCatalogue, {"02", "03", "04"}, {300, 200, 150, 0, -1, 0}},
        {EcmaCatalogue, {"A01", "A20", "A55", "A60", "B10", "B11", "C"}, {120, 40, 160, -1, -1, 0}},
    };
    // A style crosses along the mended order where the whole box's judge finds two boards in one
    // place (the order's named crossing, as the fold sweep, the 3-D window and veltrano-cli
    // judge it); the order's own judge also names pairs that lie face to face across a third
    // board's crease, which the box's judge clears, and those are counted apart.
    int styles = 0, crossingFirst = 0, crossingMended = 0, overThickness = 0, onlyAlone = 0;
    double slowest = 0;
    for (const Family& family : families) {
        Rig rig(family.catalogue());
        const std::vector<std::string> names = rig.Styles();
        for (std::size_t s = 0; s < names.size(); ++s) {
            const std::string& name = names[s];
            if (std::none_of(family.prefixes.begin(), family.prefixes.end(),
                             [&](const std::string& p) { return name.rfind(p, 0) == 0; }))
                continue;
            if (filter && name.find(filter) == std::string::npos) continue;
            rig.NewDrawing();
            Size size = family.size;
            if (const char* board = std::getenv("VELTRANO_ORDER_SURVEY_BOARD"))
                size.board = std::atoi(board);
            if (const char* lwh = std::getenv("VELTRANO_ORDER_SURVEY_SIZE"))
                std::sscanf(lwh, "%lfx%lfx%lf", &size.L, &size.W, &size.H);
            if (!rig.Draw(static_cast<int>(s), &size).taken) continue;
            const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
            if (net.problem != fold::NetProblem::None) continue;
            const std::vector<double> angles = fold::AnglesOf(net);
            const fold::HingeTree tree = fold::TreeOf(net, net.base);
            const fold::CrossingJudge judge = fold::OrderJudge(net, tree, angles);
            const fold::FoldOrder first = fold::FirstOrder(net, tree, angles);
            const auto j0 = std::chrono::steady_clock::now();
            const fold::OrderVerdict before = fold::JudgeOrder(net, tree, first, angles, judge);
            const double judgeMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - j0)
                    .count();
            const auto t0 = std::chrono::steady_clock::now();
            const fold::FoldOrder mended = fold::FoldOrderOf(net, angles, net.base);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count();
            const fold::OrderVerdict after = fold::JudgeOrder(net, tree, mended, angles, judge);
            const auto end = fold::BoardCrossings(net, fold::FoldPoses(net, tree, angles, 1),
                                                  fold::CrossingTolerance(net));
            // Every hinge turned by the same fraction, half way: how the fold went before its
            // order.
            const auto uniform = fold::BoardCrossings(net, fold::FoldPoses(net, tree, angles, 0.5),
                                                      fold::CrossingTolerance(net));
            ++styles;
            overThickness += after.named.depth > net.thickness;
            crossingFirst += before.crossing > 0;
            crossingMended += after.named.depth > 0;
            onlyAlone += after.crossing > 0 && after.named.depth <= 0;
            slowest = std::max(slowest, ms);
            std::printf(
                "%-44s %3zu panels  first %2zu steps %3d cross %6.2f mm  mended %2zu steps %3d "
                "cross %6.2f mm (P%d P%d at %3.0f %%; by the box's judge %6.2f mm)  folded %6.2f "
                "mm  %7.2f ms (a check %.2f ms)  together half way %6.2f mm\n",
                name.c_str(), net.panels.size(), first.steps.size(), before.crossing,
                before.deepest.depth, mended.steps.size(), after.crossing, after.deepest.depth,
                after.deepest.a, after.deepest.b, after.deepest.at * 100, after.named.depth,
                end.empty() ? 0.0 : end.front().depth, ms, judgeMs,
                uniform.empty() ? 0.0 : uniform.front().depth);
            if (filter) {
                std::printf("  first (first crossing P%d P%d %.2f mm at %.0f %%, step %d):\n",
                            before.first.a, before.first.b, before.first.depth,
                            before.first.at * 100, before.firstStep);
                PrintSteps(first);
                std::printf("  mended (first crossing P%d P%d %.2f mm at %.0f %%, step %d):\n",
                            after.first.a, after.first.b, after.first.depth, after.first.at * 100,
                            after.firstStep);
                PrintSteps(mended);
                for (std::size_t i = 0; i < net.panels.size(); ++i)
                    std::printf(
                        "    P%zu hangs from P%d by H%d (%.1f), %.0f mm2 about (%.0f, %.0f)\n", i,
                        tree.parent[i], tree.hinge[i],
                        tree.hinge[i] < 0 ? 0.0 : angles[static_cast<std::size_t>(tree.hinge[i])],
                        net.panels[i].area, net.panels[i].centroid.x, net.panels[i].centroid.y);
            }
        }
    }
    std::printf(
        "%d styles: %d cross along the first order, %d along the mended (%d by more than a "
        "board's thickness), %d more by the order's own judge alone; slowest %.1f ms\n",
        styles, crossingFirst, crossingMended, overThickness, onlyAlone, slowest);
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// One style (VELTRANO_ORDER_SURVEY) along its order: at each percent the two boards that cross
// deepest (with VELTRANO_ORDER_SURVEY_ALL=1 every pair that crosses), and each panel's place at
// VELTRANO_ORDER_SURVEY_AT percent.
TEST(FoldOrderSurvey, DISABLED_Along) {
    const char* filter = std::getenv("VELTRANO_ORDER_SURVEY");
    if (!filter) return;
    // A FEFCO style, or an ECMA one (at its start size, on the board typed in), or with
    // VELTRANO_ORDER_SURVEY_FOLDING=1 a folding-carton sample at 200 x 150 x 50, with
    // VELTRANO_ORDER_SURVEY_CORRUGATED=1 a corrugated one at 300 x 200 x 150 (on the board typed
    // in, as an ECMA style).
    const bool folding = std::getenv("VELTRANO_ORDER_SURVEY_FOLDING") != nullptr;
    const bool corrugated = !folding && std::getenv("VELTRANO_ORDER_SURVEY_CORRUGATED") != nullptr;
    const bool ecma = !folding && (corrugated || (filter[0] >= 'A' && filter[0] <= 'Z'));
    Rig rig(folding      ? FoldingCatalogue()
            : corrugated ? CorrugatedCatalogue()
            : ecma       ? EcmaCatalogue()
                         : FefcoCatalogue());
    const std::vector<std::string> names = rig.Styles();
    for (std::size_t s = 0; s < names.size(); ++s) {
        if (names[s] != filter) continue;
        Size size = folding      ? Size{200, 150, 50, -1, -1, 0}
                    : corrugated ? Size{300, 200, 150, -1, -1, 0}
                    : ecma       ? Size{120, 40, 160, -1, -1, 0}
                                 : Size{300, 200, 150, 0, -1, 0};
        if (const char* board = std::getenv("VELTRANO_ORDER_SURVEY_BOARD"))
            ecma ? void(size.thickness = std::atof(board)) : void(size.board = std::atoi(board));
        if (const char* lwh = std::getenv("VELTRANO_ORDER_SURVEY_SIZE"))
            std::sscanf(lwh, "%lfx%lfx%lf", &size.L, &size.W, &size.H);
        rig.NewDrawing();
        // Where the dialog only warns, typed again with the values its warning names.
        if (!rig.Draw(static_cast<int>(s), &size).taken) {
            rig.NewDrawing();
            const Rig::Advised a = rig.DrawAsAdvised(static_cast<int>(s), size, {}, true);
            if (!a.first.taken && !a.second.taken) continue;
        }
        fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        // VELTRANO_ORDER_SURVEY_SET="h:angle:rise,...": hinges set by hand before the order.
        if (const char* set = std::getenv("VELTRANO_ORDER_SURVEY_SET"))
            for (const char* c = set; *c;) {
                char* end = nullptr;
                const long h = std::strtol(c, &end, 10);
                if (end == c || *end != ':' || h < 0 || h >= static_cast<long>(net.hinges.size()))
                    break;
                net.hinges[h].angle = std::strtod(end + 1, &end);
                if (*end == ':') net.hinges[h].rise = std::strtod(end + 1, &end);
                c = *end == ',' ? end + 1 : end;
                if (end == c && *c) break;
            }
        // VELTRANO_ORDER_SURVEY_PACED="h,h,...": hinges whose rise comes at the early pace.
        if (const char* paced = std::getenv("VELTRANO_ORDER_SURVEY_PACED"))
            for (const char* c = paced; *c;) {
                char* end = nullptr;
                const long h = std::strtol(c, &end, 10);
                if (end == c || h < 0 || h >= static_cast<long>(net.hinges.size())) break;
                net.hinges[h].paced = true;
                c = *end == ',' ? end + 1 : end;
            }
        // VELTRANO_ORDER_SURVEY_RAISED="h,h,...": hinges whose rise stands from the start
        // (Hinge::raised); a hinge as "-h" raised no more.
        if (const char* raised = std::getenv("VELTRANO_ORDER_SURVEY_RAISED"))
            for (const char* c = raised; *c;) {
                char* end = nullptr;
                const long h = std::strtol(c, &end, 10);
                if (end == c || std::labs(h) >= static_cast<long>(net.hinges.size())) break;
                net.hinges[static_cast<std::size_t>(std::labs(h))].raised = *c != '-';
                c = *end == ',' ? end + 1 : end;
            }
        const std::vector<double> angles = fold::AnglesOf(net);
        const fold::HingeTree tree = fold::TreeOf(net, net.base);
        if (std::getenv("VELTRANO_ORDER_SURVEY_NORISE"))
            for (fold::Hinge& h : net.hinges) h.rise = 0;
        fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
        // VELTRANO_ORDER_SURVEY_STEPS=h,h;h,...: an order by hand, steps of hinges, each to 1.
        if (const char* steps = std::getenv("VELTRANO_ORDER_SURVEY_STEPS")) {
            order.steps.clear();
            order.leans.clear();
            fold::FoldStep step;
            for (const char* c = steps;; ++c) {
                if (*c >= '0' && *c <= '9') {
                    char* end = nullptr;
                    double to = 1;
                    const int h = static_cast<int>(std::strtol(c, &end, 10));
                    if (*end == 'x') to = std::strtod(end + 1, &end);
                    step.turns.push_back({h, to});
                    c = end - 1;
                } else if (*c == ';' || *c == 0) {
                    if (!step.turns.empty()) order.steps.push_back(step);
                    step.turns.clear();
                    if (*c == 0) break;
                }
            }
            fold::ShareByTurn(net, angles, order);  // as the search shares its own
        }
        std::printf("%s: board %.2f mm, %zu steps\n", names[s].c_str(), net.thickness,
                    order.steps.size());
        for (std::size_t k = 0; k < order.steps.size(); ++k) {
            std::printf("    step %zu (%.1f %%):", k, order.steps[k].share * 100);
            for (const fold::Turn& t : order.steps[k].turns)
                std::printf(" H%d(P%d)x%.2f", t.hinge, net.hinges[t.hinge].b, t.to);
            std::printf("%s\n", order.steps[k].leans.empty() ? "" : " leans");
        }
        for (std::size_t h = 0; h < net.hinges.size(); ++h)
            std::printf("    H%zu P%d-P%d %.1f rise %.2f slide %.2f (%.0f,%.0f)-(%.0f,%.0f)\n", h,
                        net.hinges[h].a, net.hinges[h].b, angles[h], net.hinges[h].rise,
                        net.hinges[h].slide, net.hinges[h].p.x, net.hinges[h].p.y,
                        net.hinges[h].q.x, net.hinges[h].q.y);
        {
            const fold::OrderVerdict v =
                fold::JudgeOrder(net, tree, order, angles, fold::OrderJudge(net, tree, angles));
            std::printf("  judged: deepest P%d P%d %.2f mm at %.0f %%, named P%d P%d %.2f mm\n",
                        v.deepest.a, v.deepest.b, v.deepest.depth, v.deepest.at * 100, v.named.a,
                        v.named.b, v.named.depth);
        }
        // VELTRANO_ORDER_SURVEY_JUDGE=1: every pair the order's judge finds crossing at each
        // percent (the deepest sample hides a shallower pair crossing for longer).
        if (std::getenv("VELTRANO_ORDER_SURVEY_JUDGE")) {
            const fold::CrossingJudge j = fold::OrderJudge(net, tree, angles);
            for (int pc = 0; pc <= 100; ++pc) {
                const auto poses = fold::PosesAlong(net, tree, order, angles, pc / 100.0);
                for (const fold::OrderCrossing& c : j(poses, {}))
                    std::printf("  J %3d %%: P%d P%d %.2f%s\n", pc, c.a, c.b, c.depth,
                                c.alone ? " alone" : "");
            }
        }
        for (int pc = 0; pc <= 100; ++pc) {
            const auto poses = fold::PosesAlong(net, tree, order, angles, pc / 100.0);
            const auto c = fold::BoardCrossings(net, poses, fold::CrossingTolerance(net));
            if (!c.empty())
                std::printf("  %3d %%: P%d P%d %.2f mm at (%.0f, %.0f, %.0f), %zu pairs\n", pc,
                            c.front().a, c.front().b, c.front().depth, c.front().at.x,
                            c.front().at.y, c.front().at.z, c.size());
            if (std::getenv("VELTRANO_ORDER_SURVEY_ALL"))
                for (const auto& x : c)
                    std::printf("          P%d P%d %.2f mm at (%.0f, %.0f, %.0f)\n", x.a, x.b,
                                x.depth, x.at.x, x.at.y, x.at.z);
        }
        {
            const fold::OrderVerdict v = fold::JudgeOrder(
                net, tree, order, angles, fold::OrderJudge(net, tree, angles), false, true);
            std::printf(
                "  judged between samples too: deepest P%d P%d %.2f mm at %.4f %%, named "
                "P%d P%d %.2f mm at %.4f %%\n",
                v.deepest.a, v.deepest.b, v.deepest.depth, v.deepest.at * 100, v.named.a, v.named.b,
                v.named.depth, v.named.at * 100);
        }
        if (const char* at = std::getenv("VELTRANO_ORDER_SURVEY_AT")) {
            const auto poses = fold::PosesAlong(net, tree, order, angles, std::atof(at) / 100);
            // What both judges find there: the order's (less what crosses in the folded box)
            // and the whole box's.
            for (const fold::OrderCrossing& c : fold::OrderJudge(net, tree, angles)(poses, {}))
                std::printf("  at %s %%, the order's judge: P%d P%d %.3f mm%s\n", at, c.a, c.b,
                            c.depth, c.alone ? " alone" : "");
            for (const fold::BoardCrossing& c :
                 fold::BoardCrossings(net, poses, fold::CrossingTolerance(net)))
                std::printf("  at %s %%, the box's judge: P%d P%d %.3f mm\n", at, c.a, c.b,
                            c.depth);
            for (std::size_t i = 0; i < net.panels.size(); ++i) {
                std::printf("    P%zu:", i);
                for (const fold::Vec2& v : net.panels[i].outline) {
                    const fold::Vec3 p = poses[i].Apply({v.x, v.y, 0});
                    std::printf(" (%.1f %.1f %.1f)", p.x, p.y, p.z);
                }
                std::printf("\n");
            }
        }
    }
}

}  // namespace veltrano::sweep
