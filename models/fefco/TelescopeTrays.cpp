#include "models/fefco/Styles.h"

namespace models::fefco {

void RegisterTelescopeTrayStyles(StyleRegistry&) {}

}  // namespace models::fefco
