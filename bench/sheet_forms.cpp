// The mixed-items sheet form on a 2000 x 1500 sheet of small items: the time per form and its
// growth with the number of copies placed (each copy resumes the search where the one before
// was put, so the whole packing stays near linear in the copies).
#include <benchmark/benchmark.h>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/catalogue/MixedForm.h"
#include "models/catalogue/SheetForms.h"

namespace {

void MixedForm(benchmark::State& state) {
    const int copies = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        doc::CVeltranoDoc d;
        doc::ModelParams p(d);
        p.Closing = 1;
        p.LLW = 2000;
        p.LLL = 1500;
        p.W2 = 2;
        p.O = 5;
        p.TC = 5;
        // Three kinds of small item, the circles and ellipses a fifth each.
        d.m_aFormSlots[0] = {0, 20, 12, copies * 3 / 5};
        d.m_aFormSlots[1] = {1, 14, 0, copies / 5};
        d.m_aFormSlots[2] = {2, 16, 10, copies / 5};
        doc::ResetForGeneration(d);
        state.ResumeTiming();
        models::catalogue::GenerateFormMixedItems(d);
        benchmark::DoNotOptimize(d.Layer(0)->m_aLines.GetSize());
    }
    state.SetComplexityN(copies);
}
BENCHMARK(MixedForm)->RangeMultiplier(2)->Range(500, 8000)->Complexity()->Unit(
    benchmark::kMillisecond);

void RectangleGrid(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        doc::CVeltranoDoc d;
        doc::ModelParams p(d);
        p.CellsW = 100;
        p.CellsL = 100;
        p.W = 15;
        p.H = 10;
        p.L = 2;
        p.W2 = 2;
        p.H2 = 2;
        doc::ResetForGeneration(d);
        state.ResumeTiming();
        models::catalogue::GenerateFormRectangles(d);
        benchmark::DoNotOptimize(d.Layer(0)->m_aArcs.GetSize());
    }
}
BENCHMARK(RectangleGrid)->Unit(benchmark::kMillisecond);

}  // namespace
