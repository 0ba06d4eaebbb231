/*
 * Turns a layout layer's grid (kind, counts, gaps) and its sample's nesting values into an ordered
 * list of placements, then copies the sample's records onto those placements. BuildLayout plans
 * first, stores the placements and, unless the document was just loaded, redraws the layer from
 * them. One-sample layouts go through PlanLayout, which lays a small probe to learn how far the
 * steps must grow and then runs the same laying code with the full counts. Layouts 4 and 10, which
 * combine two samples, have their own planner without that search. Planning is not read-only:
 * missing values make it write defaults into the document.
 */
#include "layout/Builders.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Rotate.h"
#include "doc/TextBox.h"
#include "layout/CopyClearance.h"
#include "layout/SharedRules.h"

namespace layout {

namespace {

// Marks a nesting value or a sample size as not set. It is compared by equality, so the test has
// to come before any gap is added to the value.
constexpr double kUnset = 1e9;
constexpr double kMaxUps = 1e7;

using Set = std::array<double, 4>;

// A run of ups along one axis: positions 0, s, 2s ... while p < n s - 0.01.
template <class F>
void Run(unsigned n, double s, F f) {
    // The 0.01 taken off keeps rounding in the repeated sum from adding one up too many: three
    // steps of 100 end at 299.99, so 0, 100 and 200 are placed and 300 is not. A step of zero, a
    // negative one or one that is not a number places nothing, and a tiny one places fewer than
    // asked: two steps of 0.008 end at 0.006 and give a single up.
    const double end = static_cast<double>(n) * s - 0.01;
    int index = 0;
    for (double p = 0.0; p < end; p += s) f(p, index++);
}

int Sign(int v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}
// The sign after dropping the fraction: 1.5 gives 1, -0.7 gives 0. The clamp keeps the cast to int
// in range for huge values, and infinities and non-numbers count as 0.
int SignOfTruncated(double v) {
    if (!std::isfinite(v)) return 0;
    return Sign(static_cast<int>(std::clamp(std::trunc(v), -2.0, 2.0)));
}

bool Contains(const std::string& s, std::string_view part) {
    return s.find(part) != std::string::npos;
}

// In the stacked form of kinds 4 and 5 these models run their columns the opposite way to the
// other models, and gap modes 2 and 4 leave their values alone there.
bool IsColumnDownModel(const std::string& name) {
    return name == "FEFCO 0469" || name == "FEFCO 0470" || name == "FEFCO 0471";
}
// Matters to the gap modes alone: in the stacked form, mode 2 adds no gap for this model in kinds
// 4 and 5, and mode 4 adds none in kind 5.
bool IsGlimmark(const std::string& name) {
    return name == "FLUTE Elmsgard NORLO_Glimmark_01";
}
// Models whose rows take turns in the row form of kinds 4, 5, 10 and 11. The whole name has to
// match, which is why a "v2" needs its own entry.
bool IsBandModel(const std::string& name) {
    static const char* const kBand[] = {"FEFCO 0418",
                                        "FEFCO 0420",
                                        "FEFCO 0421",
                                        "FEFCO 0427",
                                        "FEFCO 0427 v2",
                                        "FEFCO 0429",
                                        "FEFCO 0885",
                                        "FLUTE 0427",
                                        "FLUTE 0427 v2",
                                        "FLUTE NORLO_SpareParts_01",
                                        "FLUTE NORLO_SpareParts_02",
                                        "FLUTE NORLO_SpareParts_03",
                                        "FLUTE NORLO_SpareParts_04",
                                        "FLUTE NORLO_SpareParts_05",
                                        "FLUTE NORLO_TuckLid_01",
                                        "FLUTE Elmsgard KADU_TuckLid_01",
                                        "FLUTE Elmsgard NORLO_TuckLid_02",
                                        "FLUTE Elmsgard Silvane_SpareParts_01"};
    for (const char* m : kBand)
        if (name == m) return true;
    return false;
}

// Brings an angle into 0 to 359, so 450 becomes 90 and -90 becomes 270. PlacedBox and Turned
// switch on exactly 0, 90, 180 and 270, so a rotation has to pass through here before it is
// stored.
int Fold(int r) {
    r %= 360;
    return r < 0 ? r + 360 : r;
}

// The one-sample families and their fields.
enum class Family { Bottom, Lid, BottomLiner, LidLiner };

// Pointers to the sample's values rather than copies, so that PlanLayout can write the stacked
// flag and the gap mode back. A null pointer means the family has no such field and has to be
// tested before use.
struct OneSampleFields {
    Family family = Family::Bottom;
    int sampleLayer = 0;
    double* sampleW = nullptr;  // none for the lid and the lid liner
    double* sampleH = nullptr;
    std::array<double*, 4> nest1{}, nest2{}, nest3{};  // nest3: the bottom only
    unsigned char* stacked = nullptr;
    int* gapMode = nullptr;  // the bottom and the bottom liner
};

// The fields of sample layer 0, 1, 6 or 7.
OneSampleFields FieldsOf(doc::CVeltranoDoc& d, int sampleLayer) {
    // The pointers taken here outlive the two local views n and s, so they rely on the views'
    // members being references to storage that lives elsewhere. Any layer other than 0, 1 and 6 is
    // taken as the lid liner, so the caller has to rule out a bad layer first, as PlanLayout does.
    doc::NestingData n(d);
    const doc::SampleNesting s = doc::NestingOf(d, sampleLayer);
    OneSampleFields f;
    f.sampleLayer = sampleLayer;
    f.nest1 = {&s.AltV1OffsetX, &s.AltV1StepX, &s.AltV1OffsetY, &s.AltV1StepY};
    f.nest2 = {&s.AltV2OffsetX, &s.AltV2StepX, &s.AltV2OffsetY, &s.AltV2StepY};
    f.stacked = &s.AlternateAlongY;
    switch (sampleLayer) {
        case doc::layer::Bottom:
            f.family = Family::Bottom;
            f.sampleW = &n.PitchX;
            f.sampleH = &n.PitchY;
            f.nest3 = {&n.AltV3OffsetX, &n.AltV3StepX, &n.AltV3OffsetY, &n.AltV3StepY};
            f.gapMode = &n.GapMode;
            break;
        case doc::layer::Lid:
            f.family = Family::Lid;
            break;
        case doc::layer::BottomLiner:
            f.family = Family::BottomLiner;
            f.sampleW = &n.BottomLinerPitchX;
            f.sampleH = &n.BottomLinerPitchY;
            f.gapMode = &n.BottomLinerGapMode;
            break;
        default:
            f.family = Family::LidLiner;
            break;
    }
    return f;
}

// A missing field reads as unset. This gives the families without a third nest four unset values,
// which do no harm since kinds 10 and 11 are refused to them.
Set Values(const std::array<double*, 4>& p) {
    Set s{};
    for (std::size_t i = 0; i < 4; ++i) s[i] = p[i] ? *p[i] : kUnset;
    return s;
}

// Collects placements in order, with the indexes of the runs being walked.
struct Out {
    // Ups are appended to the caller's vector, so two collectors on one list, as in
    // PlanBottomLidLayout, keep the order in which they are called. That planner never sets the
    // indexes, so its ups carry 0 for both.
    std::vector<Placement>& list;
    int sample = 0;
    int outer = 0, inner = 0;
    bool outerIsAcross = true;
    PartialPlan* part = nullptr;
    // At the start of each outer run: whether to place its ups.
    bool Wants(int outerRun) const {
        // The run is counted before it is asked for, so outerRuns ends as the number of runs
        // walked, skipped ones included.
        if (!part) return true;
        part->outerRuns = outerRun + 1;
        part->outerIsAcross = outerIsAcross;
        return part->wanted(outerRun);
    }
    // The last two values are the up's index across and its index down. Which of the two walked
    // runs is which depends on outerIsAcross, so that flag has to be set before the first up is
    // placed.
    void operator()(double x, double y, int r) const {
        list.push_back(
            {sample, x, y, Fold(r), outerIsAcross ? outer : inner, outerIsAcross ? inner : outer});
    }
};

// A step grown by more along its own way (a step of none grows forward).
double Grow(double step, double more) {
    // A step of -50 grown by 3 becomes -53: runs that walk backwards widen backwards.
    return step < 0 ? step - more : step + more;
}

// What a one-sample layout's form adds to its steps beyond the gap: after a copy at an even and
// at an odd place of its run, and between the runs.
struct Steps {
    // Indexed by the parity of the place in the run, not by the copy's turn, because kinds 8 and 9
    // begin with a turned copy. The plain kinds have one step for the whole run and read inner[0]
    // alone.
    std::array<double, 2> inner{};
    double outer = 0;
    double across = 0;  // the turned copies moved across their run
};

// A few copies of a layout, each run as long as the others, laid out at some steps.
struct Probe {
    // A reference to a buffer that the next probe clears and refills. Two probes therefore cannot
    // be held side by side: copy the ups of the first before asking for the second.
    const std::vector<Placement>& ups;
    bool outerIsAcross;
};
// Four runs of four are enough to hold neighbours of both parities, copies further along a run and
// both turns of a banded layout, while the pairs to compare stay at 120.
constexpr unsigned kProbeCopies = 4;

// The steps at which every two copies of a one-sample layout lie the gap apart on their rules,
// the smallest found: each step grown in turn, from the one after a copy at an even place of
// its run, then after one at an odd place, then both (the copies further along the run), to the
// step between the runs. A search along one step finds the nearest that keeps the gap: a copy
// moved by t comes at most t nearer, so the step grows by what the gap lacks until the gap
// holds, and where it still lacks after a few such steps (two edges side by side along the
// step), by doubling strides, the last narrowed to a thousandth of a millimetre.
Steps StepsKeepingTheGap(const doc::CVeltranoDoc& d, int sampleLayer, double innerGap,
                         double outerGap, const std::function<Probe(const Steps&)>& probe) {
    // The last search's answer, for the same sample and the same layout: a search of the
    // optimal kind plans each kind many times.
    struct Known {
        // Everything the answer depends on: the sample's rules, both gaps, the direction of the
        // runs and the ups at the form's own steps. An input added to the search has to be added
        // here too, or an old answer is returned for it.
        std::vector<double> key;
        Steps steps;
    };
    // One remembered answer per thread, replaced by the next different question.
    thread_local Known known;
    const SampleRules rules(d, sampleLayer);
    std::vector<double> key = rules.Key();
    key.insert(key.end(), {innerGap, outerGap});
    {
        // Laying the probe without extra steps turns the kind, nesting values and gap mode into
        // plain positions, so a change in one of them that moves an up changes the key. One probe
        // is thus laid even when the answer is already known.
        const Probe start = probe({});
        key.push_back(start.outerIsAcross ? 1 : 0);
        for (const Placement& p : start.ups)
            key.insert(key.end(), {p.x, p.y, static_cast<double>(p.rotation)});
    }
    if (key == known.key) return known.steps;

    // The least distance of the pairs of copies which takes (outer and inner place of each).
    auto least = [&](const Steps& s, double need, auto which) {
        // The result starts at need and can only fall, so a result below need means that some pair
        // is too close, and need itself means that the gap holds. A negative distance, copies
        // cutting into each other, ends the walk at once, so it is not necessarily the worst one.
        const Probe p = probe(s);
        double best = need;
        for (std::size_t i = 0; i < p.ups.size(); ++i)
            for (std::size_t j = i + 1; j < p.ups.size(); ++j) {
                const Placement &a = p.ups[i], &b = p.ups[j];
                const int oa = p.outerIsAcross ? a.acrossIndex : a.downIndex;
                const int ia = p.outerIsAcross ? a.downIndex : a.acrossIndex;
                const int ob = p.outerIsAcross ? b.acrossIndex : b.downIndex;
                const int ib = p.outerIsAcross ? b.downIndex : b.acrossIndex;
                if (!which(oa, ia, ob, ib)) continue;
                best = std::min(best, rules.Distance(a, b, best));
                if (best < 0) return best;
            }
        return best;
    };
    // Copies that cut into each other at the form's own steps are no nest to widen: the die
    // check of the layout tells of them.
    const bool crossing =
        least(Steps{}, std::max(innerGap, outerGap), [](int, int, int, int) { return true; }) < 0;
    // Zero steps are remembered as well, so the pairs are not compared again the next time the
    // same layout is planned.
    if (crossing || rules.Empty()) {
        known = {std::move(key), Steps{}};
        return {};
    }
    // The search from the turned copies moved across their run by `across`.
    auto search = [&](double across) {
        // Each pass stores its growth here and the next starts from it, so their order matters.
        // The steps between the runs come last because widening a run shifts the copies that face
        // the neighbouring run.
        Steps steps;
        steps.across = across;
        // The least t from which the pairs lie need apart, the step grown by set(s, t).
        auto grow = [&](double need, auto set, auto which) {
            auto at = [&](double t) {
                Steps s = steps;
                set(s, t);
                return least(s, need, which);
            };
            // With a need of 3 and a distance of 1 the step grows by 2. Copies that part straight
            // along the step are then done; where they slide past each other the distance rises by
            // less than the step, and the rest is asked for in the next round, eight at most.
            double t = 0, got = at(0);
            for (int k = 0; k < 8 && got < need; ++k) {
                t += need - got;
                got = at(t);
            }
            if (got < need) {
                // From the last failing t the strides double: with a need of 3, t + 3, t + 9 and t
                // + 21 are tried. lo stays at a step that fails and hi ends at one that holds.
                // Giving up returns before set is applied to steps, so the earlier passes' result
                // stays as it was.
                double lo = t, stride = need, hi = t;
                for (;;) {
                    hi = lo + stride;
                    if (at(hi) >= need) break;
                    lo = hi;
                    stride *= 2;
                    // No step keeps the gap (copies that cannot part): as they are.
                    if (stride > 1e6) return 0.0;
                }
                // Halving keeps hi on the side where the gap holds, and hi is what is used, so the
                // answer errs towards a little too wide. A stride of 3 takes twelve halvings to
                // come under a thousandth.
                while (hi - lo > 1e-3) {
                    const double mid = (lo + hi) / 2;
                    (at(mid) >= need ? hi : lo) = mid;
                }
                t = hi;
            }
            set(steps, t);
            return t;
        };
        // A gap of zero or less asks for no widening, so copies that nest may stay as near as
        // their nesting values put them.
        if (innerGap > 0 && !rules.Empty()) {
            // The first two runs: a banded layout's runs take turns.
            for (int parity : {0, 1})
                grow(
                    innerGap,
                    [parity](Steps& s, double t) { s.inner[static_cast<std::size_t>(parity)] = t; },
                    [parity](int oa, int ia, int ob, int ib) {
                        // Direct neighbours within runs 0 and 1 whose first copy stands at a place
                        // of this parity, so each of the two steps is found from the pairs it
                        // separates.
                        return oa == ob && oa < 2 && ib == ia + 1 && ia % 2 == parity;
                    });
            // The third pass looks at every pair within a run, also copies two or three places
            // apart. It adds the same t to both parities, which keeps the difference the first two
            // passes found between them.
            const Steps base = steps;
            grow(
                innerGap,
                [base](Steps& s, double t) {
                    s.inner = {base.inner[0] + t, base.inner[1] + t};
                },
                [](int oa, int, int ob, int) { return oa == ob; });
        }
        if (outerGap > 0 && !rules.Empty()) {
            const Steps base = steps;
            // Compares the pairs lying in different runs, at the inner steps already settled
            // above.
            grow(
                outerGap, [base](Steps& s, double t) { s.outer = base.outer + t; },
                [](int oa, int, int ob, int) { return oa != ob; });
        }

        return steps;
    };
    // The area a copy takes at those steps: its share of the run's length (two copies) times
    // the step between the runs.
    auto area = [&](const Steps& s) {
        // Place 2 is measured rather than place 1, so that both alternating steps are counted. If
        // the third copy lies 400 from the first and the next run 300 away, a copy takes 400 * 300
        // / 2 = 60000. If one of the three ups is missing the area is 0.
        const Probe p = probe(s);
        const Placement *first = nullptr, *third = nullptr, *next = nullptr;
        for (const Placement& u : p.ups) {
            const int o = p.outerIsAcross ? u.acrossIndex : u.downIndex;
            const int i = p.outerIsAcross ? u.downIndex : u.acrossIndex;
            if (o == 0 && i == 0) first = &u;
            if (o == 0 && i == 2) third = &u;
            if (o == 1 && i == 0) next = &u;
        }
        if (!first || !third || !next) return 0.0;
        return std::hypot(third->x - first->x, third->y - first->y) *
               std::hypot(next->x - first->x, next->y - first->y) / 2;
    };
    // Copies side by side along their run keep the gap moved across it by the gap sooner than
    // moved along it past each other's edges: each way is tried where the turned copies move
    // across, and the steps that take the least area are kept.
    Steps steps = search(0);
    // The unmoved answer found above is the one to beat; the two sideways searches run only when
    // there is a gap to keep along the run.
    if (innerGap > 0) {
        const Probe still = probe({});
        // Copied because the probe on the next line overwrites the buffer that still refers to.
        const std::vector<Placement> before(still.ups.begin(), still.ups.end());
        const Probe after = probe({{}, 0, innerGap});
        // Kinds that do not use the move, the plain ones for example, give the same ups again, and
        // the two further searches are spared.
        const bool moves = before != after.ups;
        if (moves) {
            double best = area(steps);
            for (double across : {innerGap, -innerGap}) {
                const Steps s = search(across);
                // The small margin leaves the earlier answer in place on a tie, so rounding does
                // not decide between equal layouts.
                if (const double a = area(s); a < best - 1e-6) {
                    best = a;
                    steps = s;
                }
            }
        }
    }
    known = {std::move(key), steps};
    return steps;
}

}  // namespace

// The combined layouts 4 and 10 give -1 like any unknown layer, so callers have to handle those
// two before they take a negative result as an error.
int SampleLayerOf(int layoutLayer) {
    switch (layoutLayer) {
        case 2:
            return 0;
        case 3:
            return 1;
        case 8:
            return 6;
        case 9:
            return 7;
        default:
            return -1;
    }
}

// A stored -1 counts as 0 and 40 as 32, which also bounds the loops of the combined planner.
unsigned BottomLidCount(int stored) {
    return static_cast<unsigned>(std::clamp(stored, 0, 32));
}
// No upper limit here: PlanLayout judges the product of the two counts instead.
unsigned OneSampleCount(int stored) {
    return stored < 0 ? 0u : static_cast<unsigned>(stored);
}

// Part of the name is enough, unlike the exact comparisons above, so longer names that contain it
// count as well.
bool HasSlantedGap(const std::string& modelName) {
    return Contains(modelName, "FLUTE BoardSupport_01");
}

// Stretches the gap by the slope of the line (across, down): the factor is its length over its
// down part. For a gap of 3, 45 degrees, height 100 and paramC 110, across is 50 and down 60, the
// length is about 78.1, and the result is about 3.9. At 0 degrees, with paramC above the height,
// the gap comes back unchanged.
double SlantedGap(double gap, double angleDeg, double height, double paramC) {
    const double a = angleDeg * 3.141592653589793 / 180.0;
    const double t = std::cos(a) * height;
    const double across = std::sin(a) * t;
    const double down = paramC - std::cos(a) * t;
    // A line without a down part has no such factor; this case, like a result that is not finite,
    // falls back to the gap as given.
    if (down == 0.0) return gap;
    const double g = gap * std::sqrt(across * across + down * down) / down;
    return std::isfinite(g) ? g : gap;
}

// The sample turns about its own origin and is then moved to p. At 90 degrees a point (x, y) goes
// to (-y, x), so a box from (0, 0) to (200, 100) placed at the origin becomes (-100, 0) to (0,
// 200). A rotation outside the four quarter turns gives a default box.
doc::LayerExtents PlacedBox(const doc::LayerExtents& s, const Placement& p) {
    const double x = p.x, y = p.y;
    switch (p.rotation) {
        case 0:
            return {x + s.minX, y + s.minY, x + s.maxX, y + s.maxY};
        case 90:
            return {x - s.maxY, y + s.minX, x - s.minY, y + s.maxX};
        case 180:
            return {x - s.maxX, y - s.maxY, x - s.minX, y - s.minY};
        case 270:
            return {x + s.minY, y - s.maxX, x + s.maxY, y - s.minX};
        default:
            return {};
    }
}

// Widens the given box, so a caller can go on from an earlier result; with no placements it comes
// back as it was.
doc::LayerExtents PlacedBox(doc::LayerExtents box, const doc::LayerExtents& s,
                            const std::vector<Placement>& placements) {
    for (const Placement& p : placements) box.Widen(PlacedBox(s, p));
    return box;
}

// Choice 1 derives the sheet from the layout and its margins and ignores the sheet's width and
// height. Choices 2 and 3 use the fixed size: 1200 wide over a layout from 0 to 1000 runs from
// -100 to 1100. Choice 2 centres the height too, while 3 measures it from the bottom margin. Other
// choices give a default box.
doc::LayerExtents PlaceSheet(const doc::LayerExtents& l, const doc::SheetSpec& s) {
    doc::LayerExtents b;
    switch (s.choice) {
        case 1:
            b = {l.minX - s.minLeftMargin, l.minY - s.bottomMargin, l.maxX + s.minRightMargin,
                 l.maxY + s.minTopMargin};
            break;
        case 2:
            b.minX = (l.minX + l.maxX - s.width) / 2;
            b.maxX = b.minX + s.width;
            b.minY = (l.minY + l.maxY - s.height) / 2;
            b.maxY = b.minY + s.height;
            break;
        case 3:
            b.minX = (l.minX + l.maxX - s.width) / 2;
            b.maxX = b.minX + s.width;
            b.minY = l.minY - s.bottomMargin;
            b.maxY = b.minY + s.height;
            break;
        default:
            break;
    }
    return b;
}

// ------------------------------------------------------------------ one-sample layouts

namespace {
void PlanLayout(doc::CVeltranoDoc& d, int layoutLayer, std::vector<Placement>& list,
                PartialPlan* part);
}  // namespace

std::vector<Placement> PlanOneSampleLayout(doc::CVeltranoDoc& d, int layoutLayer) {
    std::vector<Placement> list;
    PlanOneSampleLayout(d, layoutLayer, list);
    return list;
}

// The caller's vector is emptied and refilled, which lets repeated planning reuse its memory.
void PlanOneSampleLayout(doc::CVeltranoDoc& d, int layoutLayer, std::vector<Placement>& list) {
    PlanLayout(d, layoutLayer, list, nullptr);
}

void PlanOneSampleLayout(doc::CVeltranoDoc& d, int layoutLayer, std::vector<Placement>& list,
                         PartialPlan& part) {
    // Reset here because PlanLayout may return before a run is walked, and the count of an earlier
    // plan would then remain.
    part.outerRuns = 0;
    PlanLayout(d, layoutLayer, list, &part);
}

namespace {

// Reads the form, fills in missing values, refuses what cannot be laid, finds the widened steps
// and then lays the ups. A refused layout is an empty list, not an error.
void PlanLayout(doc::CVeltranoDoc& d, int layoutLayer, std::vector<Placement>& list,
                PartialPlan* part) {
    // Cleared before the first return, so that a refused layout does not leave the ups of the one
    // before.
    list.clear();
    const doc::LayoutGrid* grid = d.Grid(layoutLayer);
    const int sampleLayer = SampleLayerOf(layoutLayer);
    if (!grid || sampleLayer < 0) return;
    const OneSampleFields f = FieldsOf(d, sampleLayer);
    const bool lidStyle = f.family == Family::Lid || f.family == Family::LidLiner;
    const bool bottom = f.family == Family::Bottom;
    const doc::LayerExtents box = *d.DieBox(sampleLayer);
    const std::string& name = d.m_strModelName;
    const bool noName = name.empty();
    const int kind = grid->pattern;
    const unsigned nA = OneSampleCount(grid->columns), nD = OneSampleCount(grid->rows);
    const double gA = grid->gapX, gD = grid->gapY;
    const double boxW = box.maxX - box.minX, boxH = box.maxY - box.minY;

    // Sample size.
    double W = boxW, H = boxH;
    // The stored size replaces the die box's only when both of its values are set and the model
    // has a name. The lid families have no such fields and keep the box.
    if (f.sampleW && *f.sampleW != kUnset && *f.sampleH != kUnset && !noName) {
        W = *f.sampleW;
        H = *f.sampleH;
    }

    // The limit on the counts is tested further down, so the reservation is capped by itself at
    // about a million. Partial plans skip it, as they may want just a few of the runs.
    if (!part) list.reserve(std::min<std::size_t>(static_cast<std::size_t>(nA) * nD, 1u << 20));
    Out placed{list, 0};
    placed.part = part;
    // Nesting values, with the fallback to the sample's box (for every kind).
    Set n1 = Values(f.nest1), n2 = Values(f.nest2), n3 = Values(f.nest3);
    // These values stack turned copies edge to edge. For a box from x 0 to 200 and y 10 to 110
    // they are 200, 220 and -20: the copy turned by 180 degrees at (200, 220) covers x 0 to 200
    // and y 110 to 210, and the next upright copy at y 200 covers 210 to 310.
    const Set fallback{box.maxX + box.minX, 0.0, 2 * box.maxY, -2 * box.minY};
    bool incomplete = noName;
    // An unset step across (index 1) is excused for the bottom and the bottom liner.
    for (int i : {0, 1, 2, 3})
        if ((lidStyle || i != 1) && (n1[i] == kUnset || n2[i] == kUnset)) incomplete = true;
    // The nesting values are replaced in this call's copies alone, but the stacked form and gap
    // mode 0 are stored in the document. For the bottom families mode 0 later puts the sample's
    // width into the step across, which is why that step is not filled in here.
    if (incomplete) {
        for (Set* s : {&n1, &n2}) {
            (*s)[0] = fallback[0];
            (*s)[2] = fallback[2];
            (*s)[3] = fallback[3];
            if (f.family == Family::Lid) (*s)[1] = W;
            if (f.family == Family::LidLiner) (*s)[1] = 0.0;
        }
        *f.stacked = 1;
        if (f.gapMode) *f.gapMode = 0;
    }
    if (bottom) {
        bool unset3 = noName;
        for (double v : n3)
            if (v == kUnset) unset3 = true;
        // One unset value replaces the whole set, so steps of two different nests are not mixed.
        // This comes after the fallback above, so n1 already holds usable values.
        if (unset3) n3 = n1;
    }
    // Counts beyond any sheet (only a damaged file holds them; the dialog allows 32 and the
    // search stays below ten million ups) place nothing rather than exhaust the memory.
    if (static_cast<double>(nA) * nD > kMaxUps) return;
    // A size or step that is not a number (a sample drawn from sizes that draw no box) places
    // nothing rather than copies nowhere.
    if (!std::isfinite(W) || !std::isfinite(H)) return;
    // The steps the form adds to the sample's own: along the copies' runs after a copy of each
    // parity of its place in the run, and between the runs. The gap is added along the axis of
    // each step; copies that nest may still come nearer than that across it, so where the gap is
    // more than nothing the steps grow until every two copies' rules lie the gap apart.
    const bool plain = kind >= 0 && kind <= 3;
    const bool turnedPlain = kind == 1 || kind == 3;
    const bool stackedForm = !plain && *f.stacked != 0;
    // The gaps along the runs and between them.
    const double innerGap = plain ? (turnedPlain ? gA : gD) : (stackedForm ? gD : gA);
    const double outerGap = plain ? (turnedPlain ? gD : gA) : (stackedForm ? gA : gD);
    // Called for the probe and for the real layout alike. Both have to follow the same path,
    // because the steps found on the probe hold for the full counts only if the pattern is the
    // same.
    auto lay = [&](unsigned across, unsigned down, const Steps& more, Out& place) {
        if (kind >= 0 && kind <= 3) {
            const int turn = kind * 90;
            const bool turned = kind == 1 || kind == 3;
            // For a sample of 200 by 100 with gaps 3 and 5, kind 0 steps 203 across and 105 down,
            // while kind 1 steps 105 across and 203 down.
            const double xs = turned ? H + gD : W + gA, ys = turned ? W + gA : H + gD;
            Run(across, xs + more.outer, [&](double x, int i) {
                if (!place.Wants(i)) return;
                Run(down, ys + more.inner[0], [&](double y, int j) {
                    place.outer = i;
                    place.inner = j;
                    place(x, y, turn);
                });
            });
            return;
        }

        const bool stacked = *f.stacked != 0;

        // A copy, because the gap modes below change it, and lay runs many times during the
        // search: changing the originals would add the gap again on each run.
        Set P = (kind == 6 || kind == 7) ? n2 : ((kind == 10 || kind == 11) ? n3 : n1);
        for (double v : P)
            if (!std::isfinite(v)) return;
        const bool columnDown = bottom && IsColumnDownModel(name);
        const bool glimmark = bottom && IsGlimmark(name);
        const bool k45 = kind == 4 || kind == 5, k67 = kind == 6 || kind == 7;
        const bool k89 = kind == 8 || kind == 9;
        double modeGap = 0.0;
        if (f.gapMode) {
            // The stacked form adjusts the values along x by gA, the row form those along y by gD.
            // The pitch adds its own gap afterwards, so in mode 2 a step of 200 with a gap of 3
            // usually gives columns 206 apart, with the turned copies moved 3 further across by
            // modeGap.
            const int mode = *f.gapMode;
            if (stacked) {
                switch (mode) {
                    case 0:
                        P[1] = W;
                        break;
                    case 2:
                        if (k89 || !(k45 && (columnDown || glimmark))) P[1] += gA;
                        break;
                    case 3:
                        if (k67) {
                            P[0] -= gA;
                            P[1] += gA;
                        }
                        break;
                    case 4:
                        // The exceptions differ from those of mode 2: here Glimmark is left out in
                        // kind 5 but gets the gap in kind 4.
                        if (k89 || !((kind == 4 && columnDown) ||
                                     (kind == 5 && (columnDown || glimmark)))) {
                            P[0] += gA;
                            P[1] += gA;
                        }
                        break;
                    case 5:
                        if (k67) {
                            P[0] += gA;
                            P[1] += gA;
                        }
                        break;
                    default:
                        break;
                }
                if (mode == 1 || mode == 2) modeGap = gA;
            } else {
                if (mode == 2) P[3] += gD;
                if (mode == 4) {
                    P[2] += gD;
                    P[3] += gD;
                }
                if (mode == 1 || mode == 2) modeGap = gD;
            }
        }

        const bool turnedKind = kind == 5 || kind == 7 || kind == 9 || kind == 11;
        // Kinds 5, 7, 9 and 11 are their upright kinds turned by +90 degrees as a whole; the
        // upright kinds' (a, b) becomes (-b, a).
        auto put = [&](double a, double b, int t) {
            if (turnedKind)
                place(-b, a, t + 90);
            else
                place(a, b, t);
        };
        // The counts of the upright kind's runs: along x and along y.
        const unsigned runX = turnedKind ? down : across, runY = turnedKind ? across : down;

        if (stacked) {
            // The lid liner takes its width because its own step across may be 0, as in the
            // fallback, and a pitch of nothing would place no columns.
            const double pitch = (f.family == Family::LidLiner ? W : P[1]) + gA + more.outer;
            const bool first8 = k89;
            // The outer run goes along the upright pattern's x, which a turned kind lays down the
            // sheet.
            place.outerIsAcross = !turnedKind;
            if (k45 && columnDown) {
                Run(runX, pitch, [&](double x, int column) {
                    if (!place.Wants(column)) return;
                    double y = 0.0;
                    place.outer = column;
                    for (unsigned i = 0; i < runY; ++i) {
                        place.inner = static_cast<int>(i);
                        const int t = static_cast<int>(i % 2) * 180;
                        if (kind == 5)
                            place(y, x, t + 90);
                        else
                            place(x, -y, t);
                        // The steps are swapped against the ordinary column below: walking the
                        // other way, the step from an upright copy to the turned one is the one
                        // that otherwise leads from turned to upright. The sideways offset is not
                        // used in this form.
                        y += Grow((i % 2 == 0 ? P[3] : P[2]) + gD, more.inner[i % 2]);
                    }
                });
                return;
            }
            Run(runX, pitch, [&](double x, int column) {
                if (!place.Wants(column)) return;
                // Kinds 8 and 9 begin with a turned copy, so their very first up already needs the
                // sideways offset.
                double dx = first8 ? P[0] + modeGap + more.across : 0.0, y = 0.0;
                place.outer = column;
                for (unsigned i = 0; i < runY; ++i) {
                    place.inner = static_cast<int>(i);
                    const bool turnedUp = first8 ? i % 2 == 0 : i % 2 == 1;
                    put(x + dx, y, turnedUp ? 180 : 0);
                    // With steps 220 and -20 and a gap of 5, y goes 0, 225, 210. For a box from y
                    // 10 to 110 the copies then cover 10 to 110, 115 to 215 and 220 to 320. The
                    // step depends on the copy's turn, while the growth depends on its place.
                    y += Grow((turnedUp ? P[3] : P[2]) + gD, more.inner[i % 2]);
                    dx = turnedUp ? 0.0 : P[0] + modeGap + more.across;
                }
            });
            return;
        }

        // Row form.
        double g = gA;
        if ((f.family == Family::Bottom || f.family == Family::BottomLiner) && HasSlantedGap(name))
            g = SlantedGap(gA, d.m_dGlueFlap, d.m_dHeight, d.m_dTopLength);
        // The steps of a row may run to the left. The gap then takes the same sign, so a step of
        // -180 with a gap of 3 becomes -183 instead of closing up.
        const int s = SignOfTruncated(P[1]);
        // The lid's steps across add the gap without the sign factor, except in kind 9.
        const double stepGap = lidStyle && kind != 9 ? gA : s * g;
        const double rowPitch =
            (f.family == Family::LidLiner && kind != 9 ? H : P[3]) + gD + more.outer;
        const bool band =
            bottom && IsBandModel(name) && (kind == 4 || kind == 5 || kind == 10 || kind == 11);
        const bool first8 = k89;
        // Starts at 1, so in a banded layout row 0 begins with a turned copy in kinds 4 and 5 and
        // is turned throughout in kinds 10 and 11; the next row is the reverse.
        int rowFlag = 1;
        place.outerIsAcross = turnedKind;
        Run(runY, rowPitch, [&](double y, int row) {
            if (!place.Wants(row)) {
                rowFlag = 1 - rowFlag;  // the band's rows take turns all the same
                return;
            }
            double x = 0.0, dy = first8 ? P[2] + modeGap + more.across : 0.0;
            place.outer = row;
            for (unsigned j = 0; j < runX; ++j) {
                place.inner = static_cast<int>(j);
                bool turnedUp = first8 ? j % 2 == 0 : j % 2 == 1;
                double offset = dy;
                if (band && (kind == 4 || kind == 5)) {
                    turnedUp = (j + static_cast<unsigned>(rowFlag)) % 2 == 1;
                    // Brings an upright copy level with the turned ones beside it. For a box from
                    // y 10 to 110 a turned copy at 0 covers -110 to -10, and the upright one moved
                    // by -120 covers the same.
                    offset = turnedUp ? 0.0 : -(box.maxY + box.minY);
                } else if (band) {
                    turnedUp = rowFlag == 1;
                    offset = turnedUp ? dy : -P[3] - 2 * box.minY;
                }
                put(x, y + offset, turnedUp ? 180 : 0);
                // The step follows the place in the row, not turnedUp, which a band may have
                // changed: the first copy of a band's row 0 is turned and is still followed by
                // P[0].
                const bool stepTurned = first8 ? j % 2 == 0 : j % 2 == 1;
                x += Grow(stepGap + (stepTurned ? P[1] : P[0]), more.inner[j % 2]);
                dy = stepTurned ? 0.0 : P[2] + modeGap + more.across;
            }
            rowFlag = 1 - rowFlag;
        });
        return;
    };
    if (!plain) {
        // Kinds 10 and 11 use the third nest, which the bottom alone has.
        const int maxKind = bottom ? 11 : 9;
        if (kind < 4 || kind > maxKind) return;
    }
    Steps steps;
    // Without a gap in either direction no search is made and the form's own steps stand.
    if (innerGap > 0 || outerGap > 0)
        steps = StepsKeepingTheGap(d, sampleLayer, innerGap, outerGap, [&](const Steps& more) {
            // The buffer behind Probe, kept per thread so that the many trials do not allocate
            // anew. The collector gets no partial plan, so the probe lays all its runs even when
            // the caller wants just some of them.
            thread_local std::vector<Placement> probe;
            probe.clear();
            Out out{probe, 0};
            lay(kProbeCopies, kProbeCopies, more, out);
            return Probe{probe, out.outerIsAcross};
        });
    lay(nA, nD, steps, placed);
}

}  // namespace

// ------------------------------------------------------------------ bottom and lid

std::vector<Placement> PlanBottomLidLayout(doc::CVeltranoDoc& d, int layoutLayer) {
    std::vector<Placement> list;
    const bool liner = layoutLayer == 10;
    const doc::LayoutGrid* grid = d.Grid(layoutLayer);
    if (!grid || (layoutLayer != 4 && layoutLayer != 10)) return list;
    doc::NestingData n(d);
    const doc::LayerExtents B = *d.DieBox(liner ? 6 : 0), L = *d.DieBox(liner ? 7 : 1);
    const double wB = B.maxX - B.minX, cxB = (B.minX + B.maxX) / 2, cyB = (B.minY + B.maxY) / 2;
    const double wL = L.maxX - L.minX, hL = L.maxY - L.minY;
    const double cxL = (L.minX + L.maxX) / 2, cyL = (L.minY + L.maxY) / 2;
    // References, so the defaults assigned below go into the members of n and not into local
    // copies.
    double& pitchX = liner ? n.BottomLinerPitchX : n.PitchX;
    double& pitchY = liner ? n.BottomLinerPitchY : n.PitchY;
    // One missing value replaces both. Further down only the height is read from here; the width
    // of the bottoms comes from the die box.
    if (pitchX == kUnset || pitchY == kUnset || d.m_strModelName.empty()) {
        pitchX = wB;
        pitchY = B.maxY - B.minY;
    }
    const double hS = pitchY;
    const unsigned nBx = BottomLidCount(grid->columns), nBy = BottomLidCount(grid->rows);
    const unsigned nLx = BottomLidCount(grid->lidColumns), nLy = BottomLidCount(grid->lidRows);
    const double gx = grid->gapX, gy = grid->gapY;
    const int kind = grid->pattern;
    Out bottom{list, 0}, lid{list, 1};

    if ((kind >= 0 && kind <= 3) || (kind >= 8 && kind <= 11)) {
        const bool rowB = kind >= 8;
        // In both groups of kinds the remainder by 4 tells the turns: 0 none, 1 the lid, 2 the
        // bottom, 3 both.
        const int rb = (kind % 4 >= 2) ? 90 : 0, rl = (kind % 2 == 1) ? 90 : 0;
        auto block = [&](const Out& out, bool isBottom, unsigned nx, unsigned ny, int r) {
            const double w = isBottom ? wB : wL, h = isBottom ? hS : hL;
            const double cw = r == 0 ? w : h, ch = r == 0 ? h : w;
            const double cx = isBottom ? cxB : cxL, cy = isBottom ? cyB : cyL;
            for (unsigned i = 0; i < nx; ++i)
                for (unsigned j = 0; j < ny; ++j) {
                    double X, Y;
                    if (!rowB) {
                        // Centres the row on x = 0: three of 200 with a gap of 10 have their
                        // centres at -210, 0 and 210. The bottoms go above y = 0 and the lids
                        // below, each starting half a gap away, so a whole gap lies between the
                        // blocks.
                        X = -(nx * cw + (static_cast<double>(nx) - 1) * gx) / 2 + cw / 2 +
                            i * (cw + gx);
                        Y = isBottom ? (ch + gy) / 2 + j * (ch + gy)
                                     : -(ch + gy) / 2 - j * (ch + gy);
                    } else {
                        // Here the blocks stand side by side. Two bottoms of 200 with a gap of 10
                        // have their centres at -315 and -105, so they end at -5, and the lids
                        // begin at 5.
                        X = isBottom ? -(nx * cw + (static_cast<double>(nx) - 0.5) * gx) + cw / 2 +
                                           i * (cw + gx)
                                     : (gx + cw) / 2 + i * (cw + gx);
                        Y = ch / 2 + j * (ch + gy);
                    }
                    // X and Y are the centre of the placed box, while a placement stores where the
                    // sample's origin goes. A quarter turn takes the centre (cx, cy) to (-cy, cx),
                    // hence the swapped terms.
                    if (r == 0)
                        out(X - cx, Y - cy, 0);
                    else
                        out(X + cy, Y - cx, 90);
                }
        };
        block(bottom, true, nBx, nBy, rb);
        block(lid, false, nLx, nLy, rl);
        return list;
    }

    // In this kind the rows count the bottoms and the columns the lids. Both stand edge to edge
    // without a gap, the bottoms to the left of x = 0 and the lids to the right.
    if (kind == 128 && !liner) {
        for (unsigned i = 0; i < nBy; ++i) bottom(-wB / 2 - i * wB - cxB, 0.0, 0);
        for (unsigned i = 0; i < nBx; ++i) lid(wL / 2 + i * wL - cxL, 0.0, 0);
        return list;
    }
    if (kind < 4 || kind > 7) return list;

    const doc::SampleNesting nb =
        doc::NestingOf(d, liner ? doc::layer::BottomLiner : doc::layer::Bottom);
    const doc::SampleNesting nl = doc::NestingOf(d, liner ? doc::layer::LidLiner : doc::layer::Lid);
    const Set P{nb.AltV1OffsetX, nb.AltV1StepX, nb.AltV1OffsetY, nb.AltV1StepY};
    const Set Lv{nl.AltV1OffsetX, nl.AltV1StepX, nl.AltV1OffsetY, nl.AltV1StepY};
    const bool stackedB = nb.AlternateAlongY != 0;
    const bool stackedL = nl.AlternateAlongY != 0;
    const int gapMode = liner ? n.BottomLinerGapMode : n.GapMode;
    const bool stackY = kind == 4 || kind == 5;
    const bool firstFlipped = kind == 5 || kind == 7;
    // ga is the gap along the stack, away from the middle line, and gc the one beside it. They
    // swap when the stack runs along x.
    const double ga = stackY ? gy : gx, gc = stackY ? gx : gy;
    double g = gc;
    if (HasSlantedGap(d.m_strModelName))
        g = SlantedGap(gc, d.m_dGlueFlap, d.m_dHeight, d.m_dTopLength);
    const int sigma = SignOfTruncated(P[1]);

    // The adjusted set supplies the offset of the flipped copies and the pitch between runs; the
    // steps within a run are read from the untouched P, to which the gap is added at each step.
    Set Ps = P;  // the bottom's working values
    switch (gapMode) {
        case 0:
            Ps[1] = wB;
            break;
        case 1:
            Ps[0] += gc;
            Ps[2] += ga;
            break;
        case 2:
        case 4:
            Ps[0] += gc;
            Ps[1] += gc;
            Ps[2] += ga;
            Ps[3] += ga;
            break;
        default:
            break;
    }

    auto block = [&](const Out& out, bool isBottom) {
        const int mainR = stackY ? (isBottom ? 0 : 180) : (isBottom ? 270 : 90);
        const int flipR = Fold(mainR + 180);
        const unsigned across = isBottom ? nBx : nLx, down = isBottom ? nBy : nLy;
        const unsigned alongStack = stackY ? down : across, alongCross = stackY ? across : down;
        // The distance from the middle line to the first copy's origin. A flipped copy reaches
        // maxY back from its origin, so with maxY 110 and a gap of 10 it stands at 115 and its
        // edge at 5. Otherwise both blocks use the larger of the two steps, so they start equally
        // far from the line.
        const double base = firstFlipped ? (isBottom ? B.maxY : L.maxY) + ga / 2
                                         : std::max(P[3], Lv[3]) / 2 + ga / 2;
        // Positions from the stack distance a and the cross distance c.
        auto at = [&](double a, double c, int r) {
            // Bottoms and lids grow away from the middle in opposite directions, the lids' cross
            // direction being reversed along with their half turn.
            if (stackY) {
                if (isBottom)
                    out(-(nBx * wB + (static_cast<double>(nBx) - 1) * gx) / 2 + c, a, r);
                else
                    out((nLx * wL + (static_cast<double>(nLx) - 1) * gx) / 2 - c, -a, r);
            } else {
                if (isBottom)
                    out(a, nBy * wB + (static_cast<double>(nBy) - 1) * gy - c, r);
                else
                    out(-a, c, r);
            }
        };
        const bool stacked = isBottom ? stackedB : stackedL;
        auto isMain = [&](unsigned copy) { return (copy % 2 == 0) != firstFlipped; };
        if (stacked) {
            const double D = isBottom ? Ps[1] + gc : wL + gc;
            // Written so that a pitch that is not a number is refused as well. The sample then
            // gets no ups, but the other sample's block is still laid.
            if (!(D > 0)) return;
            const double offset = isBottom ? Ps[0] : Lv[0];
            const double step2 = isBottom ? P[2] : Lv[2], step3 = isBottom ? P[3] : Lv[3];
            for (unsigned k = 0; k < alongCross; ++k) {
                double s = 0.0;
                for (unsigned copy = 0; copy < alongStack; ++copy) {
                    const bool m = isMain(copy);
                    at(base + s, k * D + (m ? 0.0 : offset), m ? mainR : flipR);
                    s += (m ? step2 : step3) + ga;
                }
            }
        } else {
            const double D = isBottom ? Ps[3] + ga : hL + ga;
            if (!(D > 0)) return;
            const double offset = isBottom ? Ps[2] : Lv[2];
            for (unsigned k = 0; k < alongStack; ++k) {
                double t = 0.0;
                for (unsigned copy = 0; copy < alongCross; ++copy) {
                    const bool m = isMain(copy);
                    at(base + k * D + (m ? 0.0 : offset), t, m ? mainR : flipR);
                    // The bottom's gap follows the sign of its step and may be the slanted one;
                    // the lid adds the plain gap.
                    if (isBottom)
                        t += (m ? P[0] : P[1]) + sigma * g;
                    else
                        t += (m ? Lv[0] : Lv[1]) + gc;
                }
            }
        }
    };
    block(bottom, true);
    block(lid, false);
    return list;
}

// ------------------------------------------------------------------ the build

namespace {

// Quarter turns by swapping coordinates, which avoids the rounding of sines and cosines. The point
// (30, 10) placed at (100, 100) with 90 degrees lands on (90, 130). The mapping has to agree with
// PlacedBox, or the boxes would not match the drawn copies.
doc::CPunkt Turned(double X, double Y, const Placement& p) {
    switch (p.rotation) {
        case 90:
            return {p.x - Y, p.y + X};
        case 180:
            return {p.x - X, p.y - Y};
        case 270:
            return {p.x + Y, p.y - X};
        default:
            return {p.x + X, p.y + Y};
    }
}

// The document keeps the position and rotation, and the sample for the combined layouts; the
// indexes across and down are dropped here.
void AddPlacement(doc::CVeltranoDoc& d, int layoutLayer, const Placement& p) {
    switch (layoutLayer) {
        case 2:
            d.AddLayoutBottomPlacement(p.x, p.y, p.rotation);
            break;
        case 3:
            d.AddLayoutLidPlacement(p.x, p.y, p.rotation);
            break;
        case 8:
            d.AddLayoutBottomLinerPlacement(p.x, p.y, p.rotation);
            break;
        case 9:
            d.AddLayoutLidLinerPlacement(p.x, p.y, p.rotation);
            break;
        case 4:
            d.AddLayoutBottomLidPlacement(p.sample, p.x, p.y, p.rotation);
            break;
        case 10:
            d.AddLayoutBottomLidLinerPlacement(p.sample, p.x, p.y, p.rotation);
            break;
        default:
            break;
    }
}

// Copies the sample's lines, arcs, texts (and pictures) onto one placement.
void Expand(doc::CVeltranoDoc& d, int layoutLayer, int sampleLayer, const Placement& p,
            bool pictures) {
    const doc::LayerGroup* sample = d.Layer(sampleLayer);
    doc::LayerGroup* target = d.Layer(layoutLayer);
    if (!sample || !target) return;
    // The Add calls below take no layer, so the current one has to be the target before the first
    // record is added.
    d.m_nCurrentLayer = layoutLayer;
    for (const auto& l : sample->m_aLines) {
        const doc::CPunkt a = Turned(l->x1, l->y1, p), b = Turned(l->x2, l->y2, p);
        d.AddLineWithBridges(l->kind, a.x, a.y, b.x, b.y, l->bridgeWidth, l->bridgeCount);
    }
    for (const auto& a : sample->m_aArcs) {
        // Worked on as a copy so that the sample itself stays unturned for the next placement. The
        // centre is moved first and then passed as the point to turn about.
        doc::CLuk arc = *a;
        const doc::CPunkt c = Turned(a->cx, a->cy, p);
        arc.cx = c.x;
        arc.cy = c.y;
        doc::RotateArc(arc, p.rotation, c.x, c.y);
        d.AddArcWithBridges(arc.kind, arc.cx, arc.cy, arc.radius, arc.startAngle, arc.endAngle,
                            arc.bridgeWidth, arc.bridgeCount);
    }
    for (const auto& t : sample->m_aTexts) {
        doc::CNapis text = *t;
        const doc::CPunkt c = Turned(t->x, t->y, p);
        text.x = c.x;
        text.y = c.y;
        doc::RotateText(text, p.rotation, c.x, c.y);
        // The box is updated only when the text was added; after a failed call the last text of
        // the layer would be a different one.
        if (d.AddText(text.kind, text.x, text.y, text.angle, text.height, text.fontType,
                      text.alignment, text.text))
            doc::UpdateTextBox(*target->m_aTexts[target->m_aTexts.GetSize() - 1], &d);
    }
    if (!pictures) return;
    for (const auto& pic : sample->m_aPictures) {
        const doc::CPunkt c = Turned(pic->x, pic->y, p);
        // 300 plus 90 degrees gives 30. fmod keeps the sign of its input, so a negative result is
        // lifted by a full turn.
        double r = std::fmod(pic->rotation + p.rotation, 360.0);
        if (r < 0) r += 360.0;
        d.AddPicture(c.x, c.y, pic->width, pic->height, r, pic->path);
    }
}

void AddOverallDimensions(doc::CVeltranoDoc& d, int layoutLayer) {
    d.m_nCurrentLayer = layoutLayer;
    switch (layoutLayer) {
        case 2:
            d.AddLayoutBottomOverallDimensions();
            break;
        case 3:
            d.AddLayoutLidOverallDimensions();
            break;
        case 8:
            d.AddLayoutBottomLinerOverallDimensions();
            break;
        case 9:
            d.AddLayoutLidLinerOverallDimensions();
            break;
        case 4:
            d.AddLayoutBottomLidOverallDimensions();
            break;
        case 10:
            d.AddLayoutBottomLidLinerOverallDimensions();
            break;
        default:
            break;
    }
}

}  // namespace

// Gives the size of a layout without drawing it. The combined layouts are planned in full and
// counted up by up, without pictures, just as BuildLayout expands them.
LayoutSize CountLayout(doc::CVeltranoDoc& d, int layoutLayer) {
    const bool bottomLid = layoutLayer == 4 || layoutLayer == 10;
    auto perUp = [&](int sampleLayer, bool pictures) -> long long {
        const doc::LayerGroup* g = d.Layer(sampleLayer);
        if (!g) return 0;
        return static_cast<long long>(g->m_aLines.GetSize()) + g->m_aArcs.GetSize() +
               g->m_aTexts.GetSize() + (pictures ? g->m_aPictures.GetSize() : 0);
    };
    LayoutSize size;
    if (bottomLid) {
        const bool liner = layoutLayer == 10;
        for (const Placement& p : PlanBottomLidLayout(d, layoutLayer)) {
            ++size.ups;
            size.records += perUp(p.sample == 0 ? (liner ? 6 : 0) : (liner ? 7 : 1), false);
        }
        return size;
    }
    const int sampleLayer = SampleLayerOf(layoutLayer);
    const doc::LayoutGrid* grid = d.Grid(layoutLayer);
    if (sampleLayer < 0 || !grid) return size;
    // Every kind places its counts across times down, bar the steps too small for the count
    // rule, which place fewer.
    size.ups = static_cast<long long>(OneSampleCount(grid->columns)) * OneSampleCount(grid->rows);
    // The product is made in long long, so 100000 by 100000 does not wrap. It comes from the
    // stored counts, not from a plan, and rules that BuildLayout merges later are still counted.
    size.records = size.ups * perUp(sampleLayer, true);
    return size;
}

void BuildLayout(doc::CVeltranoDoc& d, int layoutLayer) {
    const bool bottomLid = layoutLayer == 4 || layoutLayer == 10;
    const int sampleLayer = SampleLayerOf(layoutLayer);
    if (!bottomLid && sampleLayer < 0) return;
    doc::LayerGroup* g = d.Layer(layoutLayer);
    // For a document just loaded only the placements are rebuilt and the layer marked as used; its
    // boxes and drawn records are left as they are.
    const bool justLoaded = d.m_bLoaded != 0;

    g->m_aPlacements.RemoveAll();
    if (!justLoaded) {
        *d.DieBox(layoutLayer) = {};
        *d.OtherBox(layoutLayer) = {};
        *d.DimensionBox(layoutLayer) = {};
        *d.SheetBox(layoutLayer) = {};
    }
    const std::vector<Placement> plan =
        bottomLid ? PlanBottomLidLayout(d, layoutLayer) : PlanOneSampleLayout(d, layoutLayer);
    // The sheet is placed from the layer's die box, which was reset above, so the placements have
    // to go in first.
    for (const Placement& p : plan) AddPlacement(d, layoutLayer, p);
    *d.LayerUsed(layoutLayer) = 1;
    if (justLoaded) return;

    const doc::SheetSpec& sheet = *d.Sheet(layoutLayer);
    if (sheet.choice >= 1 && sheet.choice <= 3)
        *d.SheetBox(layoutLayer) = PlaceSheet(*d.DieBox(layoutLayer), sheet);

    g->m_aLines.RemoveAll();
    g->m_aArcs.RemoveAll();
    g->m_aDimensions.RemoveAll();
    g->m_aTexts.RemoveAll();
    // The combined layouts copy no pictures, so clearing them there would lose pictures that
    // nothing puts back.
    if (!bottomLid) g->m_aPictures.RemoveAll();

    const int liner = layoutLayer == 10;
    std::vector<CopyRecords> copies;
    copies.reserve(plan.size());
    for (const Placement& p : plan) {
        const int from =
            bottomLid ? (p.sample == 0 ? (liner ? 6 : 0) : (liner ? 7 : 1)) : sampleLayer;
        // Notes where this copy's lines and arcs begin; the ends are one past its last record.
        // With 12 lines in the sample the first copy holds 0 to 12 and the second 12 to 24. The
        // merge needs these indexes, so nothing may be removed or inserted between the copies
        // before it.
        CopyRecords copy{g->m_aLines.GetSize(), 0, g->m_aArcs.GetSize(), 0};
        Expand(d, layoutLayer, from, p, !bottomLid);
        copy.endLine = g->m_aLines.GetSize();
        copy.endArc = g->m_aArcs.GetSize();
        copies.push_back(copy);
    }
    // Copies edge to edge share their edges: each is cut once.
    MergeSharedRules(*g, copies);
    d.m_nCurrentLayer = layoutLayer;
    // Drawn after the merge, so the outline belongs to no copy and does not disturb the recorded
    // ranges.
    if (sheet.choice > 0) {
        const doc::LayerExtents& s = *d.SheetBox(layoutLayer);
        d.AddLine(doc::kind::Description, s.minX, s.minY, s.maxX, s.minY);
        d.AddLine(doc::kind::Description, s.maxX, s.minY, s.maxX, s.maxY);
        d.AddLine(doc::kind::Description, s.maxX, s.maxY, s.minX, s.maxY);
        d.AddLine(doc::kind::Description, s.minX, s.maxY, s.minX, s.minY);
    }
    // The merge and the outline may have changed what the layer holds, so the extents are worked
    // out again before the dimensions are added.
    d.RecalcLayerExtents();
    // A combined layout without ups gets no dimensions, while a one-sample layout asks for them
    // even when it is empty.
    if (!bottomLid || g->m_aPlacements.GetSize() > 0) AddOverallDimensions(d, layoutLayer);
    d.m_nCurrentLayer = layoutLayer;
}

}  // namespace layout
