#include "export/Layers.h"

#include <array>

#include "doc/Angles.h"
#include "doc/Colours.h"
#include "doc/Rotate.h"

namespace exporting {

int ExportLayoutKind(int layer) {
    static constexpr std::array<int, 11> kKinds = {0, 0, 2, 2, 4, 5, 0, 0, 2, 2, 4};
    return layer >= 0 && layer <= 10 ? kKinds[static_cast<std::size_t>(layer)] : -1;
}

int LayoutSampleLayer(int layer) {
    switch (layer) {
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

int LayoutBottomSampleLayer(int layer) {
    return layer == 4 ? 0 : layer == 10 ? 6 : -1;
}

int LayoutLidSampleLayer(int layer) {
    return layer == 4 ? 1 : layer == 10 ? 7 : -1;
}

const doc::LayerGroup& LayerLists(const doc::CVeltranoDoc& d, int layer) {
    static const doc::LayerGroup kEmpty;
    const doc::LayerGroup* g = d.Layer(layer);
    return g ? *g : kEmpty;
}

bool HasLinesOrArcs(const doc::CVeltranoDoc& d, int layer) {
    const doc::LayerGroup& g = LayerLists(d, layer);
    return g.m_aLines.GetSize() > 0 || g.m_aArcs.GetSize() > 0;
}

bool IsRuleKind(int kind) {
    return doc::IsDieKind(kind) || kind == doc::kind::Graver || kind == doc::kind::Wood ||
           kind == doc::kind::BalancingKnife;
}

void ForEachPlacedLine(const doc::CVeltranoDoc& d, int layer,
                       const std::function<void(const doc::CLinia&)>& line) {
    if (ExportLayoutKind(layer) != 5) return;
    for (const auto& p : LayerLists(d, layer).m_aPlacements) {
        const doc::CBlock* b = d.FindBlock(p->index);
        if (!b) continue;
        for (const auto& l : b->m_aLines) {
            doc::CLinia c(l->kind, l->x1 + p->x, l->y1 + p->y, l->x2 + p->x, l->y2 + p->y,
                          l->bridgeWidth, l->bridgeCount);
            doc::RotateLine(c, p->rotation, p->x, p->y);
            line(c);
        }
    }
}

void ForEachPlacedArc(const doc::CVeltranoDoc& d, int layer,
                      const std::function<void(const doc::CLuk&)>& arc) {
    if (ExportLayoutKind(layer) != 5) return;
    for (const auto& p : LayerLists(d, layer).m_aPlacements) {
        const doc::CBlock* b = d.FindBlock(p->index);
        if (!b) continue;
        for (const auto& a : b->m_aArcs) {
            doc::CLuk c(a->kind, a->cx + p->x, a->cy + p->y, a->radius, a->startAngle, a->endAngle,
                        a->bridgeWidth, a->bridgeCount);
            doc::RotateArc(c, p->rotation, p->x, p->y);
            doc::UpdateArcBounds(c);
            arc(c);
        }
    }
}

namespace {

template <class Lines, class Arcs>
bool AnyOfKind(const Lines& lines, const Arcs& arcs, bool (*wanted)(int)) {
    for (const auto& l : lines)
        if (wanted(l->kind)) return true;
    for (const auto& a : arcs)
        if (wanted(a->kind)) return true;
    return false;
}

bool SampleHas(const doc::CVeltranoDoc& d, int sample, bool (*wanted)(int)) {
    const doc::LayerGroup& g = LayerLists(d, sample);
    return sample >= 0 && AnyOfKind(g.m_aLines, g.m_aArcs, wanted);
}

}  // namespace

bool HasLinesOfKind(const doc::CVeltranoDoc& d, int layer, bool (*wanted)(int kind), bool samples) {
    const doc::LayerGroup& g = LayerLists(d, layer);
    if (AnyOfKind(g.m_aLines, g.m_aArcs, wanted)) return true;
    if (g.m_aPlacements.GetSize() == 0) return false;
    switch (ExportLayoutKind(layer)) {
        case 2:
            return samples && SampleHas(d, LayoutSampleLayer(layer), wanted);
        case 4:
            return samples && (SampleHas(d, LayoutBottomSampleLayer(layer), wanted) ||
                               SampleHas(d, LayoutLidSampleLayer(layer), wanted));
        case 5:
            for (const auto& p : g.m_aPlacements) {
                const doc::CBlock* b = d.FindBlock(p->index);
                if (b && AnyOfKind(b->m_aLines, b->m_aArcs, wanted)) return true;
            }
            return false;
        default:
            return false;
    }
}

bool HasDieLines(const doc::CVeltranoDoc& d, int layer) {
    return HasLinesOfKind(d, layer, IsRuleKind, true);
}

bool LayerIsUsed(doc::CVeltranoDoc& d, int layer) {
    const int* used = d.LayerUsed(layer);
    return used && *used > 0;
}

int SheetFitting(const doc::CVeltranoDoc& d, int layer) {
    const doc::SheetSpec* s = d.Sheet(layer);
    return s ? s->choice : 0;
}

doc::LayerExtents SheetRect(const doc::CVeltranoDoc& d, int layer) {
    const doc::LayerExtents* b = d.SheetBox(layer);
    return b ? *b : doc::LayerExtents{};
}

doc::LayerExtents DieExtents(const doc::CVeltranoDoc& d, int layer) {
    const doc::LayerExtents* b = d.DieBox(layer);
    return b ? *b : doc::LayerExtents{};
}

doc::LayerExtents ExportExtents(const doc::CVeltranoDoc& d, int layer) {
    const doc::LayerExtents die = DieExtents(d, layer);
    if (!die.IsEmpty() || HasLinesOfKind(d, layer, doc::IsDieKind, true)) return die;
    doc::LayerExtents box;
    const auto line = [&box](const doc::CLinia& l) {
        if (!IsRuleKind(l.kind)) return;
        box.Widen(l.x1, l.y1);
        box.Widen(l.x2, l.y2);
    };
    const auto arc = [&box](const doc::CLuk& a) {
        if (!IsRuleKind(a.kind)) return;
        doc::CLuk c = a;
        doc::UpdateArcBounds(c);
        box.WidenBounds(c.minX, c.maxX, c.minY, c.maxY);
    };
    const doc::LayerGroup& g = LayerLists(d, layer);
    for (const auto& l : g.m_aLines) line(*l);
    for (const auto& a : g.m_aArcs) arc(*a);
    ForEachPlacedLine(d, layer, line);
    ForEachPlacedArc(d, layer, arc);
    // Rules only a layout's samples hold are placed by inserts: the drawing's own origin then.
    return box.IsEmpty() ? doc::LayerExtents{0.0, 0.0, 0.0, 0.0} : box;
}

std::size_t EstimatedSize(const doc::CVeltranoDoc& d, int layer, std::size_t bytesPerLine,
                          std::size_t bytesPerArc) {
    return EstimatedSize(LayerLists(d, layer), bytesPerLine, bytesPerArc);
}

std::size_t EstimatedSize(const doc::LayerGroup& g, std::size_t bytesPerLine,
                          std::size_t bytesPerArc) {
    return 4096 + static_cast<std::size_t>(g.m_aLines.GetSize()) * bytesPerLine +
           static_cast<std::size_t>(g.m_aArcs.GetSize()) * bytesPerArc;
}

std::size_t EstimatedSize(const doc::CVeltranoDoc& d, int layer, std::size_t bytesPerRecord) {
    const doc::LayerGroup& g = LayerLists(d, layer);
    std::size_t records =
        static_cast<std::size_t>(g.m_aLines.GetSize() + g.m_aArcs.GetSize() + g.m_aTexts.GetSize() +
                                 g.m_aDimensions.GetSize());
    return 4096 + records * bytesPerRecord;
}

std::string ExportColourDec(int kind) {
    std::string c = doc::GetLineKindColorDec(kind);
    return c.empty() ? "16777215" : c;
}

std::string ExportColourHex(int kind) {
    std::string c = doc::GetLineKindColorHex(kind);
    return c.empty() ? "000000" : c;
}

}  // namespace exporting
