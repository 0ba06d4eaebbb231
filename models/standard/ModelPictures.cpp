/*
 * Looks up, loads and draws the small pictures of the box styles. A flat picture starts with
 * FlatMapping, which fits the extents of layers 0 and 1 into one square; DrawLayer then draws both
 * layers through that mapping, and the letters L, W and H go on last, each kept off the ones
 * before where a crease allows it. FlatPictureLetters runs the same mapping and placing without
 * drawing, so its positions agree with the picture. ModelPictureImage serves pictures from disk by
 * image id out of one process-wide map, which ClearModelPictureCache empties.
 */
#include "models/standard/ModelPictures.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "doc/Colours.h"
#include "doc/Document.h"
#include "models/standard/EcmaEnabling.h"
#include "models/standard/FefcoEnabling.h"
#include "platform/gfx/ImageCanvas.h"
#include "platform/gfx/Png.h"
#include "platform/io/Path.h"
#include "platform/io/ProgramFolder.h"

namespace models::standard {

namespace gfx = platform::gfx;

int PictureForViewMode(const ModelPictureRow& row, int viewMode) {
    if (viewMode == 0) return row.Flat;
    if (viewMode == 1) return row.Folded;
    return 0;
}

int PictureOf(std::span<const ModelPictureRow> rows, std::string_view code, int viewMode) {
    // The first row with the code wins, so a later duplicate is not reached. Each Code is read as
    // a C string and must not be null.
    for (const ModelPictureRow& row : rows)
        if (code == std::string_view(row.Code)) return PictureForViewMode(row, viewMode);
    return 0;
}

std::string ModelPictureFile(int number) {
    return "Pictures\\" + std::to_string(number) + ".png";
}

std::vector<int> ModelPictureNumbers() {
    std::vector<int> numbers{kStartPicture};
    for (auto table : {FefcoPictureRows(), EcmaPictureRows()})
        for (const ModelPictureRow& row : table) {
            numbers.push_back(row.Flat);
            numbers.push_back(row.Folded);
        }
    // Sorting comes first because unique drops only equal neighbours: 139, 145, 139 becomes 139,
    // 139, 145 and then 139, 145.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

std::optional<gfx::Image> LoadModelPicture(const std::string& programFolder, int number,
                                           std::string* error) {
    return gfx::LoadPngNative(platform::io::ToNativePath(programFolder + ModelPictureFile(number)),
                              error);
}

gfx::Image EmptyModelPicture(int size) {
    gfx::Image image(size, size, 24);  // black
    const platform::Color frame = platform::Rgb(0x80, 0x80, 0x80);
    for (int i = 0; i < size; ++i) {
        image.SetPixel(i, 0, frame);
        image.SetPixel(i, size - 1, frame);
        image.SetPixel(0, i, frame);
        image.SetPixel(size - 1, i, frame);
    }
    return image;
}

namespace {

// Die and auxiliary kinds with a screen colour; descriptions, construction lines and markers
// stay out of the small picture.
bool IsPictureKind(int kind) {
    return doc::LineKindColourEntry(kind) >= 0 &&
           !(kind >= doc::kind::Description && kind <= doc::kind::LastDescription);
}

bool Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// Starts inside out, so the first point added sets all four sides and a box without points reports
// itself empty. A single point or an upright line has no width but is not empty.
struct Box {
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    bool Empty() const { return minX > maxX || minY > maxY; }
    void Add(double x, double y) {
        if (!Finite({x, y})) return;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
};

// Takes the kinds that DrawLayer draws, so lines left out of the picture do not shrink the rest.
// The four coordinates are tested together because Add by itself would still take the finite end
// of a line whose other end is not finite.
Box LayerBox(const doc::LayerGroup& g) {
    Box b;
    for (const auto& l : g.m_aLines)
        if (IsPictureKind(l->kind) && Finite({l->x1, l->y1, l->x2, l->y2}))
            b.Add(l->x1, l->y1), b.Add(l->x2, l->y2);
    for (const auto& a : g.m_aArcs)
        if (IsPictureKind(a->kind) && Finite({a->minX, a->minY, a->maxX, a->maxY}))
            b.Add(a->minX, a->minY), b.Add(a->maxX, a->maxY);
    return b;
}

// World millimetres (y up) to picture pixels (y down).
struct Mapping {
    // With size 200, a drawing 400 wide and 200 high gets scale 187 / 400 = 0.4675, originX 6 and
    // originY 52.75; its top edge falls on pixel row 53 and its bottom edge on row 146.
    double scale = 1, originX = 0, originY = 0;  // pixel = origin + (world - min) * scale
    double minX = 0, maxY = 0;
    int X(double x) const { return Pixel(originX + (x - minX) * scale); }
    int Y(double y) const { return Pixel(originY + (maxY - y) * scale); }
    // The clamp comes before the rounding so that a far-off coordinate still fits an int.
    static int Pixel(double v) { return static_cast<int>(std::lround(std::clamp(v, -1e6, 1e6))); }
};

// The shift dx is in world units and is added before the mapping, so it scales with the drawing.
// Each element selects its own pen and puts the former one back, leaving the canvas as it was
// found.
void DrawLayer(gfx::ImageCanvas& canvas, const doc::LayerGroup& g, const Mapping& m, double dx) {
    for (const auto& l : g.m_aLines) {
        if (!IsPictureKind(l->kind) || !Finite({l->x1, l->y1, l->x2, l->y2})) continue;
        const gfx::Pen old =
            canvas.SelectPen({gfx::PenStyle::Solid, 1, doc::GetLineKindColor(l->kind)});
        canvas.MoveTo(m.X(l->x1 + dx), m.Y(l->y1));
        canvas.LineTo(m.X(l->x2 + dx), m.Y(l->y2));
        // The end point is set on its own, so it is coloured whether or not LineTo includes it,
        // and a line shorter than a pixel still leaves a dot.
        canvas.SetPixel(m.X(l->x2 + dx), m.Y(l->y2), doc::GetLineKindColor(l->kind));
        canvas.SelectPen(old);
    }
    constexpr double kDeg = 3.14159265358979323846 / 180.0;
    for (const auto& a : g.m_aArcs) {
        if (!IsPictureKind(a->kind) ||
            !Finite({a->cx, a->cy, a->radius, a->startAngle, a->endAngle}) || a->radius <= 0)
            continue;
        // Brings the sweep into the range above 0 up to 360: from 350 to 10 gives -340 and then
        // 20, while equal angles give a full circle. The finite test above matters here, since an
        // infinite angle would keep these loops running for ever.
        double sweep = a->endAngle - a->startAngle;
        while (sweep <= 0) sweep += 360;
        while (sweep > 360) sweep -= 360;
        // An arc too small for the scale is still drawn with a radius of one pixel.
        const int r = std::max(1, static_cast<int>(std::lround(a->radius * m.scale)));
        const gfx::Pen old =
            canvas.SelectPen({gfx::PenStyle::Solid, 1, doc::GetLineKindColor(a->kind)});
        // The pen is first moved to the arc's own start, so that no stroke can lead there from the
        // element drawn before.
        canvas.MoveTo(m.X(a->cx + dx + a->radius * std::cos(a->startAngle * kDeg)),
                      m.Y(a->cy + a->radius * std::sin(a->startAngle * kDeg)));
        canvas.AngleArc(m.X(a->cx + dx), m.Y(a->cy), r, a->startAngle, sweep);
        canvas.SelectPen(old);
    }
}

// Where the letter of a length goes: beside the middle of the first crease of that length
// (within a tolerance for the board's allowances), on the side of the picture's centre. A
// crease whose letter would stand on one set before gives way to the next crease of the
// length; when every one does, the first is taken.
bool LetterPlace(const doc::LayerGroup& g, double length, const Mapping& m, int size,
                 const std::vector<FlatPictureLetter>& placed, int height, int& px, int& py) {
    // Written as a negated comparison so that NaN is refused along with zero and negative lengths.
    if (!(length > 0)) return false;
    // A length of 300 accepts creases from 288 to 312; up to a length of 50 the tolerance stays at
    // 2.
    const double tolerance = std::max(2.0, 0.04 * length);
    bool found = false;
    for (const auto& l : g.m_aLines) {
        if (l->kind != doc::kind::Crease) continue;
        const double len = std::hypot(l->x2 - l->x1, l->y2 - l->y1);
        if (!(std::abs(len - length) <= tolerance)) continue;
        const int mx = (m.X(l->x1) + m.X(l->x2)) / 2, my = (m.Y(l->y1) + m.Y(l->y2)) / 2;
        const bool horizontal = std::abs(l->y2 - l->y1) < std::abs(l->x2 - l->x1);
        // At 200 pixels the letter stands 9 pixels off the crease: a horizontal crease with its
        // middle at (100, 40) gets its letter at (100, 49), towards the centre.
        const int c = size / 2, off = 9 * size / kModelPictureSize;
        const int x = horizontal ? mx : mx + (mx < c ? off : -off);
        const int y = horizontal ? my + (my < c ? off : -off) : my;
        const bool clear = std::none_of(placed.begin(), placed.end(), [&](const auto& o) {
            // Side by side the letters need their two half widths and a gap: a height and a
            // half between their middles; one above the other, a height.
            return 2 * std::abs(o.x - x) < 3 * height && std::abs(o.y - y) < height;
        });
        // The first matching crease is stored even when it is not clear, as the fallback; after
        // that only a clear place replaces it, and the loop then ends.
        if (!found || clear) px = x, py = y;
        found = true;
        if (clear) break;
    }
    return found;
}

// The mapping of the flat picture and the lid's shift beside the bottom; false for a picture
// with nothing to draw.
bool FlatMapping(const doc::CVeltranoDoc& d, int size, Mapping& m, double& lidShift) {
    const doc::LayerGroup* bottom = d.Layer(0);
    const doc::LayerGroup* lid = d.Layer(1);
    const Box b0 = bottom ? LayerBox(*bottom) : Box{};
    const Box b1 = lid ? LayerBox(*lid) : Box{};
    if (b0.Empty() && b1.Empty()) return false;

    // The lid stands to the right of the bottom with a gap of a twentieth of their width.
    Box all = b0;
    lidShift = 0;
    if (!b1.Empty()) {
        if (b0.Empty()) {
            all = b1;
        } else {
            const double gap = 0.05 * ((b0.maxX - b0.minX) + (b1.maxX - b1.minX)) + 1;
            // Puts the lid's left edge one gap past the bottom's right edge. With both pieces
            // spanning 0 to 400 the gap is 41 and the shift 441, so the whole reaches 841.
            lidShift = b0.maxX + gap - b1.minX;
            all.Add(b1.minX + lidShift, b1.minY);
            all.Add(b1.maxX + lidShift, b1.maxY);
        }
    }
    constexpr int kMargin = 6;
    const double room = size - 2 * kMargin - 1;
    const double dx = all.maxX - all.minX, dy = all.maxY - all.minY;
    // The longer side fills the room and both axes share the scale, which keeps the proportions.
    // The tiny floor avoids a division by zero when the whole drawing is one point.
    m.scale = room / std::max({dx, dy, 1e-9});
    m.minX = all.minX;
    m.maxY = all.maxY;
    m.originX = kMargin + (room - dx * m.scale) / 2;
    m.originY = kMargin + (room - dy * m.scale) / 2;
    return true;
}

// Integer arithmetic: 16 pixels at size 200, 8 at size 100.
int LetterHeight(int size) {
    return 16 * size / kModelPictureSize;
}

std::vector<FlatPictureLetter> Letters(const doc::CVeltranoDoc& d, const Mapping& m, double L,
                                       double W, double H, int size) {
    std::vector<FlatPictureLetter> out;
    const doc::LayerGroup* bottom = d.Layer(0);
    const doc::LayerGroup* lid = d.Layer(1);
    const bool bottomDrawn = bottom && !LayerBox(*bottom).Empty();
    // The lid carries the letters only when the bottom has nothing to draw. FlatMapping leaves the
    // shift at 0 in that case, so the letters need no shift of their own.
    const doc::LayerGroup* lettered = bottomDrawn ? bottom : lid;
    if (!lettered) return out;
    // The order decides who gives way: with L and W both 300, L takes the first matching crease
    // and W looks for another one clear of it. A length without a matching crease gets no letter.
    const std::pair<const char*, double> letters[] = {{"L", L}, {"W", W}, {"H", H}};
    for (const auto& [letter, length] : letters) {
        int px = 0, py = 0;
        if (LetterPlace(*lettered, length, m, size, out, LetterHeight(size), px, py))
            out.push_back({letter, px, py});
    }
    return out;
}

}  // namespace

gfx::Image RenderFlatModelPicture(const doc::CVeltranoDoc& d, double L, double W, double H,
                                  int size) {
    Mapping m;
    double lidShift = 0;
    if (!FlatMapping(d, size, m, lidShift)) return EmptyModelPicture(size);
    const doc::LayerGroup* bottom = d.Layer(0);
    const doc::LayerGroup* lid = d.Layer(1);

    gfx::ImageCanvas canvas(size, size, platform::Rgb(0, 0, 0));
    // The letters are drawn after both layers, so no line crosses over them.
    if (bottom && !LayerBox(*bottom).Empty()) DrawLayer(canvas, *bottom, m, 0);
    if (lid && !LayerBox(*lid).Empty()) DrawLayer(canvas, *lid, m, lidShift);

    gfx::FontSpec font;
    font.height = LetterHeight(size);
    font.weight = 700;
    const gfx::FontSpec oldFont = canvas.SelectFont(font);
    const unsigned oldAlign = canvas.SetTextAlign(gfx::align::Center | gfx::align::Top);
    const platform::Color oldColor = canvas.SetTextColor(platform::Rgb(0xFF, 0xFF, 0xFF));
    const gfx::BkMode oldMode = canvas.SetBkMode(gfx::BkMode::Transparent);
    for (const FlatPictureLetter& l : Letters(d, m, L, W, H, size))
        canvas.TextOut(l.x, l.y - font.height / 2, l.letter);
    canvas.SetBkMode(oldMode);
    canvas.SetTextColor(oldColor);
    canvas.SetTextAlign(oldAlign);
    canvas.SelectFont(oldFont);
    return canvas.ToImage().ConvertedTo(24);
}

std::vector<FlatPictureLetter> FlatPictureLetters(const doc::CVeltranoDoc& d, double L, double W,
                                                  double H, int size) {
    Mapping m;
    double lidShift = 0;
    if (!FlatMapping(d, size, m, lidShift)) return {};
    return Letters(d, m, L, W, H, size);
}

namespace {

std::map<int, gfx::Image>& Cache() {
    static std::map<int, gfx::Image> cache;
    return cache;
}

}  // namespace

const gfx::Image* ModelPictureImage(int imageId) {
    // Id 100145 gives number 145; numbers from 1 to 99999 are accepted.
    const int number = imageId - kModelPictureImageBase;
    if (imageId <= kModelPictureImageBase || number >= kModelPictureImageBase) return nullptr;
    auto& cache = Cache();
    auto it = cache.find(number);
    if (it == cache.end()) {
        std::optional<gfx::Image> loaded = LoadModelPicture(platform::io::ProgramFolder(), number);
        // The start picture is a plain black square; any other missing file shows the empty
        // frame, so the box keeps its size.
        gfx::Image image = loaded ? std::move(*loaded)
                           : number == kStartPicture
                               ? gfx::Image(kModelPictureSize, kModelPictureSize, 24)
                               : EmptyPictureFor(number);
        it = cache.emplace(number, std::move(image)).first;
    }
    // Map elements stay in place when others are added, so the pointer holds until the cache is
    // cleared.
    return &it->second;
}

// Pointers handed out by ModelPictureImage dangle after this, so nothing may still be showing one
// of those images.
void ClearModelPictureCache() {
    Cache().clear();
}

}  // namespace models::standard
