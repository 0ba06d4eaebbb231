// What the benchmarks on documents share: a document environment without files, a repeatable
// spread of values, and the timing of a model generator with the dispatcher's resets.
#pragma once

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "doc/ModelData.h"

namespace bench {

// The program in C:\Veltrano\, and no file to read.
class NoFiles : public doc::DocEnvironment {
  public:
    std::string ProgramFolder() const override { return "C:\\Veltrano\\"; }
    std::string DatabaseFolder() const override { return "C:\\Veltrano\\Database\\"; }
    std::optional<std::string> ReadFile(const std::string&) const override { return std::nullopt; }
};

// A repeatable spread of values in [0, range).
struct Walk {
    unsigned state = 12345;
    double Next(double range) {
        state = state * 1103515245u + 12345u;
        return static_cast<double>((state >> 8) % 100000u) / 100000.0 * range;
    }
};

// The FEFCO benchmarks' box of L x W x H with its second length L2; every other parameter at
// the value all of them use.
inline void SetFefcoBox(doc::ModelParams& p, double L, double W, double H, double L2) {
    p.L = L;
    p.W = W;
    p.H = H;
    p.GF = 35;
    p.SW = 6;
    p.SE = 1;
    p.SC = 2;
    p.O = 20;
    p.DH = 40;
    p.TFH = 25;
    p.L2 = L2;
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

// A FEFCO 0201 of L x W x H with a glue flap of GF, the board and allowances the benchmarks
// that lay it out use.
inline void SetFefco0201(doc::ModelParams& p, double L, double W, double H, double GF) {
    p.ModelName = "FEFCO 0201";
    p.L = L;
    p.W = W;
    p.H = H;
    p.GF = GF;
    p.Thickness = 3.0f;
    p.OT = 1.0f;
    p.PA2 = 2;
    p.PA3 = p.PA4 = p.FlapAllowance = 3;
    p.PA5 = 2;
}

// The dispatcher's resets before a model is generated: layer 0 current, the model layers 0, 1,
// 6 and 7 emptied and their boxes reset.
inline void ResetModelLayers(doc::CVeltranoDoc& d) {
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

// Times generate(d) on a document that set(d) has given its model: the resets, then the
// generator, per iteration. Layer 0's line count at the end is the "lines" counter.
template <class Set, class Generate>
void TimeGeneration(benchmark::State& state, Set set, Generate generate) {
    doc::PlainDocEnvironment env;
    doc::CVeltranoDoc d{env};
    set(d);
    for (auto _ : state) {
        ResetModelLayers(d);
        generate(d);
        benchmark::DoNotOptimize(d.Layer(0)->m_aLines.GetSize());
    }
    state.counters["lines"] = static_cast<double>(d.Layer(0)->m_aLines.GetSize());
}

}  // namespace bench
