// The ECMA same-panel tuck ends and the tuck ends with a hanging header (17 to 20, 22 to 29).
#include "models/ecma/Styles.h"

namespace models::ecma {

void RegisterSamePanelTuckStyles(StyleRegistry&) {}

}  // namespace models::ecma
