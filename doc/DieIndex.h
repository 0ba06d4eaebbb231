#pragma once
// The die check's spatial index, for the check's own files (doc/Die*.cpp) and the fold's net:
// boxes packed into a tree of boxes (sorted into slices by x, each slice by y, sixteen to a
// node, and so on up), so that the boxes near a place are found in the time of the tree's
// depth and the boxes found, and the tree is built in n log n. Every pass of the check that
// looks at pairs of pieces asks it for the pieces near each one, never every other piece.
#include <cstddef>
#include <cstdint>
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

class BoxIndex {
  public:
    BoxIndex() = default;
    // The boxes, each widened by pad on every side.
    BoxIndex(const std::vector<DieBounds>& boxes, double pad);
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
    // ascending order, into out.
    void AlongRay(Pt p, double rx, double ry, std::vector<std::size_t>& out) const;

  private:
    struct Node {
        DieBounds box;
        std::uint32_t begin = 0, end = 0;  // a leaf's boxes in order_, else its children
        bool leaf = true;
    };
    template <class Meets>
    void Collect(Meets meets, std::vector<std::size_t>& out) const;

    std::size_t count_ = 0;
    double pad_ = 0;
    std::vector<std::uint32_t> order_;  // the boxes, leaf by leaf
    std::vector<DieBounds> leafBoxes_;  // theirs, in that order
    std::vector<Node> nodes_;           // the root last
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
