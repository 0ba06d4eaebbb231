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

    std::string& ModelName;
    int& Closing;
    int& FirstWall;
    int& SlotType;
    std::string& Flute;
    int& BoardKind;
    float& Thickness;
    float& OT;
    float& EffectiveThickness;  // Thickness - OT
    int& BottomLocksL;
    int& BottomLocksW;
    int& LidLocksL;
    int& LidLocksW;
    int& CellsL;
    int& CellsW;
    double& GF;
    double& SC;
    double& DH;
    int& InnerFlapSlot;
    double& L;
    double& W;
    double& H;
    double& L2;
    double& W2;
    double& H2;
    double& SL;  // slit length
    double& W1;  // wall width
    double& SW;
    double& SE;
    double& TFH;
    double& SLH;
    double& DLCB;
    double& BEA;
    double& MFA;
    double& LLL;
    double& LLW;
    double& LidLLL;
    double& LidLLW;
    double& O;
    double& TC;
    double& LidLengthCorrection;
    double& LidWidthCorrection;
    double& LidHeightCorrection;
    double& FlapAllowance;  // the flute's PA3 as the FEFCO command copied it
    double& PA2;
    double& PA3;
    double& PA4;
    double& PA5;
    double& HA;
    double& FA;
    unsigned char& RoundTo1mm;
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
