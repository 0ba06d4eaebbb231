#include "strength/Compression.h"

#include <cmath>

namespace strength {

namespace {

bool Positive(double v) {
    return std::isfinite(v) && v > 0.0;
}

}  // namespace

double InsidePerimeterMm(double lengthMm, double widthMm) {
    return 2.0 * (lengthMm + widthMm);
}

double McKeeBctNewtons(double ectKnPerM, double caliperMm, double perimeterMm) {
    if (!Positive(ectKnPerM) || !Positive(caliperMm) || !Positive(perimeterMm)) return 0.0;
    // kN/m is N/mm: N/mm x sqrt(mm x mm) is N.
    const double bct = kMcKeeConstant * ectKnPerM * std::sqrt(caliperMm * perimeterMm);
    return std::isfinite(bct) ? bct : 0.0;
}

}  // namespace strength
