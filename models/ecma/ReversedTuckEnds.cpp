// The ECMA tuck-end cartons, hanging headers (5 to 29).
#include "models/ecma/Styles.h"

namespace models::ecma {

void RegisterReversedTuckEndStyles(StyleRegistry&) {}

}  // namespace models::ecma
