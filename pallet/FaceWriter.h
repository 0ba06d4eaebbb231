#pragma once
// The writer the pallet's picture (PalletLoad.cpp) and the opened carton's (PackModel.cpp)
// share: each solid that shows a face is stored as its corner, its shape and its face bits,
// and the box is widened by the corners of its faces as AddSolidFaces makes them, each corner
// by the same expression and the box widened corner by corner in the same order, so that the
// box is the same bit for bit. The two pictures differ in their projection only (Plan).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "pallet/IsoRecords.h"
#include "pallet/PalletLoad.h"

namespace corvesta {

// A corner's column and row side by side, made and compared lane by lane with the scalar
// expressions, so that a lane's min and max are the strict comparisons of a scalar.
using Lanes = double __attribute__((vector_size(16)));

// The box of the corners: columns in lane 0, rows in lane 1.
struct Box {
    Lanes lo, hi;
    [[gnu::always_inline]] void Widen(Lanes c) {
        lo = c < lo ? c : lo;
        hi = c > hi ? c : hi;
    }
};

// The least and the greatest of a run of shares (none: an empty range, which never moves
// the box).
struct Shares {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    void Widen(double a) {
        if (a < low) low = a;
        if (a > high) high = a;
    }
};

// Plan::Corner(x, y): a corner's column share and row share in the picture's projection (the
// row is its height plus its share). With Records the writer can record the shares of the
// corners it writes at the bottom and at the top of their solids (the pallet's layers).
template <class Plan, bool Records = false>
class FaceWriter {
  public:
    // The solids go into the list only when it is given.
    FaceWriter(PalletFaces& faces, std::vector<CBryla>* blocks)
        : blocks_(blocks),
          faces_(faces),
          box_{{faces.minX, faces.minY}, {faces.maxX, faces.maxY}},
          count_(faces.count) {}
    FaceWriter(const FaceWriter&) = delete;
    FaceWriter& operator=(const FaceWriter&) = delete;

    // The last batch of solids into the list, and the box and the count into the faces. Called
    // at the end rather than on destruction, as the list may have to grow.
    void Finish() {
        Flush();
        faces_.minX = box_.lo[0], faces_.minY = box_.lo[1];
        faces_.maxX = box_.hi[0], faces_.maxY = box_.hi[1];
        faces_.count = count_;
    }

    // Any solid, as AddSolidFaces makes its faces.
    void Solid(const CBryla& s) {
        if (blocks_) blocks_->push_back(s);
        if (s.kind != kind_) kind_ = s.kind, colors_ = ColorsOfSolidKind(s.kind);
        if (!colors_.drawn) return;
        // Black and wood solids show all three faces whatever their bits say.
        const bool all = s.kind == SolidBlack || s.kind == SolidWood;
        const unsigned bits = all ? kAllFaces : static_cast<unsigned>(s.faces) & kAllFaces;
        if (bits == 0) return;
        const double T = s.z + s.dz;
        const std::size_t shape = AddShape(s.dx, s.dy, s.z, T, colors_);
        Faces(box_, count_, shape, bits, s.dx, s.dy, s.x, s.y, s.z, T);
    }

  protected:
    static constexpr unsigned kAllFaces = FaceMinX | FaceMinY | FaceTop;
    // The faces shown by each combination of the three bits.
    static constexpr unsigned char kFaceCount[8] = {0, 1, 1, 2, 1, 2, 2, 3};

    [[gnu::always_inline]] static Lanes PlanLanes(double x, double y) { return Plan::Corner(x, y); }

    // A shape of the given size, height and colours; its index.
    [[gnu::always_inline]] std::size_t AddShape(double dx, double dy, double z, double T,
                                                const SolidColors& colors) {
        faces_.shapes.push_back({dx, dy, z, T, colors.minY, colors.minX, colors.top});
        return faces_.shapes.size() - 1;
    }

    // A solid of a shape at (x, y) dx by dy from z to T showing the faces of bits, into the
    // box and the count given (the writer's own, or a loop's locals that stay in registers).
    [[gnu::always_inline]] void Faces(Box& box, std::size_t& count, std::size_t shape,
                                      unsigned bits, double dx, double dy, double x, double y,
                                      double z, double T) {
        bits &= kAllFaces;
        if (bits == 0) return;
        Store(shape, bits, x, y);
        count += kFaceCount[bits];
        const double xs = x + dx, ys = y + dy;
        const Lanes a = PlanLanes(x, y), b = PlanLanes(xs, y), d = PlanLanes(x, ys);
        // The corners of each face run bottom, top, top, bottom, or all at the top.
        if (bits & FaceMinY) Widen<0b0110>(box, a, a, b, b, z, T);
        if (bits & FaceMinX) Widen<0b0110>(box, d, d, a, a, z, T);
        if (bits & FaceTop) Widen<0b1111>(box, a, d, PlanLanes(xs, ys), b, z, T);
    }

    // The box of the tops (at T) of a grid's units inside its last row and column, kn by ln
    // units dx by dy towards the origin from (X0, Y0), from four of their corners. Each step
    // of the projection is monotonic in each of its operands, so with positive sizes the least
    // column is that of the least x and the greatest y among those corners, the least row that
    // of the least x and the least y, and so on, each corner made as its face makes it. Taken
    // only where nothing else can come of it: finite rows and columns, which no corner between
    // them can pass, and none at zero, where the first zero met would stay.
    static bool InnerBox(double X0, double Y0, double dx, double dy, std::int64_t kn,
                         std::int64_t ln, double T, Box& inner) {
        if (kn < 2 || ln < 2 || !(dx > 0) || !(dy > 0)) return false;
        const double xLeast = X0 - static_cast<double>(kn - 1) * dx, xMost = (X0 - dx) + dx;
        const double yLeast = Y0 - static_cast<double>(ln - 1) * dy, yMost = (Y0 - dy) + dy;
        const Lanes top{-0.0, T};
        const Lanes lo{(PlanLanes(xLeast, yMost) + top)[0], (PlanLanes(xLeast, yLeast) + top)[1]};
        const Lanes hi{(PlanLanes(xMost, yLeast) + top)[0], (PlanLanes(xMost, yMost) + top)[1]};
        for (double v : {lo[0], lo[1], hi[0], hi[1]})
            if (!std::isfinite(v) || v == 0) return false;
        inner = {lo, hi};
        return true;
    }

    // A solid at (x, y) of a shape (or, with kRun, a run) showing the faces of bits.
    [[gnu::always_inline]] void Store(std::size_t shape, unsigned bits, double x, double y) {
        if (pending_ == kBatch) Flush();
        batch_[pending_++] = {x, y, static_cast<std::uint32_t>(shape), bits};
    }
    // The solids are written into a batch and appended to the list a batch at a time: one
    // appended on its own is made on the stack and copied, and the copy waits for the stores.
    void Flush() {
        faces_.solids.insert(faces_.solids.end(), batch_, batch_ + pending_);
        pending_ = 0;
    }
    // The solids stored so far, those still in the batch too.
    std::size_t Stored() const { return faces_.solids.size() + pending_; }

    std::vector<CBryla>* blocks_;
    PalletFaces& faces_;
    Box box_;
    std::size_t count_;
    // The kind of the last solid written and its colours.
    std::int32_t kind_ = -1;
    SolidColors colors_;
    // While set (Records only), the shares of the corners written at the bottom and at the
    // top of their solids are recorded.
    bool recording_ = false;
    Shares bottomShares_, topShares_;

  private:
    // Corner i lies at the top of its unit where bit i of Top is set: its row is that height
    // plus its share.
    template <unsigned Top>
    [[gnu::always_inline]] void Widen(Box& box, Lanes p0, Lanes p1, Lanes p2, Lanes p3, double z,
                                      double T) {
        const Lanes bottom{-0.0, z}, top{-0.0, T};
        box.Widen(p0 + (Top & 1 ? top : bottom));
        box.Widen(p1 + (Top & 2 ? top : bottom));
        box.Widen(p2 + (Top & 4 ? top : bottom));
        box.Widen(p3 + (Top & 8 ? top : bottom));
        if constexpr (Records)
            if (recording_) Record(Top, {p0[1], p1[1], p2[1], p3[1]});
    }

    void Record(unsigned top, const double (&shares)[4]) {
        for (int i = 0; i < 4; ++i) ((top >> i) & 1 ? topShares_ : bottomShares_).Widen(shares[i]);
    }

    static constexpr std::size_t kBatch = 64;
    PalletFaces::Solid batch_[kBatch];
    std::size_t pending_ = 0;
};

}  // namespace corvesta
