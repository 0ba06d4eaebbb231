#pragma once
#include <string>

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

// The model generators a regeneration can call. Each subsystem that builds one installs it at
// start (the programs do, tests may install spies); a generator not installed draws nothing.
using ModelGenerator = void (*)(CVeltranoDoc&);
struct ModelGeneratorTable {
    ModelGenerator fefco = nullptr;
    ModelGenerator boxmaker0201 = nullptr;
    ModelGenerator ecma = nullptr;
    ModelGenerator forms[10] = {};  // rectangles, circles, circles honeycomb 1 and 2, ellipses,
                                    // ellipses honeycomb 1 and 2, right and equilateral
                                    // triangles, mixed items
    ModelGenerator flute = nullptr;
    ModelGenerator folding = nullptr;
};
// The process's table.
ModelGeneratorTable& InstalledGenerators();

}  // namespace doc
