#pragma once
#include <string>

#include "tests/models/probe/ModelProbe.h"

namespace fefco_test {

using namespace model_probe;

// Names the style, makes the dispatcher's resets and runs the FEFCO generator.
void Generate(doc::CVeltranoDoc& d, const std::string& modelName);

}  // namespace fefco_test
