// Writes price lists of a given size for the timing of the costing dialog
// (costing_dialog_open.py): N print entries, N paper entries (every second one a liner), N
// foil and N lacquer entries, in the database folder given.
//
//     make_price_lists FOLDER N
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "costing/PriceLists.h"

namespace {

// Item is named at each call because a lambda cannot deduce it through a function pointer
// parameter. The pointer also means the lambdas passed in must capture nothing.
template <class Item>
bool WriteList(const std::string& path, int count, Item (*make)(int)) {
    // Binary mode keeps the encoded bytes free of newline translation, and an existing list of
    // that name is replaced.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // Records go out back to back in index order, with no count or separator added here.
    for (int i = 0; i < count; ++i) out << costing::EncodeRecord(make(i));
    // A stream that failed to open stays failed through the loop, so a folder that does not exist
    // gives false.
    return static_cast<bool>(out);
}

// Counting from 1000 keeps the numbers at four digits up to i = 8999; Name("Foil", 7) gives "Foil
// 1007".
std::string Name(const char* kind, int i) {
    return std::string(kind) + " " + std::to_string(1000 + i);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_price_lists FOLDER N\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    // A count of 0 still creates the four files, each empty.
    const int count = std::atoi(argv[2]);
    // The && chain stops at the first list that fails: later lists are not attempted, while those
    // already written stay in the folder.
    const bool ok = WriteList<costing::CPrintItem>(folder + "Print.db", count,
                                                   [](int i) {
                                                       costing::CPrintItem p;
                                                       p.m_nRecord = i;
                                                       p.m_strName = Name("Print", i);
                                                       p.m_dSheetPriceB0 = 0.5;
                                                       return p;
                                                   }) &&
                    WriteList<costing::CPaperItem>(folder + "Paper.db", count,
                                                   [](int i) {
                                                       costing::CPaperItem p;
                                                       p.m_nRecord = i;
                                                       p.m_strName = Name("Board", i);
                                                       // Even entries get 0 and odd ones 2, so five entries
                                                       // hold three of the first type and two of the
                                                       // second.
                                                       p.m_nMaterialType = i % 2 == 0 ? 0 : 2;
                                                       p.m_nGrammage = 400;
                                                       p.m_dPrice1 = 1.5;
                                                       return p;
                                                   }) &&
                    WriteList<costing::CFoilItem>(folder + "Foil.db", count,
                                                  [](int i) {
                                                      costing::CFoilItem f;
                                                      f.m_nRecord = i;
                                                      f.m_strName = Name("Foil", i);
                                                      return f;
                                                  }) &&
                    WriteList<costing::CLacquerItem>(folder + "Lacquer.db", count, [](int i) {
                        costing::CLacquerItem l;
                        l.m_nRecord = i;
                        l.m_strName = Name("Lacquer", i);
                        return l;
                    });
    // Exit status 1 means a list could not be written, as distinct from 2 for a wrong argument
    // count.
    if (!ok) {
        std::fprintf(stderr, "make_price_lists: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
