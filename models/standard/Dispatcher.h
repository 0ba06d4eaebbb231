#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "doc/ModelData.h"

namespace doc {
class CVeltranoDoc;
}
namespace view {
class CVeltranoView;
}

namespace models::standard {

using doc::GeneratorKey;

// The one model that reworks the drawing already in the document: nothing is emptied for it.
inline constexpr std::string_view kSolidSurfaceModel = "FOLDING Solid_Surface";

// The ten sheet-form names of a language (0 English, 1 Polish), in generator order. They are
// the view's own text entries, so the names the forms dialog offers are the names found here.
const std::vector<std::string>& FormNames(int language);
// The common beginning of a language's form names ("Form of", "Formatka").
const std::string& FormMarker(int language);
// The form (0 to 9) whose name of either language the model name holds, or -1. The first
// form in generator order wins.
int FormIndexOf(std::string_view modelName);
// The model name with a form name of the other language replaced by the same form's name in
// this language; other names come back unchanged.
std::string FormNameInLanguage(std::string_view modelName, int language);

// The generators whose keys occur in the model name, in calling order. The form names of both
// languages are keys, so a document made under one interface language regenerates under the
// other.
std::vector<GeneratorKey> GeneratorsFor(std::string_view modelName);

// Starting counts of a bottom+lid sheet layout for the pieces per box of the bottom and the
// lid: the smallest whole numbers in that proportion, one row. Counts that are not positive
// and finite, or a proportion with no whole multiple up to the largest count the layout takes
// (32), start with one of each.
struct StartingCounts {
    int bottomsAcross = 1;
    int bottomsDown = 1;
    int lidsAcross = 1;
    int lidsDown = 1;
};
inline constexpr int kMaxLayoutCount = 32;
StartingCounts StartingCountsFor(double bottomsPerBox, double lidsPerBox);

// Rebuilds the drawing of the document's model: decides the generators by the model name and,
// when there is at least one, empties the model's layers (0 to 4 and 6 to 10) with their undo
// stacks, extents and the previous generator results (not for the solid-surface model), calls
// the generators through the document, sets the starting counts of the bottom+lid layouts,
// selects the select tool and zooms to fit. A name without any key changes nothing.
void RegenerateModel(view::CVeltranoView& view);

}  // namespace models::standard
