#include "export/Plotter.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <exception>
#include <span>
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

// The kinds of a layer that have lines or arcs, in the writer's kind order.
std::vector<int> KindsWithSegments(const doc::CVeltranoDoc& d, int layer,
                                   std::span<const int> kinds) {
    std::vector<bool> found(kinds.size(), false);
    std::size_t left = kinds.size();
    const auto note = [&](int kind) {
        for (std::size_t k = 0; k < kinds.size(); ++k)
            if (kinds[k] == kind && !found[k]) {
                found[k] = true;
                --left;
            }
    };
    const doc::LayerGroup& g = LayerLists(d, layer);
    for (int i = 0; i < g.m_aLines.GetSize() && left > 0; ++i) note(g.m_aLines[i]->kind);
    for (int i = 0; i < g.m_aArcs.GetSize() && left > 0; ++i) note(g.m_aArcs[i]->kind);
    std::vector<int> out;
    for (std::size_t k = 0; k < kinds.size(); ++k)
        if (found[k]) out.push_back(kinds[k]);
    return out;
}

// The text of each kind's ordered segments, one task per kind, at most one task a processor
// at a time, the calling thread among them. A task orders its kind with lists of its own and
// writes a text of its own; the document is only read, and nothing the tasks change is
// shared but the counter that hands the kinds out. A failure in a task (memory) is raised
// here once all have ended.
template <class Write>
std::vector<std::string> KindTexts(const doc::CVeltranoDoc& d, int layer,
                                   const std::vector<int>& kinds, double startX, double startY,
                                   const Write& write) {
    const std::size_t n = kinds.size();
    std::vector<std::string> texts(n);
    std::vector<std::exception_ptr> failures(n);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t k = next.fetch_add(1); k < n; k = next.fetch_add(1)) {
            try {
                const std::vector<doc::CPathSegment> segments = CollectSegments(d, layer, kinds[k]);
                const auto arcs = static_cast<std::size_t>(
                    std::count_if(segments.begin(), segments.end(),
                                  [](const doc::CPathSegment& s) { return s.flags & kSegArc; }));
                TextOut o;
                o.Reserve((segments.size() - arcs) * 100 + arcs * 160);
                PathOrderScratch scratch;
                OrderSegments(segments, startX, startY, scratch,
                              [&](const doc::CPathSegment& seg) { write(k, o, seg); });
                texts[k] = o.Take();
            } catch (...) {
                failures[k] = std::current_exception();
            }
        }
    };
    {
        const std::size_t workers =
            std::min<std::size_t>(n, std::max(1u, std::thread::hardware_concurrency()));
        std::vector<std::jthread> helpers;
        for (std::size_t t = 1; t < workers; ++t) {
            try {
                helpers.emplace_back(work);
            } catch (const std::system_error&) {
                break;  // no more threads: the ones there take the rest
            }
        }
        work();
    }  // the helpers end here
    for (const std::exception_ptr& e : failures)
        if (e) std::rethrow_exception(e);
    return texts;
}

// The room the kinds' texts take joined, with the given room for each kind's own lines.
std::size_t JoinedSize(const std::vector<std::string>& texts, std::size_t perKind) {
    std::size_t n = 4096;
    for (const std::string& t : texts) n += t.size() + perKind;
    return n;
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

std::string ExportHpgl(doc::CVeltranoDoc& d, int layer, const ExportSettings& s) {
    TextOut o;
    const doc::LayerExtents box = OriginBox(d, layer);
    const double f = 1.0 / s.hpglUnit;
    const double oX = -box.minX * f, oY = -box.minY * f;
    o << "PA;\r\nPU;\r\n";
    static constexpr std::array<int, 6> kKinds = {6, 2, 4, 3, 5, 1};
    static constexpr std::array<const char*, 6> kPens = {"SP5;", "SP2;", "SP3;",
                                                         "SP3;", "SP4;", "SP1;"};
    const std::vector<int> kinds = KindsWithSegments(d, layer, kKinds);
    std::vector<std::string> texts =
        KindTexts(d, layer, kinds, box.minX, box.minY,
                  [&](std::size_t, TextOut& t, const doc::CPathSegment& seg) {
                      if (seg.flags & kSegArc)
                          WriteHpglArc(t, seg, f, oX, oY);
                      else
                          WriteHpglLine(t, seg, f, oX, oY);
                  });
    o.Reserve(JoinedSize(texts, 8));
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const auto pen = std::find(kKinds.begin(), kKinds.end(), kinds[k]) - kKinds.begin();
        o << kPens[static_cast<std::size_t>(pen)] << "\r\n" << texts[k];
        std::string().swap(texts[k]);
    }
    return o.Take();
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
    TextOut o;
    const double f = 1.0;
    const doc::LayerExtents box = OriginBox(d, layer);
    // A zero corner outside the four corners counts as the lower left.
    const int corner = s.cncZeroCorner >= 0 && s.cncZeroCorner <= 3 ? s.cncZeroCorner : 0;
    const double cx = (corner == 1 || corner == 3) ? box.maxX : box.minX;
    const double cy = (corner == 2 || corner == 3) ? box.maxY : box.minY;
    const double oX = -cx * f, oY = -cy * f;
    o << ";" << platform::text::Utf8ToCp1250(programName) << "\r\n";
    o << platform::text::Utf8ToCp1250(s.cncHeader);
    const std::vector<int> kinds = KindsWithSegments(d, layer, kCncKinds);
    // The tool of each kind, by its place in the CNC kinds.
    std::vector<const CncToolRow*> tools;
    for (int kind : kinds)
        tools.push_back(&s.cncTools[static_cast<std::size_t>(
            std::find(kCncKinds.begin(), kCncKinds.end(), kind) - kCncKinds.begin())]);
    std::vector<std::string> texts =
        KindTexts(d, layer, kinds, s.cncHomeX - oX / f, s.cncHomeY - oY / f,
                  [&](std::size_t k, TextOut& t, const doc::CPathSegment& seg) {
                      const CncToolRow& tool = *tools[k];
                      if (seg.flags & kSegArc)
                          WriteGcodeArc(t, seg, f, oX, oY, tool.depth, s.cncSafeHeight, tool.feed,
                                        tool.plungeFeed);
                      else
                          WriteGcodeLine(t, seg, f, oX, oY, tool.depth, s.cncSafeHeight, tool.feed,
                                         tool.plungeFeed);
                  });
    o.Reserve(JoinedSize(texts, 160) + s.cncHeader.size());
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const CncToolRow& tool = *tools[k];
        o << "M6 " << platform::text::Utf8ToCp1250(tool.name) << "\r\nM3 S";
        o.Unsigned(tool.spindleSpeed) << "\r\n" << texts[k] << "G0 Z";
        std::string().swap(texts[k]);
        o.Fixed(s.cncSafeHeight, 3) << "\r\nM5\r\n";
    }
    o << "\r\nG0 X";
    o.Fixed(s.cncHomeX, 3) << " Y";
    o.Fixed(s.cncHomeY, 3) << " Z";
    o.Fixed(s.cncHomeZ, 3) << "\r\nM30\r\n%\r\n";
    return o.Take();
}

}  // namespace exporting
