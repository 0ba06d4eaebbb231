// Time per generation of each folding-carton sample that is drawn, at the values the sample
// dialog starts it with, a thousand generations each, with the dispatcher's resets between
// generations. A sample's benchmark name lists the generator's tests its name passes.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchDocument.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/catalogue/FoldingSampleRules.h"
#include "models/folding/FoldingGenerator.h"
#include "models/folding/Samples.h"

namespace {

namespace mc = models::catalogue;
namespace mf = models::folding;

// The model as the dialog's OK hands it to the document: the model's defaults and rules run
// as choosing the sample runs them.
void SetSample(doc::CVeltranoDoc& d, const std::string& sample) {
    mc::FoldingEntries e;
    e.model = sample;
    mc::ModelTypeRefresh(e, false);
    doc::ModelParams p(d);
    p.ModelName = "FOLDING " + sample;
    p.Closing = e.lockType;
    p.Thickness = e.t;
    p.L = e.L, p.W = e.W, p.H = e.H;
    for (char c = 'A'; c <= 'O'; ++c) mf::ParamField(p, c) = e.Par(c);
    for (int i = 0; i < 4; ++i)
        mf::CountField(p, static_cast<char>('A' + i)) =
            static_cast<int>(e.N[static_cast<std::size_t>(i)]);
    d.m_nBoardKind = 0;
}

void Generate(benchmark::State& state, std::string sample) {
    bench::TimeGeneration(
        state, [&](doc::CVeltranoDoc& d) { SetSample(d, sample); }, mf::GenerateFoldingModel);
}

const int registered = [] {
    for (const std::string& sample : mc::FoldingSampleNames()) {
        const std::string model = "FOLDING " + sample;
        if (!mf::IsFoldingModelBuilt(model)) continue;
        std::string name = model + " [tests";
        for (int n : mf::MatchingFoldingTests(model)) name += " " + std::to_string(n);
        name += "]";
        benchmark::RegisterBenchmark(name.c_str(), Generate, sample)
            ->Iterations(1000)
            ->Unit(benchmark::kMicrosecond);
    }
    // Built samples the dialog does not list: their names as the generator tests them, with
    // the values their dialog rules give.
    for (int n = 1; n <= mf::kFoldingTestCount; ++n) {
        if (!mf::IsFoldingTestBuilt(n)) continue;
        bool listed = false;
        for (const std::string& sample : mc::FoldingSampleNames())
            for (int m : mf::MatchingFoldingTests("FOLDING " + sample)) listed |= m == n;
        const std::string& text = mf::AllFoldingTestTexts()[static_cast<std::size_t>(n - 1)];
        if (listed || text.rfind("FOLDING ", 0) != 0) continue;
        const std::string name = text + " [tests " + std::to_string(n) + "]";
        benchmark::RegisterBenchmark(name.c_str(), Generate, text.substr(8))
            ->Iterations(1000)
            ->Unit(benchmark::kMicrosecond);
    }
    return 0;
}();

}  // namespace
