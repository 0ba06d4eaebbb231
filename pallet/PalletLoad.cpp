#include "pallet/PalletLoad.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "pallet/Counts.h"
#include "pallet/FaceWriter.h"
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
    // A unit that makes no stack on the usable area makes no layer either, and then holds no
    // separator: sheets over an empty pallet would be a load of nothing.
    const bool stacks = c.m_nUnitsPerLayer > 0;
    if (!stacks) c.m_nSeparatorCount = 0;
    c.m_nLayerCount = H > 0.0 && stacks ? FloorCount((c.m_dMaxStackHeight - separators) / H) : 0;
    c.m_nPackCount = MulCounts(c.m_nLayerCount, c.m_nUnitsPerLayer);
    c.m_nBoxCount = MulCounts(c.m_nPackCount, c.m_nBoxesPerPack);
    // Separators lie under and between layers: a stack without a layer holds none, so that
    // sheets thicker than the limit never make a stack taller than it.
    c.m_dStackHeight = c.m_nLayerCount * H + (c.m_nLayerCount > 0 ? separators : 0.0);
    c.m_strStackHeight = platform::text::Format("%.1f", c.m_dStackHeight);
}

void PalletFaces::Reset() {
    shapes.clear();
    solids.clear();
    added.clear();
    runs.clear();
    heights.clear();
    count = 0;
    minX = minY = 999999.0;
    maxX = maxY = -999999.0;
}

void PalletFaces::Add(ColorRef fill, ColorRef line, double x1, double y1, double x2, double y2,
                      double x3, double y3, double x4, double y4) {
    const CPolygon p = MakeFace(fill, line, x1, y1, x2, y2, x3, y3, x4, y4);
    WidenBox(*this, p);
    solids.push_back({0.0, 0.0, static_cast<std::uint32_t>(added.size()), kAdded});
    added.push_back(p);
    ++count;
}

void PalletFaces::Assign(const FaceSet& list) {
    Reset();
    for (const CPolygon& p : list.faces) {
        solids.push_back({0.0, 0.0, static_cast<std::uint32_t>(added.size()), kAdded});
        added.push_back(p);
    }
    count = list.faces.size();
    minX = list.minX, minY = list.minY, maxX = list.maxX, maxY = list.maxY;
}

FaceSet PalletFaces::Expanded() const {
    FaceSet f;
    f.faces.reserve(count);
    ForEach([&f](const CPolygon& p) { f.faces.push_back(p); });
    f.minX = minX, f.minY = minY, f.maxX = maxX, f.maxY = maxY;
    return f;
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

// The pallet's projection: x + (-y) is x - y, X + (-0) is X, so the corners are those of the
// scalar expressions bit for bit at half the instructions.
struct PalletPlan {
    [[gnu::always_inline]] static Lanes Corner(double x, double y) {
        return (Lanes{x, x} + Lanes{-y, y}) * Lanes{0.75, 0.433};
    }
};

// Writes the solids of the picture straight after one another (FaceWriter) in the pallet's
// projection. The units of a layer share its two shapes, lengthwise and across.
//
// The layers below the top are alike but for their height, so the first of them is recorded
// and the others are copies of its solids on shapes of their own height. Their corners' rows
// are the height plus the corner's share of its row, 0.433 (x + y), the very sum the projection
// makes, so the record keeps the least and the greatest share at the bottom and at the top of
// its units for the box.
class PictureWriter : public FaceWriter<PalletPlan, true> {
  public:
    // The solids are kept in the drawing's list only when asked for.
    PictureWriter(PalletDrawing& out, bool keepSolids)
        : FaceWriter(out.faces, keepSolids ? &out.blocks : nullptr),
          solids_(out.faces.solids),
          shapes_(out.faces.shapes),
          runs_(out.faces.runs),
          heights_(out.faces.heights) {}
    PictureWriter(const PictureWriter&) = delete;
    PictureWriter& operator=(const PictureWriter&) = delete;

    // The block a layer occupies, when the units are too many to draw one by one, written as
    // Solid writes it. The blocks of a load lie at one corner with one size and differ in
    // height only: their columns are those of the first, which strict comparisons never move,
    // and each corner's row is its height plus its share of the row, so the rows that can
    // widen the box are the least and the greatest share at the bottom and at the top (the
    // sum keeps the order of its addends). Taken only where that is exact: finite rows and
    // none at zero, where the first zero met would stay.
    bool JoinsBlock(double x, double y, double dx, double dy, std::int32_t faces, double dz) const {
        return block_.valid && x == block_.x && y == block_.y && dx == block_.dx &&
               dy == block_.dy && (static_cast<unsigned>(faces) & kAllFaces) == block_.bits &&
               kind_ == SolidBoard && dz >= 0;
    }
    void LayerBlock(const CBryla& s) {
        const auto bits = static_cast<unsigned>(s.faces) & kAllFaces;
        const bool same = s.kind == SolidBoard && JoinsBlock(s.x, s.y, s.dx, s.dy, s.faces, s.dz);
        if (!same) {
            Solid(s);
            const Lanes a = PlanLanes(s.x, s.y), b = PlanLanes(s.x + s.dx, s.y),
                        d = PlanLanes(s.x, s.y + s.dy);
            // Only the faces at the least x and y have just those three corners.
            block_ = {bits == (FaceMinX | FaceMinY) && colors_.drawn,
                      s.x,
                      s.y,
                      s.dx,
                      s.dy,
                      bits,
                      std::min({a[1], b[1], d[1]}),
                      std::max({a[1], b[1], d[1]}),
                      shapes_.size() - 1};
            return;
        }
        if (blocks_) blocks_->push_back(s);
        const double T = s.z + s.dz;
        const double low = s.z + block_.least, lowTop = T + block_.least;
        const double high = s.z + block_.most, highTop = T + block_.most;
        // With the height at least 0 the four lie between the lowest and the highest, so
        // these two tell that all are finite and of one sign (a not-a-number fails both).
        constexpr double kInf = std::numeric_limits<double>::infinity();
        const bool exact = (low > 0 && highTop < kInf) || (low > -kInf && highTop < 0);
        if (!exact) {
            const std::size_t shape = AddShape(s.dx, s.dy, s.z, T, colors_);
            Faces(box_, count_, shape, bits, s.dx, s.dy, s.x, s.y, s.z, T);
            return;
        }
        // The block joins the run of those just before it, or begins one; only its height is
        // kept.
        if (!RunOpen() || runs_.back().dz != s.dz) {
            Store(runs_.size(), PalletFaces::kRun | bits, s.x, s.y);
            runs_.push_back({static_cast<std::uint32_t>(block_.shape),
                             static_cast<std::uint32_t>(heights_.size()), 0, s.dz});
            runEnd_ = Stored();
        }
        heights_.push_back(s.z);
        ++runs_.back().count;
        count_ += 2;
        double lo = box_.lo[1], hi = box_.hi[1];
        for (double v : {low, lowTop}) lo = v < lo ? v : lo;
        for (double v : {high, highTop}) hi = v > hi ? v : hi;
        box_.lo[1] = lo, box_.hi[1] = hi;
    }

    // n layer blocks from the height z, one above the other, the last with its top when top
    // is set; returns the height above them. Each block is the one LayerBlock writes, in one
    // loop that keeps the box's rows in locals.
    double LayerBlocks(double x, double y, double dx, double dy, double H, double z, std::int64_t n,
                       bool top) {
        const std::int64_t below = top ? n - 1 : n;
        constexpr auto kSides = static_cast<std::int32_t>(FaceMinX | FaceMinY);
        std::int64_t k = 0;
        if (k < below && !JoinsBlock(x, y, dx, dy, kSides, H)) {
            LayerBlock({dx, dy, H, x, y, z, SolidBoard, kSides});
            z += H;
            ++k;
        }
        if (k < below && JoinsBlock(x, y, dx, dy, kSides, H)) {
            const double least = block_.least, most = block_.most;
            constexpr double kInf = std::numeric_limits<double>::infinity();
            double lo = box_.lo[1], hi = box_.hi[1];
            // Whether the run may be joined, known in the loop: only the loop stores here.
            bool open = RunOpen() && runs_.back().dz == H;
            for (; k < below; ++k, z += H) {
                const double T = z + H;
                const double low = z + least, highTop = T + most;
                if (!((low > 0 && highTop < kInf) || (low > -kInf && highTop < 0))) {
                    box_.lo[1] = lo, box_.hi[1] = hi;
                    LayerBlock({dx, dy, H, x, y, z, SolidBoard, kSides});
                    lo = box_.lo[1], hi = box_.hi[1];
                    open = RunOpen() && runs_.back().dz == H;
                    continue;
                }
                if (blocks_) blocks_->push_back({dx, dy, H, x, y, z, SolidBoard, kSides});
                if (!open) {
                    Store(runs_.size(), PalletFaces::kRun | kSides, x, y);
                    runs_.push_back({static_cast<std::uint32_t>(block_.shape),
                                     static_cast<std::uint32_t>(heights_.size()), 0, H});
                    runEnd_ = Stored();
                    open = true;
                }
                heights_.push_back(z);
                ++runs_.back().count;
                count_ += 2;
                const double lowTop = T + least, high = z + most;
                lo = low < lo ? low : lo;
                lo = lowTop < lo ? lowTop : lo;
                hi = high > hi ? high : hi;
                hi = highTop > hi ? highTop : hi;
            }
            box_.lo[1] = lo, box_.hi[1] = hi;
        }
        for (; k < n; ++k, z += H)
            LayerBlock(
                {dx, dy, H, x, y, z, SolidBoard, kSides | (top && k == n - 1 ? FaceTop : 0)});
        return z;
    }

    // The units of one layer, written the way Solid writes them on the layer's two shapes, L
    // by W lengthwise, else W by L, and H high: the picture's one path that runs 100,000
    // times. A grid keeps the box and the count in locals of its loop, in registers; in the
    // writer they would go through memory unit by unit.
    class LayerRun {
      public:
        LayerRun(PictureWriter& w, double L, double W, double H, double z, bool top)
            : w_(w), L_(L), W_(W), H_(H), z_(z), T_(z + H), top_(top) {
            shape_ = w.AddShape(L, W, z, T_, w.board_);
            w.AddShape(W, L, z, T_, w.board_);
        }
        LayerRun(const LayerRun&) = delete;
        LayerRun& operator=(const LayerRun&) = delete;

        // One unit that shows the given faces.
        void Unit(bool lengthwise, double x, double y, int faces) {
            Write(w_.box_, w_.count_, lengthwise, x, y, faces);
        }

        // kn by ln units towards the origin, unit (k, l) at (X0 - (k + 1) dx, Y0 - (l + 1) dy),
        // the last column showing its face at the smallest x and the last row that at the
        // smallest y. Below the top only those of the last row and column show a face, so the
        // rest are not visited at all.
        void Grid(bool lengthwise, double X0, double Y0, std::int64_t kn, std::int64_t ln) {
            const double dx = lengthwise ? L_ : W_, dy = lengthwise ? W_ : L_;
            const int t = top_ ? FaceTop : 0;
            Box box = w_.box_, inner;
            std::size_t count = w_.count_;
            auto row = [&](std::int64_t l) { return Y0 - static_cast<double>(l + 1) * dy; };
            if (top_ && InnerBox(X0, Y0, dx, dy, kn, ln, T_, inner)) {
                // The tops inside the last row and column lie within the inner box: they are
                // only written, and the box takes the inner box after the others.
                const std::size_t shape = shape_ + (lengthwise ? 0 : 1);
                for (std::int64_t k = 0; k < kn - 1; ++k) {
                    const double x = X0 - static_cast<double>(k + 1) * dx;
                    for (std::int64_t l = 0; l < ln - 1; ++l) {
                        const double y = row(l);
                        if (w_.blocks_)
                            w_.blocks_->push_back({dx, dy, H_, x, y, z_, SolidBoard, FaceTop});
                        w_.Store(shape, FaceTop, x, y);
                    }
                    Write(box, count, lengthwise, x, row(ln - 1), FaceMinY | FaceTop);
                }
                count += static_cast<std::size_t>(kn - 1) * static_cast<std::size_t>(ln - 1);
                const double x = X0 - static_cast<double>(kn) * dx;
                for (std::int64_t l = 0; l < ln; ++l)
                    Write(box, count, lengthwise, x, row(l),
                          FaceMinX | (l == ln - 1 ? FaceMinY : 0) | FaceTop);
                box.lo = inner.lo < box.lo ? inner.lo : box.lo;
                box.hi = inner.hi > box.hi ? inner.hi : box.hi;
            } else {
                for (std::int64_t k = 0; k < kn; ++k) {
                    const double x = X0 - static_cast<double>(k + 1) * dx;
                    const int minX = k == kn - 1 ? FaceMinX : 0;
                    for (std::int64_t l = top_ || k == kn - 1 ? 0
                                                              : std::max<std::int64_t>(ln - 1, 0);
                         l < ln; ++l) {
                        const int faces = minX | (l == ln - 1 ? FaceMinY : 0) | t;
                        if (faces != 0) Write(box, count, lengthwise, x, row(l), faces);
                    }
                }
            }
            w_.box_ = box, w_.count_ = count;
        }

      private:
        [[gnu::always_inline]] void Write(Box& box, std::size_t& count, bool lengthwise, double x,
                                          double y, int faces) {
            const double dx = lengthwise ? L_ : W_, dy = lengthwise ? W_ : L_;
            if (w_.blocks_) w_.blocks_->push_back({dx, dy, H_, x, y, z_, SolidBoard, faces});
            w_.Faces(box, count, shape_ + (lengthwise ? 0 : 1), static_cast<unsigned>(faces), dx,
                     dy, x, y, z_, T_);
        }

        PictureWriter& w_;
        double L_, W_, H_, z_, T_;
        bool top_;
        std::size_t shape_;
    };

    // Between these two the solids of a layer below the top, all at one height, are written
    // as they come and recorded.
    void BeginRecord() {
        Flush();
        recording_ = true;
        firstBlock_ = blocks_ ? blocks_->size() : 0;
        firstSolid_ = solids_.size();
        firstShape_ = shapes_.size();
        recordedFaces_ = count_;
        bottomShares_ = topShares_ = {};
    }
    void EndRecord() {
        Flush();
        recording_ = false;
        lastBlock_ = blocks_ ? blocks_->size() : 0;
        lastSolid_ = solids_.size();
        lastShape_ = shapes_.size();
        recordedFaces_ = count_ - recordedFaces_;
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
        // The layer's shapes at this height, and its solids likewise on them.
        const std::size_t base = shapes_.size();
        for (std::size_t i = firstShape_; i < lastShape_; ++i) {
            PalletFaces::Shape h = shapes_[i];
            h.z = z, h.T = T;
            shapes_.push_back(h);
        }
        const auto shift = static_cast<std::uint32_t>(base - firstShape_);
        const std::size_t first = solids_.size(), n = lastSolid_ - firstSolid_;
        solids_.resize(first + n);
        std::copy_n(solids_.begin() + static_cast<std::ptrdiff_t>(firstSolid_), n,
                    solids_.begin() + static_cast<std::ptrdiff_t>(first));
        for (std::size_t k = first; k < first + n; ++k) solids_[k].shape += shift;
        count_ += recordedFaces_;
        // The columns repeat those already in the box, which strict comparisons never move.
        // Rounding keeps the order of sums with one addend, so the lowest row of the layer is
        // its height plus the least share at that height, and so on. Zeros of either sign
        // compare equal, where the first one met stays: then the rows are taken in turn.
        double minY = box_.lo[1], maxY = box_.hi[1];
        const double low[2] = {z + bottomShares_.low, T + topShares_.low};
        const double high[2] = {z + bottomShares_.high, T + topShares_.high};
        if (low[0] != 0 && low[1] != 0 && high[0] != 0 && high[1] != 0) {
            for (double Y : low) minY = Y < minY ? Y : minY;
            for (double Y : high) maxY = Y > maxY ? Y : maxY;
        } else {
            for (std::size_t k = first; k < first + n; ++k)
                faces_.FacesOf(solids_[k], [&](const CPolygon& f) {
                    for (const CPunkt& c : f.corners) {
                        if (c.y < minY) minY = c.y;
                        if (c.y > maxY) maxY = c.y;
                    }
                });
        }
        box_.lo[1] = minY, box_.hi[1] = maxY;
    }

  private:
    std::vector<PalletFaces::Solid>& solids_;
    std::vector<PalletFaces::Shape>& shapes_;
    std::vector<PalletFaces::Run>& runs_;
    std::vector<double>& heights_;
    const SolidColors board_ = ColorsOfSolidKind(SolidBoard);
    bool recorded_ = false;
    // The last layer block written whole: whether the next may follow it on its rows alone,
    // its corner, size and faces, and the least and the greatest share of its corners' rows.
    struct {
        bool valid = false;
        double x = 0, y = 0, dx = 0, dy = 0;
        unsigned bits = 0;
        double least = 0, most = 0;
        std::size_t shape = 0;
    } block_;
    // The count of solids stored once the last run was begun: while no other followed, the
    // next block may join it.
    std::size_t runEnd_ = 0;
    bool RunOpen() const { return !runs_.empty() && runEnd_ == Stored(); }
    std::size_t firstBlock_ = 0, lastBlock_ = 0, firstSolid_ = 0, lastSolid_ = 0;
    std::size_t firstShape_ = 0, lastShape_ = 0, recordedFaces_ = 0;
    // The least and the greatest share of the recorded corners at the bottom and at the top
    // of their units are the writer's bottomShares_ and topShares_.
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
        PictureWriter::LayerRun run(out_, L_, W_, H_, z, top);
        const int t = top ? FaceTop : 0;
        const int code = c_.m_nLayerPattern;
        const std::int64_t mc = NonNegative(c_.m_nMainColumns), mr = NonNegative(c_.m_nMainRows);
        const std::int64_t sc = NonNegative(c_.m_nSecondColumns),
                           sr = NonNegative(c_.m_nSecondRows);
        const std::int64_t gc = NonNegative(c_.m_nGroupColumns), gr = NonNegative(c_.m_nGroupRows);
        auto d = [](std::int64_t v) { return static_cast<double>(v); };
        // The grids from the far corner of the load, the strips' past the main block.
        if (code == 0 || code == 2) run.Grid(true, X1_, Y1_, mc, mr);
        if (code == 2) run.Grid(false, X1_ - d(mc) * L_, Y1_, sc, sr);
        if (code == 90 || code == 92) run.Grid(false, X1_, Y1_, mc, mr);
        if (code == 92) run.Grid(true, X1_, Y1_ - d(mr) * L_, sc, sr);
        if (code == 20 || code == 21 || code == 22 || code == 24 || code == 28) {
            for (std::int64_t k = 0; k < gc; ++k)
                for (std::int64_t l = 0; l < gr; ++l) {
                    const double X0 = X1_ - d(k + 1) * S_, Y0 = Y1_ - d(l + 1) * S_;
                    const int lastL = l == gr - 1 ? FaceMinY : 0;
                    const int last = (k == gc - 1 ? FaceMinX : 0) | lastL | t;
                    Unit(run, true, X0 + W_, Y0 + L_, FaceMinY | t);
                    Unit(run, false, X0 + L_, Y0, FaceMinX | lastL | t);
                    Unit(run, false, X0, Y0 + W_, last);
                    Unit(run, true, X0, Y0, last);
                }
            const double blocksL = d(gc) * S_, blocksW = d(gr) * S_;
            if (code == 21) run.Grid(true, X1_ - blocksL, Y1_, sc, sr);
            if (code == 22) run.Grid(false, X1_ - blocksL, Y1_, sc, sr);
            if (code == 24) run.Grid(true, X1_, Y1_ - blocksW, sc, sr);
            if (code == 28) run.Grid(false, X1_, Y1_ - blocksW, sc, sr);
        }
    }

  private:
    // A unit that shows no face draws nothing and is left out.
    static void Unit(PictureWriter::LayerRun& run, bool lengthwise, double x, double y, int faces) {
        if (faces != 0) run.Unit(lengthwise, x, y, faces);
    }

    const PalletCalculation& c_;
    PictureWriter& out_;
    double L_, W_, H_, S_, X1_, Y1_;
};

}  // namespace

void BuildPalletDrawing(const PalletCalculation& c, PalletDrawing& out, PalletSolids solids) {
    // Room for the largest picture the bounds allow (a solid a unit and as many sheets),
    // taken at the first picture and kept by the lists from picture to picture: a large
    // picture then never waits while its lists grow, move and take fresh pages. The shapes
    // are two a layer and one a solid of another kind, few but for loads of many thin layers.
    constexpr auto kRoom = static_cast<std::size_t>(2 * kMaxDrawnUnits + 256);
    const bool keepSolids = solids == PalletSolids::Kept;
    out.blocks.clear();
    out.faces.Reset();
    if (keepSolids && out.blocks.capacity() < kRoom) out.blocks.reserve(kRoom);
    if (out.faces.solids.capacity() < kRoom) out.faces.solids.reserve(kRoom);
    // The heights of layers drawn as blocks, one a layer.
    if (out.faces.heights.capacity() < kRoom) out.faces.heights.reserve(kRoom);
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
    } else if (oneByOne) {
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
            if (!top && picture.Recorded()) {
                // A unit's top is z + H, as its solid adds its height.
                picture.Repeat(z, z + H);
            } else if (!top) {
                picture.BeginRecord();
                units.Add(z, false);
                picture.EndRecord();
            } else {
                units.Add(z, true);
            }
            z += H;
        }
    } else {
        // Each layer as the block it occupies (perLayer is above 0 here), the layers between
        // two sheets in one run: after a sheet, or while none is due any more, the next one is
        // due after the interval's remaining layers, as the layer by layer schedule has it.
        const std::int64_t interval = c.m_nSeparatorInterval;
        bool due = c.m_bStartFromLevel0 != 0;
        std::int64_t since = 0;
        for (std::int64_t j = 0; j < layers;) {
            if (separators && due && laid < sheets) {
                sheet(z);
                z += t;
                due = false;
                ++laid;
            }
            std::int64_t n = layers - j;
            if (separators && laid < sheets && interval >= 1) n = std::min(n, interval - since);
            z = picture.LayerBlocks(units.FarX() - c.m_dUsedLength, units.FarY() - c.m_dUsedWidth,
                                    c.m_dUsedLength, c.m_dUsedWidth, H, z, n, j + n == layers);
            since += n;
            if (since == interval) {
                due = true;
                since = 0;
            }
            j += n;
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
