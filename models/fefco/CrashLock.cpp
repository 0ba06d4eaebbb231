#include "models/fefco/Styles.h"

namespace models::fefco {

void RegisterCrashLockStyles(StyleRegistry&) {}

}  // namespace models::fefco
