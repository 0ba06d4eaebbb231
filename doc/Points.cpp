#include "doc/Points.h"

#include <cmath>
#include <utility>

namespace doc {

int Sign(int v) {
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

namespace {
// Turn-by-turn fold into [0, period); non-finite values are left to the plain functions.
double FoldPeriod(double a, double period) {
    if (std::fabs(a) >= 1e6) a = std::fmod(a, period);
    while (a < 0.0) a += period;
    while (a >= period) a -= period;
    return a;
}
}  // namespace

double SinDeg(double angle) {
    if (!std::isfinite(angle)) return std::sin(angle);
    double a = FoldPeriod(angle, 360.0);
    bool negate = false;
    if (a >= 180.0) {
        a -= 180.0;
        negate = true;
    }
    if (a >= 90.0) a = 180.0 - a;
    double r;
    if (a == 0.0)
        r = 0.0;
    else if (a == 30.0)
        r = 0.5;
    else if (a == 45.0)
        r = std::sqrt(2.0) / 2.0;
    else if (a == 60.0)
        r = std::sqrt(3.0) / 2.0;
    else if (a == 90.0)
        r = 1.0;
    else
        r = std::sin(a * kPi / 180.0);
    return negate ? -r : r;
}

double CosDeg(double angle) {
    return SinDeg(angle + 90.0);
}

double TanDeg(double angle) {
    if (!std::isfinite(angle)) return std::tan(angle);
    const double a = FoldPeriod(angle, 180.0);
    if (a == 90.0) return 1000000.0;
    if (a == 45.0) return 1.0;
    if (a == 135.0) return -1.0;
    return std::tan(a * kPi / 180.0);
}

double Distance(CPunkt a, CPunkt b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}
double PointDistance(CPunkt a, CPunkt b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}
double AngleOnCircle(CPunkt p, CPunkt c, double r) {
    double a = std::acos(std::fmax(-1.0, std::fmin(1.0, (p.x - c.x) / r))) * 180.0 / kPi;
    if (p.y - c.y < 0) a = -a;
    if (a < 0) a += 360.0;
    return a;
}
double Distance3D(CPunkt3D a, CPunkt3D b) {
    const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}
double LineLength(const CLinia& l) {
    return Distance({l.x1, l.y1}, {l.x2, l.y2});
}

double ArcLength(const CLuk& arc) {
    double sweep = arc.endAngle - arc.startAngle;
    if (sweep <= 0.0) sweep += 360.0;
    return sweep * arc.radius * kPi / 180.0;
}

namespace {
CPunkt ArcPoint(double cx, double cy, double r, double a) {
    return {cx + r * CosDeg(a), cy + r * SinDeg(a)};
}
}  // namespace

CPunkt ArcStartPoint(const CLuk& a) {
    return ArcPoint(a.cx, a.cy, a.radius, a.startAngle);
}
CPunkt ArcEndPoint(const CLuk& a) {
    return ArcPoint(a.cx, a.cy, a.radius, a.endAngle);
}
CPunkt GetArcStartPoint(const CLuk& a) {
    return ArcStartPoint(a);
}
CPunkt GetArcEndPoint(const CLuk& a) {
    return ArcEndPoint(a);
}
CPunkt GetArcStartPoint(const CPathSegment& s) {
    return ArcPoint(s.v1, s.v2, s.v3, s.v4);
}
CPunkt GetArcEndPoint(const CPathSegment& s) {
    return ArcPoint(s.v1, s.v2, s.v3, s.v5);
}
CPunkt LineStartPoint(const CLinia& l) {
    return {l.x1, l.y1};
}
CPunkt LineEndPoint(const CLinia& l) {
    return {l.x2, l.y2};
}
CPunkt LineStartPoint(const CPathSegment& s) {
    return {s.v1, s.v2};
}
CPunkt LineEndPoint(const CPathSegment& s) {
    return {s.v3, s.v4};
}
CPunkt MidPoint(CPunkt a, CPunkt b) {
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
}

void CopyLine(const CLinia& from, CLinia& to) {
    to.kind = from.kind;
    to.selected = from.selected;
    to.bridgeWidth = from.bridgeWidth;
    to.bridgeCount = from.bridgeCount;
    to.x1 = from.x1;
    to.y1 = from.y1;
    to.x2 = from.x2;
    to.y2 = from.y2;
}

void SwapLines(CLinia& a, CLinia& b) {
    CLinia t;
    CopyLine(a, t);
    CopyLine(b, a);
    CopyLine(t, b);
}

void ReverseLine(CLinia& l) {
    std::swap(l.x1, l.x2);
    std::swap(l.y1, l.y2);
}

void SetLinePoint(CPunkt p, CLinia& l, int which) {
    if (which == 1) {
        l.x1 = p.x;
        l.y1 = p.y;
    } else if (which == 2) {
        l.x2 = p.x;
        l.y2 = p.y;
    }
}

void GetLinePoint(CPunkt& p, const CLinia& l, int which) {
    if (which == 1)
        p = {l.x1, l.y1};
    else if (which == 2)
        p = {l.x2, l.y2};
}

int WhichLineEnd(CPunkt p, const CLinia& l) {
    int r = 0;
    if (std::fabs(l.x1 - p.x) < 0.0001 && std::fabs(l.y1 - p.y) < 0.0001) r = 1;
    if (std::fabs(l.x2 - p.x) < 0.0001 && std::fabs(l.y2 - p.y) < 0.0001) r = 2;
    return r;
}

}  // namespace doc
