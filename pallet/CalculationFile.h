#pragma once
#include <string>

#include "pallet/IsoRecords.h"
#include "pallet/PalletLoad.h"

namespace platform::io {
class Archive;
}

namespace corvesta {

// The calculation file ".cvsta": version 142 is written; 120 to 142 are read. A file holds the
// calculation's inputs, the pack state and, when a pack is arranged, the pack drawing; the
// pallet results are not stored but computed again.
inline constexpr std::int32_t kCalculationVersion = 142;
inline constexpr std::int32_t kOldestCalculationVersion = 120;
inline constexpr const char* kWrongVersionMessage = "Niewłaściwa wersja pliku!";
inline constexpr const char* kSaveErrorMessage = "Save error!";

// Writes every item of version 142 in order; the pack drawing only when a pack is arranged.
void WriteCalculation(platform::io::Archive& ar, const PalletCalculation& c,
                      const FaceSet& packDrawing);

// The outcome of reading a calculation.
enum class CalculationRead {
    Read,          // the calculation and the pack drawing now hold the file's values
    WrongVersion,  // a version outside 120 .. 142: nothing changed
};

// Reads a calculation file from the start into the calculation and the pack dialog's drawing.
// What the file does not store (the pack block before version 140, the pack extras before
// 141, the pack drawing when no pack is arranged) takes the values of a new calculation; of
// the separators block (from 142) use, interval and count do (off, one every layer, none),
// material and thickness keep theirs. Nothing changes until the whole file has been read: a short
// or damaged file throws the archive's error and leaves both as they were. Afterwards the eight
// size texts show their values (pallet sizes and heights "%.1f", box sizes "%.2f").
CalculationRead ReadCalculation(platform::io::Archive& ar, PalletCalculation& c,
                                FaceSet& packDrawing);

// Saves to a file through a temporary file renamed over it, so a failed save never damages
// the file it replaces; throws platform::io::FileException.
void SaveCalculationFile(const std::string& winPath, const PalletCalculation& c,
                         const FaceSet& packDrawing);

// Opens a file without sharing and reads it. False when the file cannot be opened (nothing
// changes); archive errors of a damaged file pass to the caller, with the file closed.
bool OpenCalculationFile(const std::string& winPath, PalletCalculation& c, FaceSet& packDrawing,
                         CalculationRead& result);

}  // namespace corvesta
