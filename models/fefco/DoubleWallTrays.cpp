#include "models/fefco/Styles.h"

namespace models::fefco {

void RegisterDoubleWallTrayStyles(StyleRegistry&) {}

}  // namespace models::fefco
