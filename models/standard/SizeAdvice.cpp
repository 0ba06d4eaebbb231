#include "models/standard/SizeAdvice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace models::standard {

namespace {

constexpr double kSmallestSize = 1.0, kLargestSize = 4000.0, kSearchStep = 0.1;
// How many places of each way between the field's value and the nearest sound size found are
// tried again for a nearer one (an island of sound sizes the doubling steps stepped over).
constexpr int kIslandSamples = 24;
// Where no step draws, every tenth this near each size is tried (an island a tenth wide).
constexpr double kFineReach = 2.0;
// Two sizes are moved together from 4 mm (narrowed down from there to a tenth) as far as 128
// mm each: twelve ways of three pairs, so the search of a refusal nothing near draws stays
// within a few dozen dies more. Where nothing nearer draws, they go on as far as the limits.
constexpr double kPairFirstStep = 4.0, kPairReach = 128.0;

// How far each size of a way moves for the largest move of them (0: not moved): two by the same
// distance, one of two by half the other's (a rule that ties them, H at most half W, lets them
// grow only so), all three together (L at least W, W and H too small for the glue flap).
// Each from the first distance given on (those before it tried already).
struct Moves {
    std::array<double, 3> by;
    double from = kPairFirstStep;
};
constexpr Moves kEqualPairs[] = {{{1, 1, 0}}, {{1, 0, 1}}, {{0, 1, 1}}};
// Past the equal pairs' reach, and the unequal ones from the start; L and W also at a quarter
// of the other's pace (ECMA E10.21's two cups along L, each some 1,25 W across: L grows 2,5
// times as fast as W).
constexpr Moves kFartherPairs[] = {{{1, 1, 0}, 2 * kPairReach},
                                   {{1, 0, 1}, 2 * kPairReach},
                                   {{0, 1, 1}, 2 * kPairReach},
                                   {{1, 0.5, 0}},
                                   {{1, 0, 0.5}},
                                   {{0, 1, 0.5}},
                                   {{0.5, 1, 0}},
                                   {{0.5, 0, 1}},
                                   {{0, 0.5, 1}},
                                   {{1, 0.25, 0}},
                                   {{0.25, 1, 0}}};
constexpr Moves kAllThree[] = {{{1, 1, 1}}};

// Two or three sizes moved together, each up or down by its share of the largest move: the
// nearest such move that draws, narrowed to a tenth along its line; none where none within the
// limits draws. Told as the values of the sizes moved, L before W before H.
// With bringBack, each size of the move found is then brought back towards its own value as
// far as the die stays sound with the others where they are (one L before W before H), and
// left out where its own value draws: sizes a rule ties need not all have moved as far.
template <std::size_t N>
SizeAdvice NearestSoundMove(const Sizes& sizes, const std::function<bool(const Sizes&)>& sound,
                            const Moves (&moves)[N], double reach, bool bringBack = false) {
    // On the search's grid of tenths.
    auto grid = [](double v) { return std::round(v * 10) / 10; };
    auto inRange = [](double v) { return v >= kSmallestSize && v <= kLargestSize; };
    struct Way {
        std::array<double, 3> by;
        double from;
        bool open = true;
    };
    std::vector<Way> ways;
    for (const Moves& m : moves) {
        std::vector<std::size_t> moved;
        for (std::size_t i = 0; i < 3; ++i)
            if (m.by[i] != 0) moved.push_back(i);
        if (std::any_of(moved.begin(), moved.end(),
                        [&](std::size_t i) { return !std::isfinite(sizes[i]); }))
            continue;
        // Each size moved up or down: the first up before down, then the next.
        const unsigned signs = 1u << moved.size();
        for (unsigned k = 0; k < signs; ++k) {
            std::array<double, 3> by = m.by;
            for (std::size_t j = 0; j < moved.size(); ++j)
                if ((k >> (moved.size() - 1 - j)) & 1u) by[moved[j]] = -by[moved[j]];
            ways.push_back({by, m.from});
        }
    }
    auto at = [&](const Way& w, double d, Sizes& s) {
        s = sizes;
        bool ok = true;
        for (std::size_t i = 0; i < 3; ++i)
            if (w.by[i] != 0) {
                s[i] = grid(s[i] + w.by[i] * d);
                ok = ok && inRange(s[i]);
            }
        return ok;
    };
    // A set of sizes on the grid (a size the style does not use is NaN, unequal to itself).
    auto key = [](const Sizes& s) {
        std::array<long long, 3> k{};
        for (std::size_t i = 0; i < 3; ++i)
            k[i] = std::isfinite(s[i]) ? std::llround(s[i] * 10) : -1;
        return k;
    };
    // Each set of sizes is asked once.
    std::map<std::array<long long, 3>, bool> tried;
    auto soundAt = [&](const Sizes& s) {
        const std::array<long long, 3> k = key(s);
        if (const auto it = tried.find(k); it != tried.end()) return it->second;
        return tried[k] = sound(s);
    };
    // The sizes moved told as the advice, L before W before H.
    auto adviceOf = [&](const Sizes& found, const std::array<double, 3>& by) {
        SizeAdvice a;
        int* fields[3] = {&a.field, &a.field2, &a.field3};
        double* values[3] = {&a.value, &a.value2, &a.value3};
        std::size_t n = 0;
        for (std::size_t i = 0; i < 3; ++i)
            if (by[i] != 0 && found[i] != sizes[i]) {
                *fields[n] = static_cast<int>(i);
                *values[n] = found[i];
                if (n++ == 0) a.up = by[i] > 0;
            }
        a.exact = true;
        return a;
    };
    auto broughtBackOnce = [&](Sizes found, const std::array<double, 3>& by) {
        for (std::size_t i = 0; i < 3; ++i) {
            if (by[i] == 0) continue;
            Sizes s = found;
            s[i] = sizes[i];
            if (soundAt(s)) {
                found = s;
                continue;
            }
            double lo = 0, hi = std::fabs(found[i] - sizes[i]);
            while (hi - lo > kSearchStep) {
                const double mid = (lo + hi) / 2;
                s[i] = grid(sizes[i] + (by[i] > 0 ? mid : -mid));
                if (s[i] == found[i] || !inRange(s[i])) break;
                if (soundAt(s)) {
                    found[i] = s[i];
                    hi = mid;
                } else {
                    lo = mid;
                }
            }
        }
        return found;
    };
    // Until none comes back farther (a size brought back may let one before it follow).
    auto broughtBack = [&](Sizes found, const std::array<double, 3>& by) {
        for (std::array<long long, 3> was{-2, -2, -2}; was != key(found);) {
            was = key(found);
            found = broughtBackOnce(found, by);
        }
        return found;
    };
    double before = 0;
    for (double d = kPairFirstStep; d <= reach; before = d, d *= 2) {
        SizeAdvice best;
        Sizes bestFound{};
        std::array<double, 3> bestBy{};
        double bestDistance = 0;
        for (Way& w : ways) {
            if (!w.open || d < w.from) continue;
            Sizes s;
            if (!at(w, d, s)) {
                w.open = false;
                continue;
            }
            if (!soundAt(s)) continue;
            double lo = before, hi = d;
            Sizes found = s;
            while (hi - lo > kSearchStep) {
                const double mid = (lo + hi) / 2;
                Sizes m;
                if (!at(w, mid, m) || (m == found)) break;
                if (soundAt(m)) {
                    found = m;
                    hi = mid;
                } else {
                    lo = mid;
                }
            }
            if (!best || hi < bestDistance) {
                best = adviceOf(found, w.by);
                bestFound = found;
                bestBy = w.by;
                bestDistance = hi;
            }
        }
        if (best && bringBack) return adviceOf(broughtBack(bestFound, bestBy), bestBy);
        if (best) return best;
        if (std::none_of(ways.begin(), ways.end(), [](const Way& w) { return w.open; })) break;
    }
    return {};
}

}  // namespace

SizeAdvice NearestSoundSize(const Sizes& sizes, const std::function<bool(const Sizes&)>& sound,
                            bool farther) {
    // Each value is tried once: the narrowing and the range's test come back to values the
    // steps tried.
    std::map<std::pair<int, long long>, bool> tried;
    auto soundAt = [&](int field, double value) {
        const auto key = std::make_pair(field, std::llround(value / kSearchStep));
        if (const auto it = tried.find(key); it != tried.end()) return it->second;
        Sizes s = sizes;
        s[static_cast<std::size_t>(field)] = value;
        return tried[key] = sound(s);
    };
    auto inRange = [](double v) { return v >= kSmallestSize && v <= kLargestSize; };
    // The value a distance from the field's own, on the search's grid of tenths.
    auto valueAt = [&](int field, bool up, double distance) {
        const double v = sizes[static_cast<std::size_t>(field)];
        const double raw = up ? v + distance : v - distance;
        return (up ? std::ceil(raw / kSearchStep - 1e-9) : std::floor(raw / kSearchStep + 1e-9)) *
               kSearchStep;
    };
    struct Way {
        int field;
        bool up;
        bool open = true;  // still inside the range
    };
    std::vector<Way> ways;
    for (int f = 0; f < 3; ++f)
        if (std::isfinite(sizes[static_cast<std::size_t>(f)]))
            for (bool up : {true, false}) ways.push_back({f, up});
    double before = 0;
    for (double d = 0.5; d <= 2 * kLargestSize; before = d, d *= 2) {
        SizeAdvice best;
        double bestDistance = 0;
        for (Way& w : ways) {
            if (!w.open) continue;
            // As far as the dialog's limits: "Change the sizes." is told only where no size
            // within them draws.
            const double own = sizes[static_cast<std::size_t>(w.field)];
            double v = valueAt(w.field, w.up, d);
            if (!inRange(v)) {
                v = w.up ? kLargestSize : kSmallestSize;
                w.open = false;
                if (w.up ? v <= own : v >= own) continue;
            }
            if (!soundAt(w.field, v)) continue;
            // Narrow it down: sound at hi, not at lo (the step before).
            double lo = before, hi = std::fabs(v - own);
            while (hi - lo > kSearchStep) {
                const double mid = (lo + hi) / 2;
                const double m = valueAt(w.field, w.up, mid);
                if (std::fabs(m - v) < kSearchStep / 2) break;
                if (soundAt(w.field, m)) {
                    v = m;
                    hi = std::fabs(m - own);
                } else {
                    lo = mid;
                }
            }
            if (!best || hi < bestDistance) {
                best = {w.field, v, w.up};
                bestDistance = hi;
            }
        }
        if (best) {
            // Sound sizes may lie nearer, in an island the doubling steps stepped over: each
            // way is tried again at evenly spaced places short of the distance found, and a
            // sound one is narrowed down from the place before it.
            for (const Way& w : ways) {
                const double own = sizes[static_cast<std::size_t>(w.field)];
                const double step = std::max(kSearchStep, bestDistance / kIslandSamples);
                double prev = 0;
                for (double e = step; e < bestDistance - kSearchStep / 2; prev = e, e += step) {
                    const double v = valueAt(w.field, w.up, e);
                    if (!inRange(v)) break;
                    if (!soundAt(w.field, v)) continue;
                    double lo = prev, hi = std::fabs(v - own), found = v;
                    while (hi - lo > kSearchStep) {
                        const double mid = (lo + hi) / 2;
                        const double m = valueAt(w.field, w.up, mid);
                        if (std::fabs(m - found) < kSearchStep / 2) break;
                        if (soundAt(w.field, m)) {
                            found = m;
                            hi = std::fabs(m - own);
                        } else {
                            lo = mid;
                        }
                    }
                    if (hi < bestDistance) {
                        best = {w.field, found, w.up};
                        bestDistance = hi;
                    }
                    break;
                }
            }
            // A range is named only where it draws on: the tenths past the value up to half a
            // millimetre beyond, else the value alone.
            for (int k = 1; k <= 5 && !best.exact; ++k) {
                const double u = best.value + (best.up ? k : -k) * kSearchStep;
                if (inRange(u) && !soundAt(best.field, u)) best.exact = true;
            }
            return best;
        }
        if (std::none_of(ways.begin(), ways.end(), [](const Way& w) { return w.open; })) break;
    }
    if (SizeAdvice pair = NearestSoundMove(sizes, sound, kEqualPairs, kPairReach)) return pair;
    // Neither one size nor two drew at the steps, but a size a tenth wide may, between the steps
    // near the sizes typed (an island the doubling stepped over): every tenth within reach of
    // each size, nearest first. Tried last, since each is a die more for every refusal that
    // nothing near draws.
    for (int k = 1; k * kSearchStep <= kFineReach + kSearchStep / 2; ++k) {
        for (const Way& w : ways) {
            const double v = valueAt(w.field, w.up, k * kSearchStep);
            if (!inRange(v) || !soundAt(w.field, v)) continue;
            SizeAdvice best{w.field, v, w.up};
            for (int j = 1; j <= 5 && !best.exact; ++j) {
                const double u = best.value + (best.up ? j : -j) * kSearchStep;
                if (inRange(u) && !soundAt(best.field, u)) best.exact = true;
            }
            return best;
        }
    }
    return farther ? FartherSoundSize(sizes, sound) : SizeAdvice{};
}

SizeAdvice FartherSoundSize(const Sizes& sizes, const std::function<bool(const Sizes&)>& sound) {
    // Two sizes a rule ties may grow only together at another pace than one for one (ECMA
    // B54.20.00.61's H at most half its W): one moved by half (or a quarter of) the other's
    // move, and the pairs
    // past their reach as far as the limits (BoardSupport_02's W at least half its H and 100 mm
    // more, its H some 150 mm over the sizes typed); last all three at once (Kormat
    // Automaticbox_01's W and H, with L at least W).
    const double limit = 2 * kLargestSize;
    if (SizeAdvice pair = NearestSoundMove(sizes, sound, kFartherPairs, limit, true)) return pair;
    return NearestSoundMove(sizes, sound, kAllThree, limit, true);
}

SizeAdvice NearestSoundThickness(double thickness, const std::function<bool(double)>& sound) {
    constexpr double kThinnest = 0.05, kThickest = 20.0, kStep = 0.01;
    if (!std::isfinite(thickness)) return {};
    std::map<long long, bool> tried;
    auto soundAt = [&](double t) {
        const long long key = std::llround(t / kStep);
        if (const auto it = tried.find(key); it != tried.end()) return it->second;
        return tried[key] = sound(static_cast<double>(key) * kStep);
    };
    auto onGrid = [&](double t) { return static_cast<double>(std::llround(t / kStep)) * kStep; };
    SizeAdvice best;
    double bestDistance = 0;
    for (bool up : {true, false}) {
        double before = 0;
        for (double d = kStep;; before = d, d *= 2) {
            double v = onGrid(up ? thickness + d : thickness - d);
            // The last tried is the limit itself.
            const bool last = up ? v >= kThickest : v <= kThinnest;
            if (last) v = up ? kThickest : kThinnest;
            if (up ? v <= thickness : v >= thickness) break;
            d = std::fabs(v - thickness);
            if (best && std::fabs(v - thickness) > bestDistance + kStep / 2 &&
                before >= bestDistance)
                break;
            if (soundAt(v)) {
                // Sound at hi, not at lo.
                double lo = before, hi = std::fabs(v - thickness);
                while (hi - lo > kStep + 1e-9) {
                    const double mid = (lo + hi) / 2;
                    const double m = onGrid(up ? thickness + mid : thickness - mid);
                    if (std::fabs(m - v) < kStep / 2) break;
                    if (soundAt(m)) {
                        v = m;
                        hi = std::fabs(m - thickness);
                    } else {
                        lo = mid;
                    }
                }
                if (!best || hi < bestDistance) {
                    best = {kThicknessField, v, up};
                    bestDistance = hi;
                }
                break;
            }
            if (last) break;
        }
    }
    for (int k = 1; best && k <= 5 && !best.exact; ++k) {
        const double u = onGrid(best.value + (best.up ? k : -k) * kStep);
        if (u >= kThinnest && u <= kThickest && !soundAt(u)) best.exact = true;
    }
    return best;
}

}  // namespace models::standard
