#pragma once
#include <functional>
#include <string>
#include <vector>

#include "doc/DocTypes.h"

namespace doc {
class CVeltranoDoc;
}

namespace layout {

// One placed copy of a sample: sample index (0 bottom, 1 lid in the bottom-and-lid layouts),
// position and quarter turn.
struct Placement {
    int sample = 0;
    double x = 0.0, y = 0.0;
    int rotation = 0;
    // The up's place in the runs counted across and down (one-sample layouts): an up stays
    // where it is when the counts drop, as long as both its indexes stay below them.
    int acrossIndex = 0, downIndex = 0;
    friend bool operator==(const Placement&, const Placement&) = default;
};

// The sample layer a layout layer copies (2 <- 0, 3 <- 1, 8 <- 6, 9 <- 7), or -1.
int SampleLayerOf(int layoutLayer);

// The placements of a one-sample layout (layers 2, 3, 8, 9) from the document's settings. When
// the nesting values fall back to the sample's box, the form flag (and the bottom's gap mode)
// are written back to the document, as a build does.
std::vector<Placement> PlanOneSampleLayout(doc::CVeltranoDoc& d, int layoutLayer);
// The same into a list of the caller's (emptied first), which keeps its memory between calls.
void PlanOneSampleLayout(doc::CVeltranoDoc& d, int layoutLayer, std::vector<Placement>& list);

// A part of a one-sample layout. The planner lays the ups out in outer runs along one axis,
// each run the same sequence of ups along the other axis; a partial plan places only the ups
// of the outer runs `wanted` accepts, and tells how many outer runs the counts make.
struct PartialPlan {
    std::function<bool(int outerRun)> wanted;
    int outerRuns = 0;          // out
    bool outerIsAcross = true;  // out: the outer runs are counted across (else down)
};
void PlanOneSampleLayout(doc::CVeltranoDoc& d, int layoutLayer, std::vector<Placement>& list,
                         PartialPlan& part);
// The placements of a bottom-and-lid layout (layers 4, 10); writes the defaulted sample size.
std::vector<Placement> PlanBottomLidLayout(doc::CVeltranoDoc& d, int layoutLayer);

// Rebuilds a layout layer (2, 3, 4, 8, 9, 10) from its settings. After a load (the document's
// m_bLoaded set) only the placement list is rebuilt: the drawing came from the file.
void BuildLayout(doc::CVeltranoDoc& d, int layoutLayer);

// The ups and the element records (lines, arcs, texts, pictures) a build of a layout layer
// (2, 3, 4, 8, 9, 10) would make from the document's settings, counted without making them.
struct LayoutSize {
    long long ups = 0;
    long long records = 0;
};
LayoutSize CountLayout(doc::CVeltranoDoc& d, int layoutLayer);
// The most element records a layout may make: a larger one is refused.
inline constexpr long long kMaxLayoutRecords = 2000000;

// The union of the sample box turned and moved to each placement (quarter turns only), as the
// document widens a layout's cutting box; starts from `start`.
doc::LayerExtents PlacedBox(doc::LayerExtents start, const doc::LayerExtents& sample,
                            const std::vector<Placement>& placements);
// The sample box of one placement (empty for a turn other than a quarter turn).
doc::LayerExtents PlacedBox(const doc::LayerExtents& sample, const Placement& placement);

// The sheet around a layout box by fitting mode 1 to 3; any other mode gives the empty box.
doc::LayerExtents PlaceSheet(const doc::LayerExtents& layout, const doc::SheetSpec& sheet);

// The slanted gap across of the board-support models: the gap scaled by the slant of the
// side. Where the slant's divisor is zero (or the result is not finite) the plain gap is kept.
double SlantedGap(double gap, double angleDeg, double height, double paramC);

// Whether a model name gets the slanted gap.
bool HasSlantedGap(const std::string& modelName);

// A count as the builders take it from a document: a damaged file can hold any int, so the
// bottom-and-lid counts are kept within 0 to 32 and the one-sample counts at 0 and above.
unsigned BottomLidCount(int stored);
unsigned OneSampleCount(int stored);

}  // namespace layout
