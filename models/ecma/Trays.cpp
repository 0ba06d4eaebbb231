// The ECMA trays and boxes with lids (67 to 81).
#include "models/ecma/Styles.h"

namespace models::ecma {

void RegisterTrayStyles(StyleRegistry&) {}

}  // namespace models::ecma
