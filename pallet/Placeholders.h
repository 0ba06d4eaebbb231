#pragma once
#include <string>

#include "pallet/PalletLoad.h"
#include "platform/core/Time.h"

namespace corvesta {

// A card text with its placeholders filled, in 26 ordered steps: the project texts, the keys
// of the card page (0 the pallet, 1 the pack), the user, then the date and time of one reading
// of the clock. Each step replaces every occurrence in the whole working text, values of
// earlier steps included; a key no step of the page names stays as it is. Numbers are
// formatted with a decimal point in both languages.
std::string ReplacePalletPlaceholders(const PalletCalculation& c, int language, int cardPage,
                                      const platform::Clock& clock, std::string text);

}  // namespace corvesta
