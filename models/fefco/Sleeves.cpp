#include "models/fefco/Styles.h"

namespace models::fefco {

void RegisterSleeveStyles(StyleRegistry&) {}

}  // namespace models::fefco
