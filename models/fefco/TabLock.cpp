#include "models/fefco/Styles.h"

namespace models::fefco {

void RegisterTabLockStyles(StyleRegistry&) {}

}  // namespace models::fefco
