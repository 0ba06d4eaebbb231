#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace doc {
class CVeltranoDoc;
}

namespace models::folding {

// The folding-carton sample generator: sets the arrangement kinds of the sample layers (0, 0,
// 1, 1), then makes the 77 sample tests in their fixed order on the document's model name.
// Every test is made: a "contains" test passes when the name holds its text anywhere, an
// "equals" test when the whole name is its text. Each passing sample draws its pieces and
// writes its results, one after the other. A name passing no test draws nothing.
void GenerateFoldingModel(doc::CVeltranoDoc& d);

// Makes this generator the one doc::RunGenerator calls for its key.
void Install();

inline constexpr int kFoldingTestCount = 77;

// The 77 test texts in test order (tests 20 to 25 carry no "FOLDING " prefix), as the samples
// register them (models/folding/Samples.h).
const std::vector<std::string>& AllFoldingTestTexts();
// Whether test n (1 to 77) is an "equals" test.
bool IsEqualsFoldingTest(int n);
// The numbers (1 to 77) of the tests the model name passes, in test order.
std::vector<int> MatchingFoldingTests(std::string_view modelName);

}  // namespace models::folding
