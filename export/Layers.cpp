#include "export/Layers.h"

#include <array>

#include "doc/Colours.h"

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

namespace {

template <class Lines, class Arcs>
bool AnyDieKind(const Lines& lines, const Arcs& arcs) {
    for (const auto& l : lines)
        if (doc::IsDieKind(l->kind)) return true;
    for (const auto& a : arcs)
        if (doc::IsDieKind(a->kind)) return true;
    return false;
}

bool SampleHasDieLines(const doc::CVeltranoDoc& d, int sample) {
    const doc::LayerGroup& g = LayerLists(d, sample);
    return sample >= 0 && AnyDieKind(g.m_aLines, g.m_aArcs);
}

}  // namespace

bool HasDieLines(const doc::CVeltranoDoc& d, int layer) {
    const doc::LayerGroup& g = LayerLists(d, layer);
    if (AnyDieKind(g.m_aLines, g.m_aArcs)) return true;
    if (g.m_aPlacements.GetSize() == 0) return false;
    switch (ExportLayoutKind(layer)) {
        case 2:
            return SampleHasDieLines(d, LayoutSampleLayer(layer));
        case 4:
            return SampleHasDieLines(d, LayoutBottomSampleLayer(layer)) ||
                   SampleHasDieLines(d, LayoutLidSampleLayer(layer));
        case 5:
            for (const auto& p : g.m_aPlacements) {
                if (p->index < 0 || p->index >= d.m_aBlocks.GetSize()) continue;
                const doc::CBlock& b = *d.m_aBlocks[p->index];
                if (AnyDieKind(b.m_aLines, b.m_aArcs)) return true;
            }
            return false;
        default:
            return false;
    }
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

std::size_t EstimatedSize(const doc::CVeltranoDoc& d, int layer, std::size_t bytesPerLine,
                          std::size_t bytesPerArc) {
    const doc::LayerGroup& g = LayerLists(d, layer);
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
