// The entity readers of the DXF import. Every lookup stays inside its own entity: a group that
// an entity lacks keeps its default and is never taken from the entity after it.
#include <algorithm>
#include <cmath>

#include "doc/Angles.h"
#include "doc/Intersect.h"
#include "doc/Points.h"
#include "doc/Rotate.h"
#include "import/DxfInternal.h"

namespace importing::dxf {

namespace {

constexpr double kMissing = 1e9;  // far outside the drawing: the adders refuse it
constexpr std::size_t npos = std::string_view::npos;

int KindOf(const Entity& e) {
    return e.kind;
}

// The point of the cubic Bézier curve at s; the squares and the cube of s and the square of
// 1 - s are taken in single precision, as the drawing's curves always were.
doc::CPunkt Bezier(const doc::CPunkt* p, double s) {
    const double u = 1.0 - s;
    const double u2 = static_cast<float>(u * u);
    const double s2 = static_cast<float>(s * s);
    const double s3 = static_cast<float>(s * s * s);
    const double a = u * u * u, b = 3 * u2 * s, c = 3 * u * s2, d = s3;
    return {a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x,
            a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y};
}

// One cubic segment as eight arcs (lines where a piece is nearly straight), or one arc when the
// eight lie on nearly one circle.
void DrawCubic(const doc::CPunkt* p, int kind, Sink& sink) {
    if (p[0] == p[1] && p[2] == p[3]) {
        sink.Line(kind, p[0].x, p[0].y, p[3].x, p[3].y);
        return;
    }
    struct Piece {
        bool arc = false;
        doc::CLuk a;
        doc::CPunkt s, e;
    };
    Piece pieces[8];
    bool allArcs = true;
    for (int k = 0; k < 8; ++k) {
        Piece& q = pieces[k];
        q.s = k == 0 ? p[0] : Bezier(p, k / 8.0);
        q.e = k == 7 ? p[3] : Bezier(p, (k + 1) / 8.0);
        const doc::CPunkt m = Bezier(p, (2 * k + 1) / 16.0);
        q.a.kind = kind;
        q.arc = ArcThroughPoints(q.s, m, q.e, q.a);
        if (q.arc) {
            const double length = doc::ArcLength(q.a);
            q.arc = length > 0 && q.a.radius / length <= 1000;
        }
        allArcs = allArcs && q.arc;
    }
    if (allArcs) {
        const doc::CLuk& last = pieces[7].a;
        double dmax = 0, rmax = 0;
        for (int k = 0; k < 7; ++k) {
            dmax = std::fmax(dmax,
                             doc::Distance({pieces[k].a.cx, pieces[k].a.cy}, {last.cx, last.cy}));
            rmax = std::fmax(rmax, std::fabs(pieces[k].a.radius - last.radius));
        }
        const double rl = last.radius;
        if ((dmax / rl < 0.02 || dmax < 0.3) && (rmax / rl < 0.05 || rmax < 0.5)) {
            const doc::CPunkt mid((p[0].x + 3 * p[1].x + 3 * p[2].x + p[3].x) / 8,
                                  (p[0].y + 3 * p[1].y + 3 * p[2].y + p[3].y) / 8);
            doc::CLuk one;
            one.kind = kind;
            if (ArcThroughPoints(p[0], mid, p[3], one)) {
                sink.Arc(kind, one.cx, one.cy, one.radius, one.startAngle, one.endAngle);
                return;
            }
        }
    }
    for (const Piece& q : pieces) {
        if (q.arc)
            sink.Arc(kind, q.a.cx, q.a.cy, q.a.radius, q.a.startAngle, q.a.endAngle);
        else
            sink.Line(kind, q.s.x, q.s.y, q.e.x, q.e.y);
    }
}

// The arc of a bulge from p to q: through the point at |b| half chords from the chord's middle,
// on the right of p to q for a positive bulge (counter-clockwise). A segment whose ends meet
// (a repeated vertex) draws nothing; one the adders refuse is counted.
void BulgeSegment(int kind, doc::CPunkt p, doc::CPunkt q, double b, Sink& sink, Notes& notes) {
    if (p == q) return;
    if (b == 0.0) {
        notes.refused += !sink.Line(kind, p.x, p.y, q.x, q.y);
        return;
    }
    const doc::CPunkt m = doc::MidPoint(p, q);
    doc::CPunkt d(p.x - m.x, p.y - m.y);
    doc::RotatePoint(d, b > 0 ? 90.0 : -90.0);
    const double f = std::fabs(b);
    notes.refused += !sink.ArcThrough(kind, p, {m.x + f * d.x, m.y + f * d.y}, q);
}

// The segments of a polyline, each with its first vertex's bulge; the last one back to the
// first vertex when closed.
void DrawPolyline(int kind, const std::vector<doc::CPunkt>& points,
                  const std::vector<double>& bulges, bool closed, Sink& sink, Notes& notes) {
    if (points.size() < 2) return;
    for (std::size_t k = 0; k + 1 < points.size(); ++k)
        BulgeSegment(kind, points[k], points[k + 1], bulges[k], sink, notes);
    if (closed) BulgeSegment(kind, points.back(), points.front(), bulges.back(), sink, notes);
}

// Whether a cubic spline is a chain of Bezier pieces: clamped ends, every inner knot three
// times, no weight other than 1. Such a spline is drawn piece by piece.
bool BezierForm(const std::vector<double>& knots, const std::vector<double>& weights) {
    for (double w : weights)
        if (w != 1.0) return false;
    const std::size_t m = knots.size();
    if (m < 8 || (m - 8) % 3 != 0) return false;
    for (std::size_t k = 1; k < 4; ++k)
        if (knots[k] != knots[0] || knots[m - 1 - k] != knots[m - 1]) return false;
    for (std::size_t k = 4; k + 4 < m; k += 3)
        if (!(knots[k] > knots[k - 1]) || knots[k + 1] != knots[k] || knots[k + 2] != knots[k])
            return false;
    return knots[m - 4] > knots[m - 5];
}

// A cubic spline from its knots and weights: each span between two knots is fitted with arcs
// (lines where it runs straight), halved until every piece lies within the tolerance of the
// curve.
class SplineCurve {
  public:
    SplineCurve(const std::vector<double>& t, const std::vector<double>& w,
                const std::vector<doc::CPunkt>& p)
        : t_(t), w_(w), p_(p) {}

    // The point at u within the span [t[k], t[k + 1]] (de Boor, in homogeneous coordinates).
    doc::CPunkt At(std::size_t k, double u) const {
        double x[4], y[4], h[4];
        for (std::size_t j = 0; j < 4; ++j) {
            const std::size_t i = j + k - 3;
            h[j] = w_.empty() ? 1.0 : w_[i];
            x[j] = p_[i].x * h[j];
            y[j] = p_[i].y * h[j];
        }
        for (std::size_t r = 1; r <= 3; ++r)
            for (std::size_t j = 3; j >= r; --j) {
                const std::size_t i = j + k - 3;
                const double a = (u - t_[i]) / (t_[j + 1 + k - r] - t_[i]);
                x[j] = (1 - a) * x[j - 1] + a * x[j];
                y[j] = (1 - a) * y[j - 1] + a * y[j];
                h[j] = (1 - a) * h[j - 1] + a * h[j];
            }
        return {x[3] / h[3], y[3] / h[3]};
    }

    void Draw(int kind, Sink& sink, Notes& notes) const {
        for (std::size_t k = 3; k + 4 < t_.size(); ++k) {
            if (!(t_[k + 1] > t_[k])) continue;
            Fit(k, t_[k], t_[k + 1], At(k, t_[k]), At(k, t_[k + 1]), 0, kind, sink, notes);
        }
    }

  private:
    static constexpr int kMostHalvings = 10;

    void Fit(std::size_t k, double a, double b, doc::CPunkt pa, doc::CPunkt pb, int depth, int kind,
             Sink& sink, Notes& notes) const {
        const double mid = (a + b) / 2;
        const doc::CPunkt pm = At(k, mid);
        if (pa == pb && pm == pa) return;  // a span that stands still draws nothing
        doc::CLuk arc;
        arc.kind = kind;
        bool asArc = ArcThroughPoints(pa, pm, pb, arc);
        if (asArc) {
            const double length = doc::ArcLength(arc);
            asArc = length > 0 && arc.radius / length <= 1000;
        }
        double worst = 0;
        for (int q = 1; q < 8; ++q) {
            if (q == 4) continue;
            const doc::CPunkt c = At(k, a + (b - a) * q / 8);
            const double off = asArc ? std::fabs(doc::Distance({arc.cx, arc.cy}, c) - arc.radius)
                                     : OffLine(pa, pb, c);
            worst = std::fmax(worst, off);
        }
        if (!(worst <= kSplineTolerance) && depth < kMostHalvings) {
            Fit(k, a, mid, pa, pm, depth + 1, kind, sink, notes);
            Fit(k, mid, b, pm, pb, depth + 1, kind, sink, notes);
            return;
        }
        const int added =
            asArc ? sink.Arc(kind, arc.cx, arc.cy, arc.radius, arc.startAngle, arc.endAngle)
                  : (pa == pb ? 1 : sink.Line(kind, pa.x, pa.y, pb.x, pb.y));
        if (!added) ++notes.refused;
    }

    // The distance of c from the segment pa-pb.
    static double OffLine(doc::CPunkt pa, doc::CPunkt pb, doc::CPunkt c) {
        const double dx = pb.x - pa.x, dy = pb.y - pa.y;
        const double len2 = dx * dx + dy * dy;
        double s = len2 > 0 ? ((c.x - pa.x) * dx + (c.y - pa.y) * dy) / len2 : 0;
        s = std::fmin(1.0, std::fmax(0.0, s));
        return doc::Distance({pa.x + s * dx, pa.y + s * dy}, c);
    }

    const std::vector<double>& t_;
    const std::vector<double>& w_;
    const std::vector<doc::CPunkt>& p_;
};

// False when the knots or weights describe no curve: knots that fall back, a span of no
// length, weights that are not positive.
bool DrawBSpline(const std::vector<double>& knots, const std::vector<double>& weights,
                 const std::vector<doc::CPunkt>& points, int kind, Sink& sink, Notes& notes) {
    const std::size_t n = points.size();
    if (n < 4) return false;
    for (std::size_t k = 0; k < knots.size(); ++k)
        if (!std::isfinite(knots[k]) || (k > 0 && knots[k] < knots[k - 1])) return false;
    if (!(knots[n] > knots[3])) return false;
    for (double w : weights)
        if (!(w > 0) || !std::isfinite(w)) return false;
    for (const doc::CPunkt& p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    SplineCurve(knots, weights, points).Draw(kind, sink, notes);
    return true;
}

}  // namespace

void ReadLine(const Entity& e, doc::CLinia& line) {
    line.kind = KindOf(e);
    line.x1 = e.Real("10", kMissing);
    line.y1 = e.Real("20", kMissing);
    line.x2 = e.Real("11", kMissing);
    line.y2 = e.Real("21", kMissing);
}

void ReadArc(const Entity& e, doc::CLuk& arc) {
    arc.kind = KindOf(e);
    arc.cx = e.Real("10", kMissing);
    arc.cy = e.Real("20", kMissing);
    arc.radius = e.Real("40", kMissing);
    arc.startAngle = e.Real("50", kMissing);
    arc.endAngle = e.Real("51", kMissing);
}

void ReadCircle(const Entity& e, doc::CLuk& arc) {
    arc.kind = KindOf(e);
    arc.cx = e.Real("10", kMissing);
    arc.cy = e.Real("20", kMissing);
    arc.radius = e.Real("40", kMissing);
}

void ReadEllipse(const Entity& e, Sink& sink, Notes& notes) {
    const int kind = KindOf(e);
    const double cx = e.Real("10", kMissing), cy = e.Real("20", kMissing);
    const double ax = e.Real("11", kMissing), ay = e.Real("21", kMissing);
    const double r = doc::PointDistance({0, 0}, {ax, ay});
    const double theta = doc::VectorAngle(ax, ay);
    const double ratio = e.Real("40", 1.0);
    // An elliptic arc (41, 42 other than 0 and a full turn) is drawn whole.
    const double t0 = e.Real("41", 0.0), t1 = e.Real("42", 2 * doc::kPi);
    notes.wholeEllipse = std::fabs(t1 - t0 - 2 * doc::kPi) > 1e-6 && std::fabs(t1 - t0) > 1e-9;
    if (ratio == 1.0) {
        notes.refused += !sink.Arc(kind, cx, cy, r, 0, 360);
        return;
    }
    auto at = [&](double t) {
        const double u = t * doc::kPi / 180;
        return doc::CPunkt(cx + r * std::cos(u), cy + ratio * r * std::sin(u));
    };
    for (int i = 0; i < 24; ++i) {
        const double t = 15.0 * i;
        doc::CLuk arc;
        arc.kind = kind;
        if (!ArcThroughPoints(at(t), at(t + 7.5), at(t + 15), arc)) {
            ++notes.refused;
            continue;
        }
        doc::RotateArc(arc, theta, cx, cy);
        notes.refused += !sink.Arc(kind, arc.cx, arc.cy, arc.radius, arc.startAngle, arc.endAngle);
    }
}

std::size_t ReadPolyline(const Entity& e, std::size_t limit, Sink& sink, bool& ended,
                         Notes& notes) {
    const Lines& lines = *e.lines;
    const int kind = KindOf(e);
    const std::size_t fk = e.Find("70");
    const int flags = fk == npos ? 0 : ParseCount(e.Value(fk));
    std::vector<doc::CPunkt> points;
    std::vector<double> bulges;
    ended = false;
    std::size_t i = e.end;
    while (i + 1 < limit && lines[i] == "0") {
        const std::string_view name = lines[i + 1];
        if (name == "VERTEX") {
            const Entity v{&lines, i + 2, EntityEnd(lines, i + 2, limit)};
            points.emplace_back(v.Real("10", 0.0), v.Real("20", 0.0));
            bulges.push_back(v.Real("42", 0.0));
            i = v.end;
        } else {
            if (name == "SEQEND") {
                ended = true;
                i = EntityEnd(lines, i + 2, limit);
            }
            break;
        }
    }
    // Flags 1 (closed) and 128 (the line type runs on through the vertices) draw; 3D
    // polylines, meshes and fitted curves do not.
    if (!ended || points.size() < 2) return i;
    if ((flags & ~129) != 0) {
        notes.otherPolyline = true;
        return i;
    }
    DrawPolyline(kind, points, bulges, (flags & 1) != 0, sink, notes);
    return i;
}

void ReadLwPolyline(const Entity& e, Sink& sink, Notes& notes) {
    const int kind = KindOf(e);
    const std::size_t ck = e.Find("90");
    const std::size_t fk = e.Find("70");
    const int flags = fk == npos ? 0 : ParseCount(e.Value(fk));
    std::size_t count = ck == npos ? npos : static_cast<std::size_t>(ParseCount(e.Value(ck)));
    // The vertices: each 10 with the 20 after it (a vertex without its 20 keeps the last y),
    // and the 42 after them its bulge. Widths are not read.
    std::vector<doc::CPunkt> points;
    std::vector<double> bulges;
    double x = 0, y = 0;
    const std::size_t n = e.Pairs();
    for (std::size_t k = 0; k < n; ++k) {
        const std::string_view c = e.Code(k);
        if (c == "42" && !bulges.empty()) bulges.back() = RealOr(e.Value(k), 0.0);
        if (c != "10") continue;
        if (points.size() >= count) break;
        x = RealOr(e.Value(k), x);
        if (k + 1 < n && e.Code(k + 1) == "20") y = RealOr(e.Value(++k), y);
        points.emplace_back(x, y);
        bulges.push_back(0.0);
    }
    DrawPolyline(kind, points, bulges, (flags & 1) != 0, sink, notes);
}

bool ReadSpline(const Entity& e, Sink& sink, Notes& notes) {
    const int kind = KindOf(e);
    const std::size_t k70 = e.Find("70");
    const std::size_t k71 = e.Find("71", k70 == npos ? 0 : k70 + 1);
    if (k71 == npos) return false;
    const std::size_t k73 = e.Find("73", k71 + 1);
    if (k73 == npos) return false;
    const int degree = ParseCount(e.Value(k71));
    std::size_t n = static_cast<std::size_t>(ParseCount(e.Value(k73)));
    // One pass over the groups: the knots and weights in order, and where the coordinates
    // stand, so that reading the points costs no more than the entity's length.
    std::vector<double> knots, weights;
    std::vector<std::size_t> xs, ys;
    for (std::size_t k = k73 + 1; k < e.Pairs(); ++k) {
        const std::string_view c = e.Code(k);
        if (c == "40")
            knots.push_back(RealOr(e.Value(k), knots.empty() ? 0.0 : knots.back()));
        else if (c == "41")
            weights.push_back(RealOr(e.Value(k), 0.0));
        else if (c == "10")
            xs.push_back(k);
        else if (c == "20")
            ys.push_back(k);
    }
    // No more points than the entity holds: a count beyond them would only repeat the last one.
    if (n > xs.size()) n = xs.size();
    if (degree != 3) return false;

    // Each point's x is the next 10 after the last value taken, its y the next 20 after that; a
    // coordinate without its group keeps the one before.
    std::vector<doc::CPunkt> points;
    points.reserve(n);
    {
        std::size_t cursor = k73 + 1, ix = 0, iy = 0;
        double x = 0, y = 0;
        for (std::size_t i = 0; i < n; ++i) {
            while (ix < xs.size() && xs[ix] < cursor) ++ix;
            if (ix < xs.size()) {
                x = RealOr(e.Value(xs[ix]), x);
                cursor = xs[ix] + 1;
            }
            while (iy < ys.size() && ys[iy] < cursor) ++iy;
            if (iy < ys.size()) {
                y = RealOr(e.Value(ys[iy]), y);
                cursor = ys[iy] + 1;
            }
            points.emplace_back(x, y);
        }
    }
    if (!weights.empty() && weights.size() != n) return false;
    const bool fullKnots = knots.size() == n + 4;
    if (fullKnots && !BezierForm(knots, weights))
        return DrawBSpline(knots, weights, points, kind, sink, notes);

    // Bezier pieces: the control points, with each joint of two pieces repeated so that every
    // piece becomes its own group of four.
    std::vector<doc::CPunkt> v;
    v.reserve(n + n / 3 + 2);
    double knot = 0, previous = 0;
    int counter = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) previous = knot;
        if (i < knots.size()) knot = knots[i];
        v.push_back(points[i]);
        const long m = static_cast<long>(v.size());
        if (counter == degree && knot != previous) {
            if (m - degree - 2 < 0) return false;
            const doc::CPunkt copy = v[static_cast<std::size_t>(m - degree - 2)];
            v.insert(v.begin() + (m - degree - 1), copy);
            counter = 0;
        }
        if (++counter > degree) counter = 0;
    }
    const long m = static_cast<long>(v.size());
    if (m % (degree + 1) != 0) {
        if (m - degree - 1 < 0) return false;
        const doc::CPunkt copy = v[static_cast<std::size_t>(m - degree - 1)];
        v.insert(v.begin() + (m - degree - 1), copy);
    }
    if (v.size() < 2) return false;
    for (std::size_t g = 0; g + 4 <= v.size(); g += 4) DrawCubic(&v[g], kind, sink);
    return true;
}

bool ReadText(const Entity& e, doc::CNapis& text) {
    text.kind = doc::kind::Description;
    text.x = e.Real("10", kMissing);
    text.y = e.Real("20", kMissing);
    text.height = e.Real("40", 10.0);
    text.angle = e.Real("50", 0.0);
    const std::size_t ak = e.Find("72");
    int alignment = ak == npos ? 0 : ParseCount(e.Value(ak)) & 3;
    if (alignment == 3) alignment = 0;
    text.alignment = alignment;
    text.fontType = 0;
    const std::size_t tk = e.Find("1");
    text.text = tk == npos ? std::string() : std::string(e.RawValue(tk));
    return text.x != kMissing && text.y != kMissing;
}

int ColourOf(const Entity& e) {
    const std::size_t k = e.Find("62");
    return k == npos ? kColourByLayer : ParseCount(e.Value(k));
}

std::string_view LayerOf(const Entity& e) {
    const std::size_t k = e.Find("8");
    return k == npos ? std::string_view("0") : e.Value(k);
}

Insertion ReadInsert(const Entity& e) {
    Insertion in;
    in.colour = ColourOf(e);
    in.layer = std::string(LayerOf(e));
    const std::size_t nk = e.Find("2");
    if (nk != npos) in.block = std::string(e.Value(nk));
    in.x = e.Real("10", 0.0);
    in.y = e.Real("20", 0.0);
    in.rotation = e.Real("50", 0.0);
    in.scaleX = e.Real("41", 1.0);
    in.scaleY = e.Real("42", 1.0);
    // A MINSERT's grid; a spacing of 0 puts every copy of that direction on the first one.
    const std::size_t ck = e.Find("70"), rk = e.Find("71");
    in.columnSpacing = e.Real("44", 0.0);
    in.rowSpacing = e.Real("45", 0.0);
    in.columns = ck == npos || in.columnSpacing == 0.0 ? 1 : std::max(1, ParseCount(e.Value(ck)));
    in.rows = rk == npos || in.rowSpacing == 0.0 ? 1 : std::max(1, ParseCount(e.Value(rk)));
    return in;
}

}  // namespace importing::dxf
