#pragma once
// The 3-D model files of a folded box: each panel's board as a closed solid, placed by its
// pose. Millimetres throughout; the files are bytes, written whole by the caller.
#include <span>
#include <string>

#include "fold/Fold.h"

namespace exporting {

// The names a model file gives its parts, in the user's language.
struct ModelNames {
    std::string box = "box";  // the whole model (the drawing's name)
    std::string panel = "panel %d";
    std::string inside = "inside", outside = "outside", edge = "cut edge";
};

// glTF 2.0 binary (.glb): one scene whose root node is the box, one child node a panel with
// its pose as the node's matrix and its solid as the node's mesh (in millimetres), and three
// materials, the board's inside, outside and cut edge in their colours. glTF's unit is the
// metre and its up axis +y: the root node scales by 0.001 and turns the fold's +z (the box's
// up) to +y, so that a viewer shows the box its true size, standing.
std::string WriteGlb(const fold::Net& net, std::span<const fold::Pose> poses,
                     const ModelNames& names);

// Binary STL: every posed triangle of every panel's solid in millimetres, +z up as the fold
// lies, each with the normal its winding gives.
std::string WriteStl(const fold::Net& net, std::span<const fold::Pose> poses);

}  // namespace exporting
