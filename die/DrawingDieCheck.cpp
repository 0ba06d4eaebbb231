#include "die/DrawingDieCheck.h"

#include <algorithm>
#include <cmath>

#include "doc/BlankRim.h"
#include "doc/Document.h"
#include "doc/Records.h"
#include "platform/text/Format.h"

namespace die {

namespace {

OutlineKindSource g_outlineKinds = nullptr;

constexpr int kSampleLayers[] = {doc::layer::Bottom, doc::layer::Lid, doc::layer::BottomLiner,
                                 doc::layer::LidLiner};
constexpr int kLayoutLayers[] = {doc::layer::LayoutBottom,        doc::layer::LayoutLid,
                                 doc::layer::LayoutBottomLid,     doc::layer::FreeLayout,
                                 doc::layer::LayoutBottomLiner,   doc::layer::LayoutLidLiner,
                                 doc::layer::LayoutBottomLidLiner};

constexpr double kPi = 3.14159265358979323846;
// A rule passes through a fault's place when it comes this near: the check's own tolerance and
// a hair for the rounding of the place it computed.
constexpr double kNear = doc::kDieTolerance + 1e-6;

bool IsRule(int k) {
    return doc::IsDieKind(k) || k == doc::kind::BalancingKnife;
}
bool IsKnife(int k) {
    return k == doc::kind::Knife || k == doc::kind::BalancingKnife;
}

double ToSegment(const doc::DieLine& l, double x, double y) {
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1, len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((x - l.x1) * dx + (y - l.y1) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(l.x1 + t * dx - x, l.y1 + t * dy - y);
}

double ToArc(const doc::DieArc& a, double x, double y) {
    const double off = std::hypot(x - a.cx, y - a.cy);
    double at = std::atan2(y - a.cy, x - a.cx) * 180.0 / kPi;
    if (doc::ArcSweep(a.start, at) <= doc::ArcSweep(a.start, a.end) || off == 0)
        return std::fabs(off - a.r);
    // Past the ends: the nearer end point.
    auto end = [&](double deg) {
        const double rad = deg * kPi / 180.0;
        return std::hypot(a.cx + a.r * std::cos(rad) - x, a.cy + a.r * std::sin(rad) - y);
    };
    return std::min(end(a.start), end(a.end));
}

// Two lines on one carrier that share more than the tolerance of it.
bool LinesOverlap(const doc::DieLine& p, const doc::DieLine& q) {
    const double dx = p.x2 - p.x1, dy = p.y2 - p.y1, len = std::hypot(dx, dy);
    if (!(len > doc::kDieTolerance)) return false;
    const auto off = [&](double x, double y) {
        return std::fabs((x - p.x1) * dy - (y - p.y1) * dx) / len;
    };
    if (off(q.x1, q.y1) > doc::kDieTolerance || off(q.x2, q.y2) > doc::kDieTolerance) return false;
    const auto along = [&](double x, double y) {
        return ((x - p.x1) * dx + (y - p.y1) * dy) / len;
    };
    const double a = along(q.x1, q.y1), b = along(q.x2, q.y2);
    return std::min(len, std::max(a, b)) - std::max(0.0, std::min(a, b)) > doc::kDieTolerance;
}

bool ArcsOverlap(const doc::DieArc& p, const doc::DieArc& q) {
    if (std::hypot(p.cx - q.cx, p.cy - q.cy) > doc::kDieTolerance ||
        std::fabs(p.r - q.r) > doc::kDieTolerance)
        return false;
    const auto inside = [](const doc::DieArc& a, double deg) {
        return doc::ArcSweep(a.start, deg) < doc::ArcSweep(a.start, a.end);
    };
    const double mid = q.start + doc::ArcSweep(q.start, q.end) / 2;
    return inside(p, q.start + 1e-6) || inside(p, mid) || inside(q, p.start + 1e-6);
}

// One layer's records with the ones already told taken out; the indexes stay the layer's.
class LayerRules {
  public:
    explicit LayerRules(doc::DieShape shape)
        : all_(std::move(shape)),
          lineGone_(all_.lines.size(), false),
          arcGone_(all_.arcs.size(), false) {}

    const doc::DieShape& All() const { return all_; }
    doc::DieShape Rest() const {
        doc::DieShape rest;
        rest.die = all_.die;
        rest.dimensions = all_.dimensions;
        for (std::size_t i = 0; i < all_.lines.size(); ++i)
            if (!lineGone_[i]) rest.lines.push_back(all_.lines[i]);
        for (std::size_t i = 0; i < all_.arcs.size(); ++i)
            if (!arcGone_[i]) rest.arcs.push_back(all_.arcs[i]);
        return rest;
    }
    void Take(const DrawingFault& f) {
        for (int i : f.lines) lineGone_[static_cast<std::size_t>(i)] = true;
        for (int i : f.arcs) arcGone_[static_cast<std::size_t>(i)] = true;
    }
    // The rules left whose kind the predicate takes that pass through the fault's place, and,
    // for two rules on one line, the rules on the carrier of those.
    void FindAt(DrawingFault& f, bool (*kindOf)(int)) const {
        for (std::size_t i = 0; i < all_.lines.size(); ++i)
            if (!lineGone_[i] && kindOf(all_.lines[i].kind) &&
                ToSegment(all_.lines[i], f.x, f.y) <= kNear)
                f.lines.push_back(static_cast<int>(i));
        for (std::size_t i = 0; i < all_.arcs.size(); ++i)
            if (!arcGone_[i] && kindOf(all_.arcs[i].kind) && ToArc(all_.arcs[i], f.x, f.y) <= kNear)
                f.arcs.push_back(static_cast<int>(i));
        if (f.kind != doc::DieFaultKind::Overlap) return;
        const std::vector<int> lines = f.lines, arcs = f.arcs;
        // Which are at the place already: many copies of one rule are there at once.
        std::vector<char> lineThere(all_.lines.size(), 0), arcThere(all_.arcs.size(), 0);
        for (int i : lines) lineThere[static_cast<std::size_t>(i)] = 1;
        for (int i : arcs) arcThere[static_cast<std::size_t>(i)] = 1;
        for (std::size_t i = 0; i < all_.lines.size(); ++i) {
            if (lineGone_[i] || !kindOf(all_.lines[i].kind) || lineThere[i]) continue;
            for (int j : lines)
                if (LinesOverlap(all_.lines[static_cast<std::size_t>(j)], all_.lines[i])) {
                    f.lines.push_back(static_cast<int>(i));
                    break;
                }
        }
        for (std::size_t i = 0; i < all_.arcs.size(); ++i) {
            if (arcGone_[i] || !kindOf(all_.arcs[i].kind) || arcThere[i]) continue;
            for (int j : arcs)
                if (ArcsOverlap(all_.arcs[static_cast<std::size_t>(j)], all_.arcs[i])) {
                    f.arcs.push_back(static_cast<int>(i));
                    break;
                }
        }
        std::sort(f.lines.begin(), f.lines.end());
        std::sort(f.arcs.begin(), f.arcs.end());
    }

  private:
    doc::DieShape all_;
    std::vector<bool> lineGone_, arcGone_;
};

DrawingFault FaultOf(int layer, const doc::DieFault& fault) {
    DrawingFault f;
    f.layer = layer;
    f.kind = fault.kind;
    f.x = fault.x;
    f.y = fault.y;
    f.description = fault.text;
    return f;
}

bool (*RulesAtFault(doc::DieFaultKind kind))(int) {
    switch (kind) {
        case doc::DieFaultKind::Crossing:
        case doc::DieFaultKind::OpenEnd:
        case doc::DieFaultKind::Touching:
            return IsKnife;
        default:
            return IsRule;
    }
}

// The records of no length or out of range, each checked alone, then the faults a check of the
// rest finds one by one. False when the list is full.
class LayerCheck {
  public:
    LayerCheck(int layer, LayerRules& rules, DrawingDieCheck& out, std::size_t most)
        : layer_(layer), rules_(rules), out_(out), most_(most) {}

    bool Records() {
        const doc::DieShape& all = rules_.All();
        // One record at a time in one shape, its room kept from record to record.
        doc::DieShape one;
        for (std::size_t i = 0; i < all.lines.size(); ++i) {
            one.lines.assign(1, all.lines[i]);
            if (const doc::DieFault fault = doc::SoundnessFault(one)) {
                DrawingFault f = FaultOf(layer_, fault);
                f.lines.push_back(static_cast<int>(i));
                if (!Add(std::move(f))) return false;
            }
        }
        one.lines.clear();
        for (std::size_t i = 0; i < all.arcs.size(); ++i) {
            one.arcs.assign(1, all.arcs[i]);
            if (const doc::DieFault fault = doc::SoundnessFault(one)) {
                DrawingFault f = FaultOf(layer_, fault);
                f.arcs.push_back(static_cast<int>(i));
                if (!Add(std::move(f))) return false;
            }
        }
        return true;
    }

    // Runs the check until it finds nothing more, or a fault with no rule to take out (a fault
    // of the whole layer). Returns how many it found; `full` when the list is.
    template <class Check>
    int Repeat(Check check, bool& full) {
        int found = 0;
        while (true) {
            const doc::DieFault fault = check(rules_.Rest());
            if (!fault) break;
            DrawingFault f = FaultOf(layer_, fault);
            // An outline, an area or a number out of range (the die box's: each record's own
            // were told alone) belongs to no rule.
            const bool whole = fault.kind == doc::DieFaultKind::Open ||
                               fault.kind == doc::DieFaultKind::NoArea ||
                               fault.kind == doc::DieFaultKind::NotFinite;
            if (!whole) rules_.FindAt(f, RulesAtFault(fault.kind));
            f.placed = !whole;
            const bool stuck = f.lines.empty() && f.arcs.empty();
            ++found;
            if (!Add(std::move(f))) {
                full = true;
                break;
            }
            if (stuck) break;
        }
        return found;
    }

  private:
    bool Add(DrawingFault f) {
        if (out_.faults.size() >= most_) {
            out_.more = true;
            return false;
        }
        rules_.Take(f);
        out_.faults.push_back(std::move(f));
        return true;
    }

    int layer_;
    LayerRules& rules_;
    DrawingDieCheck& out_;
    std::size_t most_;
};

std::string Place(double x, double y, bool pl) {
    std::string text = pl ? platform::text::Format("(%.2f; %.2f)", x, y)
                          : platform::text::Format("(%.2f, %.2f)", x, y);
    if (pl) std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// The outline's check of a blank bounded as blank says.
doc::DieFault OutlineFaultOf(const doc::DieShape& s, doc::OutlineKind blank) {
    if (blank == doc::OutlineKind::ScoresPastBlank) {
        // Bounded by the knives alone: the box is theirs.
        doc::DieShape knives = s;
        std::erase_if(knives.lines, [](const auto& l) { return l.kind != doc::kind::Knife; });
        std::erase_if(knives.arcs, [](const auto& a) { return a.kind != doc::kind::Knife; });
        const doc::DieBounds box = doc::DieElementBox(knives);
        knives.die = {box.minX, box.minY, box.maxX, box.maxY};
        return doc::OutlineFault(knives);
    }
    if (blank == doc::OutlineKind::PerforatedEdges) {
        doc::DieShape cuts = s;
        for (doc::DieLine& l : cuts.lines)
            if (l.kind == doc::kind::Perforation) l.kind = doc::kind::Knife;
        for (doc::DieArc& a : cuts.arcs)
            if (a.kind == doc::kind::Perforation) a.kind = doc::kind::Knife;
        return doc::OutlineFault(cuts);
    }
    return doc::OutlineFault(s);
}

}  // namespace

bool HoldsDieRules(const doc::CVeltranoDoc& d, int layerCode) {
    const doc::LayerGroup* g = d.Layer(layerCode);
    if (!g) return false;
    for (const auto& l : g->m_aLines)
        if (IsRule(l->kind)) return true;
    for (const auto& a : g->m_aArcs)
        if (IsRule(a->kind)) return true;
    return false;
}

void SetOutlineKindSource(OutlineKindSource source) {
    g_outlineKinds = source;
}

doc::OutlineKind OutlineKindOfDrawing(const doc::CVeltranoDoc& d) {
    return g_outlineKinds ? g_outlineKinds(d.m_strModelName) : doc::OutlineKind::KnifeLoop;
}

DrawingDieCheck CheckDrawingDie(const doc::CVeltranoDoc& d, doc::OutlineKind blank,
                                std::size_t most) {
    DrawingDieCheck out;
    bool full = false;
    for (int code : kSampleLayers) {
        if (full || !HoldsDieRules(d, code)) continue;
        out.layers.push_back(code);
        LayerRules rules(doc::ReadDieShape(d, code));
        LayerCheck check(code, rules, out, most);
        if (!check.Records()) return out;
        // An outline and rules are only told of knives that are sound: crossing or doubled
        // knives make every other finding a guess. The first of each check is made at once,
        // the knives split once for all three; each is made again on the rules left after
        // those it found are taken out.
        const doc::BlankFaults first = doc::BlankFaultsOf(rules.Rest(), blank);
        auto firstThen = [](const doc::DieFault& fault, auto again) {
            return [&fault, again, made = false](const doc::DieShape& s) mutable {
                if (made) return again(s);
                made = true;
                return fault;
            };
        };
        if (check.Repeat(firstThen(first.soundness,
                                   [](const doc::DieShape& s) { return doc::SoundnessFault(s); }),
                         full) > 0 ||
            full || blank == doc::OutlineKind::NotFromSizes)
            continue;
        if (check.Repeat(
                firstThen(first.outline,
                          [blank](const doc::DieShape& s) { return OutlineFaultOf(s, blank); }),
                full) > 0 ||
            full)
            continue;
        check.Repeat(
            firstThen(first.rules,
                      [blank](const doc::DieShape& s) { return doc::RuleFault(s, blank); }),
            full);
    }
    for (int code : kLayoutLayers) {
        if (full || !HoldsDieRules(d, code)) continue;
        out.layers.push_back(code);
        LayerRules rules(doc::ReadDieShape(d, code));
        LayerCheck check(code, rules, out, most);
        if (!check.Records()) return out;
        check.Repeat([](const doc::DieShape& s) { return doc::LayoutDieFault(s); }, full);
    }
    return out;
}

std::string FaultKindText(doc::DieFaultKind kind, int language) {
    return doc::DieFaultKindWords(kind, language == 1);
}

std::string DrawingDieCheckText(const DrawingDieCheck& check,
                                const std::array<std::string, 11>& layerNames, int language) {
    const bool pl = language == 1;
    if (check.layers.empty())
        return pl ? "Żadna warstwa rysunku nie zawiera linii wykrojnika."
                  : "No layer of the drawing holds die rules.";
    if (check.faults.empty())
        return pl ? "Sprawdzenie wykrojnika nie znalazło błędów."
                  : "The die check found no faults.";
    const std::size_t count = check.faults.size();
    const std::string counted = std::to_string(count);
    std::string text = pl ? "Sprawdzenie wykrojnika znalazło błędy (" + counted +
                                (check.more ? " i więcej" : "") + "):"
                          : "The die check found " + counted + (check.more ? " or more" : "") +
                                (count == 1 ? " fault:" : " faults:");
    const auto name = [&](int layer) {
        return layer >= 0 && layer < static_cast<int>(layerNames.size())
                   ? layerNames[static_cast<std::size_t>(layer)]
                   : std::to_string(layer);
    };
    // Each layer's name once, its faults under it: lines short enough not to wrap.
    std::size_t lines = 0, listed = 0;
    int layer = -1;
    for (const DrawingFault& f : check.faults) {
        const std::size_t needs = f.layer != layer ? 2 : 1;
        if (lines + needs > kMostFaultsListed) break;
        if (f.layer != layer) text += "\n" + name(f.layer) + ":";
        layer = f.layer;
        text += "\n    " + FaultKindText(f.kind, language);
        if (f.placed) text += (pl ? " w punkcie " : " at ") + Place(f.x, f.y, pl);
        lines += needs;
        ++listed;
    }
    if (listed < count)
        text += (pl ? "\n... i dalsze: " : "\n... and ") + std::to_string(count - listed) +
                (pl ? "." : " more.");
    bool anyRule = false;
    for (const DrawingFault& f : check.faults)
        anyRule = anyRule || !f.lines.empty() || !f.arcs.empty();
    if (anyRule)
        text += pl ? "\n\nLinie, których dotyczą błędy, są zaznaczone."
                   : "\n\nThe rules at fault are selected.";
    return text;
}

}  // namespace die
