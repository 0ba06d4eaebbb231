// "Stand_02": the shelf stand on a plinth of height F with every shelf level loose. The top
// tray gives way to the plinth piece and the fillings have no filling pad.
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/corrugated/Stand.h"

namespace models::corrugated::stand {

namespace {

// The plinth under the lowest shelf, with a V notch at each end of its folds along y = +-hb.
void Plinth(doc::CVeltranoDoc& d, const Pen& pen, const Sizes& z) {
    const double t = z.t, xa = z.xa, hb = (z.B - t) / 2, hF = hb + z.F, hF5 = hF + 50;
    const Place c{&pen, xa + 50, -(z.xf + t + 50 + hF5)};
    for (double s : {-1.0, 1.0}) {
        const Place e = c.Mirrored(s, 1);
        e.Line(kKnife, xa + 50, 50 - hb, xa + 50, hb - 50);
        e.Line(kCrease, xa, -hb, xa, hb);
        for (double m : {-1.0, 1.0}) {
            const Place q = c.Mirrored(s, m);
            if (hF != hb) q.Line(kCrease, xa, hb, xa, hF);
            q.Line(kKnife, xa + 50, hb - 50, xa, hb);
            q.Line(kKnife, xa + 50, hb + 50, xa, hb);
            q.Line(kKnife, xa + 50, hb + 50, xa + 50, hF);
            q.Line(kKnife, xa + 50, hF, xa - t / 2, hF);
            q.Line(kKnife, xa - t / 2, hF, xa - t / 2, hF5);
        }
    }
    for (double m : {-1.0, 1.0}) {
        const Place e = c.Mirrored(1, m);
        e.Line(kCrease, -xa, hb, xa, hb);
        // Without a plinth height the outer fold lies on the inner one: one crease, not two.
        if (hF != hb) e.Line(kCrease, -xa + t / 2, hF, xa - t / 2, hF);
        e.Line(kKnife, -xa + t / 2, hF5, xa - t / 2, hF5);
    }
    models::fefco::DirectionSymbol(d, c.cx, c.cy, true);
}

void Stand02(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    const Sizes z(in, true);
    const double pieces = static_cast<double>(in.nA);
    {
        doc::ModelParams p(d);
        p.PieceCount2 = pieces;
        p.PieceCount4 = pieces;
    }
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    SidePanels(d, pen, z);
    BackPanel(d, pen, z);
    Plinth(d, pen, z);
    BaseTray(d, Place{&pen, z.X1, z.Y1}, z.tray);
    d.RecalcLayerExtents();
    d.AddBottomOverallDimensions();

    d.m_nCurrentLayer = 1;
    Shelf(d, z, pieces);

    d.m_nCurrentLayer = 6;
    SideFillings(d, Pen(d), z);
    d.RecalcLayerExtents();
    d.AddBottomLinerOverallDimensions();

    d.m_nCurrentLayer = 7;
    ShelfFilling(d, z, pieces);
}

}  // namespace

}  // namespace models::corrugated::stand

namespace models::corrugated {

void RegisterStand02Samples(SampleRegistry& r) {
    r.Add(30, {"FLUTE Stand_02", kContained}, &stand::Stand02);
}

}  // namespace models::corrugated
