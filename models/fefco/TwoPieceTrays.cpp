#include "models/fefco/Styles.h"

namespace models::fefco {

void RegisterTwoPieceTrayStyles(StyleRegistry&) {}

}  // namespace models::fefco
