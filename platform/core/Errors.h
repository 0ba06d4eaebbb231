#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// An index or argument outside what an owner accepts (the checked getters raise it).
class InvalidArgError : public std::invalid_argument {
  public:
    explicit InvalidArgError(const std::string& what = "Invalid argument.")
        : std::invalid_argument(what) {}
};

}  // namespace platform
