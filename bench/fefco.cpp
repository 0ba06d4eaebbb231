// Time per generation of each built FEFCO style, a thousand generations each, with the
// dispatcher's resets between generations as the program makes them.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchDocument.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/FefcoGenerator.h"

namespace {

void Generate(benchmark::State& state, std::string name) {
    bench::TimeGeneration(
        state,
        [&](doc::CVeltranoDoc& d) {
            doc::ModelParams p(d);
            bench::SetFefcoBox(p, 300, 200, 150, 280);
            p.ModelName = name;
        },
        models::fefco::GenerateFefcoModel);
}

const int registered = [] {
    for (const std::string& name : models::fefco::AllStyleNames())
        benchmark::RegisterBenchmark(name.c_str(), Generate, name)
            ->Iterations(1000)
            ->Unit(benchmark::kMicrosecond);
    return 0;
}();

}  // namespace
