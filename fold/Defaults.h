#pragma once
// The default fold angles of a catalogue style's blank: the erected box's.
#include "fold/Fold.h"

namespace doc {
class CVeltranoDoc;
}

namespace fold {

// Moves the angles of the hinges the poses turn from the base, least squares, until every hinge
// that closes a ring of panels meets (within 0.05 mm), as little from their angles as that
// takes, and sets each ring-closing hinge's angle to the one its panels then make; leaves the
// angles as they are when no closed fold lies near.
void CloseRings(Net& net);

// Sets each hinge's angle where the document's style folds it otherwise than 90 degrees to the
// inside (found by the hinge's place in the blank, from the style's sizes).
void SetDefaultAngles(Net& net, const doc::CVeltranoDoc& d, int layerCode);

}  // namespace fold
