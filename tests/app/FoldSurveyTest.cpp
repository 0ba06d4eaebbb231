// The fold survey: every FEFCO slotted (02xx), telescope (03xx) and folder (04xx) style and the
// ECMA tuck-end, snap- and crash-lock, tray and polygonal families drawn through their dialogs
// at the sizes a designer starts from (FEFCO 300 x 200 x 150 on the first board, ECMA 120 x 40
// x 160), folded at their default angles, one line each: panels, hinges, the folded box's sides
// against L x W x H (longest first), the largest tear of a ring (beyond the board's give at a
// doubled web), the panel area slanting across the box, the time BuildNet took, and whether the
// style stands as its box (rigid, joined, no slant, each side within 0.5 mm under and 8
// thicknesses plus 4 mm over, or the style's allowance: the box a style stands as where it is
// not L x W x H and how far past it its die stands it are those of FoldAllowances.h, which the
// table of styles that stand reads too). It is how one finds what does not stand yet; it checks
// nothing and stays out of the unit tier:
//
//   build/bin/app_tests --gtest_also_run_disabled_tests --gtest_filter='FoldSurvey.*'
//
// VELTRANO_FOLD_SURVEY=text keeps the styles whose name holds it; VELTRANO_FOLD_SURVEY_NET=dir
// also writes each such style's flat net there as an SVG (panels and hinges numbered, each
// hinge's default angle beside its number) and prints every hinge; VELTRANO_FOLD_SURVEY_SET=
// "3=180,4=-90" folds those hinges at those angles in place of their defaults (and with
// VELTRANO_FOLD_SURVEY_CLOSE set, closes the rings from there as the defaults do);
// VELTRANO_FOLD_SURVEY_FEFCO="400,300,200" and VELTRANO_FOLD_SURVEY_ECMA="150,30,60" draw that
// family at L x W x H in place of its first size (a style that size does not draw still falls
// back to the family's other sizes); VELTRANO_FOLD_SURVEY_CUSTOM set adds the custom corrugated
// and folding samples (VELTRANO_FOLD_SURVEY_CORRUGATED and _FOLDING for their sizes).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>

#include "FoldAllowances.h"
#include "OutlineSweep.h"
#include "TaperedBox.h"
#include "doc/Records.h"
#include "fold/Defaults.h"
#include "fold/Fold.h"
#include "fold/Judge.h"
#include "fold/Overlap.h"
#include "tests/fold/FoldChecks.h"

namespace veltrano::sweep {
namespace {

using fold::Vec3;

std::array<double, 3> SidesOf(const fold::Net& net, const std::vector<fold::Pose>& poses) {
    Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
    for (std::size_t i = 0; i < net.panels.size(); ++i)
        for (const fold::Vec2& v : net.panels[i].outline)
            for (double z : {0.0, -net.thickness}) {
                if (net.panels[i].gable) continue;  // the box under a gable top is L x W x H
                const Vec3 p = poses[i].Apply({v.x, v.y, z});
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
            }
    std::array<double, 3> s{hi.x - lo.x, hi.y - lo.y, hi.z - lo.z};
    std::sort(s.begin(), s.end(), std::greater<>());
    return s;
}

// Beyond the board's give where a hinge's panels lie doubled.
double LargestTear(const fold::Net& net, const std::vector<fold::Pose>& poses) {
    double most = 0;
    for (const fold::Hinge& h : net.hinges)
        for (fold::Vec2 e : {h.p, h.q})
            most = std::max(
                most, foldtest::Dist(poses[static_cast<std::size_t>(h.a)].Apply({e.x, e.y, 0}),
                                     poses[static_cast<std::size_t>(h.b)].Apply({e.x, e.y, 0})) -
                          fold::DoubledGive(net, poses, h));
    return most;
}

// The panel area whose normal lies more than a degree off square to the base: up, or along or
// across one of its edges; with a turn below 90 (an octagonal tube's 45, a hexagonal one's 60),
// also a normal square to one of the base's longest edge, the line across it and up, and a
// whole number of turns round it, is none; with a frustum, a normal facing as its faces may
// (FacesAsTheFrustum) is none either.
double SlantingArea(const fold::Net& net, const std::vector<fold::Pose>& poses, double turn = 90,
                    const Frustum* frustum = nullptr) {
    // The base's edges at least a quarter as long as its longest: a rectangle's two directions,
    // a hexagon's three.
    const auto& rim = net.panels[static_cast<std::size_t>(net.base)].outline;
    double longest = 0;
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const fold::Vec2 p = rim[i], q = rim[(i + 1) % rim.size()];
        longest = std::max(longest, std::hypot(q.x - p.x, q.y - p.y));
    }
    std::vector<fold::Vec2> edges;
    fold::Vec2 u{1, 0};  // along the longest edge
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const fold::Vec2 p = rim[i], q = rim[(i + 1) % rim.size()];
        const double len = std::hypot(q.x - p.x, q.y - p.y);
        if (len >= longest / 4) edges.push_back({(q.x - p.x) / len, (q.y - p.y) / len});
        if (len == longest) u = {(q.x - p.x) / len, (q.y - p.y) / len};
    }
    // Square to the base: its normal within a degree of the base's, or of an edge's or the line
    // across it in the base's plane.
    auto square = [&](Vec3 n) {
        double most = std::abs(n.z);
        for (const fold::Vec2& u : edges)
            most =
                std::max({most, std::abs(n.x * u.x + n.y * u.y), std::abs(n.y * u.x - n.x * u.y)});
        return most >= std::cos(std::numbers::pi / 180);
    };
    StandingFrame frame{};
    if (frustum) frame = FrameOf(net, poses, *frustum);
    double area = 0;
    for (std::size_t i = 0; i < net.panels.size(); ++i) {
        if (net.panels[i].gable) continue;  // a gable's roof and gussets slant by nature
        const Vec3 n = poses[i].Turn({0, 0, 1});
        if (frustum) {
            if (!FacesAsTheFrustum(n, frame, *frustum)) area += net.panels[i].area;
            continue;
        }
        bool round = false;
        const Vec3 axes[3] = {{u.x, u.y, 0}, {-u.y, u.x, 0}, {0, 0, 1}};
        for (int a = 0; a < 3 && turn < 90; ++a) {
            const Vec3 &x = axes[a], &b = axes[(a + 1) % 3], &c = axes[(a + 2) % 3];
            if (std::abs(n.x * x.x + n.y * x.y + n.z * x.z) > std::sin(std::numbers::pi / 180))
                continue;
            // From either of the other two axes: a hexagonal tube's walls on a wall lie 60
            // degrees round from up, 30 from across.
            const double at =
                std::atan2(n.x * c.x + n.y * c.y + n.z * c.z, n.x * b.x + n.y * b.y + n.z * b.z) *
                180 / std::numbers::pi;
            for (double from : {at, at - 90})
                round = round || std::abs(from / turn - std::round(from / turn)) * turn <= 1;
        }
        if (!square(n) && !round) area += net.panels[i].area;
    }
    return area;
}

// The flat net, panels grey with their numbers at the centroids, hinges red with theirs and
// their default angles at the midpoints.
void WriteNet(const fold::Net& net, const std::string& path) {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const auto& p : net.panels)
        for (const auto& v : p.outline)
            x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x),
            y1 = std::max(y1, v.y);
    std::ofstream out(path);
    out << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='" << x0 - 10 << ' ' << -y1 - 10 << ' '
        << x1 - x0 + 20 << ' ' << y1 - y0 + 20 << "'>\n";
    for (std::size_t i = 0; i < net.panels.size(); ++i) {
        const auto& p = net.panels[i];
        out << "<polygon fill='" << (static_cast<int>(i) == net.base ? "#cde" : "#eee")
            << "' stroke='black' stroke-width='0.3' points='";
        for (const auto& v : p.outline) out << v.x << ',' << -v.y << ' ';
        out << "'/>\n<text font-size='6' x='" << p.centroid.x << "' y='" << -p.centroid.y << "'>P"
            << i << "</text>\n";
    }
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const auto& g = net.hinges[h];
        out << "<line stroke='red' stroke-width='0.6' x1='" << g.p.x << "' y1='" << -g.p.y
            << "' x2='" << g.q.x << "' y2='" << -g.q.y << "'/>\n<text font-size='4' fill='red' x='"
            << (g.p.x + g.q.x) / 2 << "' y='" << -(g.p.y + g.q.y) / 2 << "'>H" << h << " "
            << std::lround(g.angle) << "</text>\n";
    }
    out << "</svg>\n";
}

TEST(FoldSurvey, DISABLED_CatalogueStyles) {
    const char* filter = std::getenv("VELTRANO_FOLD_SURVEY");
    const char* netDir = std::getenv("VELTRANO_FOLD_SURVEY_NET");
    struct Family {
        const Catalogue& (*catalogue)();
        std::vector<std::string> prefixes;
        Size size;
        std::vector<Size> others;
        const char* sizeVariable;  // the environment's "L,W,H" in place of size
    };
    const Family families[] = {
        {FefcoCatalogue,
         {"02", "03", "04", "05", "07", "08", "09"},
         {300, 200, 150, 0, -1, 0},
         {{300, 200, 100, 0, -1, 0}, {300, 300, 100, 0, -1, 0}, {400, 300, 150, 0, -1, 0}},
         "VELTRANO_FOLD_SURVEY_FEFCO"},
        {EcmaCatalogue,
         {"A01", "A20", "A55", "A60", "B10", "B11", "C"},
         {120, 40, 160, -1, -1, 0},
         {{120, 60, 160, -1, -1, 0}, {200, 80, 100, -1, -1, 0}, {200, 100, 50, -1, -1, 0}},
         "VELTRANO_FOLD_SURVEY_ECMA"},
        // The custom samples with VELTRANO_FOLD_SURVEY_CUSTOM set: many are no box of L x W x H
        // (inserts, displays, wraps), so their verdicts are to read, not to count.
        {CorrugatedCatalogue,
         {""},
         {300, 200, 150, -1, -1, 0},
         {{300, 200, 100, -1, -1, 0}},
         "VELTRANO_FOLD_SURVEY_CORRUGATED"},
        {FoldingCatalogue,
         {""},
         {200, 150, 50, -1, -1, 0},
         {{200, 150, 80, -1, -1, 0}},
         "VELTRANO_FOLD_SURVEY_FOLDING"},
    };
    int standing = 0, all = 0;
    for (const Family& family : families) {
        if ((family.catalogue == CorrugatedCatalogue || family.catalogue == FoldingCatalogue) &&
            !std::getenv("VELTRANO_FOLD_SURVEY_CUSTOM"))
            continue;
        Rig rig(family.catalogue());
        const std::vector<std::string> styles = rig.Styles();
        for (std::size_t s = 0; s < styles.size(); ++s) {
            const std::string& name = styles[s];
            if (std::none_of(family.prefixes.begin(), family.prefixes.end(),
                             [&](const std::string& p) { return name.rfind(p, 0) == 0; }))
                continue;
            if (filter && name.find(filter) == std::string::npos) continue;
            // A style the catalogue's size does not draw (a tray's H at most half its W, a
            // handle too narrow) is taken at the first of the family's other sizes it draws.
            // Each in a drawing of its own, whose dialog starts afresh: the fields the size does
            // not give (a tapered tube's L2 and W2) at the dialog's own start, not as the style
            // drawn before left them.
            Size size = family.size;
            rig.NewDrawing();
            if (const char* typed = std::getenv(family.sizeVariable)) {
                // L,W,H in place of the family's first size, its board and closing kept.
                double lwh[3] = {size.L, size.W, size.H};
                char* end = const_cast<char*>(typed);
                for (double& v : lwh) {
                    v = std::strtod(end, &end);
                    if (*end == ',') ++end;
                }
                size.L = lwh[0], size.W = lwh[1], size.H = lwh[2];
            }
            // A FEFCO style's board by its place in the style's list.
            if (const char* board = std::getenv("VELTRANO_FOLD_SURVEY_BOARD");
                board && family.catalogue == FefcoCatalogue)
                size.board = std::atoi(board);
            Rig::Outcome drawn = rig.Draw(static_cast<int>(s), &size);
            for (std::size_t k = 0; !drawn.taken && k < family.others.size(); ++k) {
                size = family.others[k];
                rig.NewDrawing();
                drawn = rig.Draw(static_cast<int>(s), &size);
            }
            if (!drawn.taken) {
                std::printf("%-46s not drawn: %s%s\n", name.c_str(), drawn.refusal.c_str(),
                            drawn.told.c_str());
                continue;
            }
            const auto t0 = std::chrono::steady_clock::now();
            fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count();
            if (net.problem != fold::NetProblem::None) {
                std::printf("%-46s no net: %s\n", name.c_str(), net.fault.text.c_str());
                continue;
            }
            // Angles to try in place of the defaults: "hinge=angle,hinge=angle".
            if (const char* set = std::getenv("VELTRANO_FOLD_SURVEY_SET")) {
                for (const char* at = set; *at;) {
                    char* end = nullptr;
                    const long h = std::strtol(at, &end, 10);
                    if (*end != '=') break;
                    const double a = std::strtod(end + 1, &end);
                    if (h >= 0 && static_cast<std::size_t>(h) < net.hinges.size())
                        net.hinges[static_cast<std::size_t>(h)].angle = a;
                    at = *end == ',' ? end + 1 : end;
                }
                if (std::getenv("VELTRANO_FOLD_SURVEY_CLOSE")) fold::CloseRings(net);
            }
            std::vector<double> angles;
            for (const auto& h : net.hinges) angles.push_back(h.angle);
            const auto poses = fold::FoldPoses(net, angles, 1, net.base);
            // The sides and the slant before the flaps closed over each other were lifted onto
            // each other (which tilts them by their lift, on purpose), as the table of styles
            // that stand reads them.
            std::vector<double> unlifted;
            for (const auto& h : net.hinges) unlifted.push_back(h.angle + h.lift);
            const auto flat = fold::FoldPoses(net, unlifted, 1, net.base);
            // A tapered tube stands as its frustum, measured in the frame of its axis; the base
            // is one of its leaning walls.
            const bool tapered = name.rfind("C20.20", 0) == 0;
            const Frustum frustum = FrustumOf(*rig.drawing);
            const auto sides =
                tapered ? SidesIn(net, flat, FrameOf(net, flat, frustum)) : SidesOf(net, flat);
            // The box the style stands as, and how far past it, as the table of styles that
            // stand reads them.
            const FoldAllowance* allowance = FoldAllowanceOf(name);
            const FoldAllowance plain{name};
            const FoldAllowance& as = allowance ? *allowance : plain;
            std::array<double, 3> box =
                as.BoxAt(size.L, size.W, size.H, rig.drawing->m_dTuckFlapHeight);
            if (tapered) box = frustum.Box();
            std::sort(box.begin(), box.end(), std::greater<>());
            const double over = std::max(8 * net.thickness + 4, as.over);
            const double tear = LargestTear(net, poses),
                         slant = SlantingArea(net, flat, as.Turn(), tapered ? &frustum : nullptr);
            const double shared = fold::SharedBoard(net, angles);
            const auto crossings = fold::BoardCrossings(net, poses, fold::CrossingTolerance(net));
            bool stands =
                static_cast<bool>(foldtest::Rigid(net, poses)) && tear <= 0.05 && slant <= 0;
            for (int k = 0; k < 3; ++k)
                stands = stands && sides[k] >= box[k] - 0.5 && sides[k] <= box[k] + over;
            ++all;
            standing += stands;
            std::printf(
                "%-46s %3zu panels %3zu hinges  %6.1f %6.1f %6.1f vs %4.0f %4.0f %4.0f  tear %8.2f"
                "  slant %9.0f mm2  shared %7.0f mm2  %6.2f ms  %s",
                name.c_str(), net.panels.size(), net.hinges.size(), sides[0], sides[1], sides[2],
                box[0], box[1], box[2], tear, slant, shared, ms,
                stands ? "stands" : "DOES NOT STAND");
            if (!crossings.empty())
                std::printf("  crossings %zu, deepest P%d P%d %.2f t", crossings.size(),
                            crossings[0].a, crossings[0].b, crossings[0].depth / net.thickness);
            std::printf("\n");
            if (filter)
                for (const auto& c : crossings)
                    std::printf("  P%-3d P%-3d by %5.2f t at (%7.1f %7.1f %7.1f)\n", c.a, c.b,
                                c.depth / net.thickness, c.at.x, c.at.y, c.at.z);
            if (netDir) {
                std::string file = name;
                std::replace_if(
                    file.begin(), file.end(), [](char c) { return !std::isalnum(c) && c != '.'; },
                    '_');
                WriteNet(net, std::string(netDir) + "/" + file + ".svg");
                std::printf("  board %.2f mm\n", net.thickness);
                for (std::size_t h = 0; h < net.hinges.size(); ++h) {
                    const auto& g = net.hinges[h];
                    double apart = 0, across = 0;
                    for (fold::Vec2 e : {g.p, g.q}) {
                        const Vec3 a = poses[static_cast<std::size_t>(g.a)].Apply({e.x, e.y, 0});
                        const Vec3 b = poses[static_cast<std::size_t>(g.b)].Apply({e.x, e.y, 0});
                        const Vec3 up = poses[static_cast<std::size_t>(g.a)].Turn({0, 0, 1});
                        if (foldtest::Dist(a, b) > apart)
                            apart = foldtest::Dist(a, b),
                            across = (b.x - a.x) * up.x + (b.y - a.y) * up.y + (b.z - a.z) * up.z;
                    }
                    std::printf("   across %6.2f", across);
                    std::printf(
                        "  H%-3zu P%-3d P%-3d (%7.1f %7.1f)-(%7.1f %7.1f) %7.1f  torn %6.2f\n", h,
                        g.a, g.b, g.p.x, g.p.y, g.q.x, g.q.y, g.angle, apart);
                }
                // Each panel's area, its centroid in the flat and where the fold puts it.
                for (std::size_t i = 0; i < net.panels.size(); ++i) {
                    const auto& c = net.panels[i].centroid;
                    Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
                    for (const auto& v : net.panels[i].outline) {
                        const Vec3 p = poses[i].Apply({v.x, v.y, 0});
                        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
                        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
                    }
                    const Vec3 up = poses[i].Turn({0, 0, 1});
                    std::printf(
                        "  P%-3zu area %9.0f at (%7.1f %7.1f) folded x %6.1f..%6.1f y "
                        "%6.1f..%6.1f z %6.1f..%6.1f facing (%5.2f %5.2f %5.2f)\n",
                        i, net.panels[i].area, c.x, c.y, lo.x, hi.x, lo.y, hi.y, lo.z, hi.z, up.x,
                        up.y, up.z);
                }
            }
            std::fflush(stdout);
        }
    }
    std::printf("%d of %d styles stand as their box\n", standing, all);
}

}  // namespace
}  // namespace veltrano::sweep
