#pragma once
#include <string>

#include "tests/models/probe/ModelProbe.h"

namespace ecma_test {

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

// Names the style, makes the dispatcher's resets and runs the ECMA generator.
void Generate(doc::CVeltranoDoc& d, const std::string& modelName);

}  // namespace ecma_test
