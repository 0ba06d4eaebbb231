#include "export/Plotter.h"

#include <array>
#include <cmath>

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
    o.Reserve(EstimatedSize(d, layer, 80, 140));
    const doc::LayerExtents box = OriginBox(d, layer);
    const double f = 1.0 / s.hpglUnit;
    const double oX = -box.minX * f, oY = -box.minY * f;
    o << "PA;\r\nPU;\r\n";
    static constexpr std::array<std::pair<int, const char*>, 6> kPens = {
        {{6, "SP5;"}, {2, "SP2;"}, {4, "SP3;"}, {3, "SP3;"}, {5, "SP4;"}, {1, "SP1;"}}};
    PathOrderScratch scratch;
    for (const auto& [kind, pen] : kPens) {
        const auto& ordered = OrderCuttingPaths(d, layer, kind, box.minX, box.minY, scratch);
        if (ordered.empty()) continue;
        o << pen << "\r\n";
        for (const doc::CPathSegment& seg : ordered) {
            if (seg.flags & kSegArc)
                WriteHpglArc(o, seg, f, oX, oY);
            else
                WriteHpglLine(o, seg, f, oX, oY);
        }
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
    o.Reserve(EstimatedSize(d, layer, 95, 150));
    const double f = 1.0;
    const doc::LayerExtents box = OriginBox(d, layer);
    // A zero corner outside the four corners counts as the lower left.
    const int corner = s.cncZeroCorner >= 0 && s.cncZeroCorner <= 3 ? s.cncZeroCorner : 0;
    const double cx = (corner == 1 || corner == 3) ? box.maxX : box.minX;
    const double cy = (corner == 2 || corner == 3) ? box.maxY : box.minY;
    const double oX = -cx * f, oY = -cy * f;
    o << ";" << platform::text::Utf8ToCp1250(programName) << "\r\n";
    o << platform::text::Utf8ToCp1250(s.cncHeader);
    PathOrderScratch scratch;
    for (std::size_t k = 0; k < kCncKinds.size(); ++k) {
        const CncToolRow& tool = s.cncTools[k];
        const auto& ordered = OrderCuttingPaths(d, layer, kCncKinds[k], s.cncHomeX - oX / f,
                                                s.cncHomeY - oY / f, scratch);
        if (ordered.empty()) continue;
        o << "M6 " << platform::text::Utf8ToCp1250(tool.name) << "\r\nM3 S";
        o.Unsigned(tool.spindleSpeed) << "\r\n";
        for (const doc::CPathSegment& seg : ordered) {
            if (seg.flags & kSegArc)
                WriteGcodeArc(o, seg, f, oX, oY, tool.depth, s.cncSafeHeight, tool.feed,
                              tool.plungeFeed);
            else
                WriteGcodeLine(o, seg, f, oX, oY, tool.depth, s.cncSafeHeight, tool.feed,
                               tool.plungeFeed);
        }
        o << "G0 Z";
        o.Fixed(s.cncSafeHeight, 3) << "\r\nM5\r\n";
    }
    o << "\r\nG0 X";
    o.Fixed(s.cncHomeX, 3) << " Y";
    o.Fixed(s.cncHomeY, 3) << " Z";
    o.Fixed(s.cncHomeZ, 3) << "\r\nM30\r\n%\r\n";
    return o.Take();
}

}  // namespace exporting
