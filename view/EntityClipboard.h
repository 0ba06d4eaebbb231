#pragma once
#include <string>

#include "doc/Records.h"
#include "platform/core/ObjArray.h"

namespace view {

// The program's own copy buffer for drawing elements, shared by every document for the whole
// run. Each adder makes a fresh record with the record's value constructor, so nothing is
// shared with a document: copies are unselected, a dimension line has no bridges, an arc's
// extents and a picture's bitmap are made again.
class EntityClipboard {
  public:
    void ClipboardAddLine(int kind, double x1, double y1, double x2, double y2, double bridgeWidth,
                          int bridgeCount);
    void ClipboardAddArc(int kind, double cx, double cy, double radius, double startAngle,
                         double endAngle, double bridgeWidth, int bridgeCount);
    void ClipboardAddDimension(int kind, double x1, double y1, double x2, double y2);
    void ClipboardAddText(int kind, double x, double y, double angle, double height, int fontType,
                          int alignment, std::string text);
    void ClipboardAddPicture(double x, double y, double width, double height, double rotation,
                             std::string path);

    // The i-th record of a list, 0 <= i < its count; the clipboard keeps it.
    doc::CLinia* GetClipboardLine(int i) const { return ClipboardLines.GetAt(i); }
    doc::CLuk* GetClipboardArc(int i) const { return ClipboardArcs.GetAt(i); }
    doc::CLinia* GetClipboardDimension(int i) const { return ClipboardDimensions.GetAt(i); }
    doc::CNapis* GetClipboardText(int i) const { return ClipboardTexts.GetAt(i); }
    doc::CPicture* GetClipboardPicture(int i) const { return ClipboardPictures.GetAt(i); }

    // Deletes every record of the five lists (Copy does this first).
    void Clear();
    bool IsEmpty() const;

    platform::ObjArray<doc::CLinia> ClipboardLines;
    platform::ObjArray<doc::CLuk> ClipboardArcs;
    platform::ObjArray<doc::CLinia> ClipboardDimensions;
    platform::ObjArray<doc::CNapis> ClipboardTexts;
    platform::ObjArray<doc::CPicture> ClipboardPictures;
};

}  // namespace view
