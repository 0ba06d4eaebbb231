#pragma once
#include <array>
#include <string>

namespace view {

inline constexpr int kViewTextSlots = 1024;
using ViewTextTable = std::array<std::string, kViewTextSlots>;

// Slots read by number.
namespace slot {
inline constexpr int LayerName0 = 294;  // names of the layers 0, 1, 6, 7, 2, 3, 4, 8, 9, 10, 5
inline constexpr int FormOf = 188;
inline constexpr int FileName = 521;
inline constexpr int IncorrectFile = 532;
inline constexpr int SymbolTrouble = 533;
inline constexpr int User = 535;
inline constexpr int Layer = 193;
inline constexpr int MissingFile = 654;
// The layer dialog's two margin labels.
inline constexpr int GripperMargin = 199;
inline constexpr int BackMargin = 200;
}  // namespace slot

// Assigns every slot of the language's set (0 English, 1 Polish); other values change nothing.
void LoadViewTexts(ViewTextTable& table, int language);

// The table slot of a layer's name, or -1.
int LayerNameSlot(int layerCode);

}  // namespace view
