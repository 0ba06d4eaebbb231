#include "tools/ChangeEntries.h"

namespace tools {

namespace {

doc::LineArcValues Values(const doc::CLinia& l) {
    return doc::LineValues(l.x1, l.y1, l.x2, l.y2);
}

doc::LineArcValues Values(const doc::CLuk& a) {
    return doc::ArcValues(a.cx, a.cy, a.radius, a.startAngle, a.endAngle);
}

struct Full {
    double v[8] = {};
};

Full Values(const doc::CNapis& t) {
    Full f;
    f.v[0] = t.corner1.x, f.v[1] = t.corner1.y, f.v[2] = t.corner2.x, f.v[3] = t.corner2.y;
    f.v[4] = t.x, f.v[5] = t.y, f.v[6] = t.height, f.v[7] = t.angle;
    return f;
}

Full Values(const doc::CPicture& p) {
    Full f;
    f.v[2] = p.width, f.v[3] = p.height, f.v[4] = p.x, f.v[5] = p.y, f.v[7] = p.rotation;
    return f;
}

}  // namespace

void OpenChange(doc::CUndoStep& s, int code, int index, const doc::CLinia& l) {
    s.AddChangeEntry(code, index, l.kind, Values(l), l.selected, l.bridgeWidth, l.bridgeCount);
}
void OpenChange(doc::CUndoStep& s, int code, int index, const doc::CLuk& a) {
    s.AddChangeEntry(code, index, a.kind, Values(a), a.selected, a.bridgeWidth, a.bridgeCount);
}
void OpenChange(doc::CUndoStep& s, int code, int index, const doc::CNapis& t) {
    s.AddChangeEntryEx(code, index, t.kind, t.fontType, Values(t).v, t.alignment, t.text,
                       t.selected);
}
void OpenChange(doc::CUndoStep& s, int code, int index, const doc::CPicture& p) {
    s.AddChangeEntryEx(code, index, 0, 0, Values(p).v, 0, p.path, p.selected);
}
void OpenChange(doc::CUndoStep& s, int code, int index, const doc::CSamplePlacement& p) {
    s.AddPlacementChangeEntry(code, index, p.index, p.x, p.y, p.rotation, p.selected);
}

void CloseChange(doc::CUndoStep& s, int code, int index, const doc::CLinia& l) {
    s.SetLastNewValues(code, index, l.kind, Values(l), l.selected, l.bridgeWidth, l.bridgeCount);
}
void CloseChange(doc::CUndoStep& s, int code, int index, const doc::CLuk& a) {
    s.SetLastNewValues(code, index, a.kind, Values(a), a.selected, a.bridgeWidth, a.bridgeCount);
}
void CloseChange(doc::CUndoStep& s, int code, int index, const doc::CNapis& t) {
    s.SetLastNewValuesEx(code, index, t.kind, t.fontType, Values(t).v, t.alignment, t.text,
                         t.selected);
}
void CloseChange(doc::CUndoStep& s, int code, int index, const doc::CPicture& p) {
    s.SetLastNewValuesEx(code, index, 0, 0, Values(p).v, 0, p.path, p.selected);
}
void CloseChange(doc::CUndoStep& s, int code, int index, const doc::CSamplePlacement& p) {
    s.SetLastPlacementNewValues(code, index, p.index, p.x, p.y, p.rotation, p.selected);
}

}  // namespace tools
