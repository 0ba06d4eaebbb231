#include "pallet/PalletLoad.h"

#include <algorithm>

#include "pallet/Counts.h"
#include "pallet/LayerPattern.h"
#include "platform/text/Format.h"

namespace corvesta {

void ArrangeLayers(PalletCalculation& c) {
    const double H = c.m_dBoxHeight;
    if (H > 0.0) {
        // The pack dialog's calculator on the usable area; the geometry of patterns not chosen
        // this time stays as the last search left it.
        LayerPatternCalc calc;
        calc.itemLength = c.m_dBoxLength;
        calc.itemWidth = c.m_dBoxWidth;
        calc.baseLength = c.m_dUsableLength;
        calc.baseWidth = c.m_dUsableWidth;
        calc.oneDirection = c.m_bOneDirection;
        calc.countAlongLength = c.m_nMainColumns;
        calc.countAlongWidth = c.m_nMainRows;
        calc.stripAlongLength = c.m_nSecondColumns;
        calc.stripAlongWidth = c.m_nSecondRows;
        calc.blocksAlongLength = c.m_nGroupColumns;
        calc.blocksAlongWidth = c.m_nGroupRows;
        calc.usedLength = c.m_dUsedLength;
        calc.usedWidth = c.m_dUsedWidth;
        calc.FindBest();
        c.m_nLayerPattern = calc.patternCode;
        c.m_nUnitsPerLayer = calc.itemCount;
        c.m_nMainColumns = calc.countAlongLength;
        c.m_nMainRows = calc.countAlongWidth;
        c.m_nSecondColumns = calc.stripAlongLength;
        c.m_nSecondRows = calc.stripAlongWidth;
        c.m_nGroupColumns = calc.blocksAlongLength;
        c.m_nGroupRows = calc.blocksAlongWidth;
        c.m_dUsedLength = calc.usedLength;
        c.m_dUsedWidth = calc.usedWidth;
    } else {
        // Every pattern counts 0 without a height, and none writes its geometry.
        c.m_nLayerPattern = 0;
        c.m_nUnitsPerLayer = 0;
    }
    // The separators' total thickness as a single-precision product, then widened; a count
    // below none is none.
    const std::int32_t sheets =
        c.m_bUseSeparators != 0 ? std::max<std::int32_t>(c.m_nSeparatorCount, 0) : 0;
    const double separators =
        static_cast<double>(static_cast<float>(sheets) * c.m_fSeparatorThickness);
    c.m_nLayerCount = H > 0.0 ? FloorCount((c.m_dMaxStackHeight - separators) / H) : 0;
    c.m_nPackCount = MulCounts(c.m_nLayerCount, c.m_nUnitsPerLayer);
    c.m_nBoxCount = MulCounts(c.m_nPackCount, c.m_nBoxesPerPack);
    // Separators lie under and between layers: a stack without a layer holds none, so that
    // sheets thicker than the limit never make a stack taller than it.
    c.m_dStackHeight = c.m_nLayerCount * H + (c.m_nLayerCount > 0 ? separators : 0.0);
    c.m_strStackHeight = platform::text::Format("%.1f", c.m_dStackHeight);
}

void PalletDrawing::AddPalletBlock(double dx, double dy, double dz, double x, double y, double z,
                                   std::int32_t faceBits) {
    blocks.push_back({dx, dy, dz, x, y, z, SolidBoard, faceBits});
}

void PalletDrawing::AddPalletFace(ColorRef fill, double x1, double y1, double x2, double y2,
                                  double x3, double y3, double x4, double y4) {
    faces.Add(fill, 0, x1, y1, x2, y2, x3, y3, x4, y4);
}

namespace {

void AddPallet(double Lp, double Wp, std::vector<CBryla>& out) {
    auto wood = [&out](double dx, double dy, double dz, double x, double y, double z) {
        out.push_back({dx, dy, dz, x, y, z, SolidWood, 0});
    };
    if (Lp >= 1000.0 && Wp >= 700.0) {
        wood(Lp, 100, 22, 0, Wp - 100, -144);
        wood(Lp, 145, 22, 0, Wp / 2 - 72.5, -144);
        wood(Lp, 100, 22, 0, 0, -144);
        const double xs[3] = {Lp - 145, Lp / 2 - 72.5, 0};
        for (double x : xs) wood(145, 100, 78, x, Wp - 100, -122);
        for (double x : xs) wood(145, 145, 78, x, Wp / 2 - 72.5, -122);
        for (double x : xs) wood(145, 100, 78, x, 0, -122);
        for (double x : xs) wood(145, Wp, 22, x, 0, -44);
        if (Wp <= 900.0) {
            wood(Lp, 145, 22, 0, Wp - 145, -22);
            wood(Lp, 100, 22, 0, 0.75 * Wp - 36.25 - 50, -22);
            wood(Lp, 145, 22, 0, Wp / 2 - 72.5, -22);
            wood(Lp, 100, 22, 0, 0.25 * Wp + 36.25 - 50, -22);
            wood(Lp, 145, 22, 0, 0, -22);
        } else {
            for (int n = 6; n >= 0; --n) wood(Lp, 0.1 * Wp, 22, 0, 0.9 * Wp * n / 6, -22);
        }
        return;
    }
    const double u = std::min(Lp / 5, 100.0), v = std::min(Wp / 5, 100.0);
    for (int n = 2; n >= 0; --n) wood(u, Wp, 22, (Lp - u) * n / 2, 0, -144);
    for (int i = 2; i >= 0; --i)
        for (int n = 2; n >= 0; --n) wood(u, v, 78, (Lp - u) * i / 2, (Wp - v) * n / 2, -122);
    for (int n = 2; n >= 0; --n) wood(Lp, v, 22, 0, (Wp - v) * n / 2, -44);
    for (int n = 6; n >= 0; --n) wood(Lp / 8, Wp, 22, 0.875 * Lp * n / 6, 0, -22);
}

std::int64_t NonNegative(std::int32_t v) {
    return v > 0 ? v : 0;
}

// Units of one layer as the pattern places them, from the far corner of the load.
class LayerUnits {
  public:
    LayerUnits(const PalletCalculation& c, PalletDrawing& out)
        : c_(c),
          out_(out),
          L_(c.m_dBoxLength),
          W_(c.m_dBoxWidth),
          H_(c.m_dBoxHeight),
          S_(L_ + W_),
          X1_(c.m_dPalletLength - (c.m_dPalletLength - c.m_dUsedLength) / 2),
          Y1_(c.m_dPalletWidth - (c.m_dPalletWidth - c.m_dUsedWidth) / 2) {}

    double FarX() const { return X1_; }
    double FarY() const { return Y1_; }

    // In doubles: the counts of absurd sizes multiply beyond 64 bits.
    double PerLayer() const {
        auto d = [](std::int32_t v) { return static_cast<double>(NonNegative(v)); };
        const double main = d(c_.m_nMainColumns) * d(c_.m_nMainRows);
        const double strip = d(c_.m_nSecondColumns) * d(c_.m_nSecondRows);
        const double blocks = 4 * d(c_.m_nGroupColumns) * d(c_.m_nGroupRows);
        switch (c_.m_nLayerPattern) {
            case 0:
            case 90:
                return main;
            case 2:
            case 92:
                return main + strip;
            case 20:
                return blocks;
            case 21:
            case 22:
            case 24:
            case 28:
                return blocks + strip;
            default:
                return 0;
        }
    }

    void Add(double z, bool top) {
        const int t = top ? FaceTop : 0;
        const int code = c_.m_nLayerPattern;
        const std::int64_t mc = NonNegative(c_.m_nMainColumns), mr = NonNegative(c_.m_nMainRows);
        const std::int64_t sc = NonNegative(c_.m_nSecondColumns),
                           sr = NonNegative(c_.m_nSecondRows);
        const std::int64_t gc = NonNegative(c_.m_nGroupColumns), gr = NonNegative(c_.m_nGroupRows);
        auto bits = [t](std::int64_t k, std::int64_t kn, std::int64_t l, std::int64_t ln) {
            return (k == kn - 1 ? FaceMinX : 0) | (l == ln - 1 ? FaceMinY : 0) | t;
        };
        auto d = [](std::int64_t v) { return static_cast<double>(v); };
        // The units of a grid in order; below the top layer only those of the front row and
        // the front column show a face, so the rest are not visited at all.
        auto grid = [&](std::int64_t kn, std::int64_t ln, auto unit) {
            for (std::int64_t k = 0; k < kn; ++k)
                for (std::int64_t l = top || k == kn - 1 ? 0 : std::max<std::int64_t>(ln - 1, 0);
                     l < ln; ++l)
                    unit(k, l, bits(k, kn, l, ln));
        };
        if (code == 0 || code == 2)
            grid(mc, mr, [&](std::int64_t k, std::int64_t l, int b) {
                Unit(true, X1_ - d(k + 1) * L_, Y1_ - d(l + 1) * W_, z, b);
            });
        if (code == 2)
            grid(sc, sr, [&](std::int64_t k, std::int64_t l, int b) {
                Unit(false, X1_ - d(mc) * L_ - d(k + 1) * W_, Y1_ - d(l + 1) * L_, z, b);
            });
        if (code == 90 || code == 92)
            grid(mc, mr, [&](std::int64_t k, std::int64_t l, int b) {
                Unit(false, X1_ - d(k + 1) * W_, Y1_ - d(l + 1) * L_, z, b);
            });
        if (code == 92)
            grid(sc, sr, [&](std::int64_t k, std::int64_t l, int b) {
                Unit(true, X1_ - d(k + 1) * L_, Y1_ - d(mr) * L_ - d(l + 1) * W_, z, b);
            });
        if (code == 20 || code == 21 || code == 22 || code == 24 || code == 28) {
            for (std::int64_t k = 0; k < gc; ++k)
                for (std::int64_t l = 0; l < gr; ++l) {
                    const double X0 = X1_ - d(k + 1) * S_, Y0 = Y1_ - d(l + 1) * S_;
                    const int lastL = l == gr - 1 ? FaceMinY : 0;
                    const int last = (k == gc - 1 ? FaceMinX : 0) | lastL | t;
                    Unit(true, X0 + W_, Y0 + L_, z, FaceMinY | t);
                    Unit(false, X0 + L_, Y0, z, FaceMinX | lastL | t);
                    Unit(false, X0, Y0 + W_, z, last);
                    Unit(true, X0, Y0, z, last);
                }
            const double blocksL = d(gc) * S_, blocksW = d(gr) * S_;
            grid(sc, sr, [&](std::int64_t k, std::int64_t l, int b) {
                if (code == 21)
                    Unit(true, X1_ - blocksL - d(k + 1) * L_, Y1_ - d(l + 1) * W_, z, b);
                if (code == 22)
                    Unit(false, X1_ - blocksL - d(k + 1) * W_, Y1_ - d(l + 1) * L_, z, b);
                if (code == 24)
                    Unit(true, X1_ - d(k + 1) * L_, Y1_ - blocksW - d(l + 1) * W_, z, b);
                if (code == 28)
                    Unit(false, X1_ - d(k + 1) * W_, Y1_ - blocksW - d(l + 1) * L_, z, b);
            });
        }
    }

  private:
    // A unit that shows no face draws nothing and is left out.
    void Unit(bool lengthwise, double x, double y, double z, int faces) {
        if (faces != 0)
            out_.AddPalletBlock(lengthwise ? L_ : W_, lengthwise ? W_ : L_, H_, x, y, z, faces);
    }

    const PalletCalculation& c_;
    PalletDrawing& out_;
    double L_, W_, H_, S_, X1_, Y1_;
};

}  // namespace

void BuildPalletDrawing(const PalletCalculation& c, PalletDrawing& out) {
    out.blocks.clear();
    const double Lp = c.m_dPalletLength, Wp = c.m_dPalletWidth;
    out.blocks.push_back({Lp - 50, Wp - 50, 2, 25, 25, -146, SolidBlack, 0});
    AddPallet(Lp, Wp, out.blocks);

    LayerUnits units(c, out);
    const std::int64_t layers = NonNegative(c.m_nLayerCount);
    const double perLayer = units.PerLayer();
    const double H = c.m_dBoxHeight;
    const float t = c.m_fSeparatorThickness;
    const bool separators = c.m_bUseSeparators != 0;
    const std::int64_t sheets = layers > 0 ? NonNegative(c.m_nSeparatorCount) : 0;
    auto sheet = [&](double z) { out.AddPalletBlock(Lp, Wp, t, 0, 0, z, 7); };
    double z = 0.0;
    std::int64_t laid = 0;
    const bool whole = layers > kMaxDrawnUnits || sheets > kMaxDrawnUnits;
    const bool oneByOne = !whole && perLayer * static_cast<double>(layers) <= kMaxDrawnUnits;
    // Room for the largest picture the bounds allow (two solids and about as many faces a
    // unit), taken at the first picture and kept by the lists from picture to picture: a
    // large picture then never waits while its lists grow, move and take fresh pages.
    constexpr auto kRoom = static_cast<std::size_t>(2 * kMaxDrawnUnits + 256);
    if (out.blocks.capacity() < kRoom) out.blocks.reserve(kRoom);
    if (out.faces.faces.capacity() < kRoom) out.faces.faces.reserve(kRoom);
    if (whole) {
        // Far beyond what a picture can show: the whole load as the block it occupies.
        const double sheetsHeight = separators ? static_cast<double>(sheets) * t : 0.0;
        if (perLayer > 0 || sheetsHeight > 0)
            out.AddPalletBlock(c.m_dUsedLength, c.m_dUsedWidth,
                               static_cast<double>(layers) * H + sheetsHeight,
                               units.FarX() - c.m_dUsedLength, units.FarY() - c.m_dUsedWidth, 0, 7);
        laid = sheets;
    } else {
        bool due = c.m_bStartFromLevel0 != 0;
        std::int64_t since = 0;
        for (std::int64_t j = 0; j < layers; ++j) {
            if (separators && due && laid < sheets) {
                sheet(z);
                z += t;
                due = false;
                ++laid;
            }
            if (++since == c.m_nSeparatorInterval) {
                due = true;
                since = 0;
            }
            const bool top = j == layers - 1;
            if (oneByOne)
                units.Add(z, top);
            else if (perLayer > 0)
                out.AddPalletBlock(c.m_dUsedLength, c.m_dUsedWidth, H,
                                   units.FarX() - c.m_dUsedLength, units.FarY() - c.m_dUsedWidth, z,
                                   FaceMinX | FaceMinY | (top ? FaceTop : 0));
            z += H;
        }
    }
    while (separators && laid < sheets) {
        sheet(z);
        z += t;
        ++laid;
    }

    out.faces.Reset();
    for (const CBryla& b : out.blocks) AddSolidFaces(b, Projection::Pallet, out.faces);
}

}  // namespace corvesta
