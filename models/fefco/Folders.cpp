#include "models/fefco/Styles.h"

namespace models::fefco {

void RegisterFolderStyles(StyleRegistry&) {}

}  // namespace models::fefco
