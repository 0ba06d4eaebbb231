#pragma once
#include <array>

#include "doc/DocTypes.h"

namespace doc {

class CVeltranoDoc;

// The document values of a file that are not records: what the writer takes from a document
// and the reader gives back to one. Layouts and sheets by layer as the document holds them.
struct FileFields {
    BoxParameters params;
    int storedLayer = 0;         // the current layer when the file was saved
    LayoutGrid grids[6];         // layers 2, 3, 4, 8, 9, 10
    SheetSpec sheets[7];         // layers 2, 3, 4, 8, 9, 10, 5
    LayerExtents sheetBoxes[7];  // the same layers
    std::array<double, 18> nest{};
    unsigned char nestFlagA = 0, nestFlagB = 0;
    int nestMode = 0;
    std::array<double, 18> linerNest{};
    unsigned char linerNestFlagA = 0, linerNestFlagB = 0;
    int linerNestMode = 0;
    int reserved = -1;
    DieboardParams dieboard;
    double rateUSD = 1.0, rateEUR = 1.0, ratePLN = 1.0;
    CostingState costing;

    LayoutGrid& Grid(int layer);
    SheetSpec& Sheet(int layer);
    LayerExtents& SheetBox(int layer);
};

FileFields GatherFileFields(const CVeltranoDoc& doc);
void ApplyFileFields(CVeltranoDoc& doc, const FileFields& fields);

}  // namespace doc
