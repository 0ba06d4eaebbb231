/*
 * Resets the nesting choices before a blank is generated and provides the plain rectangular sheet.
 * BeginGeneration has to run before the style's function, because a style then overwrites
 * OptimalSet with its own choice.
 */
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"

namespace models::fefco {

void BeginGeneration(doc::CVeltranoDoc& d) {
    doc::NestingData n(d);
    n.OptimalSet = 0;
    n.LidOptimalSet = 0;
    n.BottomLinerOptimalSet = 1;
    n.LidLinerOptimalSet = 1;
}

namespace {

// "FEFCO 0110": a plain rectangular sheet centred on the origin.
void Fefco0110(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double x = p.L / 2.0, y = p.W / 2.0;
    pen.Line(kKnife, -x, -y, x, -y);
    pen.Line(kKnife, -x, y, x, y);
    pen.Line(kKnife, -x, -y, -x, y);
    pen.Line(kKnife, x, -y, x, y);
    d.AddOverallDimensions();

    // Read after the four edges are drawn. A null or empty box gives 0, so the alternating steps
    // become 0 as well. The sheet is centred, so twice the maximum is its full size.
    const doc::LayerExtents* box = d.DieBox(0);
    const bool drawn = box && !box->IsEmpty();
    const double maxX = drawn ? box->maxX : 0.0;
    const double maxY = drawn ? box->maxY : 0.0;
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    PutNest(n.AltV1OffsetX, 0.0);
    PutNest(n.AltV1StepX, 2.0 * maxX);
    PutNest(n.AltV1OffsetY, 2.0 * maxY);
    PutNest(n.AltV1StepY, 2.0 * maxY);
    PutNest(n.AltV2OffsetX, 0.0);
    PutNest(n.AltV2StepX, n.AltV2OffsetX);
    PutNest(n.AltV2OffsetY, n.AltV1OffsetY);
    PutNest(n.AltV2StepY, n.AltV2OffsetY);
    n.AlternateAlongY = 1;
    n.GapMode = 0;
    n.OptimalSet = 1;
    // A sheet is not folded, so its results are L and W themselves.
    Put(p.FoldedLength, p.L);
    Put(p.FoldedWidth, p.W);
    Put(p.FoldedThickness, p.Thickness);
    p.GluingPoints = 0;
}

}  // namespace

void RegisterFrameStyles(StyleRegistry& r) {
    r.Add("FEFCO 0110", &Fefco0110);
}

}  // namespace models::fefco
