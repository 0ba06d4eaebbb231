#include "pallet/PalletLoad.h"

#include <algorithm>
#include <limits>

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

// Writes the solids of the picture and their faces straight after one another, the faces as
// AddSolidFaces makes them in the pallet's projection: each corner by the same expression and
// the box widened corner by corner in the same order, so the faces and the box are the same
// bit for bit. What is saved is the work around them: a call and a colour look-up per face,
// the box kept in memory, corners projected twice where two faces share them, and the solids
// read back for their faces.
//
// The layers below the top are alike but for their height, so the first of them is recorded
// (each corner's share of its row, 0.433 (x + y), and whether it lies at the bottom or the
// top of its unit) and the others are copies of its solids and faces with their heights and
// rows made again: a corner's row is the height plus that share, the very sum the projection
// makes.
class PictureWriter {
  public:
    // The solids are kept in the drawing's list only when asked for.
    PictureWriter(PalletDrawing& out, bool keepSolids)
        : blocks_(keepSolids ? &out.blocks : nullptr),
          faces_(out.faces.faces),
          set_(out.faces),
          minX_(out.faces.minX),
          minY_(out.faces.minY),
          maxX_(out.faces.maxX),
          maxY_(out.faces.maxY) {}
    PictureWriter(const PictureWriter&) = delete;
    PictureWriter& operator=(const PictureWriter&) = delete;
    // The last batch of faces into the list, and the box into the face set. Called at the end
    // rather than on destruction, as the list may have to grow.
    void Finish() {
        Flush();
        set_.minX = minX_, set_.minY = minY_, set_.maxX = maxX_, set_.maxY = maxY_;
    }

    void Solid(const CBryla& s) {
        if (blocks_) blocks_->push_back(s);
        if (s.kind != kind_) kind_ = s.kind, colors_ = ColorsOfSolidKind(s.kind);
        if (!colors_.drawn) return;
        // Black and wood solids show all three faces whatever their bits say.
        const bool all = s.kind == SolidBlack || s.kind == SolidWood;
        Faces(colors_, all ? FaceMinX | FaceMinY | FaceTop : s.faces, s.dx, s.dy, s.dz, s.x, s.y,
              s.z);
    }

    // A unit of the load, the way Solid writes it, without looking up its colours: the
    // picture's one path that runs 100,000 times.
    void Unit(double dx, double dy, double dz, double x, double y, double z, int faces) {
        if (blocks_) blocks_->push_back({dx, dy, dz, x, y, z, SolidBoard, faces});
        if (board_.drawn) Faces(board_, faces, dx, dy, dz, x, y, z);
    }

    // Between these two the solids of a layer below the top, all at one height, are written
    // as they come and recorded.
    void BeginRecord() {
        Flush();
        record_.clear();
        recording_ = true;
        firstBlock_ = blocks_ ? blocks_->size() : 0;
        firstFace_ = faces_.size();
        bottomShares_ = topShares_ = {};
    }
    void EndRecord() {
        Flush();
        recording_ = false;
        lastBlock_ = blocks_ ? blocks_->size() : 0;
        recorded_ = true;
    }
    bool Recorded() const { return recorded_; }

    // The recorded layer again with its units at the height z and their tops at T.
    void Repeat(double z, double T) {
        Flush();
        // The solids as one copy, then their height: a layer's solids lie in the cache for the
        // second pass.
        if (blocks_) {
            std::vector<CBryla>& blocks = *blocks_;
            const std::size_t at = blocks.size(), count = lastBlock_ - firstBlock_;
            blocks.resize(at + count);
            std::copy_n(blocks.begin() + static_cast<std::ptrdiff_t>(firstBlock_), count,
                        blocks.begin() + static_cast<std::ptrdiff_t>(at));
            for (std::size_t i = at; i < at + count; ++i) blocks[i].z = z;
        }
        // The faces likewise, then their rows; the columns repeat those already in the box,
        // which strict comparisons never move.
        const std::size_t first = faces_.size(), n = record_.size();
        faces_.resize(first + n);
        std::copy_n(faces_.begin() + static_cast<std::ptrdiff_t>(firstFace_), n,
                    faces_.begin() + static_cast<std::ptrdiff_t>(first));
        for (std::size_t k = 0; k < n; ++k) {
            const RecordedFace& r = record_[k];
            CPunkt* corners = faces_[first + k].corners;
            for (int i = 0; i < 4; ++i) corners[i].y = ((r.top >> i) & 1 ? T : z) + r.share[i];
        }
        // Rounding keeps the order of sums with one addend, so the lowest row of the layer is
        // its height plus the least share at that height, and so on. Zeros of either sign
        // compare equal, where the first one met stays: then the rows are taken in turn.
        const double low[2] = {z + bottomShares_.low, T + topShares_.low};
        const double high[2] = {z + bottomShares_.high, T + topShares_.high};
        if (low[0] != 0 && low[1] != 0 && high[0] != 0 && high[1] != 0) {
            for (double Y : low) minY_ = Y < minY_ ? Y : minY_;
            for (double Y : high) maxY_ = Y > maxY_ ? Y : maxY_;
            return;
        }
        for (std::size_t k = first; k < first + n; ++k)
            for (const CPunkt& c : faces_[k].corners) {
                if (c.y < minY_) minY_ = c.y;
                if (c.y > maxY_) maxY_ = c.y;
            }
    }

  private:
    // A corner of the ground plan: its column and its share of the row.
    struct Plan {
        double X, A;
    };
    struct RecordedFace {
        unsigned top;     // bit i: corner i lies at the top of its unit
        double share[4];  // the corners' shares of their rows
    };

    static Plan PlanOf(double x, double y) { return {0.75 * (x - y), 0.433 * (x + y)}; }

    // Inlined into both callers, so that a unit's corners stay in registers.
    [[gnu::always_inline]] void Faces(const SolidColors& colors, int bits, double dx, double dy,
                                      double dz, double x, double y, double z) {
        if ((bits & (FaceMinX | FaceMinY | FaceTop)) == 0) return;
        const double T = z + dz, xs = x + dx, ys = y + dy;
        const Plan a = PlanOf(x, y), b = PlanOf(xs, y), d = PlanOf(x, ys);
        // The corners of each face run bottom, top, top, bottom, or all at the top.
        if (bits & FaceMinY) Face<0b0110>(colors.minY, a, a, b, b, z, T);
        if (bits & FaceMinX) Face<0b0110>(colors.minX, d, d, a, a, z, T);
        if (bits & FaceTop) Face<0b1111>(colors.top, a, d, PlanOf(xs, ys), b, z, T);
    }

    // Corner i lies at the top of its unit where bit i of Top is set. The corners are made and
    // the box widened in locals, and only then is the face stored: stores into the list would
    // otherwise keep the box in memory.
    template <unsigned Top>
    [[gnu::always_inline]] void Face(ColorRef fill, Plan p0, Plan p1, Plan p2, Plan p3, double z,
                                     double T) {
        const CPunkt c0{p0.X, (Top & 1 ? T : z) + p0.A}, c1{p1.X, (Top & 2 ? T : z) + p1.A},
            c2{p2.X, (Top & 4 ? T : z) + p2.A}, c3{p3.X, (Top & 8 ? T : z) + p3.A};
        double minX = minX_, minY = minY_, maxX = maxX_, maxY = maxY_;
        auto widen = [&](const CPunkt& c) {
            minX = c.x < minX ? c.x : minX;
            maxX = c.x > maxX ? c.x : maxX;
            minY = c.y < minY ? c.y : minY;
            maxY = c.y > maxY ? c.y : maxY;
        };
        widen(c0), widen(c1), widen(c2), widen(c3);
        minX_ = minX, minY_ = minY, maxX_ = maxX, maxY_ = maxY;
        if (pending_ == kBatch) Flush();
        CPolygon& f = batch_[pending_++];
        f.fillColor = fill;
        f.lineColor = 0;
        f.corners[0] = c0, f.corners[1] = c1, f.corners[2] = c2, f.corners[3] = c3;
        if (recording_) Record(Top, {p0, p1, p2, p3});
    }

    void Record(unsigned top, const Plan (&plan)[4]) {
        record_.push_back({top, {plan[0].A, plan[1].A, plan[2].A, plan[3].A}});
        for (int i = 0; i < 4; ++i) ((top >> i) & 1 ? topShares_ : bottomShares_).Widen(plan[i].A);
    }

    // The faces are written into a batch and appended to the list a batch at a time: a face
    // appended on its own is made on the stack and copied, and the copy waits for the stores.
    void Flush() {
        faces_.insert(faces_.end(), batch_, batch_ + pending_);
        pending_ = 0;
    }
    static constexpr std::size_t kBatch = 64;
    CPolygon batch_[kBatch];
    std::size_t pending_ = 0;

    std::vector<CBryla>* blocks_;
    std::vector<CPolygon>& faces_;
    FaceSet& set_;
    double minX_, minY_, maxX_, maxY_;
    std::int32_t kind_ = -1;
    SolidColors colors_;
    const SolidColors board_ = ColorsOfSolidKind(SolidBoard);
    bool recording_ = false, recorded_ = false;
    std::size_t firstBlock_ = 0, lastBlock_ = 0, firstFace_ = 0;
    // The least and the greatest share of the recorded corners at the bottom and at the top
    // of their units (none: an empty range, which never moves the box).
    struct Shares {
        double low = std::numeric_limits<double>::infinity();
        double high = -std::numeric_limits<double>::infinity();
        void Widen(double a) {
            if (a < low) low = a;
            if (a > high) high = a;
        }
    } bottomShares_, topShares_;
    // The record keeps its room from picture to picture, as the drawing's lists do.
    static std::vector<RecordedFace>& Record() {
        thread_local std::vector<RecordedFace> record;
        return record;
    }
    std::vector<RecordedFace>& record_ = Record();
};

void AddPallet(double Lp, double Wp, PictureWriter& out) {
    auto wood = [&out](double dx, double dy, double dz, double x, double y, double z) {
        out.Solid({dx, dy, dz, x, y, z, SolidWood, 0});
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
    LayerUnits(const PalletCalculation& c, PictureWriter& out)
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
        if (faces != 0) out_.Unit(lengthwise ? L_ : W_, lengthwise ? W_ : L_, H_, x, y, z, faces);
    }

    const PalletCalculation& c_;
    PictureWriter& out_;
    double L_, W_, H_, S_, X1_, Y1_;
};

}  // namespace

void BuildPalletDrawing(const PalletCalculation& c, PalletDrawing& out, PalletSolids solids) {
    // Room for the largest picture the bounds allow (two solids and about as many faces a
    // unit), taken at the first picture and kept by the lists from picture to picture: a
    // large picture then never waits while its lists grow, move and take fresh pages.
    constexpr auto kRoom = static_cast<std::size_t>(2 * kMaxDrawnUnits + 256);
    const bool keepSolids = solids == PalletSolids::Kept;
    out.blocks.clear();
    out.faces.Reset();
    if (keepSolids && out.blocks.capacity() < kRoom) out.blocks.reserve(kRoom);
    if (out.faces.faces.capacity() < kRoom) out.faces.faces.reserve(kRoom);
    PictureWriter picture(out, keepSolids);
    const double Lp = c.m_dPalletLength, Wp = c.m_dPalletWidth;
    picture.Solid({Lp - 50, Wp - 50, 2, 25, 25, -146, SolidBlack, 0});
    AddPallet(Lp, Wp, picture);

    LayerUnits units(c, picture);
    const std::int64_t layers = NonNegative(c.m_nLayerCount);
    const double perLayer = units.PerLayer();
    const double H = c.m_dBoxHeight;
    const float t = c.m_fSeparatorThickness;
    const bool separators = c.m_bUseSeparators != 0;
    const std::int64_t sheets = layers > 0 ? NonNegative(c.m_nSeparatorCount) : 0;
    auto block = [&picture](double dx, double dy, double dz, double x, double y, double z,
                            std::int32_t faceBits) {
        picture.Solid({dx, dy, dz, x, y, z, SolidBoard, faceBits});
    };
    auto sheet = [&](double z) { block(Lp, Wp, t, 0, 0, z, 7); };
    double z = 0.0;
    std::int64_t laid = 0;
    const bool whole = layers > kMaxDrawnUnits || sheets > kMaxDrawnUnits;
    const bool oneByOne = !whole && perLayer * static_cast<double>(layers) <= kMaxDrawnUnits;
    if (whole) {
        // Far beyond what a picture can show: the whole load as the block it occupies.
        const double sheetsHeight = separators ? static_cast<double>(sheets) * t : 0.0;
        if (perLayer > 0 || sheetsHeight > 0)
            block(c.m_dUsedLength, c.m_dUsedWidth, static_cast<double>(layers) * H + sheetsHeight,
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
            if (oneByOne && !top && picture.Recorded()) {
                // A unit's top is z + H, as its solid adds its height.
                picture.Repeat(z, z + H);
            } else if (oneByOne && !top) {
                picture.BeginRecord();
                units.Add(z, false);
                picture.EndRecord();
            } else if (oneByOne) {
                units.Add(z, true);
            } else if (perLayer > 0) {
                block(c.m_dUsedLength, c.m_dUsedWidth, H, units.FarX() - c.m_dUsedLength,
                      units.FarY() - c.m_dUsedWidth, z, FaceMinX | FaceMinY | (top ? FaceTop : 0));
            }
            z += H;
        }
    }
    while (separators && laid < sheets) {
        sheet(z);
        z += t;
        ++laid;
    }
    picture.Finish();
}

}  // namespace corvesta
