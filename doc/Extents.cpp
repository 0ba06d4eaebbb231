// Reading, recomputing and resetting a layer's boxes; emptying layers; the working layer.
#include <algorithm>
#include <memory>

#include "doc/Angles.h"
#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/Rotate.h"
#include "doc/TextBox.h"

namespace doc {

namespace {

// The corners of an area may be stored in either order, so each axis is sorted first: x1 = 50 and
// x2 = 10 go in as minimum 10 and maximum 50.
void WidenByArea(LayerExtents& box, const CRamka& a) {
    box.WidenBounds(std::min(a.x1, a.x2), std::max(a.x1, a.x2), std::min(a.y1, a.y2),
                    std::max(a.y1, a.y2));
}

void WidenByLine(LayerExtents& box, const CLinia& l) {
    box.Widen(l.x1, l.y1);
    box.Widen(l.x2, l.y2);
}

// Reads the bounds stored in the arc, not its centre and angles, so an arc whose geometry has
// changed needs UpdateArcBounds before it comes here.
void WidenByArc(LayerExtents& box, const CLuk& a) {
    box.WidenBounds(a.minX, a.maxX, a.minY, a.maxY);
}

// The die box of one layer restarts at its layout form (y 0..0) only after a clear.
bool IsSampleLayout(int l) {
    // ClearLayer dereferences Grid(l) without a null check for exactly these layers, so a layer
    // added here must also have a layout grid.
    return (l >= 2 && l <= 4) || (l >= 8 && l <= 10);
}

}  // namespace

// Only the die box of the current layer is reported; dimensions and auxiliary elements are added
// by GetLayerTotalExtents.
void CVeltranoDoc::GetLayerExtents(double& minX, double& maxX, double& minY, double& maxY) const {
    const LayerExtents* b = nullptr;
    // The work layer keeps its box in a member of its own, outside the per-slot arrays.
    if (m_nCurrentLayer == layer::Work)
        b = &m_workBox;
    else
        b = DieBox(m_nCurrentLayer);
    // For a layer without a box the four outputs keep what the caller put in them, so they need
    // starting values.
    if (!b) return;
    minX = b->minX;
    maxX = b->maxX;
    minY = b->minY;
    maxY = b->maxY;
}

void CVeltranoDoc::GetLayerTotalExtents(double& minX, double& maxX, double& minY,
                                        double& maxY) const {
    GetLayerExtents(minX, maxX, minY, maxY);
    const int s = StorageSlot(m_nCurrentLayer);
    // Without a storage slot there are no dimension or auxiliary boxes to join, and the die box
    // stands alone.
    if (s < 0) return;
    // The box is filled corner by corner, minimum x and y first, which differs from the parameter
    // order of minX, maxX, minY, maxY.
    LayerExtents out{minX, minY, maxX, maxY};
    out.Widen(m_aDimensionBox[s]);
    out.Widen(m_aOtherBox[s]);
    minX = out.minX;
    maxX = out.maxX;
    minY = out.minY;
    maxY = out.maxY;
}

// Sorts the contents of the current layer into three fresh boxes (die, dimension, auxiliary) and
// stores them at the end, so nothing of the old boxes survives. A line or arc that is neither of a
// die nor of an auxiliary kind widens none. To recompute another layer, m_nCurrentLayer has to be
// switched first, as CopyLayerToWorkLayer does.
void CVeltranoDoc::RecalcLayerExtents() {
    const int l = m_nCurrentLayer;
    LayerGroup* g = Layer(l);
    if (!g) return;
    LayerExtents die, dim, aux;

    if (l == layer::FreeLayout) {
        for (const auto& p : g->m_aPlacements) {
            // A placement naming no block has nothing to show.
            if (p->index < 0 || p->index >= m_aBlocks.GetSize()) continue;
            const CBlock& b = *m_aBlocks.GetAt(p->index);
            for (const auto& bl : b.m_aLines) {
                if (bl->kind == kind::Construction) continue;
                // The element is shifted before it is rotated because the pivot is the placement
                // point, where the block's origin lands. With a placement at (100, 50), the block
                // point (10, 0) becomes (110, 50) and is then turned about (100, 50). The block
                // itself stays unchanged, since only the temporary t moves.
                CLinia t(bl->kind, bl->x1 + p->x, bl->y1 + p->y, bl->x2 + p->x, bl->y2 + p->y);
                RotateLine(t, p->rotation, p->x, p->y);
                if (IsDieKind(t.kind))
                    WidenByLine(die, t);
                else if (IsAuxiliaryKind(t.kind))
                    WidenByLine(aux, t);
            }
            for (const auto& ba : b.m_aArcs) {
                CLuk t;
                CopyArcGeometry(*ba, t);
                t.cx += p->x;
                t.cy += p->y;
                RotateArc(t, p->rotation, p->x, p->y);
                // CopyArcGeometry does not carry the bounds over, and the shift and rotation would
                // outdate them anyway, so they are computed here before WidenByArc reads them.
                // Block arcs count towards the die box whatever their kind, unlike block lines.
                UpdateArcBounds(t);
                WidenByArc(die, t);
            }
        }
    }

    for (const auto& ln : g->m_aLines) {
        if (IsDieKind(ln->kind))
            WidenByLine(die, *ln);
        else if (IsAuxiliaryKind(ln->kind))
            WidenByLine(aux, *ln);
    }
    for (const auto& d : g->m_aDimensions) WidenByLine(dim, *d);
    for (const auto& a : g->m_aArcs) {
        // Arcs lying directly on the free layout are measured by the bounds they already hold; on
        // other layers the bounds are refreshed in the arc itself.
        if (l != layer::FreeLayout) UpdateArcBounds(*a);
        if (IsDieKind(a->kind))
            WidenByArc(die, *a);
        else if (IsAuxiliaryKind(a->kind))
            WidenByArc(aux, *a);
    }
    for (const auto& t : g->m_aTexts) {
        // The corners read below are refreshed first. Text of a die kind goes to the dimension
        // box, so text cannot enlarge the die box here.
        UpdateTextBox(*t, this);
        if (IsDieKind(t->kind)) {
            dim.Widen(t->corner1.x, t->corner1.y);
            dim.Widen(t->corner2.x, t->corner2.y);
            dim.Widen(t->corner3.x, t->corner3.y);
            dim.Widen(t->corner4.x, t->corner4.y);
        } else if (IsAuxiliaryKind(t->kind)) {
            aux.Widen(t->corner1.x, t->corner1.y);
            aux.Widen(t->corner2.x, t->corner2.y);
        }
    }
    for (const auto& p : g->m_aPictures) aux.WidenBounds(p->minX, p->maxX, p->minY, p->maxY);
    if (l == 0 || l == 1 || l == layer::Work)
        for (const auto& a : g->m_aCardAreas) WidenByArea(die, *a);

    // Only the die box is kept for the work layer; the other two are dropped, and the return comes
    // before the slot arrays are touched.
    if (l == layer::Work) {
        m_workBox = die;
        return;
    }
    const int s = StorageSlot(l);
    m_aDieBox[s] = die;
    m_aDimensionBox[s] = dim;
    m_aOtherBox[s] = aux;
}

// Works on the layer passed in and leaves m_nCurrentLayer alone. Unlike RecalcLayerExtents it
// takes arc bounds and text corners as stored, and leaves out pictures and card areas. The slot is
// used as an index unchecked, so l must be a layer that has one; the callers below pass 0, 1, 6
// and 7.
void CVeltranoDoc::RecalcSampleTwin(int l) {
    const int s = StorageSlot(l);
    const LayerGroup& g = m_aLayers[s];
    LayerExtents die, dim, aux;
    for (const auto& ln : g.m_aLines) {
        if (IsDieKind(ln->kind))
            WidenByLine(die, *ln);
        else if (IsAuxiliaryKind(ln->kind))
            WidenByLine(aux, *ln);
    }
    for (const auto& d : g.m_aDimensions) WidenByLine(dim, *d);
    for (const auto& a : g.m_aArcs) {
        if (IsDieKind(a->kind))
            WidenByArc(die, *a);
        else if (IsAuxiliaryKind(a->kind))
            WidenByArc(aux, *a);
    }
    for (const auto& t : g.m_aTexts) {
        // Here die text widens the die box itself, where RecalcLayerExtents puts it in the
        // dimension box, and two corners are used for both kinds.
        LayerExtents* box = IsDieKind(t->kind) ? &die : (IsAuxiliaryKind(t->kind) ? &aux : nullptr);
        if (!box) continue;
        box->Widen(t->corner1.x, t->corner1.y);
        box->Widen(t->corner2.x, t->corner2.y);
    }
    m_aDieBox[s] = die;
    m_aDimensionBox[s] = dim;
    m_aOtherBox[s] = aux;
}

void CVeltranoDoc::RecalcBottomExtents() {
    RecalcSampleTwin(0);
}
void CVeltranoDoc::RecalcLidExtents() {
    RecalcSampleTwin(1);
}
void CVeltranoDoc::RecalcBottomLinerExtents() {
    RecalcSampleTwin(6);
}
void CVeltranoDoc::RecalcLidLinerExtents() {
    RecalcSampleTwin(7);
}

void CVeltranoDoc::ClearLayer(int l) {
    LayerGroup* g = Layer(l);
    if (!g) return;
    // Pictures are never removed by a clear.
    g->m_aPlacements.RemoveAll();
    g->m_aLines.RemoveAll();
    g->m_aDimensions.RemoveAll();
    g->m_aArcs.RemoveAll();
    g->m_aTexts.RemoveAll();
    g->m_aCardAreas.RemoveAll();
    ResetLayerBoxes(l);

    auto resetNest = [](std::array<double, 18>& values, bool bottom) {
        // Values 1-6 and 11-14 belong to the bottom, 7-10 and 15-18 to the lid.
        for (int i = 0; i < 18; ++i) {
            // The array counts from 0, so values 11-14 are indices 10 to 13. Clearing the bottom
            // overwrites ten values and keeps the lid's eight.
            const bool isBottom = i < 6 || (i >= 10 && i < 14);
            if (isBottom == bottom) values[static_cast<std::size_t>(i)] = 1e9;
        }
    };
    switch (l) {
        case 0:
            resetNest(m_aNestData, true);
            break;
        case 1:
            resetNest(m_aNestData, false);
            break;
        case 6:
            resetNest(m_aLinerNestData, true);
            break;
        case 7:
            resetNest(m_aLinerNestData, false);
            break;
        default:
            break;
    }
    if (IsSampleLayout(l)) *Grid(l) = LayoutGrid{};
    // Layers without a sheet give null here and skip the reset.
    if (SheetSpec* sheet = Sheet(l)) {
        sheet->choice = 0;
        sheet->width = sheet->height = 0.0;
        sheet->bottomMargin = sheet->minTopMargin = sheet->minLeftMargin = sheet->minRightMargin =
            0.0;
    }
    // Placements refer to blocks by index. They were removed above, so no placement on this layer
    // is left pointing into the emptied list.
    if (l == layer::FreeLayout) m_aBlocks.RemoveAll();
}

// Only lines and arcs are carried over. The work layer is emptied first in any case, so an unknown
// source, or the work layer itself as source, leaves it empty.
void CVeltranoDoc::CopyLayerToWorkLayer(int source) {
    const int saved = m_nCurrentLayer;
    ClearLayer(layer::Work);
    const LayerGroup* src = source == layer::Work ? nullptr : Layer(source);
    if (src) {
        // The adders take no layer argument, so the current layer is switched before they are
        // called.
        m_nCurrentLayer = layer::Work;
        for (const auto& ln : src->m_aLines) {
            CLinia copy;
            CopyLineGeometry(*ln, copy);
            AddLineCopy(copy);
        }
        for (const auto& a : src->m_aArcs) {
            CLuk copy;
            CopyArcGeometry(*a, copy);
            AddArcCopy(copy);
        }
    }
    // Set again for the case without a source, where the switch above was skipped;
    // RecalcLayerExtents would otherwise recompute the caller's layer.
    m_nCurrentLayer = layer::Work;
    RecalcLayerExtents();
    m_nCurrentLayer = saved;
}

}  // namespace doc
