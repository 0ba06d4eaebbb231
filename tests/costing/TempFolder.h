#pragma once
// The layout tests' temporary folder and byte helpers.
#include "tests/layout/TempFolder.h"

namespace costingtest {

using layouttest::ReadBytes;
using layouttest::TempFolder;
using layouttest::WriteBytes;

}  // namespace costingtest
