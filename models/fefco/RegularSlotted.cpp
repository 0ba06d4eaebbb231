#include "models/fefco/Styles.h"

namespace models::fefco {

void RegisterRegularSlottedStyles(StyleRegistry&) {}

}  // namespace models::fefco
