#pragma once
// The die check's spatial index, for the check's own files (doc/Die*.cpp) and the fold's net.
// A few boxes (kFewBoxes at most) are kept in a row, read through for each query without a
// branch: fewer than a grid's cells and a tree's nodes would cost to build and walk. More go
// into a uniform grid whose cells are as large as the middle box, each box in
// the cell of its centre, the cells in one flat array: the boxes near a place are the few
// cells round it, read in a row, without a search, each box found written straight into a room
// the thread keeps as large as the largest index it asked. The boxes larger than a cell (and every
// box where the grid would crowd them into a few cells) go, if many, into an index of their own
// with cells as large as they are, and, if few, are packed into a tree of boxes
// (sorted into slices by x, each slice by y, sixteen to a node, and so on up), found in the
// time of its depth. Built in n log n at most. Every pass of the check that looks at pairs of
// pieces asks it for the pieces near each one, never every other piece.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "doc/DiePieces.h"

namespace doc::diecheck {

// A list lent for the time of a call, kept for the next: no allocation each time.
class LentList {
  public:
    LentList();
    ~LentList();
    LentList(const LentList&) = delete;
    LentList& operator=(const LentList&) = delete;
    std::vector<std::size_t>& operator*() { return *list_; }

  private:
    std::vector<std::size_t>* list_;
};

// As many boxes as an index reads in a row, without a grid or a tree.
inline constexpr std::size_t kFewBoxes = 32;

// How an index is to be asked: for the boxes near a box (a grid of cells as large as the
// middle box, and the few larger boxes in a tree), or along rays (a tree of them all).
enum class Asked { Near, AlongRays };

class BoxIndex {
  public:
    BoxIndex() = default;
    // The boxes, each widened by pad on every side.
    BoxIndex(const std::vector<DieBounds>& boxes, double pad, Asked asked = Asked::Near);
    std::size_t Size() const { return count_; }

    // The boxes that come within pad of b (the box widened by pad meets a box widened by pad),
    // each once, in ascending order, into out.
    void Near(const DieBounds& b, std::vector<std::size_t>& out) const;
    // Calls f once for each of them, in ascending order.
    template <class F>
    void Near(const DieBounds& b, F f) const {
        LentList hits;
        Near(b, *hits);
        for (std::size_t i : *hits) f(i);
    }
    // The boxes (widened by pad) that the ray from p in the direction (rx, ry) meets, in
    // ascending order, into out; an index built for it (Asked::AlongRays) answers in the time
    // of its depth, another by looking at every box.
    void AlongRay(Pt p, double rx, double ry, std::vector<std::size_t>& out) const;

  private:
    struct Node {
        DieBounds box;
        std::uint32_t begin = 0, end = 0;  // a leaf's boxes in order_, else its children
        bool leaf = true;
    };
    // A box of the grid, in the order of the cells.
    struct Cell {
        double minX, minY, maxX, maxY;
        std::uint32_t id;
    };
    void BuildTree(const std::vector<DieBounds>& wide, std::vector<std::uint32_t> ids);
    template <class Meets, class Out>
    void CollectTree(Meets meets, Out& out) const;
    std::size_t Column(double x) const;
    std::size_t Row(double y) const;

    std::size_t count_ = 0;
    double pad_ = 0;
    // A few boxes, each widened by pad, in their order: neither grid nor tree.
    std::vector<DieBounds> few_;
    // The tree: the boxes too large for the grid's cells (or, asked along rays, every box).
    std::vector<std::uint32_t> order_;  // its boxes, leaf by leaf
    std::vector<DieBounds> leafBoxes_;  // theirs, in that order
    std::vector<Node> nodes_;           // the root last
    // The boxes too large for the grid's cells, where there are many: an index of their own
    // (its grid's cells as large as they are), its box k being box restIds_[k] of this one.
    std::shared_ptr<const BoxIndex> rest_;
    std::vector<std::uint32_t> restIds_;
    // The grid: each box in the cell of its centre, the cells row by row; a cell's boxes are
    // cells_[start_[c] .. start_[c + 1]). A box reaches at most reachX_ and reachY_ from its
    // centre.
    std::vector<Cell> cells_;
    std::vector<std::uint32_t> start_;
    double originX_ = 0, originY_ = 0, side_ = 1, reachX_ = 0, reachY_ = 0;
    std::size_t columns_ = 0, rows_ = 0;
};

// The pieces' boxes indexed, padded by the tolerance the pass reads them with.
class Grid : public BoxIndex {
  public:
    Grid(const std::vector<Piece>& pieces, double pad);
};

// For the tests' reference: every index answers with every box it holds, so that each pass
// looks at every pair, as a check without an index would.
void SetExhaustiveSearch(bool on);
bool ExhaustiveSearch();

}  // namespace doc::diecheck
