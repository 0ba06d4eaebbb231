#include "tests/models/fefco/LayerProbe.h"

#include "doc/ModelData.h"
#include "models/fefco/FefcoGenerator.h"

namespace fefco_test {

void Generate(doc::CVeltranoDoc& d, const std::string& modelName) {
    doc::ModelParams(d).ModelName = modelName;
    PrepareForGeneration(d);
    models::fefco::GenerateFefcoModel(d);
}

}  // namespace fefco_test
