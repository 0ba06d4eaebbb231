#include "pallet/PackModel.h"

#include <cmath>
#include <limits>

#include "pallet/Counts.h"
#include "pallet/FaceWriter.h"
#include "platform/text/Format.h"

namespace corvesta {

using platform::text::Format;

namespace {

constexpr std::array<const char*, kPackSizeEntries> kSizesEn = {
    kOptimalCartonEn,
    "Carton with base 200x200mm",
    "Carton with base 300x200mm",
    "Carton with base 400x200mm",
    "Carton with base 300x266mm",
    "Carton with base 400x240mm",
    "Carton with base 400x266mm",
    "Carton with base 400x300mm",
    "Carton with base 400x400mm",
    "Carton with base 600x266mm",
    "Carton with base 600x400mm",
    "Carton with base 800x300mm",
};
constexpr std::array<const char*, kPackSizeEntries> kSizesPl = {
    kOptimalCartonPl,
    "Karton o podstawie 200x200mm",
    "Karton o podstawie 300x200mm",
    "Karton o podstawie 400x200mm",
    "Karton o podstawie 300x266mm",
    "Karton o podstawie 400x240mm",
    "Karton o podstawie 400x266mm",
    "Karton o podstawie 400x300mm",
    "Karton o podstawie 400x400mm",
    "Karton o podstawie 600x266mm",
    "Karton o podstawie 600x400mm",
    "Karton o podstawie 800x300mm",
};
constexpr std::int32_t kSizeBases[kPackSizeEntries][2] = {
    {0, 0},     {200, 200}, {300, 200}, {400, 200}, {300, 266}, {400, 240},
    {400, 266}, {400, 300}, {400, 400}, {600, 266}, {600, 400}, {800, 300},
};
constexpr std::array<const char*, 6> kBoardsEn = {"E flute - 2mm",  "B flute - 3mm",
                                                  "C flute - 4mm",  "EB flute - 5mm",
                                                  "BC flute - 7mm", "EBC flute - 9mm"};
constexpr std::array<const char*, 6> kBoardsPl = {"Fala E - 2mm",  "Fala B - 3mm",
                                                  "Fala C - 4mm",  "Fala EB - 5mm",
                                                  "Fala BC - 7mm", "Fala EBC - 9mm"};
struct PackType {
    const char* name;
    std::int32_t l, w, h;
};
constexpr PackType kPackTypes[8] = {
    {"FEFCO 0201", 2, 2, 4}, {"FEFCO 0203", 2, 2, 6}, {"FEFCO 0204", 2, 2, 4},
    {"FEFCO 0216", 2, 2, 5}, {"FEFCO 0402", 2, 2, 3}, {"FEFCO 0427", 10, 3, 2},
    {"FEFCO 0306", 6, 6, 2}, {"FEFCO 0330", 8, 8, 2},
};

bool Contains(const std::string& text, const char* what) {
    return text.find(what) != std::string::npos;
}

// A whole size plus (or less) a factor of board thicknesses, in single precision.
std::uint32_t OuterOf(std::uint32_t inner, std::int32_t factor, float t) {
    const float allowance = static_cast<float>(factor) * t;
    return TruncToUInt(static_cast<float>(inner) + allowance);
}
std::uint32_t InnerOf(std::int32_t outer, std::int32_t factor, float t) {
    const float allowance = static_cast<float>(factor) * t;
    return TruncToUInt(static_cast<float>(outer) - allowance);
}

}  // namespace

const std::array<const char*, kPackSizeEntries>& PackSizeNames(int language) {
    return language == 1 ? kSizesPl : kSizesEn;
}

const std::array<const char*, 6>& BoardNames(int language) {
    return language == 1 ? kBoardsPl : kBoardsEn;
}

bool IsOptimalCarton(const std::string& sizeText) {
    return Contains(sizeText, kOptimalCartonEn) || Contains(sizeText, kOptimalCartonPl);
}

ArrangeBoxesState::ArrangeBoxesState()
    : m_sizeNames(kMaxPackSizes), m_sizeOuterL(kMaxPackSizes, 0), m_sizeOuterW(kMaxPackSizes, 0) {
    m_faces.projection = Projection::Pack;
}

std::string ArrangeBoxesState::TypeEntryText(int i) const {
    return i >= 0 && i < static_cast<int>(m_typeNames.size()) ? m_typeNames[i] : std::string();
}
std::string ArrangeBoxesState::FluteEntryText(int i) const {
    return i >= 0 && i < static_cast<int>(m_fluteNames.size()) ? m_fluteNames[i] : std::string();
}
std::string ArrangeBoxesState::SizeEntryText(int i) const {
    return i >= 0 && i < kMaxPackSizes ? m_sizeNames[static_cast<std::size_t>(i)] : std::string();
}

void ArrangeBoxesState::FillTables(const std::array<std::string, kPackSizeEntries>& sizeTexts,
                                   const std::array<std::string, 6>& boardTexts) {
    sizesFilled_ = true;
    for (int i = 0; i < kPackSizeEntries; ++i) {
        m_sizeNames[i] = sizeTexts[i];
        if (i > 0) {
            m_sizeOuterL[i] = kSizeBases[i][0];
            m_sizeOuterW[i] = kSizeBases[i][1];
        }
    }
    if (m_typeCount == 0) {
        m_typeNames.clear();
        for (int i = 0; i < 8; ++i) {
            m_typeNames.push_back(kPackTypes[i].name);
            m_typeFactorL[i] = kPackTypes[i].l;
            m_typeFactorW[i] = kPackTypes[i].w;
            m_typeFactorH[i] = kPackTypes[i].h;
        }
        m_typeCount = 8;
    }
    if (m_fluteCount == 0) {
        m_fluteNames.assign(boardTexts.begin(), boardTexts.end());
        m_fluteCount = 6;
    }
}

void ArrangeBoxesState::SelectTypeEntry() {
    for (int i = 0; i < TypeEntryCount(); ++i)
        if (TypeEntryText(i) == m_typeText) m_typeIndex = i;
    WriteControls();
}

void ArrangeBoxesState::SelectFluteEntry() {
    static constexpr const char* kMarks[6] = {"2mm", "3mm", "4mm", "5mm", "7mm", "9mm"};
    for (int i = 0; i < FluteEntryCount(); ++i) {
        if (FluteEntryText(i) == m_fluteText) m_fluteIndex = i;
        for (int m = 0; m < 6; ++m)
            if (Contains(m_fluteText, kMarks[m])) m_fluteIndex = m;
    }
    WriteControls();
}

void ArrangeBoxesState::SelectSizeEntry() {
    for (int i = 0; i < SizeEntryCount(); ++i)
        if (SizeEntryText(i) == m_sizeText) m_sizeIndex = i;
    WriteControls();
}

void ArrangeBoxesState::UpdateThicknessFromFlute() {
    ReadControls();
    static constexpr const char* kMarks[9] = {"1mm", "2mm", "3mm", "4mm", "5mm",
                                              "6mm", "7mm", "8mm", "9mm"};
    for (int m = 0; m < 9; ++m)
        if (Contains(m_fluteText, kMarks[m])) m_boardThickness = static_cast<float>(m + 1);
}

void ArrangeBoxesState::RecalculateHeights() {
    ReadControls();
    m_packInnerH = TruncToUInt(m_layerCount * m_boxH + m_gapH);
    m_packOuterH = OuterOf(m_packInnerH, m_factorH, m_boardThickness);
    WriteControls();
}

std::int32_t ArrangeBoxesState::FitBoxes(std::int32_t code) {
    if (!(m_boxL > 0.0 && m_boxW > 0.0 && m_boxH > 0.0)) return 0;
    // The pallet layer's calculator, with the box as the item and the carton's free inner
    // area as the base; the fields the code does not write keep their values.
    LayerPatternCalc c;
    c.itemLength = m_boxL;
    c.itemWidth = m_boxW;
    c.baseLength = m_packInnerL - m_gapL;
    c.baseWidth = m_packInnerW - m_gapW;
    c.countAlongLength = m_countL;
    c.countAlongWidth = m_countW;
    c.stripAlongLength = m_stripCountL;
    c.stripAlongWidth = m_stripCountW;
    c.usedLength = m_usedL;
    c.usedWidth = m_usedW;
    const std::int32_t n = c.Fit(code);
    m_countL = c.countAlongLength;
    m_countW = c.countAlongWidth;
    m_stripCountL = c.stripAlongLength;
    m_stripCountW = c.stripAlongWidth;
    m_usedL = c.usedLength;
    m_usedW = c.usedWidth;
    return n;
}

void ArrangeBoxesState::CartonLengthAndWidthFromCounts() {
    m_packInnerL = TruncToUInt(m_countL * m_boxL + m_gapL);
    m_packOuterL = OuterOf(m_packInnerL, m_factorL, m_boardThickness);
    m_packInnerW = TruncToUInt(m_countW * m_boxW + m_gapW);
    m_packOuterW = OuterOf(m_packInnerW, m_factorW, m_boardThickness);
}

void ArrangeBoxesState::Recalculate() {
    RecalculateHeights();
    if (m_inputMode == 0) {
        if (IsOptimalCarton(m_sizeText)) {
            m_sizeIndex = kOptimalSizeStandIn;
            m_sizeText = SizeEntryText(kOptimalSizeStandIn);
            WriteControls();
        }
        const bool sizeKnown = m_sizeIndex >= 0 && m_sizeIndex < kMaxPackSizes;
        if (m_boxL > 0.0 && m_boxW > 0.0 && m_boxH > 0.0 && m_layerCount != 0 &&
            !m_sizeText.empty() && sizeKnown) {
            ReadControls();
            const auto s = static_cast<std::size_t>(m_sizeIndex);
            m_packOuterL = TruncToUInt(m_sizeOuterL[s]);
            m_packOuterW = TruncToUInt(m_sizeOuterW[s]);
            m_packInnerL = InnerOf(m_sizeOuterL[s], m_factorL, m_boardThickness);
            m_packInnerW = InnerOf(m_sizeOuterW[s], m_factorW, m_boardThickness);
            const std::int32_t codes[4] = {0, 90, 2, 92};
            const int evaluated = m_oneDirection != 0 ? 2 : 4;
            std::int32_t counts[4] = {};
            for (int i = 0; i < evaluated; ++i) counts[i] = FitBoxes(codes[i]);
            m_patternCode = 0;
            std::int32_t best = counts[0];
            for (int i = 1; i < evaluated; ++i) {
                if (counts[i] > best) {
                    best = counts[i];
                    m_patternCode = codes[i];
                }
            }
            m_boxesPerLayer = FitBoxes(m_patternCode);
        }
    } else if (m_inputMode == 1) {
        ReadControls();
        CartonLengthAndWidthFromCounts();
        if (m_packInnerL < m_packInnerW && m_allowLengthBelowWidth == 0) {
            std::swap(m_countL, m_countW);
            std::swap(m_boxL, m_boxW);
            m_boxLText = Format("%.2f", m_boxL);
            m_boxWText = Format("%.2f", m_boxW);
            CartonLengthAndWidthFromCounts();
            m_patternCode = 90;
        }
        WriteControls();
        if (m_boxL > 0.0 && m_boxW > 0.0 && m_boxH > 0.0 && m_layerCount != 0 && m_countL > 0 &&
            m_countW > 0) {
            ReadControls();
            m_patternCode = 0;
            m_stripCountL = m_stripCountW = 0;
            m_usedL = m_countL * m_boxL;
            m_usedW = m_countW * m_boxW;
            m_boxesPerLayer = MulCounts(m_countL, m_countW);
        }
    }
    m_packLayers = Saturate32(m_layerCount);
    m_boxesInPack = MulCounts(m_layerCount, m_boxesPerLayer);
    if (m_oneDirection != 0)
        m_formulaText = Format("(%i x %i x %i)", m_countL, m_countW, m_layerCount);
    else
        m_formulaText = Format("[(%i x %i + %i x %i) x %i]", m_countL, m_countW, m_stripCountL,
                               m_stripCountW, m_layerCount);
    m_layerCalc.itemLength = m_packOuterL;
    m_layerCalc.itemWidth = m_packOuterW;
    m_layerCalc.baseLength = m_palletUsableL;
    m_layerCalc.baseWidth = m_palletUsableW;
    m_layerCalc.oneDirection = m_palletOneDirection;
    m_layerCalc.FindBest();
    m_boxesPerPalletLayer = MulCounts(m_layerCalc.itemCount, m_boxesInPack);
    WriteControls();
    DrawPack();
}

void ArrangeBoxesState::SetDrawAreaFromWindowWidth(int windowWidth) {
    const float w = static_cast<float>(windowWidth);
    auto scaled = [w](float k) { return static_cast<std::int32_t>(w * k / 788.0f); };
    m_drawLeft = scaled(12);
    m_drawTop = scaled(512);
    m_drawRight = scaled(760);
    m_drawBottom = scaled(712);
}

void ArrangeBoxesState::AddFace(int list, ColorRef fill, ColorRef line, double x1, double y1,
                                double x2, double y2, double x3, double y3, double x4, double y4) {
    if (list != 1) {
        // Only the bounds of a face of no list: there is one list.
        WidenBox(m_faces, MakeFace(fill, line, x1, y1, x2, y2, x3, y3, x4, y4));
        return;
    }
    m_faces.Add(fill, line, x1, y1, x2, y2, x3, y3, x4, y4);
}

namespace {

bool IsOneOf(const std::string& type, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (type == n) return true;
    return false;
}

// The pack's projection, lane by lane as the scalar expressions make it: 0.75 x + (-0.75 y)
// is 0.75 x - 0.75 y, and a row is its height plus its share.
struct PackPlan {
    [[gnu::always_inline]] static Lanes Corner(double x, double y) {
        return Lanes{x, x} * Lanes{0.75, 0.433} + Lanes{y, y} * Lanes{-0.75, 0.433};
    }
};

// Writes the picture of the opened carton into the faces (FaceWriter) in the pack's
// projection. The boxes of a carton share a few shapes; the boxes of one column below its top
// differ in height only and stand as a run of heights, whose rows widen the box only at the
// lowest and the highest of them. The solids go into the list only when it is given.
class PackPicture : public FaceWriter<PackPlan> {
  public:
    PackPicture(PalletFaces& faces, std::vector<CBryla>* blocks) : FaceWriter(faces, blocks) {}

    // A shape of the given size, height and colours; its index.
    std::uint32_t Shape(double dx, double dy, double z, double T, const SolidColors& c) {
        return static_cast<std::uint32_t>(AddShape(dx, dy, z, T, c));
    }

    // A solid of a shape at (x, y) showing the faces of bits (at least one).
    [[gnu::always_inline]] void Unit(std::uint32_t shape, unsigned bits, double x, double y) {
        const PalletFaces::Shape& h = faces_.shapes[shape];
        Faces(box_, count_, shape, bits, h.dx, h.dy, x, y, h.z, h.T);
    }

    // n solids of a shape's size and colours at (x, y), the k-th at the height k dz and dz
    // high, showing the side faces of bits (no top). Their columns are the same at every
    // height, and a row is its height plus its corner's share; with dz above 0 the heights
    // rise with k, so the lowest row is the first solid's least and the highest the last
    // solid's greatest, where those two are finite and not 0 (the first zero met would stay).
    void Column(std::uint32_t shape, unsigned bits, double x, double y, double dz, std::int64_t n) {
        if (n <= 0) return;
        const PalletFaces::Shape h = faces_.shapes[shape];
        const double xs = x + h.dx, ys = y + h.dy;
        const Lanes a = PlanLanes(x, y), b = PlanLanes(xs, y), d = PlanLanes(x, ys);
        // The least and the greatest share of the faces' corners: a and b at the smallest y,
        // d and a at the smallest x (a share that is not a number never widens).
        double least = a[1], most = a[1];
        for (const double share :
             {(bits & FaceMinY) ? b[1] : a[1], (bits & FaceMinX) ? d[1] : a[1]}) {
            least = share < least ? share : least;
            most = share > most ? share : most;
        }
        const double lowest = least + 0.0;
        const double highest = most + (static_cast<double>(n - 1) * dz + dz);
        constexpr double kInf = std::numeric_limits<double>::infinity();
        const bool exact =
            dz > 0 && lowest != 0 && highest != 0 && lowest > -kInf && highest < kInf;
        if (!exact) {
            for (std::int64_t k = 0; k < n; ++k) {
                const double z = static_cast<double>(k) * dz;
                Unit(Shape(h.dx, h.dy, z, z + dz, {true, h.minY, h.minX, h.top}), bits, x, y);
            }
            return;
        }
        // The columns of each face's corners, once: the same at every height.
        const Lanes zero{-0.0, 0.0};
        Box columns = box_;
        if (bits & FaceMinY) columns.Widen(a + zero), columns.Widen(b + zero);
        if (bits & FaceMinX) columns.Widen(d + zero), columns.Widen(a + zero);
        box_.lo[0] = columns.lo[0], box_.hi[0] = columns.hi[0];
        box_.lo[1] = lowest < box_.lo[1] ? lowest : box_.lo[1];
        box_.hi[1] = highest > box_.hi[1] ? highest : box_.hi[1];
        Store(faces_.runs.size(), PalletFaces::kRun | bits, x, y);
        faces_.runs.push_back({shape, static_cast<std::uint32_t>(faces_.heights.size()),
                               static_cast<std::uint32_t>(n), dz});
        for (std::int64_t k = 0; k < n; ++k) faces_.heights.push_back(static_cast<double>(k) * dz);
        count_ += static_cast<std::size_t>(n) * kFaceCount[bits];
    }

    // nz boxes of a shape one above the other at (x, y), the k-th at the height k dz: the
    // solids of all of them when kept, the sides below the top as a run and the top's faces
    // (the shape's height is the top's).
    void Stack(std::uint32_t shape, double x, double y, int sides, double dz, std::int64_t nz) {
        Keep(shape, x, y, sides, dz, nz);
        if (sides != 0) Column(shape, static_cast<unsigned>(sides), x, y, dz, nz - 1);
        Unit(shape, static_cast<unsigned>(sides | FaceTop), x, y);
    }

    // kn by ln stacks towards the origin, stack (k, l) at (X0 - (k + 1) dx, Y0 - (l + 1) dy),
    // the last column showing its faces at the smallest x and the last row at the smallest y.
    // The stacks inside the last row and column show their tops only, all within the box of
    // a few of their corners: those are only written, and the box takes that box.
    void Grid(std::uint32_t shape, double X0, double Y0, std::int64_t kn, std::int64_t ln,
              double dz, std::int64_t nz) {
        const double dx = faces_.shapes[shape].dx, dy = faces_.shapes[shape].dy;
        Box inner{};
        const bool fast = InnerBox(X0, Y0, dx, dy, kn, ln, faces_.shapes[shape].T, inner);
        for (std::int64_t k = 0; k < kn; ++k) {
            const double x = X0 - dx * static_cast<double>(k + 1);
            for (std::int64_t l = 0; l < ln; ++l) {
                const double y = Y0 - dy * static_cast<double>(l + 1);
                const int sides = (k == kn - 1 ? FaceMinX : 0) | (l == ln - 1 ? FaceMinY : 0);
                if (fast && sides == 0) {
                    Keep(shape, x, y, 0, dz, nz);
                    Store(shape, FaceTop, x, y);
                    ++count_;
                } else {
                    Stack(shape, x, y, sides, dz, nz);
                }
            }
        }
        if (fast) {
            box_.lo = inner.lo < box_.lo ? inner.lo : box_.lo;
            box_.hi = inner.hi > box_.hi ? inner.hi : box_.hi;
        }
    }

  private:
    // The solids of a stack when they are kept.
    void Keep(std::uint32_t shape, double x, double y, int sides, double dz, std::int64_t nz) {
        if (!blocks_) return;
        const PalletFaces::Shape& h = faces_.shapes[shape];
        for (std::int64_t k = 0; k < nz; ++k)
            blocks_->push_back({h.dx, h.dy, dz, x, y, static_cast<double>(k) * dz, SolidBox,
                                sides | (k == nz - 1 ? FaceTop : 0)});
    }
};

}  // namespace

void ArrangeBoxesState::BuildPackPicture() {
    m_blocks.clear();
    m_faces.Reset();
    PackPicture picture(m_faces, m_keepSolids ? &m_blocks : nullptr);
    const std::string& type = m_typeText;
    const float t = m_boardThickness;
    const double td = t;
    const double L = m_packInnerL, W = m_packInnerW, H = m_packInnerH, Ho = m_packOuterH;
    // Sums and multiples with the board thickness are formed in single precision.
    auto f = [](float v) { return static_cast<double>(v); };
    const float Lf = static_cast<float>(m_packInnerL), Wf = static_cast<float>(m_packInnerW);
    const float Hof = static_cast<float>(m_packOuterH);
    const double halfW = static_cast<double>(m_packInnerW / 2);
    const double halfL = static_cast<double>(m_packInnerL / 2);
    const double H2 = static_cast<double>(2ull * m_packInnerH);
    const double H3 = static_cast<double>(3ull * m_packInnerH);
    auto board = [&picture](double dx, double dy, double dz, double x, double y, double z) {
        picture.Solid({dx, dy, dz, x, y, z, SolidBoard, 7});
    };

    // Rear panels.
    board(L, W, td, 0, 0, -td);
    if (IsOneOf(type, {"FEFCO 0201", "FEFCO 0203", "FEFCO 0204", "FEFCO 0216", "FEFCO 0402",
                       "FEFCO 0427", "FEFCO 0306"}))
        board(L, td, H, 0, W, 0);
    if (type == "FEFCO 0330") board(L, f(3 * t), H, 0, W, 0);
    if (IsOneOf(type, {"FEFCO 0201", "FEFCO 0203", "FEFCO 0204", "FEFCO 0216", "FEFCO 0402",
                       "FEFCO 0306", "FEFCO 0330"}))
        board(td, W, H, L, 0, 0);
    if (type == "FEFCO 0427") board(f(4 * t), W, H, L, 0, 0);
    if (IsOneOf(type, {"FEFCO 0201", "FEFCO 0216"})) {
        board(L, halfW, td, 0, f(Wf + t), H);
        board(halfW, W, td, f(Lf + t), 0, H);
    }
    if (type == "FEFCO 0203") {
        board(L, W, td, 0, f(Wf + t), H);
        board(W, W, td, f(Lf + t), 0, H);
    }
    if (IsOneOf(type, {"FEFCO 0204", "FEFCO 0402"})) {
        board(L, halfW, td, 0, f(Wf + t), H);
        board(halfL, W, td, f(Lf + t), 0, H);
    }
    if (type == "FEFCO 0427") {
        board(L, td, f(Wf + t), 0, f(Wf + t), H);
        board(td, Ho, W, L, f(Wf + t - Hof), H);
    }

    // Boxes, far ones first; one layer is centred on the carton's floor.
    const double bL = m_boxL, bW = m_boxW, bH = m_boxH;
    const double offL = (L - m_usedL) * 0.5, offW = (W - m_usedW) * 0.5;
    const std::int64_t nz = m_packLayers > 0 ? m_packLayers : 0;
    const std::int64_t cL = m_countL > 0 ? m_countL : 0, cW = m_countW > 0 ? m_countW : 0;
    const std::int64_t sL = m_stripCountL > 0 ? m_stripCountL : 0;
    const std::int64_t sW = m_stripCountW > 0 ? m_stripCountW : 0;
    const bool lengthwise = m_patternCode == 0 || m_patternCode == 2;
    const bool crosswise = m_patternCode == 90 || m_patternCode == 92;
    const bool withStrip = m_patternCode == 2 || m_patternCode == 92;
    if (lengthwise || crosswise) {
        // In doubles: the counts of absurd sizes multiply beyond 64 bits.
        const double perLayer =
            static_cast<double>(cL) * static_cast<double>(cW) +
            (withStrip ? static_cast<double>(sL) * static_cast<double>(sW) : 0.0);
        auto box = [&picture](double dx, double dy, double dz, double x, double y, double z,
                              int faces) {
            picture.Solid({dx, dy, dz, x, y, z, SolidBox, faces});
        };
        const SolidColors colors = ColorsOfSolidKind(SolidBox);
        const double zTop = static_cast<double>(nz - 1) * bH, TTop = zTop + bH;
        if (perLayer * static_cast<double>(nz) <= static_cast<double>(kMaxDrawnBoxes)) {
            if (nz > 0) {
                // Main block: lengthwise boxes for 0 and 2, crosswise for 90 and 92.
                const double mx = lengthwise ? bL : bW, my = lengthwise ? bW : bL;
                const std::uint32_t main = picture.Shape(mx, my, zTop, TTop, colors);
                picture.Grid(main, L - offL, W - offW, cL, cW, bH, nz);
                if (withStrip) {
                    if (m_patternCode == 2)
                        picture.Grid(picture.Shape(bW, bL, zTop, TTop, colors), L - offL - cL * bL,
                                     W - offW, sL, sW, bH, nz);
                    else
                        picture.Grid(picture.Shape(bL, bW, zTop, TTop, colors), L - offL,
                                     W - offW - cW * bL, sL, sW, bH, nz);
                }
            }
        } else if (perLayer > 0 && nz <= kMaxDrawnBoxes) {
            // Too many boxes to draw one by one: each layer as the block it occupies.
            const std::uint32_t layer = picture.Shape(m_usedL, m_usedW, zTop, TTop, colors);
            picture.Stack(layer, L - offL - m_usedL, W - offW - m_usedW, FaceMinX | FaceMinY, bH,
                          nz);
        } else if (perLayer > 0) {
            box(m_usedL, m_usedW, static_cast<double>(nz) * bH, L - offL - m_usedL,
                W - offW - m_usedW, 0, FaceMinX | FaceMinY | FaceTop);
        }
    }

    // Front panels.
    if (IsOneOf(type, {"FEFCO 0201", "FEFCO 0203", "FEFCO 0204", "FEFCO 0216", "FEFCO 0402",
                       "FEFCO 0427", "FEFCO 0306"}))
        board(L, td, H, 0, -td, 0);
    if (type == "FEFCO 0330") board(L, f(3 * t), H, 0, f(-3 * t), 0);
    if (IsOneOf(type, {"FEFCO 0201", "FEFCO 0203", "FEFCO 0204", "FEFCO 0216", "FEFCO 0402",
                       "FEFCO 0306", "FEFCO 0330"}))
        board(td, W, H, -td, 0, 0);
    if (type == "FEFCO 0427") board(f(4 * t), W, H, f(-4 * t), 0, 0);
    const float halfWf = static_cast<float>(m_packInnerW / 2);
    const float halfLf = static_cast<float>(m_packInnerL / 2);
    if (IsOneOf(type, {"FEFCO 0201", "FEFCO 0216"})) {
        board(L, halfW, td, 0, f(-t - halfWf), H);
        board(halfW, W, td, f(-t - halfWf), 0, H);
    }
    if (type == "FEFCO 0203") {
        board(L, W, td, 0, f(-t - Wf), H);
        board(W, W, td, f(-t - Wf), 0, H);
    }
    if (IsOneOf(type, {"FEFCO 0204", "FEFCO 0402"})) {
        board(L, halfW, td, 0, f(-t - halfWf), H);
        board(halfL, W, td, f(-t - halfLf), 0, H);
    }
    if (type == "FEFCO 0427") {
        const float Hf = static_cast<float>(m_packInnerH);
        board(td, Ho, W, -td, f(Wf + t - Hof), H);
        board(L, Ho, td, 0, f(Wf + t - Hof), f(Hf + Wf + t));
    }
    if (type == "FEFCO 0306") {
        board(f(Lf + 2 * t), td, H, -td, f(Wf + t), H2);
        board(td, f(Wf + 2 * t), H, f(Lf + t), -td, H2);
        board(f(Lf + 2 * t), td, H, -td, f(-2 * t), H2);
        board(td, f(Wf + 2 * t), H, f(-2 * t), -td, H2);
        board(f(Lf + 2 * t), f(Wf + 2 * t), td, -td, -td, H3);
    }
    if (type == "FEFCO 0330") {
        board(f(Lf + 2 * t), td, H, -td, f(Wf + 3 * t), H2);
        board(f(3 * t), f(Wf + 6 * t), H, f(Lf + t), f(-3 * t), H2);
        board(f(Lf + 2 * t), td, H, -td, f(-4 * t), H2);
        board(f(3 * t), f(Wf + 6 * t), H, f(-4 * t), f(-3 * t), H2);
        board(f(Lf + 2 * t), f(Wf + 6 * t), td, -td, f(-3 * t), H3);
    }
    picture.Finish();
}

bool ArrangeBoxesState::DrawPack() {
    ReadControls();
    if (TypeEntryCount() > 0 && m_typeIndex >= 0 && m_typeIndex < TypeEntryCount())
        m_typeText = TypeEntryText(m_typeIndex);
    if (m_sizeIndex >= 0 && m_sizeIndex < SizeEntryCount()) m_sizeText = SizeEntryText(m_sizeIndex);
    bool ok = m_boxL > 0.0 && m_boxW > 0.0 && m_boxH > 0.0 && m_layerCount != 0;
    if (m_inputMode == 0)
        ok = ok && !m_sizeText.empty() && !IsOptimalCarton(m_sizeText);
    else if (m_inputMode == 1)
        ok = ok && m_countL > 0 && m_countW > 0;
    else
        ok = false;
    if (!ok) {
        WriteControls();
        return false;
    }
    BuildPackPicture();
    PaintPack();
    WriteControls();
    return true;
}

}  // namespace corvesta
