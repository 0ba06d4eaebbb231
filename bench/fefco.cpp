// Time per generation of each built FEFCO style, a thousand generations each, with the
// dispatcher's resets between generations as the program makes them.
#include <benchmark/benchmark.h>

#include <string>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/FefcoGenerator.h"

namespace {

void SetBox(doc::ModelParams& p) {
    p.L = 300;
    p.W = 200;
    p.H = 150;
    p.GF = 35;
    p.SW = 6;
    p.SE = 1;
    p.SC = 2;
    p.O = 20;
    p.DH = 40;
    p.TFH = 25;
    p.L2 = 280;
    p.W2 = 30;
    p.H2 = 60;
    p.PA2 = 2;
    p.PA3 = p.PA4 = p.FlapAllowance = 3;
    p.PA5 = 2;
    p.HA = 4;
    p.FA = 1;
    p.Thickness = 3.0f;
    p.OT = 1.0f;
    p.BottomLocksL = p.BottomLocksW = p.LidLocksL = p.LidLocksW = 2;
    p.LLL = p.LLW = p.LidLLL = p.LidLLW = 20;
}

void Reset(doc::CVeltranoDoc& d) {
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
    doc::ModelParams p(d);
    SetBox(p);
    p.ModelName = name;
    for (auto _ : state) {
        Reset(d);
        models::fefco::GenerateFefcoModel(d);
        benchmark::DoNotOptimize(d.Layer(0)->m_aLines.GetSize());
    }
    state.counters["lines"] = d.Layer(0)->m_aLines.GetSize();
}

const int registered = [] {
    for (const std::string& name : models::fefco::AllStyleNames())
        if (models::fefco::IsStyleBuilt(name))
            benchmark::RegisterBenchmark(name.c_str(), Generate, name)
                ->Iterations(1000)
                ->Unit(benchmark::kMicrosecond);
    return 0;
}();

}  // namespace
