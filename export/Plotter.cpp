#include "export/Plotter.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <system_error>
#include <thread>
#include <vector>

#include "export/Layers.h"
#include "export/PathOrder.h"
#include "platform/text/CodePage.h"

namespace exporting {

namespace {

constexpr double kPi = 3.141592653589793;

struct ArcTravel {
    double from, to;  // degrees; to - from is the signed sweep
};

ArcTravel TravelAngles(const doc::CPathSegment& seg) {
    double a, b;
    if (seg.flags & kSegForward) {
        a = seg.v4;
        b = seg.v5;
        if (a >= b) b += 360;
    } else {
        a = seg.v5;
        b = seg.v4;
        if (b >= a) a += 360;
    }
    return {a, b};
}

doc::CPunkt OnArc(const doc::CPathSegment& seg, double angle) {
    return {seg.v1 + seg.v3 * std::cos(angle * kPi / 180),
            seg.v2 + seg.v3 * std::sin(angle * kPi / 180)};
}

// The die-line box that places the machine origin; a layer without die lines keeps the
// drawing's own origin rather than the empty box's far-away reset values.
doc::LayerExtents OriginBox(const doc::CVeltranoDoc& d, int layer) {
    doc::LayerExtents box = DieExtents(d, layer);
    if (box.IsEmpty()) box = {0.0, 0.0, 0.0, 0.0};
    return box;
}

// The lines and arcs a plotter or machine program of a layer works: the layer's own, and on
// the free layout those of the blocks it places, turned and moved as placed (the DXF writer's
// inserts), after them. A layer without placed blocks is read where it lies, uncopied.
class WorkedLists {
  public:
    WorkedLists(const doc::CVeltranoDoc& d, int layer) : group_(&LayerLists(d, layer)) {
        bool placed = false;
        if (ExportLayoutKind(layer) == 5)
            for (const auto& p : group_->m_aPlacements)
                if (const doc::CBlock* b = d.FindBlock(p->index))
                    placed = placed || b->m_aLines.GetSize() > 0 || b->m_aArcs.GetSize() > 0;
        if (!placed) return;
        for (const auto& l : group_->m_aLines)
            copies_.m_aLines.Add(std::make_unique<doc::CLinia>(*l));
        ForEachPlacedLine(d, layer, [this](const doc::CLinia& l) {
            copies_.m_aLines.Add(std::make_unique<doc::CLinia>(l));
        });
        for (const auto& a : group_->m_aArcs) copies_.m_aArcs.Add(std::make_unique<doc::CLuk>(*a));
        ForEachPlacedArc(d, layer, [this](const doc::CLuk& a) {
            copies_.m_aArcs.Add(std::make_unique<doc::CLuk>(a));
        });
        group_ = &copies_;
    }
    const doc::LayerGroup& Group() const { return *group_; }

  private:
    doc::LayerGroup copies_;
    const doc::LayerGroup* group_;
};

// The kinds of the lists that have lines or arcs, in the writer's kind order.
std::vector<int> KindsWithSegments(const doc::LayerGroup& g, std::span<const int> kinds) {
    std::vector<bool> found(kinds.size(), false);
    std::size_t left = kinds.size();
    const auto note = [&](int kind) {
        for (std::size_t k = 0; k < kinds.size(); ++k)
            if (kinds[k] == kind && !found[k]) {
                found[k] = true;
                --left;
            }
    };
    for (int i = 0; i < g.m_aLines.GetSize() && left > 0; ++i) note(g.m_aLines[i]->kind);
    for (int i = 0; i < g.m_aArcs.GetSize() && left > 0; ++i) note(g.m_aArcs[i]->kind);
    std::vector<int> out;
    for (std::size_t k = 0; k < kinds.size(); ++k)
        if (found[k]) out.push_back(kinds[k]);
    return out;
}

// The text of each kind's ordered segments, one task per kind, at most one task a processor
// at a time. A task orders its kind with lists of its own and writes a text of its own; the
// document is only read, and nothing the tasks change is shared but the counter that hands
// the kinds out. Meanwhile the calling thread runs aside (it makes the file's room), then
// takes the kinds left, if any. A failure in a task or aside (memory) is raised here once all
// have ended.
template <class Write, class Aside>
std::vector<std::string> KindTexts(const doc::LayerGroup& g, const std::vector<int>& kinds,
                                   double startX, double startY, const Write& write,
                                   const Aside& aside) {
    const std::size_t n = kinds.size();
    std::vector<std::string> texts(n);
    std::vector<std::exception_ptr> failures(n + 1);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // A worker that takes several kinds keeps its lists from one to the next (made inside
        // the try, so that a failure to make them is raised like any other).
        std::optional<PathOrderScratch> scratch;
        for (std::size_t k = next.fetch_add(1); k < n; k = next.fetch_add(1)) {
            try {
                if (!scratch) scratch.emplace();
                TextOut o;
                OrderCuttingPaths(
                    g, kinds[k], startX, startY, *scratch,
                    [&o](std::size_t lines, std::size_t arcs) {
                        o.Reserve(lines * 100 + arcs * 160);
                    },
                    [&](const doc::CPathSegment& seg) { write(k, o, seg); });
                texts[k] = o.Take();
            } catch (...) {
                failures[k] = std::current_exception();
            }
        }
    };
    {
        const std::size_t processors = std::max(1u, std::thread::hardware_concurrency());
        // With more kinds than processors, the calling thread is one of the workers.
        const std::size_t helpersWanted = n <= processors ? n : processors - 1;
        std::vector<std::jthread> helpers;
        for (std::size_t t = 0; t < helpersWanted; ++t) {
            try {
                helpers.emplace_back(work);
            } catch (const std::system_error&) {
                break;  // no more threads: the calling thread takes the rest
            }
        }
        try {
            aside();
        } catch (...) {
            failures[n] = std::current_exception();
        }
        work();
    }  // the helpers end here
    for (const std::exception_ptr& e : failures)
        if (e) std::rethrow_exception(e);
    return texts;
}

// Room of n bytes in file, its pages resident at once.
void MakeRoom(std::string& file, std::size_t n) {
    file.reserve(n);
    AdviseHugePages(file.data(), n);
    PrefaultBytes(file.data(), n);
    file.resize(n);
}

// The pieces one after the other in file, whose room may have been made (and its pages
// touched) while the kinds were written.
std::string Joined(std::string file, const std::vector<std::string_view>& pieces) {
    std::size_t total = 0;
    for (std::string_view p : pieces) total += p.size();
    if (file.size() < total) file.resize(total);
    char* at = file.data();
    for (std::string_view p : pieces) {
        if (p.empty()) continue;
        std::memcpy(at, p.data(), p.size());
        at += p.size();
    }
    file.resize(total);
    // Room far beyond the file (a layer mostly of other kinds) is given back.
    if (file.capacity() > 2 * total + 4096) file.shrink_to_fit();
    return file;
}

void HpglPoint(TextOut& o, std::string_view op, double x, double y) {
    o << op;
    o.Fixed(x, 8) << ',';
    o.Fixed(y, 8) << ";\r\n";
}

}  // namespace

void WriteHpglLine(TextOut& o, const doc::CPathSegment& seg, double f, double oX, double oY) {
    const bool forward = seg.flags & kSegForward;
    const double px = forward ? seg.v1 : seg.v3, py = forward ? seg.v2 : seg.v4;
    const double qx = forward ? seg.v3 : seg.v1, qy = forward ? seg.v4 : seg.v2;
    HpglPoint(o, "PA", px * f + oX, py * f + oY);
    HpglPoint(o, "PD", qx * f + oX, qy * f + oY);
    o << "PU;\r\n";
}

void WriteHpglArc(TextOut& o, const doc::CPathSegment& seg, double f, double oX, double oY) {
    const ArcTravel t = TravelAngles(seg);
    const doc::CPunkt a = OnArc(seg, t.from), b = OnArc(seg, t.to);
    HpglPoint(o, "PA", a.x * f + oX, a.y * f + oY);
    o << "PD;\r\nAA";
    o.Fixed(seg.v1 * f + oX, 8) << ',';
    o.Fixed(seg.v2 * f + oY, 8) << ',';
    o.Fixed(t.to - t.from, 4) << ";\r\n";
    HpglPoint(o, "PD", b.x * f + oX, b.y * f + oY);
    o << "PU;\r\n";
}

namespace {

// The HPGL program's kinds in the order it draws them.
constexpr std::array<int, 6> kHpglKinds = {6, 2, 4, 3, 5, 1};

bool IsHpglKind(int kind) {
    return std::find(kHpglKinds.begin(), kHpglKinds.end(), kind) != kHpglKinds.end();
}

bool IsCncKind(int kind) {
    return std::find(kCncKinds.begin(), kCncKinds.end(), kind) != kCncKinds.end();
}

}  // namespace

bool HasHpglPaths(const doc::CVeltranoDoc& d, int layer) {
    return HasLinesOfKind(d, layer, IsHpglKind, false);
}

bool HasCncPaths(const doc::CVeltranoDoc& d, int layer) {
    return HasLinesOfKind(d, layer, IsCncKind, false);
}

std::string ExportHpgl(doc::CVeltranoDoc& d, int layer, const ExportSettings& s) {
    const doc::LayerExtents box = OriginBox(d, layer);
    const double f = 1.0 / s.hpglUnit;
    const double oX = -box.minX * f, oY = -box.minY * f;
    static constexpr std::array<const char*, 6> kPens = {"SP5;", "SP2;", "SP3;",
                                                         "SP3;", "SP4;", "SP1;"};
    const WorkedLists lists(d, layer);
    const std::vector<int> kinds = KindsWithSegments(lists.Group(), kHpglKinds);
    std::string file;
    const std::vector<std::string> texts = KindTexts(
        lists.Group(), kinds, box.minX, box.minY,
        [&](std::size_t, TextOut& t, const doc::CPathSegment& seg) {
            if (seg.flags & kSegArc)
                WriteHpglArc(t, seg, f, oX, oY);
            else
                WriteHpglLine(t, seg, f, oX, oY);
        },
        [&] {
            if (!kinds.empty()) MakeRoom(file, EstimatedSize(lists.Group(), 80, 140));
        });
    std::vector<std::string_view> pieces = {"PA;\r\nPU;\r\n"};
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const auto pen =
            std::find(kHpglKinds.begin(), kHpglKinds.end(), kinds[k]) - kHpglKinds.begin();
        pieces.insert(pieces.end(), {kPens[static_cast<std::size_t>(pen)], "\r\n", texts[k]});
    }
    return Joined(std::move(file), pieces);
}

namespace {

void GcodeApproach(TextOut& o, const doc::CPathSegment& seg, double x, double y, double depth,
                   double safeHeight, unsigned plunge) {
    if (!(seg.flags & kSegContinues)) {
        o << "G0 Z";
        o.Fixed(safeHeight, 3) << "\r\nG0 X";
        o.Fixed(x, 3) << " Y";
        o.Fixed(y, 3) << " Z";
        o.Fixed(safeHeight, 3) << "\r\n";
    } else {
        o << "G0 X";
        o.Fixed(x, 3) << " Y";
        o.Fixed(y, 3) << "\r\n";
    }
    o << "G1 Z";
    o.Fixed(depth, 3) << " F";
    o.Unsigned(plunge) << "\r\n";
}

}  // namespace

void WriteGcodeLine(TextOut& o, const doc::CPathSegment& seg, double f, double oX, double oY,
                    double depth, double safeHeight, unsigned feed, unsigned plunge) {
    const bool forward = seg.flags & kSegForward;
    const double px = forward ? seg.v1 : seg.v3, py = forward ? seg.v2 : seg.v4;
    const double qx = forward ? seg.v3 : seg.v1, qy = forward ? seg.v4 : seg.v2;
    GcodeApproach(o, seg, px * f + oX, py * f + oY, depth, safeHeight, plunge);
    const bool xDiffers = qx != px, yDiffers = qy != py;
    if (xDiffers && yDiffers) {
        o << "G1 X";
        o.Fixed(qx * f + oX, 3) << " Y";
        o.Fixed(qy * f + oY, 3) << " F";
        o.Unsigned(feed);
    } else if (xDiffers) {
        o << "G1 X";
        o.Fixed(qx * f + oX, 3) << " F";
        o.Unsigned(feed);
    } else if (yDiffers) {
        o << "G1 Y";
        o.Fixed(qy * f + oY, 3) << " F";
        o.Unsigned(feed);
    }
    o << "\r\n";
}

void WriteGcodeArc(TextOut& o, const doc::CPathSegment& seg, double f, double oX, double oY,
                   double depth, double safeHeight, unsigned feed, unsigned plunge) {
    const ArcTravel t = TravelAngles(seg);
    const double kx = seg.v1 * f + oX, ky = seg.v2 * f + oY, r = seg.v3;
    const double ax = kx + r * std::cos(t.from * kPi / 180),
                 ay = ky + r * std::sin(t.from * kPi / 180);
    const double bx = kx + r * std::cos(t.to * kPi / 180), by = ky + r * std::sin(t.to * kPi / 180);
    GcodeApproach(o, seg, ax, ay, depth, safeHeight, plunge);
    o << ((seg.flags & kSegForward) ? "G3 X" : "G2 X");
    o.Fixed(bx, 3) << " Y";
    o.Fixed(by, 3) << " I";
    o.Fixed(kx - ax, 3) << " J";
    o.Fixed(ky - ay, 3) << " F";
    o.Unsigned(feed) << "\r\n";
}

std::string ExportGcode(doc::CVeltranoDoc& d, int layer, const ExportSettings& s,
                        const std::string& programName) {
    const double f = 1.0;
    const doc::LayerExtents box = OriginBox(d, layer);
    // A zero corner outside the four corners counts as the lower left.
    const int corner = s.cncZeroCorner >= 0 && s.cncZeroCorner <= 3 ? s.cncZeroCorner : 0;
    const double cx = (corner == 1 || corner == 3) ? box.maxX : box.minX;
    const double cy = (corner == 2 || corner == 3) ? box.maxY : box.minY;
    const double oX = -cx * f, oY = -cy * f;
    TextOut head, end, last;
    head << ";" << platform::text::Utf8ToCp1250(programName) << "\r\n";
    head << platform::text::Utf8ToCp1250(s.cncHeader);
    end << "G0 Z";
    end.Fixed(s.cncSafeHeight, 3) << "\r\nM5\r\n";
    last << "\r\nG0 X";
    last.Fixed(s.cncHomeX, 3) << " Y";
    last.Fixed(s.cncHomeY, 3) << " Z";
    last.Fixed(s.cncHomeZ, 3) << "\r\nM30\r\n%\r\n";
    const WorkedLists lists(d, layer);
    const std::vector<int> kinds = KindsWithSegments(lists.Group(), kCncKinds);
    // The tool of each kind, by its place in the CNC kinds, and the lines that start it.
    std::vector<const CncToolRow*> tools;
    std::vector<std::string> starts;
    for (int kind : kinds) {
        const CncToolRow& tool = s.cncTools[static_cast<std::size_t>(
            std::find(kCncKinds.begin(), kCncKinds.end(), kind) - kCncKinds.begin())];
        tools.push_back(&tool);
        TextOut start;
        start << "M6 " << platform::text::Utf8ToCp1250(tool.name) << "\r\nM3 S";
        start.Unsigned(tool.spindleSpeed) << "\r\n";
        starts.push_back(start.Take());
    }
    std::string file;
    const std::vector<std::string> texts = KindTexts(
        lists.Group(), kinds, s.cncHomeX - oX / f, s.cncHomeY - oY / f,
        [&](std::size_t k, TextOut& t, const doc::CPathSegment& seg) {
            const CncToolRow& tool = *tools[k];
            if (seg.flags & kSegArc)
                WriteGcodeArc(t, seg, f, oX, oY, tool.depth, s.cncSafeHeight, tool.feed,
                              tool.plungeFeed);
            else
                WriteGcodeLine(t, seg, f, oX, oY, tool.depth, s.cncSafeHeight, tool.feed,
                               tool.plungeFeed);
        },
        [&] {
            if (!kinds.empty()) MakeRoom(file, EstimatedSize(lists.Group(), 95, 150));
        });
    std::vector<std::string_view> pieces = {head.Text()};
    for (std::size_t k = 0; k < kinds.size(); ++k)
        pieces.insert(pieces.end(), {starts[k], texts[k], end.Text()});
    pieces.push_back(last.Text());
    return Joined(std::move(file), pieces);
}

}  // namespace exporting
