#include "models/fefco/Styles.h"

namespace models::fefco {

void RegisterFrameStyles(StyleRegistry&) {}

}  // namespace models::fefco
