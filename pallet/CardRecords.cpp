#include "pallet/CardRecords.h"

#include <cmath>

#include "doc/Records.h"

namespace corvesta {

void UpdateArcBounds(CLuk& a) {
    if (a.startAngle == a.endAngle) {
        a.startAngle = 0.0;
        a.endAngle = 360.0;
    } else {
        // Whole turns only; an angle that is not finite cannot be brought into range.
        if (std::isfinite(a.startAngle)) {
            a.startAngle = std::fmod(a.startAngle, 360.0);
            if (a.startAngle < 0.0) a.startAngle += 360.0;
            if (a.startAngle >= 360.0) a.startAngle -= 360.0;
        }
        if (std::isfinite(a.endAngle)) {
            a.endAngle = std::fmod(a.endAngle, 360.0);
            if (a.endAngle <= 0.0) a.endAngle += 360.0;
            if (a.endAngle > 360.0) a.endAngle -= 360.0;
        }
    }
    const float s = static_cast<float>(a.startAngle * 0.0174532925);
    const float e = static_cast<float>(a.endAngle * 0.0174532925);
    const double x1 = a.cx + a.radius * std::cos(s), y1 = a.cy + a.radius * std::sin(s);
    const double x2 = a.cx + a.radius * std::cos(e), y2 = a.cy + a.radius * std::sin(e);
    a.minX = std::fmin(x1, x2);
    a.maxX = std::fmax(x1, x2);
    a.minY = std::fmin(y1, y2);
    a.maxY = std::fmax(y1, y2);
    const bool wraps = a.startAngle > a.endAngle;
    auto passes = [&](double d) {
        return wraps ? (a.startAngle < d || a.endAngle > d) : (a.startAngle < d && d < a.endAngle);
    };
    if (wraps) a.maxX = a.cx + a.radius;
    if (passes(90.0)) a.maxY = a.cy + a.radius;
    if (passes(180.0)) a.minX = a.cx - a.radius;
    if (passes(270.0)) a.minY = a.cy - a.radius;
}

ColorRef GetLineKindCardColor(std::int32_t kind) {
    switch (kind) {
        case doc::kind::Background:
            return 0xFFFFFF;
        case doc::kind::Knife:
            return 0x00C000;
        case doc::kind::Crease:
            return 0x0000FF;
        case doc::kind::Perforation:
            return 0xC0C000;
        case doc::kind::CutCrease:
            return 0xFF00FF;
        case doc::kind::Score:
            return 0xFF0000;
        case doc::kind::Graver:
            return 0x808080;
        case doc::kind::Wood:
            return 0x00C0C0;
        case doc::kind::BalancingKnife:
            return 0x006000;
        case doc::kind::Description:
            return 0x000000;
        case doc::kind::Description01:
            return 0xE0E0E0;
        case doc::kind::Description02:
            return 0xC0C0C0;
        case doc::kind::Description03:
            return 0xA0A0A0;
        default:
            return 0x000000;
    }
}

}  // namespace corvesta
