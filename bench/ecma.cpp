// Time per generation of each ECMA style, a thousand generations each, with the dispatcher's
// resets between generations as the program makes them.
#include <benchmark/benchmark.h>

#include <string>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/ecma/EcmaGenerator.h"

namespace {

// A folding carton of 0.5 mm board, two locks on each end, glue marks on.
void SetCarton(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    p.Closing = 1;
    p.Thickness = 0.5f;
    p.BottomLocksL = p.BottomLocksW = p.LidLocksL = p.LidLocksW = 2;
    p.CellsL = p.CellsW = 2;
    p.L = 120, p.W = 50, p.H = 90;
    p.L2 = 130, p.W2 = 54, p.H2 = 30;
    p.GF = 13, p.SC = 0.5, p.DH = 30, p.SL = 6, p.W1 = 10;
    p.TFH = 18, p.SLH = 10, p.DLCB = 5, p.BEA = 10, p.MFA = 20;
    p.LLL = p.LLW = p.LidLLL = p.LidLLW = 20;
    p.O = 10, p.TC = 8;
    d.m_bGlueZoneOn = 1;
    d.m_dGlueZoneWidth = 4.0;
    d.m_dGlueZoneInset = 3.0;
    d.m_nGlueZoneKind = 21;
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
    SetCarton(d);
    doc::ModelParams(d).ModelName = name;
    for (auto _ : state) {
        Reset(d);
        models::ecma::GenerateEcmaModel(d);
        benchmark::DoNotOptimize(d.Layer(0)->m_aLines.GetSize());
    }
    state.counters["lines"] = d.Layer(0)->m_aLines.GetSize();
}

const int registered = [] {
    for (const std::string& text : models::ecma::AllEcmaStyleTexts()) {
        const std::string name = text.rfind("ECMA ", 0) == 0 ? text : "ECMA " + text;
        benchmark::RegisterBenchmark(name.c_str(), Generate, name)
            ->Iterations(1000)
            ->Unit(benchmark::kMicrosecond);
    }
    return 0;
}();

}  // namespace
