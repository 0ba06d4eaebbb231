#include "doc/Undo.h"

namespace doc {

namespace {

void FillLineArc(UndoSnapshot& s, int kind, const LineArcValues& values, unsigned char selected,
                 double bw, int bc) {
    s.int1 = kind;
    for (int i = 0; i < 9; ++i) s.v[i] = values.v[i];
    s.selected = selected;
    s.bridgeWidth = bw;
    s.bridgeCount = bc;
}

void FillFull(UndoSnapshot& s, int int1, int int2, const double (&values)[8], int int3,
              const std::string& text, unsigned char selected) {
    s.int1 = int1;
    s.int2 = int2;
    for (int i = 0; i < 8; ++i) s.v[i] = values[i];
    s.int3 = int3;
    s.text = text;
    s.selected = selected;
}

void FillPlacement(UndoSnapshot& s, int blockIndex, double x, double y, double rotation,
                   unsigned char selected) {
    s.int2 = blockIndex;
    s.v[0] = x;
    s.v[1] = y;
    s.v[7] = rotation;
    s.selected = selected;
}

}  // namespace

LineArcValues LineValues(double x1, double y1, double x2, double y2) {
    LineArcValues v;
    v.v[0] = x1, v.v[1] = y1, v.v[2] = x2, v.v[3] = y2;
    return v;
}

LineArcValues ArcValues(double cx, double cy, double r, double start, double end) {
    LineArcValues v;
    v.v[4] = cx, v.v[5] = cy, v.v[6] = r, v.v[7] = start, v.v[8] = end;
    return v;
}

CUndoEntry* CUndoStep::GetEntry(int i) const {
    if (i < 0 || i >= m_aEntries.GetSize()) return nullptr;
    return m_aEntries.GetAt(i);
}

void CUndoStep::AddEntry(int code, int index, int kind, const LineArcValues& values,
                         unsigned char selected, double bw, int bc) {
    auto e = std::make_unique<CUndoEntry>(code, index);
    FillLineArc(e->newValues, kind, values, selected, bw, bc);
    m_aEntries.Add(std::move(e));
}

void CUndoStep::AddChangeEntry(int code, int index, int kind, const LineArcValues& values,
                               unsigned char selected, double bw, int bc) {
    auto e = std::make_unique<CUndoEntry>(code, index);
    FillLineArc(e->newValues, kind, values, selected, bw, bc);
    FillLineArc(e->oldValues, kind, values, selected, bw, bc);
    m_aEntries.Add(std::move(e));
}

void CUndoStep::SetLastNewValues(int code, int index, int kind, const LineArcValues& values,
                                 unsigned char selected, double bw, int bc) {
    CUndoEntry* e = GetEntry(GetEntryCount() - 1);
    if (!e) return;
    e->code = code;
    e->index = index;
    FillLineArc(e->newValues, kind, values, selected, bw, bc);
}

void CUndoStep::SetSecondLastNewValues(int code, int index, int kind, const LineArcValues& values,
                                       unsigned char selected, double bw, int bc) {
    CUndoEntry* e = GetEntry(GetEntryCount() - 2);
    if (!e) return;
    e->code = code;
    e->index = index;
    FillLineArc(e->newValues, kind, values, selected, bw, bc);
}

void CUndoStep::AddEntryEx(int code, int index, int int1, int int2, const double (&values)[8],
                           int int3, const std::string& text, unsigned char selected) {
    auto e = std::make_unique<CUndoEntry>(code, index);
    FillFull(e->newValues, int1, int2, values, int3, text, selected);
    m_aEntries.Add(std::move(e));
}

void CUndoStep::AddChangeEntryEx(int code, int index, int int1, int int2, const double (&values)[8],
                                 int int3, const std::string& text, unsigned char selected) {
    auto e = std::make_unique<CUndoEntry>(code, index);
    FillFull(e->newValues, int1, int2, values, int3, text, selected);
    FillFull(e->oldValues, int1, int2, values, int3, text, selected);
    m_aEntries.Add(std::move(e));
}

void CUndoStep::SetLastNewValuesEx(int code, int index, int int1, int int2,
                                   const double (&values)[8], int int3, const std::string& text,
                                   unsigned char selected) {
    CUndoEntry* e = GetEntry(GetEntryCount() - 1);
    if (!e) return;
    e->code = code;
    e->index = index;
    FillFull(e->newValues, int1, int2, values, int3, text, selected);
}

void CUndoStep::AddPlacementEntry(int code, int index, int blockIndex, double x, double y,
                                  double rotation, unsigned char selected) {
    auto e = std::make_unique<CUndoEntry>(code, index);
    FillPlacement(e->newValues, blockIndex, x, y, rotation, selected);
    m_aEntries.Add(std::move(e));
}

void CUndoStep::AddPlacementChangeEntry(int code, int index, int blockIndex, double x, double y,
                                        double rotation, unsigned char selected) {
    auto e = std::make_unique<CUndoEntry>(code, index);
    FillPlacement(e->newValues, blockIndex, x, y, rotation, selected);
    e->oldValues.v[0] = x;
    e->oldValues.v[1] = y;
    e->oldValues.v[7] = rotation;
    e->oldValues.selected = selected;
    m_aEntries.Add(std::move(e));
}

void CUndoStep::SetLastPlacementNewValues(int code, int index, int blockIndex, double x, double y,
                                          double rotation, unsigned char selected) {
    CUndoEntry* e = GetEntry(GetEntryCount() - 1);
    if (!e) return;
    e->code = code;
    e->index = index;
    FillPlacement(e->newValues, blockIndex, x, y, rotation, selected);
}

}  // namespace doc
