#pragma once
// A blank's layer as the die check reads it, for those who work on its board: the checks of
// the layer alone, and where its board lies.
#include <memory>

#include "doc/DieCheck.h"

namespace doc {

// The checks of one blank's layer that CheckDie makes (the knives sound, their outline closed
// round the die box, the other rules sound), the outline bounded as kind says; no area, and no
// fault for a drawing not made from sizes. Judging only whether the blank is sound (a search
// among sizes), a pass may stop at the first fault it meets: the same verdict, its fault not
// always the one told first otherwise.
DieFault BlankFault(const DieShape& shape, OutlineKind kind, bool judging = false);

// The same checks one after another, each made where the one before found nothing: the knives'
// soundness (SoundnessFault), their outline bounded as kind says (OutlineFault) and the other
// rules (RuleFault), as Check die tells them, the knives split and indexed once for all three.
// A drawing not made from sizes has its knives' soundness checked alone.
struct BlankFaults {
    DieFault soundness, outline, rules;
};
BlankFaults BlankFaultsOf(const DieShape& shape, OutlineKind kind);

// The board of a blank as the checks read it: inside the outer rim of the outline the knives
// (and, as kind says, the perforated edges) bound, and out of its holes.
class BlankRim {
  public:
    struct Pieces;
    BlankRim(const DieShape& shape, OutlineKind kind, double tol = kDieTolerance);
    BlankRim(std::unique_ptr<Pieces> rim, double tol);
    ~BlankRim();
    BlankRim(const BlankRim&) = delete;
    BlankRim& operator=(const BlankRim&) = delete;
    bool Empty() const;
    // Whether (x, y) lies on the board, off the outline itself.
    bool Inside(double x, double y) const;

  private:
    std::unique_ptr<Pieces> rim_;
    double tol_;
};

// BlankFault, and where it finds none in a drawing made from sizes, the blank's rim in rim
// (BlankRim of the same shape and kind), read from the outline the check split.
DieFault BlankFault(const DieShape& shape, OutlineKind kind, std::unique_ptr<BlankRim>& rim);

}  // namespace doc
