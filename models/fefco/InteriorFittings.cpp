#include "models/fefco/Styles.h"

namespace models::fefco {

void RegisterInteriorFittingStyles(StyleRegistry&) {}

}  // namespace models::fefco
