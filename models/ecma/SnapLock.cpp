// The ECMA snap-lock bottom styles (30 to 47).
#include "models/ecma/Styles.h"

namespace models::ecma {

void RegisterSnapLockStyles(StyleRegistry&) {}

}  // namespace models::ecma
