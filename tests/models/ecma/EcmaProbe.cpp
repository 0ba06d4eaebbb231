#include "tests/models/ecma/EcmaProbe.h"

#include "doc/ModelData.h"
#include "models/ecma/EcmaGenerator.h"

namespace ecma_test {

void Generate(doc::CVeltranoDoc& d, const std::string& modelName) {
    doc::ModelParams(d).ModelName = modelName;
    PrepareForGeneration(d);
    models::ecma::GenerateEcmaModel(d);
}

}  // namespace ecma_test
