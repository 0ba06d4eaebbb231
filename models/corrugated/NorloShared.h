#pragma once
// What the NORLO samples share, the two-piece ones (a tray on layer 0, its lid on layer 1) and
// the one-piece boxes with a lid; the other two-piece samples end their lids the same way.

#include <string>
#include <vector>

namespace doc {
class CVeltranoDoc;
struct CLinia;
struct NestingData;
}  // namespace doc

namespace models::fefco {
struct AltVector;
struct DrawnBox;
class Pen;
}  // namespace models::fefco

namespace models::corrugated {

// Rounds the corner between lines a and b of the current layer with radius r: both are trimmed
// to the tangent points and the fillet arc is added. A fillet that does not exist (parallel or
// missing lines, values that are not finite) changes nothing and adds no arc.
void FilletWithArc(doc::CVeltranoDoc& d, doc::CLinia* a, doc::CLinia* b, double r);

// A row of lock slots centred on 0: slot width s, pitch p, e the distance from the centre to the
// outer end of the outermost slot; the slots' and the gaps' starts, stepped by repeated addition
// of the pitch while they stay before the row's far end, never more than the count.
struct LockSlots {
    double p = 0, s = 0, e = 0;
    std::vector<double> slots, gaps;

    LockSlots(double pitch, double width, double extent, int count);
    // Along a wall of length S: pitch S / n, width 35 % of it with the fraction dropped. A count
    // below 1 gives no row (its pitch would be a division by zero or negative).
    static LockSlots Along(double S, int count);
};

// The hinge relief's diameter by flute: 3 for F and E, 6 for C and EB, 8 for BC. The dialog
// offers only the six codes; B, and any other code, gives forB.
double ReliefDiameter(const std::string& flute, double forB);

// A lock tab of width s at y = b on the edge xe: pointed 1.5t out, t/2 in from each end.
void LockTab(const models::fefco::Pen& e, double xe, double b, double s, double t);

// A wall's row of lock slots and their tabs, along y: each slot cut from the fold xf across to
// xi (3t of the cut inside xi), its tab on the edge xe; between the slots the fold creased and
// the edge cut.
void LockSlotColumn(const models::fefco::Pen& e, const LockSlots& row, double xf, double xi,
                    double xe, double t);

// After the tray: layer 0's hints, columns of upright and turned copies (both kinds alike).
void PutTrayHints(doc::CVeltranoDoc& d);

// After the lid (layer 1 current): the lid's hints, side by side turned, and the transport
// sizes of both pieces, each one board thick (t).
void FinishTrayAndLid(doc::CVeltranoDoc& d, double t);
// The same with the lid's own vectors v1 and v2; box is layer 1's drawing.
void FinishLid(doc::CVeltranoDoc& d, const models::fefco::DrawnBox& box,
               const models::fefco::AltVector& v1, const models::fefco::AltVector& v2, double t);

// The bottom layer's third vector, copies turned back in a column beside the first (2 maxX
// across, the box's height down), alternating along x with gaps mode 3 and the given optimal
// set: how the one-piece boxes with a lid end their hints.
void PutBackTurnedColumn(doc::NestingData& n, const models::fefco::DrawnBox& box, int optimalSet);

// The spare-parts boxes' hints and transport sizes after layer 0 is drawn: the box's pitch, both
// vectors to the turned copies at x max(maxX + dx, minDx) and y max(maxY + minY, minDy), then
// the back-turned column (optimal set 2).
void PutSparePartsHints(doc::CVeltranoDoc& d, double dx, double minDx, double minDy);

}  // namespace models::corrugated
