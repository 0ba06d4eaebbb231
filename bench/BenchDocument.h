// What the benchmarks on documents share: a document environment without files and a
// repeatable spread of values.
#pragma once

#include <optional>
#include <string>

#include "doc/DocEnvironment.h"

namespace bench {

// The program in C:\Veltrano\, and no file to read.
class NoFiles : public doc::DocEnvironment {
  public:
    std::string ProgramFolder() const override { return "C:\\Veltrano\\"; }
    std::string DatabaseFolder() const override { return "C:\\Veltrano\\Database\\"; }
    std::optional<std::string> ReadFile(const std::string&) const override { return std::nullopt; }
};

// A repeatable spread of values in [0, range).
struct Walk {
    unsigned state = 12345;
    double Next(double range) {
        state = state * 1103515245u + 12345u;
        return static_cast<double>((state >> 8) % 100000u) / 100000.0 * range;
    }
};

}  // namespace bench
