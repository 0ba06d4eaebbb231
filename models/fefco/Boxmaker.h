#pragma once
#include <array>
#include <string>

namespace doc {
class CVeltranoDoc;
}

namespace models::fefco {

// The box-making-machine variant of FEFCO 0201 ("QUORL_FEFCO 0201"): the slotted blank with
// rounded slot ends on layer 0, its dimensions, the flute symbol and the layout hints, and the
// machine parameter text (29 lines of tool positions in tenths of a millimetre, each ending in
// CR LF), with the values of its first five lines in tenths. Any other name draws nothing and
// leaves the text.
void GenerateBoxmaker0201(doc::CVeltranoDoc& d);

// A length in millimetres as the machine's whole tenths, cut toward zero; a value beyond the
// machine's integers (or not a number) is held at their bounds (0 for NaN).
int MachineTenths(double mm);

// The 29-line machine text from the eleven values of its first lines and the blank's right
// edge and panel creases: values[0] 2V, [1] S, [2] U - s/2, [3] 0, [4] -Y1, [5] Y1, [6] 0,
// [7] -V, [8] -(U - s/2), [9] U - s/2, [10] V; creases S - R, S - Q, S - P, S - GF.
std::string BoxmakerMachineText(const std::array<int, 11>& values,
                                const std::array<int, 4>& creasesFromRight, int S, int minusV,
                                int V);

}  // namespace models::fefco
