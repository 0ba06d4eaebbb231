#include "doc/Angles.h"

#include <algorithm>
#include <cmath>

#include "doc/Records.h"

namespace doc {

namespace {
// Beyond this a value is reduced with fmod before the turn-by-turn fold.
constexpr double kFoldReduceBound = 1e6;

double Reduce(double a) {
    return std::fabs(a) >= kFoldReduceBound ? std::fmod(a, 360.0) : a;
}
}  // namespace

double FoldStartAngle(double a) {
    if (!std::isfinite(a)) return a;
    a = Reduce(a);
    while (a < 0.0) a += 360.0;
    while (a >= 360.0) a -= 360.0;
    return a;
}

double FoldEndAngle(double a) {
    if (!std::isfinite(a)) return a;
    a = Reduce(a);
    while (a <= 0.0) a += 360.0;
    while (a > 360.0) a -= 360.0;
    return a;
}

double NormalizeAngle(double angle) {
    if (!(angle > -36000.0 && angle < 36000.0)) return angle;
    return FoldStartAngle(angle);
}

double NormalizeEndAngle(double angle) {
    if (!(angle > -36000.0 && angle < 36000.0)) return angle;
    return FoldEndAngle(angle);
}

void NormalizeArcAngles(CLuk& arc) {
    if (arc.startAngle == arc.endAngle || std::isnan(arc.startAngle) || std::isnan(arc.endAngle) ||
        arc.startAngle + 360.0 == arc.endAngle) {
        arc.startAngle = 0.0;
        arc.endAngle = 360.0;
    }
    arc.startAngle = FoldStartAngle(arc.startAngle);
    arc.endAngle = FoldEndAngle(arc.endAngle);
}

namespace {
// Strictly inside the counter-clockwise sweep from s to e.
bool Crosses(double d, double s, double e) {
    if (s < e) return s < d && d < e;
    if (s > e) return d > s || d < e;
    return false;
}

double EndX(const CLuk& a, double angle) {
    const float t = static_cast<float>(angle * 0.0174532925);
    return a.cx + a.radius * std::cos(static_cast<double>(t));
}
double EndY(const CLuk& a, double angle) {
    const float t = static_cast<float>(angle * 0.0174532925);
    return a.cy + a.radius * std::sin(static_cast<double>(t));
}
}  // namespace

void UpdateArcBounds(CLuk& arc) {
    if (arc.startAngle == arc.endAngle || std::isnan(arc.startAngle) || std::isnan(arc.endAngle)) {
        arc.startAngle = 0.0;
        arc.endAngle = 360.0;
    }
    arc.startAngle = FoldStartAngle(arc.startAngle);
    arc.endAngle = FoldEndAngle(arc.endAngle);
    const double s = arc.startAngle, e = arc.endAngle;
    const double xs = EndX(arc, s), ys = EndY(arc, s), xe = EndX(arc, e), ye = EndY(arc, e);
    arc.minX = std::min(xs, xe);
    arc.maxX = std::max(xs, xe);
    arc.minY = std::min(ys, ye);
    arc.maxY = std::max(ys, ye);
    if (Crosses(0.0, s, e)) arc.maxX = std::max(arc.maxX, arc.cx + arc.radius);
    if (Crosses(90.0, s, e)) arc.maxY = std::max(arc.maxY, arc.cy + arc.radius);
    if (Crosses(180.0, s, e)) arc.minX = std::min(arc.minX, arc.cx - arc.radius);
    if (Crosses(270.0, s, e)) arc.minY = std::min(arc.minY, arc.cy - arc.radius);
}

void UpdatePictureBox(CPicture& p) {
    p.rotation = FoldStartAngle(p.rotation);
    if (p.rotation == 0.0) {
        p.minX = p.x, p.maxX = p.x + p.width, p.minY = p.y, p.maxY = p.y + p.height;
    } else if (p.rotation == 90.0) {
        p.minX = p.x - p.height, p.maxX = p.x, p.minY = p.y, p.maxY = p.y + p.width;
    } else if (p.rotation == 180.0) {
        p.minX = p.x - p.width, p.maxX = p.x, p.minY = p.y - p.height, p.maxY = p.y;
    } else if (p.rotation == 270.0) {
        p.minX = p.x, p.maxX = p.x + p.height, p.minY = p.y - p.width, p.maxY = p.y;
    }
}

}  // namespace doc
