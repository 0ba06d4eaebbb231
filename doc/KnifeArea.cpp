// The area a die cuts out: the knife outline of a sample less its holes.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/Points.h"

namespace doc {

namespace {

// The walk marks the lines of a contour it has taken with a kind no knife has left by then.
constexpr int kOuterMark = kind::CutCrease;
constexpr int kInnerMark = kind::Score;
// Every pass of the splitting and pruning finds work in a sound drawing only a few times; the
// cap keeps a pathological one from running on.
constexpr int kMaxPasses = 10000;
// Two ends closer than this in x and in y are one point (WhichLineEnd).
constexpr double kJoinDistance = 0.0001;

struct Segment {
    CPunkt a, b;
};

// How far apart two lines' boxes may be before the crossing test is left out: well past the
// widening IntersectSegments allows a crossing on each line (1e-7 mm).
constexpr double kBoxSlack = 1e-6;

// A line's box.
struct Box {
    double minX, maxX, minY, maxY;
};
Box BoxOf(const CLinia& l) {
    return {std::min(l.x1, l.x2), std::max(l.x1, l.x2), std::min(l.y1, l.y2), std::max(l.y1, l.y2)};
}

// Whether boxes a and b, each widened by slack, lie apart (false where a coordinate is not a
// number: those are left to the full test).
bool Apart(const Box& a, const Box& b, double slack) {
    return a.maxX + slack < b.minX || b.maxX + slack < a.minX || a.maxY + slack < b.minY ||
           b.maxY + slack < a.minY;
}

// Whether p lies outside box b widened by slack (false where a coordinate is not a number).
bool Outside(CPunkt p, const Box& b, double slack) {
    return p.x < b.minX - slack || p.x > b.maxX + slack || p.y < b.minY - slack ||
           p.y > b.maxY + slack;
}

// Ray casting against the outer contour's segments.
bool Inside(CPunkt p, const std::vector<Segment>& contour) {
    bool in = false;
    for (const Segment& s : contour) {
        const bool crosses = (s.a.y > p.y) != (s.b.y > p.y);
        if (crosses) {
            const double x = s.a.x + (p.y - s.a.y) * (s.b.x - s.a.x) / (s.b.y - s.a.y);
            if (p.x < x) in = !in;
        }
    }
    return in;
}

}  // namespace

double CVeltranoDoc::ComputeKnifeOutlineArea(int layerCode) {
    auto measure = [&](bool perforationCuts) -> double {
        const int saved = m_nCurrentLayer;
        m_nCurrentLayer = layerCode;
        LayerGroup* g = Layer(layerCode);
        double area = 0.0;
        if (!g) {
            m_nCurrentLayer = saved;
            return 0.0;
        }
        auto& lines = g->m_aLines;
        auto& arcs = g->m_aArcs;
        const double degToRad = m_dPi / 180.0;

        // Arcs become chords, the last arc's first.
        for (int i = arcs.GetSize() - 1; i >= 0; --i) {
            const CLuk a = *arcs.GetAt(i);
            double sweep = a.endAngle - a.startAngle;
            if (sweep <= 0.0) sweep += 360.0;
            int n = 16;
            if (!(sweep / 16.0 >= 5.0)) {
                n = static_cast<int>(sweep / 5.0);
                if (n <= 0) n = 1;
            }
            const double step = sweep / n;
            double ang = a.startAngle;
            CPunkt prev(a.cx + a.radius * std::cos(ang * degToRad),
                        a.cy + a.radius * std::sin(ang * degToRad));
            for (int k = 0; k < n; ++k) {
                ang += step;
                if (ang > 360.0) ang -= 360.0;
                const CPunkt next(a.cx + a.radius * std::cos(ang * degToRad),
                                  a.cy + a.radius * std::sin(ang * degToRad));
                AddLine(a.kind, prev.x, prev.y, next.x, next.y);
                prev = next;
            }
            arcs.RemoveAt(i);
        }

        // Only knife lines cut (and the perforation lines, when they are asked to).
        for (int i = lines.GetSize() - 1; i >= 0; --i) {
            CLinia& l = *lines.GetAt(i);
            if (perforationCuts && l.kind == kind::Perforation) l.kind = kind::Knife;
            if (l.kind != kind::Knife) lines.RemoveAt(i);
        }

        // The lines' boxes, kept with the lines through the splitting below.
        std::vector<Box> boxes;
        auto boxAll = [&] {
            boxes.clear();
            for (int i = 0; i < lines.GetSize(); ++i) boxes.push_back(BoxOf(*lines.GetAt(i)));
        };

        // Split at crossings.
        for (int pass = 0; pass < kMaxPasses; ++pass) {
            bool split = false;
            const int c = lines.GetSize();
            boxAll();
            for (int i = 0; i + 1 < c; ++i) {
                for (int j = i + 1; j < c; ++j) {
                    // A crossing lies in both lines' boxes (widened by the crossing's own
                    // 1e-7): lines whose boxes lie apart cross nowhere.
                    if (Apart(boxes[static_cast<std::size_t>(i)],
                              boxes[static_cast<std::size_t>(j)], kBoxSlack))
                        continue;
                    CLinia& li = *lines.GetAt(i);
                    CLinia& lj = *lines.GetAt(j);
                    Flag ok = 0, onBoth = 0;
                    const CPunkt p = IntersectSegments(li, lj, 1, &ok, &onBoth);
                    if (ok != 1 || onBoth != 1) continue;
                    const int a = WhichLineEnd(p, li);
                    const int b = WhichLineEnd(p, lj);
                    if (a == 0) {
                        const double ex = li.x2, ey = li.y2;
                        SetLinePoint(p, li, 2);
                        boxes[static_cast<std::size_t>(i)] = BoxOf(li);
                        AddLine(kind::Knife, p.x, p.y, ex, ey);
                        split = true;
                    } else if (b == 0) {
                        const double ex = lj.x2, ey = lj.y2;
                        SetLinePoint(p, lj, 2);
                        boxes[static_cast<std::size_t>(j)] = BoxOf(lj);
                        AddLine(kind::Knife, p.x, p.y, ex, ey);
                        split = true;
                    }
                }
            }
            if (!split) break;
        }

        // An end that stops short of another line, or runs past it, by less than the distance at
        // which two ends are one point still meets it: that line is split at the end. Without this
        // a cut drawn to meet a slanted edge from a rounded coordinate counts as a free end, and
        // the outline it closes is lost.
        for (int pass = 0; pass < kMaxPasses; ++pass) {
            bool split = false;
            const int c = lines.GetSize();
            boxAll();
            for (int i = 0; i < c; ++i) {
                for (int end = 1; end <= 2; ++end) {
                    const CLinia& li = *lines.GetAt(i);
                    const CPunkt e = end == 1 ? CPunkt(li.x1, li.y1) : CPunkt(li.x2, li.y2);
                    for (int j = 0; j < lines.GetSize(); ++j) {
                        if (j == i) continue;
                        // An end this near a line lies in its box widened by that distance.
                        if (Outside(e, boxes[static_cast<std::size_t>(j)], 10 * kJoinDistance))
                            continue;
                        CLinia& lj = *lines.GetAt(j);
                        if (WhichLineEnd(e, lj) != 0) continue;
                        const double dx = lj.x2 - lj.x1, dy = lj.y2 - lj.y1;
                        const double len = std::hypot(dx, dy);
                        if (!(len > 0.0)) continue;
                        const double along = ((e.x - lj.x1) * dx + (e.y - lj.y1) * dy) / len;
                        const double off = std::fabs((e.x - lj.x1) * dy - (e.y - lj.y1) * dx) / len;
                        if (!(off < kJoinDistance) || !(along > kJoinDistance) ||
                            !(along < len - kJoinDistance))
                            continue;
                        const double ex = lj.x2, ey = lj.y2;
                        SetLinePoint(e, lj, 2);
                        boxes[static_cast<std::size_t>(j)] = BoxOf(lj);
                        AddLine(kind::Knife, e.x, e.y, ex, ey);
                        while (boxes.size() < static_cast<std::size_t>(lines.GetSize()))
                            boxes.push_back(BoxOf(*lines.GetAt(static_cast<int>(boxes.size()))));
                        split = true;
                    }
                }
            }
            if (!split) break;
        }

        // Drop lines that lead nowhere, until every end meets another line. The ends are looked
        // up sorted by x: an end meets another within kJoinDistance in x and in y.
        struct End {
            double x, y;
            int id;  // the line's place when the pass began
        };
        std::vector<End> ends;
        std::vector<int> ids;
        std::vector<char> gone;
        for (int pass = 0; pass < kMaxPasses; ++pass) {
            bool removed = false;
            const int n = lines.GetSize();
            ends.clear();
            ids.resize(static_cast<std::size_t>(n));
            gone.assign(static_cast<std::size_t>(n), 0);
            bool finite = true;
            for (int k = 0; k < n; ++k) {
                const CLinia& l = *lines.GetAt(k);
                ids[static_cast<std::size_t>(k)] = k;
                finite = finite && std::isfinite(l.x1) && std::isfinite(l.y1) &&
                         std::isfinite(l.x2) && std::isfinite(l.y2);
                ends.push_back({l.x1, l.y1, k});
                ends.push_back({l.x2, l.y2, k});
            }
            std::sort(ends.begin(), ends.end(),
                      [](const End& a, const End& b) { return a.x < b.x; });
            // Whether p meets an end of a line still there other than the line self.
            auto meets = [&](CPunkt p, int self) {
                auto it = std::lower_bound(ends.begin(), ends.end(), p.x - 2 * kJoinDistance,
                                           [](const End& a, double x) { return a.x < x; });
                for (; it != ends.end() && it->x <= p.x + 2 * kJoinDistance; ++it)
                    if (it->id != self && !gone[static_cast<std::size_t>(it->id)] &&
                        std::fabs(it->x - p.x) < kJoinDistance &&
                        std::fabs(it->y - p.y) < kJoinDistance)
                        return true;
                return false;
            };
            for (int k = lines.GetSize() - 1; k >= 0; --k) {
                const CLinia& l = *lines.GetAt(k);
                const CPunkt s(l.x1, l.y1), e(l.x2, l.y2);
                bool sConn = false, eConn = false;
                if (finite) {
                    const int self = ids[static_cast<std::size_t>(k)];
                    sConn = meets(s, self);
                    eConn = sConn && meets(e, self);
                } else {
                    for (int m = lines.GetSize() - 1; m >= 0 && !(sConn && eConn); --m) {
                        if (m == k) continue;
                        const CLinia& o = *lines.GetAt(m);
                        if (!sConn && WhichLineEnd(s, o) != 0) sConn = true;
                        if (!eConn && WhichLineEnd(e, o) != 0) eConn = true;
                    }
                }
                if (!sConn || !eConn) {
                    gone[static_cast<std::size_t>(ids[static_cast<std::size_t>(k)])] = 1;
                    ids.erase(ids.begin() + k);
                    lines.RemoveAt(k);
                    removed = true;
                }
            }
            if (!removed) break;
        }

        RecalcLayerExtents();
        const int c = lines.GetSize();
        if (c > 0) {
            const LayerExtents& box = layerCode == layer::Work ? m_workBox : *DieBox(layerCode);
            auto line = [&](int i) -> CLinia& { return *lines.GetAt(i); };

            // Walks a contour from position 0, taking lines of the given kinds and marking them.
            auto walk = [&](int mark, bool anyKind) {
                for (int f = 0; f + 1 < c; ++f) {
                    const CPunkt e(line(f).x2, line(f).y2);
                    for (int h = f + 1; h < c; ++h) {
                        if (!anyKind && line(h).kind != kind::Knife) continue;
                        const int w = WhichLineEnd(e, line(h));
                        if (w == 0) continue;
                        SwapLines(line(h), line(f + 1));
                        if (w == 2) ReverseLine(line(f + 1));
                        line(f + 1).kind = mark;
                        break;
                    }
                    if (WhichLineEnd({line(0).x1, line(0).y1}, line(f + 1)) == 2) break;
                }
            };
            auto contourSum = [&](int mark) {
                const CPunkt o(line(0).x1, line(0).y1);
                double sum = 0.0;
                for (int i = 1; i < c; ++i) {
                    const CLinia& l = line(i);
                    if (l.kind != mark) continue;
                    const CPunkt p(l.x1, l.y1), q(l.x2, l.y2);
                    const double tp = VectorAngle(p.x - o.x, p.y - o.y);
                    const double tq = VectorAngle(q.x - o.x, q.y - o.y);
                    sum += 0.5 * Distance(o, p) * Distance(o, q) * std::sin((tq - tp) * degToRad);
                }
                return sum;
            };

            // The outer contour starts at the leftmost point.
            int first = c - 1;
            for (int i = c - 1; i >= 0; --i) {
                if (line(i).x1 == box.minX || line(i).x2 == box.minX) {
                    first = i;
                    break;
                }
            }
            SwapLines(line(first), line(0));
            if (line(0).x1 > line(0).x2) ReverseLine(line(0));
            line(0).kind = kOuterMark;
            walk(kOuterMark, true);
            area = std::fabs(contourSum(kOuterMark));
            std::vector<Segment> outer;
            for (int i = 0; i < c; ++i)
                if (line(i).kind == kOuterMark)
                    outer.push_back({{line(i).x1, line(i).y1}, {line(i).x2, line(i).y2}});

            // Every other closed contour: a hole when it lies inside the outer one, else another
            // piece of the outline beside it.
            for (;;) {
                int next = -1;
                for (int i = c - 1; i >= 0; --i) {
                    if (line(i).kind == kind::Knife) {
                        next = i;
                        break;
                    }
                }
                if (next < 0) break;
                SwapLines(line(next), line(0));
                line(0).kind = kInnerMark;
                walk(kInnerMark, false);
                const double inner = std::fabs(contourSum(kInnerMark));
                if (Inside({line(0).x1, line(0).y1}, outer))
                    area -= inner;
                else
                    area += inner;
                for (int i = 0; i < c; ++i)
                    if (line(i).kind == kInnerMark) line(i).kind = kOuterMark;
            }
            if (area < 0.0) area = 0.0;
        }
        m_nCurrentLayer = saved;
        return area;
    };

    // A blank whose knives close no loop may be cut out along perforated edges (glue teeth, a
    // wave edge cut by a special knife): then the perforation lines count as cuts too. Where
    // the knives close a loop, they alone cut.
    LayerGroup* layerGroup = Layer(layerCode);
    std::vector<CLinia> keptLines;
    std::vector<CLuk> keptArcs;
    bool perforated = false;
    if (layerGroup) {
        for (int i = 0; i < layerGroup->m_aLines.GetSize(); ++i)
            perforated = perforated || layerGroup->m_aLines.GetAt(i)->kind == kind::Perforation;
        if (perforated) {
            for (int i = 0; i < layerGroup->m_aLines.GetSize(); ++i)
                keptLines.push_back(*layerGroup->m_aLines.GetAt(i));
            for (int i = 0; i < layerGroup->m_aArcs.GetSize(); ++i)
                keptArcs.push_back(*layerGroup->m_aArcs.GetAt(i));
        }
    }
    const double knives = measure(false);
    if (knives > 0.0 || !perforated) return knives;
    layerGroup->m_aLines.RemoveAll();
    layerGroup->m_aArcs.RemoveAll();
    for (const CLinia& l : keptLines) layerGroup->m_aLines.Add(std::make_unique<CLinia>(l));
    for (const CLuk& a : keptArcs) layerGroup->m_aArcs.Add(std::make_unique<CLuk>(a));
    return measure(true);
}

double CVeltranoDoc::GetLayerNetArea() {
    const int l = m_nCurrentLayer;
    double result = 0.0;
    const int* used = LayerUsed(l);
    if (used && *used != 0) {
        auto measure = [&](int sample) {
            CopyLayerToWorkLayer(sample);
            return ComputeKnifeOutlineArea(layer::Work);
        };
        const LayoutGrid* g = Grid(l);
        switch (l) {
            case 0:
            case 1:
            case 6:
            case 7:
                result = measure(l);
                break;
            case 2:
                result = measure(0) * g->columns * g->rows;
                break;
            case 3:
                result = measure(1) * g->columns * g->rows;
                break;
            case 8:
                result = measure(6) * g->columns * g->rows;
                break;
            case 9:
                result = measure(7) * g->columns * g->rows;
                break;
            case 4:
                result = measure(0) * g->columns * g->rows;
                result += measure(1) * g->lidColumns * g->lidRows;
                break;
            case 10:
                result = measure(6) * g->columns * g->rows;
                result += measure(7) * g->lidColumns * g->lidRows;
                break;
            default:
                break;
        }
    }
    ClearLayer(layer::Work);
    return result;
}

}  // namespace doc
