// Time per generation of each corrugated board sample that is drawn, a thousand generations
// each, with the dispatcher's resets between generations as the program makes them.
#include <benchmark/benchmark.h>

#include <string>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/corrugated/FluteGenerator.h"

namespace {

// Board B as the sample dialog starts it: L 300, W 200, H 150, counts 2, the postal lock.
void SetSample(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    p.Closing = 1;
    p.Flute.assign(1, 'B');  // gcc 12 -O2 warns falsely on the literal copy
    p.Thickness = 3.0f;
    p.OT = 1.5f;
    p.EffectiveThickness = 1.5f;
    p.FlapAllowance = 3.0;
    p.BottomLocksL = p.BottomLocksW = p.CellsL = p.CellsW = 2;
    p.L = 300, p.W = 200, p.H = 150;
    p.GF = 30, p.SC = 2, p.L2 = 35, p.W2 = 12, p.H2 = 20, p.SW = 6, p.SE = 1, p.TFH = 30;
    p.DLCB = 15, p.BEA = 5, p.MFA = 20, p.LLL = 50, p.LLW = 40, p.O = 30, p.TC = 12.5;
}

void Reset(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    for (int l : {0, 1, 6, 7}) {
        doc::LayerGroup* g = d.Layer(l);
        g->m_aLines.RemoveAll();
        g->m_aDimensions.RemoveAll();
        g->m_aArcs.RemoveAll();
        g->m_aTexts.RemoveAll();
        for (doc::LayerExtents* box : {d.DieBox(l), d.DimensionBox(l), d.OtherBox(l)})
            *box = doc::LayerExtents{100000.0, 100000.0, -100000.0, -100000.0};
    }
}

void Generate(benchmark::State& state, std::string name) {
    doc::PlainDocEnvironment env;
    doc::CVeltranoDoc d{env};
    SetSample(d);
    doc::ModelParams(d).ModelName = name;
    for (auto _ : state) {
        Reset(d);
        models::corrugated::GenerateFluteModel(d);
        benchmark::DoNotOptimize(d.Layer(0)->m_aLines.GetSize());
    }
    state.counters["lines"] = d.Layer(0)->m_aLines.GetSize();
}

const int registered = [] {
    for (const auto& test : models::corrugated::SampleTests()) {
        if (!models::corrugated::IsSampleBuilt(test.name)) continue;
        benchmark::RegisterBenchmark(test.name, Generate, std::string(test.name))
            ->Iterations(1000)
            ->Unit(benchmark::kMicrosecond);
    }
    return 0;
}();

}  // namespace
