#pragma once
// File > Export > 3-D model: the folded box of a drawing's layer as a glTF binary (.glb) or an
// STL file, at the fold the 3-D window shows.
#include <string>
#include <string_view>
#include <vector>

#include "doc/Document.h"
#include "export/ExportCommand.h"
#include "export/ModelFiles.h"
#include "fold/Fold.h"
#include "fold/Order.h"
#include "fold/Settings.h"

namespace exporting {

enum class ModelFormat { None, Glb, Stl };
// "glb" or "stl" in any case; None for any other.
ModelFormat ModelFormatOfExtension(std::string_view ext);

struct ModelTexts {
    std::string title, glbType, stlType, unknownType, saveError;
    // Why a layer gives no model; dieFault's "%s" is the die check's fault with its place.
    std::string noDie, dieFault, noPanels;
    ModelNames names;
    int language = 0;
};
const ModelTexts& ModelTextsFor(int language);  // 0 English, 1 Polish
// The save dialog's filter: glTF binary, then STL.
std::string ModelFilter(const ModelTexts& t);

// The fold a model is written at.
struct ModelFold {
    double fraction = 1.0;       // 0 flat, 1 folded
    int base = -1;               // the panel left flat; -1 the net's
    std::vector<double> angles;  // one a hinge; empty (or not one a hinge) the net's defaults
    // Where angles do not fit the net: the user's angles of the layer's creases, by crease.
    std::vector<fold::CreaseAngle> creaseAngles;
    int layer = 0;
};
// The slider's fold: once the drawing's 3-D window has been opened, its fraction, and its base
// and angles where it folds this layer; else folded whole at the net's defaults.
ModelFold FoldAtTheSlider(const doc::CVeltranoDoc& d, int layer);

// The motion of a fold: a base or angles that do not fit the net give way to its own; the
// order the net folds in from that base (fold::FoldOrderOf), the fraction along it.
ModelMotion MotionAt(const fold::Net& net, const ModelFold& at);
// Each panel's pose at a fold, along the order: what the 3-D window shows at that fraction.
std::vector<fold::Pose> PosesAt(const fold::Net& net, const ModelFold& at);

// Why a net gives no model, in the texts' language; empty when it gives one.
std::string NetProblemText(const fold::Net& net, const ModelTexts& t);

// The whole file of a format for a layer folded as at says, or why there is none (nothing is
// to be written then). name: the model's, the drawing's name.
struct ModelOutput {
    std::string bytes;
    std::string error;
    // Where the order the model folds along still passes two boards through each other on the
    // way (depth 0: nowhere).
    fold::OrderCrossing way;
};
ModelOutput RunModelWriter(ModelFormat format, doc::CVeltranoDoc& d, int layer, const ModelFold& at,
                           const ModelTexts& t, const std::string& name);

// The command on a document's layer: asks for the file in the save dialog, remembers the
// folder in "SettingsPathExport.db" as File > Export does, writes the model at the slider's
// fold whole, beside the target and renamed. Every failure is told in a message box and leaves
// the target as it was.
struct ModelExportRequest {
    doc::CVeltranoDoc* document = nullptr;
    int layer = 0;
    int language = 0;
    std::string* exportFolder = nullptr;  // the frame's, ends in a backslash
    std::string programFolder;            // holds "SettingsPathExport.db"
};
ExportOutcome RunModelExportCommand(const ModelExportRequest& request);

}  // namespace exporting
