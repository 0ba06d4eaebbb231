#pragma once
#include <cstddef>
#include <memory>
#include <string>

namespace platform::gfx {
class Image;
}

namespace doc {

// Line kinds (LineKind): every kind a record carries is one of these. Texts and dimension lines
// are normally Description. The view paints its own lines with the background and grid kinds.
namespace kind {
inline constexpr int Background = 0;  // painted in the view's background colour
inline constexpr int Knife = 1;
inline constexpr int Crease = 2;
inline constexpr int Perforation = 3;
inline constexpr int CutCrease = 4;
inline constexpr int Score = 5;
inline constexpr int Graver = 6;
inline constexpr int Wood = 10;
inline constexpr int BalancingKnife = 11;
inline constexpr int Description = 20;
inline constexpr int Description01 = 21;  // 21 to 23: the further descriptions
inline constexpr int Description02 = 22;
inline constexpr int Description03 = 23;
inline constexpr int LastDescription = Description03;
inline constexpr int GridAxis = 1000;  // the grid's lines through the zero point
inline constexpr int GridMajor = 1001;
inline constexpr int GridMinor = 1002;
inline constexpr int Construction = 2000;
inline constexpr int Marker = 999989;
inline constexpr int Selection = 999999;  // the colour the view paints selected records in
}  // namespace kind

// Kinds 6, 10, 11 and 20 to 23: graver, wood, balancing knife and descriptions.
inline bool IsAuxiliaryKind(int k) {
    return k == kind::Graver || k == kind::Wood || k == kind::BalancingKnife ||
           (k >= kind::Description && k <= kind::LastDescription);
}
inline bool IsDieKind(int k) {
    return k >= kind::Knife && k <= kind::Score;
}

// Layer codes (LayerCode).
namespace layer {
inline constexpr int Bottom = 0;
inline constexpr int Lid = 1;
inline constexpr int LayoutBottom = 2;
inline constexpr int LayoutLid = 3;
inline constexpr int LayoutBottomLid = 4;
inline constexpr int FreeLayout = 5;
inline constexpr int BottomLiner = 6;
inline constexpr int LidLiner = 7;
inline constexpr int LayoutBottomLiner = 8;
inline constexpr int LayoutLidLiner = 9;
inline constexpr int LayoutBottomLidLiner = 10;
inline constexpr int Work = 1000;
}  // namespace layer

// Kinds of a project-card area (CardAreaKind).
namespace cardarea {
inline constexpr int Drawing = 0;
inline constexpr int Picture3D = 10;
inline constexpr int Footer = 20;
}  // namespace cardarea

struct CPunkt {
    double x = 0.0;
    double y = 0.0;
    CPunkt() = default;
    CPunkt(double x_, double y_) : x(x_), y(y_) {}
    friend bool operator==(const CPunkt&, const CPunkt&) = default;
};

struct CPunkt3D {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    CPunkt3D() = default;
    CPunkt3D(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
};

// A line; the same record serves dimension lines and marker lines. The two ints lead and the
// flag trails so the record packs into 56 bytes; records created with new come from a pool
// (doc/RecordPool.h), as documents hold them by the million.
struct CLinia {
    int kind = kind::Knife;
    int bridgeCount = 0;
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    double bridgeWidth = 0.0;
    unsigned char selected = 0;  // transient

    CLinia() = default;
    CLinia(int k, double ax1, double ay1, double ax2, double ay2, double bw = 0.0, int bc = 0)
        : kind(k), bridgeCount(bc), x1(ax1), y1(ay1), x2(ax2), y2(ay2), bridgeWidth(bw) {}

    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
};

// An arc running counter-clockwise from startAngle to endAngle (0 to 360 is the full circle).
// The constructors compute the derived bounds.
// Packed and pooled as lines are.
struct CLuk {
    int kind = kind::Knife;
    int bridgeCount = 0;
    double cx = 0.0, cy = 0.0, radius = 0.0;
    double startAngle = 0.0, endAngle = 360.0;
    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;  // derived
    double bridgeWidth = 0.0;
    unsigned char selected = 0;  // transient

    CLuk();
    CLuk(int k, double acx, double acy, double r, double start, double end, double bw = 0.0,
         int bc = 0);

    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
};

// A single-line text; the box corners are derived (UpdateTextBox).
struct CNapis {
    int kind = kind::Description;
    double x = 0.0, y = 0.0, angle = 0.0, height = 5.0;
    int fontType = 0;   // 0 window font, 1 single-stroke font
    int alignment = 9;  // low two bits: 0 left, 1 centre, 2 right
    std::string text;   // UTF-8, placeholders unexpanded
    CPunkt corner1, corner2, corner3{0.0, 5.0}, corner4{0.0, 5.0};  // derived
    unsigned char selected = 0;                                     // transient

    CNapis() = default;
    CNapis(int k, double ax, double ay, double ang, double h, int font, int align, std::string s)
        : kind(k),
          x(ax),
          y(ay),
          angle(ang),
          height(h),
          fontType(font),
          alignment(align),
          text(std::move(s)),
          corner3{},
          corner4{} {}
};

// Loads the bitmap of a placed picture; the real programs decode BMP files, tests use fakes.
class BitmapLoader {
  public:
    virtual ~BitmapLoader() = default;
    // Nothing when the file is missing or not a readable bitmap.
    virtual std::shared_ptr<const platform::gfx::Image> Load(const std::string& path) const = 0;
};

// The loader pictures use when none is passed; none set means every picture stays without one.
void SetDefaultBitmapLoader(const BitmapLoader* loader);
const BitmapLoader* DefaultBitmapLoader();

// A bitmap placed in a layer: (x, y) is the lower-left corner of the unturned picture.
struct CPicture {
    double x = 0.0, y = 0.0, width = 0.0, height = 0.0;
    double rotation = 0.0;  // a quarter turn
    std::string path;
    std::shared_ptr<const platform::gfx::Image> bitmap;  // null when loading failed
    int resolutionX = 100;  // the two ints the view's resolution field and clipboard use
    int resolutionY = 100;
    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;  // derived
    unsigned char selected = 0;                             // transient

    CPicture() = default;
    // Loads the bitmap through the loader (the default loader when null), then the box.
    CPicture(double ax, double ay, double w, double h, double rot, std::string p,
             const BitmapLoader* loader = nullptr);
    void ReloadBitmap(const BitmapLoader* loader = nullptr);
};

// A project-card area.
struct CRamka {
    int kind = cardarea::Drawing;
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    unsigned char selected = 0;

    CRamka() = default;
    CRamka(int k, double ax1, double ay1, double ax2, double ay2)
        : kind(k), x1(ax1), y1(ay1), x2(ax2), y2(ay2) {}
};

// One straight or circular piece of a glyph stroke or a cutting path.
struct CPathSegment {
    static constexpr int kArc = 1;
    static constexpr int kTaken = 0x100;
    static constexpr int kForward = 0x200;
    static constexpr int kJoined = 0x400;

    int flags = 0;
    // Straight: x1, y1, x2, y2, 0. Arc: centre x, centre y, radius, start, end.
    double v1 = 0.0, v2 = 0.0, v3 = 0.0, v4 = 0.0, v5 = 0.0;
    int sourceIndex = 0;

    CPathSegment() = default;
    CPathSegment(int f, double a, double b, double c, double d, double e, int src = 0)
        : flags(f), v1(a), v2(b), v3(c), v4(d), v5(e), sourceIndex(src) {}
};

// A placed copy on a layout layer. index: the sample (0 bottom, 1 lid) on layers 4 and 10, the
// block on layer 5, nothing on layers 2, 3, 8 and 9.
struct CSamplePlacement {
    int index = 0;
    double x = 0.0, y = 0.0;
    int rotation = 0;  // whole degrees, counter-clockwise about the drawing origin
    unsigned char selected = 0;

    CSamplePlacement() = default;
    CSamplePlacement(double ax, double ay, int rot) : x(ax), y(ay), rotation(rot) {}
    CSamplePlacement(int idx, double ax, double ay, int rot)
        : index(idx), x(ax), y(ay), rotation(rot) {}
    CSamplePlacement(int idx, double ax, double ay, int rot, unsigned char sel)
        : index(idx), x(ax), y(ay), rotation(rot), selected(sel) {}
};

}  // namespace doc
