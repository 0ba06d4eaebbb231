#pragma once
// The die check of a whole drawing, as the Die cut > Check die command runs it: every layer that
// holds die rules, each fault with its place, kind and the rules at fault, not only the first.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "doc/DieCheck.h"

namespace doc {
class CVeltranoDoc;
}

namespace die {

// One fault of a layer: the check's kind and place and the rules at fault, by their indexes in
// the layer's line and arc lists. A fault of the whole layer (an outline that does not close)
// has no place and no rules.
struct DrawingFault {
    int layer = 0;
    doc::DieFaultKind kind = doc::DieFaultKind::None;
    bool placed = true;
    double x = 0, y = 0;
    std::string description;  // the check's own words
    std::vector<int> lines, arcs;
};

struct DrawingDieCheck {
    std::vector<int> layers;  // the layers that hold die rules, in the order checked
    std::vector<DrawingFault> faults;
    bool more = false;  // the list stopped at its most faults
};

// The layers of a sample (bottom, lid and their liners) are checked as a blank: its records,
// its knives crossing or doubled (SoundnessFault), then, when those are sound, its outline
// (OutlineFault, as `blank` says the style's knives bound it) and its other rules (RuleFault).
// The layout layers are checked as dies on a sheet (LayoutDieFault). A record of no length or
// out of range is a fault of its own; every other fault is found by checking again without the
// rules at the faults found before, up to `most` faults in all.
DrawingDieCheck CheckDrawingDie(const doc::CVeltranoDoc& d, doc::OutlineKind blank,
                                std::size_t most = 500);

// Whether a layer holds a rule of a die kind (1 to 5, or a balancing or waste knife).
bool HoldsDieRules(const doc::CVeltranoDoc& d, int layerCode);

// How the knives of the drawing's style bound its blank: the catalogue's word for its model
// name, once the program has given its source (the model catalogues); a knife loop else.
using OutlineKindSource = doc::OutlineKind (*)(std::string_view model);
void SetOutlineKindSource(OutlineKindSource source);
doc::OutlineKind OutlineKindOfDrawing(const doc::CVeltranoDoc& d);

// The most lines of faults and layer names the message lists (a small screen holds them); the
// rest of the faults are counted.
inline constexpr std::size_t kMostFaultsListed = 32;

// The message of a check in English (0) or Polish (1), the layers by their names (indexed by
// layer code): no layer with die rules, no fault, or each layer's faults under its name, each
// with its kind and place.
std::string DrawingDieCheckText(const DrawingDieCheck& check,
                                const std::array<std::string, 11>& layerNames, int language);
// What the check calls a fault kind, in English (0) or Polish (1).
std::string FaultKindText(doc::DieFaultKind kind, int language);

}  // namespace die
