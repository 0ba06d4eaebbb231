// Writes the built-in standard sheets, resources/runtime/Database/SheetSetDefault.db
// (committed), from the table in layout/BuiltInSheets.cpp. Run it after a change to the table.
#include <fstream>
#include <iostream>

#include "layout/BuiltInSheets.h"

int main() {
    const std::string path =
        std::string(VELTRANO_SOURCE_DIR) + "/resources/runtime/Database/SheetSetDefault.db";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string bytes = layout::BuiltInSheetFile();
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::cerr << "make_sheet_set: cannot write " << path << "\n";
        return 1;
    }
    std::cout << path << ": " << bytes.size() / 256 << " sheets\n";
    return 0;
}
