#pragma once
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"

namespace platform::gfx {

class Image;

// What GetPixel answers outside a surface or on one that cannot be read back.
inline constexpr Color kInvalidColor = 0xFFFFFFFF;

enum class PenStyle { Solid, Dot, InsideFrame, Null };

struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 1;  // device units; 0 draws as 1
    Color color = 0;
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
    enum class Kind { Solid, Null };
    Kind kind = Kind::Solid;
    Color color = 0xFFFFFF;
    friend bool operator==(const Brush&, const Brush&) = default;
};

struct FontSpec {
    int height = 0;      // > 0: cell height in device units; < 0: character (em) height; 0: default
    int width = 0;       // 0: the face's own proportions
    int escapement = 0;  // tenths of a degree, counter-clockwise; the characters turn with it
    int orientation = 0;
    int weight = 400;  // 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charset = 0;
    int pitchAndFamily = 0;
    std::string face = "Arial CE";  // drawn with a metric-compatible face (Liberation Sans)
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// Text reference point, as a combination of one horizontal and one vertical flag.
namespace align {
inline constexpr unsigned Left = 0, Right = 2, Center = 6;
inline constexpr unsigned Top = 0, Bottom = 8, Baseline = 24;
inline constexpr unsigned HorizontalMask = 6, VerticalMask = 24;
}  // namespace align

enum class BkMode { Transparent = 1, Opaque = 2 };

struct DeviceCaps {
    int logPixelsX = 96;  // pixels per inch
    int logPixelsY = 96;
    int horzSizeMm = 0;  // size of the drawable area in millimetres
    int vertSizeMm = 0;
    int horzRes = 0;  // size of the drawable area in pixels
    int vertRes = 0;
};

// A drawing surface with the semantics the painters rely on: device units with y down, no
// mapping modes and no clipping; objects are selected and the previous one is returned so the
// caller can put it back.
class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual Pen SelectPen(const Pen& pen) = 0;
    virtual Brush SelectBrush(const Brush& brush) = 0;
    virtual FontSpec SelectFont(const FontSpec& font) = 0;
    virtual unsigned SetTextAlign(unsigned flags) = 0;  // returns the previous flags
    virtual Color SetTextColor(Color color) = 0;
    virtual Color SetBkColor(Color color) = 0;
    virtual BkMode SetBkMode(BkMode mode) = 0;

    virtual void MoveTo(int x, int y) = 0;
    virtual IPoint CurrentPosition() const = 0;
    // Draws from the current position to (x, y), the end pixel excluded, and moves there.
    virtual void LineTo(int x, int y) = 0;
    // A straight line from the current position to the arc's start, then the arc around
    // (x, y) from startDeg through sweepDeg (counter-clockwise as seen for a positive sweep);
    // the current position ends at the arc's end.
    virtual void AngleArc(int x, int y, int radius, double startDeg, double sweepDeg) = 0;
    // Filled with the brush, outlined with the pen.
    virtual void Polygon(std::span<const IPoint> points) = 0;
    virtual void FillSolidRect(const IRect& rect, Color color) = 0;
    virtual void FrameRect(const IRect& rect, Color color) = 0;  // one-pixel frame
    virtual void SetPixel(int x, int y, Color color) = 0;
    virtual Color GetPixel(int x, int y) const = 0;

    // Text at the reference point given by the text alignment, with the selected font.
    virtual void TextOut(int x, int y, std::string_view utf8) = 0;

    // Copies (scales) the src part of the image into dst.
    virtual void DrawImage(const Image& image, const IRect& src, const IRect& dst) = 0;
    // Copies a part of another canvas, the top-left corner of dst taken from srcOrigin.
    virtual void Blit(const IRect& dst, const Canvas& src, IPoint srcOrigin) = 0;

    virtual DeviceCaps Caps() const = 0;
    virtual ISize Size() const = 0;  // the drawable size in device units
};

}  // namespace platform::gfx
