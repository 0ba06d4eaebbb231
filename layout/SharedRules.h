#pragma once
// Copies laid out edge to edge share their edges: the knife of one copy's edge lies on the
// knife of the next one's. A die has one rule there, so the layout draws the shared stretch once.
#include <vector>

#include "doc/DieCheck.h"

namespace doc {
struct LayerGroup;
}

namespace layout {

// The records one copy added to a layout layer: lines [firstLine, endLine) and arcs
// [firstArc, endArc).
struct CopyRecords {
    int firstLine = 0, endLine = 0, firstArc = 0, endArc = 0;
};

// Where rules of two copies (die kinds 1 to 5) lie on one carrier line or circle, sharing more
// than tol, every stretch is cut by one rule only: the rule that cuts most (a knife before a
// perforation, a cut-crease, a score and a crease). Rules of one kind that share a stretch join,
// as the line clean-up joins them: one that covers all the others cover stays and they go, else
// the first drawn takes in their runs. A rule left with nothing is dropped, one left with part
// of its run shortened (its ends taken from the rules that end there), and one a stronger rule
// covers in its middle split in two, its second part drawn right after it. Every other record
// stays as it was, in its place. The copies are listed in drawing order.
void MergeSharedRules(doc::LayerGroup& layer, const std::vector<CopyRecords>& copies,
                      double tol = doc::kDieTolerance);

}  // namespace layout
