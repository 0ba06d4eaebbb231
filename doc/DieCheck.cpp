#include "doc/DieCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <map>
#include <tuple>
#include <utility>

#include "doc/BlankRim.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Records.h"
#include "platform/text/Format.h"

namespace doc {

namespace {

constexpr double kPi = 3.141592653589793;

double Mod360(double a) {
    double m = std::fmod(a, 360.0);
    if (m < 0) m += 360.0;
    return m;
}

double Sweep(double start, double end) {
    return ArcSweep(start, end);
}

bool Finite(std::initializer_list<double> v) {
    for (double x : v)
        if (!std::isfinite(x)) return false;
    return true;
}

struct Pt {
    double x, y;
};

Pt ArcPoint(const DieArc& a, double angle) {
    const double r = angle * kPi / 180.0;
    return {a.cx + a.r * std::cos(r), a.cy + a.r * std::sin(r)};
}

struct Piece {
    int kind = kind::Knife;
    bool arc = false;
    DieLine s;
    DieArc a;
    double sweep = 0;  // an arc's, kept as split: a tiny piece never reads as a full circle
    DieBounds box;
};

double Cross(double ax, double ay, double bx, double by) {
    return ax * by - ay * bx;
}

// Where p lies along the arc, in millimetres from either end: the smaller of the two, or -1
// when p is off the arc's sweep.
double ArcInset(Pt p, const DieArc& a, double sweep) {
    const double ang = std::atan2(p.y - a.cy, p.x - a.cx) * 180.0 / kPi;
    const double off = Mod360(ang - a.start);
    if (off > sweep) {
        // Just before the start counts as at the start.
        const double back = 360.0 - off;
        return back * kPi / 180.0 * a.r <= 1e-9 ? 0.0 : -1.0;
    }
    if (sweep >= 360.0) return a.r * kPi;  // a full circle has no end
    return std::min(off, sweep - off) * kPi / 180.0 * a.r;
}

// Distance of a point along a segment from its nearer end; -1 when it is off the segment.
double SegInset(Pt p, const DieLine& s) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, len = std::hypot(dx, dy);
    const double u = ((p.x - s.x1) * dx + (p.y - s.y1) * dy) / (len * len);
    if (u < 0 || u > 1) return -1;
    return std::min(u, 1 - u) * len;
}

const char* KindName(int k) {
    switch (k) {
        case kind::Knife:
            return "knife";
        case kind::Crease:
            return "crease";
        case kind::Perforation:
            return "perforation";
        case kind::CutCrease:
            return "cut-crease";
        case kind::BalancingKnife:
            return "balancing knife";
        default:
            return "rule";
    }
}

std::string Describe(const Piece& p) {
    if (!p.arc)
        return platform::text::Format("(%.4f, %.4f)-(%.4f, %.4f)", p.s.x1, p.s.y1, p.s.x2, p.s.y2);
    return platform::text::Format("arc about (%.4f, %.4f) r %.4f %.3f..%.3f", p.a.cx, p.a.cy, p.a.r,
                                  p.a.start, p.a.end);
}

// The points where two pieces' carriers meet, for the crossing test; an overlap on one carrier
// is reported through overlap instead (its length).
std::vector<Pt> Meets(const Piece& p, const Piece& q, double tol, double& overlap) {
    overlap = 0;
    std::vector<Pt> out;
    if (!p.arc && !q.arc) {
        const DieLine &a = p.s, &b = q.s;
        const double rx = a.x2 - a.x1, ry = a.y2 - a.y1, sx = b.x2 - b.x1, sy = b.y2 - b.y1;
        const double la = std::hypot(rx, ry), lb = std::hypot(sx, sy);
        const double d = Cross(rx, ry, sx, sy);
        const double off1 = std::fabs(Cross(rx, ry, b.x1 - a.x1, b.y1 - a.y1)) / la;
        const double off2 = std::fabs(Cross(rx, ry, b.x2 - a.x1, b.y2 - a.y1)) / la;
        if (off1 <= tol && off2 <= tol) {
            // On one carrier line: the length the two share.
            const double u1 = ((b.x1 - a.x1) * rx + (b.y1 - a.y1) * ry) / la;
            const double u2 = ((b.x2 - a.x1) * rx + (b.y2 - a.y1) * ry) / la;
            overlap = std::min(la, std::max(u1, u2)) - std::max(0.0, std::min(u1, u2));
            return out;
        }
        if (std::fabs(d) <= 1e-12 * la * lb) return out;  // parallel apart
        const double t = Cross(b.x1 - a.x1, b.y1 - a.y1, sx, sy) / d;
        out.push_back({a.x1 + t * rx, a.y1 + t * ry});
        return out;
    }
    if (p.arc && q.arc) {
        const DieArc &a = p.a, &b = q.a;
        const double dx = b.cx - a.cx, dy = b.cy - a.cy, dist = std::hypot(dx, dy);
        if (dist <= tol && std::fabs(a.r - b.r) <= tol) {
            // One circle: the length the two sweeps share.
            const double s0 = Mod360(b.start - a.start);
            double shared = std::max(0.0, std::min(p.sweep, s0 + q.sweep) - s0);
            if (s0 + q.sweep > 360.0)
                shared += std::max(0.0, std::min(p.sweep, s0 + q.sweep - 360.0));
            overlap = shared * kPi / 180.0 * a.r;
            return out;
        }
        if (dist <= tol || dist > a.r + b.r || dist < std::fabs(a.r - b.r)) return out;
        const double along = (a.r * a.r - b.r * b.r + dist * dist) / (2 * dist);
        const double h2 = a.r * a.r - along * along;
        const double h = h2 > 0 ? std::sqrt(h2) : 0;
        const double mx = a.cx + along * dx / dist, my = a.cy + along * dy / dist;
        out.push_back({mx - h * dy / dist, my + h * dx / dist});
        if (h > 0) out.push_back({mx + h * dy / dist, my - h * dx / dist});
        return out;
    }
    const DieLine& s = p.arc ? q.s : p.s;
    const DieArc& a = p.arc ? p.a : q.a;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double fx = s.x1 - a.cx, fy = s.y1 - a.cy;
    const double A = dx * dx + dy * dy, B = 2 * (fx * dx + fy * dy),
                 C = fx * fx + fy * fy - a.r * a.r;
    const double disc = B * B - 4 * A * C;
    if (disc < 0) return out;
    const double root = std::sqrt(disc);
    for (double t : {(-B - root) / (2 * A), (-B + root) / (2 * A)})
        out.push_back({s.x1 + t * dx, s.y1 + t * dy});
    if (root == 0) out.pop_back();
    return out;
}

// How far inside a piece a point lies (from its nearer end), or -1 when it is off it.
double Inset(const Piece& p, Pt x) {
    return p.arc ? ArcInset(x, p.a, p.sweep) : SegInset(x, p.s);
}

// Two pieces that only touch (an arc resting on an edge or on another arc): their carriers are
// tangent within tol, so neither cuts into the other by more than that.
bool Tangent(const Piece& p, const Piece& q, double tol) {
    if (!p.arc && !q.arc) return false;
    if (p.arc && q.arc) {
        const double d = std::hypot(q.a.cx - p.a.cx, q.a.cy - p.a.cy);
        return std::fabs(d - (p.a.r + q.a.r)) <= tol ||
               std::fabs(d - std::fabs(p.a.r - q.a.r)) <= tol;
    }
    const DieLine& s = p.arc ? q.s : p.s;
    const DieArc& a = p.arc ? p.a : q.a;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double dist = std::fabs(Cross(dx, dy, a.cx - s.x1, a.cy - s.y1)) / std::hypot(dx, dy);
    return std::fabs(dist - a.r) <= tol;
}

// Where two pieces whose carriers are tangent within tol (Tangent) touch: the point of each
// nearest the other's carrier, taken on the arc. False for two lines, or circles on one centre.
bool TouchPoint(const Piece& p, const Piece& q, Pt& at) {
    if (!p.arc && !q.arc) return false;
    if (p.arc && q.arc) {
        const DieArc &a = p.a, &b = q.a;
        const double dx = b.cx - a.cx, dy = b.cy - a.cy, d = std::hypot(dx, dy);
        if (d == 0) return false;
        // Outside each other the touch lies on the line of centres between them; one inside the
        // other, on the far side of the smaller from the larger's centre.
        const double along = std::fabs(d - (a.r + b.r)) <= std::fabs(d - std::fabs(a.r - b.r))
                                 ? a.r
                                 : (a.r >= b.r ? a.r : -a.r);
        at = {a.cx + along * dx / d, a.cy + along * dy / d};
        return true;
    }
    const DieLine& s = p.arc ? q.s : p.s;
    const DieArc& a = p.arc ? p.a : q.a;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, len2 = dx * dx + dy * dy;
    const double u = ((a.cx - s.x1) * dx + (a.cy - s.y1) * dy) / len2;
    const Pt foot{s.x1 + u * dx, s.y1 + u * dy};
    const double fd = std::hypot(foot.x - a.cx, foot.y - a.cy);
    if (fd == 0) return false;
    at = {a.cx + a.r * (foot.x - a.cx) / fd, a.cy + a.r * (foot.y - a.cy) / fd};
    return true;
}

// Whether two knives touch without meeting at an end: an arc resting on an edge or on another
// arc at a point inside both. No board is left between them there (a hole tangent to the
// outline), yet neither runs into the other.
bool TouchAt(const Piece& p, const Piece& q, double tol, Pt& at) {
    if (!Tangent(p, q, tol) || !TouchPoint(p, q, at)) return false;
    return Inset(p, at) > tol && Inset(q, at) > tol;
}

// Whether two pieces cross: their carriers meet at a point more than tol inside each, and they
// do not merely touch.
bool CrossAt(const Piece& p, const Piece& q, double tol, Pt& at, double& overlap) {
    bool crossing = false;
    for (Pt x : Meets(p, q, tol, overlap))
        if (Inset(p, x) > tol && Inset(q, x) > tol) {
            at = x;
            crossing = true;
            break;
        }
    return crossing && !Tangent(p, q, tol);
}

// The rule pieces of a layer, moved by (dx, dy), whose kinds the predicate takes.
template <class Take>
std::vector<Piece> RulePieces(const DieShape& shape, double dx, double dy, Take take) {
    std::vector<Piece> pieces;
    for (DieLine s : shape.lines)
        if (take(s.kind)) {
            s.x1 += dx, s.x2 += dx, s.y1 += dy, s.y2 += dy;
            Piece p;
            p.kind = s.kind;
            p.s = s;
            p.box.Add(s.x1, s.y1);
            p.box.Add(s.x2, s.y2);
            pieces.push_back(p);
        }
    for (DieArc a : shape.arcs)
        if (take(a.kind)) {
            a.cx += dx, a.cy += dy;
            Piece p;
            p.kind = a.kind;
            p.arc = true;
            p.a = a;
            p.sweep = Sweep(a.start, a.end);
            p.box = ArcBounds(a.cx, a.cy, a.r, a.start, a.end);
            pieces.push_back(p);
        }
    return pieces;
}

std::vector<Piece> KnifePieces(const DieShape& shape, double dx, double dy) {
    return RulePieces(shape, dx, dy, [](int k) { return k == kind::Knife; });
}

bool IsRuleKind(int k) {
    return IsDieKind(k) || k == kind::BalancingKnife;
}

// A piece's end points and its middle.
Pt EndOf(const Piece& p, bool second) {
    if (!p.arc) return second ? Pt{p.s.x2, p.s.y2} : Pt{p.s.x1, p.s.y1};
    return ArcPoint(p.a, second ? p.a.start + p.sweep : p.a.start);
}
Pt AlongOf(const Piece& p, double f) {
    if (!p.arc) return {p.s.x1 + f * (p.s.x2 - p.s.x1), p.s.y1 + f * (p.s.y2 - p.s.y1)};
    return ArcPoint(p.a, p.a.start + f * p.sweep);
}
Pt MiddleOf(const Piece& p) {
    return AlongOf(p, 0.5);
}
bool FullCircle(const Piece& p) {
    return p.arc && p.sweep >= 360.0;
}

// Whether x lies on the piece (within tol).
bool OnPiece(const Piece& p, Pt x, double tol) {
    if (!p.arc) {
        const double dx = p.s.x2 - p.s.x1, dy = p.s.y2 - p.s.y1, len = std::hypot(dx, dy);
        if (len == 0) return std::hypot(x.x - p.s.x1, x.y - p.s.y1) <= tol;
        const double u = ((x.x - p.s.x1) * dx + (x.y - p.s.y1) * dy) / (len * len);
        if (u < -tol / len || u > 1 + tol / len) return false;
        return std::fabs(Cross(dx, dy, x.x - p.s.x1, x.y - p.s.y1)) / len <= tol;
    }
    if (std::fabs(std::hypot(x.x - p.a.cx, x.y - p.a.cy) - p.a.r) > tol) return false;
    return ArcInset(x, p.a, p.sweep) >= 0 ||
           std::hypot(x.x - EndOf(p, false).x, x.y - EndOf(p, false).y) <= tol ||
           std::hypot(x.x - EndOf(p, true).x, x.y - EndOf(p, true).y) <= tol;
}

// How long a stretch of p lies within tol of q where their carriers are tangent within tol (a
// line along an arc, an arc along another of another centre): the places of p whose distance
// from q's carrier is within tol, counted where they lie on q's run too. Zero for two lines,
// which Meets measures on their one carrier.
double AlongTangent(const Piece& p, const Piece& q, double tol) {
    if (!p.arc && !q.arc) return 0;
    // The stretches of p, as (from, to) of its own measure (millimetres along a line, degrees
    // of an arc's sweep from its start), within tol of q's circle or line.
    std::vector<std::pair<double, double>> near;
    double span = 0, scale = 1;  // p's measure, and millimetres a unit of it
    if (!p.arc) {
        const DieArc& a = q.a;
        const double dx = p.s.x2 - p.s.x1, dy = p.s.y2 - p.s.y1, len = std::hypot(dx, dy);
        span = len;
        const double t0 = ((a.cx - p.s.x1) * dx + (a.cy - p.s.y1) * dy) / len;
        const double h = std::fabs(Cross(dx, dy, a.cx - p.s.x1, a.cy - p.s.y1)) / len;
        const double outer = (a.r + tol) * (a.r + tol) - h * h;
        if (outer < 0) return 0;
        const double inner = a.r > tol ? (a.r - tol) * (a.r - tol) - h * h : -1;
        const double o = std::sqrt(outer), i = inner > 0 ? std::sqrt(inner) : 0;
        near = {{t0 - o, t0 - i}, {t0 + i, t0 + o}};
    } else {
        span = p.sweep, scale = p.a.r * kPi / 180.0;
        // The angles about p's centre toward q's centre (or, for q a line, toward its foot).
        double D = 0, toward = 0;
        std::pair<double, double> band;  // the range of cos(angle off toward) within tol of q
        if (q.arc) {
            const double dx = q.a.cx - p.a.cx, dy = q.a.cy - p.a.cy;
            D = std::hypot(dx, dy);
            if (D == 0) return 0;
            toward = std::atan2(dy, dx) * 180.0 / kPi;
            const double R = p.a.r, lo = std::max(0.0, q.a.r - tol), hi = q.a.r + tol;
            band = {(R * R + D * D - hi * hi) / (2 * R * D),
                    (R * R + D * D - lo * lo) / (2 * R * D)};
        } else {
            const double dx = q.s.x2 - q.s.x1, dy = q.s.y2 - q.s.y1, len = std::hypot(dx, dy);
            const double u = ((p.a.cx - q.s.x1) * dx + (p.a.cy - q.s.y1) * dy) / (len * len);
            const double fx = q.s.x1 + u * dx - p.a.cx, fy = q.s.y1 + u * dy - p.a.cy;
            D = std::hypot(fx, fy);
            if (D == 0) return 0;
            toward = std::atan2(fy, fx) * 180.0 / kPi;
            // A place at angle off from the foot's direction lies R cos(off) along it.
            band = {(D - tol) / p.a.r, (D + tol) / p.a.r};
        }
        const double c0 = std::clamp(band.first, -1.0, 1.0),
                     c1 = std::clamp(band.second, -1.0, 1.0);
        if (band.first > 1 || band.second < -1) return 0;
        const double a0 = std::acos(c1) * 180.0 / kPi, a1 = std::acos(c0) * 180.0 / kPi;
        // Both sides of the direction, as offsets from p's start (taken round the circle).
        const double base = Mod360(toward - p.a.start);
        for (double side : {-1.0, 1.0}) {
            double from = base + side * a1, to = base + side * a0;
            if (from > to) std::swap(from, to);
            for (double turn : {-360.0, 0.0, 360.0}) near.push_back({from + turn, to + turn});
        }
    }
    // Each stretch cut to p's run and merged with those it meets, then sampled for the places
    // that lie on q's run too.
    for (auto& [from, to] : near) from = std::max(from, 0.0), to = std::min(to, span);
    std::erase_if(near, [](const auto& n) { return !(n.second > n.first); });
    std::sort(near.begin(), near.end());
    std::vector<std::pair<double, double>> merged;
    for (const auto& n : near)
        if (!merged.empty() && n.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, n.second);
        else
            merged.push_back(n);
    double shared = 0;
    for (const auto& [from, to] : merged) {
        constexpr int kSamples = 64;
        int on = 0;
        for (int k = 0; k < kSamples; ++k) {
            const double at = from + (to - from) * (k + 0.5) / kSamples;
            if (OnPiece(q, AlongOf(p, at / span), tol)) ++on;
        }
        shared += (to - from) * scale * on / kSamples;
    }
    return shared;
}

double LengthOf(const Piece& p) {
    return p.arc ? p.a.r * p.sweep * kPi / 180.0 : std::hypot(p.s.x2 - p.s.x1, p.s.y2 - p.s.y1);
}

// The length of p when the whole of it lies within tol of q (AlongTangent), else 0: a knife
// doubling a stretch of another. A fillet running tangentially onto an edge shares only the
// little of its end that the tolerance takes.
double LyingAlong(const Piece& p, const Piece& q, double tol) {
    const double along = AlongTangent(p, q, tol);
    return along >= LengthOf(p) - tol ? along : 0.0;
}

// Boxes on a grid, to find the pieces near a place without looking at every one.
class Grid {
  public:
    Grid(const std::vector<Piece>& pieces, double pad) : pad_(pad) {
        for (const Piece& p : pieces)
            all_.Add(p.box.minX, p.box.minY), all_.Add(p.box.maxX, p.box.maxY);
        if (pieces.empty()) return;
        const double w = std::max(all_.maxX - all_.minX, 1.0),
                     h = std::max(all_.maxY - all_.minY, 1.0);
        const double side = std::sqrt(static_cast<double>(pieces.size()));
        nx_ = std::clamp(static_cast<int>(side * w / std::max(w, h)) + 1, 1, 256);
        ny_ = std::clamp(static_cast<int>(side * h / std::max(w, h)) + 1, 1, 256);
        cw_ = w / nx_, ch_ = h / ny_;
        cells_.resize(static_cast<std::size_t>(nx_ * ny_));
        seen_.assign(pieces.size(), 0);
        for (std::size_t i = 0; i < pieces.size(); ++i)
            Each(pieces[i].box,
                 [&](std::vector<int>& cell) { cell.push_back(static_cast<int>(i)); });
    }
    // Calls f once for each piece whose box, widened by the pad, may meet the box.
    template <class F>
    void Near(const DieBounds& b, F f) {
        if (cells_.empty()) return;
        ++stamp_;
        Each(b, [&](std::vector<int>& cell) {
            for (int i : cell)
                if (seen_[static_cast<std::size_t>(i)] != stamp_) {
                    seen_[static_cast<std::size_t>(i)] = stamp_;
                    f(static_cast<std::size_t>(i));
                }
        });
    }

  private:
    template <class F>
    void Each(const DieBounds& b, F f) {
        auto col = [&](double x) {
            return std::clamp(static_cast<int>(std::floor((x - all_.minX) / cw_)), 0, nx_ - 1);
        };
        auto row = [&](double y) {
            return std::clamp(static_cast<int>(std::floor((y - all_.minY) / ch_)), 0, ny_ - 1);
        };
        if (!(b.minX - pad_ <= all_.maxX + pad_ && b.maxX + pad_ >= all_.minX - pad_ &&
              b.minY - pad_ <= all_.maxY + pad_ && b.maxY + pad_ >= all_.minY - pad_))
            return;
        const int c0 = col(b.minX - pad_), c1 = col(b.maxX + pad_);
        const int r0 = row(b.minY - pad_), r1 = row(b.maxY + pad_);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) f(cells_[static_cast<std::size_t>(r * nx_ + c)]);
    }
    double pad_;
    DieBounds all_;
    int nx_ = 0, ny_ = 0;
    double cw_ = 1, ch_ = 1;
    std::vector<std::vector<int>> cells_;
    std::vector<unsigned> seen_;
    unsigned stamp_ = 0;
};

DieBounds PointBox(Pt p) {
    DieBounds b;
    b.Add(p.x, p.y);
    return b;
}

// A piece cut between two places along it (fractions of a line, degrees of an arc's sweep).
Piece PartOf(const Piece& p, double from, double to) {
    Piece q = p;
    if (!p.arc) {
        const Pt a = AlongOf(p, from), b = AlongOf(p, to);
        q.s.x1 = a.x, q.s.y1 = a.y, q.s.x2 = b.x, q.s.y2 = b.y;
        q.box = {};
        q.box.Add(a.x, a.y);
        q.box.Add(b.x, b.y);
        return q;
    }
    q.a.start = Mod360(p.a.start + from);
    q.a.end = Mod360(p.a.start + to);
    q.sweep = to - from;
    q.box = ArcBounds(p.a.cx, p.a.cy, p.a.r, p.a.start + from, p.a.start + to);
    if (q.sweep < 360.0) {
        // ArcBounds reads a sweep from the angles: a tiny one would read as a whole circle.
        const Pt a = EndOf(q, false), b = EndOf(q, true);
        if (q.sweep < 1.0) {
            q.box = {};
            q.box.Add(a.x, a.y);
            q.box.Add(b.x, b.y);
        }
    }
    return q;
}

// The knives (the pieces given) split where another's end lies on their run, the split pieces
// joined at nodes (ends closer than tol are one node), and those that bound: the ones left when
// every piece with a free end is taken away, again and again (slits and spurs go).
struct Outline {
    std::vector<Piece> parts;
    std::vector<std::size_t> origin;        // the piece each part was cut from
    std::vector<std::array<int, 2>> nodes;  // each part's end nodes
    std::vector<int> degree;                // of each node, before pruning
    std::vector<bool> bounds;               // whether the part is left after pruning
    std::vector<bool> whole;                // whether the part is its piece uncut
    std::vector<Pt> places;                 // the nodes' places

    std::vector<Piece> Boundary() const {
        std::vector<Piece> out;
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (bounds[i]) out.push_back(parts[i]);
        return out;
    }
};

// Whether x lies within tol of one of the piece's ends: there it meets the end, not the run.
bool NearAnEnd(const Piece& p, Pt x, double tol) {
    if (FullCircle(p)) return false;
    for (bool second : {false, true}) {
        const Pt e = EndOf(p, second);
        if (std::hypot(e.x - x.x, e.y - x.y) <= tol) return true;
    }
    return false;
}

Outline Split(const std::vector<Piece>& pieces, double tol) {
    Outline o;
    Grid grid(pieces, tol);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        // Places along p (fractions or degrees) where another piece's end lies on its run.
        std::vector<double> cuts{0.0, p.arc ? p.sweep : 1.0};
        const double len =
            p.arc ? p.a.r * p.sweep * kPi / 180.0 : std::hypot(p.s.x2 - p.s.x1, p.s.y2 - p.s.y1);
        grid.Near(p.box, [&](std::size_t j) {
            if (j == i) return;
            const Piece& q = pieces[j];
            for (bool second : {false, true}) {
                if (FullCircle(q)) break;
                const Pt e = EndOf(q, second);
                if (!OnPiece(p, e, tol) || Inset(p, e) < 0 || NearAnEnd(p, e, tol)) continue;
                if (p.arc) {
                    cuts.push_back(
                        Mod360(std::atan2(e.y - p.a.cy, e.x - p.a.cx) * 180.0 / kPi - p.a.start));
                } else {
                    const double dx = p.s.x2 - p.s.x1, dy = p.s.y2 - p.s.y1;
                    cuts.push_back(((e.x - p.s.x1) * dx + (e.y - p.s.y1) * dy) /
                                   (dx * dx + dy * dy));
                }
            }
        });
        if (FullCircle(p) && cuts.size() == 2) cuts.push_back(180.0);
        std::sort(cuts.begin(), cuts.end());
        const double span = p.arc ? p.sweep : 1.0;
        // Cuts closer together than tol along the piece are one; an end met within tol of the
        // piece's own end met that (NearAnEnd), so a cut left near an end is one of its own.
        std::vector<double> kept{0.0};
        for (std::size_t k = 1; k < cuts.size(); ++k) {
            if (!(cuts[k] > 0.0) || !(cuts[k] < span)) continue;
            if (kept.size() == 1 || (cuts[k] - kept.back()) / span * len > tol)
                kept.push_back(cuts[k]);
        }
        kept.push_back(span);
        for (std::size_t k = 1; k < kept.size(); ++k) {
            o.parts.push_back(kept.size() == 2 ? p : PartOf(p, kept[k - 1], kept[k]));
            o.origin.push_back(i);
            o.whole.push_back(kept.size() == 2);
        }
    }
    // Nodes: the parts' ends, any two no further apart than tol one node (and so along a chain
    // of such ends). A line between ends of one node is no part (nor an arc shorter than tol):
    // a knife ending on another's run that near the other's end meets both there.
    std::vector<Pt> ends;
    ends.reserve(2 * o.parts.size());
    for (const Piece& part : o.parts) {
        ends.push_back(EndOf(part, false));
        ends.push_back(FullCircle(part) ? ends.back() : EndOf(part, true));
    }
    std::vector<std::size_t> root(ends.size());
    for (std::size_t k = 0; k < root.size(); ++k) root[k] = k;
    auto find = [&](std::size_t k) {
        while (root[k] != k) k = root[k] = root[root[k]];
        return k;
    };
    std::map<std::pair<long long, long long>, std::vector<std::size_t>> cells;
    const double cell = 2 * tol;
    for (std::size_t k = 0; k < ends.size(); ++k) {
        const Pt x = ends[k];
        const long long cx = static_cast<long long>(std::floor(x.x / cell)),
                        cy = static_cast<long long>(std::floor(x.y / cell));
        for (long long a = cx - 1; a <= cx + 1; ++a)
            for (long long b = cy - 1; b <= cy + 1; ++b) {
                const auto at = cells.find({a, b});
                if (at == cells.end()) continue;
                for (std::size_t j : at->second)
                    if (std::hypot(ends[j].x - x.x, ends[j].y - x.y) <= tol)
                        root[find(j)] = find(k);
            }
        cells[{cx, cy}].push_back(k);
    }
    std::vector<int> nodeOf(ends.size(), -1);
    auto node = [&](std::size_t k) {
        const std::size_t r = find(k);
        if (nodeOf[r] < 0) {
            nodeOf[r] = static_cast<int>(o.places.size());
            o.places.push_back(ends[r]);
        }
        return nodeOf[r];
    };
    Outline kept;
    for (std::size_t i = 0; i < o.parts.size(); ++i) {
        const std::array<int, 2> n{node(2 * i), node(2 * i + 1)};
        if (n[0] == n[1] && !FullCircle(o.parts[i]) &&
            (!o.parts[i].arc || !(LengthOf(o.parts[i]) > tol)))
            continue;
        kept.parts.push_back(o.parts[i]);
        kept.origin.push_back(o.origin[i]);
        kept.whole.push_back(o.whole[i]);
        o.nodes.push_back(n);
    }
    o.parts = std::move(kept.parts);
    o.origin = std::move(kept.origin);
    o.whole = std::move(kept.whole);
    o.degree.assign(o.places.size(), 0);
    for (const auto& n : o.nodes)
        ++o.degree[static_cast<std::size_t>(n[0])], ++o.degree[static_cast<std::size_t>(n[1])];
    // Prune parts with a free end until none is left.
    std::vector<int> degree = o.degree;
    o.bounds.assign(o.parts.size(), true);
    std::vector<std::vector<std::size_t>> at(o.places.size());
    for (std::size_t i = 0; i < o.parts.size(); ++i)
        for (int n : o.nodes[i]) at[static_cast<std::size_t>(n)].push_back(i);
    std::vector<std::size_t> free;
    for (std::size_t n = 0; n < degree.size(); ++n)
        if (degree[n] == 1) free.push_back(n);
    while (!free.empty()) {
        const std::size_t n = free.back();
        free.pop_back();
        if (degree[n] != 1) continue;
        for (std::size_t i : at[n]) {
            if (!o.bounds[i]) continue;
            o.bounds[i] = false;
            for (int m : o.nodes[i])
                if (--degree[static_cast<std::size_t>(m)] == 1)
                    free.push_back(static_cast<std::size_t>(m));
        }
    }
    return o;
}

// The pieces that bound the blank (Outline's).
std::vector<Piece> Boundary(const std::vector<Piece>& pieces, double tol) {
    return Split(pieces, tol).Boundary();
}

// Which way a part leaves one of its ends: the angle of its tangent there (turned by an odd
// amount, so that no drawing's direction falls on the cut of the circle) and its curvature, a
// left turn positive, so that a line and an arc leaving one node the same way stay in order.
std::pair<double, double> Leaving(const Piece& p, bool fromSecond) {
    double dx = 0, dy = 0, curve = 0;
    if (!p.arc) {
        dx = p.s.x2 - p.s.x1, dy = p.s.y2 - p.s.y1;
        if (fromSecond) dx = -dx, dy = -dy;
    } else {
        const double t = (fromSecond ? p.a.start + p.sweep : p.a.start) * kPi / 180.0;
        dx = -std::sin(t), dy = std::cos(t);  // along the arc, anticlockwise
        curve = 1.0 / p.a.r;
        if (fromSecond) dx = -dx, dy = -dy, curve = -curve;
    }
    double a = std::atan2(dy, dx) - 0.3183098861837907;
    while (a < 0) a += 2 * kPi;
    return {a, curve};
}

// Twice the area a part sweeps about the origin, run from its first end or from its second.
double SweptArea(const Piece& p, bool fromSecond) {
    double twice = 0;
    if (!p.arc) {
        twice = p.s.x1 * p.s.y2 - p.s.x2 * p.s.y1;
    } else {
        const double t0 = p.a.start * kPi / 180.0, dt = p.sweep * kPi / 180.0, t1 = t0 + dt;
        twice = p.a.r * p.a.r * dt + p.a.cx * p.a.r * (std::sin(t1) - std::sin(t0)) -
                p.a.cy * p.a.r * (std::cos(t1) - std::cos(t0));
    }
    return fromSecond ? -twice : twice;
}

// The parts on the outside of each connected run of the outline: those with the unbounded face
// on one side. A knife between two closed cuts (a flap's edge from outline to outline) has a
// face of the blank on both sides and is left out, and so is a knife joining two blanks, with
// the outside on both: every inside test counts edges of the blank's outer rim and of its holes.
std::vector<Piece> OuterRim(const Outline& o) {
    const std::size_t n = o.parts.size();
    // Half-edge 2i runs part i from its first end, 2i + 1 back from its second.
    std::vector<std::vector<std::size_t>> out(o.places.size());
    std::vector<std::pair<double, double>> leave(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        if (!o.bounds[i]) continue;
        for (std::size_t h : {2 * i, 2 * i + 1}) {
            leave[h] = Leaving(o.parts[i], h % 2 == 1);
            out[static_cast<std::size_t>(o.nodes[i][h % 2])].push_back(h);
        }
    }
    std::vector<std::size_t> pos(2 * n, 0);
    for (auto& hs : out) {
        std::sort(hs.begin(), hs.end(), [&](std::size_t a, std::size_t b) {
            const auto &la = leave[a], &lb = leave[b];
            if (std::fabs(la.first - lb.first) > 1e-9) return la.first < lb.first;
            if (la.second != lb.second) return la.second < lb.second;
            return a < b;
        });
        for (std::size_t k = 0; k < hs.size(); ++k) pos[hs[k]] = k;
    }
    // Each face traced with it on the left: at the node a half-edge reaches, the next is the
    // one leaving just clockwise of the way back.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<std::size_t> face(2 * n, kNone);
    std::vector<double> area;
    for (std::size_t i = 0; i < n; ++i) {
        if (!o.bounds[i]) continue;
        for (std::size_t h0 : {2 * i, 2 * i + 1}) {
            if (face[h0] != kNone) continue;
            const std::size_t f = area.size();
            area.push_back(0);
            for (std::size_t h = h0; face[h] == kNone;) {
                face[h] = f;
                area[f] += SweptArea(o.parts[h / 2], h % 2 == 1);
                const std::size_t back = h ^ 1;
                const auto& at = out[static_cast<std::size_t>(o.nodes[h / 2][back % 2])];
                h = at[(pos[back] + at.size() - 1) % at.size()];
            }
        }
    }
    std::vector<Piece> rim;
    for (std::size_t i = 0; i < n; ++i)
        if (o.bounds[i] && ((area[face[2 * i]] < 0) != (area[face[2 * i + 1]] < 0)))
            rim.push_back(o.parts[i]);
    return rim;
}

// Whether x lies inside the region the boundary pieces enclose (even-odd along a ray in a
// direction no drawing's edges take), and off the pieces themselves. A ray that runs through an
// end of a piece or touches an arc could count that place twice or not at all; then the next
// direction is taken.
bool Inside(const std::vector<Piece>& boundary, Pt x, double tol) {
    for (const Piece& p : boundary)
        if (OnPiece(p, x, tol)) return false;
    static constexpr double kRays[][2] = {{0.8017837257372732, 0.5976143046671968},
                                          {-0.4472135954999579, 0.8944271909999159},
                                          {0.2425356250363330, -0.9701425001453319}};
    const double grazing = 1e-9;
    int first = -1;
    for (const auto& ray : kRays) {
        const double rx = ray[0], ry = ray[1];
        int crossings = 0;
        bool clean = true;
        for (const Piece& p : boundary) {
            if (!p.arc) {
                const double sx = p.s.x2 - p.s.x1, sy = p.s.y2 - p.s.y1;
                const double d = Cross(rx, ry, sx, sy);
                if (d == 0) continue;
                const double t = Cross(p.s.x1 - x.x, p.s.y1 - x.y, sx, sy) / d;
                const double u = Cross(p.s.x1 - x.x, p.s.y1 - x.y, rx, ry) / d;
                if (t > 0 && u > -grazing && u < 1 + grazing &&
                    (std::abs(u) < grazing || std::abs(u - 1) < grazing))
                    clean = false;
                if (t > 0 && u >= 0 && u < 1) ++crossings;
                continue;
            }
            const double fx = x.x - p.a.cx, fy = x.y - p.a.cy;
            const double B = fx * rx + fy * ry, C = fx * fx + fy * fy - p.a.r * p.a.r;
            const double disc = B * B - C;
            if (disc <= 0) continue;
            for (double t : {-B - std::sqrt(disc), -B + std::sqrt(disc)}) {
                if (t <= 0) continue;
                const Pt q{x.x + t * rx, x.y + t * ry};
                const double off =
                    Mod360(std::atan2(q.y - p.a.cy, q.x - p.a.cx) * 180.0 / kPi - p.a.start);
                if (p.sweep < 360.0 - 1e-9 &&
                    (std::abs(off - p.sweep) < 1e-7 || off < 1e-7 || 360.0 - off < 1e-7))
                    clean = false;
                if (off < p.sweep || p.sweep >= 360.0 - 1e-9) ++crossings;
            }
        }
        if (clean) return crossings % 2 == 1;
        if (first < 0) first = crossings;
    }
    // Every direction grazed something: the first one's count.
    return first % 2 == 1;
}

}  // namespace

double ArcSweep(double start, double end) {
    double s = Mod360(end - start);
    if (s == 0.0) s = 360.0;
    return s;
}

void DieBounds::Add(double x, double y) {
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
}

DieBounds ArcBounds(double cx, double cy, double r, double start, double end) {
    DieBounds b;
    DieArc a{0, cx, cy, r, start, end};
    const double sw = Sweep(start, end);
    Pt p0 = ArcPoint(a, start), p1 = ArcPoint(a, start + sw);
    b.Add(p0.x, p0.y);
    b.Add(p1.x, p1.y);
    for (int q = 0; q < 8; ++q) {
        const double ang = q * 90.0;
        if (Mod360(ang - start) <= sw) {
            Pt p = ArcPoint(a, ang);
            b.Add(p.x, p.y);
        }
    }
    return b;
}

DieBounds KeptDieBox(const DieShape& shape) {
    DieBounds b;
    if (shape.die.IsEmpty()) return b;
    b.Add(shape.die.minX, shape.die.minY);
    b.Add(shape.die.maxX, shape.die.maxY);
    return b;
}

DieBounds DieElementBox(const DieShape& shape) {
    DieBounds b;
    for (const DieLine& s : shape.lines)
        if (IsDieKind(s.kind)) {
            b.Add(s.x1, s.y1);
            b.Add(s.x2, s.y2);
        }
    for (const DieArc& a : shape.arcs)
        if (IsDieKind(a.kind)) {
            const DieBounds ab = ArcBounds(a.cx, a.cy, a.r, a.start, a.end);
            b.Add(ab.minX, ab.minY);
            b.Add(ab.maxX, ab.maxY);
        }
    return b;
}

bool AllFinite(const DieShape& shape) {
    for (const DieLine& s : shape.lines)
        if (!Finite({s.x1, s.y1, s.x2, s.y2})) return false;
    for (const DieLine& s : shape.dimensions)
        if (!Finite({s.x1, s.y1, s.x2, s.y2})) return false;
    for (const DieArc& a : shape.arcs)
        if (!Finite({a.cx, a.cy, a.r, a.start, a.end})) return false;
    const LayerExtents& d = shape.die;
    return Finite({d.minX, d.minY, d.maxX, d.maxY});
}

DieShape ReadDieShape(const CVeltranoDoc& d, int layerCode) {
    DieShape shape;
    if (const LayerExtents* box = d.DieBox(layerCode)) shape.die = *box;
    const LayerGroup* g = d.Layer(layerCode);
    if (!g) return shape;
    for (const auto& l : g->m_aLines) shape.lines.push_back({l->kind, l->x1, l->y1, l->x2, l->y2});
    for (const auto& l : g->m_aDimensions)
        shape.dimensions.push_back({l->kind, l->x1, l->y1, l->x2, l->y2});
    for (const auto& a : g->m_aArcs)
        shape.arcs.push_back({a->kind, a->cx, a->cy, a->radius, a->startAngle, a->endAngle});
    return shape;
}

DieFault OutlineFault(const DieShape& shape, double boxTolerance) {
    DieFault fault;
    fault.kind = DieFaultKind::Open;
    const std::vector<Piece> knives = KnifePieces(shape, 0, 0);
    if (knives.empty()) {
        fault.text = "no knife elements";
        return fault;
    }
    DieBounds rest;
    for (const Piece& p : Boundary(knives, kDieTolerance)) {
        rest.Add(p.box.minX, p.box.minY);
        rest.Add(p.box.maxX, p.box.maxY);
    }
    if (rest.Empty()) {
        fault.text = "the knife lines form no closed outline";
        return fault;
    }
    const DieBounds d = KeptDieBox(shape);
    const double bt = boxTolerance;
    if (std::fabs(rest.minX - d.minX) > bt || std::fabs(rest.minY - d.minY) > bt ||
        std::fabs(rest.maxX - d.maxX) > bt || std::fabs(rest.maxY - d.maxY) > bt) {
        fault.text = platform::text::Format(
            "closed outline spans %g,%g .. %g,%g but the die box is %g,%g .. %g,%g", rest.minX,
            rest.minY, rest.maxX, rest.maxY, d.minX, d.minY, d.maxX, d.maxY);
        return fault;
    }
    return {};
}

namespace {

// Reports up to four problems into a fault, the first one's kind and place its own.
struct Reporter {
    DieFault fault;
    int reported = 0;
    void operator()(DieFaultKind kind, double x, double y, const std::string& what) {
        if (reported == 0) fault.kind = kind, fault.x = x, fault.y = y;
        if (++reported <= 4) fault.text += (fault.text.empty() ? "" : "; ") + what;
    }
};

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

}  // namespace

DieFault SoundnessFault(const DieShape& shape, double tol) {
    Reporter report;
    RecordFaults(shape, tol, report);
    DieFault& fault = report.fault;
    int& reported = report.reported;
    if (reported) return fault;

    const std::vector<Piece> pieces = KnifePieces(shape, 0, 0);
    // Pairs are found in the order of their left edges and told in the order of the records.
    std::vector<std::size_t> order(pieces.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
        return pieces[i].box.minX < pieces[j].box.minX;
    });
    enum What { Crosses, Overlaps, Touches };
    struct Found {
        std::size_t i, j;
        What what;
        double length;
        Pt at;
    };
    std::vector<Found> found;
    for (std::size_t a = 0; a < order.size(); ++a)
        for (std::size_t b = a + 1; b < order.size(); ++b) {
            const std::size_t i = std::min(order[a], order[b]), j = std::max(order[a], order[b]);
            const Piece &p = pieces[i], &q = pieces[j];
            if (pieces[order[b]].box.minX > pieces[order[a]].box.maxX + tol) break;
            if (p.box.maxY < q.box.minY - tol || q.box.maxY < p.box.minY - tol) continue;
            double overlap = 0;
            Pt at{};
            if (CrossAt(p, q, tol, at, overlap)) {
                found.push_back({i, j, Crosses, 0, at});
            } else if (overlap <= tol && Tangent(p, q, tol)) {
                // A knife lying along an arc of another centre from end to end cuts its stretch
                // twice; one that only rests on the other touches it.
                overlap = std::max(LyingAlong(p, q, tol), LyingAlong(q, p, tol));
                if (!(overlap > tol) && TouchAt(p, q, tol, at))
                    found.push_back({i, j, Touches, 0, at});
            }
            if (overlap > tol) found.push_back({i, j, Overlaps, overlap, MiddleOf(q)});
        }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return std::tie(a.i, a.j, a.what) < std::tie(b.i, b.j, b.what);
    });
    for (const Found& f : found) {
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
    if (reported > 4) fault.text += platform::text::Format("; %d problems in all", reported);
    return fault;
}

std::string CrossingBetween(const DieShape& shape, const DieShape& other, double dx, double dy,
                            double tol) {
    const std::vector<Piece> mine = KnifePieces(shape, 0, 0), theirs = KnifePieces(other, dx, dy);
    // Copies laid over each other along shared edges cross nowhere: a knife of one inside the
    // other's blank shows it.
    {
        const std::vector<Piece> myBoundary = OuterRim(Split(mine, tol));
        const std::vector<Piece> theirBoundary = OuterRim(Split(theirs, tol));
        auto boxOf = [](const std::vector<Piece>& v) {
            DieBounds b;
            for (const Piece& p : v) {
                b.Add(p.box.minX, p.box.minY);
                b.Add(p.box.maxX, p.box.maxY);
            }
            return b;
        };
        const DieBounds a = boxOf(myBoundary), b = boxOf(theirBoundary);
        for (const auto& [pieces, region, box] :
             {std::tuple{&theirs, &myBoundary, a}, std::tuple{&mine, &theirBoundary, b}})
            for (const Piece& p : *pieces) {
                const Pt m = MiddleOf(p);
                if (m.x < box.minX || m.x > box.maxX || m.y < box.minY || m.y > box.maxY) continue;
                if (Inside(*region, m, tol))
                    return platform::text::Format("knife %s runs inside the other blank",
                                                  Describe(p).c_str());
            }
    }
    for (const Piece& p : mine)
        for (const Piece& q : theirs) {
            if (p.box.maxX < q.box.minX - tol || q.box.maxX < p.box.minX - tol ||
                p.box.maxY < q.box.minY - tol || q.box.maxY < p.box.minY - tol)
                continue;
            double overlap = 0;
            Pt x{};
            if (CrossAt(p, q, tol, x, overlap))
                return platform::text::Format("knives %s and %s cross at (%.4f, %.4f)",
                                              Describe(p).c_str(), Describe(q).c_str(), x.x, x.y);
        }
    return {};
}

namespace {

// Two rules of any die kind lying on one carrier line or circle over more than tol, knives with
// knives too when knivesToo (SoundnessFault looks at those itself).
DieFault DoubledRules(const std::vector<Piece>& rules, bool knivesToo, bool scoresOnKnives,
                      double tol) {
    std::vector<std::size_t> order(rules.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t i, std::size_t j) { return rules[i].box.minX < rules[j].box.minX; });
    DieFault fault;
    std::size_t bestI = 0, bestJ = 0;
    for (std::size_t a = 0; a < order.size(); ++a)
        for (std::size_t b = a + 1; b < order.size(); ++b) {
            const Piece &p = rules[order[a]], &q = rules[order[b]];
            if (q.box.minX > p.box.maxX + tol) break;
            if (p.box.maxY < q.box.minY - tol || q.box.maxY < p.box.minY - tol) continue;
            if (!knivesToo && p.kind == kind::Knife && q.kind == kind::Knife) continue;
            if (scoresOnKnives && (p.kind == kind::Knife) != (q.kind == kind::Knife)) continue;
            if (p.arc != q.arc) continue;
            double overlap = 0;
            Meets(p, q, tol, overlap);
            if (!(overlap > tol)) continue;
            const std::size_t i = std::min(order[a], order[b]), j = std::max(order[a], order[b]);
            if (fault && std::tie(i, j) >= std::tie(bestI, bestJ)) continue;
            bestI = i, bestJ = j;
            const Piece &first = rules[i], &second = rules[j];
            const Pt m = MiddleOf(second);
            fault.kind = DieFaultKind::Overlap;
            fault.x = m.x, fault.y = m.y, fault.length = overlap;
            fault.text = platform::text::Format(
                "%s %s and %s %s lie on one line for %.4f mm", KindName(first.kind),
                Describe(first).c_str(), KindName(second.kind), Describe(second).c_str(), overlap);
        }
    return fault;
}

// A place of the piece off the boundary, to tell which side of it the piece lies on; false
// when every place tried lies on the boundary (a rule doubling it, told elsewhere).
bool PlaceOff(const Piece& p, const std::vector<Piece>& boundary, Grid& grid, double tol, Pt& at) {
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

}  // namespace

DieFault RuleFault(const DieShape& shape, OutlineKind outline, double tol) {
    if (outline == OutlineKind::NotFromSizes) return {};
    const std::vector<Piece> rules = RulePieces(shape, 0, 0, IsRuleKind);
    // Scores milled past the blank run on along its cut edges.
    if (DieFault doubled = DoubledRules(rules, false, outline == OutlineKind::ScoresPastBlank, tol))
        return doubled;

    // The blank: what the knives bound (perforated edges too, for a style cut out along them).
    const bool perforatedCuts = outline == OutlineKind::PerforatedEdges;
    auto cuts = [&](int k) { return k == kind::Knife || (perforatedCuts && k == 3); };
    std::vector<Piece> knives;
    for (const Piece& p : rules)
        if (cuts(p.kind)) knives.push_back(p);
    const Outline o = Split(knives, tol);
    const std::vector<Piece> boundary = o.Boundary(), rim = OuterRim(o);
    if (boundary.empty()) return {};
    Grid grid(boundary, tol);
    DieFault fault;
    // Every knife, the slots, locks and holes inside the blank with the outline's: a crease may
    // end on one, never run on through it.
    Grid knifeGrid(knives, tol);

    // Every other rule inside the blank, crossing none of its edges. Scores milled past the
    // blank on purpose run out of it.
    if (outline != OutlineKind::ScoresPastBlank)
        for (const Piece& p : rules) {
            if (cuts(p.kind) || p.kind == kind::BalancingKnife) continue;
            Pt at{};
            std::string edge;
            // The first of `pieces` near p that p crosses: its place in `at`, its name in `edge`.
            auto crosses = [&](Grid& near, const std::vector<Piece>& pieces) {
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
            if (PlaceOff(p, boundary, grid, tol, at) && !Inside(rim, at, tol)) {
                fault.kind = DieFaultKind::RuleOutside;
                fault.x = at.x, fault.y = at.y;
                fault.text =
                    platform::text::Format("%s %s lies outside the blank at (%.4f, %.4f)",
                                           KindName(p.kind), Describe(p).c_str(), at.x, at.y);
                return fault;
            }
            if (crosses(knifeGrid, knives)) {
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
        if (!PlaceOff(o.parts[i], boundary, grid, tol, at) || Inside(rim, at, tol)) continue;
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

struct BlankRim::Pieces {
    std::vector<Piece> rim;
};

BlankRim::BlankRim(const DieShape& shape, OutlineKind kind, double tol)
    : rim_(std::make_unique<Pieces>()), tol_(tol) {
    const bool perforatedCuts = kind == OutlineKind::PerforatedEdges;
    const std::vector<Piece> cuts = RulePieces(shape, 0, 0, [&](int k) {
        return k == kind::Knife || (perforatedCuts && k == kind::Perforation);
    });
    rim_->rim = OuterRim(Split(cuts, tol));
}
BlankRim::~BlankRim() = default;
bool BlankRim::Empty() const {
    return rim_->rim.empty();
}
bool BlankRim::Inside(double x, double y) const {
    return !rim_->rim.empty() && doc::Inside(rim_->rim, {x, y}, tol_);
}

DieFault BlankFault(const DieShape& drawn, OutlineKind kind) {
    if (kind == OutlineKind::NotFromSizes) return {};
    DieShape shape = drawn;
    DieFault fault = SoundnessFault(shape);
    // A style cut out along its perforated edges closes its outline with them; one whose
    // scores run past the blank is bounded by its knives alone.
    if (!fault && kind == OutlineKind::PerforatedEdges) {
        for (DieLine& l : shape.lines)
            if (l.kind == 3) l.kind = 1;
        for (DieArc& a : shape.arcs)
            if (a.kind == 3) a.kind = 1;
    }
    if (!fault && kind == OutlineKind::ScoresPastBlank) {
        std::erase_if(shape.lines, [](const DieLine& l) { return l.kind != 1; });
        std::erase_if(shape.arcs, [](const DieArc& a) { return a.kind != 1; });
        const DieBounds box = DieElementBox(shape);
        shape.die = {box.minX, box.minY, box.maxX, box.maxY};
    }
    if (!fault) fault = OutlineFault(shape);
    if (!fault) fault = RuleFault(drawn, kind);
    return fault;
}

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
            if (!CrossAt(pieces[i], pieces[j], tol, at, overlap)) return;
            fault.kind = DieFaultKind::Crossing;
            fault.x = at.x, fault.y = at.y;
            fault.text = platform::text::Format("knives %s and %s cross at (%.4f, %.4f)",
                                                Describe(pieces[i]).c_str(),
                                                Describe(pieces[j]).c_str(), at.x, at.y);
        });
        if (fault) return fault;
    }
    return {};
}

DieFault CheckLayoutDies(const CVeltranoDoc& d) {
    for (int code :
         {layer::LayoutBottom, layer::LayoutLid, layer::LayoutBottomLid, layer::FreeLayout,
          layer::LayoutBottomLiner, layer::LayoutLidLiner, layer::LayoutBottomLidLiner}) {
        const DieShape shape = ReadDieShape(d, code);
        if (DieFault fault = LayoutDieFault(shape)) {
            fault.layer = code;
            return fault;
        }
    }
    return {};
}

bool GeneratorResultsFinite(CVeltranoDoc& d) {
    ModelParams p(d);
    NestingData n(d);
    return Finite({p.FoldedLength,
                   p.FoldedWidth,
                   p.FoldedThickness,
                   p.LidFoldedLength,
                   p.LidFoldedWidth,
                   p.LidFoldedThickness,
                   p.PieceCount1,
                   p.PieceCount2,
                   p.PieceCount3,
                   p.PieceCount4,
                   n.PitchX,
                   n.PitchY,
                   n.AltV1OffsetX,
                   n.AltV1StepX,
                   n.AltV1OffsetY,
                   n.AltV1StepY,
                   n.LidAltV1OffsetX,
                   n.LidAltV1StepX,
                   n.LidAltV1OffsetY,
                   n.LidAltV1StepY,
                   n.AltV2OffsetX,
                   n.AltV2StepX,
                   n.AltV2OffsetY,
                   n.AltV2StepY,
                   n.LidAltV2OffsetX,
                   n.LidAltV2StepX,
                   n.LidAltV2OffsetY,
                   n.LidAltV2StepY,
                   n.AltV3OffsetX,
                   n.AltV3StepX,
                   n.AltV3OffsetY,
                   n.AltV3StepY,
                   n.BottomLinerPitchX,
                   n.BottomLinerPitchY,
                   n.BottomLinerAltV1OffsetX,
                   n.BottomLinerAltV1StepX,
                   n.BottomLinerAltV1OffsetY,
                   n.BottomLinerAltV1StepY,
                   n.LidLinerAltV1OffsetX,
                   n.LidLinerAltV1StepX,
                   n.LidLinerAltV1OffsetY,
                   n.LidLinerAltV1StepY,
                   n.BottomLinerAltV2OffsetX,
                   n.BottomLinerAltV2StepX,
                   n.BottomLinerAltV2OffsetY,
                   n.BottomLinerAltV2StepY,
                   n.LidLinerAltV2OffsetX,
                   n.LidLinerAltV2StepX,
                   n.LidLinerAltV2OffsetY,
                   n.LidLinerAltV2StepY});
}

DieFault CheckDie(CVeltranoDoc& d, OutlineKind kind, bool area) {
    if (kind == OutlineKind::NotFromSizes) return {};
    for (int code : {layer::Bottom, layer::Lid, layer::BottomLiner, layer::LidLiner}) {
        const DieShape shape = ReadDieShape(d, code);
        const bool knives = std::any_of(shape.lines.begin(), shape.lines.end(),
                                        [](const DieLine& l) { return l.kind == 1; }) ||
                            std::any_of(shape.arcs.begin(), shape.arcs.end(),
                                        [](const DieArc& a) { return a.kind == 1; });
        if (!knives) {
            if (code != layer::Bottom) continue;
            DieFault none;
            none.kind = DieFaultKind::NoArea;
            none.text = "layer 0 has no knife";
            return none;
        }
        DieFault fault = BlankFault(shape, kind);
        if (!fault && area) {
            d.CopyLayerToWorkLayer(code);
            if (!(d.ComputeKnifeOutlineArea(layer::Work) > 0)) {
                fault.kind = DieFaultKind::NoArea;
                fault.text = "cuts no area";
            }
        }
        if (fault) {
            fault.layer = code;
            return fault;
        }
    }
    if (!GeneratorResultsFinite(d)) {
        DieFault fault;
        fault.kind = DieFaultKind::NotFinite;
        fault.text = "results not finite";
        return fault;
    }
    return {};
}

std::string DieFaultKindWords(DieFaultKind kind, bool pl) {
    switch (kind) {
        case DieFaultKind::None:
            break;
        case DieFaultKind::NotFinite:
            return pl ? "liczby rysunku poza zakresem" : "numbers out of range";
        case DieFaultKind::ZeroLength:
            return pl ? "linia o zerowej długości" : "a rule of no length";
        case DieFaultKind::Crossing:
            return pl ? "dwa noże przecinają się" : "two knives cross";
        case DieFaultKind::Overlap:
            return pl ? "dwie linie leżą na sobie" : "two rules lie on one line";
        case DieFaultKind::Open:
            return pl ? "kontur noży nie zamyka się wokół wykroju"
                      : "the knife outline does not close round the blank";
        case DieFaultKind::NoArea:
            return pl ? "noże nie wycinają żadnej powierzchni" : "the knives cut out no area";
        case DieFaultKind::RuleOutside:
            return pl ? "big lub perforacja wychodzi poza wykrój"
                      : "a crease or perforation runs outside the blank";
        case DieFaultKind::OpenEnd:
            return pl ? "nóż wychodzi poza narożnik" : "a knife runs on past a corner";
        case DieFaultKind::Touching:
            return pl ? "dwa noże stykają się bez materiału między nimi"
                      : "two knives touch with no board between them";
        case DieFaultKind::RuleThroughKnife:
            return pl ? "big lub perforacja przechodzi przez nóż"
                      : "a crease or perforation runs through a knife";
    }
    return {};
}

}  // namespace doc
