#include "import/Import.h"

namespace importing {

void ReadCf2(std::string, doc::CVeltranoDoc&, ImportReport&) {}

}  // namespace importing
