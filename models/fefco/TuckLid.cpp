#include "models/fefco/Styles.h"

namespace models::fefco {

void RegisterTuckLidStyles(StyleRegistry&) {}

}  // namespace models::fefco
