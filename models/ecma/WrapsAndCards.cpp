// The ECMA cup wrap, sleeves, pillow pack, header card (90 to 94).
#include "models/ecma/Styles.h"

namespace models::ecma {

void RegisterWrapAndCardStyles(StyleRegistry&) {}

}  // namespace models::ecma
