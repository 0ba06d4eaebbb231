// Time per generation of each built FEFCO style, a thousand generations each, with the
// dispatcher's resets between generations as the program makes them.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchDocument.h"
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

void Generate(benchmark::State& state, std::string name) {
    bench::TimeGeneration(
        state,
        [&](doc::CVeltranoDoc& d) {
            doc::ModelParams p(d);
            SetBox(p);
            p.ModelName = name;
        },
        models::fefco::GenerateFefcoModel);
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
