#include "models/fefco/Styles.h"

namespace models::fefco {

void RegisterInterlockingBottomStyles(StyleRegistry&) {}

}  // namespace models::fefco
