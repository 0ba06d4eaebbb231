// make_symbols: writes the default symbol library with the document writer: the drawings into
// <folder>/Symbols/ and the built-in library files "SymbolsSetDefaultEN.db" and
// "SymbolsSetDefaultPL.db" into <folder>.
//   make_symbols <database folder>
// The build runs it for the program folder's Database/.
#include <cstdio>

#include "devtools/DefaultSymbols.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_symbols <database folder>\n");
        return 2;
    }
    return devtools::WriteDefaultSymbols(argv[1]) ? 0 : 1;
}
