#pragma once
#include <string>

namespace models::fefco {

// The localized texts of the cell tray's note on layer 0: its caption and the names of the two
// layers that hold the partition strips. The main frame sets them for the current language;
// until then the English texts apply.
struct CellTrayTexts {
    std::string caption = "Insert/Lattice on the layers:";
    std::string bottomLinerLayer = "1 sample - bottom liner";
    std::string lidLinerLayer = "1 sample - lid liner";
};

CellTrayTexts EnglishCellTrayTexts();
CellTrayTexts PolishCellTrayTexts();

// The texts the next cell tray is drawn with.
void SetCellTrayTexts(const CellTrayTexts& texts);
const CellTrayTexts& GetCellTrayTexts();

}  // namespace models::fefco
