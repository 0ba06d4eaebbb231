// The ECMA hexagonal and tapered tubes (82 to 89).
#include "models/ecma/Styles.h"

namespace models::ecma {

void RegisterPolygonTubeStyles(StyleRegistry&) {}

}  // namespace models::ecma
