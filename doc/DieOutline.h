#pragma once
// The knife outline as the die check reads it, for the check's own files (doc/Die*.cpp): the
// knives split where one ends on another and joined at nodes, the parts that bound, the outer
// rim of each run of them and whether a place lies inside it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "doc/DieIndex.h"
#include "doc/DiePieces.h"

namespace doc::diecheck {

// The knives (the pieces given) split where another's end lies on their run, the split pieces
// joined at nodes (ends closer than tol are one node), and those that bound: the ones left when
// every piece with a free end is taken away, again and again (slits and spurs go).
struct Outline {
    std::vector<Piece> parts;
    std::vector<std::size_t> origin;        // the piece each part was cut from
    std::vector<std::array<int, 2>> nodes;  // each part's end nodes
    std::vector<int> degree;                // of each node, before pruning
    std::vector<bool> bounds;               // whether the part is left after pruning
    std::vector<bool> whole;                // whether the part is its piece uncut
    std::vector<Pt> places;                 // the nodes' places

    std::vector<Piece> Boundary() const {
        std::vector<Piece> out;
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (bounds[i]) out.push_back(parts[i]);
        return out;
    }
};

Outline Split(const std::vector<Piece>& pieces, double tol);

// The pieces that bound the blank (Outline's).
std::vector<Piece> Boundary(const std::vector<Piece>& pieces, double tol);

// The parts on the outside of each connected run of the outline: those with the unbounded face
// on one side. A knife between two closed cuts (a flap's edge from outline to outline) has a
// face of the blank on both sides and is left out, and so is a knife joining two blanks, with
// the outside on both: every inside test counts edges of the blank's outer rim and of its holes.
std::vector<Piece> OuterRim(const Outline& o);

// Whether x lies inside the region the boundary pieces enclose (even-odd along a ray in a
// direction no drawing's edges take), and off the pieces themselves. A ray that runs through an
// end of a piece or touches an arc could count that place twice or not at all; then the next
// direction is taken.
bool Inside(const std::vector<Piece>& boundary, Pt x, double tol);

// The region a boundary encloses, indexed: Inside as above, each answer reading only the pieces
// near the place and the closed runs of the boundary whose box holds it (a run round no part of
// the ray's way crosses it an even number of times, and so do the runs whose box does not hold
// the place), in the time of the index's depth and the pieces read.
class Region {
  public:
    Region() = default;
    Region(std::vector<Piece> boundary, double tol);
    bool Empty() const { return pieces_.empty(); }
    const std::vector<Piece>& Pieces() const { return pieces_; }
    bool Inside(Pt x) const;

  private:
    std::vector<Piece> pieces_;
    double tol_ = kDieTolerance;
    BoxIndex near_;  // each piece's box
    // The pieces of each run, box touching box: run r's are runPieces_[runStart_[r] ..
    // runStart_[r + 1]).
    std::vector<std::uint32_t> runStart_, runPieces_;
    BoxIndex runBoxes_;
    std::vector<std::uint32_t> longOf_;  // a long run's place in longRuns_, or -1 for a short one
    std::vector<BoxIndex> longRuns_;     // a long run's pieces, for the rays
};

}  // namespace doc::diecheck
