// Time per generation of each folding-carton sample test that is drawn, at the values the
// sample dialog starts it with (its row of defaults and rules on a 200 x 150 x 50 box), a
// thousand generations each, with the dispatcher's resets between generations.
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

// The dialog's entries for the sample, written to the document as its OK does.
void SetSample(doc::CVeltranoDoc& d, const std::string& text) {
    const std::string listed = text.rfind("FOLDING ", 0) == 0 ? text.substr(8) : text;
    mc::FoldingEntries e;
    e.model = listed;
    e.L = 200, e.W = 150, e.H = 50;
    mc::ModelTypeRefresh(e, false);
    doc::ModelParams p(d);
    p.ModelName = "FOLDING " + listed;
    p.Closing = e.lockType;
    p.Thickness = e.t;
    p.L = e.L, p.W = e.W, p.H = e.H;
    for (int i = 0; i < 15; ++i)
        mf::ParamField(p, static_cast<char>('A' + i)) = e.P[static_cast<std::size_t>(i)];
    for (int i = 0; i < 4; ++i)
        mf::CountField(p, static_cast<char>('A' + i)) =
            static_cast<int>(e.N[static_cast<std::size_t>(i)]);
}

void Generate(benchmark::State& state, std::string text) {
    doc::PlainDocEnvironment env;
    doc::CVeltranoDoc d{env};
    for (auto _ : state) {
        // Some samples write their inputs (parameter H): every run starts from the dialog's.
        state.PauseTiming();
        SetSample(d, text);
        bench::ResetModelLayers(d);
        state.ResumeTiming();
        mf::GenerateFoldingModel(d);
        benchmark::DoNotOptimize(d.Layer(0)->m_aLines.GetSize());
    }
    int lines = 0;
    for (int l : {0, 1, 6, 7}) lines += d.Layer(l)->m_aLines.GetSize();
    state.counters["lines"] = lines;
}

const int registered = [] {
    const auto& texts = mf::AllFoldingTestTexts();
    for (int n = 1; n <= mf::kFoldingTestCount; ++n) {
        const std::string& text = texts[static_cast<std::size_t>(n - 1)];
        const std::string label = std::to_string(n) + " " + text;
        benchmark::RegisterBenchmark(label.c_str(), Generate, text)
            ->Iterations(1000)
            ->Unit(benchmark::kMicrosecond);
    }
    // Built samples the dialog does not list: their names as the generator tests them, with
    // the values their dialog rules give.
    for (int n = 1; n <= mf::kFoldingTestCount; ++n) {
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
