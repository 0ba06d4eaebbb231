#include "models/fefco/Styles.h"

namespace models::fefco {

void RegisterShortTopFlapStyles(StyleRegistry&) {}

}  // namespace models::fefco
