/*
 * Sets up a document for the layout tests: it draws rectangular samples, fills in a layer's grid
 * and nesting values, then asks the layout planner for placements. The setters and planners work
 * on one shared document, so a test draws and sets values first and calls a planner last.
 */
#pragma once
#include <array>
#include <vector>

#include "doc/ModelData.h"
#include "layout/Builders.h"
#include "tests/view/ViewFixture.h"

namespace layouttest {

using layout::Placement;

// A document with a view; samples are drawn as knife rectangles.
struct Rig : viewtest::ViewRig {
    // Built on the fixture's document: values written here reach the planners, and what they store
    // back can be read here.
    doc::NestingData n{document};

    // The current layer is put back afterwards, so a test can draw on several layers without
    // disturbing it.
    void Rect(int layer, double x0, double y0, double x1, double y1) {
        const int saved = document.m_nCurrentLayer;
        document.m_nCurrentLayer = layer;
        document.AddLine(1, x0, y0, x1, y0);
        document.AddLine(1, x1, y0, x1, y1);
        document.AddLine(1, x1, y1, x0, y1);
        document.AddLine(1, x0, y1, x0, y0);
        document.m_nCurrentLayer = saved;
    }
    doc::LayoutGrid& Grid(int layer) { return *document.Grid(layer); }
    void Set(int layer, int kind, int across, int down, double gapX = 0, double gapY = 0) {
        doc::LayoutGrid& g = Grid(layer);
        g.pattern = kind;
        g.columns = across;
        g.rows = down;
        g.gapX = gapX;
        g.gapY = gapY;
    }
    // Values go in the order offset X, step X, offset Y, step Y.
    static void Nest(std::array<double*, 4> to, std::array<double, 4> v) {
        for (std::size_t i = 0; i < 4; ++i) *to[i] = v[i];
    }
    void BottomNest1(std::array<double, 4> v) {
        Nest({&n.AltV1OffsetX, &n.AltV1StepX, &n.AltV1OffsetY, &n.AltV1StepY}, v);
    }
    void BottomNest2(std::array<double, 4> v) {
        Nest({&n.AltV2OffsetX, &n.AltV2StepX, &n.AltV2OffsetY, &n.AltV2StepY}, v);
    }
    void LidNest1(std::array<double, 4> v) {
        Nest({&n.LidAltV1OffsetX, &n.LidAltV1StepX, &n.LidAltV1OffsetY, &n.LidAltV1StepY}, v);
    }
    void LidNest2(std::array<double, 4> v) {
        Nest({&n.LidAltV2OffsetX, &n.LidAltV2StepX, &n.LidAltV2OffsetY, &n.LidAltV2StepY}, v);
    }
    std::vector<Placement> Plan(int layer) { return layout::PlanOneSampleLayout(document, layer); }
    std::vector<Placement> PlanBL(int layer) {
        return layout::PlanBottomLidLayout(document, layer);
    }
};

}  // namespace layouttest
