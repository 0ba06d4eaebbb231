#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"

namespace models::fefco {

namespace {

// One sleeve: panels a, b, a, b after a glue flap, band height h.
struct SleeveSize {
    double a = 0.0, b = 0.0, h = 0.0;
};

// Draws the sleeve on the given layer (made current) and writes that layer's results.
void DrawSleeve(doc::CVeltranoDoc& d, int layer, const SleeveSize& s) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = layer;
    const double E = static_cast<double>(p.EffectiveThickness);
    const double T = static_cast<double>(p.Thickness);
    const double OT = static_cast<double>(p.OT);
    const double GF = p.GF;
    const double x1 = GF + s.a + 2.0 * E;
    const double x2 = x1 + s.b + 2.0 * E;
    const double x3 = x2 + s.a + 2.0 * E;
    const double x4 = x3 + s.b + E;  // the last panel carries one E only
    const double h = s.h;

    const Pen pen(d);
    pen.Line(kKnife, 0.0, 0.0, x4, 0.0);
    pen.Line(kKnife, 0.0, h, x4, h);
    pen.Line(kKnife, 0.0, 0.0, 0.0, h);
    pen.Line(kKnife, x4, 0.0, x4, h);
    for (double x : {GF, x1, x2, x3}) pen.Line(kCrease, x, 0.0, x, h);
    pen.DimensionChainX(h / 5.0, {0.0, GF, x1, x2, x3, x4});
    d.AddOverallDimensions();
    DirectionSymbol(d, (x2 + x3) / 2.0, h / 2.0, false);

    const Die die = DieOf(d, layer);
    const doc::SampleNesting sample = doc::NestingOf(d, layer);
    PutTurnedOverStrip(sample, die);
    sample.OptimalSet = 1;
    if (layer == 0) {
        PutNest(n.PitchX, DiePitchX(d, 0));
        PutNest(n.PitchY, DiePitchY(d, 0));
        n.GapMode = 0;
    } else {
        // The lid's copies step by its die's right edge.
        PutDie(sample.AltV1StepX, die, die.maxX);
        PutDie(sample.AltV2StepX, die, die.maxX);
    }
    const doc::PieceResults r = doc::ResultsOf(d, layer);
    Put(r.FoldedLength, x3 - x1 + 2.0 * OT);
    Put(r.FoldedWidth, DieHeight(d, layer));
    Put(r.FoldedThickness, 3.0 * T);
    r.GluingPoints = 1;
}

void Fefco0501(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    DrawSleeve(d, 0, {p.L, p.W, p.H});
}

void Fefco0502(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    DrawSleeve(d, 0, {p.L, p.H, p.W});
}

void Fefco0503(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    DrawSleeve(d, 0, {p.W, p.H, p.L});
}

// The slide boxes: the inner sleeve on layer 0, the outer one that slides over it on layer 1.
void Fefco0504(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    const double T = static_cast<double>(p.Thickness);
    DrawSleeve(d, 0, {p.L, p.H, p.W});
    DrawSleeve(d, 1,
               {p.L + 2.0 * T + p.LidLengthCorrection, p.W + p.LidWidthCorrection, p.H + 2.0 * T});
}

void Fefco0505(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    const double T = static_cast<double>(p.Thickness);
    DrawSleeve(d, 0, {p.W, p.H, p.L});
    DrawSleeve(d, 1,
               {p.L + p.LidLengthCorrection, p.H + 2.0 * T + p.LidHeightCorrection, p.W + 2.0 * T});
}

void Fefco0507(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    const double T = static_cast<double>(p.Thickness);
    DrawSleeve(d, 0, {p.W, p.H, p.L});
    DrawSleeve(d, 1,
               {p.L + p.LidLengthCorrection, p.W + 2.0 * T + p.LidWidthCorrection, p.H + 2.0 * T});
}

}  // namespace

void RegisterSleeveStyles(StyleRegistry& r) {
    r.Add("FEFCO 0501", &Fefco0501);
    r.Add("FEFCO 0502", &Fefco0502);
    r.Add("FEFCO 0503", &Fefco0503);
    r.Add("FEFCO 0504", &Fefco0504);
    r.Add("FEFCO 0505", &Fefco0505);
    r.Add("FEFCO 0507", &Fefco0507);
}

}  // namespace models::fefco
