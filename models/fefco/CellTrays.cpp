#include "models/fefco/Styles.h"

namespace models::fefco {

void RegisterCellTrayStyles(StyleRegistry&) {}

}  // namespace models::fefco
