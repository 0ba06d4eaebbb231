#pragma once
#include <string>

#include "tests/models/probe/ModelProbe.h"

namespace ecma_test {

using namespace model_probe;

// Names the style, makes the dispatcher's resets and runs the ECMA generator.
void Generate(doc::CVeltranoDoc& d, const std::string& modelName);

}  // namespace ecma_test
