#pragma once
#include <string>
#include <vector>

#include "doc/SymbolDrawings.h"

namespace devtools {

// One entry of the built-in symbol library: its drawing (a file of the database's "Symbols\"
// folder) and its names in English and Polish.
struct DefaultSymbol {
    doc::SymbolDrawing drawing;
    std::string english;
    std::string polish;
};
const std::vector<DefaultSymbol>& DefaultSymbols();

// The built-in library file of a language (0 English, 1 Polish): one 256-byte record per
// entry, in the order above, each naming "Symbols\<file>".
std::string DefaultSymbolsFile(int language);

// Writes every drawing into <folder>/Symbols/ and both library files into <folder> (native
// paths). False, with a message on stderr, when a file cannot be written.
bool WriteDefaultSymbols(const std::string& folder);

}  // namespace devtools
