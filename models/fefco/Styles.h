#pragma once
#include <string_view>

namespace doc {
class CVeltranoDoc;
}

namespace models::fefco {

// One FEFCO style's drawing block: draws the blank that the document's ModelName names from its
// model parameters and writes the results.
using StyleFn = void (*)(doc::CVeltranoDoc&);

class StyleRegistry {
  public:
    virtual ~StyleRegistry() = default;
    virtual void Add(std::string_view name, StyleFn fn) = 0;
};

// Each family's source file registers its styles; the generator calls every registration once.
void RegisterFrameStyles(StyleRegistry& r);               // Frame.cpp
void RegisterRegularSlottedStyles(StyleRegistry& r);      // RegularSlotted.cpp
void RegisterCentredSlottedStyles(StyleRegistry& r);      // CentredSlotted.cpp
void RegisterFullOverlapStyles(StyleRegistry& r);         // FullOverlap.cpp
void RegisterPartitionFlapStyles(StyleRegistry& r);       // PartitionFlaps.cpp
void RegisterShortTopFlapStyles(StyleRegistry& r);        // ShortTopFlaps.cpp
void RegisterTuckLidStyles(StyleRegistry& r);             // TuckLid.cpp
void RegisterTelescopeTrayStyles(StyleRegistry& r);       // TelescopeTrays.cpp
void RegisterSleeveStyles(StyleRegistry& r);              // Sleeves.cpp
void RegisterInteriorFittingStyles(StyleRegistry& r);     // InteriorFittings.cpp
void RegisterInterlockingBottomStyles(StyleRegistry& r);  // InterlockingBottoms.cpp
void RegisterCrashLockStyles(StyleRegistry& r);           // CrashLock.cpp
void RegisterTabLockStyles(StyleRegistry& r);             // TabLock.cpp
void RegisterTwoPieceTrayStyles(StyleRegistry& r);        // TwoPieceTrays.cpp
void RegisterDoubleWallTrayStyles(StyleRegistry& r);      // DoubleWallTrays.cpp
void RegisterFolderStyles(StyleRegistry& r);              // Folders.cpp
void RegisterCrossTrayStyles(StyleRegistry& r);           // CrossTrays.cpp
void RegisterCornerFlapTrayStyles(StyleRegistry& r);      // CornerFlapTrays.cpp
void RegisterDoubleWallCaseStyles(StyleRegistry& r);      // DoubleWallCases.cpp
void RegisterCellTrayStyles(StyleRegistry& r);            // CellTrays.cpp
void RegisterMailerStyles(StyleRegistry& r);              // Mailers.cpp
void RegisterFoldedEdgeTrayStyles(StyleRegistry& r);      // FoldedEdgeTrays.cpp
void RegisterReadyGluedTrayStyles(StyleRegistry& r);      // ReadyGluedTrays.cpp

// The generator's entry step, before any name is compared (Frame.cpp).
void BeginGeneration(doc::CVeltranoDoc& d);

}  // namespace models::fefco
