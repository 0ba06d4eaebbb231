#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace doc {
class CVeltranoDoc;
}

namespace models::fefco {

// The FEFCO generator: draws the blank of the style the document's ModelName names, compared
// exactly (case and blanks count) with the catalogue's names. Any other name draws nothing;
// the entry step (the four optimal sets) is written in every case.
void GenerateFefcoModel(doc::CVeltranoDoc& d);

// Makes this generator, and the box-making-machine variant of 0201, the ones doc::RunGenerator
// calls for their keys.
void Install();

// The catalogue's style names ("FEFCO 0110" ... "FEFCO 0972"), in catalogue order: every name
// a family registers (models/fefco/Styles.h), by style number, the variants of a number in
// their family's order.
const std::vector<std::string>& AllStyleNames();

}  // namespace models::fefco
