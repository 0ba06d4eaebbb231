#pragma once
// The die check's pieces, for the check's own files (doc/Die*.cpp): a rule of a layer as a line
// or an arc with its box, and how two pieces meet within the check's tolerance: where their
// carriers cross, whether they only touch, how long they lie on one line or along one another.
#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "doc/DieCheck.h"
#include "doc/Records.h"

namespace doc::diecheck {

inline constexpr double kPi = 3.141592653589793;

inline double Mod360(double a) {
    double m = std::fmod(a, 360.0);
    if (m < 0) m += 360.0;
    return m;
}

inline double Sweep(double start, double end) {
    return ArcSweep(start, end);
}

struct Pt {
    double x, y;
};

Pt ArcPoint(const DieArc& a, double angle);

// A line's piece holds its segment s, an arc's its arc a, in one place: a drawing's pieces are
// many, and each pass reads the one that arc says it is, never the other.
struct Piece {
    Piece() : s{} {}
    int kind = kind::Knife;
    bool arc = false;
    union {
        DieLine s;
        DieArc a;
    };
    double sweep = 0;  // an arc's, kept as split: a tiny piece never reads as a full circle
    DieBounds box;
};

inline double Cross(double ax, double ay, double bx, double by) {
    return ax * by - ay * bx;
}

// Where p lies along the arc, in millimetres from either end: the smaller of the two, or -1
// when p is off the arc's sweep.
double ArcInset(Pt p, const DieArc& a, double sweep);
// Distance of a point along a segment from its nearer end; -1 when it is off the segment.
double SegInset(Pt p, const DieLine& s);

const char* KindName(int k);
std::string Describe(const Piece& p);

// The points where two pieces' carriers meet, for the crossing test; an overlap on one carrier
// is reported through overlap instead (its length).
std::vector<Pt> Meets(const Piece& p, const Piece& q, double tol, double& overlap);
// How far inside a piece a point lies (from its nearer end), or -1 when it is off it.
double Inset(const Piece& p, Pt x);
// Two pieces that only touch (an arc resting on an edge or on another arc): their carriers are
// tangent within tol, so neither cuts into the other by more than that.
bool Tangent(const Piece& p, const Piece& q, double tol);
// Where two pieces whose carriers are tangent within tol (Tangent) touch: the point of each
// nearest the other's carrier, taken on the arc. False for two lines, or circles on one centre.
bool TouchPoint(const Piece& p, const Piece& q, Pt& at);
// Whether two knives touch without meeting at an end: an arc resting on an edge or on another
// arc at a point inside both. No board is left between them there (a hole tangent to the
// outline), yet neither runs into the other.
bool TouchAt(const Piece& p, const Piece& q, double tol, Pt& at);
// Whether two pieces cross: their carriers meet at a point more than tol inside each, and they
// do not merely touch.
bool CrossAt(const Piece& p, const Piece& q, double tol, Pt& at, double& overlap);

// The rule pieces of a layer, moved by (dx, dy), whose kinds the predicate takes.
template <class Take>
std::vector<Piece> RulePieces(const DieShape& shape, double dx, double dy, Take take) {
    std::vector<Piece> pieces;
    std::size_t taken = 0;
    for (const DieLine& s : shape.lines) taken += take(s.kind) ? 1 : 0;
    for (const DieArc& a : shape.arcs) taken += take(a.kind) ? 1 : 0;
    pieces.reserve(taken);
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

std::vector<Piece> KnifePieces(const DieShape& shape, double dx, double dy);
bool IsRuleKind(int k);

// A piece's end points and its middle.
Pt EndOf(const Piece& p, bool second);
Pt AlongOf(const Piece& p, double f);
Pt MiddleOf(const Piece& p);
bool FullCircle(const Piece& p);

// Whether x lies on the piece (within tol).
bool OnPiece(const Piece& p, Pt x, double tol);

// How long a stretch of p lies within tol of q where their carriers are tangent within tol (a
// line along an arc, an arc along another of another centre): the places of p whose distance
// from q's carrier is within tol, counted where they lie on q's run too. Zero for two lines,
// which Meets measures on their one carrier.
double AlongTangent(const Piece& p, const Piece& q, double tol);
double LengthOf(const Piece& p);
// The length of p when the whole of it lies within tol of q (AlongTangent), else 0: a knife
// doubling a stretch of another. A fillet running tangentially onto an edge shares only the
// little of its end that the tolerance takes.
double LyingAlong(const Piece& p, const Piece& q, double tol);

// Copies of one piece, drawn again and again on top of each other: pieces alike to the bit
// (kind, ends or centre, radius and angles). A pass looks at the first of each set for them
// all, so that a thousand copies cost what one does; a finding between two sets holds for every
// pair of their copies. Sets in the order of their first pieces, each set's pieces ascending.
// With the exhaustive search of the tests' reference (DieIndex.h), each piece is a set alone.
struct Copies {
    std::vector<std::size_t> start;  // set s is pieces[start[s] .. start[s + 1]) of `pieces`
    std::vector<std::size_t> pieces;
    std::size_t Count() const { return start.empty() ? 0 : start.size() - 1; }
    std::span<const std::size_t> Of(std::size_t s) const {
        return {pieces.data() + start[s], start[s + 1] - start[s]};
    }
    std::size_t First(std::size_t s) const { return pieces[start[s]]; }
};
Copies CopiesOf(const std::vector<Piece>& pieces);

DieBounds PointBox(Pt p);
// A piece cut between two places along it (fractions of a line, degrees of an arc's sweep).
Piece PartOf(const Piece& p, double from, double to);

}  // namespace doc::diecheck
