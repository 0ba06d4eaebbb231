// The development of a ruled surface drawn by the designer in layer 0: two space curves, each
// as a plan chain and an elevation chain of knife lines, found from three marker lines. The
// surface between the curves is cut into triangles along the diagonals and laid flat with its
// true side lengths into layer 1.
//
// The drawing is someone's work and may be anything: every marker, chain and triangle is
// checked before the development is drawn, and a drawing that does not describe a surface
// changes nothing at all (not even the knife lines the tracing would turn round).
#include <cmath>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "doc/Document.h"
#include "doc/Points.h"
#include "doc/Rotate.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

constexpr int kMaxSegments = 256;
constexpr int kStartMarker = 3, kEndMarker = 4, kHeightMarker = 5;

bool Same(double x1, double y1, double x2, double y2) {
    return x1 == x2 && y1 == y2;
}

// Layer 0's lines as the tracing sees them: turned round where a chain reaches a line by its
// second end, in this copy only until the whole drawing has proved sound.
class Tracer {
  public:
    explicit Tracer(const doc::CVeltranoDoc& d) {
        const int n = d.GetLineCount();
        m_lines.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) m_lines.push_back(*d.GetLine(i));
    }
    int Count() const { return static_cast<int>(m_lines.size()); }
    const doc::CLinia& operator[](int i) const { return m_lines[static_cast<std::size_t>(i)]; }

    // The last line of the kind in drawing order, or -1.
    int LastOfKind(int kind) const {
        int found = -1;
        for (int i = 0; i < Count(); ++i)
            if (m_lines[static_cast<std::size_t>(i)].kind == kind) found = i;
        return found;
    }

    // A chain's first segment from (x, y): the last knife line touching the point; every knife
    // line reaching it with its second end is turned round.
    int First(double x, double y) {
        int found = -1;
        for (int i = 0; i < Count(); ++i) {
            doc::CLinia& l = m_lines[static_cast<std::size_t>(i)];
            if (l.kind != kKnife) continue;
            if (Same(l.x1, l.y1, x, y)) {
                found = i;
            } else if (Same(l.x2, l.y2, x, y)) {
                Turn(i);
                found = i;
            }
        }
        return found;
    }

    // The segment after segment `prev`: the first knife line other than it that starts, or
    // ends (and is turned round), at its far end.
    int Next(int prev) {
        const double fx = m_lines[static_cast<std::size_t>(prev)].x2;
        const double fy = m_lines[static_cast<std::size_t>(prev)].y2;
        for (int i = 0; i < Count(); ++i) {
            const doc::CLinia& l = m_lines[static_cast<std::size_t>(i)];
            if (i == prev || l.kind != kKnife) continue;
            if (Same(l.x1, l.y1, fx, fy)) return i;
            if (Same(l.x2, l.y2, fx, fy)) {
                Turn(i);
                return i;
            }
        }
        return -1;
    }

    // Writes the turned lines back into layer 0.
    void Apply(doc::CVeltranoDoc& d) const {
        for (int i : m_turned) {
            doc::CLinia* l = d.GetLine(i);
            const doc::CLinia& t = m_lines[static_cast<std::size_t>(i)];
            l->x1 = t.x1, l->y1 = t.y1, l->x2 = t.x2, l->y2 = t.y2;
        }
    }

  private:
    void Turn(int i) {
        doc::CLinia& l = m_lines[static_cast<std::size_t>(i)];
        std::swap(l.x1, l.x2);
        std::swap(l.y1, l.y2);
        m_turned.push_back(i);
    }

    std::vector<doc::CLinia> m_lines;
    std::vector<int> m_turned;
};

// A chain of m segments from (x, y), or none when it breaks off before.
std::optional<std::vector<int>> Chain(Tracer& tr, double x, double y, int m) {
    std::vector<int> chain;
    int seg = tr.First(x, y);
    if (seg < 0) return std::nullopt;
    chain.push_back(seg);
    while (static_cast<int>(chain.size()) < m) {
        seg = tr.Next(seg);
        if (seg < 0) return std::nullopt;
        chain.push_back(seg);
    }
    return chain;
}

// Plan A: from the start marker's first end until a segment from the second on ends on the end
// marker; none when it breaks off or runs past the longest chain the surface takes.
std::optional<std::vector<int>> PlanA(Tracer& tr, const doc::CLinia& start,
                                      const doc::CLinia& end) {
    std::vector<int> chain;
    int seg = tr.First(start.x1, start.y1);
    if (seg < 0) return std::nullopt;
    chain.push_back(seg);
    while (static_cast<int>(chain.size()) < kMaxSegments) {
        seg = tr.Next(seg);
        if (seg < 0) return std::nullopt;
        chain.push_back(seg);
        const doc::CLinia& l = tr[seg];
        if (Same(l.x2, l.y2, end.x1, end.y1) || Same(l.x2, l.y2, end.x2, end.y2)) return chain;
    }
    return std::nullopt;
}

// The lines and dimension lines a layer held before the development was drawn.
class LayerRecords {
  public:
    LayerRecords(const doc::CVeltranoDoc& d, int layer, bool lines) : m_layer(layer) {
        const doc::LayerGroup& g = *d.Layer(layer);
        for (int i = 0; lines && i < g.m_aLines.GetSize(); ++i)
            m_lines.insert(Key(*g.m_aLines.GetAt(i)));
        m_dimensionCount = g.m_aDimensions.GetSize();
        for (int i = 0; i < m_dimensionCount; ++i)
            m_dimensions.insert(Key(*g.m_aDimensions.GetAt(i)));
    }
    bool HoldsLine(const doc::CLinia& l) const { return m_lines.count(Key(l)) > 0; }
    // Takes the dimension lines added since out again where the layer held them already.
    void DropRepeatedDimensions(doc::CVeltranoDoc& d) const {
        auto& dims = d.Layer(m_layer)->m_aDimensions;
        for (int i = dims.GetSize() - 1; i >= m_dimensionCount; --i)
            if (m_dimensions.count(Key(*dims.GetAt(i)))) dims.RemoveAt(i);
    }

  private:
    using Ends = std::tuple<int, double, double, double, double>;
    static Ends Key(const doc::CLinia& l) { return {l.kind, l.x1, l.y1, l.x2, l.y2}; }
    int m_layer;
    int m_dimensionCount = 0;
    std::set<Ends> m_lines, m_dimensions;
};

struct Rung {
    doc::CPunkt3D p0, p1, p2, p3;
};

double Acos(double c) {
    // Rounding may carry a flat triangle's cosine just past 1.
    return std::acos(c < -1 ? -1 : c > 1 ? 1 : c);
}

// The developed segments of curves A and B, or none for a degenerate triangle.
bool Develop(const std::vector<Rung>& rungs, double pi, std::vector<doc::CLinia>& devA,
             std::vector<doc::CLinia>& devB) {
    const double deg = 180.0 / pi;
    for (std::size_t k = 0; k < rungs.size(); ++k) {
        const Rung& r = rungs[k];
        const double d02 = doc::Distance3D(r.p0, r.p2), d23 = doc::Distance3D(r.p2, r.p3);
        const double d03 = doc::Distance3D(r.p0, r.p3), d13 = doc::Distance3D(r.p1, r.p3);
        const double d01 = doc::Distance3D(r.p0, r.p1);
        if (!(d02 > 0 && d03 > 0 && d01 > 0) || !AllFinite({d02, d23, d03, d13, d01})) return false;
        const double alpha = Acos((d02 * d02 + d03 * d03 - d23 * d23) / (2 * d02 * d03)) * deg;
        const double beta = Acos((d01 * d01 + d03 * d03 - d13 * d13) / (2 * d01 * d03)) * deg;
        doc::CPunkt q0, q2;
        double phi = 0;
        if (k == 0) {
            q2 = {0, d02};
        } else {
            q0 = {devA[k - 1].x2, devA[k - 1].y2};
            q2 = {devB[k - 1].x2, devB[k - 1].y2};
            const double num = q2.x - q0.x, den = q2.y - q0.y;
            if (den != 0)
                phi = std::atan(num / den) * deg;
            else if (num != 0)
                phi = num > 0 ? 90 : -90;
            else
                return false;  // the rung has no direction
        }
        doc::CLinia toQ3(kKnife, q0.x, q0.y, q0.x, q0.y + d03);
        doc::RotateLine(toQ3, -(phi + alpha), q0.x, q0.y);
        doc::CLinia toQ1(kKnife, q0.x, q0.y, q0.x, q0.y + d01);
        doc::RotateLine(toQ1, -(phi + alpha + beta), q0.x, q0.y);
        devA.emplace_back(kKnife, q0.x, q0.y, toQ1.x2, toQ1.y2);
        devB.emplace_back(kKnife, q2.x, q2.y, toQ3.x2, toQ3.y2);
        const doc::CLinia& a = devA.back();
        const doc::CLinia& b = devB.back();
        if (!AllFinite({a.x2, a.y2, b.x2, b.y2})) return false;
    }
    return true;
}

void RuledSurface(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    Tracer tr(d);
    const int start = tr.LastOfKind(kStartMarker), end = tr.LastOfKind(kEndMarker);
    const int height = tr.LastOfKind(kHeightMarker);
    if (start < 0 || end < 0 || height < 0) return;
    const doc::CLinia s = tr[start], e = tr[end], h = tr[height];
    const auto planA = PlanA(tr, s, e);
    if (!planA) return;
    const int m = static_cast<int>(planA->size());
    const auto planB = Chain(tr, s.x2, s.y2, m);
    if (!planB) return;
    const auto elevA = Chain(tr, h.x1, h.y1, m);
    if (!elevA) return;
    const auto elevB = Chain(tr, h.x2, h.y2, m);
    if (!elevB) return;

    std::vector<Rung> rungs;
    for (int k = 0; k < m; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        const doc::CLinia &a = tr[(*planA)[i]], &b = tr[(*planB)[i]];
        const doc::CLinia &za = tr[(*elevA)[i]], &zb = tr[(*elevB)[i]];
        rungs.push_back(
            {{a.x1, a.y1, za.y1}, {a.x2, a.y2, za.y2}, {b.x1, b.y1, zb.y1}, {b.x2, b.y2, zb.y2}});
    }
    std::vector<doc::CLinia> devA, devB;
    if (!Develop(rungs, d.m_dPi, devA, devB)) return;

    tr.Apply(d);
    // Whatever layer 1 holds stays. What an earlier run of the same wireframe drew is there
    // already: it is not drawn a second time, so that no line is cut twice.
    d.m_nCurrentLayer = 1;
    const LayerRecords lid(d, 1, true);
    auto line = [&](const doc::CLinia& l) {
        if (!lid.HoldsLine(l)) d.AddLineCopy(l);
    };
    const doc::CLinia &a0 = devA.front(), &b0 = devB.front();
    const doc::CLinia &an = devA.back(), &bn = devB.back();
    line(doc::CLinia(kCrease, a0.x1, a0.y1, b0.x1, b0.y1));
    line(doc::CLinia(kCrease, an.x2, an.y2, bn.x2, bn.y2));
    for (std::size_t k = 0; k < devA.size(); ++k) {
        line(devA[k]);
        line(devB[k]);
    }
    d.RecalcLayerExtents();
    const LayerRecords bottom(d, 0, false);
    d.AddBottomOverallDimensions();
    bottom.DropRepeatedDimensions(d);
    d.AddLidOverallDimensions();
    lid.DropRepeatedDimensions(d);
    Arrangement(d, 0, 1);
}

}  // namespace

void RegisterRuledSurfaceSamples(SampleRegistry& r) {
    r.Add(77, {"FOLDING Solid_Surface", kContains}, RuledSurface);
}

}  // namespace models::folding
