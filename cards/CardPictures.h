#pragma once
// The 3-D pictures that project cards and costing summaries show in their picture areas, one
// file per catalogue model below the database folder ("Pictures\FEFCO 0201_3D.bmp"): the folded
// sketch of the model's family, drawn by the build.
#include <cstdint>
#include <string>
#include <vector>

#include "models/standard/ModelPictures.h"

namespace cards {

// The proportions of the cards' picture areas (80 x 50 mm on the project card), so that the
// stretched picture keeps its shape.
inline constexpr int kCardPictureWidth = 320, kCardPictureHeight = 200;

struct CardPicture {
    std::string model;  // "FEFCO 0201", "FLUTE Tray_01" ...
    int lockType = 0;   // the closure the picture shows
    std::string path;   // below the database folder, as ModelPicturePath gives it
    models::standard::FoldedShape shape = models::standard::FoldedShape::ClosedBox;
    bool corrugated = true;
};

// The pictures of every model the catalogue dialogs offer: each FEFCO style (the Boxmaker's
// "QUORL_FEFCO" variants too) and ECMA style once, each corrugated-board ("FLUTE ") and
// folding-carton ("FOLDING ") sample once per lock type (none, postal lock, thumb cut). A name
// that could not be a picture's file is left out.
std::vector<CardPicture> CatalogueCardPictures();

// The picture on white in the cards' proportions, kraft for corrugated board and white board
// for folding cartons, with the lock type's closure on the near side.
platform::gfx::Image RenderCardPicture(const CardPicture& picture);

// The picture's bitmap file: 8-bit RLE8, 24-bit should it ever hold more than 256 colours.
std::vector<std::uint8_t> CardPictureBmp(const platform::gfx::Image& image);

}  // namespace cards
