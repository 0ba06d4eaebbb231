#include "tests/models/corrugated/CorrugatedProbe.h"

#include <algorithm>
#include <cmath>

#include "models/corrugated/FluteGenerator.h"

using namespace model_probe;

namespace corrugated_test {

void Typical(doc::ModelParams& p) {
    p.Closing = 0;
    p.Flute = "B";
    p.Thickness = 3.0f;
    p.OT = 1.5f;
    p.EffectiveThickness = 1.5f;
    p.FlapAllowance = 3.0;
    p.BoardKind = 1;
    p.BottomLocksL = p.BottomLocksW = p.CellsL = p.CellsW = 2;
    p.L = 300, p.W = 200, p.H = 150;
    // A .. O
    p.GF = 30, p.SC = 2, p.L2 = 35, p.W2 = 12, p.H2 = 20, p.SW = 6, p.SE = 1, p.TFH = 30;
    p.DLCB = 15, p.BEA = 5, p.MFA = 20, p.LLL = 50, p.LLW = 40, p.O = 30, p.TC = 12.5;
}

Fixture::Fixture() {
    Typical(p);
}

void Generate(doc::CVeltranoDoc& d, const std::string& name) {
    PrepareForGeneration(d);
    doc::ModelParams(d).ModelName = name;
    models::corrugated::GenerateFluteModel(d);
}

LayerProbe Fixture::Run(const std::string& name, int layer) {
    Generate(d, name);
    return LayerProbe(d, layer);
}

std::string DoubledOrEmptyLine(const LayerProbe& probe) {
    const auto& ls = probe.lines;
    auto text = [](const Seg& s) {
        return "(" + std::to_string(s.x1) + ", " + std::to_string(s.y1) + ")-(" +
               std::to_string(s.x2) + ", " + std::to_string(s.y2) + ")";
    };
    for (std::size_t i = 0; i < ls.size(); ++i) {
        const Seg& a = ls[i];
        const double dx = a.x2 - a.x1, dy = a.y2 - a.y1, len = std::hypot(dx, dy);
        if (!(len > 0.0)) return "zero-length " + text(a);
        if (a.kind < 1 || a.kind > 5) continue;
        const double ux = dx / len, uy = dy / len;
        for (std::size_t j = i + 1; j < ls.size(); ++j) {
            const Seg& b = ls[j];
            if (b.kind != a.kind) continue;
            auto off = [&](double x, double y) { return (x - a.x1) * uy - (y - a.y1) * ux; };
            if (std::fabs(off(b.x1, b.y1)) > 1e-6 || std::fabs(off(b.x2, b.y2)) > 1e-6) continue;
            const double t1 = (b.x1 - a.x1) * ux + (b.y1 - a.y1) * uy;
            const double t2 = (b.x2 - a.x1) * ux + (b.y2 - a.y1) * uy;
            if (std::min(len, std::max(t1, t2)) - std::max(0.0, std::min(t1, t2)) > 1e-6)
                return "doubled " + text(a) + " and " + text(b);
        }
    }
    return {};
}

}  // namespace corrugated_test
