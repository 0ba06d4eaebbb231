// The die check's rules: each pass over a layer's pieces that finds a kind of fault (records,
// knives crossing, touching or doubled, the outline, the other rules in the blank, a layout's
// dies), and the blank's rim as they read it.
#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "doc/BlankRim.h"
#include "doc/DieCheck.h"
#include "doc/DieIndex.h"
#include "doc/DieOutline.h"
#include "doc/DiePieces.h"
#include "doc/Records.h"
#include "platform/text/Format.h"

namespace doc {

using namespace diecheck;

namespace {

// The outline check of knives split into o: some there, and those that bound spanning the die
// box d within bt.
DieFault OutlineFaultOf(bool noKnives, const Outline& o, const DieBounds& d, double bt) {
    DieFault fault;
    fault.kind = DieFaultKind::Open;
    if (noKnives) {
        fault.text = "no knife elements";
        return fault;
    }
    DieBounds rest;
    for (std::size_t i = 0; i < o.parts.size(); ++i)
        if (o.bounds[i]) {
            const Piece& p = o.parts[i];
            rest.Add(p.box.minX, p.box.minY);
            rest.Add(p.box.maxX, p.box.maxY);
        }
    if (rest.Empty()) {
        fault.text = "the knife lines form no closed outline";
        return fault;
    }
    if (std::fabs(rest.minX - d.minX) > bt || std::fabs(rest.minY - d.minY) > bt ||
        std::fabs(rest.maxX - d.maxX) > bt || std::fabs(rest.maxY - d.maxY) > bt) {
        fault.text = platform::text::Format(
            "closed outline spans %g,%g .. %g,%g but the die box is %g,%g .. %g,%g", rest.minX,
            rest.minY, rest.maxX, rest.maxY, d.minX, d.minY, d.maxX, d.maxY);
        return fault;
    }
    return {};
}

}  // namespace

DieFault OutlineFault(const DieShape& shape, double boxTolerance) {
    const std::vector<Piece> knives = KnifePieces(shape, 0, 0);
    if (knives.empty()) return OutlineFaultOf(true, Outline{}, {}, boxTolerance);
    return OutlineFaultOf(false, Split(knives, kDieTolerance), KeptDieBox(shape), boxTolerance);
}

namespace {

// Reports up to four problems into a fault, the first one's kind and place its own.
struct Reporter {
    DieFault fault;
    long long reported = 0;
    void operator()(DieFaultKind kind, double x, double y, const std::string& what) {
        if (reported == 0) fault.kind = kind, fault.x = x, fault.y = y;
        if (++reported <= 4) fault.text += (fault.text.empty() ? "" : "; ") + what;
    }
};

// The boxes of the first piece of each set of copies.
std::vector<DieBounds> BoxesOf(const Copies& copies, const std::vector<Piece>& pieces) {
    std::vector<DieBounds> boxes(copies.Count());
    for (std::size_t s = 0; s < copies.Count(); ++s) boxes[s] = pieces[copies.First(s)].box;
    return boxes;
}

// A coordinate not finite or a record of zero length.
void RecordFaults(const DieShape& shape, double tol, Reporter& report) {
    if (!AllFinite(shape)) report(DieFaultKind::NotFinite, 0, 0, "a coordinate is not finite");
    for (const DieLine& s : shape.lines)
        if (s.kind != kind::Construction && !(std::hypot(s.x2 - s.x1, s.y2 - s.y1) > tol))
            report(DieFaultKind::ZeroLength, s.x1, s.y1,
                   platform::text::Format("a line of kind %d has zero length at (%.4f, %.4f)",
                                          s.kind, s.x1, s.y1));
    for (const DieArc& a : shape.arcs)
        if (a.kind != kind::Construction && !(a.r * Sweep(a.start, a.end) * kPi / 180.0 > tol)) {
            const Pt at = ArcPoint(a, a.start);
            report(DieFaultKind::ZeroLength, at.x, at.y,
                   platform::text::Format(
                       "an arc of kind %d about (%.4f, %.4f) r %.4f sweeping %g degrees has "
                       "zero length at (%.4f, %.4f)",
                       a.kind, a.cx, a.cy, a.r, Sweep(a.start, a.end), at.x, at.y));
        }
}

// The pairs (i, j), i < j, of pieces i of the set a and j of the set b (a and b the same set
// or not): how many, and the first `most` in order, to f.
template <class F>
long long PairsOf(std::span<const std::size_t> a, std::span<const std::size_t> b, bool same,
                  std::size_t most, F f) {
    if (same) {
        const auto n = static_cast<long long>(a.size());
        std::size_t told = 0;
        for (std::size_t x = 0; x < a.size() && told < most; ++x)
            for (std::size_t y = x + 1; y < a.size() && told < most; ++y, ++told) f(a[x], a[y]);
        return n * (n - 1) / 2;
    }
    long long count = 0;
    if (a.size() <= b.size()) {
        for (std::size_t i : a)
            count += static_cast<long long>(b.end() - std::upper_bound(b.begin(), b.end(), i));
    } else {
        for (std::size_t j : b)
            count += static_cast<long long>(std::lower_bound(a.begin(), a.end(), j) - a.begin());
    }
    std::size_t told = 0;
    for (std::size_t i : a) {
        auto j = std::upper_bound(b.begin(), b.end(), i);
        if (j == b.end()) break;
        for (; j != b.end() && told < most; ++j, ++told) f(i, *j);
        if (told >= most) break;
    }
    return count;
}

}  // namespace

namespace {

// The two knives (their places among a shape's knife pieces, the earlier first) that the last
// shape judged on the thread was refused for crossing: a search judging one size after another
// of a style meets the same two knives crossing again and again, and looks at them first.
thread_local std::size_t t_crossedFirst = 0, t_crossedSecond = 0;

// The soundness of a shape whose knife pieces (KnifePieces) are given. Where no two knives are
// copies of each other, the index of their boxes the pass built is left in kept, for the
// passes after it.
//
// Judging only whether the knives are sound, the pass stops at the first pair it meets that
// is a fault: that one is told, which need not be the first in the records' order.
DieFault SoundnessOf(const DieShape& shape, const std::vector<Piece>& pieces, double tol,
                     std::optional<BoxIndex>* kept, bool judging = false) {
    Reporter report;
    RecordFaults(shape, tol, report);
    DieFault& fault = report.fault;
    long long& reported = report.reported;
    if (reported || pieces.size() < 2) return fault;
    // Judging, the two knives that crossed in the shape judged before, if they cross here too,
    // are a fault that needs no index and no other pair.
    if (judging && !ExhaustiveSearch() && t_crossedFirst < t_crossedSecond &&
        t_crossedSecond < pieces.size()) {
        const Piece &p = pieces[t_crossedFirst], &q = pieces[t_crossedSecond];
        double overlap = 0;
        Pt at{};
        if (!(p.box.maxX < q.box.minX - tol || q.box.maxX < p.box.minX - tol ||
              p.box.maxY < q.box.minY - tol || q.box.maxY < p.box.minY - tol) &&
            CrossAt(p, q, tol, at, overlap)) {
            report(DieFaultKind::Crossing, at.x, at.y,
                   platform::text::Format("knives %s and %s cross at (%.4f, %.4f)",
                                          Describe(p).c_str(), Describe(q).c_str(), at.x, at.y));
            return fault;
        }
    }

    // Pairs are found near each other through the index and told in the order of the records;
    // copies of one knife are looked at once for them all.
    const Copies copies = CopiesOf(pieces);
    auto firstOf = [&](std::size_t s) -> const Piece& { return pieces[copies.First(s)]; };
    enum What { Crosses, Overlaps, Touches };
    struct Found {
        std::size_t i, j;
        What what;
        double length;
        Pt at;
    };
    // What two knives do where they meet, p the earlier record.
    auto meet = [&](const Piece& p, const Piece& q, Found& f) {
        if (p.box.maxX < q.box.minX - tol || q.box.maxX < p.box.minX - tol ||
            p.box.maxY < q.box.minY - tol || q.box.maxY < p.box.minY - tol)
            return false;
        double overlap = 0;
        Pt at{};
        if (CrossAt(p, q, tol, at, overlap)) {
            f = {0, 0, Crosses, 0, at};
            return true;
        }
        if (overlap <= tol && Tangent(p, q, tol)) {
            // A knife lying along an arc of another centre from end to end cuts its stretch
            // twice; one that only rests on the other touches it.
            overlap = std::max(LyingAlong(p, q, tol), LyingAlong(q, p, tol));
            if (!(overlap > tol) && TouchAt(p, q, tol, at)) {
                f = {0, 0, Touches, 0, at};
                return true;
            }
        }
        if (!(overlap > tol)) return false;
        f = {0, 0, Overlaps, overlap, MiddleOf(q)};
        return true;
    };
    // Every pair counted; the first four kept, in order.
    constexpr std::size_t kTold = 4;
    long long total = 0;
    std::vector<Found> first;
    auto earlier = [](const Found& a, const Found& b) {
        return std::tie(a.i, a.j, a.what) < std::tie(b.i, b.j, b.what);
    };
    auto pairs = [&](std::size_t a, std::size_t b, const Found& f) {
        total +=
            PairsOf(copies.Of(a), copies.Of(b), a == b, kTold, [&](std::size_t i, std::size_t j) {
                Found at = f;
                at.i = i, at.j = j;
                if (first.size() == kTold && !earlier(at, first.back())) return;
                first.insert(std::upper_bound(first.begin(), first.end(), at, earlier), at);
                if (first.size() > kTold) first.pop_back();
            });
    };
    std::optional<BoxIndex> ownGrid;
    std::optional<BoxIndex>& index = kept ? *kept : ownGrid;
    const BoxIndex& grid = index.emplace(BoxesOf(copies, pieces), tol);
    std::vector<std::size_t> near;
    for (std::size_t a = 0; a < copies.Count(); ++a) {
        const std::span<const std::size_t> mine = copies.Of(a);
        Found f;
        if (mine.size() > 1 && meet(firstOf(a), firstOf(a), f)) pairs(a, a, f);
        grid.Near(firstOf(a).box, near);
        for (std::size_t b : near) {
            if (judging && !first.empty()) break;
            if (b <= a) continue;
            // The copies of a come first in a pair with those of b after them, and last with
            // those before them.
            if (meet(firstOf(a), firstOf(b), f)) pairs(a, b, f);
            if (copies.First(b) < mine.back() && meet(firstOf(b), firstOf(a), f)) pairs(b, a, f);
        }
        if (judging && !first.empty()) break;
    }
    if (judging && !first.empty() && first.front().what == Crosses &&
        first.front().i != first.front().j) {
        t_crossedFirst = std::min(first.front().i, first.front().j);
        t_crossedSecond = std::max(first.front().i, first.front().j);
    }
    for (const Found& f : first) {
        const Piece &p = pieces[f.i], &q = pieces[f.j];
        if (f.what == Crosses) {
            report(
                DieFaultKind::Crossing, f.at.x, f.at.y,
                platform::text::Format("knives %s and %s cross at (%.4f, %.4f)",
                                       Describe(p).c_str(), Describe(q).c_str(), f.at.x, f.at.y));
        } else if (f.what == Touches) {
            report(
                DieFaultKind::Touching, f.at.x, f.at.y,
                platform::text::Format("knives %s and %s touch at (%.4f, %.4f)",
                                       Describe(p).c_str(), Describe(q).c_str(), f.at.x, f.at.y));
        } else {
            if (reported == 0) fault.length = f.length;
            report(DieFaultKind::Overlap, f.at.x, f.at.y,
                   platform::text::Format("knives %s and %s overlap for %.4f mm",
                                          Describe(p).c_str(), Describe(q).c_str(), f.length));
        }
    }
    reported = total;
    if (reported > 4) fault.text += platform::text::Format("; %lld problems in all", reported);
    if (copies.Count() != pieces.size()) index.reset();
    return fault;
}

}  // namespace

DieFault SoundnessFault(const DieShape& shape, double tol) {
    // A knife alone meets no other: its record's own faults are all there is to find.
    const auto knives = std::count_if(shape.lines.begin(), shape.lines.end(),
                                      [](const DieLine& l) { return l.kind == kind::Knife; }) +
                        std::count_if(shape.arcs.begin(), shape.arcs.end(),
                                      [](const DieArc& a) { return a.kind == kind::Knife; });
    if (knives < 2) return SoundnessOf(shape, {}, tol, nullptr);
    return SoundnessOf(shape, KnifePieces(shape, 0, 0), tol, nullptr);
}

std::string CrossingBetween(const DieShape& shape, const DieShape& other, double dx, double dy,
                            double tol) {
    const std::vector<Piece> mine = KnifePieces(shape, 0, 0), theirs = KnifePieces(other, dx, dy);
    // Copies laid over each other along shared edges cross nowhere: a knife of one inside the
    // other's blank shows it.
    {
        const Region myRim(OuterRim(Split(mine, tol)), tol);
        const Region theirRim(OuterRim(Split(theirs, tol)), tol);
        auto boxOf = [](std::span<const Piece> v) {
            DieBounds b;
            for (const Piece& p : v) {
                b.Add(p.box.minX, p.box.minY);
                b.Add(p.box.maxX, p.box.maxY);
            }
            return b;
        };
        const DieBounds a = boxOf(myRim.Pieces()), b = boxOf(theirRim.Pieces());
        for (const auto& [pieces, region, box] :
             {std::tuple{&theirs, &myRim, a}, std::tuple{&mine, &theirRim, b}})
            for (const Piece& p : *pieces) {
                const Pt m = MiddleOf(p);
                if (m.x < box.minX || m.x > box.maxX || m.y < box.minY || m.y > box.maxY) continue;
                if (region->Inside(m))
                    return platform::text::Format("knife %s runs inside the other blank",
                                                  Describe(p).c_str());
            }
    }
    const Grid near(theirs, tol);
    std::vector<std::size_t> close;
    for (const Piece& p : mine) {
        near.Near(p.box, close);
        for (std::size_t k : close) {
            const Piece& q = theirs[k];
            if (p.box.maxX < q.box.minX - tol || q.box.maxX < p.box.minX - tol ||
                p.box.maxY < q.box.minY - tol || q.box.maxY < p.box.minY - tol)
                continue;
            double overlap = 0;
            Pt x{};
            if (CrossAt(p, q, tol, x, overlap))
                return platform::text::Format("knives %s and %s cross at (%.4f, %.4f)",
                                              Describe(p).c_str(), Describe(q).c_str(), x.x, x.y);
        }
    }
    return {};
}

namespace {

// Two rules of any die kind lying on one carrier line or circle over more than tol, knives with
// knives too when knivesToo (SoundnessFault looks at those itself).
DieFault DoubledRules(const std::vector<Piece>& rules, bool knivesToo, bool scoresOnKnives,
                      double tol, bool judging = false) {
    // The first pair in the order of the records; of a pair, the one whose left edge comes
    // first (the earlier record at a tie) is measured along.
    auto before = [&](std::size_t i, std::size_t j) {
        return rules[i].box.minX < rules[j].box.minX ||
               (rules[i].box.minX == rules[j].box.minX && i < j);
    };
    DieFault fault;
    std::size_t bestI = 0, bestJ = 0;
    auto consider = [&](std::size_t i, std::size_t j) {
        if (fault && std::tie(i, j) >= std::tie(bestI, bestJ)) return;
        const bool along = before(i, j);
        const Piece &p = rules[along ? i : j], &q = rules[along ? j : i];
        if (p.box.maxX < q.box.minX - tol || q.box.maxX < p.box.minX - tol) return;
        if (p.box.maxY < q.box.minY - tol || q.box.maxY < p.box.minY - tol) return;
        if (!knivesToo && p.kind == kind::Knife && q.kind == kind::Knife) return;
        if (scoresOnKnives && (p.kind == kind::Knife) != (q.kind == kind::Knife)) return;
        if (p.arc != q.arc) return;
        double overlap = 0;
        Meets(p, q, tol, overlap);
        if (!(overlap > tol)) return;
        bestI = i, bestJ = j;
        const Piece &first = rules[i], &second = rules[j];
        const Pt m = MiddleOf(second);
        fault.kind = DieFaultKind::Overlap;
        fault.x = m.x, fault.y = m.y, fault.length = overlap;
        fault.text = platform::text::Format(
            "%s %s and %s %s lie on one line for %.4f mm", KindName(first.kind),
            Describe(first).c_str(), KindName(second.kind), Describe(second).c_str(), overlap);
    };
    // Copies of one rule are looked at once for them all: of the pairs of two sets, the first
    // of each way round stands for the rest (they are measured alike).
    const Copies copies = CopiesOf(rules);
    const BoxIndex grid(BoxesOf(copies, rules), tol);
    // Where two knives are no pair, every pair holds another rule: the sets of knives are met
    // from the others' side alone (most of a blank's rules are knives).
    auto knives = [&](std::size_t set) { return rules[copies.First(set)].kind == kind::Knife; };
    std::vector<std::size_t> near;
    for (std::size_t x = 0; x < copies.Count(); ++x) {
        if (!knivesToo && knives(x)) continue;
        const std::span<const std::size_t> own = copies.Of(x);
        if (own.size() > 1) consider(own[0], own[1]);
        grid.Near(rules[own[0]].box, near);
        for (std::size_t y : near) {
            // Judging only whether there is such a pair, the first met does.
            if (judging && fault) return fault;
            // Each pair of sets once, the earlier set first: a set of other rules before x met
            // this pair from its own side.
            if (y == x || (y < x && (knivesToo || !knives(y)))) continue;
            const std::size_t a = std::min(x, y), b = std::max(x, y);
            const std::span<const std::size_t> mine = copies.Of(a), theirs = copies.Of(b);
            consider(mine[0], theirs[0]);
            if (theirs[0] < mine.back())
                consider(theirs[0], *std::upper_bound(mine.begin(), mine.end(), theirs[0]));
        }
    }
    return fault;
}

// A place of the piece off the boundary, to tell which side of it the piece lies on; false
// when every place tried lies on the boundary (a rule doubling it, told elsewhere).
bool PlaceOff(const Piece& p, const std::vector<Piece>& boundary, const BoxIndex& grid, double tol,
              Pt& at) {
    for (double f : {0.5, 0.25, 0.75, 0.125, 0.875}) {
        const Pt x = AlongOf(p, f);
        bool on = false;
        grid.Near(PointBox(x), [&](std::size_t i) { on = on || OnPiece(boundary[i], x, tol); });
        if (!on) {
            at = x;
            return true;
        }
    }
    return false;
}

// Where along p (a fraction of a line, of an arc's sweep) a place on it lies.
double FractionOf(const Piece& p, Pt x) {
    if (p.arc) {
        const double off = Mod360(std::atan2(x.y - p.a.cy, x.x - p.a.cx) * 180.0 / kPi - p.a.start);
        if (off <= p.sweep) return off / p.sweep;
        // Off the sweep: at the nearer end.
        return 360.0 - off < off - p.sweep ? 0.0 : 1.0;
    }
    const double dx = p.s.x2 - p.s.x1, dy = p.s.y2 - p.s.y1;
    return std::clamp(((x.x - p.s.x1) * dx + (x.y - p.s.y1) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
}

// A place where p runs outside the blank between two of its meetings with the boundary: p is
// cut wherever it crosses or touches an edge or passes through a corner of the outline, and
// each stretch longer than 2 tol off the boundary is looked at in its middle. A rule whose
// middle lies inside may pass through a knife corner into the waste (a crease across the mouth
// of a V-notch, a perforated arc ending past a cut corner).
//
// inside, where given, is a place of p off the boundary and inside the blank already: a stretch
// whose middle it is needs no second look.
bool StretchOutside(const Piece& p, const std::vector<Piece>& boundary, const Region& rim,
                    const BoxIndex& grid, double tol, Pt& at, const Pt* inside = nullptr) {
    std::vector<double> cuts{0.0, 1.0};
    grid.Near(p.box, [&](std::size_t i) {
        const Piece& q = boundary[i];
        double overlap = 0;
        for (Pt x : Meets(p, q, tol, overlap))
            if (OnPiece(p, x, tol) && OnPiece(q, x, tol)) cuts.push_back(FractionOf(p, x));
        if (FullCircle(q)) return;
        for (bool second : {false, true})
            if (const Pt e = EndOf(q, second); OnPiece(p, e, tol)) cuts.push_back(FractionOf(p, e));
    });
    if (cuts.size() == 2) return false;
    std::sort(cuts.begin(), cuts.end());
    const double len = LengthOf(p);
    for (std::size_t k = 1; k < cuts.size(); ++k) {
        if (!((cuts[k] - cuts[k - 1]) * len > 2 * tol)) continue;
        const Pt m = AlongOf(p, (cuts[k - 1] + cuts[k]) / 2);
        if (inside && m.x == inside->x && m.y == inside->y) continue;
        bool on = false;
        grid.Near(PointBox(m), [&](std::size_t i) { on = on || OnPiece(boundary[i], m, tol); });
        if (!on && !rim.Inside(m)) {
            at = m;
            return true;
        }
    }
    return false;
}

}  // namespace

namespace {

// What the outline passes share: the knives that bound the blank (perforated edges too, for a
// style cut out along them), split, and the index of their boxes.
struct BlankKnives {
    const std::vector<Piece>& knives;
    const Outline& outline;
    const BoxIndex& index;
    const Region* rim;  // the outline's outer rim, where it is made already
};

// The pieces of a blank's layer that its rules' pass reads past the doubled rules: the other
// rules than its cuts, and the cuts where they are not given.
struct RulesLeft {
    std::vector<Piece> others, knives;
};

// The doubled rules of a blank's layer (two rules of any die kind on one line, knives with
// knives left to SoundnessFault), and what the rest of the rules' pass reads, into left.
DieFault DoubledOf(const DieShape& shape, OutlineKind outline, double tol, bool knivesGiven,
                   RulesLeft& left, bool judging = false) {
    const bool perforatedCuts = outline == OutlineKind::PerforatedEdges;
    auto cuts = [&](int k) {
        return k == kind::Knife || (perforatedCuts && k == kind::Perforation);
    };
    const std::vector<Piece> rules = RulePieces(shape, 0, 0, IsRuleKind);
    // Scores milled past the blank run on along its cut edges.
    if (DieFault doubled =
            DoubledRules(rules, false, outline == OutlineKind::ScoresPastBlank, tol, judging))
        return doubled;
    for (const Piece& p : rules)
        if (cuts(p.kind)) {
            if (!knivesGiven) left.knives.push_back(p);
        } else if (p.kind != kind::BalancingKnife && outline != OutlineKind::ScoresPastBlank) {
            left.others.push_back(p);
        }
    return {};
}

// The rest of the rules' pass, its doubled rules told (DoubledOf).
DieFault RuleFaultOf(OutlineKind outline, double tol, const BlankKnives* shared,
                     const RulesLeft& left) {
    const std::vector<Piece>& others = left.others;
    const std::vector<Piece>& ownKnives = left.knives;
    const std::vector<Piece>& knives = shared ? shared->knives : ownKnives;
    std::optional<Outline> ownOutline;
    const Outline& o = shared ? shared->outline : ownOutline.emplace(Split(knives, tol));
    std::optional<Grid> ownIndex;
    const BoxIndex& knifeGrid = shared ? shared->index : ownIndex.emplace(knives, tol);
    // Where every knife bounds the blank whole, they are the outline's pieces.
    const bool allBound = o.parts.size() == knives.size() && o.AllBound();
    std::vector<Piece> ownBoundary;
    if (!allBound) ownBoundary = o.Boundary();
    const std::vector<Piece>& boundary = allBound ? knives : ownBoundary;
    if (boundary.empty()) return {};
    std::optional<Grid> boundaryIndex;
    const BoxIndex& grid = allBound ? knifeGrid : boundaryIndex.emplace(boundary, tol);
    // The outer rim: the boundary itself, mostly, read through its own index.
    Region ownRim;
    const Region& rim = shared && shared->rim ? *shared->rim : ownRim;
    if (!(shared && shared->rim)) {
        std::vector<std::size_t> parts = OuterRimParts(o);
        if (allBound && parts.size() == boundary.size() &&
            std::all_of(boundary.begin(), boundary.end(), BoxHoldsIt)) {
            ownRim = Region(std::span<const Piece>(boundary), grid, tol);
        } else {
            std::vector<Piece> pieces;
            pieces.reserve(parts.size());
            for (std::size_t i : parts) pieces.push_back(o.parts[i]);
            ownRim = Region(std::move(pieces), tol);
        }
    }
    DieFault fault;
    // Every knife, the slots, locks and holes inside the blank with the outline's: a crease may
    // end on one, never run on through it. Where every knife bounds the blank whole, a rule
    // crossing none of the outline's pieces crosses none of these.

    // Every other rule inside the blank, crossing none of its edges. Scores milled past the
    // blank on purpose run out of it.
    if (outline != OutlineKind::ScoresPastBlank)
        for (const Piece& p : others) {
            Pt at{};
            std::string edge;
            // The first of `pieces` near p that p crosses: its place in `at`, its name in `edge`.
            auto crosses = [&](const BoxIndex& near, const std::vector<Piece>& pieces) {
                bool crossing = false;
                near.Near(p.box, [&](std::size_t i) {
                    double overlap = 0;
                    Pt x{};
                    if (!crossing && CrossAt(p, pieces[i], tol, x, overlap)) {
                        crossing = true;
                        at = x;
                        edge = Describe(pieces[i]);
                    }
                });
                return crossing;
            };
            if (crosses(grid, boundary)) {
                fault.kind = DieFaultKind::RuleOutside;
                fault.x = at.x, fault.y = at.y;
                fault.text = platform::text::Format(
                    "%s %s crosses the knife outline %s at (%.4f, %.4f)", KindName(p.kind),
                    Describe(p).c_str(), edge.c_str(), at.x, at.y);
                return fault;
            }
            const bool off = PlaceOff(p, boundary, grid, tol, at);
            const Pt inside = at;
            if ((off && !rim.Inside(at)) ||
                StretchOutside(p, boundary, rim, grid, tol, at, off ? &inside : nullptr)) {
                fault.kind = DieFaultKind::RuleOutside;
                fault.x = at.x, fault.y = at.y;
                fault.text =
                    platform::text::Format("%s %s lies outside the blank at (%.4f, %.4f)",
                                           KindName(p.kind), Describe(p).c_str(), at.x, at.y);
                return fault;
            }
            if (!allBound && crosses(knifeGrid, knives)) {
                fault.kind = DieFaultKind::RuleThroughKnife;
                fault.x = at.x, fault.y = at.y;
                fault.text = platform::text::Format(
                    "%s %s runs through the knife %s at (%.4f, %.4f)", KindName(p.kind),
                    Describe(p).c_str(), edge.c_str(), at.x, at.y);
                return fault;
            }
        }

    // A knife running on past a joint into the waste, its end free: a stub past a corner.
    std::vector<bool> onOutline(o.places.size(), false);
    for (std::size_t i = 0; i < o.parts.size(); ++i)
        if (o.bounds[i])
            for (int n : o.nodes[i]) onOutline[static_cast<std::size_t>(n)] = true;
    for (std::size_t i = 0; i < o.parts.size(); ++i) {
        if (o.bounds[i] || o.parts[i].kind != kind::Knife) continue;
        const auto& n = o.nodes[i];
        const int d0 = o.degree[static_cast<std::size_t>(n[0])],
                  d1 = o.degree[static_cast<std::size_t>(n[1])];
        if ((d0 == 1) == (d1 == 1)) continue;
        if (!onOutline[static_cast<std::size_t>(d0 == 1 ? n[1] : n[0])]) continue;
        Pt at{};
        if (!PlaceOff(o.parts[i], boundary, grid, tol, at) || rim.Inside(at)) continue;
        const Pt end = o.places[static_cast<std::size_t>(d0 == 1 ? n[0] : n[1])];
        const Piece& whole = knives[o.origin[i]];
        fault.kind = DieFaultKind::OpenEnd;
        fault.x = end.x, fault.y = end.y;
        fault.text = platform::text::Format(
            "knife %s runs on past a corner into the waste, its end at (%.4f, %.4f) open",
            Describe(whole).c_str(), end.x, end.y);
        return fault;
    }
    return {};
}

}  // namespace

DieFault RuleFault(const DieShape& shape, OutlineKind outline, double tol) {
    if (outline == OutlineKind::NotFromSizes) return {};
    RulesLeft left;
    if (DieFault doubled = DoubledOf(shape, outline, tol, false, left)) return doubled;
    return RuleFaultOf(outline, tol, nullptr, left);
}

struct BlankRim::Pieces {
    Region rim;
};

BlankRim::BlankRim(const DieShape& shape, OutlineKind kind, double tol)
    : rim_(std::make_unique<Pieces>()), tol_(tol) {
    const bool perforatedCuts = kind == OutlineKind::PerforatedEdges;
    const std::vector<Piece> cuts = RulePieces(shape, 0, 0, [&](int k) {
        return k == kind::Knife || (perforatedCuts && k == kind::Perforation);
    });
    rim_->rim = Region(OuterRim(Split(cuts, tol)), tol);
}
BlankRim::BlankRim(std::unique_ptr<Pieces> rim, double tol) : rim_(std::move(rim)), tol_(tol) {}
BlankRim::~BlankRim() = default;
bool BlankRim::Empty() const {
    return rim_->rim.Empty();
}
bool BlankRim::Inside(double x, double y) const {
    return !rim_->rim.Empty() && rim_->rim.Inside({x, y});
}

namespace {

BlankFaults FaultsOf(const DieShape& shape, OutlineKind kind, std::unique_ptr<BlankRim>* rimOut,
                     bool judging = false);

}  // namespace

namespace {

DieFault FirstOf(BlankFaults& faults) {
    if (faults.soundness) return std::move(faults.soundness);
    if (faults.outline) return std::move(faults.outline);
    return std::move(faults.rules);
}

}  // namespace

DieFault BlankFault(const DieShape& shape, OutlineKind kind, bool judging) {
    if (kind == OutlineKind::NotFromSizes) return {};
    BlankFaults faults = FaultsOf(shape, kind, nullptr, judging);
    return FirstOf(faults);
}

DieFault BlankFault(const DieShape& shape, OutlineKind kind, std::unique_ptr<BlankRim>& rim) {
    rim.reset();
    if (kind == OutlineKind::NotFromSizes) return {};
    BlankFaults faults = FaultsOf(shape, kind, &rim);
    if (faults.soundness || faults.outline || faults.rules) rim.reset();
    return FirstOf(faults);
}

BlankFaults BlankFaultsOf(const DieShape& shape, OutlineKind kind) {
    return FaultsOf(shape, kind, nullptr);
}

namespace {

BlankFaults FaultsOf(const DieShape& shape, OutlineKind kind, std::unique_ptr<BlankRim>* rimOut,
                     bool judging) {
    BlankFaults faults;
    // The knives are split once and indexed once for every pass: the soundness of the knives,
    // the outline they close (a style cut out along its perforated edges closes it with them;
    // one whose scores run past the blank is bounded by its knives alone, the die box theirs)
    // and the other rules in the blank.
    const std::vector<Piece> knifePieces = KnifePieces(shape, 0, 0);
    std::optional<BoxIndex> knifeIndex;
    faults.soundness = SoundnessOf(shape, knifePieces, kDieTolerance, &knifeIndex, judging);
    if (faults.soundness || kind == OutlineKind::NotFromSizes) return faults;
    // The doubled rules first, while the outline is not yet split (the most a check holds at
    // once is the rules' pieces and their index), told after the outline's fault.
    RulesLeft left;
    DieFault doubled = DoubledOf(shape, kind, kDieTolerance, true, left, judging);
    const bool perforatedCuts = kind == OutlineKind::PerforatedEdges;
    std::vector<Piece> perforated;
    if (perforatedCuts) {
        perforated = RulePieces(shape, 0, 0,
                                [](int k) { return k == kind::Knife || k == kind::Perforation; });
        knifeIndex.reset();
    }
    const std::vector<Piece>& cuts = perforatedCuts ? perforated : knifePieces;
    if (!knifeIndex) knifeIndex.emplace(Grid(cuts, kDieTolerance));
    const Outline outline = Split(cuts, kDieTolerance, &*knifeIndex);
    DieBounds box = KeptDieBox(shape);
    if (kind == OutlineKind::ScoresPastBlank) {
        DieBounds own;
        for (const Piece& p : cuts) {
            own.Add(p.box.minX, p.box.minY);
            own.Add(p.box.maxX, p.box.maxY);
        }
        DieShape boxed;
        boxed.die = {own.minX, own.minY, own.maxX, own.maxY};
        box = KeptDieBox(boxed);
    }
    faults.outline = OutlineFaultOf(cuts.empty(), outline, box, kDieTolerance);
    if (faults.outline) return faults;
    // The rim asked for is the outline's own, its pieces its own too, as BlankRim makes it.
    std::unique_ptr<BlankRim::Pieces> rim;
    if (rimOut) {
        rim = std::make_unique<BlankRim::Pieces>();
        rim->rim = Region(OuterRim(outline), kDieTolerance);
    }
    const BlankKnives shared{cuts, outline, *knifeIndex, rim ? &rim->rim : nullptr};
    faults.rules = doubled ? std::move(doubled) : RuleFaultOf(kind, kDieTolerance, &shared, left);
    if (rimOut) *rimOut = std::make_unique<BlankRim>(std::move(rim), kDieTolerance);
    return faults;
}

}  // namespace

DieFault LayoutDieFault(const DieShape& shape, double tol) {
    DieShape knives = shape;
    for (DieLine& l : knives.lines)
        if (l.kind == kind::BalancingKnife) l.kind = kind::Knife;
    for (DieArc& a : knives.arcs)
        if (a.kind == kind::BalancingKnife) a.kind = kind::Knife;
    // Numbers out of range and records of zero length, as on a blank's layer.
    Reporter report;
    RecordFaults(shape, tol, report);
    if (report.fault) return report.fault;
    if (DieFault fault = DoubledRules(RulePieces(knives, 0, 0, IsRuleKind), true, false, tol))
        return fault;
    // Knives crossing: the rotary board's waste knives cross each other in the waste on
    // purpose, to break it into pieces; a knife crossing a blank's outline cuts the blank.
    const std::vector<Piece> pieces = KnifePieces(knives, 0, 0);
    const Outline o = Split(pieces, tol);
    std::vector<bool> outline(pieces.size(), false);
    for (std::size_t i = 0; i < o.parts.size(); ++i)
        if (o.bounds[i]) outline[o.origin[i]] = true;
    Grid grid(pieces, tol);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        DieFault fault;
        grid.Near(pieces[i].box, [&](std::size_t j) {
            if (fault || j <= i || !(outline[i] || outline[j])) return;
            double overlap = 0;
            Pt at{};
            const Piece &p = pieces[i], &q = pieces[j];
            if (CrossAt(p, q, tol, at, overlap)) {
                fault.kind = DieFaultKind::Crossing;
                fault.x = at.x, fault.y = at.y;
                fault.text =
                    platform::text::Format("knives %s and %s cross at (%.4f, %.4f)",
                                           Describe(p).c_str(), Describe(q).c_str(), at.x, at.y);
                return;
            }
            // Copies whose knives touch at a point inside both (a corner's arc resting on the
            // next copy's edge or arc at gap 0) leave no board between the cuts, as on a
            // blank's layer.
            if (overlap <= tol && Tangent(p, q, tol) &&
                !(std::max(LyingAlong(p, q, tol), LyingAlong(q, p, tol)) > tol) &&
                TouchAt(p, q, tol, at)) {
                fault.kind = DieFaultKind::Touching;
                fault.x = at.x, fault.y = at.y;
                fault.text =
                    platform::text::Format("knives %s and %s touch at (%.4f, %.4f)",
                                           Describe(p).c_str(), Describe(q).c_str(), at.x, at.y);
            }
        });
        if (fault) return fault;
    }
    return {};
}

}  // namespace doc
