#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "doc/Records.h"

namespace doc {

class CVeltranoDoc;

// The model inputs and results of a document under the short names the model dialogs and
// generators use (GF, SC, TFH ...). Every member is a reference into the document's own
// fields, so reading and writing through it is reading and writing the document.
struct ModelParams {
    explicit ModelParams(CVeltranoDoc& d);

    // The comments give each member's label in the FEFCO and ECMA dialogs ("Box parameters"),
    // in the FEFCO settings (Settings > FEFCO settings, one row a flute) or its meaning where no
    // dialog shows it. Lengths are millimetres, angles degrees.

    std::string& ModelName;  // "Box type:" with its family: "FEFCO 0201", "ECMA ...", "FLUTE ..."
    int& Closing;            // "Lock type:": 0 no lock, 1 postal lock, 2 thumb cut
    int& FirstWall;          // "First wall:": 0 the length panel first, 1 the width panel
    int& SlotType;           // "Slot type:": 0 round, 1 square slot ends
    std::string& Flute;      // "Material (flute):": F, E, B, C, EB, BC (corrugated board)
    int& BoardKind;          // 0 folding carton, 1 corrugated board
    float& Thickness;        // "Material thickness:"
    // "OT:" of the flute's settings row: the outside thickness from the bending line to the
    // outer face of the board.
    float& OT;
    float& EffectiveThickness;  // Thickness - OT
    int& BottomLocksL;          // "Number of bottom locks on the length:"
    int& BottomLocksW;          // "Number of bottom locks on the width:"
    int& LidLocksL;             // "Number of lid locks on the length:"
    int& LidLocksW;             // "Number of lid locks on the width:"
    int& CellsL;                // "Number of cells by the length:"
    int& CellsW;                // "Number of cells by the width:"
    double& GF;                 // "Glue flap (GF):"
    double& SC;                 // "Step crease (SC):", the step between neighbouring creases
    double& DH;                 // "Dust flap (DH):", the inner flaps' height
    int& InnerFlapSlot;         // ECMA "Dust flap slot:" (a check box)
    double& L;                  // "Length (L) (inner, outer):", the inner length
    double& W;                  // "Width (W) (inner, outer):", the inner width
    double& H;                  // "Height (H) (inner, outer):", the inner height
    // The second sizes, named by the style: "Length of the upper edge (L2):", "Topper width
    // (L2):", "Diameter of cup (L2):", "Top cup diameter (L2):", "Outer cell length (L2):" ...
    double& L2;
    // "Width of the upper edge (W2):", "Topper height (W2):", "Bottom cup diameter (W2):",
    // "Outer cell width (W2):" ...
    double& W2;
    double& H2;      // "Lid height (H2):", "Height of the front wall (H2):"
    double& SL;      // ECMA "Slit length (SL):"
    double& W1;      // "Wall width (W1):", "Wall next to the notch (W1):"
    double& SW;      // "Slot width (SW):"
    double& SE;      // "Slot extention (SE):", between a slot's end and its crease
    double& TFH;     // "Top flap height (TFH):", the lid's closing flap
    double& SLH;     // ECMA "Support legs height (SLH):"
    double& DLCB;    // "Dog leg cut back (DLCB):", the cut back of a crash-lock bottom's flap
    double& BEA;     // "Back edge angle (BEA):", of a crash-lock bottom flap, 0 to 30
    double& MFA;     // "Middle flap angle (MFA):", of a crash-lock bottom flap, 0 to 40
    double& LLL;     // "Bottom lock length on the length (LLL):"
    double& LLW;     // "Bottom lock length on the width (LLW):"
    double& LidLLL;  // "Lid lock length on the length (LLL):"
    double& LidLLW;  // "Lid lock length on the width (LLW):"
    double& O;       // "Overlap (O):", the bottom's overlap
    double& TC;      // "Thumb cut radius (TC):"
    double& LidLengthCorrection;  // "Adjusts the length of the lid (+ or -):"
    double& LidWidthCorrection;   // "Adjusts the width of the lid (+ or -):"
    double& LidHeightCorrection;  // "Adjusts the height of the lid (+ or -):"
    double& FlapAllowance;        // the flute's PA3 as the FEFCO command copied it
    // "PA2:" to "PA5:" of the flute's settings row ("The increase in dimensions for boxes
    // FEFCO 02xx and 07xx series"): what each of the four panels gains between its creases,
    // the first crease at GF + P1 + PA2, the next at + P2 + PA3, and so on.
    double& PA2;
    double& PA3;
    double& PA4;
    double& PA5;
    double& HA;  // "HA:" of the flute's row: the height's gain, H + HA between the flap creases
    double& FA;  // "FA:" of the flute's row: the flaps' gain, W/2 + FA deep
    // FEFCO settings "In usual flap boxes, dimensions rounded to 1mm".
    unsigned char& RoundTo1mm;
    // FEFCO settings "In boxes FEFCO 02xx and 04xx series flaps fitted to the sheet".
    unsigned char& FitFlapsToSheet;

    // Results of a generation.
    double& FoldedLength;
    double& FoldedWidth;
    double& FoldedThickness;
    double& LidFoldedLength;
    double& LidFoldedWidth;
    double& LidFoldedThickness;
    int& GluingPoints;
    int& LidGluingPoints;
    double& PieceCount1;  // bottoms per box
    double& PieceCount2;  // lids per box
    double& PieceCount3;  // bottom liners per box
    double& PieceCount4;  // lid liners per box
};

// What a generator leaves for the sheet layout: pitches, alternating-layout vectors, switches
// and optimal sets of the sample layers 0 and 1 and of the liner layers 6 and 7. Every double
// is 1e9 (not given) in a new document; a field a generation does not write keeps its value.
struct NestingData {
    explicit NestingData(CVeltranoDoc& d);

    double& PitchX;
    double& PitchY;
    double& AltV1OffsetX;
    double& AltV1StepX;
    double& AltV1OffsetY;
    double& AltV1StepY;
    double& LidAltV1OffsetX;
    double& LidAltV1StepX;
    double& LidAltV1OffsetY;
    double& LidAltV1StepY;
    double& AltV2OffsetX;
    double& AltV2StepX;
    double& AltV2OffsetY;
    double& AltV2StepY;
    double& LidAltV2OffsetX;
    double& LidAltV2StepX;
    double& LidAltV2OffsetY;
    double& LidAltV2StepY;
    double& AltV3OffsetX;
    double& AltV3StepX;
    double& AltV3OffsetY;
    double& AltV3StepY;
    unsigned char& AlternateAlongY;
    unsigned char& LidAlternateAlongY;
    int& GapMode;
    int& OptimalSet;
    int& LidOptimalSet;
    int& BottomLinerOptimalSet;
    int& LidLinerOptimalSet;

    double& BottomLinerPitchX;
    double& BottomLinerPitchY;
    double& BottomLinerAltV1OffsetX;
    double& BottomLinerAltV1StepX;
    double& BottomLinerAltV1OffsetY;
    double& BottomLinerAltV1StepY;
    double& LidLinerAltV1OffsetX;
    double& LidLinerAltV1StepX;
    double& LidLinerAltV1OffsetY;
    double& LidLinerAltV1StepY;
    double& BottomLinerAltV2OffsetX;
    double& BottomLinerAltV2StepX;
    double& BottomLinerAltV2OffsetY;
    double& BottomLinerAltV2StepY;
    double& LidLinerAltV2OffsetX;
    double& LidLinerAltV2StepX;
    double& LidLinerAltV2OffsetY;
    double& LidLinerAltV2StepY;
    unsigned char& BottomLinerAlternateAlongY;
    int& BottomLinerGapMode;
    unsigned char& LidLinerAlternateAlongY;
};

// The nesting values of one sample layer (layer::Bottom, Lid, BottomLiner or LidLiner), so that
// the code a bottom and its lid share can write either: the two alternating-layout vectors, the
// switch and the optimal set. The pitches, the gap mode and the third vector are the bottom's
// (and the bottom liner's) alone and stay in NestingData.
struct SampleNesting {
    double& AltV1OffsetX;
    double& AltV1StepX;
    double& AltV1OffsetY;
    double& AltV1StepY;
    double& AltV2OffsetX;
    double& AltV2StepX;
    double& AltV2OffsetY;
    double& AltV2StepY;
    unsigned char& AlternateAlongY;
    int& OptimalSet;
};
// The nesting values of sample layer 0, 1, 6 or 7; any other layer is the bottom's.
SampleNesting NestingOf(CVeltranoDoc& d, int sampleLayer);

// The results of one piece, the bottom (layer::Bottom) or the lid (layer::Lid): its folded
// size and gluing points. Any other layer is the bottom's.
struct PieceResults {
    double& FoldedLength;
    double& FoldedWidth;
    double& FoldedThickness;
    int& GluingPoints;
};
PieceResults ResultsOf(CVeltranoDoc& d, int sampleLayer);

// The model generators a regeneration can call, in the order in which their key tests run; the
// key is the generator's index in the table.
enum class GeneratorKey {
    Fefco,
    Boxmaker0201,
    Ecma,
    FormRectangles,
    FormCircles,
    FormCirclesHoneycomb1,
    FormCirclesHoneycomb2,
    FormEllipses,
    FormEllipsesHoneycomb1,
    FormEllipsesHoneycomb2,
    FormRightTriangles,
    FormEquilateralTriangles,
    FormMixedItems,
    Flute,
    Folding,
};
inline constexpr int kGeneratorCount = static_cast<int>(GeneratorKey::Folding) + 1;
inline constexpr int kFormCount = 10;
// The key of sheet form n (0 to 9: rectangles, circles, circles honeycomb 1 and 2, ellipses,
// ellipses honeycomb 1 and 2, right and equilateral triangles, mixed items).
constexpr GeneratorKey FormGenerator(int n) {
    return static_cast<GeneratorKey>(static_cast<int>(GeneratorKey::FormRectangles) + n);
}

// Each subsystem that builds a generator installs it at start (the programs do, tests may
// install spies); a generator not installed draws nothing.
using ModelGenerator = void (*)(CVeltranoDoc&);
struct ModelGeneratorTable {
    std::array<ModelGenerator, kGeneratorCount> slots{};
    ModelGenerator& operator[](GeneratorKey key) { return slots[static_cast<std::size_t>(key)]; }
};
// The process's table.
ModelGeneratorTable& InstalledGenerators();
// Calls the installed generator of the key on the document; nothing when none is installed.
void RunGenerator(CVeltranoDoc& d, GeneratorKey key);

// The resets a regeneration makes before the generators run: the drawing's, then the layout
// results'. The view's undo stacks of the model's layers are the view's to empty.
void ResetForGeneration(CVeltranoDoc& d);
// The model's layers (0 to 4 and 6 to 10; layer 5 is the user's) emptied with their used
// counts, the boxes of layers 0, 1, 6 and 7 set to the empty box (+100000 / -100000), piece
// counts 1, folded sizes and gluing points 0.
void ResetModelDrawing(CVeltranoDoc& d);
// The previous model's results for the layouts back to "not given" (1e9, flags and modes 0), as
// in a new document, so that a generator that leaves a value out hands on no stale one.
void ResetLayoutResults(CVeltranoDoc& d);
// The model's layers, in storage order.
inline constexpr int kModelLayers[] = {layer::Bottom,          layer::Lid,
                                       layer::BottomLiner,     layer::LidLiner,
                                       layer::LayoutBottom,    layer::LayoutLid,
                                       layer::LayoutBottomLid, layer::LayoutBottomLiner,
                                       layer::LayoutLidLiner,  layer::LayoutBottomLidLiner};

}  // namespace doc
