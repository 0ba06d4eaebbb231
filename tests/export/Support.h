#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "export/ExportSettings.h"
#include "platform/core/Time.h"

namespace exporttest {

class FixedClock : public platform::Clock {
  public:
    platform::LocalTime Now() const override { return {2024, 3, 7, 9, 5, 0, 4}; }
};

class FakeEnv : public doc::DocEnvironment {
  public:
    std::string ProgramFolder() const override { return "C:\\Veltrano\\"; }
    std::string DatabaseFolder() const override { return "C:\\Veltrano\\Database\\"; }
    std::optional<std::string> ReadFile(const std::string&) const override { return std::nullopt; }
    const platform::Clock& Clock() const override { return clock; }
    FixedClock clock;
};

// A document with its environment; layer 0 current.
struct TestDoc {
    FakeEnv env;
    doc::CVeltranoDoc d{env};
    TestDoc() { d.SetTitle("box.veltra"); }
    void Layer(int layer) { d.m_nCurrentLayer = layer; }
};

// The lines of a CR LF text, without their line ends; the text must end with CR LF.
std::vector<std::string> Lines(const std::string& text);
// The text of a golden file under tests/export/golden.
std::string Golden(const std::string& name);
// Whether a program is on the PATH.
bool HaveTool(const std::string& name);
// Runs a shell command; its exit status and what it printed (stdout and stderr).
struct RunResult {
    int status = -1;
    std::string output;
};
RunResult Shell(const std::string& command);
// A folder for the files the independent readers look at, kept after the run: one of the
// running test's own (EXPORT_ARTIFACTS/Suite.Name).
std::string ArtifactFolder();
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

// The fixtures of the independent-reader checks.
void BuildFefco0201(doc::CVeltranoDoc& d);
void BuildEcmaCarton(doc::CVeltranoDoc& d);
// Every line kind, bridges on lines and arcs, circles, dimensions and Polish texts in layer 0.
void BuildEveryKind(doc::CVeltranoDoc& d);
// A sample in layer 0 and a lid in layer 1, laid out on layers 2 and 4 at 0, 90, 180 and 270
// degrees (each layout layer also holds its arranged copies, as the layout builders leave
// it), and three blocks on the free layout, of which two are placed.
void BuildLayoutWithBlocks(doc::CVeltranoDoc& d);
// The records a placement puts on the sheet: the sample turned about its origin and moved.
void AddPlacedCopy(doc::CVeltranoDoc& d, int targetLayer, int sampleLayer,
                   const doc::CSamplePlacement& p);

}  // namespace exporttest
