/*
 * Lists the 3-D pictures of the catalogue models and turns one into a bitmap file's bytes.
 * CatalogueCardPictures gives each model its path and folded shape, RenderCardPicture draws one
 * such entry, and CardPictureBmp encodes the drawn image; writing it to disk is left to the
 * caller. The paths come from ModelPicturePath, which PrintProjectCard also asks, so a card looks
 * for the same file names that are listed here.
 */
#include "cards/CardPictures.h"

#include "cards/CardPrint.h"
#include "models/catalogue/BoxmakerRules.h"
#include "models/catalogue/FoldingSampleRules.h"
#include "models/standard/CatalogueDialogs.h"
#include "models/standard/EcmaEnabling.h"
#include "models/standard/FefcoEnabling.h"
#include "models/standard/FoldingPictures.h"
#include "platform/gfx/Bmp.h"

namespace cards {

namespace ms = models::standard;

std::vector<CardPicture> CatalogueCardPictures() {
    std::vector<CardPicture> out;
    auto add = [&out](std::string model, int lock, ms::FoldedShape shape, bool corrugated) {
        // The path is worked out before the model name is moved into the entry. A name that gives
        // no path drops out without stopping the list.
        std::optional<std::string> path = ModelPicturePath(model, lock);
        if (!path) return;
        out.push_back({std::move(model), lock, std::move(*path), shape, corrugated});
    };
    for (const ms::ModelPictureRow& row : ms::FefcoPictureRows()) {
        const std::string model = std::string("FEFCO ") + row.Code;
        add(model, 0, ms::FoldedShapeOf(model), true);
    }
    // The box-making-machine variants ("QUORL_FEFCO 0201") show their FEFCO style's box.
    for (const std::string& model : models::catalogue::BoxmakerTypes())
        add(model, 0, ms::FoldedShapeOf(model.substr(model.find("FEFCO"))), true);
    for (const ms::ModelPictureRow& row : ms::EcmaPictureRows()) {
        const std::string model = std::string("ECMA ") + row.Code;
        add(model, 0, ms::FoldedShapeOf(model), false);
    }
    // Locks 0 to 2 are those ModelPicturePath has a file name for, so "FLUTE Tray_01" gives three
    // entries, ending in _3D, _lock_3D and _thumbcut_3D.
    for (const std::string& sample : ms::CCustomCorrugatedDlg::SampleNames())
        for (int lock = 0; lock < 3; ++lock)
            add("FLUTE " + sample, lock, ms::CorrugatedSampleShape(sample), true);
    for (const std::string& sample : models::catalogue::FoldingSampleNames())
        for (int lock = 0; lock < 3; ++lock)
            add("FOLDING " + sample, lock, ms::FoldingSampleShape(sample), false);
    return out;
}

platform::gfx::Image RenderCardPicture(const CardPicture& p) {
    ms::FoldedPictureStyle style;
    style.width = kCardPictureWidth;
    style.height = kCardPictureHeight;
    style.background = platform::Rgb(255, 255, 255);
    style.lockType = p.lockType;
    return ms::RenderFoldedModelPicture(p.shape, p.corrugated, style);
}

std::vector<std::uint8_t> CardPictureBmp(const platform::gfx::Image& image) {
    std::vector<std::uint8_t> bytes = platform::gfx::WriteBmpRle8(image);
    return bytes.empty() ? platform::gfx::WriteBmp24(image) : bytes;
}

}  // namespace cards
