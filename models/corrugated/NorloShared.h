#pragma once
// What the NORLO two-piece samples (a tray on layer 0, its lid on layer 1) share.

namespace doc {
class CVeltranoDoc;
struct CLinia;
}  // namespace doc

namespace models::corrugated {

// Rounds the corner between lines a and b of the current layer with radius r: both are trimmed
// to the tangent points and the fillet arc is added. A fillet that does not exist (parallel or
// missing lines, values that are not finite) changes nothing and adds no arc.
void FilletWithArc(doc::CVeltranoDoc& d, doc::CLinia* a, doc::CLinia* b, double r);

// After the tray: layer 0's hints, columns of upright and turned copies (both kinds alike).
void PutTrayHints(doc::CVeltranoDoc& d);

// After the lid (layer 1 current): the lid's hints, side by side turned, and the transport
// sizes of both pieces, each one board thick (t).
void FinishTrayAndLid(doc::CVeltranoDoc& d, double t);

}  // namespace models::corrugated
