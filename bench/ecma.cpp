// Time per generation of each ECMA style, a thousand generations each, with the dispatcher's
// resets between generations as the program makes them; the tapered tubes also at three sizes.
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

// The tapered tubes, whose layout measures the fanned blank's widest row, at three sizes: a
// small one, the carton above and a tall one (the die's height grows with H).
struct TubeSize {
    const char* label;
    double L, W, H;
};
constexpr TubeSize kTubeSizes[] = {
    {"60x30x40", 60, 30, 40}, {"120x50x90", 120, 50, 90}, {"300x200x400", 300, 200, 400}};

void GenerateTube(benchmark::State& state, std::string name, TubeSize size) {
    bench::TimeGeneration(
        state,
        [&](doc::CVeltranoDoc& d) {
            SetCarton(d);
            doc::ModelParams p(d);
            p.ModelName = name;
            p.L = size.L, p.W = size.W, p.H = size.H;
            p.L2 = 1.1 * size.L, p.W2 = 1.08 * size.W;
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
    for (const char* style : {"C20.20.55.01", "C20.20.55.20", "C20.20.60.01", "C20.20.60.20"})
        for (const TubeSize& size : kTubeSizes) {
            const std::string name = std::string("ECMA ") + style;
            benchmark::RegisterBenchmark(
                ("Tapered " + std::string(style) + "/" + size.label).c_str(), GenerateTube, name,
                size)
                ->Iterations(200)
                ->Unit(benchmark::kMicrosecond);
        }
    return 0;
}();

}  // namespace
