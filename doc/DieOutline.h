#pragma once
// The knife outline as the die check reads it, for the check's own files (doc/Die*.cpp): the
// knives split where one ends on another and joined at nodes, the parts that bound, the outer
// rim of each run of them and whether a place lies inside it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "doc/DieIndex.h"
#include "doc/DiePieces.h"

namespace doc::diecheck {

// The knives (the pieces given) split where another's end lies on their run, the split pieces
// joined at nodes (ends closer than tol are one node), and those that bound: the ones left when
// every piece with a free end is taken away, again and again (slits and spurs go). Where no
// piece is cut and none left out, the parts are the pieces given themselves, not a copy: the
// outline lives no longer than they do, and is moved, never copied.
struct Outline {
    Outline() = default;
    Outline(const Outline&) = delete;
    Outline& operator=(const Outline&) = delete;
    Outline(Outline&&) = default;
    Outline& operator=(Outline&&) = default;

    std::span<const Piece> parts;           // own, or the pieces given
    std::vector<Piece> own;                 // the parts, where some piece was cut or left out
    std::vector<std::size_t> origin;        // the piece each part was cut from
    std::vector<std::array<int, 2>> nodes;  // each part's end nodes
    std::vector<int> degree;                // of each node, before pruning
    std::vector<bool> bounds;               // whether the part is left after pruning
    std::vector<bool> whole;                // whether the part is its piece uncut
    std::vector<Pt> places;                 // the nodes' places

    // Whether every part is its piece uncut and every one bounds.
    bool AllBound() const;
    std::vector<Piece> Boundary() const {
        std::vector<Piece> out;
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (bounds[i]) out.push_back(parts[i]);
        return out;
    }
};

// The pieces near each one are found through near (the pieces' boxes, padded by tol), or an
// index of their own.
Outline Split(const std::vector<Piece>& pieces, double tol, const BoxIndex* near = nullptr);

// The pieces that bound the blank (Outline's).
std::vector<Piece> Boundary(const std::vector<Piece>& pieces, double tol);

// The parts on the outside of each connected run of the outline: those with the unbounded face
// on one side. A knife between two closed cuts (a flap's edge from outline to outline) has a
// face of the blank on both sides and is left out, and so is a knife joining two blanks, with
// the outside on both: every inside test counts edges of the blank's outer rim and of its holes.
std::vector<Piece> OuterRim(const Outline& o);
// The same parts, by their places in o.parts, ascending.
std::vector<std::size_t> OuterRimParts(const Outline& o);

// Whether a piece's own box is sure to hold every place of it (a Region may read it so): not so
// for an arc cut to less than half a turn, boxed by its ends where it was cut to less than a
// degree.
bool BoxHoldsIt(const Piece& p);

// Whether x lies inside the region the boundary pieces enclose (even-odd along a ray in a
// direction no drawing's edges take), and off the pieces themselves. A ray that runs through an
// end of a piece or touches an arc could count that place twice or not at all; then the next
// direction is taken.
bool Inside(std::span<const Piece> boundary, Pt x, double tol);

// The region a boundary encloses, indexed: Inside as above, each answer reading only the pieces
// near the place and the closed runs of the boundary whose box holds it (a run round no part of
// the ray's way crosses it an even number of times, and so do the runs whose box does not hold
// the place), in the time of the index's depth and the pieces read.
class Region {
  public:
    Region() = default;
    Region(std::vector<Piece> boundary, double tol);
    // A region of pieces that outlive it, whose boxes (each piece's own, sure to hold it: no
    // arc of less than half a turn) near holds padded by tol.
    Region(std::span<const Piece> boundary, const BoxIndex& near, double tol);
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;
    Region(Region&&) = default;
    Region& operator=(Region&&) = default;
    bool Empty() const { return pieces_.empty(); }
    std::span<const Piece> Pieces() const { return pieces_; }
    bool Inside(Pt x) const;

  private:
    void Build(const std::vector<DieBounds>& boxes);
    std::vector<Piece> own_;
    std::span<const Piece> pieces_;  // own_, or the pieces lent
    double tol_ = kDieTolerance;
    BoxIndex ownNear_;                    // each piece's box, or
    const BoxIndex* lentNear_ = nullptr;  // those lent with the pieces
    const BoxIndex& Near() const { return lentNear_ ? *lentNear_ : ownNear_; }
    // The pieces of each run, box touching box: run r's are runPieces_[runStart_[r] ..
    // runStart_[r + 1]).
    std::vector<std::uint32_t> runStart_, runPieces_;
    BoxIndex runBoxes_;
    std::vector<std::uint32_t> longOf_;  // a long run's place in longRuns_, or -1 for a short one
    std::vector<BoxIndex> longRuns_;     // a long run's pieces, for the rays
};

}  // namespace doc::diecheck
