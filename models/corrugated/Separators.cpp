// The flat separator sheets: two creases (Separator_01) or up to twelve at chosen spacings
// (Separator_02).
#include <vector>

#include "doc/Document.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

namespace {

void Rectangle(const Pen& pen, double a, double b) {
    pen.Line(kKnife, -a, -b, a, -b);
    pen.Line(kKnife, -a, b, a, b);
    pen.Line(kKnife, -a, -b, -a, b);
    pen.Line(kKnife, a, -b, a, b);
}

void Epilogue(doc::CVeltranoDoc& d, double symbolY) {
    OverallDimensionsAndSymbol(d, 0.0, symbolY, true);
    PutColumnHints(d, false);
    PutBottomTransport(d);
}

void Separator01(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double a = in.L / 2.0, b = in.W / 2.0, c = in.W / 2.0 + in.H;
    pen.Line(kCrease, -a, -b, a, -b);
    pen.Line(kCrease, -a, b, a, b);
    pen.Line(kKnife, -a, -c, a, -c);
    pen.Line(kKnife, -a, c, a, c);
    pen.Line(kKnife, -a, -c, -a, c);
    pen.Line(kKnife, a, -c, a, c);
    pen.DimensionChainY(0.6 * a, {-c, -b, b, c});
    Epilogue(d, in.W / 2.0 + in.H / 2.0);
}

void Separator02(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double a = in.L / 2.0, b = in.W / 2.0;
    const double spacing[12] = {in.A, in.B,  in.C, in.D, in.E, in.F,
                                in.G, in.PH, in.I, in.J, in.K, in.PL};
    // The count is read as unsigned: a negative one draws all twelve.
    const unsigned n = static_cast<unsigned>(in.nA);
    std::vector<double> ys{-b};
    double y = -b;
    for (unsigned k = 1; k <= 12; ++k) {
        if (n < k) continue;
        y += spacing[k - 1];
        // A crease on the sheet's edge or past it (a spacing of 0, or more than the sheet
        // holds) would lie on a knife or in the waste: it is left out.
        if (!(y > -b && y < b)) continue;
        pen.Line(kCrease, -a, y, a, y);
        ys.push_back(y);
    }
    Rectangle(pen, a, b);
    ys.push_back(b);
    for (std::size_t i = 1; i < ys.size(); ++i) pen.Dimension(0.6 * a, ys[i - 1], 0.6 * a, ys[i]);
    Epilogue(d, in.A / 2.0 - in.W / 2.0);
}

}  // namespace

void RegisterSeparatorSamples(SampleRegistry& r) {
    r.Add(27, {"FLUTE Separator_01", kContained}, &Separator01);
    r.Add(28, {"FLUTE Separator_02", kContained}, &Separator02);
}

}  // namespace models::corrugated
