// The accessors hand out the stored records themselves; callers may change them in place.
#include "doc/Document.h"
#include "doc/ListAccess.h"

namespace doc {

namespace {

bool HasCardAreas(int l) {
    return l == 0 || l == 1 || l == layer::Work;
}
bool HasPlacements(int l) {
    return (l >= 2 && l <= 5) || (l >= 8 && l <= 10);
}

int OneSampleOf(int l) {
    switch (l) {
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
int BottomSampleOf(int l) {
    return l == 4 ? 0 : (l == 10 ? 6 : -1);
}
int LidSampleOf(int l) {
    return l == 4 ? 1 : (l == 10 ? 7 : -1);
}

template <class T>
T* Last(const platform::ObjArray<T>& list, int back) {
    const int i = list.GetSize() - back;
    return RecordAt(list, i);
}

}  // namespace

#define LIST_OF(layerCode, member)          \
    const LayerGroup* g = Layer(layerCode); \
    if (!g) return nullptr;                 \
    const auto& list = g->member

CLinia* CVeltranoDoc::GetLine(int i) const {
    LIST_OF(m_nCurrentLayer, m_aLines);
    return RecordAt(list, i);
}
int CVeltranoDoc::GetLineCount() const {
    const LayerGroup* g = Layer(m_nCurrentLayer);
    return g ? g->m_aLines.GetSize() : 0;
}
CLinia* CVeltranoDoc::GetLastLine() const {
    LIST_OF(m_nCurrentLayer, m_aLines);
    return Last(list, 1);
}
CLinia* CVeltranoDoc::GetSecondLastLine() const {
    LIST_OF(m_nCurrentLayer, m_aLines);
    return Last(list, 2);
}
CLinia* CVeltranoDoc::GetDimension(int i) const {
    LIST_OF(m_nCurrentLayer, m_aDimensions);
    return RecordAt(list, i);
}
int CVeltranoDoc::GetDimensionCount() const {
    const LayerGroup* g = Layer(m_nCurrentLayer);
    return g ? g->m_aDimensions.GetSize() : 0;
}
CLuk* CVeltranoDoc::GetArc(int i) const {
    LIST_OF(m_nCurrentLayer, m_aArcs);
    return RecordAt(list, i);
}
int CVeltranoDoc::GetArcCount() const {
    const LayerGroup* g = Layer(m_nCurrentLayer);
    return g ? g->m_aArcs.GetSize() : 0;
}
CLuk* CVeltranoDoc::GetLastArc() const {
    LIST_OF(m_nCurrentLayer, m_aArcs);
    return Last(list, 1);
}
CLuk* CVeltranoDoc::GetSecondLastArc() const {
    LIST_OF(m_nCurrentLayer, m_aArcs);
    return Last(list, 2);
}
CNapis* CVeltranoDoc::GetText(int i) const {
    LIST_OF(m_nCurrentLayer, m_aTexts);
    return RecordAt(list, i);
}
int CVeltranoDoc::GetTextCount() const {
    const LayerGroup* g = Layer(m_nCurrentLayer);
    return g ? g->m_aTexts.GetSize() : 0;
}
CPicture* CVeltranoDoc::GetPicture(int i) const {
    LIST_OF(m_nCurrentLayer, m_aPictures);
    return RecordAt(list, i);
}
int CVeltranoDoc::GetPictureCount() const {
    const LayerGroup* g = Layer(m_nCurrentLayer);
    return g ? g->m_aPictures.GetSize() : 0;
}
CRamka* CVeltranoDoc::GetCardArea(int i) const {
    if (!HasCardAreas(m_nCurrentLayer)) return nullptr;
    LIST_OF(m_nCurrentLayer, m_aCardAreas);
    return RecordAt(list, i);
}
int CVeltranoDoc::GetCardAreaCount() const {
    if (!HasCardAreas(m_nCurrentLayer)) return 0;
    return Layer(m_nCurrentLayer)->m_aCardAreas.GetSize();
}

platform::ObjArray<CLinia>* CVeltranoDoc::GetLineArray() {
    LayerGroup* g = Layer(m_nCurrentLayer);
    return g ? &g->m_aLines : nullptr;
}
platform::ObjArray<CLinia>* CVeltranoDoc::GetDimensionArray() {
    LayerGroup* g = Layer(m_nCurrentLayer);
    return g ? &g->m_aDimensions : nullptr;
}
platform::ObjArray<CLuk>* CVeltranoDoc::GetArcArray() {
    LayerGroup* g = Layer(m_nCurrentLayer);
    return g ? &g->m_aArcs : nullptr;
}
platform::ObjArray<CNapis>* CVeltranoDoc::GetTextArray() {
    LayerGroup* g = Layer(m_nCurrentLayer);
    return g ? &g->m_aTexts : nullptr;
}
platform::ObjArray<CPicture>* CVeltranoDoc::GetPictureArray() {
    LayerGroup* g = Layer(m_nCurrentLayer);
    return g ? &g->m_aPictures : nullptr;
}
platform::ObjArray<CRamka>* CVeltranoDoc::GetCardAreaArray() {
    if (!HasCardAreas(m_nCurrentLayer)) return nullptr;
    return &Layer(m_nCurrentLayer)->m_aCardAreas;
}

// Sample layers behind the current layout layer.
CLinia* CVeltranoDoc::GetLayoutSampleLine(int i) const {
    LIST_OF(OneSampleOf(m_nCurrentLayer), m_aLines);
    return RecordAt(list, i);
}
CLuk* CVeltranoDoc::GetLayoutSampleArc(int i) const {
    LIST_OF(OneSampleOf(m_nCurrentLayer), m_aArcs);
    return RecordAt(list, i);
}
CNapis* CVeltranoDoc::GetLayoutSampleText(int i) const {
    LIST_OF(OneSampleOf(m_nCurrentLayer), m_aTexts);
    return RecordAt(list, i);
}
CLinia* CVeltranoDoc::GetLayoutBottomSampleLine(int i) const {
    LIST_OF(BottomSampleOf(m_nCurrentLayer), m_aLines);
    return RecordAt(list, i);
}
CLuk* CVeltranoDoc::GetLayoutBottomSampleArc(int i) const {
    LIST_OF(BottomSampleOf(m_nCurrentLayer), m_aArcs);
    return RecordAt(list, i);
}
CNapis* CVeltranoDoc::GetLayoutBottomSampleText(int i) const {
    LIST_OF(BottomSampleOf(m_nCurrentLayer), m_aTexts);
    return RecordAt(list, i);
}
CLinia* CVeltranoDoc::GetLayoutLidSampleLine(int i) const {
    LIST_OF(LidSampleOf(m_nCurrentLayer), m_aLines);
    return RecordAt(list, i);
}
CLuk* CVeltranoDoc::GetLayoutLidSampleArc(int i) const {
    LIST_OF(LidSampleOf(m_nCurrentLayer), m_aArcs);
    return RecordAt(list, i);
}
CNapis* CVeltranoDoc::GetLayoutLidSampleText(int i) const {
    LIST_OF(LidSampleOf(m_nCurrentLayer), m_aTexts);
    return RecordAt(list, i);
}

// Fixed layers.
#define FIXED_GETTER(Name, Type, layerCode, member)   \
    Type* CVeltranoDoc::Name(int i) const {           \
        return RecordAt(Layer(layerCode)->member, i); \
    }

FIXED_GETTER(GetBottomLine, CLinia, 0, m_aLines)
FIXED_GETTER(GetLidLine, CLinia, 1, m_aLines)
FIXED_GETTER(GetLayoutBottomLine, CLinia, 2, m_aLines)
FIXED_GETTER(GetLayoutLidLine, CLinia, 3, m_aLines)
FIXED_GETTER(GetLayoutBottomLidLine, CLinia, 4, m_aLines)
FIXED_GETTER(GetFreeLayoutLine, CLinia, 5, m_aLines)
FIXED_GETTER(GetBottomDimension, CLinia, 0, m_aDimensions)
FIXED_GETTER(GetLidDimension, CLinia, 1, m_aDimensions)
FIXED_GETTER(GetLayoutBottomDimension, CLinia, 2, m_aDimensions)
FIXED_GETTER(GetLayoutLidDimension, CLinia, 3, m_aDimensions)
FIXED_GETTER(GetLayoutBottomLidDimension, CLinia, 4, m_aDimensions)
FIXED_GETTER(GetFreeLayoutDimension, CLinia, 5, m_aDimensions)
FIXED_GETTER(GetBottomArc, CLuk, 0, m_aArcs)
FIXED_GETTER(GetLidArc, CLuk, 1, m_aArcs)
FIXED_GETTER(GetLayoutBottomArc, CLuk, 2, m_aArcs)
FIXED_GETTER(GetLayoutLidArc, CLuk, 3, m_aArcs)
FIXED_GETTER(GetLayoutBottomLidArc, CLuk, 4, m_aArcs)
FIXED_GETTER(GetFreeLayoutArc, CLuk, 5, m_aArcs)
FIXED_GETTER(GetLayoutBottomPlacement, CSamplePlacement, 2, m_aPlacements)
FIXED_GETTER(GetLayoutLidPlacement, CSamplePlacement, 3, m_aPlacements)
FIXED_GETTER(GetLayoutBottomLidPlacement, CSamplePlacement, 4, m_aPlacements)
FIXED_GETTER(GetLayoutBottomLinerPlacement, CSamplePlacement, 8, m_aPlacements)
FIXED_GETTER(GetLayoutLidLinerPlacement, CSamplePlacement, 9, m_aPlacements)
FIXED_GETTER(GetLayoutBottomLidLinerPlacement, CSamplePlacement, 10, m_aPlacements)
FIXED_GETTER(GetFreeLayoutPlacement, CSamplePlacement, 5, m_aPlacements)

#undef FIXED_GETTER
#undef LIST_OF

CSamplePlacement* CVeltranoDoc::GetPlacement(int i) const {
    if (!HasPlacements(m_nCurrentLayer)) return nullptr;
    return RecordAt(Layer(m_nCurrentLayer)->m_aPlacements, i);
}
int CVeltranoDoc::GetPlacementCount() const {
    if (!HasPlacements(m_nCurrentLayer)) return 0;
    return Layer(m_nCurrentLayer)->m_aPlacements.GetSize();
}
CBlock* CVeltranoDoc::FindBlock(int i) const {
    return i >= 0 && i < m_aBlocks.GetSize() ? m_aBlocks.GetAt(i) : nullptr;
}

CBlock* CVeltranoDoc::GetBlock(int i) const {
    return RecordAt(m_aBlocks, i);
}

}  // namespace doc
