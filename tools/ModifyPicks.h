#pragma once
// Helpers of the modify tools (break, extend, chamfer, corner, radius, slot, trimming, cutting):
// picking the layer's own lines and arcs, the side rule that moves a line's end to a corner and
// their warnings.
#include "doc/Records.h"

namespace view {
class CVeltranoView;
}

namespace tools {

// The index of the line (or arc) of the current layer itself nearest to p within the pick
// reach, or -1 when there is none or the nearest one belongs to a sample placed on layer 5.
int PickPlainLine(view::CVeltranoView& view, doc::CPunkt p);
int PickPlainArc(view::CVeltranoView& view, doc::CPunkt p);

// The current layer's line (arc) at a remembered index, or null when the index no longer lies
// in the list.
doc::CLinia* LayerLine(view::CVeltranoView& view, int index);
doc::CLuk* LayerArc(view::CVeltranoView& view, int index);

// Which end of a line the side rule moved.
enum class LineEnd { Start, End };

// Moves the end of the line picked with the click c to the corner x: the start when c lies on
// the same side of x as of the start (along the line's longer axis, `SidesAlongX`), else the
// end. A line that does not reach x is lengthened to it.
LineEnd MoveLineEndTo(doc::CLinia& line, doc::CPunkt c, doc::CPunkt x);
void SetLineEnd(doc::CLinia& line, LineEnd end, doc::CPunkt p);
doc::CPunkt LineEndPoint(const doc::CLinia& line, LineEnd end);

// True when every coordinate of the record is a finite number.
bool IsFinite(const doc::CLinia& line);
bool IsFinite(const doc::CLuk& arc);

// The warning box of a modify tool: the text of the view's text table slot under the caption
// "Incorrect action".
void WarnIncorrectAction(view::CVeltranoView& view, int textSlot);

// Slots of the view's text table the modify tools show.
namespace modifytext {
inline constexpr int LinesParallel = 1, NoCrossing = 2, LineMissesArc = 3, NoArc = 4,
                     ArcMissesLine = 5;
}

}  // namespace tools
