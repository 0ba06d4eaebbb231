/*
 * Replaces the document's surroundings in tests: a clock that stands still, files kept in a map,
 * and placeholder values set by hand. Members are public so that a test can change them between
 * constructing documents.
 */
#pragma once
#include <map>
#include <optional>
#include <string>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "doc/Placeholders.h"
#include "platform/core/Time.h"

namespace doctest {

class FixedClock : public platform::Clock {
  public:
    platform::LocalTime now{2024, 3, 7, 9, 5, 0, 4};
    platform::LocalTime Now() const override { return now; }
};

// Files held in memory by their Windows path.
class FakeEnv : public doc::DocEnvironment {
  public:
    std::string programFolder = "C:\\Veltrano\\";
    std::string databaseFolder = "C:\\Veltrano\\Database\\";
    std::map<std::string, std::string> files;
    FixedClock clock;

    std::string ProgramFolder() const override { return programFolder; }
    std::string DatabaseFolder() const override { return databaseFolder; }
    // The path must match a key exactly, including letter case and backslashes. A path not in the
    // map gives nullopt, while an empty file gives an empty string, so the two remain
    // distinguishable.
    std::optional<std::string> ReadFile(const std::string& path) const override {
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    const platform::Clock& Clock() const override { return clock; }
};

class FixedPlaceholders : public doc::PlaceholderSource {
  public:
    doc::PlaceholderContext ctx;
    doc::PlaceholderContext GetPlaceholderContext() const override { return ctx; }
};

}  // namespace doctest
