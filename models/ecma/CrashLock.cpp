// The ECMA crash-lock bottom styles (48 to 66).
#include "models/ecma/Styles.h"

namespace models::ecma {

void RegisterCrashLockStyles(StyleRegistry&) {}

}  // namespace models::ecma
