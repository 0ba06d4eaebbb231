// Time per generation of each ECMA style, a thousand generations each, with the dispatcher's
// resets between generations as the program makes them.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchDocument.h"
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

void Generate(benchmark::State& state, std::string name) {
    bench::TimeGeneration(
        state,
        [&](doc::CVeltranoDoc& d) {
            SetCarton(d);
            doc::ModelParams(d).ModelName = name;
        },
        models::ecma::GenerateEcmaModel);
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
