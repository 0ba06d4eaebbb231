#pragma once
#include <string>

#include "platform/gfx/Image.h"

namespace devtools {

// The pallet calculator's default card template of a language (0 English, 1 Polish): a
// document whose layer 0 is the pallet page and layer 1 the pack page, each with its frame,
// the table of the calculation's values as placeholders, a drawing area and a footer / logo
// area. The bytes of the file the document writer writes; scratchPath is a file it may use.
std::string PalletCardBytes(int language, const std::string& scratchPath);

// Writes "ProjCards/Corvesta/PalletCard_01_EN.veltra" and "..._PL.veltra" into the database
// folder (native path); the logo both programs' cards show is the main program's neutral one.
// False, with a message on stderr, when a file cannot be written.
bool WritePalletCards(const std::string& databaseFolder);

}  // namespace devtools
