/*
 * Helpers shared by the corrugated samples: one end copies the document's parameters into
 * FluteInputs before drawing, the other writes dimensions, transport sizes and nesting hints
 * afterwards. The transport and hint functions measure the DrawnBox, so the sample's lines must
 * already be in the document when they are called.
 */
#include <algorithm>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

FluteInputs::FluteInputs(doc::CVeltranoDoc& d) {
    const doc::ModelParams p(d);
    closing = p.Closing;
    t = static_cast<double>(p.Thickness);
    THK = static_cast<double>(p.OT);
    td = static_cast<double>(p.EffectiveThickness);
    fa = p.FlapAllowance;
    nA = p.BottomLocksL;
    nB = p.BottomLocksW;
    nC = p.CellsL;
    nD = p.CellsW;
    L = p.L;
    W = p.W;
    H = p.H;
    // The dialog's parameters A to O, as the corrugated command stores them.
    A = p.GF;
    B = p.SC;
    C = p.L2;
    D = p.W2;
    E = p.H2;
    F = p.SW;
    G = p.SE;
    // The letters H and L are already taken by the sizes above, so the eighth and twelfth
    // parameters go to PH and PL.
    PH = p.TFH;
    I = p.DLCB;
    J = p.BEA;
    K = p.MFA;
    PL = p.LLL;
    M = p.LLW;
    N = p.O;
    O = p.TC;
}

// A negative count becomes 0, so a loop over the rows simply does not run.
int RowCount(int n) {
    return std::clamp(n, 0, kMaxRowCount);
}

void OverallDimensionsAndSymbol(doc::CVeltranoDoc& d, double x, double y, bool flutesAlongY) {
    d.AddOverallDimensions();
    models::fefco::DirectionSymbol(d, x, y, flutesAlongY);
}

// For a sample delivered flat: the folded size is the drawn box itself, one board thick, with no
// gluing points.
void PutBottomTransport(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    const models::fefco::DrawnBox box(d, 0);
    Put(p.FoldedLength, box.W());
    Put(p.FoldedWidth, box.H());
    Put(p.FoldedThickness, static_cast<double>(p.Thickness));
    p.GluingPoints = 0;
}

// A piece turned half round about the origin and raised by 2 * maxY starts exactly at maxY. Drawn
// from y = -50 to 300, it gets an offset of 600 and a PitchY of 350. Likewise 2 * maxX equals the
// box's width only if the drawing is centred on x = 0.
void PutColumnHints(doc::CVeltranoDoc& d, bool withV3) {
    doc::NestingData n(d);
    const models::fefco::DrawnBox box(d, 0);
    PutNest(n.AltV1OffsetX, 0.0);
    PutNest(n.AltV1StepX, 2.0 * box.maxX);
    PutNest(n.AltV1OffsetY, 2.0 * box.maxY);
    PutNest(n.AltV1StepY, 2.0 * box.maxY);
    PutNest(n.PitchX, box.W());
    PutNest(n.PitchY, box.H());
    PutNest(n.AltV2OffsetX, 0.0);
    PutNest(n.AltV2StepX, 0.0);
    PutNest(n.AltV2OffsetY, 2.0 * box.maxY);
    PutNest(n.AltV2StepY, 2.0 * box.maxY);
    if (withV3) {
        PutNest(n.AltV3OffsetX, 0.0);
        PutNest(n.AltV3StepX, 0.0);
        PutNest(n.AltV3OffsetY, 2.0 * box.maxY);
        PutNest(n.AltV3StepY, 2.0 * box.maxY);
    }
    n.AlternateAlongY = 1;
    n.GapMode = 0;
    n.OptimalSet = 1;
}

// Unlike PutColumnHints, this leaves AltV1StepX and AltV2StepX as they were.
void PutColumnHintsWithoutSteps(doc::CVeltranoDoc& d) {
    doc::NestingData n(d);
    const models::fefco::DrawnBox box(d, 0);
    PutNest(n.AltV1OffsetX, 0.0);
    PutNest(n.AltV1OffsetY, 2.0 * box.maxY);
    PutNest(n.AltV1StepY, 2.0 * box.maxY);
    PutNest(n.PitchX, box.W());
    PutNest(n.PitchY, box.H());
    PutNest(n.AltV2OffsetX, 0.0);
    PutNest(n.AltV2OffsetY, 2.0 * box.maxY);
    PutNest(n.AltV2StepY, 2.0 * box.maxY);
    n.AlternateAlongY = 1;
    n.GapMode = 0;
    n.OptimalSet = 1;
}

}  // namespace models::corrugated
