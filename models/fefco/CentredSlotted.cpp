#include "models/fefco/Styles.h"

namespace models::fefco {

void RegisterCentredSlottedStyles(StyleRegistry&) {}

}  // namespace models::fefco
