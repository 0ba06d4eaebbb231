#include "models/standard/FoldingPictures.h"

#include <cmath>
#include <map>
#include <vector>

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

// The pictures are 400 pixels square; the one of "Zelvar ZL-003" is 200.
int PictureSize(const std::string& sample) {
    return sample == "Zelvar ZL-003" ? kModelPictureSize : kFoldingPictureSize;
}

// A designer's wireframe for the ruled surface in layer 0: a band between two quarter circles,
// curve A of radius 100 at height 0 and curve B of radius 60 at height 80, each as a plan and an
// elevation of six segments, with the start, end and height markers.
void SurfaceWireframe(doc::CVeltranoDoc& d) {
    constexpr int kSegments = 6;
    constexpr double kPi = 3.14159265358979323846, kElevationX = 140;
    struct P3 {
        double x, y, z;
    };
    std::vector<P3> a, b;
    for (int i = 0; i <= kSegments; ++i) {
        const double phi = kPi / 2 * i / kSegments;
        a.push_back({100 * std::cos(phi), 100 * std::sin(phi), 0});
        b.push_back({60 * std::cos(phi), 60 * std::sin(phi), 80});
    }
    auto chain = [&](const std::vector<P3>& c, bool elevation, double dx) {
        for (std::size_t i = 0; i + 1 < c.size(); ++i)
            d.AddLineToBottom(models::folding::kKnife, c[i].x + dx, elevation ? c[i].z : c[i].y,
                              c[i + 1].x + dx, elevation ? c[i + 1].z : c[i + 1].y);
    };
    chain(a, false, 0);
    chain(b, false, 0);
    chain(a, true, kElevationX);
    chain(b, true, kElevationX + 3);
    d.AddLineToBottom(models::folding::kPerforation, a[0].x, a[0].y, b[0].x, b[0].y);
    d.AddLineToBottom(models::folding::kCutCrease, a.back().x, a.back().y, b.back().x, b.back().y);
    d.AddLineToBottom(models::folding::kScore, a[0].x + kElevationX, a[0].z,
                      b[0].x + kElevationX + 3, b[0].z);
}

// The sample as the dialog sets it up on a typical box; the ruled surface as a wireframe with
// its development beside it.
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
    const int size = PictureSize(sample);
    if (models::folding::MatchingFoldingTests(p.ModelName).empty()) return EmptyModelPicture(size);
    p.Thickness = e.t;
    p.L = e.L, p.W = e.W, p.H = e.H;
    for (char c = 'A'; c <= 'O'; ++c) models::folding::ParamField(p, c) = e.Par(c);
    for (char c = 'A'; c <= 'D'; ++c)
        models::folding::CountField(p, c) =
            static_cast<int>(e.N[static_cast<std::size_t>(c - 'A')]);
    if (sample == "Solid_Surface") SurfaceWireframe(d);
    models::folding::GenerateFoldingModel(d);
    return RenderFlatModelPicture(d, e.L, e.W, e.H, size);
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
                 .emplace(k, k % 2 == 0 ? Flat(sample)
                                        : RenderFoldedModelPicture(
                                              FoldingSampleShape(sample), false,
                                              {PictureSize(sample), PictureSize(sample),
                                               platform::Rgb(0, 0, 0), 0}))
                 .first;
    }
    return &it->second;
}

}  // namespace models::standard
