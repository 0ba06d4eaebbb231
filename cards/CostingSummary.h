#pragma once
// The costing dialog's Print summary: its values as the summary placeholders read them, and
// the one-page print of the summary template for the sheets in use.
#include <array>
#include <string>

#include "cards/SummaryPlaceholders.h"
#include "costing/Calculation.h"

namespace platform::ui {
class Window;
}
namespace view {
class CVeltranoView;
}

namespace cards {

// The summary values of a calculated costing: the choices' names and units are looked up in
// the lists by their ids (an id the list does not hold counts as not chosen); `drawingNames`
// are the texts of the sheet rows' drawing items.
SummaryValues SummaryValuesFrom(const costing::CostingData& data,
                                const costing::CostingLists& lists,
                                const std::array<std::string, 4>& drawingNames);

// Reads the summary template of the sheets in use into the working layer and prints it on the
// printer the user chooses, its texts filled with `values`. With no template, or one that does
// not open, the page is printed empty; the working layer is emptied and the document's current
// layer restored on every path.
void PrintCostingSummary(view::CVeltranoView& view, const SummaryValues& values,
                         const std::string& databaseFolder, int language,
                         const platform::ui::Window* owner);

}  // namespace cards
