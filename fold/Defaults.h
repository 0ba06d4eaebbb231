#pragma once
// The default fold angles of a catalogue style's blank: the erected box's.
#include "fold/Fold.h"

namespace doc {
class CVeltranoDoc;
}

namespace fold {

// Sets each hinge's angle where the document's style folds it otherwise than 90 degrees to the
// inside (found by the hinge's place in the blank, from the style's sizes).
void SetDefaultAngles(Net& net, const doc::CVeltranoDoc& d, int layerCode);

}  // namespace fold
