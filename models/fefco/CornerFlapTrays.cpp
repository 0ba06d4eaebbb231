#include "models/fefco/Styles.h"

namespace models::fefco {

void RegisterCornerFlapTrayStyles(StyleRegistry&) {}

}  // namespace models::fefco
