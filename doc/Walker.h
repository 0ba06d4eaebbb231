#pragma once
#include <string>

#include "doc/FileFields.h"

namespace platform::io {
class Archive;
}

namespace doc {

// The records of a document file as they stand in it. Short records (before 2.2.0) give
// bridge width 0 and bridge count 0.
struct LineRecord {
    int kind = 0;
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    double bridgeWidth = 0.0;
    int bridgeCount = 0;
};
struct ArcRecord {
    int kind = 0;
    double cx = 0.0, cy = 0.0, radius = 0.0, start = 0.0, end = 0.0;
    double bridgeWidth = 0.0;
    int bridgeCount = 0;
};
struct TextRecord {
    int kind = 0;
    double x = 0.0, y = 0.0, angle = 0.0, height = 0.0;
    int fontType = 0;
    int alignment = 0;
    std::string text;
};
struct CardAreaRecord {
    int kind = 0;
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};
struct PlacementRecord {
    int blockIndex = 0;
    double x = 0.0, y = 0.0;
    int rotation = 0;
};
struct PictureRecord {
    double x = 0.0, y = 0.0, width = 0.0, height = 0.0, rotation = 0.0;
    std::string path;  // as stored, token and all
};
// An extents box in file order.
struct FileBox {
    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
};

// What the walker meets, in file order. Layers are layer codes.
class WalkSink {
  public:
    enum class BoxKind { Die, Dimension, Other };

    virtual ~WalkSink() = default;
    // After the common header; false ends the walk there.
    virtual bool AcceptVersion(int /*code*/) { return true; }
    virtual void LayerUsed(int /*layer*/, int /*value*/) {}
    // How many records of a list of a layer follow, as far as the rest of the file can hold
    // them (a list cut short by the end of the file gives fewer).
    enum class List { Lines, Dimensions, Arcs };
    virtual void Expect(List, int /*layer*/, int /*count*/) {}
    virtual void Line(int /*layer*/, const LineRecord&) {}
    virtual void Dimension(int /*layer*/, const LineRecord&) {}
    virtual void Arc(int /*layer*/, const ArcRecord&) {}
    virtual void Text(int /*layer*/, const TextRecord&) {}
    virtual void CardArea(int /*layer*/, const CardAreaRecord&) {}
    virtual void Picture(int /*layer*/, const PictureRecord&) {}
    virtual void Box(BoxKind, int /*layer*/, const FileBox&) {}
    // A block begins with its stored box; its records follow until the next block.
    virtual void BeginBlock(const FileBox&) {}
    virtual void BlockLine(const LineRecord&) {}
    virtual void BlockDimension(const LineRecord&) {}
    virtual void BlockArc(const ArcRecord&) {}
    virtual void BlockText(const TextRecord&) {}
    virtual void Placement(const PlacementRecord&) {}
};

// Reads a document file of any version from the start: the version string, then every block
// the version holds, values into fields (reserve slots dropped, nothing corrected), records
// and boxes to the sink. Returns the version code (0 for an unknown version string, after the
// common header). Archive errors go to the caller; no count or length is trusted before the
// bytes it needs are known to be there.
int WalkDocumentFile(platform::io::Archive& archive, FileFields& fields, WalkSink& sink);

}  // namespace doc
