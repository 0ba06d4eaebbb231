#pragma once
#include <vector>

#include "doc/Records.h"
#include "doc/Undo.h"

namespace edit {

enum class CleanupRule { ReduceOverlapping, ConnectTouching };

// Collinear axis-parallel lines merged by the rule, in the order and with the undo entries of
// the pairwise scan: passes over the lines in list order, each line A against the later lines
// of its kind group on the same axis, until a pass changes nothing. The pairs are found through
// the lines sorted by their axis value, so only lines that can be collinear are compared.
//
// `lines` is the layer's line list; lengthened lines are changed in place, and `removed[i]`
// tells which lines the run took out (the caller drops them from the list). The entries go to
// `step` with the indexes the lines had at the moment of each change. True when it changed
// something.
bool CleanUpLines(const std::vector<doc::CLinia*>& lines, CleanupRule rule, doc::CUndoStep& step,
                  std::vector<char>& removed);

}  // namespace edit
