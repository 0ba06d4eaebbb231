// make_model_pictures: draws the model pictures of the FEFCO and ECMA dialogs.
//   make_model_pictures <output folder>
// Each flat picture is the style's sample drawn by our own generator with a typical set of
// parameters (board B) and the style's dependent parameters derived by the batch rules; a
// style whose generator does not draw it yet is an empty frame. Each folded picture sketches
// the folded box of the family of the first style that shows it. The start picture is a black
// square; the two legends are
// sketches of blank details with the parameters' abbreviations. The build runs this tool
// and writes into the program folder's Pictures\ of the build tree.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <string>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/corrugated/FluteGenerator.h"
#include "models/ecma/EcmaGenerator.h"
#include "models/fefco/FefcoGenerator.h"
#include "models/standard/BatchRules.h"
#include "models/standard/CatalogueDialogs.h"
#include "models/standard/EcmaEnabling.h"
#include "models/standard/FefcoEnabling.h"
#include "models/standard/ModelPictures.h"
#include "platform/gfx/ImageCanvas.h"

namespace {

namespace gfx = platform::gfx;
namespace ms = models::standard;

constexpr double kL = 300, kW = 200, kH = 150;

// The parameters the dialogs start a corrugated (B flute) or folding-carton sample with.
void SetTypicalParameters(doc::CVeltranoDoc& d, bool corrugated) {
    doc::ModelParams p(d);
    p.Closing = 0;
    p.FirstWall = 0;
    p.SlotType = 0;
    p.Flute.assign(1, corrugated ? 'B' : 'E');  // gcc 12 -O2 warns falsely on the literal copy
    p.BoardKind = corrugated ? 1 : 0;
    p.Thickness = corrugated ? 3.0f : 0.5f;
    p.OT = corrugated ? 1.5f : 0.0f;
    p.EffectiveThickness = p.Thickness - p.OT;
    p.BottomLocksL = 2, p.BottomLocksW = 1, p.LidLocksL = 2, p.LidLocksW = 1;
    p.CellsL = 2, p.CellsW = 2;
    p.L = kL, p.W = kW, p.H = kH;
    p.L2 = 100, p.W2 = 80, p.H2 = 30;
    p.GF = corrugated ? 35 : 13;
    p.SC = corrugated ? 2 : 0.5;
    p.DH = 40;
    p.InnerFlapSlot = 1;
    p.SL = 6, p.W1 = 20;
    p.SW = 6, p.SE = 1;
    p.TFH = corrugated ? 25 : 18, p.SLH = 2;
    p.DLCB = 15, p.BEA = 10, p.MFA = 20;
    p.LLL = 40, p.LLW = 40, p.LidLLL = 40, p.LidLLW = 40;
    p.O = 30, p.TC = 10;
    p.LidLengthCorrection = p.LidWidthCorrection = p.LidHeightCorrection = 0;
}

gfx::Image FlatPicture(const std::string& modelName, bool corrugated) try {
    doc::CVeltranoDoc d;
    SetTypicalParameters(d, corrugated);
    doc::ModelParams(d).ModelName = modelName;
    // The style's own dependent parameters, derived as a batch order derives them.
    models::standard::BatchRules rules(d, {});
    if (corrugated)
        rules.RunFefcoOrder();
    else
        rules.RunEcmaOrder();
    doc::RunGenerator(d, corrugated ? doc::GeneratorKey::Fefco : doc::GeneratorKey::Ecma);
    return ms::RenderFlatModelPicture(d, kL, kW, kH);
} catch (const std::exception& e) {
    // One style's failure leaves its picture empty; the others are still drawn.
    std::fprintf(stderr, "make_model_pictures: %s: %s\n", modelName.c_str(), e.what());
    return ms::EmptyModelPicture();
}

// A corrugated board sample as the dialog starts it (board B), with the lock type of its
// picture; a sample not drawn yet is an empty frame.
gfx::Image CorrugatedFlatPicture(const std::string& sample, int lock) try {
    doc::CVeltranoDoc d;
    SetTypicalParameters(d, true);
    doc::ModelParams p(d);
    p.ModelName = "FLUTE " + sample;
    p.Closing = lock;
    p.FlapAllowance = 3;
    p.BottomLocksL = 2;  // count A
    p.GF = 50, p.SC = 2, p.L2 = 40, p.W2 = 12, p.H2 = 20, p.SW = 6, p.SE = 1, p.TFH = 30;
    p.O = 30, p.TC = 12.5;  // N, O
    // Samples whose own checks refuse those values are drawn at values they accept.
    if (sample == "Tray_01") p.GF = 100, p.SC = 60, p.L2 = 30, p.W2 = 20, p.TC = 25;
    if (sample.rfind("Pizzabox_0", 0) == 0) p.H = 40, p.GF = 20, p.SC = 100;
    doc::RunGenerator(d, doc::GeneratorKey::Flute);
    return ms::RenderFlatModelPicture(d, kL, kW, p.H);
} catch (const std::exception& e) {
    std::fprintf(stderr, "make_model_pictures: FLUTE %s: %s\n", sample.c_str(), e.what());
    return ms::EmptyModelPicture();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_model_pictures <output folder>\n");
        return 2;
    }
    const std::filesystem::path out(argv[1]);
    try {
        std::filesystem::create_directories(out);
        models::fefco::Install();
        models::ecma::Install();
        models::corrugated::Install();

        std::map<int, gfx::Image> pictures;
        for (int n : ms::ModelPictureNumbers()) pictures[n] = ms::EmptyModelPicture();
        pictures[ms::kStartPicture] = gfx::Image(ms::kModelPictureSize, ms::kModelPictureSize, 24);
        for (int legend : {ms::kFefcoLegendPicture, ms::kEcmaLegendPicture})
            pictures[legend] = ms::RenderLegendPicture(legend);
        int drawn = 0;
        for (const ms::ModelPictureRow& row : ms::FefcoPictureRows()) {
            gfx::Image flat = FlatPicture(std::string("FEFCO ") + row.Code, true);
            if (!(flat == ms::EmptyModelPicture())) ++drawn;
            pictures[row.Flat] = std::move(flat);
        }
        for (const ms::ModelPictureRow& row : ms::EcmaPictureRows()) {
            gfx::Image flat = FlatPicture(std::string("ECMA ") + row.Code, false);
            if (!(flat == ms::EmptyModelPicture())) ++drawn;
            pictures[row.Flat] = std::move(flat);
        }
        // Styles share folded pictures; the first style of a number draws it.
        std::map<int, std::string> folded;
        for (const ms::ModelPictureRow& row : ms::FefcoPictureRows())
            folded.emplace(row.Folded, std::string("FEFCO ") + row.Code);
        for (const ms::ModelPictureRow& row : ms::EcmaPictureRows())
            folded.emplace(row.Folded, std::string("ECMA ") + row.Code);
        for (const auto& [number, name] : folded)
            pictures[number] =
                ms::RenderFoldedModelPicture(ms::FoldedShapeOf(name), name.rfind("FEFCO", 0) == 0);
        // The corrugated board samples: their own start picture, flat pictures by lock type and
        // folded sketches.
        using Corrugated = ms::CCustomCorrugatedDlg;
        for (int n : Corrugated::PictureNumbers()) pictures[n] = ms::EmptyModelPicture();
        pictures[364] = gfx::Image(ms::kModelPictureSize, ms::kModelPictureSize, 24);
        for (const std::string& sample : Corrugated::SampleNames())
            for (int lock = 0; lock < 3; ++lock) {
                if (const int flat = Corrugated::PictureOf(sample, 0, lock); flat > 0) {
                    gfx::Image image = CorrugatedFlatPicture(sample, lock);
                    if (!(image == ms::EmptyModelPicture()) && lock == 0) ++drawn;
                    pictures[flat] = std::move(image);
                }
                if (const int folded = Corrugated::PictureOf(sample, 1, lock); folded > 0)
                    pictures[folded] =
                        ms::RenderFoldedModelPicture(ms::CorrugatedSampleShape(sample), true);
            }
        for (const auto& [number, image] : pictures) {
            const std::filesystem::path file = out / (std::to_string(number) + ".png");
            if (!gfx::ImageCanvas(image).WritePng(file.string())) {
                std::fprintf(stderr, "make_model_pictures: cannot write %s\n", file.c_str());
                return 1;
            }
        }
        std::printf("make_model_pictures: %zu pictures, %d drawn from generators, %zu folded\n",
                    pictures.size(), drawn, folded.size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_model_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
