/*
 * Copies the non-record values of a document into a plain structure for saving and back again
 * after loading. GatherFileFields and ApplyFileFields mirror each other, so a value added to one
 * has to be added to the other or it is lost on the way. The layer accessors turn a layer number
 * into an array position through LayoutSlot.
 */
#include "doc/FileFields.h"

#include "doc/Document.h"

namespace doc {

// There are six grids but seven sheets: layer 5 comes last in the sheet order and has no grid, so
// it must not be asked for here.
LayoutGrid& FileFields::Grid(int layer) {
    return grids[LayoutSlot(layer)];
}
SheetSpec& FileFields::Sheet(int layer) {
    return sheets[LayoutSlot(layer)];
}
LayerExtents& FileFields::SheetBox(int layer) {
    return sheetBoxes[LayoutSlot(layer)];
}

FileFields GatherFileFields(const CVeltranoDoc& doc) {
    FileFields f;
    // The cast picks out the BoxParameters base of the document, so all box parameters are copied
    // in one assignment.
    f.params = static_cast<const BoxParameters&>(doc);
    f.storedLayer = doc.m_nCurrentLayer;
    for (int i = 0; i < 6; ++i) f.grids[i] = doc.m_aLayoutGrid[i];
    for (int i = 0; i < 7; ++i) {
        f.sheets[i] = doc.m_aSheets[i];
        f.sheetBoxes[i] = doc.m_aSheetBox[i];
    }
    f.nest = doc.m_aNestData;
    f.nestFlagA = doc.m_bNestFlagA;
    f.nestFlagB = doc.m_bNestFlagB;
    f.nestMode = doc.m_nNestMode;
    f.linerNest = doc.m_aLinerNestData;
    f.linerNestFlagA = doc.m_bLinerNestFlagA;
    f.linerNestFlagB = doc.m_bLinerNestFlagB;
    f.linerNestMode = doc.m_nLinerNestMode;
    f.reserved = doc.m_nReserved;
    f.dieboard = doc.m_dieboard;
    f.rateUSD = doc.m_dRateUSD;
    f.rateEUR = doc.m_dRateEUR;
    f.ratePLN = doc.m_dRatePLN;
    f.costing = doc.m_costing;
    return f;
}

// The stored layer is the one gathered value not written back; the document's current layer stays
// as it is.
void ApplyFileFields(CVeltranoDoc& doc, const FileFields& f) {
    static_cast<BoxParameters&>(doc) = f.params;
    for (int i = 0; i < 6; ++i) doc.m_aLayoutGrid[i] = f.grids[i];
    for (int i = 0; i < 7; ++i) {
        doc.m_aSheets[i] = f.sheets[i];
        doc.m_aSheetBox[i] = f.sheetBoxes[i];
    }
    doc.m_aNestData = f.nest;
    doc.m_bNestFlagA = f.nestFlagA;
    doc.m_bNestFlagB = f.nestFlagB;
    doc.m_nNestMode = f.nestMode;
    doc.m_aLinerNestData = f.linerNest;
    doc.m_bLinerNestFlagA = f.linerNestFlagA;
    doc.m_bLinerNestFlagB = f.linerNestFlagB;
    doc.m_nLinerNestMode = f.linerNestMode;
    doc.m_nReserved = f.reserved;
    doc.m_dieboard = f.dieboard;
    doc.m_dRateUSD = f.rateUSD;
    doc.m_dRateEUR = f.rateEUR;
    doc.m_dRatePLN = f.ratePLN;
    doc.m_costing = f.costing;
}

}  // namespace doc
