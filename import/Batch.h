#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "import/BatchReport.h"
#include "import/QueryFile.h"
#include "models/standard/BatchRules.h"

namespace doc {
class CVeltranoDoc;
}

// The batch generation: what one query sets in its document before the model is drawn, and
// the layout settings it asks for.
namespace importing {

// One flute's row of the FEFCO settings (F, E, B, C, EB, BC).
struct FluteRow {
    double GF = 0.0, PA2 = 0.0, PA3 = 0.0, PA4 = 0.0, PA5 = 0.0, HA = 0.0, FA = 0.0;
    double SC = 0.0, THK = 0.0, OT = 0.0;
};
using FluteRows = std::array<FluteRow, 6>;

// The family a model name selects by its very beginning.
enum class BatchFamily { None, Fefco, Ecma };
BatchFamily FamilyOf(std::string_view model);

// The query's number (as title), model name, flute, thickness and sizes into the document.
void SetQueryValues(doc::CVeltranoDoc& d, const BatchQuery& q);
// What the FEFCO dialog would otherwise supply, then the batch rules in their order; runs
// after the model has been copied into the dialog. The row is the settings row of the
// document's flute; a flute of none of the six rows keeps the document's values.
void ApplyFefcoSteps(doc::CVeltranoDoc& d, const FluteRows& rows,
                     models::standard::BatchRuleOptions options);
// The same for an ECMA model.
void ApplyEcmaSteps(doc::CVeltranoDoc& d, models::standard::BatchRuleOptions options);
// The settings of the layout built from a sample layer (2 from 0, 3 from 1): the optimal
// kind, no spacing, the sheet entered with its front margin, and the query's sheet.
void SetBatchLayout(doc::CVeltranoDoc& d, int layoutLayer, const QuerySheet& sheet);

}  // namespace importing
