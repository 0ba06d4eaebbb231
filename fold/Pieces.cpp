#include "fold/Pieces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>
#include <tuple>

#include "fold/Defaults.h"
#include "fold/Lifted.h"
#include "fold/NearestBySides.h"
#include "fold/Sleeves.h"

namespace fold {
namespace {

// How far a copy's panel centroids and crease ends may lie from where the style's put them.
constexpr double kSame = 0.05;  // mm

double Dist(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool Joins(const Net& net, const Hinge& h) {
    const int n = static_cast<int>(net.panels.size());
    return h.a >= 0 && h.b >= 0 && h.a < n && h.b < n && h.a != h.b;
}

// The area-weighted centroid of all the net's panels, and their area.
Vec2 CentreOf(const Net& net, double& area) {
    area = 0;
    Vec2 c;
    for (const Panel& p : net.panels) {
        area += p.area;
        c.x += p.centroid.x * p.area;
        c.y += p.centroid.y * p.area;
    }
    if (area > 0) c = {c.x / area, c.y / area};
    return c;
}

// A quarter turn q times, after a mirror across the y axis where mirrored.
Vec2 Turned(Vec2 v, int q, bool mirrored) {
    if (mirrored) v.x = -v.x;
    for (int k = 0; k < q; ++k) v = {-v.y, v.x};
    return v;
}

// The folded extent of each piece, in the frame its base lies in.
struct PieceBox {
    int base = -1;
    double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
    double baseLo[2] = {1e300, 1e300}, baseHi[2] = {-1e300, -1e300};
    double inside = 0;  // how high the boards lying on the base reach, its inside face 0
    // The room between the boards standing round the base, where BoxOn found them.
    double roomLo[2] = {-1e300, -1e300}, roomHi[2] = {1e300, 1e300};
    double RoomMid(int k) const {
        return roomLo[k] > -1e300 && roomHi[k] < 1e300 ? (roomLo[k] + roomHi[k]) / 2 : BaseMid(k);
    }
    double Side(int k) const { return hi[k] - lo[k]; }
    double Mid(int k) const { return (hi[k] + lo[k]) / 2; }
    double BaseMid(int k) const { return (baseHi[k] + baseLo[k]) / 2; }
};

// Every piece's panels and hinges, found in one pass over the net: a die of many pieces (a
// layout's copies, a drawing of many blanks) is split in the time of its size, not of its size
// times its pieces. For each base, the panels PieceNet gives it and the hinges between them,
// in the net's order.
class PieceParts {
  public:
    explicit PieceParts(const Net& net) : net_(net), of_(PieceBases(net)) {
        const std::size_t n = net.panels.size();
        place_.assign(n, -1);
        panelStart_.assign(n + 1, 0);
        hingeStart_.assign(n + 1, 0);
        // Grouped by their base's place, each group in the net's order.
        for (std::size_t i = 0; i < n; ++i)
            if (of_[i] >= 0) ++panelStart_[static_cast<std::size_t>(of_[i]) + 1];
        for (std::size_t h = 0; h < net.hinges.size(); ++h)
            if (const int b = HingeBase(h); b >= 0) ++hingeStart_[static_cast<std::size_t>(b) + 1];
        for (std::size_t b = 1; b <= n; ++b) {
            panelStart_[b] += panelStart_[b - 1];
            hingeStart_[b] += hingeStart_[b - 1];
        }
        panels_.resize(panelStart_[n]);
        hinges_.resize(hingeStart_[n]);
        std::vector<std::size_t> fill(panelStart_.begin(), panelStart_.end() - 1);
        for (std::size_t i = 0; i < n; ++i)
            if (of_[i] >= 0) {
                const auto b = static_cast<std::size_t>(of_[i]);
                place_[i] = static_cast<int>(fill[b] - panelStart_[b]);
                panels_[fill[b]++] = static_cast<int>(i);
            }
        fill.assign(hingeStart_.begin(), hingeStart_.end() - 1);
        for (std::size_t h = 0; h < net.hinges.size(); ++h)
            if (const int b = HingeBase(h); b >= 0)
                hinges_[fill[static_cast<std::size_t>(b)]++] = static_cast<int>(h);
    }
    const std::vector<int>& Of() const { return of_; }

    // What PieceNet gives.
    Net PieceNet(int base, std::vector<int>& panels, std::vector<int>& hinges) const {
        Net piece;
        piece.thickness = net_.thickness;
        panels.clear();
        hinges.clear();
        const bool own = base >= 0 && static_cast<std::size_t>(base) < of_.size();
        if (own) {
            const auto b = static_cast<std::size_t>(base);
            for (std::size_t k = panelStart_[b]; k < panelStart_[b + 1]; ++k) {
                piece.panels.push_back(net_.panels[static_cast<std::size_t>(panels_[k])]);
                panels.push_back(panels_[k]);
            }
            for (std::size_t k = hingeStart_[b]; k < hingeStart_[b + 1]; ++k) {
                Hinge g = net_.hinges[static_cast<std::size_t>(hinges_[k])];
                g.a = place_[static_cast<std::size_t>(g.a)];
                g.b = place_[static_cast<std::size_t>(g.b)];
                piece.hinges.push_back(g);
                hinges.push_back(hinges_[k]);
            }
        }
        piece.base = own && of_[static_cast<std::size_t>(base)] == base
                         ? place_[static_cast<std::size_t>(base)]
                         : -1;
        if (piece.panels.empty()) piece.problem = NetProblem::NoPanels;
        return piece;
    }

  private:
    // The base of the piece a hinge joins two panels of, or -1.
    int HingeBase(std::size_t h) const {
        const Hinge& g = net_.hinges[h];
        if (!Joins(net_, g)) return -1;
        const int a = of_[static_cast<std::size_t>(g.a)], b = of_[static_cast<std::size_t>(g.b)];
        return a >= 0 && a == b ? a : -1;
    }
    const Net& net_;
    std::vector<int> of_, place_;  // each panel's base, and its place in its piece
    std::vector<std::size_t> panelStart_, hingeStart_;  // by the base's place in the net
    std::vector<int> panels_, hinges_;
};

}  // namespace

std::vector<int> PieceBases(const Net& net) {
    const std::size_t n = net.panels.size();
    std::vector<int> up(n);
    std::iota(up.begin(), up.end(), 0);
    auto root = [&](int i) {
        while (up[static_cast<std::size_t>(i)] != i)
            i = up[static_cast<std::size_t>(i)] =
                up[static_cast<std::size_t>(up[static_cast<std::size_t>(i)])];
        return i;
    };
    for (const Hinge& h : net.hinges)
        if (Joins(net, h)) up[static_cast<std::size_t>(root(h.a))] = root(h.b);
    std::vector<int> baseOf(n, -1), out(n, -1);
    std::vector<int> bases{net.base};
    bases.insert(bases.end(), net.otherBases.begin(), net.otherBases.end());
    for (const int b : bases)
        if (b >= 0 && static_cast<std::size_t>(b) < n)
            baseOf[static_cast<std::size_t>(root(b))] = b;
    for (std::size_t i = 0; i < n; ++i)
        out[i] = baseOf[static_cast<std::size_t>(root(static_cast<int>(i)))];
    return out;
}

Net PieceNet(const Net& net, int base, std::vector<int>& panels, std::vector<int>& hinges) {
    Net piece;
    piece.thickness = net.thickness;
    panels.clear();
    hinges.clear();
    const std::vector<int> of = PieceBases(net);
    std::vector<int> place(net.panels.size(), -1);
    for (std::size_t i = 0; i < net.panels.size(); ++i) {
        if (of[i] != base) continue;
        place[i] = static_cast<int>(piece.panels.size());
        piece.panels.push_back(net.panels[i]);
        panels.push_back(static_cast<int>(i));
    }
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        Hinge g = net.hinges[h];
        if (!Joins(net, g) || place[static_cast<std::size_t>(g.a)] < 0 ||
            place[static_cast<std::size_t>(g.b)] < 0)
            continue;
        g.a = place[static_cast<std::size_t>(g.a)];
        g.b = place[static_cast<std::size_t>(g.b)];
        piece.hinges.push_back(g);
        hinges.push_back(static_cast<int>(h));
    }
    piece.base = base >= 0 && static_cast<std::size_t>(base) < place.size()
                     ? place[static_cast<std::size_t>(base)]
                     : -1;
    if (piece.panels.empty()) piece.problem = NetProblem::NoPanels;
    return piece;
}

bool CopyOf(const Net& known, const Net& piece, std::vector<int>& panel, std::vector<int>& hinge) {
    const std::size_t n = known.panels.size();
    panel.clear();
    hinge.clear();
    if (n == 0 || n != piece.panels.size() || known.hinges.size() != piece.hinges.size())
        return false;
    double areaK = 0, areaP = 0;
    const Vec2 ck = CentreOf(known, areaK), cp = CentreOf(piece, areaP);
    if (std::abs(areaK - areaP) > 1e-4 * areaK + 0.01) return false;
    for (const Hinge& k : known.hinges)
        if (!Joins(known, k)) return false;
    for (int q = 0; q < 4; ++q)
        for (const bool mirrored : {false, true}) {
            auto moved = [&](Vec2 v) {
                const Vec2 t = Turned({v.x - ck.x, v.y - ck.y}, q, mirrored);
                return Vec2{t.x + cp.x, t.y + cp.y};
            };
            // Each panel's copy: the piece's panel of its area whose centroid lies where the
            // motion puts the panel's.
            panel.assign(n, -1);
            std::vector<char> taken(n, 0);
            bool all = true;
            for (std::size_t i = 0; i < n && all; ++i) {
                const Vec2 at = moved(known.panels[i].centroid);
                const double area = known.panels[i].area;
                for (std::size_t j = 0; j < n; ++j)
                    if (!taken[j] && Dist(piece.panels[j].centroid, at) <= kSame &&
                        std::abs(piece.panels[j].area - area) <= 1e-3 * area + 0.01) {
                        panel[i] = static_cast<int>(j);
                        taken[j] = 1;
                        break;
                    }
                all = panel[i] >= 0;
            }
            if (!all) continue;
            // Each hinge's copy: between the copies of its panels, its ends where the motion puts
            // them.
            hinge.assign(known.hinges.size(), -1);
            std::vector<char> used(piece.hinges.size(), 0);
            for (std::size_t h = 0; h < known.hinges.size() && all; ++h) {
                const Hinge& k = known.hinges[h];
                const int a = panel[static_cast<std::size_t>(k.a)];
                const int b = panel[static_cast<std::size_t>(k.b)];
                const Vec2 p = moved(k.p), r = moved(k.q);
                for (std::size_t g = 0; g < piece.hinges.size(); ++g) {
                    const Hinge& c = piece.hinges[g];
                    if (used[g] || std::minmax(c.a, c.b) != std::minmax(a, b)) continue;
                    if ((Dist(c.p, p) <= kSame && Dist(c.q, r) <= kSame) ||
                        (Dist(c.p, r) <= kSame && Dist(c.q, p) <= kSame)) {
                        hinge[h] = static_cast<int>(g);
                        used[g] = 1;
                        break;
                    }
                }
                all = hinge[h] >= 0;
            }
            if (all) return true;
        }
    panel.clear();
    hinge.clear();
    return false;
}

bool CopyAngles(const Net& known, Net& piece) {
    std::vector<int> panel, hinge;
    if (!CopyOf(known, piece, panel, hinge)) return false;
    for (std::size_t h = 0; h < known.hinges.size(); ++h) {
        Hinge& c = piece.hinges[static_cast<std::size_t>(hinge[h])];
        c.angle = known.hinges[h].angle;
        c.lift = known.hinges[h].lift;
        c.rise = known.hinges[h].rise;
        c.paced = known.hinges[h].paced;
        c.raised = known.hinges[h].raised;
        c.slide = known.hinges[h].slide;
    }
    for (std::size_t i = 0; i < known.panels.size(); ++i)
        piece.panels[static_cast<std::size_t>(panel[i])].gable = known.panels[i].gable;
    if (known.base >= 0 && static_cast<std::size_t>(known.base) < known.panels.size())
        piece.base = panel[static_cast<std::size_t>(known.base)];
    return true;
}

void PutPiece(Net& net, const Net& piece, const std::vector<int>& panels,
              const std::vector<int>& hinges) {
    for (std::size_t h = 0; h < hinges.size() && h < piece.hinges.size(); ++h) {
        Hinge& to = net.hinges[static_cast<std::size_t>(hinges[h])];
        to.angle = piece.hinges[h].angle;
        to.lift = piece.hinges[h].lift;
        to.rise = piece.hinges[h].rise;
        to.paced = piece.hinges[h].paced;
        to.raised = piece.hinges[h].raised;
        to.slide = piece.hinges[h].slide;
    }
    for (std::size_t i = 0; i < panels.size() && i < piece.panels.size(); ++i)
        net.panels[static_cast<std::size_t>(panels[i])].gable = piece.panels[i].gable;
}

void FoldPieces(Net& net, std::vector<Net> known, bool style) {
    if (net.problem != NetProblem::None || net.base < 0) return;
    // The style's blanks piece by piece: a copy is of one piece, without the loose panels no
    // hinge holds (a layout's copy has none: they are no piece's).
    std::vector<Net> pieces;
    for (const Net& k : known) {
        if (k.problem != NetProblem::None || k.base < 0) continue;
        std::vector<int> panels, hinges;
        std::vector<int> bases{k.base};
        bases.insert(bases.end(), k.otherBases.begin(), k.otherBases.end());
        for (const int b : bases) pieces.push_back(PieceNet(k, b, panels, hinges));
    }
    // A die of no style in one piece is searched whole, as a style's blank is: the panels no
    // hinge holds (a card cut beside the blank) lie where drawn among its boards, and with one
    // the bottom is the base (no panel is between all the others).
    if (!style && pieces.empty() && net.otherBases.empty()) return SearchAngles(net, true);
    std::vector<int> bases{net.base};
    bases.insert(bases.end(), net.otherBases.begin(), net.otherBases.end());
    // The pieces as they lie before any folds: the angles PutPiece gives change no piece's
    // panels or hinges.
    const PieceParts parts(net);
    for (std::size_t at = 0; at < bases.size(); ++at) {
        std::vector<int> panels, hinges;
        Net piece = parts.PieceNet(bases[at], panels, hinges);
        if (piece.base < 0) continue;
        if (style && at == 0) {
            // The style's own search folded it: its copies fold as it does.
            pieces.insert(pieces.begin(), std::move(piece));
            continue;
        }
        bool copied = false;
        for (const Net& k : pieces)
            if (CopyAngles(k, piece)) {
                copied = true;
                break;
            }
        if (!copied) {
            SearchAngles(piece, !style);
            pieces.push_back(piece);
        }
        PutPiece(net, piece, panels, hinges);
        const int base = piece.base >= 0 ? panels[static_cast<std::size_t>(piece.base)] : bases[at];
        if (at == 0)
            net.base = base;
        else
            net.otherBases[at - 1] = base;
    }
}

FoldOrder PiecesOrder(const Net& net, const HingeTree& tree, std::span<const double> angles,
                      int base, const CrossingJudge& judge) {
    const PieceParts parts(net);
    const std::vector<int>& of = parts.Of();
    const std::size_t n = net.panels.size();
    const int baseOf =
        base >= 0 && static_cast<std::size_t>(base) < n ? of[static_cast<std::size_t>(base)] : -1;
    auto angleOf = [&](std::size_t h) {
        return h < angles.size() && std::isfinite(angles[h]) ? angles[h] : net.hinges[h].angle;
    };
    struct Piece {
        Net net;
        std::vector<int> panels, hinges;  // places in the whole net
        std::vector<double> angles;
        int copies = -1;           // the piece (its place) this one is a copy of, -1 none
        std::vector<int> hingeOf;  // that piece's hinge -> this one's
        std::vector<int> panelOf;  // that piece's panel -> this one's
        FoldOrder order;           // of a piece of its own
    };
    std::vector<Piece> pieces;
    std::vector<int> bases{net.base};
    bases.insert(bases.end(), net.otherBases.begin(), net.otherBases.end());
    for (const int b : bases) {
        Piece p;
        p.net = parts.PieceNet(b, p.panels, p.hinges);
        if (p.net.base < 0 || p.hinges.empty()) continue;
        if (b == baseOf) {
            const auto at = std::find(p.panels.begin(), p.panels.end(), base);
            if (at != p.panels.end()) p.net.base = static_cast<int>(at - p.panels.begin());
        }
        for (const int h : p.hinges) p.angles.push_back(angleOf(static_cast<std::size_t>(h)));
        // A copy of a piece already ordered, turning its hinges as that one does, folds as it
        // does.
        std::vector<int> panelOf;
        for (std::size_t k = 0; k < pieces.size() && p.copies < 0; ++k) {
            const Piece& o = pieces[k];
            if (o.copies >= 0 || !CopyOf(o.net, p.net, panelOf, p.hingeOf)) continue;
            bool same = panelOf[static_cast<std::size_t>(o.net.base)] == p.net.base;
            for (std::size_t h = 0; h < o.hinges.size() && same; ++h) {
                const auto c = static_cast<std::size_t>(p.hingeOf[h]);
                const Hinge &from = o.net.hinges[h], &to = p.net.hinges[c];
                same = std::abs(o.angles[h] - p.angles[c]) <= 1e-9 &&
                       std::abs(from.rise - to.rise) <= 1e-9 && from.paced == to.paced &&
                       from.raised == to.raised && std::abs(from.slide - to.slide) <= 1e-9;
            }
            if (same) p.copies = static_cast<int>(k), p.panelOf = panelOf;
        }
        if (p.copies < 0) {
            p.hingeOf.clear();
            p.panelOf.clear();
            p.order = FoldOrderOf(p.net, p.angles, p.net.base);
        }
        pieces.push_back(std::move(p));
    }
    // A step of the order p folds along (its own, or that of the piece it copies), as turns of
    // p's hinges in the whole net.
    auto turnsIn = [&](const Piece& p, const FoldStep& step, std::vector<Turn>& out) {
        for (const Turn& t : step.turns) {
            int h = t.hinge;
            if (h < 0 || static_cast<std::size_t>(h) >= p.net.hinges.size()) continue;
            if (p.copies >= 0) h = p.hingeOf[static_cast<std::size_t>(h)];
            out.push_back({p.hinges[static_cast<std::size_t>(h)], t.to});
        }
    };
    auto ownOrder = [&](const Piece& p) -> const FoldOrder& {
        return p.copies >= 0 ? pieces[static_cast<std::size_t>(p.copies)].order : p.order;
    };
    // The boards a step of the order p folds along leans for a while (fold/TuckGive.h), as
    // leans of p's panels in the whole net (a copy's moved as the copy lies on the die), added
    // to whole's leans once a piece.
    std::map<std::tuple<const FoldOrder*, const Piece*, int>, int> leanOf;
    auto leansIn = [&](const Piece& p, const FoldStep& step, FoldStep& out, FoldOrder& whole) {
        const FoldOrder& own = ownOrder(p);
        for (const FoldStep::LeanTurn& turn : step.leans) {
            if (turn.lean < 0 || static_cast<std::size_t>(turn.lean) >= own.leans.size()) continue;
            auto [at, added] = leanOf.try_emplace({&whole, &p, turn.lean}, -1);
            if (added) {
                Lean lean = own.leans[static_cast<std::size_t>(turn.lean)];
                auto place = [&](int q) {
                    if (p.copies >= 0) q = p.panelOf[static_cast<std::size_t>(q)];
                    return p.panels[static_cast<std::size_t>(q)];
                };
                if (p.copies >= 0) {
                    // The die's motion from the copied piece to this one, by two panels' middles.
                    const Piece& o = pieces[static_cast<std::size_t>(p.copies)];
                    const Vec2 a0 = o.net.panels[0].centroid, a1 = o.net.panels.back().centroid;
                    const Vec2 b0 = p.net.panels[static_cast<std::size_t>(p.panelOf[0])].centroid;
                    const Vec2 b1 =
                        p.net.panels[static_cast<std::size_t>(p.panelOf.back())].centroid;
                    const double turnBy =
                        std::atan2(b1.y - b0.y, b1.x - b0.x) - std::atan2(a1.y - a0.y, a1.x - a0.x);
                    const double c = std::cos(turnBy), s = std::sin(turnBy);
                    auto turned = [&](Vec2 v) {
                        return Vec2{c * v.x - s * v.y, s * v.x + c * v.y};
                    };
                    auto moved = [&](Vec2 v) {
                        const Vec2 r = turned({v.x - a0.x, v.y - a0.y});
                        return Vec2{b0.x + r.x, b0.y + r.y};
                    };
                    lean.p = moved(lean.p);
                    lean.q = moved(lean.q);
                    lean.slide = turned(lean.slide);
                }
                lean.panel = place(lean.panel);
                for (int& q : lean.with) q = place(q);
                whole.leans.push_back(std::move(lean));
                at->second = static_cast<int>(whole.leans.size()) - 1;
            }
            out.leans.push_back({at->second, turn.to});
        }
    };
    // Side by side: each piece ordered of its own with its copies, step for step.
    FoldOrder together;
    std::size_t groups = 0;
    for (const Piece& p : pieces) groups += p.copies < 0 && !p.order.steps.empty() ? 1 : 0;
    for (const Piece& p : pieces) {
        if (p.copies >= 0) continue;
        for (const FoldStep& step : p.order.steps) {
            FoldStep s;
            s.share = step.share / static_cast<double>(groups);
            turnsIn(p, step, s.turns);
            leansIn(p, step, s, together);
            for (const Piece& c : pieces)
                if (c.copies >= 0 && &pieces[static_cast<std::size_t>(c.copies)] == &p) {
                    turnsIn(c, step, s.turns);
                    leansIn(c, step, s, together);
                }
            together.steps.push_back(std::move(s));
        }
    }
    if (together.steps.empty()) return together;
    together.deepest = JudgeOrder(net, tree, together, angles, judge).deepest;
    const OrderCrossing& d = together.deepest;
    if (d.depth <= 0 || d.a < 0 || d.b < 0 ||
        of[static_cast<std::size_t>(d.a)] == of[static_cast<std::size_t>(d.b)])
        return together;
    // Copies side by side reach into each other on the way: one after another, the first
    // first, else the last first, whichever crosses less.
    std::size_t folding = 0;
    for (const Piece& p : pieces) folding += ownOrder(p).steps.empty() ? 0 : 1;
    auto oneByOne = [&](bool lastFirst) {
        FoldOrder apart;
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            const Piece& p = pieces[lastFirst ? pieces.size() - 1 - k : k];
            for (const FoldStep& step : ownOrder(p).steps) {
                FoldStep s;
                s.share = step.share / static_cast<double>(folding);
                turnsIn(p, step, s.turns);
                leansIn(p, step, s, apart);
                apart.steps.push_back(std::move(s));
            }
        }
        apart.deepest = JudgeOrder(net, tree, apart, angles, judge).deepest;
        return apart;
    };
    FoldOrder best = std::move(together);
    for (const bool lastFirst : {false, true}) {
        FoldOrder apart = oneByOne(lastFirst);
        if (apart.deepest.depth < best.deepest.depth) best = std::move(apart);
        if (best.deepest.depth <= 0) return best;
    }
    // A copy folding beside another still reaches into it: each folded clear of the others,
    // raised off the table while it folds (fold/Lifted.h).
    std::vector<PieceSteps> runs;
    for (const Piece& p : pieces) {
        PieceSteps run;
        run.base = p.panels.empty() ? -1 : p.panels[static_cast<std::size_t>(p.net.base)];
        for (const FoldStep& step : ownOrder(p).steps) {
            FoldStep s;
            s.share = step.share;
            turnsIn(p, step, s.turns);
            run.steps.push_back(std::move(s));
        }
        runs.push_back(std::move(run));
    }
    for (const bool lastFirst : {false, true}) {
        if (lastFirst) std::reverse(runs.begin(), runs.end());
        FoldOrder lifted = FoldEachOffTheTable(net, tree, angles, runs, judge);
        if (!lifted.steps.empty() && lifted.deepest.depth < best.deepest.depth)
            best = std::move(lifted);
        if (best.deepest.depth <= 0) break;
    }
    return best;
}

namespace {

// Each piece's folded box in the frame its base lies in, by the bases (a base named twice has
// two boxes alike).
std::vector<PieceBox> BoxesOf(const Net& net, const std::vector<Pose>& poses,
                              const std::vector<int>& of, const std::vector<int>& bases) {
    std::vector<PieceBox> boxes(bases.size());
    const double t = net.thickness;
    // Each panel adds to the boxes of the pieces whose base is its piece's.
    std::vector<std::size_t> boxStart(net.panels.size() + 1, 0), boxOf(bases.size());
    for (const int b : bases)
        if (b >= 0 && static_cast<std::size_t>(b) < net.panels.size())
            ++boxStart[static_cast<std::size_t>(b) + 1];
    for (std::size_t b = 1; b < boxStart.size(); ++b) boxStart[b] += boxStart[b - 1];
    {
        std::vector<std::size_t> fill(boxStart.begin(), boxStart.end() - 1);
        for (std::size_t k = 0; k < bases.size(); ++k) {
            boxes[k].base = bases[k];
            if (bases[k] >= 0 && static_cast<std::size_t>(bases[k]) < net.panels.size())
                boxOf[fill[static_cast<std::size_t>(bases[k])]++] = k;
        }
    }
    for (std::size_t i = 0; i < net.panels.size(); ++i) {
        if (of[i] < 0) continue;
        const auto b = static_cast<std::size_t>(of[i]);
        for (std::size_t m = boxStart[b]; m < boxStart[b + 1]; ++m) {
            PieceBox& box = boxes[boxOf[m]];
            for (const Vec2& v : net.panels[i].outline) {
                for (const double z : {0.0, -t}) {
                    const Vec3 p = poses[i].Apply({v.x, v.y, z});
                    const double c[3] = {p.x, p.y, p.z};
                    for (int d = 0; d < 3; ++d)
                        box.lo[d] = std::min(box.lo[d], c[d]),
                        box.hi[d] = std::max(box.hi[d], c[d]);
                }
                if (static_cast<int>(i) == box.base) {
                    box.baseLo[0] = std::min(box.baseLo[0], v.x);
                    box.baseLo[1] = std::min(box.baseLo[1], v.y);
                    box.baseHi[0] = std::max(box.baseHi[0], v.x);
                    box.baseHi[1] = std::max(box.baseHi[1], v.y);
                }
            }
        }
    }
    return boxes;
}

// The box of the piece of the given panels folded as poses has them, in the frame where the
// panel bottom (one of them) lies where it was drawn: the piece stood on that panel. Its base
// is the face bottom makes with the panels folded into its plane (the two halves of a bottom
// its flaps close, each half the largest panel).
PieceBox BoxOn(const Net& net, const std::vector<Pose>& poses, const std::vector<int>& panels,
               int bottom) {
    PieceBox box;
    box.base = bottom;
    const Pose back = poses[static_cast<std::size_t>(bottom)].Inverse();
    const double t = net.thickness, flat = 0.01 + t / 20;
    std::vector<Vec3> folded;
    struct Extent {
        double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
    };
    std::vector<Extent> standing;
    for (const int i : panels) {
        const Pose on = poses[static_cast<std::size_t>(i)].Then(back);
        folded.clear();
        for (const Vec2& v : net.panels[static_cast<std::size_t>(i)].outline)
            for (const double z : {0.0, -t}) folded.push_back(on.Apply({v.x, v.y, z}));
        bool face = true;
        for (const Vec3& p : folded) {
            const double c[3] = {p.x, p.y, p.z};
            for (int d = 0; d < 3; ++d)
                box.lo[d] = std::min(box.lo[d], c[d]), box.hi[d] = std::max(box.hi[d], c[d]);
            face &= p.z >= -t - flat && p.z <= flat;
        }
        standing.push_back({});
        Extent& e = standing.back();
        for (const Vec3& p : folded) {
            const double c[3] = {p.x, p.y, p.z};
            for (int d = 0; d < 3; ++d)
                e.lo[d] = std::min(e.lo[d], c[d]), e.hi[d] = std::max(e.hi[d], c[d]);
        }
        // Flaps folded flat onto the face (a bottom's inner flaps under its outer ones).
        double lo = 1e300, hi = -1e300;
        for (const Vec3& p : folded) lo = std::min(lo, p.z), hi = std::max(hi, p.z);
        if (hi - lo <= t + flat && lo >= -t - flat && lo <= 2 * t + flat)
            box.inside = std::max(box.inside, hi);
        if (!face) continue;
        for (const Vec3& p : folded) {
            box.baseLo[0] = std::min(box.baseLo[0], p.x);
            box.baseLo[1] = std::min(box.baseLo[1], p.y);
            box.baseHi[0] = std::max(box.baseHi[0], p.x);
            box.baseHi[1] = std::max(box.baseHi[1], p.y);
        }
    }
    // A board standing up from the face (a wall, a glue flap on a wall's inside), a few boards
    // thick across x or y: on the side of the face's middle it stands on, it bounds the room.
    for (const Extent& e : standing) {
        if (e.hi[2] - e.lo[2] <= 2 * t) continue;
        for (int d = 0; d < 2; ++d) {
            if (e.hi[d] - e.lo[d] > 3 * t + flat) continue;
            if ((e.lo[d] + e.hi[d]) / 2 < box.BaseMid(d))
                box.roomLo[d] = std::max(box.roomLo[d], e.hi[d]);
            else
                box.roomHi[d] = std::min(box.roomHi[d], e.lo[d]);
        }
    }
    return box;
}

}  // namespace

void PlaceLids(Net& net) {
    net.placed.clear();
    if (net.otherBases.empty() || net.problem != NetProblem::None) return;
    std::vector<Pose> poses = FoldPoses(net, TreeOf(net, net.base), AnglesOf(net), 1);
    const std::vector<int> of = PieceBases(net);
    std::vector<int> bases{net.base};
    bases.insert(bases.end(), net.otherBases.begin(), net.otherBases.end());
    std::vector<PieceBox> boxes = BoxesOf(net, poses, of, bases);
    const double t = net.thickness;
    // An open box: its walls stand up round its base (nothing below the base's outside face,
    // nothing farther out than a few boards), as high as a board or more.
    const double reach = 3 * t + 1;
    auto open = [&](const PieceBox& b) {
        return b.lo[2] >= -t - 0.01 && b.hi[2] >= 2 * t && b.lo[0] >= b.baseLo[0] - reach &&
               b.lo[1] >= b.baseLo[1] - reach && b.hi[0] <= b.baseHi[0] + reach &&
               b.hi[1] <= b.baseHi[1] + reach;
    };
    // A lid over a tray: its top (its base) as large as the tray's bottom and the tray's walls'
    // boards, with no more play than a few boards; along or across. The bases tell, not the
    // folded extents: a wall that leans by a degree would stand the tray wider than its lid.
    const double play = std::max(4 * t, 3.0);
    auto fits = [&](const PieceBox& lid, int i, const PieceBox& tray, int j) {
        const double over = (lid.baseHi[i] - lid.baseLo[i]) - (tray.baseHi[j] - tray.baseLo[j]);
        return over >= 2 * t - t / 2 && over <= 2 * t + play;
    };
    // Along, else across (a quarter turned); neither: -1.
    auto fitsOver = [&](const PieceBox& lid, const PieceBox& tray) {
        if (fits(lid, 0, tray, 0) && fits(lid, 1, tray, 1)) return 0;
        if (fits(lid, 0, tray, 1) && fits(lid, 1, tray, 0)) return 1;
        return -1;
    };
    auto apart = [](const PieceBox& a, const PieceBox& b) {
        return std::hypot(a.BaseMid(0) - b.BaseMid(0), a.BaseMid(1) - b.BaseMid(1));
    };
    std::vector<char> used(bases.size(), 0);
    std::vector<std::size_t> byArea(bases.size());
    std::iota(byArea.begin(), byArea.end(), 0);
    std::stable_sort(byArea.begin(), byArea.end(), [&](std::size_t i, std::size_t j) {
        return boxes[i].Side(0) * boxes[i].Side(1) > boxes[j].Side(0) * boxes[j].Side(1);
    });
    // The open pieces by the width and by the length of their bases, so that a lid looks only
    // at the trays it may fit: a tray's sides a lid's along or across, less by what fits allows
    // (a sleeve lying on a wall as long as a lid's tray is never one).
    auto side = [&](std::size_t k, int d) { return boxes[k].baseHi[d] - boxes[k].baseLo[d]; };
    // Among those, a lid looks at the trays about it first (see fold/NearestBySides.h).
    NearestBySides bySides;
    for (std::size_t k = 0; k < bases.size(); ++k)
        if (open(boxes[k]))
            bySides.Add(k, side(k, 0), side(k, 1), boxes[k].BaseMid(0), boxes[k].BaseMid(1));
    bySides.Finish();
    // The sides a lid's side w fits over.
    auto under = [&](double w, double& least, double& most) {
        const double slack = 1e-6 * (1 + std::fabs(w));
        least = w - (2 * t + play) - slack, most = w - (2 * t - t / 2) + slack;
    };
    struct Pair {
        std::size_t lid, tray;
        bool across;
    };
    std::vector<Pair> pairs;
    for (const std::size_t l : byArea) {
        const PieceBox& lid = boxes[l];
        if (used[l] || !open(lid)) continue;
        std::size_t best = bases.size();
        bool across = false;
        double nearest = 1e300;
        // The nearest, then the first piece of those as near.
        auto consider = [&](std::size_t k) {
            const PieceBox& tray = boxes[k];
            if (k == l || used[k] || !open(tray)) return;
            const int how = fitsOver(lid, tray);
            if (how < 0) return;
            const double d = apart(lid, tray);
            if (d < nearest || (d == nearest && best < bases.size() && k < best))
                nearest = d, best = k, across = how == 1;
        };
        // Along, the tray's side 0 fits the lid's side 0 and its side 1 the lid's side 1;
        // across, the other way.
        double lo0, hi0, lo1, hi1;
        under(side(l, 0), lo0, hi0);
        under(side(l, 1), lo1, hi1);
        const auto sofar = [&] { return nearest; };
        bySides.Around(lo0, hi0, lo1, hi1, lid.BaseMid(0), lid.BaseMid(1), consider, sofar);
        bySides.Around(lo1, hi1, lo0, hi0, lid.BaseMid(0), lid.BaseMid(1), consider, sofar);
        if (best == bases.size()) continue;
        used[l] = used[best] = 1;
        bySides.TakeOut(l), bySides.TakeOut(best);
        pairs.push_back({l, best, across});
    }
    // Left over, a lid whose top or a tray whose bottom is two halves its flaps close (its
    // largest panel one half), or a tray that lies on a wall (its largest panel, as its blank
    // lies alone): each piece stood on each face it is open on, its base that face; a tray
    // stood on its bottom to take a lid, the nearest that fits each lid.
    const std::size_t firstStood = pairs.size();
    std::vector<std::vector<int>> panelsOf(net.panels.size());
    std::vector<std::vector<PieceBox>> stands(bases.size());
    std::vector<char> stood(bases.size(), 0);
    for (std::size_t k = 0; k < bases.size(); ++k)
        if (!used[k]) stood[k] = 1;
    if (std::count(stood.begin(), stood.end(), 1) >= 2) {
        for (std::size_t i = 0; i < net.panels.size(); ++i)
            if (of[i] >= 0)
                panelsOf[static_cast<std::size_t>(of[i])].push_back(static_cast<int>(i));
        for (std::size_t k = 0; k < bases.size(); ++k) {
            if (!stood[k] || bases[k] < 0) continue;
            const std::vector<int>& panels = panelsOf[static_cast<std::size_t>(bases[k])];
            for (const int i : panels) {
                const PieceBox on = BoxOn(net, poses, panels, i);
                if (open(on)) stands[k].push_back(on);
            }
        }
    }
    // A piece is never set on a copy of itself: the same panels, the same board.
    std::vector<double> areaOf(bases.size(), 0);
    std::vector<std::size_t> countOf(bases.size(), 0);
    for (std::size_t k = 0; k < bases.size(); ++k)
        if (!stands[k].empty())
            for (const int i : panelsOf[static_cast<std::size_t>(bases[k])]) {
                areaOf[k] += net.panels[static_cast<std::size_t>(i)].area;
                ++countOf[k];
            }
    auto copies = [&](std::size_t a, std::size_t b) {
        return countOf[a] == countOf[b] &&
               std::abs(areaOf[a] - areaOf[b]) <= 1e-4 * areaOf[a] + 0.01;
    };
    // The faces each piece stands on, by the width and by the length of their bases, so that a
    // lid looks only at the pieces with a face it may fit over, as above.
    NearestBySides standsBySides;
    for (std::size_t k = 0; k < bases.size(); ++k)
        for (const PieceBox& b : stands[k])
            standsBySides.Add(k, b.baseHi[0] - b.baseLo[0], b.baseHi[1] - b.baseLo[1], b.BaseMid(0),
                              b.BaseMid(1));
    standsBySides.Finish();
    bool rebased = false;
    for (const std::size_t l : byArea) {
        if (used[l] || bases[l] < 0) continue;
        // The lid as it lies, on its own base's face.
        const auto own = std::find_if(stands[l].begin(), stands[l].end(),
                                      [&](const PieceBox& b) { return b.base == bases[l]; });
        if (own == stands[l].end()) continue;
        const PieceBox lid = *own;
        std::size_t best = bases.size();
        PieceBox bottom;
        bool across = false;
        double nearest = 1e300;
        // The nearest, then the first piece of those as near; a piece looked at through any of
        // its faces is judged on the face it would stand on.
        auto consider = [&](std::size_t k) {
            if (k == l || used[k] || stands[k].empty() || copies(k, l)) return;
            const PieceBox* on = nullptr;
            int how = -1;
            for (const PieceBox& b : stands[k]) {
                const int fit = fitsOver(lid, b);
                if (fit < 0) continue;
                const double area = net.panels[static_cast<std::size_t>(b.base)].area;
                // The largest; of two alike (a bottom's halves) the later drawn.
                if (on == nullptr || area >= net.panels[static_cast<std::size_t>(on->base)].area)
                    on = &b, how = fit;
            }
            if (on == nullptr) return;
            const double d = apart(lid, *on);
            if (d < nearest || (d == nearest && best < bases.size() && k < best))
                nearest = d, best = k, bottom = *on, across = how == 1;
        };
        // Along, a face's sides fit the lid's; across, the other way.
        double lo0, hi0, lo1, hi1;
        under(lid.baseHi[0] - lid.baseLo[0], lo0, hi0);
        under(lid.baseHi[1] - lid.baseLo[1], lo1, hi1);
        const auto sofar = [&] { return nearest; };
        standsBySides.Around(lo0, hi0, lo1, hi1, lid.BaseMid(0), lid.BaseMid(1), consider, sofar);
        standsBySides.Around(lo1, hi1, lo0, hi0, lid.BaseMid(0), lid.BaseMid(1), consider, sofar);
        if (best == bases.size()) continue;
        used[l] = used[best] = 1;
        standsBySides.TakeOut(l), standsBySides.TakeOut(best);
        if (bottom.base != bases[best]) {
            bases[best] = bottom.base;
            if (best == 0)
                net.base = bottom.base;
            else
                net.otherBases[best - 1] = bottom.base;
            rebased = true;
        }
        pairs.push_back({l, best, across});
    }
    if (rebased) poses = FoldPoses(net, TreeOf(net, net.base), AnglesOf(net), 1);
    const std::vector<int> ofNow = rebased ? PieceBases(net) : of;
    if (pairs.size() > firstStood) {
        std::vector<std::vector<int>> panelsNow(net.panels.size());
        for (std::size_t i = 0; i < net.panels.size(); ++i)
            if (ofNow[i] >= 0)
                panelsNow[static_cast<std::size_t>(ofNow[i])].push_back(static_cast<int>(i));
        const std::vector<int> none;
        for (std::size_t k = firstStood; k < pairs.size(); ++k)
            for (const std::size_t piece : {pairs[k].lid, pairs[k].tray}) {
                const int b = bases[piece];
                const bool known = b >= 0 && static_cast<std::size_t>(b) < net.panels.size();
                boxes[piece] =
                    BoxOn(net, poses, known ? panelsNow[static_cast<std::size_t>(b)] : none, b);
            }
    }
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const Pair& pair = pairs[k];
        const PieceBox &lid = boxes[pair.lid], &tray = boxes[pair.tray];
        // Turned over about the line along x through its middle, a quarter turn more where it
        // fits across, its inside face on the tray's rim.
        Net::Placed placed;
        placed.base = lid.base;
        Pose& m = placed.onto;
        const double over[9] = {1, 0, 0, 0, -1, 0, 0, 0, -1};
        const double quarter[9] = {0, 1, 0, 1, 0, 0, 0, 0, -1};  // the quarter turn, then over
        std::copy(pair.across ? quarter : over, (pair.across ? quarter : over) + 9, m.r);
        // Stood on a face: the room inside the lid's walls over the tray's walls.
        const bool room = k >= firstStood;
        const Vec3 from = room ? m.Turn({lid.RoomMid(0), lid.RoomMid(1), lid.inside})
                               : m.Turn({lid.BaseMid(0), lid.BaseMid(1), 0});
        const double to[2] = {room ? tray.Mid(0) : tray.BaseMid(0),
                              room ? tray.Mid(1) : tray.BaseMid(1)};
        m.t = {to[0] - from.x, to[1] - from.y, tray.hi[2] - from.z};
        net.placed.push_back(placed);
    }
    // Left over, a sleeve and the lid of its end: the sleeve stood on its end in the lid.
    StandSleevesInLids(net, poses, ofNow, bases, used);
}

}  // namespace fold
