#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "doc/Undo.h"
#include "edit/EditCommands.h"
#include "models/folding/FoldingGenerator.h"
#include "models/standard/Dispatcher.h"
#include "tests/view/ViewFixture.h"

namespace {

// The view with its editing commands and the folding generators.
struct SurfaceRig : viewtest::ViewRig {
    doc::ModelGeneratorTable saved = doc::InstalledGenerators();
    SurfaceRig() {
        models::folding::Install();
        view.OwnCommandSet(std::make_unique<edit::CEditCommands>(view));
        document.m_strModelName = "FOLDING Solid_Surface";
    }
    ~SurfaceRig() { doc::InstalledGenerators() = saved; }

    // A line drawn by hand into a layer: stored with its own undo step.
    void Draw(int layer, int kind, double x1, double y1, double x2, double y2) {
        Layer(layer);
        document.AddLine(kind, x1, y1, x2, y2);
        const doc::CLinia& l =
            *document.Layer(layer)->m_aLines.GetAt(document.Layer(layer)->m_aLines.GetSize() - 1);
        auto step = std::make_unique<doc::CUndoStep>();
        step->AddRecord(doc::kUndoLineAdded, document.Layer(layer)->m_aLines.GetSize() - 1,
                        doc::LineArcSnapshot(l.kind, doc::LineValues(x1, y1, x2, y2), 0, 0, 0));
        view.PushUndo(std::move(step));
    }

    // A band between two arcs over a quarter turn in n segments, curve A at height 0 and B at
    // 80, each plan and elevation drawn by hand; every other plan line from its far end.
    void Wireframe(int n) {
        std::vector<std::array<double, 3>> a, b;
        for (int i = 0; i <= n; ++i) {
            const double phi = M_PI / 2 * i / n;
            a.push_back({100 * std::cos(phi), 100 * std::sin(phi), 0});
            b.push_back({60 * std::cos(phi), 60 * std::sin(phi), 80});
        }
        auto chain = [&](const auto& c, bool elevation, double dx) {
            for (std::size_t i = 0; i + 1 < c.size(); ++i) {
                const double y1 = elevation ? c[i][2] : c[i][1];
                const double y2 = elevation ? c[i + 1][2] : c[i + 1][1];
                if (!elevation && i % 2 == 1)
                    Draw(0, 1, c[i + 1][0] + dx, y2, c[i][0] + dx, y1);
                else
                    Draw(0, 1, c[i][0] + dx, y1, c[i + 1][0] + dx, y2);
            }
        };
        chain(a, false, 0);
        chain(b, false, 0);
        chain(a, true, 500);
        chain(b, true, 503);
        Draw(0, 3, a[0][0], a[0][1], b[0][0], b[0][1]);
        Draw(0, 4, a.back()[0], a.back()[1], b.back()[0], b.back()[1]);
        Draw(0, 5, a[0][0] + 500, a[0][2], b[0][0] + 503, b[0][2]);
    }

    std::string Records(int layer) const {
        std::string out;
        const doc::LayerGroup& g = *document.Layer(layer);
        auto add = [&](char tag, const doc::CLinia& l) {
            out += tag + std::to_string(l.kind) + " " + std::to_string(l.x1) + " " +
                   std::to_string(l.y1) + " " + std::to_string(l.x2) + " " + std::to_string(l.y2) +
                   "\n";
        };
        for (int i = 0; i < g.m_aLines.GetSize(); ++i) add('L', *g.m_aLines.GetAt(i));
        for (int i = 0; i < g.m_aDimensions.GetSize(); ++i) add('D', *g.m_aDimensions.GetAt(i));
        return out;
    }
    void Undo(int layer) {
        Layer(layer);
        view.OnCommand(static_cast<platform::res::CommandId>(edit::cmd::Undo.en));
    }
    void Redo(int layer) {
        Layer(layer);
        view.OnCommand(static_cast<platform::res::CommandId>(edit::cmd::Redo.en));
    }
};

}  // namespace

// The development goes beside what layer 1 holds; a second run of the same wireframe draws
// nothing twice; the command is one undo step in each layer it changed.
TEST(SolidSurfaceCommand, KeepsTheLidLayerAndUndoesAsOneStep) {
    SurfaceRig rig;
    rig.Wireframe(4);
    for (int i = 0; i < 4; ++i) rig.Draw(1, 1, 300 + 10 * i, 0, 300 + 10 * i, 50);
    const std::string lidBefore = rig.Records(1), bottomBefore = rig.Records(0);
    rig.Layer(0);
    models::standard::RegenerateModel(rig.view);

    const doc::LayerGroup& lid = *rig.document.Layer(1);
    ASSERT_EQ(lid.m_aLines.GetSize(), 4 + 2 + 2 * 4);
    EXPECT_EQ(lid.m_aDimensions.GetSize(), 2);
    EXPECT_EQ(rig.Records(1).substr(0, lidBefore.size()), lidBefore);
    const std::string lidAfter = rig.Records(1), bottomAfter = rig.Records(0);
    EXPECT_NE(bottomAfter, bottomBefore);  // turned lines and two dimension lines

    rig.Undo(1);
    EXPECT_EQ(rig.Records(1), lidBefore);
    rig.Redo(1);
    EXPECT_EQ(rig.Records(1), lidAfter);
    rig.Undo(0);
    EXPECT_EQ(rig.Records(0), bottomBefore);
    rig.Redo(0);
    EXPECT_EQ(rig.Records(0), bottomAfter);

    // The same wireframe again: what the first run drew is there, nothing is added twice.
    rig.Layer(0);
    models::standard::RegenerateModel(rig.view);
    EXPECT_EQ(rig.Records(1), lidAfter);
    EXPECT_EQ(rig.Records(0), bottomAfter);
    rig.Undo(1);
    EXPECT_EQ(rig.Records(1), lidBefore);
}
