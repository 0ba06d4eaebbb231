#include "models/standard/FoldingPictures.h"

#include <map>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/catalogue/FoldingSampleRules.h"
#include "models/folding/FoldingGenerator.h"
#include "models/folding/Samples.h"
#include "models/standard/ModelPictures.h"

namespace models::standard {

namespace {

namespace mc = models::catalogue;

int IndexOf(const std::string& sample) {
    const auto& names = mc::FoldingSampleNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == sample) return static_cast<int>(i);
    return -1;
}

// The sample as the dialog sets it up on a typical box.
platform::gfx::Image Flat(const std::string& sample) {
    mc::FoldingEntries e;
    e.model = sample;
    const bool solid = sample.rfind("Solid_", 0) == 0;
    e.L = solid ? 60 : 200;
    e.W = solid ? 30 : 150;
    e.H = solid ? 100 : 50;
    mc::ModelTypeRefresh(e, false);
    doc::PlainDocEnvironment env;
    doc::CVeltranoDoc d(env);
    doc::ModelParams p(d);
    p.ModelName = "FOLDING " + sample;
    if (!models::folding::IsFoldingModelBuilt(p.ModelName)) return EmptyModelPicture();
    p.Thickness = e.t;
    p.L = e.L, p.W = e.W, p.H = e.H;
    for (char c = 'A'; c <= 'O'; ++c) models::folding::ParamField(p, c) = e.Par(c);
    for (char c = 'A'; c <= 'D'; ++c)
        models::folding::CountField(p, c) =
            static_cast<int>(e.N[static_cast<std::size_t>(c - 'A')]);
    models::folding::GenerateFoldingModel(d);
    return RenderFlatModelPicture(d, e.L, e.W, e.H);
}

}  // namespace

FoldedShape FoldingSampleShape(const std::string& sample) {
    if (sample.find("Bottom+Lid") != std::string::npos ||
        sample.find("Drawer") != std::string::npos)
        return FoldedShape::Telescope;
    if (sample.rfind("Solid_", 0) == 0) return FoldedShape::Sleeve;
    if (sample.find("Tacka") != std::string::npos || sample.find("Inlay") != std::string::npos)
        return FoldedShape::OpenTray;
    if (sample.find("Carrier") != std::string::npos) return FoldedShape::Carrier;
    return FoldedShape::ClosedBox;
}

int FoldingPictureImageId(const std::string& sample, int viewMode) {
    const int i = IndexOf(sample);
    if (i < 0 || viewMode < 0 || viewMode > 1) return 0;
    return kFoldingPictureImageBase + 2 * i + viewMode;
}

const platform::gfx::Image* FoldingPictureImage(int imageId) {
    const int k = imageId - kFoldingPictureImageBase;
    const auto& names = mc::FoldingSampleNames();
    if (k < 0 || k >= 2 * static_cast<int>(names.size())) return nullptr;
    static std::map<int, platform::gfx::Image> cache;
    auto it = cache.find(k);
    if (it == cache.end()) {
        const std::string& sample = names[static_cast<std::size_t>(k / 2)];
        it = cache
                 .emplace(k, k % 2 == 0
                                 ? Flat(sample)
                                 : RenderFoldedModelPicture(FoldingSampleShape(sample), false))
                 .first;
    }
    return &it->second;
}

}  // namespace models::standard
