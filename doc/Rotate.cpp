#include "doc/Rotate.h"

#include <cmath>

#include "doc/Angles.h"
#include "doc/Intersect.h"
#include "doc/Points.h"

namespace doc {

namespace {

// The turning rule on an offset (x, y); nearAxis applies the rule for |x| < 1e-8.
void Turn(double& x, double& y, double a, bool nearAxis) {
    if (a == 0.0 || a == 360.0) return;
    if (x == 0.0 && y == 0.0) return;
    if (a == 90.0) {
        const double t = x;
        x = -y;
        y = t;
        return;
    }
    if (a == 180.0) {
        x = -x;
        y = -y;
        return;
    }
    if (a == 270.0) {
        const double t = x;
        x = y;
        y = -t;
        return;
    }
    const double r = std::sqrt(x * x + y * y);
    double a0 = VectorAngle(x, y);
    if (nearAxis && x > -0.00000001 && x < 0.00000001) {
        if (y > 0) a0 = 90.0;
        if (y < 0) a0 = 270.0;
    }
    double t = a + a0;
    if (t < 0) t += 360.0;
    if (t > 360.0) t -= 360.0;
    const double rad = t * kPi / 180.0;
    x = r * std::cos(rad);
    y = r * std::sin(rad);
}

void TurnAbout(double& x, double& y, double a, double px, double py, bool nearAxis) {
    double ox = x - px, oy = y - py;
    Turn(ox, oy, a, nearAxis);
    x = ox + px;
    y = oy + py;
}

double FoldWhole(double a) {
    a = FoldStartAngle(a);
    return a;
}

}  // namespace

void RotatePoint(CPunkt& p, double a) {
    if (!std::isfinite(a)) return;
    if (std::fabs(a) >= 1e6) a = std::fmod(a, 360.0);
    const double n = std::trunc(a / 360.0);
    if (a > 0 && n > 0) a -= 360.0 * n;
    if (a < 0 && n <= 0) a += 360.0 - 360.0 * n;
    Turn(p.x, p.y, a, true);
}

void RotateLine(CLinia& l, double a, double px, double py) {
    if (!std::isfinite(a)) return;
    TurnAbout(l.x1, l.y1, a, px, py, true);
    TurnAbout(l.x2, l.y2, a, px, py, true);
}

void RotateArc(CLuk& arc, double a, double px, double py) {
    if (!std::isfinite(a)) return;
    TurnAbout(arc.cx, arc.cy, a, px, py, true);
    arc.startAngle += a;
    arc.endAngle += a;
    NormalizeArcAngles(arc);
    if (arc.startAngle == arc.endAngle) arc.endAngle = arc.startAngle + 360.0;
}

void RotateText(CNapis& t, double a, double px, double py) {
    if (!std::isfinite(a)) return;
    TurnAbout(t.x, t.y, a, px, py, false);
    t.angle = FoldWhole(t.angle + a);
}

void RotatePicture(CPicture& p, double a, double px, double py) {
    if (!std::isfinite(a)) return;
    if (std::fabs(a) >= 1e6) a = std::fmod(a, 360.0);
    const double q = 90.0 * std::trunc(a / 90.0);
    double ox = p.x - px, oy = p.y - py;
    if ((q == 90.0 || q == 180.0 || q == 270.0) && !(ox == 0.0 && oy == 0.0))
        Turn(ox, oy, q, false);
    p.x = ox + px;
    p.y = oy + py;
    p.rotation = FoldWhole(p.rotation + q);
}

void RotatePlacement(CSamplePlacement& pl, double a) {
    if (!std::isfinite(a)) return;
    Turn(pl.x, pl.y, a, false);
    if (a == 0.0 || a == 360.0) return;
    // The sum is reduced to one turn before it becomes an int, so no angle can overflow it.
    double r = std::trunc(static_cast<double>(pl.rotation) + a);
    if (std::fabs(r) >= 1e9) r = std::fmod(r, 360.0);
    int rot = static_cast<int>(r);
    if (rot < 0) rot += 360;
    if (rot >= 360) rot -= 360;
    pl.rotation = rot;
}

void MirrorLine(CLinia& l, const CLinia& axis) {
    if (axis.x1 == axis.x2 && axis.y1 == axis.y2) return;
    const double nx = -(axis.y2 - axis.y1), ny = axis.x2 - axis.x1;
    auto mirror = [&](double& x, double& y) {
        const CLinia normal(axis.kind, x, y, x + nx, y + ny);
        Flag ok = 0;
        const CPunkt f = IntersectLines(axis, normal, &ok);
        x = 2 * f.x - x;
        y = 2 * f.y - y;
    };
    mirror(l.x1, l.y1);
    mirror(l.x2, l.y2);
}

CPunkt PolarPoint(double a, double d) {
    const double rad = a * kPi / 180.0;
    return {d * std::cos(rad), d * std::sin(rad)};
}

void SetLineStartPoint(CLinia& l, CPunkt p) {
    l.x1 = p.x;
    l.y1 = p.y;
}
void SetLineEndPoint(CLinia& l, CPunkt p) {
    l.x2 = p.x;
    l.y2 = p.y;
}
void SetArcStartTowards(CLuk& arc, CPunkt p) {
    arc.startAngle = VectorAngle(p.x - arc.cx, p.y - arc.cy);
}
void SetArcEndTowards(CLuk& arc, CPunkt p) {
    arc.endAngle = VectorAngle(p.x - arc.cx, p.y - arc.cy);
}

}  // namespace doc
