#pragma once
// The default fold angles of a catalogue style's blank: the erected box's.
#include <array>
#include <vector>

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

// Whether the layer is a catalogue style's own blank: a model layer (bottom, lid, their
// liners) of a drawing a style's generator made.
bool IsStyleLayer(const doc::CVeltranoDoc& d, int layerCode);

// Sets each hinge's angle where the document's style folds it otherwise than 90 degrees to the
// inside (found by the hinge's place in the blank, from the style's sizes; a lid's, whose
// height is no L x W x H of the drawing, from its panels as SearchAngles); on any other layer
// leaves the angles as they are.
void SetDefaultAngles(Net& net, const doc::CVeltranoDoc& d, int layerCode);

// The erected box's angles searched as for a style, toward the box of sides box (any order):
// rings closed, double walls and tucks folded in where that stands it nearer, panels square to
// the base, the boards closed over each other stacked.
// refused, where given, takes the box with a glued tube's bottom flaps closed across the tube
// where it crossed less but was kept doubled for an order that closed clean so. The hinges
// marked in upright (by index, where given) hold walls the box's height was read from: they
// stand to the inside, and are never turned out to meet the sizes.
void FoldToBox(Net& net, std::array<double, 3> box, Net* refused = nullptr,
               const std::vector<char>* upright = nullptr);

// The same search for a die of no style (drawn with the tools or imported), from its panels
// alone: no L x W x H is known, so the box it folds toward is read from them: the bottom (the
// panel between the others, CentrePanel, where one is; else the base) with L and W its extent
// along its longest edge and across, and the panels hinged to it its sides, H the deepest of
// them (where that is a lid as deep as the bottom is across, the deepest pair of walls on
// opposite edges; a bottom narrower than they are deep as wide as they reach along it; a panel
// on a crease bent back round the bottom, a U, no wall; the bottom's rolls wider together than
// it, beside it). With noStyle (a die drawn with the tools or imported, not a style's lid) as
// a style's sizes would be typed: a base on one crease, a tube's end flap, reads the tube its
// wall stands in, and H is the walls' with the bottom's board and the tongues standing above
// them (TongueDepth); the pair of walls H is read from past a lid stands to the inside, never
// turned out under the bottom to meet it. The panels no hinge holds lie where drawn. A die
// with nothing hinged to its bottom stays as it is.
void SearchAngles(Net& net, bool noStyle = false);

}  // namespace fold
