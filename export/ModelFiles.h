#pragma once
// The 3-D model files of a folded box: each panel's board as a closed solid, placed by its
// pose. Millimetres throughout; the files are bytes, written whole by the caller.
#include <span>
#include <string>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace exporting {

// The names a model file gives its parts, in the user's language.
struct ModelNames {
    std::string box = "box";  // the whole model (the drawing's name)
    std::string panel = "panel %d";
    std::string inside = "inside", outside = "outside", edge = "cut edge";
    std::string animation = "fold";
    std::string hinge = "panel %d hinge";  // the node that turns a panel whose hinge rises
    // The node that holds what hangs from a panel the fold leans for a while (a wall giving to
    // a tuck), where its hinges put it; the panel's own node leans on it.
    std::string upright = "panel %d upright";
};

// The fold a model is written at and plays: the tree of hinges from the base, every hinge's
// angle, the order they fold in and how far along it the model stands (0 flat, 1 folded).
struct ModelMotion {
    fold::HingeTree tree;
    std::vector<double> angles;  // one a hinge
    fold::FoldOrder order;
    double fraction = 1;
};
// The panels' poses where the motion stands.
std::vector<fold::Pose> PosesOf(const fold::Net& net, const ModelMotion& motion);

// How long the fold plays in the glTF's animation, seconds.
inline constexpr double kFoldSeconds = 2.0;

// glTF 2.0 binary (.glb): one scene whose root node is the box, a node a panel with its solid
// as the node's mesh (in millimetres) and three materials, the board's inside, outside and cut
// edge in their colours. The panels' nodes stand as the hinges' tree: each sits at the hinge it
// hangs from (under the node of the panel on the hinge's other side), turned about it by a
// rotation, its mesh laid from that point (where the hinge rises, a node of its own turns it and
// the panel's node below it moves out of its face by the rise); the base's node and those of
// panels the base cannot
// reach hang from the root. The rotations are those at the motion's fraction, and one
// animation, "fold", turns every panel from flat to folded along the order in kFoldSeconds
// (a key at each step's start and end, more within a step that turns a hinge by over 60
// degrees, so that slerp about the hinge's fixed axis is the fold itself). glTF's unit is the
// metre and its up axis +y: the root node scales by 0.001 and turns the fold's +z (the box's
// up) to +y, so that a viewer shows the box its true size, standing.
std::string WriteGlb(const fold::Net& net, const ModelMotion& motion, const ModelNames& names);

// Binary STL: every posed triangle of every panel's solid in millimetres, +z up as the fold
// lies, each with the normal its winding gives.
std::string WriteStl(const fold::Net& net, std::span<const fold::Pose> poses);

}  // namespace exporting
