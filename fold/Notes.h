#pragma once
// What the fold cannot make as a pair of hands would: boards that pass into each other in the
// folded box (the judge's crossings) and creases that must tear or bend (a hinge whose two
// panels put its ends more than two boards apart: a paper bag's gussets, a pillow pack's curved
// ends, a cone). Data first, for the 3-D window, the model export and veltrano-cli; the texts
// in English and Polish beside.
#include <span>
#include <string>
#include <vector>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

enum class FoldNoteKind {
    Crossing,  // panels a and b pass into each other by mm
    Tear,      // the hinge between a and b: its panels put its ends mm apart (beyond its give)
};

struct FoldNote {
    FoldNoteKind kind = FoldNoteKind::Crossing;
    int a = -1, b = -1;  // the panels, a < b
    int hinge = -1;      // a tear's hinge
    double mm = 0;       // how deep the boards cross, or how far the crease tears
    Vec3 at;             // where, in the box's frame
};

// A crease torn by more than this many boards is noted (the board gives by less at a crease).
inline constexpr double kTearBoards = 2;

// The notes of a net posed by poses: every crossing deeper than the judge's tolerance
// (CrossingTolerance), deepest first, then every hinge whose panels put one of its ends more
// than kTearBoards boards apart beyond its give (DoubledGive), the widest first. None for a net
// that does not fold (its problem says why).
std::vector<FoldNote> FoldNotes(const Net& net, std::span<const Pose> poses);
// The notes of the folded box: the net folded whole at angles (one a hinge, else its defaults)
// from base (-1: the net's), as the 3-D window, the model export and veltrano-cli judge it
// whatever the slider's fraction.
std::vector<FoldNote> FoldedNotes(const Net& net, std::span<const double> angles, int base = -1);

// The panels the notes name, each once, in order.
std::vector<int> NotedPanels(std::span<const FoldNote> notes);

// One note as a sentence, in the language (0 English, 1 Polish). Panels are numbered from 1,
// as the model files name them ("panel 3").
std::string FoldNoteText(const FoldNote& note, int language);
// The line the 3-D window shows: the first note, and how many more; empty without notes.
std::string FoldNotesLine(std::span<const FoldNote> notes, int language);

// Two boards the fold's order still passes through each other on the way (its deepest
// crossing) as a sentence, in the language, as the 3-D window and veltrano-cli say it; empty
// where nothing crosses.
std::string OrderCrossingText(const OrderCrossing& deepest, int language);

}  // namespace fold
