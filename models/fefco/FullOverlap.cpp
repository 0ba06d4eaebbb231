#include "models/fefco/Styles.h"

namespace models::fefco {

void RegisterFullOverlapStyles(StyleRegistry&) {}

}  // namespace models::fefco
