#include "models/fefco/Styles.h"

namespace models::fefco {

void RegisterPartitionFlapStyles(StyleRegistry&) {}

}  // namespace models::fefco
