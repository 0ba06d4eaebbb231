#include "import/Import.h"

namespace importing {

void ReadDxf(std::string, doc::CVeltranoDoc&, ImportReport&) {}

}  // namespace importing
