#include "models/fefco/Styles.h"

namespace models::fefco {

void RegisterCrossTrayStyles(StyleRegistry&) {}

}  // namespace models::fefco
