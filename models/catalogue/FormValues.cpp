/*
 * Carries a sheet form's values out of the document before drawing and, once layer 0 holds the
 * drawing, writes its measured size and the nesting hints back.
 */
#include "models/catalogue/FormValues.h"

#include "doc/Document.h"
#include "doc/ModelData.h"

namespace models::catalogue {

FormValues ReadFormValues(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    FormValues v;
    v.sizeMode = p.Closing;
    v.rows = p.CellsL;
    v.columns = p.CellsW;
    v.R = p.L;
    v.W = p.W;
    v.H = p.H;
    v.A = p.W2;
    v.B = p.H2;
    v.sheetHeight = p.LLL;
    v.sheetWidth = p.LLW;
    v.C = p.O;
    v.D = p.TC;
    v.thickness = p.Thickness;
    return v;
}

doc::LayerExtents FormDieExtents(doc::CVeltranoDoc& d) {
    const doc::LayerExtents* box = d.DieBox(0);
    // A missing or empty box becomes zeros, so WriteFormResults then leaves sizes and pitches of
    // 0.
    if (!box || box->IsEmpty()) return doc::LayerExtents{0, 0, 0, 0};
    return *box;
}

void WriteFormResults(doc::CVeltranoDoc& d, const FormValues& v, bool centred) {
    const doc::LayerExtents e = FormDieExtents(d);
    doc::ModelParams p(d);
    doc::NestingData n(d);
    p.FoldedLength = e.maxX - e.minX;
    p.FoldedWidth = e.maxY - e.minY;
    p.FoldedThickness = static_cast<double>(v.thickness);
    p.GluingPoints = 0;
    n.PitchX = e.maxX - e.minX;
    n.PitchY = e.maxY - e.minY;
    // A half turn about the origin plus this offset puts the form back on its own extents: from 2
    // to 102 the offset is 104, and 2 lands on 102.
    n.AltV1OffsetX = centred ? 0.0 : e.minX + e.maxX;
    n.AltV1OffsetY = 2 * e.maxY;
    n.AltV1StepY = centred ? 2 * e.maxY : -2 * e.minY;
    n.AlternateAlongY = 1;
    n.OptimalSet = 1;
}

}  // namespace models::catalogue
