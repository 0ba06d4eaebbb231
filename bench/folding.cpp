// Time per generation of each of the folding-carton sample tests, a thousand generations each,
// at the values the sample dialog sets for the model on a 200 x 150 x 100 box, with the
// dispatcher's resets between generations. Tests whose drawing is not built draw nothing.
#include <benchmark/benchmark.h>

#include <string>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/catalogue/FoldingSampleRules.h"
#include "models/folding/FoldingGenerator.h"
#include "models/folding/Samples.h"

namespace {

namespace mc = models::catalogue;
namespace mf = models::folding;

void SetSample(doc::CVeltranoDoc& d, const std::string& listed) {
    mc::FoldingEntries e;
    e.model = listed;
    e.L = 200, e.W = 150, e.H = 100;
    mc::ModelTypeRefresh(e, false);
    doc::ModelParams p(d);
    p.ModelName = "FOLDING " + listed;
    p.Thickness = e.t;
    p.L = e.L, p.W = e.W, p.H = e.H;
    p.Closing = e.lockType;
    for (char c = 'A'; c <= 'O'; ++c) mf::ParamField(p, c) = e.Par(c);
    for (char c = 'A'; c <= 'D'; ++c) mf::CountField(p, c) = static_cast<int>(e.N[c - 'A']);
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

void Generate(benchmark::State& state, std::string listed) {
    doc::PlainDocEnvironment env;
    doc::CVeltranoDoc d{env};
    SetSample(d, listed);
    for (auto _ : state) {
        Reset(d);
        mf::GenerateFoldingModel(d);
        benchmark::DoNotOptimize(d.Layer(0)->m_aLines.GetSize());
    }
    state.counters["lines"] = d.Layer(0)->m_aLines.GetSize();
    state.counters["arcs"] = d.Layer(0)->m_aArcs.GetSize();
}

const int registered = [] {
    const auto& texts = mf::AllFoldingTestTexts();
    for (int n = 1; n <= mf::kFoldingTestCount; ++n) {
        std::string listed = texts[static_cast<std::size_t>(n - 1)];
        if (listed.rfind("FOLDING ", 0) == 0) listed.erase(0, 8);
        const std::string label =
            std::to_string(n) + " " + listed + (mf::IsFoldingTestBuilt(n) ? "" : " (not built)");
        benchmark::RegisterBenchmark(label.c_str(), Generate, listed)
            ->Iterations(1000)
            ->Unit(benchmark::kMicrosecond);
    }
    return 0;
}();

}  // namespace
