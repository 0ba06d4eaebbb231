#include "export/Illustrator.h"

#include <cmath>
#include <string_view>

#include "doc/Records.h"
#include "export/Layers.h"

namespace exporting {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kPointsPerMm = 2.83464566;

void Pair(TextOut& o, double x, double y) {
    o.Fixed(x, 4) << ' ';
    o.Fixed(y, 4);
}

struct Placement {
    double px, py;
    int rotation;
};

// Quarter turns by sign changes alone; the layout builders make no other rotation, and any
// other one is turned the polar way.
doc::CPunkt Place(const Placement& p, double x, double y) {
    switch (p.rotation) {
        case 0:
            return {p.px + x, p.py + y};
        case 90:
            return {p.px - y, p.py + x};
        case 180:
            return {p.px - x, p.py - y};
        case 270:
            return {p.px + y, p.py - x};
        default: {
            const double a = p.rotation * kPi / 180;
            return {p.px + x * std::cos(a) - y * std::sin(a),
                    p.py + x * std::sin(a) + y * std::cos(a)};
        }
    }
}

void PlacedSample(TextOut& o, const doc::CVeltranoDoc& d, const Placement& p, int sample) {
    const doc::LayerGroup& g = LayerLists(d, sample);
    for (const auto& l : g.m_aLines) {
        const doc::CPunkt a = Place(p, l->x1, l->y1), b = Place(p, l->x2, l->y2);
        WriteAiStrokeStyle(o, l->kind);
        WriteAiLine(o, a.x, a.y, b.x, b.y);
    }
    for (const auto& a : g.m_aArcs) {
        const doc::CPunkt c = Place(p, a->cx, a->cy);
        WriteAiStrokeStyle(o, a->kind);
        WriteAiArc(o, c.x, c.y, a->radius, p.rotation + a->startAngle, p.rotation + a->endAngle);
    }
}

void Layout(TextOut& o, doc::CVeltranoDoc& d, int layer) {
    const doc::LayerExtents r = SheetRect(d, layer);
    const std::string x0 = FixedText(r.minX * kPointsPerMm, 4);
    const std::string x1 = FixedText(r.maxX * kPointsPerMm, 4);
    const std::string y0 = FixedText(r.minY * kPointsPerMm, 4);
    const std::string y1 = FixedText(r.maxY * kPointsPerMm, 4);
    if (!LayerIsUsed(d, layer)) return;
    for (const auto& pl : LayerLists(d, layer).m_aPlacements) {
        const Placement p{pl->x, pl->y, pl->rotation};
        int sample = -1;
        if (layer == 2 || layer == 3) {
            sample = layer == 2 ? 0 : 1;
            if (LayerLists(d, sample).m_aLines.GetSize() <= 2) continue;
        } else {
            sample = pl->index == 0 ? 0 : pl->index == 1 ? 1 : -1;
            if (sample < 0) continue;
        }
        PlacedSample(o, d, p, sample);
    }
    if (SheetFitting(d, layer) <= 0) return;
    o << "0 R\r\n0.0000 0.0000 0.0000 1.0000 K\r\n1 J\r\n1 j\r\n";
    o << x0 << ' ' << y0 << " m\r\n" << x0 << ' ' << y1 << " L\r\ns\r\n";
    o << x1 << ' ' << y0 << " m\r\n" << x1 << ' ' << y1 << " L\r\ns\r\n";
    o << x0 << ' ' << y0 << " m\r\n" << x1 << ' ' << y0 << " L\r\ns\r\n";
    o << x0 << ' ' << y1 << " m\r\n" << x1 << ' ' << y1 << " L\r\ns\r\n";
}

// The free layout: the lines and arcs of the blocks it places, turned and moved as placed, as
// a layout's section holds its samples.
void FreeLayout(TextOut& o, const doc::CVeltranoDoc& d, int layer) {
    ForEachPlacedLine(d, layer, [&o](const doc::CLinia& l) {
        WriteAiStrokeStyle(o, l.kind);
        WriteAiLine(o, l.x1, l.y1, l.x2, l.y2);
    });
    ForEachPlacedArc(d, layer, [&o](const doc::CLuk& a) {
        WriteAiStrokeStyle(o, a.kind);
        WriteAiArc(o, a.cx, a.cy, a.radius, a.startAngle, a.endAngle);
    });
}

void OneSample(TextOut& o, const doc::CVeltranoDoc& d, int layer) {
    const doc::LayerGroup& g = LayerLists(d, layer);
    if (g.m_aLines.GetSize() <= 2) return;
    for (const auto& l : g.m_aLines) {
        WriteAiStrokeStyle(o, l->kind);
        WriteAiLine(o, l->x1, l->y1, l->x2, l->y2);
    }
    o << "0 R\r\n1.0000 0.0000 1.0000 0.5000 K\r\n1 J\r\n1 j\r\n0 j\r\n2.0000 w\r\n[]0 d\r\n";
    for (const auto& a : g.m_aArcs) {
        WriteAiStrokeStyle(o, a->kind);
        WriteAiArc(o, a->cx, a->cy, a->radius, a->startAngle, a->endAngle);
    }
}

}  // namespace

void WriteAiHeader(TextOut& o, const std::string& styleCode) {
    o << "%!PS-Adobe-3.0\r\n"
         "%%Creator: Adobe Illustrator(TM) 5.0 Exported from Veltrano 1.1\r\n"
         "%%Title: Veltrano Export "
      << styleCode
      << "\r\n"
         "%%BoundingBox:0 0 284 284\r\n"
         "%%DocumentProcessColors: Cyan Magenta Yellow Black\r\n"
         "%%DocumentNeededResources: procset Adobe_level2_AI5 1.2 0\r\n"
         "%%+ procset Adobe_Illustrator_AI5 1.0 0\r\n"
         "%%+ procset Adobe_packedarray 2.0 0\r\n"
         "%%+ procset Adobe_cmykcolor 1.1 0\r\n"
         "%%+ procset Adobe_cshow 1.1 0\r\n"
         "%%+ procset Adobe_customcolor 1.0 0\r\n"
         "%%+ procset Adobe_typography_AI3 1.0 1\r\n"
         "%%+ procset Adobe_pattern_AI3 1.0 1\r\n"
         "%%+ procset Adobe_IllustratorA_AI3 1.0 1\r\n"
         "%AI3_ColorUsage: Color\r\n"
         "%AI3_TemplateBox:297 421 297 421\r\n"
         "%AI3_DocumentPreview: None\r\n"
         "%AI5_NumLayers: 1\r\n"
         "%AI5_FileFormat 2.0\r\n"
         "%%EndComments\r\n"
         "%%BeginProlog\r\n"
         "%%IncludeResource: procset Adobe_level2_AI5 1.2 0\r\n"
         "%%IncludeResource: procset Adobe_Illustrator_AI5 1.0 0\r\n"
         "%%IncludeResource: procset Adobe_packedarray 2.0 0\r\n"
         "Adobe_packedarray /initialize get exec\r\n"
         "%%IncludeResource: procset Adobe_cmykcolor 1.1 0\r\n"
         "%%IncludeResource: procset Adobe_cshow 1.1 0\r\n"
         "%%IncludeResource: procset Adobe_customcolor 1.0 0\r\n"
         "%%IncludeResource: procset Adobe_typography_AI3 1.0 1\r\n"
         "%%IncludeResource: procset Adobe_pattern_AI3 1.0 1\r\n"
         "%%IncludeResource: procset Adobe_IllustratorA_AI3 1.0 1\r\n"
         "%%EndProlog\r\n"
         "%%BeginSetup\r\n"
         "Adobe_cmykcolor /initialize get exec\r\n"
         "Adobe_cshow /initialize get exec\r\n"
         "Adobe_customcolor /initialize get exec\r\n"
         "Adobe_typography_AI3 /initialize get exec\r\n"
         "Adobe_pattern_AI3 /initialize get exec\r\n"
         "Adobe_IllustratorA_AI3 /initialize get exec\r\n"
         "Adobe_level2_AI5 /initialize get exec\r\n"
         "Adobe_Illustrator_AI5 /initialize get exec\r\n"
         "%%EndSetup\r\n"
         "%AI5_BeginLayer\r\n"
         "1 1 1 1 0 0 0 0 0 0 Lb\r\n"
         "(Warstwa 1) Ln\r\n"
         "0 R\r\n"
         "0.0000 0.0000 0.0000 1.0000 K\r\n"
         "0 J\r\n"
         "0 j\r\n"
         "2.0000 w\r\n"
         "[]0 d\r\n";
}

void WriteAiStrokeStyle(TextOut& o, int kind) {
    std::string_view style;
    switch (kind) {
        case doc::kind::Knife:
            style = "0 R\r\n1.0000 0.0000 1.0000 0.5000 K\r\n1 J\r\n1 j\r\n";
            break;
        case doc::kind::Crease:
            style = "0 R\r\n0.0000 1.0000 1.0000 0.0000 K\r\n1 J\r\n1 j\r\n";
            break;
        case doc::kind::Perforation:
            style = "0 R\r\n1.0000 0.0000 0.0000 0.2500 K\r\n1 J\r\n1 j\r\n";
            break;
        case doc::kind::Score:
            style = "0 R\r\n1.0000 1.0000 0.0000 0.0000 K\r\n1 J\r\n1 j\r\n";
            break;
        case doc::kind::Graver:
            style = "0 R\r\n0.0000 0.0000 0.0000 0.5000 K\r\n1 J\r\n1 j\r\n";
            break;
        default:
            return;
    }
    o << style;
}

void WriteAiLine(TextOut& o, double x1, double y1, double x2, double y2) {
    Pair(o, x1 * kPointsPerMm, y1 * kPointsPerMm);
    o << " m\r\n";
    Pair(o, x2 * kPointsPerMm, y2 * kPointsPerMm);
    o << " L\r\ns\r\n";
}

// Four cubic curves; the arc's group operators are left out, as an Illustrator reader needs
// them to pair up.
void WriteAiArc(TextOut& o, double cx, double cy, double radius, double startAngle,
                double endAngle) {
    cx *= kPointsPerMm;
    cy *= kPointsPerMm;
    const double r = radius * kPointsPerMm;
    const double a0 = startAngle * kPi / 180, a1 = endAngle * kPi / 180;
    double sweep = a1 - a0;
    if (sweep < 0) sweep += 2 * kPi;
    const double step = sweep / 4;
    const double t = r * std::sin(sweep / 12);
    // Each curve starts where the one before ends: the point of an angle is worked out once.
    double a = a0;
    double ax = std::cos(a) * r + cx, ay = std::sin(a) * r + cy;
    Pair(o, ax, ay);
    o << " m\r\n";
    for (int i = 0; i < 4; ++i) {
        const double b = a + step;
        const double bx = std::cos(b) * r + cx, by = std::sin(b) * r + cy;
        Pair(o, ax + std::cos(a + kPi / 2) * t, ay + std::sin(a + kPi / 2) * t);
        o << ' ';
        Pair(o, bx + std::cos(b - kPi / 2) * t, by + std::sin(b - kPi / 2) * t);
        o << ' ';
        Pair(o, bx, by);
        o << " C\r\n";
        a = b;
        ax = bx;
        ay = by;
    }
    o << "S\r\n";
}

void WriteAiTrailer(TextOut& o) {
    o << "LB\r\n"
         "%AI5_EndLayer--\r\n"
         "%%PageTrailer\r\n"
         "gsave annotatepage grestore showpage\r\n"
         "%%Trailer\r\n"
         "Adobe_Illustrator_AI5 /terminate get exec\r\n"
         "Adobe_level2_AI5 /terminate get exec\r\n"
         "Adobe_IllustratorA_AI3 /terminate get exec\r\n"
         "Adobe_pattern_AI3 /terminate get exec\r\n"
         "Adobe_typography_AI3 /terminate get exec\r\n"
         "Adobe_customcolor /terminate get exec\r\n"
         "Adobe_cshow /terminate get exec\r\n"
         "Adobe_cmykcolor /terminate get exec\r\n"
         "Adobe_packedarray /terminate get exec\r\n"
         "%%EOF\r\n";
}

std::string ExportIllustrator(doc::CVeltranoDoc& d, int layer, const ExportSettings& s) {
    TextOut o;
    o.Reserve(EstimatedSize(d, layer, 130));
    WriteAiHeader(o, s.fefcoStyleCode);
    if (layer == 0 || layer == 1)
        OneSample(o, d, layer);
    else if (layer >= 2 && layer <= 4)
        Layout(o, d, layer);
    else if (ExportLayoutKind(layer) == 5)
        FreeLayout(o, d, layer);
    WriteAiTrailer(o);
    return o.Take();
}

}  // namespace exporting
