// The entity readers of the DXF import. Every lookup stays inside its own entity: a group that
// an entity lacks keeps its default and is never taken from the entity after it.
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

// The colour counts only among the entity's first five pairs.
int KindOf(const Entity& e) {
    const std::size_t k = e.Find("62", 0, 5);
    return ImportedKind(k == npos ? 0 : ParseCount(e.Value(k)));
}

double Next(const Entity& e, std::string_view code, std::size_t& cursor, double value) {
    const std::size_t k = e.Find(code, cursor);
    if (k == npos) return value;
    cursor = k + 1;
    return RealOr(e.Value(k), value);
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
// on the right of p to q for a positive bulge (counter-clockwise).
void BulgeSegment(int kind, doc::CPunkt p, doc::CPunkt q, double b, Sink& sink) {
    if (b == 0.0) {
        sink.Line(kind, p.x, p.y, q.x, q.y);
        return;
    }
    const doc::CPunkt m = doc::MidPoint(p, q);
    doc::CPunkt d(p.x - m.x, p.y - m.y);
    doc::RotatePoint(d, b > 0 ? 90.0 : -90.0);
    const double f = std::fabs(b);
    sink.ArcThrough(kind, p, {m.x + f * d.x, m.y + f * d.y}, q);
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
        sink.Arc(kind, cx, cy, r, 0, 360);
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
        if (!ArcThroughPoints(at(t), at(t + 7.5), at(t + 15), arc)) continue;
        doc::RotateArc(arc, theta, cx, cy);
        sink.Arc(kind, arc.cx, arc.cy, arc.radius, arc.startAngle, arc.endAngle);
    }
}

std::size_t ReadPolyline(const Entity& e, std::size_t limit, Sink& sink, bool& ended,
                         Notes& notes) {
    const Lines& lines = *e.lines;
    const int kind = KindOf(e);
    const std::size_t fk = e.Find("70");
    const int flags = fk == npos ? 0 : ParseCount(e.Value(fk));
    // One bulge serves every segment: the first one other than 0.
    double bulge = 0.0;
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
            if (bulge == 0.0) bulge = bulges.back();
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
    // Told when a segment's own bulge differs (the last vertex's counts only when closed).
    for (std::size_t k = 0; k < points.size(); ++k)
        if (bulges[k] != bulge && (k + 1 < points.size() || (flags & 1))) notes.sharedBulge = true;
    for (std::size_t k = 0; k + 1 < points.size(); ++k)
        BulgeSegment(kind, points[k], points[k + 1], bulge, sink);
    if (flags & 1) BulgeSegment(kind, points.back(), points.front(), bulge, sink);
    return i;
}

void ReadLwPolyline(const Entity& e, Sink& sink, Notes& notes) {
    const int kind = KindOf(e);
    const std::size_t ck = e.Find("90");
    const std::size_t fk = e.Find("70");
    const int flags = fk == npos ? 0 : ParseCount(e.Value(fk));
    std::size_t count = ck == npos ? npos : static_cast<std::size_t>(ParseCount(e.Value(ck)));
    // The vertices: each 10 with the 20 after it; a vertex without its 20 keeps the last y.
    std::vector<doc::CPunkt> points;
    double x = 0, y = 0;
    const std::size_t n = e.Pairs();
    for (std::size_t k = 0; k < n && points.size() < count; ++k) {
        if (e.Code(k) == "42" && RealOr(e.Value(k), 0.0) != 0.0) notes.straightBulges = true;
        if (e.Code(k) != "10") continue;
        x = RealOr(e.Value(k), x);
        if (k + 1 < n && e.Code(k + 1) == "20") y = RealOr(e.Value(++k), y);
        points.emplace_back(x, y);
    }
    // Bulges and widths are not read: every segment is straight.
    if (points.size() < 2) return;
    for (std::size_t k = 0; k + 1 < points.size(); ++k)
        sink.Line(kind, points[k].x, points[k].y, points[k + 1].x, points[k + 1].y);
    if (flags & 1)
        sink.Line(kind, points.back().x, points.back().y, points.front().x, points.front().y);
}

bool ReadSpline(const Entity& e, Sink& sink) {
    const int kind = KindOf(e);
    const std::size_t k70 = e.Find("70");
    const std::size_t k71 = e.Find("71", k70 == npos ? 0 : k70 + 1);
    if (k71 == npos) return false;
    const std::size_t k73 = e.Find("73", k71 + 1);
    if (k73 == npos) return false;
    const int degree = ParseCount(e.Value(k71));
    std::size_t n = static_cast<std::size_t>(ParseCount(e.Value(k73)));
    std::size_t knotCursor = k73 + 1, pointCursor = k73 + 1;
    // No more points than the entity holds: a count beyond them would only repeat the last one.
    std::size_t held = 0;
    for (std::size_t k = k73 + 1; k < e.Pairs(); ++k) held += e.Code(k) == "10";
    if (n > held) n = held;
    if (degree != 3) return false;

    // The control points, with each joint of Bézier pieces repeated so that every piece becomes
    // its own group of four.
    std::vector<doc::CPunkt> v;
    v.reserve(n + n / 3 + 2);
    double knot = 0, previous = 0, x = 0, y = 0;
    int counter = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) previous = knot;
        knot = Next(e, "40", knotCursor, knot);
        x = Next(e, "10", pointCursor, x);
        y = Next(e, "20", pointCursor, y);
        v.emplace_back(x, y);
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
    text.text = tk == npos ? std::string() : std::string(e.Value(tk));
    return text.x != kMissing && text.y != kMissing;
}

Insertion ReadInsert(const Entity& e) {
    Insertion in;
    const std::size_t nk = e.Find("2");
    if (nk != npos) in.block = std::string(e.Value(nk));
    in.x = e.Real("10", 0.0);
    in.y = e.Real("20", 0.0);
    in.rotation = e.Real("50", 0.0);
    in.scaleX = e.Real("41", 1.0);
    in.scaleY = e.Real("42", 1.0);
    return in;
}

}  // namespace importing::dxf
