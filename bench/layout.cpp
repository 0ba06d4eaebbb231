// The "Optimal" search of the layout command on a 2000 x 1500 mm sheet (goal: under 10 ms a
// search), for a generated FEFCO 0201 and for a small rectangular sample, which makes the most
// passes; and one full build of the chosen layout. Samples of 5 and 1.4 mm start the search at
// up to six million ups a kind.
#include <benchmark/benchmark.h>

#include "BenchDocument.h"
#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "layout/Arrange.h"
#include "layout/Builders.h"
#include "models/fefco/FefcoGenerator.h"

namespace {

void Sheet(doc::CVeltranoDoc& d) {
    doc::SheetSpec& s = *d.Sheet(2);
    s.choice = 3;
    s.width = 2000;
    s.height = 1500;
    s.bottomMargin = 10;
    s.minTopMargin = s.minLeftMargin = s.minRightMargin = 5;
    d.Grid(2)->gapX = d.Grid(2)->gapY = 3;
}

void Generate0201(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    bench::SetFefco0201(p, 300, 200, 150, 35);
    models::fefco::GenerateFefcoModel(d);
}

void Rectangle(doc::CVeltranoDoc& d, double w, double h) {
    d.m_nCurrentLayer = 0;
    d.AddLine(1, 0, 0, w, 0);
    d.AddLine(1, w, 0, w, h);
    d.AddLine(1, w, h, 0, h);
    d.AddLine(1, 0, h, 0, 0);
}

void Search(benchmark::State& state, bool fefco) {
    doc::PlainDocEnvironment env;
    doc::CVeltranoDoc d{env};
    if (fefco)
        Generate0201(d);
    else
        Rectangle(d, 60, 40);
    Sheet(d);
    for (auto _ : state) {
        d.Grid(2)->pattern = 20;
        layout::SearchOptimalKind(d, 2);
        benchmark::DoNotOptimize(d.Grid(2)->columns);
    }
    state.counters["ups"] = d.Grid(2)->columns * d.Grid(2)->rows;
    state.counters["kind"] = d.Grid(2)->pattern;
}

void SearchAndBuild(benchmark::State& state) {
    doc::PlainDocEnvironment env;
    doc::CVeltranoDoc d{env};
    Generate0201(d);
    Sheet(d);
    for (auto _ : state) {
        d.Grid(2)->pattern = 20;
        layout::SearchOptimalKind(d, 2);
        layout::BuildLayout(d, 2);
        benchmark::DoNotOptimize(d.Layer(2)->m_aLines.GetSize());
    }
    state.counters["lines"] = d.Layer(2)->m_aLines.GetSize();
}

// Copies edge to edge, whose shared edges the build cuts once: a FEFCO 0201 32 x 32 at gap 0 on
// no sheet (1,024 ups, 40,000 lines).
void BuildEdgeToEdge(benchmark::State& state) {
    doc::PlainDocEnvironment env;
    doc::CVeltranoDoc d{env};
    Generate0201(d);
    doc::LayoutGrid& g = *d.Grid(2);
    g.pattern = 0;
    g.columns = g.rows = 32;
    g.gapX = g.gapY = 0;
    for (auto _ : state) {
        layout::BuildLayout(d, 2);
        benchmark::DoNotOptimize(d.Layer(2)->m_aLines.GetSize());
    }
    state.counters["lines"] = d.Layer(2)->m_aLines.GetSize();
}

// A tiny square sample: the counts start at twice the sheet over its side.
void SearchTiny(benchmark::State& state, double side) {
    doc::PlainDocEnvironment env;
    doc::CVeltranoDoc d{env};
    Rectangle(d, side, side);
    Sheet(d);
    for (auto _ : state) {
        d.Grid(2)->pattern = 20;
        layout::SearchOptimalKind(d, 2);
        benchmark::DoNotOptimize(d.Grid(2)->columns);
    }
    state.counters["ups"] = static_cast<double>(d.Grid(2)->columns) * d.Grid(2)->rows;
}

BENCHMARK_CAPTURE(Search, fefco_0201, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, rectangle_60x40, false)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchAndBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildEdgeToEdge)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchTiny, square_5mm, 5.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchTiny, square_1_4mm, 1.4)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
