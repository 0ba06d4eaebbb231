#include "doc/DiePieces.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <numeric>
#include <utility>

#include "doc/DieIndex.h"
#include "platform/text/Format.h"

namespace doc::diecheck {

Pt ArcPoint(const DieArc& a, double angle) {
    const double r = angle * kPi / 180.0;
    return {a.cx + a.r * std::cos(r), a.cy + a.r * std::sin(r)};
}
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

double Inset(const Piece& p, Pt x) {
    return p.arc ? ArcInset(x, p.a, p.sweep) : SegInset(x, p.s);
}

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

bool TouchAt(const Piece& p, const Piece& q, double tol, Pt& at) {
    if (!Tangent(p, q, tol) || !TouchPoint(p, q, at)) return false;
    return Inset(p, at) > tol && Inset(q, at) > tol;
}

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

std::vector<Piece> KnifePieces(const DieShape& shape, double dx, double dy) {
    return RulePieces(shape, dx, dy, [](int k) { return k == kind::Knife; });
}

bool IsRuleKind(int k) {
    return IsDieKind(k) || k == kind::BalancingKnife;
}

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

namespace {

// AlongTangent, where a length short of `need` counts as nothing: the stretches near q's
// carrier shorter in all than that are not sampled.
double AlongTangentOf(const Piece& p, const Piece& q, double tol, double need) {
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
    constexpr int kSamples = 64;
    // The most the samples can count, in the order they are summed: every one on q.
    double most = 0;
    for (const auto& [from, to] : merged) most += (to - from) * scale * kSamples / kSamples;
    if (most < need) return 0;
    double shared = 0;
    for (const auto& [from, to] : merged) {
        int on = 0;
        for (int k = 0; k < kSamples; ++k) {
            const double at = from + (to - from) * (k + 0.5) / kSamples;
            if (OnPiece(q, AlongOf(p, at / span), tol)) ++on;
        }
        shared += (to - from) * scale * on / kSamples;
    }
    return shared;
}

}  // namespace

double AlongTangent(const Piece& p, const Piece& q, double tol) {
    return AlongTangentOf(p, q, tol, 0);
}

double LengthOf(const Piece& p) {
    return p.arc ? p.a.r * p.sweep * kPi / 180.0 : std::hypot(p.s.x2 - p.s.x1, p.s.y2 - p.s.y1);
}

double LyingAlong(const Piece& p, const Piece& q, double tol) {
    const double need = LengthOf(p) - tol;
    const double along = AlongTangentOf(p, q, tol, need);
    return along >= need ? along : 0.0;
}
Copies CopiesOf(const std::vector<Piece>& pieces) {
    Copies c;
    const std::size_t n = pieces.size();
    if (ExhaustiveSearch()) {
        c.start.resize(n + 1);
        std::iota(c.start.begin(), c.start.end(), std::size_t{0});
        c.pieces.resize(n);
        std::iota(c.pieces.begin(), c.pieces.end(), std::size_t{0});
        return c;
    }
    using Key = std::array<std::uint64_t, 8>;
    auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    auto key = [&](std::size_t i) {
        const Piece& p = pieces[i];
        return p.arc ? Key{1,
                           static_cast<std::uint64_t>(p.kind),
                           bits(p.a.cx),
                           bits(p.a.cy),
                           bits(p.a.r),
                           bits(p.a.start),
                           bits(p.a.end),
                           bits(p.sweep)}
                     : Key{0,
                           static_cast<std::uint64_t>(p.kind),
                           bits(p.s.x1),
                           bits(p.s.y1),
                           bits(p.s.x2),
                           bits(p.s.y2),
                           0,
                           0};
    };
    // The sets met in the order of their first pieces: an open table of the sets by their key.
    std::size_t size = 16;
    while (size < 2 * n) size *= 2;
    constexpr std::uint32_t kFree = static_cast<std::uint32_t>(-1);
    // A slot holds its set and the upper half of its key's hash: a probe reads a piece only
    // where the halves agree, not at every slot it passes.
    struct Slot {
        std::uint32_t set, tag;
    };
    std::vector<Slot> slots(size, Slot{kFree, 0});
    std::vector<std::uint32_t> setOf(n);
    std::vector<std::size_t> firsts;
    for (std::size_t i = 0; i < n; ++i) {
        const Key k = key(i);
        std::uint64_t h = 0;
        for (std::uint64_t w : k) h = (h ^ w) * 0x9E3779B97F4A7C15ULL, h ^= h >> 31;
        const auto tag = static_cast<std::uint32_t>(h >> 32);
        for (std::size_t s = h & (size - 1);; s = (s + 1) & (size - 1)) {
            if (slots[s].set == kFree) {
                slots[s] = {static_cast<std::uint32_t>(firsts.size()), tag};
                setOf[i] = slots[s].set;
                firsts.push_back(i);
                break;
            }
            if (slots[s].tag == tag && key(firsts[slots[s].set]) == k) {
                setOf[i] = slots[s].set;
                break;
            }
        }
    }
    // Each set's pieces after the sets before it, ascending.
    c.start.assign(firsts.size() + 1, 0);
    for (std::size_t i = 0; i < n; ++i) ++c.start[setOf[i] + 1];
    for (std::size_t s = 1; s < c.start.size(); ++s) c.start[s] += c.start[s - 1];
    c.pieces.resize(n);
    std::vector<std::size_t> fill(c.start.begin(), c.start.end() - 1);
    for (std::size_t i = 0; i < n; ++i) c.pieces[fill[setOf[i]]++] = i;
    return c;
}

DieBounds PointBox(Pt p) {
    DieBounds b;
    b.Add(p.x, p.y);
    return b;
}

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

}  // namespace doc::diecheck
