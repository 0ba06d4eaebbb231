// The standard headers precompiled for every library and test of the sanitized clang build
// (cmake/Toolchain.cmake). Standard and GoogleTest headers only: the precompiled file then holds
// no path of the checkout, so the compiler cache serves its users from any clone.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>
