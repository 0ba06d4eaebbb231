#pragma once
#include <string>

#include "models/standard/ModelPictures.h"
#include "platform/gfx/Image.h"

// The pictures of the folding-carton sample dialog, 400 pixels square (that of "Zelvar ZL-003"
// 200): the flat picture of a sample drawn by its own generator at typical values (the ruled
// surface from a wireframe, which the picture shows beside its development), and a shaded
// sketch of the folded carton.
namespace models::standard {

inline constexpr int kFoldingPictureImageBase = 300000;
inline constexpr int kFoldingPictureSize = 400;
// The image id of the sample's picture for a view mode (0 flat, 1 folded); 0 for a sample not
// on the list.
int FoldingPictureImageId(const std::string& sample, int viewMode);
// The image behind such an id, drawn once and kept for the life of the process; nullptr for an
// id outside the range. UI thread only.
const platform::gfx::Image* FoldingPictureImage(int imageId);
// The folded sketch of a sample (the name without "FOLDING ").
FoldedShape FoldingSampleShape(const std::string& sample);

}  // namespace models::standard
