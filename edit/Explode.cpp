/*
 * Divides a length into alternating sections, placed symmetrically so that both ends get an equal
 * shortened piece.
 */
#include "edit/Explode.h"

#include <cmath>

namespace edit {

namespace {

// The number of whole periods between the two end pieces.
long long Periods(double length, double period) {
    // The cast truncates, so a length under two periods gives 0 and only the end pieces remain.
    return static_cast<long long>((length - period) / period);
}

}  // namespace

std::vector<Piece> PerforationPieces(double length, double knife, double gap) {
    const double p = knife + gap;
    // Written as a negation so that a NaN period is refused too.
    if (!(p > 0) || !std::isfinite(length) || length < gap) return {};
    const long long n = Periods(length, p);
    // Length 100 with knife 7 and gap 3 gives n = 9 and e = 3.5: knives at 0 to 3.5, 6.5 to 13.5,
    // up to 86.5 to 93.5, then 100 back to 96.5.
    const double e = (length - static_cast<double>(n) * p - gap) / 2;
    std::vector<Piece> out;
    out.push_back({1, 0, e, false});
    for (long long i = 0; i < n; ++i)
        out.push_back(
            {1, e + static_cast<double>(i) * p + gap, e + static_cast<double>(i + 1) * p, false});
    out.push_back({1, length, length - e, true});
    return out;
}

std::vector<Piece> CutCreasePieces(double length, double knife, double crease) {
    const double p = knife + crease;
    if (!(p > 0) || !std::isfinite(length) || length < knife) return {};
    const long long n = Periods(length, p);
    const double e = (length - static_cast<double>(n) * p - knife) / 2;
    std::vector<Piece> out;
    out.push_back({2, 0, e, false});
    for (long long i = 0; i < n; ++i) {
        const double at = e + static_cast<double>(i) * p;
        out.push_back({1, at, at + knife, false});
        // Ends at the same expression the next knife starts from, so rounding leaves no crack
        // between them.
        out.push_back({2, at + knife, e + static_cast<double>(i + 1) * p, false});
    }
    out.push_back({1, length - e, length - e - knife, true});
    out.push_back({2, length, length - e, true});
    return out;
}

}  // namespace edit
