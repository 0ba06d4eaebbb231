#pragma once
#include <functional>
#include <string>

#include "doc/ModelData.h"
#include "tests/models/probe/ModelProbe.h"

// What the corrugated sample tests share: a document with the board and the sizes the
// dialog starts a sample with, generation through the frame, and the knife overlap check.
namespace corrugated_test {

// Board B (t 3, THK 1.5, td 1.5, fa 3), L 300, W 200, H 150, parameters A to O as the
// dialog's defaults give them for flute B, counts 2.
void Typical(doc::ModelParams& p);

struct Fixture {
    model_probe::TestDoc t;
    doc::ModelParams p{t.d};
    doc::NestingData n{t.d};
    doc::CVeltranoDoc& d = t.d;
    Fixture();
    // Generates the name (with "FLUTE ") after the dispatcher's resets; layer 0's probe.
    model_probe::LayerProbe Run(const std::string& name, int layer = 0);
};

// Runs the frame on the document as the dispatcher would (resets first).
void Generate(doc::CVeltranoDoc& d, const std::string& name);

// The first two die lines of one kind that run along each other for a stretch, or a
// zero-length record, described; empty for none.
std::string DoubledOrEmptyLine(const model_probe::LayerProbe& probe);

}  // namespace corrugated_test
