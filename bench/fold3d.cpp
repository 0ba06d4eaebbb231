// The folded box: the panels and hinges of a die (goal: under 20 ms), for the catalogue drawing
// with the most rules (every FEFCO style at 300 x 200 x 150 and every ECMA style at
// 120 x 40 x 160 drawn once, before the timing, the largest kept) and for a sheet of 3 x 2
// FEFCO 0201 copies at 300 x 200 x 150; and the poses of that sheet's panels at a fold.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchDocument.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Records.h"
#include "fold/Fold.h"
#include "layout/Builders.h"
#include "models/ecma/EcmaGenerator.h"
#include "models/fefco/FefcoGenerator.h"

namespace {

std::size_t Rules(const doc::CVeltranoDoc& d, int layer) {
    const doc::LayerGroup* g = d.Layer(layer);
    return g ? static_cast<std::size_t>(g->m_aLines.GetSize() + g->m_aArcs.GetSize()) : 0;
}

// The drawing with the most rules on its first layer, and its name.
struct Largest {
    bench::NoFiles env;
    std::unique_ptr<doc::CVeltranoDoc> d;
    std::string name;
};

Largest& LargestDrawing() {
    static Largest largest = [] {
        Largest l;
        models::fefco::Install();
        models::ecma::Install();
        std::size_t most = 0;
        auto consider = [&](const std::string& name, bool fefco) {
            auto d = std::make_unique<doc::CVeltranoDoc>(l.env);
            doc::ModelParams p(*d);
            bench::SetFefcoBox(p, fefco ? 300 : 120, fefco ? 200 : 40, fefco ? 150 : 160, 280);
            p.ModelName = name;
            if (!fefco) p.Thickness = 0.5f, p.OT = 0, p.GF = 13, p.SC = 0.5, p.TFH = 18;
            p.EffectiveThickness = p.Thickness - p.OT;
            bench::ResetModelLayers(*d);
            fefco ? models::fefco::GenerateFefcoModel(*d) : models::ecma::GenerateEcmaModel(*d);
            if (Rules(*d, 0) > most) {
                most = Rules(*d, 0);
                l.d = std::move(d);
                l.name = name;
            }
        };
        for (const std::string& name : models::fefco::AllStyleNames()) consider(name, true);
        for (const std::string& text : models::ecma::AllEcmaStyleTexts())
            consider(text.rfind("ECMA ", 0) == 0 ? text : "ECMA " + text, false);
        return l;
    }();
    return largest;
}

void Counters(benchmark::State& state, const fold::Net& net, std::size_t rules) {
    state.counters["rules"] = static_cast<double>(rules);
    state.counters["panels"] = static_cast<double>(net.panels.size());
    state.counters["hinges"] = static_cast<double>(net.hinges.size());
}

void NetOfLargestDrawing(benchmark::State& state) {
    Largest& l = LargestDrawing();
    state.SetLabel(l.name);
    fold::Net net;
    for (auto _ : state) {
        net = fold::BuildNet(*l.d, doc::layer::Bottom);
        benchmark::DoNotOptimize(net.panels.data());
    }
    Counters(state, net, Rules(*l.d, 0));
}

// A 3 x 2 sheet of FEFCO 0201 copies, edge to edge.
struct Sheet {
    bench::NoFiles env;
    doc::CVeltranoDoc d{env};
    Sheet() {
        doc::ModelParams p(d);
        bench::SetFefco0201(p, 300, 200, 150, 35);
        models::fefco::GenerateFefcoModel(d);
        doc::LayoutGrid& g = *d.Grid(doc::layer::LayoutBottom);
        g.pattern = 0;
        g.columns = 3;
        g.rows = 2;
        g.gapX = g.gapY = 5;
        layout::BuildLayout(d, doc::layer::LayoutBottom);
    }
};

void NetOfLayout(benchmark::State& state) {
    Sheet sheet;
    fold::Net net;
    for (auto _ : state) {
        net = fold::BuildNet(sheet.d, doc::layer::LayoutBottom);
        benchmark::DoNotOptimize(net.panels.data());
    }
    Counters(state, net, Rules(sheet.d, doc::layer::LayoutBottom));
}

void PosesOfLayout(benchmark::State& state) {
    Sheet sheet;
    const fold::Net net = fold::BuildNet(sheet.d, doc::layer::LayoutBottom);
    std::vector<double> angles;
    for (const auto& h : net.hinges) angles.push_back(h.angle);
    for (auto _ : state) {
        const auto poses = fold::FoldPoses(net, angles, 0.5, net.base);
        benchmark::DoNotOptimize(poses.data());
    }
    Counters(state, net, Rules(sheet.d, doc::layer::LayoutBottom));
}

BENCHMARK(NetOfLargestDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(NetOfLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(PosesOfLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
