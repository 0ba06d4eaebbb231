#pragma once
// The pieces of a die layer: the copies of a layout, a lid beside its tray, any die's blank.
// Each piece is the panels joined over hinges; it folds about its own base where it lies, at
// the angles of the style's blank it is a copy of, else at the angles searched from its own
// panels; folded whole, a lid is put on the tray it fits over.
#include <span>
#include <vector>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

// For each panel, the base of its piece (net.base or one of net.otherBases); -1 for a loose
// panel no hinge holds.
std::vector<int> PieceBases(const Net& net);

// The piece of net whose base is base, as a net of its own: its panels and the hinges between
// them in the net's order, base its base. panels and hinges: for each of the piece's, its place
// in net.
Net PieceNet(const Net& net, int base, std::vector<int>& panels, std::vector<int>& hinges);

// Gives the net's hinges and panels the angles, lifts, rises, slides and gable marks of the piece
// PieceNet made of them (its panels' and hinges' places in net).
void PutPiece(Net& net, const Net& piece, const std::vector<int>& panels,
              const std::vector<int>& hinges);

// Where piece is a copy of known (the same panels and creases, moved, turned by a quarter turn
// or more, or mirrored), gives each of piece's hinges the angle and lift of known's hinge it
// copies, each panel the gable mark of its own, and the base known's base is; true then. Else
// false, piece as it was.
bool CopyAngles(const Net& known, Net& piece);
// Where piece is a copy of known as CopyAngles finds it: for each of known's panels and hinges,
// the place of its copy in piece; true then. Else false, both empty.
bool CopyOf(const Net& known, const Net& piece, std::vector<int>& panels, std::vector<int>& hinges);

// Gives every piece of net its angles: a copy of a piece of known (the style's own blanks) or
// of a piece already folded takes that piece's angles; any other is searched from its own panels
// (SearchAngles). With style set, the main piece (base's) keeps the angles it has: the style's
// own search folded it.
void FoldPieces(Net& net, std::vector<Net> known, bool style);

// Sets net.placed: each piece folded whole that fits over another with walls round it (a lid a
// little larger than its tray, its walls outside the tray's) is turned over and put on it, the
// nearest such piece each. Left over, a tray that lies on a wall is stood on the face it is
// open on (a bottom its flaps close) to take a lid: its base in net becomes that face's panel.
void PlaceLids(Net& net);

// The order a die of several pieces folds in at angles from base (tree: the net's, TreeOf from
// the panel FoldOrderOf reads it from): each piece in the order it folds in alone (FoldOrderOf
// of its PieceNet, from base where base is one of its panels, else from its own base), a copy
// of a piece at that piece's angles along that piece's own order; the copies of one piece side
// by side, step for step, and the pieces one after another. Where copies side by side pass a
// board through each other, each copy folds after the one before. Judged whole by judge: the
// order's deepest. No piece is set on another here (FoldOrderOf adds those steps).
FoldOrder PiecesOrder(const Net& net, const HingeTree& tree, std::span<const double> angles,
                      int base, const CrossingJudge& judge);

}  // namespace fold
