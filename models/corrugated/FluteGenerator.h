#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace doc {
class CVeltranoDoc;
}

namespace models::corrugated {

// The custom corrugated generator: runs the 61 sample tests in their fixed order, each
// comparing the document's ModelName with its sample name exactly or as a substring, and
// draws every sample whose test passes (the tests are independent). The entry step (the four
// optimal sets) is written in every case; a name no test takes draws nothing.
void GenerateFluteModel(doc::CVeltranoDoc& d);

// Makes this generator the one doc::RunGenerator calls for its key.
void Install();

// One test of the chain.
struct SampleTest {
    const char* name;  // "FLUTE 0427" ...
    bool exact;        // whole name, else substring
};
// The 61 tests in test order, as the samples register them (models/corrugated/Samples.h); a
// sample's number is its place here, counted from 1.
const std::vector<SampleTest>& SampleTests();
// The numbers of the tests the model name passes, ascending.
std::vector<int> MatchingSamples(std::string_view modelName);

// The margin "Tray_01"'s walls keep to its base by flute code ("F" to "BC"), never more than
// the board itself; a code the dialog does not offer takes the board's thickness. Half the
// width and this margin make the end wall's half, which the corner lock (B) must leave.
double TrayWallMargin(const std::string& flute, double t);

}  // namespace models::corrugated
