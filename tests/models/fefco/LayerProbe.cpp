#include "tests/models/fefco/LayerProbe.h"

#include "doc/ModelData.h"
#include "models/fefco/FefcoGenerator.h"

namespace fefco_test {

void Generate(doc::CVeltranoDoc& d, const std::string& modelName) {
    doc::ModelParams(d).ModelName = modelName;
    PrepareForGeneration(d);
    models::fefco::GenerateFefcoModel(d);
}

LayerProbe GenDoc::Run(const std::string& style, int layer) {
    Generate(t.d, style);
    return LayerProbe(t.d, layer);
}

Box SymbolBox(const std::string& style, const std::function<void(doc::ModelParams&)>& setup,
              int layer) {
    return model_probe::SymbolBox(
        [&](doc::CVeltranoDoc& d) {
            doc::ModelParams p(d);
            setup(p);
            Generate(d, style);
        },
        layer);
}

}  // namespace fefco_test
