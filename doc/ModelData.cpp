/*
 * Gives model generators named references into a document's fields, calls the installed generator
 * for a key, and clears what an earlier generation left. The reference structs hold no values of
 * their own, so a write through them changes the document at once, and a reset shows through
 * structs built before it. A regeneration runs the resets first and the generator after them; the
 * other way round would wipe the new drawing and its nesting values. Generators are found through
 * one table shared by the whole process, which must be filled before a key can draw anything.
 */
#include "doc/ModelData.h"

#include "doc/Document.h"

namespace doc {

// Every member is bound here once and cannot be rebound, so the document must outlive this object.
// FlapAllowance is bound to m_dPA3Copy and PA3 to m_dPA3: two separate fields, so writing one
// leaves the other as it was.
ModelParams::ModelParams(CVeltranoDoc& d)
    : ModelName(d.m_strModelName),
      Closing(d.m_nClosing),
      FirstWall(d.m_nFirstWall),
      SlotType(d.m_nSlotType),
      Flute(d.m_strFlute),
      BoardKind(d.m_nBoardKind),
      Thickness(d.m_fThickness),
      OT(d.m_fFluteOT),
      EffectiveThickness(d.m_fThicknessLessOT),
      BottomLocksL(d.m_nBottomLocksL),
      BottomLocksW(d.m_nBottomLocksW),
      LidLocksL(d.m_nLidLocksL),
      LidLocksW(d.m_nLidLocksW),
      CellsL(d.m_nCellsL),
      CellsW(d.m_nCellsW),
      GF(d.m_dGlueFlap),
      SC(d.m_dCreaseDegree),
      DH(d.m_dInnerFlap),
      InnerFlapSlot(d.m_bInnerFlapSlot),
      L(d.m_dLength),
      W(d.m_dWidth),
      H(d.m_dHeight),
      L2(d.m_dTopLength),
      W2(d.m_dTopWidth),
      H2(d.m_dLidHeight),
      SL(d.m_dSlitLength),
      W1(d.m_dWallWidth),
      SW(d.m_dSlotWidth),
      SE(d.m_dSlotExtension),
      TFH(d.m_dTuckFlapHeight),
      SLH(d.m_dSupportLegHeight),
      DLCB(d.m_dBottomCutout),
      BEA(d.m_dBottomBackEdgeAngle),
      MFA(d.m_dMiddleFlapAngle),
      LLL(d.m_dBottomLockLenL),
      LLW(d.m_dBottomLockLenW),
      LidLLL(d.m_dLidLockLenL),
      LidLLW(d.m_dLidLockLenW),
      O(d.m_dBottomOverlap),
      TC(d.m_dThumbCutRadius),
      LidLengthCorrection(d.m_dLidLengthCorr),
      LidWidthCorrection(d.m_dLidWidthCorr),
      LidHeightCorrection(d.m_dLidHeightCorr),
      FlapAllowance(d.m_dPA3Copy),
      PA2(d.m_dPA2),
      PA3(d.m_dPA3),
      PA4(d.m_dPA4),
      PA5(d.m_dPA5),
      HA(d.m_dHA),
      FA(d.m_dFA),
      RoundTo1mm(d.m_bRoundTo1mm),
      FitFlapsToSheet(d.m_bFlapsFitSheet),
      FoldedLength(d.m_dPackLength),
      FoldedWidth(d.m_dPackWidth),
      FoldedThickness(d.m_dPackHeight),
      LidFoldedLength(d.m_dLidPackLength),
      LidFoldedWidth(d.m_dLidPackWidth),
      LidFoldedThickness(d.m_dLidPackHeight),
      GluingPoints(d.m_nGluePoints),
      LidGluingPoints(d.m_nLidGluePoints),
      PieceCount1(d.m_dBottomsPerSet),
      PieceCount2(d.m_dLidsPerSet),
      PieceCount3(d.m_dBottomLinersPerSet),
      PieceCount4(d.m_dLidLinersPerSet) {}

// The eighteen nesting doubles of each group are, in order: the pitch (x, y), the bottom's v1
// set, the lid's v1 set, the bottom's v2 set and the lid's v2 set (offset x, step x, offset y,
// step y each). The bottom's third set lies in the extra values.
NestingData::NestingData(CVeltranoDoc& d)
    : PitchX(d.m_aNestData[0]),
      PitchY(d.m_aNestData[1]),
      AltV1OffsetX(d.m_aNestData[2]),
      AltV1StepX(d.m_aNestData[3]),
      AltV1OffsetY(d.m_aNestData[4]),
      AltV1StepY(d.m_aNestData[5]),
      LidAltV1OffsetX(d.m_aNestData[6]),
      LidAltV1StepX(d.m_aNestData[7]),
      LidAltV1OffsetY(d.m_aNestData[8]),
      LidAltV1StepY(d.m_aNestData[9]),
      AltV2OffsetX(d.m_aNestData[10]),
      AltV2StepX(d.m_aNestData[11]),
      AltV2OffsetY(d.m_aNestData[12]),
      AltV2StepY(d.m_aNestData[13]),
      LidAltV2OffsetX(d.m_aNestData[14]),
      LidAltV2StepX(d.m_aNestData[15]),
      LidAltV2OffsetY(d.m_aNestData[16]),
      LidAltV2StepY(d.m_aNestData[17]),
      AltV3OffsetX(d.m_aNestExtra[0]),
      AltV3StepX(d.m_aNestExtra[1]),
      AltV3OffsetY(d.m_aNestExtra[2]),
      AltV3StepY(d.m_aNestExtra[3]),
      AlternateAlongY(d.m_bNestFlagA),
      LidAlternateAlongY(d.m_bNestFlagB),
      GapMode(d.m_nNestMode),
      OptimalSet(d.m_nOrientations),
      LidOptimalSet(d.m_nNestAux1),
      BottomLinerOptimalSet(d.m_nNestAux2),
      LidLinerOptimalSet(d.m_nNestAux3),
      BottomLinerPitchX(d.m_aLinerNestData[0]),
      BottomLinerPitchY(d.m_aLinerNestData[1]),
      BottomLinerAltV1OffsetX(d.m_aLinerNestData[2]),
      BottomLinerAltV1StepX(d.m_aLinerNestData[3]),
      BottomLinerAltV1OffsetY(d.m_aLinerNestData[4]),
      BottomLinerAltV1StepY(d.m_aLinerNestData[5]),
      LidLinerAltV1OffsetX(d.m_aLinerNestData[6]),
      LidLinerAltV1StepX(d.m_aLinerNestData[7]),
      LidLinerAltV1OffsetY(d.m_aLinerNestData[8]),
      LidLinerAltV1StepY(d.m_aLinerNestData[9]),
      BottomLinerAltV2OffsetX(d.m_aLinerNestData[10]),
      BottomLinerAltV2StepX(d.m_aLinerNestData[11]),
      BottomLinerAltV2OffsetY(d.m_aLinerNestData[12]),
      BottomLinerAltV2StepY(d.m_aLinerNestData[13]),
      LidLinerAltV2OffsetX(d.m_aLinerNestData[14]),
      LidLinerAltV2StepX(d.m_aLinerNestData[15]),
      LidLinerAltV2OffsetY(d.m_aLinerNestData[16]),
      LidLinerAltV2StepY(d.m_aLinerNestData[17]),
      BottomLinerAlternateAlongY(d.m_bLinerNestFlagA),
      BottomLinerGapMode(d.m_nLinerNestMode),
      LidLinerAlternateAlongY(d.m_bLinerNestFlagB) {}

// Picks array, offsets, switch and counter from two yes/no questions, liner or not and lid or not.
// For the lid liner both are true: the values come from m_aLinerNestData at 6 to 9 and 14 to 17,
// with m_bLinerNestFlagB and m_nNestAux3.
SampleNesting NestingOf(CVeltranoDoc& d, int sampleLayer) {
    // The four samples' values stand in the same order in two arrays: the bottom's and the
    // lid's vectors in the sample array, the liners' in the liner array.
    const bool liner = sampleLayer == layer::BottomLiner || sampleLayer == layer::LidLiner;
    const bool lid = sampleLayer == layer::Lid || sampleLayer == layer::LidLiner;
    // This must stay a reference: the result refers to the array's elements, and with a local copy
    // those references would dangle after the return.
    auto& a = liner ? d.m_aLinerNestData : d.m_aNestData;
    // Elements 0 and 1 hold the pitch, so the sets of four start at 2 (bottom v1), 6 (lid v1), 10
    // (bottom v2) and 14 (lid v2); the last one ends at 17.
    const std::size_t v1 = lid ? 6 : 2, v2 = lid ? 14 : 10;
    unsigned char& alternate = liner ? (lid ? d.m_bLinerNestFlagB : d.m_bLinerNestFlagA)
                                     : (lid ? d.m_bNestFlagB : d.m_bNestFlagA);
    // The bottom's optimal set is kept in m_nOrientations, apart from the three m_nNestAux
    // counters that serve the lid, the bottom liner and the lid liner.
    int& optimal =
        liner ? (lid ? d.m_nNestAux3 : d.m_nNestAux2) : (lid ? d.m_nNestAux1 : d.m_nOrientations);
    // The values are matched to SampleNesting's members by position alone. Reordering the doubles
    // there or here would still compile but swap offsets and steps.
    return {a[v1],     a[v1 + 1], a[v1 + 2], a[v1 + 3], a[v2],
            a[v2 + 1], a[v2 + 2], a[v2 + 3], alternate, optimal};
}

// The liners have no results of their own here: asking for layer 6 or 7 gives the bottom's fields,
// and writing through them overwrites the bottom's folded size and gluing points.
PieceResults ResultsOf(CVeltranoDoc& d, int sampleLayer) {
    if (sampleLayer == layer::Lid)
        return {d.m_dLidPackLength, d.m_dLidPackWidth, d.m_dLidPackHeight, d.m_nLidGluePoints};
    return {d.m_dPackLength, d.m_dPackWidth, d.m_dPackHeight, d.m_nGluePoints};
}

ModelGeneratorTable& InstalledGenerators() {
    // Built on the first call, so code that installs a generator during static initialization
    // already finds a table. Its slots start out null, which RunGenerator takes as not installed.
    static ModelGeneratorTable table;
    return table;
}

void RunGenerator(CVeltranoDoc& d, GeneratorKey key) {
    // The key is used as an array index without a range check, so it must be one of the
    // enumerators. A key made by FormGenerator needs n from 0 to 9; n = 10 would give index 13,
    // the Flute generator.
    if (ModelGenerator g = InstalledGenerators()[key]) g(d);
}

// The two halves write separate fields and can also be called on their own, for instance to drop
// the layout results while keeping the drawing.
void ResetForGeneration(CVeltranoDoc& d) {
    ResetModelDrawing(d);
    ResetLayoutResults(d);
}

// The model's inputs, such as length, width, height and flute, are left alone, since the generator
// that runs next draws from them.
void ResetModelDrawing(CVeltranoDoc& d) {
    for (int l : kModelLayers) {
        // A layer the document does not provide is skipped, and its used count is still handled on
        // its own below.
        if (LayerGroup* g = d.Layer(l)) {
            g->m_aPlacements.RemoveAll();
            g->m_aLines.RemoveAll();
            g->m_aDimensions.RemoveAll();
            g->m_aArcs.RemoveAll();
            g->m_aTexts.RemoveAll();
            g->m_aPictures.RemoveAll();
            g->m_aCardAreas.RemoveAll();
        }
        if (int* used = d.LayerUsed(l)) *used = 0;
    }
    // A generator that sets no piece counts thus leaves one of each piece per set, not the counts
    // of the previous model.
    d.m_dBottomsPerSet = 1.0;
    d.m_dLidsPerSet = 1.0;
    d.m_dBottomLinersPerSet = 1.0;
    d.m_dLidLinersPerSet = 1.0;
    // The folded sizes and gluing points of bottom and lid: a model of one piece leaves no lid
    // values from the model before it.
    d.m_dPackLength = d.m_dPackWidth = d.m_dPackHeight = 0.0;
    d.m_dLidPackLength = d.m_dLidPackWidth = d.m_dLidPackHeight = 0.0;
    d.m_nGluePoints = d.m_nLidGluePoints = 0;
    // The order is minX, minY, maxX, maxY. The minimum lies above the maximum on purpose: widening
    // by a first point at x = 50 brings both to 50, whereas a box starting at zero would always
    // take in the origin.
    const LayerExtents empty{100000.0, 100000.0, -100000.0, -100000.0};
    // Only the sample layers' boxes are reset; the layout layers lose their records above but keep
    // their boxes. The accessors' results are used without a null check, so they must yield a box
    // for each of these four layers.
    for (int l : {layer::Bottom, layer::Lid, layer::BottomLiner, layer::LidLiner}) {
        *d.DieBox(l) = empty;
        *d.DimensionBox(l) = empty;
        *d.OtherBox(l) = empty;
    }
}

void ResetLayoutResults(CVeltranoDoc& d) {
    // The fills cover the whole arrays, including any extra values past the four that NestingData
    // names.
    d.m_aNestData.fill(1e9);
    d.m_aNestExtra.fill(1e9);
    d.m_aLinerNestData.fill(1e9);
    d.m_bNestFlagA = 0;
    d.m_bNestFlagB = 0;
    d.m_nNestMode = 0;
    // This is the bottom's optimal set, and the three counters after it are those of the lid, the
    // bottom liner and the lid liner; a new sample layer's counter would have to be cleared here
    // too.
    d.m_nOrientations = 0;
    d.m_nNestAux1 = 0;
    d.m_nNestAux2 = 0;
    d.m_nNestAux3 = 0;
    d.m_bLinerNestFlagA = 0;
    d.m_bLinerNestFlagB = 0;
    d.m_nLinerNestMode = 0;
}

}  // namespace doc
