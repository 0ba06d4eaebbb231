#include "export/Cf2.h"

#include <cmath>
#include <vector>

#include "doc/Colours.h"
#include "doc/Intersect.h"
#include "doc/Placeholders.h"
#include "doc/Points.h"
#include "export/Layers.h"
#include "platform/text/CodePage.h"

namespace exporting {

namespace {

constexpr double kPi = 3.141592653589793;

// The end point of an arc at an angle: exact at the four axis angles.
doc::CPunkt ArcPoint(const doc::CLuk& a, double t) {
    if (t == 0.0 || t == 360.0) return {a.cx + a.radius, a.cy};
    if (t == 90.0) return {a.cx, a.cy + a.radius};
    if (t == 180.0) return {a.cx - a.radius, a.cy};
    if (t == 270.0) return {a.cx, a.cy - a.radius};
    return {a.cx + a.radius * std::cos(t * kPi / 180), a.cy + a.radius * std::sin(t * kPi / 180)};
}

void Coord(TextOut& o, double v) {
    o << ',';
    o.Fixed(v, 10);
}

void DimensionRecords(TextOut& o, const doc::CVeltranoDoc& d, int layer, const ExportSettings& s) {
    if (!s.dxfDimensions) return;
    for (const auto& dim : LayerLists(d, layer).m_aDimensions) {
        WriteCf2Line(o, *dim, 2);
        const double a = doc::VectorAngle(dim->x2 - dim->x1, dim->y2 - dim->y1);
        const double x = (dim->x1 + dim->x2) / 2 - std::sin(a * kPi / 180);
        const double y = (dim->y1 + dim->y2) / 2 + std::cos(a * kPi / 180);
        o << "T,0,";
        o.Int(dim->kind) << ",1";
        Coord(o, x);
        Coord(o, y);
        Coord(o, a);
        o << ",3.0480000000,3.0480000000\r\n";
        o << doc::FormatNumber(doc::LineLength(*dim), s.dimensionPrecision) << "\r\n";
    }
}

void Records(TextOut& o, const platform::ObjArray<doc::CLinia>& lines,
             const platform::ObjArray<doc::CLuk>& arcs,
             const platform::ObjArray<doc::CNapis>& texts, int pointage,
             const doc::CVeltranoDoc& d) {
    for (const auto& l : lines) WriteCf2Line(o, *l, pointage);
    for (const auto& a : arcs) WriteCf2Arc(o, *a, pointage);
    for (const auto& t : texts) WriteCf2Text(o, *t, d);
}

void LayerRecords(TextOut& o, const doc::CVeltranoDoc& d, int layer, int pointage) {
    const doc::LayerGroup& g = LayerLists(d, layer);
    Records(o, g.m_aLines, g.m_aArcs, g.m_aTexts, pointage, d);
}

void Call(TextOut& o, std::string_view name, const doc::CSamplePlacement& p) {
    o << "C," << name;
    Coord(o, p.x);
    Coord(o, p.y);
    o << ',';
    o.Uint(p.rotation) << ",1.0000000000,1.0000000000\r\n";
}

void SheetOutline(TextOut& o, const doc::CVeltranoDoc& d, int layer) {
    if (SheetFitting(d, layer) <= 0) return;
    const doc::LayerExtents r = SheetRect(d, layer);
    const double edges[4][4] = {{r.minX, r.minY, r.minX, r.maxY},
                                {r.maxX, r.minY, r.maxX, r.maxY},
                                {r.minX, r.minY, r.maxX, r.minY},
                                {r.minX, r.maxY, r.maxX, r.maxY}};
    for (const auto& e : edges) {
        o << "L,2,10,1";
        for (double v : e) {
            o << ',';
            o.Fixed(v, 4);
        }
        o << ",0,0.00\r\n";
    }
}

void Sub(TextOut& o, std::string_view name, const doc::CVeltranoDoc& d, int sample) {
    o << "SUB," << name << "\r\n";
    LayerRecords(o, d, sample, 3);
    o << "END\r\n";
}

}  // namespace

void WriteCf2Line(TextOut& o, const doc::CLinia& line, int pointage) {
    if (line.kind == doc::kind::Construction) return;
    o << "L,";
    o.Int(pointage) << ',';
    o.Uint(line.kind) << ",1";
    Coord(o, line.x1);
    Coord(o, line.y1);
    Coord(o, line.x2);
    Coord(o, line.y2);
    o << ',';
    o.Uint(line.bridgeCount) << ',';
    o.Fixed(line.bridgeWidth, 2) << "\r\n";
}

void WriteCf2Arc(TextOut& o, const doc::CLuk& arc, int pointage) {
    const doc::CPunkt a = ArcPoint(arc, arc.startAngle), b = ArcPoint(arc, arc.endAngle);
    o << "A,";
    o.Int(pointage) << ',';
    o.Uint(arc.kind) << ",1";
    Coord(o, a.x);
    Coord(o, a.y);
    Coord(o, b.x);
    Coord(o, b.y);
    Coord(o, arc.cx);
    Coord(o, arc.cy);
    o << ",1,";
    o.Uint(arc.bridgeCount) << ',';
    o.Fixed(arc.bridgeWidth, 2) << "\r\n";
}

void WriteCf2Text(TextOut& o, const doc::CNapis& text, const doc::CVeltranoDoc& d) {
    if (text.text.empty()) return;
    const std::string value = doc::ReplacePlaceholders(text.text, d);
    const std::vector<std::string_view> lines = TextLines(value);
    const double a = text.angle * kPi / 180;
    const double stepX = kTextLineSpacing * text.height * std::sin(a);
    const double stepY = -kTextLineSpacing * text.height * std::cos(a);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // An empty line only moves the next one down, and a text whose fields are all empty
        // writes nothing: no reader takes a text without characters.
        if (lines[k].empty()) continue;
        o << "T,0,";
        o.Int(text.kind) << ',';
        o.Int(text.alignment);
        Coord(o, k == 0 ? text.x : text.x + static_cast<double>(k) * stepX);
        Coord(o, k == 0 ? text.y : text.y + static_cast<double>(k) * stepY);
        Coord(o, text.angle);
        Coord(o, text.height);
        Coord(o, text.height);
        o << "\r\n" << platform::text::Utf8ToCp1250(lines[k]) << "\r\n";
    }
}

std::string ExportCf2(doc::CVeltranoDoc& d, int layer, const ExportSettings& s) {
    TextOut o;
    o.Reserve(EstimatedSize(d, layer, 100));
    const doc::LayerExtents box = ExportExtents(d, layer);
    o << "$BOF\r\nV2\r\nORDER\r\n\r\nView as PRINT : \r\nEND\r\nMAIN,Untitled\r\nUM\r\nLL,";
    o.Fixed(box.minX, 4) << ',';
    o.Fixed(box.minY, 4) << "\r\nUR,";
    o.Fixed(box.maxX, 4) << ',';
    o.Fixed(box.maxY, 4) << "\r\nSCALE,1,1\r\n";

    const int kind = ExportLayoutKind(layer);
    const doc::LayerGroup& g = LayerLists(d, layer);
    const bool used = LayerIsUsed(d, layer);
    if (kind == 5) {
        const int blocks = d.m_aBlocks.GetSize();
        std::vector<bool> called(static_cast<std::size_t>(blocks), false);
        // A call of a block that is gone would name a sub-drawing the file never holds.
        for (const auto& p : g.m_aPlacements) {
            if (p->index < 0 || p->index >= blocks) continue;
            called[static_cast<std::size_t>(p->index)] = true;
            TextOut name;
            name << "BLKNR";
            name.Int(p->index);
            Call(o, name.Text(), *p);
        }
        LayerRecords(o, d, layer, 2);
        DimensionRecords(o, d, layer, s);
        o << "END\r\n";
        for (int i = 0; i < blocks; ++i) {
            if (!called[static_cast<std::size_t>(i)]) continue;
            const doc::CBlock& b = *d.m_aBlocks[i];
            o << "SUB,BLKNR";
            o.Int(i) << "\r\n";
            Records(o, b.m_aLines, b.m_aArcs, b.m_aTexts, 3, d);
            o << "END\r\n";
        }
    } else if (kind == 2 && s.dxfBlocks) {
        if (used) {
            for (const auto& p : g.m_aPlacements) Call(o, "UZYTEK", *p);
            SheetOutline(o, d, layer);
            DimensionRecords(o, d, layer, s);
        }
        o << "END\r\n";
        const int sample = LayoutSampleLayer(layer);
        // Written also for a sample of texts alone when calls name it.
        if (HasLinesOrArcs(d, sample) || (used && g.m_aPlacements.GetSize() > 0))
            Sub(o, "UZYTEK", d, sample);
    } else if (kind == 4 && s.dxfBlocks) {
        bool calls = false;
        if (used) {
            for (const auto& p : g.m_aPlacements) {
                if (p->index == 0) Call(o, "DNO", *p);
                if (p->index == 1) Call(o, "WIEKO", *p);
                calls = calls || p->index == 0 || p->index == 1;
            }
            SheetOutline(o, d, layer);
            DimensionRecords(o, d, layer, s);
        }
        o << "END\r\n";
        if (HasLinesOrArcs(d, LayoutBottomSampleLayer(layer)) || calls) {
            Sub(o, "DNO", d, LayoutBottomSampleLayer(layer));
            Sub(o, "WIEKO", d, LayoutLidSampleLayer(layer));
        }
    } else {
        if (used) {
            LayerRecords(o, d, layer, 2);
            DimensionRecords(o, d, layer, s);
        }
        o << "END\r\n";
    }
    o << "$EOF\r\n";
    return o.Take();
}

}  // namespace exporting
