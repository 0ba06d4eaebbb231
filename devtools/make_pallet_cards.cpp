// make_pallet_cards: writes the pallet calculator's default card templates and sample logo
// into a database folder.
//   make_pallet_cards <database folder>
// The build runs it for the program folder's Database/.
#include <cstdio>

#include "devtools/PalletCards.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pallet_cards <database folder>\n");
        return 2;
    }
    return devtools::WritePalletCards(argv[1]) ? 0 : 1;
}
