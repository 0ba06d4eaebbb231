// Polygonal tubes and the directions a box's faces stand square to.
#include "fold/PolygonLid.h"
#include "fold/HingeLines.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

namespace fold {
namespace {

// Within a degree.
const double kSquare = std::cos(std::numbers::pi / 180);

double Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
double Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
Vec2 Unit(Vec2 p, Vec2 q) {
    const double len = std::hypot(q.x - p.x, q.y - p.y);
    return len > 0 ? Vec2{(q.x - p.x) / len, (q.y - p.y) / len} : Vec2{1, 0};
}

// The edges of an outline at least a quarter as long as its longest, each as a point and a
// unit direction, in the outline's order; edges in line with each other are one.
std::vector<std::pair<Vec2, Vec2>> LongEdges(const std::vector<Vec2>& outline) {
    const std::size_t n = outline.size();
    double longest = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 p = outline[i], q = outline[(i + 1) % n];
        longest = std::max(longest, std::hypot(q.x - p.x, q.y - p.y));
    }
    std::vector<std::pair<Vec2, Vec2>> lines;
    auto inLine = [](const std::pair<Vec2, Vec2>& a, const std::pair<Vec2, Vec2>& b) {
        const Vec2 d{b.first.x - a.first.x, b.first.y - a.first.y};
        return std::abs(Cross(a.second, b.second)) < 1e-3 && Dot(a.second, b.second) > 0 &&
               std::abs(Cross(a.second, d)) < 0.5;
    };
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 p = outline[i], q = outline[(i + 1) % n];
        if (std::hypot(q.x - p.x, q.y - p.y) < longest / 4) continue;
        const std::pair<Vec2, Vec2> line{p, Unit(p, q)};
        if (!lines.empty() && inLine(lines.back(), line)) continue;
        lines.push_back(line);
    }
    if (lines.size() > 1 && inLine(lines.back(), lines.front())) lines.pop_back();
    return lines;
}

// The corners of the regular polygon of other than four sides that the outline is, its
// corners perhaps notched: the long edges' lines met in turn, each turning by the exterior
// angle, the sides alike within 3 mm (a tuck flap's crease lies a little in from the
// lid's edge). Empty where the outline is none.
std::vector<Vec2> RegularCorners(const Panel& panel) {
    const auto lines = LongEdges(panel.outline);
    const std::size_t n = lines.size();
    if (n < 3 || n == 4 || n > 16) return {};
    const double exterior = 2 * std::numbers::pi / static_cast<double>(n);
    std::vector<Vec2> corners;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& [p, u] = lines[i];
        const auto& [q, v] = lines[(i + 1) % n];
        if (std::abs(std::atan2(Cross(u, v), Dot(u, v)) - exterior) > std::numbers::pi / 180)
            return {};
        // p + s u = q + t v.
        const double s = Cross({q.x - p.x, q.y - p.y}, v) / Cross(u, v);
        corners.push_back({p.x + s * u.x, p.y + s * u.y});
    }
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i)
        sum += std::hypot(corners[i].x - corners[(i + 1) % n].x,
                          corners[i].y - corners[(i + 1) % n].y);
    for (std::size_t i = 0; i < n; ++i)
        if (std::abs(std::hypot(corners[i].x - corners[(i + 1) % n].x,
                                corners[i].y - corners[(i + 1) % n].y) -
                     sum / static_cast<double>(n)) > 3)
            return {};
    return corners;
}

// A panel's reach along a direction.
double Extent(const std::vector<Vec2>& points, Vec2 along) {
    double lo = 1e300, hi = -1e300;
    for (const Vec2& v : points) lo = std::min(lo, Dot(v, along)), hi = std::max(hi, Dot(v, along));
    return hi - lo;
}

// A tube read round a polygonal lid: the wall strip's creases (those down a wall's middle,
// which stay flat, apart) and the walls' height.
struct TubeRead {
    std::vector<std::size_t> creases, middles;
    double height = 0;
};

// The tube hinged on `on` to lid (a regular polygon of the given corners), where it is one: the
// hinge along one of the lid's sides, the wall one of a strip of as many walls as the lid has
// sides, each a side wide, and the rest of the strip (a glue flap) under half a side.
std::optional<TubeRead> ReadTube(const Net& net,
                                 const std::vector<std::vector<std::size_t>>& hingesOf,
                                 std::size_t lid, std::size_t on,
                                 const std::vector<Vec2>& corners) {
    const std::size_t count = net.panels.size();
    const std::size_t n = corners.size();
    const double side = std::hypot(corners[1].x - corners[0].x, corners[1].y - corners[0].y);
    const Hinge& g = net.hinges[on];
    const Vec2 e = Unit(g.p, g.q);
    // The hinge lies along one of the polygon's sides.
    bool alongSide = false;
    for (std::size_t i = 0; i < n && !alongSide; ++i) {
        const Vec2 c = corners[i], d = corners[(i + 1) % n];
        const Vec2 u = Unit(c, d);
        alongSide =
            std::abs(Cross(u, e)) < 1e-3 && std::abs(Cross(u, {g.p.x - c.x, g.p.y - c.y})) < 1;
    }
    if (!alongSide) return std::nullopt;
    // The strip of panels the wall is one of: hinged to each other square to the lid's
    // hinge, each to at most two, no ring.
    const int wall = g.a == static_cast<int>(lid) ? g.b : g.a;
    if (wall < 0 || static_cast<std::size_t>(wall) >= count) return std::nullopt;
    std::vector<char> inStrip(count, 0);
    std::vector<std::size_t> strip{static_cast<std::size_t>(wall)};
    TubeRead read;
    inStrip[static_cast<std::size_t>(wall)] = 1;
    bool path = true;
    std::deque<std::size_t> queue{static_cast<std::size_t>(wall)};
    while (!queue.empty() && path) {
        const std::size_t at = queue.front();
        queue.pop_front();
        int own = 0;
        for (std::size_t h : hingesOf[at]) {
            const Hinge& c = net.hinges[h];
            if (std::abs(Dot(Unit(c.p, c.q), e)) > 1e-3) continue;
            ++own;
            const std::size_t to = static_cast<std::size_t>(c.a) == at
                                       ? static_cast<std::size_t>(c.b)
                                       : static_cast<std::size_t>(c.a);
            if (to == lid) path = false;
            if (inStrip[to]) continue;
            inStrip[to] = 1;
            strip.push_back(to);
            read.creases.push_back(h);
            queue.push_back(to);
        }
        path = path && own <= 2;
    }
    if (!path || read.creases.size() + 1 != strip.size()) return std::nullopt;
    // n walls a side wide; the rest (a glue flap) under half a side. Under a lid that is
    // the base, a wall may be two panels a crease apart that together are a side wide (a
    // wall creased down its middle so that the box folds flat): that crease stays flat.
    // (Stood on a wall, the search after this one would turn such a tube's corners back
    // flat again.)
    std::size_t walls = 0;
    const Vec2 up{-e.y, e.x};
    const double within = std::max(2.0, 4 * net.thickness);
    auto widthOf = [&](std::size_t p) { return Extent(net.panels[p].outline, e); };
    auto whole = [&](std::size_t p) { return std::abs(widthOf(p) - side) <= within; };
    std::vector<char> halved(count, 0);
    for (std::size_t h : read.creases) {
        if (lid != static_cast<std::size_t>(net.base)) break;
        const auto a = static_cast<std::size_t>(net.hinges[h].a);
        const auto b = static_cast<std::size_t>(net.hinges[h].b);
        if (whole(a) || whole(b) || halved[a] || halved[b] ||
            std::min(widthOf(a), widthOf(b)) < side / 4 ||
            std::abs(widthOf(a) + widthOf(b) - side) > within)
            continue;
        halved[a] = halved[b] = 1;
        read.middles.push_back(h);
        ++walls;
        read.height = std::max(
            {read.height, Extent(net.panels[a].outline, up), Extent(net.panels[b].outline, up)});
    }
    bool narrow = true;
    for (std::size_t p : strip) {
        if (halved[p]) continue;
        if (whole(p)) {
            ++walls;
            read.height = std::max(read.height, Extent(net.panels[p].outline, up));
        } else {
            narrow = narrow && widthOf(p) < side / 2;
        }
    }
    if (walls != n || !narrow) return std::nullopt;
    return read;
}

}  // namespace

std::optional<std::array<double, 3>> FoldPolygonalTube(Net& net) {
    const std::size_t count = net.panels.size();
    if (net.base < 0 || static_cast<std::size_t>(net.base) >= count) return std::nullopt;
    const std::vector<std::vector<std::size_t>> hingesOf = HingesOfPanels(net);
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t lid = (static_cast<std::size_t>(net.base) + k) % count;
        const std::vector<Vec2> corners = RegularCorners(net.panels[lid]);
        if (corners.empty()) continue;
        const std::size_t n = corners.size();
        for (std::size_t on : hingesOf[lid]) {
            const auto read = ReadTube(net, hingesOf, lid, on, corners);
            if (!read) continue;
            const double exterior = 360.0 / static_cast<double>(n);
            for (std::size_t h : read->creases)
                net.hinges[h].angle =
                    std::find(read->middles.begin(), read->middles.end(), h) != read->middles.end()
                        ? 0
                    : net.hinges[h].angle < 0 ? -exterior
                                              : exterior;
            // The box across the base's axes: the lid's own where it is the base, else across
            // the wall's (its width along the hinge, its depth off it).
            const Hinge& g = net.hinges[on];
            const Vec2 e = Unit(g.p, g.q), up{-e.y, e.x};
            const bool flat = lid == static_cast<std::size_t>(net.base);
            std::array<double, 3> box{Extent(corners, flat ? Vec2{1, 0} : e),
                                      Extent(corners, flat ? Vec2{0, 1} : up), read->height};
            std::sort(box.begin(), box.end(), std::greater<>());
            return box;
        }
    }
    return std::nullopt;
}

std::optional<PolygonalTube> PolygonalTubeOf(const Net& net) {
    const std::size_t count = net.panels.size();
    const std::vector<std::vector<std::size_t>> hingesOf = HingesOfPanels(net);
    PolygonalTube tube;
    for (std::size_t lid = 0; lid < count; ++lid) {
        const std::vector<Vec2> corners = RegularCorners(net.panels[lid]);
        if (corners.empty()) continue;
        for (std::size_t on : hingesOf[lid]) {
            const auto read = ReadTube(net, hingesOf, lid, on, corners);
            if (!read) continue;
            if (tube.creases.empty())
                for (std::size_t h : read->creases)
                    if (std::find(read->middles.begin(), read->middles.end(), h) ==
                        read->middles.end())
                        tube.creases.push_back(static_cast<int>(h));
            tube.lids.push_back({static_cast<int>(lid), static_cast<int>(on)});
            break;
        }
    }
    if (tube.lids.empty()) return std::nullopt;
    return tube;
}

std::vector<Vec2> BaseEdgeDirections(const Net& net) {
    std::vector<Vec2> out;
    if (net.base < 0 || static_cast<std::size_t>(net.base) >= net.panels.size()) return out;
    for (const auto& [p, u] : LongEdges(net.panels[static_cast<std::size_t>(net.base)].outline))
        if (std::none_of(out.begin(), out.end(),
                         [&](Vec2 v) { return std::abs(Cross(u, v)) < 1e-3; }))
            out.push_back(u);
    if (out.empty()) out.push_back({1, 0});
    return out;
}

bool SquareToBase(const std::vector<Vec2>& edges, Vec3 normal) {
    if (std::abs(normal.z) >= kSquare) return true;
    for (const Vec2& e : edges)
        if (std::abs(normal.x * e.x + normal.y * e.y) >= kSquare ||
            std::abs(normal.y * e.x - normal.x * e.y) >= kSquare)
            return true;
    return false;
}

}  // namespace fold
