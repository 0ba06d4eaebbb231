#pragma once
// A search stage of the default angles: a ready-glued case's partitions, each a panel between
// two parallel creases (the wall it is glued to and the strip it stands from), doubled onto one
// and turned square off the other.
#include <functional>

#include "fold/Fold.h"
#include "fold/StandingPartitions.h"

namespace fold {

// Where the rings still tear (tear, by more than closed), each partition (a panel of two
// parallel creases, one on either side of it) is tried doubled back on the one and turned out
// square on the other, both ways round, with the partitions alike it (as large, on creases as
// long: a case's cells) first, then alone, the rings closed again from there (closeRings). A
// try is kept where the rings then tear less and the box stands no farther from its sizes (off,
// by two thicknesses); all of it only where every ring closes in the end. Where the base is the
// panel shown flat (shown) and the rings close only as seen from another panel as large (the
// case's other side), that panel becomes the base and the one shown.
void FoldGluedPartitions(Net& best, const std::function<double(const Net&)>& off,
                         const std::function<double(const Net&)>& tear,
                         const std::function<void(Net&)>& closeRings, double closed,
                         int* shown = nullptr);

// A carrier whose two handle halves each hang from a panel on the line of a wall's crease (one
// from the glue flap, one from the next wall but one), both panels alike (as large, on creases
// as long): where the search doubled the one onto its flap and left the other standing in its
// wall's plane, the halves stand square to each other and run through each other at the tube's
// middle. The other is tried at the first's angles, crease for crease of the same length, kept
// where the rings tear no more, the box stands no farther past its sizes (by a board) and its
// boards, laid on each other (m.stack), cross less, or where what the two carry now stands back
// to back (a handle of two plies), crossing no deeper than a tenth of a board more (what the
// stages after the laying part).
void DoubleAlikeHandlePanels(Net& best, const PartitionMeasures& m, double closed);

// A board in another's place facing the same way that the stacks left there, its crease closing
// a ring (a ready-glued case's glue flap in its wall's board, the handle half hung from it): the
// smaller goes in under the larger by what they share, and each board lying on the wall's inside
// where it now lies (an end partition doubled onto the wall, the wall's bottom flap) in ahead of
// it, one board on another. Kept where the box then crosses less, none deeper, stands no larger,
// and no crease opens beyond its give by more than a board over what it did (a hand's glued flap
// crushes its crease to what it carries by as much). Not on a gable top: its glue flap goes in
// with its ring, every crease shut (fold/Gables.h).
void LayRingedFlapsUnderTheirWalls(Net& net);

// A flap doubled onto its wall's inside (180) where panels cut from within that wall (their
// creases' middles two boards or more inside the hull of its outline: partitions, not flaps on
// its edges) stand in off it over the flap's place: they would swing out through the flap, and
// stand through it at their roots. Such flaps are doubled onto the wall's outside instead (-180,
// a board out past the wall's own board), all of them, else each alone; kept where the box then
// crosses no more, its order (FoldOrderOf) crosses nothing, and at the end of each of the
// order's steps every crease is as met as in the folded box, within a board. Returns whether
// any moved.
bool DoubleFlapsOutsideWallsTheyWouldBlock(Net& net);

}  // namespace fold
