#pragma once
#include <string>
#include <utility>
#include <vector>

#include "doc/ModelData.h"
#include "models/folding/FoldingGenerator.h"
#include "models/folding/Samples.h"
#include "tests/models/probe/ModelProbe.h"

namespace folding_test {

using model_probe::ArcRec;
using model_probe::Box;
using model_probe::LayerProbe;
using model_probe::Seg;

// A document whose sample is set by its sizes, named parameters {{'A', 30}, {'M', 2.5}} (A to
// O) and named element counts {{'A', 3}} (A to D).
struct Sample : model_probe::TestDoc {
    doc::ModelParams p{d};
    doc::NestingData n{d};
    Sample(float thickness, double L, double W, double H,
           std::initializer_list<std::pair<char, double>> params = {},
           std::initializer_list<std::pair<char, int>> counts = {}) {
        p.Thickness = thickness;
        p.L = L;
        p.W = W;
        p.H = H;
        for (const auto& [name, v] : params) models::folding::ParamField(p, name) = v;
        for (const auto& [name, v] : counts) models::folding::CountField(p, name) = v;
    }
    // The dispatcher's resets, then the generator on the name.
    void Run(const std::string& name, int currentLayer = 0) {
        p.ModelName = name;
        model_probe::PrepareForGeneration(d);
        d.m_nCurrentLayer = currentLayer;
        models::folding::GenerateFoldingModel(d);
    }
    LayerProbe Layer(int layer) const { return LayerProbe(d, layer); }
};

// The model name that the catalogue gives test n (1 to 77): its text, with the dialog's prefix
// where the text has none.
std::string CatalogueName(int n);

// The first two records of one die kind (1 to 5) that lie along each other for a stretch (a
// double cut or crease), or a die record of no length, described; empty for none.
std::string OverlapOrEmpty(const LayerProbe& probe);

// The outline check with the perforation lines counted as cuts (the glue teeth of the
// developed solids are the edge of their pieces).
std::string OutlineWithTeeth(const LayerProbe& probe);

// The outline check against the box of the knife records alone, for blanks whose other die
// lines run past the cut on purpose (the milled scores of a wrapper).
std::string OutlineOfKnives(const LayerProbe& probe);

}  // namespace folding_test
