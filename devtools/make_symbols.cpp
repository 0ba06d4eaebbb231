// make_symbols: writes the symbol drawings of the default database with the document writer.
//   make_symbols [output folder]
// Default: resources/runtime/Database/Symbols/ of the source tree, where the outputs are
// committed. The build compiles this tool but does not run it.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "doc/SymbolDrawings.h"

int main(int argc, char** argv) {
    const std::filesystem::path out = argc > 1 ? std::filesystem::path(argv[1])
                                               : std::filesystem::path(VELTRANO_SOURCE_DIR) /
                                                     "resources/runtime/Database/Symbols";
    try {
        std::filesystem::create_directories(out);
        const std::string scratch = (out / ".make_symbols.tmp").string();
        for (const doc::SymbolDrawing& s : doc::SymbolDrawings()) {
            const std::string bytes = doc::SymbolFileBytes(s, scratch);
            std::ofstream dst(out / s.fileName, std::ios::binary | std::ios::trunc);
            dst.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            dst.close();
            if (!dst) {
                std::fprintf(stderr, "make_symbols: cannot write %s\n", s.fileName.c_str());
                return 1;
            }
            std::printf("%s (%zu bytes)\n", s.fileName.c_str(), bytes.size());
        }
        std::filesystem::remove(scratch);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_symbols: %s\n", e.what());
        return 1;
    }
    return 0;
}
