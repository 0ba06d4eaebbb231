// The ECMA reversed tuck-end cartons (9 to 16).
#include "models/ecma/Styles.h"

namespace models::ecma {

void RegisterReversedTuckEndStyles(StyleRegistry&) {}

}  // namespace models::ecma
