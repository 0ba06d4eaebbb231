// Time per generation of each corrugated board sample that is drawn, at the values the sample
// dialog starts it with (its model and flute defaults, board B), a thousand generations each,
// with the dispatcher's resets between generations as the program makes them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchDocument.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/corrugated/FluteGenerator.h"
#include "models/standard/CatalogueDialogs.h"
#include "models/standard/CommandSupport.h"
#include "models/standard/CorrugatedDlgIds.h"
#include "platform/testing/ScriptedHost.h"

namespace {

namespace ms = models::standard;
using namespace ms::corrugateddlg;

// The factory settings' OT per flute F, E, B, C, EB, BC.
constexpr std::array<double, 6> kFactoryOT = {0.3, 0.5, 1, 1, 1.5, 2};

// For the samples the dialog doesn't list: board B as the dialog starts it, L 300, W 200, H 150,
// counts 2, the postal lock.
void SetFixed(doc::CVeltranoDoc& d, const std::string& model) {
    doc::ModelParams p(d);
    p.ModelName = model;
    p.Closing = 1;
    p.Flute.assign(1, 'B');  // gcc 12 -O2 warns falsely on the literal copy
    p.Thickness = 3.0f;
    p.OT = 1.5f;
    p.EffectiveThickness = 1.5f;
    p.FlapAllowance = 3.0;
    p.BottomLocksL = p.BottomLocksW = p.CellsL = p.CellsW = 2;
    p.L = 300, p.W = 200, p.H = 150;
    p.GF = 30, p.SC = 2, p.L2 = 35, p.W2 = 12, p.H2 = 20, p.SW = 6, p.SE = 1, p.TFH = 30;
    p.DLCB = 15, p.BEA = 5, p.MFA = 20, p.LLL = 50, p.LLW = 40, p.O = 30, p.TC = 12.5;
}

// The sample chosen in the dialog on board B and OK pressed, the values handed to the document
// as the command hands them; false when OK refuses the starting values.
bool SetSample(doc::CVeltranoDoc& d, const std::string& sample) {
    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    ms::CCustomCorrugatedDlg dlg;
    dlg.ApplyTexts(nullptr, 0);
    dlg.FluteOT = kFactoryOT;
    dlg.FluteText.assign(1, 'B');  // gcc 12 -O2 warns falsely on the literal copy
    dlg.Thickness = 3.0f;
    dlg.FirstShow = true;
    host.OnceDialog(ms::CCustomCorrugatedDlg::kTemplateId, [&](platform::testing::DialogDriver& g) {
        const std::vector<std::string> items = g.Items(kModel);
        const auto it = std::find(items.begin(), items.end(), sample);
        if (it != items.end()) {
            g.Select(kModel, static_cast<int>(it - items.begin()));
            g.Click(kOk);
        }
        if (!g.IsEnded()) g.Click(kCancel);
    });
    if (dlg.DoModal() != platform::ui::kOk) return false;
    doc::ModelParams p(d);
    p.ModelName = "FLUTE " + dlg.SampleName;
    p.Flute = dlg.FluteText;
    ms::SampleToDocument(dlg, d);
    p.FlapAllowance = dlg.FluteValue;
    const int flute = ms::FluteIndexOf(dlg.FluteText);
    p.OT = flute < 0 ? 0.0f : static_cast<float>(kFactoryOT[static_cast<std::size_t>(flute)]);
    p.EffectiveThickness = p.Thickness - p.OT;
    p.BoardKind = 1;
    return true;
}

void Generate(benchmark::State& state, std::string sample) {
    bool accepted = true;
    bench::TimeGeneration(
        state, [&](doc::CVeltranoDoc& d) { accepted = SetSample(d, sample); },
        models::corrugated::GenerateFluteModel);
    if (!accepted) state.SkipWithError("OK refuses the dialog's starting values");
}

void GenerateFixed(benchmark::State& state, std::string model) {
    bench::TimeGeneration(
        state, [&](doc::CVeltranoDoc& d) { SetFixed(d, model); },
        models::corrugated::GenerateFluteModel);
}

const int registered = [] {
    const std::vector<std::string>& listed = ms::CCustomCorrugatedDlg::SampleNames();
    for (const auto& test : models::corrugated::SampleTests()) {
        const std::string model = test.name;
        const std::string sample = model.substr(6);  // without "FLUTE "
        auto* b = std::find(listed.begin(), listed.end(), sample) != listed.end()
                      ? benchmark::RegisterBenchmark(model.c_str(), Generate, sample)
                      : benchmark::RegisterBenchmark((model + " (fixed values)").c_str(),
                                                     GenerateFixed, model);
        b->Iterations(1000)->Unit(benchmark::kMicrosecond);
    }
    return 0;
}();

}  // namespace
