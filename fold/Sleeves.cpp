// A sleeve stood on its end in its lid.
#include "fold/Sleeves.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "fold/HingeLines.h"
#include "fold/Judge.h"
#include "fold/NearestBySides.h"

namespace fold {
namespace {

struct Extent {
    double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
    void Add(Vec3 p) {
        const double c[3] = {p.x, p.y, p.z};
        for (int d = 0; d < 3; ++d) lo[d] = std::min(lo[d], c[d]), hi[d] = std::max(hi[d], c[d]);
    }
    double Side(int d) const { return hi[d] - lo[d]; }
    double Mid(int d) const { return (hi[d] + lo[d]) / 2; }
};

// A turn by quarters: the rotation of a pose, its rows.
Pose Turn(std::initializer_list<double> r) {
    Pose m;
    std::copy(r.begin(), r.end(), m.r);
    return m;
}

}  // namespace

void StandSleevesInLids(Net& net, const std::vector<Pose>& poses, const std::vector<int>& of,
                        const std::vector<int>& bases, std::vector<char>& used) {
    const double t = net.thickness;
    const std::size_t pieces = bases.size();
    if (pieces < 2 || poses.size() != net.panels.size()) return;
    // Each piece's panels, by the pieces whose base each panel's piece has (a panel's piece
    // looked up at once, not among every piece).
    std::vector<std::vector<std::size_t>> withBase(net.panels.size());
    for (std::size_t k = 0; k < pieces; ++k)
        if (bases[k] >= 0 && static_cast<std::size_t>(bases[k]) < net.panels.size())
            withBase[static_cast<std::size_t>(bases[k])].push_back(k);
    std::vector<std::vector<std::size_t>> panelsOf(pieces);
    for (std::size_t i = 0; i < net.panels.size(); ++i)
        if (of[i] >= 0 && static_cast<std::size_t>(of[i]) < net.panels.size())
            for (const std::size_t k : withBase[static_cast<std::size_t>(of[i])])
                panelsOf[k].push_back(i);
    // Each piece's folded extent, and that of its base's outline where it lies.
    std::vector<Extent> box(pieces), base(pieces);
    for (std::size_t k = 0; k < pieces; ++k)
        for (const std::size_t i : panelsOf[k])
            for (const Vec2& v : net.panels[i].outline)
                for (const double z : {0.0, -t}) {
                    const Vec3 p = poses[i].Apply({v.x, v.y, z});
                    box[k].Add(p);
                    if (static_cast<int>(i) == bases[k]) base[k].Add(p);
                }
    // A piece's folded extent turned as m turns (about the origin).
    auto turned = [&](std::size_t k, const Pose& m) {
        Extent e;
        for (const std::size_t i : panelsOf[k])
            for (const Vec2& v : net.panels[i].outline)
                for (const double z : {0.0, -t}) e.Add(m.Turn(poses[i].Apply({v.x, v.y, z})));
        return e;
    };
    // A sleeve lies on a wall: every panel's face along one level line (the axis, x or y),
    // three walls or more, none across it.
    auto axisOf = [&](std::size_t k) {
        if (used[k] || panelsOf[k].size() < 3) return -1;
        for (int a = 0; a < 2; ++a) {
            bool along = true;
            for (const std::size_t i : panelsOf[k]) {
                const Vec3 n = poses[i].Turn({0, 0, 1});
                along = along && std::abs(a == 0 ? n.x : n.y) < 0.02;
            }
            if (along) return a;
        }
        return -1;
    };
    // A lid: open, its walls standing up round its base (a board below it at most, a few boards
    // past its outline), as high as a board or more.
    const double reach = 3 * t + 1, play = std::max(4 * t, 3.0);
    auto open = [&](std::size_t k) {
        const Extent &b = box[k], &f = base[k];
        return !used[k] && bases[k] >= 0 && b.lo[2] >= -t - 0.01 && b.hi[2] >= 2 * t &&
               f.Side(2) <= t + 0.01 && b.lo[0] >= f.lo[0] - reach && b.lo[1] >= f.lo[1] - reach &&
               b.hi[0] <= f.hi[0] + reach && b.hi[1] <= f.hi[1] + reach;
    };
    // The lid's side over an end's side across its walls' outsides (a tray's bottom and its
    // walls' boards).
    auto fits = [&](double lid, double end) {
        const double over = lid - (end - 2 * t);
        return over >= 2 * t - t / 2 && over <= 2 * t + play;
    };
    // The lids left over by the sides of their bases and, among those, by their middles, so
    // that a sleeve reads only the lids that may fit its end and, of those, the lids about it
    // first, until none farther out can be nearer (see fold/NearestBySides.h).
    NearestBySides lids;
    for (std::size_t l = 0; l < pieces; ++l)
        if (open(l)) lids.Add(l, base[l].Side(0), base[l].Side(1), base[l].Mid(0), base[l].Mid(1));
    lids.Finish();
    // The sides of a lid that fit over an end's side (what fits allows, a little wider).
    auto over = [&](double end, double& least, double& most) {
        const double slack = 1e-6 * (1 + std::fabs(end));
        least = end - t / 2 - slack, most = end + play + slack;
    };
    // Each piece's panels and hinges, for the judge of a sleeve standing in a lid alone.
    const std::vector<std::vector<std::size_t>> hingesOf = HingesOfPanels(net);
    for (std::size_t k = 0; k < pieces; ++k) {
        const int a = axisOf(k);
        if (a < 0) continue;
        // Stood up on its lower end: its axis turned upright about the other level line.
        const Pose up =
            a == 0 ? Turn({0, 0, -1, 0, 1, 0, 1, 0, 0}) : Turn({1, 0, 0, 0, 0, -1, 0, 1, 0});
        const Extent stood = turned(k, up);
        // The nearest lid that fits over its end, along or across.
        std::size_t best = pieces;
        bool across = false;
        double nearest = 1e300;
        auto consider = [&](std::size_t l) {
            if (l == k || !open(l)) return;
            const double side[2] = {base[l].Side(0), base[l].Side(1)};
            const bool along = fits(side[0], stood.Side(0)) && fits(side[1], stood.Side(1));
            const bool turned = fits(side[0], stood.Side(1)) && fits(side[1], stood.Side(0));
            if (!along && !turned) return;
            const double d =
                std::hypot(base[l].Mid(0) - box[k].Mid(0), base[l].Mid(1) - box[k].Mid(1));
            if (d < nearest || (d == nearest && best < pieces && l < best))
                nearest = d, best = l, across = !along;
        };
        double lo0, hi0, lo1, hi1;
        over(stood.Side(0), lo0, hi0);
        over(stood.Side(1), lo1, hi1);
        const auto sofar = [&] { return nearest; };
        lids.Around(lo0, hi0, lo1, hi1, box[k].Mid(0), box[k].Mid(1), consider, sofar);
        lids.Around(lo1, hi1, lo0, hi0, box[k].Mid(0), box[k].Mid(1), consider, sofar);
        if (best == pieces) continue;
        // Set down into the lid as it lies open on the table, its lower end on the lid's inside
        // face, its middle over the lid's (a quarter turn more about the upright where the lid
        // fits it across): the lid where it goes, on the sleeve's end.
        Net::Placed placed;
        placed.base = bases[k];
        Pose& m = placed.onto;
        m = across ? up.Then(Turn({0, -1, 0, 1, 0, 0, 0, 0, 1})) : up;
        const Extent in = turned(k, m);
        m.t = {base[best].Mid(0) - in.Mid(0), base[best].Mid(1) - in.Mid(1), -in.lo[2]};
        // Only where the sleeve then stands in the lid without a board through the lid's (a lid
        // whose flaps inside its walls leave the sleeve no room keeps lying beside it): the two
        // judged as a net of their own, their panels and the hinges between them in the net's
        // order (a pair of the two judged among every board is judged among these alone).
        std::vector<std::size_t> two = panelsOf[k];
        two.insert(two.end(), panelsOf[best].begin(), panelsOf[best].end());
        std::sort(two.begin(), two.end());
        two.erase(std::unique(two.begin(), two.end()), two.end());
        Net pair;
        pair.thickness = net.thickness;
        std::vector<Pose> set;
        std::unordered_map<std::size_t, int> at;
        std::vector<std::size_t> joins;
        for (const std::size_t i : two) {
            at[i] = static_cast<int>(pair.panels.size());
            pair.panels.push_back(net.panels[i]);
            set.push_back(of[i] == bases[k] ? poses[i].Then(m) : poses[i]);
            joins.insert(joins.end(), hingesOf[i].begin(), hingesOf[i].end());
        }
        std::sort(joins.begin(), joins.end());
        joins.erase(std::unique(joins.begin(), joins.end()), joins.end());
        for (const std::size_t h : joins) {
            Hinge g = net.hinges[h];
            const auto ia = at.find(static_cast<std::size_t>(g.a));
            const auto ib = at.find(static_cast<std::size_t>(g.b));
            if (ia == at.end() || ib == at.end()) continue;
            g.a = ia->second, g.b = ib->second;
            pair.hinges.push_back(g);
        }
        if (!BoardCrossings(pair, set, CrossingTolerance(net)).empty()) continue;
        used[k] = used[best] = 1;
        lids.TakeOut(k), lids.TakeOut(best);
        net.placed.push_back(placed);
    }
}

}  // namespace fold
