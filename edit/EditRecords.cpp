/*
 * Copies drawing records into the flat snapshots that undo steps store, and copies them back into
 * existing or newly made records. Each record type has its own use of the snapshot's numbered
 * slots, so a snapshot and its write function must agree on every slot. The functions that build a
 * record mostly create an empty one and run the matching write function. The last three functions
 * put snapshots into an undo step, and a change is entered in two stages around the edit itself.
 */
#include "edit/EditRecords.h"

#include <cmath>

#include "doc/Angles.h"
#include "doc/TextBox.h"

namespace edit {

using doc::UndoSnapshot;

UndoSnapshot LineSnapshot(const doc::CLinia& l) {
    UndoSnapshot s;
    s.int1 = l.kind;
    s.v[0] = l.x1, s.v[1] = l.y1, s.v[2] = l.x2, s.v[3] = l.y2;
    s.selected = l.selected;
    s.bridgeWidth = l.bridgeWidth;
    s.bridgeCount = l.bridgeCount;
    return s;
}

// The bridge fields are zeroed whatever the record holds, so two dimensions differing only there
// give equal snapshots.
UndoSnapshot DimensionSnapshot(const doc::CLinia& l) {
    UndoSnapshot s = LineSnapshot(l);
    s.bridgeWidth = 0;
    s.bridgeCount = 0;
    return s;
}

// Arcs use slots 4 to 8 and leave 0 to 3, where lines keep their end points, at their defaults.
UndoSnapshot ArcSnapshot(const doc::CLuk& a) {
    UndoSnapshot s;
    s.int1 = a.kind;
    s.v[4] = a.cx, s.v[5] = a.cy, s.v[6] = a.radius, s.v[7] = a.startAngle, s.v[8] = a.endAngle;
    s.selected = a.selected;
    s.bridgeWidth = a.bridgeWidth;
    s.bridgeCount = a.bridgeCount;
    return s;
}

UndoSnapshot TextSnapshot(const doc::CNapis& t) {
    UndoSnapshot s;
    s.int1 = t.kind;
    s.int2 = t.fontType;
    // WriteText does not read the corners back; it has the box worked out anew from the other
    // values.
    s.v[0] = t.corner1.x, s.v[1] = t.corner1.y, s.v[2] = t.corner2.x, s.v[3] = t.corner2.y;
    s.v[4] = t.x, s.v[5] = t.y, s.v[6] = t.height, s.v[7] = t.angle;
    s.int3 = t.alignment;
    s.text = t.text;
    s.selected = t.selected;
    return s;
}

UndoSnapshot PictureSnapshot(const doc::CPicture& p) {
    UndoSnapshot s;
    // Size sits in slots 2 and 3 and position in 4 and 5; slot 6 is skipped, as rotation shares
    // slot 7 with the text angle.
    s.v[2] = p.width, s.v[3] = p.height, s.v[4] = p.x, s.v[5] = p.y, s.v[7] = p.rotation;
    s.text = p.path;
    s.selected = p.selected;
    return s;
}

UndoSnapshot CardAreaSnapshot(const doc::CRamka& r) {
    UndoSnapshot s;
    // The kind goes into int2 here, not int1 as for lines, arcs and texts; WriteCardArea reads it
    // from there.
    s.int2 = r.kind;
    s.v[0] = r.x1, s.v[1] = r.y1, s.v[2] = r.x2, s.v[3] = r.y2;
    s.selected = r.selected;
    return s;
}

UndoSnapshot PlacementSnapshot(const doc::CSamplePlacement& p) {
    UndoSnapshot s;
    s.int2 = p.index;
    s.v[0] = p.x, s.v[1] = p.y, s.v[7] = p.rotation;
    s.selected = p.selected;
    return s;
}

void WriteLine(doc::CLinia& l, const UndoSnapshot& s) {
    l.kind = s.int1;
    l.x1 = s.v[0], l.y1 = s.v[1], l.x2 = s.v[2], l.y2 = s.v[3];
    l.selected = s.selected;
    l.bridgeWidth = s.bridgeWidth;
    l.bridgeCount = s.bridgeCount;
}

// Leaves the bridge fields of the record as they are, unlike WriteLine.
void WriteDimension(doc::CLinia& l, const UndoSnapshot& s) {
    l.kind = s.int1;
    l.x1 = s.v[0], l.y1 = s.v[1], l.x2 = s.v[2], l.y2 = s.v[3];
    l.selected = s.selected;
}

void WriteArc(doc::CLuk& a, const UndoSnapshot& s) {
    a.kind = s.int1;
    a.cx = s.v[4], a.cy = s.v[5], a.radius = s.v[6], a.startAngle = s.v[7], a.endAngle = s.v[8];
    a.selected = s.selected;
    a.bridgeWidth = s.bridgeWidth;
    a.bridgeCount = s.bridgeCount;
    // The bounds depend on the centre, radius and angles, so this must follow their assignment.
    doc::UpdateArcBounds(a);
}

void WriteText(doc::CNapis& t, const UndoSnapshot& s, const doc::CVeltranoDoc* owner) {
    t.kind = s.int1;
    t.fontType = s.int2;
    t.x = s.v[4], t.y = s.v[5], t.height = s.v[6], t.angle = s.v[7];
    t.alignment = s.int3;
    t.text = s.text;
    t.selected = s.selected;
    doc::UpdateTextBox(t, owner);
}

void WritePicture(doc::CPicture& p, const UndoSnapshot& s) {
    p.width = s.v[2], p.height = s.v[3], p.x = s.v[4], p.y = s.v[5], p.rotation = s.v[7];
    p.path = s.text;
    p.selected = s.selected;
    doc::UpdatePictureBox(p);
    // Must come after the path is set, since the bitmap belongs to the new path.
    p.ReloadBitmap();
}

void WriteCardArea(doc::CRamka& r, const UndoSnapshot& s) {
    r.kind = s.int2;
    r.x1 = s.v[0], r.y1 = s.v[1], r.x2 = s.v[2], r.y2 = s.v[3];
    r.selected = s.selected;
}

namespace {
// Whole degrees, truncated towards zero; a value beyond an int gives 0.
int WholeDegrees(double v) {
    // Converting a double that does not fit an int is undefined, so NaN, infinities and values at
    // or beyond the limits are caught first. 90.9 gives 90 and -90.9 gives -90.
    if (!std::isfinite(v) || v >= 2147483647.0 || v <= -2147483648.0) return 0;
    return static_cast<int>(v);
}
}  // namespace

// Does not touch the index, although PlacementSnapshot stores it; PlacementFrom takes it from its
// caller instead.
void WritePlacement(doc::CSamplePlacement& p, const UndoSnapshot& s) {
    p.x = s.v[0], p.y = s.v[1];
    p.rotation = WholeDegrees(s.v[7]);
    p.selected = s.selected;
}

std::unique_ptr<doc::CLinia> LineFrom(const UndoSnapshot& s) {
    auto l = std::make_unique<doc::CLinia>();
    WriteLine(*l, s);
    return l;
}

std::unique_ptr<doc::CLinia> DimensionFrom(const UndoSnapshot& s) {
    auto l = std::make_unique<doc::CLinia>();
    WriteDimension(*l, s);
    return l;
}

std::unique_ptr<doc::CLuk> ArcFrom(const UndoSnapshot& s) {
    auto a = std::make_unique<doc::CLuk>();
    WriteArc(*a, s);
    return a;
}

std::unique_ptr<doc::CNapis> TextFrom(const UndoSnapshot& s, const doc::CVeltranoDoc* owner) {
    auto t = std::make_unique<doc::CNapis>();
    WriteText(*t, s, owner);
    return t;
}

// The constructor takes position before size, so slots 4 and 5 come ahead of 2 and 3. Selection is
// not among its arguments and is set afterwards.
std::unique_ptr<doc::CPicture> PictureFrom(const UndoSnapshot& s) {
    auto p = std::make_unique<doc::CPicture>(s.v[4], s.v[5], s.v[2], s.v[3], s.v[7], s.text);
    p->selected = s.selected;
    doc::UpdatePictureBox(*p);
    return p;
}

std::unique_ptr<doc::CRamka> CardAreaFrom(const UndoSnapshot& s) {
    auto r = std::make_unique<doc::CRamka>();
    WriteCardArea(*r, s);
    return r;
}

std::unique_ptr<doc::CSamplePlacement> PlacementFrom(const UndoSnapshot& s, int blockIndex) {
    auto p = std::make_unique<doc::CSamplePlacement>();
    p->index = blockIndex;
    WritePlacement(*p, s);
    return p;
}

void AddRecordEntry(doc::CUndoStep& step, int code, int index, const UndoSnapshot& record) {
    step.AddRecord(code, index, record);
}

void AddChangeEntry(doc::CUndoStep& step, int code, int index, const UndoSnapshot& before) {
    // The old values also stand in as the new ones, so the entry describes no change until
    // SetLastAfter is called.
    step.AddChange(code, index, before, before);
}

// Replaces the new values of the newest entry, keeping its code and index. Call it before anything
// else is added to the step, or the values land in the wrong entry; with an empty step it does
// nothing.
void SetLastAfter(doc::CUndoStep& step, const UndoSnapshot& after) {
    const int last = step.GetEntryCount() - 1;
    if (last >= 0) step.SetNewValues(last, step.Code(last), step.Index(last), after);
}

}  // namespace edit
