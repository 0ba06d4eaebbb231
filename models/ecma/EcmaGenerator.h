#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace doc {
class CVeltranoDoc;
}

namespace models::ecma {

// The ECMA generator: writes the entry values of the layout sets, then runs the 94 style tests
// in their fixed order on the document's model name. Every test is evaluated; a substring test
// matches when the name contains its text, an exact test when the name equals it. Each
// matching style draws its blank into layer 0 and writes its results. A name matching no test
// draws nothing.
void GenerateEcmaModel(doc::CVeltranoDoc& d);

// Makes this generator the one doc::RunGenerator calls for its key.
void Install();

// The 94 test texts in test order ("ECMA A01.01.00.00" ...; three carry no "ECMA " prefix), as
// the families register them (models/ecma/Styles.h).
const std::vector<std::string>& AllEcmaStyleTexts();
// Whether test number i (1 to 94) compares exactly.
bool IsExactEcmaTest(int styleNumber);
// The numbers (1 to 94) of the tests that the model name matches, in test order.
std::vector<int> MatchingEcmaStyles(std::string_view modelName);

}  // namespace models::ecma
