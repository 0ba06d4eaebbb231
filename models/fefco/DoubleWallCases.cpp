#include "models/fefco/Styles.h"

namespace models::fefco {

void RegisterDoubleWallCaseStyles(StyleRegistry&) {}

}  // namespace models::fefco
