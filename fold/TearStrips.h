#pragma once
// Tear strips: a narrow strip between two parallel perforations across a panel (a lid front's
// tear strip) is torn off by the user, not folded.
#include <functional>

#include "fold/Fold.h"

namespace fold {

// Where a panel lies between two hinges alone, both perforations, parallel, the panel no wider
// between them than a tenth of their length (a tear strip), both hinges are left flat, the strip
// and the boards on either side of it one face, where keep(flat, folded) says so (the box no
// farther from its sizes and crossing less: a tamper strip at a tuck's crease folds as the
// crease does).
void LayTearStripsFlat(Net& net, const std::function<bool(const Net&, const Net&)>& keep);

}  // namespace fold
