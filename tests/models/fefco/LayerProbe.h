#pragma once
#include <functional>
#include <string>

#include "tests/models/probe/ModelProbe.h"

namespace fefco_test {

// The toolkit's names, as this suite uses them.
using model_probe::A;
using model_probe::ArcBox;
using model_probe::ArcRec;
using model_probe::ArcRow;
using model_probe::Box;
using model_probe::C;
using model_probe::CC;
using model_probe::D;
using model_probe::ExpectArcs;
using model_probe::ExpectDieBox;
using model_probe::ExpectDimensions;
using model_probe::ExpectFields;
using model_probe::ExpectLines;
using model_probe::ExpectNoLines;
using model_probe::FieldRow;
using model_probe::K;
using model_probe::kTol;
using model_probe::LayerProbe;
using model_probe::LiddedTray400;
using model_probe::Locked300;
using model_probe::Mailer300;
using model_probe::NoAllowances;
using model_probe::PrepareForGeneration;
using model_probe::ResultsFinite;
using model_probe::Seg;
using model_probe::SetBoard;
using model_probe::Slotted400;
using model_probe::TestDoc;
using model_probe::TuckLid300;

// Names the style, makes the dispatcher's resets and runs the FEFCO generator.
void Generate(doc::CVeltranoDoc& d, const std::string& modelName);

// A document set up from a baseline and a tweak, generated on demand.
struct GenDoc : model_probe::ModelDoc {
    using ModelDoc::ModelDoc;
    // Generates the style and takes the layer.
    LayerProbe Run(const std::string& style, int layer = 0);
};

// The box of the flute-direction symbol the style adds to a layer when drawn with the
// parameters setup sets (model_probe::SymbolBox).
Box SymbolBox(const std::string& style, const std::function<void(doc::ModelParams&)>& setup,
              int layer = 0);

}  // namespace fefco_test
