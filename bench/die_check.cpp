// Time of OK in a catalogue dialog whose die check refuses the sizes: the model drawn aside and
// its die checked, then the search for the nearest sound size as the refusal runs it, at its
// longest (no size draws, so every step of every size is tried), for each FEFCO style (board
// B, 300 x 200 x 150), each ECMA style (0.5 mm board, 120 x 40 x 160), each custom corrugated
// sample (board B, 300 x 200 x 150) and each folding-carton sample the dialog lists (its row of
// defaults and rules on a 200 x 150 x 50 box), and the slowest refusals met (FEFCO styles at
// 1195 x 10 x 894 on 5.7 mm board). The figure is per OK; the counter "checks" is how
// many dies the search drew and checked, "refused" how many of those the die check refused.
// Last, one sound die of FEFCO 0432 and of ECMA C10.40.20.20 drawn and checked as the search
// does it, and its blank's checks alone, again and again: the figures a change to the check
// itself is measured by.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchDocument.h"
#include "doc/BlankRim.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Records.h"
#include "models/catalogue/FoldingSampleRules.h"
#include "models/corrugated/FluteGenerator.h"
#include "models/ecma/EcmaGenerator.h"
#include "models/fefco/FefcoGenerator.h"
#include "models/folding/FoldingGenerator.h"
#include "models/folding/Samples.h"
#include "models/standard/CatalogueDialogs.h"
#include "models/standard/DieCheck.h"
#include "models/standard/Dispatcher.h"

namespace {

namespace mc = models::catalogue;
namespace mf = models::folding;
namespace ms = models::standard;

void Fefco(doc::CVeltranoDoc& d, const std::string& style, const ms::Sizes& s) {
    doc::ModelParams p(d);
    bench::SetFefcoBox(p, s[0], s[1], s[2], 280);
    p.ModelName = style;
    p.Flute.assign(1, 'B');
    p.EffectiveThickness = p.Thickness - p.OT;
}

// The slowest refusals met: board 5.7 mm thick, far from the style's own sizes.
void FefcoThick(doc::CVeltranoDoc& d, const std::string& style, const ms::Sizes& s) {
    Fefco(d, style, s);
    doc::ModelParams p(d);
    p.Thickness = 5.7f;
    p.EffectiveThickness = p.Thickness - p.OT;
}

// The ECMA benchmark's carton of 0.5 mm board, at the sizes.
void Ecma(doc::CVeltranoDoc& d, const std::string& style, const ms::Sizes& s) {
    doc::ModelParams p(d);
    p.ModelName = style;
    p.Closing = 1;
    p.Thickness = 0.5f;
    p.BottomLocksL = p.BottomLocksW = p.LidLocksL = p.LidLocksW = 2;
    p.CellsL = p.CellsW = 2;
    p.L = s[0], p.W = s[1], p.H = s[2];
    p.L2 = 130, p.W2 = 54, p.H2 = 30;
    p.GF = 13, p.SC = 0.5, p.DH = 30, p.SL = 6, p.W1 = 10;
    p.TFH = 18, p.SLH = 10, p.DLCB = 5, p.BEA = 10, p.MFA = 20;
    p.LLL = p.LLW = p.LidLLL = p.LidLLW = 20;
    p.O = 10, p.TC = 8;
}

void Corrugated(doc::CVeltranoDoc& d, const std::string& sample, const ms::Sizes& s) {
    doc::ModelParams p(d);
    p.ModelName = "FLUTE " + sample;
    p.Closing = 0;
    p.Flute.assign(1, 'B');  // gcc 12 -O2 warns falsely on the literal copy
    p.Thickness = 3.0f;
    p.OT = 1.0f;
    p.EffectiveThickness = 2.0f;
    p.FlapAllowance = 3.0;
    p.BoardKind = 1;
    p.BottomLocksL = p.BottomLocksW = p.CellsL = p.CellsW = 2;
    p.L = s[0], p.W = s[1], p.H = s[2];
}

void Folding(doc::CVeltranoDoc& d, const std::string& sample, const ms::Sizes& s) {
    mc::FoldingEntries e;
    e.model = sample;
    e.L = 200, e.W = 150, e.H = 50;
    mc::ModelTypeRefresh(e, false);
    doc::ModelParams p(d);
    p.ModelName = "FOLDING " + sample;
    p.Closing = e.lockType;
    p.Thickness = e.t;
    p.L = s[0], p.W = s[1], p.H = s[2];
    for (int i = 0; i < 15; ++i)
        mf::ParamField(p, static_cast<char>('A' + i)) = e.P[static_cast<std::size_t>(i)];
    for (int i = 0; i < 4; ++i)
        mf::CountField(p, static_cast<char>('A' + i)) =
            static_cast<int>(e.N[static_cast<std::size_t>(i)]);
}

using Fill = void (*)(doc::CVeltranoDoc&, const std::string&, const ms::Sizes&);

void RefusedOk(benchmark::State& state, Fill fill, std::string sample, ms::Sizes typed) {
    bench::NoFiles env;
    doc::CVeltranoDoc d{env};
    int checks = 0, refused = 0;
    for (auto _ : state) {
        checks = refused = 0;
        auto check = [&](const ms::Sizes& s, bool area, bool judging = false) {
            ++checks;
            return ms::CheckDieAside(
                d, [&](doc::CVeltranoDoc& aside) { fill(aside, sample, s); }, area, judging);
        };
        // As OK runs it (models/standard/ModelCommands.cpp): the whole check, the search
        // without the area, and the whole check of the size it settles on.
        benchmark::DoNotOptimize(check(typed, true).kind);
        const ms::SizeAdvice advice = ms::NearestSoundSize(typed, [&](const ms::Sizes& s) {
            if (check(s, false, true)) ++refused;
            return false;
        });
        benchmark::DoNotOptimize(check(typed, true).kind);
        benchmark::DoNotOptimize(advice.value);
    }
    state.counters["checks"] = checks;
    state.counters["refused"] = refused;
}

const int registered = [] {
    models::corrugated::Install();
    mf::Install();
    models::fefco::Install();
    models::ecma::Install();
    for (const std::string& name : models::fefco::AllStyleNames())
        benchmark::RegisterBenchmark(name.c_str(), RefusedOk, &Fefco, name,
                                     ms::Sizes{300, 200, 150})
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    for (const char* style :
         {"FEFCO 0425", "FEFCO 0802", "FEFCO 0772", "FEFCO 0703", "FEFCO 0469", "FEFCO 0703 v2"})
        benchmark::RegisterBenchmark((std::string(style) + " 1195 x 10 x 894 t 5,7").c_str(),
                                     RefusedOk, &FefcoThick, std::string(style),
                                     ms::Sizes{1195, 10, 894})
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    for (const std::string& text : models::ecma::AllEcmaStyleTexts()) {
        const std::string name = text.rfind("ECMA ", 0) == 0 ? text : "ECMA " + text;
        benchmark::RegisterBenchmark(name.c_str(), RefusedOk, &Ecma, name, ms::Sizes{120, 40, 160})
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    for (const std::string& sample : ms::CCustomCorrugatedDlg::SampleNames())
        benchmark::RegisterBenchmark(("FLUTE " + sample).c_str(), RefusedOk, &Corrugated, sample,
                                     ms::Sizes{300, 200, 150})
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    for (const std::string& sample : mc::FoldingSampleNames())
        benchmark::RegisterBenchmark(("FOLDING " + sample).c_str(), RefusedOk, &Folding, sample,
                                     ms::Sizes{200, 150, 50})
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return 0;
}();

}  // namespace

namespace {

// One sound die of the slowest refusals, drawn and checked again and again as the search does
// it (the area left out), and its bottom layer's checks alone: the figures a change to the
// check is measured by, steadier than one search.
void OneDie(benchmark::State& state, Fill fill, std::string sample, ms::Sizes s) {
    bench::NoFiles env;
    doc::CVeltranoDoc d{env};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ms::CheckDieAside(
                d, [&](doc::CVeltranoDoc& aside) { fill(aside, sample, s); }, false)
                .kind);
}
void OneBlank(benchmark::State& state, Fill fill, std::string sample, ms::Sizes s) {
    bench::NoFiles env;
    doc::CVeltranoDoc d{env};
    fill(d, sample, s);
    const doc::OutlineKind kind = ms::OutlineKindOf(d.m_strModelName);
    doc::ResetForGeneration(d);
    for (doc::GeneratorKey key : ms::GeneratorsFor(d.m_strModelName)) doc::RunGenerator(d, key);
    const doc::DieShape shape = doc::ReadDieShape(d, doc::layer::Bottom);
    for (auto _ : state) benchmark::DoNotOptimize(doc::BlankFault(shape, kind).kind);
    state.counters["lines"] = static_cast<double>(shape.lines.size() + shape.arcs.size());
    state.counters["sound"] = doc::BlankFault(shape, kind) ? 0 : 1;
}

const int registeredOne = [] {
    for (auto* f : {&OneDie, &OneBlank}) {
        const char* what = f == &OneDie ? "one die drawn and checked: " : "one blank checked: ";
        benchmark::RegisterBenchmark((std::string(what) + "FEFCO 0432").c_str(), f, &Fefco,
                                     std::string("FEFCO 0432"), ms::Sizes{300, 200, 150});
        benchmark::RegisterBenchmark((std::string(what) + "ECMA C10.40.20.20").c_str(), f, &Ecma,
                                     std::string("ECMA C10.40.20.20 HehagonalSamePanelTuck"),
                                     ms::Sizes{120, 40, 160});
    }
    return 0;
}();

}  // namespace
