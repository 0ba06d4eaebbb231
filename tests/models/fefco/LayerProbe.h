#pragma once
#include <functional>
#include <string>

#include "tests/models/probe/ModelProbe.h"

namespace fefco_test {

// The toolkit's names, as this suite uses them.
using model_probe::ArcBox;
using model_probe::ArcRec;
using model_probe::Box;
using model_probe::FieldRow;
using model_probe::kTol;
using model_probe::LayerProbe;
using model_probe::NoAllowances;
using model_probe::PrepareForGeneration;
using model_probe::ResultsFinite;
using model_probe::Seg;
using model_probe::SetBoard;
using model_probe::TestDoc;

// Names the style, makes the dispatcher's resets and runs the FEFCO generator.
void Generate(doc::CVeltranoDoc& d, const std::string& modelName);

// The box of the flute-direction symbol the style adds to a layer when drawn with the
// parameters setup sets (model_probe::SymbolBox).
Box SymbolBox(const std::string& style, const std::function<void(doc::ModelParams&)>& setup,
              int layer = 0);

}  // namespace fefco_test
