#pragma once
#include <string>
#include <vector>

namespace cards {

// The sets of sheets that have a costing summary template ("1", "12", "13", "123", "134",
// "1234").
const std::vector<std::string>& SummarySets();

// The text form (TemplateText.h) of the costing summary template of a set of sheets and a
// language (0 English, 1 Polish), laid out from one table of rows and their summary keys: a
// 200 x 287 mm page with the project values, a block per sheet in the set, the totals, the
// 3-D picture area and the footer area.
std::string SummaryTemplateText(const std::string& set, int language);

}  // namespace cards
